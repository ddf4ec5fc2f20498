// The formation screen: the party's models on the 3 x 3 grid of ranks, and
// later in the story the learned formations.
// menu_narabi_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.
#pragma once
