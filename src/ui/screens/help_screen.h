// The help screen: nine topics, each a page of text with pictures, from the
// title and the camp menu.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// The camp menu's Help entry (and the title's HELP through phase 14).
void menu_help_init(gameSystem& gs, GameLib& app);
void menu_help_ctrl(gameSystem& gs, GameLib& app);
void menu_help_draw(gameSystem& gs, GameLib& app);
// The back key on the camp menu: a page goes back to the topics, the
// topics back to the camp menu.
void menu_help_ret(gameSystem& gs, GameLib& app);
// Game phases 14 and 18 of the title path: the help screen.
void title_help_phase(gameSystem& gs, GameLib& app);

// One help line read for drawing.  `marks` is the run of picture marks at
// its start, four characters each ("#NNN", NNN a row of help_ptn_tbl);
// the text goes from x (or centred on x 450) in colour `colour` (-1 white).
// A mark that does not read (a row past the table, a "$" without its
// closing "$" or without a number in between, a colour digit outside 0-3)
// ends the reading: the rest from it is plain text.
struct HelpLine {
  std::string_view marks;
  int32_t x = 463;
  int32_t colour = -1;
  bool centred = false;
  std::string_view text;
};
HelpLine help_line_read(std::string_view line);
// The picture row of mark `i` of `marks`.
int32_t help_mark_row(std::string_view marks, int32_t i);
// The scroll position of a page's last view: 14 of its lines of 24 units
// show, so a page of 14 lines or fewer has 0.
int32_t help_bottom(int32_t lines);
// RGB of colour mark 0-3.
int32_t help_colour(int32_t d);

}  // namespace game
