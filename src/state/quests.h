// The quest log's list: four groups of quests in their display order, and
// the search for the next open quest.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// Builds the working list of a group: `mode` 0 main quests, 1 subquests;
// `mode2` 0 the first world, 1 the second.
void set_quest_list(GameLib& app, int32_t mode, int32_t mode2);
// The list position of the next open quest after `now_csr` (`vec` not 0) or
// before it, going round the list; -1 when none is open.
int16_t get_quest_no_end_num(const GameLib& app, int32_t flg, int32_t now_csr, int32_t vec);
// Where the quest log opens: the first open quest, else the first available
// again, else the first resolved; -1 when the list has none.
int16_t get_top_quest_no(const GameLib& app);

}  // namespace game
