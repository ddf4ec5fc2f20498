// The bytes of the system record (record 0, sys_save): the settings and
// start-up marks that belong to the player rather than to a save slot.  The
// sound service reads the volumes and the mute byte from here.
#pragma once

namespace game {

namespace sys_byte {
inline constexpr int kFirstStartDone = 0;  // 1 after the first start-up
inline constexpr int kOptionsVisited = 1;  // set by the option screen
inline constexpr int kMusicVolume = 2;     // 0-100
inline constexpr int kVibration = 3;       // 1 on, 0 off
inline constexpr int kLastSlot = 4;        // save slot 0-2 the save and load screens start on
inline constexpr int kMessageSpeed = 6;
inline constexpr int kFieldSpeedLimit = 9;
inline constexpr int kSeparateButtons = 13;    // the field's separate-button layout
inline constexpr int kContinueExists = 17;     // 1 after the first successful continue save
inline constexpr int kPointerByPosition = 18;  // pointer numbers by position, not by finger
inline constexpr int kCleared = 19;            // the game has been cleared
inline constexpr int kMute = 20;
inline constexpr int kBattleEffects = 22;
inline constexpr int kFieldOption1 = 23;
inline constexpr int kFieldOption2 = 24;  // read by the player step
inline constexpr int kDifficulty = 25;    // 0-3, copy of save flag 140
inline constexpr int kEffectVolume = 26;  // 0-100
inline constexpr int kThirdVolume = 27;   // the third volume of the sound driver
inline constexpr int kControlMode = 28;   // 0 tap, 1 pad, 2 large pad
inline constexpr int kAutoMove = 29;
inline constexpr int kOption30 = 30;   // set to 0 by the option screen
inline constexpr int kPadCursor = 31;  // a game pad is in use: cursor on every screen
inline constexpr int kReviewDone = 32;
inline constexpr int kTitlePrompt = 37;  // countdown of a title prompt
inline constexpr int kBattleShortcut = 41;
inline constexpr int kPadOpacity = 42;  // in steps of 10
inline constexpr int kPadType = 43;
inline constexpr int kTapEffects = 44;
inline constexpr int kSkillOrder = 45;
inline constexpr int kLanguage = 46;
inline constexpr int kPointNoticeSeen = 47;
inline constexpr int kPadOptionsFirst = 101;  // 101-124 game-pad button options
inline constexpr int kPadOptionsLast = 124;
inline constexpr int kPadOffsetX = 200;       // 200-201, 16-bit little-endian
inline constexpr int kPadOffsetY = 202;       // 202-203
inline constexpr int kPointRecordRead = 250;  // the point record was read once at start-up
}  // namespace sys_byte

}  // namespace game
