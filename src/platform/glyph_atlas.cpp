/*
 * Packs glyph bitmaps into one RGBA picture and keeps a renderer texture in step with it. A
 * request for characters runs through AtlasFont::add, which renders each new one and gives it to
 * the atlas; when the atlas is full the font enlarges it, and at the largest size empties it once
 * and begins the request again. The atlas records the range of rows it has changed, and upload()
 * sends just those, after the whole request. Changing the size or clearing marks every row,
 * because the texture is then new or outdated throughout.
 */
#include "platform/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game::platform {

namespace {

constexpr int kBorder = 1;     // transparent texels around every glyph
constexpr int kShelfStep = 8;  // shelf heights are rounded up to this
constexpr size_t kTexel = 4;   // bytes of one RGBA texel

// White with no coverage.  The first texel is copied over the rest in
// doubling blocks: a few block copies in place of a loop over millions of
// bytes every time a font is loaded.
void clear_texels(std::vector<uint8_t>& rgba) {
  constexpr std::array<uint8_t, kTexel> kClear{255, 255, 255, 0};
  // Rounded down to whole texels; the early return keeps the first copy from writing into an empty
  // vector.
  const size_t n = rgba.size() / kTexel * kTexel;
  if (n == 0) return;
  std::copy(kClear.begin(), kClear.end(), rgba.begin());
  // With 24 bytes the blocks are 4, 8 and then min(16, 8) = 8. A block is never longer than what
  // is already filled, so source and target do not overlap.
  for (size_t done = kTexel; done < n; done *= 2) {
    std::copy_n(rgba.begin(), std::min(done, n - done), rgba.begin() + static_cast<ptrdiff_t>(done));
  }
}

}  // namespace

// ----------------------------------------------------------------- atlas

GlyphAtlas::GlyphAtlas(int width, int height)
    : w_(std::max(width, 0)), h_(std::max(height, 0)), rgba_(static_cast<size_t>(w_) * h_ * kTexel) {
  clear();
}

// The whole picture is marked as changed so that the next upload also wipes the old glyphs from
// the texture.
void GlyphAtlas::clear() {
  clear_texels(rgba_);
  shelves_.clear();
  glyphs_.clear();
  dirty_first_ = 0;
  dirty_end_ = h_;
}

void GlyphAtlas::resize(int width, int height) {
  width = std::max(width, w_);
  height = std::max(height, h_);
  if (width == w_ && height == h_) return;
  std::vector<uint8_t> grown(static_cast<size_t>(width) * height * kTexel);
  clear_texels(grown);
  const size_t old_row = static_cast<size_t>(w_) * kTexel, new_row = static_cast<size_t>(width) * kTexel;
  // Copied row by row, since a wider picture starts each row at a different offset. Shelves stay
  // as they are and simply gain room to the right or below.
  for (int y = 0; y < h_; ++y) {
    std::copy_n(rgba_.begin() + static_cast<ptrdiff_t>(y * old_row), old_row,
                grown.begin() + static_cast<ptrdiff_t>(y * new_row));
  }
  rgba_ = std::move(grown);
  w_ = width;
  h_ = height;
  dirty_first_ = 0;
  dirty_end_ = h_;
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  // The lowest shelf that takes the glyph, unless it would waste more than
  // the glyph's own height and a new shelf still fits.
  const int need_w = w + kBorder, need_h = h + kBorder;
  Shelf* best = nullptr;
  for (Shelf& s : shelves_) {
    if (s.height >= need_h && s.x + need_w <= w_ && (!best || s.height < best->height)) best = &s;
  }
  // Shelves are stacked without gaps from the first border row down, so the last one tells where
  // the next begins.
  const int next_y = shelves_.empty() ? kBorder : shelves_.back().y + shelves_.back().height;
  // A glyph 13 rows high needs 14 with its border and gets a shelf of 16. Near the bottom the
  // shelf is cut to the rows left, and refused below if that is under 14.
  const int new_h = std::min((need_h + kShelfStep - 1) / kShelfStep * kShelfStep, h_ - next_y);
  const bool room_for_new = new_h >= need_h && kBorder + need_w <= w_;
  // For a need of 14, a shelf of 32 is over 28 and a new one is opened if it fits; otherwise the
  // tall shelf is used after all.
  if (!best || (best->height > 2 * need_h && room_for_new)) {
    if (!room_for_new) return false;
    shelves_.push_back({next_y, new_h, kBorder});
    best = &shelves_.back();
  }
  x = best->x;
  y = best->y;
  best->x += need_w;
  return true;
}

bool GlyphAtlas::add(char32_t ch, const GlyphBitmap& bm) {
  if (contains(ch)) return true;
  Placed p;
  p.left = bm.left;
  p.top = bm.top;
  p.advance = bm.advance;
  // A glyph without ink, such as a space, or with fewer coverage bytes than its size claims, is
  // stored with its metrics only and takes no room.
  const bool inked = bm.width > 0 && bm.rows > 0 &&
                     bm.coverage.size() >= static_cast<size_t>(bm.width) * static_cast<size_t>(bm.rows);
  if (inked) {
    if (!place(bm.width, bm.rows, p.x, p.y)) return false;
    p.w = bm.width;
    p.h = bm.rows;
    for (int r = 0; r < p.h; ++r) {
      uint8_t* row = &rgba_[(static_cast<size_t>(p.y + r) * w_ + p.x) * kTexel];
      const uint8_t* cov = &bm.coverage[static_cast<size_t>(r) * p.w];
      // Only alpha is written; the colour stays the white that clear_texels left.
      for (int c = 0; c < p.w; ++c) row[c * kTexel + 3] = cov[c];
    }
    // Equal ends mean nothing is pending, so the range starts afresh; otherwise it is widened to
    // cover both, along with the rows between.
    if (dirty_first_ == dirty_end_) {
      dirty_first_ = p.y;
      dirty_end_ = p.y + p.h;
    } else {
      dirty_first_ = std::min(dirty_first_, p.y);
      dirty_end_ = std::max(dirty_end_, p.y + p.h);
    }
  }
  glyphs_.emplace(ch, p);
  return true;
}

bool GlyphAtlas::find(char32_t ch, GlyphInfo& out) const {
  auto it = glyphs_.find(ch);
  if (it == glyphs_.end()) return false;
  const Placed& p = it->second;
  const auto W = static_cast<float>(w_), H = static_cast<float>(h_);
  out = {};
  out.index = ch;
  out.gx = static_cast<float>(p.left);
  out.gy = static_cast<float>(p.top);
  out.gw = static_cast<float>(p.w);
  out.gh = -static_cast<float>(p.h);
  if (p.w > 0) {
    out.tu = static_cast<float>(p.x) / W;
    out.tw = static_cast<float>(p.w) / W;
    // tv is the bottom edge and th is negative, so tv + th is the top: y = 1 and h = 16 in 1024
    // rows give 17/1024 and -16/1024. Worked out at each call, so it stays right after a resize.
    out.tv = static_cast<float>(p.y + p.h) / H;
    out.th = -static_cast<float>(p.h) / H;
  }
  out.adv = p.advance;
  return true;
}

bool GlyphAtlas::take_dirty(int& first, int& end) {
  if (dirty_first_ >= dirty_end_) return false;
  first = dirty_first_;
  end = dirty_end_;
  // The range is handed over once; a caller that drops it loses those rows.
  dirty_first_ = dirty_end_ = 0;
  return true;
}

// ------------------------------------------------------------------ font

AtlasFont::AtlasFont(std::unique_ptr<GlyphRasteriser> rasteriser) : rasteriser_(std::move(rasteriser)) {}

AtlasFont::~AtlasFont() {
  release();
}

bool AtlasFont::load(std::span<const uint8_t> bytes, Renderer& renderer) {
  // The old font goes first, so a failed load leaves the object unloaded.
  release();
  if (!rasteriser_ || !rasteriser_->load(bytes)) return false;
  renderer_ = &renderer;
  atlas_ = GlyphAtlas(kStartSide, kStartSide);
  upload();
  return true;
}

// The texture is destroyed while renderer_ is still set, so the renderer must outlive a loaded
// font. Calling this again does nothing further.
void AtlasFont::release() {
  if (renderer_ && texture_ != 0) renderer_->destroy_texture(texture_);
  texture_ = 0;
  texture_w_ = texture_h_ = 0;
  renderer_ = nullptr;
  if (rasteriser_) rasteriser_->unload();
  atlas_ = GlyphAtlas(0, 0);
  missing_.clear();
}

AtlasFont::Added AtlasFont::add(char32_t ch) {
  if (atlas_.contains(ch)) return Added::Yes;
  if (missing_.count(ch) != 0) return Added::Missing;
  GlyphBitmap bm;
  // A glyph larger than the largest atlas never fits: it counts as one the
  // font does not have, or it would be rendered again at every request.
  if (!rasteriser_->render(ch, bm) || bm.width > kMaxGlyphSide || bm.rows > kMaxGlyphSide) {
    missing_.insert(ch);
    return Added::Missing;
  }
  return atlas_.add(ch, bm) ? Added::Yes : Added::Full;
}

bool AtlasFont::grow() {
  const int w = atlas_.width(), h = atlas_.height();
  // Height doubles before width: 1024 x 1024, 1024 x 2048, 2048 x 2048, then false.
  if (h < kMaxSide) {
    atlas_.resize(w, std::min(2 * h, kMaxSide));
  } else if (w < kMaxSide) {
    atlas_.resize(std::min(2 * w, kMaxSide), h);
  } else {
    return false;
  }
  return true;
}

void AtlasFont::request_characters(std::span<const char32_t> chars) {
  if (!loaded()) return;
  bool restarted = false;
  size_t i = 0;
  while (i < chars.size()) {
    if (add(chars[i]) != Added::Full) {
      ++i;
    } else if (grow()) {
      // Try the same character again in the larger picture.
    } else if (!restarted) {
      // Full at the largest size: only this request's characters are kept.
      atlas_.clear();
      restarted = true;
      ++restarts_;
      // Clearing also dropped this request's earlier characters, so it begins again. Characters of
      // former requests must be asked for anew, and texture coordinates handed out before are
      // outdated.
      i = 0;
    } else {
      ++i;  // more than the largest atlas holds at once: left out
    }
  }
  upload();
}

void AtlasFont::upload() {
  if (!renderer_) return;
  const int w = atlas_.width(), h = atlas_.height();
  if (texture_ == 0 || texture_w_ != w || texture_h_ != h) {
    if (texture_ != 0) renderer_->destroy_texture(texture_);
    texture_ = renderer_->create_texture_rgba(w, h, true);
    texture_w_ = w;
    texture_h_ = h;
  }
  int first = 0, end = 0;
  // The texture is tested first: if it could not be created, the changed rows stay pending for the
  // next upload.
  if (texture_ == 0 || !atlas_.take_dirty(first, end)) return;
  const size_t row = static_cast<size_t>(w) * kTexel;
  renderer_->update_texture(
      texture_, 0, first, w, end - first,
      std::span<const uint8_t>(atlas_.rgba()).subspan(first * row, (end - first) * row));
}

bool AtlasFont::has_character(char32_t ch) const {
  return loaded() && atlas_.contains(ch);
}

bool AtlasFont::character_info(char32_t ch, GlyphInfo& out) const {
  return loaded() && atlas_.find(ch, out);
}

int AtlasFont::texture_width() const {
  // The stored size is set even when creating the texture failed, so it counts only while there is
  // one.
  return texture_ != 0 ? texture_w_ : 0;
}

int AtlasFont::texture_height() const {
  return texture_ != 0 ? texture_h_ : 0;
}

}  // namespace game::platform
