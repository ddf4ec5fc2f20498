// The event-script commands: the byte the interpreter fetches, and the
// operand bytes that follow it.  The world builder's script assembler writes
// the same numbers from this header, so the two cannot drift apart.
#pragma once

#include <array>
#include <cstdint>

namespace game::scr_cmd {

inline constexpr uint8_t kYield = 0;        // end the step; the pending character list runs first
inline constexpr uint8_t kGoto = 1;         // label
inline constexpr uint8_t kMessage = 2;      // label: start the message there
inline constexpr uint8_t kInit = 3;         // value, slot: 0 is stored as 1
inline constexpr uint8_t kJumpTable = 4;    // table, index slot
inline constexpr uint8_t kNop = 5;          // does nothing
inline constexpr uint8_t kMake = 6;         // character list
inline constexpr uint8_t kEventKind = 7;    // event list
inline constexpr uint8_t kMessageList = 8;  // message list
inline constexpr uint8_t kIfEq = 9;         // a, b, label: the six comparisons run 9-14
inline constexpr uint8_t kIfNe = 10;
inline constexpr uint8_t kIfLt = 11;
inline constexpr uint8_t kIfGt = 12;
inline constexpr uint8_t kIfLe = 13;
inline constexpr uint8_t kIfGe = 14;
inline constexpr uint8_t kAdd = 15;  // slot, value: the five arithmetic commands run 15-19
inline constexpr uint8_t kSub = 16;
inline constexpr uint8_t kMul = 17;
inline constexpr uint8_t kDiv = 18;
inline constexpr uint8_t kMod = 19;
inline constexpr uint8_t kNop20 = 20;        // does nothing either
inline constexpr uint8_t kSet = 21;          // slot, value
inline constexpr uint8_t kFindMessage = 22;  // label, message number
inline constexpr uint8_t kFlag = 23;         // flag, value
inline constexpr uint8_t kVar = 24;          // save variable, value
inline constexpr uint8_t kIfFlag = 25;       // flag, value, label
inline constexpr uint8_t kIfVar = 26;        // comparison, save variable, value, label
inline constexpr uint8_t kGetFlag = 27;      // slot, flag
inline constexpr uint8_t kGetVar = 28;       // slot, save variable
inline constexpr uint8_t kCall = 29;         // label
inline constexpr uint8_t kCallAt = 30;       // an address held in a slot
inline constexpr uint8_t kReturn = 31;
inline constexpr uint8_t kAddress = 32;        // slot, label: the label's address into the slot
inline constexpr uint8_t kWarp = 33;           // mode
inline constexpr uint8_t kWalk = 34;           // walk list: runs again until the walk is done
inline constexpr uint8_t kCallTable = 35;      // table, index slot
inline constexpr uint8_t kItem = 36;           // item, operation, count
inline constexpr uint8_t kFindMessageAt = 37;  // an address held in a slot, message number
inline constexpr uint8_t kEventCode = 38;      // slot
inline constexpr uint8_t kOpenBox = 39;        // slot
inline constexpr uint8_t kTableAddress = 40;   // slot, table, index slot
inline constexpr uint8_t kParam = 41;          // parameter index, slot
inline constexpr uint8_t kTransition = 42;     // kind, time, speed, background, key wait
inline constexpr uint8_t kMusic = 43;          // music number
inline constexpr uint8_t kSkip = 44;           // one operand word, read by nothing
inline constexpr uint8_t kSound = 45;          // sound number
inline constexpr uint8_t kCommands = 46;       // 46-251 take the command byte alone
inline constexpr uint8_t kLabelMarker = 255;   // the start of a label marker met in straight-line code

// Operand bytes behind each command byte 0-45 (two a word).
inline constexpr std::array<uint8_t, kCommands> kOperandBytes{0, 2, 2, 4, 4, 0, 2, 2, 2, 6, 6,  6, 6, 6, 6, 4,
                                                              4, 4, 4, 4, 0, 4, 4, 4, 4, 6, 8,  4, 4, 2, 2, 0,
                                                              4, 2, 2, 4, 6, 4, 2, 2, 6, 4, 10, 2, 2, 2};
// The rest of a label marker (0xFF 0xFC n) that straight-line code steps over.
inline constexpr int32_t kLabelMarkerRest = 2;

}  // namespace game::scr_cmd
