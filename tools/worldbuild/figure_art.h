// The party's battle pictures, drawn by the builder: a figure in profile,
// facing left (toward the enemies), in the sixteen poses the battle shows by
// texture offset.
//
// A sheet is 4 x 4 cells of kCellW x kCellH pixels, cell c at column c % 4,
// row c / 4: 0-2 idle, 3 guarding, 4-5 waiting, 6-7 casting, 8 victory,
// 9 hurt, 10 knocked out, 11 weak, 12-15 attacking.  A strip is the attack
// pictures 12, 13, ... side by side.  Every cell keeps a clear margin, so
// the corners of a picture (which a hidden material samples) are
// transparent and no cell bleeds into the next.
#pragma once

#include <string>

#include "pictures.h"

namespace worldbuild {

inline constexpr int kCellW = 80;
inline constexpr int kCellH = 100;
inline constexpr int kFigureCells = 16;

// How a party member looks.  Colours are straight RGBA.
struct FigureLook {
  Rgba skin{1, 0.85f, 0.7f, 1}, hair{0.4f, 0.25f, 0.1f, 1}, coat{0.3f, 0.4f, 0.8f, 1},
      coat2{0.2f, 0.2f, 0.3f, 1}, trim{0.9f, 0.3f, 0.2f, 1}, shoe{0.3f, 0.2f, 0.1f, 1},
      hatc{0.5f, 0.5f, 0.6f, 1}, hatb{0.9f, 0.8f, 0.3f, 1}, glow{0.6f, 0.9f, 1, 1};
  std::string hs = "short";   // short spiky long bun
  std::string low = "legs";   // legs skirt
  std::string hat = "none";   // none wizard helmet horned hood bandana
  std::string gear = "none";  // none sword staff axe bow dagger spear
  int line = 0;
};

bool figure_hair_known(const std::string& s);
bool figure_low_known(const std::string& s);
bool figure_hat_known(const std::string& s);
bool figure_gear_known(const std::string& s);

Image draw_figure_cell(const FigureLook& look, int cell);
Image draw_figure_sheet(const FigureLook& look);
Image draw_figure_strip(const FigureLook& look, int cells);
// A soft dark ellipse filling a size x size picture.
Image draw_shadow_picture(int size);

}  // namespace worldbuild
