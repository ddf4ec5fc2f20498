// Soft key labels: the numbers sftKeyChg, sftKeyChg2 and sftKeyNum hold, each
// an entry of the label tables sftKeyTbl and e_sftKeyTbl.  Named for their
// English labels; a label shown twice in the tables has two numbers.
#pragma once

#include <cstdint>

namespace game::soft {

inline constexpr int32_t kNone = 0;  // no label: the key is hidden
inline constexpr int32_t kEnd = 1;
inline constexpr int32_t kMenu = 2;
inline constexpr int32_t kReturn = 3;
inline constexpr int32_t kLeave = 4;
inline constexpr int32_t kMap = 5;
inline constexpr int32_t kAuto = 6;
inline constexpr int32_t kMessage = 7;
inline constexpr int32_t kConnect = 8;
inline constexpr int32_t kTitle = 9;  // "戻る" in Japanese
inline constexpr int32_t kConfirm = 10;
inline constexpr int32_t kPageDown = 11;
inline constexpr int32_t kMaxUse = 12;
inline constexpr int32_t kSingleUse = 13;
inline constexpr int32_t kFormation = 14;
inline constexpr int32_t kOrganize = 15;
inline constexpr int32_t kUnlock = 16;
inline constexpr int32_t kSkip = 17;
inline constexpr int32_t kNext = 18;
inline constexpr int32_t kUnresolved = 19;
inline constexpr int32_t kSave = 20;
inline constexpr int32_t kStrongest = 21;
inline constexpr int32_t kErase = 22;
inline constexpr int32_t kTactics = 23;
inline constexpr int32_t kMainQuest = 24;
inline constexpr int32_t kAll = 25;
inline constexpr int32_t kSearchCue = 26;
inline constexpr int32_t kRestoreAll = 27;
inline constexpr int32_t kSkill = 28;
inline constexpr int32_t kList = 29;
inline constexpr int32_t kBuy = 30;
inline constexpr int32_t kDown = 31;
inline constexpr int32_t kSell = 32;
inline constexpr int32_t kList2 = 33;  // "List" again, a second entry
inline constexpr int32_t kSubquest = 34;
inline constexpr int32_t kUse = 35;
inline constexpr int32_t kHistory = 36;
inline constexpr int32_t kEdit = 37;
inline constexpr int32_t kDefault = 38;
inline constexpr int32_t kJoin = 39;
inline constexpr int32_t kBuy2 = 40;  // "Buy" again, a second entry
inline constexpr int32_t kAutoSelect = 41;
inline constexpr int32_t kSkillList = 42;
inline constexpr int32_t kSelectTarget = 43;

inline constexpr int32_t kCount = 44;  // entries of each label table

}  // namespace game::soft
