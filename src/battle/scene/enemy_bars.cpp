/*
 * Draws the HP bar of one enemy and the status blocks over the enemies. emy_hp_bar_draw works out
 * where the bar stands and what it shows, leaves the drawing to stat_emy_hp_draw, and then has
 * btl_stat_ptn_draw add the blocks. status_block lays out a single block from the enemy's state
 * bits, figure height and depth. The code here only reads the combatants' state, apart from the
 * icon timers, which btl_stat_ptn_draw counts down in mode 1.
 */
#include "battle/scene/enemy_bars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/scene/battle_models.h"
#include "graphics/sprites.h"
#include "ui/widgets/status_gauge.h"

namespace game {

namespace {

constexpr int32_t kBarTop = 80;    // no HP bar rises above this line
constexpr int32_t kBlockTop = 85;  // nor a status block above this one

// Kinds 1-5 take patterns 44-48; kind 0 and anything out of range take kKindIconNone.
constexpr int32_t kKindIconBase = 43;
constexpr int32_t kKindIconNone = 46;
constexpr int32_t kMonsterKinds = 6;  // kinds 0-5
constexpr int32_t kLeaderMark = 49;
constexpr int32_t kWordBase = 239;  // AGL, STR, DEF, MND
constexpr int32_t kDigitBase = 131;
constexpr int32_t kArrowDown = 247;
constexpr int32_t kArrowUp = 248;
constexpr int32_t kIconGuarded = 424;  // hits deal 0 or 1, or physical damage turns back
constexpr int32_t kIconMirror = 425;   // magic damage turns back

// Hits deal it 0 or 1 damage.
constexpr int32_t kFlgGuardedHits = flg_invulnerable | flg_damage_one | flg_magic_shield;
// Its bar shows empty while no break combo is chosen.
constexpr int32_t kFlg2BarEmpty = flg2_down_at_action_end;
constexpr int32_t kFlgBarEmpty = flg_box_settled;

// Ailment icons in the order they stand in the row.
struct AilmentIcon {
  int32_t bit;
  int32_t ptn;
};
constexpr std::array<AilmentIcon, 9> kAilmentIcons{{
    {stat_poison, 253},
    {stat_paralysis, 255},
    {stat_sleep, 257},
    {stat_confusion, 259},
    {stat_fever, 261},
    {stat_fatigue, 263},
    {stat_idle, 254},
    {stat_rage, 265},
    {stat_float, 256},
}};
// How far a row of 1-6 icons and a block of 1-4 words stand left of the
// enemy's base point.
constexpr std::array<int32_t, 6> kIconShift{11, 22, 33, 44, 55, 66};
// Indexed by word count less one. With the base at 100, two words stand at x 55 and 98.
constexpr std::array<int32_t, 4> kWordShift{23, 45, 23, 45};

// Monsters 3 and 4 are drawn off their foot point.
bool wide_monster(const GameLib& app, int32_t n) {
  // `n` is the enemy slot from btl_chr_emy_slot, not the combatant index that most arrays here
  // use.
  const int16_t no = app.btl_emy_no[at(n)];
  return no == 3 || no == 4;
}

int32_t lift_of(const GameLib& app, int32_t idx) {
  return static_cast<int32_t>(std::floor(app.btl_chr_pos_ofsz[at(idx)] * 90.0f));
}

// The draw rate is a percentage: a foot line of 300, height 120 and rate 150 put the top at 120.
int32_t figure_top(const GameLib& app, int32_t idx) {
  return app.btl_chr_down_y[at(idx)] - app.btl_chr_height[at(idx)] * chr_draw_rate_get(app, idx) / 100;
}

// The icon after the ailments that tells how the enemy takes damage, -1 none.
int32_t state_icon(const GameLib& app, int32_t idx) {
  const int32_t f = app.btl_chr_flg[at(idx)], f2 = app.btl_chr_flg2[at(idx)];
  // Tested first, so an enemy that both guards and turns magic back shows only the guarded icon.
  if ((f & kFlgGuardedHits) != 0 || (f2 & flg2_phys_turn_back) != 0) return kIconGuarded;
  if ((f2 & flg2_magic_turn_back) != 0) return kIconMirror;
  return -1;
}

// `p` runs in the order of the word patterns and of the state bits: AGL, STR, DEF, MND.
int16_t buff_of(const GameLib& app, int32_t idx, int32_t p) {
  switch (p) {
    case 0:
      return app.btl_chr_add_agl[at(idx)];
    case 1:
      return app.btl_chr_add_str[at(idx)];
    case 2:
      return app.btl_chr_add_def[at(idx)];
    default:
      return app.btl_chr_add_mnd[at(idx)];
  }
}

void status_block(gameSystem& gs, GameLib& app, int32_t idx, int32_t n) {
  const int32_t stat = app.btl_chr_stat[at(idx)];
  const int32_t base = app.btl_chr_down_x[at(idx)] + (wide_monster(app, n) ? 80 : 0);
  const int32_t top = std::max(figure_top(app, idx) - lift_of(app, idx) - 20, kBlockTop);
  const int32_t words = st_icon_draw_num_get(stat, 0);
  const int32_t ailments = st_icon_draw_num_get(stat, 1);
  const int32_t extra = state_icon(app, idx);
  // The words move down 30 pixels when an icon row has to fit above them.
  const int32_t y0 = top + (ailments > 0 || extra != -1 ? 42 : 12);
  // Takes the values 0, 2, 4 and 6, so the two arrows swing between 3 pixels above and 3 below
  // their place, in opposite directions.
  const int32_t bob = app.sysTim & 6;

  int32_t k = 0;
  for (int32_t p = 0; p < 4; ++p) {
    if ((stat & (stat_buff_agl << p)) == 0) continue;
    // `k` counts the words drawn, so unset parameters leave no gap; the third and fourth go on a
    // second row. `words` must be 1-4 whenever a bit is set, or the shift would be read outside
    // its table.
    const int32_t x = base + 43 * (k % 2) - kWordShift[at(words - 1)];
    const int32_t y = y0 + (k >= 2 ? 22 : 0);
    draw_ptn_sub(gs, app, kWordBase + p, x, y, 72, 72, 0);
    // The digit is the number of 25-point steps without sign: 50 and -50 both show 2, and the
    // arrow tells which way.
    draw_ptn_sub(gs, app, kDigitBase + std::abs(buff_of(app, idx, p) / 25), x + 15, y - 1, 40, 40, 0);
    if ((stat & (0x10 << p)) != 0) {
      draw_ptn_sub(gs, app, kArrowDown, x + 28, y + 3 - bob, 72, 72, 0);
    } else {
      draw_ptn_sub(gs, app, kArrowUp, x + 28, y + bob - 3, 72, 72, 0);
    }
    ++k;
  }

  // The clamp covers a row with only the state icon (0 ailments) and rows of more than six, which
  // start where six would.
  const int32_t shift = kIconShift[at(std::clamp(ailments, 1, 6) - 1)];
  const int32_t row_y = top + 17;
  int32_t j = 0;
  for (const AilmentIcon& icon : kAilmentIcons) {
    if ((stat & icon.bit) == 0) continue;
    draw_ptn_sub(gs, app, icon.ptn, base + 22 * j - shift, row_y, 50, 50, 0);
    ++j;
  }
  // The state icon is not counted in the shift, so it extends the row to the right: with the base
  // at 100, two ailments stand at 78 and 100 and it stands at 122.
  if (extra != -1) draw_ptn_sub(gs, app, extra, base + 22 * j - shift, row_y, 50, 50, 0);
}

}  // namespace

void emy_hp_bar_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y) {
  const int32_t n = btl_chr_emy_slot(app, idx);
  if (n < 0) return;
  const auto i = at(idx);
  x += wide_monster(app, n) ? 32 : -48;
  // Screen y grows downwards, so std::max is what keeps the bar from rising above kBarTop.
  y = std::max(y - app.btl_chr_height[i] * chr_draw_rate_get(app, idx) / 100 - 20, kBarTop);
  const bool empty =
      ((app.btl_chr_flg2[i] & kFlg2BarEmpty) != 0 || (app.btl_chr_flg[i] & kFlgBarEmpty) != 0) &&
      !app.bcombo_ply_flg;
  stat_emy_hp_draw(gs, app, empty ? 0 : app.btl_chr_hp_write[i], app.btl_chr_hp_max[i],
                   app.btl_mst_zoku[at(n)], x, y, idx);
  // Tests the actual HP, while the bar shows btl_chr_hp_write, so the blocks can be gone while the
  // bar still shows some HP left.
  if (app.btl_chr_hp[i] > 0) btl_stat_ptn_draw(gs, app, 0);
}

void stat_emy_hp_draw(gameSystem& gs, GameLib& app, int32_t value, int32_t max, int32_t kind, int32_t x,
                      int32_t y, int32_t idx) {
  // A kind the monster file does not know shows as no kind.
  const int32_t icon = kind >= 1 && kind < kMonsterKinds ? kKindIconBase + kind : kKindIconNone;
  draw_ptn_sub(gs, app, icon, x, y - 4, 50, 50, 0);
  stat_gage_draw2(gs, app, value, max, x + 18, y, 0);
  // With an index outside the combatant slots the icon and gauge are still drawn, but no leader
  // mark is looked up.
  if (!btl_chr_idx_ok(idx)) return;
  if ((app.btl_chr_flg2[at(idx)] & flg2_leader) != 0 && (app.sysTim & 8) == 0)
    draw_ptn_sub(gs, app, kLeaderMark, x, y - 16, 50, 75, 0);
}

void btl_stat_ptn_draw(gameSystem& gs, GameLib& app, int32_t mode) {
  // The clamp keeps the loop inside the combatant arrays whatever the count holds.
  const int32_t chr_max = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  for (int32_t idx = std::max<int32_t>(app.btl_ply_max, 0); idx < chr_max; ++idx) {
    const int32_t n = btl_chr_emy_slot(app, idx);
    if (n < 0) continue;
    if (mode == 0) {
      if (app.btl_chr_hp[at(idx)] <= 0) continue;
      status_block(gs, app, idx, n);
    } else if (mode == 1) {
      // A reference, so the countdown below reaches the stored timer: a value of 3 shows the block
      // for three calls. HP is not tested in this mode.
      auto& t = app.stat_icon_draw_time[at(n)];
      if (t <= 0) continue;
      status_block(gs, app, idx, n);
      t = static_cast<int8_t>(t - 1);
    }
  }
}

}  // namespace game
