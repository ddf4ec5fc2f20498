// The jewel board screen: the jewels in stock, the member's board and the
// jewels placed on it.
// menu_jewel_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.
#pragma once
