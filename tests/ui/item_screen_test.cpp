// The item screen step by step: how it opens, its tabs, the scroll bar,
// the hand-over of a chosen use item in the field (target choice, gift
// gauge, warp item) and in battle (target choice among the party or the
// enemies), the refusals, the back key, and the description drawn.
#include "ui/screens/item_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/layers.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "script/message_rig.h"
#include "state/save_map.h"
#include "support/text_rig.h"
#include "ui/menu.h"

namespace {

namespace bpha = game::bpha;

using game::GameLib;
using game::gameSystem;

using game::keys::button;
// A bit of mnuFlg, which item code 67 sets in place of kItemTarget. While it is set the item
// screen draws nothing.
constexpr int kGift = 0x8000000;

// The item's effect code, by which the screen chooses the kind of target and the special cases.
int code_of(int item) {
  return game::item_dat_tbl[static_cast<size_t>(item)][2];
}
// A set of bits: 0x10 lets an item be used in the field and 0x80 in battle, and an item may have
// both.
int kind_of(int item) {
  return game::item_dat_tbl[static_cast<size_t>(item)][0];
}
// The tests read three columns: 0 must not be -1 for a battle item, bit 0x80 of 2 bars an item
// from certain battles, and 4 is the skill that an item casts.
int eff_of(int item, size_t col) {
  return game::item_effect_no_tbl[static_cast<size_t>(item)][col];
}

// The first use item that `fits`, -1 when none.
template <class Pred>
int use_item(Pred fits) {
  // Use items have the numbers 0 to 89; 90 is already equipment. Tests look an item up by its
  // properties so that they do not depend on its place in the table, and check for -1 before using
  // it as an index.
  for (int n = 0; n < 90; ++n)
    if (fits(n)) return n;
  return -1;
}
int field_item_with_code(int code) {
  return use_item([&](int n) { return code_of(n) == code && (kind_of(n) & 0x10) != 0; });
}
// The battle bit alone is not enough: the item must also have an effect entry.
bool battle_item(int n) {
  return (kind_of(n) & 0x80) != 0 && eff_of(n, 0) != -1;
}

// A party of three on the field with the camp menu's stack empty; sounds
// are counted.
struct ItemRig : test::MessageRig {
  // The party order has six places, and the unused ones are -1, which makes player_max come out as
  // 3. The 0x10 in mnuFlg is the state that a refused item must leave untouched.
  ItemRig() {
    game::menu_init(gs());
    auto& a = app();
    for (int i = 0; i < 6; ++i)
      a.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] = i < 3 ? i : -1;
    a.mnuFlg = 0x10;
  }
  void hold(int item, int n = 1) { app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))] = n; }
  // The keys of the opening step matter, because they choose between tabs and list as the first
  // focus.
  void open(int64_t trg = 0) {
    app().joyTrg = trg;
    game::menu_item_init(gs(), app());
  }
  // joy is left alone here, so a test of a held touch sets it before the call.
  void step(int64_t trg = 0, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::menu_item_ctrl(gs(), app());
  }
};

// selSys is 0 on the tabs and 1 in the list. An empty tab keeps the focus on the tabs even without
// the decide key, as the third case shows.
TEST(ItemScreen, TheDecideKeyOpensOnTheTabsATouchInTheList) {
  struct Case {
    bool items;
    int64_t trg;
    int focus;
  };
  const Case cases[] = {{true, game::_KEY_DIR_SELECT, 0}, {true, 0, 1}, {false, 0, 0}};
  for (const Case& c : cases) {
    ItemRig r;
    if (c.items) r.hold(0, 3);
    r.open(c.trg);
    EXPECT_EQ(r.app().selSys, c.focus);
    EXPECT_EQ(r.app().selGrp, 0);
    EXPECT_EQ(r.app().have_item_list_max, c.items ? 1 : 0);
    EXPECT_EQ(r.app().player_max, 3);
    EXPECT_EQ(r.app().sftKeyChg, game::soft::kReturn);
    EXPECT_EQ(r.gs().delegate_idx, 1);
  }
}

TEST(ItemScreen, TappingTheOpenTabDoesNothingAnotherPlaysTheCursorSound) {
  ItemRig r;
  r.hold(0, 2);
  r.hold(5, 1);
  r.open();
  // The cursor is moved off 0 first, so that a tap which wrongly rebuilt the list would show as a
  // cursor back at 0.
  r.app().itemIdx = 1;
  r.step(button(0));
  EXPECT_EQ(r.played(game::se::kMove), 0);
  EXPECT_EQ(r.app().itemIdx, 1);
  // The jewels tab is empty: the focus stays on the tabs.
  r.step(button(2));
  EXPECT_EQ(r.played(game::se::kMove), 1);
  EXPECT_EQ(r.app().selGrp, 2);
  EXPECT_EQ(r.app().have_item_list_max, 0);
  EXPECT_EQ(r.app().selSys, 0);
  EXPECT_EQ(r.app().selNum, 2);
  // Going back to a tab with items moves the focus into the list by itself and starts at its first
  // entry; the earlier cursor 1 is not kept.
  r.step(button(0));
  EXPECT_EQ(r.played(game::se::kMove), 2);
  EXPECT_EQ(r.app().selSys, 1);
  EXPECT_EQ(r.app().itemIdx, 0);
  EXPECT_EQ(r.app().have_item_list_max, 2);
}

// Both 20 and 19 items take ten rows of two, so with six cells shown the last page starts at 14.
// The cursor at place 3 goes to 14 + 3 = 17. With 19 items place 5 would be 19, past the last
// index, so it goes to 18.
TEST(ItemScreen, TheScrollBarKeepsTheCursorsPlaceOnThePageWithinTheList) {
  struct Case {
    int items, cursor, pos;
    int first, want;
  };
  const Case cases[] = {
      {20, 3, 255, 14, 17},
      {19, 5, 255, 14, 18},  // past the last item: on the last
      {20, 3, 0, 0, 3},
  };
  for (const Case& c : cases) {
    ItemRig r;
    for (int n = 0; n < c.items; ++n) r.hold(n, 1);
    r.open();
    r.app().itemIdx = c.cursor;
    r.app().joy = game::_KEY_DIR_ANA_ALL3;
    // The bar starts at y 118, and 255 units further down is its end.
    r.gs().shared_data->analog_gage_y_w[2] = 118 + c.pos;
    r.step();
    EXPECT_EQ(r.app().itemIdxSta, c.first) << c.items;
    EXPECT_EQ(r.app().itemIdx, c.want) << c.items;
  }
}

TEST(ItemScreen, ADecidedUseItemIsHandedToItsTargetChoice) {
  struct Case {
    int code;
    int flag, mode, soft2;
  };
  // By the effect code: below 18 and 29-34 offer "Max use"; 36, 38 and 39
  // act on the whole party; 67 is a gift; any other code one member.
  const Case cases[] = {
      {1, game::mnu::kItemTarget, 1, 12},  {16, game::mnu::kItemTarget, 1, 12},
      {29, game::mnu::kItemTarget, 1, 12}, {34, game::mnu::kItemTarget, 1, 12},
      {36, game::mnu::kItemTarget, 2, 0},  {38, game::mnu::kItemTarget, 2, 0},
      {39, game::mnu::kItemTarget, 2, 0},  {52, game::mnu::kItemTarget, 1, 0},
      {19, game::mnu::kItemTarget, 1, 0},  {67, kGift, 1, 0},
  };
  for (const Case& c : cases) {
    // The code names the kind of item and the lookup finds one that the field accepts, so the case
    // is never refused for lacking the field bit.
    const int item = field_item_with_code(c.code);
    ASSERT_GE(item, 0) << c.code;
    ItemRig r;
    r.hold(item, 4);
    r.open();
    // These three values are left over on purpose: the decision must take the member from selUse,
    // store the column in last_cur_col and switch off the maximum mode. For the whole party the
    // member cursor is 0 instead.
    r.app().selUse = 2;
    r.app().cur_col = 7;
    r.app().max_use_mode = 1;
    r.step(game::_KEY_DIR_SELECT);
    // The mask drops the 0x10 that was there before and shows that exactly one of the two target
    // choices was opened.
    EXPECT_EQ(r.app().mnuFlg & (game::mnu::kItemTarget | kGift), c.flag) << item;
    EXPECT_EQ(r.app().item_use_mode, c.mode) << item;
    EXPECT_EQ(r.app().sftKeyChg2, c.soft2) << item;
    EXPECT_EQ(r.app().use_item_num, item);
    EXPECT_EQ(r.app().selNum, c.mode == 2 ? 0 : 2) << "the member cursor remembered";
    EXPECT_EQ(r.app().last_cur_col, 7);
    EXPECT_EQ(r.app().max_use_mode, 0);
    EXPECT_EQ(r.app().joy_wait, 3);
    EXPECT_EQ(r.played(game::se::kDecide), 1);
  }
}

TEST(ItemScreen, WhatCannotBeUsedHereIsRefusedSilently) {
  // The lookup gives -1 if all use items have the field bit; that row is then passed over in the
  // loop.
  const int not_field = use_item([](int n) { return (kind_of(n) & 0x10) == 0; });
  struct Case {
    int tab;
    int item;
  };
  // Equipment, jewels and key items; a use item without the field bit.
  const Case cases[] = {{1, 90}, {2, 264}, {3, 379}, {0, not_field}};
  for (const Case& c : cases) {
    if (c.item < 0) continue;
    ItemRig r;
    r.hold(c.item, 1);
    r.open();
    // For tab 0 this tap changes nothing, as that tab is already open. For the others it switches
    // tabs, and the one item held there brings the focus into the list.
    r.step(button(c.tab));
    ASSERT_EQ(r.app().selSys, 1);
    // The count is taken after the tab tap, so the comparison covers the select step alone.
    const int decides = r.played(game::se::kDecide);
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.app().mnuFlg, 0x10) << c.item;
    EXPECT_EQ(r.played(game::se::kDecide), decides) << c.item;
  }
}

// Maps 0 and 33 pass, provided the item menu state is 0; state 1 refuses even on map 0. Unlike the
// silent refusals this one opens a dialog with a text, and the item number is stored in both
// outcomes.
TEST(ItemScreen, TheWarpItemWorksOnlyOnTheWorldMaps) {
  const int warp = field_item_with_code(41);
  ASSERT_GE(warp, 0);
  struct Case {
    int map, state;
    bool opens;
  };
  const Case cases[] = {{0, 0, true}, {33, 0, true}, {5, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    ItemRig r;
    // The refusal is compared with its English text, so the language has to be set.
    r.gs().japan = false;
    r.app().scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(c.map);
    r.app().scr_hensu[game::save_var::kItemMenuState] = static_cast<int16_t>(c.state);
    r.hold(warp, 1);
    r.open();
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ((r.app().mnuFlg & game::mnu::kWarpItem) != 0, c.opens) << c.map;
    EXPECT_EQ(r.app().dialogFlg, c.opens ? 0 : 2) << c.map;
    EXPECT_EQ(r.app().diaStr, c.opens ? "" : "Cannot use!") << c.map;
    EXPECT_EQ(r.app().use_item_num, warp);
  }
}

// The battle's item command: a party of three against one enemy, all
// standing, with the battle's list of one item.
struct BattleRig : ItemRig {
  // Characters 0 to 2 are the party and 3 is the enemy. The list is filled by hand because these
  // tests step the battle's list without opening the screen first. The return stack starts empty,
  // so an accepted item shows as one entry in it.
  explicit BattleRig(int item) {
    auto& a = app();
    a.battle_flg = true;
    a.btl_pha = bpha::kItems;
    a.btl_ply_max = 3;
    a.btl_chr_max = 4;
    for (int c = 0; c < 4; ++c) a.btl_chr_hp_write[static_cast<size_t>(c)] = 100;
    a.mnuFlg = 0;
    hold(item, 2);
    a.have_item_list[0] = static_cast<int16_t>(item);
    a.have_item_list_max = 1;
    a.itemIdx = a.itemIdxSta = 0;
    a.selSys = 1;
    a.ret_btl_pha_idx = 0;
  }
};

// Codes 25 and 27 are left out of the guarded lookup because they follow rules of their own. The
// barred battles are single numbers and no range: 149 and 150 refuse, 151 accepts, 160 refuses
// again. The arena flag refuses by itself, even with battle number 0.
TEST(ItemScreenBattle, RevivalNeedsSomeoneDownAndGuardedItemsStayOutOfTheGuardedBattles) {
  const int revive = use_item([](int n) { return code_of(n) == 25 && battle_item(n); });
  const int guarded = use_item([](int n) {
    return battle_item(n) && (eff_of(n, 2) & 0x80) != 0 && code_of(n) != 25 && code_of(n) != 27;
  });
  ASSERT_GE(revive, 0);
  ASSERT_GE(guarded, 0);
  struct Case {
    int item;
    bool down;
    int battle;
    bool arena;
    bool taken;
  };
  const Case cases[] = {
      {revive, false, 0, false, false},    {revive, true, 0, false, true},
      {guarded, false, 0, false, true},    {guarded, false, 149, false, false},
      {guarded, false, 150, false, false}, {guarded, false, 160, false, false},
      {guarded, false, 168, false, false}, {guarded, false, 192, false, false},
      {guarded, false, 0, true, false},    {guarded, false, 151, false, true},
  };
  for (const Case& c : cases) {
    BattleRig r(c.item);
    // Character 1 is in the party, so one fallen member is enough for the revival item.
    if (c.down) r.app().btl_chr_hp_write[1] = 0;
    r.app().scr_hensu[game::save_var::kFacilityParam] = static_cast<int16_t>(c.battle);
    r.app().scr_flg[game::save_flag::kArenaRunning] = c.arena ? 1 : 0;
    r.step(game::_KEY_DIR_SELECT);
    // Phase 6 is the choice among the party; 8 is the item list, where a refused item leaves the
    // battle.
    EXPECT_EQ(r.app().btl_pha, c.taken ? 6 : 8) << c.item << " in " << c.battle;
    EXPECT_EQ(r.played(game::se::kDecide), c.taken ? 1 : 0) << c.item << " in " << c.battle;
    if (c.taken) {
      EXPECT_EQ(r.app().btl_com_dat, 3);
      EXPECT_EQ(r.app().ret_btl_pha_idx, 1);
      EXPECT_EQ(r.app().ret_btl_pha[0], 8) << "cancelling the target comes back to the list";
    }
  }
}

TEST(ItemScreenBattle, AnItemThatCastsASkillIsAimedAtTheEnemies) {
  const int casts = use_item([](int n) { return code_of(n) == 27 && battle_item(n); });
  ASSERT_GE(casts, 0);
  BattleRig r(casts);
  // A leftover value, so that the 0 expected below shows that the step cleared it.
  r.app().area_check = 5;
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().btl_pha, bpha::kChooseEnemy);
  EXPECT_EQ(r.app().area_check, 0);
  // The skill comes from column 4 of the item's effect row, and the enemy choice works with that
  // and not with the item number.
  EXPECT_EQ(r.app().skillIdxSta, eff_of(casts, 4));
  EXPECT_EQ(r.app().btl_com_dat, 3);
}

// With the device key flagged, the first back only moves the focus from the list to the four tabs,
// and the screen stays on the menu stack. Without the flag the same call removes it and restores
// the camp menu with its ten entries.
TEST(ItemScreen, TheDeviceBackKeyLeavesTheListAnyOtherBackClosesTheScreen) {
  ItemRig r;
  r.gs().japan = false;
  r.hold(0, 1);
  r.open();
  ASSERT_EQ(r.app().selSys, 1);
  r.app().selGrp = 0;
  r.gs().backKeyOnFlg = 1;
  game::menu_item_ret(r.gs(), r.app());
  EXPECT_EQ(r.app().selSys, 0);
  EXPECT_EQ(r.app().selMax, 4);
  EXPECT_EQ(r.gs().delegate_idx, 1);
  r.gs().backKeyOnFlg = 0;
  r.app().selMnu = 0;
  game::menu_item_ret(r.gs(), r.app());
  EXPECT_EQ(r.gs().delegate_idx, 0);
  EXPECT_EQ(r.app().menu_title, "Menu");
  EXPECT_EQ(r.app().selMax, 10);
}

}  // namespace

namespace {

// The screen drawn with the sample world's font: the characters drawn in a
// band of the screen read back in order, spaces left out.
struct DrawnScreen {
  // This rig is separate from ItemRig because reading text back needs a world with a font, so that
  // glyphs are really requested. English is set to match the table that the descriptions are
  // compared with.
  DrawnScreen() : hp(test::sample_world_with_font()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
    gs().screen_ofx = 0;
    gs().japan = false;
    app().mnuFlg = 0x10;
  }
  void draw() {
    test::fresh_text_requests(gs());
    game::menu_item_draw(gs(), app());
  }
  // The upper edge belongs to the band and the lower one does not. Glyphs are joined in the order
  // they were requested, and with the spaces gone an expected text has to lose its own too.
  std::string text_in(float y0, float y1) const {
    std::string s;
    const auto& d = host.gs->font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      if (p.str != " " && p.y >= y0 && p.y < y1) s += p.str;
    }
    return s;
  }
  // The band holds both lines of the description and nothing of the list's texts.
  std::string description() const { return text_in(419, 497); }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }
  game::platform::HeadlessPlatform hp;
  game::Host host;
};

// The two lines are joined without a separator, since the glyphs read back carry no sign of a line
// break.
std::string unspaced(std::string_view a, std::string_view b) {
  std::string s = std::string(a) + std::string(b);
  std::erase(s, ' ');
  return s;
}

// The text comes from the item under the cursor if the list has one, otherwise from the item last
// used. That keeps item 12 described after its last piece is gone, while 999 and -1 name no item
// and give no text.
TEST(ItemScreenDraw, TheDescriptionFollowsTheCursorAndStaysForTheItemUsedUp) {
  const auto& text = game::e_item_setumei_tbl;
  struct Case {
    int listed;  // -1 none
    int held;
    int used;
    int described;  // -1 none
    bool notice;
  };
  const Case cases[] = {
      {5, 1, -1, 5, false},   {5, 0, -1, -1, false},  // a count of 0: no text
      {-1, 0, 12, 12, true},                          // the list emptied by the last use
      {-1, 0, 999, -1, true},                         // no item number
      {-1, 0, -1, -1, true},
  };
  for (const Case& c : cases) {
    DrawnScreen s;
    auto& a = s.app();
    a.have_item_list_max = c.listed >= 0 ? 1 : 0;
    a.have_item_list[0] = static_cast<int16_t>(c.listed);
    // The count is stored for item 5 in all rows, but it matters only in the two that list this
    // item.
    a.scr_flg[static_cast<size_t>(game::save_flag::item_held(5))] = static_cast<int8_t>(c.held);
    a.use_item_num = static_cast<int16_t>(c.used);
    // The list's own layer sends the texts drawn before it on their way;
    // kept in one layer here, they stay to be read.
    a.list_camera_cancel = 1;
    s.draw();
    // The table has two lines for each item, so item 12 uses entries 24 and 25.
    const std::string want = c.described < 0 ? ""
                                             : unspaced(text[static_cast<size_t>(2 * c.described)],
                                                        text[static_cast<size_t>(2 * c.described + 1)]);
    EXPECT_EQ(s.description(), want) << c.listed << " / " << c.used;
    // The notice is searched for without its spaces, because text_in leaves them out.
    EXPECT_EQ(s.text_in(200, 280).find("Nothingininventory!") != std::string::npos, c.notice) << c.listed;
  }
}

// Both counts are checked, since the request count also covers pictures and frames that leave no
// glyph behind.
TEST(ItemScreenDraw, NothingIsDrawnWhileATargetChoiceOrTheGiftGaugeIsOpen) {
  for (const int bit : {game::mnu::kItemTarget, kGift}) {
    DrawnScreen s;
    s.app().mnuFlg |= bit;
    s.draw();
    EXPECT_EQ(s.gs().font_str_req_dict.size(), 0);
    EXPECT_EQ(s.gs().req_cnt, 0);
  }
}

}  // namespace
