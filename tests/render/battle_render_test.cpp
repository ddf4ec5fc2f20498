// A whole battle as the running game draws it in the real window (here
// without a display): a party of five and a group of six built from the
// world map and standing on two backgrounds, the forest and the desert,
// with the action-time bar over them; and a blow each way, its number
// rising over the one hit and the band at the foot telling of it; and the
// battle fought on its own until a blow's number rises.  Set BATTLE_SHOTS
// to a folder to keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/command_bar.h"
#include "host/frame_host.h"
#include "host/state_dump.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace pha = game::pha;
namespace bpha = game::bpha;

using test::Picture;

constexpr int kSixMonsters = 141;  // a fixed group of six
constexpr int kForest = 4, kDesert = 2;

struct Shot {
  Picture pic;
  int fighters = 0;
  std::array<std::array<int16_t, 2>, 11> foot{};
};

// Takes the window's last frame, kept as BATTLE_SHOTS/`name`.png when asked.
bool capture_as(test::RealGame& g, const char* name, Picture& pic) {
  return test::capture_as(g, "BATTLE_SHOTS", name, pic);
}

// A new game's world map with five members, then the battle of six on
// background `field`, as a script asks for one, past its entrance.
bool build_battle(test::RealGame& g, int field) {
  auto& app = g.app();
  for (int i = 0; i < 400 && app.gamPha != pha::kTitleMenu; ++i) g.frames(1);
  if (app.gamPha != pha::kTitleMenu) return false;
  game::game_data_init(g.gs(), app);
  for (int i = 0; i < 6; ++i)
    app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
        static_cast<int16_t>(i < 5 ? i : -1);
  const int16_t cells[] = {4, 0, 2, 6, 8};  // each member on a cell of its own
  for (int c = 0; c < 5; ++c) {
    game::sint_set(app, app.scr_hensu, game::save_var::hp(c), 300);
    app.scr_hensu[static_cast<size_t>(game::save_var::kGridPlace + c)] = cells[c];
  }
  app.scr_hensu[299] = 0;
  app.scr_flg[60] = 0;
  app.gamPha = pha::kMapLoad;
  for (int i = 0; i < 300 && app.gamPha != pha::kField; ++i) g.frames(1);
  if (app.gamPha != pha::kField) return false;
  app.scr_hensu[317] = kSixMonsters;
  app.scr_btl_field = static_cast<int16_t>(field);
  app.gamPha = pha::kBattleBuild;
  for (int i = 0; i < 60 && app.gamPha != pha::kBattle; ++i) g.frames(1);
  if (app.gamPha != pha::kBattle) return false;
  // The monsters only strike: what the pictures show stays plain blows
  // whatever skills the sample monsters carry.
  app.btl_mst_thk.fill(0);
  g.frames(20);  // past the entrance
  return true;
}

bool battle_shot(test::RealGame& g, int field, const char* name, Shot& out) {
  if (!build_battle(g, field)) return false;
  auto& app = g.app();
  out.fighters = app.btl_chr_max;
  for (int c = 0; c < out.fighters && c < 11; ++c)
    out.foot[static_cast<size_t>(c)] = {app.btl_chr_down_x[static_cast<size_t>(c)],
                                        app.btl_chr_down_y[static_cast<size_t>(c)]};
  return capture_as(g, name, out.pic);
}

bool same(const uint8_t* a, const uint8_t* b) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > 10) return false;
  return true;
}

// The share of pixels of a box that two pictures have alike.
double alike(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0, eq = 0;
  for (int y = std::max(0, y0); y < std::min(a.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.w, x1); ++x) {
      ++n;
      eq += same(a.at(x, y), b.at(x, y));
    }
  return n ? static_cast<double>(eq) / n : 0;
}

// How far a box's pixels stray from its mean brightness, on average: a
// panel's face and gauges stray far, a flat fill not at all.
double spread(const Picture& p, int x0, int y0, int x1, int y1) {
  double sum = 0, dev = 0;
  int n = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t* c = p.at(x, y);
        const double v = (c[0] + c[1] + c[2]) / 3.0;
        if (pass == 0) {
          sum += v;
          ++n;
        } else {
          dev += std::abs(v - sum / n);
        }
      }
  return n ? dev / n : 0;
}

TEST(BattleRender, PartyAndGroupStandWithTheBarOnTwoBackgrounds) {
  Shot forest, desert;
  {
    test::RealGame g("en");
    ASSERT_TRUE(g.ok()) << g.why();
    ASSERT_TRUE(battle_shot(g, kForest, "battle_forest", forest));
  }
  {
    test::RealGame g("en");
    ASSERT_TRUE(g.ok()) << g.why();
    ASSERT_TRUE(battle_shot(g, kDesert, "battle_desert", desert));
  }
  ASSERT_EQ(forest.pic.w, 960);
  ASSERT_EQ(forest.fighters, 11) << "five members and six monsters";
  // The backgrounds differ: little of the ground behind the party is alike
  // (above the party strip, which stands from y 547 on both).
  const double ground = alike(forest.pic, desert.pic, 560, 446, 960, 546);
  EXPECT_LT(ground, 0.1);
  // The combatants are drawn over them alike: above each one's foot its
  // figure is the same on both backgrounds.
  for (int c = 0; c < forest.fighters; ++c) {
    const auto [fx, fy] = forest.foot[static_cast<size_t>(c)];
    ASSERT_TRUE(fx > 0 && fx < 960 && fy > 0 && fy < 640) << c << ": " << fx << ", " << fy;
    EXPECT_EQ(desert.foot[static_cast<size_t>(c)], forest.foot[static_cast<size_t>(c)]);
    // (the monsters of the back rank stand half behind those in front)
    EXPECT_GT(alike(forest.pic, desert.pic, fx - 12, fy - 70, fx + 12, fy - 10), 0.3)
        << "combatant " << c << " stands on both";
  }
  // The bar's clock end is drawn over both.
  EXPECT_GT(alike(forest.pic, desert.pic, 150, 10, 225, 58), 0.8);
  // The party strip's five panels, each with its member's face and gauges,
  // cover most of the ground (it shows through behind the faces): much of
  // each is alike on both backgrounds.
  for (int i = 0; i < 5; ++i) {
    const int x = 1 + 192 * i;
    EXPECT_GT(alike(forest.pic, desert.pic, x, 547, x + 190, 640), 0.45) << "panel " << i;
    EXPECT_GT(spread(forest.pic, x, 547, x + 190, 640), 12) << "panel " << i;
  }
}

}  // namespace

namespace {

int differing(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.w, x1); ++x) n += !same(a.at(x, y), b.at(x, y));
  return n;
}

TEST(BattleRender, HitsRiseOverTheirTargetsAndTheBandShowsBothLines) {
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(build_battle(g, kForest));
  auto& gs = g.gs();
  auto& app = g.app();
  Picture calm;
  g.frames(1);
  ASSERT_TRUE(capture_as(g, "hits_before", calm));

  // The first member strikes the first monster, and the monster strikes
  // back four frames later; both lines of the band tell of it.
  const int member = 0, monster = app.btl_ply_max;
  const int to_monster = game::btl_damage_get(gs, app, member, monster, 0);
  const int to_member = game::btl_damage_get(gs, app, monster, member, 0);
  ASSERT_GT(to_monster, 0);
  ASSERT_GT(to_member, 0);
  const int32_t monster_hp = app.btl_chr_hp[monster], member_hp = app.btl_chr_hp[member];
  game::dam_draw_req_sub(gs, app, monster, to_monster, 0, game::dam_kind::kAttack);
  game::dam_draw_req_sub(gs, app, member, to_member, 4, game::dam_kind::kAttack);
  game::btl_msg_log_set(gs, app, "The hero strikes!", "", 60);
  game::btl_msg_log_set2(gs, app, "The monster strikes back!", 60);

  Picture rising, risen;
  g.frames(6);
  ASSERT_TRUE(capture_as(g, "hits_rising", rising));
  g.frames(4);
  ASSERT_TRUE(capture_as(g, "hits_risen", risen));

  // Each number shows over its target and moves as it rises.
  for (const int c : {monster, member}) {
    const int fx = app.btl_chr_down_x[static_cast<size_t>(c)],
              fy = app.btl_chr_down_y[static_cast<size_t>(c)];
    EXPECT_GT(differing(calm, risen, fx - 60, fy - 220, fx + 60, fy), 80) << "a number over combatant " << c;
    EXPECT_GT(differing(rising, risen, fx - 60, fy - 220, fx + 60, fy), 40) << "the number moves on " << c;
  }
  // The band at the foot of the screen carries the two lines.
  EXPECT_GT(differing(calm, risen, 0, 540, 960, 640), 2000) << "the band";

  // The shown HP has moved; the real HP waits for the action's end.
  const auto j = nlohmann::json::parse(game::state_dump_json(g.host()));
  EXPECT_EQ(j["btl_hp_shown"][monster], std::max(0, monster_hp - to_monster));
  EXPECT_EQ(j["btl_hp_shown"][member], std::max(0, member_hp - to_member));
  EXPECT_EQ(j["btl_hp"][monster], monster_hp);
  EXPECT_EQ(j["btl_hp"][member], member_hp);
  EXPECT_EQ(j["btl_msg_lines"][0], "The hero strikes!");
  EXPECT_EQ(j["btl_msg_lines"][1], "The monster strikes back!");
}

}  // namespace

namespace {

// The battle fought on its own: the frames run until a blow's number rises,
// the first member's or a monster's; the picture then shows the number
// over the one struck, and the battle goes on to the next turn.
TEST(BattleRender, AFightRunsOnItsOwnAndItsBlowsShowTheirNumbers) {
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(build_battle(g, kForest));
  auto& app = g.app();
  Picture before;
  ASSERT_TRUE(capture_as(g, "fight_before", before));
  int frames = 0;
  while (!app.draw_dam_num_chk && frames < 900) {
    g.frames(1);
    ++frames;
  }
  ASSERT_TRUE(app.draw_dam_num_chk) << "no blow landed in " << frames << " frames";
  const int struck = app.req_dam_tbl[0][0] >= 0 ? app.req_dam_tbl[0][0] : -1;
  g.frames(4);
  Picture mid;
  ASSERT_TRUE(capture_as(g, "fight_mid", mid));
  if (struck >= 0) {
    const int fx = app.btl_chr_down_x[static_cast<size_t>(struck)],
              fy = app.btl_chr_down_y[static_cast<size_t>(struck)];
    EXPECT_GT(differing(before, mid, fx - 60, fy - 220, fx + 60, fy), 80)
        << "a number over combatant " << struck;
  }
  const int turns = app.btl_all_trun;
  for (int i = 0; i < 300 && app.btl_all_trun == turns; ++i) g.frames(1);
  EXPECT_GT(app.btl_all_trun, turns) << "the next turn comes";
  Picture later;
  ASSERT_TRUE(capture_as(g, "fight_later", later));
}

}  // namespace

namespace {

bool party_choosing(const game::GameLib& a, int pha) {
  const int actor = a.btl_act_que_tbl[0];
  return a.gamPha == pha::kBattle && actor >= 0 && actor < a.btl_ply_max && a.btl_pha == pha &&
         !a.btl_start_mov && a.command_ini_wait_time == 0;
}

// A member's turn to choose a command in the battle just built.
::testing::AssertionResult to_a_members_turn(test::RealGame& g) {
  auto& app = g.app();
  // The six of this group would fell the party before its first turn.
  for (int i = 0; i < app.btl_ply_max; ++i) {
    const auto c = static_cast<size_t>(i);
    app.btl_chr_hp[c] = app.btl_chr_hp_write[c] = app.btl_chr_hp_max[c] = 99999;
  }
  // and its agility is no match for theirs: the members' turns come first.
  for (int i = 0; i < app.btl_chr_max; ++i)
    app.btl_act_que_time_cnt[static_cast<size_t>(i)] = i < app.btl_ply_max ? i : 1'000'000;
  game::que_tbl_reset(app);
  int frames = 0;
  while (!party_choosing(app, 2) && frames++ < 900) g.frames(1);
  if (!party_choosing(app, 2))
    return ::testing::AssertionFailure()
           << "no member's turn came: pha " << app.btl_pha << " actor " << app.btl_act_que_tbl[0] << " wait "
           << app.command_ini_wait_time << " mov " << app.btl_start_mov << " gam " << app.gamPha;
  g.frames(2);
  return ::testing::AssertionSuccess();
}

// Fighting by hand in the window: the command bar on a member's turn, the
// target cursor over an enemy with those out of reach dimmed, the enemies'
// HP bars with a status icon, and a tutorial chart.
TEST(BattleRender, TheCommandBarTheCursorTheBarsAndAChartShowInTheWindow) {
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(build_battle(g, kForest));
  auto& app = g.app();
  auto& gs = g.gs();
  ASSERT_TRUE(to_a_members_turn(g));
  Picture bar;
  ASSERT_TRUE(capture_as(g, "hand_bar", bar));
  const auto& key = gs.sys_button_key[13];
  ASSERT_GT(key[game::key_col::kBaseW], 0) << "the Attack button is registered";

  // Attack: the cursor comes up over the enemies.
  g.tap(key[game::key_col::kBaseX] + key[game::key_col::kBaseW] / 2,
        key[game::key_col::kBaseY] + key[game::key_col::kBaseH] / 2);
  int frames = 0;
  while (app.btl_pha != bpha::kChooseEnemy && frames++ < 30) g.frames(1);
  ASSERT_EQ(app.btl_pha, bpha::kChooseEnemy) << "Attack asks for a target";
  // One enemy shows a status icon by its bar.
  app.btl_chr_stat[static_cast<size_t>(app.btl_ply_max)] |= game::stat_poison;
  g.frames(6);
  Picture cursor;
  ASSERT_TRUE(capture_as(g, "hand_cursor", cursor));
  EXPECT_GT(differing(bar, cursor, 0, 80, 560, 460), 2000)
      << "the cursor, the bars and the dimming over the enemies";

  // A tutorial chart, shown as the flow shows one.
  app.scr_flg[209] = 0;
  ASSERT_EQ(game::btl_chart_draw_chk(gs, app, 1), 1);
  g.frames(8);
  Picture chart;
  ASSERT_TRUE(capture_as(g, "hand_chart", chart));
  EXPECT_GT(differing(cursor, chart, 200, 100, 760, 540), 50000)
      << "the chart covers the middle of the screen";
}

// The share of a box's pixels within `tol` of colour `c`; what lies off
// the picture counts as not matching.
double near_share(const Picture& p, int x0, int y0, int w, int h, uint32_t c, int tol) {
  int hits = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
      const uint8_t* q = p.at(x, y);
      hits += std::abs(q[0] - static_cast<int>(c >> 16 & 0xFF)) <= tol &&
              std::abs(q[1] - static_cast<int>(c >> 8 & 0xFF)) <= tol &&
              std::abs(q[2] - static_cast<int>(c & 0xFF)) <= tol;
    }
  return static_cast<double>(hits) / (w * h);
}

// A member's turn with the whole party of five and the trust gauge in play,
// in each language on the 960-wide screen and on the widest: the six
// command buttons stand whole above the gauge and the party strip, the
// first and the last inside the screen.  Each button's face, near its
// bottom corners and the middle of its foot, shows its own colour.
TEST(BattleRender, TheCommandButtonsStandWholeAboveTheGaugeAndTheStrip) {
  // The faces' colours near their foot, attack to list in command order.
  const uint32_t foot[] = {0x8b261a, 0x234898, 0x582698, 0x26676c, 0x8b5e1a, 0x36406d};
  const struct {
    const char* lang;
    int width;
  } screens[] = {{"ja", 960}, {"en", 960}, {"ja", 1136}, {"en", 1136}};
  for (const auto& sc : screens) {
    SCOPED_TRACE(std::string(sc.lang) + " " + std::to_string(sc.width));
    test::RealGame g(sc.lang, sc.width);
    ASSERT_TRUE(g.ok()) << g.why();
    g.app().scr_hensu[game::save_var::kBattleDisplayMode] = 160;
    ASSERT_TRUE(build_battle(g, kForest));
    auto& gs = g.gs();
    g.app().scr_hensu[game::save_var::kBattleDisplayMode] = 160;
    ASSERT_TRUE(to_a_members_turn(g));
    Picture bar;
    ASSERT_TRUE(capture_as(g, (std::string("bar_") + sc.lang + "_" + std::to_string(sc.width)).c_str(), bar));
    ASSERT_EQ(bar.w, sc.width);
    ASSERT_EQ(gs.screen_ofx, (sc.width - 960) / 2);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE("button " + std::to_string(i));
      const auto& key = gs.sys_button_key[static_cast<size_t>(13 + i)];
      const int x = key[game::key_col::kBaseX], y = key[game::key_col::kBaseY];
      const int w = key[game::key_col::kBaseW], h = key[game::key_col::kBaseH];
      ASSERT_GT(w, 40);
      // Bottom left, bottom middle and bottom right of the face (the keys
      // stand in the window's units, the wider screen's left edge at 0).
      for (const int fx : {x + 8, x + w / 2 - 8, x + w - 22})
        EXPECT_GT(near_share(bar, fx, y + h - 16, 14, 6, foot[i], 40), 0.8) << "at x " << fx;
    }
  }
}

}  // namespace

namespace {

double brightness(const Picture& p) {
  double sum = 0;
  for (int y = 0; y < p.h; y += 4)
    for (int x = 0; x < p.w; x += 4) {
      const uint8_t* c = p.at(x, y);
      sum += c[0] + c[1] + c[2];
    }
  return sum / ((p.w / 4) * (p.h / 4) * 3.0);
}

int32_t effect_on(test::RealGame& g, int no, int target) {
  int32_t pos[3];
  game::efe_pos_set(g.gs(), g.app(), target, 0, pos);
  return game::effect_request(g.gs(), g.app(), no, pos[0], pos[1], pos[2], target + 1, 0,
                              game::btl_efe_size_get(g.gs(), g.app(), target), 0, 0, 0, 0, 0, 0);
}

// Frames until the effects have run `after` frames since the first one
// started, at most 60.
// The most that `measure` finds in one of the next `frames` frames, that
// frame kept as `name`; -1 when a frame could not be had.
template <class Measure>
double most_over(test::RealGame& g, int frames, const char* name, Measure measure) {
  double most = 0;
  for (int i = 0; i < frames; ++i) {
    g.frames(1);
    Picture p;
    if (!g.capture(p)) return -1;
    if (measure(p) > most) {
      most = measure(p);
      capture_as(g, name, p);
    }
  }
  return most;
}

void run_effect(test::RealGame& g, int after) {
  auto& fx = g.host().pf.particles;
  for (int i = 0; i < 60 && fx.effect_count() == 0; ++i) g.frames(1);
  g.frames(after);
}

// The battle of six in the forest, past its entrance, and the first
// monster with its foot point.
struct FirstMonster {
  test::RealGame g{"en"};
  int target = 0, fx = 0, fy = 0;
  ::testing::AssertionResult start() {
    if (!g.ok()) return ::testing::AssertionFailure() << g.why();
    if (!build_battle(g, kForest)) return ::testing::AssertionFailure() << "no battle";
    const auto& app = g.app();
    target = app.btl_ply_max;
    fx = app.btl_chr_down_x[static_cast<size_t>(target)];
    fy = app.btl_chr_down_y[static_cast<size_t>(target)];
    return ::testing::AssertionSuccess();
  }
};

// Effects in the window: a blow's slash and a monster's knock-out burst
// over the monster, a screen flash brightening the whole picture, and a
// tap's sparkle under the pointer.  With BATTLE_SHOTS set the frames are
// kept.
TEST(BattleRender, EffectsShowOverTheirMonsterAFlashLightsTheScreenAndATapSparkles) {
  FirstMonster m;
  ASSERT_TRUE(m.start());
  auto& g = m.g;
  const int target = m.target, fx = m.fx, fy = m.fy;
  Picture before;
  ASSERT_TRUE(capture_as(g, "effect_before", before));

  // A blow's slash, then the knock-out burst, each over the monster.
  const struct {
    int no, after;
    const char* name;
  } shown[] = {{4, 4, "effect_slash"}, {165, 8, "effect_knockout"}};
  for (const auto& e : shown) {
    ASSERT_GE(effect_on(g, e.no, target), 0);
    run_effect(g, e.after);
    Picture pic;
    ASSERT_TRUE(capture_as(g, e.name, pic));
    EXPECT_GT(differing(before, pic, fx - 100, fy - 250, fx + 100, fy + 20), 200) << e.name;
    for (int i = 0; i < 120 && g.host().pf.particles.effect_count() != 0; ++i) g.frames(1);
  }

  ASSERT_GE(effect_on(g, 264, target), 0);
  const double brightest = most_over(g, 45, "effect_flash", brightness);
  EXPECT_GT(brightest, brightness(before) + 40) << "the flash lit the whole screen";

  for (int i = 0; i < 200 && g.host().pf.particles.effect_count() != 0; ++i) g.frames(1);
  Picture quiet;
  ASSERT_TRUE(g.capture(quiet));
  g.tap(480, 200);
  Picture tap;
  ASSERT_TRUE(capture_as(g, "tap_burst", tap));
  EXPECT_GT(differing(quiet, tap, 450, 170, 510, 230), 30) << "a sparkle under the pointer";
}

// A monster knocked out in the window bursts in light where it stood: over
// the frames after its fall the box round it holds many pixels lit near
// white, which it did not before.
TEST(BattleRender, AKnockedOutMonsterBurstsInLight) {
  FirstMonster m;
  ASSERT_TRUE(m.start());
  auto& g = m.g;
  const int fx = m.fx, fy = m.fy;
  auto lit = [&](const Picture& p) {
    int n = 0;
    for (int y = std::max(0, fy - 200); y < std::min(p.h, fy + 20); ++y)
      for (int x = std::max(0, fx - 100); x < std::min(p.w, fx + 100); ++x) {
        const uint8_t* c = p.at(x, y);
        n += c[0] > 225 && c[1] > 215 && c[2] > 180;
      }
    return n;
  };
  Picture before;
  ASSERT_TRUE(capture_as(g, "knockout_before", before));
  game::btl_death_set(g.gs(), g.app(), m.target, 0);
  const double most = most_over(g, 24, "knockout_burst", lit);
  EXPECT_GT(most, lit(before) + 1500) << "the fall lights up where the monster stood";
}

}  // namespace

namespace {

// The members sturdy and first in the queue.
void party_first(game::GameLib& app) {
  for (int i = 0; i < app.btl_ply_max; ++i) {
    const auto c = static_cast<size_t>(i);
    app.btl_chr_hp_max[c] = 99999;
    app.btl_chr_hp[c] = app.btl_chr_hp_write[c] = 500;
  }
  for (int i = 0; i < app.btl_chr_max; ++i)
    app.btl_act_que_time_cnt[static_cast<size_t>(i)] = i < app.btl_ply_max ? i : 1'000'000;
  game::que_tbl_reset(app);
}

// On a member's turn, the command bar's button `key` tapped: the bar before
// as `bar`, true once battle phase `pha` stands.
::testing::AssertionResult tap_command(test::RealGame& g, int key_no, int pha, const char* bar_name,
                                       Picture& bar) {
  auto& app = g.app();
  int frames = 0;
  while (!party_choosing(app, 2) && frames++ < 900) g.frames(1);
  if (!party_choosing(app, 2)) return ::testing::AssertionFailure() << "no member's turn came";
  g.frames(2);
  if (!capture_as(g, bar_name, bar)) return ::testing::AssertionFailure() << "no frame";
  const auto& key = g.gs().sys_button_key[static_cast<size_t>(key_no)];
  if (key[game::key_col::kBaseW] <= 0) return ::testing::AssertionFailure() << "the button is not registered";
  g.tap(key[game::key_col::kBaseX] + key[game::key_col::kBaseW] / 2,
        key[game::key_col::kBaseY] + key[game::key_col::kBaseH] / 2);
  frames = 0;
  while (app.btl_pha != pha && frames++ < 30) g.frames(1);
  if (app.btl_pha != pha) return ::testing::AssertionFailure() << "battle phase " << app.btl_pha;
  return ::testing::AssertionSuccess();
}

// The battle's item list in the window: on a member's turn, Items on the
// command bar brings the list up over the dimmed battle, two columns of
// items with their counts and the one under the cursor lit, with its
// description below (frames item_bar and item_list).
TEST(BattleRender, ItemsOnTheBarBringsUpTheListWithNamesCountsAndTheCursor) {
  constexpr int kItemsKey = 17;
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(build_battle(g, kForest));
  auto& app = g.app();
  party_first(app);
  for (const int item : {0, 1, 5, 10, 16, 21, 29, 47})
    app.scr_flg[static_cast<size_t>(game::save_flag::kItemHeld + item)] = static_cast<int8_t>(item % 7 + 1);
  Picture bar;
  ASSERT_TRUE(tap_command(g, kItemsKey, 8, "item_bar", bar)) << "the item list is up";
  EXPECT_EQ(app.have_item_list_max, 8);
  g.frames(6);
  Picture list;
  ASSERT_TRUE(capture_as(g, "item_list", list));
  EXPECT_GT(differing(bar, list, 95, 83, 95 + 786, 83 + 328), 100000) << "the list's cells cover the battle";
  EXPECT_GT(differing(bar, list, 0, 419, 960, 497), 10000) << "the description below";
}

TEST(BattleRender, SkillsOnTheBarBringsUpTheWeaponSkillsWithTheirCostsAndDescription) {
  constexpr int kSkillsKey = 14;
  test::RealGame g("en");
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(build_battle(g, kForest));
  auto& app = g.app();
  party_first(app);
  Picture bar;
  ASSERT_TRUE(tap_command(g, kSkillsKey, 9, "skill_bar", bar)) << "the skill list is up";
  ASSERT_GE(app.have_item_list_max, 1);
  g.frames(6);
  Picture list;
  ASSERT_TRUE(capture_as(g, "skill_list", list));
  EXPECT_GT(differing(bar, list, 95, 83, 95 + 377, 83 + 100), 10000) << "the first cell covers the battle";
  EXPECT_GT(differing(bar, list, 0, 419, 960, 497), 10000) << "the description below";
}

}  // namespace
