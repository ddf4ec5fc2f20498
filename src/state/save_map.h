// Where the game keeps its persistent state in the two save arrays:
// save_var indexes scr_hensu (2,000 signed shorts), save_flag indexes scr_flg
// (2,000 signed bytes).  Event scripts address both by number, so every
// number here is fixed; indexes not named are free for scripts.
//
// Widths in the comments: "2 words" is a two-short value (sint_get), "3 words"
// a three-short value (slong_get), "bits n" a word bit set of n shorts whose
// bits count from 1 (state/save_values.h).  c is a character 0-7 (0-4 where
// said), e a magic element 0-2.
#pragma once

#include "base/codes/capacities.h"

namespace game {

namespace save_var {

inline constexpr int kCount = static_cast<int>(cap::kSaveVars);

// ---- Script and field control
inline constexpr int kFieldControl = 0;  // field control state, 0-4
inline constexpr int kScriptState = 1;   // 1, 2: read by the message and condition code
inline constexpr int kScriptStateCount = 2;
inline constexpr int kEventTrigger = 3;        // set by step, menus, shops, warps, condition command 7
inline constexpr int kMessageChoice = 4;       // row picked in the last message choice
inline constexpr int kSceneEnd = 6;            // 1, 7 title; 2 map load; 6 warp; 10 ending; 8 becomes 3
inline constexpr int kMessageWindowState = 7;  // message window and save screen, 0-1
inline constexpr int kConditionValue = 10;     // 10, 11: matched by condition codes 237, 238
inline constexpr int kConditionValueCount = 2;
inline constexpr int kScriptRandom = 12;       // 0 .. kScriptRandomMax
inline constexpr int kFieldCheck = 13;         // character and event checks of the field
inline constexpr int kScriptParam = 14;        // script parameter 0 + 30,000
inline constexpr int kFieldCheck2 = 15;        // as kFieldCheck
inline constexpr int kArenaCup = 18;           // cup being fought; 99 when the player left the arena
inline constexpr int kArenaLevel = 19;         // level of that course
inline constexpr int kBattleDisplayMode = 20;  // formation and battle display, set by the system menu
inline constexpr int kMemoPage = 21;           // memo screen and world map
inline constexpr int kStoryProgress = 22;      // quest log and world map
inline constexpr int kArenaCupGate = 23;       // cups 1-3 can be chosen only while above 39
inline constexpr int kArenaBattle = 28;        // battle of the current course, 0-3
inline constexpr int kTutorialName = 31;       // tutorial name switch
inline constexpr int kMapOverlay = 38;         // half-transparent map overlay switch
inline constexpr int kConditionPerChar = 39;   // 39-42: per-character values ('+' best of four)
inline constexpr int kConditionPerCharCount = 4;
inline constexpr int kFieldCharacter = 84;       // field character index, -1 none, 0-114
inline constexpr int kMissionRank = 85;          // missions up to 6 x rank + 5 are offered
inline constexpr int kMusicOverride = 88;        // next map music: <0 none, 99 stop, else music 0-9
inline constexpr int kMissionRewardResult = 89;  // 0 medals, 1 one item, 2 several, 99 nothing (cap)
inline constexpr int kClearMark = 90;            // 1 after the ending
inline constexpr int kPlayerStepOut = 92;        // 92-94: written by the player step
inline constexpr int kPlayerStepOutCount = 3;
inline constexpr int kMessageCodeValue = 95;  // 95, 96: written by message codes
inline constexpr int kMessageCodeValueCount = 2;
inline constexpr int kMission = 98;          // accepted mission, -1 none, 0-19
inline constexpr int kMissionDefeats = 99;   // its defeat count, 0-99
inline constexpr int kMapLoadCleared = 100;  // cleared by the map load

// ---- Town, map and party
inline constexpr int kShopGreeting = 250;  // counter greeting 0-12, set by town scripts
inline constexpr int kStepPosition = 251;  // 251-254: positions shown by world map and items
inline constexpr int kStepPositionCount = 4;
inline constexpr int kMedals = 255;           // medals held, 0-9,999
inline constexpr int kScriptWork = 257;       // script arithmetic work value
inline constexpr int kNewGameZero = 258;      // 0 at a new game
inline constexpr int kScriptSound = 259;      // sound request of a script, 99 none
inline constexpr int kMapNameIndex = 260;     // map name of the current place
inline constexpr int kMapState = 261;         // 0 after a map load; 0, 2 by the game phase
inline constexpr int kScreenTint = 262;       // 2 words: '%' fill colour, low 24 bits RGB
inline constexpr int kFieldDrawSwitch = 264;  // 264-266
inline constexpr int kFieldDrawSwitchCount = 3;
inline constexpr int kMapChangeValue = 268;  // set at map changes and by message codes
inline constexpr int kPartyOrder = 269;      // party slots 0-5: character 0-7 or -1
inline constexpr int kPartyOrderCount = 6;
inline constexpr int kScriptMessageJump = 275;  // 9999 none; a script writing 9998 asks for the event check
inline constexpr int kFacilityState = 276;      // 2 requested, 3 running, 1 finished (0-3)
inline constexpr int kFacilityKind = 277;     // 0, 2 battle, 1 shop, 3 synthesis, 4 name, 5 arena, 7 return,
                                              // 8 point menu, 9 review link, 10 missions
inline constexpr int kEventMessage = 278;     // event message asked by a script, 9999 none
inline constexpr int kPlayTimeMs = 280;       // 280-283: unsigned 64-bit ms, lowest word first;
inline constexpr int kPlayTimeMsWords = 4;    //   cap 3,599,999,000
inline constexpr int kPlayTimeHours = 284;    // display copy, 0-999
inline constexpr int kPlayTimeSeconds = 285;  // seconds within the hour, 0-3,599
inline constexpr int kMessageCleared = 286;   // 286, 287: cleared by the message runner and shop
inline constexpr int kMessageClearedCount = 2;
inline constexpr int kLastItem = 288;            // code of the last item given, taken or shown
inline constexpr int kScriptWork2 = 289;         // script arithmetic work value
inline constexpr int kSplitViews = 290;          // number of views
inline constexpr int kSplitViewCharacter = 291;  // 291, 292: character bound to each view
inline constexpr int kMessageJumpState = 293;    // 9999 none
inline constexpr int kPlayerX = 294;             // logical units, cell x 60
inline constexpr int kPlayerY = 295;
inline constexpr int kStepKeptPosition = 296;  // 296, 297
inline constexpr int kScriptRandomMax = 298;   // upper bound of kScriptRandom
inline constexpr int kMapNumber = 299;
inline constexpr int kPlaceNumber = 300;      // place within the map
inline constexpr int kShopRequest = 301;      // shop number a script asks for, 0 none
inline constexpr int kPendingGiveItem = 302;  // item for the next give, 0 none
inline constexpr int kShopFilter = 303;
inline constexpr int kMovingFloorState = 304;
inline constexpr int kStatusScreenState = 305;
inline constexpr int kMessageJumpCondition = 306;
inline constexpr int kGold = 308;            // 2 words, 0-99,999,999
inline constexpr int kEncounterSteps = 310;  // steps left to the next random encounter
inline constexpr int kWarpVisited = 312;     // bits 3 (312-314): bit p + 1 for warp point p
inline constexpr int kWarpVisitedWords = 3;
inline constexpr int kWarpPointCount = 48;
inline constexpr int kFieldCharacterValue = 316;  // written by the field character code
inline constexpr int kFacilityParam = 317;        // battle id, shop number
inline constexpr int kMessageRunnerCleared = 318;
inline constexpr int kTreasureBoxes = 319;  // bits 2 per map m: bit b + 1 for box b
inline constexpr int kTreasureBoxWords = 2;
inline constexpr int kTreasureBoxesPerMap = 32;
constexpr int treasure_boxes(int m) {
  return kTreasureBoxes + kTreasureBoxWords * m;
}
inline constexpr int kTrustGauge = 393;  // 0-113

// ---- Per character, c 0-7 (base + stride x c)
inline constexpr int kCharacterCount = static_cast<int>(cap::kCharacters);
inline constexpr int kHp = 394;  // 2 words each, 0-99,999
constexpr int hp(int c) {
  return kHp + 2 * c;
}
inline constexpr int kHpMaxBase = 410;  // 2 words each, from the level
constexpr int hp_max_base(int c) {
  return kHpMaxBase + 2 * c;
}
inline constexpr int kMp = 426;         // + c, 0-9,999
inline constexpr int kMpMaxBase = 434;  // + c
inline constexpr int kMagicExp = 442;   // + 8e + c
constexpr int magic_exp(int e, int c) {
  return kMagicExp + 8 * e + c;
}
inline constexpr int kElementLevelCap = 466;  // + 8e + c: cap through a sub-element slot, 50/99, 0 none
constexpr int element_level_cap(int e, int c) {
  return kElementLevelCap + 8 * e + c;
}
inline constexpr int kStrBase = 490;      // + c, 0-9,999
inline constexpr int kVitBase = 506;      // + c, 0-9,999
inline constexpr int kIntBase = 514;      // + c, 0-9,999
inline constexpr int kSpdBase = 522;      // + c, 0-9,999
inline constexpr int kWeapon = 530;       // + c: equipment slot 0, item 90-197 or -1
inline constexpr int kArmour = 538;       // + c: slot 1, item 198-256 or -1
inline constexpr int kBoard = 546;        // + c: slot 2, item 257-263 or -1
inline constexpr int kGridPlace = 554;    // + c: place in the 3 x 3 battle grid, 0-8
inline constexpr int kHpItemBonus = 562;  // 2 words each
constexpr int hp_item_bonus(int c) {
  return kHpItemBonus + 2 * c;
}
inline constexpr int kMpItemBonus = 578;    // + c
inline constexpr int kStrItemBonus = 586;   // + c
inline constexpr int kVitItemBonus = 594;   // + c
inline constexpr int kSpdItemBonus = 602;   // + c
inline constexpr int kIntItemBonus = 610;   // + c
inline constexpr int kLearnedSkills = 626;  // bits 15 each: bit s + 1 for skill s
inline constexpr int kLearnedSkillsWords = 15;
inline constexpr int kSkillCount = 240;
constexpr int learned_skills(int c) {
  return kLearnedSkills + kLearnedSkillsWords * c;
}
inline constexpr int kHpPercentBonus = 746;  // 2 words each
constexpr int hp_percent_bonus(int c) {
  return kHpPercentBonus + 2 * c;
}
inline constexpr int kMpPercentBonus = 762;  // + c
inline constexpr int kLevel = 770;           // + c: 0-based (shown + 1), 0-998
inline constexpr int kExpToNext = 778;       // 2 words each
constexpr int exp_to_next(int c) {
  return kExpToNext + 2 * c;
}
inline constexpr int kBattleSetting = 794;  // single: 113 at a new game
inline constexpr int kSkillGauge = 800;     // + c: battle-skill gauge 0-900, 400 at a new game
inline constexpr int kTotalExp = 808;       // 3 words each
constexpr int total_exp(int c) {
  return kTotalExp + 3 * c;
}
inline constexpr int kFloatCounter = 832;  // + c: 150 when field magic sets Float, 0 when it ends
inline constexpr int kJewelKind = 848;     // + c: equipment slot 3, jewel kind or -1
inline constexpr int kKeptStatus = 856;    // + c: status bits & 0x4600 kept after a battle
inline constexpr int kMainElement = 864;   // + 4c: 0-2
constexpr int main_element(int c) {
  return kMainElement + 4 * c;
}
inline constexpr int kSubElement = 865;  // + 4c + e: e while a jewel of element e is placed, else -1
constexpr int sub_element(int c, int e) {
  return kSubElement + 4 * c + e;
}
inline constexpr int kMagicLevel = 896;  // + 8e + c: 0-based, 0-98
constexpr int magic_level(int e, int c) {
  return kMagicLevel + 8 * e + c;
}
inline constexpr int kStatusCounter1 = 920;      // + c: counts of status counter slot 1 (bit 0x200)
inline constexpr int kStrPercentBonus = 928;     // + c
inline constexpr int kVitPercentBonus = 936;     // + c
inline constexpr int kSpdPercentBonus = 944;     // + c
inline constexpr int kIntPercentBonus = 952;     // + c
inline constexpr int kStatusCounter2 = 960;      // + c: counts of status counter slot 2 (bit 0x400)
inline constexpr int kAttackExtra = 968;         // + c: further attack term of the status screens
inline constexpr int kDefenceExtra = 976;        // + c: further defence term
inline constexpr int kSemiAutoCommand = 984;     // + c: command remembered for semi-automatic battle
inline constexpr int kSemiAutoParam = 992;       // + c: its skill or item number
inline constexpr int kCharBattleSetting = 1014;  // + c: 2 at a new game

// Equipment slot 0-3 of character c; slot 3 lies apart from the others.
constexpr int equipment(int slot, int c) {
  return slot == 3 ? kJewelKind + c : kWeapon + 8 * slot + c;
}

// ---- Formations, play record and missions
inline constexpr int kFormation = 1000;       // chosen formation
inline constexpr int kFormationsOpen = 1001;  // bits 2 (1001, 1002)
inline constexpr int kFormationsOpenWords = 2;
inline constexpr int kFormationCount = 32;
inline constexpr int kGoldSpent = 1006;       // 2 words, 0-999,999,999
inline constexpr int kMedalsSpent = 1008;     // 2 words, 0-999,999,999
inline constexpr int kMaxOverkill = 1010;     // 0-999
inline constexpr int kMaxDamageTaken = 1011;  // 2 words, 0-999,999
inline constexpr int kMaxHits = 1013;         // 0-999
inline constexpr int kMissionClears = 1022;   // + m: times mission m was completed, 0-9,999
inline constexpr int kMissionCount = 20;
inline constexpr int kBattleFlowValue = 1069;
inline constexpr int kChallengeMaxDamage = 1070;  // 3 words: largest damage of the special challenge
inline constexpr int kStoredFormation = 1073;     // kept with the stored party, restored into kFormation
inline constexpr int kDamageFloorPattern = 1080;  // active damage floor
inline constexpr int kDamageFloorX = 1081;
inline constexpr int kDamageFloorY = 1082;
inline constexpr int kFieldNewGameZero = 1083;  // 1083, 1084: 0 at a new game
inline constexpr int kFieldNewGameZeroCount = 2;
inline constexpr int kBeatSkillsUsed = 1085;  // 2 words, 0-999,999,999
inline constexpr int kItemMenuState = 1087;
inline constexpr int kMessageLock = 1088;  // 1088-1090: locks of message codes and effects
inline constexpr int kMessageLockCount = 3;
inline constexpr int kEncounterCounter = 1092;
inline constexpr int kCampMenuState = 1093;
inline constexpr int kRepellentSteps = 1094;    // steps left of a monster repellent
inline constexpr int kPlayerStepSwitch = 1095;  // 0-1
inline constexpr int kStepsWalked = 1097;       // 2 words, 0-999,999,999
inline constexpr int kEnemiesDefeated = 1099;   // 2 words, 0-999,999,999
inline constexpr int kMagicUsed = 1101;         // 2 words, 0-999,999,999
inline constexpr int kMaxDamageDealt = 1103;    // 2 words, 0-999,999
inline constexpr int kBoxesOpened = 1105;       // 0-999
inline constexpr int kZoneEncounterCounter = 1106;
inline constexpr int kMovingFloorState2 = 1109;
inline constexpr int kPlayerFacing = 1110;        // direction code 0-7
inline constexpr int kFieldCharacterKept = 1111;  // 1111, 1112
inline constexpr int kMapNameKept = 1114;         // map name kept at map changes

// ---- Owned items and field
inline constexpr int kItemListLength = 1117;   // 0-450
inline constexpr int kItemList = 1118;         // + i: use items 0-89 and key items 379-434
inline constexpr int kItemListKinds = 146;     // 90 use items + 56 key items
inline constexpr int kFieldPlayerBits = 1394;  // bit set of the field player's state
// The owned-item list never grows into the field player's state: 276 entries.
inline constexpr int kItemListMax = kFieldPlayerBits - kItemList;
inline constexpr int kFieldPlayerState = 1395;  // 1395-1429: controlled member, actions, positions
inline constexpr int kFieldPlayerStateCount = 35;
inline constexpr int kSpecialCharsKept = 1430;  // how many are kept for the map, 0-20
inline constexpr int kSpecialCharMax = 20;
inline constexpr int kSpecialCharX = 1434;          // + i
inline constexpr int kSpecialCharY = 1454;          // + i
inline constexpr int kSpecialCharCharacter = 1474;  // + i
inline constexpr int kSpecialCharImage = 1494;      // + i
inline constexpr int kSpecialCharFacing = 1514;     // + i
inline constexpr int kArenaRecords = 1566;          // 1566-1586
inline constexpr int kArenaRecordsCount = 21;
inline constexpr int kWarpKeyState = 1611;  // warp and special-key state of the field

// ---- Jewel boards, characters 0-4
inline constexpr int kJewelCharacterCount = 5;
inline constexpr int kJewelBoard = 1654;     // 25 each, cell 5y + x: -2 blocked, -1 free, else
inline constexpr int kJewelBoardCells = 25;  //   anchor cell + 1,024 x (turn + 1); -2 .. 4,210
constexpr int jewel_board(int c) {
  return kJewelBoard + kJewelBoardCells * c;
}
inline constexpr int kJewelPlaced = 1779;     // 12 each: bits 0-5 top-left cell, 6-12 jewel,
inline constexpr int kJewelPlacedSlots = 12;  //   13-15 turn + 1; 0xFFFF empty
constexpr int jewel_placed(int c) {
  return kJewelPlaced + kJewelPlacedSlots * c;
}

}  // namespace save_var

namespace save_flag {

inline constexpr int kCount = static_cast<int>(cap::kSaveFlags);

// ---- Script, field and menu switches
inline constexpr int kScriptResult = 0;
inline constexpr int kItemCommandResult = 1;  // 0-1
inline constexpr int kItemCheckResult = 2;    // last item_chk: 0 none, 1 done, 2 count full
inline constexpr int kFieldSwitch = 6;
inline constexpr int kCharacterThink = 10;
inline constexpr int kViewScroll = 13;  // 0-1
inline constexpr int kMapFloorDisplay = 15;
inline constexpr int kPlayerStepSwitch = 16;  // 16, 17
inline constexpr int kPlayerStepSwitchCount = 2;
inline constexpr int kEncounterCheck = 28;
inline constexpr int kFlagCommand = 31;  // set to 2 by the flag command
inline constexpr int kPlayerSwitch = 34;
inline constexpr int kPlayerScriptSwitch = 35;
inline constexpr int kEventLock = 36;         // 0-1
inline constexpr int kTravel = 37;            // 0 on foot, 1 ship, 2 airship
inline constexpr int kBattleMenuSwitch = 38;  // battle and game-over menu, 0-1
inline constexpr int kMoveSwitch = 39;        // 39, 40: scripts, warps and scripted moves
inline constexpr int kMoveSwitchCount = 2;
inline constexpr int kStoredParty = 41;  // 41-46: party order kept by a message code, -1, 0-7
inline constexpr int kStoredGrid = 47;   // 47-52: their grid places 0-8
inline constexpr int kStoredCount = 6;
inline constexpr int kMapLoadState = 53;  // map load and warp
inline constexpr int kVehicleSwitch = 54;
inline constexpr int kScriptSwitch = 55;
inline constexpr int kTintMode = 56;  // '%' fill tint mode
inline constexpr int kVehicleSwitch2 = 58;
inline constexpr int kScreenFill = 59;
inline constexpr int kFieldNewGameOne = 60;  // 1 at a new game and in clear data
inline constexpr int kWarpMenu = 65;
inline constexpr int kLayerFillKind = 72;  // colour fill kind of a UI layer
inline constexpr int kMapNameBanner = 74;
inline constexpr int kLayerFillKind2 = 75;  // 1, 5 black; 3, 6 white
inline constexpr int kViewScrollState = 84;
inline constexpr int kMapMusicSwitch = 100;
inline constexpr int kCharacterDisplaySwitch = 103;
inline constexpr int kHostNewGameZero = 111;  // 0 at a new game

// ---- Arena and game settings
inline constexpr int kArenaCourseOpen = 119;  // + 3u + l: course of cup u 0-3, level l 0-2, 0-1
inline constexpr int kArenaCupCount = 4;
inline constexpr int kArenaLevelCount = 3;
constexpr int arena_course_open(int u, int l) {
  return kArenaCourseOpen + kArenaLevelCount * u + l;
}
inline constexpr int kFourthCupOpen = 128;  // cup 3 level 0; also offers the fourth cup
inline constexpr int kArenaRunning = 137;   // 0-1
inline constexpr int kCampMenuSwitch = 138;
inline constexpr int kDifficulty = 140;  // 0 EASY, 1 NORMAL, 2 HARD, 3 HELL
inline constexpr int kNewGameOne = 177;  // 1 at a new game
inline constexpr int kTopNotice = 179;
inline constexpr int kNewGameOne2 = 180;  // 1 at a new game
inline constexpr int kReviewDone = 185;   // 0-1
inline constexpr int kScriptSwitches[] = {187, 191, 192, 201, 202};
inline constexpr int kDamageNumberSwitch = 193;  // 193, 194
inline constexpr int kDamageNumberSwitchCount = 2;

// ---- Events, quests and item counts
inline constexpr int kEventDone = 230;  // + n, 230-399
inline constexpr int kEventDoneCount = 170;
inline constexpr int kQuestState = 400;  // + q: 0 not met, 1 current, 2 resolved, 3 again
inline constexpr int kQuestCount = 130;
inline constexpr int kKeyItemHeld = 530;  // + k: count of key item 379 + k, 0-99
inline constexpr int kFirstKeyItem = 379;
inline constexpr int kKeyItemKinds = 56;  // 379-434
inline constexpr int kItemHeld = 590;     // + n: count of item 0-378, 0-99
inline constexpr int kItemKinds = 379;
// The flag holding the count of item n (0-434).
constexpr int item_held(int n) {
  return n >= kFirstKeyItem ? kKeyItemHeld + n - kFirstKeyItem : kItemHeld + n;
}
inline constexpr int kJewelHeld = 854;  // + j: count of jewel 0-114 (items 264-378)
inline constexpr int kJewelKinds = 115;
inline constexpr int kMissionState = 991;  // + i: 0 not taken, 1 running, 2-3 completed; i 0-19
inline constexpr int kMissionCount = 20;

// ---- Names and bestiary
inline constexpr int kName = 1042;     // 20 bytes each, c 0-4: ten 16-bit codes,
inline constexpr int kNameBytes = 20;  //   little-endian, -1 empty
inline constexpr int kNameCount = 5;
constexpr int name(int c) {
  return kName + kNameBytes * c;
}
inline constexpr int kBestiary = 1202;  // byte bit set 1202-1301, 2 bits a monster
inline constexpr int kBestiaryBytes = 100;
inline constexpr int kPuzzleState = 1400;  // 1400-1410: puzzle and home map
inline constexpr int kPuzzleStateCount = 11;

}  // namespace save_flag

}  // namespace game
