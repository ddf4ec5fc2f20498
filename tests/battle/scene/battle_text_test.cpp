// The battle's text band: how long a post shows and holds the flow, the one
// line of auto battle, the two-line band and its place over the party
// gauge, the item effect announcement, the break combo's area prompt and
// the target-name line.
#include "battle/scene/battle_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/random_math.h"
#include "battle/flow/battle_frame.h"
#include "battle/rules/message_log.h"
#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "state/save_map.h"
#include "support/model_rig.h"
#include "support/quads.h"
#include "support/text_rig.h"

namespace {

namespace pha = game::pha;
namespace bpha = game::bpha;

using game::GameLib;
using game::gameSystem;

// A band window as drawn: its top and height.
struct Win {
  int y, h;
  // Lets whole lists of windows be compared with EXPECT_EQ, which also checks their number and
  // order.
  bool operator==(const Win&) const = default;
};

// A text line as drawn: its glyphs joined, colour and the top of its first
// glyph.
struct Line {
  std::string text;
  int rgb;
  float x0, x1, y;
};

// One frame as read back from the draw requests, both lists in the order of drawing. The tests
// compare this picture rather than the band's inner state.
struct Drawn {
  std::vector<Win> windows;
  std::vector<Line> lines;
};

// The battle's screen with the real font, in a battle of one party member
// and one enemy.
struct Band {
  Band() : hp(test::sample_world_with_font()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
    // With no side offset the middle of the screen is x 480, which the centring check relies on.
    gs().screen_ofx = 0;
    auto& a = app();
    a.btl_act_que_tbl.fill(-1);
    a.btl_ply_max = 1;
    a.btl_chr_max = 2;
    a.btl_mon_name[0] = "Slime";
    party({0});
  }
  void party(std::vector<int> chars) {
    // Fills all six positions, with -1 behind the given characters, so nobody is left over from an
    // earlier party.
    for (size_t i = 0; i < 6; ++i)
      app().scr_hensu[game::save_var::kPartyOrder + i] =
          static_cast<int16_t>(i < chars.size() ? chars[i] : -1);
  }
  // The party gauge on screen: a full party and the battle display at 160.
  void gauge() {
    party({0, 1, 2, 3, 4});
    app().scr_hensu[game::save_var::kBattleDisplayMode] = 160;
  }
  // One frame of the band and what it drew.
  Drawn frame() {
    // Empties the requests of the frame before; otherwise drawn() would count its windows and
    // glyphs again.
    test::fresh_text_requests(gs());
    // This call counts the message times down as well as drawing, so each frame() moves the band
    // on by one frame.
    game::btl_moji_disp(gs(), app());
    return drawn();
  }
  // Kept apart from frame() so that a test can read back what another drawing function asked for
  // without running the band's count.
  Drawn drawn() {
    Drawn d;
    const auto& g = gs();
    const auto& dict = g.font_str_req_dict;
    // A style-8 window is known by its fill, 2 units inside the frame.
    for (int i = 0; i < g.req_cnt; ++i) {
      // Text glyphs and textured pictures cannot be a window's fill, so only plain boxes reach the
      // colour check below.
      if (dict.contains(i) || (g.req_flg[static_cast<size_t>(i)] & game::kReqTextured) != 0) continue;
      const auto& c = g.req_col[static_cast<size_t>(i)][0];
      if (test::rgb_of(c) != 0x00062B || std::abs(c.a - 0.8f) > 0.01f) continue;
      const test::Box b = test::request_box(g, i);
      // Turns the fill back into its frame: a fill with top 510 and height 34 is reported as top
      // 508 and height 38.
      d.windows.push_back({static_cast<int>(std::lround(b.t)) - 2, static_cast<int>(std::lround(b.h())) + 4});
    }
    // One drawn string is a run of glyphs going right; a blank's top is
    // its baseline, so a line's top is its highest glyph's.
    for (int32_t i = 0; i < dict.size(); ++i) {
      const auto& p = dict.pos[static_cast<size_t>(dict.keys[static_cast<size_t>(i)])];
      // A glyph that starts left of the last right edge begins a new line; one unit of overlap is
      // allowed between neighbours. Strings that follow each other to the right are therefore
      // joined into one line, and a test can only tell lines apart when the next one starts
      // further left.
      if (d.lines.empty() || p.x < d.lines.back().x1 - 1)
        d.lines.push_back({"", test::rgb_of(p.col), p.x, p.r, p.y});
      auto& l = d.lines.back();
      l.text += p.str;
      l.x1 = std::max(l.x1, p.r);
      l.y = std::min(l.y, p.y);
    }
    return d;
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }

  // Must stay before host, which is built from its platform: members are constructed in this order
  // and destroyed in reverse.
  game::platform::HeadlessPlatform hp;
  game::Host host;
};

std::vector<std::string> texts(const Drawn& d) {
  std::vector<std::string> t;
  for (const auto& l : d.lines) t.push_back(l.text);
  return t;
}

// ------------------------------------------------------- times and waits

TEST(BattleText, APostShowsForItsTimeAndHoldsTheFlowForTimePlusFive) {
  // A post normally both shows and holds the flow for its time plus 5, so 28 gives 33. The two
  // special times differ only in what is shown: 0 shows nothing but still waits 5 frames, and -1
  // shows on without end but waits 4. In both cases the text is kept, while a post that has run
  // out is emptied.
  const struct {
    const char* what;
    int line;  // 1 or 2
    int32_t time;
    int shown;         // frames of the first 40 that show the line
    int wait;          // frames until moji_time is 0
    const char* left;  // the line's text after them
  } cases[] = {
      {"time 0 shows nothing, yet the flow waits", 1, 0, 0, 5, "Go!"},
      {"time -1 stays until replaced", 1, -1, 40, 4, "Go!"},
      {"an item effect's 28", 1, 28, 33, 33, ""},
      {"line 2 alike", 2, 28, 33, 33, ""},
  };
  for (const auto& c : cases) {
    Band b;
    auto& a = b.app();
    if (c.line == 1) {
      game::btl_msg_log_set(b.gs(), a, "Go", "!", c.time);
    } else {
      game::btl_msg_log_set2(b.gs(), a, "Go!", c.time);
    }
    EXPECT_EQ(a.moji_time, c.wait) << c.what;
    int shown = 0, wait = -1;
    for (int f = 1; f <= 40; ++f) {
      const Drawn d = b.frame();
      if (!d.windows.empty()) {
        ++shown;
        EXPECT_EQ(texts(d), std::vector<std::string>{"Go!"}) << c.what;
      }
      // Notes only the first frame at which the wait reaches 0. It equals the starting value when
      // the wait drops by exactly one a frame.
      if (wait < 0 && a.moji_time == 0) wait = f;
    }
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_EQ(wait, c.wait) << c.what;
    EXPECT_EQ(c.line == 1 ? a.btl_msg_log_tbl : a.btl_msg_log_tbl2, c.left) << c.what;
  }
}

TEST(BattleText, AutoBattleShowsOneLineAndCutsALongWaitToTenOutsideAConversation) {
  for (bool talk : {false, true}) {
    Band b;
    auto& a = b.app();
    a.btl_auto_flg = true;
    a.kaiwa_flg = talk;
    game::btl_msg_log_set(b.gs(), a, "Slime attacks", "", 28);
    game::btl_msg_log_set2(b.gs(), a, "Rina takes 12", 28);
    EXPECT_EQ(a.btl_msg_log_time2, 0);
    const Drawn d = b.frame();
    EXPECT_EQ(d.windows, (std::vector<Win>{{508, 38}})) << talk;
    EXPECT_EQ(texts(d), std::vector<std::string>{"Rina takes 12"}) << talk;
    // In a conversation the full wait of 33 has lost one frame and stands at 32. Otherwise the
    // long wait is cut to 10, so auto battle goes on sooner.
    EXPECT_EQ(a.moji_time, talk ? 32 : 10) << talk;
  }
}

// ---------------------------------------------------------- the band

TEST(BattleText, TwoLinesShareOneBandAndTheBandRisesOverThePartyGauge) {
  for (bool gauge : {false, true}) {
    Band b;
    auto& a = b.app();
    if (gauge) b.gauge();
    const int dy = gauge ? -17 : 0;
    game::btl_msg_log_set2(b.gs(), a, "Same", 3);
    game::btl_msg_log_set(b.gs(), a, "Same", "", 28);
    a.btl_skl_msg_flg = true;  // a magic skill's name
    const Drawn two = b.frame();
    // The band grows upwards from a fixed lower edge: 474 + 72 and 508 + 38 are both 546. The
    // second line adds 34, the same distance as between the two texts. The party gauge lifts the
    // whole band by 17.
    EXPECT_EQ(two.windows, (std::vector<Win>{{474 + dy, 72}})) << gauge;
    ASSERT_EQ(two.lines.size(), 2u) << gauge;
    EXPECT_EQ(two.lines[0].rgb, 0xFFFF00) << "line 1 in yellow";
    EXPECT_EQ(two.lines[1].rgb, 0xFFFFFF);
    EXPECT_NEAR(two.lines[1].y - two.lines[0].y, 34.0f, 0.01f) << "line 1 sits above line 2";
    EXPECT_NEAR((two.lines[1].x0 + two.lines[1].x1) / 2, 480.0f, 3.0f) << "centred on the screen";
    for (int f = 0; f < 7; ++f) b.frame();  // line 2's 8 frames run out
    const Drawn one = b.frame();
    EXPECT_EQ(one.windows, (std::vector<Win>{{508 + dy, 38}})) << gauge;
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_NEAR(one.lines[0].y, two.lines[1].y, 0.01f) << "line 1 drops to the bottom line";
  }
}

// ------------------------------------------------------ announcements

TEST(BattleText, AnItemsEffectIsAnnouncedInEitherLanguageOnEitherLine) {
  constexpr int kTwinTail = 150;
  const struct {
    bool japan;
    int32_t mode;
    std::string line1, line2;
  } cases[] = {
      {true, 0, std::string(game::item_nam_tbl[kTwinTail]) + "の効果発動！", ""},
      {false, 0, std::string(game::e_item_nam_tbl[kTwinTail]) + "'s effects unleashed!", ""},
      {false, 1, "", std::string(game::e_item_nam_tbl[kTwinTail]) + "'s effects unleashed!"},
  };
  for (const auto& c : cases) {
    Band b;
    b.gs().japan = c.japan;
    game::item_kouka_msg_set(b.gs(), b.app(), kTwinTail, c.mode);
    EXPECT_EQ(b.app().btl_msg_log_tbl, c.line1);
    EXPECT_EQ(b.app().btl_msg_log_tbl2, c.line2);
    EXPECT_EQ(c.mode == 0 ? b.app().btl_msg_log_time : b.app().btl_msg_log_time2, 33);
    EXPECT_EQ(b.app().moji_time, 33);
  }
  Band b;
  // kItemCount is the first number past the item table, so reading a name for it would go out of
  // bounds.
  game::item_kouka_msg_set(b.gs(), b.app(), game::kItemCount, 0);
  EXPECT_EQ(b.app().moji_time, 0) << "no such item: nothing announced";
}

TEST(BattleText, TheEventMessageGoesOnLineOneInTheChosenLanguage) {
  Band b;
  b.gs().japan = false;
  game::btl_msg_set(b.gs(), b.app(), 0, 30);
  EXPECT_EQ(b.app().btl_msg_log_tbl, "Maid M2：It's time to begin your exam!");
  // Unlike an unknown item, an unknown message number still posts: the line is emptied, yet the
  // flow waits for 80 + 5 frames.
  game::btl_msg_set(b.gs(), b.app(), 99, 80);  // no such message
  EXPECT_EQ(b.app().btl_msg_log_tbl, "");
  EXPECT_EQ(b.app().moji_time, 85);
}

// --------------------------------------------------- holding the flow

TEST(BattleText, TheBreakComboAreaPromptFreezesTheLogAndTheWait) {
  Band b;
  auto& a = b.app();
  game::btl_msg_log_set(b.gs(), a, "Break!", "", 28);
  a.bcombo_ply_flg = true;
  // The prompt needs both the flag and this phase. While it shows, the log line underneath keeps
  // its 33 frames, so "Break!" loses none of its time. Leaving the phase is enough to start the
  // count again; the flag stays set.
  a.btl_pha = bpha::kChooseEnemy;
  const Drawn d = b.frame();
  EXPECT_EQ(d.windows, (std::vector<Win>{{508, 38}}));
  EXPECT_EQ(texts(d),
            std::vector<std::string>{"対象エリアを選択して下さい。そのエリアに対し技を発動します。"});
  EXPECT_EQ(a.moji_time, 33);
  EXPECT_EQ(a.btl_msg_log_time, 33);
  a.btl_pha = bpha::kDecide;
  b.frame();
  EXPECT_EQ(a.moji_time, 32);
}

// The battle picture counts the wait once a frame until the flow may go on.
TEST(BattleText, TheBattleFrameHoldsTheFlowForTheMessageWait) {
  test::ModelRig r;
  auto& a = r.app();
  a.gamPha = pha::kBattle;
  a.btl_chr_max = 1;
  a.btl_emy_max = 1;
  a.btl_act_que_tbl.fill(-1);
  a.now_ani_ptn_idx.fill(-1);
  a.btl_pha = bpha::kTurnWait;
  a.scr_btl_field = -1;
  a.keep_btl_field = -1;
  a.btbg_kousei_tbl_idx = -1;
  game::srnd_seed(a);
  game::item_kouka_msg_set(r.gs(), a, 150, 0);
  // A message state left set, so the check at the end can see it cleared when the wait is over.
  a.btl_moji_flg = 0x200;
  int frames = 0;
  // The limit of 100 makes a wait that never ends fail the test instead of hanging it. Exactly 33
  // frames also shows that the wait is counted once a frame, not once by each part of the battle
  // picture.
  while (a.moji_time != 0 && frames < 100) {
    // Empties the draw requests before each step, as the frames would otherwise pile up in one
    // list.
    game::req_init(r.gs());
    game::btl_frame_step(r.gs(), a);
    ++frames;
  }
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(a.btl_moji_flg, 0) << "the wait's end clears the message state";
}

// ------------------------------------------------ the break skill list

TEST(BattleText, TheBreakSkillListShowsEachSkillWithItsRangeInOneWindow) {
  Band b;
  auto& a = b.app();
  b.gs().japan = false;
  a.stan_skill_list_draw_flg = true;
  a.stan_skill_list = {84, 85, -1, 0, 0};
  // The number of entries in use, so the two zeros behind them are not drawn. The -1 among the
  // first three takes up a row but has no name or range.
  a.stan_skill_list_idx = 3;
  // Builds the expected row from the game's own tables: column 3 of the skill's data is its range
  // code, which picks the range text.
  const auto row = [](int s) {
    return std::string(game::e_skill_name_tbl[static_cast<size_t>(s)]) + ": " +
           std::string(
               game::e_tag_hani_moji[static_cast<size_t>(game::skill_data_tbl[static_cast<size_t>(s)][3])]);
  };
  Drawn d = b.frame();
  // The window stays centred on the screen's height: with n rows its top is 313 - 16n and its
  // height 32n + 14. Three rows give 265 and 110, five give 233 and 174, and both have their
  // middle at 320.
  EXPECT_EQ(d.windows, (std::vector<Win>{{313 - 48, 32 * 3 + 14}}));
  // Only white text is compared, so anything the window draws in other colours does not disturb
  // the list of rows.
  std::vector<std::string> white;
  for (const auto& l : d.lines)
    if (l.rgb == 0xFFFFFF) white.push_back(l.text);
  EXPECT_EQ(white, (std::vector<std::string>{row(84), row(85), ": "}))
      << "no such skill: neither name nor range";

  a.stan_skill_list_idx = 100;  // a damaged count shows the whole list
  d = b.frame();
  EXPECT_EQ(d.windows, (std::vector<Win>{{313 - 80, 32 * 5 + 14}}));
}

// ---------------------------------------------------- target names

TEST(BattleText, TheTargetNameLineNamesWhatTheRangeReaches) {
  constexpr int kGaugePass = 42;  // an ally skill that must reach past its user
  const struct {
    const char* what;
    // Phase 7 aims at the enemies and 6 at the allies. With com 2 the given range decides the
    // name; with com 1 the weapon's own range does, which is why weapon 152 gives a column
    // although the range passed is 0.
    int pha, com, skill, weapon, range;
    std::string want;
  } cases[] = {
      {"one enemy by name", 7, 2, 0, -1, 0, "Slime"},
      {"one ally by name", 6, 2, 0, -1, 1, "Rina"},
      {"an enemy line", 7, 2, 0, -1, 6, "Enemy Line"},
      {"an ally 2 x 2 block", 6, 2, 0, -1, 12, "Ally 2 x 2 Square"},
      {"both sides, no prefix", 7, 2, 0, -1, 17, "All Allies/Enemies"},
      {"range 2 names nothing", 7, 2, 0, -1, 2, ""},
      {"a damaged range code names nothing", 7, 2, 0, -1, 99, ""},
      {"a column weapon", 7, 1, 0, 152, 0, "Enemy Column"},
      {"a side weapon, a skill that needs another ally, one member up", 6, 1, kGaugePass, 131, 0,
       "Target must be other than self!"},
      {"a side weapon on the enemies", 7, 1, kGaugePass, 131, 0, "Enemy All"},
  };
  for (const auto& c : cases) {
    Band b;
    auto& a = b.app();
    b.gs().japan = false;
    a.ply_name_tbl[0] = "Rina";
    // Gives the only party member some health, so exactly one ally is up and a skill that needs
    // another ally has no target.
    a.btl_chr_hp_write[0] = 10;
    a.btl_act_que_tbl[0] = 0;
    a.btl_pha = c.pha;
    a.btl_com_dat = c.com;
    a.skillIdxSta = c.skill;
    a.scr_hensu[game::save_var::kWeapon] = static_cast<int16_t>(c.weapon);
    // The name line is drawn directly here, not through frame(), so the requests have to be
    // emptied by hand first.
    test::fresh_text_requests(b.gs());
    game::skill_target_name_draw(b.gs(), a, c.range);
    const Drawn d = b.drawn();
    // The window is drawn even when the range has no name, so an empty text still leaves the band
    // on screen.
    EXPECT_EQ(d.windows, (std::vector<Win>{{508, 38}})) << c.what;
    EXPECT_EQ(texts(d), c.want.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.want})
        << c.what;
  }
}

}  // namespace
