// The message window's decisions that its drawing rests on: how much of each
// line the typewriter shows, the fixed prompt of a counter, and names with
// their party-name codes written out into a reused string.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// This step's typewriter: the visible characters of page lines 0-2 (-1 for a
// line not drawn) and whether a drawn line is still short of its end.
struct MsgPutLines {
  std::array<int32_t, 3> count{-1, -1, -1};
  bool incomplete = false;
};
MsgPutLines scr_msg_put_lines(const GameLib& app);

// The prompt a shop, an inn or the arena shows above the page; "" when the
// window shows none.
std::string_view scr_msg_fixed_prompt(gameSystem& gs, GameLib& app);

// get_pname_chg into `out` (which must not hold `name`), reusing its room.
void get_pname_chg_to(gameSystem& gs, GameLib& app, std::string_view name, std::string& out);

}  // namespace game
