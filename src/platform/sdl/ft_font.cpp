#include "platform/sdl/ft_font.h"

#include <ft2build.h>

#include <algorithm>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace game::platform {

struct FtRasteriser::Impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  std::vector<uint8_t> bytes;     // FreeType reads the face from here while it is open
  std::vector<uint8_t> coverage;  // the last glyph, rows without padding

  void close() {
    if (face) FT_Done_Face(face);
    face = nullptr;
    bytes = {};
  }
};

FtRasteriser::FtRasteriser() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->lib) != 0) impl_->lib = nullptr;
}

FtRasteriser::~FtRasteriser() {
  impl_->close();
  if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

bool FtRasteriser::load(std::span<const uint8_t> bytes) {
  unload();
  if (!impl_->lib || bytes.empty()) return false;
  impl_->bytes.assign(bytes.begin(), bytes.end());
  if (FT_New_Memory_Face(impl_->lib, impl_->bytes.data(), static_cast<FT_Long>(impl_->bytes.size()), 0,
                         &impl_->face) != 0) {
    impl_->face = nullptr;
    impl_->close();
    return false;
  }
  if (FT_Select_Charmap(impl_->face, FT_ENCODING_UNICODE) != 0 ||
      FT_Set_Pixel_Sizes(impl_->face, 0, kFontPixels) != 0) {
    impl_->close();
    return false;
  }
  return true;
}

void FtRasteriser::unload() {
  impl_->close();
}

bool FtRasteriser::render(char32_t ch, GlyphBitmap& out) {
  FT_Face face = impl_->face;
  if (!face) return false;
  const FT_UInt index = FT_Get_Char_Index(face, ch);
  if (index == 0) return false;
  // Outlines only: a font's small embedded bitmaps would come out in one bit.
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  // A damaged font can give a glyph an outline thousands of pixels across;
  // it is refused before FreeType makes a bitmap of that size for it.
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    constexpr FT_Pos kLimit = FT_Pos{AtlasFont::kMaxGlyphSide} * 64;  // 26.6 pixels
    if (box.xMax - box.xMin > kLimit || box.yMax - box.yMin > kLimit) return false;
  }
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
    return false;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.rows > 0 && bm.width > 0) return false;
  out = {};
  out.width = static_cast<int>(bm.width);
  out.rows = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.advance = static_cast<float>(slot->advance.x) / 64.0f;
  auto& cov = impl_->coverage;
  cov.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.rows));
  // Coverage in 0..num_grays-1, normally 256 levels, which are taken as
  // they are.
  const bool full_levels = bm.num_grays == 256 || bm.num_grays < 2;
  const auto width = static_cast<size_t>(out.width);
  for (int r = 0; r < out.rows; ++r) {
    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
    if (bm.pitch < 0) src = bm.buffer + static_cast<ptrdiff_t>(out.rows - 1 - r) * -bm.pitch;
    uint8_t* dst = cov.data() + static_cast<size_t>(r) * width;
    if (full_levels) {
      std::copy_n(src, width, dst);
    } else {
      for (size_t c = 0; c < width; ++c) dst[c] = static_cast<uint8_t>(src[c] * 255 / (bm.num_grays - 1));
    }
  }
  out.coverage = cov;
  return true;
}

}  // namespace game::platform
