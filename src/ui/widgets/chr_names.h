// Characters' display names as the menus and the message window show them.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct gameSystem;
struct GameLib;

// Characters 0-4 by the names the player gave them, speakers 5-98 from the
// speaker table of the language with their party-name codes written out;
// "" for any other number.
std::string get_chr_name(gameSystem& gs, GameLib& app, int32_t num);
// The same into `out`, reusing its room (the name plate asks every step).
void get_chr_name_to(gameSystem& gs, GameLib& app, int32_t num, std::string& out);

}  // namespace game
