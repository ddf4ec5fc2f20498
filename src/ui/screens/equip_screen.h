// The equipment screen: a member's weapon, armour and rubix beside the owned
// items that fit, with a live comparison of the parameters.
// menu_soubi_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.
#pragma once
