/*
 * Fills, empties and measures the texture slots of gs.tex_tbl, where id 0 means an empty slot, and
 * builds and caches materials. The loaders empty a slot before they store a new texture in it.
 * makeMaterial turns its indexes into a key, finds an index into mtl_tbl through mtl_dict, and
 * calls loadMaterial when the key is unknown. It reads tex_tbl anew for textured materials, so a
 * slot can be reloaded without remaking them.
 */
#include "graphics/textures.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/draw.h"

namespace game {

namespace {

bool slot_ok(int32_t no) {
  return no >= 0 && no < kTexSlots;
}

// Releases whatever slot `no` holds; both kinds of texture are the
// renderer's to destroy.
void release_slot(gameSystem& gs, int32_t no) {
  if (!slot_ok(no) || gs.tex_tbl[no] == 0) return;
  gs.host.pf.renderer.destroy_texture(gs.tex_tbl[no]);
  // Clearing the id makes a second release do nothing and keeps a destroyed texture from being
  // handed to a material later.
  gs.tex_tbl[no] = 0;
}

bool slot_size(gameSystem& gs, int32_t no, int& w, int& h) {
  if (!slot_ok(no) || gs.tex_tbl[no] == 0) return false;
  return gs.host.pf.renderer.texture_size(gs.tex_tbl[no], w, h);
}

}  // namespace

// -------------------------------------------------------------- texture slots

int32_t makeTexture(gameSystem& gs, int32_t no, std::span<const uint8_t> buff, int32_t type) {
  if (!slot_ok(no)) return -1;
  deleteTexture(gs, no);
  // Bytes that are no picture leave the slot empty.
  gs.tex_tbl[no] = gs.host.pf.renderer.create_texture(buff, type != 0);
  gs.cobj_tex_del_flg[no] = false;
  return no;
}

int32_t makeTexture(gameSystem& gs, int32_t no, std::string_view name, int32_t type) {
  if (!slot_ok(no)) return -1;
  int length = 0;
  // Read before the old texture goes; the span below is cut to the `length` this read reports, not
  // to the size of the shared buffer.
  const sysFile::Buffer& buff = gs.host.sys_file.fread_buff(name, length);
  deleteTexture(gs, no);
  gs.tex_tbl[no] = gs.host.pf.renderer.create_texture(
      std::span<const uint8_t>(buff.data(), static_cast<size_t>(length)), type != 0);
  return no;
}

int32_t makeTexture_png(gameSystem& gs, int32_t no, std::string_view name, int32_t /*type*/) {
  if (!slot_ok(no)) return -1;
  deleteTexture2(gs, no);
  std::vector<uint8_t> bytes;
  if (gs.host.pf.resources.read_all(platform::ResKind::Image, name, bytes)) {
    gs.tex_tbl[no] = gs.host.pf.renderer.create_texture(bytes, true);
  }
  gs.cobj_tex_del_flg[no] = false;
  return no;
}

void deleteTexture(gameSystem& gs, int32_t no) {
  release_slot(gs, no);
}

void deleteTexture2(gameSystem& gs, int32_t no) {
  release_slot(gs, no);
}

int32_t tex_getWidth(gameSystem& gs, int32_t no) {
  int w = 0, h = 0;
  return slot_size(gs, no, w, h) ? w : 0;
}

int32_t tex_getHeight(gameSystem& gs, int32_t no) {
  int w = 0, h = 0;
  return slot_size(gs, no, w, h) ? h : 0;
}

int32_t screen_capture(gameSystem& gs) {
  deleteTexture(gs, kCaptureSlot);
  auto& r = gs.host.pf.renderer;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!r.capture(rgba, w, h) || w <= 0 || h <= 0) return -1;
  const platform::TextureId t = r.create_texture_rgba(w, h, false);
  if (t == 0) return -1;
  // The frame comes row by row from the top; texture rows count from the
  // bottom.
  const size_t row = static_cast<size_t>(w) * 4;
  // Swaps rows pairwise inside the buffer. With h = 5, rows 0 and 4, then 1 and 3 change places,
  // and the middle row 2 stays.
  for (int y = 0; y < h / 2; ++y) {
    auto top = rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(y));
    auto bottom = rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(h - 1 - y));
    std::swap_ranges(top, top + static_cast<ptrdiff_t>(row), bottom);
  }
  r.update_texture(t, 0, 0, w, h, rgba);
  gs.tex_tbl[kCaptureSlot] = t;
  gs.cobj_tex_del_flg[kCaptureSlot] = false;
  return kCaptureSlot;
}

void screen_capture_delete(gameSystem& gs) {
  deleteTexture(gs, kCaptureSlot);
}

void image_set_tbl(gameSystem& gs, int32_t idx) {
  if (idx < 0 || idx >= static_cast<int32_t>(gs.texture_tbl.size())) return;
  std::string name(gs.texture_tbl[idx]);
  if (idx == 11) {
    // The start image: one of three by the second of the clock, 1 for
    // seconds 0-9 and 30-39, 2 for 10-19 and 40-49, 3 for the rest.  The
    // machine gives us no wall clock, so the second is that of the time
    // since start-up.
    if (!gs.japan) name = "e" + name;
    // Whole seconds within the minute: 83000 ms gives 83, then 23, and 23 / 10 % 3 + 1 picks image
    // 3.
    const int64_t second = gs.host.pf.clock.now_ms() / 1000 % 60;
    name += std::to_string(second / 10 % 3 + 1);
  }
  gs.shared_data->sys_tex_font[idx] = makeTexture_png(gs, kSysTexSlot + idx, name);
}

// ------------------------------------------------------------ material cache

int64_t material_key(int32_t properties_idx, int32_t zwrite_idx, int32_t dblend_idx, int32_t cull_idx,
                     int32_t bind_idx, int32_t combine_idx, int32_t light_idx, int32_t tno) {
  // One decimal digit per state, the slot in the last three: dblend 2, cull 1, bind 1, the other
  // states 0 and slot 105 give 11200105. Keys stay distinct only while each state is 0-9 and the
  // slot 0-999. Seven digits times 1000 need the 64 bits.
  const int64_t states = int64_t{properties_idx} + int64_t{zwrite_idx * 10} + int64_t{dblend_idx * 100} +
                         int64_t{cull_idx * 1000} + int64_t{bind_idx * 10000} +
                         int64_t{combine_idx * 100000} + int64_t{light_idx * 1000000};
  return states * 1000 + tno;
}

platform::MaterialId makeMaterial(gameSystem& gs, int32_t properties_idx, int32_t zwrite_idx,
                                  int32_t dblend_idx, int32_t cull_idx, int32_t bind_idx, int32_t combine_idx,
                                  int32_t light_idx, int32_t tno, int32_t reset_mode) {
  const int64_t key =
      material_key(properties_idx, zwrite_idx, dblend_idx, cull_idx, bind_idx, combine_idx, light_idx, tno);
  int32_t a = -1;
  auto it = gs.mtl_dict.find(key);
  if (reset_mode != 0 && it != gs.mtl_dict.end()) {
    a = it->second;
    gs.mtl_tbl[a] = 0;
    gs.mtl_dict.erase(it);
    // The erased iterator is no longer valid; end() sends the code below down the path of an
    // unknown key, which reuses index `a`.
    it = gs.mtl_dict.end();
  }
  platform::MaterialId m = 0;
  if (it != gs.mtl_dict.end()) {
    // This can be 0, and a hit does not try the shader again; only a `reset_mode` other than 0
    // does.
    m = gs.mtl_tbl[it->second];
  } else {
    // A remade material keeps its index, so only a new key can meet the limit.
    if (a == -1) {
      if (gs.mtl_idx >= kMaterialMax) {
        limit_exceeded(gs, "materials");
        return 0;
      }
      a = gs.mtl_idx++;
    }
    // A shader that is missing gives no material, kept under its key all the same.
    m = loadMaterial(gs, properties_idx, zwrite_idx, dblend_idx, cull_idx, bind_idx, combine_idx, light_idx);
    gs.mtl_dict.emplace(key, a);
    gs.mtl_tbl[a] = m;
  }
  // Every call, so that a slot loaded again since shows its new texture.
  if (bind_idx == 1 && m != 0) {
    gs.host.pf.renderer.set_material_texture(m, slot_ok(tno) ? gs.tex_tbl[tno] : 0);
  }
  return m;
}

platform::MaterialId loadMaterial(gameSystem& gs, int32_t /*properties_idx*/, int32_t zwrite_idx,
                                  int32_t dblend_idx, int32_t cull_idx, int32_t bind_idx, int32_t combine_idx,
                                  int32_t light_idx) {
  if (cull_idx != 1 || light_idx != 0) return 0;
  std::string name;
  // Indexes without influence on the shader stay out of the name: zwrite 0, dblend 2, bind 1,
  // combine 3 give "zw0db2bi1co3", while zwrite 1, dblend 2, bind 0 give "db2bi0".
  if (zwrite_idx == 0) name += "zw" + std::to_string(zwrite_idx);
  name += "db" + std::to_string(dblend_idx) + "bi" + std::to_string(bind_idx);
  if (bind_idx == 1) name += "co" + std::to_string(combine_idx);
  return gs.host.pf.renderer.create_material(name);
}

// ------------------------------------------------------ the older calls

int32_t FontReq(gameSystem& gs, int32_t idx) {
  if (idx < 0 || idx >= static_cast<int32_t>(gs.texture_tbl.size())) return -1;
  // Stops below the capture slot 198 and the glyph atlas in 199. A file that is no picture leaves
  // the slot empty, so the next call takes the same number again.
  for (int32_t no = kSysTexSlot; no <= 197; ++no) {
    if (gs.tex_tbl[no] == 0) return makeTexture(gs, no, gs.texture_tbl[idx], 1);
  }
  return -1;
}

void FontFree(gameSystem& gs, int32_t no) {
  deleteTexture(gs, no);
}

void deleteMaterial(gameSystem& gs) {
  gs.mtl_tbl.fill(0);
}

int32_t KasanMaterialChk(gameSystem& /*gs*/, std::string_view mat_name) {
  return mat_name == "mon08_2 (Instance)" || mat_name == "mon08_g_2 (Instance)" ? 1 : 0;
}

}  // namespace game
