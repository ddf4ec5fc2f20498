// The names and descriptions of the game's content, each a Japanese table
// and its English twin under the prefix e_ (same length, same layout; the
// bestiary headings alone differ).  Readers test the language flag at each
// use and index the table by the number of the thing named; description
// tables hold two lines per thing, at 2 n and 2 n + 1.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/numbering.h"

namespace game {

// Skill names by skill number 0-303: magic of light 0-19, shadow 20-39,
// void 40-59, special magic 60-83, weapon skills 84-148 (13 per weapon kind:
// swords, whips, tails, parasols, fans), specials 149-153, 154 unused,
// enemy skills and actions 155-303.
extern const std::array<std::string_view, kSkillCount> skill_name_tbl;
extern const std::array<std::string_view, kSkillCount> e_skill_name_tbl;

// Two description lines for each of the skills 0-153.
inline constexpr int kSkillTextCount = 308;
extern const std::array<std::string_view, kSkillTextCount> skill_setumei_tbl;
extern const std::array<std::string_view, kSkillTextCount> e_skill_setumei_tbl;

// Item names by item number 0-434: use items 0-89, weapons 90-197, armour
// 198-256, jewel boards 257-263, jewels 264-378, key items 379-433 and the
// point currency 434.
extern const std::array<std::string_view, kItemCount> item_nam_tbl;
extern const std::array<std::string_view, kItemCount> e_item_nam_tbl;

// Two description lines for every item.
inline constexpr int kItemTextCount = 870;
extern const std::array<std::string_view, kItemTextCount> item_setumei_tbl;
extern const std::array<std::string_view, kItemTextCount> e_item_setumei_tbl;

// Monster names by monster number 0-317.
extern const std::array<std::string_view, kMonsterCount> monster_name_tbl;
extern const std::array<std::string_view, kMonsterCount> e_monster_name_tbl;

// Speaker names of the message name plate; 0-7 are the party characters.
inline constexpr int kSpeakerCount = 99;
extern const std::array<std::string_view, kSpeakerCount> chr_name_tbl;
extern const std::array<std::string_view, kSpeakerCount> e_chr_name_tbl;

// The names of characters 0-4.
extern const std::array<std::string_view, 5> ply_sei_tbl;
extern const std::array<std::string_view, 5> e_ply_sei_tbl;

// Formations 0-13: a name, and a merit and a drawback line each.
inline constexpr int kFormationCount = 14;
extern const std::array<std::string_view, kFormationCount> jinkei_name_tbl;
extern const std::array<std::string_view, kFormationCount> e_jinkei_name_tbl;
extern const std::array<std::string_view, 2 * kFormationCount> jinkei_setumei_tbl;
extern const std::array<std::string_view, 2 * kFormationCount> e_jinkei_setumei_tbl;

// Enemy leader effects by code 0-18.
inline constexpr int kLeaderEffectCount = 19;
extern const std::array<std::string_view, kLeaderEffectCount> emy_leader_setumei_tbl;
extern const std::array<std::string_view, kLeaderEffectCount> e_emy_leader_setumei_tbl;

// Section headings of the bestiary list: the Japanese list goes by syllable
// rows, the English one by initial letter.
extern const std::array<std::string_view, 12> zukan_kasira_str;
extern const std::array<std::string_view, 25> e_zukan_kasira_str;

// Monster kinds 0-5.
extern const std::array<std::string_view, 6> mon_zoku_name_tbl;
extern const std::array<std::string_view, 6> e_mon_zoku_name_tbl;

// The lines of the clear-data notice after the ending; 0 and 10 are headings.
inline constexpr int kClearMsgLines = 19;
extern const std::array<std::string_view, kClearMsgLines> clear_msg_str;
extern const std::array<std::string_view, kClearMsgLines> e_clear_msg_str;

// The enemy teams of the arena by cup x 12 + level x 4 + fight; the three
// levels of a cup meet the same four teams.
inline constexpr int kArenaFightCount = 48;
extern const std::array<std::string_view, kArenaFightCount> tougijyou_emy_grp_name;
extern const std::array<std::string_view, kArenaFightCount> e_tougijyou_emy_grp_name;

// The two-line answer of a party member to a gift, by receiving character
// 1-4 (row c - 1); lines 2 g and 2 g + 1 answer gift g, the gift's row in
// pre_item_para_chg_tbl.  A second line may be empty.
inline constexpr int kPreResponseChars = 4;
inline constexpr int kPreResponseLines = 10;
extern const std::array<std::array<std::string_view, kPreResponseLines>, kPreResponseChars> pre_response_tbl;
extern const std::array<std::array<std::string_view, kPreResponseLines>, kPreResponseChars>
    e_pre_response_tbl;

// Battle names of the treasure-box enemies while shut, by monster - 156.
inline constexpr int32_t kHakoFirstMonster = 156;
inline constexpr int kHakoNameCount = 6;
extern const std::array<std::string_view, kHakoNameCount> hako_name_tbl;
extern const std::array<std::string_view, kHakoNameCount> e_hako_name_tbl;

// Element names by magic family (light, shadow, void, special), for the
// battle result's learned-magic line.
inline constexpr int kZokuNameCount = 4;
extern const std::array<std::string_view, kZokuNameCount> zoku_name_tbl;
extern const std::array<std::string_view, kZokuNameCount> e_zoku_name_tbl;

// Element names by a monster's element kind (none, light, shadow, special),
// for the bestiary; not interchangeable with zoku_name_tbl.
extern const std::array<std::string_view, kZokuNameCount> zukan_zoku_name_tbl;
extern const std::array<std::string_view, kZokuNameCount> e_zukan_zoku_name_tbl;

// Bestiary habitat names by a monster's habitat number 0-59.
inline constexpr int kHabitatCount = 60;
extern const std::array<std::string_view, kHabitatCount> seisoku_point_name;
extern const std::array<std::string_view, kHabitatCount> e_seisoku_point_name;

// Status-screen profile of characters 0-4, lines 2 c and 2 c + 1.
inline constexpr int kProfileLines = 10;
extern const std::array<std::string_view, kProfileLines> chr_profile_tbl;
extern const std::array<std::string_view, kProfileLines> e_chr_profile_tbl;

// Magic skills 0-83 belong to a family; the later skills have none.
inline constexpr int32_t kMagicSkillCount = 84;

// The shut-box battle name of monster 156-161 at agility 0; empty for an
// opened box or any other monster, which go by their monster name.
std::string_view hako_name_get(bool japan, int32_t monster, int32_t agility);

// The family name of magic skill 0-83; empty for any other skill number.
std::string_view skill_family_name(bool japan, int32_t skill);

// The habitat name of habitat number 0-59; "不明" / "Unknown" for -1 (none)
// and for any other number.
std::string_view habitat_name(bool japan, int32_t habitat);

}  // namespace game
