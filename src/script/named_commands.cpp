// The word-named commands of message text, %c(NAME=p,q,...): party changes,
// the inn's rest, levels, skills, formations and equipment, the clear-data
// copy, missions and points, switches of the message window, views and
// field characters (a timed box's count among them), and the destination
// marks.  A character, slot or number that names nothing makes its command
// do nothing.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/numbering.h"
#include "data/tables/item_tables.h"
#include "data/tables/mission_tables.h"
#include "data/texts/text_tables.h"
#include "field/map/camera.h"
#include "field/map/floors.h"
#include "field/map/map_files.h"
#include "field/map/map_lookups.h"
#include "field/map/views.h"
#include "script/text_effects.h"
#include "script/walks.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/levels.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kCharacters = save_var::kCharacterCount;   // 0-7
constexpr int32_t kPartySlots = save_var::kPartyOrderCount;  // 0-5
constexpr int32_t kNoMember = -1;
constexpr int32_t kTimedBoxMax = 127;  // a character's think counter is a signed byte
// Stored levels sit one below the number a script gives LSET in its direct mode: 999 there is
// stored as 998, this limit.
constexpr int32_t kLevelMax = 998;
constexpr int32_t kPlaceJoining = 8;  // the grid place a new member takes
constexpr int32_t kItemCap = 99;      // pieces of one item the party may hold
constexpr int32_t kMedalMax = 9999;
constexpr int32_t kMedalDoubler = 429;
constexpr int32_t kMissionClearsMax = 9999;
constexpr int32_t kLastRankUp = 2;  // ranks 0-2 can still rise
constexpr int16_t kMissionRewarded = 3, kMissionDone = 2;
constexpr int16_t kRewardMedals = 0, kRewardOne = 1, kRewardSeveral = 2, kRewardRefused = 99;
constexpr int32_t kPartyImageBase = 50;  // image_ptn entry of character c: 50 + c
constexpr int32_t kBalloonMoveCount = 12;
constexpr int32_t kNoBalloonPos = 240;  // a balloon x beyond it cancels the placement
constexpr int32_t kDestBits = 48;
// Stands in place of an item number, both as EQU_SET's third value and in the call to item_soubi.
constexpr int32_t kTakeOff = 9999;
constexpr int32_t kWarpVisitedBits = 48;

// The clear-data copy: the place and state a clear save resumes in.
constexpr int32_t kClearCopyChars = 5;
constexpr int32_t kClearX = 10440, kClearY = 6300;
constexpr int16_t kClearRunnerValue = 200;

// Returns a reference, so callers read and write the script variable in place. There is no range
// check here: a character, slot or mission number has to be tested before it is added to a base.
int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t& flag(GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)];
}
std::span<int16_t> vars(GameLib& app) {
  return {app.scr_hensu.data(), app.scr_hensu.size()};
}
// Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would turn it negative.
int16_t to_short(int64_t v) {
  return static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
}
// The same for a signed byte: 200 is stored as 127, not as -56.
int8_t to_byte(int32_t v) {
  return static_cast<int8_t>(std::clamp<int32_t>(v, -128, 127));
}

bool is_char(int32_t c) {
  return c >= 0 && c < kCharacters;
}
// Field slots index the gchr_ arrays and have their own range, so a valid field slot need not be a
// valid party character, and is_char cannot replace this test.
bool is_field_slot(const GameLib& app, int32_t c) {
  return c >= 0 && static_cast<size_t>(c) < app.gchr_x.size();
}

// The values of the command; a missing one reads 0.
struct Values {
  // Held by reference, so each read goes to the live msg_num. The p, q and r of code_named_command
  // are copies taken before the command runs.
  const GameLib& app;
  int32_t operator[](int32_t i) const {
    return i >= 0 && i < app.msg_num_cnt && static_cast<size_t>(i) < app.msg_num.size()
               ? app.msg_num[static_cast<size_t>(i)]
               : 0;
  }
  // Tells a value that was given from a missing one, which operator[] cannot do as both may read
  // 0. It is clipped to the array, so a loop up to count() stays inside msg_num.
  int32_t count() const {
    return std::min<int32_t>(app.msg_num_cnt, static_cast<int32_t>(app.msg_num.size()));
  }
};

int32_t party_slot(GameLib& app, int32_t s) {
  return var(app, save_var::kPartyOrder + s);
}
// The party slot holding character c, or -1.
int32_t slot_of(GameLib& app, int32_t c) {
  for (int32_t s = 0; s < kPartySlots; ++s) {
    // An empty slot holds -1, so a search for -1 would find one. Callers test is_char first.
    if (party_slot(app, s) == c) return s;
  }
  return -1;
}
// Looks at slot 0 only. If that slot names no character the answer is character 0, so the result
// can index the per-character variables without another test.
int32_t first_member(GameLib& app) {
  const int32_t c = party_slot(app, 0);
  return is_char(c) ? c : 0;
}

// The inn's rest for one character: full HP and MP, the kept statuses gone.
void rest(GameLib& app, int32_t c) {
  // HP does not fit one 16-bit variable (the clear-data copy allows up to 99,999), hence
  // hensu32_set and not var.
  hensu32_set(app, save_var::hp(c), chr_para_get(app, c, 8));
  var(app, save_var::kMp + c) =
      to_short(int64_t{var(app, save_var::kMpMaxBase + c)} + var(app, save_var::kMpItemBonus + c) +
               var(app, save_var::kMpPercentBonus + c));
  var(app, save_var::kKeptStatus + c) = 0;
}

// The first value only takes up its place; characters are listed from the second on. YAD=0 rests
// the whole party, while YAD=0,2,5 rests characters 2 and 5, each only if he is in the party.
void cmd_yad(GameLib& app, Values v) {
  if (app.scr_yad_flg != 0) return;
  // Set before the values are looked at, so the command takes effect once until this flag is 0
  // again, even if nobody was rested.
  app.scr_yad_flg = 1;
  if (v.count() == 1) {
    for (int32_t s = 0; s < kPartySlots; ++s) {
      const int32_t c = party_slot(app, s);
      if (is_char(c)) rest(app, c);
    }
    return;
  }
  for (int32_t i = 1; i < v.count(); ++i) {
    const int32_t c = v[i];
    if (is_char(c) && slot_of(app, c) >= 0) rest(app, c);
  }
}

void cmd_cof(GameLib& app, int32_t c) {
  if (!is_char(c)) return;
  const int32_t s = slot_of(app, c);
  if (s < 0) return;
  // Closes the gap so that members stay packed from slot 0: 3,1,4,-1,-1,-1 without character 1
  // becomes 3,4,-1,-1,-1,-1.
  for (int32_t k = s; k < kPartySlots - 1; ++k)
    var(app, save_var::kPartyOrder + k) = var(app, save_var::kPartyOrder + k + 1);
  // The shift only copies the last slot down. With a full party, its member would stand in two
  // slots without this.
  var(app, save_var::kPartyOrder + kPartySlots - 1) = kNoMember;
  // A party left with nobody standing keeps its first member on 1 HP.
  bool any = false, standing = false;
  for (int32_t k = 0; k < kPartySlots; ++k) {
    const int32_t m = party_slot(app, k);
    if (!is_char(m)) continue;
    any = true;
    standing = standing || hensu32_get(app, save_var::hp(m)) >= 1;
  }
  // Without the test of any, an empty party would give 1 HP to character 0, the fallback of
  // first_member.
  if (any && !standing) hensu32_set(app, save_var::hp(first_member(app)), 1);
}

void cmd_con(gameSystem& gs, GameLib& app, int32_t c) {
  // A character already in the party is turned away here, which keeps a number from standing in
  // two slots.
  if (!is_char(c) || slot_of(app, c) >= 0) return;
  int32_t free_slot = -1;
  for (int32_t s = 0; s < kPartySlots && free_slot < 0; ++s) {
    if (party_slot(app, s) < 0) free_slot = s;
  }
  if (free_slot < 0) return;
  party_narabi_slide(app);
  var(app, save_var::kPartyOrder + free_slot) = static_cast<int16_t>(c);
  // What the newcomer wears counts against the cap of 99 pieces: a piece
  // over it leaves the bag.
  for (const int32_t base : {save_var::kWeapon, save_var::kArmour, save_var::kBoard}) {
    const int32_t item = var(app, base + c);
    // A number outside the item table means there is no piece of this type to count.
    if (item < 0 || item >= kItemCount) continue;
    if (get_have_item_num(app, item, 0) > kItemCap) {
      // item_chk takes its amount from item_chk_cnt, so this must be set just before the call. The
      // last argument is 0 here to take a piece away and 1 in cmd_m_end, where a reward is handed
      // over.
      app.item_chk_cnt = 1;
      item_chk(gs, app, item, 0);
    }
  }
  var(app, save_var::kGridPlace + c) = kPlaceJoining;
  // Up to four members keep the current formation; from five on it is replaced by the one
  // now_pos_jinkei_chg returns. The newcomer must be in his slot and on his grid place by then.
  if (player_num_get(app) > 4) var(app, save_var::kFormation) = static_cast<int16_t>(now_pos_jinkei_chg(app));
}

// The party and its grid places kept in flags 41-52, and brought back.
void cmd_psav(GameLib& app, int32_t mode) {
  constexpr int32_t kPlaceFlags = save_flag::kStoredParty + kPartySlots;  // 47 + slot
  // Mode 0 stores, mode 1 restores, and other modes do nothing.
  if (mode == 0) {
    for (int32_t s = 0; s < kPartySlots; ++s) {
      const int32_t c = party_slot(app, s);
      flag(app, save_flag::kStoredParty + s) = to_byte(c);
      // The place flag of an empty slot keeps its old content. That does no harm, as the restore
      // reads a place only together with a valid character.
      if (is_char(c)) flag(app, kPlaceFlags + s) = to_byte(var(app, save_var::kGridPlace + c));
    }
    var(app, save_var::kStoredFormation) = var(app, save_var::kFormation);
  } else if (mode == 1) {
    for (int32_t s = 0; s < kPartySlots; ++s) {
      // A kept number that names no character leaves the slot empty.
      const int32_t c = flag(app, save_flag::kStoredParty + s);
      var(app, save_var::kPartyOrder + s) = static_cast<int16_t>(is_char(c) ? c : kNoMember);
      const int32_t place = flag(app, kPlaceFlags + s);
      if (is_char(c) && place >= 0 && place <= 8)
        var(app, save_var::kGridPlace + c) = static_cast<int16_t>(place);
    }
    var(app, save_var::kFormation) = var(app, save_var::kStoredFormation);
  }
}

void cmd_vchar(gameSystem& gs, GameLib& app, int32_t c, int32_t w) {
  if (!is_field_slot(app, c) || w < 0 || w > 1) return;
  // A view that already follows this character is left as it is, without recomputing its scroll
  // position.
  if (var(app, save_var::kSplitViewCharacter + w) == c) return;
  const auto s = static_cast<size_t>(c);
  // These two calls work from the character's position and come before scr_x, scr_y and the scroll
  // limits are read below. Moving the reads above them would copy the values of the previous
  // position.
  map_stop_set(gs, app, app.gchr_x[s], app.gchr_y[s]);
  scroll_base_pos_get(gs, app, app.gchr_x[s], app.gchr_y[s]);
  const auto k = static_cast<size_t>(w);
  app.v2_scr_x[k] = app.v2_mini_scr_x[k] = app.scr_x;
  app.v2_scr_y[k] = app.v2_mini_scr_y[k] = app.scr_y;
  var(app, save_var::kSplitViewCharacter + w) = static_cast<int16_t>(c);
  v2_scr_stop_set(gs, app, 0, app.scr_min_x, app.scr_min_y, app.scr_max_x, app.scr_max_y);
}

int16_t& level(GameLib& app, int32_t c) {
  return var(app, save_var::kLevel + c);
}

// Mode 0 lets a character catch up with the highest level in the party, offset by v. Mode 1 copies
// the level of character v. Other modes take v as the level number itself.
void cmd_lset(GameLib& app, int32_t c, int32_t m, int32_t v) {
  if (!is_char(c)) return;
  const int32_t now = level(app, c);
  int32_t to = now;
  if (m == 0) {
    // Starting from the character's own level covers one who is outside the party: if he is above
    // everyone in it, now equals highest and nothing changes.
    int32_t highest = now;
    for (int32_t s = 0; s < kPartySlots; ++s) {
      const int32_t k = party_slot(app, s);
      if (is_char(k)) highest = std::max<int32_t>(highest, level(app, k));
    }
    // With now 10, highest 20 and v -3 the aim is 17 and the character rises to it. With v -12 the
    // aim is 8, below his level, and he stays at 10.
    const int32_t aim = std::min<int64_t>(int64_t{highest} + v, kLevelMax);
    if (now < highest && now < aim) to = aim;
  } else if (m == 1) {
    // Here v is a character number, so it needs is_char before it can index the levels.
    if (is_char(v) && level(app, v) >= now) to = level(app, v);
  } else if (int64_t{v} - 1 >= now) {
    // A script's level 50 is stored as 49.
    to = std::min<int32_t>(v - 1, kLevelMax);
  }
  if (to == now || to < 0) return;
  // The new level is written before lvup_dat_set runs for the character, and neither happens when
  // the level stays the same.
  level(app, c) = static_cast<int16_t>(to);
  lvup_dat_set(app, c, 2);
}

// The clear data: the game as it stands, with the party rested and the
// story put back to the place before the last battle.
void cmd_clrsav(GameLib& app) {
  if (app.mes_clear_save_flg != 0) return;
  app.mes_clear_save_flg = 1;
  // Flags and variables are copied whole first. The changes below go to the copies only, so the
  // running game keeps its HP, position and locks.
  app.mem_flg = app.scr_flg;
  app.mem_hensu = app.scr_hensu;
  // sint_get and sint_set work on the span they are given; this one points them at the copy
  // instead of scr_hensu.
  std::span<int16_t> mem(app.mem_hensu.data(), app.mem_hensu.size());
  // Characters 0-4 are restored whether or not they are in the party.
  for (int32_t c = 0; c < kClearCopyChars; ++c) {
    const int64_t hp = int64_t{sint_get(app, mem, save_var::hp_max_base(c))} +
                       sint_get(app, mem, save_var::hp_item_bonus(c)) +
                       sint_get(app, mem, save_var::hp_percent_bonus(c));
    sint_set(app, mem, save_var::hp(c), static_cast<int32_t>(std::clamp<int64_t>(hp, 0, 99'999)));
    mem[static_cast<size_t>(save_var::kMp + c)] =
        to_short(int64_t{mem[static_cast<size_t>(save_var::kMpMaxBase + c)]} +
                 mem[static_cast<size_t>(save_var::kMpItemBonus + c)] +
                 mem[static_cast<size_t>(save_var::kMpPercentBonus + c)]);
    mem[static_cast<size_t>(save_var::kKeptStatus + c)] = 0;
  }
  for (const int32_t n : {0, 2, 3}) mem[static_cast<size_t>(n)] = 0;
  // A set event lock can make scr_lock_held hold the player, so the copy carries 0 whatever the
  // running script has set.
  app.mem_flg[save_flag::kEventLock] = 0;
  mem[10] = mem[11] = kClearRunnerValue;
  mem[7] = 1;
  mem[save_var::kPlayerX] = kClearX;
  mem[save_var::kPlayerY] = kClearY;
  mem[save_var::kPlayerFacing] = 1;
  mem[save_var::kClearMark] = 1;
}

// Equipment slot codes 1, 2, 3 and 8: slots 0-3 with item kinds 1, 2, 3, 3.
void cmd_equ_set(gameSystem& gs, GameLib& app, int32_t c, int32_t code, int32_t n) {
  if (!is_char(c)) return;
  int32_t slot = -1, kind = -1;
  switch (code) {
    case 1:
      slot = 0;
      kind = 1;
      break;
    case 2:
      slot = 1;
      kind = 2;
      break;
    case 3:
      slot = 2;
      kind = 3;
      break;
    // Codes 3 and 8 fill different slots from the same item kind, so the same n names the same
    // item in both.
    case 8:
      slot = 3;
      kind = 3;
      break;
    default:
      return;
  }
  // Tested before the lookup, because 9999 is a signal and not a number within the kind.
  if (n == kTakeOff) {
    item_soubi(gs, app, slot, kTakeOff, c, -1, 0);
    return;
  }
  // n counts within its kind; item_of_kind turns it into an item number, and a negative result
  // leaves the equipment alone.
  const int32_t item = item_of_kind(kind, n);
  if (item >= 0) item_soubi(gs, app, slot, item, c, -1, 0);
}

void cmd_half(GameLib& app, int32_t f, int32_t v) {
  // The tint value is compared only when the mode is above 0. With mode 0 a different v alone is
  // no change, and the stored tint stays.
  const bool differs =
      flag(app, save_flag::kTintMode) != f || (f > 0 && hensu32_get(app, save_var::kScreenTint) != v);
  if (!differs) return;
  flag(app, save_flag::kTintMode) = to_byte(f);
  if (f != 0) hensu32_set(app, save_var::kScreenTint, v);
}

void cmd_sh_msg(GameLib& app, int32_t p) {
  // Compared before the flag is overwritten; afterwards the difference would be lost.
  const bool changed = app.scr_msg_shop_msg_flg != p;
  app.scr_msg_shop_msg_flg = to_byte(p);
  // Puts the whole page out at once: scr_go takes a put count equal to the maximum as a page typed
  // out completely.
  if (p != 0) app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  if (changed) app.not_flip_cnt = 2;
}

void cmd_b_off(GameLib& app) {
  // Outside travel the command does nothing, so a repeated B_OFF does not overwrite the position
  // stored by the first.
  if (flag(app, save_flag::kTravel) == 0) return;
  flag(app, save_flag::kTravel) = 0;
  flag(app, save_flag::kWarpMenu) = 1;
  if (is_field_slot(app, app.plyIdx)) {
    var(app, save_var::kMessageCodeValue) = to_short(app.gchr_x[static_cast<size_t>(app.plyIdx)]);
    var(app, save_var::kMessageCodeValue + 1) = to_short(app.gchr_y[static_cast<size_t>(app.plyIdx)]);
  }
  flag(app, save_flag::kFlagCommand) = 2;
  app.image_ptn[1] = static_cast<int16_t>(kPartyImageBase + first_member(app));
  app.chrMakChk = true;
}

void cmd_mckl(gameSystem& gs, GameLib& app, int32_t c) {
  // Nothing happens unless some scripted walk is running and this character has one.
  if (!is_field_slot(app, c) || app.move_chr_cnt < 1 || move_chr_chk(gs, app, c) < 0) return;
  if (app.move_aft_eve == c) app.move_aft_eve = -1;
  move_chr_kill(gs, app, c);
  const auto s = static_cast<size_t>(c);
  // The target becomes the spot where he stands. Otherwise his old target would remain and he
  // would still count as under way.
  app.gchr_object_x[s] = app.gchr_x[s];
  app.gchr_object_y[s] = app.gchr_y[s];
  if (app.gchr_old_z[s] != 0) {
    app.gchr_old_z[s] = 0;
    app.gchr_z[s] = 0;
    app.gchr_object_z[s] = app.gchr_make_z[s];
  }
}

void cmd_kp_add(gameSystem& gs, GameLib& app, int32_t p) {
  if (app.scr_tp_add_flg != 0) return;
  app.scr_tp_add_flg = 1;
  // p may be negative. The sum is made in 64 bits and then clamped: a balance of 30 with p -50
  // ends at 0.
  const int64_t v = std::clamp<int64_t>(int64_t{kakin_dat_get(app)} + p, 0, kPointMax);
  kakin_dat_set(gs, app, static_cast<int32_t>(v), true);
}

void cmd_dest(gameSystem& gs, GameLib& app, Values v, bool set) {
  for (int32_t i = 0; i < v.count(); ++i) {
    const int32_t d = v[i];
    if (d < 0 || d >= kDestBits) continue;
    // The mask is read afresh for each value, so a number repeated in the list is compared with
    // the marks as they are by then.
    const bool on = ((get_map_next_dest(gs, app) >> d) & 1) != 0;
    // The last argument runs opposite to the bool: 0 sets the mark and 1 clears it. A mark already
    // in the wanted state is skipped.
    if (on != set) set_map_next_dest(gs, app, d, set ? 0 : 1);
  }
}

void rank_up(GameLib& app) {
  // Loops so that one call can raise several ranks. It ends because each round either returns or
  // raises the rank towards its limit.
  for (;;) {
    const int32_t r = var(app, save_var::kMissionRank);
    if (r < 0 || r > kLastRankUp) return;
    int32_t done = 0;
    for (int32_t m = 0; m < kMissionRows; ++m) {
      const int8_t state = flag(app, save_flag::kMissionState + m);
      done += state == kMissionDone || state == kMissionRewarded ? 1 : 0;
    }
    // Ranks 0, 1 and 2 need 6, 12 and 18 finished missions. With 12 done at rank 0, the first
    // round gives rank 1, the second rank 2, and the third stops short of 18.
    if (done < 6 * r + 6) return;
    var(app, save_var::kMissionRank) = static_cast<int16_t>(r + 1);
  }
}

// A nonzero p drops the current mission without a reward; 0 pays the reward and closes it. A
// refused reward leaves the mission current, so a later M_END can try again.
void cmd_m_end(gameSystem& gs, GameLib& app, int32_t p) {
  const int32_t m = var(app, save_var::kMission);
  if (m < 0 || m >= kMissionRows) return;
  const auto end_mission = [&] {
    var(app, save_var::kMission) = -1;
    var(app, save_var::kMissionDefeats) = 0;
  };
  if (p != 0) {
    const bool cleared_before = var(app, save_var::kMissionClears + m) >= 1;
    // A mission cleared at some earlier time goes back to rewarded and still counts in rank_up;
    // one without a clear returns to 0.
    flag(app, save_flag::kMissionState + m) = cleared_before ? kMissionRewarded : 0;
    end_mission();
    return;
  }
  // A reference to the script variable, so each outcome set below, a refusal included, is there
  // for the script to read.
  int16_t& result = var(app, save_var::kMissionRewardResult);
  const auto& row = mission_housyuu_tbl[static_cast<size_t>(m)];
  const int32_t item = row[0], amount = row[1];
  if (item == kMedalReward) {
    int32_t a = amount;
    if (get_have_item_num(app, kMedalDoubler, 0) > 0) a *= 2;
    // The medals are paid in full or not at all: 9950 held and 50 due make 10000, which is
    // refused. The doubling comes first, so it can cause a refusal.
    if (hensu_get(app, save_var::kMedals) + a > kMedalMax) {
      result = kRewardRefused;
    } else {
      hensu_set(app, save_var::kMedals, std::min(hensu_get(app, save_var::kMedals) + a, kMedalMax));
      app.code_put_work[0] = a;
      result = kRewardMedals;
    }
  } else {
    if (item < 0 || item >= kItemCount) return;
    result = amount > 1 ? kRewardSeveral : kRewardOne;
    // Name and amount are filled in before the cap is checked, so they are set for a refused item
    // too.
    app.code_put_work_str[0] = std::string(gs.japan ? item_nam_tbl[static_cast<size_t>(item)]
                                                    : e_item_nam_tbl[static_cast<size_t>(item)]);
    app.code_put_work[0] = amount;
    // The whole amount must fit: 97 held and 2 due make 99 and are given, but with 98 held nothing
    // is.
    if (get_have_item_num(app, item, 1) + amount > kItemCap) {
      result = kRewardRefused;
    } else {
      app.item_chk_cnt = amount;
      item_chk(gs, app, item, 1);
    }
  }
  if (result == kRewardRefused) return;
  flag(app, save_flag::kMissionState + m) = kMissionRewarded;
  var(app, save_var::kMissionClears + m) =
      static_cast<int16_t>(std::min<int32_t>(var(app, save_var::kMissionClears + m) + 1, kMissionClearsMax));
  end_mission();
  // Must follow the write of the mission state above, since rank_up counts those states and would
  // otherwise miss this mission.
  rank_up(app);
}

}  // namespace

// Picks the command by its exact name; an unknown name falls through and does nothing. Checks of
// the values are made in the branch or in the command's function.
void code_named_command(gameSystem& gs, GameLib& app) {
  const std::string_view name = app.msg_cmd_str;
  const Values v{app};
  const int32_t p = v[0], q = v[1], r = v[2];
  if (name == "YAD") {
    cmd_yad(app, v);
  } else if (name == "COF") {
    cmd_cof(app, p);
  } else if (name == "CON") {
    cmd_con(gs, app, p);
  } else if (name == "PSAV") {
    cmd_psav(app, p);
  } else if (name == "CSET") {
    // Numbers from 8 up stand for the first party member: CSET=3 gives picture 53, while CSET=8
    // follows whoever is in slot 0. Negative numbers are ignored.
    if (p >= 0)
      app.image_ptn[1] = static_cast<int16_t>(kPartyImageBase + (p >= kCharacters ? first_member(app) : p));
  } else if (name == "VLOCK") {
    int8_t& lock = flag(app, save_flag::kViewScroll);
    // Any p that differs from the flag flips it, so the flag ends as 0 or 1: p 5 turns 0 into 1
    // and, given again, turns 1 into 0.
    if (lock == p) return;
    if (lock != 0) {
      lock = 0;
    } else {
      lock = 1;
      // Position and target both start at the current scroll position, so the view does not jump
      // when the flag is switched on.
      app.view_x = app.view_object_x = app.scr_x;
      app.view_y = app.view_object_y = app.scr_y;
    }
  } else if (name == "VCHAR") {
    cmd_vchar(gs, app, p, q);
  } else if (name == "LSET") {
    cmd_lset(app, p, q, r);
  } else if (name == "YDPLT") {
    app.yad_plate_flg = to_byte(p);
  } else if (name == "MWIN") {
    app.scr_msg_disp_up_flg = p;
  } else if (name == "MBIT") {
    // These bits are numbered from 1 and passed on as they are; worp_end in scene.cpp marks the
    // same bits for a warp. SKLSET and JIN_GET count from 0 and therefore add 1.
    if (p >= 1 && p <= kWarpVisitedBits)
      sint_bit_set(app, vars(app), save_var::kWarpVisited, save_var::kWarpVisitedWords, p, 1);
  } else if (name == "CLRSAV") {
    cmd_clrsav(app);
  } else if (name == "SKLSET") {
    if (is_char(p) && q >= 0 && q < save_var::kSkillCount)
      sint_bit_set(app, vars(app), save_var::learned_skills(p), save_var::kLearnedSkillsWords, q + 1, 1);
  } else if (name == "EQU_SET") {
    cmd_equ_set(gs, app, p, q, r);
  } else if (name == "MSG_UP") {
    app.scr_msg_up_flg = 1;
  } else if (name == "JIN_GET") {
    if (p >= 0 && p < save_var::kFormationCount)
      sint_bit_set(app, vars(app), save_var::kFormationsOpen, save_var::kFormationsOpenWords, p + 1, 1);
  } else if (name == "HALF") {
    cmd_half(app, p, q);
  } else if (name == "WIN_PUT") {
    app.scr_msg_win_put_flg = to_byte(p);
  } else if (name == "SH_MSG") {
    cmd_sh_msg(app, p);
  } else if (name == "ENC_LOK") {
    var(app, save_var::kMessageLock) = to_short(p);
  } else if (name == "TRE_LOK") {
    var(app, save_var::kMessageLock + 1) = to_short(p);
  } else if (name == "ESCNUM") {
    var(app, save_var::kMapChangeValue) = to_short(p);
  } else if (name == "B_OFF") {
    cmd_b_off(app);
  } else if (name == "FUKI") {
    if (!is_field_slot(app, p)) return;
    const auto s = static_cast<size_t>(p);
    app.gchr_fuk[s] = to_byte(q);
    app.gchr_fuk_mode[s] = to_byte(r);
    app.gchr_fuk_move_cnt[s] = kBalloonMoveCount;
  } else if (name == "MCKL") {
    cmd_mckl(gs, app, p);
  } else if (name == "MYCS") {
    // A negative index means the character has no entry yet. MYCS adds one only then and MYCC
    // clears only an existing one, so repeating either changes nothing.
    if (is_field_slot(app, p) && mov_yuka_ctrl_idx_get(gs, app, p) < 0) mov_yuka_ctrl_chr_set(gs, app, p);
  } else if (name == "MYCC") {
    if (is_field_slot(app, p) && mov_yuka_ctrl_idx_get(gs, app, p) >= 0) mov_yuka_ctrl_chr_clr(gs, app, p);
  } else if (name == "MSG_F_POS") {
    // 240 is still taken as a position; 241 and above cancel the placement and leave the stored x
    // untouched.
    if (p > kNoBalloonPos) {
      app.scr_msg_fuki_cancel_flg = 1;
    } else {
      app.scr_msg_fuki_cancel_flg = 0;
      app.scr_msg_fuki_pos_x = to_short(p);
    }
  } else if (name == "PTRST") {
    if (is_field_slot(app, p) && is_field_slot(app, q))
      app.gchr_ptn_cnt[static_cast<size_t>(p)] = app.gchr_ptn_cnt[static_cast<size_t>(q)];
  } else if (name == "ICH") {
    if (is_field_slot(app, p)) app.gchr_image_num[static_cast<size_t>(p)] = to_byte(q);
  } else if (name == "TBOX") {
    // A timed box counts down only once a script has set its count: the
    // steps it has left (0 stops it), kept to what its counter holds.
    if (is_field_slot(app, p))
      app.gchr_think_cnt[static_cast<size_t>(p)] = to_byte(std::clamp(q, 0, kTimedBoxMax));
  } else if (name == "KP_ADD") {
    cmd_kp_add(gs, app, p);
  } else if (name == "DEST_SET") {
    cmd_dest(gs, app, v, true);
  } else if (name == "DEST_CLR") {
    cmd_dest(gs, app, v, false);
  } else if (name == "M_END") {
    cmd_m_end(gs, app, p);
  }
}

}  // namespace game
