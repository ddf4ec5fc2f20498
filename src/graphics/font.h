// Text from the glyph atlas.  Drawing a string only records glyph requests,
// each holding the request index it reserved; the flush turns them into
// quads once the font holds every pending character at the same time.  Also
// the text size, the string drawers with their decorations, string width and
// the character-code table of the event scripts.
//
// Texts are UTF-8; "characters" are code points.  x and y are logical units,
// y the top of the text line.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/records.h"
#include "platform/platform.h"

namespace game {

struct gameSystem;
struct GameLib;

// The font resource: this name followed by the font number.
inline constexpr std::string_view kFontResource = "font/ume-tgc5_";

// ------------------------------------------------------------ set-up and size

// Loads font 0 and puts its atlas into texture slot 199 (called by g2d_init).
void tex_font_init(gameSystem& gs);
// Text size `size` in Japanese, two less in English (there is one font, so
// no font number is taken).
void setFont(gameSystem& gs, GameLib& app, int32_t size);
// Type 0: size 20 (English 18); type 1: 14 (13); others leave the size.
void set_font_type(gameSystem& gs, GameLib& app, int32_t type);
void font_init(gameSystem& gs, GameLib& app);
// The size, in English only.
void set_font_type_eng(gameSystem& gs, int32_t size);
void set_font_type2(gameSystem& gs, int32_t size);
// The size rounded to whole pixels.
int32_t str_getHeight(gameSystem& gs);
// Reads the character-code table "sjis" into `uni`.
void sjis_tbl_set(gameSystem& gs);

// ------------------------------------------------------------------ measuring

// Width of `str` at the current size: the font's advances, a character it
// cannot supply counting 0, rounded half up.
int32_t str_getWidth(gameSystem& gs, std::string_view str);
// Steps the size down, never below `smallest`, until `str` is no wider than
// `room`; returns the size before, for the caller to put back.
int32_t font_shrink_to_fit(gameSystem& gs, std::string_view str, int32_t room, int32_t smallest);

// ------------------------------------------------------------ string drawers

// The core drawer: the first `moji_max` characters of `str` drawn (when
// `write_flg` is not 0) at (x, y); returns x plus their width, 0 for no
// string at all (a view without data).  The current colour is kept.
int32_t drawString_sub(gameSystem& gs, std::string_view str, int32_t x, int32_t y, int32_t write_flg,
                       int32_t moji_max);
// Glyph requests at (x, y + fonty) in the current colour, after the four
// copies of the bold outline when it is on.
void drawString_wt(gameSystem& gs, std::string_view str, int32_t x, int32_t y);
// With the 2D offset (and the doubling of draw_pos_bai_flg).
void _drawString(gameSystem& gs, std::string_view str, int32_t x, int32_t y);
int32_t _drawStringWidth(gameSystem& gs, std::string_view str, int32_t x, int32_t y);
// Centred on x, with the 2D offset; the second returns 0.
void drawStringCenter(gameSystem& gs, std::string_view str, int32_t x, int32_t y);
int32_t _drawStringWidthCenter(gameSystem& gs, std::string_view str, int32_t x, int32_t y);
// Right-aligned at x, no offset.
void drawStringRight(gameSystem& gs, std::string_view str, int32_t x, int32_t y);
// At (x, y), no offset.
void drawString(gameSystem& gs, std::string_view str, int32_t x, int32_t y);
// Centred (bit 0 of `flg`) or from x, with the 2D offset.
int32_t j_drawString(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t flg);
// The decorated drawer at (x, y + app.fonty): bit 0 centres; bit 2 a double
// strike; else bit 4 an outline in huti_col (four copies in Japanese, two in
// English); else bit 8 a shadow in shadow_col.
void drawString_sub(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t type);

// ------------------------------------------------------------ glyph requests

// Glyph requests for every character of `str` from pen x on the baseline of
// the line whose top is y.
void tex_font_req(gameSystem& gs, std::string_view str, float x, float y, const Color4& col);
// Records one glyph request with pen (x, y) and scales (sx, sy) under the
// next request index; `tno` is not used.
void draw_dynamic_str_tex(gameSystem& gs, int32_t tno, float x, float y, float sx, float sy,
                          const Color4& col, int32_t flg, const platform::GlyphInfo& cinfo, int32_t font_idx);
// Turns the pending glyph requests into quads at the indexes they reserved;
// the flush calls it first.
void dynamic_font_pos_recalc(gameSystem& gs);

}  // namespace game
