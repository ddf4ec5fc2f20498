// The texture slots, the system textures and the material cache.
#include "graphics/textures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"

namespace {

using game::gameSystem;
using game::platform::HeadlessRenderer;
using game::platform::MemoryResources;
using game::platform::ResKind;
namespace pf = game::platform;

// These bytes serve as a picture of the given size. The tests read back sizes, filtering and
// whether a texture is alive, so no pixels are needed.
std::vector<uint8_t> png_header(uint32_t w, uint32_t h) {
  return game::platform::png_header_bytes(w, h);
}

// The headless renderer, noting every shader name the game asks for.
class ShaderLog final : public pf::Renderer {
 public:
  // The wrapped renderer is borrowed and has to outlive this object. Calls are passed straight on,
  // so the inner renderer's records still show what the game did.
  explicit ShaderLog(HeadlessRenderer& r) : r_(r) {}
  int width() const override { return r_.width(); }
  int height() const override { return r_.height(); }
  pf::TextureId create_texture(std::span<const uint8_t> png, bool bilinear) override {
    return r_.create_texture(png, bilinear);
  }
  void destroy_texture(pf::TextureId t) override { r_.destroy_texture(t); }
  bool texture_size(pf::TextureId t, int& w, int& h) const override { return r_.texture_size(t, w, h); }
  pf::MaterialId create_material(std::string_view shader) override {
    // Noted before the call is passed on, so a shader the renderer does not have is listed too.
    // The name is copied into a string because the view may not outlast the call.
    asked.emplace_back(shader);
    return r_.create_material(shader);
  }
  void set_material_texture(pf::MaterialId m, pf::TextureId t) override { r_.set_material_texture(m, t); }
  pf::CameraId create_camera() override { return r_.create_camera(); }
  void set_camera(pf::CameraId c, const pf::OrthoCamera& cam) override { r_.set_camera(c, cam); }
  void set_camera_enabled(pf::CameraId c, bool on) override { r_.set_camera_enabled(c, on); }
  void set_camera_active(pf::CameraId c, bool on) override { r_.set_camera_active(c, on); }
  pf::MeshId create_mesh() override { return r_.create_mesh(); }
  void set_mesh(pf::MeshId m, const pf::MeshData& d) override { r_.set_mesh(m, d); }
  void set_mesh_layer(pf::MeshId m, int layer) override { r_.set_mesh_layer(m, layer); }
  void set_mesh_active(pf::MeshId m, bool on) override { r_.set_mesh_active(m, on); }
  void present() override { r_.present(); }
  bool capture(std::vector<uint8_t>& rgba, int& w, int& h) override { return r_.capture(rgba, w, h); }

  // Shader names in the order of the requests. A test compares this list to tell a cached material
  // from one that was asked for again.
  std::vector<std::string> asked;

 private:
  HeadlessRenderer& r_;
};

pf::HeadlessOptions with_store(MemoryResources*& store) {
  auto r = std::make_unique<MemoryResources>();
  // The raw pointer is taken before the move. Moving the unique_ptr hands over ownership but
  // leaves the object where it is, so the test can go on filling the store that the options now
  // own.
  store = r.get();
  pf::HeadlessOptions o;
  o.resources = std::move(r);
  return o;
}

// A game object with its layers made, over a resource store the test fills.
struct Slots {
  Slots()
      : hp(with_store(store)),
        log(hp.renderer),
        view{hp.clock, hp.resources(), log,          font,      scene,    particles,
             hp.audio, hp.input,       hp.storage(), hp.bridge, hp.system},
        host(view) {
    // The game system takes the host and is also owned by it, so it can be made only once the host
    // member exists. The screen size is set next, because g2d_init is passed the width and height
    // read from the system.
    host.gs = std::make_unique<gameSystem>(host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
  }
  gameSystem& gs() { return *host.gs; }
  // Goes from the slot to the renderer's record of its texture, which holds what the game does not
  // report, such as the filtering.
  const HeadlessRenderer::TextureRec* slot(int no) { return hp.renderer.texture(gs().tex_tbl[no]); }
  void image(const std::string& name, uint32_t w, uint32_t h = 8) {
    store->put(ResKind::Image, name, png_header(w, h));
  }

  // Members are initialised in the order of declaration, and with_store writes this pointer while
  // hp is being built. Declared after hp, it would be set back to nullptr by its own initialiser.
  MemoryResources* store = nullptr;
  pf::HeadlessPlatform hp;
  // The view is given this log in place of hp.renderer, so the game's shader requests pass through
  // it. It must come after hp, whose renderer it wraps, and before view, which refers to it.
  ShaderLog log;
  pf::Font font;
  pf::Scene3D scene;
  pf::Particles particles;
  pf::Platform view;
  game::Host host;
};

// ------------------------------------------------------------ texture slots

TEST(TextureSlots, DecodingFillsTheSlot) {
  // The return value tells only whether the slot number is valid: bytes that are no picture still
  // give back 3, with the slot empty, while -1 and 200 lie outside the table and give -1. Type 0
  // means point filtering and any other type bilinear, shown here with 1 and 7.
  const struct {
    const char* what;
    int no;
    std::vector<uint8_t> bytes;
    int type;
    int ret;
    int w, h;  // 0: the slot stays empty
    bool bilinear;
  } cases[] = {
      {"point filtered", 3, png_header(64, 32), 0, 3, 64, 32, false},
      {"bilinear", 3, png_header(16, 8), 1, 3, 16, 8, true},
      {"any other type is bilinear", 199, png_header(2, 2), 7, 199, 2, 2, true},
      {"no picture", 3, {1, 2, 3, 4}, 1, 3, 0, 0, false},
      {"nothing", 0, {}, 1, 0, 0, 0, false},
      {"below the slots", -1, png_header(2, 2), 1, -1, 0, 0, false},
      {"past the slots", 200, png_header(2, 2), 1, -1, 0, 0, false},
  };
  for (const auto& c : cases) {
    Slots s;
    gameSystem& gs = s.gs();
    // The mark starts as true so that the check below proves makeTexture cleared it, also when no
    // picture was decoded. The range test keeps slots -1 and 200 from indexing outside the array.
    if (c.no >= 0 && c.no < game::kTexSlots) gs.cobj_tex_del_flg[c.no] = true;
    EXPECT_EQ(game::makeTexture(gs, c.no, c.bytes, c.type), c.ret) << c.what;
    EXPECT_EQ(game::tex_getWidth(gs, c.no), c.w) << c.what;
    EXPECT_EQ(game::tex_getHeight(gs, c.no), c.h) << c.what;
    // A refused number has no slot, so there is no mark or texture to look at.
    if (c.ret < 0) continue;
    EXPECT_FALSE(gs.cobj_tex_del_flg[c.no]) << c.what;
    if (c.w > 0) {
      EXPECT_EQ(s.slot(c.no)->bilinear, c.bilinear) << c.what;
    } else {
      EXPECT_EQ(gs.tex_tbl[c.no], 0) << c.what;
    }
  }
}

TEST(TextureSlots, LoadingIntoAFullSlotReleasesTheOldTexture) {
  Slots s;
  gameSystem& gs = s.gs();
  s.image("pic", 4);
  game::makeTexture(gs, 10, png_header(8, 8), 1);
  // The id is kept because the slot forgets it on the next load, while the renderer's record can
  // still be asked whether that texture is alive.
  const pf::TextureId first = gs.tex_tbl[10];
  game::makeTexture(gs, 10, png_header(16, 16), 1);
  EXPECT_FALSE(s.hp.renderer.texture(first)->alive);
  const pf::TextureId second = gs.tex_tbl[10];
  // The packaged loader must release the old texture just as the loader from bytes does; a width
  // of 4 shows that the new picture took its place.
  game::makeTexture_png(gs, 10, "pic");
  EXPECT_FALSE(s.hp.renderer.texture(second)->alive);
  EXPECT_EQ(game::tex_getWidth(gs, 10), 4);
  // Bytes that are no picture still empty the slot.
  const pf::TextureId third = gs.tex_tbl[10];
  game::makeTexture(gs, 10, std::vector<uint8_t>{0}, 1);
  EXPECT_FALSE(s.hp.renderer.texture(third)->alive);
  EXPECT_EQ(gs.tex_tbl[10], 0);

  // Both release functions must behave alike: the texture is destroyed, the slot reads 0 and its
  // width is 0. Releasing an empty slot or a number outside the table does nothing.
  for (auto release : {game::deleteTexture, game::deleteTexture2}) {
    game::makeTexture(gs, 11, png_header(8, 8), 1);
    const pf::TextureId t = gs.tex_tbl[11];
    release(gs, 11);
    EXPECT_FALSE(s.hp.renderer.texture(t)->alive);
    EXPECT_EQ(gs.tex_tbl[11], 0);
    EXPECT_EQ(game::tex_getWidth(gs, 11), 0);
    release(gs, 11);  // empty already
    release(gs, -1);
    release(gs, 200);
  }
}

TEST(TextureSlots, PackagedImagesAndDataFiles) {
  Slots s;
  gameSystem& gs = s.gs();
  s.image("tex/a", 32, 16);
  s.store->put(ResKind::Data, "pic", png_header(12, 6));
  // With the marks set beforehand, the test can tell which loader clears one: the packaged image
  // does so for slot 100, the data file leaves it for slot 101.
  gs.cobj_tex_del_flg.fill(true);

  // A packaged image is bilinear whatever the type.
  EXPECT_EQ(game::makeTexture_png(gs, 100, "tex/a", 0), 100);
  EXPECT_EQ(game::tex_getWidth(gs, 100), 32);
  EXPECT_EQ(game::tex_getHeight(gs, 100), 16);
  EXPECT_TRUE(s.slot(100)->bilinear);
  EXPECT_FALSE(gs.cobj_tex_del_flg[100]);

  // Missing: the slot is empty, and its number still comes back.
  game::makeTexture_png(gs, 70, "tex/a");
  // The slot was filled just before, so a tex_tbl entry of 0 shows that a failed load also drops
  // the earlier picture.
  EXPECT_EQ(game::makeTexture_png(gs, 70, "no_such_image"), 70);
  EXPECT_EQ(gs.tex_tbl[70], 0);
  EXPECT_EQ(game::tex_getWidth(gs, 70), 0);
  EXPECT_EQ(game::makeTexture_png(gs, 200, "tex/a"), -1);

  // Data files come through the shared read buffer and leave the mark.
  EXPECT_EQ(game::makeTexture(gs, 101, "pic", 0), 101);
  EXPECT_EQ(game::tex_getWidth(gs, 101), 12);
  // Unlike the packaged loader, the data loader follows the type, so 0 gives point filtering here.
  EXPECT_FALSE(s.slot(101)->bilinear);
  EXPECT_TRUE(gs.cobj_tex_del_flg[101]);
  EXPECT_EQ(game::makeTexture(gs, 101, "tex/a", 1), 101);  // an image, not a data file
  // The loader from data files does not find a packaged image of that name. Its return value is
  // still 101, so a caller has to look at the slot to notice the failure.
  EXPECT_EQ(gs.tex_tbl[101], 0);
}

TEST(TextureSlots, SizeOfNothingIsZero) {
  Slots s;
  // 0 and 199 are the first and last slots, both empty here, and -1 and 200 are their neighbours
  // outside. The size functions answer 0 for either kind and do not tell them apart.
  for (int no : {-1, 0, 199, 200}) {
    EXPECT_EQ(game::tex_getWidth(s.gs(), no), 0) << no;
    EXPECT_EQ(game::tex_getHeight(s.gs(), no), 0) << no;
  }
}

TEST(TextureSystem, PadPicturesGoToSlots60On) {
  const char* names[] = {"sousa_button",   "sousa_button_push", "sousa_key",    "key_right",
                         "key_up",         "key_left",          "key_down",     "key_right_up",
                         "key_right_down", "key_left_up",       "key_left_down"};
  Slots s;
  gameSystem& gs = s.gs();
  // The width doubles as an identity: picture i is i + 1 wide, so the width found in a slot proves
  // which name was loaded there.
  for (int i = 0; i < 11; ++i) s.image(names[i], static_cast<uint32_t>(i + 1));
  for (int i = 0; i < 11; ++i) {
    game::image_set_tbl(gs, i);
    // The slot number is 60 plus the index and is noted in sys_tex_font, so index 10 lands in slot
    // 70.
    EXPECT_EQ(gs.shared_data->sys_tex_font[i], 60 + i) << names[i];
    EXPECT_EQ(game::tex_getWidth(gs, 60 + i), i + 1) << names[i];
  }
}

TEST(TextureSystem, StartImageByLanguageAndSecond) {
  // The picture changes every ten seconds in a round of three: the block number modulo 3, plus 1.
  // At 25000 ms the block is 2 and picture 3 is used; at 45000 ms it is 4, 4 % 3 = 1, and picture
  // 2 is used. The cases at 9999 and 10000 ms sit on either side of a change.
  const struct {
    bool japan;
    int64_t ms;
    int width;  // 1-3 default_N, 11-13 edefault_N
  } cases[] = {
      {false, (12 * 3600 + 35) * 1000, 11},  // 12:00:35 in English
      {true, 0, 1},
      {true, 9999, 1},
      {true, 10000, 2},
      {false, 25000, 13},
      {true, 45000, 2},
      {false, 59999, 13},
      {true, 61000, 1},
      {true, 80000, 3},
  };
  for (const auto& c : cases) {
    Slots s;
    gameSystem& gs = s.gs();
    // Widths 1 to 3 mark the Japanese pictures and 11 to 13 the English ones, so one number checks
    // both language and picture.
    for (uint32_t n = 1; n <= 3; ++n) {
      s.image("default_" + std::to_string(n), n);
      s.image("edefault_" + std::to_string(n), 10 + n);
    }
    // Language and clock have to be set before image_set_tbl, which picks the picture at the
    // moment it loads.
    gs.japan = c.japan;
    s.hp.clock.advance(c.ms);
    game::image_set_tbl(gs, 11);
    EXPECT_EQ(gs.shared_data->sys_tex_font[11], 71) << c.ms;
    EXPECT_EQ(game::tex_getWidth(gs, 71), c.width) << c.japan << " " << c.ms;
  }
  // Without the picture the slot stays empty and is noted all the same.
  Slots s;
  game::image_set_tbl(s.gs(), 11);
  EXPECT_EQ(s.gs().shared_data->sys_tex_font[11], 71);
  EXPECT_EQ(s.gs().tex_tbl[71], 0);
}

TEST(TextureSystem, OlderLoadTakesTheFirstFreeSlot) {
  Slots s;
  gameSystem& gs = s.gs();
  s.store->put(ResKind::Data, "sousa_key", png_header(5, 5));
  // Slots 60 and 61 are taken, so the search that starts at 60 ends at 62. The picture comes from
  // the data files here, not from the packaged images.
  game::makeTexture(gs, 60, png_header(1, 1), 0);
  game::makeTexture(gs, 61, png_header(1, 1), 0);
  EXPECT_EQ(game::FontReq(gs, 2), 62);
  EXPECT_EQ(game::tex_getWidth(gs, 62), 5);
  EXPECT_TRUE(s.slot(62)->bilinear);
  game::FontFree(gs, 62);
  EXPECT_EQ(gs.tex_tbl[62], 0);
  // Slots 60 to 197 are now full. 198 and 199 are still empty, but the search does not use them
  // and answers -1.
  for (int no = 60; no <= 197; ++no) game::makeTexture(gs, no, png_header(1, 1), 0);
  EXPECT_EQ(game::FontReq(gs, 2), -1);
}

// ----------------------------------------------------------- material cache

TEST(MaterialCache, KeysAndShaderNames) {
  // The key is a decimal number: tno fills the last three digits, and p, z, b, c, bi, co and l
  // follow leftwards with one digit each. For {0, 1, 0, 1, 1, 0, 0, 5} that is 5 + 10000 + 1000000
  // + 10000000 = 11010005. With nines throughout it passes 32 bits, hence int64_t.
  const struct {
    int p, z, b, c, bi, co, l, tno;
    int64_t key;
    // The name is built from b and bi, with co added only when bi is 1 and zw0 put in front when z
    // is 0; p does not appear in it. A c other than 1, or an l other than 0, ends the search
    // before a shader is asked for.
    const char* shader;  // nullptr: no shader is looked for
    bool made;
  } cases[] = {
      {0, 1, 0, 1, 1, 0, 0, 5, 11010005, "db0bi1co0", true},
      {0, 1, 1, 1, 0, 0, 0, 0, 1110000, "db1bi0", true},
      {0, 1, 0, 1, 1, 1, 0, 199, 111010199, "db0bi1co1", true},
      {0, 1, 2, 1, 1, 0, 0, 7, 11210007, "db2bi1co0", true},
      {1, 1, 0, 1, 0, 0, 0, 3, 1011003, "db0bi0", true},
      {0, 0, 0, 1, 1, 1, 0, 5, 111000005, "zw0db0bi1co1", false},
      {0, 1, 0, 2, 0, 0, 0, 0, 2010000, nullptr, false},
      {0, 1, 0, 0, 0, 0, 0, 0, 10000, nullptr, false},
      {0, 1, 0, 1, 0, 0, 1, 0, 1001010000, nullptr, false},
      {9, 9, 9, 9, 9, 9, 9, 999, 9999999999, nullptr, false},
  };
  for (const auto& c : cases) {
    Slots s;
    gameSystem& gs = s.gs();
    EXPECT_EQ(game::material_key(c.p, c.z, c.b, c.c, c.bi, c.co, c.l, c.tno), c.key) << c.key;
    const pf::MaterialId m = game::makeMaterial(gs, c.p, c.z, c.b, c.c, c.bi, c.co, c.l, c.tno, 0);
    EXPECT_EQ(m != 0, c.made) << c.key;
    const std::vector<std::string> asked =
        c.shader ? std::vector<std::string>{c.shader} : std::vector<std::string>{};
    EXPECT_EQ(s.log.asked, asked) << c.key;
    // Made or not, the key holds its entry.
    ASSERT_EQ(gs.mtl_dict.count(c.key), 1u) << c.key;
    // A failed request takes a place like a successful one: the key maps to index 0, the table
    // holds 0 there and mtl_idx moves on to 1.
    EXPECT_EQ(gs.mtl_dict.at(c.key), 0) << c.key;
    EXPECT_EQ(gs.mtl_tbl[0], m) << c.key;
    EXPECT_EQ(gs.mtl_idx, 1) << c.key;
  }
}

TEST(MaterialCache, OneMaterialAKeyPointedAtTheSlotsTexture) {
  Slots s;
  gameSystem& gs = s.gs();
  auto& r = s.hp.renderer;
  game::makeTexture(gs, 5, png_header(8, 8), 1);
  game::makeTexture(gs, 6, png_header(8, 8), 1);
  const pf::MaterialId a = game::makeMaterial(gs, 0, 1, 0, 1, 1, 0, 0, 5, 0);
  // The same key returns the same material without a second shader request. Slot 6 changes the key
  // and gets its own material, although the shader name is the same; hence two equal entries in
  // the log.
  EXPECT_EQ(game::makeMaterial(gs, 0, 1, 0, 1, 1, 0, 0, 5, 0), a);
  const pf::MaterialId b = game::makeMaterial(gs, 0, 1, 0, 1, 1, 0, 0, 6, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(s.log.asked, (std::vector<std::string>{"db0bi1co0", "db0bi1co0"}));
  EXPECT_EQ(r.material(a)->texture, gs.tex_tbl[5]);
  EXPECT_EQ(r.material(b)->texture, gs.tex_tbl[6]);

  // A slot loaded again is picked up by the next request.
  game::makeTexture(gs, 5, png_header(4, 4), 1);
  EXPECT_EQ(game::makeMaterial(gs, 0, 1, 0, 1, 1, 0, 0, 5, 0), a);
  // The cached material still pointed at the old, released texture, so makeMaterial has to set the
  // texture on a cache hit as well.
  EXPECT_EQ(r.material(a)->texture, gs.tex_tbl[5]);

  // A plain material's texture is never set.
  const pf::MaterialId plain = game::makeMaterial(gs, 0, 1, 1, 1, 0, 0, 0, 5, 0);
  // Here bi is 0, so the material stays without a texture even though slot 5 is loaded. The slot
  // number still counts in the key.
  EXPECT_EQ(r.material(plain)->texture, 0);
  EXPECT_EQ(gs.mtl_idx, 3);
}

TEST(MaterialCache, MissingShaderIsRememberedAndResetRemakesInPlace) {
  Slots s;
  gameSystem& gs = s.gs();
  EXPECT_EQ(game::makeMaterial(gs, 0, 0, 0, 1, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(game::makeMaterial(gs, 0, 0, 0, 1, 0, 0, 0, 0, 0), 0);
  // Two requests but a single entry in the log: the failure is cached, and the second call answers
  // 0 from the table.
  EXPECT_EQ(s.log.asked, std::vector<std::string>{"zw0db0bi0"});

  const pf::MaterialId a = game::makeMaterial(gs, 0, 1, 0, 1, 0, 0, 0, 0, 0);
  const pf::MaterialId b = game::makeMaterial(gs, 0, 1, 1, 1, 0, 0, 0, 0, 0);
  // The last argument asks for a reset. A new material replaces the old one at index 1, the place
  // its key already had, since index 0 went to the missing shader. Material b at index 2 and
  // mtl_idx are not disturbed.
  const pf::MaterialId a2 = game::makeMaterial(gs, 0, 1, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_NE(a2, 0);
  EXPECT_NE(a2, a);
  EXPECT_EQ(gs.mtl_dict.at(game::material_key(0, 1, 0, 1, 0, 0, 0, 0)), 1);
  EXPECT_EQ(gs.mtl_tbl[1], a2);
  EXPECT_EQ(gs.mtl_tbl[2], b);
  EXPECT_EQ(gs.mtl_idx, 3);
  // A reset of an unknown key makes it as new.
  game::makeMaterial(gs, 0, 1, 2, 1, 0, 0, 0, 0, 1);
  EXPECT_EQ(gs.mtl_idx, 4);
}

TEST(MaterialCache, Key201IsRefused) {
  Slots s;
  gameSystem& gs = s.gs();
  // With limit_assert off, a key beyond the limit is answered with 0 and counted in limit_drops,
  // which the test can then read.
  gs.limit_assert = false;
  std::vector<pf::MaterialId> made;
  // Using tno as the part that varies gives kMaterialMax different keys and fills the table
  // exactly, so no drop is counted yet.
  for (int tno = 0; tno < game::kMaterialMax; ++tno)
    made.push_back(game::makeMaterial(gs, 0, 1, 0, 1, 0, 0, 0, tno, 0));
  EXPECT_EQ(gs.limit_drops, 0);
  const size_t asked = s.log.asked.size();
  EXPECT_EQ(game::makeMaterial(gs, 0, 1, 1, 1, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(gs.limit_drops, 1);
  EXPECT_EQ(gs.mtl_idx, game::kMaterialMax);
  // The limit is checked before a shader is asked for, and the refused key leaves no entry in
  // mtl_dict, unlike a key whose shader is missing.
  EXPECT_EQ(s.log.asked.size(), asked);
  EXPECT_EQ(gs.mtl_dict.size(), static_cast<size_t>(game::kMaterialMax));
  // Known keys are still served, and a reset rebuilds within the table.
  EXPECT_EQ(game::makeMaterial(gs, 0, 1, 0, 1, 0, 0, 0, 17, 0), made[17]);
  // A reset reuses the key's own place, so it works in a full table and counts no further drop.
  EXPECT_NE(game::makeMaterial(gs, 0, 1, 0, 1, 0, 0, 0, 17, 1), 0);
  EXPECT_EQ(gs.limit_drops, 1);
}

TEST(MaterialCache, DeleteForgetsMaterialsButKeepsTheKeys) {
  Slots s;
  gameSystem& gs = s.gs();
  game::makeMaterial(gs, 0, 1, 0, 1, 0, 0, 0, 0, 0);
  game::makeMaterial(gs, 0, 1, 1, 1, 0, 0, 0, 0, 0);
  game::deleteMaterial(gs);
  EXPECT_EQ(gs.mtl_tbl[0], 0);
  EXPECT_EQ(gs.mtl_tbl[1], 0);
  EXPECT_EQ(gs.mtl_idx, 2);
  EXPECT_EQ(gs.mtl_dict.size(), 2u);
  // The key is still known and its place now holds 0, so the request is answered from the table
  // with no material. The log stays at two names because no shader is asked for.
  EXPECT_EQ(game::makeMaterial(gs, 0, 1, 0, 1, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(s.log.asked.size(), 2u);
}

TEST(MaterialCache, AdditiveMonsterMaterials) {
  // The name has to carry both the _2 and the (Instance) ending: mon08_2 alone gives 0, and so
  // does mon08_3 (Instance). The form with _g before the _2 counts as well, and an empty name
  // gives 0.
  const struct {
    const char* name;
    int want;
  } cases[] = {{"mon08_2 (Instance)", 1},
               {"mon08_g_2 (Instance)", 1},
               {"mon08_2", 0},
               {"mon08_3 (Instance)", 0},
               {"", 0}};
  Slots s;
  for (const auto& c : cases) EXPECT_EQ(game::KasanMaterialChk(s.gs(), c.name), c.want) << c.name;
}

}  // namespace
