// The small status widgets the menus and the battle share: the battle
// gauge, the persisting-ailment icons, the count of status icons a
// combatant shows and the row of dashes that stands for a missing number.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Mode 0: how many of the four parameter pairs (0x11, 0x22, 0x44, 0x88)
// have a bit set in `stat`; any other mode: how many ailment bits are set
// (Poison, Paralysis, Sleep, Confusion, Fever, Fatigue, Idle, Rage, Float).
int32_t st_icon_draw_num_get(int32_t stat, int32_t mode);
// The menu gauges: kind 0 HP, 1 MP, 2 the battle-skill gauge (scaled to
// the share of `num_max`), 3 the affection value (cut to its share).
void stat_gage_draw(gameSystem& gs, GameLib& app, int32_t num, int32_t num_max, int32_t col, int32_t x,
                    int32_t y);
// The battle gauge: the frame (pattern 409) at (x, y) and, when `max` is 1
// or more, the fill of kind `col` (0 HP 410, 1 MP 411) two units in, as
// wide as value / max of it (the 1 % of a value that shows at all); past
// the frame for a value above the maximum.  Another kind draws the frame
// only.
void stat_gage_draw2(gameSystem& gs, GameLib& app, int32_t value, int32_t max, int32_t x, int32_t y,
                     int32_t col);
// The ailments that outlast a battle, Poison, Paralysis and Float (253,
// 255, 256), those set in `stat`, from (x, y) at `scale` %, each
// scale x 32 / 100 further right (`mode` 0) or down; how many it drew.
int32_t sys_stat_ico_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t stat, int32_t mode,
                              int32_t scale);
// `num` minus glyphs of colour `col` in size 0 (50 %, 11 apart) or 1 (40 %,
// 14 apart).
void minus_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t num, int32_t col, int32_t img_no);
// `num` minus glyphs of digit colour `col` (0-5) at `scale` %, the first at
// x, each further one `img_size` units to the left.
void minus_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t num, int32_t col,
                    int32_t scale, int32_t img_size);

}  // namespace game
