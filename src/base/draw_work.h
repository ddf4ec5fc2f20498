// The drawing state of the game object: the request list of the open camera
// layer, the layers themselves, the logical screen and its clip rectangle,
// the texture slots and the material cache.  Part of gameSystem.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "base/records.h"
#include "platform/platform.h"

namespace game {

inline constexpr int kReqMax = 2000;     // draw requests a layer
inline constexpr int kSubMeshMax = 200;  // runs of one material a layer
inline constexpr int kLayerMax = 7;      // camera layers 1-7
inline constexpr int kTexSlots = static_cast<int>(cap::kTextureSlots);
inline constexpr int kMaterialMax = 200;
inline constexpr int kClipStack = 10;
inline constexpr int kFontTexSlot = 199;  // the glyph atlas
inline constexpr int kSysTexSlot = 60;    // system textures 0-11 in slots 60-71

struct Vec2 {
  float x = 0, y = 0;
};

// The pending glyph requests of the open layer, keyed by the request index
// each one reserved and kept in the order they were made.  Room for every
// index of a layer, so drawing text never allocates.
struct FontStrReqDict {
  std::array<FontStrReqPos, kReqMax> pos{};
  std::array<bool, kReqMax> used{};
  std::array<int16_t, kReqMax> keys{};  // in insertion order
  int32_t count = 0;

  // The entry under `key` (0 to kReqMax - 1), made when missing.
  FontStrReqPos& add(int32_t key) {
    if (!used[key]) {
      used[key] = true;
      keys[count++] = static_cast<int16_t>(key);
    }
    return pos[key];
  }
  bool contains(int32_t key) const { return key >= 0 && key < kReqMax && used[key]; }
  int32_t size() const { return count; }
  bool empty() const { return count == 0; }
  void clear() {
    for (int32_t i = 0; i < count; ++i) used[keys[i]] = false;
    count = 0;
  }
};

struct DrawWork {
  // The request list of the layer being filled.
  int32_t req_cnt = 0;
  std::array<int32_t, kReqMax> req_tno{};
  std::array<std::array<Vec3, 4>, kReqMax> req_vert{};
  std::array<std::array<Vec2, 4>, kReqMax> req_uv{};
  std::array<std::array<Color4, 4>, kReqMax> req_col{};
  std::array<int32_t, kReqMax> req_vcnt{};
  std::array<int32_t, kReqMax> req_flg{};
  std::array<int32_t, kReqMax> req_mtl{};

  // The runs of the last flush.
  std::array<int32_t, kSubMeshMax> mtl_tcnt{};
  std::array<int32_t, kSubMeshMax> mtl_flg{};
  std::array<int32_t, kSubMeshMax> mtl_tno{};
  std::array<int32_t, kSubMeshMax> mtl_s{};

  // The mesh a flush hands to the renderer, built in place.
  std::array<platform::MeshVertex, kReqMax * 4> mesh_vert{};
  std::array<uint16_t, kReqMax * 6> mesh_index{};
  std::array<platform::SubMesh, kSubMeshMax> mesh_sub{};

  // The size of the texture a texture rectangle last asked for (0 none),
  // kept for the step, and the inverses of its sides that are exact (powers
  // of two; 0 for others).
  platform::TextureId uv_size_texture = 0;
  int32_t uv_size_w = 0, uv_size_h = 0;
  float uv_size_inverse_w = 0, uv_size_inverse_h = 0;

  Color4 req_col2{0, 0, 0, 1};  // current drawing colour
  float pofs = 0;               // texel inset of texture rectangles
  float draw_pofs = 0;          // offset taken off every quad and glyph

  // Camera layers.
  std::array<platform::CameraId, kLayerMax + 1> gcam_tbl{};
  std::array<platform::MeshId, kLayerMax + 1> gobj2d_tbl{};
  platform::CameraId gcam = 0;
  platform::MeshId gobj2d = 0;
  int32_t cam_layer = 1;
  int32_t end_cam_layer = 1;
  int32_t g3d_req_cnt = 0;
  std::array<float, kLayerMax + 1> layer_zoom{};
  uint8_t zoom_normal_flg = 0;

  // The logical screen and its letterbox.
  float view_scale = 1, view_x = 0, view_y = 0;
  int32_t disp_width = 960, disp_height = 640;
  int32_t screen_width = 960, screen_height = 640;
  int32_t screen_ofx = 0, screen_ofy = 0;
  float draw_ofx = 0, draw_ofy = 0;
  int32_t disp_size_ofs = 0;
  uint8_t screen_rotate = 0;
  int32_t draw_pos_bai_flg = 0, draw_cut_bai_flg = 0;
  int32_t fonty = 0;

  // Clipping.
  bool clip_enable_flg = false;
  int32_t clip_x = 0, clip_y = 0, clip_w = 0, clip_h = 0;
  std::array<std::array<int32_t, 4>, kClipStack> save_clip{};
  int32_t save_clip_idx = 0;

  // Text.
  std::array<platform::Font*, 1> tex_font_res{};  // the loaded font; nullptr while there is none
  int16_t font_render_flg = 0;                    // 1: the font had its glyphs before being asked
  FontStrReqDict font_str_req_dict;
  int32_t font_size = 48;  // text size in pixels; glyph metrics are at 48
  bool bold_flg = false;   // bold outline of the core drawer (never switched on)
  int32_t bold_type = 0;
  int32_t bold_col = 0;
  std::unordered_map<int32_t, char16_t> uni;       // Shift-JIS code -> UTF-16 code unit
  std::array<char32_t, kReqMax> font_req_chars{};  // what a flush asks the font for

  // Texture slots and the material cache.
  std::array<platform::TextureId, kTexSlots> tex_tbl{};
  std::array<bool, kTexSlots> cobj_tex_del_flg{};
  std::array<platform::MaterialId, kMaterialMax> mtl_tbl{};
  std::unordered_map<int64_t, int32_t> mtl_dict;
  int32_t mtl_idx = 0;
  // Resource names of the system textures: the pad's pictures, then the
  // start image (whose name image_set_tbl completes).
  std::array<std::string_view, 12> texture_tbl{
      "sousa_button", "sousa_button_push", "sousa_key",      "key_right",   "key_up",        "key_left",
      "key_down",     "key_right_up",      "key_right_down", "key_left_up", "key_left_down", "default_"};

  // Requests, runs, layers and clip pushes refused because their table was
  // full; debug builds stop at the first one unless told not to.
  int32_t limit_drops = 0;
  bool limit_assert = true;
};

}  // namespace game
