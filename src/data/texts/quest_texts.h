// The names and descriptions of the quest log, by quest number: main quests
// 0-99, requests 100-119, the main quests after the first ending 120-122;
// 123-129 are empty.  Names carry their list number; any text may hold the
// name codes %P0-%P4 and %I0-%I4.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kQuestCount = 130;
inline constexpr int kQuestLines = 5;
inline constexpr int kQuestFirstSub = 100;  // requests 100-119
inline constexpr int kQuestSubCount = 20;

// Lines of a request's description.
inline constexpr int kQuestClientLine = 0;
inline constexpr int kQuestPlaceLine = 1;
inline constexpr int kQuestConditionLine = 4;  // English: empty, a hint in "(", or the request's end

extern const std::array<std::string_view, kQuestCount> quest_name_tbl;
extern const std::array<std::string_view, kQuestCount> e_quest_name_tbl;
extern const std::array<std::array<std::string_view, kQuestLines>, kQuestCount> quest_setumei_tbl;
extern const std::array<std::array<std::string_view, kQuestLines>, kQuestCount> e_quest_setumei_tbl;

}  // namespace game
