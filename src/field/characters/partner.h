// The second field member on the map: whether the map shows him, how he
// walks with the controlled member while the two are together, and who
// leads the party onto a map that has no figure for him.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The partner's field slot (the other of slots 0 and 1) when it holds his
// figure on this map: a live character of kind 0 with an image of the party
// sheet.  -1 when the map shows no partner (the world maps keep the ship in
// slot 1, most maps a marker).
int32_t partner_on_field(const GameLib& app);

// Whether a member switch finds the partner: on this field, or kept on
// another map (the switch then loads that map).
bool partner_reachable(const GameLib& app);

// Together (neither split nor held) the partner walks on the controlled
// member's place, facing his way, and is not drawn: the party shows as one
// figure.  Split or held he stands and is drawn where he is.
void partner_walks_along(gameSystem& gs, GameLib& app);

// Before a map's first characters are made: member 1 walks only where the
// map makes his figure in slot 1 (`figure1`); onto any other map the party
// comes together, led by member 0.
void partner_arrival_chk(gameSystem& gs, GameLib& app, bool figure1);

// Whether a character of `kind` with `image` is a field member's figure.
bool member_figure(int32_t kind, int32_t image);

// After a creation (`fresh`: the map's first): the partner's slot, his
// field HP and flag bits, which a figure made by the map does not bring;
// on a map's first creation a split partner stands at his kept place, or
// is taken off when he was left on another map.
void partner_made(gameSystem& gs, GameLib& app, bool fresh);

}  // namespace game
