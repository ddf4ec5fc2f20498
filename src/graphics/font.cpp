/*
 * Measures text and draws it with one font whose glyphs sit in an atlas texture. The string
 * drawers settle a start position, then tex_font_req walks the characters and reserves one index
 * of the layer's request list per glyph found. Corners, texture coordinates and colours are filled
 * in later by dynamic_font_pos_recalc, which req_flush calls before building the mesh, so glyphs
 * are looked up in the atlas as it stands then. Size, bold state and clip are read when text is
 * requested and must be set before.
 */
#include "graphics/font.h"

#include <charconv>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/textures.h"
#include "script/text_codes.h"

namespace game {

namespace {

constexpr char32_t kIdeographicSpace = 0x3000;
constexpr float kBase = static_cast<float>(platform::kFontPixels);
constexpr int32_t kAllCharacters = 255;

platform::Font* font_of(gameSystem& gs) {
  return gs.tex_font_res[0];
}

// Asks the font for characters.  A growing atlas moves to a new texture, so
// slot 199 follows it after every request.
void render_chars(gameSystem& gs, std::span<const char32_t> chars) {
  platform::Font* f = font_of(gs);
  if (!f || chars.empty()) return;
  f->request_characters(chars);
  gs.tex_tbl[kFontTexSlot] = f->texture();
}

// Scale of the current size against the font's own.
float size_scale(const gameSystem& gs) {
  return static_cast<float>(gs.font_size) / kBase;
}

// The first character of a glyph request.
char32_t request_char(const FontStrReqPos& p) {
  size_t pos = 0;
  return p.str.empty() ? 0 : utf8_next(p.str, pos);
}

// A reserved index whose glyph draws nothing: a quad without area in the
// glyph run, so that it neither shows nor splits the run.
void empty_glyph(gameSystem& gs, int32_t k, const FontStrReqPos& p) {
  gs.req_tno[k] = kFontTexSlot + p.font_idx;
  set_vert(gs, gs.req_vert[k], p.x, p.y, p.x, p.y, p.x, p.y, p.x, p.y);
  // set_vert takes the depth from req_cnt, which at flush time is the count of the whole layer, so
  // the request's own index is put back.
  for (Vec3& v : gs.req_vert[k]) v.z = static_cast<float>(k);
  gs.req_uv[k] = {};
  gs.req_col[k] = {};
  gs.req_vcnt[k] = 4;
  gs.req_flg[k] = p.flg | kReqTextured;
}

int32_t hex_value(const uint8_t* first, const uint8_t* last) {
  // A token without leading hex digits leaves v at 0, and a 0x prefix is not understood: "0x41"
  // stops after the first 0.
  int32_t v = 0;
  std::from_chars(reinterpret_cast<const char*>(first), reinterpret_cast<const char*>(last), v, 16);
  return v;
}

}  // namespace

// ------------------------------------------------------------ set-up and size

void tex_font_init(gameSystem& gs) {
  gs.font_str_req_dict.clear();
  platform::Font& f = gs.host.pf.font;
  f.release();
  // Cleared before loading, so that after a failed load font_of gives null: widths then measure 0
  // and tex_font_req queues nothing.
  gs.tex_font_res[0] = nullptr;
  // The old atlas went with the font; anything else in the slot goes too.
  deleteTexture(gs, kFontTexSlot);
  std::vector<uint8_t> bytes;
  gs.host.pf.resources.read_all(platform::ResKind::Font, std::string(kFontResource) + "0", bytes);
  if (f.load(bytes, gs.host.pf.renderer)) gs.tex_font_res[0] = &f;
  gs.tex_tbl[kFontTexSlot] = f.texture();
  // 1 when the font already knows 'A' without being asked; 0 makes the measuring and drawing code
  // request characters before it reads their metrics.
  gs.font_render_flg = f.has_character('A') ? 1 : 0;
}

void setFont(gameSystem& gs, GameLib& /*app*/, int32_t size) {
  gs.font_size = gs.japan ? size : size - 2;
}

void set_font_type(gameSystem& gs, GameLib& /*app*/, int32_t type) {
  if (type == 0) {
    gs.font_size = gs.japan ? 20 : 18;
  } else if (type == 1) {
    gs.font_size = gs.japan ? 14 : 13;
  }
}

void font_init(gameSystem& gs, GameLib& app) {
  set_font_type(gs, app, 0);
}

void set_font_type_eng(gameSystem& gs, int32_t size) {
  if (!gs.japan) gs.font_size = size;
}

void set_font_type2(gameSystem& gs, int32_t size) {
  gs.font_size = size;
}

// The font's own size cancels out, leaving font_size; the 0.5 keeps a product just below a whole
// number from being cut down.
int32_t str_getHeight(gameSystem& gs) {
  return static_cast<int32_t>(size_scale(gs) * kBase + 0.5f);
}

void sjis_tbl_set(gameSystem& gs) {
  int length = 0;
  const sysFile::Buffer& buff = gs.host.sys_file.fread_buff("sjis", length);
  gs.uni.clear();
  // Tokens of hexadecimal digits between tabs and line ends, alternately a
  // code and the code unit it stands for.
  const uint8_t* data = buff.data();
  int32_t key = 0;
  bool want_key = true;
  int start = 0;
  for (int i = 0; i < length; ++i) {
    const uint8_t c = data[i];
    if (c != '\t' && c != '\n' && c != '\r') continue;
    // Empty tokens are skipped, as between the two characters of a "\r\n", because counting one
    // would swap codes and values from there on.
    if (i > start) {
      const int32_t v = hex_value(data + start, data + i);
      if (want_key) {
        key = v;
      } else {
        gs.uni.emplace(key, static_cast<char16_t>(v));
      }
      want_key = !want_key;
    }
    start = i + 1;
  }
  // A last token without a separator after it is the value of the last key.
  if (length > start) gs.uni.emplace(key, static_cast<char16_t>(hex_value(data + start, data + length)));
}

// ------------------------------------------------------------------ measuring

int32_t str_getWidth(gameSystem& gs, std::string_view str) {
  platform::Font* f = font_of(gs);
  float total = 0;
  for (size_t pos = 0; pos < str.size();) {
    const char32_t ch = utf8_next(str, pos);
    if (gs.font_render_flg == 0) render_chars(gs, {&ch, 1});
    platform::GlyphInfo info;
    if (f && f->character_info(ch, info)) total += info.adv;
  }
  // Advances are summed in the font's own size and rounded once: at half that size a total of 31
  // gives 15.5 + 0.5 = 16.
  return static_cast<int32_t>(0.5f + size_scale(gs) * total);
}

// Leaves the reduced size in gs.font_size and returns the old one for the caller to restore. The
// text may still be wider than `room` once `smallest` is reached.
int32_t font_shrink_to_fit(gameSystem& gs, std::string_view str, int32_t room, int32_t smallest) {
  const int32_t before = gs.font_size;
  while (gs.font_size > smallest && str_getWidth(gs, str) > room) --gs.font_size;
  return before;
}

// ------------------------------------------------------------ string drawers

int32_t drawString_sub(gameSystem& gs, std::string_view str, int32_t x, int32_t y, int32_t write_flg,
                       int32_t moji_max) {
  if (str.data() == nullptr) return 0;
  const Color4 col = gs.req_col2;
  const std::string_view part = str.substr(0, utf8_prefix(str, moji_max));
  if (!part.empty()) {
    // With write_flg 0 the text is only measured; the returned x is the end of the text either
    // way.
    if (write_flg != 0) drawString_wt(gs, part, x, y);
    x += str_getWidth(gs, part);
  }
  gs.req_col2 = col;
  return x;
}

void drawString_wt(gameSystem& gs, std::string_view str, int32_t x, int32_t y) {
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y + gs.fonty);
  if (gs.bold_flg && gs.bold_type == 1) {
    // Four copies shifted by one unit go in first, so the text itself lies on top. Each glyph thus
    // takes five requests of the layer's list.
    const Color4 bold = rgb_color(gs.bold_col, 1);
    tex_font_req(gs, str, fx - 1, fy, bold);
    tex_font_req(gs, str, fx + 1, fy, bold);
    tex_font_req(gs, str, fx, fy - 1, bold);
    tex_font_req(gs, str, fx, fy + 1, bold);
  }
  tex_font_req(gs, str, fx, fy, gs.req_col2);
}

void _drawString(gameSystem& gs, std::string_view str, int32_t x, int32_t y) {
  _drawStringWidth(gs, str, x, y);
}

int32_t _drawStringWidth(gameSystem& gs, std::string_view str, int32_t x, int32_t y) {
  offset_2d(gs, x, y);
  return drawString_sub(gs, str, x, y, 1, kAllCharacters);
}

void drawStringCenter(gameSystem& gs, std::string_view str, int32_t x, int32_t y) {
  _drawStringWidthCenter(gs, str, x, y);
}

int32_t _drawStringWidthCenter(gameSystem& gs, std::string_view str, int32_t x, int32_t y) {
  // Offset before centring, so that the half width is not doubled: x 100 becomes 200 while
  // doubling is on, and a text 60 wide starts at 170 before the 2D offset.
  offset_2d(gs, x, y);
  drawString_sub(gs, str, x - str_getWidth(gs, str) / 2, y, 1, kAllCharacters);
  return 0;
}

void drawStringRight(gameSystem& gs, std::string_view str, int32_t x, int32_t y) {
  // No offset_2d here or in drawString: x and y are taken as final units.
  drawString_sub(gs, str, x - str_getWidth(gs, str), y, 1, kAllCharacters);
}

void drawString(gameSystem& gs, std::string_view str, int32_t x, int32_t y) {
  drawString_sub(gs, str, x, y, 1, kAllCharacters);
}

int32_t j_drawString(gameSystem& gs, GameLib& /*app*/, std::string_view str, int32_t x, int32_t y,
                     int32_t flg) {
  return (flg & 1) != 0 ? _drawStringWidthCenter(gs, str, x, y) : _drawStringWidth(gs, str, x, y);
}

void drawString_sub(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t type) {
  // Bit 1 centres; of the others only one takes effect, 2 (drawn twice) before 4 (outline) before
  // 8 (shadow). Type 5 is a centred outlined text, and type 6 draws the same as type 2.
  const int32_t c = type & 1;
  const int32_t Y = y + app.fonty;
  if ((type & 2) != 0) {
    j_drawString(gs, app, str, x, Y, c);
    j_drawString(gs, app, str, x + 1, Y, c);
    return;
  }
  if ((type & 4) != 0) {
    _setColor(gs, app.huti_col);
    if (gs.japan) {
      j_drawString(gs, app, str, x - 2, Y, c);
      j_drawString(gs, app, str, x, Y - 2, c);
    }
    j_drawString(gs, app, str, x + 2, Y, c);
    j_drawString(gs, app, str, x, Y + 2, c);
    // The text colour comes back from now_col, which __setColor writes but setColor and _setColor
    // do not, and it comes back fully opaque.
    _setColor(gs, gs.shared_data->now_col);
  } else if ((type & 8) != 0) {
    _setColor(gs, app.shadow_col);
    j_drawString(gs, app, str, x + 1, Y + 1, c);
    _setColor(gs, gs.shared_data->now_col);
  }
  j_drawString(gs, app, str, x, Y, c);
}

// ------------------------------------------------------------ glyph requests

void tex_font_req(gameSystem& gs, std::string_view str, float x, float y, const Color4& col) {
  platform::Font* f = font_of(gs);
  const float s = size_scale(gs);
  const float size = s * kBase;
  // Glyphs are placed from the baseline, nine tenths of the size below the top: size 20 at y 100
  // gives 118.
  const float baseline = y + size * 0.9f;
  for (size_t pos = 0; pos < str.size();) {
    const char32_t ch = utf8_next(str, pos);
    if (gs.font_render_flg == 0) render_chars(gs, {&ch, 1});
    platform::GlyphInfo info;
    if (f && f->character_info(ch, info)) {
      draw_dynamic_str_tex(gs, 0, x, baseline, s, s, col, 0, info, 0);
      x += ch == kIdeographicSpace ? size : s * info.adv;
    } else {
      // A character the font lacks leaves a gap as wide as the size and reserves no request.
      x += size;
    }
  }
}

void draw_dynamic_str_tex(gameSystem& gs, int32_t /*tno*/, float x, float y, float sx, float sy,
                          const Color4& col, int32_t flg, const platform::GlyphInfo& cinfo,
                          int32_t font_idx) {
  if (!req_room(gs)) return;
  // Keyed by the index this glyph will have in the request list; raising req_cnt below reserves
  // it, so later shapes draw after the text.
  FontStrReqPos& p = gs.font_str_req_dict.add(gs.req_cnt);
  p.x = x - gs.draw_pofs + cinfo.gx * sx;
  p.y = y - gs.draw_pofs - cinfo.gy * sy;
  p.r = p.x + cinfo.gw * sx;
  // Heights count upwards, so a visible glyph has a negative gh: baseline 118, gy 14 and gh -14 at
  // scale 1 span 104 to 118 when draw_pofs is 0.
  p.b = p.y - cinfo.gh * sy;
  p.col = col;
  p.flg = flg;
  p.str.clear();
  utf8_append(p.str, cinfo.index);
  // The clip is copied because it may have changed by the time of the flush, when the glyph is
  // cut.
  p.cx = gs.clip_x;
  p.cy = gs.clip_y;
  p.cw = gs.clip_w;
  p.ch = gs.clip_h;
  p.font_idx = font_idx;
  ++gs.req_cnt;
}

void dynamic_font_pos_recalc(gameSystem& gs) {
  platform::Font* f = font_of(gs);
  if (!f) return;
  FontStrReqDict& dict = gs.font_str_req_dict;
  if (dict.empty()) return;

  // Every pending character at once, so that the atlas holds them together.
  if (gs.font_render_flg == 0) {
    for (int32_t i = 0; i < dict.size(); ++i) gs.font_req_chars[i] = request_char(dict.pos[dict.keys[i]]);
    render_chars(gs, {gs.font_req_chars.data(), static_cast<size_t>(dict.size())});
  }
  // Read after the request above, which may have enlarged the atlas; older sizes would give wrong
  // texture fractions.
  const auto W = static_cast<float>(f->texture_width()), H = static_cast<float>(f->texture_height());

  for (int32_t i = 0; i < dict.size(); ++i) {
    const int32_t k = dict.keys[i];
    const FontStrReqPos& p = dict.pos[k];
    platform::GlyphInfo g;
    if (W <= 0 || H <= 0 || !f->character_info(request_char(p), g)) {
      // The index is already counted in req_cnt and req_flush will read it, so it must be filled
      // even when nothing shows, or an earlier request's data would be drawn.
      empty_glyph(gs, k, p);
      continue;
    }
    // Clipped to the rectangle of its own time; the cuts are in units.
    float x = p.x, y = p.y, r = p.r, b = p.b;
    float dl = 0, dt = 0, dr = 0, db = 0;
    const auto cx = static_cast<float>(p.cx), cy = static_cast<float>(p.cy);
    const auto cr = static_cast<float>(p.cx + p.cw), cb = static_cast<float>(p.cy + p.ch);
    if (x < cx) {
      dl = cx - x;
      x = cx;
    }
    if (y < cy) {
      dt = cy - y;
      y = cy;
    }
    if (r > cr) {
      dr = r - cr;
      r = cr;
    }
    if (b > cb) {
      db = b - cb;
      b = cb;
    }
    if (x >= r || y >= b) {
      empty_glyph(gs, k, p);
      continue;
    }

    gs.req_tno[k] = kFontTexSlot + p.font_idx;
    // The bottom edge half a unit lower.
    set_vert(gs, gs.req_vert[k], x, y, r, y, r, b + 0.5f, x, b + 0.5f);
    for (Vec3& v : gs.req_vert[k]) v.z = static_cast<float>(k);
    std::array<Vec2, 4>& uv = gs.req_uv[k];
    if (!g.flipped) {
      dl /= W;
      dr /= W;
      dt /= H;
      db /= H;
      // The top edge lies at tv + th and the bottom at tv, so with a negative th each cut moves
      // its edge inwards. The 0.5 / H goes with the half unit added to the quad's bottom.
      uv[0] = {g.tu + dl, g.tv + g.th + dt};
      uv[1] = {g.tu + g.tw - dr, g.tv + g.th + dt};
      uv[2] = {g.tu + g.tw - dr, g.tv + 0.5f / H - db};
      uv[3] = {g.tu + dl, g.tv + 0.5f / H - db};
    } else {
      // A flipped glyph lies on its side in the atlas: screen x runs along v and screen y along u,
      // so horizontal cuts are divided by the height and vertical ones by the width.
      dl /= H;
      dr /= H;
      dt /= W;
      db /= W;
      uv[0] = {g.tu + g.tw - dt, g.tv - dl};
      uv[1] = {g.tu + g.tw - dt, g.tv + g.th + dr};
      uv[2] = {g.tu - 0.5f / W + db, g.tv + g.th + dr};
      uv[3] = {g.tu - 0.5f / W + db, g.tv - dl};
    }
    gs.req_col[k] = {p.col, p.col, p.col, p.col};
    gs.req_vcnt[k] = 4;
    gs.req_flg[k] = p.flg | kReqTextured;
  }
  // req_flush sets req_cnt back to 0, so the next layer uses the same indices again; a key left
  // here would overwrite one of its requests.
  dict.clear();
}

}  // namespace game
