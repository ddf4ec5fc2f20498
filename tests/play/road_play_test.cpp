// The sample world's whole road, played from the title with scripted keys
// and taps in each language: the opening on the world map, the town with its
// gatekeeper, its guard's directions, the fountain woman's gift, stall and
// monster, a night at the inn, the armourer's Short Sword bought and put on
// through the camp menu, the inn's blacksmith and his STR+2 Jewel set in the
// leader's rubix, a save to File 2 from the camp menu, a fresh start that
// loads it from the title, a wild battle in the wood off the world map's
// road, which costs the leader HP, and its results, the cave, Stella
// joining in its gate hall and the two passing its gate, every room of the
// dungeon, the wraith on
// the ice cave's way out and its battle, the way back to the town and the
// mayor's thanks, the ending, its clear data saved to File 3 and the title.
// At each leg the state dump says where the party is, what the message
// window shows, what it holds and which flags are set.
//
// The input each run was played with is then given to the program itself,
// the second run over a copy of the save the first wrote: run twice on the
// headless machine each ends in the same state dump (the first writing the
// same save), and in a window (under the offscreen video driver, paced in
// real time) each comes to the same place and state, the play time aside.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/numbering.h"
#include "battle/flow/battle_results.h"
#include "field/events/field_events.h"
#include "input/vkeys.h"
#include "platform/stores.h"
#include "state/equipment.h"
#include "state/jewel_board.h"
#include "state/levels.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/battle_walk.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/gate_hall_walk.h"
#include "support/openings.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"
#include "ui/shop.h"
#include "ui/widgets/equip_compare.h"

namespace {

using test::decide;
using test::decide_through;
using test::expect_at;
using test::face;
using test::key;
using test::page_shown;
using test::played;
using test::settle;
using test::tap_through;
using test::walk_to;

namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace pha = game::pha;

constexpr int kWorld = 0, kTown = 1, kInn = 2, kHall = 14;
constexpr int kClearSave = 25;
// Place names, as the banner shows them on arrival and a save names its
// place: Gutenberg Town, its Old Lodge and Brorsen Cave.
constexpr int kTownPlace = 10, kLodge = 6, kCave = 16;
constexpr int kOpeningDone = 230;  // field event 0's done flag
constexpr int kGreeted = 161, kGiftGiven = 162;
constexpr int kHealGummy = 0;
constexpr int kDagger = 90, kShortSword = 91, kSmallRubix = 257;
constexpr int kStrJewel = 18;  // the STR+2 Jewel, item 282: two cells in a row
constexpr size_t kKnightUp = 163;
constexpr int kBattle = 0;  // the kind of facility a message asks for a battle by
constexpr int kShop = 1;    // and a shop by

// What the road's key messages say in one language.
struct Texts {
  const char* lang;
  const char* opening;
  const char* gatekeeper;
  const char* guard_cave;
  const char* gift;
  const char* monster;
  const char* inn;
  const char* inn_rested;
  const char* armourer;
  const char* smith;
  const char* stella;
  const char* wraith;
  const char* wraith_gone;
  const char* mayor_thanks;
};

void PrintTo(const Texts& t, std::ostream* os) {
  *os << t.lang;
}

const Texts kTexts[] = {
    {"ja", "「おお、旅の人。よく来なさった。」", "「止まれ、旅の者。」", "「東の丘に洞くつがある。」",
     "「あら、旅の人。これを持っておいき。」", "「……あら、広場に魔物が！」",
     "「いらっしゃい。ひと晩10ゴールドだよ。」", "「ゆっくりお休み……。」", "「武器と防具の店だ。」",
     "「旅の剣士かい。その装備じゃ心細いね。」", "「あなたも、この洞くつの奥へ？」",
     "「……ここから先へは、通さぬ……。」", "亡霊は、氷の中へ消えていった……。",
     "「なんと、氷の洞くつの亡霊を鎮めてくれたとな！」"},
    {"en", "“Ah, a traveller. Welcome.”", "“Halt, traveller.”", "“There's a cave in the hills to the east.”",
     "“Oh, a traveller. Here, take these.”", "“...Oh! A monster in the square!”",
     "“Welcome! A night is 10 gold.”", "“Sleep well...”", "“Weapons and armour.”",
     "“A swordsman on the road, in that old kit?”", "“Are you going deeper into the cave too?”",
     "“...None shall pass this way...”", "The wraith fades away into the ice...",
     "“What? You laid the wraith of the ice cave”"},
};

int32_t gold(test::Play& p) {
  return game::hensu32_get(p.app(), sv::kGold);
}

int leader_hp(test::Play& p) {
  return game::sint_get(p.app(), p.app().scr_hensu, sv::hp(0));
}

// The decide key, then the steps until the next page stands typed out.
void next_page(test::Play& p, const char* what) {
  decide(p);
  ASSERT_TRUE(p.run_until([&] { return page_shown(p.app()); }, p.host.gsys.steps_run + 300)) << what;
}

// Checks the character in front with the decide key and waits for the
// first page.
void talk(test::Play& p) {
  decide(p);
  ASSERT_TRUE(p.run_until([&] { return page_shown(p.app()); }, p.host.gsys.steps_run + 200)) << "no message";
}

std::string line(test::Play& p, size_t i) {
  return test::dump(p)["msg_lines"][i].get<std::string>();
}

// Every field event that is due on a map of the sample world in the state
// the story has reached has its message, "\10000" + the event, in that
// map's script or the common one: a due event never finds nothing to show.
void expect_due_events_shown(test::Play& p, const char* leg) {
  SCOPED_TRACE(leg);
  const std::string res = GAME_SAMPLE_WORLD;
  const std::string common = test::read_file(res + "/mstr_000.bin");
  int shipped = 0;
  for (int m = 0; m < game::kMapCount; ++m) {
    char name[32];
    std::snprintf(name, sizeof name, "/mstr_%03d.bin", m + 1);
    if (!std::filesystem::exists(res + name)) continue;
    ++shipped;
    const int e = game::chk_event(*p.host.gs, p.app(), 0, m);
    if (e == game::kNoFieldEvent) continue;
    const std::string label = "\\" + std::to_string(10000 + e) + std::string(1, '\0');
    const bool found = test::read_file(res + name).find(label) != std::string::npos ||
                       common.find(label) != std::string::npos;
    EXPECT_TRUE(found) << "map " << m << ": event " << e << " is due and has no message";
  }
  EXPECT_GE(shipped, 8) << "the sample world's maps";
}

// The title, NEW GAME on NORMAL, and the opening on the world map.
void opening(test::Play& p, const Texts& t) {
  auto& a = p.app();
  test::choose_new_game(p);
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 300)) << "the opening";
  expect_due_events_shown(p, "a new game");
  expect_at(p, kWorld, 26, 191, "the new game's start");
  EXPECT_EQ(line(p, 0), t.opening);
  EXPECT_EQ(test::dump(p)["name_win_cod"], 12) << "the old man speaks";
  EXPECT_EQ(gold(p), 300);
  decide_through(p);
  EXPECT_EQ(a.scr_flg[kOpeningDone], 1) << "the opening is done";
  EXPECT_EQ(a.scr_flg[140], 1) << "the difficulty chosen";
  EXPECT_EQ(a.scr_hensu[269], 0) << "the party: its leader alone";
}

// Into the town by its gate, the gatekeeper's greeting and the guard's
// directions.
void town_gate(test::Play& p, const Texts& t) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "down", -1, 192));
  ASSERT_TRUE(walk_to(p, "right", 36, -1));
  ASSERT_TRUE(test::hold_until_at(p, "up", 4, 9, 400));
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 300)) << "the greeting";
  expect_at(p, kTown, 4, 9, "inside the town's gate");
  EXPECT_EQ(a.scr_hensu[sv::kMapNameIndex], kTownPlace);
  EXPECT_EQ(line(p, 0), t.gatekeeper);
  decide_through(p);
  EXPECT_EQ(a.scr_flg[kGreeted], 1);
  EXPECT_EQ(game::sint_bit_get(a, a.scr_hensu, sv::kWarpVisited, 3, 1), 1)
      << "the town, place 0, marked visited";

  ASSERT_TRUE(walk_to(p, "up", -1, 8));
  ASSERT_TRUE(walk_to(p, "right", 6, -1));
  face(p, "down");  // the guard stands by the gate, past the brazier
  talk(p);
  EXPECT_EQ(line(p, 1), t.guard_cave);
  decide_through(p);
}

// The woman at the fountain: her gift, her stall and the monster in the
// square.
void fountain(test::Play& p, const Texts& t) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "left", 4, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 16, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 6));
  expect_at(p, kTown, 16, 6, "beside the woman at the fountain");
  face(p, "left");
  const int32_t before = gold(p);
  const int chimes = played(p, "vlt15");
  talk(p);
  EXPECT_EQ(line(p, 0), t.gift);
  EXPECT_EQ(gold(p), before + 500);
  EXPECT_EQ(a.scr_flg[sf::item_held(kHealGummy)], 2) << "two Heal Gummies";
  EXPECT_EQ(a.scr_flg[kGiftGiven], 1);
  EXPECT_EQ(played(p, "vlt15"), chimes + 1);

  // The next page hands over to her stall, the buying list (list kind 1)
  // of remedies and supplies; left by the back key, the message goes on to
  // the monster, whose battle is asked for.
  a.scr_hensu[sv::kFacilityParam] = -1;
  const int battles = played(p, "vlt28");
  p.run(2, "0 press a\n");
  EXPECT_EQ(a.scr_hensu[sv::kFacilityParam], 1) << "the stall's buying list was asked for";
  EXPECT_EQ(a.scr_hensu[303], 0) << "of remedies and supplies";
  ASSERT_TRUE(
      p.run_until([&] { return a.scr_hensu[sv::kFacilityKind] == kShop; }, p.host.gsys.steps_run + 100));
  for (int i = 0; i < 20 && a.scr_hensu[sv::kFacilityKind] == kShop; ++i) p.run(10, "0 press back\n");
  ASSERT_TRUE(p.run_until(
      [&] { return a.scr_hensu[sv::kFacilityKind] == kBattle && a.scr_hensu[sv::kFacilityState] == 3; },
      p.host.gsys.steps_run + 300));
  EXPECT_EQ(line(p, 0), t.monster);
  EXPECT_EQ(a.scr_hensu[sv::kFacilityParam], 1) << "battle 1";
  ASSERT_TRUE(test::run_into_battle(p)) << "the monster's battle never stood";
  ASSERT_TRUE(test::win_battle(p)) << "the battle is won";
  ASSERT_TRUE(
      p.run_until([&] { return a.gamPha == pha::kField && a.scr_msg_idx == -1 && a.scr_hensu[0] == 0; },
                  p.host.gsys.steps_run + 400));
  EXPECT_EQ(played(p, "vlt28"), battles + 1);
  ASSERT_TRUE(settle(p));
  expect_at(p, kTown, 16, 6, "back from the battle where it began");
}

// A night at the inn: 10 gold, and the party at full strength again.
void inn(test::Play& p, const Texts& t) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "left", 4, -1));
  ASSERT_TRUE(walk_to(p, "up", 4, 6));
  expect_at(p, kInn, 4, 6, "inside the inn's door");
  EXPECT_EQ(a.scr_hensu[sv::kMapNameIndex], kLodge);
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 6, -1));
  face(p, "up");

  // The leader as if worn by the road (the square's battle won him levels,
  // and a level restores HP in full).
  const int full = leader_hp(p);
  game::sint_set(a, a.scr_hensu, sv::hp(0), 1);
  const int32_t before = gold(p);
  talk(p);
  EXPECT_EQ(line(p, 0), t.inn);
  EXPECT_EQ(a.yad_plate_flg, 0) << "her words alone on the window's top line";
  decide(p);  // to the choice, its cursor on staying
  p.run(30);
  EXPECT_EQ(a.yad_plate_flg, 1) << "the inn's question on the top line under the answers";
  next_page(p, "stay chosen");
  next_page(p, "paid, and to bed");
  EXPECT_EQ(line(p, 0), t.inn_rested);
  EXPECT_EQ(gold(p), before - 10);
  EXPECT_EQ(leader_hp(p), full) << "rested to full HP";
  decide_through(p);
  EXPECT_EQ(a.yad_plate_flg, 0);
}

int held(test::Play& p, int item) {
  return p.app().scr_flg[static_cast<size_t>(sf::item_held(item))];
}

void press(test::Play& p, const char* k) {
  p.run(4, std::string("0 press ") + k + "\n");
}
void tap(test::Play& p, int x, int y) {
  p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
}

// The camp menu opened from the field, on its top page.
void open_camp(test::Play& p) {
  ASSERT_TRUE(settle(p));
  p.run(3, "0 press menu\n");
  p.run(10);
  ASSERT_EQ(p.app().mnuFlg, 0x20) << "the camp menu's top page";
}

// The back key until the camp menu has closed and the party is free.
void close_camp(test::Play& p) {
  auto& a = p.app();
  for (int i = 0; i < 8 && a.mnuFlg != 0; ++i) {
    press(p, "back");
    p.run(6);
  }
  ASSERT_EQ(a.mnuFlg, 0) << "back on the field";
  ASSERT_TRUE(settle(p));
}

// The leader's attack as the equipment screen figures it.
int attack(test::Play& p) {
  return game::soubi_para_values(p.app(), 0)[game::kParaAttack];
}

// Out of the inn and round the square to the armourer, whose Short Sword
// is bought by taps on his list and its quantity panel.
void armourer(test::Play& p, const Texts& t) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "left", 4, -1));
  ASSERT_TRUE(walk_to(p, "down", 4, 3));
  expect_at(p, kTown, 4, 3, "out of the inn");
  ASSERT_TRUE(walk_to(p, "down", -1, 7));
  ASSERT_TRUE(walk_to(p, "right", 13, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 9));
  expect_at(p, kTown, 13, 9, "beside the armourer");
  face(p, "left");
  talk(p);
  EXPECT_EQ(line(p, 0), t.armourer);
  decide_through(p);
  ASSERT_EQ(a.scr_hensu[sv::kShopRequest], 1) << "his buying list is open";
  EXPECT_EQ(a.scr_hensu[303], 1) << "of equipment";
  p.run(20);  // the list's drag area takes taps once it has stood a while
  ASSERT_EQ(a.menu_csr, 0);
  ASSERT_EQ(a.shop_item_list[0], kShortSword) << "his first row";
  ASSERT_EQ(a.shop_price_list[0], 250);
  const int32_t before = gold(p);
  const int swords = held(p, kShortSword);
  tap(p, 283, 125);  // the row under the cursor: its quantity panel
  ASSERT_EQ(a.shop_sel_flg, 1) << "the quantity panel";
  nlohmann::json d = test::dump(p);
  EXPECT_EQ(d["shop_buy_num"], 1);
  EXPECT_EQ(d["shop_all_price"], 250);
  tap(p, 853, 370);  // confirm
  d = test::dump(p);
  EXPECT_EQ(d["shop_sel_flg"], game::kShopBought) << "Made the purchase!";
  EXPECT_EQ(gold(p), before - 250);
  EXPECT_EQ(held(p, kShortSword), swords + 1);
  tap(p, 480, 400);  // off the list: the list again
  EXPECT_EQ(a.shop_sel_flg, 0);
  press(p, "back");
  EXPECT_EQ(a.scr_hensu[sv::kShopRequest], 0) << "the shop is left";
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(gold(p), before - 250);
}

// The camp menu's EQUIP for the leader: the Short Sword under the cursor
// is put on in place of his Dagger, which goes back into the bag.
void equip_the_sword(test::Play& p) {
  auto& a = p.app();
  ASSERT_EQ(a.scr_hensu[sv::kWeapon], kDagger) << "the leader starts with a Dagger";
  const int before = attack(p);
  ASSERT_NO_FATAL_FAILURE(open_camp(p));
  tap(p, 291, 326);  // EQUIP
  ASSERT_EQ(a.show_chr_sel, 1) << "the member pick";
  tap(p, 1 + 95, 548);  // the leader
  p.run(8);             // the list's drag area takes taps once it has stood a few steps
  // The pad's decide key wakes only after a direction key: down and up.
  press(p, "down");
  if (test::dump(p)["selEqu"] == 1) press(p, "up");
  ASSERT_EQ(test::dump(p)["selEqu"], 0) << "the weapon slot";
  press(p, "a");
  ASSERT_EQ(test::dump(p)["show_equ_sel"], 1) << "the candidates";
  bool under = false;
  for (int i = 0; i < 40 && !under; ++i) {
    const auto d = test::dump(p);
    under = d["have_item_list"][d["itemIdx"].get<int>()] == kShortSword;
    if (!under) press(p, "down");
  }
  ASSERT_TRUE(under) << "the Short Sword under the cursor";
  press(p, "a");
  const nlohmann::json d = test::dump(p);
  EXPECT_EQ(d["show_equ_sel"], 0) << "back on the slots";
  EXPECT_EQ(d["scr_hensu"][sv::kWeapon], kShortSword) << "the leader's weapon";
  EXPECT_EQ(attack(p), before + game::get_soubi_dat(kShortSword) - game::get_soubi_dat(kDagger));
  EXPECT_EQ(attack(p), before + 20) << "attack 40 for 20";
  EXPECT_EQ(held(p, kShortSword), 0);
  EXPECT_EQ(held(p, kDagger), 1) << "the Dagger back in the bag";
  ASSERT_NO_FATAL_FAILURE(close_camp(p));
}

// Back into the inn to the blacksmith by its west wall, who fits the party
// out: a second Short Sword and Dagger, a vest, a rubix and jewels.
void smithy(test::Play& p, const Texts& t) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "up", -1, 7));
  ASSERT_TRUE(walk_to(p, "left", 4, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "up", 4, 6));
  expect_at(p, kInn, 4, 6, "inside the inn's door again");
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  ASSERT_TRUE(walk_to(p, "left", 2, -1));
  face(p, "left");
  talk(p);
  EXPECT_EQ(line(p, 0), t.smith);
  decide_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(held(p, kShortSword), 1);
  EXPECT_EQ(held(p, kDagger), 2);
  EXPECT_EQ(a.scr_flg[static_cast<size_t>(sf::kJewelHeld + kStrJewel)], 1) << "an STR+2 Jewel";
}

// The camp menu's jewel board for the leader: the STR+2 Jewel picked from
// the stock by a tap and set in the board's top-left corner by the decide
// key.
void set_the_jewel(test::Play& p) {
  auto& a = p.app();
  ASSERT_EQ(a.scr_hensu[sv::kBoard], kSmallRubix) << "the leader's board";
  ASSERT_NO_FATAL_FAILURE(open_camp(p));
  tap(p, 393 + 78, 120 + 66);  // JEWELS
  ASSERT_EQ(a.show_chr_sel, 1) << "the member pick";
  tap(p, 1 + 95, 548);
  nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["selEqu"], 0) << "the stock view";
  ASSERT_GE(d["have_item_list_max"], 1);
  int row = -1;
  for (int i = 0; i < d["have_item_list_max"].get<int>(); ++i)
    if (d["have_item_list"][i] == kStrJewel) row = i;
  ASSERT_GE(row, 0) << "the STR+2 Jewel in the stock";
  ASSERT_LT(row, 5) << "on the stock's first page";
  EXPECT_EQ(d["mnuMax"], 0) << "nothing placed yet";
  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  // A tap on its row: the cursor goes there, and on the cursor's row picks
  // the jewel up.
  for (int i = 0; i < 2 && test::dump(p)["selEqu"] == 0; ++i) {
    tap(p, 84 + 179, 88 + 96 * row + 42);
    p.run(20);
  }
  d = test::dump(p);
  ASSERT_EQ(d["selEqu"], 1) << "the jewel in hand over the board";
  ASSERT_EQ(d["jewel_sel_no"], kStrJewel);
  ASSERT_EQ(d["jewel_sel_pos"], 0) << "over the board's top-left corner";
  // The decide key sets it (after the tap, the pad's first press may only
  // wake its cursor).
  for (int i = 0; i < 2 && test::dump(p)["selEqu"] == 1; ++i) decide(p);
  d = test::dump(p);
  EXPECT_EQ(d["jewel_sel_pos"], 0);
  ASSERT_EQ(d["selEqu"], 3) << "placed";
  EXPECT_EQ(d["mnuMax"], 1);
  EXPECT_EQ(d["shop_item_list"][0], game::jewel_entry_make(0, kStrJewel, 0));
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(sv::jewel_board(0))], kStrJewel + 1024);
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(sv::jewel_placed(0))], game::jewel_entry_make(0, kStrJewel, 0));
  EXPECT_EQ(a.scr_flg[static_cast<size_t>(sf::kJewelHeld + kStrJewel)], 0) << "gone from the stock";
  ASSERT_NO_FATAL_FAILURE(close_camp(p));
}

// The camp menu's System, Save, File 2 and Yes: the slot list shows the
// save's place, gold and party.
void save_to_file_2(test::Play& p) {
  auto& a = p.app();
  ASSERT_NO_FATAL_FAILURE(open_camp(p));
  tap(p, 753 + 78, 300 + 66);  // System
  ASSERT_EQ(p.host.gs->delegate_idx, 1);
  tap(p, 237 + 60, 120 + 56);  // Save
  ASSERT_EQ(a.sys_menu_pha, 25) << "the save screen's slot list";
  EXPECT_EQ(test::dump(p)["slot_summary"][1][0], 0) << "File 2 is empty";
  // The first pad press may only wake the pad cursor.
  for (int i = 0; i < 3 && a.menu_csr != 1; ++i) press(p, "down");
  ASSERT_EQ(a.menu_csr, 1);
  press(p, "a");
  ASSERT_EQ(a.sys_menu_pha, 26) << "Save to File 2?";
  press(p, "a");  // Yes
  const nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["sys_menu_pha"], 27) << "Saved to File 2.";
  EXPECT_EQ(d["slot_summary"][1][0], 1) << "File 2 in use, not a clear save";
  EXPECT_EQ(d["slot_summary"][1][1], kLodge) << "saved in the Old Lodge";
  EXPECT_EQ(d["slot_summary"][0][0], 0) << "File 1 stays empty";
  const auto& sum = a.sav_tmp_dat[1];
  EXPECT_EQ(static_cast<uint16_t>(sum[6]) | static_cast<uint16_t>(sum[7]) << 16, gold(p)) << "its gold";
  EXPECT_EQ(sum[8], 0) << "the leader heads the party";
  EXPECT_EQ(sum[9], -1) << "alone";
  EXPECT_EQ(sum[16], a.scr_hensu[sv::kLevel]) << "the leader's level";
  press(p, "a");
  EXPECT_EQ(a.sys_menu_pha, 25) << "back on the slot list";
  ASSERT_NO_FATAL_FAILURE(close_camp(p));
}

// What the party carries into the save and must find again on loading it.
struct Kept {
  int map = 0, x = 0, y = 0;
  int32_t gold = 0;
  int weapon = 0, swords = 0, daggers = 0, board_corner = 0;
  nlohmann::json bag;  // the counts of every item
};

Kept kept(test::Play& p) {
  auto& a = p.app();
  const nlohmann::json d = test::dump(p);
  Kept k{d["map"],
         d["player_x"],
         d["player_y"],
         gold(p),
         a.scr_hensu[sv::kWeapon],
         held(p, kShortSword),
         held(p, kDagger),
         a.scr_hensu[static_cast<size_t>(sv::jewel_board(0))],
         {}};
  for (int item = 0; item < game::kItemCount; ++item) k.bag.push_back(held(p, item));
  return k;
}

// A point inside the touch key `key` as the last step registered it.
bool key_point(test::Play& p, int key, int& x, int& y) {
  for (y = 4; y < 640; y += 8)
    for (x = 4; x < 960; x += 8)
      if (game::touch_posi_key_chk(*p.host.gs, x, y) == key) return true;
  return false;
}

// A fresh start over the same save folder: the title's LOAD, File 2 and
// the party back in the inn where it saved, with its gold, bag, sword and
// jewel.
void load_file_2(test::Play& p, const Kept& saved) {
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(2);
  int x = 0, y = 0;
  ASSERT_TRUE(key_point(p, game::KEY_DIR_0 + 2, x, y)) << "the title's LOAD";
  tap(p, x, y);
  ASSERT_EQ(a.gamPha, pha::kLoad) << "the load screen";
  ASSERT_TRUE(p.run_until([&] { return a.menu_act_time == 0 && a.title_menu_end_flg == 0; },
                          p.host.gsys.steps_run + 30));
  const nlohmann::json d = test::dump(p);
  EXPECT_EQ(d["slot_summary"][1][0], 1) << "File 2 is offered";
  EXPECT_EQ(d["slot_summary"][1][1], kLodge);
  EXPECT_EQ(a.menu_csr, 1) << "on the slot saved last";
  for (int i = 0; i < 3 && a.sys_menu_pha != 22; ++i) press(p, "a");
  ASSERT_EQ(a.sys_menu_pha, 22) << "Load File 2?";
  press(p, "a");
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kField; }, p.host.gsys.steps_run + 200));
  ASSERT_TRUE(settle(p));
  const Kept now = kept(p);
  EXPECT_EQ(now.map, kInn);
  EXPECT_EQ(now.x, saved.x);
  EXPECT_EQ(now.y, saved.y);
  EXPECT_EQ(now.gold, saved.gold);
  EXPECT_EQ(now.weapon, kShortSword);
  EXPECT_EQ(now.swords, saved.swords);
  EXPECT_EQ(now.daggers, saved.daggers);
  EXPECT_EQ(now.board_corner, kStrJewel + 1024) << "the jewel still set";
  EXPECT_EQ(now.bag, saved.bag);
  EXPECT_EQ(a.scr_hensu[sv::kMapNameIndex], kLodge);
}

// Off the road into the wood west of it, paced until a wild battle comes,
// won by hand: the result screen counts out the experience and gold the
// party then holds, and the leader's level is the one that experience
// reaches.
void wood_battle(test::Play& p) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "left", 26, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 188));
  expect_at(p, kWorld, 26, 188, "at the wood's edge");
  const int64_t exp_before = game::slong_get(a, a.scr_hensu, sv::total_exp(0));
  const int32_t to_next_before = game::hensu32_get(a, sv::exp_to_next(0));
  const int level_before = a.scr_hensu[sv::kLevel];
  const int32_t gold_before = gold(p);
  ASSERT_TRUE(test::walk_wood_until_battle(p)) << "no battle in forty legs of the wood";
  ASSERT_TRUE(test::run_into_battle(p)) << "the battle never stood";
  int32_t exp = -1, paid = -1;
  bool closed = false;
  const bool back = test::fight_by_hand(
      p,
      [&] {
        if (a.gamPha == pha::kBattle && a.btl_pha == test::kResultScreen) {
          const nlohmann::json d = test::dump(p);
          if (exp < 0) {
            exp = d["btl_get_exp"];
            paid = d["btl_get_gold"];
          }
          closed = closed || d["result_phase"] == game::kResultClosing;
        }
        return a.gamPha == pha::kField || a.gamPha == pha::kGameOverSetup || p.at_title();
      },
      p.host.gsys.steps_run + 20000);
  ASSERT_TRUE(back && a.gamPha == pha::kField) << "the battle is won";
  ASSERT_GT(exp, 0) << "the result screen's experience";
  EXPECT_GT(paid, 0) << "and gold";
  EXPECT_TRUE(closed) << "the result screen closed by its fade";
  EXPECT_EQ(game::slong_get(a, a.scr_hensu, sv::total_exp(0)), exp_before + exp);
  EXPECT_EQ(gold(p), gold_before + paid);
  int level = level_before;
  int32_t to_next = to_next_before - exp;
  for (; to_next < 1; to_next += game::next_level_exp(level)) ++level;
  EXPECT_EQ(a.scr_hensu[sv::kLevel], level) << "from level " << level_before + 1 << " by " << exp;
  EXPECT_EQ(game::hensu32_get(a, sv::exp_to_next(0)), to_next);
  EXPECT_EQ(level, level_before) << "no level won here, which would restore him in full";
  EXPECT_LT(leader_hp(p), game::chr_para_get(a, 0, 8)) << "the wood's monsters cost HP";
  ASSERT_TRUE(settle(p));
  ASSERT_TRUE(walk_to(p, "down", -1, 192));
}

// From the blacksmith out of the inn and the town, over the world map (by
// the wood's battle) into the cave.
void to_the_cave(test::Play& p) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "right", 4, -1));
  ASSERT_TRUE(walk_to(p, "down", 4, 3));
  expect_at(p, kTown, 4, 3, "back in the town, before the inn's door");
  ASSERT_TRUE(walk_to(p, "down", 36, 189, 900));
  expect_at(p, kWorld, 36, 189, "on the world map below the town");
  ASSERT_TRUE(walk_to(p, "down", -1, 192));
  wood_battle(p);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "right", 44, -1));
  ASSERT_TRUE(walk_to(p, "up", 2, 8));
  expect_at(p, kHall, 2, 8, "in the dungeon's entrance hall");
  EXPECT_EQ(game::sint_bit_get(a, a.scr_hensu, sv::kWarpVisited, 3, 2), 1)
      << "the cave, place 1, marked visited by its door";
  EXPECT_EQ(a.scr_hensu[sv::kMapNameIndex], kCave);
  EXPECT_GT(a.map_name_pha, 0) << "the cave's name on its banner";
  ASSERT_TRUE(p.run_until([&] { return a.scr_flg[kKnightUp] == 1 && a.chr_mov_flg == 0; },
                          p.host.gsys.steps_run + 600));
  p.run(10);
  ASSERT_TRUE(walk_to(p, "up", -1, 2));
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
}

// Every room of the dungeon, Stella joining in the gate hall, as far as the
// wraith, and its battle.
void dungeon(test::Play& p, const Texts& t) {
  auto& a = p.app();
  test::meet_stella(p);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(line(p, 0), t.stella);
  EXPECT_EQ(test::dump(p)["name_win_cod"], 1) << "Stella speaks";
  test::gate_hall_after_meeting(p);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  test::gallery_rooms_to_the_throw(p);
  if (::testing::Test::HasFatalFailure()) return;
  test::gallery_wall_and_crate(p);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "right", 2, 8));
  test::hole_room_fall_and_path(p);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  test::slide_to_the_gap(p);
  if (::testing::Test::HasFatalFailure()) return;
  test::ride_the_belt(p);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "right", 20, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  for (int i = 0; i < 2 && a.scr_flg[test::kBootsTaken] == 0; ++i) {
    decide(p);
    p.run(10);
    decide_through(p);
  }
  ASSERT_EQ(a.scr_flg[test::kBootsTaken], 1) << "the statue's boots";
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 1, 8));
  expect_at(p, test::kIceCave, 1, 8, "in the ice cave");
  EXPECT_EQ(a.scr_hensu[sv::kMapNameIndex], kCave) << "still the cave";

  const struct {
    const char* key;
    int x, y;
  } legs[] = {{"right", 8, 8}, {"up", 8, 3}, {"right", 10, 3}};
  for (const auto& l : legs) {
    key(p, l.key, true);
    p.run(2);
    key(p, l.key, false);
    ASSERT_TRUE(settle(p));
  }
  expect_at(p, test::kIceCave, 10, 3, "below the wraith");
  face(p, "up");
  talk(p);
  EXPECT_EQ(line(p, 0), t.wraith);
  ASSERT_TRUE(p.run_until(
      [&] {
        if (page_shown(a) && a.scr_hensu[sv::kFacilityState] == 0) p.run(4, "0 press a\n");
        return a.scr_hensu[sv::kFacilityKind] == kBattle && a.scr_hensu[sv::kFacilityState] == 3;
      },
      p.host.gsys.steps_run + 600))
      << "the wraith's battle is asked for";
  EXPECT_EQ(a.scr_hensu[sv::kFacilityParam], test::kWraithBattle);
  EXPECT_EQ(a.scr_btl_field, test::kIceCaveField);
  ASSERT_TRUE(test::run_into_battle(p)) << "the wraith's battle never stood";
  EXPECT_EQ(a.keep_btl_field, test::kIceCaveField) << "on the battle field the script asked for";
  ASSERT_TRUE(test::win_battle(p)) << "the battle is won";
  ASSERT_TRUE(
      p.run_until([&] { return a.gamPha == pha::kField && page_shown(a); }, p.host.gsys.steps_run + 400));
  EXPECT_EQ(line(p, 0), t.wraith_gone);
  decide_through(p);
  EXPECT_EQ(a.scr_flg[test::kWraithGone], 1);
  ASSERT_TRUE(settle(p));
}

// Out of the ice cave onto the world map, back into the town and to the
// mayor, whose thanks end the story: the ending's lines, the clear data
// saved to File 3, and the title.
void homecoming(test::Play& p, const Texts& t) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "up", 44, 189, 900));
  expect_at(p, kWorld, 44, 189, "out of the ice cave onto the world map");
  ASSERT_TRUE(walk_to(p, "down", -1, 192));
  ASSERT_TRUE(walk_to(p, "left", 36, -1));
  ASSERT_TRUE(test::hold_until_at(p, "up", 4, 9, 400));
  expect_at(p, kTown, 4, 9, "back inside the town's gate");
  ASSERT_TRUE(settle(p));
  ASSERT_TRUE(walk_to(p, "up", -1, 6));
  ASSERT_TRUE(walk_to(p, "left", 2, -1));
  expect_at(p, kTown, 2, 6, "beside the mayor");
  face(p, "left");
  talk(p);
  EXPECT_EQ(line(p, 0), t.mayor_thanks);
  for (int i = 0; i < 12 && a.gamPha != pha::kEnding; ++i) {
    decide(p);
    p.run(36);
  }
  ASSERT_EQ(a.gamPha, pha::kEnding) << "her last word ends the story";

  // The ending's lines stand three seconds of the game's clock before a
  // tap makes the clear data and offers it on the save screen.
  const int64_t start = p.hp.clock.now_ms();
  ASSERT_TRUE(p.run_until([&] { return p.hp.clock.now_ms() - start >= 3100; }, p.host.gsys.steps_run + 400));
  p.run(3, "0 tap 480 320\n");
  EXPECT_EQ(a.sys_save[game::sys_byte::kCleared], 1) << "the game is cleared";
  ASSERT_TRUE(
      p.run_until([&] { return a.gamPha == kClearSave && a.menu_act_time == 0; }, p.host.gsys.steps_run + 60))
      << "the clear data is offered for saving";
  p.run(3);
  for (int i = 0; i < 4 && a.menu_csr != 2; ++i) press(p, "down");
  ASSERT_EQ(a.menu_csr, 2) << "File 3";
  press(p, "a");
  press(p, "a");  // Yes
  nlohmann::json d = test::dump(p);
  ASSERT_EQ(d["sys_menu_pha"], 27) << "Saved to File 3.";
  EXPECT_NE(d["slot_summary"][2][0], 0) << "File 3 holds the clear data";
  EXPECT_NE(d["slot_summary"][2][0], d["slot_summary"][1][0]) << "marked cleared, unlike File 2";
  press(p, "a");
  // Soft key 1, "Title": "Return to title?" on No, then Yes.
  p.run(3, "0 tap 20 20\n");
  ASSERT_EQ(a.genCnt, 1) << "Return to title?";
  press(p, "left");
  press(p, "a");
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }, p.host.gsys.steps_run + 200)) << "the title again";
}

// Every file of a save folder with its bytes.
std::map<std::string, std::string> files_in(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out[e.path().lexically_relative(dir).string()] = test::read_file(e.path());
  return out;
}

#if !defined(__SANITIZE_ADDRESS__)
// The names of the files in `m` (the window replay's check, below).
std::set<std::string> key_set(const std::map<std::string, std::string>& m) {
  std::set<std::string> out;
  for (const auto& [k, v] : m) out.insert(k);
  return out;
}
#endif

// The fields of a state dump that say where the road ended.
nlohmann::json where(const nlohmann::json& j) {
  nlohmann::json w;
  for (const char* k :
       {"map", "place", "player_x", "player_y", "player_muki", "gamPha", "steps", "msg_lines"})
    w[k] = j[k];
  for (int f : {kOpeningDone, kGreeted, kGiftGiven, test::kStellaJoined, test::kGateLocked, test::kGateOpen,
                test::kWallBroken, test::kBootsTaken, test::kWraithGone})
    w["flag"][std::to_string(f)] = j["scr_flg"][f];
  for (int v : {sv::kGold, sv::kGold + 1, sv::kWarpVisited, 269, 270, sv::kWeapon, sv::jewel_board(0)})
    w["var"][std::to_string(v)] = j["scr_hensu"][v];
  return w;
}

class RoadPlay : public ::testing::TestWithParam<Texts> {};

namespace fs = std::filesystem;

TEST_P(RoadPlay, FromTheTitleThroughTownShopsASaveAndItsLoadToTheEndingsClearSave) {
  const Texts& t = GetParam();
  test::TempDir dir;
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  const auto world = [&] {
    auto o = test::sample_world(t.lang);
    o.storage = std::make_unique<game::platform::FolderStorage>(saves);
    return o;
  };

  // The first run: from the title to a save in the inn.
  auto p = std::make_unique<test::Play>(world());
  opening(*p, t);
  if (HasFatalFailure()) return;
  town_gate(*p, t);
  if (HasFatalFailure()) return;
  fountain(*p, t);
  if (HasFatalFailure()) return;
  inn(*p, t);
  if (HasFatalFailure()) return;
  armourer(*p, t);
  if (HasFatalFailure()) return;
  equip_the_sword(*p);
  if (HasFatalFailure()) return;
  smithy(*p, t);
  if (HasFatalFailure()) return;
  set_the_jewel(*p);
  if (HasFatalFailure()) return;
  save_to_file_2(*p);
  if (HasFatalFailure()) return;
  const Kept saved = kept(*p);
  const nlohmann::json saved_at = where(test::dump(*p));
  const int64_t first_steps = p->host.gsys.steps_run;
  const std::string first_log = p->input_log;
  p.reset();
  fs::copy(saves, dir / "saved", fs::copy_options::recursive);

  // The second run: a fresh start that loads the save and plays on.
  p = std::make_unique<test::Play>(world());
  load_file_2(*p, saved);
  if (HasFatalFailure()) return;
  to_the_cave(*p);
  if (HasFatalFailure()) return;
  dungeon(*p, t);
  if (HasFatalFailure()) return;
  p->run(20);
  expect_due_events_shown(*p, "the wraith gone");
  homecoming(*p, t);
  if (HasFatalFailure()) return;
  const nlohmann::json end = where(test::dump(*p));

  // The same input through the program, each run's own: twice headless,
  // the second run over a copy of the save the first one wrote, and once in
  // a window.
  test::write_file(dir / "first.txt", first_log);
  test::write_file(dir / "second.txt", p->input_log);
  auto run = [&](const std::string& name, const char* input, bool headless, int64_t steps, bool loads) {
    const fs::path save_dir = dir / (name + "_saves");
    if (loads) fs::copy(dir / "saved", save_dir, fs::copy_options::recursive);
    const std::string cmd = std::string(headless ? "" : "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                            test::game_binary() + (headless ? " --headless" : "") + " --steps " +
                            std::to_string(steps) + " --lang " + t.lang + " --resources '" +
                            GAME_SAMPLE_WORLD + "' --save-dir '" + save_dir.string() + "' --input '" +
                            (dir / input).string() + "' --dump '" + (dir / (name + ".json")).string() + "'";
    const auto r = test::run_command(cmd);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    return nlohmann::json::parse(test::read_file(dir / (name + ".json")));
  };
  const nlohmann::json first = run("first", "first.txt", true, first_steps, false);
  EXPECT_EQ(where(first), saved_at) << "the program plays up to the save as the test did";
  EXPECT_EQ(files_in(dir / "first_saves"), files_in(dir / "saved")) << "and writes the very same save";
  EXPECT_TRUE(first == run("first_again", "first.txt", true, first_steps, false))
      << "a replay ends in the very same state";
  const int64_t second_steps = p->host.gsys.steps_run;
  const nlohmann::json second = run("second", "second.txt", true, second_steps, true);
  EXPECT_EQ(where(second), end) << "the program plays on from the save as the test did";
  EXPECT_TRUE(second == run("second_again", "second.txt", true, second_steps, true))
      << "a replay from the save ends in the very same state";
  // The window's frames are paced in real time (some two and a half
  // minutes for the whole road) and drawn by the GL driver, which the
  // sanitizer build would only slow down further: it plays this part in the
  // plain build alone.  The saves it writes differ from the headless ones
  // in the play time they record, which the window's clock counts.
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(where(run("window_first", "first.txt", false, first_steps, false)), saved_at)
      << "the window plays up to the save as the headless machine did";
  EXPECT_EQ(key_set(files_in(dir / "window_first_saves")), key_set(files_in(dir / "saved")));
  EXPECT_EQ(where(run("window_second", "second.txt", false, second_steps, true)), end)
      << "and on from the save to the ending's title as well";
#endif
}

// With less than a night's price the innkeeper sends the party away: no
// gold is taken and no one is rested.
TEST(InnPlay, ShortOfTheNightsPriceThePartyIsSentAway) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  test::new_game(p);
  a.scr_flg[kOpeningDone] = 1;
  test::load_map(p, kInn, 30);
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 6, -1));
  face(p, "up");
  game::hensu32_set(a, sv::kGold, 9);
  game::sint_set(a, a.scr_hensu, sv::hp(0), 1);
  talk(p);
  decide(p);
  p.run(30);
  next_page(p, "stay chosen");
  next_page(p, "sent away");
  EXPECT_EQ(line(p, 0), "「おや、お代が足りないようだね。」");
  decide_through(p);
  EXPECT_EQ(gold(p), 9);
  EXPECT_EQ(leader_hp(p), 1);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RoadPlay, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
