// The status screen: the figures it shows (sums, caps and the values kept
// away from the tables), what it leaves out for characters without a
// portrait, the portrait's wait on a member switch, the empty magic list
// and the two ways back.
#include "ui/screens/status_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/equipment_tables.h"
#include "graphics/pictures.h"
#include "graphics/sprites.h"
#include "input/vkeys.h"
#include "state/equipment.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/panel_rig.h"
#include "ui/widgets/equip_compare.h"

namespace {

using test::PatternRig;
using test::Sprite;
namespace sv = game::save_var;

constexpr int kMinus = 131 + 13;  // the minus glyph of digit colour 0

// Two members on the camp menu with the status screen not yet open.
struct StatusRig : test::PanelRig {
  explicit StatusRig(std::vector<int> chars = {0, 1}) : PanelRig(chars) {
    game::menu_init(gs());
    gs().japan = false;
    app().mnuFlg = 0x10;
    for (int c = 0; c < 5; ++c) picture(game::image_set_name("set1", c), 512, 1024);
  }
  void set(int n, int v) { app().scr_hensu[static_cast<size_t>(n)] = static_cast<int16_t>(v); }
  void open(int64_t trg = 0) {
    app().joyTrg = trg;
    game::menu_stat_init(gs(), app());
  }
  // One camp menu step with these keys triggered (and repeating).
  void step(int64_t trg = 0, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::menu_ctrl(gs(), app());
  }
  std::vector<Sprite> page() {
    fresh();
    gs().font_str_req_dict.clear();
    game::menu_stat_draw(gs(), app());
    return sprites();
  }
  // Quads drawn from the portrait's image slot.
  int portrait_quads() {
    const int tex = game::image_texture(gs(), 4);
    int n = 0;
    for (int i = 0; i < gs().req_cnt; ++i) n += tex >= 0 && gs().req_tno[static_cast<size_t>(i)] == tex;
    return n;
  }
  bool says(std::string_view s) const {
    const auto& d = host->gs->font_str_req_dict;
    std::string all;
    for (int32_t i = 0; i < d.size(); ++i)
      all += d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])].str;
    return all.find(s) != std::string::npos;
  }
  int depth() { return gs().delegate_idx; }
};

int count_at_y(const std::vector<Sprite>& all, int ptn, int y) {
  int n = 0;
  for (const Sprite& s : all) n += s.ptn == ptn && s.y == y;
  return n;
}

TEST(StatusScreenRows, SumsCapsTheItemsKeptToTheirRangesAndTheAttackOfEveryScreen) {
  struct Case {
    int base, item, percent;  // strength and vitality alike
    int extra;                // the further attack and defence terms
    int weapon, armour;
    int row;  // the capped row
    long attack, defence;
    int weapon_seen, armour_seen;
  };
  const long w90 = game::wep_str_tbl[0], a198 = game::amr_def_tbl[0], a256 = game::amr_def_tbl[58];
  const Case cases[] = {
      {100, 20, 3, 0, 90, 256, 123, 123 + w90, 123 + a256, 90, 256},
      {9000, 900, 99, 0, -1, -1, 9999, 9999, 9999, -1, -1},
      // The rows are capped, attack and defence go on past it in full.
      {32767, 32767, 32767, 0, 90, 198, 9999, 98301 + w90, 98301 + a198, 90, 198},
      // Items of another slot or of no kind show "Empty" and add nothing.
      {10, 0, 0, 0, 198, 90, 10, 10, 10, -1, -1},
      {10, 0, 0, 0, 30000, -5, 10, 10, 10, -1, -1},
      // The further terms count on this page as on the equipment screen.
      {100, 20, 3, 7, 90, 256, 123, 130 + w90, 130 + a256, 90, 256},
      {100, 20, 3, -30, -1, -1, 123, 93, 93, -1, -1},
  };
  for (const Case& k : cases) {
    StatusRig r;
    const int c = 1;
    for (int n : {sv::kStrBase, sv::kVitBase}) r.set(n + c, k.base);
    for (int n : {sv::kStrItemBonus, sv::kVitItemBonus}) r.set(n + c, k.item);
    for (int n : {sv::kStrPercentBonus, sv::kVitPercentBonus}) r.set(n + c, k.percent);
    r.set(sv::kAttackExtra + c, k.extra);
    r.set(sv::kDefenceExtra + c, k.extra);
    r.set(sv::kIntBase + c, 40);
    r.set(sv::kIntItemBonus + c, 2);
    r.set(sv::kWeapon + c, k.weapon);
    r.set(sv::kArmour + c, k.armour);
    r.set(sv::kBoard + c, 379);
    EXPECT_EQ(game::stat_param_row(r.app(), c, 0), k.row) << k.base;
    EXPECT_EQ(game::stat_param_row(r.app(), c, 1), k.row) << k.base;
    EXPECT_EQ(game::stat_param_row(r.app(), c, 2), 42);
    EXPECT_EQ(game::chr_attack_get(r.app(), c), k.attack) << k.base;
    EXPECT_EQ(game::chr_defence_get(r.app(), c), k.defence) << k.base;
    const auto shown = game::soubi_para_values(r.app(), c);
    EXPECT_EQ(shown[game::kParaAttack], k.attack) << "the equipment screen, " << k.base;
    EXPECT_EQ(shown[game::kParaDefence], k.defence) << "the equipment screen, " << k.base;
    EXPECT_EQ(game::stat_equipped(r.app(), c, 0), k.weapon_seen) << k.weapon;
    EXPECT_EQ(game::stat_equipped(r.app(), c, 1), k.armour_seen) << k.armour;
    EXPECT_EQ(game::stat_equipped(r.app(), c, 2), -1);
  }
}

TEST(StatusScreenPage, MinusGlyphsForTheLastLevelsAndTheHpColourAtATenth) {
  struct Case {
    int level, magic_level;
    int next_minus, magic_minus;  // glyphs at the next-level figure and magic row 0
    int hp, hp_max, hp_colour;
  };
  const Case cases[] = {
      {998, 98, 6, 3, 100, 1000, 0},  // exactly a tenth: colour 0
      {997, 97, 0, 0, 99, 1000, 1},
      {20, 500, 0, 3, 1000, 1000, 0},  // a magic level past the table shows as the last
      {20, -3, 0, 3, 0, 1000, 1},
  };
  for (const Case& k : cases) {
    StatusRig r({0});
    r.open();
    r.set(sv::kLevel, k.level);
    r.set(sv::magic_level(0, 0), k.magic_level);
    game::hensu32_set(r.app(), sv::hp_max_base(0), k.hp_max);
    game::hensu32_set(r.app(), sv::hp(0), k.hp);
    const auto all = r.page();
    EXPECT_EQ(count_at_y(all, kMinus, 485), k.next_minus) << k.level;
    EXPECT_EQ(count_at_y(all, kMinus, 253), k.magic_minus) << k.magic_level;
    EXPECT_EQ(test::PanelRig::number_at(all, 821, 253).value,
              k.magic_level >= 0 && k.magic_level <= 98 ? k.magic_level + 1 : 99);
    const auto hp = test::PanelRig::number_at(all, 464, 266);
    EXPECT_EQ(hp.value, k.hp) << k.hp;
    EXPECT_EQ(hp.colour, k.hp_colour) << k.hp;
    EXPECT_EQ(test::PanelRig::number_at(all, 530, 266).colour, 0);
  }
}

TEST(StatusScreenPage, CharactersWithoutAPortraitLeaveItsPartsOut) {
  for (int c : {1, 5, 7}) {
    StatusRig r({c});
    r.open();
    r.set(sv::main_element(c), c == 1 ? 1 : 9);  // a slot past the icons draws none
    for (int i = 0; i < 10; ++i) r.step();
    const auto all = r.page();
    const bool known = c < 5;
    EXPECT_EQ(r.portrait_quads() > 0, known) << c;
    EXPECT_EQ(!PatternRig::of(all, 382).empty(), known) << c;  // the affection gauge
    int element = 0;
    for (const Sprite& s : all) element += s.x == 368 && s.y == 222 && s.ptn >= 323 && s.ptn <= 326;
    EXPECT_EQ(element, known ? 1 : 0) << c;
    // The rest of the page stands as for anyone.
    EXPECT_EQ(PatternRig::of(all, 223).size(), 1u) << c;
    EXPECT_EQ(PatternRig::of(all, 235).size(), 1u) << c;
  }
}

TEST(StatusScreenPage, AMemberSwitchShowsNowLoadingUntilTheTenthStep) {
  StatusRig r({0, 1, 2});
  r.open(game::_KEY_DIR_SELECT);  // the focus on the strip
  for (int i = 0; i < 10; ++i) r.step();
  r.page();
  ASSERT_GT(r.portrait_quads(), 0);
  EXPECT_FALSE(r.says("Now Loading"));

  // Left from the first member wraps to the last; a second switch starts
  // the wait again.
  r.step(0, game::_KEY_DIR_LEFT);
  EXPECT_EQ(r.app().show_chr, 2);
  r.step();
  r.step(0, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(r.app().show_chr, 0);
  // Drawn after each of the steps that follow the switch.
  for (int i = 0; i <= 10; ++i) {
    r.page();
    EXPECT_EQ(r.says("Now Loading"), i < 10) << i;
    EXPECT_EQ(r.portrait_quads() > 0, i == 10) << i;
    if (i < 10) r.step();
  }
  // A tap on a bust switches too; on the member shown it moves the focus to
  // the buttons.
  r.open(game::_KEY_DIR_SELECT);
  r.step(int64_t{1} << (12 + 2 + 1));
  EXPECT_EQ(r.app().show_chr, 1);
  EXPECT_NE(r.gs().menu_stat_img_set_flg, 0);
}

TEST(StatusScreenLists, AMemberWithoutMagicSeesTheEmptyMessageWithTheFocusOnTheTabs) {
  StatusRig r({1});
  r.open();
  r.app().selSys = 1;
  r.step(int64_t{1} << (12 + 1));  // a tap on the magic button
  ASSERT_EQ(r.depth(), 2);
  EXPECT_EQ(r.app().show_skill_flg, 2);
  EXPECT_EQ(r.app().have_item_list_max, 0);
  EXPECT_EQ(r.app().selSys, 0);
  EXPECT_EQ(r.app().use_zoku_max, 4);
  r.fresh();
  r.gs().font_str_req_dict.clear();
  game::menu_stat_skill_draw(r.gs(), r.app());
  EXPECT_TRUE(r.says("Nothing has been learned."));
  // The keys move over the tabs, the list stays empty and the focus there.
  r.step(0, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(r.app().selGrp, 1);
  EXPECT_EQ(r.app().selSys, 0);
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().selSys, 0);
}

TEST(StatusScreenLists, TheMagicListHasTheFourTabsCentredTheSkillListItsWeaponHeading) {
  for (int list : {0, 1}) {
    for (int c : {0, 1}) {
      StatusRig r({c});
      r.open();
      r.step(int64_t{1} << (12 + list));  // a tap on the list's button
      ASSERT_EQ(r.app().show_skill_flg, list + 1);
      r.app().list_camera_cancel = 1;  // the cells on the same layer: nothing is flushed
      r.fresh();
      r.gs().font_str_req_dict.clear();
      game::menu_stat_skill_draw(r.gs(), r.app());
      const auto all = r.sprites();
      for (int z = 0; z < 4; ++z) {
        const auto tabs = PatternRig::of(all, 296 + z);
        ASSERT_EQ(tabs.size(), list == 1 ? 1u : 0u) << list << " " << z;
        if (list == 1) {
          EXPECT_EQ(tabs[0].x, 186 + 162 * z) << z;
          EXPECT_EQ(tabs[0].y, 63) << z;
        }
      }
      EXPECT_EQ(r.says(c == 0 ? "Sword Skill" : "Whip Skill"), list == 0) << list << " " << c;
      EXPECT_TRUE(r.says("Nothing has been learned.")) << list;
    }
  }
}

TEST(StatusScreenLists, ATapOnTheTabShownIsNoTapOnTheListCellUnderIt) {
  // The tabs are screen buttons 0-3, as are the list's first cells.
  const auto tab = [](int b) { return int64_t{1} << (12 + b); };
  StatusRig r;
  for (int s : {0, 1, 20, 21}) game::skill_learn(r.app(), 0, s);
  r.open(game::_KEY_DIR_SELECT);
  r.step(game::_KEY_DIR_SELECT);  // the strip's select: the focus on the buttons
  r.app().selSys = 1;
  r.step(game::_KEY_DIR_SELECT);  // the magic list opened by the key: the focus on the tabs
  ASSERT_EQ(r.depth(), 2);
  ASSERT_EQ(r.app().have_item_list_max, 2);
  ASSERT_EQ(r.app().selSys, 0);
  // Tab 0 over the cursor's cell would decide it, tab 1 over the next cell
  // would move the cursor: neither does, the focus stays on the tabs.
  r.step(tab(0));
  EXPECT_EQ(r.app().selSys, 0);
  EXPECT_EQ(r.app().itemIdx, 0);
  r.step(tab(1));  // another tab loads and takes the focus to its list
  EXPECT_EQ(r.app().selGrp, 1);
  EXPECT_EQ(r.app().selSys, 1);
  r.gs().backKeyOnFlg = 1;
  r.step(game::_KEY_DIR_SOFT1);
  ASSERT_EQ(r.app().selSys, 0);
  r.step(tab(1));
  EXPECT_EQ(r.app().selSys, 0);
  EXPECT_EQ(r.app().itemIdx, 0);
  EXPECT_EQ(r.app().selGrp, 1);
  EXPECT_EQ(r.depth(), 2);
}

TEST(StatusScreenBack, TheDeviceBackKeyStepsBackAFocusSoftKeyOneCloses) {
  {
    StatusRig r;
    r.open(game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.app().genCnt, 0);
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(r.app().genCnt, 1);
    r.gs().backKeyOnFlg = 1;
    r.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(r.app().genCnt, 0);
    EXPECT_EQ(r.depth(), 1);
    r.step(game::_KEY_DIR_SOFT1);  // from the strip the back key closes
    EXPECT_EQ(r.depth(), 0);
    EXPECT_EQ(r.app().sub_cock_draw_cancel_flg, 0);
    EXPECT_EQ(r.app().menu_title, "Menu");
  }
  {
    StatusRig r;
    r.open();
    EXPECT_EQ(r.app().genCnt, 1);
    r.gs().backKeyOnFlg = 0;
    r.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(r.depth(), 0);
    EXPECT_EQ(r.gs().menu_stat_img_set_flg, 0);
  }
  // In the magic list the device back key takes the focus to the tabs
  // first; soft key 1 closes it, the page's button cursor on the magic list.
  for (int back : {1, 0}) {
    StatusRig r;
    game::skill_learn(r.app(), 0, 0);
    r.open();
    r.app().selSys = 1;
    r.step(int64_t{1} << (12 + 1));
    ASSERT_EQ(r.app().selSys, 1) << "a touch opens on the list";
    r.gs().backKeyOnFlg = back;
    r.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(r.depth(), back ? 2 : 1) << back;
    EXPECT_EQ(r.app().show_skill_flg, back ? 2 : 0) << back;
    EXPECT_EQ(r.app().selSys, back ? 0 : 1) << back;
  }
}

}  // namespace

TEST(StatusScreenLists, TheKeysBrowseTheTabsAndSelectEntersTheList) {
  StatusRig r;
  for (int s : {0, 1, 20, 21}) game::skill_learn(r.app(), 0, s);
  r.open(game::_KEY_DIR_SELECT);
  r.step(game::_KEY_DIR_SELECT);
  r.app().selSys = 1;
  r.step(game::_KEY_DIR_SELECT);  // the magic list, the focus on the tabs
  ASSERT_EQ(r.app().selSys, 0);
  r.step(game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(r.app().selGrp, 1) << "the shadow tab";
  EXPECT_EQ(r.app().have_item_list[0], 20);
  EXPECT_EQ(r.app().selSys, 0) << "the focus stays on the tabs";
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().selSys, 1) << "select enters the list";
  EXPECT_EQ(r.app().selGrp, 1);
}
