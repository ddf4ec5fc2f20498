// Small field maps drawn as text, built through the game's own map readers
// and tile renumbering into a HeadlessGame, so that the walk indexes and
// their kind bounds (atrWlk, atrWlkCnt, atrCnt_*) are those the game
// computes.
//
// `cells`: one string a row, one character a cell (row 0 at the top):
//   '.' floor (kind 0, tile 400)      '#' wall (kind 1, tile 401)
//   'S' stair (kind 23, tile 402)     'o' hole (kind 21, tile 403)
//   '~' water (kind 3, tile 404)      's' slippery (kind 4, tile 405)
//   't' trigger floor (kind 6, tile 406)
//   hedges:        'A' upper band (kind 8, tile 408)  'V' lower band (9, 409)
//                  '[' left band (10, 410)            ']' right band (11, 411)
//   L walls:       'a' upper+left (12, 412)  'b' upper+right (13, 413)
//                  'c' lower+left (14, 414)  'd' lower+right (15, 415)
//   quarter blocks:'q' top-left (16, 416)    'r' top-right (17, 417)
//                  'x' bottom-left (18, 418) 'y' bottom-right (19, 419)
// Any other character is a floor cell.
// `heights`: the same grid, one of 1-9, a-f (10-15) a cell; a missing row
// or character is height 1.
// `upper`: the same grid, '.' for no upper-layer part, otherwise a legend
// character: the cell gets the upper part of that kind (part = ground tile -
// 400, which is tile 289 + part).
//
// The tile set: every legend kind on its ground tile and its upper part,
// one tile of kind 22 (tile 422, on no cell) so that the shaped walls lie
// above atrWlk[22], and every other tile a kind-0 floor.  The ground tiles
// come last in their kinds' runs, so a ground cell's walk index is its
// kind's bound: a '#' cell reads atrWlk[1], '~' atrWlk[3], 'o' atrWlk[21],
// 'A' atrWlk[8] and so on; 'S' reads atrWlk[23] - 1.  The upper part of '#'
// is of kind 20 (a kind-1 tile other than the last would lie below the wall
// bound and be open), so an upper wall reads atrWlk[20], above atrWlk[1].
// The map has no scroll stops, no warps and encounter zone 0 everywhere.
#pragma once

#include <string>
#include <vector>

#include "base/game_lib.h"
#include "support/headless_game.h"

namespace test {

struct TextMap {
  std::vector<std::string> cells{};
  std::vector<std::string> heights{};
  std::vector<std::string> upper{};
  int map = 14;
};

// The ground tile of a legend character ('.' for any unknown one).
int text_map_tile(char c);
// The attribute kind of a legend character.
int text_map_kind(char c);

// Puts the map's files into the game's resources, sets the current map
// (save variables 299, 300 to map, 0) and runs the map readers.
void build_text_map(HeadlessGame& g, const TextMap& m);

// A live character at (x, y) units with a w x h box, standing (target =
// position), of character kind `kind` and movement rule `move_type`, with
// hp 1 and its corner heights from the height map; eveChrCnt grows to
// cover the slot.
void place_char(HeadlessGame& g, int slot, int x, int y, int w = 60, int h = 60, int kind = 0,
                int move_type = 0);

// The map built and the field reset as a map load leaves it (the character
// slots free, the floor riders only the player), with open_field's view.
void open_map(HeadlessGame& g, const TextMap& m);

// Puts a cell file for place `map_code & 3` of map `map_code >> 2` into the
// resources, so that a warp may go there.
void put_map_cells(HeadlessGame& g, int map_code);

// One view over the whole screen, so that every character is in sight, the
// player in slot 0 and the second member in slot 1, nobody carried, no warp
// character, and nothing that holds the field.
void open_field(game::GameLib& app);

}  // namespace test
