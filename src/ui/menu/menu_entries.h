// The opening handlers of the camp menu's ten entries.  The skill, jewel
// board and equipment entries ask for a member first: called outside the
// member pick they start it; called in it they open for that member.  The
// screens live in ui/screens/; the memo and point entries have none yet and
// refuse (sound 22, the top page stays).
#pragma once

#include <array>

#include "base/host_work.h"

namespace game {

struct gameSystem;
struct GameLib;

void menu_item_init(gameSystem& gs, GameLib& app);
void menu_skill_init(gameSystem& gs, GameLib& app);
void menu_jewel_init(gameSystem& gs, GameLib& app);
void menu_kakin_init(gameSystem& gs, GameLib& app);
void menu_stat_init(gameSystem& gs, GameLib& app);
void menu_soubi_init(gameSystem& gs, GameLib& app);
void menu_narabi_init(gameSystem& gs, GameLib& app);
void menu_sys_init(gameSystem& gs, GameLib& app);

// An entry that cannot open for the pick (the equipment screen for a party
// slot with no one in it): it does not open (sound 22), and the page or the
// pick stays as it is.
void menu_entry_refuse(gameSystem& gs, GameLib& app);
// The top page asks which member the entry is for: a row of the party
// members from `show_chr` on, wrapping at both ends.
void menu_member_pick_start(gameSystem& gs, GameLib& app);

}  // namespace game
