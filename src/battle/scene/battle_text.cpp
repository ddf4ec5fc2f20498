/*
 * Draws the text band at the foot of the battle screen and runs the timers behind it.
 * btl_moji_disp is the frame's entry: it picks between the area prompt and the log, draws before
 * it counts, and lays the break skill list on top. The target line runs from chosen_range, which
 * turns the chosen item or skill into a range code, through target_text, which turns the code into
 * words, to band_text. That line and the skill list both build their text in app.str_buff, so a
 * string kept there is lost when either is drawn.
 */
#include "battle/scene/battle_text.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/equip_effects.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/skill_data.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "state/party.h"
#include "state/save_map.h"
#include "ui/widgets/chr_names.h"

namespace game {

namespace {

constexpr int32_t kBandY = 508;       // top of a one-line band
constexpr int32_t kBandH = 38;        // height of a one-line band
constexpr int32_t kSecondLine = 34;   // what line 1 adds above line 2
constexpr int32_t kTextY = 511;       // the bottom line's text
constexpr int32_t kUpperTextY = 477;  // line 1 above line 2
constexpr int32_t kTextX = 480;
constexpr int32_t kRaise = -17;  // the band moves up over the party gauge
constexpr int32_t kBandStyle = 8;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kYellow = 0xFFFF00;
constexpr uint32_t kDim = 0x9900062Bu;
constexpr int32_t kSkillListKey = 30;

constexpr int32_t kNeedsOther = -6;  // skill column 11 or 12: aims past the user

// Codes asked of chr_wep_chk that widen a plain attack: 130 reaches a line, 131 a whole side, 152
// and 190 a column.
constexpr int32_t kWepLine = 130, kWepAll = 131, kWepColumn = 152, kWepColumn2 = 190;

// The party gauge takes the foot of the screen while a full party stands
// and the battle display shows it.
int32_t band_dy(const GameLib& app) {
  // Both tests must hold: five or more players and a display mode of at least 160. Every band and
  // its text add the same offset, so a band at 508 moves to 491 and its text from 511 to 494.
  const bool gauge = player_num_get(app) >= 5 && app.scr_hensu[save_var::kBattleDisplayMode] >= 160;
  return gauge ? kRaise : 0;
}

void band(gameSystem& gs, GameLib& app, int32_t y, int32_t h) {
  window_draw(gs, app, -gs.screen_ofx, y, gs.screen_width, h, kBandStyle);
}

void band_text(gameSystem& gs, GameLib& app, std::string_view text, int32_t y, int32_t col) {
  __setColor(gs, app, col);
  drawStringCenter(gs, text, kTextX, y);
}

std::string_view lang(const gameSystem& gs, std::string_view ja, std::string_view en) {
  return gs.japan ? ja : en;
}

bool valid_skill(int32_t s) {
  return s >= 0 && s < static_cast<int32_t>(skill_data_tbl.size());
}

// The range code of the action being aimed: the item's for an item, else
// the skill's; -1 when the number is no item or skill of the tables.
int32_t chosen_range(const GameLib& app) {
  if (app.btl_com_dat == btl_act::kItem) {
    // itemIdx is a position in the list of held items, not an item number, so two bounds checks
    // are needed: one for the list and one for the effect table.
    if (app.itemIdx < 0 || app.itemIdx >= static_cast<int32_t>(app.have_item_list.size())) return -1;
    const int32_t item = app.have_item_list[static_cast<size_t>(app.itemIdx)];
    if (item < 0 || item >= static_cast<int32_t>(item_effect_no_tbl.size())) return -1;
    const auto row = item_effect_no_tbl[static_cast<size_t>(item)];
    return row.size() > 1 ? row[1] : -1;
  }
  return valid_skill(app.skillIdxSta) ? skill_data_tbl[static_cast<size_t>(app.skillIdxSta)][3] : -1;
}

// The combatant under the cursor, by name.
void target_name(gameSystem& gs, GameLib& app, std::string& out) {
  // selUse counts within one side. An ally choice looks it up in the saved party order to get a
  // character number; an enemy choice adds btl_ply_max, so with four party members cursor 1 means
  // combatant 5. A cursor out of range leaves `out` as it was, which is empty when target_text
  // calls.
  const int32_t sel = app.selUse;
  if (app.btl_pha == bpha::kChooseAlly) {
    if (sel < 0 || sel >= save_var::kPartyOrderCount) return;
    get_chr_name_to(gs, app, app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + sel)], out);
    return;
  }
  if (sel < 0 || sel >= static_cast<int32_t>(app.btl_chr_flg2.size())) return;
  emy_name_get_to(gs, app, app.btl_ply_max + sel, out);
}

// A whole side, unless an ally skill that must reach someone besides its
// user finds at most one member standing.
void all_targets(gameSystem& gs, GameLib& app, std::string_view prefix, std::string& out) {
  if (app.btl_pha == bpha::kChooseAlly && valid_skill(app.skillIdxSta)) {
    const auto& row = skill_data_tbl[static_cast<size_t>(app.skillIdxSta)];
    if (row[11] == kNeedsOther || row[12] == kNeedsOther) {
      const int32_t party =
          std::clamp<int32_t>(app.btl_ply_max, 0, static_cast<int32_t>(app.btl_chr_hp_write.size()));
      // Counts members whose written HP is above 0. With HP of 120, 0 and 0 the count is 1, so the
      // warning replaces the side's name; with two standing the normal text follows.
      int32_t up = 0;
      for (int32_t i = 0; i < party; ++i) up += app.btl_chr_hp_write[static_cast<size_t>(i)] > 0 ? 1 : 0;
      if (up <= 1) {
        out.assign(lang(gs, "自分以外の対象が必要です", "Target must be other than self!"));
        return;
      }
    }
  }
  out.assign(prefix);
  out.append(lang(gs, "全体", "All"));
}

// Neither view may point into `out`, because the assign overwrites it before the append reads
// `what`.
void with_prefix(std::string& out, std::string_view prefix, std::string_view what) {
  out.assign(prefix);
  out.append(what);
}

void target_text(gameSystem& gs, GameLib& app, int32_t target, std::string& out) {
  out.clear();
  const std::string_view prefix =
      app.btl_pha == bpha::kChooseEnemy ? lang(gs, "敵", "Enemy ") : lang(gs, "味方", "Ally ");
  const std::string_view line = lang(gs, "横列", "Line");
  const std::string_view column = lang(gs, "縦列", "Column");
  const int32_t actor = app.btl_act_que_tbl[0];
  // A party member's plain attack takes its reach from the weapon, and `target` is not looked at.
  // The tests run in order, so a weapon matching both line and column codes is named as a line.
  if (app.btl_com_dat == btl_act::kAttack && actor >= 0 && actor < app.btl_ply_max) {
    if (chr_wep_chk(app, actor, kWepLine)) {
      with_prefix(out, prefix, line);
    } else if (chr_wep_chk(app, actor, kWepAll)) {
      all_targets(gs, app, prefix, out);
    } else if (chr_wep_chk(app, actor, kWepColumn) || chr_wep_chk(app, actor, kWepColumn2)) {
      with_prefix(out, prefix, column);
    } else {
      target_name(gs, app, out);
    }
    return;
  }
  switch (target) {
    case 0:
    case 1:
    case 4:
      target_name(gs, app, out);
      break;
    case 3:
    case 5:
      with_prefix(out, prefix, lang(gs, "前列", "Vanguard"));
      break;
    case 6:
    case 7:
      with_prefix(out, prefix, line);
      break;
    case 9:
    case 10:
      with_prefix(out, prefix, column);
      break;
    case 11:
    case 12:
      with_prefix(out, prefix, lang(gs, "２ｘ２範囲", "2 x 2 Square"));
      break;
    case 13:
    case 14:
      with_prefix(out, prefix, lang(gs, "十字範囲", "Cross"));
      break;
    case 15:
    case 16:
      all_targets(gs, app, prefix, out);
      break;
    case 17:
    case 18:
      out.assign(lang(gs, "敵味方全体", "All Allies/Enemies"));
      break;
    // `out` was cleared at the top, so these codes leave an empty text and skill_target_name_draw
    // shows a bare band.
    default:  // 2, 8 and any other code name nothing
      break;
  }
}

// The break combo's skills over the dimmed battle, the whole screen one key
// that closes the list.
void stan_skill_list_draw(gameSystem& gs, GameLib& app) {
  fillRectRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, gs.screen_height, kDim, 0, 0);
  const int32_t n =
      std::clamp<int32_t>(app.stan_skill_list_idx, 0, static_cast<int32_t>(app.stan_skill_list.size()));
  // Keeps the list centred on y 320 whatever its length: three skills give top 265 and height 110,
  // ending at 375.
  const int32_t top = 313 - 16 * n;
  band(gs, app, top, 32 * n + 14);
  __setColor(gs, app, kWhite);
  setHutiColor(gs, app, 0x000000);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t s = app.stan_skill_list[static_cast<size_t>(i)];
    // An unknown skill number must not index the table, so its range becomes -1 and goes to
    // text_of like any other number.
    const int32_t range = valid_skill(s) ? skill_data_tbl[static_cast<size_t>(s)][3] : -1;
    std::string& row = app.str_buff;
    row.assign(text_of(gs.japan, skill_name_tbl, e_skill_name_tbl, s));
    row.append(": ");
    row.append(text_of(gs.japan, tag_hani_moji, e_tag_hani_moji, range));
    drawString_sub(gs, app, row, kTextX, top + 10 + 32 * i, 5);
  }
  sys_key_req(gs, kSkillListKey, -gs.screen_ofx, 0, gs.screen_width, gs.screen_height, 1, 2);
}

}  // namespace

void btl_msg_log_draw(gameSystem& gs, GameLib& app) {
  const int32_t dy = band_dy(app);
  // The test is for not 0 rather than above 0, so a negative time, which btl_msg_log_ctrl does not
  // count, keeps its line on screen until other code changes it.
  const bool one = app.btl_msg_log_time != 0;
  const bool two = app.btl_msg_log_time2 != 0;
  if (one) {
    // With both lines the band starts 34 higher and grows by 34, from 474 to 546, so its foot
    // stays where the one-line band has it.
    const int32_t h = two ? kSecondLine : 0;
    band(gs, app, kBandY + dy - h, kBandH + h);
    band_text(gs, app, app.btl_msg_log_tbl, (two ? kUpperTextY : kTextY) + dy,
              app.btl_skl_msg_flg ? kYellow : kWhite);
  }
  if (two) {
    if (!one) band(gs, app, kBandY + dy, kBandH);
    band_text(gs, app, app.btl_msg_log_tbl2, kTextY + dy, kWhite);
  }
}

void btl_msg_log_ctrl(gameSystem&, GameLib& app) {
  // The decrement happens only for a positive time, and the text is cleared on the frame that
  // reaches 0. As btl_moji_disp draws first, a time of 1 still gives one visible frame.
  if (app.btl_msg_log_time > 0 && --app.btl_msg_log_time == 0) {
    app.btl_msg_log_tbl.clear();
    app.btl_skl_msg_flg = false;
  }
  if (app.btl_msg_log_time2 > 0 && --app.btl_msg_log_time2 == 0) app.btl_msg_log_tbl2.clear();
}

void skill_target_name_draw(gameSystem& gs, GameLib& app, int32_t target) {
  const int32_t dy = band_dy(app);
  band(gs, app, kBandY + dy, kBandH);
  target_text(gs, app, target, app.str_buff);
  band_text(gs, app, app.str_buff, kTextY + dy, kWhite);
}

void btl_moji_disp(gameSystem& gs, GameLib& app) {
  const int32_t dy = band_dy(app);
  if (app.bcombo_ply_flg && (app.btl_pha == bpha::kChooseAlly || app.btl_pha == bpha::kChooseEnemy)) {
    // The break combo waits for its area: the log and the wait hold still.
    band(gs, app, kBandY + dy, kBandH);
    band_text(gs, app,
              lang(gs, "対象エリアを選択して下さい。そのエリアに対し技を発動します。",
                   "Select an area to use the skill on."),
              kTextY + dy, kWhite);
  } else if (!app.result_start_flg) {
    setFont(gs, app, 24);
    btl_msg_log_draw(gs, app);
    btl_msg_log_ctrl(gs, app);
    if (app.moji_time != 0) {
      setFont(gs, app, 26);  // 24 in English
      if (app.btl_moji_flg & moji::kTargetName) skill_target_name_draw(gs, app, chosen_range(app));
      // A negative wait also ends here at once. The flags go with the wait, so the target line
      // lasts no longer than moji_time does.
      if (--app.moji_time <= 0) {
        app.moji_time = 0;
        app.btl_moji_flg = 0;
      }
      // The cut follows the count: in auto battle a wait of 40 drops to 39, is set to 10, and ends
      // ten frames later.
      if (app.btl_auto_flg && !app.kaiwa_flg && app.moji_time >= 11) app.moji_time = 10;
    }
  }
  // Outside the branches above, so the list shows during the area prompt and after the result has
  // begun, and it covers whatever they drew.
  if (app.stan_skill_list_draw_flg) stan_skill_list_draw(gs, app);
}

}  // namespace game
