// Pictures: the packaged PNG pictures named from a root and a number, put
// into the 256 image slots and cut into the numbered patterns that all
// sprite drawing uses, and the palette swap of the monster pictures.
//
// Image slot n keeps its texture in texture slot n.  SHARED_DATA.all_img
// holds each slot's texture slot (-1 empty), gameSystem.img_load_type how it
// was filled (1 by name, 0 decoded from bytes), GameLib.img_type_tbl the
// kind mark the pattern drawing reads (1 loaded through a named loader).
// Pattern p is GameLib.all_ptn[4p..4p+3] (x, y, width, height in its
// picture) of image slot GameLib.all_idx[p].
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;
struct PtnSet;

inline constexpr int32_t kNoPalette = 120;       // "no palette" (not -1)
inline constexpr int32_t kNamedImageSlots = 60;  // the slots the loaders by name use

// The name of image set `num` of `root`: the root, '_' and the number with
// at least three digits ("set", 2 gives "set_002"; 10027 stays 10027).
std::string image_set_name(std::string_view root, int32_t num);
// The palette file of palette `pal`: "set_" and pal + 9999.
std::string palette_file_name(int32_t pal);

// CRC-32 of PNG chunks (the ISO-HDLC polynomial, reflected, start and end
// inverted).
uint32_t png_crc32(std::span<const uint8_t> bytes);

// Puts the bytes of a palette file over the palette of an indexed PNG whose
// palette chunk directly follows its header chunk (palette byte i becomes
// PNG byte 41 + i) and writes the chunk's new CRC-32, so that a decoder
// takes it.  The palette file holds whole colours, at most as many as the
// PNG's palette, optionally followed by the chunk's 4 CRC bytes (which are
// computed afresh).  False, with `png` unchanged, for anything else: no
// PNG, no palette chunk in its place, a chunk running past the bytes, or a
// palette file of any other length.
bool png_palette_swap(std::span<uint8_t> png, std::span<const uint8_t> pal);

// ----------------------------------------------------------------- loaders
//
// The loaders by name fill slots 0-59 only; any other slot loads nothing.
// `ptnTbl` empty or `ptnIdx` outside 0-1481 cuts no patterns; a table is
// cut from pattern `ptnIdx` on and stops at pattern 1481.

// Loads the packaged picture "{name}_{num:D3}" into `imgIdx`, cuts its
// patterns and marks the slot 1.  A missing picture leaves the slot mapped
// to its texture slot with no texture (its patterns draw nothing).  `pal`
// is not used.
void image_ptn_set_name_png(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx,
                            std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t num, int32_t pal);
// The same from "e" + `name` when the language is not Japanese.
void image_ptn_set_name_pngE(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx,
                             std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t num, int32_t pal);
// The palette-capable form: reads the picture's bytes into the shared read
// buffer, swaps in palette `pal` unless it is kNoPalette, decodes them
// (bilinear) and cuts patterns with the centre-data layout when
// GameLib.cut_cen_data_flg is set.  A missing, oversized or undecodable
// picture leaves the slot empty; a missing or unfitting palette file leaves
// the picture's own palette.
void image_ptn_set_name(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx,
                        std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t num, int32_t pal);
// The two workers behind them, given the whole resource name; they leave
// the kind mark alone.  `pal` is read by the palette form only; `cen_flg`
// picks the centre-data layout (six shorts a pattern).
void java_image_ptn_set_file_png(gameSystem& gs, GameLib& app, std::string_view file, int32_t imgIdx,
                                 std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t pal, bool cen_flg);
void java_image_ptn_set_file(gameSystem& gs, GameLib& app, std::string_view file, int32_t imgIdx,
                             std::span<const int16_t> ptnTbl, int32_t ptnIdx, int32_t pal, bool cen_flg);
// The packaged picture `name` as it is (no number, no patterns); the slot's
// texture slot, or -1 when nothing could be put there.
int32_t image_set_png(gameSystem& gs, GameLib& app, std::string_view name, int32_t imgIdx);
// Loads a rectangle list's image set into its slot with its patterns.
void image_ptn_set_list(gameSystem& gs, GameLib& app, const PtnSet& set);

// ---------------------------------------------------------------- releases

// Asks the frame host to release what is no longer referenced.
void image_release_request(gameSystem& gs);
// Releases slot `num` (0-255) and asks the frame host to release what is no
// longer referenced; an empty slot is left alone.  Its patterns stay.
void Iimage_free(gameSystem& gs, int32_t num);
// Iimage_free, then the slot's kind mark back to 0.
void image_delete(gameSystem& gs, GameLib& app, int32_t imgIdx);

// ------------------------------------------------------ offered, not called

// Decodes the first `size` bytes of `buf` into slot `imgIdx`; its texture
// slot, or -1.
int32_t image_set(gameSystem& gs, GameLib& app, std::span<const int8_t> buf, int32_t imgIdx, int32_t size);
// Width of the slot's picture, its height when `flg` is set; 0 when empty.
int32_t get_image_size(gameSystem& gs, GameLib& app, int32_t imgIdx, int32_t flg);
// The same for a texture slot; 0 for -1.
int32_t Iget_image_width(gameSystem& gs, int32_t no);
int32_t Iget_image_height(gameSystem& gs, int32_t no);
// 1 when the slot holds a picture.
int32_t chk_use_image(gameSystem& gs, GameLib& app, int32_t imgIdx);
int32_t tex_image_set(gameSystem& gs);
void image_ptn_set(gameSystem& gs);
void java_image_ptn_set_sub(gameSystem& gs);

}  // namespace game
