// The vocabulary of a skill row: what each of its fourteen columns holds,
// the kinds and target ranges, and the special codes of columns 8 and 9.
// Every rule a skill follows reads its row through these names.
#pragma once

#include <array>
#include <cstdint>

#include "data/tables/skill_data.h"

namespace game {

using SkillRow = std::array<int16_t, 14>;

// The row of skill `s`, nullptr outside 0-303 (a number from a damaged save
// or script).
inline const SkillRow* skill_row_at(int32_t s) {
  if (s < 0 || s >= static_cast<int32_t>(skill_data_tbl.size())) return nullptr;
  return &skill_data_tbl[static_cast<size_t>(s)];
}

namespace skl {

// ------------------------------------------------------------ columns
inline constexpr size_t kCost = 0;     // MP, or bars of 100 gauge points for battle skills
inline constexpr size_t kElement = 1;  // element bits
inline constexpr size_t kKind = 2;     // kind (below)
inline constexpr size_t kRange = 3;    // target range code (below)
inline constexpr size_t kTime = 4;     // action time of the skill (10 ordinary)
inline constexpr size_t kTime2 = 5;    // second action time, added when the action starts
inline constexpr size_t kLevel = 6;    // level learned
inline constexpr size_t kPower = 7;    // power, amount, or a code's parameter
inline constexpr size_t kCode1 = 8;    // first special code
inline constexpr size_t kCode2 = 9;    // second special code
inline constexpr size_t kEffect = 10;  // effect number of the animation
inline constexpr size_t kParam1 = 11;  // chance, hits, heal cap, or a mode
inline constexpr size_t kParam2 = 12;  // second chance or amount
inline constexpr size_t kParam3 = 13;  // 99 / 98 forms, heal floor, recoil

inline constexpr int16_t kNoCode = -1;        // no code, no limit
inline constexpr int16_t kOrdinaryTime = 10;  // column 4: released without the charge effects
inline constexpr int16_t kStrong = 99;        // column 13: the code's stronger form
inline constexpr int16_t kOther = 98;         // column 13: the code's other form
inline constexpr int16_t kNeedsOther = -6;    // column 11 or 12: an ally other than the user must be in range
inline constexpr int16_t kSelfAim = -2;       // column 11: the enemy aims it at itself
inline constexpr int16_t kGroundOnly = -8;    // column 12: misses floating targets
inline constexpr int16_t kFreeCost = 101;     // column 0 of the trust charges

// ------------------------------------------------------------ numbers
inline constexpr int32_t kLastMagic = 83;         // 0-83 the characters' magic
inline constexpr int32_t kFirstBattleSkill = 84;  // 84-148 battle skills
inline constexpr int32_t kFirstTrust = 149;       // 149-153 trust charges (149 + character)
inline constexpr int32_t kLastTrust = 153;
inline constexpr int32_t kFirstMonster = 154;  // 154-303 monster skills

// ------------------------------------------------------------ kinds
inline constexpr int16_t kKindMagic = 0;     // the magic damage formula
inline constexpr int16_t kKindMultiHit = 1;  // physical hits dealt when the action starts
inline constexpr int16_t kKindPhysical = 3;  // physical damage times column 7 percent
inline constexpr int16_t kKindEffects = 5;   // no damage: ailments and downs
inline constexpr int16_t kKindRecovery = 6;  // healing, cures, Float; usable on the field
inline constexpr int16_t kKindSupport = 7;   // buffs, gauges, revival
inline constexpr int16_t kKindField = 8;     // field use (no row has it)

// ------------------------------------------------------------ ranges
inline constexpr int16_t kRangeOne = 0;
inline constexpr int16_t kRangeSelf = 2;
inline constexpr int16_t kRangeFront = 3;
inline constexpr int16_t kRangeOneMulti = 4;
inline constexpr int16_t kRangeFrontRandom = 5;
inline constexpr int16_t kRangeLine = 6;
inline constexpr int16_t kRangeLineRandom = 7;
inline constexpr int16_t kRangeColumn = 9;
inline constexpr int16_t kRangeColumnRandom = 10;
inline constexpr int16_t kRangeSquare = 11;
inline constexpr int16_t kRangeSquareRandom = 12;
inline constexpr int16_t kRangeCross = 13;
inline constexpr int16_t kRangeCrossRandom = 14;
inline constexpr int16_t kRangeSide = 15;
inline constexpr int16_t kRangeSideRandom = 16;
inline constexpr int16_t kRangeBoth = 17;
inline constexpr int16_t kRangeBothRandom = 18;

// The ranges whose hits fall at random inside the area.
constexpr bool random_range(int32_t r) {
  return r == kRangeFrontRandom || r == kRangeLineRandom || r == kRangeColumnRandom ||
         r == kRangeSquareRandom || r == kRangeCrossRandom || r == kRangeSideRandom || r == kRangeBothRandom;
}
// The random-hit group: a random range, or the multi-hit kind.
inline bool random_hit_group(const SkillRow& row) {
  return random_range(row[kRange]) || row[kKind] == kKindMultiHit;
}

// ------------------------------------------------------------ special codes
inline constexpr int16_t kAglUp = 0, kStrUp = 1, kDefUp = 2, kMndUp = 3;
inline constexpr int16_t kAglDown = 4, kStrDown = 5, kDefDown = 6, kMndDown = 7;
inline constexpr int16_t kIdle = 8, kPoison = 9, kParalysis = 10, kSleep = 11, kFever = 12, kConfusion = 13;
inline constexpr int16_t kFloat = 14, kRage = 15, kFatigue = 16;
inline constexpr int16_t kCure = 19;
inline constexpr int16_t kRevive = 22;
inline constexpr int16_t kSwoon = 23;  // knock out at once
inline constexpr int16_t kDrain = 25;
inline constexpr int16_t kCalm = 26;  // remove Rage and Idle, undo a shrink
inline constexpr int16_t kShrink = 28;
inline constexpr int16_t kMultiUp = 29;
inline constexpr int16_t kGuardFlag10 = 32;  // effect flag 0x10 of the second flags
inline constexpr int16_t kReflect = 33;
inline constexpr int16_t kDamageCut = 35;
inline constexpr int16_t kHpPercent = 40;
inline constexpr int16_t kUpsOff = 43;
inline constexpr int16_t kKnockAway = 44;  // out of the battle
inline constexpr int16_t kCallAlly = 47;
inline constexpr int16_t kNoRule48 = 48;
inline constexpr int16_t kCallAllyAtOnce = 49;
inline constexpr int16_t kJoinAttack = 53;  // several enemies attack together
inline constexpr int16_t kGuardFlag20 = 56;
inline constexpr int16_t kFadeAway = 58;  // column 9: fades out with code 44
inline constexpr int16_t kGuardFlag8 = 60;
inline constexpr int16_t kHealPercent = 61;
inline constexpr int16_t kAutoRevive = 62;
inline constexpr int16_t kParalysisFever = 64;
inline constexpr int16_t kSteal = 76;
inline constexpr int16_t kAllUp = 77;
inline constexpr int16_t kDelay = 80;
inline constexpr int16_t kUpsOffAllDown = 82;
inline constexpr int16_t kActNext = 86;
inline constexpr int16_t kSwapHpMp = 93;
inline constexpr int16_t kRevive2 = 94;  // counted as a revival by the targeting
inline constexpr int16_t kRandomAilment = 97;
inline constexpr int16_t kCountdown = 101;
inline constexpr int16_t kManyAilments = 103;
inline constexpr int16_t kElementDouble = 111;
inline constexpr int16_t kRandomPower = 114;
inline constexpr int16_t kHalveHpMp = 118;
inline constexpr int16_t kFlowRead120 = 120;
inline constexpr int16_t kPartyHp = 121;
inline constexpr int16_t kExtraHits = 122;
inline constexpr int16_t kFloatBonus = 126;
inline constexpr int16_t kMagicMirror = 139;
inline constexpr int16_t kGroundAttack = 140;
inline constexpr int16_t kTurnAround = 144;
inline constexpr int16_t kChance145 = 145;  // a random hit lands only by column 12's chance
inline constexpr int16_t kGather = 146;
inline constexpr int16_t kGaugeGift = 147;
inline constexpr int16_t kGaugeGain = 148;
inline constexpr int16_t kBerserk = 149;
inline constexpr int16_t kResist = 150;
inline constexpr int16_t kEachOnce = 164;  // random hits never strike one combatant twice
inline constexpr int16_t kFlowRead165 = 165;
inline constexpr int16_t kPrayer = 167;
inline constexpr int16_t kHpDigits = 172;
inline constexpr int16_t kDevour = 181;
inline constexpr int16_t kHpOrMpOne = 195;
inline constexpr int16_t kRepeatWeaker = 197;
inline constexpr int16_t kMpZero = 200;
inline constexpr int16_t kBreakCombo = 211;
inline constexpr int16_t kFurtherWeaker = 214;
inline constexpr int16_t kLevelPower = 221;
inline constexpr int16_t kCounterShield = 227;
inline constexpr int16_t kHpShare = 229;
inline constexpr int16_t kFlowRead230 = 230;
inline constexpr int16_t kFatiguePoison = 231;
inline constexpr int16_t kBoost = 232;
inline constexpr int16_t kSkillCount = 233;
inline constexpr int16_t kBreakRead = 234;
inline constexpr int16_t kGrow = 235;
inline constexpr int16_t kWantItem = 236;
inline constexpr int16_t kHpOneOrFull = 238;
inline constexpr int16_t kNoRule239 = 239;
inline constexpr int16_t kHealToOne = 240;

}  // namespace skl
}  // namespace game
