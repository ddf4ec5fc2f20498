/*
 * Fills image slots with pictures, read by name or decoded from bytes, and maps patterns onto
 * them. A loader releases the slot's old texture through Iimage_free, stores the new texture
 * number in all_img and the matching kind in img_load_type, and then lets cut_patterns write the
 * rectangles if a table is given. Release has to come before the refill, because img_load_type
 * still describes the old texture and picks its delete call. Palette replacement works on the
 * encoded PNG bytes, so it runs between reading and decoding.
 */
#include "graphics/pictures.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "data/tables/host_tables.h"
#include "graphics/textures.h"

namespace game {

namespace {

bool named_slot_ok(int32_t imgIdx) {
  return imgIdx >= 0 && imgIdx < kNamedImageSlots;
}

bool image_slot_ok(int32_t num) {
  return in_range(num, cap::kImageSlots);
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
  // Pattern p owns four shorts from 4p, so ptnIdx 10 starts writing at all_ptn[40].
  size_t p = static_cast<size_t>(ptnIdx), q = 4 * p;
  SHARED_DATA& sd = *gs.shared_data;
  // A negative centre index starts c at the end, which drops the centres while the rectangles are
  // still cut. The advance of c is not written back to cut_cen_idx.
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
      // With centres, the six shorts 0, 0, 64, 48, 33, -5 give the rectangle 0, 0, 64, 48 and the
      // centre 16, -2, since integer division drops the fraction toward zero.
      sd.efe_tex_center[c++] = static_cast<int16_t>(tbl[i] / 2);
    }
  }
}

// Decodes picture bytes into the texture of slot `imgIdx`; the slot stays
// empty when they do not decode.
void decoded_into_slot(gameSystem& gs, int32_t imgIdx, std::span<const uint8_t> bytes) {
  const int32_t no = makeTexture(gs, imgIdx, bytes, 1);
  // The sign test comes first because a negative number can't index tex_tbl. A table entry of 0
  // counts as no texture, so the slot is then recorded as empty.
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
    // Entry n is the remainder left after the byte's eight bits have been shifted out. For n = 128
    // seven shifts leave 1, and the eighth turns that into 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

constexpr std::array<uint32_t, 256> kCrcTable = make_crc_table();

// Does no bounds check, so the caller must have at + 3 inside the span.
uint32_t be32(std::span<const uint8_t> b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}

bool bytes_are(std::span<const uint8_t> b, size_t at, std::string_view s) {
  // The cast matters for the signature byte 0x89, which is negative where char is signed and would
  // then never match.
  for (size_t i = 0; i < s.size(); ++i)
    if (b[at + i] != static_cast<uint8_t>(s[i])) return false;
  return true;
}

}  // namespace

void image_release_request(gameSystem& gs) {
  gs.host.gsys.res_unload_req_flg = 1;
}

std::string image_set_name(std::string_view root, int32_t num) {
  // Widening to 64 bits lets the lowest int32_t be negated. The sign is added apart from the
  // digits, so -5 gives "_-005" after the root.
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

uint32_t png_crc32(std::span<const uint8_t> bytes) {
  uint32_t c = 0xFFFFFFFFu;
  // The low byte of c ^ b picks the entry that handles eight bits at once. Empty input gives 0, as
  // the two inversions cancel.
  for (uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool png_palette_swap(std::span<uint8_t> png, std::span<const uint8_t> pal) {
  // Signature (8), the header chunk (4 + 4 + 13 + 4), then the palette
  // chunk's length and type: its colours start at byte 41.
  constexpr size_t kPlteType = 37, kColours = 41;
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // At least 41 bytes must be there, because the checks below read up to byte 40.
  if (png.size() < kColours || !bytes_are(png, 0, kSignature)) return false;
  if (be32(png, 8) != 13 || !bytes_are(png, 12, "IHDR") || !bytes_are(png, kPlteType, "PLTE")) return false;
  const uint32_t len = be32(png, 33);
  // The subtraction can't wrap after the size check above. A palette of 16 colours has len 48 and
  // needs 41 + 48 + 4 = 93 bytes.
  if (len == 0 || len % 3 != 0 || len > 256 * 3 || png.size() - kColours < size_t{len} + 4) return false;
  const size_t n = pal.size();
  const bool colours_only = n > 0 && n % 3 == 0 && n <= len;
  // For len 48 a palette file may have 3 to 48 bytes in threes, or exactly 52 with its CRC.
  const bool with_crc = n == size_t{len} + 4;
  if (!colours_only && !with_crc) return false;
  std::copy_n(pal.begin(), std::min<size_t>(n, len), png.begin() + kColours);
  // A PNG chunk's CRC covers its type and data but not its length, hence the start at byte 37. It
  // has to follow the copy to match the new colours.
  const uint32_t crc = png_crc32(png.subspan(kPlteType, 4 + size_t{len}));
  for (size_t i = 0; i < 4; ++i) png[kColours + len + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  return true;
}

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
  // Raised even when the read fails, whereas Iimage_free raises it only if the slot held a
  // texture.
  image_release_request(gs);
  if (length <= 0) return;
  const std::span<uint8_t> png(buff.data(), static_cast<size_t>(length));
  if (pal != kNoPalette) {
    std::array<uint8_t, 256 * 3 + 4> colours{};
    const int64_t n = gs.host.pf.resources.read(platform::ResKind::Data, palette_file_name(pal), colours);
    if (n > 0) png_palette_swap(png, std::span<const uint8_t>(colours.data(), static_cast<size_t>(n)));
  }
  // Decoding must follow the swap, and cutting must follow decoding, because cut_patterns looks at
  // all_img to see whether the slot is filled.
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
  // Unlike mark_loaded in the other named loaders, the mark depends here on the slot having got a
  // number.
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

void Iimage_free(gameSystem& gs, int32_t num) {
  if (!image_slot_ok(num)) return;
  int32_t& tex = gs.shared_data->all_img[num];
  if (tex == -1) return;
  // The kind must be read before it is reset, as it decides which delete call matches the loader.
  // Setting the slot to -1 makes a second release return early.
  if (gs.img_load_type[num] == 1) {
    deleteTexture2(gs, tex);
  } else {
    deleteTexture(gs, tex);
  }
  tex = -1;
  gs.img_load_type[num] = 0;
  image_release_request(gs);
}

void image_delete(gameSystem& gs, GameLib& app, int32_t imgIdx) {
  Iimage_free(gs, imgIdx);
  // Slots from 60 on can be released but have no kind mark.
  if (named_slot_ok(imgIdx)) app.img_type_tbl[imgIdx] = 0;
}

int32_t image_set(gameSystem& gs, GameLib& app, std::span<const int8_t> buf, int32_t imgIdx, int32_t size) {
  // Checked before the release, so a refused call leaves the old picture in place. The sign test
  // precedes the cast, which would turn a negative size into a huge one.
  if (!named_slot_ok(imgIdx) || size < 0 || static_cast<size_t>(size) > buf.size()) return -1;
  Iimage_free(gs, imgIdx);
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(buf.data()),
                                       static_cast<size_t>(size));
  decoded_into_slot(gs, imgIdx, bytes);
  mark_loaded(app, imgIdx);
  return gs.shared_data->all_img[imgIdx];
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
