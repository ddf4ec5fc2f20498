/*
 * Lets the player choose a target for an item or skill in the camp menu and applies its effect to
 * the party's saved values. Each controller call handles one step: a running gift gauge or run-out
 * wait comes first, then a tapped panel, then the keys. Items go from use_item through apply_item
 * to one effect function, and the Outcome it returns tells how many units to take off and what to
 * show next. Skills are applied and paid for in use_skill itself. Party slots and character
 * numbers are different things here: selUse and show_chr are slots, and member() turns them into
 * characters.
 */
#include "ui/menu/field_use.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/effect_slots.h"
#include "data/tables/escape_tables.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_codes.h"
#include "field/map/map_items.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/parameters.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"

namespace game {

namespace {

constexpr int64_t kPanelButtons = 0x3F000;  // screen buttons 0-5: the party panels
constexpr int64_t kWholeScreenButton = _KEY_DIR_0 << 1;
constexpr int64_t kCloseKeys = _KEY_DIR_SELECT | _KEY_DIR_SOFT1 | kWholeScreenButton;
// The back key is missing on purpose of the gift: its item is already spent, so it can only be
// confirmed.
constexpr int64_t kConfirmKeys = _KEY_DIR_SELECT | kWholeScreenButton;

// Target window modes.
constexpr int8_t kItemOne = 1, kSkillOne = 5;

// The ailments and the rage a full cure takes away.
constexpr int32_t kCurable = stat_curable | stat_rage;
constexpr int32_t kGaugeMax = 900;
constexpr int32_t kFloatSteps = 150;
constexpr int32_t kMaxHpCap = 99'999, kStatCap = 9'999;

// The run-out wait and the gift gauge's timer.
constexpr int16_t kRunOutWait = 20, kRunOutKeys = 16;
// selEqu serves as the gift's timer. It counts down from kGiftDelay, and 9999 marks the settled
// gauge; the drawing code tests for the same number.
constexpr int32_t kGiftDelay = 10, kGiftSettled = 9999;
constexpr int32_t kAffectionMax = 100;
constexpr int32_t kFirstGiftTaker = 1, kLastGiftTaker = 4;  // those with an affection value

// Effect codes of the use items.
constexpr int32_t kRepellent = 36, kEscape = 38, kSearcher = 39, kFloatToggle = 61, kGift = 67;
// Requests written to the event trigger for the field, not effect codes: the escape item has
// effect 38 but asks for 33.
constexpr int32_t kScriptRepellent = 37, kScriptEscape = 33;
constexpr int16_t kRepellentSteps = 1200;
constexpr int16_t kNoEscapeHere = 2;

// Field skills.
constexpr int16_t kSkillKindHeal = 6;
// Compared with columns 8 and 9 of a skill's row.
constexpr int32_t kSkillCureAll = 19, kSkillFloat = 14, kSkillCurePara = 20;

// The item list widget of the item screen.
constexpr int32_t kListWidth = 377, kListHeight = 100, kListRows = 3, kListColumns = 2;

// ------------------------------------------------------------ the party

int32_t member(const GameLib& app, int32_t slot) {
  // Gives -1 for a slot out of range as well as for an order entry that names no character, so
  // callers test the result before they index with it.
  if (slot < 0 || slot >= save_var::kPartyOrderCount) return -1;
  const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + slot)];
  return c >= 0 && c < save_var::kCharacterCount ? c : -1;
}

int32_t hp(const GameLib& app, int32_t c) {
  return hensu32_get(app, save_var::hp(c));
}
int32_t mp(const GameLib& app, int32_t c) {
  return hensu_get(app, save_var::kMp + c);
}
int32_t mp_ceiling(const GameLib& app, int32_t c) {
  // The maximum MP is not stored as such; it is the sum of the base, item and percent parts,
  // worked out at each call.
  return static_cast<int16_t>(hensu_get(app, save_var::kMpMaxBase + c) +
                              hensu_get(app, save_var::kMpItemBonus + c) +
                              hensu_get(app, save_var::kMpPercentBonus + c));
}
// This and the next two accessors return references into the save variables: an assignment changes
// the save at once, and c must already be a valid character.
int16_t& status(GameLib& app, int32_t c) {
  return app.scr_hensu[at(save_var::kKeptStatus + c)];
}
int16_t& gauge(GameLib& app, int32_t c) {
  return app.scr_hensu[at(save_var::kSkillGauge + c)];
}
int16_t& float_counter(GameLib& app, int32_t c) {
  return app.scr_hensu[at(save_var::kFloatCounter + c)];
}
bool usable(const GameLib& app, int32_t c) {
  // The test on c comes first, so -1 does not reach the HP lookup.
  return c >= 0 && hp(app, c) >= 1;
}
int32_t party_count(const GameLib& app) {
  return std::clamp<int32_t>(app.player_max, 0, save_var::kPartyOrderCount);
}

bool raise_hp(GameLib& app, int32_t c, int32_t add) {
  // Parameter 8 serves as the maximum HP, held to the game's cap.
  const int32_t top = std::min(chr_para_get(app, c, 8), kMaxHpCap);
  const int32_t now = hp(app, c);
  // A member at 0 HP is left down: these heals do not revive. False tells the caller that nothing
  // changed.
  if (now < 1 || now >= top) return false;
  // Added in 64 bits and cut at the top: 950 of 1000 plus 100 gives 1000.
  hensu32_set(app, save_var::hp(c), std::min<int64_t>(int64_t{now} + add, top));
  return true;
}
bool raise_mp(GameLib& app, int32_t c, int32_t add) {
  const int32_t top = mp_ceiling(app, c);
  const int32_t now = mp(app, c);
  // Unlike raise_hp this does not look at HP, so callers have to refuse a member who is down.
  if (now >= top) return false;
  hensu_set(app, save_var::kMp + c, std::min<int64_t>(int64_t{now} + add, top));
  return true;
}

// ------------------------------------------------------------ cursors and messages

void list_cursor(GameLib& app, int32_t vec, int32_t count, int32_t at_entry, int32_t loop) {
  // Sets up the shared cursor as a single column; a start outside the list falls back to its first
  // entry.
  app.selVec = vec;
  app.selXlen = 1;
  app.selLoopMode = loop;
  app.selMax = count;
  app.selNum = at_entry >= 0 && at_entry < count ? at_entry : 0;
}

void message(gameSystem& gs, GameLib& app, std::string_view text, int32_t kind = 2) {
  // While dialogFlg is set, the target window's rows show no cursor and take no taps.
  app.dialogFlg = kind;
  dialog(gs, app, text);
}

void cannot_use(gameSystem& gs, GameLib& app) {
  message(gs, app, pick(gs, "使用できません！", "Cannot use!"));
}
void already_max(gameSystem& gs, GameLib& app) {
  message(gs, app, pick(gs, "すでに最大値なので使用できません！", "Already at max!"));
}

// "…{0}…{1}…" with a text and a number put in, in a buffer of the caller.
std::string_view put_in(std::array<char, 160>& buf, std::string_view fmt, std::string_view text, int32_t n) {
  // {0} takes the text, or the number when the text is empty, and {1} takes the number. "{0}
  // increased by {1}!" with STR and 7 gives "STR increased by 7!".
  std::array<char, 16> num{};
  std::snprintf(num.data(), num.size(), "%d", n);
  size_t o = 0;
  for (size_t i = 0; i < fmt.size() && o + 1 < buf.size();) {
    std::string_view piece;
    if (fmt.compare(i, 3, "{0}") == 0) {
      piece = text.empty() ? std::string_view(num.data()) : text;
      i += 3;
    } else if (fmt.compare(i, 3, "{1}") == 0) {
      piece = num.data();
      i += 3;
    } else {
      // Everything else is copied byte by byte, which keeps multi-byte Japanese characters whole
      // as long as the buffer has room.
      piece = fmt.substr(i, 1);
      ++i;
    }
    // A piece that does not fit is cut, not skipped.
    const size_t n_copy = std::min(piece.size(), buf.size() - 1 - o);
    std::copy_n(piece.data(), n_copy, buf.data() + o);
    o += n_copy;
  }
  // The view points into the caller's buffer, so that buffer has to outlive its use.
  return {buf.data(), o};
}

// The window's way out, shared by the cancel, the run-out wait and the gift.
void leave_window(gameSystem& gs, GameLib& app) {
  // Resets what the target windows share; the menu bits, the soft keys and the wait are left to
  // each caller because they differ.
  app.use_item_num = app.use_item_chr = -1;
  app.item_use_mode = 0;
  efe_all_reset(gs, 0, 0);
  app.sub_cock_draw_cancel_flg = 0;
}

// Back to the item screen's four categories when nothing is left to list.
void categories_if_empty(GameLib& app) {
  if (app.have_item_list_max > 0) return;
  app.selSys = 0;
  // The cursor returns to the category the player came from, held in selGrp.
  list_cursor(app, 1, 4, app.selGrp, 0);
}

// ------------------------------------------------------------ items

int32_t item_field(int32_t item, size_t col) {
  // -1 stands for an unknown item or column. It has every bit set, so a bit test on the result
  // needs a valid item beforehand.
  if (item < 0 || item >= kItemCount) return -1;
  const auto row = item_dat_tbl[at(item)];
  return col < row.size() ? row[col] : -1;
}

int32_t held(const GameLib& app, int32_t item) {
  return get_have_item_num(app, item, 1);
}

// What an effect did: units used (0 none) and whether it showed a message.
struct Outcome {
  int32_t used = 0;
  // Picks the heal sound in use_item and does nothing else.
  bool healed = false;
  // Set when the effect has closed the menu, so that use_item starts no run-out wait for a window
  // that is gone.
  bool closes_menu = false;
};

// The item's script request closes the whole menu; the field acts on it.
void close_menu_for_script(gameSystem& gs, GameLib& app, int16_t request) {
  app.scr_hensu[save_var::kEventTrigger] = request;
  app.scr_hensu[save_var::kFieldControl] = 1;
  app.map_rewrite_flg = 1;
  app.mnuFlg = 0;
  app.scr_hensu[save_var::kMessageWindowState] = 0;
  app.sftKeyChg = app.sftKeyChg2 = soft::kNone;
  app.not_flip_cnt = 2;
  // Nothing of the window may outlive the menu: a later dialog would take
  // it for an open target window.
  app.item_use_mode = 0;
  kill_menu_ret_all(gs, app);
  // Set after the return handlers have run, so their changes do not outlast it.
  gs.shared_data->key_spr_not_draw = 0;
}

// Heals of codes 1-17: repeated uses stop at the first that heals nobody.
Outcome heal(gameSystem& gs, GameLib& app, int32_t code, int32_t uses, int32_t target) {
  Outcome o;
  // Codes 1-5 heal one member's HP, 6-8 the whole party's, 9-13 MP and 14-17 both; the table index
  // is the code minus the first of its group.
  const bool whole = code >= 6 && code <= 8;
  const bool needs_usable = code >= 9;
  // raise_hp turns down a member at 0 HP itself, but raise_mp does not, so the MP codes are
  // checked before any unit is used.
  if (!whole && needs_usable && !usable(app, target)) {
    cannot_use(gs, app);
    return o;
  }
  for (int32_t u = 0; u < uses; ++u) {
    bool any = false;
    for (int32_t s = 0; s < party_count(app); ++s) {
      // For a single target, pass 0 stands for the target and the other slots are skipped, which
      // lets both cases share the loop.
      const int32_t c = whole ? member(app, s) : (s == 0 ? target : -1);
      if (c < 0) continue;
      if (code <= 8) {
        // The |= still calls raise_hp after an earlier success, so each member gets the heal.
        any |= raise_hp(app, c, item_heal_hp_add_tbl[at(code - 1)]);
      } else if (code <= 13) {
        any |= raise_mp(app, c, item_heal_mp_add_tbl[at(code - 9)]);
      } else if (usable(app, c)) {
        // Both calls are made before they are combined; joined directly with ||, a successful HP
        // heal would skip the MP.
        const bool h = raise_hp(app, c, item_heal_hmp_add_tbl[0][at(code - 14)]);
        const bool m = raise_mp(app, c, item_heal_hmp_add_tbl[1][at(code - 14)]);
        any |= h || m;
      }
    }
    // A use that changes nothing is not counted. With ten units of 100 HP and 250 HP missing,
    // three are used and seven stay.
    if (!any) break;
    ++o.used;
  }
  if (o.used == 0) {
    already_max(gs, app);
  } else {
    o.healed = true;
  }
  return o;
}

// Seeds of codes 29-34: the stat rises by a random amount each use.
Outcome seed(gameSystem& gs, GameLib& app, int32_t code, int32_t uses, int32_t c) {
  Outcome o;
  if (!usable(app, c)) {
    cannot_use(gs, app);
    return o;
  }
  // Codes 29-34 map to stats 0-5, the order of the name tables below: 29 is maximum HP and 34 is
  // SPD.
  const int32_t stat = code - 29;
  const int32_t cap = stat == 0 ? kMaxHpCap : kStatCap;
  int32_t total = 0;
  // The stat is read again before each use, so a batch stops once the cap is reached and the
  // remaining units are kept.
  for (int32_t u = 0; u < uses && get_stat(app, c, stat, 0) < cap; ++u) {
    int32_t gain = 0;
    if (stat <= 1) {
      srnd(app);  // the first draw is thrown away
      // Adds 10-13 to maximum HP or 5-8 to maximum MP; the other four stats gain 1-3.
      gain = srnd(app) % 4 + (stat == 0 ? 10 : 5);
    } else {
      gain = srnd(app) % 3 + 1;
    }
    stat_add_set(app, c, stat, gain, 1);
    total += gain;
    ++o.used;
  }
  if (o.used == 0) {
    already_max(gs, app);
    return o;
  }
  static constexpr std::array<std::string_view, 6> kNames{"最大HP", "最大MP", "STR", "VIT", "INT", "SPD"};
  static constexpr std::array<std::string_view, 6> kEnNames{"Max HP", "Max MP", "STR", "VIT", "MND", "SPD"};
  std::array<char, 160> buf{};
  // One message covers the whole batch, with the gains of all its uses summed.
  message(gs, app,
          put_in(buf, pick(gs, "{0}が{1}増加しました", "{0} increased by {1}!"),
                 (gs.japan ? kNames : kEnNames)[at(stat)], total));
  return o;
}

Outcome all_stats(gameSystem& gs, GameLib& app, int32_t c) {
  Outcome o;
  if (!usable(app, c)) {
    cannot_use(gs, app);
    return o;
  }
  constexpr int32_t kGain = 2;
  bool any = false;
  // Covers STR, VIT, INT and SPD. A stat at its cap is passed over, and the item is refused only
  // when all four are there.
  for (int32_t stat = 2; stat <= 5; ++stat) {
    if (get_stat(app, c, stat, 0) >= kStatCap) continue;
    stat_add_set(app, c, stat, kGain, 1);
    any = true;
  }
  if (!any) {
    already_max(gs, app);
    return o;
  }
  std::array<char, 160> buf{};
  message(gs, app,
          put_in(buf, pick(gs, "STR,VIT,INT,SPDが{0}増加しました", "STR, VIT, MND, & SPD increased by {0}!"),
                 {}, kGain));
  // Takes one unit per call even in max-use mode, since the number of uses is not passed in.
  o.used = 1;
  return o;
}

Outcome cure(gameSystem& gs, GameLib& app, int32_t code, int32_t c) {
  Outcome o;
  // A reference, so the changes below go straight into the saved status. apply_item has already
  // ruled out a missing member.
  int16_t& st = status(app, c);
  if (code == 18) {
    if ((st & kCurable) != 0) {
      st = 0;
      message(gs, app, pick(gs, "状態異常が回復しました", "Abnormal status cured!"));
      o.used = 1;
    } else {
      cannot_use(gs, app);
    }
    return o;
  }
  // Code 19 clears poison and 20 paralysis, leaving the other bits alone; success shows no message
  // here.
  const int32_t bit = code == 19 ? stat_poison : stat_paralysis;
  if ((st & bit) != 0) {
    st = static_cast<int16_t>(st & ~bit);
    o.used = 1;
  } else {
    cannot_use(gs, app);
  }
  return o;
}

Outcome skill_gauge(gameSystem& gs, GameLib& app, int32_t code, int32_t item, int32_t c) {
  Outcome o;
  // The row comes from the item number for codes 52 and 53, so item 15 reads row 2, and from the
  // code for 58-60, so 59 reads row 1.
  const int32_t row = code <= 53 ? item - 13 : code - 58;
  if (code >= 58 && !usable(app, c)) {
    cannot_use(gs, app);
    return o;
  }
  if (row < 0 || row >= static_cast<int32_t>(item_skill_gage_add_tbl.size())) {
    cannot_use(gs, app);
    return o;
  }
  int16_t& g = gauge(app, c);
  if (g >= kGaugeMax) {
    already_max(gs, app);
    return o;
  }
  // A gauge partly filled is topped up to 900 at most; what goes beyond is lost.
  g = static_cast<int16_t>(std::min<int32_t>(g + item_skill_gage_add_tbl[at(row)], kGaugeMax));
  o.used = 1;
  return o;
}

Outcome float_toggle(gameSystem& gs, GameLib& app, int32_t c) {
  Outcome o;
  if (!usable(app, c)) {
    // Worded like its "No effect!", not like the other items' refusal.
    message(gs, app, pick(gs, "使用できません!", "Cannot use!"));
    return o;
  }
  int16_t& st = status(app, c);
  if ((st & stat_float) == 0) {
    // The item works as a switch: a grounded member starts to float, a floating one lands if
    // fly_down_chk allows it. That check takes the party slot, not the character.
    st = static_cast<int16_t>(st | stat_float);
  } else if (fly_down_chk(app, app.selUse) != 0) {
    st = static_cast<int16_t>(st & ~stat_float);
  } else {
    message(gs, app, pick(gs, "効果がありませんでした!", "No effect!"));
    return o;
  }
  // Zeroed in both directions, whereas the float skill starts this counter at kFloatSteps.
  float_counter(app, c) = 0;
  o.used = 1;
  return o;
}

Outcome escape(gameSystem& gs, GameLib& app) {
  Outcome o;
  // Holds for a refused escape too: the menu closes either way and the request goes to the field,
  // but then no unit is spent.
  o.closes_menu = true;
  const int32_t place = app.scr_hensu[save_var::kMapNameIndex];
  const bool no_point =
      place < 0 || place >= static_cast<int32_t>(map_escape_tbl.size()) || map_escape_tbl[at(place)][0] < 0;
  int16_t& blocked = app.scr_hensu[save_var::kFieldDrawSwitch];
  // A block already in place keeps its own value; the no-escape value is put in only when nothing
  // else blocks.
  if (no_point && blocked == 0) blocked = kNoEscapeHere;
  if (blocked == 0) {
    app.bk_talk_id = -1;
    app.ply_atr_now_eve = -1;
    o.used = 1;
  }
  close_menu_for_script(gs, app, kScriptEscape);
  return o;
}

Outcome search_chests(gameSystem& gs, GameLib& app) {
  Outcome o;
  const int32_t place = app.scr_hensu[save_var::kMapNameIndex];
  const int32_t total = map_item_max_get(app, place);
  const int32_t bits = tbx_bit_data_get(gs, app, app.scr_hensu[save_var::kMapNumber]);
  int32_t opened = 0;
  for (size_t j = 0; j < app.tbox_map_idx_tbl.size(); ++j) {
    // Bit j belongs to entry j of the chest table, and only entries of this place count. With bits
    // 101 and entries 0 and 1 here but 2 elsewhere, one chest is open. The unsigned cast keeps the
    // shift free of the sign.
    if (app.tbox_map_idx_tbl[j] == place && ((static_cast<uint32_t>(bits) >> j) & 1u) != 0) ++opened;
  }
  int16_t& answer = app.scr_hensu[save_var::kCampMenuState];
  std::array<char, 160> buf{};
  std::string_view text;
  // Has to come before the next test, which zero chests would also satisfy.
  if (total <= 0) {
    answer = 10;
    text = pick(gs, "ここには､宝箱はありません･･", "There are no treasure chests in the area...");
  } else if (opened >= total) {
    answer = 20;
    text = pick(gs, "ここの宝箱は全て収集済みです！", "All treasure chests in the area have been opened!");
  } else {
    answer = 30;
    // The text is empty, so {0} becomes the number: 5 chests with 2 opened gives 3.
    text = put_in(buf,
                  pick(gs, "ここには､開けていない宝箱が{0}個あります！",
                       "There are {0} unopened treasure chests in the area!"),
                  {}, total - opened);
  }
  message(gs, app, text, 3);
  // The unit is spent whatever the answer is.
  o.used = 1;
  return o;
}

// The gift table row of a gift item, -1 for none.
int32_t gift_row(int32_t item) {
  for (size_t r = 0; r < pre_item_para_chg_tbl.size(); ++r) {
    if (pre_item_para_chg_tbl[r][0] == item) return static_cast<int32_t>(r);
  }
  return -1;
}

Outcome give(gameSystem& gs, GameLib& app, int32_t item, int32_t c) {
  Outcome o;
  if (c == 0) {
    message(gs, app, pick(gs, "主人公には使用できません！", "Cannot use on main character!"));
    return o;
  }
  const int32_t row = gift_row(item);
  // Only characters 1-4 keep an affection value.
  if (row < 0 || c < kFirstGiftTaker || c > kLastGiftTaker) {
    cannot_use(gs, app);
    return o;
  }
  // Starts the gauge and leaves the saved affection alone. selOpt is the goal, selOptSta the
  // gift's row for the answer lines and selEqu the pause.
  app.genFlg = static_cast<int8_t>(c);
  app.genCnt = 0;
  app.selOpt = pre_item_para_chg_tbl[at(row)][at(c)];
  app.selOptSta = row;
  app.selEqu = kGiftDelay;
  // The gift leaves the stock now, before the gauge has run or been confirmed.
  o.used = 1;
  return o;
}

Outcome apply_item(gameSystem& gs, GameLib& app, int32_t item, int32_t uses) {
  const int32_t c = member(app, app.selUse);
  const int32_t code = item_field(item, 2);
  // These codes act on the party or the place, so they work even when the cursor stands on no
  // member.
  const bool targeted =
      code != kRepellent && code != kEscape && code != kSearcher && !(code >= 6 && code <= 8);
  if ((item_field(item, 0) & kItemKindCamp) == 0 || (targeted && c < 0)) {
    message(gs, app, pick(gs, "使えません", "Cannot use!"));
    return {};
  }
  if (code >= 1 && code <= 17) return heal(gs, app, code, uses, c);
  if (code >= 18 && code <= 20) return cure(gs, app, code, c);
  if (code >= 29 && code <= 34) return seed(gs, app, code, uses, c);
  if (code == 35) return all_stats(gs, app, c);
  if (code == kRepellent) {
    // Sets the counter instead of adding to it, so a second repellent refills it to 1200 steps.
    app.scr_hensu[save_var::kRepellentSteps] = kRepellentSteps;
    app.scr_hensu[save_var::kPlayerStepSwitch] = 0;
    close_menu_for_script(gs, app, kScriptRepellent);
    return {1, false, true};
  }
  if (code == kEscape) return escape(gs, app);
  if (code == kSearcher) return search_chests(gs, app);
  if (code == 52 || code == 53 || (code >= 58 && code <= 60)) return skill_gauge(gs, app, code, item, c);
  if (code == kFloatToggle) return float_toggle(gs, app, c);
  if (code == kGift) return give(gs, app, item, c);
  // An effect the field has no use for.
  cannot_use(gs, app);
  return {};
}

bool shows_message(int32_t code) {
  // Codes whose success leaves a dialog up, where the used-up window would get in its way.
  return code == 18 || (code >= 29 && code <= 35) || code == kSearcher;
}

void use_item(gameSystem& gs, GameLib& app) {
  const int32_t item = app.use_item_num;
  app.joy_wait = 3;
  if (item < 0 || item >= kItemCount) {
    snd_req_sub(gs, app, se::kDecide, 1);
    return;
  }
  // Max use offers the whole stock, 7 held meaning up to 7 tries, and at least one. The effect
  // reports how many it really took.
  const int32_t uses = app.max_use_mode != 0 ? std::max(held(app, item), 1) : 1;
  const Outcome o = apply_item(gs, app, item, uses);
  const int32_t code = item_field(item, 2);
  if (o.used > 0) {
    app.cptDrw |= layer::kPartyPanel;
    app.item_chk_cnt = o.used;
    item_chk(gs, app, item, 0);
    item_reset(app, 3, 2, 0);
    drag_button_init(gs, 0, 1, kListWidth, kListHeight, app.have_item_list_max, kListRows, kListColumns,
                     app.itemIdxSta);
    // The last unit is gone. A message or a gift gauge is left to finish by itself; the other
    // effects start the wait that shows the used-up window. A closed menu needs neither.
    if (held(app, item) == 0 && !o.closes_menu) {
      if (shows_message(code) || code == kGift) {
        app.sftKeyChg2 = soft::kNone;
      } else {
        app.use_item_wait_cnt = kRunOutWait;
      }
    }
  } else if (o.closes_menu) {
    app.cptDrw |= layer::kPartyPanel;
  }
  snd_req_sub(gs, app, o.healed ? se::kHeal : se::kDecide, 1);
}

// The gift gauge: a short pause, then the gain counts up or down to its
// value; settled, a confirm hands it to the affection value.
void gift_gauge_step(gameSystem& gs, GameLib& app) {
  if (app.selEqu == kGiftSettled) {
    if ((app.joyTrg & kConfirmKeys) == 0) return;
    snd_req_sub(gs, app, se::kDecide, 1);
    const int32_t g = app.genFlg;
    if (g >= kFirstGiftTaker && g <= kLastGiftTaker) {
      int16_t& v = app.scr_hensu[at(save_var::kConditionPerChar + g - 1)];
      // The count has reached its goal here, so genCnt is the full gain; 95 plus 10 is stored as
      // 100.
      v = static_cast<int16_t>(std::clamp<int32_t>(v + app.genCnt, 0, kAffectionMax));
    }
    app.genFlg = 0;
    // With units left the window stays open for the next gift. The item is looked up before
    // leave_window, which sets use_item_num to -1.
    if (held(app, app.use_item_num) == 0) {
      leave_window(gs, app);
      app.mnuFlg &= ~mnu::kGiftGauge;
      if (app.have_item_list_max <= 0) app.selSys = 0;
    }
    return;
  }
  if (app.selEqu > 0) {
    // Ten steps pass here before the gauge starts to move.
    --app.selEqu;
    return;
  }
  // One point a step towards the goal: 3 runs 1, 2, 3 and settles on the third step, -2 takes two,
  // and 0 settles at once. Stopping at the goal keeps the second test from undoing the first.
  if (app.genCnt < app.selOpt) ++app.genCnt;
  if (app.genCnt > app.selOpt) --app.genCnt;
  if (app.genCnt == app.selOpt) app.selEqu = kGiftSettled;
}

// The run-out wait: a few steps in which keys do nothing, then any confirm
// key closes.  True while the wait is on.
bool run_out_wait(GameLib& app, bool& close) {
  close = false;
  if (app.use_item_wait_cnt == 0) return false;
  // Four steps take 20 down to 16 with keys ignored, so the press that used the last unit cannot
  // also close the window.
  if (app.use_item_wait_cnt > kRunOutKeys) {
    --app.use_item_wait_cnt;
    return true;
  }
  // The count drops to 15 and rests there. It stays non-zero, so the window stands until the
  // caller sees a close key and clears it.
  if (app.use_item_wait_cnt == kRunOutKeys) --app.use_item_wait_cnt;
  close = (app.joyTrg & kCloseKeys) != 0;
  return true;
}

// A tap on a party panel: the target, if such a member is there.
int32_t tapped_panel(const GameLib& app) {
  const int64_t trg = app.joyTrg;
  // Select and back go before a panel touched in the same step.
  if ((trg & (_KEY_DIR_SOFT1 | _KEY_DIR_SELECT)) != 0 || (trg & kPanelButtons) == 0) return -1;
  const int32_t n = get_sc_key_idx(trg & kPanelButtons);
  // A tap on a row beyond the party's size is ignored.
  return n >= 0 && n < party_count(app) ? n : -1;
}

// ------------------------------------------------------------ skills

void skill_cancel(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  // Goes back to the pick of the caster, not to the top page's grid.
  app.show_chr_sel = 1;
  app.mnuFlg &= ~mnu::kSkillTarget;
  app.item_use_mode = 0;
  efe_all_reset(gs, 0, 0);
  app.sub_cock_draw_cancel_flg = 0;
}

void use_skill(gameSystem& gs, GameLib& app) {
  app.joy_wait = 3;
  // In the skill window use_item_num holds the skill number.
  const SkillRow* row = skill_row_at(app.use_item_num);
  const int32_t caster = member(app, app.show_chr);
  if (row == nullptr || caster < 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    return;
  }
  const SkillRow& s = *row;
  const int32_t cost = ace_shouhi_sp_get(app, app.show_chr, s[skl::kCost], app.use_item_num);
  const int32_t mind = hensu_get(app, save_var::kIntBase + caster) +
                       hensu_get(app, save_var::kIntItemBonus + caster) +
                       hensu_get(app, save_var::kIntPercentBonus + caster);
  const int32_t power = heel_hp_damage_get(app, mind, s);
  const bool cure_all = s[8] == kSkillCureAll || s[9] == kSkillCureAll;
  // Only a heal of range 0 is held to the chosen slot; any other skill goes through the whole
  // party.
  const bool single = s[skl::kKind] == kSkillKindHeal && s[skl::kRange] == 0;
  bool success = false;
  for (int32_t slot = 0; slot < party_count(app); ++slot) {
    if (single && slot != app.selUse) continue;
    const int32_t t = member(app, slot);
    if (t < 0) continue;
    int16_t& st = status(app, t);
    if (cure_all && (st & kCurable) != 0) {
      // Keeps the float bit alone, so a cure does not bring a floating member down.
      st = static_cast<int16_t>(st & stat_float);
      success = true;
    }
    if (s[8] == kSkillFloat) {
      // Decided for each member separately: one cast can lift those on the ground and land those
      // already floating. Lifted members start with 150 on the counter.
      if ((st & stat_float) == 0) {
        st = static_cast<int16_t>(st | stat_float);
        float_counter(app, t) = kFloatSteps;
        success = true;
      } else if (fly_down_chk(app, slot) != 0) {
        st = static_cast<int16_t>(st & ~stat_float);
        float_counter(app, t) = 0;
        success = true;
      }
    }
    // A cure-all gives no HP even when its kind is a heal.
    if (s[skl::kKind] == kSkillKindHeal && !cure_all && power > 0) success |= raise_hp(app, t, power);
  }
  app.cptDrw |= layer::kPartyPanel;
  // A cast that changed nobody costs no MP and is not counted as magic used.
  if (!success) {
    snd_req_sub(gs, app, se::kDecide, 1);
    if (s[8] == kSkillFloat || s[8] == kSkillCureAll || s[8] == kSkillCurePara) {
      cannot_use(gs, app);
    } else {
      already_max(gs, app);
    }
    return;
  }
  snd_req_sub(gs, app, se::kHeal, 1);
  Update_Counter(app, save_var::kMagicUsed, 1);
  // Charged once per cast, however many members it reached.
  const int32_t left = mp(app, caster) - cost;
  hensu_set(app, save_var::kMp + caster, left);
  // The window stays while another cast can be paid. At cost 10, 25 MP leaves 15 and goes on; the
  // next cast leaves 5 and starts the run-out wait.
  app.use_item_wait_cnt = left < cost ? kRunOutWait : 0;
}

}  // namespace

void menu_item_use_ctrl(gameSystem& gs, GameLib& app) {
  // A gift in progress takes the whole step, so no other item can be used before it is confirmed.
  if (app.genFlg != 0) {
    gift_gauge_step(gs, app);
    return;
  }
  bool close = false;
  if (run_out_wait(app, close)) {
    if (!close) return;
    snd_req_sub(gs, app, se::kDecide, 1);
    leave_window(gs, app);
    // run_out_wait does not count to zero by itself, so the wait has to be ended here.
    app.use_item_wait_cnt = 0;
    app.mnuFlg &= ~mnu::kItemTarget;
    app.sftKeyChg2 = soft::kNone;
    categories_if_empty(app);
    return;
  }
  const int64_t trg = app.joyTrg;
  if (const int32_t n = tapped_panel(app); n >= 0) {
    app.selUse = n;
    // With a single target the cursor follows the tap, so a later select hits the same member; the
    // tap itself already uses the item.
    if (app.item_use_mode == kItemOne) list_cursor(app, 1, party_count(app), n, 0);
    use_item(gs, app);
  } else if (trg & _KEY_DIR_SELECT) {
    use_item(gs, app);
  } else if (trg & _KEY_DIR_SOFT2) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.max_use_mode = app.max_use_mode != 0 ? 0 : 1;
    // The label names the mode the key would switch to, not the one in force.
    app.sftKeyChg2 = app.max_use_mode != 0 ? soft::kSingleUse : soft::kMaxUse;
  } else if (trg & _KEY_DIR_SOFT1) {
    snd_req_sub(gs, app, se::kDecide, 1);
    leave_window(gs, app);
    // A gift cancel leaves sftKeyChg2 as it stands, while the item window also takes its max-use
    // label away.
    if (app.mnuFlg & mnu::kGiftGauge) {
      app.mnuFlg &= ~mnu::kGiftGauge;
    } else {
      app.sftKeyChg2 = soft::kNone;
      app.mnuFlg &= ~mnu::kItemTarget;
    }
  } else {
    app.selUse = sel_ctrl(gs, app);
  }
}

void menu_skill_use_ctrl(gameSystem& gs, GameLib& app) {
  bool close = false;
  if (run_out_wait(app, close)) {
    if (!close) return;
    snd_req_sub(gs, app, se::kDecide, 1);
    app.use_item_num = app.use_item_chr = -1;
    app.use_item_wait_cnt = 0;
    app.mnuFlg &= ~mnu::kSkillTarget;
    app.item_use_mode = 0;
    efe_all_reset(gs, 0, 0);
    app.sub_cock_draw_cancel_flg = 0;
    app.show_chr_sel = 1;
    return;
  }
  const int64_t trg = app.joyTrg;
  if (const int32_t n = tapped_panel(app); n >= 0) {
    app.selUse = n;
    // The cursor wraps round in the skill window, loop mode 1, but not in the item window.
    if (app.item_use_mode == kSkillOne) list_cursor(app, 1, party_count(app), n, 1);
    use_skill(gs, app);
  } else if (trg & _KEY_DIR_SELECT) {
    use_skill(gs, app);
    // With both keys pressed in one step, the skill is cast first and the window then closes.
    if (trg & _KEY_DIR_SOFT1) skill_cancel(gs, app);
  } else if (trg & _KEY_DIR_SOFT1) {
    skill_cancel(gs, app);
  } else {
    app.selUse = sel_ctrl(gs, app);
  }
}

}  // namespace game
