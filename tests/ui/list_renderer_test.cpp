// The list renderer: the greying of cells by draw type, the cursor cell,
// a dragged list's extra row, the list's own clipped camera layer, the icon
// tables, the jewel shapes in miniature and the mission rows that cannot be
// taken.
#include "ui/widgets/list_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "input/drag.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/text_rig.h"
#include "ui/menu_icons.h"
#include "ui/result_rig.h"

namespace {

using test::PatternRig;
using test::Sprite;
namespace sv = game::save_var;

// Draws lists with item_list_draw and reads back what was requested: sprites by pattern number,
// glyphs and their colours from the font dictionary, and the camera layers. ListRig supplies a
// healthy party and a fixed one-column layout; a test fills list and the game state, calls draw,
// and then inspects the requests with text_colours, brightness or digit_colour_at. Those helpers
// see the latest draw, so state must be set before it and results read before the next one. Text
// colour and icon brightness are checked apart because a cell can grey one without the other.
constexpr int kDigits = 131, kDigitStep = 15;
// Grey is the text of a greyed cell, yellow that of the cell under the cursor, and white that of
// the others.
constexpr int kGrey = 0xB4B4B4, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;

// One column of cells of the item screen's size, drawn on the request list
// (the list's own camera layer off) unless a test asks for the layer.
struct ListRig : PatternRig {
  ListRig() {
    party({0, 1, 2});
    app().btl_ply_max = 3;
    app().btl_chr_max = 4;
    app().btl_skl_use_select = -1;  // no skill forced
    // Everyone starts alive. Current and written HP are kept equal, and a case that wants a member
    // down sets both to 0.
    for (size_t u = 0; u < 4; ++u) app().btl_chr_hp[u] = app().btl_chr_hp_write[u] = 100;
  }
  std::vector<int16_t> list;
  // Passed to the renderer by reference: a drag in progress writes its own first entry here.
  int32_t first = 0;
  // The default stop_sel of -1 gives the list the focus, so the now_sel cell turns yellow; tests
  // that look at greying pass -2 to keep the cursor colour out.
  std::vector<Sprite> draw(int type, int now_sel = 0, int stop_sel = -1, int shown = 6,
                           bool own_layer = false) {
    fresh();
    // Emptied before each draw so that text_colours does not pick up glyphs of an earlier one.
    gs().font_str_req_dict.clear();
    app().list_camera_cancel = own_layer ? 0 : 1;
    // The names follow gs().japan, so a test must choose the language before it draws.
    const auto& names = gs().japan ? game::item_nam_tbl : game::e_item_nam_tbl;
    // Cells are 377 by 100 from (95, 83) with rows 114 apart, the numbers that the position checks
    // below are built on.
    game::item_list_draw(gs(), app(), 95, 83, 377, 100, 0, 114, list, names, first, shown,
                         static_cast<int32_t>(list.size()), 1, now_sel, stop_sel, type, -1);
    return sprites();
  }
  // The colours the glyphs of the cell in row r were drawn in, outlines
  // (drawn first, in black) left out.
  std::vector<int> text_colours(int row) {
    std::vector<int> out;
    const auto& d = gs().font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      // Row 1, for example, spans y 197 up to but not including 297; glyphs in the gap of 14 under
      // it belong to no row.
      const int top = 83 + 114 * row;
      const int rgb = test::rgb_of(p.col);
      if (p.y >= top && p.y < top + 100 && rgb != 0) out.push_back(rgb);
    }
    return out;
  }
};

// The brightness (percent) of the first quad of pattern `ptn`; -1 when none.
int brightness(PatternRig& r, int ptn) {
  for (int i = 0; i < r.gs().req_cnt; ++i) {
    const auto u = static_cast<size_t>(i);
    // Only textured quads carry a pattern, and those on the font's texture are glyphs, whose u
    // says nothing about pattern numbers.
    if ((r.gs().req_flg[u] & 15) != game::kReqTextured || r.gs().req_tno[u] == game::kFontTexSlot) continue;
    const auto& uv = r.gs().req_uv[u];
    // The smallest u of the four corners is the pattern's left edge, whichever corner comes first.
    // Scaled by the sheet width it gives the pattern number.
    const float u0 = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    if (std::lround(u0 * PatternRig::kSheetW) == ptn)
      return static_cast<int>(std::lround(r.gs().req_col[u][0].r * 100));
  }
  return -1;
}

// The digit colour of the digits whose ones digit stands at (x, y); -1 none.
int digit_colour_at(const std::vector<Sprite>& all, int x, int y) {
  // Each colour has 15 patterns from 131 on, the first ten being the digits. Pattern 148 is 17
  // past the start, so colour 1, digit 2; offsets 10 to 14 within a colour are other signs and are
  // skipped.
  for (const Sprite& s : all)
    if (s.x == x && s.y == y && s.ptn >= kDigits && s.ptn < kDigits + 6 * kDigitStep &&
        (s.ptn - kDigits) % kDigitStep < 10)
      return (s.ptn - kDigits) / kDigitStep;
  return -1;
}

// Looks the skill up by its code in column 8, so the tests need no fixed skill number. A result of
// -1 means no skill has the code and must be checked before use as an index.
int first_skill_with_code(int16_t code) {
  for (int s = 0; s <= 83; ++s)
    if (game::skill_data_tbl[static_cast<size_t>(s)][8] == code) return s;
  return -1;
}

// A heal the field allows (kind 6), paid in MP.
int first_field_heal() {
  for (int s = 0; s <= 83; ++s) {
    const auto& row = game::skill_data_tbl[static_cast<size_t>(s)];
    if (row[2] == 6 && row[0] > 0) return s;
  }
  return -1;
}

TEST(ListRenderer, GreysCellsByDrawType) {
  const int revive = first_skill_with_code(22);
  const int heal = first_field_heal();
  // Checked before the case table is built, because the table uses both numbers as list entries
  // and for their icons.
  ASSERT_GE(revive, 0);
  ASSERT_GE(heal, 0);
  struct Case {
    const char* what;
    int type;
    int16_t entry;
    std::function<void(ListRig&)> set;
    bool greyed;
    // Kept apart from greyed because the two can differ: a revive skill with nobody down has grey
    // text beside an icon at 100.
    int icon;    // pattern whose brightness is checked, -1 none
    int bright;  // its brightness
  };
  const Case cases[] = {
      {"a camp item in the field", 0, 0, [](ListRig&) {}, false, 330, 100},
      {"a battle-only item in the field", 0, 16, [](ListRig&) {}, true, 330, 50},
      {"any item on another tab", 0, 16, [](ListRig& r) { r.app().selGrp = 1; }, false, 330, 100},
      {"a revive item in battle with nobody down", 0, 16, [](ListRig& r) { r.app().battle_flg = true; }, true,
       330, 50},
      {"a revive item in battle with a member down", 0, 16,
       [](ListRig& r) {
         r.app().battle_flg = true;
         r.app().btl_chr_hp[1] = r.app().btl_chr_hp_write[1] = 0;
       },
       false, 330, 100},
      {"a guarded item in battle 149", 0, 86,
       [](ListRig& r) {
         // Battle 149 greys the item while 148, in the ordinary case below, does not, so the rule
         // hits that one number.
         r.app().battle_flg = true;
         r.app().scr_hensu[sv::kFacilityParam] = 149;
       },
       true, 330, 50},
      {"a guarded item in the arena", 0, 86,
       [](ListRig& r) {
         // The arena flag alone must grey the item; the battle number is left as it was.
         r.app().battle_flg = true;
         r.app().scr_flg[game::save_flag::kArenaRunning] = 1;
       },
       true, 330, 50},
      {"a guarded item in an ordinary battle", 0, 86,
       [](ListRig& r) {
         r.app().battle_flg = true;
         r.app().scr_hensu[sv::kFacilityParam] = 148;
       },
       false, 330, 100},
      {"a shop row the gold does not cover", 10, 0,
       [](ListRig& r) {
         // One short of the price greys the row, and gold equal to the price, in the next case,
         // does not.
         r.app().shop_price_list[0] = 100;
         game::hensu32_set(r.app(), sv::kGold, 99);
       },
       true, 238, 50},
      {"a shop row the gold covers", 10, 0,
       [](ListRig& r) {
         r.app().shop_price_list[0] = 100;
         game::hensu32_set(r.app(), sv::kGold, 100);
       },
       false, 238, 100},
      {"a medal row past 98 held", 10, 0,
       [](ListRig& r) {
         // 500 medals easily cover the price of 10, so the grey must come from the 98 already
         // held.
         r.app().shop_mode = 4;
         r.app().scr_hensu[sv::kMedals] = 500;
         r.app().shop_price_list[0] = 10;
         r.app().scr_flg[game::save_flag::kItemHeld] = 98;
         r.app().shop_buy_num_list[0] = 1;
       },
       true, 430, 50},
      {"a heal without the MP for it in the field", 2, static_cast<int16_t>(heal),
       [](ListRig& r) { r.app().scr_hensu[sv::kMp + 0] = 0; }, true, game::get_skill_icon(heal), 50},
      {"a heal with the MP for it in the field", 2, static_cast<int16_t>(heal),
       [](ListRig& r) { r.app().scr_hensu[sv::kMp + 0] = 999; }, false, game::get_skill_icon(heal), 100},
      // In battle the battle SP decides, not the saved MP; the revive rule
      // greys only the text and the frame.
      {"a revive skill in battle with nobody down", 2, static_cast<int16_t>(revive),
       [](ListRig& r) {
         // SP is ample and the saved MP is 0, so an icon at 100 shows that the saved MP is not
         // consulted in battle.
         r.app().battle_flg = true;
         r.app().btl_chr_sp[0] = 999;
         r.app().scr_hensu[sv::kMp + 0] = 0;
       },
       true, game::get_skill_icon(revive), 100},
      {"a revive skill of draw type 3 with nobody down", 3, static_cast<int16_t>(revive),
       [](ListRig& r) {
         r.app().battle_flg = true;
         r.app().btl_chr_sp[0] = 999;
       },
       true, game::get_skill_icon(revive), 100},
      {"a skill of draw type 3 in the field is never greyed", 3, static_cast<int16_t>(revive),
       [](ListRig& r) { r.app().scr_hensu[sv::kMp + 0] = 0; }, false, game::get_skill_icon(revive), 100},
      {"a synthesis jewel short of units", 12, 282, [](ListRig& r) { r.app().shop_buy_num_list[0] = 4; },
       true, 400, 100},
      {"a synthesis jewel with its units", 12, 282, [](ListRig& r) { r.app().shop_buy_num_list[0] = 5; },
       false, 400, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListRig r;
    r.list = {c.entry};
    // Runs after the rig's defaults and before the draw, so a case states only what differs from a
    // healthy party in the field.
    c.set(r);
    const auto shown = r.draw(c.type, 0, -2);
    const auto colours = r.text_colours(0);
    // The next check takes front(), which is undefined on an empty vector, so a cell without text
    // must stop the case here.
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.front(), c.greyed ? kGrey : kWhite);
    if (c.icon >= 0) {
      EXPECT_EQ(brightness(r, c.icon), c.bright);
    }
  }
}

// The state label of a mission row: the characters drawn in green.  A
// completed mission (2) reads like one open again (3).
TEST(ListRenderer, ACompletedMissionIsLabelledAsOpenAgain) {
  const auto green_text = [](int state, bool japan) {
    ListRig r;
    r.gs().japan = japan;
    r.list = {0};
    // Row 0 shows mission 0 and is marked as offered; without that the row would read as not
    // available and carry no state label.
    r.app().shop_item_list[0] = 1;
    r.app().scr_flg[static_cast<size_t>(game::save_flag::kMissionState)] = static_cast<int8_t>(state);
    r.draw(9, 0, -1, 4);
    std::string out;
    const auto& d = r.gs().font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      // Only the state label is green, so joining the green glyphs gives its text without the rest
      // of the row.
      if (test::rgb_of(p.col) == 0x00FF00) out += p.str;
    }
    return out;
  };
  for (const bool japan : {false, true}) {
    SCOPED_TRACE(japan ? "ja" : "en");
    const std::string open_again = green_text(3, japan);
    EXPECT_EQ(open_again, japan ? "再受付可" : "Available");
    EXPECT_EQ(green_text(2, japan), open_again);
    EXPECT_EQ(green_text(1, japan), "") << "in progress is cyan";
  }
}

// A mission row above the guild rank, or not yet offered, reads as not
// available in red in place of its name.
TEST(ListRenderer, AMissionThatCannotBeTakenReadsNotAvailable) {
  // Mission 6 fails at rank 0 and passes at 1, so reaching the rank is enough. Mission 1 at rank 3
  // fails only because it is not offered.
  const struct {
    const char* what;
    int16_t mission;
    int rank, offered;
    bool shown;
  } cases[] = {
      {"above the rank", 6, 0, 1, false}, {"at the rank", 6, 1, 1, true},
      {"below the rank", 6, 3, 1, true},  {"not offered yet", 1, 3, 0, false},
      {"the last rank", 18, 2, 1, false}, {"the first mission", 0, 0, 1, true},
  };
  for (const bool japan : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (japan ? " ja" : " en"));
      ListRig r;
      r.gs().japan = japan;
      r.list = {c.mission};
      // shop_item_list runs parallel to the rows: entry 0 says whether the mission in row 0 is
      // offered.
      r.app().shop_item_list[0] = static_cast<int16_t>(c.offered);
      r.app().scr_hensu[sv::kMissionRank] = static_cast<int16_t>(c.rank);
      r.draw(9, 0, -1, 4);
      std::string red;
      const auto& d = r.gs().font_str_req_dict;
      for (int32_t i = 0; i < d.size(); ++i) {
        const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
        // Spaces are requested as glyphs of their own and are skipped, which is why the expected
        // English text has none.
        if (test::rgb_of(p.col) == 0xFF0000 && p.str != " ") red += p.str;
      }
      EXPECT_EQ(red, c.shown ? "" : japan ? "まだ受ける事ができません" : "Notavailable!");
    }
  }
}

TEST(ListRenderer, BattleReviveSkillKeepsItsCostAtFullBrightness) {
  const int revive = first_skill_with_code(22);
  ListRig r;
  r.list = {static_cast<int16_t>(revive)};
  r.app().battle_flg = true;
  // Enough SP for the cost, so the revive rule is the only reason to grey the cell, and it must
  // leave the cost alone.
  r.app().btl_chr_sp[0] = 999;
  const auto shown = r.draw(2, 0, -2);
  EXPECT_EQ(brightness(r, 222), 100) << "the cost label";
  EXPECT_EQ(digit_colour_at(shown, 95 + 334, 83 + 64), 0) << "the cost";
}

TEST(ListRenderer, ShopRowWithoutAPriceShowsMinusSignsAndIsGreyed) {
  ListRig r;
  r.list = {0};
  r.app().shop_mode = 1;
  // A price of -1 stands for no price; the row then shows five minus signs where the digits would
  // be.
  r.app().shop_price_list[0] = -1;
  const auto shown = r.draw(10, 0, -2);
  EXPECT_EQ(r.text_colours(0).front(), kGrey);
  // The minus is 13 past the start of its colour, so in colour 5 it is pattern 144 + 75 = 219.
  const int minus = 144 + kDigitStep * 5;  // digit colour 5
  int signs = 0;
  for (const Sprite& s : PatternRig::of(shown, minus))
    if (s.y == 83 + 15) ++signs;
  EXPECT_EQ(signs, 5);
  EXPECT_EQ(digit_colour_at(shown, 95 + 327, 83 + 15), -1) << "no price digits";
}

TEST(ListRenderer, CursorCellOnlyWithTheFocusAndNotDuringADrag) {
  struct Case {
    int stop_sel;
    bool drag;
    int colour;
  } cases[] = {{-1, false, kYellow}, {-2, false, kWhite}, {-1, true, kWhite}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stop_sel << (c.drag ? " dragged" : ""));
    ListRig r;
    r.list = {0, 1, 2, 3, 4, 5, 6, 7};
    // A drag counts as running when it is set, in button mode and moving; the cursor cell then
    // loses its yellow although the list has the focus.
    if (c.drag) {
      r.gs().drag_set_flg[0] = 1;
      r.gs().drag_btn_mode[0] = 1;
      r.gs().drag_btn_stat[0] = game::DRAG_MOVING;
    }
    r.draw(0, 1, c.stop_sel);
    EXPECT_EQ(r.text_colours(1).front(), c.colour);
    // Row 0 stays white in every case, so the cursor colour follows now_sel, here 1, and does not
    // spread.
    EXPECT_EQ(r.text_colours(0).front(), kWhite);
  }
}

TEST(ListRenderer, DragMovesTheCellsAndDrawsOneMoreRow) {
  ListRig r;
  r.list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  r.first = 0;
  auto& g = r.gs();
  g.drag_set_flg[0] = 1;
  g.drag_btn_mode[0] = 1;
  g.drag_btn_stat[0] = game::DRAG_MOVING;
  g.drag_btn_idx[0] = 2;
  g.drag_btn_add_idx[0] = 0;
  // The cells shift up by 40, which uncovers part of a fourth row. With icons 14 below the cell
  // top, the first stands at y 57 and the fourth at 57 + 342 = 399.
  g.drag_btn_add_posy[0] = -40;
  const auto shown = r.draw(0, 0, -1, 3);
  EXPECT_EQ(r.first, 2) << "the drag's first entry is handed back";
  const auto icons = PatternRig::of(shown, 330);
  ASSERT_EQ(icons.size(), 4u) << "three rows and the one coming in";
  EXPECT_EQ(icons[0].y, 83 - 40 + 14);
  EXPECT_EQ(icons[3].y, 83 - 40 + 3 * 114 + 14);
  // At the end of the list no row follows.
  g.drag_btn_idx[0] = 7;
  EXPECT_EQ(PatternRig::of(r.draw(0, 0, -1, 3), 330).size(), 3u);
}

TEST(ListRenderer, EachListOpensItsOwnClippedLayerAndClosesIt) {
  ListRig r;
  auto& g = r.gs();
  // A field of two views leaves its picture on layer 1 and layer 2 open;
  // the item screen's frames stand on it before its list.
  r.fresh();
  game::fillRect(g, 0, 0, 10, 10, 0);
  game::req_flush(g, 1);
  game::g2d_req_init(g, 1);
  game::fillRect(g, 0, 0, 10, 10, 0);
  r.list = {0, 1, 2, 3, 4, 5, 6, 7};
  r.app().list_camera_cancel = 0;
  const auto& names = game::item_nam_tbl;
  game::item_list_draw(g, r.app(), 95, 83, 377, 100, 393, 114, r.list, names, r.first, 6, 8, 2, 0, -1, 0, -1);
  EXPECT_EQ(g.cam_layer, 4) << "the screen's layer closed, the list's own after it";
  EXPECT_TRUE(g.clip_enable_flg);
  // cam_layer already stands at 4, the layer opened after the list, so the list's own camera is
  // the one in slot 3.
  const auto* list_cam = r.renderer().camera(g.gcam_tbl[3]);
  ASSERT_NE(list_cam, nullptr);
  // The list's rectangle: two columns of 393, three rows of 114 less the
  // gap under the last.
  EXPECT_NEAR(list_cam->cam.view_x * 960, 95, 0.5);
  // The view is kept as fractions of a 960 by 640 screen, hence the scaling before each
  // comparison.
  EXPECT_NEAR(list_cam->cam.view_w * 960, 2 * 393, 0.5);
  EXPECT_NEAR(list_cam->cam.view_h * 640, 3 * 114 + 100 - 114, 0.5);
  // view_y is measured from the bottom: the list ends at 83 + 328 = 411 from the top, which leaves
  // 229 below it.
  EXPECT_NEAR(list_cam->cam.view_y * 640, 640 - (83 + 328), 0.5);
  // The item screen draws its texts, a second list at most and the pad
  // after: the step stays within the seven layers.
  game::item_list_draw(g, r.app(), 95, 83, 377, 100, 393, 114, r.list, names, r.first, 6, 8, 2, 0, -1, 0, -1);
  game::fillRect(g, 0, 0, 10, 10, 0);
  game::req_flush(g, 1);
  // cam_layer has moved past the layer just flushed, so one less is the last layer used.
  // limit_drops at 0 then shows that no request was lost.
  EXPECT_LE(g.cam_layer - 1, game::kLayerMax);
  EXPECT_EQ(g.limit_drops, 0);

  // An empty list draws nothing and leaves a full-screen layer open.
  r.fresh();
  r.list.clear();
  game::item_list_draw(g, r.app(), 95, 83, 377, 100, 393, 114, r.list, names, r.first, 6, 0, 2, 0, -1, 0, -1);
  EXPECT_EQ(g.req_cnt, 0);
  EXPECT_EQ(g.cam_layer, 1);
  // Whatever is drawn after an empty list must not be cut to a list's rectangle, so layer 1 has to
  // span the full width.
  const auto* open = r.renderer().camera(g.gcam_tbl[1]);
  EXPECT_NEAR(open->cam.view_w, 1.0, 1e-3);
  EXPECT_TRUE(g.clip_enable_flg);
}

TEST(ListRenderer, KeyCaptionsAreCentredOnTheirKeys) {
  // The name-entry keyboard: one row of three keys, 155 wide at a pitch of
  // 162; the middle one under the cursor (outlined).
  for (bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad cursor" : "touch");
    ListRig r;
    r.fresh();
    r.gs().font_str_req_dict.clear();
    r.app().list_camera_cancel = 1;
    r.app().selOpt = r.app().name_input_mode = 0;  // "ABC", "DEF", "GHI"
    r.app().sys_save[game::sys_byte::kPadCursor] = pad ? 1 : 0;
    int32_t first = 0;
    // No entries or names are passed: with draw type 15 the captions come from the keyboard page
    // chosen by selOpt and name_input_mode.
    game::item_list_draw(r.gs(), r.app(), 240, 94, 155, 86, 162, 110, {}, {}, first, 3, 3, 3, 1, -1, 15, -1);
    const auto& d = r.gs().font_str_req_dict;
    for (int key = 0; key < 3; ++key) {
      const float left = 240 + 162 * key;
      // The bounds start crossed, so a key without any glyph leaves lo above hi and fails the
      // check instead of yielding a false centre.
      float lo = 1e9f, hi = -1e9f;
      for (int32_t i = 0; i < d.count; ++i) {
        const auto& g = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
        // A glyph belongs to the key its left edge falls in; the 7 pixels between two keys belong
        // to neither.
        if (g.x < left || g.x >= left + 155) continue;
        lo = std::min(lo, g.x);
        hi = std::max(hi, g.r);
      }
      ASSERT_LT(lo, hi) << "key " << key << " has a caption";
      // For key 0 the caption must centre on 317, half a key width right of 240; the tolerance of
      // 3 allows for uneven glyph edges.
      EXPECT_NEAR((lo + hi) / 2, left + 77, 3) << "key " << key;
    }
  }
}

TEST(ListRenderer, EntriesOutsideTheTablesDrawOnlyTheirFrames) {
  for (int type = 0; type <= 15; ++type) {
    SCOPED_TRACE(type);
    ListRig r;
    // Numbers below zero, the first past the last item icon (435) and both ends of int16_t: the
    // draw must not use them to look up an icon.
    r.list = {-32768, -30, -2, -1, 435, 9999, 32767};
    r.app().selOpt = 40;  // no keyboard page
    // Seven rows are shown for seven entries, so every bad number is really drawn and none is
    // hidden below the page.
    const auto shown = r.draw(type, 0, -1, 7);
    for (int ptn : {318, 319, 320, 321, 322, 323, 324, 325, 326, 328, 329, 330, 331})
      EXPECT_TRUE(PatternRig::of(shown, ptn).empty()) << "icon " << ptn;
  }
}

TEST(ListRenderer, IconTablesByNumberRange) {
  ListRig r;
  // Most pairs sit on the edges of a range: 89 still has icon 330 and 90 already 318, while 434 is
  // the last item with an icon.
  const std::array<std::array<int, 2>, 14> items{{{-1, -1},
                                                  {0, 330},
                                                  {89, 330},
                                                  {90, 318},
                                                  {111, 318},
                                                  {112, 319},
                                                  {176, 321},
                                                  {177, 322},
                                                  {198, 328},
                                                  {256, 328},
                                                  {257, 329},
                                                  {378, 329},
                                                  {434, 331},
                                                  {435, -1}}};
  for (const auto& [n, ptn] : items) EXPECT_EQ(game::get_item_icon(r.gs(), r.app(), n), ptn) << "item " << n;
  // Skills 0 to 83 have icons of their own, and from 84 the numbers share the item icons, starting
  // again at 318.
  const std::array<std::array<int, 2>, 8> skills{
      {{-1, -1}, {0, 323}, {19, 323}, {20, 324}, {83, 326}, {84, 318}, {148, 322}, {149, -1}}};
  for (const auto& [n, ptn] : skills) EXPECT_EQ(game::get_skill_icon(n), ptn) << "skill " << n;
}

TEST(ListRenderer, JewelMiniDrawsAFilledCellEveryTwelveUnits) {
  ListRig r;
  r.fresh();
  game::draw_jewel_mini(r.gs(), r.app(), 100, 50, 4, 7, 60);  // 011 / 100
  const auto cells = PatternRig::of(r.sprites(), 406);
  ASSERT_EQ(cells.size(), 3u);
  // Cells stand 12 apart: the two filled cells of the top row at x 112 and 124, and the one of the
  // second row at x 100, y 62.
  const int at[3][2] = {{112, 50}, {124, 50}, {100, 62}};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(cells[k].x, at[k][0]);
    EXPECT_EQ(cells[k].y, at[k][1]);
    EXPECT_EQ(cells[k].w, 42) << "105 %";
  }
  EXPECT_EQ(brightness(r, 406), 60);
  r.fresh();
  // A shape number outside the table must draw nothing at all.
  game::draw_jewel_mini(r.gs(), r.app(), 0, 0, 62, 0, 100);
  EXPECT_TRUE(r.sprites().empty()) << "no such shape";
}

}  // namespace
