// The formation screen step by step: how it opens with and without the
// formation list, picking up and putting down members on the grid, the
// fixed places of a formation, the list's previews undone on the way out,
// a free arrangement that is a learned formation, the models on their
// cells and released on close, and the camera layers of a drawn step.
#include "ui/screens/formation_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/codes/key_masks.h"
#include "base/game_lib.h"
#include "base/sound.h"
#include "data/tables/formation_view_tables.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/layer_budget.h"
#include "support/silent_audio.h"
#include "ui/menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/result_rig.h"

namespace {

namespace sv = game::save_var;

using game::keys::button;

// The camp menu's stack empty over a party of `cells.size()` members,
// characters 0.. in slots 0.. standing on `cells`; every party model and
// every sound there.
struct FormationRig : test::PatternRig {
  explicit FormationRig(const std::vector<int16_t>& cells, int story = 0) {
    game::menu_init(gs());
    gs().japan = false;
    party_models();
    test::put_silent_sounds(*res);
    test::run_sound_driver_in(*host);
    auto& a = app();
    a.sys_save[game::sys_byte::kEffectVolume] = 50;
    for (int i = 0; i < 6; ++i)
      var(sv::kPartyOrder + i) = static_cast<int16_t>(i < static_cast<int>(cells.size()) ? i : -1);
    for (size_t c = 0; c < cells.size(); ++c) var(sv::kGridPlace + static_cast<int>(c)) = cells[c];
    a.player_max = static_cast<int16_t>(cells.size());
    var(sv::kBattleDisplayMode) = static_cast<int16_t>(story);
    a.mnuFlg = 0x10;
    a.sys_key_req_hosei_flg = 0;
    game::sys_key_work_init(gs());
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void learn(std::initializer_list<int> formations) {
    for (int f : formations) game::sint_bit_set(app(), app().scr_hensu, sv::kFormationsOpen, 2, f + 1, 1);
  }
  void open() { game::menu_narabi_init(gs(), app()); }
  void step(int64_t trg, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::menu_narabi_ctrl(gs(), app());
  }
  void back() { game::menu_narabi_ret(gs(), app()); }
  // Tap on grid cell `cell`.
  void tap(int cell) { step(button(cell)); }
  std::vector<int> cells(int n = 5) {
    std::vector<int> out;
    for (int c = 0; c < n; ++c) out.push_back(var(sv::kGridPlace + c));
    return out;
  }
  std::vector<int> order() {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i) out.push_back(var(sv::kPartyOrder + i));
    return out;
  }
  size_t sounds() { return hp->audio.log.size(); }
};

TEST(FormationScreen, OpensWithTheListOnlyForFiveMembersLateInTheStory) {
  const struct {
    int members, story;
    const char* title;
    int shift;  // the grid's move from the centre
  } cases[] = {
      {4, 200, "Position", -234},
      {5, 159, "Position", -234},
      {5, 160, "Formation/Position", -15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.members) + " members, story " + std::to_string(c.story));
    std::vector<int16_t> cells{0, 3, 6, 1, 4};
    cells.resize(static_cast<size_t>(c.members));
    FormationRig r(cells, c.story);
    r.open();
    ASSERT_EQ(r.gs().delegate_idx, 1);
    EXPECT_EQ(r.app().menu_title, c.title);
    EXPECT_EQ(r.app().selSys, c.shift == -15 ? 1 : 0);
    EXPECT_EQ(r.app().sub_cock_draw_cancel_flg, 1);
    // Beside the list the grid takes taps only with the focus.
    if (r.app().selSys == 1) {
      r.fresh();
      game::menu_narabi_draw(r.gs(), r.app());
      EXPECT_EQ(game::touch_posi_key_chk(r.gs(), c.shift + 531 + 50, 260), -1);
      r.app().selGrp = 1;
    }
    r.fresh();
    game::menu_narabi_draw(r.gs(), r.app());
    // The touch buttons of the top-left cell (rank 0, line 0) and the
    // bottom-right one, slanted 9 a line and 93.6 down, 90 x 90 from 10 in.
    const int x0 = c.shift + 531 + 10, x8 = x0 + 2 * 126 + 2 * 9;
    EXPECT_EQ(game::touch_posi_key_chk(r.gs(), x0 + 1, 221), game::KEY_DIR_0);
    EXPECT_EQ(game::touch_posi_key_chk(r.gs(), x0 - 2, 221), -1);
    EXPECT_EQ(game::touch_posi_key_chk(r.gs(), x8 + 88, 407 + 88), game::KEY_DIR_0 + 8);
  }
}

TEST(FormationScreen, PickingUpAndPuttingDownOnTheGrid) {
  // Five members on 0, 3, 4, 5, 8 with formation 11 (those cells) learned;
  // `held` is the cell picked up first (-1 none).
  const struct {
    const char* what;
    int story, in_use, held, to;
    std::vector<int> cells;
    bool sound;
  } cases[] = {
      {"an empty cell with nothing held", 160, 11, -1, 1, {0, 3, 4, 5, 8}, false},
      {"a formation's places are fixed", 160, 11, 0, 1, {0, 3, 4, 5, 8}, false},
      {"but a swap is allowed", 160, 11, 0, 8, {8, 3, 4, 5, 0}, true},
      {"the free arrangement uses empty places", 160, 0, 0, 1, {1, 3, 4, 5, 8}, true},
      {"a formation number no formation reads as free", 160, 999, 0, 1, {1, 3, 4, 5, 8}, true},
      {"without the list every place is free", 100, 11, 0, 1, {1, 3, 4, 5, 8}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormationRig r({0, 3, 4, 5, 8}, c.story);
    r.learn({11});
    r.var(sv::kFormation) = static_cast<int16_t>(c.in_use);
    r.open();
    r.app().selGrp = 1;  // the grid has the focus
    if (c.held >= 0) {
      r.tap(c.held);
      ASSERT_EQ(r.app().selCurPos, c.held);
      EXPECT_EQ(r.app().selCurSubPos, 0);
    }
    const size_t heard = r.sounds();
    r.tap(c.to);
    EXPECT_EQ(r.cells(), c.cells);
    EXPECT_EQ(r.sounds() > heard, c.sound);
    EXPECT_EQ(r.app().selCurPos, c.sound || c.held < 0 ? -1 : c.held)
        << "a refused drop keeps the member held";
    EXPECT_EQ(r.app().selPos * 3 + r.app().selSubPos, c.to);
  }
}

TEST(FormationScreen, TheOnlyVanguardToTheRearMakesTheNextTheLeaderOfTheField) {
  FormationRig r({0, 4, 1, 5});
  r.open();
  r.tap(0);
  r.tap(2);
  EXPECT_EQ(r.order(), (std::vector<int>{2, 1, 0, 3, -1, -1}));
  // A member put back where it was taken stays; backing out with one held
  // only puts it down.
  r.tap(4);
  r.back();
  EXPECT_EQ(r.app().selCurPos, -1);
  EXPECT_EQ(r.app().selPos * 3 + r.app().selSubPos, 4);
  ASSERT_EQ(r.gs().delegate_idx, 1);
  r.back();
  EXPECT_EQ(r.gs().delegate_idx, 0);
  EXPECT_EQ(r.app().image_ptn[1], 2 + 50);
  EXPECT_EQ(r.app().menu_title, "Menu");
  EXPECT_EQ(r.app().sub_cock_draw_cancel_flg, 0);
}

TEST(FormationScreen, ListPreviewsAreUndoneAndAFreeArrangementFindsItsFormation) {
  FormationRig r({0, 3, 4, 6, 7}, 160);
  r.learn({3, 5, 9});
  r.open();
  ASSERT_EQ(r.app().have_item_list_max, 4);
  EXPECT_EQ(r.app().itemIdx, 0);
  r.step(0, game::_KEY_DIR_DOWN);
  EXPECT_EQ(r.app().itemIdx, 1);
  EXPECT_EQ(r.cells(), (std::vector<int>{0, 3, 6, 4, 5})) << "formation 3 previewed";
  EXPECT_EQ(r.order(), (std::vector<int>{0, 1, 2, 3, 4, -1})) << "a preview leaves the order";
  r.step(0, game::_KEY_DIR_DOWN);
  EXPECT_EQ(r.cells(), (std::vector<int>{0, 3, 6, 1, 7})) << "formation 5 previewed";
  r.back();
  EXPECT_EQ(r.gs().delegate_idx, 0);
  EXPECT_EQ(r.cells(), (std::vector<int>{0, 3, 4, 6, 7}));
  EXPECT_EQ(r.var(sv::kFormation), 0);

  // The free arrangement moved onto formation 5's cells: backing out of
  // the grid selects formation 5.
  r.open();
  r.step(game::_KEY_DIR_SELECT);  // the free arrangement, entry 0
  ASSERT_EQ(r.app().selGrp, 1);
  r.tap(4);
  r.tap(1);
  EXPECT_EQ(r.cells(), (std::vector<int>{0, 3, 1, 6, 7}));
  r.back();
  EXPECT_EQ(r.app().selGrp, 0);
  EXPECT_EQ(r.var(sv::kFormation), 5);
  EXPECT_EQ(r.app().itemIdx, 2);
  // What the grid left is kept: the list's previews go back to it.
  r.step(0, game::_KEY_DIR_DOWN);
  r.back();
  EXPECT_EQ(r.cells(), (std::vector<int>{0, 3, 1, 6, 7}));
  EXPECT_EQ(r.order(), (std::vector<int>{0, 1, 3, 2, 4, -1}));
}

TEST(FormationScreen, ModelsStandOnTheirCellsAndGoOnClose) {
  // Character 6 stands on a saved place that is no cell; character 5 has
  // no model in this world.
  FormationRig r({0, 4, 8, 2, 1}, 160);
  r.var(sv::kPartyOrder + 3) = 6;
  r.var(sv::kGridPlace + 6) = 42;
  r.var(sv::kPartyOrder + 4) = 5;
  r.var(sv::kGridPlace + 5) = 1;
  r.res->put(game::platform::ResKind::Model, "cha/cha05", {});
  r.open();
  const struct {
    int chr, row;
    float nudge;
  } placed[] = {{0, 9 + 0, 0.04f}, {1, 9 + 3 + 1, 0}, {2, 9 + 6 + 2, 0}};
  for (const auto& p : placed) {
    const auto& t = game::narabi_pos_tbl[static_cast<size_t>(p.row)];
    const auto at = r.pos(p.chr);
    EXPECT_FLOAT_EQ(at.x, t[0] + p.nudge) << p.chr;
    EXPECT_FLOAT_EQ(at.y, t[1]) << p.chr;
  }
  EXPECT_EQ(r.obj(5), 0u);
  r.fresh();
  game::menu_narabi_draw(r.gs(), r.app());
  r.back();
  for (int c = 0; c < 8; ++c) EXPECT_EQ(r.obj(c), 0u) << c;
}

TEST(FormationScreen, ThePadCursorsCellBlinksInBrightnessNotInAlpha) {
  // Step 4 of the blink is its dimmest, 50 %: the cursor cell (pattern 71)
  // darkens and stays opaque; the other cells (73) are drawn plain.
  FormationRig r({0, 3, 4, 5, 8});
  r.app().sys_save[game::sys_byte::kPadCursor] = 1;
  r.app().sysTim = 4;
  r.open();
  r.fresh();
  game::g2d_req_init(r.gs(), 1);
  game::menu_narabi_draw(r.gs(), r.app());
  int found = 0;
  for (int id = 1; const auto* m = r.renderer().mesh(id); ++id) {
    for (const auto& v : m->vertices) {
      const int ptn = static_cast<int>(std::lround(v.u * test::PatternRig::kSheetW));
      if (ptn != 71 && ptn != 73) continue;
      ++found;
      EXPECT_FLOAT_EQ(v.a, 1.0f) << ptn;
      EXPECT_FLOAT_EQ(v.r, ptn == 71 ? 0.5f : 1.0f) << ptn;
    }
  }
  EXPECT_GT(found, 0);
}

TEST(FormationScreen, OrderNumbersGoUpToFiveEvenForASixthMember) {
  // Only the first five in order have a number picture (377-381); a sixth
  // member stands unnumbered rather than under the next picture.
  FormationRig r({0, 3, 4, 6, 7, 8});
  r.open();
  r.fresh();
  game::g2d_req_init(r.gs(), 1);
  game::menu_narabi_draw(r.gs(), r.app());
  game::req_flush(r.gs(), 1);
  std::set<int> seen;
  for (int id = 1; const auto* m = r.renderer().mesh(id); ++id) {
    for (const auto& v : m->vertices) {
      const int ptn = static_cast<int>(std::lround(v.u * test::PatternRig::kSheetW));
      if (ptn >= 377 && ptn <= 383) seen.insert(ptn);
    }
  }
  EXPECT_EQ(seen, (std::set<int>{377, 378, 379, 380, 381}));
}

TEST(FormationScreen, ADrawnStepStaysWithinTheSevenLayers) {
  for (const int story : {0, 160}) {
    SCOPED_TRACE(story);
    FormationRig r({0, 3, 4, 6, 7}, story);
    r.learn({1, 2, 3, 4, 5, 6, 7, 8, 9});
    r.open();
    // A field of two views: its picture on layer 1, layer 2 open.
    r.fresh();
    auto& g = r.gs();
    test::expect_within_the_layers(g, [&] { game::menu_narabi_draw(g, r.app()); });
  }
}

}  // namespace
