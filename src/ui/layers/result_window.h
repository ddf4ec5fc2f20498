// The battle's result window: the rewards still to hand out, a panel a
// member with level, HP, MP and magic levels, the level-up and learned-skill
// animations and the items won.  The window also applies each level-up and
// magic level as its animation ends, so it runs exactly once a game step,
// presented or not.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct gameSystem;
struct GameLib;

// The window, under layer 0x800.
void cock_result_window_draw(gameSystem& gs, GameLib& app);
// How many different item numbers the first get_item_cnt entries of getItem hold.
int32_t get_item_syurui(const GameLib& app);
// The rows of the items window: that number plus its title row when any
// item was won.
int32_t get_item_draw_height(const GameLib& app);
// The items window's line of item `item` won `count` times, into `out`
// (full-width digits in Japanese).
void get_item_line(bool japan, int32_t item, int32_t count, std::string& out);
// The learned-skill line of entry `v` (skill number + 1) into `out`; empty
// for an entry that names no skill.
void get_skill_line(bool japan, int32_t v, std::string& out);

}  // namespace game
