// The font of the real backends: FreeType renders the glyphs at 48 pixels
// into the glyph atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/glyph_atlas.h"

namespace game::platform {

class FtRasteriser final : public GlyphRasteriser {
 public:
  FtRasteriser();
  ~FtRasteriser() override;
  FtRasteriser(const FtRasteriser&) = delete;
  FtRasteriser& operator=(const FtRasteriser&) = delete;

  bool load(std::span<const uint8_t> bytes) override;
  void unload() override;
  bool render(char32_t ch, GlyphBitmap& out) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// An AtlasFont on FreeType.
class FtFont final : public AtlasFont {
 public:
  FtFont() : AtlasFont(std::make_unique<FtRasteriser>()) {}
};

}  // namespace game::platform
