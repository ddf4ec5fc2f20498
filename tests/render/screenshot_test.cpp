// The real program draws in a window (here without a display) and its last
// frame can be kept as a picture.
#include <gtest/gtest.h>
#include <png.h>

#include <vector>

#include "support/test_support.h"

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

bool load_png(const std::filesystem::path& p, Picture& pic) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, p.c_str())) return false;
  img.format = PNG_FORMAT_RGBA;
  pic.w = static_cast<int>(img.width);
  pic.h = static_cast<int>(img.height);
  pic.rgba.resize(PNG_IMAGE_SIZE(img));
  bool ok = png_image_finish_read(&img, nullptr, pic.rgba.data(), 0, nullptr) != 0;
  png_image_free(&img);
  return ok;
}

TEST(Screenshot, OffscreenWindowGivesTheLastFrame) {
  test::TempDir dir;
  auto r = test::run_command("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + test::game_binary() +
                             " --steps 10 --resources '" GAME_SAMPLE_WORLD "' --save-dir '" +
                             (dir / "saves").string() + "' --screenshot '" + (dir / "s.png").string() + "'");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  Picture pic;
  ASSERT_TRUE(load_png(dir / "s.png", pic));
  EXPECT_EQ(pic.w, 960);
  EXPECT_EQ(pic.h, 640);
  // Nothing is drawn yet: opaque black everywhere.
  size_t not_black = 0;
  for (size_t i = 0; i < pic.rgba.size(); i += 4) {
    if (pic.rgba[i] | pic.rgba[i + 1] | pic.rgba[i + 2] || pic.rgba[i + 3] != 255) ++not_black;
  }
  EXPECT_EQ(not_black, 0u);
}

}  // namespace
