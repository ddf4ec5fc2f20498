/*
 * Lets the player pick a visited place on the world map and takes the party there for one item.
 * Opening the screen fills shop_item_list with destination rows, and the drawing, the taps and the
 * cursor all name a destination by its index in that list, kept in selOpt. genFlg tells whether
 * input goes to the destinations (0) or to the two answers of the question (1). A yes starts a
 * transition, and once that has ended the item is taken, the menus close and the map load is set
 * up. The buttons tested in the control step are requested while drawing.
 */
#include "ui/screens/warp_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/tables/world_map_tables.h"
#include "data/texts/option_texts.h"
#include "field/map/map_lookups.h"
#include "field/map/world_map_display.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/pictures.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/transitions.h"
#include "graphics/windows.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/screens/item_screen.h"
#include "ui/widgets/answer_buttons.h"

namespace game {

namespace {

constexpr int32_t kOpening = 3;  // steps of the fade-in
constexpr int32_t kAskYes = 0;
constexpr int32_t kMarkerButtons = 28;  // screen buttons 0-27 are the markers

// Taps count only while no direction or the decide key repeats.
constexpr int64_t kAskButtons = 0x3000;
// One bit for each marker button, starting at bit KEY_DIR_0. Built in 64 bits because 28 bits
// moved up that far no longer fit in 32.
constexpr int64_t kMarkerKeys = ((int64_t{1} << kMarkerButtons) - 1) << KEY_DIR_0;

// The map picture's scale and the scale of the party's mark on it.
constexpr float kPictureScale = 1.0f;
// Picture pixels per unit of map position, for world 0 and world 1. A place 400 units from the
// origin lands 21 pixels in on the first (400 * 4 / 75 = 21.3) and 23 on the second (400 * 4 / 69
// = 23.2).
constexpr float kMarkScale0 = 4.0f / 75.0f, kMarkScale1 = 4.0f / 69.0f;
constexpr int32_t kMapOrigin = 600;
// A stored -1, once read back as an unsigned 16-bit number.
constexpr int32_t kNoPosition = 0xFFFF;

// Transitions: out of the menu and into the destination.
constexpr int32_t kDepart = 14, kArrive = 13, kFadeTime = 10;

// Where the warp lands: the second world's map 33, sub-map 0, or map 0.
constexpr int32_t kWorld1Map = 33, kWorld1WarpMap = kWorld1Map * 4;
constexpr int8_t kFacingDown = 3;
constexpr int16_t kSceneWarp = 6;
constexpr int16_t kMapEffectWarp = 2;

// Vehicles: the state flags the map load places them by, and their kept
// positions.
constexpr int32_t kFlagShipState = save_flag::kMoveSwitch, kFlagAirshipState = save_flag::kMoveSwitch + 1;
constexpr int8_t kVehicleWaiting = 3;
constexpr int32_t kShipChar = 1, kAirshipChar = 2;
constexpr int32_t kShipPosVar = save_var::kStepPosition + 2;      // 253, 254
constexpr int32_t kAirshipPosVar = save_var::kPlayerStepOut + 1;  // 93, 94
constexpr int8_t kOnShip = 1, kAirshipFirst = 2, kAirshipLast = 4;

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kCentredOutlined = 5;
constexpr int32_t kMarkerPtn0 = 0;
constexpr int32_t kPlayerMarkPtn = 416;

constexpr std::string_view kPromptJa = "移動したい場所のマークをタップしてください。";
constexpr std::string_view kPromptEn = "Tap a position marker to move there.";
constexpr std::string_view kAskJa = "へ移動しますか？";
constexpr std::string_view kAskEn = " is the destination?";

const std::array<std::array<int16_t, 2>, kWarpRows>& destination_rows(int32_t world) {
  return world == 1 ? map_bit_tbl2 : map_bit_tbl;
}

// The destination row of list entry `n`, or -1 when there is none.
int32_t destination_at(const GameLib& app, int32_t n) {
  // Also covers the empty list: with mnuMax at 0 the cursor's entry 0 gives -1, so callers need no
  // check of their own.
  if (n < 0 || n >= app.mnuMax || n >= static_cast<int32_t>(app.shop_item_list.size())) return -1;
  const int32_t d = app.shop_item_list[static_cast<size_t>(n)];
  return d >= 0 && d < kWarpRows ? d : -1;
}

// The world point whose marker stands for destination row `d`, or -1.
int32_t point_of(int32_t d) {
  if (d < 0 || d >= static_cast<int32_t>(mini_map_town_point.size())) return -1;
  const int32_t p = mini_map_town_point[static_cast<size_t>(d)];
  return p >= 0 && p < kWorldPointCount ? p : -1;
}

// Points the shared list cursor at a new list of max entries with entry num selected. The
// destinations and the answers take turns with the same fields, so each change of genFlg to the
// other list has to come with a call of this, or sel_ctrl would go on counting over the old one.
void cursor(GameLib& app, int32_t max, int32_t num) {
  app.selVec = 1;
  app.selLoopMode = 0;
  app.selXlen = 1;
  app.selMax = max;
  app.selNum = num;
}

// Leaves the question and puts the cursor back on the destination it was asked about, since selOpt
// is untouched while the answers are up.
void to_destinations(GameLib& app) {
  app.genFlg = 0;
  cursor(app, app.mnuMax, app.selOpt);
}

// Acts on the current selection, whether a tap or the decide key made it. On the map it opens the
// question with yes selected; on the question, yes starts the departure and no returns to the map.
void decide(gameSystem& gs, GameLib& app) {
  if (app.genFlg == 0) {
    // Nothing to go to: the decide key waits for the back key.
    if (destination_at(app, app.selOpt) < 0) return;
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selAsk = kAskYes;
    app.genFlg = 1;
    cursor(app, 2, kAskYes);
    return;
  }
  snd_req_sub(gs, app, se::kDecide, 1);
  if (app.selAsk != kAskYes) {
    to_destinations(app);
    return;
  }
  app.genFlg = 0;
  // The warp does not happen here. The control step runs this transition and calls warp when the
  // kEfeEnded bit shows up.
  efe_set(gs, app, kDepart, kFadeTime, 0, 0, 0);
  app.sftKeyChg = soft::kNone;
}

// A tap on a screen button: true when it decides.
bool tapped(GameLib& app) {
  if ((app.joyCnt & keys::kHeld) != 0) return false;
  if (app.genFlg != 0) {
    if ((app.joyTrg & kAskButtons) == 0) return false;
    // The tapped button's number is the answer itself, so one tap both selects and confirms it.
    app.selAsk = get_sc_key_idx(app.joyTrg & kAskButtons);
    cursor(app, 2, app.selAsk);
    return true;
  }
  if ((app.joyTrg & kMarkerKeys) == 0) return false;
  const int32_t n = get_sc_key_idx(app.joyTrg & kMarkerKeys);
  // A button number past the end of the list is dropped before it can reach selOpt.
  if (destination_at(app, n) < 0) return false;
  app.selOpt = n;
  cursor(app, app.mnuMax, n);
  return true;
}

// Writes the current, the object and the old position alike, so that no difference between them is
// left over from the place before. A character number outside the array is ignored.
void place_char(GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (num < 0 || num >= static_cast<int32_t>(app.gchr_x.size())) return;
  const auto s = static_cast<size_t>(num);
  app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = static_cast<int16_t>(x);
  app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = static_cast<int16_t>(y);
}

// The party's vehicle comes along: the player, the vehicle and its kept
// position all go to the vehicle's point of the destination.
void carry_vehicle(GameLib& app, int32_t vehicle, int32_t pos_var, const std::array<int16_t, 2>& cell) {
  const int32_t x = cell[0] * grid::kCell, y = cell[1] * grid::kCell;
  place_char(app, app.plyIdx, x, y);
  place_char(app, vehicle, x, y);
  app.scr_hensu[static_cast<size_t>(pos_var)] = static_cast<int16_t>(x);
  app.scr_hensu[static_cast<size_t>(pos_var + 1)] = static_cast<int16_t>(y);
}

// The departure has faded out: one warp item goes, the whole menu closes and
// the map load takes the party to the destination.
void warp(gameSystem& gs, GameLib& app) {
  // Cleared before the menus close, because menu_item_warp_ret refuses to close the screen while
  // this flag is set.
  app.efe_draw_flg = 0;
  // Read before kill_menu_ret_all, as the list and its cursor are fields shared with other menus.
  // The lower bound of 0 keeps the table lookups below in range even if the entry has no
  // destination.
  const int32_t d = std::max(destination_at(app, app.selOpt), 0);
  const int32_t world = now_world_chk(gs, app);
  app.item_chk_cnt = 1;
  // Has to come before the menus close: menu_item_warp_ret sets use_item_num to -1, and the item
  // to take would be lost. The count is passed in item_chk_cnt, and the last argument 0 means
  // taking away.
  item_chk(gs, app, app.use_item_num, 0);
  kill_menu_ret_all(gs, app);

  const auto& cell = map_jump_pos_tbl[static_cast<size_t>(d)];
  set_phase(app.gamPha, pha::kMapLoad);
  app.worpPosX = cell[0] * grid::kCell;
  app.worpPosY = cell[1] * grid::kCell;
  app.worpMuki = kFacingDown;
  // Map numbers here are the map times 4 plus the sub-map, so map 33, sub-map 0 is 132, while
  // kMapNameIndex below takes the plain 33.
  app.worpMap = world == 1 ? kWorld1WarpMap : 0;
  app.scr_hensu[save_var::kMapNameIndex] = static_cast<int16_t>(world == 1 ? kWorld1Map : 0);
  app.worpFlg = 2;
  app.scr_hensu[save_var::kSceneEnd] = kSceneWarp;
  efe_set(gs, app, kArrive, kFadeTime, 0, 0, 0);
  app.map_effect_mode = kMapEffectWarp;

  // Kept in a local because both vehicle tests need the old value and the flag is reset further
  // down.
  const int8_t travel = app.scr_flg[save_flag::kTravel];
  // The ship comes along in world 1 if it was already placed somewhere or if the party is aboard
  // it now. The airship below follows the same rule in world 0, where travel values 2 to 4 count
  // as being aboard.
  if (world == 1 && (app.scr_flg[save_flag::kVehicleSwitch] != 0 || travel == kOnShip)) {
    app.scr_flg[kFlagShipState] = kVehicleWaiting;
    app.scr_flg[save_flag::kVehicleSwitch] = 1;
    carry_vehicle(app, kShipChar, kShipPosVar, ship_jump_pos_tbl[static_cast<size_t>(d)]);
  }
  if (world == 0 &&
      (app.scr_flg[save_flag::kVehicleSwitch2] != 0 || (travel >= kAirshipFirst && travel <= kAirshipLast))) {
    // The height offset and its speed are dropped, so the airship does not carry a half-finished
    // climb or descent into the new map.
    app.air_ship_ofy = 0;
    app.air_ship_addy = 0;
    app.scr_flg[kFlagAirshipState] = kVehicleWaiting;
    app.scr_flg[save_flag::kVehicleSwitch2] = 1;
    carry_vehicle(app, kAirshipChar, kAirshipPosVar, air_ship_jump_pos_tbl[static_cast<size_t>(d)]);
  }
  app.scr_flg[save_flag::kTravel] = 0;
  app.scr_flg[save_flag::kWarpMenu] = 0;
  gs.shared_data->key_spr_not_draw = 0;
}

// Pattern `ptn` centred on (x, y) at opacity `alpha` %.
void mark(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t alpha) {
  const int32_t w = get_ptn_width(gs, app, ptn);
  const int32_t h = get_ptn_height(gs, app, ptn);
  draw_ptn_sub2(gs, app, ptn, x - w / 2, y - h / 2, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
}

// The marker of every listed destination the party has visited, its name
// and its screen button (the list entry's number).
void markers_draw(gameSystem& gs, GameLib& app) {
  const auto& offsets = gs.japan ? world_point_str_pos_tbl : e_world_point_str_pos_tbl;
  const bool pad = app.sys_save[sys_byte::kPadCursor] != 0;
  const float scale = app.map_scale_f;
  __setColor(gs, app, kWhite);
  // Held at 0 while the marker buttons are requested and set to 1 after the loop. A return placed
  // in between would leave it at 0 for later button requests.
  app.sys_key_req_hosei_flg = 0;
  int32_t k = 0;
  for (int32_t i = 0; i < kWorldPointCount; ++i) {
    const auto& p = world_point_tbl[static_cast<size_t>(i)];
    if (!world_point_visited(app, i) || p[world_point::kX] < 0 || p[world_point::kY] < 0) continue;
    // Finds the list entry whose marker is point i. Starting at k, the number of markers drawn so
    // far, relies on the list following the order of the world points: after three markers the
    // search begins at entry 3, and an entry standing earlier would not be found.
    int32_t n = k;
    while (n < app.mnuMax && point_of(destination_at(app, n)) != i) ++n;
    if (n >= app.mnuMax) continue;
    const int32_t x = kWorldMapLeft + static_cast<int32_t>(static_cast<float>(p[world_point::kX]) * scale);
    const int32_t y = static_cast<int32_t>(static_cast<float>(p[world_point::kY]) * scale);
    const int32_t kind = p[world_point::kKind];
    // A kind outside the colour table falls back to its first pattern.
    const int32_t ptn = kind >= 0 && kind < static_cast<int32_t>(point_col_tb.size())
                            ? point_col_tb[static_cast<size_t>(kind)]
                            : point_col_tb[kMarkerPtn0];
    // With the pad cursor switched on, the selected marker takes a varying opacity; the others
    // stay at 100.
    mark(gs, app, ptn, x, y, pad && n == app.selOpt ? icade_col_par_get_sub(gs, app, 1) : 100);
    if (p[world_point::kName] != 0) {
      const auto& o = offsets[static_cast<size_t>(i)];
      drawString_sub(gs, app, text_of(gs.japan, mini_map_str, e_mini_map_str, i), x + o[0], y + o[1],
                     kCentredOutlined);
    }
    // Entries from 28 on are still drawn and can be reached with the direction keys, but get no
    // button to tap.
    if (n < kMarkerButtons) {
      // The touch area is twice the marker's size in both directions and centred on it. A marker
      // of 24 by 30 at (100, 80) can be tapped from 76 to 124 across and from 50 to 110 down.
      const int32_t w = get_ptn_width(gs, app, ptn), h = get_ptn_height(gs, app, ptn);
      sys_key_req(gs, KEY_DIR_0 + n, x - w, y - h, 2 * w, 2 * h, KEY_DRAW_PROC, KEY_ON_PROC);
    }
    ++k;
  }
  app.sys_key_req_hosei_flg = 1;
}

// The mark of the place last left on the world map.
void position_draw(gameSystem& gs, GameLib& app) {
  // Read as unsigned, so positions above 32767 survive their 16-bit storage and the stored -1
  // turns into kNoPosition.
  const int32_t vx = static_cast<uint16_t>(app.scr_hensu[save_var::kStepPosition]);
  const int32_t vy = static_cast<uint16_t>(app.scr_hensu[save_var::kStepPosition + 1]);
  if (vx == kNoPosition || vy == kNoPosition) return;
  const float s = app.map_scale_f2;
  mark(gs, app, kPlayerMarkPtn, kWorldMapLeft + static_cast<int32_t>(static_cast<float>(vx - kMapOrigin) * s),
       static_cast<int32_t>(static_cast<float>(vy - kMapOrigin) * s), 100);
}

void question_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 267, gs.screen_width, 108, 16);
  __setColor(gs, app, kWhite);
  // The place's name and the question, in a buffer of the step's own.
  std::array<char, 160> buf{};
  size_t len = 0;
  auto put = [&](std::string_view s) {
    // Copies no more than the room left in the buffer, so a long name shortens the text instead of
    // running past the end. No terminator is needed, as the text is passed on with its length.
    const size_t n = std::min(s.size(), buf.size() - len);
    std::copy_n(s.begin(), n, buf.begin() + static_cast<std::ptrdiff_t>(len));
    len += n;
  };
  const int32_t point = point_of(destination_at(app, app.selOpt));
  if (point >= 0) put(text_of(gs.japan, mini_map_str, e_mini_map_str, point));
  put(gs.japan ? kAskJa : kAskEn);
  drawStringCenter(gs, std::string_view(buf.data(), len), 480, 280);
  // The answers take screen buttons 0 and 1, the same numbers as the first two markers; genFlg
  // decides which meaning a tap has.
  draw_answer_buttons(gs, app, 320, 349, 14, app.selAsk, app.sys_save[sys_byte::kPadCursor] != 0, KEY_DIR_0);
}

}  // namespace

// Expects now_world_chk to know the current world, and loads that world's picture, scale and
// destinations. The picture stays loaded until menu_item_warp_ret deletes it.
void menu_item_warp_init(gameSystem& gs, GameLib& app) {
  app.selOpt = 0;
  app.genFlg = 0;
  app.genCnt = kOpening;
  app.mnuMax = 0;
  const int32_t world = now_world_chk(gs, app) == 1 ? 1 : 0;
  world_map_picture_load(gs, app, world);
  app.map_scale_f = kPictureScale;
  app.map_scale_f2 = world == 1 ? kMarkScale1 : kMarkScale0;
  const auto& rows = destination_rows(world);
  for (int32_t d = 0; d < kWarpRows; ++d) {
    // A row can name up to two world points, and one visited point is enough to list it. The break
    // keeps a row with both visited from appearing twice, so shop_item_list needs room for at most
    // kWarpRows entries. If rows 1 and 2 qualify but row 0 does not, the list is {1, 2} and selOpt
    // 1 means row 2.
    for (const int16_t n : rows[static_cast<size_t>(d)]) {
      if (n < 0 || !world_point_visited(app, n)) continue;
      app.shop_item_list[static_cast<size_t>(app.mnuMax++)] = static_cast<int16_t>(d);
      break;
    }
  }
  // Set after the loop, when mnuMax holds the final count.
  cursor(app, app.mnuMax, 0);
  add_menu(gs, menu_item_warp_ctrl, menu_item_draw, menu_item_warp_ret);
}

void menu_item_warp_ctrl(gameSystem& gs, GameLib& app) {
  // Input is ignored during the opening steps while the map fades in.
  if (app.genCnt > 0) {
    --app.genCnt;
    return;
  }
  // Once the departure runs, neither taps nor keys are looked at, so the destination cannot change
  // under it.
  if (app.efe_draw_flg != 0) {
    disp_efe_ctrl(gs, app);
    if ((app.efe_draw_flg & kEfeEnded) != 0) warp(gs, app);
    return;
  }
  bool go = tapped(app);
  if (!go && (app.joyTrg & _KEY_DIR_SELECT) != 0) go = true;
  // A step that decides does not move the cursor as well: decide may just have pointed it at the
  // other list.
  if (go) {
    decide(gs, app);
    return;
  }
  if (app.genFlg != 0) {
    app.selAsk = sel_ctrl(gs, app);
  } else {
    app.selOpt = sel_ctrl(gs, app);
  }
}

// The back action, which undoes one level at a time: it is refused during the departure, closes
// the question if one is open, and otherwise closes the screen.
void menu_item_warp_ret(gameSystem& gs, GameLib& app) {
  // The departure has begun: the warp goes on.
  if (app.efe_draw_flg != 0) {
    gs.menu_ret_snd_cancel_flg = 1;
    return;
  }
  if (app.genFlg != 0) {
    to_destinations(app);
    return;
  }
  image_delete(gs, app, kWorldMapImage);
  app.use_item_num = -1;
  // Clearing this bit ends the overlay drawing, which needs the picture deleted above.
  app.mnuFlg &= ~mnu::kWarpItem;
  kill_menu(gs);
}

void menu_item_warp_draw(gameSystem& gs, GameLib& app) {
  setFont(gs, app, 36);
  __setColor(gs, app, kWhite);
  drawStringCenter(gs, app.menu_title, 480, 45);
  // The markers, the prompt and the question set no font themselves and rely on this one.
  setFont(gs, app, 26);
  if (app.genCnt >= kOpening) return;
  const int32_t g = std::max(app.genCnt, 0);
  // The dark veil and the picture come in together. With genCnt at 2 the veil's alpha is 76 and
  // the picture's opacity 30, at 1 they are 153 and 60, and at 0 they settle at 178 and 100.
  const uint32_t veil = g == 0 ? 0xB2u : static_cast<uint32_t>((kOpening - g) * 7650 / 100);
  fillRectRGB(gs, app, 0, 0, screen::kWidth, screen::kHeight, veil << 24, 0, 0);
  SprReqSubF(gs, image_texture(gs, kWorldMapImage), kWorldMapLeft, 0, -1, 0, 0, 0, 0, 0, app.map_scale_f,
             app.map_scale_f, 0, 0, 0, g == 0 ? 100 : 90 - 30 * g, 100);
  markers_draw(gs, app);
  position_draw(gs, app);
  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, 30, 0x000000, 0x000000, 100, 0, 0);
  __setColor(gs, app, kWhite);
  drawString_sub(gs, app, gs.japan ? kPromptJa : kPromptEn, 480, 8, kCentredOutlined);
  if (app.genFlg != 0) question_draw(gs, app);
  // Drawn last so that the transition covers the map and everything on it.
  if (app.efe_draw_flg != 0) efe_draw(gs, app);
}

}  // namespace game
