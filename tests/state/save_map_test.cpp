// The save indexes are a contract with the event scripts and old save files:
// spot checks of known rows, the per-character strides, and that the blocks
// meant to be apart do not overlap or leave the arrays.
#include "state/save_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace var = game::save_var;
namespace flag = game::save_flag;

// [first, end) of one block of indexes.
struct Block {
  // Printed with a failed check, since the index alone would not tell which row of the table is
  // wrong.
  std::string what;
  // The end is one past the last index: the party order, at 269 to 274, is held as 269 and 275.
  int first, end;
};

// Takes its own copy of the list, because the sort below reorders it and a caller may pass a const
// one. The count is the length of the array, so an end equal to it is still inside.
void expect_apart_and_inside(std::vector<Block> blocks, int count) {
  // Once the blocks are in order of their start, comparing neighbours is enough: if none is empty
  // and each ends before the next begins, no two can overlap. Rows can therefore be added to the
  // tables in any order.
  std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.first < b.first; });
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_GE(blocks[i].first, 0) << blocks[i].what;
    // Refuses an empty or reversed block, which a count of zero would give and which the neighbour
    // check relies on not meeting.
    EXPECT_LT(blocks[i].first, blocks[i].end) << blocks[i].what;
    EXPECT_LE(blocks[i].end, count) << blocks[i].what;
    if (i > 0) {
      // Blocks may touch, as the end is exclusive: one ending at 278 and one starting at 278 share
      // no index.
      EXPECT_LE(blocks[i - 1].end, blocks[i].first) << blocks[i - 1].what << " runs into " << blocks[i].what;
    }
  }
}

// The literals matter here. A constant moved into a free gap would still pass the overlap test
// below, yet it would read another word of an old save; only a fixed number catches that.
TEST(SaveMap, KnownRowsOfTheVariables) {
  EXPECT_EQ(var::kPartyOrder, 269);
  EXPECT_EQ(var::kPartyOrder + var::kPartyOrderCount - 1, 274);
  EXPECT_EQ(var::kFacilityState, 276);
  EXPECT_EQ(var::kFacilityKind, 277);
  EXPECT_EQ(var::kFacilityParam, 317);
  EXPECT_EQ(var::kPlayTimeMs, 280);
  // The milliseconds fill the words right up to the hours: 280 plus 4 words is 284.
  EXPECT_EQ(var::kPlayTimeMs + var::kPlayTimeMsWords, var::kPlayTimeHours);
  EXPECT_EQ(var::kPlayTimeHours, 284);
  // Gold takes two words, 308 and 309. In a slot record the variables start at byte 2000 with two
  // bytes each, so its first word is at 2000 + 2 * 308 = 2616.
  EXPECT_EQ(var::kGold, 308);
  EXPECT_EQ(var::kMapNumber, 299);
  EXPECT_EQ(var::kPlaceNumber, 300);
  EXPECT_EQ(var::kSceneEnd, 6);
  EXPECT_EQ(var::kWarpVisited, 312);
  // One bit per entry, 16 to a word. The equality also keeps the count a multiple of 16, so no
  // word is partly used.
  EXPECT_EQ(var::kWarpVisitedWords * 16, var::kWarpPointCount);
  EXPECT_EQ(var::kFormationsOpenWords * 16, var::kFormationCount);
  EXPECT_EQ(var::kTreasureBoxWords * 16, var::kTreasureBoxesPerMap);
  // The length sits in the word just before the first entry, so the two have to move together.
  EXPECT_EQ(var::kItemList, var::kItemListLength + 1);
  EXPECT_EQ(var::kSpecialCharFacing + var::kSpecialCharMax - 1, 1533);
}

// Two characters of one block fix its stride as well as its place: hp goes from 396 to 408 over
// six characters, so two words each; total exp from 811 to 829, three each; skills from 641 to
// 731, fifteen each.
TEST(SaveMap, PerCharacterStrides) {
  struct Case {
    const char* what;
    int index, want;
  };
  // Some rows pin a jump in the layout. Board 7 at 553 is 20 past weapon 3 at 533, two kinds of
  // eight characters plus four; the same step would put jewel kind 0 at 554, but it lives at 848.
  // Main element 7 at 892 and its sub element 2 at 895 show the sub elements following their main
  // element.
  const Case cases[] = {
      {"hp 1", var::hp(1), 396},
      {"hp 7", var::hp(7), 408},
      {"exp to next 7", var::exp_to_next(7), 792},
      {"total exp 1", var::total_exp(1), 811},
      {"total exp 7", var::total_exp(7), 829},
      {"skills 1", var::learned_skills(1), 641},
      {"skills 7", var::learned_skills(7), 731},
      {"magic exp 2,7", var::magic_exp(2, 7), 465},
      {"magic level 1,0", var::magic_level(1, 0), 904},
      {"main element 7", var::main_element(7), 892},
      {"sub element 0,0", var::sub_element(0, 0), 865},
      {"sub element 7,2", var::sub_element(7, 2), 895},
      {"weapon 3", var::equipment(0, 3), 533},
      {"board 7", var::equipment(2, 7), 553},
      {"jewel kind 0", var::equipment(3, 0), 848},
      {"jewel board 4", var::jewel_board(4), 1754},
      {"jewel placed 4", var::jewel_placed(4), 1827},
      {"boxes of map 1", var::treasure_boxes(1), 321},
      {"arena cup 3 level 0", flag::arena_course_open(3, 0), flag::kFourthCupOpen},
      {"arena cup 0 level 2", flag::arena_course_open(0, 2), 121},
      {"name 2", flag::name(2), 1082},
      {"name 2 end", flag::name(2) + flag::kNameBytes - 1, 1101},
      {"jewel 0 held", flag::kJewelHeld, flag::kItemHeld + 264},
      {"last jewel held", flag::kJewelHeld + flag::kJewelKinds - 1, flag::kItemHeld + flag::kItemKinds - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.index, c.want) << c.what;
}

TEST(SaveMap, VariableBlocksAreApartAndInside) {
  // One past the last character. Passing it to an index function gives the end of that block
  // whatever its stride, so the strides are not repeated in the table.
  constexpr int c8 = var::kCharacterCount;
  // For blocks with a single word per character; wider ones, such as hp or total exp, take their
  // end from the index function instead.
  auto per_char = [](const char* what, int base) { return Block{what, base, base + var::kCharacterCount}; };
  // A new block of variables needs a row here, or an overlap with it goes unnoticed. Some rows
  // span several constants, such as the formation one, and overlaps within such a row are not
  // seen.
  std::vector<Block> blocks = {
      {"party order", var::kPartyOrder, var::kPartyOrder + var::kPartyOrderCount},
      {"facility", var::kFacilityState, var::kFacilityKind + 1},
      {"play time", var::kPlayTimeMs, var::kPlayTimeSeconds + 1},
      {"gold", var::kGold, var::kGold + 2},
      {"warp points", var::kWarpVisited, var::kWarpVisited + var::kWarpVisitedWords},
      {"facility param", var::kFacilityParam, var::kFacilityParam + 1},
      {"trust gauge", var::kTrustGauge, var::kTrustGauge + 1},
      {"hp", var::hp(0), var::hp(c8)},
      {"hp max", var::hp_max_base(0), var::hp_max_base(c8)},
      per_char("mp", var::kMp),
      per_char("mp max", var::kMpMaxBase),
      {"magic exp", var::magic_exp(0, 0), var::magic_exp(3, 0)},
      {"level cap", var::element_level_cap(0, 0), var::element_level_cap(3, 0)},
      per_char("str", var::kStrBase),
      per_char("vit", var::kVitBase),
      per_char("int", var::kIntBase),
      per_char("spd", var::kSpdBase),
      per_char("weapon", var::kWeapon),
      per_char("armour", var::kArmour),
      per_char("board", var::kBoard),
      per_char("grid", var::kGridPlace),
      {"hp item", var::hp_item_bonus(0), var::hp_item_bonus(c8)},
      per_char("mp item", var::kMpItemBonus),
      per_char("str item", var::kStrItemBonus),
      per_char("vit item", var::kVitItemBonus),
      per_char("spd item", var::kSpdItemBonus),
      per_char("int item", var::kIntItemBonus),
      {"skills", var::learned_skills(0), var::learned_skills(c8)},
      {"hp percent", var::hp_percent_bonus(0), var::hp_percent_bonus(c8)},
      per_char("mp percent", var::kMpPercentBonus),
      per_char("level", var::kLevel),
      {"exp to next", var::exp_to_next(0), var::exp_to_next(c8)},
      {"battle setting", var::kBattleSetting, var::kBattleSetting + 1},
      per_char("skill gauge", var::kSkillGauge),
      {"total exp", var::total_exp(0), var::total_exp(c8)},
      per_char("float", var::kFloatCounter),
      per_char("jewel kind", var::kJewelKind),
      per_char("kept status", var::kKeptStatus),
      {"elements", var::main_element(0), var::main_element(c8)},
      {"magic level", var::magic_level(0, 0), var::magic_level(3, 0)},
      per_char("counter 1", var::kStatusCounter1),
      per_char("str percent", var::kStrPercentBonus),
      per_char("vit percent", var::kVitPercentBonus),
      per_char("spd percent", var::kSpdPercentBonus),
      per_char("int percent", var::kIntPercentBonus),
      per_char("counter 2", var::kStatusCounter2),
      per_char("attack extra", var::kAttackExtra),
      per_char("defence extra", var::kDefenceExtra),
      per_char("semi-auto command", var::kSemiAutoCommand),
      per_char("semi-auto param", var::kSemiAutoParam),
      {"formation", var::kFormation, var::kFormationsOpen + var::kFormationsOpenWords},
      {"spent and records", var::kGoldSpent, var::kMaxHits + 1},
      per_char("char battle setting", var::kCharBattleSetting),
      {"mission clears", var::kMissionClears, var::kMissionClears + var::kMissionCount},
      {"challenge damage", var::kChallengeMaxDamage, var::kChallengeMaxDamage + 3},
      {"item list", var::kItemListLength, var::kItemList + var::kItemListKinds},
      {"field player", var::kFieldPlayerBits, var::kFieldPlayerState + var::kFieldPlayerStateCount},
      {"special chars", var::kSpecialCharsKept, var::kSpecialCharFacing + var::kSpecialCharMax},
      {"arena records", var::kArenaRecords, var::kArenaRecords + var::kArenaRecordsCount},
      {"jewel boards", var::jewel_board(0), var::jewel_board(var::kJewelCharacterCount)},
      {"placed jewels", var::jewel_placed(0), var::jewel_placed(var::kJewelCharacterCount)},
  };
  expect_apart_and_inside(blocks, var::kCount);
  // The per-map box sets run up to the trust gauge and no further.
  EXPECT_LE(var::treasure_boxes(36) + var::kTreasureBoxWords, var::kTrustGauge);
}

TEST(SaveMap, FlagBlocksAreApartAndInside) {
  // The held jewels have no row because they are the tail of the items block, from its entry 264
  // to its last, and would count as an overlap.
  const std::vector<Block> blocks = {
      {"stored party", flag::kStoredParty, flag::kStoredParty + flag::kStoredCount},
      {"stored grid", flag::kStoredGrid, flag::kStoredGrid + flag::kStoredCount},
      {"arena courses", flag::arena_course_open(0, 0), flag::arena_course_open(flag::kArenaCupCount, 0)},
      {"arena running", flag::kArenaRunning, flag::kArenaRunning + 1},
      {"difficulty", flag::kDifficulty, flag::kDifficulty + 1},
      {"events", flag::kEventDone, flag::kEventDone + flag::kEventDoneCount},
      {"quests", flag::kQuestState, flag::kQuestState + flag::kQuestCount},
      {"key items", flag::kKeyItemHeld, flag::kKeyItemHeld + flag::kKeyItemKinds},
      {"items", flag::kItemHeld, flag::kItemHeld + flag::kItemKinds},
      {"missions", flag::kMissionState, flag::kMissionState + flag::kMissionCount},
      {"names", flag::name(0), flag::name(flag::kNameCount)},
      {"bestiary", flag::kBestiary, flag::kBestiary + flag::kBestiaryBytes},
      {"puzzle", flag::kPuzzleState, flag::kPuzzleState + flag::kPuzzleStateCount},
  };
  expect_apart_and_inside(blocks, flag::kCount);
  EXPECT_EQ(flag::kEventDone + flag::kEventDoneCount - 1, 399);
  // Stricter than the check above, which would accept a gap: the quests start at 400, directly
  // after the last event.
  EXPECT_EQ(flag::kEventDone + flag::kEventDoneCount, flag::kQuestState);
}

}  // namespace
