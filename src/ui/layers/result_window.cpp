/*
 * Draws the battle's result screen and moves its animations on as it draws: the header of gains, a
 * panel per party slot, the level-ups, the learned skills and the list of items won.
 * cock_result_window_draw runs it all; result_wait slides the header and panels in, and the bits
 * of result_phase choose which steps run. The drawing changes state: a finished level-up frame
 * count applies the level and sets a mark in btl_chr_flg, from which panel_contents draws the
 * resting picture on later frames. Each extra call in a step would therefore speed the animations
 * up. Names and lines are built in the shared app.str_buff and must be drawn before the next one
 * is built.
 */
#include "ui/layers/result_window.h"

#include <algorithm>
#include <array>

#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/shared_data.h"
#include "battle/flow/battle_results.h"
#include "battle/rules/combatants.h"
#include "data/tables/party_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "state/levels.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "ui/widgets/chr_names.h"
#include "ui/widgets/status_gauge.h"

namespace game {

namespace {

// Pages of result_phase.
// Marks of btl_chr_flg.
constexpr std::array<int32_t, 4> kMarkMagic{0x80, 0x100, 0x200, 0x1000};
// Bits of btl_chr_stat that are counted to make room for the status icons in a panel.
constexpr uint32_t kBattleAilments[] = {0x200, 0x400, 0x4000};

// From this value of result_wait on the slide is over; at 5 the offsets already come out as 0.
constexpr int32_t kSlidDone = 6;
constexpr int32_t kWinStyle = 16, kSkillWinStyle = 128;
constexpr int32_t kPanelX = 20, kPanelY = 90, kPanelStep = 107, kPanelW = 920, kPanelH = 105;
constexpr int32_t kLastAniFrame = 8;  // a level-up shows frames 0-8
// Size in percent of the corner word by animation frame: hidden for frames 0-5, then growing on 6,
// 7 and 8. The frame indexes this table, so it has to stay within 0-8.
constexpr std::array<int32_t, 9> kZoom{0, 0, 0, 0, 0, 0, 33, 66, 100};

constexpr int32_t kPtnPlus = 203, kPtnHp = 221, kPtnMp = 222, kPtnLv = 223, kPtnMagicLv = 224, kPtnExp = 227,
                  kPtnNext = 232, kPtnGold = 233, kPtnSkillPt = 243, kPtnCombo1 = 244, kPtnCombo2 = 245,
                  kPtnDeco1 = 246, kPtnDeco2 = 58, kPtnLevelUp = 59, kPtnMagicUp = 60, kPtnElement = 323;
constexpr int32_t kPortraitCut = 5;

constexpr int32_t kColNormal = 0, kColLow = 1, kColBonus = 4, kColDim = 5;
constexpr uint32_t kItemsDim = 0x99000000u;
constexpr int32_t kYellow = 0xFFFF00, kWhite = 0xFFFFFF;
constexpr int32_t kCentreOutline = 1 | 4;
constexpr int32_t kElementCount = 3;    // Light, Shadow, Void
constexpr int32_t kSlotCapFirst = 458;  // + 8k + c: the magic level cap of sub slot k
// A slot's magic level figure, right-aligned at R + 649 (two digits wide):
// its middle and, 9 units above the figure's middle, where the rising
// SKILL UP word comes to rest over it.
constexpr int32_t kSlotLvMid = 638, kSlotLvRest = 121;

int32_t var(const GameLib& app, int32_t n) {
  return hensu_get(app, n);
}

// The character in party slot i, -1 when the slot holds none.
int32_t slot_chr(const GameLib& app, int32_t i) {
  // The bound is the portrait table's size, so a result other than -1 can index that table
  // directly.
  const int32_t c = var(app, save_var::kPartyOrder + i);
  return c >= 0 && c < static_cast<int32_t>(menu_bup_start_tbl.size()) ? c : -1;
}

// Element of slot k of character c, -1 when empty or unknown.
int32_t slot_element(const GameLib& app, int32_t c, int32_t k) {
  const int32_t e = var(app, save_var::main_element(c) + k);
  return e >= 0 && e < kElementCount ? e : -1;
}

// A header number: 52 % digits 15 apart.
void head_number(gameSystem& gs, GameLib& app, int64_t v, int32_t x, int32_t y, int32_t col) {
  draw_kazu_img_sub(gs, app, v, 1, x, y, 52, 52, col, 0, 15);
}

void small_number(gameSystem& gs, GameLib& app, int64_t v, int32_t x, int32_t y, int32_t col) {
  draw_kazu_img_sub(gs, app, v, 1, x, y, 0, 0, col, 0, 0);
}

// d is how far the header still stands above its resting place. Each column shows the plain gain
// on the upper row and the bonus with its plus sign on the lower one, both ending at the same
// right edge.
void header_draw(gameSystem& gs, GameLib& app, int32_t d) {
  window_draw(gs, app, 0, -d, 960, 72, kWinStyle);
  draw_ptn_sub(gs, app, kPtnDeco1, 25, 6 - d, 100, 100, 0);
  draw_ptn_sub(gs, app, kPtnDeco2, 70, 41 - d, 100, 100, 0);
  struct Column {
    int32_t label, label_x, plus_x, right;
    int64_t plain, bonus;
  };
  const Column cols[] = {
      {kPtnExp, 198, 218, 346, app.btl_get_exp, app.btl_get_exp_bonus},
      {kPtnSkillPt, 408, 410, 488, app.btl_get_skill_point, app.btl_get_skill_point_bonus},
      {kPtnGold, 564, 600, 728, app.btl_get_gold, app.btl_get_gold_bonus},
  };
  for (const Column& c : cols) {
    draw_ptn_sub(gs, app, c.label, c.label_x, 9 - d, 100, 100, 0);
    head_number(gs, app, c.plain, c.right, 10 - d, kColNormal);
    draw_ptn_sub(gs, app, kPtnPlus, c.plus_x, 42 - d, 52, 52, 0);
    head_number(gs, app, c.bonus, c.right, 42 - d, kColBonus);
  }
  draw_ptn_sub(gs, app, kPtnCombo2, 831, 4 - d, 100, 100, 0);
  draw_ptn_sub(gs, app, kPtnCombo1, 889, 41 - d, 100, 100, 0);
  draw_kazu_img_sub(gs, app, app.skl_combo_draw_num_max, 1, 866, 36 - d, 70, 70, kColNormal, 0, 20);
}

// Where slot p of a member's element grid stands.
struct SlotPlace {
  int32_t col, row;
};
SlotPlace slot_place(int32_t p, int32_t slots) {
  // Two columns 158 apart and rows 38 apart. With one or two slots the single row drops by half a
  // row to sit in the middle: p = 1 of 2 gives {158, 19}, p = 3 of 4 gives {158, 38}.
  return {158 * (p % 2), 38 * (p / 2) + (slots <= 2 ? 19 : 0)};
}

// The element slots that show, in grid order: slot 0 always, then the
// filled ones; their count.
int32_t shown_slots(const GameLib& app, int32_t c, std::array<int32_t, 4>& k_of) {
  // k_of maps a grid position to the slot number. With slots 0 and 2 filled it begins 0, 2 and the
  // count is 2, so slot 2 stands at position 1. Entries from the count on are not written.
  int32_t n = 0;
  k_of[at(n++)] = 0;
  for (int32_t k = 1; k < 4; ++k)
    if (slot_element(app, c, k) >= 0) k_of[at(n++)] = k;
  return n;
}

// Levels of slot k still pending: slot 0's pending count means magic levels
// only once the skill points are handed out.
int32_t pending_of(const GameLib& app, int32_t i, int32_t k) {
  if (k == 0 && (app.result_phase & kResultCountSkillPoints) == 0) return 0;
  return std::max<int32_t>(app.lvup_cnt[at(k)][at(i)], 0);
}

// r and s are the panel's offsets from screen x 0 and from the first panel's row, so the figures
// follow the panel while it slides. The second pair of captions is drawn only when the grid has a
// second column.
void slots_draw(gameSystem& gs, GameLib& app, int32_t i, int32_t c, int32_t r, int32_t s) {
  std::array<int32_t, 4> k_of{};
  const int32_t n = shown_slots(app, c, k_of);
  draw_ptn_sub(gs, app, kPtnMagicLv, r + 621, s + 98, 100, 100, 0);
  draw_ptn_sub(gs, app, kPtnNext, r + 683, s + 98, 75, 75, 0);
  if (n >= 2) {
    draw_ptn_sub(gs, app, kPtnMagicLv, r + 777, s + 98, 100, 100, 0);
    draw_ptn_sub(gs, app, kPtnNext, r + 839, s + 98, 75, 75, 0);
  }
  const bool down = app.btl_chr_hp[at(i)] <= 0;
  for (int32_t p = 0; p < n; ++p) {
    const int32_t k = k_of[at(p)];
    const int32_t e = slot_element(app, c, k);
    // Slot 0 is listed even when it holds no element; its place in the grid then stays blank.
    if (e < 0) continue;
    const SlotPlace at_ = slot_place(p, n);
    // Levels are stored from 0 and shown from 1, so 98 is the top and reads as 99.
    const int32_t lv = std::clamp(var(app, save_var::magic_level(e, c)), 0, 98);
    // The level to come indexes the table; only the level itself at the top shows dashes.
    const int32_t ahead = std::min(lv + pending_of(app, i, k), 98);
    int32_t col = down ? kColDim : kColNormal;
    // The caps are in shown levels, hence the + 1, and pending levels count towards them. Stored
    // level 9 with 2 pending gives ahead = 11, which dims the figures at a cap of 12. Slot 0 has
    // no cap here.
    if (k >= 1 && ahead + 1 >= var(app, kSlotCapFirst + 8 * k + c)) col = kColDim;
    draw_ptn_sub(gs, app, kPtnElement + e, r + 592 + at_.col, s + 117 + at_.row, 50, 50, 0);
    small_number(gs, app, lv + 1, r + 649 + at_.col, s + 120 + at_.row, col);
    if (lv >= 98) {
      minus_draw_sub(gs, app, r + 716 + at_.col, s + 120 + at_.row, 3, col, 50, 11);
    } else {
      // The amount left is measured to the level after the pending ones: level 4 with 2 pending
      // reads entry 6 of the table, not entry 4.
      const int32_t next = ply_next_skill_lv[at(ahead)] - var(app, save_var::kMagicExp + 8 * e + c);
      small_number(gs, app, next, r + 716 + at_.col, s + 120 + at_.row, col);
    }
  }
}

// Draws a panel at rest, from the battle values and from the marks that the step functions left on
// earlier frames. It runs before those steps, so a mark set in this call shows from the next one.
void panel_contents(gameSystem& gs, GameLib& app, int32_t i, int32_t c, int32_t r, int32_t s) {
  const auto u = at(i);
  // A negative table entry means that the character has no portrait to draw.
  if (menu_bup_start_tbl[at(c)] >= 0)
    draw_ptn_sub(gs, app, menu_bup_start_tbl[at(c)] + kPortraitCut, r + 4, s + 94, 100, 100, 0);
  setFont(gs, app, 24);
  __setColor(gs, app, kWhite);
  app.huti_col = 0;
  get_chr_name_to(gs, app, c, app.str_buff);
  drawString_sub(gs, app, app.str_buff, r + 218, s + 109, kCentreOutline);
  const int32_t lv = var(app, save_var::kLevel + c);
  draw_ptn_sub(gs, app, kPtnLv, r + 299, s + 108, 100, 100, 0);
  small_number(gs, app, lv + 1, r + 369, s + 109, kColNormal);

  const int32_t hp = app.btl_chr_hp[u], hp_max = app.btl_chr_hp_max[u];
  stat_gage_draw2(gs, app, hp, hp_max, r + 208, s + 168, 0);
  stat_gage_draw2(gs, app, app.btl_chr_sp[u], app.btl_chr_sp_max[u], r + 336, s + 168, 1);
  draw_ptn_sub(gs, app, kPtnHp, r + 166, s + 153, 100, 100, 0);
  draw_ptn_sub(gs, app, kPtnMp, r + 294, s + 153, 100, 100, 0);
  // HP counts as low under a fifth of the maximum: 19 of 100 gives 95 < 100 and is low, 20 of 100
  // is not. The product is taken in 64 bits so that a large HP cannot overflow. The colour follows
  // the real HP while the figure drawn is btl_chr_hp_write.
  const int32_t hp_col = hp <= 0 ? kColDim : int64_t{hp} * 5 < hp_max ? kColLow : kColNormal;
  small_number(gs, app, app.btl_chr_hp_write[u], r + 267, s + 150, hp_col);
  small_number(gs, app, app.btl_chr_sp_write[u], r + 395, s + 150, hp <= 0 ? kColDim : kColNormal);

  draw_ptn_sub(gs, app, kPtnNext, r + 420, s + 116, 75, 75, 0);
  // At the top level there is no next one, so the experience still needed is shown as 0.
  if (lv >= kLevelIndexMax) {
    draw_kazu_img_sub(gs, app, 0, 1, r + 553, s + 112, 50, 50, kColNormal, 0, 15);
  } else {
    draw_kazu_img_sub(gs, app, sint_get(app, app.scr_hensu, save_var::kExpToNext + 2 * c), 1, r + 553,
                      s + 112, 50, 50, kColNormal, 0, 13);
  }
  // Each ailment found moves the icons 16 to the left; two of them put x at r + 506.
  int32_t b = 0;
  for (uint32_t bit : kBattleAilments) b += (static_cast<uint32_t>(app.btl_chr_stat[u]) & bit) != 0 ? 1 : 0;
  sys_stat_ico_draw_sub(gs, app, r + 538 - 16 * b, s + 155, var(app, save_var::kKeptStatus + c), 0, 50);
  slots_draw(gs, app, i, c, r, s);

  const int32_t flg = app.btl_chr_flg[u];
  if (flg & flg_mark_level) draw_ptn_sub(gs, app, kPtnLevelUp, r, s + 175, 100, 100, 0);
  // The magic word takes the level word's place at s + 175, or stands 20 above it when both are
  // shown.
  if (flg & kMarkMagic[0])
    draw_ptn_sub(gs, app, kPtnMagicUp, r, s + ((flg & flg_mark_level) ? 155 : 175), 100, 100, 0);
  if (flg & flg_mark_skill) {
    // While the window of entry idx is still sliding in, the entry before it stays at rest
    // beneath. With get_skill_tbl_idx at 2, frame 3 shows entry 1 and frame 8 shows entry 2. For
    // the first entry this gives -1 during the slide, which the range test below rejects.
    const int32_t idx = app.get_skill_tbl_idx[u] - (app.lvup_ani[0][u] >= kLastAniFrame ? 0 : 1);
    if (idx >= 0 && idx < static_cast<int32_t>(app.btl_get_skill[u].size())) {
      window_draw(gs, app, r + 384, s + 141, 518, 50, kSkillWinStyle);
      get_skill_line(gs.japan, app.btl_get_skill[u][at(idx)], app.str_buff);
      __setColor(gs, app, kYellow);
      drawString_sub(gs, app, app.str_buff, r + 643, s + 154, kCentreOutline);
    }
  }
}

// One frame of a member's character level-up; the level is applied as the
// ninth frame ends.
void level_up_step(gameSystem& gs, GameLib& app, int32_t i, int32_t c, int32_t r, int32_t s) {
  // lvup_ani[0] is shared by this step, slot 0 of magic_up_step and skill_window_step, so one must
  // be done with it before another starts.
  const auto u = at(i);
  int8_t& ani = app.lvup_ani[0][u];
  ani = static_cast<int8_t>(std::clamp<int32_t>(ani, 0, kLastAniFrame));
  // Only the first level-up grows the corner word; once the mark is set panel_contents draws it.
  // The growth ends exactly on that resting place: frame 6 (z = 33) is at r + 34, s + 181 and
  // frame 8 (z = 100) at r, s + 175.
  if ((app.btl_chr_flg[u] & flg_mark_level) == 0) {
    const int32_t z = kZoom[at(ani)];
    draw_ptn_sub(gs, app, kPtnLevelUp, r + 51 - 17 * z / 33, s + 184 - 3 * z / 33, z, z, 0);
  }
  ++ani;
  // The frame has already been advanced here, so the rising word is drawn for 1 to 8, and the call
  // that reaches 9 goes on to apply the level.
  if (ani <= kLastAniFrame) {
    draw_ptn_sub(gs, app, kPtnLevelUp, r + 292, s + 113 - 4 * ani, 100, 100, 0);
    return;
  }
  ani = 0;
  app.btl_chr_flg[u] |= flg_mark_level;
  // The level has to be applied before HP and MP are read back from the save variables, or the
  // panel would take the old level's values. Current, displayed and maximum values are then all
  // set alike, so the gauges stand full.
  lvup_apply_one(app, i);
  const int32_t hp = sint_get(app, app.scr_hensu, save_var::hp(c));
  const int32_t mp = var(app, save_var::kMp + c);
  app.btl_chr_hp[u] = app.btl_chr_hp_write[u] = app.btl_chr_hp_max[u] = hp;
  app.btl_chr_sp[u] = app.btl_chr_sp_write[u] = app.btl_chr_sp_max[u] = mp;
}

// One frame of a member's magic level-ups, one slot at a time.
void magic_up_step(gameSystem& gs, GameLib& app, int32_t i, int32_t c, int32_t r, int32_t s) {
  // The frame counters themselves decide whose turn it is: a slot waits while another slot's
  // counter is 1 or more. With all at 0 the lowest pending slot starts. When its level ends its
  // counter returns to 0 in the middle of the loop, so the next pending slot starts in the same
  // call and the slots take turns.
  const auto u = at(i);
  std::array<int32_t, 4> k_of{};
  const int32_t n = shown_slots(app, c, k_of);
  for (int32_t k = 0; k < 4; ++k) {
    int8_t& ani = app.lvup_ani[at(k)][u];
    if (app.lvup_cnt[at(k)][u] < 1) continue;
    bool other = false;
    for (int32_t j = 0; j < 4; ++j) other |= j != k && app.lvup_ani[at(j)][u] >= 1;
    if (other) continue;
    ani = static_cast<int8_t>(std::clamp<int32_t>(ani, 0, kLastAniFrame));
    const int32_t mark = kMarkMagic[at(k)];
    if ((app.btl_chr_flg[u] & mark) == 0) {
      const int32_t z = kZoom[at(ani)];
      // The corner word makes room for the level word, as in panel_contents, so that it does not
      // jump when the mark takes over. Its x uses 71, which is kPanelX + 51, in place of r.
      const int32_t lift = (app.btl_chr_flg[u] & flg_mark_level) ? 20 : 0;
      draw_ptn_sub(gs, app, kPtnMagicUp, 71 - 17 * z / 33, 184 + kPanelStep * i - 3 * z / 33 - lift, z, z, 0);
    }
    ++ani;
    if (ani <= kLastAniFrame) {
      // Finds the slot's position in the grid; a slot that is not shown ends at n, the place after
      // the last one.
      int32_t p = 0;
      while (p < n && k_of[at(p)] != k) ++p;
      const SlotPlace at_ = slot_place(p, n);
      // The word rises up the slot's level column onto the figure that is
      // about to go up, inside the member's panel: the LV and NEXT captions
      // above the grid stay clear.
      const int32_t x = r + kSlotLvMid + at_.col - get_ptn_width(gs, app, kPtnMagicUp) / 2;
      // The word starts 28 below its resting place at frame 1 and climbs 4 a frame to reach it at
      // frame 8.
      const int32_t y = s + kSlotLvRest + at_.row + 4 * (kLastAniFrame - ani);
      setClipPush(gs);
      setClip(gs, kPanelX, kPanelY + kPanelStep * i, kPanelW, kPanelH);
      draw_ptn_sub(gs, app, kPtnMagicUp, x, y, 100, 100, 0);
      setClipPop(gs);
      continue;
    }
    ani = 0;
    app.btl_chr_flg[u] |= mark;
    magic_lv_apply_one(app, i, k);
  }
}

// A member's learned-skill window sliding down into its panel.
void skill_window_step(gameSystem& gs, GameLib& app, int32_t i) {
  // Handles the one entry that get_skill_tbl_idx points at and never moves that index itself. The
  // counter stops at 8, and the window stays up through the skill mark.
  const auto u = at(i);
  const int32_t idx = app.get_skill_tbl_idx[u];
  if (idx < 0 || idx >= now_get_skill_max(app, i)) return;
  int8_t& ani = app.lvup_ani[0][u];
  ani = static_cast<int8_t>(std::clamp<int32_t>(ani, 0, kLastAniFrame));
  const int32_t v =
      idx < static_cast<int32_t>(app.btl_get_skill[u].size()) ? app.btl_get_skill[u][at(idx)] : -1;
  // An entry of -1 draws nothing but still uses up its frames, so the mark is set after the same
  // number of steps.
  if (v != -1 && ani < kLastAniFrame) {
    setClipPush(gs);
    setClip(gs, kPanelX, kPanelY + kPanelStep * i, kPanelW, kPanelH);
    // At frame 0 the window is at 93 and at frame 7 at 135; the next step of 6 is 141, where
    // panel_contents draws it at rest.
    const int32_t y = kPanelStep * i + 6 * ani;
    window_draw(gs, app, 404, 93 + y, 518, 50, kSkillWinStyle);
    get_skill_line(gs.japan, v, app.str_buff);
    __setColor(gs, app, kYellow);
    drawString_sub(gs, app, app.str_buff, 663, 106 + y, kCentreOutline);
    setClipPop(gs);
  }
  if (ani < kLastAniFrame) ++ani;
  if (ani == kLastAniFrame) {
    // The mark is set again on each call while the counter stays at 8, which changes nothing.
    app.btl_chr_flg[u] |= flg_mark_skill;
    app.lvup_ani[1][u] = 0;
  }
}

// An index of -1 means that no effect was started. An index outside the buffer also counts as
// over, so that the item list cannot wait for ever; the range is tested before the slot is read.
bool victory_effect_over(const gameSystem& gs, const GameLib& app) {
  const int32_t e = app.battle_efe_idx;
  if (e == -1) return true;
  const auto& slots = gs.shared_data->efe_buff_data_efe_no;
  return e < 0 || at(e) >= slots.size() || slots[at(e)] == -1;
}

// An entry the battle cannot pay (outside the item numbers) is not listed.
bool listed_item(int32_t item) {
  return item >= 0 && item < static_cast<int32_t>(item_nam_tbl.size());
}

// btlaniTime is the opening step: at 0 nothing is drawn, from 1 the dimming, window and heading,
// and at 4 the lines as well. It is advanced at the end, so the first call draws nothing.
void items_window(gameSystem& gs, GameLib& app) {
  const int32_t n = std::clamp<int32_t>(app.get_item_cnt, 0, static_cast<int32_t>(app.getItem.size()));
  const int32_t kinds = get_item_syurui(app), h = get_item_draw_height(app);
  // With six or more kinds the window starts 40 higher to fit the longer list.
  const int32_t top = kinds >= 6 ? 196 : 236;
  const int32_t t = std::clamp<int32_t>(app.btlaniTime, 0, 4);
  if (t != 0) {
    fillRectRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, kItemsDim, 0, 0);
    // The window grows to its full height in equal steps. Two kinds give h = 3, a full height of
    // 130 and steps of 30, so it is 40, 70, 100 and then 130 high.
    window_draw(gs, app, 0, top, 960, 32 * h + 34 - ((36 * h + 14) / 4) * (4 - t), kWinStyle);
    setFont(gs, app, 24);
    __setColor(gs, app, kYellow);
    app.huti_col = 0;
    drawString_sub(gs, app, gs.japan ? "獲得アイテム" : "Items: ", 480, top + 19, kCentreOutline);
  }
  if (t == 4) {
    __setColor(gs, app, kWhite);
    int32_t line = 0;
    for (int32_t e = 0; e < n; ++e) {
      const int32_t item = app.getItem[at(e)];
      if (!listed_item(item)) continue;
      bool first = true;
      int32_t count = 0;
      // Counts the item over the whole list, and lets only its first entry print the line. The
      // entries 5, 7, 5 give one line for item 5 with count 2 and one for item 7 with count 1.
      for (int32_t f = 0; f < n; ++f) {
        if (app.getItem[at(f)] != item) continue;
        if (f < e) first = false;
        ++count;
      }
      if (!first) continue;
      get_item_line(gs.japan, item, count, app.str_buff);
      drawString_sub(gs, app, app.str_buff, 480, top + 54 + 32 * line, kCentreOutline);
      ++line;
    }
  }
  if (app.btlaniTime < 4) ++app.btlaniTime;
}

// Digits come out lowest first and are then appended in reverse. The do loop runs at least once,
// so 0 is written as one digit; negative counts are written as 0. Twelve places are enough for the
// ten digits of an int32_t.
void append_count(bool japan, int32_t count, std::string& out) {
  if (count < 0) count = 0;
  char digits[12];
  int32_t len = 0;
  do {
    digits[len++] = static_cast<char>('0' + count % 10);
    count /= 10;
  } while (count > 0);
  while (len > 0) {
    const char d = digits[--len];
    if (japan) {
      // Full-width digits run from U+FF10.
      out += "\xEF\xBC";
      out += static_cast<char>(0x90 + (d - '0'));
    } else {
      out += d;
    }
  }
}

}  // namespace

// Counts the different items, not the entries: an entry adds one only if no earlier entry equals
// it. The filter is the same as in items_window, so the height fits the lines drawn.
int32_t get_item_syurui(const GameLib& app) {
  const int32_t n = std::clamp<int32_t>(app.get_item_cnt, 0, static_cast<int32_t>(app.getItem.size()));
  int32_t kinds = 0;
  for (int32_t e = 0; e < n; ++e) {
    if (!listed_item(app.getItem[at(e)])) continue;
    bool seen = false;
    for (int32_t f = 0; f < e && !seen; ++f) seen = app.getItem[at(f)] == app.getItem[at(e)];
    if (!seen) ++kinds;
  }
  return kinds;
}

int32_t get_item_draw_height(const GameLib& app) {
  // The extra line is for the heading.
  return get_item_syurui(app) + (app.get_item_cnt > 0 ? 1 : 0);
}

void get_item_line(bool japan, int32_t item, int32_t count, std::string& out) {
  out.clear();
  if (item >= 0 && item < static_cast<int32_t>(item_nam_tbl.size()))
    out += japan ? item_nam_tbl[at(item)] : e_item_nam_tbl[at(item)];
  out += " ｘ ";
  append_count(japan, count, out);
}

// v counts from 1, so 0, negative values and values past the table leave the line empty. Up to 84
// the line opens with a family name: 1-20 is family 0, 21-40 is 1, 41-60 is 2 and 61-84 is 3.
// Higher values get the general heading instead.
void get_skill_line(bool japan, int32_t v, std::string& out) {
  out.clear();
  const int32_t s = v - 1;
  if (s < 0 || s >= static_cast<int32_t>(skill_name_tbl.size())) return;
  const std::string_view name = japan ? skill_name_tbl[at(s)] : e_skill_name_tbl[at(s)];
  if (v <= 84) {
    const int32_t family = v <= 60 ? (v - 1) / 20 : 3;
    out += japan ? zoku_name_tbl[at(family)] : e_zoku_name_tbl[at(family)];
    out += japan ? "：" : ": ";
    out += name;
    out += japan ? "を習得！" : " learned!";
  } else {
    out += japan ? "ビートスキル：" : "Skill: ";
    out += name;
    out += japan ? "を習得！" : " learned!";
  }
}

void cock_result_window_draw(gameSystem& gs, GameLib& app) {
  SHARED_DATA& sd = *gs.shared_data;
  if (app.gamPha == pha::kBattleLeave) {
    sd.sys_window_flg &= ~win::kBusy;
  } else {
    sd.sys_window_flg |= win::kBusy;
  }
  sys_key_req(gs, KEY_DIR_0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 1, 2);
  const int32_t w = app.result_wait;
  // The header starts 70 up and the panels 960 aside at result_wait 0; at 4 they are still 14 and
  // 192 away.
  const int32_t d = w == kSlidDone ? 0 : 14 * (5 - w);
  const int32_t p = w == kSlidDone ? 0 : 192 * (5 - w);
  header_draw(gs, app, d);

  const int32_t members =
      std::clamp<int32_t>(app.btl_ply_max, 0, static_cast<int32_t>(app.lvup_cnt[0].size()));
  for (int32_t i = 0; i < members; ++i) {
    const auto u = at(i);
    // Even slots come in from the left and odd ones from the right.
    const int32_t r = kPanelX + (i % 2 == 0 ? -p : p);
    const int32_t s = kPanelStep * i;
    window_draw(gs, app, r, kPanelY + s, kPanelW, kPanelH, kWinStyle);
    const int32_t c = slot_chr(app, i);
    // A slot without a character, or with an excluded one, keeps its empty window, so the other
    // panels do not move up.
    if (c < 0 || (app.btl_chr_flg[u] & flg_excluded) != 0) continue;
    panel_contents(gs, app, i, c, r, s);
    // lvup_cnt[0] changes its meaning with this bit: character levels before the skill points are
    // counted, magic levels of slot 0 afterwards. Running the wrong step would apply the wrong
    // kind of level. Members without HP get no magic steps.
    if ((app.result_phase & kResultCountSkillPoints) == 0) {
      if (app.lvup_cnt[0][u] >= 1) level_up_step(gs, app, i, c, r, s);
    } else if (app.btl_chr_hp[u] > 0) {
      magic_up_step(gs, app, i, c, r, s);
    }
  }
  if (app.result_phase & kResultSkills) {
    setFont(gs, app, 24);
    app.huti_col = 0;
    for (int32_t i = 0; i < members; ++i) {
      const auto u = at(i);
      if (slot_chr(app, i) < 0 || (app.btl_chr_flg[u] & flg_excluded) != 0 || app.btl_chr_hp[u] <= 0)
        continue;
      skill_window_step(gs, app, i);
    }
  }
  // The item list comes last, so it dims and covers the panels, and it does not start opening
  // until the victory effect has ended.
  if ((app.result_phase & kResultItems) && app.get_item_cnt >= 1 && victory_effect_over(gs, app))
    items_window(gs, app);
  // The text size was set to 24 above; 26 is put back for what is drawn next.
  setFont(gs, app, 26);
  sd.draw_counter = 0;
}

}  // namespace game
