// The model-slot state of the game object: the templates cached by name, the
// instance of every model slot with its clip counters and deletion mark, the
// resource names of the model textures, and the camera of the 3D view open
// now.  Part of gameSystem.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codes/capacities.h"
#include "base/draw_work.h"
#include "platform/platform.h"

namespace game {

inline constexpr int kModelTexFirst = 100;  // model textures: texture slots 100-152
inline constexpr int kModelTexLast = 152;

struct ModelWork {
  // Templates by the slot that loaded them, and the resource name each was
  // read from.  A name is empty until the slot first loads, and the released
  // mark (one character of code 0, which names no resource) after a release.
  std::array<platform::ModelId, cap::kModelTemplates> gobj3d_tbl{};
  std::array<std::string, cap::kModelSlots> keep_read_fbx_name{};
  // The instance of each slot, and its mark for the sweep.
  std::array<platform::ObjectId, cap::kModelSlots> cobj_data_obj{};
  std::array<bool, cap::kModelSlots> cobj_data_del_flg{};
  // Step-counted clip position, start, end and hold of each slot.
  std::array<int16_t, cap::kModelSlots> cobj_ani_tim{};
  std::array<int16_t, cap::kModelSlots> cobj_ani_st{};
  std::array<int16_t, cap::kModelSlots> cobj_ani_ed{};
  std::array<int16_t, cap::kModelSlots> cobj_ani_stop{};
  std::array<uint8_t, cap::kModelSlots> cobj_ani_type{};
  std::array<bool, cap::kModelSlots> cobj_ani_loop_flg{};
  // A slot's scale growing to a size: the scale it grows from, the size,
  // and the steps gone and in all (0: not growing).
  std::array<platform::V3, cap::kModelSlots> cobj_scl_from{};
  std::array<platform::V3, cap::kModelSlots> cobj_scl_to{};
  std::array<int16_t, cap::kModelSlots> cobj_scl_tim{};
  std::array<int16_t, cap::kModelSlots> cobj_scl_len{};
  // The PNG resource loaded into each texture slot for a model, "" none.
  std::array<std::string, kTexSlots> keep_read_tex_name{};

  // The camera of the 3D view opened last, as it was handed to the renderer;
  // the battle projects its models to the screen through it.
  platform::SceneCamera g3d_cam{};
};

}  // namespace game
