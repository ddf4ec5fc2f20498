// The status screen: one member at a time, with a strip of busts to switch
// members and the read-only lists of the learned skills and magic.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// menu_stat_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.

}  // namespace game
