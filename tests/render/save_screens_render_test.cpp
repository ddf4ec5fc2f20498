// The save screens, the system grid and the results screen over the inn in
// the real window (here without a display), in each language, with a party
// of five: the slot list with File 2 used and then under the cursor, the
// overwrite question, the failure message when the disk refuses the slot,
// the grid with saving barred, and the results before and after the clear.
// Set SAVE_SHOTS to a folder to keep the frames (save_list, save_list_empty,
// save_overwrite, save_failed, system, system_barred, results,
// results_cleared, with the language after the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/sprites.h"
#include "state/new_game.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace fs = std::filesystem;
namespace sv = game::save_var;
using test::Box;
using test::brightness;
using test::Look;
using test::look;
using test::Picture;
using test::press_key;

// Takes the window's last frame, kept as SAVE_SHOTS/`name`.png when asked.
bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "SAVE_SHOTS", name, pic);
}

constexpr int kSaveList = 25, kSaveAsk = 26, kSaveFailed = 28;
constexpr int kSysSave = 0, kSysLoad = 1;

constexpr Box kPlate{209, 0, 542, 51};
// Hours, minutes and seconds on the plate.
constexpr Box kPlayTime{520, 8, 200, 34};
constexpr Box slot_frame(int i) {
  return {103, 108 + 120 * i, 754, 88};
}
constexpr Box panel(int i) {
  return {1 + 192 * i, 456, 190, 184};
}
// The question's band across the screen, its text line and its answers.
constexpr Box kBand{0, 207, 960, 108};
constexpr Box kQuestionLine{200, 214, 560, 36};
constexpr Box kAnswers[2]{{258, 260, 183, 51}, {519, 260, 183, 51}};
// The results: a row's label, the last digit of its value and the place
// of a five-digit value.
constexpr Box rireki_label(int i) {
  return {228, 128 + 36 * i, 300, 32};
}
constexpr Box rireki_digit(int i) {
  return {702, 132 + 36 * i, 28, 18};
}
constexpr Box rireki_value(int i) {
  return {640, 132 + 36 * i, 90, 18};
}

// The camp menu at rest, then its System entry.
bool open_system(test::RealGame& g) {
  auto& a = g.app();
  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  if (a.mnuFlg != game::mnu::kTopPage || a.menu_act_time != 0) return false;
  g.tap(753 + 78, 300 + 66);
  g.frames(2);
  return g.gs().delegate_idx == 1;
}

std::string bytes_of(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SaveScreensRender : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveScreensRender, TheSlotListShowsTheUsedSlotsPartyAsksBeforeOverwritingAndReportsARefusedWrite) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  Picture field;
  ASSERT_TRUE(capture_as(g, "save_field_" + lang, field));

  // File 2 holds this party after 3:25:07 of play; the screens open on it.
  game::sint_set(a, a.scr_hensu, sv::kGold, 12'345);
  ASSERT_GT(game::game_save(g.gs(), a, (3 * 3600 + 25 * 60 + 7) * 1000ULL, 1), 0);
  ASSERT_EQ(a.sys_save[game::sys_byte::kLastSlot], 1);

  ASSERT_TRUE(open_system(g));
  g.tap(237 + 60, 120 + 56);  // Save
  g.frames(3);
  ASSERT_EQ(a.sys_menu_pha, kSaveList);
  ASSERT_EQ(a.menu_csr, 1);
  Picture list;
  ASSERT_TRUE(capture_as(g, "save_list_" + lang, list));

  // A tap on File 1 only moves the cursor there: the empty slot's list.
  g.tap(480, slot_frame(0).y + 44);
  g.frames(2);
  ASSERT_EQ(a.menu_csr, 0);
  ASSERT_EQ(a.sys_menu_pha, kSaveList);
  Picture empty;
  ASSERT_TRUE(capture_as(g, "save_list_empty_" + lang, empty));

  // Every frame is drawn over the field; the used slot differs from the
  // empty ones, which both read "No data" alike.
  for (int i = 0; i < 3; ++i) {
    const Look l = look(list, field, slot_frame(i));
    EXPECT_LT(l.alike, 0.5) << "slot " << i;
    EXPECT_GT(l.spread, 6) << "slot " << i;
  }
  // The slot frames' inside, past the number at their left.
  const Box inside0{slot_frame(0).x + 120, slot_frame(0).y + 10, 600, 70};
  EXPECT_GT(look(list, list, inside0, 240).alike, 0.97) << "Files 1 and 3 alike";
  EXPECT_LT(look(list, list, inside0, 120).alike, 0.9) << "File 2 unlike the empty ones";
  // The party of the slot under the cursor: five lit panels with their own
  // content, where the empty slot's cursor leaves bare panels.
  for (int i = 0; i < 5; ++i) {
    const Look l = look(list, field, panel(i));
    EXPECT_LT(l.alike, 0.5) << "panel " << i;
    EXPECT_GT(l.spread, 12) << "panel " << i;
    EXPECT_GT(l.lit, 0.05) << "panel " << i;
    const Look bare = look(empty, empty, panel(i));
    EXPECT_LT(bare.spread, l.spread * 0.6) << "panel " << i << " bare under the empty slot";
    EXPECT_LT(look(empty, list, panel(i)).alike, 0.6) << "panel " << i;
  }
  // The header plate, with the slot's play time only while a used slot is
  // under the cursor.
  EXPECT_LT(look(list, field, kPlate).alike, 0.5);
  EXPECT_GT(look(list, field, kPlate).lit, 0.05);
  EXPECT_LT(look(list, empty, kPlayTime).alike, 0.85) << "the play time is drawn";
  EXPECT_GT(look(list, empty, {kPlate.x, kPlate.y, 300, kPlate.h}).alike, 0.97) << "the title stays";

  // Back on File 2, a second tap asks.
  g.tap(480, slot_frame(1).y + 44);
  g.frames(2);
  ASSERT_EQ(a.menu_csr, 1);
  ASSERT_EQ(a.sys_menu_pha, kSaveList) << "a tap on another slot only moves the cursor";
  g.tap(480, slot_frame(1).y + 44);
  g.frames(2);
  ASSERT_EQ(a.sys_menu_pha, kSaveAsk);
  ASSERT_EQ(a.menu_sel, 1);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "save_overwrite_" + lang, ask));
  // The band over the list's middle, the question on it and two answers;
  // the list above and the panels below as they were.
  const Look band = look(ask, list, kBand);
  EXPECT_LT(band.alike, 0.5);
  EXPECT_GT(band.b, band.r + 40) << "a blue band";
  EXPECT_GT(look(ask, ask, kQuestionLine).spread, 8) << "the question";
  for (const Box& b : kAnswers) {
    EXPECT_GT(look(ask, ask, b).spread, 8) << "answer at x " << b.x;
    EXPECT_LT(look(ask, list, b).alike, 0.6) << "answer at x " << b.x;
  }
  EXPECT_GT(look(ask, list, {103, 108, 754, 88}).alike, 0.95) << "File 1 above the band";
  for (int i = 0; i < 5; ++i) EXPECT_GT(look(ask, list, panel(i)).alike, 0.95) << "panel " << i;

  // The disk refuses File 2 (a folder stands where its new record is
  // written first): Yes reports the failure and File 2 keeps what it had.
  const fs::path slot_file = g.save_dir() / "savedata3";
  const std::string kept = bytes_of(slot_file);
  ASSERT_FALSE(kept.empty());
  const auto summary = a.sav_tmp_dat[1];
  fs::create_directories(g.save_dir() / "savedata3.tmp");
  g.tap(kAnswers[0].x + 90, kAnswers[0].y + 25);
  g.frames(2);
  ASSERT_EQ(a.sys_menu_pha, kSaveFailed);
  Picture failed;
  ASSERT_TRUE(capture_as(g, "save_failed_" + lang, failed));
  EXPECT_EQ(bytes_of(slot_file), kept) << "the slot's record stays";
  EXPECT_EQ(a.sav_tmp_dat[1], summary) << "and so does its summary";
  // The message box where the question stood, two lines and no answers;
  // the slot frames and the party outside it unchanged.
  const Look box = look(failed, list, kBand);
  EXPECT_LT(box.alike, 0.5);
  EXPECT_GT(box.r, box.b + 40) << "a red box";
  EXPECT_LT(look(failed, ask, kBand).alike, 0.9) << "not the question";
  EXPECT_GT(look(failed, failed, {200, 226, 560, 30}).spread, 8) << "first line";
  EXPECT_GT(look(failed, failed, {150, 256, 660, 30}).spread, 8) << "second line";
  EXPECT_GT(look(failed, list, {103, 108, 754, 88}).alike, 0.95) << "File 1 above the box";
  for (int i = 0; i < 5; ++i) EXPECT_GT(look(failed, list, panel(i)).alike, 0.9) << "panel " << i;
  fs::remove(g.save_dir() / "savedata3.tmp");
}

TEST_P(SaveScreensRender, BarredSavingDimsTheSaveIconAndResultsHideTheirLastRowUntilTheClear) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  Picture field;
  ASSERT_TRUE(capture_as(g, "system_field_" + lang, field));

  ASSERT_TRUE(open_system(g));
  ASSERT_EQ(a.selSys, kSysSave);
  Picture open;
  ASSERT_TRUE(capture_as(g, "system_" + lang, open));
  press_key(g, SDLK_ESCAPE);
  g.frames(2);
  ASSERT_EQ(g.gs().delegate_idx, 0);

  a.scr_flg[game::save_flag::kMapFloorDisplay] = 1;
  g.tap(753 + 78, 300 + 66);
  g.frames(2);
  ASSERT_EQ(g.gs().delegate_idx, 1);
  EXPECT_EQ(a.selSys, kSysLoad) << "the cursor starts on Load";
  Picture barred;
  ASSERT_TRUE(capture_as(g, "system_barred_" + lang, barred));

  // The six icons, each on the backdrop; Save darker than in the open grid,
  // the others as they were.
  constexpr std::array<int, 6> kIcon{34, 35, 41, 42, 37, 39};
  for (int i = 0; i < 6; ++i) {
    const int w = game::get_ptn_width(g.gs(), a, kIcon[static_cast<size_t>(i)]);
    const int h = game::get_ptn_height(g.gs(), a, kIcon[static_cast<size_t>(i)]);
    ASSERT_GT(w, 40) << "icon " << i;
    ASSERT_GT(h, 40) << "icon " << i;
    const Box b{237 + 180 * (i % 3) + w / 6, (i < 3 ? 120 : 300) - (i % 3 == 1 ? 40 : 0) + h / 6, w * 2 / 3,
                h * 2 / 3};
    const Look now = look(barred, field, b), before = look(open, open, b);
    EXPECT_LT(now.alike, 0.5) << "icon " << i;
    EXPECT_GT(now.spread, 12) << "icon " << i;
    if (i == kSysSave) {
      EXPECT_LT(brightness(now), brightness(before) * 0.75) << "Save dims";
    } else {
      EXPECT_GT(look(barred, open, b).alike, 0.95) << "icon " << i;
    }
  }

  // Results: twelve rows, the last one "???" with no value before the clear.
  game::sint_set(a, a.scr_hensu, sv::kStepsWalked, 4'321);
  game::slong_set(a, a.scr_hensu, sv::kChallengeMaxDamage, 98'765);
  a.scr_hensu[sv::kClearMark] = 0;
  g.tap(237 + 60, 300 + 56);
  g.frames(2);
  ASSERT_EQ(g.gs().delegate_idx, 2);
  Picture hidden;
  ASSERT_TRUE(capture_as(g, "results_" + lang, hidden));
  a.scr_hensu[sv::kClearMark] = 1;
  g.frames(2);
  Picture shown;
  ASSERT_TRUE(capture_as(g, "results_cleared_" + lang, shown));

  // Field sparkles may show through the window: rows alike by 95%.
  for (int i = 0; i < 12; ++i) {
    EXPECT_GT(look(hidden, hidden, rireki_label(i)).spread, 6) << "row " << i << " label";
    if (i == 11) break;
    EXPECT_GT(look(hidden, hidden, rireki_digit(i)).spread, 6) << "row " << i << " value";
    EXPECT_GT(look(shown, hidden, rireki_label(i)).alike, 0.95) << "row " << i;
    EXPECT_GT(look(shown, hidden, rireki_value(i)).alike, 0.95) << "row " << i;
  }
  const Look before = look(hidden, hidden, rireki_value(11)), after = look(shown, shown, rireki_value(11));
  EXPECT_GT(after.spread, before.spread + 6) << "the value only after the clear";
  EXPECT_LT(look(shown, hidden, rireki_value(11)).alike, 0.8);
  EXPECT_LT(look(shown, hidden, rireki_label(11)).alike, 0.9) << "the label in place of ???";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SaveScreensRender, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
