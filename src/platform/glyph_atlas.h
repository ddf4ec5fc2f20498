// The glyph atlas behind every font: glyph bitmaps packed onto shelves of one
// RGBA picture (white, alpha = coverage), and the Font that keeps that picture
// in a renderer texture.  The rasteriser that turns characters into bitmaps is
// the only part a backend supplies.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/platform.h"

namespace game::platform {

// One rendered character: 8-bit coverage, rows from the glyph's top.
struct GlyphBitmap {
  int width = 0, rows = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  float advance = 0;
  std::span<const uint8_t> coverage;  // width x rows, no padding
};

// Turns characters into bitmaps at kFontPixels.
struct GlyphRasteriser {
  virtual ~GlyphRasteriser() = default;
  // False when the bytes are no font this rasteriser reads.
  virtual bool load(std::span<const uint8_t> bytes) = 0;
  virtual void unload() = 0;
  // False when the font has no glyph for `ch`.  The bitmap stays valid until
  // the next call.
  virtual bool render(char32_t ch, GlyphBitmap& out) = 0;
};

// Shelf packing into one picture whose rows run in increasing v (row 0 is
// v = 0), glyphs upright with their top row first, so an upright glyph's top
// edge lies at the smaller v as GlyphInfo has it.  Every glyph keeps a
// transparent border of one texel so that filtering never reaches a
// neighbour.
class GlyphAtlas {
 public:
  GlyphAtlas(int width, int height);

  // Adds `ch` with its bitmap (an empty bitmap takes no room); false when it
  // does not fit.  A character already held is kept as it is.
  bool add(char32_t ch, const GlyphBitmap& bm);
  bool contains(char32_t ch) const { return glyphs_.count(ch) != 0; }
  // Metrics of `ch` in the convention of GlyphInfo; false when not held.
  bool find(char32_t ch, GlyphInfo& out) const;
  size_t glyph_count() const { return glyphs_.size(); }

  // Empties the picture at its size.
  void clear();
  // Makes the picture `width` x `height` (not smaller than now), keeping every
  // glyph where it is; only their texture coordinates change.
  void resize(int width, int height);

  int width() const { return w_; }
  int height() const { return h_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }

  // The rows written since the last take_dirty(), [first, end); false when
  // none were.
  bool take_dirty(int& first, int& end);

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;  // x: where the next glyph goes
  };
  struct Placed {
    int x = 0, y = 0, w = 0, h = 0;  // in the picture, without the border
    int left = 0, top = 0;
    float advance = 0;
  };
  bool place(int w, int h, int& x, int& y);

  int w_, h_;
  std::vector<uint8_t> rgba_;
  std::vector<Shelf> shelves_;
  std::unordered_map<char32_t, Placed> glyphs_;
  int dirty_first_ = 0, dirty_end_ = 0;
};

// A Font on a rasteriser: an atlas that starts at 1024 x 1024, grows up to
// 2048 x 2048 when full and, full at that size, starts again with only the
// characters of the request that filled it.  A character whose glyph is
// larger than the largest atlas is one the font does not have.
class AtlasFont : public Font {
 public:
  static constexpr int kStartSide = 1024;
  static constexpr int kMaxSide = 2048;
  // The largest glyph bitmap that fits the largest atlas with its border.
  static constexpr int kMaxGlyphSide = kMaxSide - 2;

  explicit AtlasFont(std::unique_ptr<GlyphRasteriser> rasteriser);
  ~AtlasFont() override;
  AtlasFont(const AtlasFont&) = delete;
  AtlasFont& operator=(const AtlasFont&) = delete;

  bool load(std::span<const uint8_t> bytes, Renderer& renderer) override;
  void release() override;
  bool loaded() const override { return renderer_ != nullptr; }
  void request_characters(std::span<const char32_t> chars) override;
  bool has_character(char32_t ch) const override;
  bool character_info(char32_t ch, GlyphInfo& out) const override;
  TextureId texture() const override { return texture_; }
  int texture_width() const override;
  int texture_height() const override;

  // How often the atlas started again because it was full at its largest.
  int restarts() const { return restarts_; }

 private:
  enum class Added { Yes, Missing, Full };
  Added add(char32_t ch);
  // Makes the picture larger; false at the largest size.
  bool grow();
  void upload();

  std::unique_ptr<GlyphRasteriser> rasteriser_;
  GlyphAtlas atlas_{kStartSide, kStartSide};
  std::unordered_set<char32_t> missing_;  // characters the font does not have
  Renderer* renderer_ = nullptr;
  TextureId texture_ = 0;
  int texture_w_ = 0, texture_h_ = 0;
  int restarts_ = 0;
};

}  // namespace game::platform
