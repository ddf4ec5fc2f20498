// The camp menu's top page: its slide, what an open screen leaves of it,
// the touch buttons of the entries and the party panels, the cursor
// entry's brightness, and the header's money and play time.
#include "ui/menu/top_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/keys_work.h"
#include "host/frame_host.h"
#include "input/vkeys.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/result_rig.h"

namespace {

using test::PatternRig;
using test::Sprite;

constexpr int kGoldLabel = 233, kTimeLabel = 417, kSeparator = 130, kPanelFrame = 370;
constexpr int kIcons[10] = {302, 301, 38, 33, 36, 306, 303, 305, 308, 307};

// An open camp menu at rest over a party of three, on the top grid.
struct TopPage : PatternRig {
  // The saved time is 0 and the session starts at the host's present time, so the play time begins
  // at 0 and a test's own set_game_time gives the figure shown.
  TopPage() {
    auto& a = app();
    party({0, 1, 2});
    a.player_max = 3;
    a.mnuFlg = 0x20;
    a.sys_key_req_hosei_flg = 0;
    a.startGameTime = game::currentTimeMillis(*host);
    game::set_game_time(a, 0);
    game::sys_key_work_init(gs());
  }
  // flg goes both into mnuFlg and into the call, so the two agree. A test that wants another state
  // has to pass it here, since a mnuFlg set beforehand is overwritten. mode 0 stands for the
  // compositor's call.
  std::vector<Sprite> draw(int flg = 0x20, int mode = 0) {
    app().mnuFlg = flg;
    fresh();
    gs().clip_enable_flg = false;  // the sliding rows stand partly off the screen
    game::menu_main_draw(gs(), app(), mode, flg);
    return sprites();
  }
  // The brightness (percent) pattern `ptn` was drawn at; -1 when not drawn.
  int brightness(int ptn) {
    // The lower four bits of req_flg give the kind of quad, and quads that are not textured are
    // passed over. u0 * kSheetW turns the left edge of the texture box back into the pattern
    // number, and the first match decides.
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      if ((gs().req_flg[u] & 15) != game::kReqTextured) continue;
      const auto& uv = gs().req_uv[u];
      const float u0 = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
      if (std::lround(u0 * kSheetW) == ptn) return static_cast<int>(std::lround(gs().req_col[u][0].r * 100));
    }
    return -1;
  }
  // The rectangle of screen button n, or nothing when it is not registered.
  std::optional<Sprite> button(int n) {
    using namespace game::key_col;
    const auto& r = gs().sys_button_key[static_cast<size_t>(game::KEY_DIR_0 + n)];
    if (r[kX] == -1) return std::nullopt;
    return Sprite{-1, static_cast<int>(r[kBaseX]), static_cast<int>(r[kBaseY]), static_cast<int>(r[kBaseW]),
                  static_cast<int>(r[kBaseH])};
  }
};

// The number whose digit patterns (colour 0) stand in row y between x0 and x1.
std::string number_at(const std::vector<Sprite>& all, int y, int x0, int x1) {
  // Pattern 131 is the digit 0, so 134 gives '3'. Digits are sorted by x because the order of
  // drawing need not be the order of reading. The string keeps leading zeros, so "00" and "0"
  // differ, and a row without digits gives an empty string.
  std::vector<Sprite> d;
  for (const Sprite& s : all)
    if (s.ptn >= 131 && s.ptn <= 140 && s.y == y && s.x >= x0 && s.x <= x1) d.push_back(s);
  std::sort(d.begin(), d.end(), [](const Sprite& a, const Sprite& b) { return a.x < b.x; });
  std::string out;
  for (const Sprite& s : d) out += static_cast<char>('0' + s.ptn - 131);
  return out;
}

int y_of(const std::vector<Sprite>& all, int ptn) {
  const auto s = PatternRig::of(all, ptn);
  return s.empty() ? -9999 : s[0].y;
}

// Negative counters slide the page in, positive ones out. A step is worth 60 for the upper part,
// 70 for the lower row and 15 for the backdrop's alpha. So -1 gives -60, 70 and 75 - 15 = 60. On
// the way out 5 is one step from rest, with -60 and 5 * 15 = 75, and 1 is five steps away, with
// -300 and 15.
TEST(TopPage, SlidesInAndOutWithTheCounter) {
  const struct {
    int d, alpha, upper, lower;
  } cases[] = {{-5, 0, -300, 350}, {-1, 60, -60, 70}, {0, 75, 0, 0}, {1, 15, -300, 350}, {5, 75, -60, 70}};
  for (const auto& c : cases) {
    TopPage r;
    r.app().menu_act_time = static_cast<int8_t>(c.d);
    const auto all = r.draw();
    // Set once a full-height untextured quad turns up. Without it a missing backdrop would pass,
    // as the colour checks sit inside the loop.
    bool backdrop = false;
    for (int i = 0; i < r.gs().req_cnt; ++i) {
      const auto& v = r.gs().req_vert[static_cast<size_t>(i)];
      if ((r.gs().req_flg[static_cast<size_t>(i)] & 15) == game::kReqTextured || v[2].y - v[0].y != 640)
        continue;
      backdrop = true;
      const auto& col = r.gs().req_col[static_cast<size_t>(i)];
      EXPECT_NEAR(col[0].a, c.alpha / 100.0f, 0.01) << c.d;
      EXPECT_NEAR(col[0].b, 127 / 255.0f, 0.01) << c.d;  // navy at the top, black below
      EXPECT_NEAR(col[2].b, 0.0f, 0.01) << c.d;
      EXPECT_NEAR(col[2].a, c.alpha / 100.0f, 0.01) << c.d;
      EXPECT_EQ(v[1].x - v[0].x, r.gs().screen_width);
    }
    EXPECT_TRUE(backdrop) << c.d;
    EXPECT_EQ(y_of(all, kIcons[0]), 120 + c.upper) << c.d;
    EXPECT_EQ(y_of(all, kIcons[1]), 80 + c.upper) << c.d;
    EXPECT_EQ(y_of(all, kIcons[5]), 300 + c.lower) << c.d;
    EXPECT_EQ(y_of(all, kIcons[6]), 260 + c.lower) << c.d;
    EXPECT_EQ(y_of(all, kGoldLabel), c.upper + 2) << c.d;
    EXPECT_EQ(y_of(all, kTimeLabel), c.upper + 15) << c.d;
  }
}

TEST(TopPage, IconsStandInZigZagRows) {
  TopPage r;
  const auto all = r.draw();
  for (int i = 0; i < 10; ++i) {
    const auto s = PatternRig::of(all, kIcons[i]);
    ASSERT_EQ(s.size(), 1u) << i;
    // Five columns stand 180 apart, the second and fourth 40 higher than the others: entry 6 is in
    // the second column, at x 213 and y 260.
    EXPECT_EQ(s[0].x, 33 + 180 * (i % 5)) << i;
    const int rest[10] = {120, 80, 120, 80, 120, 300, 260, 300, 260, 300};
    EXPECT_EQ(s[0].y, rest[i]) << i;
  }
}

TEST(TopPage, AnOpenScreenLeavesHeaderAndPanelsOnlyToMemoAndSystem) {
  const struct {
    const char* what;
    int flg, sel, mode, cancel;
    bool icons, header;
    int panel_y;  // -1: no panels
  } cases[] = {
      {"top grid", 0x20, 0, 0, 0, true, true, 456},
      {"items open", 0x30, 0, 0, 0, false, false, 497},
      {"status open", 0x30, 5, 0, 0, false, false, -1},
      {"memo open", 0x30, 3, 0, 0, false, true, 456},
      {"system open", 0x30, 9, 0, 0, false, true, 456},
      {"equipment sub-mode", 0x80030, 6, 0, 0, false, false, -1},
      {"not from the compositor", 0x20, 0, 1, 0, true, false, -1},
      {"a screen draws its own header", 0x30, 3, 0, 1, false, false, -1},
  };
  for (const auto& c : cases) {
    TopPage r;
    // The plain open screens share 0x30, so selMnu is what tells them apart: memo and system keep
    // header and panels, items keeps just the panels, lower down, and status keeps neither.
    // sub_cock_draw_cancel_flg overrides even what memo would keep.
    r.app().selMnu = c.sel;
    r.app().sub_cock_draw_cancel_flg = static_cast<uint8_t>(c.cancel);
    const auto all = r.draw(c.flg, c.mode);
    int icons = 0;
    for (int p : kIcons) icons += static_cast<int>(PatternRig::of(all, p).size());
    EXPECT_EQ(icons, c.icons ? 10 : 0) << c.what;
    EXPECT_EQ(PatternRig::of(all, kGoldLabel).size(), c.header ? 1u : 0u) << c.what;
    EXPECT_EQ(PatternRig::of(all, kTimeLabel).size(), c.header ? 1u : 0u) << c.what;
    const auto frames = PatternRig::of(all, kPanelFrame);
    if (c.panel_y < 0) {
      EXPECT_TRUE(frames.empty()) << c.what;
    } else {
      ASSERT_FALSE(frames.empty()) << c.what;
      EXPECT_EQ(frames[0].y, c.panel_y) << c.what;
    }
  }
}

// During a member pick buttons 0 to 5 are set aside for the panels and the entries move up to 6 to
// 15. The entries keep the higher numbers even when the panels have no buttons, during a slide or
// under a dialog.
TEST(TopPage, EntriesAndPanelsAnswerToTheirScreenButtons) {
  const struct {
    const char* what;
    int pick, d, dialog;
    int first_entry;  // screen button of entry 0
    bool panels;
  } cases[] = {
      {"top grid", 0, 0, 0, 0, false},
      {"member pick", 1, 0, 0, 6, true},
      {"member pick while sliding", 1, -1, 0, 6, false},
      {"member pick under a dialog", 1, 0, 2, 6, false},
  };
  for (const auto& c : cases) {
    TopPage r;
    auto& a = r.app();
    a.show_chr_sel = static_cast<int8_t>(c.pick);
    a.menu_act_time = static_cast<int8_t>(c.d);
    a.dialogFlg = c.dialog;
    const auto all = r.draw();
    for (int i = 0; i < 10; ++i) {
      const auto b = r.button(c.first_entry + i);
      const auto s = PatternRig::of(all, kIcons[i]);
      ASSERT_TRUE(b && s.size() == 1) << c.what << " entry " << i;
      // Compared with the icon as drawn, not with its rest place, so the sliding case checks that
      // the button moves with the icon: at -1 entry 0 stands at y 60, not 120.
      EXPECT_EQ(b->x, s[0].x) << c.what << " entry " << i;
      EXPECT_EQ(b->y, s[0].y) << c.what << " entry " << i;
      EXPECT_EQ(b->w, PatternRig::kCutW) << c.what << " entry " << i;
      EXPECT_EQ(b->h, PatternRig::kCutH) << c.what << " entry " << i;
    }
    EXPECT_FALSE(r.button(c.first_entry + 10)) << c.what;
    if (c.first_entry == 0) continue;
    for (int i = 0; i < 6; ++i) {
      const auto b = r.button(i);
      if (!c.panels || i >= 3) {
        EXPECT_FALSE(b) << c.what << " panel " << i;
        continue;
      }
      ASSERT_TRUE(b) << c.what << " panel " << i;
      EXPECT_EQ(b->x, 1 + 192 * i) << c.what;
      EXPECT_EQ(b->y, 456) << c.what;
      EXPECT_EQ(b->w, 190) << c.what;
      EXPECT_EQ(b->h, 184) << c.what;
    }
  }
}

// Five panels 190 wide at a step of 192 reach from x 1 to 959, and a sixth would begin at 961. The
// entries start at button 6 in a pick, so number 5 has no other owner and its absence shows that
// no sixth panel was registered.
TEST(TopPage, APartyOfSixHasButtonsOnlyForItsFivePanels) {
  TopPage r;
  r.party({0, 1, 2, 3, 4, 5});
  r.app().player_max = 6;
  r.app().show_chr_sel = 1;
  r.gs().screen_ofx = 88;  // the wide screen, where a sixth button would stand in view
  r.draw();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(r.button(i)) << i;
  EXPECT_FALSE(r.button(5));
}

// An item's target bit (0x80) and a skill's (0x2000) give the party the same buttons: three of
// them at x 20, 174 and 328, each 150 wide.
TEST(TopPage, TargetWindowsTakeThePanelButtonsUnlessADialogIsUp) {
  for (int dialog : {0, 2}) {
    for (int target : {0x80, 0x2000}) {
      TopPage r;
      auto& a = r.app();
      a.mnuFlg = 0x30 | target;
      a.dialogFlg = dialog;
      r.draw(a.mnuFlg);
      for (int i = 0; i < 4; ++i) {
        const auto b = r.button(i);
        if (dialog != 0 || i >= 3) {
          EXPECT_FALSE(b) << target << " " << dialog << " " << i;
          continue;
        }
        ASSERT_TRUE(b) << target << " " << i;
        EXPECT_EQ(b->x, 20 + 154 * i);
        EXPECT_EQ(b->y, 502);
        EXPECT_EQ(b->w, 150);
        EXPECT_EQ(b->h, 136);
      }
    }
  }
}

TEST(TopPage, CursorEntryIsDimmedInThePickAndBlinksWithThePad) {
  const struct {
    const char* what;
    int pick, pad, d, tim, bright;
  } cases[] = {
      {"touch", 0, 0, 0, 4, 100},
      {"pad cursor", 0, 1, 0, 4, 50},
      {"pad cursor later", 0, 1, 0, 2, 75},
      {"member pick", 1, 0, 0, 4, 50},
      {"member pick with the pad", 1, 1, 0, 2, 50},
      {"sliding", 1, 1, -2, 4, 100},
  };
  for (const auto& c : cases) {
    TopPage r;
    auto& a = r.app();
    a.selMnu = 2;
    a.show_chr_sel = static_cast<int8_t>(c.pick);
    a.sys_save[game::sys_byte::kPadCursor] = static_cast<int8_t>(c.pad);
    a.menu_act_time = static_cast<int8_t>(c.d);
    // The blink hangs on sysTim: 4 gives 50 and 2 gives 75. The pick with the pad is taken at 2,
    // where a blink would show 75, so its 50 proves a steady dimming that wins over the blink.
    // While the page slides neither applies.
    a.sysTim = c.tim;
    r.draw();
    EXPECT_EQ(r.brightness(kIcons[2]), c.bright) << c.what;
    EXPECT_EQ(r.brightness(kIcons[3]), 100) << c.what;
  }
}

TEST(TopPage, HeaderShowsPlayTimeUpTo999Hours) {
  const struct {
    int64_t ms;
    const char *h, *m, *s;
  } cases[] = {
      {0, "0", "00", "00"},
      {100LL * 3'600'000 + 5'000, "100", "00", "05"},
      {3'600'000LL + 59 * 60'000 + 7'999, "1", "59", "07"},
      {game::kPlayTimeMax + 60'000, "999", "59", "59"},
  };
  for (const auto& c : cases) {
    TopPage r;
    game::set_game_time(r.app(), static_cast<uint64_t>(c.ms));
    const auto all = r.draw();
    // Milliseconds are cut off, not rounded, so 7,999 shows as 07, and a time past kPlayTimeMax
    // stays at 999:59:59. The x ranges part the three figures at the separators, 643 and 679.
    EXPECT_EQ(number_at(all, 16, 500, 640), c.h) << c.ms;
    EXPECT_EQ(number_at(all, 16, 644, 670), c.m) << c.ms;
    EXPECT_EQ(number_at(all, 16, 680, 710), c.s) << c.ms;
    const auto sep = PatternRig::of(all, kSeparator);
    ASSERT_EQ(sep.size(), 2u);
    EXPECT_EQ(sep[0].x, 643);
    EXPECT_EQ(sep[1].x, 679);
    EXPECT_EQ(sep[0].y, 16);
    EXPECT_EQ(sep[0].w, PatternRig::kCutW / 2);
  }
}

TEST(TopPage, HeaderShowsGoldMedalsAndPoints) {
  for (bool battle : {false, true}) {
    TopPage r;
    auto& a = r.app();
    game::hensu32_set(a, game::save_var::kGold, 1'234'567);
    game::hensu_set(a, game::save_var::kMedals, 56);
    game::sint_set(a, a.kakin_hensu, 0, 70'000);
    a.btl_shouhi_agp_num = 5;
    a.battle_flg = battle;
    r.fresh();
    game::time_gold_draw(r.gs(), a, game::hensu32_get(a, game::save_var::kGold), 56, 999, 0, 0, 100);
    const auto all = r.sprites();
    EXPECT_EQ(number_at(all, 103, 700, 960), "1234567");
    EXPECT_EQ(number_at(all, 128, 700, 960), "56");
    // In battle the points not yet booked are added, 70,000 + 5. Outside it the booked figure
    // stands alone, though btl_shouhi_agp_num is still 5.
    EXPECT_EQ(number_at(all, 153, 700, 960), battle ? "70005" : "70000");
    EXPECT_EQ(number_at(all, 116, 500, 640), "999");
    const struct {
      int ptn, x, y;
    } labels[] = {{233, 765, 102}, {234, 772, 127}, {412, 772, 152}, {417, 528, 115}};
    for (const auto& l : labels) {
      const auto s = PatternRig::of(all, l.ptn);
      ASSERT_EQ(s.size(), 1u) << l.ptn;
      EXPECT_EQ(s[0].x, l.x) << l.ptn;
      EXPECT_EQ(s[0].y, l.y) << l.ptn;
    }
    // The last digit of each value stands at 934.
    for (int y : {103, 128, 153}) {
      // The values are flush right: 1234567 and 56 differ in length but end at the same x. The
      // largest x is searched for, and -1 is left if the row has no digits.
      int last = -1;
      for (const Sprite& s : all)
        if (s.y == y && s.ptn >= 131 && s.ptn <= 140) last = std::max(last, s.x);
      EXPECT_EQ(last, 934) << y;
    }
  }
}

}  // namespace
