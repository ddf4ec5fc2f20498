// The wraith of the ice cave fought to its end from a save below it, in
// each language.  Felix casts Lightning at it from the Magic list and later
// heals the member it hurt most; the wraith charges a skill of its own and
// releases it on its next turn; at half HP its battle event speaks over the
// battle (game phases 55 and 56, then back to 34) and its thinking forces
// Rapid Punches; when it falls the battle pays its experience and gold, and
// back on the field the wraith fades away.  The same input then plays the
// fight through the program, twice headless and once in a window, to the
// same end.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "platform/stores.h"
#include "state/levels.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/battle_walk.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
namespace sv = game::save_var;

using test::key_up;
using test::party_turn;
using test::tap_at;
using test::tap_on;

constexpr int kEventMessage = game::pha::kBattleEvent, kBattle = game::pha::kBattle;
constexpr int kAttackKey = 13, kMagicKey = 15, kGuardKey = 16;
constexpr int kFelix = 2;                 // the archer, who knows Heal and Lightning from the start
constexpr int kHeal = 0, kLightning = 1;  // his spells
constexpr int kMistLady = 202;            // the wraith in battle
constexpr int kRapidPunches = 242;        // the blow its thinking forces at half HP
constexpr int kCharge = 24, kSkill = 15;  // the action's animation: a charge's preparation, a skill
constexpr int kContinueSlot = 3;

// What the fight shows in one language.
struct Texts {
  const char* lang;
  const char* speech;     // the first line of the battle event
  const char* preparing;  // the battle log over a charging enemy
  const char* fades;      // the wraith's last line, back on the field
};

void PrintTo(const Texts& t, std::ostream* os) {
  *os << t.lang;
}

const Texts kTexts[] = {
    {"ja", "「……この身を削るとは……。」", "発動準備開始‥", "亡霊は、氷の中へ消えていった……。"},
    {"en", "“...You dare wound me...”", "Preparing to use special attack...",
     "The wraith fades away into the ice..."},
};

game::platform::HeadlessOptions world_in(const fs::path& saves, const char* lang) {
  game::platform::HeadlessOptions o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(saves);
  o.language = lang;
  return o;
}

// A new game that has come through the dungeon to the ice cave, Felix
// beside Zack on a cell of his own, Zack fitted out as the road fits him
// out before the wraith (the Short Sword, and the levels the square's
// battle wins him: a party fresh from a new game falls to it), slid over
// the ice onto the stone below the wraith and saved there in the continue
// slot of `saves`.
void save_below_the_wraith(const fs::path& saves, const char* lang) {
  test::Play p(world_in(saves, lang));
  test::start_new_game(p);
  if (::testing::Test::HasFatalFailure()) return;
  auto& a = p.app();
  a.scr_hensu[sv::kPartyOrder + 1] = kFelix;
  a.scr_hensu[sv::kGridPlace + kFelix] = 1;
  test::fit_out_as_the_road(a);
  for (const int f : {test::kGateOpen, test::kWallBroken, test::kBootsTaken})
    a.scr_flg[static_cast<size_t>(f)] = 1;
  test::load_map(p, test::kIceCave);
  if (::testing::Test::HasFatalFailure()) return;
  for (const char* k : {"right", "up", "right"}) {
    test::key(p, k, true);
    p.run(2);
    test::key(p, k, false);
    ASSERT_TRUE(test::settle(p));
  }
  test::expect_at(p, test::kIceCave, 10, 3, "below the wraith");
  auto& gs = *p.host.gs;
  ASSERT_GT(game::game_save(gs, a, static_cast<uint64_t>(game::now_get_game_time(gs, a)), kContinueSlot), 0);
  ASSERT_EQ(a.sys_save[game::sys_byte::kContinueExists], 1);
}

// One battle step as the watch saw it.
struct Seen {
  int gam, pha, actor, effect, skill_now, boss_skill, boss_flg;
  int64_t boss_hp;
};

// What the fight has shown so far, as far as the test's choices need it.
struct Fight {
  int boss = -1;  // the wraith's combatant
  int64_t boss_hp_max = 0;
  int charged = -1;        // the skill the wraith charged, -1 before
  size_t charged_at = 0;   // the watched step it charged it
  size_t released_at = 0;  // and the one it released it
  bool released = false;   // it released that skill on a later turn
  bool forced = false;     // its thinking forced Rapid Punches
  bool lightning = false;  // Felix chose Lightning
  bool healed = false;     // Felix chose Heal
  int heal_target = -1;
  bool lightning_hit = false;  // a damage number over the wraith while Felix cast Lightning
  bool heal_shown = false;     // the heal number over its target while Felix cast Heal
  bool party_hurt_by_release = false;
  std::vector<std::string> event_lines;  // the message window's first line on each event page
  nlohmann::json at_charge, at_release, at_results;
};

// The member who has lost the most HP, -1 when nobody has lost any.
int most_hurt(const game::GameLib& a) {
  int who = -1;
  int64_t lost = 0;
  for (int m = 0; m < a.btl_ply_max; ++m) {
    const auto c = static_cast<size_t>(m);
    const int64_t l = a.btl_chr_hp_max[c] - a.btl_chr_hp_write[c];
    if (a.btl_chr_hp_write[c] > 0 && l > lost) who = m, lost = l;
  }
  return who;
}

// Taps touch key `key` once it stands on the screen.
void tap_key(test::Play& p, int key) {
  ASSERT_TRUE(p.run_until([&] { return key_up(p, key); }, p.host.gsys.steps_run + 30)) << "key " << key;
  p.run(3, tap_on(p, key));
}

// Confirms combatant `c` as the target of the choice standing in `pha`
// by tapping its battle area (the first tap may only move the cursor).
void tap_target(test::Play& p, int pha, int c) {
  auto& a = p.app();
  const int key = 12 + a.btl_chr_area[static_cast<size_t>(c)];
  for (int i = 0; i < 2 && a.btl_pha == pha; ++i) tap_key(p, key);
  ASSERT_NE(a.btl_pha, pha) << "the target was confirmed";
}

void attack(test::Play& p, int boss) {
  tap_key(p, kAttackKey);
  ASSERT_EQ(p.app().btl_pha, game::bpha::kChooseEnemy) << "Attack goes to the enemy choice";
  tap_target(p, game::bpha::kChooseEnemy, boss);
}

void guard(test::Play& p) {
  tap_key(p, kGuardKey);
  ASSERT_NE(p.app().btl_pha, game::bpha::kDecide) << "Guard takes the turn";
}

// Magic on the command bar, `skill` on the skill screen (the element under
// the cursor taken first when its list is not up yet), then `target`.
void cast(test::Play& p, int skill, int target) {
  auto& a = p.app();
  tap_key(p, kMagicKey);
  ASSERT_EQ(a.btl_pha, game::bpha::kSkills) << "Magic opens the skill screen";
  const auto row = [&] {
    for (int i = 0; i < a.have_item_list_max; ++i)
      if (a.have_item_list[static_cast<size_t>(i)] == skill) return i;
    return -1;
  };
  for (int i = 0; i < 3 && row() < 0; ++i) {
    p.run(8);
    if (row() < 0) p.run(2, "0 key a down\n1 key a up\n");
  }
  const int r = row();
  ASSERT_GE(r, 0) << "skill " << skill << " is on the list";
  ASSERT_LT(r, 6) << "on the list's first page";
  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  const std::string at = tap_at(95 + 393 * (r % 2) + 377 / 2, 83 + 114 * (r / 2) + 100 / 2);
  for (int i = 0; i < 2 && a.btl_pha == game::bpha::kSkills; ++i) p.run(3, at);
  ASSERT_TRUE(a.btl_pha == game::bpha::kChooseAlly || a.btl_pha == game::bpha::kChooseEnemy)
      << "on to the target choice";
  tap_target(p, a.btl_pha, target);
}

// Felix's and Zack's choices: Felix opens with Lightning; both guard until
// the wraith has released a skill it charged, then attack, Felix first
// healing the member it hurt most.
void choose(test::Play& p, Fight& f) {
  auto& a = p.app();
  const int m = a.btl_act_que_tbl[0];
  const bool felix = a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + m)] == kFelix;
  if (felix && !f.lightning) {
    f.lightning = true;
    cast(p, kLightning, f.boss);
  } else if (felix && f.released && !f.healed && most_hurt(a) >= 0) {
    f.healed = true;
    f.heal_target = most_hurt(a);
    cast(p, kHeal, f.heal_target);
  } else if (f.released) {
    attack(p, f.boss);
  } else {
    guard(p);
  }
}

// A number queued over combatant `c`: a damage number (`sign` -1) or a
// heal number (+1).
bool number_over(const nlohmann::json& d, int c, int sign) {
  for (const auto& t : d["btl_dam_texts"])
    if (t[0] == c && t[2].get<int64_t>() * sign > 0) return true;
  return false;
}

// Plays the battle from its first step to the field, watching every step
// into `seen`; false when it outlasts `limit` steps or the party falls.
bool play_the_fight(test::Play& p, Fight& f, std::vector<Seen>& seen, int limit = 30000) {
  auto& a = p.app();
  f.boss = a.btl_ply_max;
  f.boss_hp_max = a.btl_chr_hp_max[static_cast<size_t>(f.boss)];
  p.host.gs->step_watch = [&seen, &f](const game::GameLib& s) {
    const auto b = static_cast<size_t>(f.boss);
    seen.push_back({s.gamPha, s.btl_pha, s.btl_act_que_tbl[0], s.btl_effect, s.skillIdxSta,
                    s.btl_chr_skill[b], static_cast<int>(s.btl_chr_flg[b]), s.btl_chr_hp_write[b]});
  };
  const int64_t end = p.host.gsys.steps_run + limit;
  int felix = -1;
  for (int m = 0; m < a.btl_ply_max; ++m)
    if (a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + m)] == kFelix) felix = m;
  while (p.host.gsys.steps_run < end && !p.host.quit_req && a.gamPha != game::pha::kField) {
    const int actor = a.btl_act_que_tbl[0];
    // A member's command bar: its turn, with no charged skill of its own
    // waiting to go off.
    if (party_turn(a, game::bpha::kDecide) &&
        (a.btl_chr_flg[static_cast<size_t>(actor)] & game::flg_chosen) == 0 && key_up(p, kAttackKey)) {
      choose(p, f);
      if (::testing::Test::HasFatalFailure()) break;
      continue;
    }
    if (a.gamPha == kEventMessage && test::page_shown(a)) {
      f.event_lines.push_back(test::dump(p)["msg_lines"][0].get<std::string>());
      p.run(2, "0 key a down\n1 key a up\n");
      continue;
    }
    if (a.gamPha == kBattle && a.btl_pha == test::kResultScreen) {
      if (f.at_results.is_null()) f.at_results = test::dump(p);
      p.run(2, "0 key a down\n1 key a up\n");
      continue;
    }
    p.run(1);
    if (a.gamPha != kBattle) continue;
    // The wraith's charge, its release on a later turn, and the blow forced
    // at half HP.
    if (actor == f.boss && a.btl_effect == kCharge && f.charged < 0 &&
        (a.btl_chr_flg[static_cast<size_t>(f.boss)] & game::flg_chosen) != 0) {
      f.charged = a.btl_chr_skill[static_cast<size_t>(f.boss)];
      f.charged_at = seen.size();
      f.at_charge = test::dump(p);
    }
    if (actor == f.boss && a.btl_pha == game::bpha::kAction && a.btl_effect == kSkill && f.charged >= 0 &&
        !f.released && a.skillIdxSta == f.charged) {
      f.released = true;
      f.released_at = seen.size();
      f.at_release = test::dump(p);
    }
    if (actor == f.boss && a.btl_effect == kSkill && a.skillIdxSta == kRapidPunches) f.forced = true;
    if (f.released && !f.party_hurt_by_release && actor == f.boss) {
      const nlohmann::json d = test::dump(p);
      for (int m = 0; m < a.btl_ply_max; ++m) f.party_hurt_by_release |= number_over(d, m, -1);
    }
    // Felix's spells landing.
    if (actor == felix && a.skillIdxSta == kLightning && !f.lightning_hit)
      f.lightning_hit = number_over(test::dump(p), f.boss, -1);
    if (actor == felix && a.skillIdxSta == kHeal && f.heal_target >= 0 && !f.heal_shown)
      f.heal_shown = number_over(test::dump(p), f.heal_target, 1);
  }
  p.host.gs->step_watch = nullptr;
  return a.gamPha == game::pha::kField;
}

// The fields that say how the fight ended.
nlohmann::json ending(const nlohmann::json& j) {
  nlohmann::json w;
  for (const char* k :
       {"gamPha", "steps", "map", "player_x", "player_y", "srnd_state", "scr_flg", "msg_lines"})
    w[k] = j[k];
  nlohmann::json vars = j["scr_hensu"];
  // The play time is the wall clock's: a window paced in real time takes
  // longer over the same steps.
  for (int v = sv::kPlayTimeMs; v <= sv::kPlayTimeSeconds; ++v) vars[static_cast<size_t>(v)] = 0;
  w["scr_hensu"] = vars;
  return w;
}

class BossPlay : public ::testing::TestWithParam<Texts> {};

TEST_P(BossPlay, TheWraithChargesSpeaksAtHalfHpForcesItsBlowAndFallsPayingItsReward) {
  const Texts& t = GetParam();
  test::TempDir dir;
  const fs::path fixture = dir / "fixture";
  fs::create_directories(fixture);
  save_below_the_wraith(fixture, t.lang);
  if (HasFatalFailure()) return;
  // The play's own saves start as the fixture: its continue is the one taken.
  const fs::path saves = dir / "play";
  fs::copy(fixture, saves, fs::copy_options::recursive);

  test::Play p(world_in(saves, t.lang));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(4, "0 tap 147 446\n");  // CONTINUE
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == game::pha::kField; }, p.host.gsys.steps_run + 120));
  p.run(10);
  auto& a = p.app();
  test::expect_at(p, test::kIceCave, 10, 3, "continued below the wraith");
  ASSERT_EQ(a.scr_hensu[sv::kPartyOrder + 1], kFelix);
  const int64_t gold = game::hensu32_get(a, sv::kGold);
  std::array<int, 2> level{}, to_next{};
  for (int m = 0; m < 2; ++m) {
    const int c = a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + m)];
    level[static_cast<size_t>(m)] = a.scr_hensu[static_cast<size_t>(sv::kLevel + c)];
    to_next[static_cast<size_t>(m)] = game::hensu32_get(a, sv::exp_to_next(c));
  }

  // Faced and checked, the wraith speaks and its battle stands.
  test::key(p, "up", true);
  p.run(2);
  test::key(p, "up", false);
  ASSERT_TRUE(test::settle(p));
  test::decide(p);
  ASSERT_TRUE(p.run_until([&] { return test::page_shown(a); }, p.host.gsys.steps_run + 200)) << "it speaks";
  test::read_until_battle_asked(p);
  ASSERT_TRUE(test::run_into_battle(p)) << "the wraith's battle never stood";
  ASSERT_EQ(a.btl_emy_max, 1);
  EXPECT_EQ(a.btl_emy_no[0], kMistLady);
  EXPECT_FALSE(a.btl_esc_flg) << "a battle the wraith's message asked for cannot be fled";

  Fight f;
  std::vector<Seen> seen;
  ASSERT_TRUE(play_the_fight(p, f, seen)) << "back on the field";
  if (HasFatalFailure()) return;

  // Felix's Lightning struck the wraith, and his Heal the member it hurt.
  EXPECT_TRUE(f.lightning_hit) << "a damage number over the wraith";
  EXPECT_TRUE(f.healed) << "somebody was hurt to heal";
  EXPECT_TRUE(f.heal_shown) << "the heal number over member " << f.heal_target;

  // The wraith charged a skill of its own row, said so, and released it
  // on a later turn of its own, striking the party.
  ASSERT_GE(f.charged, 0) << "the wraith charged a skill";
  const std::array<int, 5> row{254, 211, 225, 215, 182};
  EXPECT_NE(std::find(row.begin(), row.end(), f.charged), row.end()) << f.charged;
  EXPECT_EQ(f.at_charge["btl_skill"][f.boss], f.charged);
  EXPECT_EQ(f.at_charge["btl_effect"], kCharge);
  EXPECT_EQ(f.at_charge["btl_msg_lines"][0], t.preparing);
  ASSERT_TRUE(f.released) << "the charged skill went off";
  EXPECT_EQ(f.at_release["btl_skill_now"], f.charged);
  EXPECT_EQ(f.at_release["btl_actor"], f.boss);
  EXPECT_TRUE(f.party_hurt_by_release) << "its numbers over the party";
  // The release came on a turn of its own, after the charge's turn ended.
  bool new_turn = false;
  for (size_t i = f.charged_at; i < f.released_at && i < seen.size(); ++i)
    new_turn |= seen[i].gam == kBattle && seen[i].pha == game::bpha::kTurnStart && seen[i].actor == f.boss;
  EXPECT_TRUE(new_turn) << "the release came on a later turn";

  // At half HP: the battle event's phases in order, its speech on the
  // message window, and afterwards the forced blow.
  size_t half = seen.size();
  for (size_t i = 0; i < seen.size() && half == seen.size(); ++i)
    if (seen[i].gam == kBattle && seen[i].boss_hp > 0 && 2 * seen[i].boss_hp <= f.boss_hp_max) half = i;
  ASSERT_LT(half, seen.size()) << "the wraith came down to half its HP";
  std::vector<int> phases;
  for (size_t i = half; i < seen.size(); ++i)
    if (phases.empty() || phases.back() != seen[i].gam) phases.push_back(seen[i].gam);
  const auto e = std::find(phases.begin(), phases.end(), game::pha::kBattleEventSetup);
  ASSERT_NE(e, phases.end()) << "the battle event began";
  ASSERT_GE(phases.end() - e, 3);
  EXPECT_EQ(std::vector<int>(e, e + 3),
            (std::vector<int>{game::pha::kBattleEventSetup, kEventMessage, kBattle}));
  EXPECT_EQ(std::count(phases.begin(), phases.end(), game::pha::kBattleEventSetup), 1)
      << "the event runs once";
  ASSERT_FALSE(f.event_lines.empty());
  EXPECT_EQ(f.event_lines.front(), t.speech);
  EXPECT_TRUE(f.forced) << "Rapid Punches, forced by its thinking at half HP";
  // The forced blow is released at once, never charged.
  for (const Seen& s : seen)
    EXPECT_FALSE(s.actor == f.boss && s.effect == kCharge && s.boss_skill == kRapidPunches);

  // The results: experience and gold paid, the wraith gone from the field.
  ASSERT_FALSE(f.at_results.is_null()) << "the result screen";
  EXPECT_GT(f.at_results["btl_get_exp"].get<int>(), 0);
  const int64_t won =
      f.at_results["btl_get_gold"].get<int64_t>() + f.at_results["btl_get_gold_bonus"].get<int64_t>();
  EXPECT_GE(won, 300);
  EXPECT_EQ(game::hensu32_get(a, sv::kGold), gold + won) << "the gold paid";
  for (int m = 0; m < 2; ++m) {
    const int c = a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + m)];
    const bool rose = a.scr_hensu[static_cast<size_t>(sv::kLevel + c)] > level[static_cast<size_t>(m)];
    EXPECT_TRUE(rose || game::hensu32_get(a, sv::exp_to_next(c)) < to_next[static_cast<size_t>(m)])
        << "member " << m << " was paid experience";
  }
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == game::pha::kField && test::page_shown(a); },
                          p.host.gsys.steps_run + 400));
  EXPECT_EQ(test::dump(p)["msg_lines"][0], t.fades);
  for (int i = 0; i < 6 && (a.scr_msg_idx != -1 || a.scr_msg_wait != 0); ++i)
    p.run(36, "0 key a down\n1 key a up\n");
  ASSERT_TRUE(test::settle(p));
  EXPECT_EQ(a.scr_flg[test::kWraithGone], 1);
  p.run(5);
  const nlohmann::json here = ending(test::dump(p));

  // The same input through the program from the same save: twice headless
  // and, in English, once in a window, to the very same end.
  test::write_file(dir / "in.txt", p.input_log);
  const auto run = [&](const std::string& name, bool headless) {
    const fs::path own = dir / (name + "_saves");
    fs::copy(fixture, own, fs::copy_options::recursive);
    const std::string cmd = std::string(headless ? "" : "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                            test::game_binary() + (headless ? " --headless" : "") + " --steps " +
                            std::to_string(p.host.gsys.steps_run) + " --lang " + t.lang + " --resources '" +
                            GAME_SAMPLE_WORLD + "' --save-dir '" + own.string() + "' --input '" +
                            (dir / "in.txt").string() + "' --dump '" + (dir / (name + ".json")).string() +
                            "'";
    const auto r = test::run_command(cmd);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    return nlohmann::json::parse(test::read_file(dir / (name + ".json")));
  };
  const nlohmann::json first = run("first", true);
  EXPECT_EQ(ending(first), here) << "the program fights the battle as the test did";
  EXPECT_TRUE(first == run("second", true)) << "a replay ends in the very same state";
#if !defined(__SANITIZE_ADDRESS__)
  if (std::string(t.lang) == "en") {
    EXPECT_EQ(ending(run("window", false)), here) << "the window fights the same battle";
  }
#endif
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, BossPlay, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<Texts>& i) { return std::string(i.param.lang); });

}  // namespace
