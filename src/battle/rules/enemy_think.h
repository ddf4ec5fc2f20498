// An enemy's thinking: the whole turn, and the part the battle's tests and
// tools ask on its own, which entry of its usable-skill list an action code
// names.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// An enemy's thinking: what it does on its turn.
void btl_emy_think(gameSystem& gs, GameLib& app);

// A stun chain draws each of its skills at random among the enemy's usable
// skills until it meets one that may follow a break (no heal, no support,
// not special codes 234 and 195); after this many draws it takes the first
// such skill in the list.  With none in the list the chain ends.
inline constexpr int32_t kEmyChainDraws = 32;

// The entry of the usable-skill list (have_item_list, have_item_list_max
// long) that enemy slot `slot` (0-5) uses for action code `code` on an
// ordinary skill turn.  An owed second skill of a charge comes first: entry
// 4, the debt paid, nothing drawn.  Otherwise one draw of srnd % 10 picks
// an entry the list holds (0 most often), which codes 3-7 replace by entry
// 0-4, codes 8 and 9 by the slot's cycle counter btl_mst_skl_tbl_no (0-4
// and 0-3, then round again), and code 10 by entry 3, owing entry 4 when
// the list reaches entry 3.  The answer can lie past the list (no skill);
// -1 for a slot outside 0-5.
int32_t btl_emy_skill_pos(GameLib& app, int32_t slot, int32_t code);

}  // namespace game
