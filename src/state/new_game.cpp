/*
 * Fills, saves and restores the two arrays that hold a running game, scr_flg and scr_hensu. Saving
 * brings the variables up to date, copies both arrays to mem_flg and mem_hensu, then packs them
 * through any_buff into a record. Loading unpacks into local arrays first and replaces the running
 * game only when the record proves playable; load_set then resets the session state and requests
 * the map load phase. The mem copies serve as the last saved state, which clear_save_make builds
 * on, so one of the saving or loading functions must have filled them before it runs.
 */
#include "state/new_game.h"

#include <array>
#include <span>
#include <string>

#include "base/codes/capacities.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_system.h"
#include "base/host.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/party_tables.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "input/keymask.h"
#include "script/message_log.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/kept_chars.h"
#include "state/levels.h"
#include "state/parameters.h"
#include "state/play_record.h"
#include "state/point_record.h"
#include "state/record.h"
#include "state/save_check.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "state/system_record.h"
#include "ui/menu.h"

namespace game {

namespace {

// Returns a reference into the live array without a range check, so `n` must be a valid variable
// number. Two-word values such as gold and HP go through sint_set instead.
int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// Reads slot 0-3 into the two arrays; false, with nothing to use, when the
// record is missing, damaged or not a game that can be entered.
bool read_slot(gameSystem& gs, GameLib& app, int32_t slot, std::span<int8_t> flg, std::span<int16_t> hensu) {
  if (slot < 0 || slot > 3) return false;
  // Save slots start at record 2, so slot 0 is record 2 and the continue slot 3 is record 5;
  // game_save uses the same shift. Each call overwrites any_buff, which saving also uses.
  const int n = getRecord(gs, app, slot + 2, app.any_buff, record::kSlotBytes);
  if (n != record::kSlotBytes) return false;
  slot_record_unpack(std::span<const int8_t>(app.any_buff.data(), record::kSlotBytes), flg, hensu);
  return slot_record_playable(flg, hensu);
}

// The name held in the ten name slots of character 0-4 of a flag array.
std::string name_decode(std::span<const int8_t> flg, int32_t c) {
  const int base = save_flag::name(c);
  std::string out;
  for (int k = 0; k < 10; ++k) {
    const auto lo = static_cast<uint8_t>(flg[static_cast<size_t>(base + 2 * k)]);
    const auto hi = static_cast<uint8_t>(flg[static_cast<size_t>(base + 2 * k + 1)]);
    // The code is stored low byte first. Two bytes of 0xFF give -1, the mark of an unused
    // position, which the next line skips.
    const auto code = static_cast<int16_t>(lo | (hi << 8));
    if (code < 0 || code >= static_cast<int>(name_str_tbl.size())) continue;
    out += name_str_tbl[static_cast<size_t>(code)];
    // A code above 66 fills two positions, so code 67 at position 2 makes reading go on at
    // position 4. name_data_set advances by the same rule.
    if (code > 66) ++k;  // two positions
  }
  return out;
}

}  // namespace

void game_data_init(gameSystem& gs, GameLib& app) {
  app.plyIdx = 0;
  app.scr_flg.fill(0);
  app.scr_hensu.fill(0);
  sint_set(app, app.scr_hensu, save_var::kGold, 300);
  for (int c = 0; c < save_var::kCharacterCount; ++c) {
    const auto& row = ini_ply_data[static_cast<size_t>(c)];
    var(app, save_var::kLevel + c) = row[0];
    // The fill above left 0 in the equipment slots, which is an item number; -1 means empty. This
    // has to come before lvup_dat_set, whose parameter calculation reads the worn items.
    for (int slot = 0; slot < 4; ++slot) var(app, soubi_idx_tbl[static_cast<size_t>(slot)] + c) = -1;
    // The main element, then the three sub slots.
    for (int k = 0; k < 4; ++k) var(app, save_var::main_element(c) + k) = row[static_cast<size_t>(1 + k)];
    var(app, save_var::kGridPlace + c) = 0;
    var(app, save_var::kSkillGauge + c) = 400;
    var(app, save_var::kSemiAutoCommand + c) = 0;
    var(app, save_var::kSemiAutoParam + c) = 0;
    // Only characters 0-4 have a jewel board and name slots. The -1 in a board place reads back as
    // 0xFFFF, the empty mark get_skill_per_up tests for.
    if (c < 5) {
      for (int e = 0; e < 12; ++e) var(app, jewel_equ_idx_tbl[static_cast<size_t>(c)] + e) = -1;
      set_tides(gs, app, c, -1);
    }
    // Needs the level set above. Mode 2 stores the full experience amount for the next level
    // instead of adding to what is there.
    lvup_dat_set(app, c, 2);
    // Columns 5-7 of the start row are the worn items and columns 8-14 the known skills; a
    // negative number means none.
    for (int slot = 0; slot < 3; ++slot) {
      const int16_t item = row[static_cast<size_t>(5 + slot)];
      if (item >= 0) item_soubi(gs, app, slot, -1, c, item, 0);
    }
    for (int k = 8; k < 15; ++k) {
      if (row[static_cast<size_t>(k)] >= 0) skill_learn(app, c, row[static_cast<size_t>(k)]);
    }
    // lvup_dat_set filled HP and MP before the starting items and skills were given, so both are
    // set again from the maximum as it stands now.
    sint_set(app, app.scr_hensu, save_var::hp(c), chr_para_get(app, c, 8));
    var(app, save_var::kMp + c) =
        static_cast<int16_t>(var(app, save_var::kMpMaxBase + c) + var(app, save_var::kMpItemBonus + c) +
                             var(app, save_var::kMpPercentBonus + c));
    for (int e = 0; e < 3; ++e) {
      var(app, save_var::magic_level(e, c)) = ini_zoku_data[static_cast<size_t>(c)][static_cast<size_t>(e)];
      var(app, save_var::magic_exp(e, c)) = 0;
    }
    if (c < 5) {
      app.ply_name_tbl[static_cast<size_t>(c)] = std::string(
          gs.japan ? chr_name_tbl[static_cast<size_t>(c)] : e_chr_name_tbl[static_cast<size_t>(c)]);
      // Encodes the name into the save flags, from which name_str_set rebuilds the table after a
      // load.
      name_data_set(app, app.ply_name_tbl[static_cast<size_t>(c)], c);
    }
    var(app, save_var::kCharBattleSetting + c) = 2;
  }
  var(app, save_var::kScriptMessageJump) = 9999;
  var(app, save_var::kMessageJumpState) = 9999;
  var(app, save_var::kMapNumber) = 0;
  app.scr_flg[save_flag::kDifficulty] = 1;
  // The difficulty is mirrored in the system record and written at once, so starting a new game
  // changes that record even if the game is never saved.
  app.sys_save[sys_byte::kDifficulty] = 1;
  sys_save_write(gs, app);
  var(app, save_var::kMapNameIndex) = 0;
  var(app, save_var::kMapNameKept) = 0;
  sint_bit_set(app, app.scr_hensu, save_var::kWarpVisited, save_var::kWarpVisitedWords, 1, 1);
  // Zero is a valid character number, so after the fill every place would name character 0. All
  // places are emptied first, then the first one is given to character 0.
  for (int i = 0; i < save_var::kPartyOrderCount; ++i) var(app, save_var::kPartyOrder + i) = -1;
  var(app, save_var::kPartyOrder) = 0;
  app.encounter_init_flg = 1;
  var(app, save_var::kMusicOverride) = bgm::kStop;
  var(app, save_var::kNewGameZero) = 0;
  var(app, save_var::kFieldNewGameZero) = 0;
  var(app, save_var::kFieldNewGameZero + 1) = 0;
  var(app, save_var::kMission) = -1;
  var(app, save_var::kTrustGauge) = 0;
  var(app, save_var::kBattleSetting) = 113;
  var(app, save_var::kFormation) = 0;
  have_item_list_init(app);
  request_data_reset(gs);
  app.scr_flg[save_flag::kFieldNewGameOne] = 1;
  app.scr_flg[save_flag::kHostNewGameZero] = 0;
  app.scr_flg[save_flag::kNewGameOne2] = 1;
  app.scr_flg[save_flag::kNewGameOne] = 1;
  app.gchr_talk_id = -1;
  app.ship_chk_cancel = 0;
  app.keep_data_chk_start = 1;
  get_kakin_event_flg(gs, app);
  // The fill cleared this flag; its lasting value is in the system record, which is shared by all
  // slots.
  app.scr_flg[save_flag::kReviewDone] = app.sys_save[sys_byte::kReviewDone] != 0 ? 1 : 0;
}

// The given position goes only into the copy. The live arrays stay as they are, and no record is
// written.
void q_save(gameSystem&, GameLib& app, int32_t x, int32_t y, int32_t muki) {
  app.mem_flg = app.scr_flg;
  app.mem_hensu = app.scr_hensu;
  app.mem_hensu[save_var::kPlayerX] = static_cast<int16_t>(x);
  app.mem_hensu[save_var::kPlayerY] = static_cast<int16_t>(y);
  app.mem_hensu[save_var::kPlayerFacing] = static_cast<int16_t>(muki);
}

int32_t game_save(gameSystem& gs, GameLib& app, uint64_t t, int32_t slot) {
  if (slot < 0 || slot > 3) return -1;
  app.startGameTime = currentTimeMillis(gs.host);
  set_game_time(app, t);
  // Play time is split into whole hours and the seconds left over, since a 16-bit variable could
  // not hold long times in seconds. A `t` of 7,384,000 ms gives 2 hours and 184 seconds.
  var(app, save_var::kPlayTimeHours) = static_cast<int16_t>(t / 3'600'000);
  var(app, save_var::kPlayTimeSeconds) = static_cast<int16_t>((t / 1000) % 3600);
  // Must run before the arrays are copied and packed below, or the record would hold old positions
  // of floors and special characters.
  sp_chr_save(gs, app, var(app, save_var::kMapNumber), var(app, save_var::kPlaceNumber));
  // With -1 there is no pattern to keep, and the variables hold on to their earlier values.
  if (app.yuka_dam_ptn != -1) {
    var(app, save_var::kDamageFloorPattern) = app.yuka_dam_ptn;
    var(app, save_var::kDamageFloorX) = app.yuka_dam_posx;
    var(app, save_var::kDamageFloorY) = app.yuka_dam_posy;
  }
  app.mem_flg = app.scr_flg;
  app.mem_hensu = app.scr_hensu;
  // The continue slot also records where the player stands, using the target position and not the
  // one partway through a step. It is written to both array pairs, because the copy was already
  // made above. A set clr_save_flg skips this, so a position placed beforehand, as clear_save_make
  // does, survives.
  if (slot == 3 && app.clr_save_flg == 0 && app.plyIdx >= 0 &&
      app.plyIdx < static_cast<int32_t>(app.gchr_object_x.size())) {
    const auto p = static_cast<size_t>(app.plyIdx);
    const int16_t x = app.gchr_object_x[p], y = app.gchr_object_y[p], muki = app.gchr_muki[p];
    for (auto* h : {&app.scr_hensu, &app.mem_hensu}) {
      (*h)[save_var::kPlayerX] = x;
      (*h)[save_var::kPlayerY] = y;
      (*h)[save_var::kPlayerFacing] = muki;
    }
  }
  slot_record_pack(app.scr_flg, app.scr_hensu, std::span<int8_t>(app.any_buff.data(), record::kSlotBytes));
  const int n = setRecord(gs, app, slot + 2, app.any_buff, record::kSlotBytes);
  if (slot < static_cast<int32_t>(cap::kSaveSlots)) {
    app.sys_save[sys_byte::kLastSlot] = static_cast<int8_t>(slot);
    sys_save_write(gs, app);
    set_kakin_event_flg(gs, app, 1);
    data_idx_save_short(gs, app, app.kakin_hensu, record::kPoint, 0,
                        static_cast<int>(app.kakin_hensu.size()));
  } else if (n > 0) {
    // Set only after a successful write, since quick_save_chk relies on this byte without looking
    // at the record.
    app.sys_save[sys_byte::kContinueExists] = 1;
    sys_save_write(gs, app);
  }
  return n > 0 ? n : -1;
}

void clear_save_make(GameLib& app) {
  // The bestiary is taken out before the last saved state overwrites the flags and is put back
  // afterwards, so entries gained since that save are kept.
  std::array<int8_t, save_flag::kBestiaryBytes> bestiary{};
  std::copy_n(app.scr_flg.begin() + save_flag::kBestiary, bestiary.size(), bestiary.begin());
  app.scr_flg = app.mem_flg;
  app.scr_hensu = app.mem_hensu;
  std::copy(bestiary.begin(), bestiary.end(), app.scr_flg.begin() + save_flag::kBestiary);
  app.scr_flg[save_flag::kFieldNewGameOne] = 1;
  var(app, save_var::kPlayerX) = 10'440;
  var(app, save_var::kPlayerY) = 6'300;
  var(app, save_var::kPlayerFacing) = 1;
  // save_item_make turns this mark into the slot state: mark 1 gives 1 + 2 * 1 = 3, while a slot
  // without it shows 1.
  var(app, save_var::kClearMark) = 1;
}

void name_data_set(GameLib& app, std::string_view name, int32_t c) {
  if (c < 0 || c > 4) return;
  const int base = save_flag::name(c);
  // Splits a code into low and high byte: 300 is stored as 0x2C and 0x01, and -1 as two bytes of
  // 0xFF.
  auto put = [&](int k, int code) {
    app.scr_flg[static_cast<size_t>(base + 2 * k)] = static_cast<int8_t>(code & 0xFF);
    app.scr_flg[static_cast<size_t>(base + 2 * k + 1)] = static_cast<int8_t>((code >> 8) & 0xFF);
  };
  // All ten positions are emptied first, so a shorter name leaves no end of the old one behind.
  for (int k = 0; k < 10; ++k) put(k, -1);
  int used = 0;
  size_t i = 0;
  while (i < name.size() && used < 10) {
    // One UTF-8 character.
    const auto lead = static_cast<unsigned char>(name[i]);
    // The lead byte tells how many bytes the character takes. If the text ends in the middle of
    // one, substr returns the shorter rest and the loop ends, as `i` is then past the end.
    const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view ch = name.substr(i, len);
    i += len;
    int code = -1;
    for (size_t k = 0; k < name_str_tbl.size(); ++k) {
      if (name_str_tbl[k] == ch) {
        code = static_cast<int>(k);
        break;
      }
    }
    if (code < 0) continue;  // a character names cannot hold
    put(used, code);
    // The second position of a wide character stays -1 from the clearing above. A wide code at
    // position 9 is still written; `used` becomes 11 and the loop stops.
    used += code > 66 ? 2 : 1;
  }
}

void name_str_set(GameLib& app, int32_t c) {
  if (c < 0 || c > 4) return;
  app.ply_name_tbl[static_cast<size_t>(c)] = name_decode(app.scr_flg, c);
}

bool game_load(gameSystem& gs, GameLib& app, int32_t slot) {
  std::array<int8_t, cap::kSaveFlags> flg{};
  std::array<int16_t, cap::kSaveVars> hensu{};
  // Reading into local arrays is what lets a refused slot leave the running game untouched; only
  // any_buff has changed by then.
  if (!read_slot(gs, app, slot, flg, hensu)) return false;  // the game goes on as it was
  app.scr_flg = flg;
  app.scr_hensu = hensu;
  app.mem_flg.fill(0);
  app.mem_hensu.fill(0);
  // Runs before load_set copies the arrays to mem_flg and mem_hensu, so the copies hold the
  // checked values as well.
  save_data_check(app);  // a damaged record never reaches the game as it is
  get_kakin_event_flg(gs, app);
  // The system record decides, not the slot: a slot saved before the flag was set must not bring
  // back the old value.
  app.scr_flg[save_flag::kReviewDone] = app.sys_save[sys_byte::kReviewDone] != 0 ? 1 : 0;
  if (slot == 3) {
    app.mem_flg = app.scr_flg;
    app.mem_hensu = app.scr_hensu;
  }
  load_set(gs, app, slot == 3);
  app.game_load_flg = 1;
  app.bk_layer_zoom = 0;
  gs.game_q_save_flg = 1;
  return true;
}

// Goes through the same read as game_load, so the two cannot disagree about a slot. It reads the
// whole record and overwrites any_buff.
bool save_slot_usable(gameSystem& gs, GameLib& app, int32_t slot) {
  std::array<int8_t, cap::kSaveFlags> flg{};
  std::array<int16_t, cap::kSaveVars> hensu{};
  return read_slot(gs, app, slot, flg, hensu);
}

void load_set(gameSystem& gs, GameLib& app, bool q) {
  // The name table is not part of a record; it is rebuilt here from the loaded flags, so the
  // arrays must be in place before this call.
  for (int c = 0; c < 5; ++c) name_str_set(app, c);
  app.continue_flg = 1;
  app.fldNum = app.plaNum = -1;
  set_phase(app.gamPha, pha::kMapLoad);
  app.mini_map_pos = 255;
  app.mini_map_wait = 0;
  app.mem_flg = app.scr_flg;
  app.mem_hensu = app.scr_hensu;
  app.title_jump = 0;
  app.btl_jump = 0;
  app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
  // The leader's number selects the image: character 0 gives 50, character 3 gives 53. It reads
  // the loaded party order.
  app.image_ptn[1] = static_cast<int16_t>(var(app, save_var::kPartyOrder) + 50);
  app.suspendTime = 0;
  app.map_name_cancel = 0;
  app.map_name_idx = -1;
  app.battle_flg = false;
  app.startGameTime = currentTimeMillis(gs.host);
  if (!q) {
    // The slot number is not passed in, so it is taken from menu_sel, which must still point at
    // the loaded slot. The continue slot leaves the last slot unchanged.
    app.sys_save[sys_byte::kLastSlot] = static_cast<int8_t>(app.menu_sel);
    sys_save_write(gs, app);
    if (app.bk_gamPha == pha::kBattle) app.bk_gamPha = pha::kLoad;
  }
  app.sys_save[sys_byte::kDifficulty] = app.scr_flg[save_flag::kDifficulty];
  app.debComIdx = 0;
  app.keep_data_chk_start = 1;
  msg_rireki_init(gs, app);
}

// Tests one byte in memory and reads no record, so it is cheap but does not tell whether the slot
// can be loaded; save_slot_usable does.
int32_t quick_save_chk(const GameLib& app) {
  return app.sys_save[sys_byte::kContinueExists] != 0 ? 1 : 0;
}

// Fills one row of numbers per slot for display. Values per party place lie in blocks of 8
// entries, or 16 for two-word HP, so the layout holds at most 8 party places. The values come from
// the unpacked record, never from the running game.
void save_item_make(gameSystem& gs, GameLib& app) {
  std::array<int8_t, cap::kSaveFlags> flg{};
  std::array<int16_t, cap::kSaveVars> hensu{};
  for (int s = 0; s < static_cast<int>(cap::kSaveSlots); ++s) {
    auto& sum = app.sav_tmp_dat[static_cast<size_t>(s)];
    app.menu_one_page_data[static_cast<size_t>(s)] = "DATA." + std::to_string(s + 1);
    if (!read_slot(gs, app, s, flg, hensu)) {  // missing, damaged or unplayable: an empty slot
      // Only these entries are set for an empty slot and the others keep what they held, so a
      // reader has to test sum[0] first.
      sum[0] = 0;
      sum[1] = kMapNameNoData;
      sum[88] = 1;
      continue;
    }
    auto h = [&](int i) { return hensu[static_cast<size_t>(i)]; };
    // An occupied slot is always odd and so never 0: clear mark 0 gives 1, mark 1 gives 3 and mark
    // 3 gives 7.
    sum[0] = static_cast<int16_t>(1 + 2 * (h(save_var::kClearMark) & 3));
    sum[1] = static_cast<int8_t>(h(save_var::kMapNameIndex));
    sum[2] = h(save_var::kPlayTimeHours);
    // The variable holds the seconds within the hour: 184 is split into 3 minutes and 4 seconds.
    sum[3] = static_cast<int16_t>(h(save_var::kPlayTimeSeconds) / 60);
    sum[4] = static_cast<int16_t>(h(save_var::kPlayTimeSeconds) % 60);
    sum[5] = h(save_var::kStoryProgress);
    // Gold is passed on as its two raw 16-bit words, which the reader has to join again.
    sum[6] = h(save_var::kGold);
    sum[7] = h(save_var::kGold + 1);
    sum[88] = flg[save_flag::kDifficulty];
    sum[113] = h(save_var::kMedals);
    for (int i = 0; i < save_var::kPartyOrderCount; ++i) {
      const int c = h(save_var::kPartyOrder + i);
      sum[static_cast<size_t>(8 + i)] = static_cast<int16_t>(c);
      // The party place itself is already stored above, so an empty place shows as a negative
      // number while its other entries keep their old contents.
      if (c < 0 || c > 5) continue;
      sum[static_cast<size_t>(16 + i)] = h(save_var::kLevel + c);
      sum[static_cast<size_t>(24 + 2 * i)] = h(save_var::hp(c));
      sum[static_cast<size_t>(25 + 2 * i)] = h(save_var::hp(c) + 1);
      sum[static_cast<size_t>(40 + i)] = h(save_var::kMp + c);
      sum[static_cast<size_t>(48 + i)] = h(save_var::kKeptStatus + c);
      // chr_para_get reads the running game, so the maximum is added up here from the slot's own
      // variables. The sum is then split into words: 70000 becomes 4464 in the low word and 1 in
      // the high word.
      const int64_t hp_max = int64_t{sint_get(app, hensu, save_var::hp_max_base(c))} +
                             sint_get(app, hensu, save_var::hp_item_bonus(c)) +
                             sint_get(app, hensu, save_var::hp_percent_bonus(c));
      sum[static_cast<size_t>(56 + 2 * i)] = static_cast<int16_t>(hp_max & 0xFFFF);
      sum[static_cast<size_t>(57 + 2 * i)] = static_cast<int16_t>((hp_max >> 16) & 0xFFFF);
      sum[static_cast<size_t>(72 + i)] = static_cast<int16_t>(
          h(save_var::kMpMaxBase + c) + h(save_var::kMpItemBonus + c) + h(save_var::kMpPercentBonus + c));
      sum[static_cast<size_t>(80 + i)] = h(save_var::kSkillGauge + c);
      // Character 5 has no name slots of its own and keeps its given name.
      app.sav_tmp_dat_name[static_cast<size_t>(s)][static_cast<size_t>(i)] =
          c < 5 ? name_decode(flg, c)
                : std::string(gs.japan ? chr_name_tbl[static_cast<size_t>(c)]
                                       : e_chr_name_tbl[static_cast<size_t>(c)]);
    }
  }
}

}  // namespace game
