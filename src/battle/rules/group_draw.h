// The steps of choosing a battle's enemy group that need nothing but the
// group tables and the game's random stream: the monsters of the battle's
// row, and the treasure barrels and rocks the player's place adds to them.
// The battle set-up runs them in order (monsters, then additions) after
// working out its barrel and rock chances.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct GameLib;

// What a group draw left in now_monster_group_tbl.
struct MonsterGroupDrawn {
  int32_t filled;  // monsters in the group (a random group fills entries 0 on)
  int32_t kinds;   // distinct monsters drawn
};

// Fills now_monster_group_tbl from the row of `battle`: a fixed group is
// copied slot by slot, a random group draws its count and then its
// monsters with srnd.  A random group that cannot be filled within 201
// draws is monster 30 in entry 0 and what was drawn before.  A battle
// number outside 0-192 leaves all six entries empty.
MonsterGroupDrawn monster_group_draw(GameLib& app, int32_t battle);

// The draw of one random group's row (eight columns as in
// monster_group_tbl) into now_monster_group_tbl, entries past the drawn
// ones left as they were.
MonsterGroupDrawn random_group_draw(GameLib& app, std::span<const int16_t> row);

// The zone row whose barrels and rocks the player's place offers: on the
// ship and the airship their rows as for the battles, on foot the zone byte
// of the player's cell; -1 where there are no encounters (and for a byte
// past the zone rows or a player outside the map).
int32_t haichi_place_get(const GameLib& app);
// The highest barrel or rock tier of the player's place, -1 none; the
// number of attempts goes to emy_takara_num or emy_iwa_num (0 for a place
// without a row).
int32_t haichi_kibako_idx(GameLib& app);
int32_t haichi_iwa_idx(GameLib& app);

// The tier of one barrel or rock: from `top` down, each step staying put
// with 75 % and otherwise going one tier lower; 0 at the lowest.
int32_t haichi_tier_draw(GameLib& app, int32_t top);

// Adds barrels, then rocks, after the drawn monsters of a random group,
// each attempt coming with `kibako_chance` or `iwa_chance` percent (100:
// always, even beside a single monster).  Barrels and rocks together come
// at most four, and never past six entries.
void kibako_iwa_add(GameLib& app, const MonsterGroupDrawn& drawn, int32_t kibako_chance, int32_t iwa_chance);

// The enemy group of battle `battle` into now_monster_group_tbl: its
// monsters, then barrels with 10 % a try and rocks with 12 %, each 25 % more
// for every jewel 371 or 372 the battle party has placed.  Battles 116 and
// 117 always bring barrels, 118 and 119 rocks.  The enemy grid places
// (mon_set_area_tbl) are cleared.
void now_monster_set(GameLib& app, int32_t battle);

}  // namespace game
