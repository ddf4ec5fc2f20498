// Image sets: their names, the loaders with their pattern cutting, the
// releases, the palette swap of indexed pictures, the fixed groups and the
// release and staged reload around a pause.
#include "host/image_sets.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "battle/scene/battle_models.h"
#include "data/tables/host_tables.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "script/busts.h"

namespace {

using game::GameLib;
using game::gameSystem;
using game::platform::MemoryResources;
using game::platform::ResKind;
namespace pf = game::platform;

using Bytes = std::vector<uint8_t>;
using Rgb = std::array<uint8_t, 3>;

// ------------------------------------------------------------ PNG fixtures

void put32(Bytes& b, uint32_t v) {
  // Big-endian, as PNG stores its numbers: 0x01020304 becomes the bytes 1, 2, 3, 4. The shift is a
  // signed int so that the loop can end when it drops below 0.
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
}

// One chunk with its CRC, computed by zlib so that the game's own CRC is
// checked against another.
void chunk(Bytes& png, const char* type, const Bytes& data) {
  // The length field counts the data alone, while the CRC covers the type and the data but not the
  // length. That is why the two are joined in one body first.
  put32(png, static_cast<uint32_t>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  put32(png, static_cast<uint32_t>(::crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// An 8-bit indexed PNG, its palette chunk right after the header; the image
// data is one stored (uncompressed) deflate block.
Bytes indexed_png(int w, int h, const std::vector<Rgb>& palette, const Bytes& pixels) {
  // Later tests change bytes by position, so this layout must stay fixed. The signature takes
  // bytes 0-7 and the header chunk 8-32. The palette chunk has its length at 33, its type at 37
  // and its colours from 41. With four colours its CRC lies at 53-56 and the image data chunk
  // starts at 57.
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  // Eight bits a pixel and colour type 3, which is indexed; then the standard compression and
  // filter methods, and no interlacing.
  ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});
  chunk(png, "IHDR", ihdr);
  Bytes plte;
  for (const Rgb& c : palette) plte.insert(plte.end(), c.begin(), c.end());
  chunk(png, "PLTE", plte);
  Bytes raw;
  // Each row is led by its filter byte, so a 2x2 picture gives 6 raw bytes. The pixels must hold
  // at least w * h entries, as the rows are copied without a length check.
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), pixels.begin() + y * w, pixels.begin() + (y + 1) * w);
  }
  // A stored deflate block keeps its length in 16 bits, so (w + 1) * h may not pass 65535 in these
  // fixtures.
  const auto n = static_cast<uint16_t>(raw.size());
  // The two zlib header bytes, the mark of a last stored block, then the length and its
  // complement, both low byte first. For 6 raw bytes that is 06 00 F9 FF.
  Bytes z{0x78,
          0x01,
          0x01,
          static_cast<uint8_t>(n),
          static_cast<uint8_t>(n >> 8),
          static_cast<uint8_t>(~n),
          static_cast<uint8_t>(~n >> 8)};
  z.insert(z.end(), raw.begin(), raw.end());
  // The zlib stream ends with the Adler-32 of the uncompressed bytes, high byte first, unlike the
  // little-endian block length before it.
  put32(z, static_cast<uint32_t>(::adler32(1, raw.data(), static_cast<uInt>(raw.size()))));
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  return png;
}

// A 2x2 picture of palette entries 0-3: red, green, blue, white.
const std::vector<Rgb> kColours{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
// Each pixel uses another entry, so pixel i, at (i % 2, i / 2), shows directly what palette entry
// i holds.
Bytes four_colours() {
  return indexed_png(2, 2, kColours, {0, 1, 2, 3});
}

// The first `n` bytes.
Bytes head(const Bytes& b, size_t n) {
  // A count past the end gives the whole vector instead of reading beyond it.
  return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
}

// Three bytes a colour with no count and no header, the form in which png_palette_swap takes its
// palette.
Bytes palette_bytes(const std::vector<Rgb>& colours) {
  Bytes b;
  for (const Rgb& c : colours) b.insert(b.end(), c.begin(), c.end());
  return b;
}

// Decodes with libpng (which refuses a chunk whose CRC is wrong); false when
// it will not.
bool decode(const Bytes& png, std::vector<uint8_t>& rgba, int& w, int& h) {
  // The simplified libpng interface needs a zeroed structure with its version set before the first
  // call. When reading the header fails, w, h and rgba keep what the caller had in them; when only
  // the pixels fail, they are already overwritten.
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, png.data(), png.size())) return false;
  img.format = PNG_FORMAT_RGBA;
  rgba.assign(PNG_IMAGE_SIZE(img), 0);
  const bool ok = png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr) != 0;
  w = static_cast<int>(img.width);
  h = static_cast<int>(img.height);
  png_image_free(&img);
  return ok;
}

// The decoded rows are packed at four bytes a pixel and the alpha byte is dropped. With w = 2,
// pixel (1, 1) starts at byte (1 * 2 + 1) * 4 = 12.
Rgb pixel(const std::vector<uint8_t>& rgba, int w, int x, int y) {
  const size_t at = (static_cast<size_t>(y) * w + x) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2]};
}

// Just enough of a PNG for the headless renderer: the signature and header.
Bytes png_header(uint32_t w, uint32_t h) {
  // Ends after the 13 header bytes, without a CRC or any image data, so decode() would refuse it.
  // It serves where a test needs only the size of a picture; tests that read pixels use
  // indexed_png.
  Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  put32(b, w);
  put32(b, h);
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

// --------------------------------------------------------------- the rig

pf::HeadlessOptions with(std::unique_ptr<pf::Resources> res) {
  // The store is moved on into the options, as a unique_ptr cannot be copied; the caller's pointer
  // is null afterwards.
  pf::HeadlessOptions o;
  o.resources = std::move(res);
  return o;
}

// A game object over a resource store, its image slots empty as the
// start-up leaves them and layer 1 open for drawing.
struct Rig {
  // The game system is made in the body because it takes a reference to the finished host. Screen
  // size comes before g2d_init, which reads it, and the request list is reset before the layer is
  // opened on it. In all_img, -1 means an empty slot.
  explicit Rig(std::unique_ptr<pf::Resources> res) : hp(with(std::move(res))), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    g.shared_data->all_img.fill(-1);
    g.img_load_type.fill(0);
    game::req_init(g);
    game::g2d_req_init(g, g.layer_zoom[g.cam_layer]);
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }
  int32_t all_img(int slot) { return gs().shared_data->all_img[slot]; }
  // Width of the picture in a texture slot, 0 when it is empty.
  int width(int tex) { return game::tex_getWidth(gs(), tex); }
  // Requests that drawing pattern p adds.
  int draws(int p) {
    // Returns the growth of the request count, not the count itself, so earlier drawing in the
    // same rig does not matter. Pattern p is drawn under the number 200 + p.
    const int before = gs().req_cnt;
    game::_drawImage(gs(), 200 + p, 10, 10);
    return gs().req_cnt - before;
  }

  // Must stay declared above host: members are built in this order, and host takes its platform
  // from hp. They are also destroyed in reverse, so host goes first.
  pf::HeadlessPlatform hp;
  game::Host host;
};

// A rig over a store in memory. A test can go on adding resources after the rig is built, because
// store points to the same object that the loaders read from.
struct MemRig : Rig {
  MemRig() : MemRig(new MemoryResources) {}
  void image(const std::string& name, Bytes bytes) { store->put(ResKind::Image, name, std::move(bytes)); }
  void data(const std::string& name, Bytes bytes) { store->put(ResKind::Data, name, std::move(bytes)); }

 private:
  // The new store is needed twice: as the owning pointer given to Rig, and as a plain pointer of
  // its full type, so that put can still be called. The public constructor delegates here to have
  // one name for both uses.
  explicit MemRig(MemoryResources* m) : Rig(std::unique_ptr<pf::Resources>(m)), store(m) {}

 public:
  // Does not own the store; the unique_ptr handed to Rig does, so this must not be deleted here.
  MemoryResources* store;
};

// A rig over the sample world's folder, for tests that need the real sheets. GAME_SAMPLE_WORLD is
// a macro that the build has to supply.
struct SampleRig : Rig {
  SampleRig() : Rig(std::make_unique<pf::FolderResources>(GAME_SAMPLE_WORLD)) {}
};

// Three patterns of four shorts each. Since no two values are equal, a shifted or swapped copy
// shows up at once.
const std::vector<int16_t> kTwelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// ------------------------------------------------------------------ names

TEST(ImageSetNames, NumbersTakeAtLeastThreeDigits) {
  // Short numbers are padded with zeros and long ones are never cut: 2 gives 002, 999 stays as it
  // is, and 10027 keeps its five digits.
  const struct {
    const char* root;
    int32_t num;
    const char* name;
  } cases[] = {
      {"set", 2, "set_002"},       {"set", 0, "set_000"},       {"set1", 27, "set1_027"},
      {"eset", 16, "eset_016"},    {"set", 10027, "set_10027"}, {"set", 999, "set_999"},
      {"set1", 9998, "set1_9998"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::image_set_name(c.root, c.num), c.name) << c.root << c.num;

  // Palette files share the numbering of the sets, starting at 9999: palette 5 is 9999 + 5, so
  // set_10004.
  const struct {
    int32_t pal;
    const char* name;
  } palettes[] = {{0, "set_9999"}, {1, "set_10000"}, {5, "set_10004"}};
  for (const auto& c : palettes) EXPECT_EQ(game::palette_file_name(c.pal), c.name) << c.pal;
}

TEST(ImageSetNames, TheEnglishFormPutsAnEInFrontOutsideJapanese) {
  for (bool japan : {true, false}) {
    // The two pictures differ only in width, so the width in the slot tells which name was loaded.
    // The empty table with base -1 loads the picture without cutting patterns.
    MemRig r;
    r.image("set_016", png_header(32, 16));
    r.image("eset_016", png_header(64, 16));
    r.gs().japan = japan;
    game::image_ptn_set_name_pngE(r.gs(), r.app(), "set", 59, {}, -1, 16, game::kNoPalette);
    EXPECT_EQ(r.width(59), japan ? 32 : 64) << japan;
    EXPECT_EQ(r.app().img_type_tbl[59], 1);
  }
}

// ---------------------------------------------------------------- loaders

TEST(ImageSetLoad, ATableIsCutFromItsBaseOnAndMappedToTheSlot) {
  // A pattern takes four shorts, so base 446 starts at short 446 * 4 = 1784 and twelve shorts
  // reach 1795, filling patterns 446-448. The entries on both sides are checked as well, to catch
  // a cut that runs one too far.
  MemRig r;
  r.image("set1_025", png_header(512, 512));
  r.app().all_idx.fill(-7);
  game::image_ptn_set_name_png(r.gs(), r.app(), "set1", 49, kTwelve, 446, 25, game::kNoPalette);
  EXPECT_EQ(r.all_img(49), 49);
  EXPECT_EQ(r.gs().img_load_type[49], 1);
  EXPECT_EQ(r.app().img_type_tbl[49], 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r.app().all_ptn[1784 + i], kTwelve[i]) << i;
  EXPECT_EQ(r.app().all_ptn[1783], 0);
  EXPECT_EQ(r.app().all_ptn[1796], 0);
  for (int p : {446, 447, 448}) EXPECT_EQ(r.app().all_idx[p], 49) << p;
  EXPECT_EQ(r.app().all_idx[445], -7);
  EXPECT_EQ(r.app().all_idx[449], -7);
  EXPECT_EQ(r.draws(447), 1);
}

// Patterns run from 0 to 1481. From base 1480 only two of the three in the table fit, and the
// third is dropped. A base outside the range or an empty table skips the cutting, yet the picture
// itself is still loaded.
TEST(ImageSetLoad, PatternBasesOutsideThePatternsCutNothing) {
  const struct {
    int32_t base;
    std::vector<int16_t> table;
    int first_cut, cut;  // patterns written
  } cases[] = {
      {-1, kTwelve, 0, 0},
      {1482, kTwelve, 0, 0},
      {-2, kTwelve, 0, 0},
      {5, {}, 0, 0},
      // A table running past the last pattern stops there.
      {1480, kTwelve, 1480, 2},
      {0, kTwelve, 0, 3},
  };
  for (const auto& c : cases) {
    MemRig r;
    r.image("set_002", png_header(8, 8));
    r.app().all_idx.fill(-7);
    game::image_ptn_set_name_png(r.gs(), r.app(), "set", 0, c.table, c.base, 2, game::kNoPalette);
    EXPECT_EQ(r.width(0), 8) << c.base;
    // The slot here is 0 and the map was filled with -7, so counting the zeros counts exactly the
    // patterns that were cut.
    const auto cut = std::count(r.app().all_idx.begin(), r.app().all_idx.end(), 0);
    EXPECT_EQ(cut, c.cut) << c.base;
    for (int i = 0; i < c.cut; ++i) EXPECT_EQ(r.app().all_idx[c.first_cut + i], 0) << c.base;
  }
}

// The two loaders treat a failure differently. After the by-name form, all_img names the slot
// although no texture exists, so it cannot be used to tell whether a picture is there. What they
// share is a width of 0, the mark in img_type_tbl, and drawing that adds no request.
TEST(ImageSetLoad, AMissingOrDamagedPictureLeavesTheSlotEmptyAndDrawsNothing) {
  const struct {
    const char* what;
    bool palette_form;
    Bytes bytes;  // empty: no such resource
    int32_t all_img;
    bool cut;
  } cases[] = {
      // The by-name form maps the slot all the same and cuts the patterns.
      {"missing", false, {}, 12, true},
      {"no PNG",
       false,
       {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       12,
       true},
      {"cut short", false, head(four_colours(), 14), 12, true},
      // The palette form leaves the slot empty and cuts nothing.
      {"missing", true, {}, -1, false},
      {"no PNG",
       true,
       {'J', 'U', 'N', 'K', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       -1,
       false},
      {"cut short", true, head(four_colours(), 14), -1, false},
      {"larger than the read buffer", true,
       [] {
         // One byte more than the buffer holds, the smallest size that is too large. The header is
         // a proper one, so only the size can cause the refusal.
         Bytes b = png_header(4, 4);
         b.resize(game::sysFile::kBuffSize + 1);
         return b;
       }(),
       -1, false},
  };
  for (const auto& c : cases) {
    MemRig r;
    // An empty entry is never put in the store, so the loader finds no resource at all rather than
    // one of zero bytes.
    if (!c.bytes.empty()) r.image("set_021", c.bytes);
    r.app().all_idx.fill(-7);
    if (c.palette_form) {
      game::image_ptn_set_name(r.gs(), r.app(), "set", 12, kTwelve, 700, 21, game::kNoPalette);
    } else {
      game::image_ptn_set_name_png(r.gs(), r.app(), "set", 12, kTwelve, 700, 21, game::kNoPalette);
    }
    SCOPED_TRACE(std::string(c.what) + (c.palette_form ? " (palette form)" : ""));
    EXPECT_EQ(r.all_img(12), c.all_img);
    EXPECT_EQ(r.width(12), 0);
    EXPECT_EQ(r.app().all_idx[700], c.cut ? 12 : -7);
    EXPECT_EQ(r.app().img_type_tbl[12], 1);
    EXPECT_EQ(r.draws(700), 0);
    // chk_use_image follows all_img and not the texture: it answers 1 for a damaged picture loaded
    // by name, although the slot's width is 0.
    EXPECT_EQ(game::chk_use_image(r.gs(), r.app(), 12), c.all_img == -1 ? 0 : 1);
  }
}

// Slot 60 is where the system textures begin, so a loader that went one too far would replace one
// of them. The system picture is 16 wide and the set 8, which makes such a replacement visible.
TEST(ImageSetLoad, TheLoadersByNameKeepToSlotsZeroToFiftyNine) {
  MemRig r;
  r.image("set_002", png_header(8, 8));
  r.image("sousa_button", png_header(16, 16));
  game::image_set_tbl(r.gs(), 0);  // system texture 0 in texture slot 60
  r.app().all_idx.fill(-7);
  for (int32_t slot : {-1, 60, 255, 256}) {
    game::image_ptn_set_name_png(r.gs(), r.app(), "set", slot, kTwelve, 0, 2, game::kNoPalette);
    game::image_ptn_set_name(r.gs(), r.app(), "set", slot, kTwelve, 0, 2, game::kNoPalette);
    EXPECT_EQ(game::image_set_png(r.gs(), r.app(), "set_002", slot), -1) << slot;
  }
  EXPECT_EQ(r.width(60), 16);
  EXPECT_EQ(r.all_img(60), -1);
  EXPECT_EQ(std::count(r.app().all_idx.begin(), r.app().all_idx.end(), -7), 1482) << "no pattern was cut";
}

TEST(ImageSetLoad, LoadingAnOccupiedSlotReleasesItsTextureFirst) {
  MemRig r;
  r.image("set_002", png_header(8, 8));
  r.image("set_003", png_header(16, 8));
  game::image_ptn_set_name_png(r.gs(), r.app(), "set", 0, {}, -1, 2, game::kNoPalette);
  // The identifier has to be saved before the second load, which puts another in the table. The
  // renderer still answers for a released texture, with alive turned false.
  const pf::TextureId first = r.gs().tex_tbl[0];
  ASSERT_NE(first, 0);
  game::image_ptn_set_name_png(r.gs(), r.app(), "set", 0, {}, -1, 3, game::kNoPalette);
  EXPECT_EQ(r.width(0), 16);
  EXPECT_FALSE(r.hp.renderer.texture(first)->alive);
}

// image_set_png takes the full name, adds no number and returns the slot it filled. In
// get_image_size the last argument picks the width (0) or the height (1). An empty slot or a
// negative one measures 0.
TEST(ImageSetLoad, ThePictureAsItIsGoesToItsSlotWithoutPatterns) {
  MemRig r;
  r.image("tile_a", png_header(128, 64));
  EXPECT_EQ(game::image_set_png(r.gs(), r.app(), "tile_a", 50), 50);
  EXPECT_EQ(r.width(50), 128);
  EXPECT_EQ(game::get_image_size(r.gs(), r.app(), 50, 0), 128);
  EXPECT_EQ(game::get_image_size(r.gs(), r.app(), 50, 1), 64);
  EXPECT_EQ(game::get_image_size(r.gs(), r.app(), 51, 0), 0);
  EXPECT_EQ(game::Iget_image_width(r.gs(), -1), 0);
  EXPECT_EQ(r.app().img_type_tbl[50], 1);
}

// In each group of six, the first four shorts are the pattern and the last two its centre. The
// centre is halved toward zero: 7, -7 becomes 3, -3, where a right shift would give -4. The second
// group's 9, 100 becomes 4, 50.
TEST(ImageSetLoad, CentreDataTakesSixShortsAPatternAndHalvesTheCentre) {
  MemRig r;
  r.image("set_10030", four_colours());
  r.app().cut_cen_data_flg = true;
  r.gs().shared_data->cut_cen_idx = 10;
  const std::vector<int16_t> table{1, 2, 3, 4, 7, -7, 5, 6, 7, 8, 9, 100};
  game::image_ptn_set_name(r.gs(), r.app(), "set", 14, table, 20, 10030, game::kNoPalette);
  // Pattern base 20 starts at short 80. The centre shorts are left out, so the two patterns lie
  // side by side in 80-87.
  const auto& ptn = r.app().all_ptn;
  EXPECT_EQ(std::vector<int16_t>(ptn.begin() + 80, ptn.begin() + 88),
            (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(r.app().all_idx[20], 14);
  EXPECT_EQ(r.app().all_idx[21], 14);
  // Centres go in from cut_cen_idx on, here 10-13. The load does not move that index, so a caller
  // that loads another table must advance it or the same centres are overwritten.
  const auto& cen = r.gs().shared_data->efe_tex_center;
  EXPECT_EQ(std::vector<int16_t>(cen.begin() + 10, cen.begin() + 14), (std::vector<int16_t>{3, -3, 4, 50}));
  EXPECT_EQ(r.gs().shared_data->cut_cen_idx, 10);
}

// --------------------------------------------------------------- releases

TEST(ImageSetRelease, FreeingReleasesTheTextureButKeepsThePatterns) {
  MemRig r;
  r.image("set_002", png_header(8, 8));
  game::image_ptn_set_name_png(r.gs(), r.app(), "set", 0, kTwelve, 10, 2, game::kNoPalette);
  const pf::TextureId tex = r.gs().tex_tbl[0];
  // Cleared first so that the 1 found below can only come from the release.
  r.host.gsys.res_unload_req_flg = 0;
  game::Iimage_free(r.gs(), 0);
  EXPECT_EQ(r.all_img(0), -1);
  EXPECT_EQ(r.gs().img_load_type[0], 0);
  EXPECT_FALSE(r.hp.renderer.texture(tex)->alive);
  EXPECT_EQ(r.host.gsys.res_unload_req_flg, 1);
  // The 0 is the slot number, not a cleared entry: pattern 10 still points to slot 0. The drawing
  // is stopped by the slot having no texture, so a picture loaded there later can use the old
  // patterns again.
  EXPECT_EQ(r.app().all_idx[10], 0);
  EXPECT_EQ(r.app().all_ptn[40], 1);
  EXPECT_EQ(r.app().img_type_tbl[0], 1) << "only image_delete clears the mark";
  EXPECT_EQ(r.draws(10), 0);
}

// With no texture in the slot there is nothing to unload, so no unload request is raised, unlike
// in the test above.
TEST(ImageSetRelease, DeletingAnEmptySlotOnlyClearsItsMark) {
  MemRig r;
  r.app().img_type_tbl[5] = 1;
  r.host.gsys.res_unload_req_flg = 0;
  game::image_delete(r.gs(), r.app(), 5);
  EXPECT_EQ(r.app().img_type_tbl[5], 0);
  EXPECT_EQ(r.all_img(5), -1);
  EXPECT_EQ(r.host.gsys.res_unload_req_flg, 0);
  // Slots outside the table are left alone.
  for (int32_t slot : {-1, 256, 1000}) {
    game::Iimage_free(r.gs(), slot);
    game::image_delete(r.gs(), r.app(), slot);
  }
}

// All named slots are filled first, so the check works both ways: a slot of the group that stays
// and a foreign slot that is freed both fail.
TEST(ImageSetRelease, EachGroupReleasesItsSlots) {
  const struct {
    const char* what;
    void (*release)(gameSystem&, GameLib&);
    std::vector<int> slots;
  } cases[] = {
      {"ctl_img_free", game::ctl_img_free, {3, 4}},
      {"btl_chr_img_init", game::btl_chr_img_init, {7, 17, 18, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
      {"map_chr_img_free", game::map_chr_img_free, {0, 12, 13, 14, 15, 16}},
  };
  for (const auto& c : cases) {
    MemRig r;
    r.image("set_002", png_header(8, 8));
    for (int slot = 0; slot < game::kNamedImageSlots; ++slot)
      game::image_ptn_set_name_png(r.gs(), r.app(), "set", slot, {}, -1, 2, game::kNoPalette);
    // Values other than kNoSceneObject, so that the battle group's reset of these ids can be seen.
    r.app().btl_efe_obj_id.fill(3);
    r.app().lboss_gokou_id = 4;
    c.release(r.gs(), r.app());
    for (int slot = 0; slot < game::kNamedImageSlots; ++slot) {
      const bool freed = std::count(c.slots.begin(), c.slots.end(), slot) > 0;
      EXPECT_EQ(r.all_img(slot), freed ? -1 : slot) << c.what << " slot " << slot;
    }
    // The function pointer picks out the battle group, the one case here that is also checked for
    // its sheet table and scene object ids.
    if (c.release == game::btl_chr_img_init) {
      for (int16_t m : r.app().mst_img_tbl) EXPECT_EQ(m, -1);
      for (auto id : r.app().btl_efe_obj_id) EXPECT_EQ(id, game::kNoSceneObject);
      EXPECT_EQ(r.app().lboss_gokou_id, game::kNoSceneObject);
    }
  }
}

// ------------------------------------------------------------ palette swap

TEST(PaletteCrc, MatchesTheCheckValueAndZlib) {
  // The nine digits are the usual test input for CRC-32, and 0xCBF43926 is its published result.
  const std::string check = "123456789";
  EXPECT_EQ(game::png_crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
  Bytes bytes(1000);
  // i * 37 alone would repeat after 256 bytes; adding i >> 3 makes each later run of 256 differ
  // from the one before.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + (i >> 3));
  EXPECT_EQ(game::png_crc32(bytes), static_cast<uint32_t>(::crc32(0, bytes.data(), 1000)));
  EXPECT_EQ(game::png_crc32({}), 0u);
}

// A palette may hold fewer colours than the picture, in which case the remaining entries keep
// theirs, or a full set followed by four CRC bytes.
TEST(PaletteSwap, APaletteThatFitsIsTakenAndTheDecoderAcceptsIt) {
  const Rgb yellow{255, 255, 0}, cyan{0, 255, 255}, magenta{255, 0, 255}, black{0, 0, 0};
  const Bytes own_crc = [&] {
    // The palette chunk's colours and old CRC, as a palette file may hold them.
    Bytes p = palette_bytes({yellow, cyan, magenta, black});
    const Bytes png = four_colours();
    // Bytes 53-56 are the CRC of the old colours, giving 12 + 4 = 16 bytes. That CRC does not
    // match the new colours, so the decoder can accept the result only if the swap works out a new
    // one.
    p.insert(p.end(), png.begin() + 53, png.begin() + 57);
    return p;
  }();
  const struct {
    const char* what;
    Bytes pal;
    std::array<Rgb, 4> pixels;
  } cases[] = {
      {"all four colours", palette_bytes({yellow, cyan, magenta, black}), {yellow, cyan, magenta, black}},
      {"the first two", palette_bytes({yellow, cyan}), {yellow, cyan, kColours[2], kColours[3]}},
      {"colours and the chunk's CRC", own_crc, {yellow, cyan, magenta, black}},
  };
  for (const auto& c : cases) {
    // A fresh picture for each case, as the swap changes the bytes in place.
    Bytes png = four_colours();
    ASSERT_TRUE(game::png_palette_swap(png, c.pal)) << c.what;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(decode(png, rgba, w, h)) << c.what;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(pixel(rgba, w, i % 2, i / 2), c.pixels[i]) << c.what << " pixel " << i;
    // The CRC is what makes the decoder take it.
    png[53] ^= 0x5A;
    // The changed byte 53 is the first of the palette chunk's CRC. Without this check, a decoder
    // that ignored CRCs would let the assertions above pass for a wrong one.
    EXPECT_FALSE(decode(png, rgba, w, h)) << c.what;
  }
}

TEST(PaletteSwap, ABadPaletteOrPictureChangesNothing) {
  const Bytes good = four_colours();
  const Bytes twelve = palette_bytes({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
  // Overwrites bytes of the good picture from position at, so each case has a single defect. The
  // CRCs are not renewed.
  auto with = [&](size_t at, std::initializer_list<uint8_t> v) {
    Bytes b = good;
    std::copy(v.begin(), v.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  // In the palette, 7 bytes are two colours and a third of another, and 12 + 5 = 17 is neither
  // whole colours nor colours with a full CRC. In the picture, a length of 0x300 = 768 exceeds the
  // whole file of 98 bytes, and 0x7ffffff0 would overflow a signed 32-bit sum once an offset is
  // added. The cut at 48 leaves 7 of the 12 colour bytes, the cut at 40 three letters of the chunk
  // type.
  const struct {
    const char* what;
    Bytes png, pal;
  } cases[] = {
      {"an empty palette", good, {}},
      {"part of a colour", good, Bytes(twelve.begin(), twelve.begin() + 7)},
      {"more colours than the picture has", good,
       palette_bytes({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}})},
      {"colours and part of a CRC", good, Bytes(twelve.size() + 5, 9)},
      {"no PNG", with(1, {'X'}), twelve},
      {"no palette after the header", with(37, {'t', 'R', 'N', 'S'}), twelve},
      {"a header of the wrong length", with(8, {0, 0, 0, 14}), twelve},
      {"a palette chunk longer than the bytes", with(33, {0, 0, 3, 0}), twelve},
      {"a palette chunk longer than any", with(33, {0x7f, 0xff, 0xff, 0xf0}), twelve},
      {"a palette chunk of part of a colour", with(33, {0, 0, 0, 10}), twelve},
      {"a palette chunk of no colours", with(33, {0, 0, 0, 0}), twelve},
      {"cut inside the palette", head(good, 48), twelve},
      {"cut before the palette", head(good, 40), twelve},
      {"nothing", {}, twelve},
  };
  for (const auto& c : cases) {
    Bytes png = c.png;
    EXPECT_FALSE(game::png_palette_swap(png, c.pal)) << c.what;
    // A refusal must come before the first write: a half-changed palette would no longer match its
    // CRC.
    EXPECT_EQ(png, c.png) << c.what;
  }
}

// A palette file is optional: if it cannot be found, the picture loads with its own colours. The
// file here holds a single colour, so entry 0 turns yellow and entry 1 must stay green.
TEST(PaletteSwap, ThePaletteFormReadsPaletteFilesByNumber) {
  const Rgb yellow{255, 255, 0};
  const struct {
    const char* what;
    int32_t pal;
    bool have_file;
    Rgb first;  // pixel (0, 0) of the bytes as decoded
  } cases[] = {
      {"no palette", game::kNoPalette, true, kColours[0]},
      {"palette 5 from set_10004", 5, true, yellow},
      {"a missing palette file", 6, false, kColours[0]},
  };
  for (const auto& c : cases) {
    MemRig r;
    r.image("set_10030", four_colours());
    // Without a palette the file for 5 is put in the store all the same, to show that it is not
    // used.
    if (c.have_file) r.data(game::palette_file_name(c.pal == game::kNoPalette ? 5 : c.pal), {255, 255, 0});
    game::image_ptn_set_name(r.gs(), r.app(), "set", 14, kTwelve, 30, 10030, c.pal);
    EXPECT_EQ(r.all_img(14), 14) << c.what;
    // The palette form leaves this at 0, whereas the by-name form sets it to 1.
    EXPECT_EQ(r.gs().img_load_type[14], 0) << c.what;
    EXPECT_EQ(r.width(14), 2) << c.what;
    EXPECT_EQ(r.app().all_idx[32], 14) << c.what;
    // The picture as it was decoded is still in the shared read buffer.
    const auto& buff = *r.host.sys_file.buff;
    // The buffer is larger than the picture and may hold other bytes after it, so the copy is cut
    // to the picture's own length. A swap keeps that length, which makes it right for all three
    // cases.
    const Bytes used = head(Bytes(buff.begin(), buff.begin() + 4096), four_colours().size());
    if (c.first == kColours[0]) {
      EXPECT_EQ(used, four_colours()) << c.what << ": the bytes are untouched";
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(decode(used, rgba, w, h)) << c.what;
    EXPECT_EQ(pixel(rgba, w, 0, 0), c.first) << c.what;
    EXPECT_EQ(pixel(rgba, w, 1, 0), kColours[1]) << c.what;
  }
}

// ------------------------------------------------------------ fixed groups

TEST(ImageSetGroups, TheResidentSetsComeFromTheSampleWorldWithTheirLists) {
  for (bool japan : {true, false}) {
    SampleRig r;
    r.gs().japan = japan;
    game::char_font_set(r.gs(), r.app(), 1);
    SCOPED_TRACE(japan ? "Japanese" : "English");
    // Only the label sheet depends on the language; the other seven lists are the same in both
    // rounds.
    const game::PtnSet& labels = japan ? game::sys01_set : game::e_sys01_set;
    const struct {
      const game::PtnSet* set;
      int width;
    } lists[] = {{&game::sys00_set, 1024},   {&labels, 1024},
                 {&game::sys03_set, 256},    {&game::st_bup00_set, 256},
                 {&game::st_bup01_set, 256}, {&game::st_bup02_set, 256},
                 {&game::st_bup03_set, 256}, {&game::st_bup04_set, 256}};
    for (const auto& l : lists) {
      EXPECT_EQ(r.width(l.set->slot), l.width) << l.set->slot;
      EXPECT_EQ(r.app().img_type_tbl[l.set->slot], 1);
      // Compares each pattern in the list, both its slot and its four shorts. ASSERT stops at the
      // first difference, so one shifted table does not print hundreds of failures.
      for (int i = 0; i < l.set->count(); ++i) {
        const int p = l.set->base + i;
        ASSERT_EQ(r.app().all_idx[p], l.set->slot) << p;
        for (int k = 0; k < 4; ++k) ASSERT_EQ(r.app().all_ptn[4 * p + k], l.set->ptn[4 * i + k]) << p;
      }
    }
    EXPECT_EQ(r.all_img(39), 39);
    EXPECT_EQ(r.draws(130), 1) << "the large 0";
    // With cells of 60, 16 across span 960 and 11 down span 660.
    EXPECT_EQ(r.app().map_cel_size, 60);
    EXPECT_EQ(r.app().map_put_size_x, 16);
    EXPECT_EQ(r.app().map_cel_line_x, 16);
    EXPECT_EQ(r.app().map_put_size_y, 11);
    for (int i = 0; i <= 10; ++i) EXPECT_GT(r.width(game::kSysTexSlot + i), 0) << "system texture " << i;
  }
}

// Flag 0x20 brings the kumo01 clouds and 0x40 the kumo00 ones, both into slot 49. The two sheets
// are equally wide, so the width cannot tell them apart and the patterns of the expected set are
// compared too.
TEST(ImageSetGroups, CloudsGoByTheKindOfMap) {
  const struct {
    int32_t flg;
    bool map_op_del;
    const game::PtnSet* clouds;
    int cloud_width;
  } cases[] = {
      {0x20, false, &game::kumo01_set, 512},
      {0x40, false, &game::kumo00_set, 512},
      {0x40, true, &game::kumo00_set, 512},
  };
  for (const auto& c : cases) {
    SampleRig r;
    r.app().map_op_del_flg = c.map_op_del;
    game::char_font_set(r.gs(), r.app(), c.flg);
    EXPECT_EQ(r.all_img(11), 11) << c.flg;
    EXPECT_EQ(r.all_img(49), 49) << c.flg;
    EXPECT_EQ(r.width(49), c.cloud_width) << c.flg;
    EXPECT_EQ(r.app().all_idx[c.clouds->base], 49);
    EXPECT_EQ(r.app().all_ptn[4 * c.clouds->base + 2], c.clouds->ptn[2]);
    // After a battle released the field's sets, slot 39 and the pad come back.
    EXPECT_EQ(r.all_img(39), c.map_op_del ? 39 : -1) << c.flg;
    EXPECT_EQ(r.width(game::kSysTexSlot) > 0, c.map_op_del) << c.flg;
  }
}

TEST(ImageSetGroups, AfterABattleOnlyTheMenuBustOfPartySlotFiveComesBack) {
  // The battle gives up the sheet of the member in party slot 5; the field's
  // clouds bring back that one sheet and no other.
  const struct {
    // The values sit at the edges: 0 and 4 are the first and last characters with a sheet, 5 is
    // the first without one, and -1 is an empty place.
    int16_t chr;
    int slot;  // -1 none
  } cases[] = {{0, 35}, {2, 46}, {4, 56}, {-1, -1}, {5, -1}, {7, -1}};
  for (const auto& c : cases) {
    SampleRig r;
    r.app().map_op_del_flg = true;
    // Has to be set before char_font_set, which reads the member from here to choose the sheet.
    r.app().scr_hensu[274] = c.chr;
    game::char_font_set(r.gs(), r.app(), 0x40);
    for (int slot : {35, 36, 46, 47, 56})
      EXPECT_EQ(r.all_img(slot) != -1, slot == c.slot) << "character " << c.chr << " slot " << slot;
    // Must come before the lookup below, which would index the array of five with -1, 5 or 7.
    if (c.slot < 0) continue;
    // The array is a temporary, but the reference is bound to the set that the chosen pointer
    // leads to, so it stays valid after this statement.
    const game::PtnSet& set =
        *std::array{&game::st_bup00_set, &game::st_bup01_set, &game::st_bup02_set, &game::st_bup03_set,
                    &game::st_bup04_set}[static_cast<size_t>(c.chr)];
    EXPECT_EQ(r.width(c.slot), 256);
    EXPECT_EQ(r.app().all_idx[set.base + 17], c.slot);
    EXPECT_EQ(r.app().all_ptn[4 * (set.base + 5) + 2], set.ptn[4 * 5 + 2]) << "the result portrait's width";
  }
}

// The store is empty, so this flag's result does not depend on a picture being found.
TEST(ImageSetGroups, TheCharacterBasesPutThePlayerAtFifty) {
  MemRig r;
  game::char_font_set(r.gs(), r.app(), 2);
  EXPECT_EQ(r.app().image_ptn[1], 50);
}

// -------------------------------------------------------------- pause cycle

TEST(ImageSetPause, TheReleaseGivesUpTheFieldsPicturesOnlyInTheField) {
  // Phase 13 is the field. The first list goes in either phase, the second only in the field.
  // Stage 2 of map_img_set brings back exactly the first list, so a slot added here needs its
  // reload there.
  const std::vector<int> always{39, 48, 44, 59, 35, 36, 46, 47, 56};
  const std::vector<int> field_only{0, 12, 11, 49, 51, 50};
  for (int32_t pha : {13, 5}) {
    MemRig r;
    r.image("set_002", png_header(8, 8));
    r.image("sousa_button", png_header(16, 16));
    for (int slot = 0; slot < game::kNamedImageSlots; ++slot)
      game::image_ptn_set_name_png(r.gs(), r.app(), "set", slot, {}, -1, 2, game::kNoPalette);
    game::image_set_tbl(r.gs(), 0);
    r.app().gamPha = pha;
    // Any value but 0 will do: the release has to restart the count that map_img_set keeps.
    r.app().reset_cnt = 4;
    game::map_img_free(r.gs());
    for (int slot = 0; slot < game::kNamedImageSlots; ++slot) {
      auto in = [&](const std::vector<int>& v) { return std::count(v.begin(), v.end(), slot) > 0; };
      const bool freed = in(always) || (pha == 13 && in(field_only));
      EXPECT_EQ(r.all_img(slot), freed ? -1 : slot) << "phase " << pha << " slot " << slot;
      if (freed) {
        // The mark is cleared too, as image_delete does and Iimage_free does not.
        EXPECT_EQ(r.app().img_type_tbl[slot], 0);
      }
    }
    EXPECT_EQ(r.width(game::kSysTexSlot) > 0, pha != 13) << pha;
    EXPECT_EQ(r.gs().shared_data->sys_tex_font[0] == -1, pha == 13) << "a freed pad picture is marked gone";
    EXPECT_EQ(r.app().reset_cnt, 0);
  }
}

// Each case starts from a rig with empty slots, so the list is what that one stage loads by
// itself. Stage 2 restores the named sheets in any phase but the system textures only in the
// field. Stage 3 covers the six field slots and also 33, which the release does not touch.
TEST(ImageSetPause, EachReloadStageIsDoneInOneCall) {
  const struct {
    int stage;
    int32_t pha;
    int32_t map;
    std::vector<int> loaded;  // slots holding a picture afterwards
    bool pad;                 // system textures back
  } cases[] = {
      {1, 13, 5, {}, false},
      {2, 13, 5, {35, 36, 39, 44, 46, 47, 48, 56, 59}, true},
      {2, 5, 5, {35, 36, 39, 44, 46, 47, 48, 56, 59}, false},
      // Outside the field the last stage loads nothing, yet is done.
      {3, 5, 5, {}, false},
      // On the field it also brings back the map's pictures, the blast
      // sheet and the tile sheets.
      {3, 13, 0, {0, 11, 12, 33, 49, 50, 51}, false},
      {3, 13, 7, {0, 11, 12, 33, 49, 50, 51}, false},
  };
  for (const auto& c : cases) {
    SampleRig r;
    r.app().gamPha = c.pha;
    // Entry 299 holds the map number, which decides the clouds: map 0 takes kumo01 and map 7 takes
    // kumo00.
    r.app().scr_hensu[299] = static_cast<int16_t>(c.map);
    r.app().reset_cnt = 3;
    EXPECT_TRUE(game::map_img_set(r.gs(), c.stage)) << c.stage;
    EXPECT_EQ(r.app().reset_cnt, 0);
    for (int slot = 0; slot < game::kNamedImageSlots; ++slot) {
      const bool want = std::count(c.loaded.begin(), c.loaded.end(), slot) > 0;
      EXPECT_EQ(r.all_img(slot) != -1, want) << "stage " << c.stage << " slot " << slot;
    }
    EXPECT_EQ(r.width(game::kSysTexSlot) > 0, c.pad) << c.stage;
    if (c.stage == 3 && c.pha == 13) {
      const game::PtnSet& clouds = c.map == 0 ? game::kumo01_set : game::kumo00_set;
      EXPECT_EQ(r.app().all_ptn[4 * clouds.base], clouds.ptn[0]);
    }
  }
}

TEST(ImageSetPause, TheFontGoesWithThePauseAndComesBackFirst) {
  SampleRig r;
  gameSystem& gs = r.gs();
  // Checked first, because with no font loaded the null check after the release would pass without
  // proving anything.
  ASSERT_NE(gs.tex_font_res[0], nullptr) << "the sample world's font is loaded at start-up";
  game::map_img_free(gs);
  EXPECT_EQ(gs.tex_font_res[0], nullptr);
  EXPECT_FALSE(r.hp.font().loaded());
  // The font is recorded in three places: the game's resource, the platform's font and the texture
  // slot. They have to be cleared and restored together.
  EXPECT_EQ(gs.tex_tbl[game::kFontTexSlot], 0);
  EXPECT_TRUE(game::map_img_set(gs, game::Def::IMG_MAP_SET_FONT));
  EXPECT_NE(gs.tex_font_res[0], nullptr);
  EXPECT_TRUE(r.hp.font().loaded());
  // Compared with the font's present texture, since an identifier kept from before the pause would
  // name a released one.
  EXPECT_EQ(gs.tex_tbl[game::kFontTexSlot], r.hp.font().texture());
}

// The count belongs to the calls and not to a stage number: 0, 7 and 4 all add to it. The tenth
// call reports done and clears it, so the second round needs ten again.
TEST(ImageSetPause, AnyOtherStageIsDoneOnlyOnTheTenthCallInARow) {
  MemRig r;
  for (int round = 0; round < 2; ++round) {
    for (int call = 1; call <= 9; ++call) {
      EXPECT_FALSE(game::map_img_set(r.gs(), call % 2 ? 0 : 7)) << call;
      EXPECT_EQ(r.app().reset_cnt, call);
    }
    EXPECT_TRUE(game::map_img_set(r.gs(), 4));
    EXPECT_EQ(r.app().reset_cnt, 0);
  }
  // A real stage between resets the count.
  game::map_img_set(r.gs(), 0);
  // The call before left the count at 1. Stage 1 is done at once and sets it back to 0, so calls
  // on either side of a real stage do not add up.
  EXPECT_TRUE(game::map_img_set(r.gs(), 1));
  EXPECT_EQ(r.app().reset_cnt, 0);
}

}  // namespace
