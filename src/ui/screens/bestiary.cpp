/*
 * Runs the monster guide as a stack entry: init builds the rows, then the control, draw and return
 * functions work on them. Rows live in have_item_list (a monster number, -1 for unseen, lower for
 * a heading), with names and new marks in two arrays of the same index. When the cursor reaches a
 * seen monster, its number goes into now_monster_group_tbl[0] and monster_set runs; values, home
 * and drops are then read from row 0 of monster_dat_tbl. genCnt counts down to the model load, so
 * the text shows before the model. While a fade runs, input and the back key are held off.
 */
#include "ui/screens/bestiary.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <span>
#include <string_view>

#include "base/codes/combatant_flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/sound.h"
#include "battle/rules/monster_set.h"
#include "battle/rules/rule_services.h"
#include "battle/scene/battle_models.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/bestiary_tables.h"
#include "data/tables/world_map_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "platform/scene3d.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu.h"
#include "ui/menu_icons.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"

namespace game {

namespace {

constexpr int32_t kTowerItem = 433;

// The list on drag list 0: one column of five rows, 76 apart.
constexpr int32_t kRows = 5, kListX = 471, kListY = 89, kCellW = 373, kCellH = 61, kPitch = 76;
constexpr int32_t kDrawBestiary = 11;
constexpr int32_t kBarX = 922, kBarY = 98, kBarLen = 361, kBarStart = 128, kBarTravel = 301;

// Steps the cursor rests on a monster before its model loads.
constexpr int32_t kLoadWait = 5;
constexpr int32_t kModelSlot = 0, kEnemySlotCount = 6;

// The trip to the world map at the monster's home.
constexpr int32_t kHomeButton = 7, kPtnHome = 272, kHomeX = 618, kHomeY = 558;
constexpr int32_t kHomePadKey = 29;
constexpr int32_t kFadeOut = 14, kFadeTime = 5;

// The model's size and clips.
constexpr float kModelScale = 1.5f;
constexpr int32_t kGrowSteps = 9;        // the model grows to its size in 0.3 s
constexpr int32_t kFlagTenfold = 0x800;  // experience and gold times 10
constexpr int32_t kActingFirst = 156, kActingLast = 161;

// Columns of a monster's battle row.
constexpr size_t kColModel = 0, kColHome = 3, kColJewel = 4, kColHp = 7, kColElement = 14, kColExp = 15,
                 kColGold = 16, kColDrop = 17, kColRare = 18, kColFlags = 21;

constexpr int32_t kWhite = 0xFFFFFF, kBlack = 0, kTextSize = 26;
constexpr int32_t kOutlinedCentred = 5;

// Holding item 433 adds the tower heading and what follows it to the list; the same test must
// drive both the list and the heading jump, or a jump could aim at a heading that is not listed.
bool tower_open(const GameLib& app) {
  return get_have_item_num(app, kTowerItem, 0) > 0;
}

// The clamp keeps a bad have_item_list_max from leading a loop or a span past the array; the field
// is shared with other screens, such as the equipment screen.
int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// The list entry of row `r`: a monster number, -1 unseen, a heading code.
int32_t entry(const GameLib& app, int32_t r) {
  if (r < 0 || r >= count(app)) return -1;
  return app.have_item_list[at(r)];
}

// Headings (below -1) and unseen rows (-1) both fail here, so neither loads a model nor allows the
// trip to the world map.
bool seen_monster(const GameLib& app, int32_t r) {
  const int32_t m = entry(app, r);
  return m >= 0 && m < kMonsterCount;
}

// Row numbers of the headings. The two languages order the list differently, so a row number has
// meaning only together with the table of the same language.
std::span<const int16_t> heads(const gameSystem& gs) {
  if (gs.japan) return mon_zukan_atama_tbl;
  return e_mon_zukan_atama_tbl;
}

// Row 0 holds the monster last given to monster_set. On a heading or an unseen row it still holds
// an earlier monster, so callers test the row first.
int32_t col(const GameLib& app, size_t c) {
  return app.monster_dat_tbl[0][c];
}

int32_t difficulty(const GameLib& app) {
  // A difficulty outside the four plays as the nearest.
  return std::clamp<int32_t>(app.scr_flg[save_flag::kDifficulty], 0, 3);
}

// The home of the monster under the cursor, -1 when it has none the
// habitat table knows.
int32_t home(const GameLib& app) {
  // The result indexes both the habitat names and the habitat points, so a number outside the
  // table has to become -1 here.
  const int32_t h = col(app, kColHome);
  return h >= 0 && h < kHabitatCount ? h : -1;
}

// Negative numbers are tested before at() is applied, so a drop of -1 gives the fallback text
// instead of an index.
std::string_view name_or(std::span<const std::string_view> names, int32_t i, std::string_view none) {
  return i >= 0 && at(i) < names.size() ? names[at(i)] : none;
}

// A number into a caller's buffer, no allocation.
struct Num {
  // The view points into this buffer, so it is valid only while the Num lives. Callers use it
  // inside the one drawing call that creates the Num.
  std::array<char, 32> buf{};
  size_t len = 0;
  Num(std::string_view prefix, int64_t v) {
    // At most 32 - 24 = 8 bytes of prefix are copied, which leaves 24 for the number; the longest
    // int64_t needs 20 with its sign. The cut counts bytes, so a long multi-byte prefix could be
    // split.
    const size_t p = std::min(prefix.size(), buf.size() - 24);
    std::copy_n(prefix.begin(), p, buf.begin());
    len = p + static_cast<size_t>(std::to_chars(buf.data() + p, buf.data() + buf.size(), v).ptr -
                                  (buf.data() + p));
  }
  std::string_view view() const { return {buf.data(), len}; }
};

void text(gameSystem& gs, std::string_view s, int32_t x, int32_t y) {
  _drawString(gs, s, x, y);
}

// Here x is the right edge: the width is measured in the current font, so the font must be set
// before the call.
void text_right(gameSystem& gs, std::string_view s, int32_t x, int32_t y) {
  _drawString(gs, s, x - str_getWidth(gs, s), y);
}

// From x in a size that keeps it within `room`, on the same middle line.
void fitted(gameSystem& gs, std::string_view s, int32_t x, int32_t y, int32_t room) {
  // The shrink call hands back the size used before, which is restored at the end so that later
  // text is not small. With 26 shrunk to 20 the text starts (26 - 20) / 2 = 3 lower, which keeps
  // it centred on the line.
  constexpr int32_t kSmallest = 16;
  const int32_t keep = font_shrink_to_fit(gs, s, room, kSmallest);
  text(gs, s, x, y + (keep - gs.font_size) / 2);
  gs.font_size = keep;
}

// The band's second row: the home's label from 538 and the name from 682
// (652 in English), the drops' labels from 36, their colons at 276 and the
// names from 300; each keeps clear of what follows it.
constexpr int32_t kHomeLabelX = 538, kDropColonX = 276, kDropX = 300, kGap = 8, kRightEdge = 930;
int32_t home_x(const gameSystem& gs) {
  return gs.japan ? 682 : 652;
}

// The model of the monster under the cursor, its camera and its clips.
void model_load(gameSystem& gs, GameLib& app) {
  const int32_t value = col(app, kColModel);
  zukan_mon_img_get(gs, app, value, kModelSlot);
  // The low byte is the model and the next byte the variant: 0x0203 is model 3, variant 2. A
  // negative value means no model, and the camera then falls back to row 0 of its table.
  const int32_t model = value < 0 ? -1 : (value & 0xFF);
  const auto& cam = zukan_mon_cam_tbl[at(model >= 0 && model < kZukanMonCamRows ? model : 0)];
  // Only x and y change per model. Depth, rotation and field of view stay as the init function set
  // them from the general camera row.
  app._cam.x = cam[0];
  app._cam.y = cam[1];
  const int32_t s = kEnemySlotBase + kModelSlot;
  // Without a loaded object there is nothing to animate, so a failed load ends here and the screen
  // goes on without a model.
  if (model_object(gs, s) == 0) return;
  const int32_t m = app.now_monster_group_tbl[0];
  // Monsters with the entrance flag, and numbers 156 to 161, ask for clip 1 first and then clip 0;
  // the others ask for clip 0 alone.
  if ((col(app, kColFlags) & mon_flg_entrance) != 0 || (m >= kActingFirst && m <= kActingLast)) {
    btl_obj_animation_req(gs, s, emy_anime_name_tbl[1], 0.0f, 0);
    btl_obj_animation_req(gs, s, emy_anime_name_tbl[0], 0.0f, 2);
  } else {
    btl_obj_animation_req(gs, s, emy_anime_name_tbl[0], 0.0f, 0);
  }
}

// The cursor came onto row `r`: the monster's data and the wait for its model.
void cursor_moved(gameSystem& gs, GameLib& app) {
  // The old model goes first, whatever the new row is, so a heading or an unseen monster never
  // shows the model of the row before.
  zukan_mon_img_del(gs, app, kModelSlot);
  if (!seen_monster(app, app.itemIdx)) {
    // Clearing the count also cancels a load still pending from the row just left.
    app.genCnt = 0;
    return;
  }
  const int32_t m = entry(app, app.itemIdx);
  // The number must be in place before monster_set, and both before the next draw, which reads the
  // monster's values from the battle row.
  app.now_monster_group_tbl[0] = static_cast<int16_t>(m);
  monster_set(gs, app);
  // Each move starts the count again, so rows passed quickly load nothing. The control step lowers
  // it in the same step (5 to 4), so the model loads on the fifth step, counting the move itself.
  app.genCnt = kLoadWait;
  // The odd bit of the pair records that the entry was looked at; the next build of the list then
  // leaves its new mark off. For monster 10 this is bit 21, beside the seen bit 20.
  byte_bit_set(app, app.scr_flg, save_flag::kBestiary, save_flag::kBestiaryBytes, 2 * m + 1, 1);
}

void home_trip(gameSystem& gs, GameLib& app) {
  // The caller has checked that the monster is seen and has a home, so h is a valid index below.
  const int32_t h = home(app);
  snd_req_sub(gs, app, se::kDecide, 1);
  efe_set(gs, app, kFadeOut, kFadeTime, 0, 0, 0);
  app.efe_end_next_pha = pha::kWorldMapSetup;
  // The current phase is kept in bk_gamPha before the fade leads to the world map set-up.
  // zukan_jump_flg tells the two kinds of habitat point apart: 2 when the third value of the point
  // is not 0, else 1.
  app.bk_gamPha = app.gamPha;
  app.genFlg = 0;
  app.zukan_jump_flg = static_cast<int8_t>(seisoku_point_tbl[at(h)][2] != 0 ? 2 : 1);
}

void heading_jump(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  zukan_mon_img_del(gs, app, kModelSlot);
  const int32_t n = count(app);
  const int32_t target = zukan_jump_target(gs, app.itemIdx, n, tower_open(app));
  app.itemIdx = app.itemIdxSta = target;
  // The heading goes to the top of the window unless too few rows follow. With 100 rows and a
  // target of 98 the top becomes 95, so rows 95 to 99 fill the window and the cursor stands on its
  // fourth row.
  if (target + kRows > n) app.itemIdxSta = std::max(n - kRows, 0);
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
  app.not_flip_cnt = 1;
}

void list_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  // A step spent on the scroll bar ends here, so the same touch cannot also move the cursor.
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kPitch, kRows, 1)) return;
  const int32_t before = app.itemIdx;
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 0, kRows, 0);
  // Keys move the cursor only when touch neither changed it nor is still dragging; the drag list
  // is then told the new top row so that both agree.
  if (app.itemIdx == before && drag_button_stat_chk(gs, 0) == 0) {
    item_csr_ctrl(gs, app, kRows, n, 1);
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
  }
}

void model_draw(gameSystem& gs, GameLib& app) {
  // While the count runs no 3D scene is set up, and the loading text stands where the model will
  // appear.
  if (app.genCnt != 0) {
    setColor(gs, kWhite);
    drawStringCenter(gs, "Now loading...", 231 - gs.screen_ofx / 2, 247);
    return;
  }
  req_flush(gs, 1);
  g3d_req_init(gs, 0, 0, screen::kWidth, screen::kHeight, 0.1f, 1000.0f);
  draw3d_camera2(gs, app._cam, app._rot, app._up, app.field_of_view);
  M_postScaleStep(gs, kEnemySlotBase + kModelSlot);
  const platform::ObjectId o = model_object(gs, kEnemySlotBase + kModelSlot);
  if (o != 0) g3d_req(gs, o);
  draw3d_end(gs);
}

void home_line(gameSystem& gs, std::string_view place) {
  fitted(gs, pick(gs, "出現場所名：", "Location: "), kHomeLabelX, 526, home_x(gs) - kHomeLabelX);
  fitted(gs, place, home_x(gs), 526, kRightEdge - home_x(gs));
}

// The rows stand at 526, 560 and 594. The first shares its line with the home label, so its value
// gets 538 - 8 - 300 = 230 of width; the other two may run to 930.
void drop_lines(gameSystem& gs, const std::array<std::string_view, 3>& values) {
  const bool ja = gs.japan;
  const std::array<std::string_view, 3> labels{pick(gs, "ドロップアイテム", "Items"),
                                               pick(gs, "レアドロップアイテム", "Rare items"),
                                               pick(gs, "ドロップジュエル", "Jewels")};
  for (size_t i = 0; i < 3; ++i) {
    const auto y = static_cast<int32_t>(526 + 34 * i);
    fitted(gs, labels[i], 36, y, kDropColonX - 36);
    text(gs, ja ? "：" : ": ", kDropColonX, y);
    fitted(gs, values[i], kDropX, y, (i == 0 ? kHomeLabelX - kGap : kRightEdge) - kDropX);
  }
}

void seen_draw(gameSystem& gs, GameLib& app) {
  const bool ja = gs.japan;
  const int32_t dx = ja ? 0 : 40;
  const auto& elements = ja ? zukan_zoku_name_tbl : e_zukan_zoku_name_tbl;
  const std::string_view element = name_or(elements, col(app, kColElement), "--");
  const std::string_view label = pick(gs, "属性：", "Elemental: ");
  text(gs, label, 132, 492);
  text(gs, element, 132 + str_getWidth(gs, label), 492);

  text(gs, pick(gs, "HP：", "HP: "), 300 + dx, 492);
  const int64_t hp = zukan_mon_hp(app, app.now_monster_group_tbl[0]);
  // A total this small would print as 0 after the division by 100, so it is shown as endless
  // instead.
  if (hp >= -99 && hp <= 99) {
    text(gs, "∞", 390 + dx, 492);
  } else {
    text_right(gs, Num("", hp / 100).view(), 438 + dx, 492);
  }
  text(gs, pick(gs, "EXP：", "Exp: "), 470 + dx, 492);
  text_right(gs, Num("", zukan_mon_exp(app)).view(), 623 + dx, 492);
  text(gs, pick(gs, "GOLD：", "Gold: "), 655 + dx, 492);
  text_right(gs, Num("", zukan_mon_gold(app)).view(), 828 + dx, 492);

  const int32_t h = home(app);
  home_line(gs,
            h >= 0 ? (ja ? seisoku_point_name : e_seisoku_point_name)[at(h)] : pick(gs, "不明", "Unknown"));

  const auto& items = ja ? item_nam_tbl : e_item_nam_tbl;
  const std::string_view none = pick(gs, "なし", "None");
  drop_lines(gs, {name_or(items, col(app, kColDrop), none), name_or(items, col(app, kColRare), none),
                  name_or(items, col(app, kColJewel), none)});

  // Button and key request appear under the same condition that the control step tests, so no dead
  // button is offered.
  if (h >= 0) {
    draw_menu_icon_button(gs, app, kPtnHome, kHomeX, kHomeY, 100, KEY_DIR_0 + kHomeButton, 100, 0, 0, 0, 0);
    setHutiColor(gs, app, kBlack);
    drawString_sub(gs, app, pick(gs, "出現場所", "Location"), 706, 579, kOutlinedCentred);
    xplay_btn_act_req(gs, app, kHomePadKey, 1);
  }
}

// Uses fixed dashes and question marks and reads no battle row, because that row still holds an
// earlier monster.
void unseen_draw(gameSystem& gs) {
  const bool ja = gs.japan;
  const int32_t dx = ja ? 0 : 40;
  text(gs, pick(gs, "属性：--", "Elemental: --"), 132, 492);
  text(gs, pick(gs, "HP：", "HP: "), 300 + dx, 492);
  text(gs, "-------", 361 + dx, 492);
  text(gs, pick(gs, "EXP：", "Exp: "), 470 + dx, 492);
  text(gs, "-------", 546 + dx, 492);
  text(gs, pick(gs, "GOLD：", "Gold: "), 655 + dx, 492);
  text(gs, "-------", 751 + dx, 492);
  const std::string_view unknown = pick(gs, "？？？？？？？？？", "???");
  home_line(gs, unknown);
  drop_lines(gs, {unknown, unknown, unknown});
}

void list_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  // The area starts at 39 and its first cell 50 lower, which is kListY, so touch cells and drawn
  // rows coincide; both must move together.
  drag_area_set(gs, 0, kListX, 39, kCellW, 480, 0, 50, kRows, 1, kCellW, kCellH, 0, kPitch);
  // The names as views over the kept strings, on the stack.
  std::array<std::string_view, std::tuple_size_v<decltype(app.menu_one_page_data)>> names{};
  for (int32_t r = 0; r < n; ++r) names[at(r)] = app.menu_one_page_data[at(r)];
  item_list_draw(gs, app, kListX, kListY, kCellW, kCellH, 0, kPitch,
                 std::span<const int16_t>(app.have_item_list.data(), at(n)),
                 std::span<const std::string_view>(names.data(), at(n)), app.itemIdxSta, kRows, n, 1,
                 app.itemIdx, -1, kDrawBestiary, -1);
  // The bar's range is in pixels: 10 rows give 10 * 76 - 304 = 456, and fewer than 4 rows give 0.
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarLen, n < 4 ? 0 : n * kPitch - 304, kPitch,
                       app.itemIdxSta * kPitch);
}

}  // namespace

int32_t zukan_no_get(const gameSystem& gs, int32_t row) {
  int32_t above = 0;
  // With headings at rows 0 and 4, row 5 has two headings at or above it and gets number 5 - 2 + 1
  // = 4, following row 3 with number 3. Unseen monsters count too, so numbers do not shift as the
  // guide fills.
  for (const int16_t h : heads(gs))
    if (h <= row) ++above;
  return row - above + 1;
}

int32_t zukan_jump_target(const gameSystem& gs, int32_t row, int32_t count, bool tower) {
  const auto h = heads(gs);
  // The tower heading is the last in the table, so leaving off one element hides it. The table
  // must be in ascending order for the first match to be the nearest heading.
  const size_t n = tower ? h.size() : h.size() - 1;
  for (size_t k = 0; k < n; ++k)
    if (h[k] > row && h[k] < count) return h[k];
  return h[0];
}

int64_t zukan_mon_hp(const GameLib& app, int32_t mon) {
  constexpr std::array<int64_t, 4> kRate{60, 100, 150, 200};
  int64_t h = col(app, kColHp);
  // Monsters 0 to 29 store their HP in hundreds. A stored 50 for monster 10 at difficulty 1 gives
  // 50 * 100 * 100 = 500000, shown as 5000; a stored 300 for monster 40 at difficulty 0 gives
  // 18000, shown as 180.
  if (mon <= 29) h *= 100;
  if ((col(app, kColFlags) & mon_flg_hp_x10) != 0) h *= 10;
  return h * kRate[at(difficulty(app))];
}

namespace {
int64_t reward(const GameLib& app, int64_t v) {
  // The tenfold step comes before the percentage, so less is lost to integer division: 7 with the
  // flag at difficulty 2 gives 70 * 150 / 100 = 105, while 7 without it gives 10.
  if ((col(app, kColFlags) & kFlagTenfold) != 0) v *= 10;
  const int32_t d = difficulty(app);
  if (d == 2) v = v * 150 / 100;
  if (d == 3) v *= 2;
  return v;
}
}  // namespace

int64_t zukan_mon_exp(const GameLib& app) {
  return reward(app, col(app, kColExp));
}

int64_t zukan_mon_gold(const GameLib& app) {
  return reward(app, col(app, kColGold));
}

void menu_zukan_init(gameSystem& gs, GameLib& app) {
  app.itemIdx = app.itemIdxSta = 0;
  app.genCnt = 0;
  // Leaves slot 0 as the single group member once the cursor fills it.
  app.now_monster_group_tbl.fill(-1);
  const bool tower = tower_open(app);
  const std::span<const int16_t> order = gs.japan ? std::span<const int16_t>(mon_zukan_narabi_tbl)
                                                  : std::span<const int16_t>(e_mon_zukan_narabi_tbl);
  const int16_t last_head = gs.japan ? kZukanLastHead : kEZukanLastHead;
  const auto& names = gs.japan ? monster_name_tbl : e_monster_name_tbl;
  int32_t n = 0;
  for (const int16_t v : order) {
    // Without the tower item the list ends before the tower heading, so that heading and what
    // follows it must stay last in both order tables.
    if (v == last_head && !tower) break;
    if (at(n) >= app.have_item_list.size()) break;
    // The arrays are reused between screens, so each row is reset before it is filled; an unseen
    // monster keeps the -1 and the empty name.
    app.have_item_list[at(n)] = -1;
    app.shop_price_list[at(n)] = 0;
    app.menu_one_page_data[at(n)].clear();
    const bool monster = v >= 0 && v < kMonsterCount;
    const bool seen = monster && byte_bit_get(app, app.scr_flg, save_flag::kBestiary,
                                              save_flag::kBestiaryBytes, 2 * v) != 0;
    if (v < -1 || seen) app.have_item_list[at(n)] = v;
    if (seen) {
      app.menu_one_page_data[at(n)] = names[at(v)];
      if (byte_bit_get(app, app.scr_flg, save_flag::kBestiary, save_flag::kBestiaryBytes, 2 * v + 1) == 0)
        app.shop_price_list[at(n)] = 1;
    }
    ++n;
  }
  app.have_item_list_max = static_cast<int16_t>(n);
  app.sftKeyChg2 = soft::kSearchCue;
  drag_button_init(gs, 0, 1, kCellW, kCellH, n, kRows, 1, app.itemIdxSta);
  const auto& cam = zukan_cam_tbl[0];
  // The camera row holds the position, three rotation angles and the field of view, in that order.
  app._cam = {cam[0], cam[1], cam[2]};
  const platform::Rot r = platform::euler_rotation(cam[3], cam[4], cam[5]);
  app._rot = {r.x, r.y, r.z, r.w};
  app.field_of_view = cam[6];
  app.sub_cock_draw_cancel_flg = 1;
  add_menu(gs, menu_zukan_ctrl, menu_zukan_draw, menu_zukan_ret);
}

void menu_zukan_ctrl(gameSystem& gs, GameLib& app) {
  // The fade is advanced here, and its flag is cleared once the end bit is set; until then no key
  // reaches the list.
  if (app.efe_draw_flg != 0) {
    disp_efe_ctrl(gs, app);
    if ((app.efe_draw_flg & kEfeEnded) != 0) app.efe_draw_flg = 0;
    return;
  }
  if ((app.joyTrg & (_KEY_DIR_0 << kHomeButton)) != 0 && seen_monster(app, app.itemIdx) && home(app) >= 0) {
    home_trip(gs, app);
    return;
  }
  const int32_t before = app.itemIdx;
  if ((app.joyTrg & _KEY_DIR_SOFT2) != 0) {
    heading_jump(gs, app);
  } else {
    list_ctrl(gs, app);
  }
  if (app.itemIdx != before) cursor_moved(gs, app);
  if (app.genCnt > 0 && --app.genCnt == 0) model_load(gs, app);
}

void menu_zukan_draw(gameSystem& gs, GameLib& app) {
  setFont(gs, app, kTextSize);
  // The model is drawn before the windows, the text and the list, so these lie over it.
  if (seen_monster(app, app.itemIdx)) model_draw(gs, app);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  setColor(gs, kWhite);
  text(gs, pick(gs, "図鑑", "Monster Guide"), 243, 12);
  window_draw(gs, app, -gs.screen_ofx, 468, gs.screen_width, 172, 8);
  menu_line_draw(gs, app, -gs.screen_ofx, 70, gs.screen_width);
  setColor(gs, kWhite);
  const int32_t e = entry(app, app.itemIdx);
  // Headings are below -1 and get neither a number nor values.
  if (e >= -1) {
    text(gs, Num(pick(gs, "No.", "No. "), zukan_no_get(gs, app.itemIdx)).view(), 36, 492);
    if (e >= 0) {
      seen_draw(gs, app);
    } else {
      unseen_draw(gs);
    }
  }
  setColor(gs, kWhite);
  list_draw(gs, app);
}

void menu_zukan_ret(gameSystem& gs, GameLib& app) {
  if (app.efe_draw_flg != 0) {
    // Refusing the back key also asks for its sound to be dropped, since the menu stays open.
    gs.menu_ret_snd_cancel_flg = 1;
    return;
  }
  // Undoes what opening set: the flag, the soft key and the pending load. The model is removed
  // before the entry leaves the menu stack.
  app.sub_cock_draw_cancel_flg = 0;
  app.sftKeyChg2 = soft::kNone;
  app.genCnt = 0;
  zukan_mon_img_del(gs, app, kModelSlot);
  kill_menu(gs);
}

void zukan_mon_img_get(gameSystem& gs, GameLib& app, int32_t value, int32_t slot) {
  if (slot < 0 || slot >= kEnemySlotCount) return;
  const int32_t model = value < 0 ? -1 : (value & 0xFF);
  const int32_t variant = value < 0 ? 0 : (value >> 8 & 0xFF);
  btl_mon_fbx_road(gs, app, model, variant, slot, -2);
  const int32_t s = kEnemySlotBase + slot;
  // Scaling is asked for only when the load produced an object.
  if (model_object(gs, s) != 0) M_postScaleAnim(gs, s, kModelScale, kModelScale, kModelScale, kGrowSteps);
}

void zukan_mon_img_del(gameSystem& gs, GameLib&, int32_t slot) {
  if (slot < 0 || slot >= kEnemySlotCount) return;
  deleteGameObjectRec(gs, kEnemySlotBase + slot);
  deleteTexRec(gs, kEnemyTexBase + slot);
  deleteGameObject(gs, -1, -1);
  keep_read_tex_name_reset(gs);
}

}  // namespace game
