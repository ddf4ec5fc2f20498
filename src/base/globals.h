// Engine constants (Def), host-mode names (En) and the process-wide globals
// (Wk) that the frame host and the engine-facing code share.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct gameSystem;

namespace Def {
inline constexpr int32_t NUL = -1;  // none; the start value of Wk.GameMode
inline constexpr int32_t FPS = 30;  // game steps per second
inline constexpr int32_t TexMax = 80;
inline constexpr int32_t SprMax = 1200;
inline constexpr int32_t FontSprMax = 256;
inline constexpr int32_t FillSprMax = 256;
inline constexpr int32_t MAP_PARTS_MAX = 256;
inline constexpr int32_t TEXT_FLG_SHADOW = 1;
inline constexpr int32_t SPR_BLEND_NORMAL = 0;
inline constexpr int32_t SPR_BLEND_HALF = 1;
inline constexpr int32_t SPR_BLEND_ADD = 2;
inline constexpr int32_t SPR_BLEND_LIGHT_OFF = 3;
// Stages of the image reload after a pause.
inline constexpr int32_t IMG_MAP_SET_BTL = 0;
inline constexpr int32_t IMG_MAP_SET_FONT = 1;
inline constexpr int32_t IMG_MAP_SET_JYOU = 2;
inline constexpr int32_t IMG_MAP_SET_HIJYOU = 3;
inline constexpr int32_t IMG_MAP_SET_MAX = 4;
inline constexpr int32_t TexPar = 100;
}  // namespace Def

// Host modes (Wk.GameMode).
enum En : int32_t {
  GameModeinit = 0,       // first step: load the start image
  GameModeInitStart = 1,  // the start-up splash
  GameModeStart = 2,      // running: one game step per step
};

// Handle of an object of the 3D scene; -1 is none.
using SceneHandle = int32_t;
inline constexpr SceneHandle kNoSceneObject = -1;

// Process globals, one set per running game.
struct Wk {
  int32_t GameMode = Def::NUL;
  std::string app_dir;                       // the application's data folder; the frame host leaves it empty
  SceneHandle base_camera = kNoSceneObject;  // "MainCamera"
  SceneHandle main_camear = kNoSceneObject;  // its camera
  int32_t sys_error_flg = 0;
  gameSystem* game_system = nullptr;  // set once by the frame host
  SceneHandle touch_particle = kNoSceneObject;
  int32_t mv_req_flg = 0;
  int32_t rnd_num = 13;  // state of the frame host's small generator
};

}  // namespace game
