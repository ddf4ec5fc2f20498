#include "host/image_sets.h"

#include <algorithm>
#include <array>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/draw_work.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/effect_place.h"
#include "data/tables/char_ptn_tables.h"
#include "data/tables/host_tables.h"
#include "data/tables/map_display_tables.h"
#include "field/map/floors.h"
#include "field/map/map_files.h"
#include "field/map/map_lookups.h"
#include "graphics/font.h"
#include "graphics/model3d.h"
#include "graphics/textures.h"
#include "script/busts.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kSysTexCount = 11;  // system textures 0-10, the pad's pictures

bool named_slot_ok(int32_t imgIdx) {
  return imgIdx >= 0 && imgIdx < kNamedImageSlots;
}
bool image_slot_ok(int32_t num) {
  return in_range(num, cap::kImageSlots);
}
int32_t current_map(const GameLib& app) {
  return app.scr_hensu[save_var::kMapNumber];
}

void unload_request(gameSystem& gs) {
  gs.host.gsys.res_unload_req_flg = 1;
}

// The menu bust sheets of characters 0-4, in character order.
constexpr std::array<const PtnSet*, 5> kMenuBusts{&st_bup00_set, &st_bup01_set, &st_bup02_set, &st_bup03_set,
                                                  &st_bup04_set};
// The kind of the overlay area of a map: the first element of its row of
// the field's area table (maps 1-32); -1, none, for the world maps.
int32_t top_obj_make_area_kind(GameLib&, int32_t map) {
  if (map < 1 || map > static_cast<int32_t>(top_obj_make_area_tbl.size())) return -1;
  const auto row = top_obj_make_area_tbl[static_cast<size_t>(map - 1)];
  return row.empty() ? -1 : row[0];
}

// Copies a rectangle list into the pattern table from pattern `ptnIdx` on,
// each pattern mapped to slot `imgIdx`.  With `cen_flg` a pattern takes six
// shorts, the last two a centre point that is halved into the effect
// centres from SHARED_DATA.cut_cen_idx on.  Nothing is written past the
// last pattern or the last centre.
void cut_patterns(gameSystem& gs, GameLib& app, int32_t imgIdx, std::span<const int16_t> tbl, int32_t ptnIdx,
                  bool cen_flg) {
  if (tbl.empty() || !in_range(ptnIdx, cap::kPatternIndex)) return;
  if (gs.shared_data->all_img[imgIdx] == -1) return;
  const size_t stride = cen_flg ? 6 : 4;
  size_t p = static_cast<size_t>(ptnIdx), q = 4 * p;
  SHARED_DATA& sd = *gs.shared_data;
  size_t c = sd.cut_cen_idx >= 0 ? static_cast<size_t>(sd.cut_cen_idx) : sd.efe_tex_center.size();
  for (size_t i = 0; i < tbl.size(); ++i) {
    const size_t k = i % stride;
    if (k == 0) {
      if (p >= app.all_idx.size()) return;
      app.all_idx[p++] = static_cast<int16_t>(imgIdx);
    }
    if (k < 4) {
      app.all_ptn[q++] = tbl[i];
    } else if (c < sd.efe_tex_center.size()) {
      sd.efe_tex_center[c++] = static_cast<int16_t>(tbl[i] / 2);
    }
  }
}

// Decodes picture bytes into the texture of slot `imgIdx`; the slot stays
// empty when they do not decode.
void decoded_into_slot(gameSystem& gs, int32_t imgIdx, std::span<const uint8_t> bytes) {
  const int32_t no = makeTexture(gs, imgIdx, bytes, 1);
  gs.shared_data->all_img[imgIdx] = no >= 0 && gs.tex_tbl[no] != 0 ? no : -1;
  gs.img_load_type[imgIdx] = 0;
}

void mark_loaded(GameLib& app, int32_t imgIdx) {
  if (named_slot_ok(imgIdx)) app.img_type_tbl[imgIdx] = 1;
}

constexpr std::array<uint32_t, 256> make_crc_table() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = make_crc_table();

uint32_t be32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}

bool bytes_are(std::span<const uint8_t> b, size_t at, std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (b[at + i] != static_cast<uint8_t>(s[i])) return false;
  return true;
}

}  // namespace

std::string image_set_name(std::string_view root, int32_t num) {
  std::string digits = std::to_string(num < 0 ? -static_cast<int64_t>(num) : num);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  std::string name(root);
  name += '_';
  if (num < 0) name += '-';
  return name + digits;
}

std::string palette_file_name(int32_t pal) {
  return image_set_name("set", pal + 9999);
}

// ------------------------------------------------------------ palette swap

uint32_t png_crc32(std::span<const uint8_t> bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool png_palette_swap(std::span<uint8_t> png, std::span<const uint8_t> pal) {
  // Signature (8), the header chunk (4 + 4 + 13 + 4), then the palette
  // chunk's length and type: its colours start at byte 41.
  constexpr size_t kPlteType = 37, kColours = 41;
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.size() < kColours || !bytes_are(png, 0, kSignature)) return false;
  if (be32(png, 8) != 13 || !bytes_are(png, 12, "IHDR") || !bytes_are(png, kPlteType, "PLTE")) return false;
  const uint32_t len = be32(png, 33);
  if (len == 0 || len % 3 != 0 || len > 256 * 3 || png.size() - kColours < size_t{len} + 4) return false;
  const size_t n = pal.size();
  const bool colours_only = n > 0 && n % 3 == 0 && n <= len;
  const bool with_crc = n == size_t{len} + 4;
  if (!colours_only && !with_crc) return false;
  std::copy_n(pal.begin(), std::min<size_t>(n, len), png.begin() + kColours);
  const uint32_t crc = png_crc32(png.subspan(kPlteType, 4 + size_t{len}));
  for (size_t i = 0; i < 4; ++i) png[kColours + len + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  return true;
}

// ----------------------------------------------------------------- loaders

void java_image_ptn_set_file_png(gameSystem& gs, GameLib& app, std::string_view file, int32_t imgIdx,
                                 std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t /*pal*/,
                                 bool cen_flg) {
  if (!named_slot_ok(imgIdx)) return;
  Iimage_free(gs, imgIdx);
  gs.shared_data->all_img[imgIdx] = makeTexture_png(gs, imgIdx, file);
  gs.img_load_type[imgIdx] = 1;
  cut_patterns(gs, app, imgIdx, ptnTbl, ptnIdx, cen_flg);
}

void java_image_ptn_set_file(gameSystem& gs, GameLib& app, std::string_view file, int32_t imgIdx,
                             std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t pal, bool cen_flg) {
  if (!named_slot_ok(imgIdx)) return;
  Iimage_free(gs, imgIdx);
  // The picture stays in the shared read buffer until it is decoded; the
  // palette file has a buffer of its own.
  sysFile::Buffer& buff = *gs.host.sys_file.buff;
  const int64_t length = gs.host.pf.resources.read(platform::ResKind::Image, file, buff);
  unload_request(gs);
  if (length <= 0) return;
  const std::span<uint8_t> png(buff.data(), static_cast<size_t>(length));
  if (pal != kNoPalette) {
    std::array<uint8_t, 256 * 3 + 4> colours{};
    const int64_t n = gs.host.pf.resources.read(platform::ResKind::Data, palette_file_name(pal), colours);
    if (n > 0) png_palette_swap(png, std::span<const uint8_t>(colours.data(), static_cast<size_t>(n)));
  }
  decoded_into_slot(gs, imgIdx, png);
  cut_patterns(gs, app, imgIdx, ptnTbl, ptnIdx, cen_flg);
}

void image_ptn_set_name_png(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx,
                            std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t num, int32_t pal) {
  java_image_ptn_set_file_png(gs, app, image_set_name(name, num), imgIdx, ptnTbl, ptnIdx, pal, false);
  mark_loaded(app, imgIdx);
}

void image_ptn_set_name_pngE(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx,
                             std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t num, int32_t pal) {
  if (gs.japan) {
    image_ptn_set_name_png(gs, app, name, imgIdx, ptnTbl, ptnIdx, num, pal);
    return;
  }
  std::string english = "e";
  english += name;
  image_ptn_set_name_png(gs, app, english, imgIdx, ptnTbl, ptnIdx, num, pal);
}

void image_ptn_set_name(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx,
                        std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t num, int32_t pal) {
  java_image_ptn_set_file(gs, app, image_set_name(name, num), imgIdx, ptnTbl, ptnIdx, pal,
                          app.cut_cen_data_flg);
  mark_loaded(app, imgIdx);
}

int32_t image_set_png(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx) {
  if (!named_slot_ok(imgIdx)) return -1;
  java_image_ptn_set_file_png(gs, app, name, imgIdx, {}, -1, kNoPalette, false);
  const int32_t no = gs.shared_data->all_img[imgIdx];
  if (no != -1) app.img_type_tbl[imgIdx] = 1;
  return no;
}

void image_ptn_set_list(gameSystem& gs, GameLib& app, const PtnSet& set) {
  if (set.english) {
    image_ptn_set_name_pngE(gs, app, set.root, set.slot, set.ptn, set.base, set.num, kNoPalette);
  } else {
    image_ptn_set_name_png(gs, app, set.root, set.slot, set.ptn, set.base, set.num, kNoPalette);
  }
}

void menu_bup_img_set(gameSystem& gs, GameLib& app) {
  for (const PtnSet* set : kMenuBusts) image_ptn_set_list(gs, app, *set);
}

void menu_bup_img_reset(gameSystem& gs, GameLib& app) {
  const int32_t c = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + 5)];
  if (c >= 0 && c < static_cast<int32_t>(kMenuBusts.size()))
    image_ptn_set_list(gs, app, *kMenuBusts[static_cast<size_t>(c)]);
}

// ---------------------------------------------------------------- releases

void Iimage_free(gameSystem& gs, int32_t num) {
  if (!image_slot_ok(num)) return;
  int32_t& tex = gs.shared_data->all_img[num];
  if (tex == -1) return;
  if (gs.img_load_type[num] == 1) {
    deleteTexture2(gs, tex);
  } else {
    deleteTexture(gs, tex);
  }
  tex = -1;
  gs.img_load_type[num] = 0;
  unload_request(gs);
}

void image_delete(gameSystem& gs, GameLib& app, int32_t imgIdx) {
  Iimage_free(gs, imgIdx);
  if (named_slot_ok(imgIdx)) app.img_type_tbl[imgIdx] = 0;
}

void ctl_img_free(gameSystem& gs, GameLib& app) {
  bup_init(gs, app);
  Iimage_free(gs, 4);
  Iimage_free(gs, 3);
}

void btl_chr_img_init(gameSystem& gs, GameLib& app) {
  for (int32_t slot : {17, 18, 32, 7}) Iimage_free(gs, slot);
  for (int32_t slot = 23; slot <= 31; ++slot) Iimage_free(gs, slot);
  app.mst_img_tbl.fill(-1);
  // Every character that can fight has its model slot, 6 and 7 included.
  for (int32_t no = 0; no <= 7; ++no) deleteGameObjectRec(gs, no);
  if (app.btl_short_cut_num <= 15) {
    for (int32_t no = 8; no <= 13; ++no) deleteGameObjectRec(gs, no);
    for (int32_t no = 108; no <= 113; ++no) deleteTexRec(gs, no);
  }
  // The effects the battle held (charge marks, the boss glow) end with its
  // images: a mark forgotten here would loop on unseen.
  btl_held_effects_end(gs, app);
  keep_read_tex_name_reset(gs);
}

void map_chr_img_free(gameSystem& gs, GameLib&) {
  for (int32_t slot : {0, 12, 13, 14, 15, 16}) Iimage_free(gs, slot);
}

void app_image_load(gameSystem& gs, GameLib&) {
  for (int32_t i = 0; i < kSysTexCount; ++i) image_set_tbl(gs, i);
}

void app_image_delate(gameSystem& gs, GameLib&) {
  auto& tex = gs.shared_data->sys_tex_font;
  for (size_t i = 0; i < static_cast<size_t>(kSysTexCount); ++i) {
    if (tex[i] != -1) deleteTexture2(gs, tex[i]);
    tex[i] = -1;
  }
  unload_request(gs);
}

// ------------------------------------------------------------ fixed groups

namespace {

// The interface sheets every screen draws from.
void interface_sheets(gameSystem& gs, GameLib& app) {
  image_ptn_set_list(gs, app, sys00_set);
  image_ptn_set_list(gs, app, gs.japan ? sys01_set : e_sys01_set);
  image_ptn_set_list(gs, app, sys03_set);
}

void resident_sets(gameSystem& gs, GameLib& app) {
  image_ptn_set_name_png(gs, app, "set1", 39, {}, -1, 27, kNoPalette);
  interface_sheets(gs, app);
}

void system_textures(gameSystem& gs) {
  app_image_load(gs, gs.app());
}

void clouds(gameSystem& gs, GameLib& app, bool world) {
  if (world) {
    image_ptn_set_name_png(gs, app, "set1", 11, {}, -1, 22, kNoPalette);
    image_ptn_set_list(gs, app, kumo01_set);
  } else {
    image_ptn_set_name_png(gs, app, "set1", 11, {}, -1, 20, kNoPalette);
    const int32_t kind = top_obj_make_area_kind(app, current_map(app));
    image_ptn_set_list(gs, app, kind == 2 || kind == 3 ? kumo02_set : kumo00_set);
  }
  if (app.map_op_del_flg) {
    image_ptn_set_name_png(gs, app, "set1", 39, {}, -1, 27, kNoPalette);
    menu_bup_img_reset(gs, app);
    system_textures(gs);
  }
}

}  // namespace

void char_font_set(gameSystem& gs, GameLib& app, int32_t flg) {
  if (flg & 1) {
    resident_sets(gs, app);
    // The map is drawn in cells of 60, as many as cover the screen.
    app.map_cel_size = grid::kCell;
    app.map_put_size_x = static_cast<int16_t>((gs.screen_width + grid::kCell - 1) / grid::kCell);
    app.map_cel_line_x = app.map_put_size_x;
    app.map_put_size_y = static_cast<int16_t>((gs.screen_height + grid::kCell - 1) / grid::kCell);
    mov_yuka_chk_init(gs, app);
    system_textures(gs);
    menu_bup_img_set(gs, app);
  }
  if (flg & 0x10) {
    gs.shared_data->cut_cen_idx = 0;
    app.cut_cen_data_flg = true;
    btl_chr_fbx_road_idx(gs, app, 0, app.ply_fbx_load_idx);
    app.cut_cen_data_flg = false;
  }
  if (flg & 2) {
    // Every character image starts on its own pattern set; the leader's is
    // the party sheet's first member.
    for (size_t j = 1; j < app.image_ptn.size() && j < chr_ptn_idx_tbl.size(); ++j)
      app.image_ptn[j] = chr_ptn_idx_tbl[j][0];
    app.image_ptn[1] = 50;
  }
  if (flg & 0x20) clouds(gs, app, true);
  if (flg & 0x40) clouds(gs, app, false);
}

// -------------------------------------------------------------- pause cycle

void map_img_free(gameSystem& gs) {
  GameLib& app = gs.app();
  const bool field = app.gamPha == pha::kField;
  for (int32_t slot : {39, 48, 44, 59}) image_delete(gs, app, slot);
  if (field) app_image_delate(gs, app);
  for (int32_t slot : {35, 36, 46, 47, 56}) image_delete(gs, app, slot);
  if (field) {
    for (int32_t slot : {0, 12, 11, 49, 51, 50}) image_delete(gs, app, slot);
  }
  // The font goes, and its atlas with it.
  gs.host.pf.font.release();
  gs.tex_font_res[0] = nullptr;
  gs.tex_tbl[kFontTexSlot] = 0;
  app.reset_cnt = 0;
  unload_request(gs);
}

bool map_img_set(gameSystem& gs, int stage) {
  GameLib& app = gs.app();
  const bool field = app.gamPha == pha::kField;
  bool done = true;
  switch (stage) {
    case Def::IMG_MAP_SET_FONT:
      tex_font_init(gs);
      break;
    case Def::IMG_MAP_SET_JYOU:
      interface_sheets(gs, app);
      image_ptn_set_name_png(gs, app, "set1", 39, {}, -1, 27, kNoPalette);
      if (field) system_textures(gs);
      menu_bup_img_set(gs, app);
      break;
    case Def::IMG_MAP_SET_HIJYOU:
      if (field) {
        const int32_t map = current_map(app);
        map_chr_img_set(gs, app, map);
        char_font_set(gs, app, world_map_chk(gs, app, map) == 0 ? 0x20 : 0x40);
        gctrl_map_png_set(gs, app, map, app.scr_hensu[save_var::kPlaceNumber]);
      }
      break;
    default:
      done = false;
      break;
  }
  unload_request(gs);
  if (done || ++app.reset_cnt >= 10) {
    app.reset_cnt = 0;
    return true;
  }
  return false;
}

// ------------------------------------------------------ offered, not called

int32_t image_set(gameSystem& gs, GameLib& app, std::span<const int8_t> buf, int32_t imgIdx, int32_t size) {
  if (!named_slot_ok(imgIdx) || size < 0 || static_cast<size_t>(size) > buf.size()) return -1;
  Iimage_free(gs, imgIdx);
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(buf.data()),
                                       static_cast<size_t>(size));
  decoded_into_slot(gs, imgIdx, bytes);
  mark_loaded(app, imgIdx);
  return gs.shared_data->all_img[imgIdx];
}

namespace {
// The older map pictures' tables: walk bytes per map (map - 1) and the
// overlay patterns of slot 29.  The sample world has no such pictures.
constexpr std::array<std::array<int8_t, 2>, 0> trwTbl{};
constexpr std::array<int16_t, 0> map_ex_ptn{};
constexpr int32_t kMapPictureSlot = 42;
constexpr int32_t kMapOverlaySlot = 29;
constexpr int32_t kMapOverlayBase = 1417;
}  // namespace

void map_png_set(gameSystem& gs, GameLib& app, int32_t map_num, int32_t map_pal) {
  map_png_set_tbl(gs, app, map_num, map_pal, trwTbl, map_ex_ptn);
}

void map_png_set_tbl(gameSystem& gs, GameLib& app, int32_t map_num, int32_t map_pal,
                     std::span<const std::array<int8_t, 2>> trw_tbl, std::span<const int16_t> ex_ptn) {
  const int32_t pal = map_pal < 0 ? kNoPalette : map_pal;
  gs.game_q_save_wait = 3;
  image_ptn_set_name(gs, app, "set1", kMapPictureSlot, {}, -1, map_num + 9999, pal);
  app.trwWlk = {static_cast<int8_t>(255), static_cast<int8_t>(255)};
  if (map_num <= 0) return;
  if (static_cast<size_t>(map_num - 1) < trw_tbl.size())
    app.trwWlk = trw_tbl[static_cast<size_t>(map_num - 1)];
  image_ptn_set_name(gs, app, "set1", kMapOverlaySlot, ex_ptn, kMapOverlayBase, map_num + 9998, pal);
}

int32_t get_image_size(gameSystem& gs, GameLib&, int32_t imgIdx, int32_t flg) {
  if (!image_slot_ok(imgIdx)) return 0;
  const int32_t no = gs.shared_data->all_img[imgIdx];
  return flg ? Iget_image_height(gs, no) : Iget_image_width(gs, no);
}

int32_t Iget_image_width(gameSystem& gs, int32_t no) {
  return no == -1 ? 0 : tex_getWidth(gs, no);
}

int32_t Iget_image_height(gameSystem& gs, int32_t no) {
  return no == -1 ? 0 : tex_getHeight(gs, no);
}

int32_t chk_use_image(gameSystem& gs, GameLib&, int32_t imgIdx) {
  return image_slot_ok(imgIdx) && gs.shared_data->all_img[imgIdx] != -1 ? 1 : 0;
}

int32_t tex_image_set(gameSystem&) {
  return 0;
}
void image_ptn_set(gameSystem&) {}
void java_image_ptn_set_sub(gameSystem&) {}

}  // namespace game
