// The game phases: the values of GameLib.gamPha (and of bk_gamPha, gamPhaMem
// and efe_end_next_pha, which hold a phase to enter later), one name each.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {
namespace pha {

inline constexpr int32_t kStartup = 0;            // start-up steps by gamMod
inline constexpr int32_t kVersion = 2;            // version text, splash released; falls into kLogoLoad
inline constexpr int32_t kLogoLoad = 3;           // logo image loaded
inline constexpr int32_t kLogo = 4;               // logo with fade and skip
inline constexpr int32_t kTitleSetup = 5;         // title set-up; falls into kTitleMenuSetup
inline constexpr int32_t kTitleMenuSetup = 6;     // title menu set-up; falls into kTitleMenu
inline constexpr int32_t kTitleMenu = 7;          // the title menu
inline constexpr int32_t kFieldMessage = 10;      // never entered; message code treats it as the field
inline constexpr int32_t kMapLoad = 11;           // free images, start the map-load list
inline constexpr int32_t kMapLoadWait = 12;       // spinner until the map is loaded
inline constexpr int32_t kField = 13;             // the field
inline constexpr int32_t kHelpSetup = 14;         // help set-up; falls into kHelp
inline constexpr int32_t kOptionSetup = 17;       // option set-up; falls into kOption
inline constexpr int32_t kHelp = 18;              // help screen from the title
inline constexpr int32_t kOption = 19;            // option screen from the title
inline constexpr int32_t kLoadSetup = 20;         // load set-up; falls into kLoad
inline constexpr int32_t kLoad = 21;              // load screen
inline constexpr int32_t kSaveSetup = 24;         // save set-up; falls into kSave
inline constexpr int32_t kSave = 25;              // save screen
inline constexpr int32_t kBattleBuild = 32;       // battle build: retry snapshot, images freed
inline constexpr int32_t kBattleBackdrop = 33;    // battle build: backgrounds
inline constexpr int32_t kBattle = 34;            // the battle step
inline constexpr int32_t kBattleRestore = 37;     // after battle: field restored
inline constexpr int32_t kGameOverSetup = 38;     // game over set-up; falls into kGameOver
inline constexpr int32_t kGameOver = 39;          // game over menu
inline constexpr int32_t kWorldMapSetup = 40;     // world map display set-up
inline constexpr int32_t kWorldMap = 41;          // world map display
inline constexpr int32_t kEnding = 44;            // ending credits
inline constexpr int32_t kBattleLeave = 47;       // after battle: blank step
inline constexpr int32_t kBattleImages = 49;      // battle build: save flags, battle images
inline constexpr int32_t kBattleReset = 52;       // battle build: battle state reset, party positions
inline constexpr int32_t kBattleEventSetup = 55;  // battle event set-up; falls into kBattleEvent
inline constexpr int32_t kBattleEvent = 56;       // battle event over the battle
inline constexpr int32_t kDifficulty = 57;        // difficulty choice of a new game
inline constexpr int32_t kBattleReturn = 71;      // after battle: field images and fonts
inline constexpr int32_t kBattleCharSet = 75;     // battle build: character set, six steps
inline constexpr int32_t kBattleCombatants = 76;  // battle build: combatants, opening roll
inline constexpr int32_t kBattleCameras = 77;     // battle build: cameras, battle music
inline constexpr int32_t kPointMenuSetup = 80;    // point menu set-up
inline constexpr int32_t kPointMenu = 81;         // point menu
inline constexpr int32_t kInquirySetup = 106;     // inquiry set-up; falls into kInquiry
inline constexpr int32_t kInquiry = 107;          // inquiry mail; falls into kTitleMenu

// efe_end_next_pha: no phase waits on the transition; and the transition has
// just entered its phase (the tail clears it).
inline constexpr int16_t kNoNextPhase = 0;
inline constexpr int16_t kNextPhaseEntered = -1;

struct PhaseName {
  int32_t phase;
  std::string_view name;
};

inline constexpr std::array<PhaseName, 42> kPhaseNames{{
    {kStartup, "startup"},
    {kVersion, "version"},
    {kLogoLoad, "logo_load"},
    {kLogo, "logo"},
    {kTitleSetup, "title_setup"},
    {kTitleMenuSetup, "title_menu_setup"},
    {kTitleMenu, "title_menu"},
    {kFieldMessage, "field_message"},
    {kMapLoad, "map_load"},
    {kMapLoadWait, "map_load_wait"},
    {kField, "field"},
    {kHelpSetup, "help_setup"},
    {kOptionSetup, "option_setup"},
    {kHelp, "help"},
    {kOption, "option"},
    {kLoadSetup, "load_setup"},
    {kLoad, "load"},
    {kSaveSetup, "save_setup"},
    {kSave, "save"},
    {kBattleBuild, "battle_build"},
    {kBattleBackdrop, "battle_backdrop"},
    {kBattle, "battle"},
    {kBattleRestore, "battle_restore"},
    {kGameOverSetup, "game_over_setup"},
    {kGameOver, "game_over"},
    {kWorldMapSetup, "world_map_setup"},
    {kWorldMap, "world_map"},
    {kEnding, "ending"},
    {kBattleLeave, "battle_leave"},
    {kBattleImages, "battle_images"},
    {kBattleReset, "battle_reset"},
    {kBattleEventSetup, "battle_event_setup"},
    {kBattleEvent, "battle_event"},
    {kDifficulty, "difficulty"},
    {kBattleReturn, "battle_return"},
    {kBattleCharSet, "battle_char_set"},
    {kBattleCombatants, "battle_combatants"},
    {kBattleCameras, "battle_cameras"},
    {kPointMenuSetup, "point_menu_setup"},
    {kPointMenu, "point_menu"},
    {kInquirySetup, "inquiry_setup"},
    {kInquiry, "inquiry"},
}};

}  // namespace pha

// The name of game phase `phase` for the state dump, or "unknown".
constexpr std::string_view phase_name(int32_t phase) {
  for (const pha::PhaseName& p : pha::kPhaseNames)
    if (p.phase == phase) return p.name;
  return "unknown";
}

// Whether `phase` is one of the game's phases.
constexpr bool phase_known(int32_t phase) {
  return phase_name(phase) != "unknown";
}

// The one door every change of the game phase goes through: `game_phase` is
// GameLib.gamPha.
constexpr void set_phase(int32_t& game_phase, int32_t phase) {
  game_phase = phase;
}

}  // namespace game
