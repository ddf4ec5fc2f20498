// The 200 texture slots and the material cache.  Slots 0-59 hold the image
// sets, 60-71 the system textures, 100-152 the model textures and 199 the
// glyph atlas.  A material is made once per combination of render states and
// texture slot and kept for the whole run.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/platform.h"

namespace game {

struct gameSystem;

// Decodes PNG bytes into slot `no`, point filtered when `type` is 0, else
// bilinear.  Returns `no` (the slot stays empty when the bytes are no
// picture), or -1 for a slot number outside 0-199.
int32_t makeTexture(gameSystem& gs, int32_t no, std::span<const uint8_t> buff, int32_t type);
// The same from the packaged data file `name`, read through the shared
// buffer; leaves the slot's deletion mark alone.
int32_t makeTexture(gameSystem& gs, int32_t no, std::string_view name, int32_t type);
// Loads the packaged image `name` into slot `no` (always bilinear, `type` is
// not used).  Returns `no` also when there is no such image (the slot is
// then empty); -1 for a slot number outside 0-199.
int32_t makeTexture_png(gameSystem& gs, int32_t no, std::string_view name, int32_t type = 0);
// Empty slot `no`: deleteTexture for the textures decoded from bytes,
// deleteTexture2 for those loaded by name.
void deleteTexture(gameSystem& gs, int32_t no);
void deleteTexture2(gameSystem& gs, int32_t no);
// Pixel size of slot `no`; 0 for an empty slot or a number outside 0-199.
int32_t tex_getWidth(gameSystem& gs, int32_t no);
int32_t tex_getHeight(gameSystem& gs, int32_t no);
// Loads system texture `idx` (0-11) into slot 60 + idx and notes the slot in
// SHARED_DATA.sys_tex_font.
void image_set_tbl(gameSystem& gs, int32_t idx);

// The cached material of the render-state indexes and texture slot `tno`,
// made on first use; a textured one is pointed at the slot's texture on
// every call.  `reset_mode` not 0 remakes a known material in place.
// 0 when there is no such shader or the cache is full.
platform::MaterialId makeMaterial(gameSystem& gs, int32_t properties_idx, int32_t zwrite_idx,
                                  int32_t dblend_idx, int32_t cull_idx, int32_t bind_idx, int32_t combine_idx,
                                  int32_t light_idx, int32_t tno, int32_t reset_mode);
// The cache key of a combination.
int64_t material_key(int32_t properties_idx, int32_t zwrite_idx, int32_t dblend_idx, int32_t cull_idx,
                     int32_t bind_idx, int32_t combine_idx, int32_t light_idx, int32_t tno);
// A new material from the shader named after the indexes; 0 unless culling
// is 1 and lighting 0.
platform::MaterialId loadMaterial(gameSystem& gs, int32_t properties_idx, int32_t zwrite_idx,
                                  int32_t dblend_idx, int32_t cull_idx, int32_t bind_idx, int32_t combine_idx,
                                  int32_t light_idx);

// The screen capture: the last frame shown, at the display's pixel size,
// as a new texture in slot 198 (kCaptureSlot), whatever the slot held
// before.  Returns 198, or -1 with the slot left empty when the renderer
// keeps no picture of its frames (the headless one never does).
inline constexpr int32_t kCaptureSlot = 198;
int32_t screen_capture(gameSystem& gs);
// Forgets the screen capture.
void screen_capture_delete(gameSystem& gs);

// System texture `idx` into the first empty slot of 60-197; the slot or -1.
int32_t FontReq(gameSystem& gs, int32_t idx);
void FontFree(gameSystem& gs, int32_t no);
// Forgets every material but keeps the keys and the next index.
void deleteMaterial(gameSystem& gs);
// 1 for the two additive monster materials, else 0.
int32_t KasanMaterialChk(gameSystem& gs, std::string_view mat_name);

}  // namespace game
