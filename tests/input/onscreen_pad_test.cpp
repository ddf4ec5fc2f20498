// The on-screen pad and field buttons: the fade, the pad's opacity, size and
// picture, the select button's kind, the saved pad offset and the HUD
// buttons' touch areas.
#include "input/onscreen_pad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "host/frame_host.h"
#include "host/image_sets.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "state/record.h"
#include "state/system_record.h"
#include "support/quads.h"
#include "support/started_game.h"

namespace {

namespace pha = game::pha;

using game::gameSystem;

// The sheet and the pad textures have separate slots, so quads() can pick out the pad's drawing by
// slot alone.
constexpr int kSheetSlot = 120;  // the HUD button sheet, 1024 x 256
constexpr int kPadSlot = 121;    // every system texture, 100 x 80
// The image number that the cuts refer to; all_img leads from it to the sheet's slot.
constexpr int kImg = 3;

std::vector<uint8_t> png_header(uint32_t w, uint32_t h) {
  return game::platform::png_header_bytes(w, h);
}

// A started game on the field, pad on, no windows open; the HUD pictures
// are 80 x 40 and the system textures 100 x 80.
struct Rig : test::StartedGame {
  Rig() {
    gameSystem& g = gs();
    game::makeTexture(g, kSheetSlot, png_header(1024, 256), 1);
    game::makeTexture(g, kPadSlot, png_header(100, 80), 1);
    g.shared_data->all_img[kImg] = kSheetSlot;
    app().img_type_tbl[kImg] = 1;
    // The pictures whose buttons are measured below. All are cut to one size, so an expected area
    // of 80 x 40 is the picture at full size and 60 x 30 is three quarters of it.
    for (int p : {6, 25, 26, 32, 34, 123, 124, 127, 271, 272, 273}) {
      cut(p, kImg, p, 80, 40);
    }
    // All eleven system textures share one slot, so a drawn pad is found whichever picture was
    // chosen.
    for (int i = 0; i <= 10; ++i) g.shared_data->sys_tex_font[static_cast<size_t>(i)] = kPadSlot;
    auto& a = app();
    a.gamPha = pha::kTitleSetup;
    // Control mode 1 with the pad cursor off is the setting in which the pad is shown; tests that
    // want it hidden change one of the two.
    a.sys_save[game::sys_byte::kControlMode] = 1;
    a.sys_save[game::sys_byte::kPadCursor] = 0;
    a.sys_save[game::sys_byte::kPadOpacity] = 100;
    // With the wait at 40 the fade counts as stopped and stays at 100, so drawing does not change
    // the opacity unless a test sets the wait to 0.
    a.cock_half_wait = 40;
    a.cock_draw_alpha = 100;
    // No direction is held, which gives the neutral picture.
    g.shared_data->key_deg = -1;
    fresh();
  }
};

// Left, top, width, height and opacity of one drawn rectangle. Opacity runs from 0 to 1, so tests
// multiply it by 100 to compare it with the percent settings.
struct Quad {
  float l, t, w, h, a;
};

// The quads drawn from texture slot `tex`.
std::vector<Quad> quads(const gameSystem& gs, int tex) {
  std::vector<Quad> out;
  for (int i = 0; i < gs.req_cnt; ++i) {
    if (gs.req_tno[static_cast<size_t>(i)] != tex) continue;
    const test::Box b = test::request_box(gs, i);
    // The opacity is taken from the first corner's colour.
    out.push_back({b.l, b.t, b.w(), b.h(), gs.req_col[static_cast<size_t>(i)][0].a});
  }
  return out;
}

// Returns left, top, width and height. A first value of -1 means that the key is not registered,
// and the other three then say nothing.
std::array<int64_t, 4> key_rect(const gameSystem& gs, int slot) {
  const auto& r = gs.sys_button_key[static_cast<size_t>(slot)];
  return {r[0], r[1], r[2], r[3]};
}

// Each draw moves the level by 10, down to 40 while the wait is 0 and up to 100 once it is 40. The
// last value in each list comes twice to show that the level stops there.
TEST(PadFade, FadesDownWhileWalkingAndBackWhenStopped) {
  Rig r;
  auto& app = r.app();
  app.cock_half_wait = 0;
  for (int want : {90, 80, 70, 60, 50, 40, 40}) {
    game::cock_waku_draw(r.gs(), app, 0);
    EXPECT_EQ(app.cock_draw_alpha, want);
  }
  app.cock_half_wait = 40;
  for (int want : {50, 60, 70, 80, 90, 100, 100}) {
    game::cock_waku_draw(r.gs(), app, 0);
    EXPECT_EQ(app.cock_draw_alpha, want);
  }
}

// The product is in percent: level 40 with setting 60 gives 24, and 70 with 50 gives 35.
TEST(PadFade, OpacityIsTheFadeLevelTimesTheSetting) {
  const struct {
    int setting, level, alpha;
  } cases[] = {{60, 40, 24}, {60, 100, 60}, {100, 100, 100}, {0, 100, 0}, {50, 70, 35}};
  for (const auto& c : cases) {
    Rig r;
    auto& app = r.app();
    app.sys_save[game::sys_byte::kPadOpacity] = static_cast<int8_t>(c.setting);
    app.cock_half_wait = c.level == 100 ? 40 : 0;
    // The draw moves the fade before it uses it, so the level starts 10 higher: 50 is set to have
    // 40 drawn. At 100 the fade is already at its end and does not move.
    app.cock_draw_alpha = static_cast<int8_t>(c.level == 100 ? 100 : c.level + 10);
    game::cock_waku_draw(r.gs(), app, 0);
    const auto q = quads(r.gs(), kPadSlot);
    // Even with a setting of 0 the pad is drawn, only with opacity 0, so an empty list would be an
    // error in every case.
    ASSERT_FALSE(q.empty());
    for (const Quad& p : q) EXPECT_NEAR(p.a * 100, c.alpha, 0.01) << c.setting << " at " << c.level;
  }
}

// Part A (pad, select and menu buttons) by the system-window state.
TEST(PadVisibility, SystemWindowsAndScriptsHideThePad) {
  // Window bits 0x001, 0x002, 0x020 and 0x100 hide the pad, while 0x010 and 0x040 alone do not. A
  // key wait of 5 shows it in spite of the window bits, but not in spite of the flag against
  // drawing. In phase 13 a waiting script hides it unless variable 3 is 14 or 15.
  const struct {
    int not_draw, on_wait, win_flg, pha, msg_wait, v3;
    bool shown;
  } cases[] = {
      {0, 0, 0, 5, 0, 0, true},      {1, 5, 0, 5, 0, 0, false},     {0, 5, 0x101, 5, 0, 0, true},
      {0, 0, 0x001, 5, 0, 0, false}, {0, 0, 0x100, 5, 0, 0, false}, {0, 0, 0x010, 5, 0, 0, true},
      {0, 0, 0x030, 5, 0, 0, false}, {0, 0, 0x002, 5, 0, 0, false}, {0, 0, 0x040, 5, 0, 0, true},
      {0, 0, 0, 13, 1, 0, false},    {0, 0, 0, 13, 1, 14, true},    {0, 0, 0, 13, 1, 15, true},
      {0, 0, 0, 5, 1, 0, true},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& sd = *r.gs().shared_data;
    auto& app = r.app();
    sd.key_spr_not_draw = c.not_draw;
    sd.syswindow_key_on_wait = c.on_wait;
    sd.sys_window_flg = c.win_flg;
    app.gamPha = c.pha;
    app.scr_msg_wait = c.msg_wait;
    app.scr_hensu[3] = static_cast<int16_t>(c.v3);
    // Makes the fade go down, so a drawn pad is left at 90 and a hidden one at 100.
    app.cock_half_wait = 0;
    game::cock_waku_draw(r.gs(), app, 0);
    EXPECT_EQ(!quads(r.gs(), kPadSlot).empty(), c.shown) << std::hex << c.win_flg << std::dec << " " << c.pha;
    EXPECT_EQ(app.cock_draw_alpha, c.shown ? 90 : 100) << "the fade moves only when drawn";
  }
}

// Mode 2 draws the pad 1.2 times as large from the same top left corner. Mode 0 and the pad cursor
// each take it away.
TEST(PadDrawing, SizeAndPlaceFollowTheControlModeAndOffset) {
  const struct {
    int mode, hw;
    bool pad;
    float w;
  } cases[] = {{1, 0, true, 100}, {2, 0, true, 120}, {0, 0, false, 0}, {1, 1, false, 0}, {2, 1, false, 0}};
  for (const auto& c : cases) {
    Rig r;
    auto& app = r.app();
    app.sys_save[game::sys_byte::kControlMode] = static_cast<int8_t>(c.mode);
    app.sys_save[game::sys_byte::kPadCursor] = static_cast<int8_t>(c.hw);
    app.ship_btn_ctrl_typ = 0;
    game::key_pos_chg(r.gs(), 30, -20);
    game::cock_waku_draw(r.gs(), app, 0);
    const auto q = quads(r.gs(), kPadSlot);
    // The select button is drawn from the same slot at a top of 468. The pad's top is 370 - 20 =
    // 350, so the limit of 400 tells them apart.
    const auto pad = std::find_if(q.begin(), q.end(), [](const Quad& p) { return p.t < 400; });
    ASSERT_EQ(pad != q.end(), c.pad) << c.mode << " " << c.hw;
    if (c.pad) {
      const int d = r.gs().disp_size_ofs;
      // The saved offset is added to the pad's own place, and the display offset is taken off the
      // left edge only.
      EXPECT_NEAR(pad->l, 30 - d + 14, 0.01);
      EXPECT_NEAR(pad->t, -20 + 370, 0.01);
      EXPECT_NEAR(pad->w, c.w, 0.01);
      // The texture is 100 x 80, so the height follows the width at 0.8.
      EXPECT_NEAR(pad->h, c.w * 0.8f, 0.01);
    }
  }
}

// An angle of -1 gives the neutral picture 2 whatever the keys say; otherwise the key bits choose.
// Two neighbouring directions, as in 0x41, have a picture of their own, while the opposite pair
// 0x09 falls back to neutral.
TEST(PadDrawing, PictureFollowsTheHeldDirection) {
  const struct {
    int deg;
    int64_t mask;
    int tex;
  } cases[] = {{-1, 0x40, 2}, {90, 0x40, 3}, {45, 0x41, 7}, {0, 0x01, 4}, {0, 0x81, 9},
               {0, 0x80, 5},  {0, 0x88, 10}, {0, 0x08, 6},  {0, 0x48, 8}, {0, 0x09, 2}};
  Rig r;
  for (const auto& c : cases) EXPECT_EQ(game::pad_picture(r.gs(), c.deg, c.mask), c.tex) << c.mask;
}

// While the on-screen pad is shown the kind is 1 in each case, whatever the travel or context.
// Without it the travel and the context choose together: context 3 gives 6 on foot but 0 with
// travel 1.
TEST(SelectButton, KindByTravelAndFieldContext) {
  const struct {
    int mode, hw, travel, ctx, want;
  } cases[] = {
      {1, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 0, 0, 0, 1}, {0, 0, 0, 2, 2},
      {0, 0, 0, 3, 6}, {1, 0, 0, 1, 1}, {0, 0, 1, 1, 7}, {1, 0, 1, 2, 1}, {0, 0, 1, 3, 0},
      {0, 1, 2, 1, 5}, {1, 0, 2, 0, 1}, {1, 0, 2, 2, 1},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& app = r.app();
    app.sys_save[game::sys_byte::kControlMode] = static_cast<int8_t>(c.mode);
    app.sys_save[game::sys_byte::kPadCursor] = static_cast<int8_t>(c.hw);
    app.scr_flg[37] = static_cast<int8_t>(c.travel);
    app.ship_btn_ctrl_typ = c.ctx;
    EXPECT_EQ(game::select_btn_typ_get(r.gs(), app), c.want)
        << c.mode << c.hw << " travel " << c.travel << " ctx " << c.ctx;
  }
}

// Without the on-screen pad the field's own select buttons still show.
TEST(SelectButton, DrawnAtTheLowerRightWithoutThePad) {
  for (int ctx : {0, 2, 3}) {
    Rig r;
    auto& app = r.app();
    app.sys_save[game::sys_byte::kControlMode] = 0;
    app.ship_btn_ctrl_typ = ctx;
    game::cock_waku_draw(r.gs(), app, 0);
    const auto q = quads(r.gs(), kPadSlot);
    // The pad is off, so the select button is the only thing that can come from this slot. Context
    // 0 has no button of its own and leaves it empty.
    ASSERT_EQ(q.size(), ctx == 0 ? 0u : 1u) << ctx;
    if (!q.empty()) {
      EXPECT_NEAR(q[0].l, r.gs().disp_size_ofs + 776, 0.01);
      EXPECT_NEAR(q[0].t, 468, 0.01);
    }
  }
}

// Each coordinate takes two bytes from 200 on. -30 is 0xFFE2 and is stored as 226, 255; 300 is
// 0x012C and is stored as 44, 1.
TEST(PadOffset, SavedLowByteFirstAndRestoredAtStart) {
  const struct {
    int x, y;
    std::array<uint8_t, 4> bytes;
  } cases[] = {{-30, 20, {226, 255, 20, 0}}, {300, -2, {44, 1, 254, 255}}, {0, 0, {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    Rig r;
    auto& app = r.app();
    game::key_pos_save(r.gs(), app, c.x, c.y);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(static_cast<uint8_t>(app.sys_save[static_cast<size_t>(200 + i)]),
                c.bytes[static_cast<size_t>(i)])
          << c.x;
    // The record on disk holds the same bytes.
    std::array<int8_t, 256> disk{};
    // The record must reach past byte 203, or the comparison below would read the zeros that the
    // buffer started with.
    ASSERT_GT(game::getRecord(r.gs(), app, 0, disk, 256), 203);
    for (int i = 200; i < 204; ++i)
      EXPECT_EQ(disk[static_cast<size_t>(i)], app.sys_save[static_cast<size_t>(i)]);
    // The next start reads it back into the pad's offset.
    app.sys_save = disk;
    // Cleared so that the offset found afterwards can only come from the record. The two bytes
    // must be read as a signed number for -30 to return.
    r.gs().shared_data->key_disp_ofs[0] = {};
    game::key_pos_chg(r.gs(), game::sys_save_short(app, 200), game::sys_save_short(app, 202));
    EXPECT_EQ(r.gs().shared_data->key_disp_ofs[0].ofsX, c.x);
    EXPECT_EQ(r.gs().shared_data->key_disp_ofs[0].ofsY, c.y);
  }
}

// 9999 keeps the present coordinate, each axis on its own: (9999, 5) turns (7, 8) into (7, 5). -1
// is an ordinary offset here, not a mark for none.
TEST(PadOffset, NineNineNineNineLeavesACoordinate) {
  const struct {
    int x, y, wx, wy;
  } cases[] = {{9999, 5, 7, 5}, {5, 9999, 5, 8}, {9999, 9999, 7, 8}, {-1, -1, -1, -1}};
  for (const auto& c : cases) {
    Rig r;
    r.gs().shared_data->key_disp_ofs[0] = {7, 8};
    game::key_pos_chg(r.gs(), c.x, c.y);
    EXPECT_EQ(r.gs().shared_data->key_disp_ofs[0].ofsX, c.wx);
    EXPECT_EQ(r.gs().shared_data->key_disp_ofs[0].ofsY, c.wy);
  }
}

TEST(HudButtons, MenuButtonIsKey14AtThreeQuarters) {
  Rig r;
  game::cock_waku_draw(r.gs(), r.app(), 0);
  const int d = r.gs().disp_size_ofs;
  // 60 x 30 at (d + 860, -2), cut at the screen's top.
  EXPECT_EQ(key_rect(r.gs(), 14), (std::array<int64_t, 4>{d + 860, 0, 60, 28}));

  Rig hidden;  // save flag 15 hides it
  hidden.app().scr_flg[15] = 1;
  game::cock_waku_draw(hidden.gs(), hidden.app(), 0);
  // Other keys may still be registered; only the menu button's area must be missing.
  EXPECT_EQ(key_rect(hidden.gs(), 14)[0], -1);
}

// The field's lift button: key 24 in the one-button layout, keys 25 and 26
// in the separate-button layout, only on foot in the field with no menu
// open; a point on it is the button's.  Where it shows, the pad's shoulder
// buttons (actions 6 and 5) carry its keys, and nowhere else.
TEST(HudButtons, TheFieldsLiftButtonsByLayoutAndTravel) {
  constexpr int64_t kLift = 0x1000000, kLayoutLift = 0x2000000, kLayoutSeparate = 0x4000000;
  const struct {
    int pha, layout, travel, menu;
    bool k24, k25, k26;
    int64_t left_shoulder, right_shoulder;
  } cases[] = {
      {13, 0, 0, 0, true, false, false, kLift, 0},
      {13, 1, 0, 0, false, true, true, kLayoutLift, kLayoutSeparate},
      {13, 0, 1, 0, false, false, false, 0, 0},
      {13, 0, 2, 0, false, false, false, 0, 0},
      {13, 0, 0, 32, false, false, false, 0, 0},
      {5, 0, 0, 0, false, false, false, 0, 0},
      {34, 0, 0, 0, false, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    Rig r;
    auto& app = r.app();
    // The pad's button table is set up before the drawing, because the drawing is what gives the
    // shoulder buttons their keys.
    game::icade_btn_data_init(r.gs(), app);
    game::icade_joy_data_work_set(r.gs());
    app.gamPha = c.pha;
    app.sys_save[game::sys_byte::kSeparateButtons] = static_cast<int8_t>(c.layout);
    app.scr_flg[37] = static_cast<int8_t>(c.travel);
    app.mnuFlg = c.menu;
    game::cock_waku_draw(r.gs(), app, c.pha == 34 ? 1 : 0);
    const auto on = [&](int k) { return key_rect(r.gs(), k)[0] != -1; };
    SCOPED_TRACE(testing::Message() << "phase " << c.pha << " layout " << c.layout << " travel " << c.travel
                                    << " menu " << c.menu);
    EXPECT_EQ(on(24), c.k24);
    EXPECT_EQ(on(25), c.k25);
    EXPECT_EQ(on(26), c.k26);
    // The button is looked up through the system record, where bytes 107 and 108 name the pad
    // buttons for actions 5 and 6. The check therefore follows the player's assignment and not a
    // fixed button.
    EXPECT_EQ(game::icase_joy_act_chk(r.gs(), app.sys_save[108]), c.left_shoulder);
    EXPECT_EQ(game::icase_joy_act_chk(r.gs(), app.sys_save[107]), c.right_shoulder);
    // The layouts never show keys 24 and 25 together. Where neither is up, 25 is not registered
    // either and the touch check is skipped.
    const int k = c.k24 ? 24 : 25;
    if (!on(k)) continue;
    const auto rect = key_rect(r.gs(), k);
    // A point 4 inside the top left corner must belong to the button, and one near the screen's
    // corner must not.
    EXPECT_TRUE(game::field_act_btn_at(r.gs(), static_cast<int>(rect[0] + 4), static_cast<int>(rect[1] + 4)));
    EXPECT_FALSE(game::field_act_btn_at(r.gs(), 10, 10));
  }
}

// The left label registers key 8 and the right one key 9; code 0 leaves its side without a label.
// The empty item still registers an area, of size 0, which differs from a code with no row, where
// nothing is registered.
TEST(HudButtons, SoftKeysByLabelCode) {
  const struct {
    int mode, pha, left, right;
    int slot;
    std::array<int64_t, 4> want;  // with disp_size_ofs 0
  } cases[] = {
      {0, 5, 0, 5, 9, {860, 118, 80, 40}},  // the map button
      {0, 5, 0, 10, 9, {783, 6, 80, 40}},   // confirm
      {0, 5, 0, 6, 9, {685, 18, 0, 0}},     // the empty item: a touch area of no size
      {0, 5, 17, 0, 8, {783, 6, 80, 40}},   // skip on the left key
      {0, 5, 3, 0, 8, {0, 6, 80, 40}},      // back
      {0, 34, 2, 0, 8, {14, 6, 80, 40}},    // item 1 always registers key 8
      {0, 5, 0, 99, 9, {-1, -1, -1, -1}},   // no row
      {1, 5, 41, 0, 8, {0, 0, 80, 40}},     // auto-select in battle
      {1, 5, 0, 16, 9, {0, 0, 80, 40}},     // type 5 background, then item 0
      {1, 5, 0, 43, 9, {-1, -1, -1, -1}},   // target while no skill list
  };
  for (const auto& c : cases) {
    Rig r;
    auto& app = r.app();
    app.gamPha = c.pha;
    app.c_menu_return = {static_cast<int8_t>(c.left), static_cast<int8_t>(c.right)};
    app.scr_flg[15] = 1;  // keep the menu button out of the way
    // The expected areas are written as plain screen positions, so they hold only while the
    // display offset is 0.
    ASSERT_EQ(r.gs().disp_size_ofs, 0);
    game::cock_waku_draw(r.gs(), app, c.mode);
    auto got = key_rect(r.gs(), c.slot);
    // Only the first value marks a missing key, so the others are evened out before the whole area
    // is compared.
    if (got[0] == -1) got = {-1, -1, -1, -1};
    EXPECT_EQ(got, c.want) << "mode " << c.mode << " L " << c.left << " R " << c.right;
  }
}

// Without a skill list the button is still drawn, but in grey and with no touch area. With one it
// is white and registers key 9.
TEST(HudButtons, TargetButtonTouchableOnlyWithASkillList) {
  for (int idx : {0, 1}) {
    Rig r;
    r.app().stan_skill_list_idx = static_cast<int8_t>(idx);
    game::menu_ckpt_item_draw(r.gs(), r.app(), 40, 783, 0, 3, 0, 9);
    EXPECT_EQ(key_rect(r.gs(), 9)[0] != -1, idx != 0) << idx;
    EXPECT_EQ(r.gs().shared_data->now_col, idx != 0 ? 0xFFFFFF : 0x545454) << idx;
  }
}

// The slots must read -1 after the release, so that a later draw skips the pad instead of using a
// texture that is gone.
TEST(PadTextures, ReleaseMarksEverySystemTextureGone) {
  Rig r;
  game::app_image_delate(r.gs(), r.app());
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(r.gs().shared_data->sys_tex_font[static_cast<size_t>(i)], -1) << i;
  EXPECT_EQ(r.host.gsys.res_unload_req_flg, 1);
  game::cock_waku_draw(r.gs(), r.app(), 0);  // nothing left to draw, and no harm
  EXPECT_TRUE(quads(r.gs(), kPadSlot).empty());
}

// Tap key 0 is bit 12, and the mask covers a given number of keys from a first one on. The index
// is counted from that first key and the lowest match wins: with keys 1 and 2 searched, bit 13
// gives 0, bit 14 gives 1, and bit 12 lies outside and gives -1.
TEST(TapKeys, MasksAndFirstIndex) {
  Rig r;
  const int64_t b0 = int64_t{1} << 12, b1 = int64_t{1} << 13, b2 = int64_t{1} << 14;
  EXPECT_EQ(game::tap_key_get(r.gs(), 0, 3), b0 | b1 | b2);
  EXPECT_EQ(game::tap_key_get(r.gs(), 1, 1), b1);
  EXPECT_EQ(game::get_tap_key_idx(r.gs(), b2 | b1, 1, 2), 0);
  EXPECT_EQ(game::get_tap_key_idx(r.gs(), b2, 1, 2), 1);
  EXPECT_EQ(game::get_tap_key_idx(r.gs(), b0, 1, 2), -1);
}

}  // namespace
