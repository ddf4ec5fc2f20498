#include "ui/widgets/menu_bust.h"

#include <array>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "state/save_values.h"

namespace game {

namespace {

struct Anchor {
  int32_t x, y;
};
// Per character: the first of the nine views and of the nine overlays cut
// from its bust sheet, and where the face and the mouth sit on that sheet.
struct BustSheet {
  int32_t view, overlay;
  Anchor face, mouth;
};
constexpr std::array<BustSheet, 5> kBusts{{
    {451, 460, {80, 55}, {109, 95}},
    {469, 478, {88, 57}, {115, 95}},
    {487, 496, {81, 43}, {103, 85}},
    {505, 514, {89, 62}, {118, 100}},
    {523, 532, {91, 59}, {122, 97}},
}};
constexpr int32_t kViews = 9;
constexpr int32_t kDownBattle = 9, kDownLimit = 10;  // views 8 and 7 at half brightness
constexpr int32_t kExpressions = 4;
constexpr int32_t kFondFirst = 6;   // overlays 6-8: the fond faces
constexpr int32_t kMouthFirst = 2;  // overlays 3-5 by expression 1-3
constexpr int32_t kFondAbove = 80;
constexpr int32_t kAffectionVar = 38;  // + c, characters 1-4

}  // namespace

int32_t chr_affection_get(const GameLib& app, int32_t chr) {
  if (chr < 1 || chr >= static_cast<int32_t>(kBusts.size())) return -1;
  return hensu_get(app, kAffectionVar + chr);
}

void menu_bup_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t chr, int32_t mode,
                       int32_t hyoujyou, int32_t tenmetu) {
  if (chr < 0 || chr >= static_cast<int32_t>(kBusts.size())) return;
  const BustSheet& b = kBusts[static_cast<size_t>(chr)];
  // The sheets are freed with the menus; a bust asked for meanwhile is left out.
  if (ptn_picture(gs, app, b.view).tex == -1) return;
  int32_t view = mode, bright = 100;
  if (mode == kDownBattle || mode == kDownLimit) {
    view = mode == kDownBattle ? 8 : 7;
    bright = 50;
  } else if (tenmetu == 1) {
    bright = 150 - icade_col_par_get_sub(gs, app, 1);
  }
  if (view < 0 || view >= kViews) return;
  if (hyoujyou < 0 || hyoujyou >= kExpressions) hyoujyou = 0;
  const int32_t ptn = b.view + view;
  draw_ptn_sub2(gs, app, ptn, x, y, 100, 100, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  // Overlays are placed on the sheet, so take off where this view is cut.
  const PtnPicture cut = ptn_picture(gs, app, ptn);
  auto overlay = [&](int32_t e, Anchor at) {
    draw_ptn_sub2(gs, app, b.overlay + e, x + at.x - cut.x, y + at.y - cut.y, 100, 100, 0, 100, bright, 0, 0,
                  0, 0, 0, 0);
  };
  int32_t e = hyoujyou - 1;
  const bool in_battle = app.battle_flg || app.gamPha == pha::kBattle;
  if (chr != 0 && !in_battle && chr_affection_get(app, chr) > kFondAbove)
    e = hyoujyou == 0 ? kFondFirst : hyoujyou + kFondFirst - 1;
  if (e >= 0) overlay(e, b.face);
  if (hyoujyou != 0) overlay(hyoujyou + kMouthFirst, b.mouth);
}

}  // namespace game
