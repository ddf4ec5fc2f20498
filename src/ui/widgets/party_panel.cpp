/*
 * Draws party status panels in two stages: member_of first copies one member's figures into a
 * Member, then a layout function chosen by the panel mode paints them with sprites, digits and
 * gauges. The figures come from the save variables, the battle arrays or a save slot's summary, so
 * most of a layout need not know its source; the battle layouts also read flags, ailments and real
 * HP from the battle arrays. The two strip functions place the windows, decide which panel is lit
 * and call the single-panel function for each one. Drawing order matters throughout, since later
 * sprites cover earlier ones.
 */
#include "ui/widgets/party_panel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/rules/equip_effects.h"
#include "data/tables/settings_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "state/equipment.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/widgets/chr_names.h"
#include "ui/widgets/menu_bust.h"
#include "ui/widgets/status_gauge.h"

namespace game {

namespace {

// The strip of five panels along the bottom of the screen: first panel x,
// step between panels, window width.
struct StripRow {
  int32_t x, step, width;
};
constexpr StripRow kStrip{scr_size_win_ofs_tbl[0][0], scr_size_win_ofs_tbl[0][1], scr_size_win_ofs_tbl[0][2]};
constexpr int32_t kStripSlots = 5;

constexpr int32_t kPtnFrame = 370, kPtnHp = 221, kPtnMp = 222, kPtnLv = 223;
constexpr std::array<int32_t, 4> kPtnParams{228, 229, 230, 231};  // strength, vitality, intelligence, speed
constexpr int32_t kPtnDecoL = 382, kPtnDecoR = 383;
constexpr int32_t kPtnExtraA = 424, kPtnExtraB = 425;
constexpr int32_t kPtnLowered = 247, kPtnRaised = 248;
// Each colour has a run of 15 glyphs, so a glyph of colour c is its colour 0 pattern plus 15 * c:
// the slash is 145 in colour 0 and 145 + 15 * 5 = 220 in the dim colour 5.
constexpr int32_t kDigitFirst = 131, kSlashFirst = 145, kDigitRun = 15;

constexpr int32_t kColNormal = 0, kColLow = 1, kColDim = 5;
constexpr int32_t kYellow = 0xFFFF00, kWhite = 0xFFFFFF, kBlack = 0;
constexpr uint32_t kShade = 0xB2000000u;
constexpr int32_t kCentreOutline = 1 | 4;
constexpr int32_t kNameSize = 26;
// The skill gauge holds up to nine charges of 100, so gauge / kGaugeCharge is the count shown
// beside it: 450 shows 4, and a full 900 shows 9.
constexpr int32_t kGaugeMax = 900, kGaugeCharge = 100, kAffectionMax = 100;

// A lit window style is the plain one with 0x8000 added, here and in the battle pair below.
constexpr int32_t kWinEmpty = 0x200, kWinPanel = 0x400, kWinPanelLit = 0x8400;
constexpr int32_t kWinBattle = 0x4000, kWinBattleLit = 0xc000;
// Each height matches its top so that the bottoms agree: 556 + 84, 456 + 184 and 497 + 143 all end
// at 640. Change a height and its y together.
constexpr int32_t kBattleH = 93, kLimitH = 84, kLimitY = 556, kTallH = 184, kShortH = 143;
constexpr int32_t kTallY = 456, kShortY = 497;
constexpr int32_t kAllMembers = 99;

// Battle phases and flags the panel reads.
constexpr int32_t kFlgExtra = flg_invulnerable | flg_damage_one | flg_magic_shield;
constexpr int32_t kFlg2Extra = flg2_phys_turn_back | flg2_avoided;
// These two masks hold exactly the flags for which extra_icon returns an icon on the limit panel.
// A flag added there and not here would have its icon shown only if something else opened the
// status page.
constexpr int32_t kLimitStatusFlg = kFlgExtra | flg_reflect;
constexpr int32_t kLimitStatusFlg2 = flg2_phys_turn_back | flg2_magic_turn_back;
constexpr int32_t kWepNoPulse = 171;
constexpr std::array<int32_t, 2> kJewelsNoPulse{338, 367};
constexpr int32_t kStatAiling = stat_all_ailments | stat_idle,
                  kStatAilingLimit = stat_poison | stat_paralysis;

// The battle ailments in icon order.
struct Ailment {
  int32_t bit, ptn;
};
// The order here is the order on the panel. battle_draw counts the icons through
// st_icon_draw_num_get, which has a mask of its own, so an ailment added only here would be drawn
// but not counted when the panel is laid out.
constexpr std::array<Ailment, 9> kAilments{{{stat_poison, 253},
                                            {stat_paralysis, 255},
                                            {stat_sleep, 257},
                                            {stat_confusion, 259},
                                            {stat_fever, 261},
                                            {stat_fatigue, 263},
                                            {stat_idle, 254},
                                            {stat_rage, 265},
                                            {stat_float, 256}}};

// Where a save slot's summary keeps party slot i's values.
constexpr int32_t kSumLevel = 16, kSumHp = 24, kSumMp = 40, kSumStatus = 48, kSumHpMax = 56, kSumMpMax = 72,
                  kSumGauge = 80;
// HP and its maximum take two entries per slot, the other values one. Six slots therefore fill
// 24-35 for HP and 40-45 for MP, and the ranges do not overlap.
constexpr int32_t kSumSlots = 6;

int32_t var(const GameLib& app, int32_t n) {
  return hensu_get(app, n);
}

bool is_chr(int32_t c) {
  return c >= 0 && c < save_var::kCharacterCount;
}

// The character in party slot i, -1 for an empty slot or a value that is
// no character.
int32_t slot_chr(const GameLib& app, int32_t i) {
  // The index is checked before the read because party_idx arrives here unchecked from
  // ply_stat_one_draw.
  if (i < 0 || i >= save_var::kPartyOrderCount) return -1;
  const int32_t c = var(app, save_var::kPartyOrder + i);
  return is_chr(c) ? c : -1;
}

// What one panel shows.
struct Member {
  // chr stays -1 until a source has been found, and ply_stat_one_draw draws nothing for such a
  // member.
  int32_t chr = -1;
  int32_t hp = 0, hp_max = 0, mp = 0, mp_max = 0, stat = 0, lv = 0, gauge = 0;
  // Not owned: it points into the save summaries' name table, so a Member must not outlive the
  // draw call or a reload of those summaries.
  const std::string* name = nullptr;  // nullptr: the current name of chr
};

// The figures outside battle, indexed by character and not by party slot. Maximum MP is not stored
// whole but summed from its base, item and percent parts, as params_draw does for the other
// parameters.
void field_values(const GameLib& app, int32_t c, Member& m) {
  m.hp = hensu32_get(app, save_var::hp(c));
  m.hp_max = chr_para_get(app, c, 8);
  m.mp = var(app, save_var::kMp + c);
  m.mp_max = var(app, save_var::kMpMaxBase + c) + var(app, save_var::kMpItemBonus + c) +
             var(app, save_var::kMpPercentBonus + c);
  m.stat = var(app, save_var::kKeptStatus + c);
}

// The member a panel of `mode` shows for `party_idx`; chr -1 when nothing
// is to be drawn.
Member member_of(GameLib& app, int32_t party_idx, int32_t mode) {
  Member m;
  if (mode == kPanelSlot) {
    // In this mode party_idx is already a character. The save slot and the place within its party
    // come from app.menu_csr and app.save_item_chr_idx, so both must be set before the panel is
    // drawn.
    const int32_t s = app.menu_csr, i = app.save_item_chr_idx;
    if (!is_chr(party_idx) || s < 0 || s >= static_cast<int32_t>(app.sav_tmp_dat.size()) || i < 0 ||
        i >= kSumSlots)
      return m;
    const std::span<const int16_t> sum = app.sav_tmp_dat[at(s)];
    m.chr = party_idx;
    // A two-entry value, hence the doubled step: place 3 reads its HP from entry 30, but its MP
    // from entry 43.
    m.hp = sint_get(app, sum, kSumHp + 2 * i);
    m.hp_max = sint_get(app, sum, kSumHpMax + 2 * i);
    m.mp = sum[at(kSumMp + i)];
    m.mp_max = sum[at(kSumMpMax + i)];
    m.stat = sum[at(kSumStatus + i)];
    m.lv = sum[at(kSumLevel + i)];
    m.gauge = sum[at(kSumGauge + i)];
    m.name = &app.sav_tmp_dat_name[at(s)][at(i)];
    return m;
  }
  const int32_t c = slot_chr(app, party_idx);
  if (c < 0) return m;
  m.chr = c;
  // Level and skill gauge come from the save variables even in battle; only HP, MP and status
  // switch to the battle arrays below.
  m.lv = var(app, save_var::kLevel + c);
  m.gauge = var(app, save_var::kSkillGauge + c);
  // The battle arrays go by party slot, not by character. Any panel opened while battle_flg is set
  // takes this branch too, so a target row in battle shows the battle's HP. Slots past the strip
  // fall back to the save variables.
  if ((mode == kPanelBattle || app.battle_flg) && party_idx < kStripSlots) {
    const auto u = at(party_idx);
    m.hp = app.btl_chr_hp_write[u];
    m.hp_max = app.btl_chr_hp_max[u];
    m.mp = app.btl_chr_sp_write[u];
    m.mp_max = app.btl_chr_sp_max[u];
    m.stat = app.btl_chr_stat[u];
  } else {
    field_values(app, c, m);
  }
  return m;
}

// Low means under a fifth of the maximum, with the fifth rounded down: for a maximum of 104 the
// limit is 20, so 19 is low and 20 is still normal. Zero or less is dimmed instead.
int32_t hp_colour(int32_t hp, int32_t hp_max) {
  if (hp < 1) return kColDim;
  return hp_max / 5 > hp ? kColLow : kColNormal;
}

// Takes HP, not MP: the MP figure is dimmed when the member is down, and an MP of 0 alone does not
// change its colour.
int32_t mp_colour(int32_t hp) {
  return hp < 1 ? kColDim : kColNormal;
}

void number(gameSystem& gs, GameLib& app, int64_t v, int32_t x, int32_t y, int32_t col) {
  draw_kazu_img_sub(gs, app, v, 1, x, y, 0, 0, col, 0, 0);
}

void ptn(gameSystem& gs, GameLib& app, int32_t p, int32_t x, int32_t y, int32_t scale = 100) {
  draw_ptn_sub(gs, app, p, x, y, scale, scale, 0);
}

// value / maximum: the value right-aligned at vx, the slash at sx, the
// maximum at mx.
void value_pair(gameSystem& gs, GameLib& app, int32_t v, int32_t max, int32_t vx, int32_t sx, int32_t mx,
                int32_t y, int32_t col) {
  number(gs, app, v, vx, y, col);
  // The slash has to come from the same colour run as the digits on either side of it.
  ptn(gs, app, kSlashFirst + kDigitRun * col, sx, y, 50);
  number(gs, app, max, mx, y, col);
}

// Uses the font already in force: tall_draw sets its size just before, target_draw does not. The
// outline colour is left black afterwards.
void name_draw(gameSystem& gs, GameLib& app, const Member& m, int32_t x, int32_t y, int32_t act_flg) {
  __setColor(gs, app, act_flg == 1 ? kYellow : kWhite);
  app.huti_col = kBlack;
  if (m.name != nullptr) {
    drawString_sub(gs, app, *m.name, x, y, kCentreOutline);
    return;
  }
  // app.str_buff is shared scratch space, so whatever it held before is overwritten here.
  get_chr_name_to(gs, app, m.chr, app.str_buff);
  drawString_sub(gs, app, app.str_buff, x, y, kCentreOutline);
}

// The lower half of the camp menu panels, from the kept ailments down, its
// top at y.
void panel_values(gameSystem& gs, GameLib& app, const Member& m, int32_t x, int32_t y) {
  // The offsets are those of the tall panel, measured from its top. The kept ailments run to the
  // right at 75 %, 24 units apart.
  sys_stat_ico_draw_sub(gs, app, x + 104, y + 65, m.stat, 0, 75);
  stat_gage_draw(gs, app, m.gauge, kGaugeMax, 2, x + 109, y + 94);
  number(gs, app, m.gauge / kGaugeCharge, x + 173, y + 94, kColNormal);
  ptn(gs, app, kPtnHp, x + 4, y + 119);
  value_pair(gs, app, m.hp, m.hp_max, x + 101, x + 113, x + 173, y + 120, hp_colour(m.hp, m.hp_max));
  stat_gage_draw(gs, app, m.hp, m.hp_max, 0, x + 48, y + 138);
  ptn(gs, app, kPtnMp, x + 4, y + 149);
  value_pair(gs, app, m.mp, m.mp_max, x + 101, x + 113, x + 173, y + 150, mp_colour(m.hp));
  stat_gage_draw(gs, app, m.mp, m.mp_max, 1, x + 48, y + 168);
}

void tall_draw(gameSystem& gs, GameLib& app, const Member& m, int32_t x, int32_t y, int32_t act_flg) {
  // The bust goes first so that the frame covers its edges and the shade darkens its top behind
  // the name.
  menu_bup_draw_sub(gs, app, x + 4, y + 4, m.chr, 2, 0, 0);
  ptn(gs, app, kPtnFrame, x, y);
  fillRectRGB(gs, app, x + 4, y + 4, 182, 34, kShade, 0, 0);
  setFont(gs, app, kNameSize);
  name_draw(gs, app, m, x + 94, y + 6, act_flg);
  ptn(gs, app, kPtnLv, x + 104, y + 39);
  // Levels are stored from 0, so a stored 0 is shown as 1.
  number(gs, app, m.lv + 1, x + 166, y + 42, kColNormal);
  panel_values(gs, app, m, x, y);
}

void short_draw(gameSystem& gs, GameLib& app, const Member& m, int32_t x, int32_t y) {
  menu_bup_draw_sub(gs, app, x + 4, y + 4, m.chr, 1, 0, 0);
  ptn(gs, app, kPtnFrame, x, y);
  // The short panel is the tall one without its top 41 units (184 - 143). Moving the origin up by
  // 41 lets panel_values keep its offsets: the ailments at y + 65 land at y + 24 of this panel.
  panel_values(gs, app, m, x, y - 41);
}

void params_draw(gameSystem& gs, GameLib& app, int32_t c, int32_t x, int32_t y) {
  struct Param {
    int32_t base, item, percent, lx, ly;
  };
  // Row k is drawn with label kPtnParams[k], so the two arrays must keep the same order and
  // length.
  const Param rows[] = {
      {save_var::kStrBase, save_var::kStrItemBonus, save_var::kStrPercentBonus, 652, 14},
      {save_var::kVitBase, save_var::kVitItemBonus, save_var::kVitPercentBonus, 768, 14},
      {save_var::kIntBase, save_var::kIntItemBonus, save_var::kIntPercentBonus, 652, 52},
      {save_var::kSpdBase, save_var::kSpdItemBonus, save_var::kSpdPercentBonus, 768, 52},
  };
  for (size_t k = 0; k < std::size(rows); ++k) {
    const Param& p = rows[k];
    ptn(gs, app, kPtnParams[k], x + p.lx, y + p.ly);
    const int32_t v = var(app, p.base + c) + var(app, p.item + c) + var(app, p.percent + c);
    number(gs, app, v, x + p.lx + 96, y + p.ly + 2, kColNormal);
  }
}

// The bands are 0-9, 10-29, 30-84 and 85 upwards; the returned numbers are digit colours and do
// not rise with the value.
int32_t affection_colour(int32_t v) {
  if (v < 10) return 2;
  if (v < 30) return 3;
  if (v < 85) return 0;
  return 1;
}

void affection_draw(gameSystem& gs, GameLib& app, int32_t c, int32_t x, int32_t y) {
  // Character 0 has no affection value, so the whole row is shaded instead. This works only
  // because target_draw calls here last, after everything the shade has to cover.
  if (c == 0) {
    fillRectRGB(gs, app, x, y, 958, 91, kShade, 0, 0);
    return;
  }
  const int32_t v = chr_affection_get(app, c);
  if (v < 0) return;  // only the four who take gifts have a value
  ptn(gs, app, kPtnDecoL, x + 626, y + 24);
  ptn(gs, app, kPtnDecoR, x + 820, y + 24);
  stat_gage_draw(gs, app, v, kAffectionMax, 3, x + 678, y + 34);
  // A third digit moves the number 22 units right: 99 is drawn at x + 887 and 100 at x + 909.
  draw_kazu_img_sub(gs, app, v, 1, x + 887 + (v >= 100 ? 22 : 0), y + 27, 0, 0, affection_colour(v), 3, 0);
}

void target_draw(gameSystem& gs, GameLib& app, const Member& m, int32_t x, int32_t y, int32_t mode,
                 int32_t act_flg) {
  menu_bup_draw_sub(gs, app, x + 4, y + 4, m.chr, 3, 0, 0);
  name_draw(gs, app, m, x + 230, y + 9, act_flg);
  ptn(gs, app, kPtnLv, x + 312, y + 9);
  number(gs, app, m.lv + 1, x + 376, y + 12, kColNormal);
  stat_gage_draw(gs, app, m.gauge, kGaugeMax, 2, x + 407, y + 12);
  number(gs, app, m.gauge / kGaugeCharge, x + 471, y + 12, kColNormal);
  ptn(gs, app, kPtnHp, x + 189, y + 53);
  value_pair(gs, app, m.hp, m.hp_max, x + 280, x + 292, x + 352, y + 50, hp_colour(m.hp, m.hp_max));
  ptn(gs, app, kPtnMp, x + 401, y + 53);
  value_pair(gs, app, m.mp, m.mp_max, x + 492, x + 504, x + 564, y + 50, mp_colour(m.hp));
  stat_gage_draw(gs, app, m.hp, m.hp_max, 0, x + 231, y + 68);
  stat_gage_draw(gs, app, m.mp, m.mp_max, 1, x + 443, y + 68);
  sys_stat_ico_draw_sub(gs, app, x + 500, y + 8, m.stat, 0, 75);
  if (mode == kPanelTarget) {
    params_draw(gs, app, m.chr, x, y);
  } else {
    affection_draw(gs, app, m.chr, x, y);
  }
}

// ------------------------------------------------------------ battle panel

// The parameter changes of combatant u, in row order.
struct Change {
  int32_t label, level;
  bool lowered;
};
// Fills `out` from the front without gaps and returns how many entries are valid. There are four
// pairs, so the four places of `out` always suffice.
int32_t changes_of(const GameLib& app, size_t u, std::array<Change, 4>& out) {
  struct Pair {
    int32_t bits, label;
    const std::array<int16_t, 11>* buff;
  };
  // Each pair holds a raised bit in the low half and a lowered bit in the high half of the byte:
  // 0x02 is strength raised, 0x20 strength lowered. With both set the change counts as lowered.
  const Pair pairs[] = {{0x11, 239, &app.btl_chr_add_agl},
                        {0x22, 240, &app.btl_chr_add_str},
                        {0x44, 241, &app.btl_chr_add_def},
                        {0x88, 242, &app.btl_chr_add_mnd}};
  const int32_t stat = app.btl_chr_stat[u];
  int32_t n = 0;
  for (const Pair& p : pairs) {
    if ((stat & p.bits) == 0) continue;
    // One glyph: the level shows as a single digit.
    const int32_t level = std::min(std::abs((*p.buff)[u] / 25), 9);
    out[at(n++)] = {p.label, level, (stat & p.bits & 0xF0) != 0};
  }
  return n;
}

// The mask leaves 0, 2, 4 or 6, each held for two ticks, so a raised arrow steps through -3, -1,
// 1, 3 and a lowered one through the same offsets in reverse, repeating every eight ticks.
int32_t bob(const GameLib& app, bool lowered) {
  const int32_t b = app.sysTim & 6;
  return lowered ? 3 - b : b - 3;
}

// The extra icon after the ailments: 0 for none.
int32_t extra_icon(const GameLib& app, size_t u, bool limit) {
  const int32_t f = app.btl_chr_flg[u], f2 = app.btl_chr_flg2[u];
  if ((f & kFlgExtra) != 0 || (f2 & (limit ? flg2_phys_turn_back : kFlg2Extra)) != 0) return kPtnExtraA;
  if ((f & flg_reflect) != 0 || (f2 & flg2_magic_turn_back) != 0) return kPtnExtraB;
  return 0;
}

// The icons of the set ailments and then the extra one, the k-th where
// `place` puts it.
template <typename Place>
void icons_draw(gameSystem& gs, GameLib& app, size_t u, bool limit, Place place) {
  int32_t k = 0;
  for (const Ailment& a : kAilments) {
    if ((app.btl_chr_stat[u] & a.bit) == 0) continue;
    // k advances only for an icon really drawn, so the icons close up without gaps and the extra
    // one takes the next place.
    const auto [px, py] = place(k++);
    ptn(gs, app, a.ptn, px, py);
  }
  if (const int32_t extra = extra_icon(app, u, limit); extra != 0) {
    const auto [px, py] = place(k);
    ptn(gs, app, extra, px, py);
  }
}

// One parameter change: label, level digit and bobbing arrow.
void change_draw(gameSystem& gs, GameLib& app, const Change& c, int32_t lx, int32_t dx, int32_t ax,
                 int32_t y) {
  ptn(gs, app, c.label, lx, y, 80);
  ptn(gs, app, kDigitFirst + c.level, dx, y, 45);
  ptn(gs, app, c.lowered ? kPtnLowered : kPtnRaised, ax, y + bob(app, c.lowered), 80);
}

bool first_in_queue(const GameLib& app, int32_t i) {
  return app.btl_act_que_tbl[0] == i;
}

// True while the game waits for this member's command: first in the queue, in the decide phase and
// with nothing chosen yet. Automatic battle, members who act alone, and the weapon and jewels
// listed above each rule the pulse out.
bool pulses(const GameLib& app, int32_t i) {
  const auto u = at(i);
  if (!first_in_queue(app, i) || app.btl_pha != bpha::kDecide || app.bcombo_ply_flg) return false;
  if ((app.btl_chr_flg[u] & flg_chosen) != 0 || app.btl_auto_flg ||
      (app.btl_chr_flg2[u] & flg2_acts_alone) != 0)
    return false;
  if (chr_wep_chk(app, i, kWepNoPulse)) return false;
  return std::none_of(kJewelsNoPulse.begin(), kJewelsNoPulse.end(),
                      [&](int32_t j) { return ace_soubi_chk(app, i, j) != 0; });
}

// Shows 0 for a member already marked to go down when the action ends, although the stored HP may
// still be above 0. The bust goes by the real HP instead, so it can still be standing while the
// gauge is empty.
int32_t shown_hp(const GameLib& app, size_t u) {
  return (app.btl_chr_flg2[u] & flg2_down_at_action_end) != 0 ? 0 : app.btl_chr_hp_write[u];
}

void battle_draw(gameSystem& gs, GameLib& app, const Member& m, int32_t i, int32_t x, int32_t y) {
  const auto u = at(i);
  const int32_t real_hp = app.btl_chr_hp[u], hp_max = app.btl_chr_hp_max[u], stat = app.btl_chr_stat[u];
  const bool first = first_in_queue(app, i);
  // Mode 9 is the half-bright form of view 8, used with expression 2.
  if (real_hp <= 0) {
    menu_bup_draw_sub(gs, app, x + 4, y + 4, m.chr, 9, 2, 0);
  } else {
    // The first matching case decides the face, so acting hides rage, rage hides the end of
    // battle, and that hides ailments and low HP. Merely being first in the queue is not enough:
    // the action must be running.
    int32_t e = 0;
    if (first && (app.btl_pha == bpha::kAction || app.btl_pha == bpha::kActEnd || app.bcombo_ply_flg)) {
      e = 1;
    } else if ((stat & stat_rage) != 0) {
      e = 1;
    } else if (app.btl_end_flg) {
      e = 3;
    } else if ((stat & kStatAiling) != 0 || hp_max / 5 > real_hp) {
      e = 2;
    }
    menu_bup_draw_sub(gs, app, x + 4, y + 4, m.chr, 8, e, pulses(app, i) ? 1 : 0);
  }
  // An excluded member keeps only the bust and the frame.
  if ((app.btl_chr_flg[u] & flg_excluded) == 0) {
    const int32_t hp = shown_hp(app, u);
    stat_gage_draw2(gs, app, hp, hp_max, x + 107, y + 24, 0);
    stat_gage_draw2(gs, app, m.mp, m.mp_max, x + 107, y + 54, 1);
    stat_gage_draw(gs, app, m.gauge, kGaugeMax, 2, x + 107, y + 67);
    number(gs, app, m.gauge / kGaugeCharge, x + 173, y + 67, kColNormal);
    number(gs, app, hp, x + 172, y + 6, hp_colour(hp, hp_max));
    number(gs, app, m.mp, x + 172, y + 36, mp_colour(hp));

    std::array<Change, 4> changes{};
    const int32_t b = changes_of(app, u, changes);
    // This must count what icons_draw will draw, so extra_icon is asked with the same `limit`
    // value, false.
    const int32_t a = st_icon_draw_num_get(stat, 1) + (extra_icon(app, u, false) != 0 ? 1 : 0);
    bool icons = true, rows = true;
    // Three icons fill the bottom line at y + 57 and two changes end above it, so 3 and 2 fit
    // together. A fourth icon goes up to y + 31 and a third change down to y + 50, where the
    // groups would overlap.
    if (a >= 4 || b >= 3) {
      // Too many for one panel: the two groups take turns, an empty one
      // leaving the panel to the other.
      const bool icon_turn = (app.sysTim % 60 + 60) % 60 < 30;
      icons = a > 0 && (icon_turn || b == 0);
      rows = b > 0 && (!icon_turn || a == 0);
    }
    if (icons) {
      // Fills from right to left, three to a line, then upwards: the fifth icon (k = 4) is at x +
      // 43, y + 31.
      icons_draw(gs, app, u, false, [&](int32_t k) {
        return std::array<int32_t, 2>{x + 73 - 30 * (k % 3), y + 57 - 26 * (k / 3)};
      });
    }
    if (rows) {
      for (int32_t k = 0; k < b; ++k)
        change_draw(gs, app, changes[at(k)], x + 56, x + 95, x + 73, y + 8 + 21 * k);
    }
  }
  // Drawn last here, over gauges, numbers and icons; limit_draw puts its frame beneath them.
  ptn(gs, app, kPtnFrame, x, y);
}

void limit_draw(gameSystem& gs, GameLib& app, const Member& m, int32_t i, int32_t x, int32_t y) {
  const auto u = at(i);
  const int32_t real_hp = app.btl_chr_hp[u], hp_max = app.btl_chr_hp_max[u], stat = app.btl_chr_stat[u];
  if (real_hp <= 0) {
    menu_bup_draw_sub(gs, app, x + 4, y + 4, m.chr, 10, 2, 0);
  } else {
    int32_t e = 0;
    // Unlike battle_draw, this tests neither the phase nor rage: the panel is used only during the
    // skills phase, and the first in the queue gets expression 1.
    if (first_in_queue(app, i)) {
      e = 1;
    } else if (app.btl_end_flg) {
      e = 3;
    } else if ((stat & kStatAilingLimit) != 0 || hp_max / 5 > real_hp) {
      e = 2;
    }
    menu_bup_draw_sub(gs, app, x + 4, y + 4, m.chr, 7, e, 0);
  }
  ptn(gs, app, kPtnFrame, x, y);
  if ((app.btl_chr_flg[u] & flg_excluded) != 0) return;
  const bool any_status = stat != 0 || (app.btl_chr_flg2[u] & kLimitStatusFlg2) != 0 ||
                          (app.btl_chr_flg[u] & kLimitStatusFlg) != 0;
  // The panel shows the values for 60 ticks and the status page for the next 60. Without any
  // status the values stay, so no empty page appears.
  if ((app.sysTim % 120 + 120) % 120 >= 60 && any_status) {
    // Fills from left to right, three to a line, then upwards: k = 4 is at x + 36, y + 74.
    icons_draw(gs, app, u, true, [&](int32_t k) {
      return std::array<int32_t, 2>{x + 4 + 32 * (k % 3), y + 106 - 32 * (k / 3)};
    });
    std::array<Change, 4> changes{};
    const int32_t b = changes_of(app, u, changes);
    for (int32_t k = 0; k < b; ++k) {
      // Two changes to a line, the first on the right and the second 54 units to its left; the
      // third and fourth repeat this 25 units lower.
      const int32_t ofs = -54 * (k % 2);
      change_draw(gs, app, changes[at(k)], x + 135 + ofs, x + 174 + ofs, x + 152 + ofs,
                  y + 6 + (k >= 2 ? 25 : 0));
    }
    return;
  }
  const int32_t hp = shown_hp(app, u);
  stat_gage_draw2(gs, app, hp, hp_max, x + 107, y + 39, 0);
  stat_gage_draw2(gs, app, m.mp, m.mp_max, x + 107, y + 69, 1);
  stat_gage_draw(gs, app, m.gauge, kGaugeMax, 2, x + 14, y + 58);
  number(gs, app, m.gauge / kGaugeCharge, x + 80, y + 58, kColNormal);
  number(gs, app, hp, x + 172, y + 21, hp_colour(hp, hp_max));
  number(gs, app, m.mp, x + 172, y + 51, mp_colour(hp));
}

// Asked both by the strip, for the window's height and position, and by the single panel, for its
// contents, so that the two agree.
bool limit_choice(const GameLib& app) {
  return app.bcombo_ply_flg && app.btl_pha == bpha::kSkills;
}

}  // namespace

void ply_stat_one_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t party_idx, int32_t mode,
                       int32_t act_flg) {
  const Member m = member_of(app, party_idx, mode);
  if (m.chr < 0) return;
  switch (mode) {
    case kPanelBattle:
      // member_of still returns a member for a slot past the strip, but the battle layouts index
      // the battle arrays by slot, so such a slot has to stop here.
      if (party_idx >= kStripSlots) return;
      if (limit_choice(app)) {
        limit_draw(gs, app, m, party_idx, x, y);
      } else {
        battle_draw(gs, app, m, party_idx, x, y);
      }
      break;
    case kPanelTall:
    case kPanelSlot:
      tall_draw(gs, app, m, x, y, act_flg);
      break;
    case kPanelShort:
      short_draw(gs, app, m, x, y);
      break;
    case kPanelTarget:
    case kPanelGift:
      target_draw(gs, app, m, x, y, mode, act_flg);
      break;
    default:  // the shop strip leaves its panels to the comparison panel
      break;
  }
}

void ply_stat_one_draw_sub(gameSystem& gs, GameLib& app, int32_t xx, int32_t yy, int32_t mode) {
  if (mode == kPanelBattle) {
    int32_t n = 0;
    for (int32_t i = 0; i < kStripSlots; ++i) n += slot_chr(app, i) >= 0 ? 1 : 0;
    const bool limit = limit_choice(app);
    const SHARED_DATA& sd = *gs.shared_data;
    // The acting member is lit only once the battle picture has stopped scrolling.
    const int32_t lit = sd.btl_scr_ofs_x_sub == sd.btl_scr_ofs_x ? app.btl_act_que_tbl[0] : -1;
    // The limit panels have a fixed top, so yy is ignored for them.
    const int32_t y = limit ? kLimitY : yy;
    for (int32_t i = 0; i < kStripSlots; ++i) {
      if (slot_chr(app, i) < 0) continue;
      // Each empty slot shifts the row by half a step. With three members in slots 0-2 the shift
      // is 2 * (step / 2), about one whole step, which centres them among the five places. i is
      // the slot number, so this centring relies on the occupied slots coming first.
      const int32_t x = xx + (kStripSlots - n) * (kStrip.step / 2) + i * kStrip.step;
      window_draw(gs, app, x, y, kStrip.width, limit ? kLimitH : kBattleH,
                  i == lit ? kWinBattleLit : kWinBattle);
      ply_stat_one_draw(gs, app, x, y, i, kPanelBattle, i == lit ? 1 : 0);
    }
  } else if (mode == kPanelShop) {
    for (int32_t i = 0; i < kStripSlots; ++i) {
      const int32_t x = xx + i * kStrip.step;
      window_draw(gs, app, x, yy, kStrip.width, kTallH, kWinEmpty);
      if (slot_chr(app, i) >= 0) ply_stat_one_draw(gs, app, x, yy, i, kPanelShop, 0);
    }
  }
  // Counts down once per call, whatever the mode, and pauses while not_flip_cnt is nonzero.
  // Drawing the strip twice in one frame would run it down twice as fast.
  if (app.ply_stat_draw_flg > 0 && app.not_flip_cnt == 0) --app.ply_stat_draw_flg;
}

void party_stat_draw(gameSystem& gs, GameLib& app, int32_t cur, int32_t lock, int32_t mode, int32_t ofs_y) {
  // The status and equipment screens draw their own member strip.
  if (app.show_chr_sel == 0 && (app.mnuFlg & (mnu::kScreen | mnu::kSkillTarget | mnu::kEquipSub)) != 0 &&
      (app.selMnu == 5 || app.selMnu == 6))
    return;
  const bool tall = mode == 0;
  const int32_t y = ofs_y + (tall ? kTallY : kShortY);
  const int32_t h = tall ? kTallH : kShortH;
  for (int32_t i = 0; i < kStripSlots; ++i) {
    // gs.screen_ofx is taken off the table's x, so the strip's position follows that offset.
    const int32_t x = kStrip.x + i * kStrip.step - gs.screen_ofx;
    if (slot_chr(app, i) < 0) {
      window_draw(gs, app, x, y, kStrip.width, h, kWinEmpty);
      continue;
    }
    // The locked member is lit whatever the cursor does. With cur 1 and lock 3, slots 1 and 3 are
    // lit; with cur -1 only the locked one; with cur 99 every occupied slot.
    const bool lit = (cur < 0 || lock == i) ? lock == i : (cur == i || cur == kAllMembers);
    window_draw(gs, app, x, y, kStrip.width, h, lit ? kWinPanelLit : kWinPanel);
    ply_stat_one_draw(gs, app, x, y, i, tall ? kPanelTall : kPanelShort, lit ? 1 : 0);
  }
}

}  // namespace game
