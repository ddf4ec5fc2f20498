/*
 * Draws the world map one frame at a time from the save arrays and the world point tables.
 * world_map_show_init has to run first: it sets selEqu and map_scale and loads the picture into
 * the image slot that world_map_show then draws. Places and destinations come from tables already
 * in picture units, while the vehicle and player marks are map pixels that world_map_screen_pos
 * converts with map_scale. zukan_jump_flg picks the mode in both steps: 0 gives the party's map
 * with destinations and legend, anything else ends the frame with the habitat view.
 */
#include "field/map/world_map_display.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/world_map_tables.h"
#include "data/texts/option_texts.h"
#include "field/map/map_lookups.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/pictures.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kPictureSet0 = 11, kPictureSet1 = 36;
// Subtracted from both coordinates before scaling, so smaller positions land left of or above the
// picture.
constexpr int32_t kMapOrigin = 600;  // the map pixel at the picture's edge
constexpr int32_t kSkyTop = 0x3F00DE;
constexpr int32_t kCentredOutlined = 5;
// What pos_var gives for a stored -1; the player mark is left out when either coordinate holds it.
constexpr int32_t kNoPosition = 0xFFFF;
constexpr int32_t kOnShip = 1, kInAirship = 2;
constexpr int32_t kShipPtn = 65, kAirshipPtn = 66, kPlayerPtn = 416, kDestinationPtn = 418;
// The third row drawn has its mark at y 138 + 2 * 80 = 298 and its text at 318.
constexpr int32_t kLegendX = 858, kLegendTop = 138, kLegendStep = 80, kLegendTextDrop = 20;
constexpr int32_t kBarX = 300, kBarY = 2, kBarW = 360, kBarH = 30,
                  kBarFade = 40;  // the habitat view's title bar
constexpr int32_t kHomePtn = 121, kHomeColumn = 3, kPulseEnd = 60;
constexpr int32_t kAirshipLegendPage = 180;   // save variable 21 from which the airship is known
constexpr int32_t kShipLegendProgress = 240;  // save variable 22 from which the ship is known
constexpr int32_t kAirshipPos = save_var::kPlayerStepOut + 1;  // 93, 94: the airship on the first world
constexpr int32_t kShipPos = save_var::kStepPosition + 2;      // 253, 254: the ship on the second

// A save variable as the unsigned 16 bits the positions are kept in.
int32_t pos_var(const GameLib& app, int32_t n) {
  // The cast keeps the low 16 bits, so a position of 32768 or more stays positive.
  return static_cast<uint16_t>(app.scr_hensu[static_cast<size_t>(n)]);
}

// Pattern `ptn` centred on (x, y) at 100 %.
void mark(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y) {
  const int32_t w = get_ptn_width(gs, app, ptn);
  const int32_t h = get_ptn_height(gs, app, ptn);
  draw_ptn_sub2(gs, app, ptn, x - w / 2, y - h / 2, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
}

// The mark of the map position held in save variables n and n + 1.
void map_mark(gameSystem& gs, GameLib& app, int32_t ptn, int32_t n) {
  // With a map_scale of 0 or below the conversion fails and the mark is left out instead of
  // landing at (0, 0).
  int32_t x = 0, y = 0;
  if (world_map_screen_pos(pos_var(app, n), pos_var(app, n + 1), app.map_scale, x, y))
    mark(gs, app, ptn, x, y);
}

// Which world the shown picture belongs to by the rule the vehicle and
// player marks follow: the habitat request's world, or the party's own.
bool shows_world(gameSystem& gs, GameLib& app, int32_t world) {
  // Requests count the worlds from 1, so request 2 shows world 1.
  if (app.zukan_jump_flg == 0) return now_world_chk(gs, app) == world;
  return app.zukan_jump_flg == world + 1;
}

int32_t destination_ptn(const GameLib& app) {
  // The parity changes every third count: 0 to 2 give pattern 418, 3 to 5 give 419.
  return kDestinationPtn + ((app.sysTim / 3) & 1);
}

void places(gameSystem& gs, GameLib& app) {
  // Index i ties together the visited bit, the table row, the name offset and the name text, so
  // these tables must keep the same order.
  const auto& offsets = gs.japan ? world_point_str_pos_tbl : e_world_point_str_pos_tbl;
  for (int32_t i = 0; i < kWorldPointCount; ++i) {
    const auto& p = world_point_tbl[static_cast<size_t>(i)];
    if (!world_point_visited(app, i) || p[world_point::kX] < 0 || p[world_point::kY] < 0) continue;
    if (p[world_point::kWorld] != app.selEqu) continue;
    const int32_t x = p[world_point::kX] + kWorldMapLeft, y = p[world_point::kY];
    const int32_t kind = p[world_point::kKind];
    // A kind outside the table draws no mark, but the name below is still written.
    if (kind >= 0 && kind < static_cast<int32_t>(point_col_tb.size()))
      mark(gs, app, point_col_tb[static_cast<size_t>(kind)], x, y);
    if (p[world_point::kName] != 0) {
      const auto& d = offsets[static_cast<size_t>(i)];
      drawString_sub(gs, app, text_of(gs.japan, mini_map_str, e_mini_map_str, i), x + d[0], y + d[1],
                     kCentredOutlined);
    }
  }
}

void destinations(gameSystem& gs, GameLib& app) {
  // One bit per world point, bit i for point i. Visits are not asked, so a destination blinks
  // before the party has ever been there.
  const int64_t next = get_map_next_dest(gs, app);
  if (next == 0) return;
  for (int32_t i = 0; i < kWorldPointCount; ++i) {
    const auto& p = world_point_tbl[static_cast<size_t>(i)];
    if (((next >> i) & 1) == 0 || p[world_point::kWorld] != app.selEqu) continue;
    // A point without a place on the picture has nowhere to blink.
    if (p[world_point::kX] < 0 || p[world_point::kY] < 0) continue;
    mark(gs, app, destination_ptn(app), p[world_point::kX] + kWorldMapLeft, p[world_point::kY]);
  }
}

void legend_draw(gameSystem& gs, GameLib& app) {
  const int32_t world = now_world_chk(gs, app);
  // Counts only the rows drawn, so an entry left out leaves no gap.
  int32_t k = 0;
  for (int32_t e = 0; e < kLegendCount; ++e) {
    // The vehicle rows ask the party's world and a save variable, not the switches the marks on
    // the picture ask, so a row can show while its mark does not.
    if (e == map_legend::kShip &&
        !(world == 1 && app.scr_hensu[save_var::kStoryProgress] >= kShipLegendProgress))
      continue;
    if (e == map_legend::kAirship &&
        !(world == 0 && app.scr_hensu[save_var::kMemoPage] >= kAirshipLegendPage))
      continue;
    const auto& entry = world_map_legend_tbl[static_cast<size_t>(e)];
    const int32_t ptn = e == map_legend::kDestination ? destination_ptn(app) : entry.ptn;
    const int32_t y = kLegendTop + kLegendStep * k;
    mark(gs, app, ptn, kLegendX, y);
    drawString_sub(gs, app, gs.japan ? entry.ja : entry.en, kLegendX, y + kLegendTextDrop, kCentredOutlined);
    ++k;
  }
}

}  // namespace

bool world_map_screen_pos(int32_t vx, int32_t vy, int32_t scale, int32_t& x, int32_t& y) {
  if (scale <= 0) return false;
  // The scale is 16.16, so the factor 65536 cancels its fraction: at kWorldMapScale0 a vx of 2475
  // gives 1875 / 18.75 = 100, and x becomes 260. In 32 bits the product would overflow from a
  // distance of 32768 on.
  x = static_cast<int32_t>((int64_t{vx} - kMapOrigin) * 65536 / scale) + kWorldMapLeft;
  y = static_cast<int32_t>((int64_t{vy} - kMapOrigin) * 65536 / scale);
  return true;
}

void world_map_show_init(gameSystem& gs, GameLib& app) {
  // Cleared first, so a request outside 0 to 2 leaves the first world selected; it also keeps the
  // old map_scale.
  app.selEqu = 0;
  const int32_t req = app.zukan_jump_flg;
  int32_t world = -1;
  if (req == 0) {
    world = now_world_chk(gs, app);
  } else if (req == 1 || req == 2) {
    world = req - 1;
  }
  if (world == 0) {
    app.map_scale = kWorldMapScale0;
  } else if (world == 1) {
    app.map_scale = kWorldMapScale1;
    app.selEqu = 1;
  }
  world_map_picture_load(gs, app, world);
}

void world_map_picture_load(gameSystem& gs, GameLib& app, int32_t world) {
  // Needed because the choice below would take any other number for the second world.
  if (world != 0 && world != 1) return;
  image_ptn_set_name_png(gs, app, "set", kWorldMapImage, {}, -1, world == 0 ? kPictureSet0 : kPictureSet1,
                         kNoPalette);
}

bool world_point_visited(GameLib& app, int32_t point) {
  return sint_bit_get(app, app.scr_hensu, save_var::kWarpVisited, save_var::kWarpVisitedWords, point + 1) !=
         0;
}

void world_map_show(gameSystem& gs, GameLib& app) {
  __setColor(gs, app, 0xFFFFFF);
  setHutiColor(gs, app, 0x000000);
  // Starts at -screen_ofx because x 0 is not the left edge of a wider screen.
  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, kSkyTop, 0x000000, 100,
                       100, 0);
  java__drawImageNum(gs, kWorldMapImage, kWorldMapLeft, 0);

  places(gs, app);
  if (shows_world(gs, app, 1) && app.scr_flg[save_flag::kVehicleSwitch] != 0 &&
      app.scr_flg[save_flag::kTravel] != kOnShip)
    map_mark(gs, app, kShipPtn, kShipPos);
  if (shows_world(gs, app, 0) && app.scr_flg[save_flag::kVehicleSwitch2] != 0 &&
      app.scr_flg[save_flag::kTravel] != kInAirship)
    map_mark(gs, app, kAirshipPtn, kAirshipPos);
  // In the habitat view the player appears only when the request names the party's own world.
  if ((app.zukan_jump_flg == 0 || app.zukan_jump_flg == now_world_chk(gs, app) + 1) &&
      pos_var(app, save_var::kStepPosition) != kNoPosition &&
      pos_var(app, save_var::kStepPosition + 1) != kNoPosition)
    map_mark(gs, app, kPlayerPtn, save_var::kStepPosition);

  if (app.zukan_jump_flg != 0) {
    world_map_habitat_draw(gs, app);
    return;
  }
  destinations(gs, app);
  legend_draw(gs, app);
}

void world_map_habitat_draw(gameSystem& gs, GameLib& app) {
  // The title bar: half-black, fading out at both ends, with the world's name.
  fillRectGradationRGB(gs, app, kBarX - kBarFade, kBarY, kBarFade, kBarH, 0x000000, 0x000000, 0, 50, 1);
  // Alpha 0x7F is about half, which meets the 50 at the inner ends of the two gradients.
  fillRectRGB(gs, app, kBarX, kBarY, kBarW, kBarH, 0x7F000000u, 0, 0);
  fillRectGradationRGB(gs, app, kBarX + kBarW, kBarY, kBarFade, kBarH, 0x000000, 0x000000, 50, 0, 1);
  __setColor(gs, app, 0xFFFFFF);
  const size_t world = app.selEqu == 1 ? 1 : 0;
  drawStringCenter(gs, gs.japan ? world_name_str[world] : e_world_name_str[world], screen::kCentreX, 3);

  // The monster's home, pulsing: growing from 40 % and fading out past 31.
  const int32_t h = app.monster_dat_tbl[0][kHomeColumn];
  // The title bar is already drawn; a habitat outside the table leaves out only the mark, and
  // genFlg keeps its value.
  if (h < 0 || h >= kHabitatCount) return;
  const auto& p = seisoku_point_tbl[static_cast<size_t>(h)];
  // genFlg runs from 0 to 60, so the zoom runs from 40 to 100 %.
  const int32_t zoom = app.genFlg + 40;
  // At genFlg 32 this gives 220 - 128 = 92; at 60 it would be -20 and is held at 0.
  const int32_t alpha = app.genFlg < 31 ? 100 : std::max(0, 220 - 4 * app.genFlg);
  const int32_t w = get_ptn_width(gs, app, kHomePtn) * zoom / 100;
  const int32_t hh = get_ptn_height(gs, app, kHomePtn) * zoom / 100;
  draw_ptn_sub2(gs, app, kHomePtn, p[0] + kWorldMapLeft - w / 2, p[1] - hh / 2, zoom, zoom, 0, alpha, 100, 0,
                0, 0, 0, 0, 0);
  // Steps 0, 4 ... 60 and then restarts, 16 frames a pulse. A second call in the same frame would
  // double the speed.
  app.genFlg = static_cast<int8_t>(app.genFlg + 4 > kPulseEnd ? 0 : app.genFlg + 4);
}

}  // namespace game
