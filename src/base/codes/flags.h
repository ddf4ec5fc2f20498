// One set of bit names for each flag word of the game.  A bit that serves
// several rules keeps one name here; the comment says what else reads it.
#pragma once

#include <cstdint>

namespace game {

// ------------------------------------------------------------ gchr_flg
// Field character slots (GameLib::gchr_flg, one word a slot).
namespace gchr {
inline constexpr int32_t kInUse = 0x1;
// Its think step skips the self-propelled moves and the scripted move.
inline constexpr int32_t kNoTail = 0x2;
inline constexpr int32_t kCarrying = 0x8;  // carries another character, which takes kFixedPose | kKeepFacing
inline constexpr int32_t kRemoved = 0x10;  // gone from the map until it is made again
inline constexpr int32_t kHidden = 0x20;   // hidden and frozen: not drawn, not touched, not searched
inline constexpr int32_t kFixedPose = 0x40;  // lifted or jumping: does not animate
// Takes no scripted facings; a moving floor also sets it for the frame it
// carries the character.
inline constexpr int32_t kKeepFacing = 0x80;
inline constexpr int32_t kBlinking = 0x100;
inline constexpr int32_t kOneFrame = 0x200;  // a mark the think step clears the next frame
// On a conveyor belt, or stepping aside: the character takes no move of its
// own and slides no further.
inline constexpr int32_t kOnBelt = 0x400;
inline constexpr int32_t kOnIce = 0x800;
inline constexpr int32_t kAlwaysActs = 0x2000;  // thinks and is drawn out of view too
inline constexpr int32_t kActsWithHp = 0x4000;  // acts only while its HP is above 0
inline constexpr int32_t kRidingFloor = 0x8000;
inline constexpr int32_t kLitBomb = 0x10000;  // a lit bomb waits; it also thinks out of view
inline constexpr int32_t kSkipCarrier = 0x20000;
inline constexpr int32_t kPassBlocks = 0x40000;    // a move goes through the terrain
inline constexpr int32_t kPlayerEffect = 0x80000;  // slot 0: the warp effect runs on the player
inline constexpr int32_t kStepAsideHold = 0x100000;
inline constexpr int32_t kNearBalloon = 0x200000;
inline constexpr int32_t kZoomFade = 0x400000;
inline constexpr int32_t kMoveState = 0x1000000;  // a scripted move state; a blocked move only ends it
inline constexpr int32_t kSelfMover = 0x2000000;
inline constexpr int32_t kStateKeepOut = 0x4000000;
inline constexpr int32_t kNoTrigger = 0x20000000;  // an opened box: no event starts from it
inline constexpr int32_t kNoShadow = 0x40000000;

inline constexpr int32_t kStepAsidePose = kFixedPose | kKeepFacing;
inline constexpr int32_t kPlayerBits = kAlwaysActs | kActsWithHp;
inline constexpr int32_t kWarpUsed = kInUse | kRemoved;  // what a warp's character becomes
}  // namespace gchr

// ----------------------------------------------------------- gchr_flg2
namespace gchr2 {
inline constexpr int32_t kScriptFacing = 0x8;  // takes the scripted facings although kKeepFacing is set
inline constexpr int32_t kPassAll = 0x80;      // walked over: nothing collides with it
inline constexpr int32_t kHeightMatch = 0x200;
inline constexpr int32_t kHeightsFixed = 0x400;  // keeps its corner heights
}  // namespace gchr2

// ------------------------------------------------------ sys_window_flg
// The system-window word of SHARED_DATA: per-step bits that tell the input
// and pad layers who takes the keys.  The game step clears kStepBits at its
// end; the phases write whole values at their starts.
namespace win {
inline constexpr int32_t kMessage = 0x1;  // the message window is shown
inline constexpr int32_t kStartUp = 0x2;
inline constexpr int32_t kTitle = 0x4;
// The field takes the player's keys this step (the player's step and walk,
// the field's command keys, the field phase itself): the pad shows.
inline constexpr int32_t kField = 0x10;
// Choice rows are shown, a loading step list runs, a battle or the ending
// starts: the pad's buttons stay hidden.
inline constexpr int32_t kBusy = 0x20;
inline constexpr int32_t kHeld = 0x100;          // a script or a town screen holds the player and the pad
inline constexpr int32_t kKeyWaitReset = 0x221;  // any of these ends the forced pad wait
inline constexpr int32_t kStepBits = 0x391;
}  // namespace win

// --------------------------------------------------------------- mnuFlg
// The camp menu's bits; each has the value of the layer bit it asks for.
namespace mnu {
inline constexpr int32_t kScreen = 0x10;      // a menu-stack screen is open
inline constexpr int32_t kTopPage = 0x20;     // the camp menu's top page
inline constexpr int32_t kItemTarget = 0x80;  // the item target window
inline constexpr int32_t kSkillTarget = 0x2000;
inline constexpr int32_t kEquipSub = 0x80000;   // the equipment screen's sub-mode; a party-member choice
inline constexpr int32_t kWarpItem = 0x100000;  // the warp item screen
inline constexpr int32_t kGiftGauge = 0x8000000;
inline constexpr int32_t kSaveScreen = kScreen | kTopPage;
}  // namespace mnu

// --------------------------------------------------------------- cptDrw
// The overlay layers asked for this step, in the compositor's drawing order.
namespace layer {
inline constexpr int32_t kMapRedraw = 0x1;    // not a layer: the field map picture is redrawn
inline constexpr int32_t kPartyPanel = 0x2;   // the party status panel; in battle the battle panel
inline constexpr int32_t kItemList = 0x4;     // the item or skill list over the battle or the menu
inline constexpr int32_t kMessage = 0x8;      // the message window
inline constexpr int32_t kMenuScreen = 0x10;  // the screen on top of the menu stack
inline constexpr int32_t kCampMenu = 0x20;    // the camp menu page and its title
inline constexpr int32_t kItemTarget = 0x80;  // target and use result windows: 0x80, 0x2000, 0x8000000
inline constexpr int32_t kBusts = 0x200;
inline constexpr int32_t kMessageText = 0x400;  // message text and speaker name
inline constexpr int32_t kResult = 0x800;       // the battle result window
inline constexpr int32_t kShop = 0x1000;
inline constexpr int32_t kSkillTarget = 0x2000;
inline constexpr int32_t kBattleFlow = 0x4000;  // set by the battle flow; no layer takes it
inline constexpr int32_t kNameEntry = 0x10000;
inline constexpr int32_t kJewelSynthesis = 0x20000;
inline constexpr int32_t kArena = 0x40000;
inline constexpr int32_t kEquipSub = 0x80000;  // reported drawn by the equipment screen
inline constexpr int32_t kPointMenu = 0x4000000;
inline constexpr int32_t kGiftGauge = 0x8000000;
inline constexpr int32_t kMissionBoard = 0x20000000;
}  // namespace layer

// -------------------------------------------------- player_walk_end_flg
namespace walk_end {
inline constexpr int32_t kStepStarted = 0x2;
inline constexpr int32_t kStepEnded = 0x4;
// A scripted walk of the player ended: the player step refuses events and the lock.
inline constexpr int32_t kBlocked = 0x7;
}  // namespace walk_end

// ---------------------------------------------- save variable 1394
// The player status bits.
namespace ply_state {
inline constexpr int16_t kApart = 0x2;  // the party is split
inline constexpr int16_t kHoldsPartner = 0x4;
inline constexpr int16_t kHoldsObject = 0x8;
inline constexpr int16_t kJumping = 0x10;
inline constexpr int16_t kFalling = 0x20;  // falling into a hole
inline constexpr int16_t kLinked = 0x80;   // the partner copies the player's moves
inline constexpr int16_t kHoldsMore = 0x400;
inline constexpr int16_t kKeepViews = 0x800;  // the views are kept at a map load
}  // namespace ply_state

// ----------------------------------------------------------- other_flg
// The battle's action word (GameLib::other_flg, a short).
namespace other {
inline constexpr int16_t kSkillTimeCost = 0x4;
inline constexpr int16_t kCounter = 0x8;     // a counterattack runs
inline constexpr int16_t kActorFell = 0x10;  // the acting combatant is knocked out; the battle may be over
inline constexpr int16_t kFollowUp = 0x20;   // a follow-up attack runs
inline constexpr int16_t kAilmentShown = 0x40;
inline constexpr int16_t kCritical = 0x100;
inline constexpr int16_t kFlash = 0x200;  // a white flash is asked for (a critical hit shows one)
inline constexpr int16_t kCallReady = 0x400;
inline constexpr int16_t kRecoveryShown = 0x1000;
}  // namespace other

// -------------------------------------------------------- btl_moji_flg
// The battle text word.
namespace moji {
inline constexpr int32_t kHeld = 0x1;
inline constexpr int32_t kCallShown = 0x2;   // an enemy call's line holds the flow
inline constexpr int32_t kPreemptive = 0x4;  // the opening caption of a pre-emptive strike
inline constexpr int32_t kSurprised = 0x8;   // the opening caption of a surprise attack
inline constexpr int32_t kCaptionHold = kPreemptive | kSurprised;  // these hold the battle flow back
inline constexpr int32_t kLostTurn = 0x10;                         // paralysed: loses the turn
inline constexpr int32_t kFatigued = 0x20;
inline constexpr int32_t kCountdown = 0x80;
inline constexpr int32_t kWin = 0x100;
inline constexpr int32_t kTargetName = 0x200;  // the target's name is asked for; cleared by the flow
inline constexpr int32_t kSpeech = 0x400;
inline constexpr int32_t kMarkInAction = 0x800;
inline constexpr int32_t kConfused = 0x1000;
inline constexpr int32_t kNoTargetName = 0x2000;  // a refusal shows instead of the target's name
inline constexpr int32_t kAsleep = 0x80000;
inline constexpr int32_t kOther = 0x100000;
inline constexpr int32_t kHold = 0x2000000;
inline constexpr int32_t kItemMessage = 0x4000000;
}  // namespace moji

// The combatants' words (btl_chr_flg … btl_chr_stat) are in combatant_flags.h.

}  // namespace game
