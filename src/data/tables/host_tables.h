// Constant tables of the frame host, the drawing code and the input code:
// the loading step lists, the logo timing, the text and fill colours, the
// title background's movement, the keys of a keyboard-style pad, the
// on-screen pad's layout, and the pattern rectangle lists of the system,
// title and cloud image sets with the slot and first pattern each goes to.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/records.h"

namespace game {

// Loading step lists, one step code a game step: 0 at start-up, 1 for a map
// load.  Codes: 1 start the clock, 2 / 3 / 7 / 9 the loading bar's stages
// (3 also loads the fonts and character images), 8 wait for the map load,
// 4 end once the spinner has finished its turn.
extern const std::array<std::span<const int8_t>, 2> get_res_mode_tbl;

// Frames a logo stays, and the game phase entered after the last logo.
extern const std::array<int32_t, 1> logo_cnt_tim;
extern const std::array<int32_t, 1> logo_pha_chg;

// Text colours by text colour number, and the fill and transition colours
// by colour number; 0xRRGGBB.
extern const std::array<int32_t, 5> str_col_tbl;
extern const std::array<int32_t, 15> col_tbl;

// The title background: y of the four cloud rows, and the three speeds.
extern const std::array<int16_t, 4> title_bg_y_tbl;
extern const std::array<int32_t, 3> title_bg_spd_tbl;

// A keyboard-style pad: the key masks each button row 0-10 may produce, of
// which the screen chooses one a step where the row offers more; -2 and -3
// are codes the pad logic handles itself.
extern const std::array<std::array<int64_t, 4>, 11> icade_joy_tbl;

// The on-screen pad's parts, and the parts that move with parts 9 and 10
// when they are dragged (each list ends at -1).
extern const std::array<int16_t, 2> rendou_tbl_L;
extern const std::array<int16_t, 6> rendou_tbl_R;
extern const std::array<KeyPos, 11> key_pos_tbl;

// Pattern rectangle lists: x, y, width and height of each pattern in its
// sheet, four shorts a pattern in pattern order.  The sample-world builder
// writes them, with the sheets, into data/tables/pattern_rects.cpp.
extern const std::array<int16_t, 305 * 4> sys00_ptn;    // the common interface parts
extern const std::array<int16_t, 130 * 4> sys01_ptn;    // the labels, Japanese
extern const std::array<int16_t, 130 * 4> e_sys01_ptn;  // the labels, English
extern const std::array<int16_t, 10 * 4> sys03_ptn;     // the large gauge
extern const std::array<int16_t, 1 * 4> title_new_ptn;  // the title logo
extern const std::array<int16_t, 3 * 4> kumo00_ptn;     // field clouds
extern const std::array<int16_t, 3 * 4> kumo01_ptn;     // world-map clouds
extern const std::array<int16_t, 1 * 4> kumo02_ptn;     // the mist of the overlay areas
extern const std::array<int16_t, 1 * 4> kumo03_ptn;     // the title's cloud
extern const std::array<int16_t, 33 * 4> bup00_ptn;     // the bust of speaker 0, Zack
extern const std::array<int16_t, 32 * 4> bup01_ptn;     // the bust of speaker 1, Stella
extern const std::array<int16_t, 34 * 4> bup02_ptn;     // the bust of speaker 2, Felix
extern const std::array<int16_t, 33 * 4> bup03_ptn;     // the bust of speaker 3, Uriel
extern const std::array<int16_t, 32 * 4> bup04_ptn;     // the bust of speaker 4, Celine
extern const std::array<int16_t, 33 * 4> bup05_ptn;     // the bust of speaker 5, Lars
extern const std::array<int16_t, 33 * 4> bup06_ptn;     // the bust of speaker 6, Julius
extern const std::array<int16_t, 32 * 4> bup07_ptn;     // the bust of speaker 7, Vanessa
extern const std::array<int16_t, 32 * 4> bup08_ptn;     // the bust of speaker 8, Shannon
extern const std::array<int16_t, 33 * 4> bup09_ptn;     // the bust of speaker 9, Luna
extern const std::array<int16_t, 33 * 4> bup10_ptn;     // the bust of speaker 10, Elyse
// The menu busts of characters 0-4: nine views of one small drawing, then
// nine expression and mouth overlays.
extern const std::array<int16_t, 18 * 4> st_bup00_ptn;  // Zack
extern const std::array<int16_t, 18 * 4> st_bup01_ptn;  // Stella
extern const std::array<int16_t, 18 * 4> st_bup02_ptn;  // Felix
extern const std::array<int16_t, 18 * 4> st_bup03_ptn;  // Uriel
extern const std::array<int16_t, 18 * 4> st_bup04_ptn;  // Celine

// Where a rectangle list is cut: its image set (root and number; with
// `english` set the English set, "e" + root, is taken outside Japanese), the
// image slot the set goes to and the pattern number of its first rectangle.
struct PtnSet {
  std::span<const int16_t> ptn;
  std::string_view root;
  int16_t num = 0;
  bool english = false;
  int16_t slot = 0;
  int16_t base = 0;
  // The number of patterns the list cuts.
  constexpr int count() const { return static_cast<int>(ptn.size() / 4); }
};

extern const PtnSet sys00_set;
extern const PtnSet sys01_set;
extern const PtnSet e_sys01_set;
extern const PtnSet sys03_set;
extern const PtnSet title_new_set;
extern const PtnSet kumo00_set;
extern const PtnSet kumo01_set;
extern const PtnSet kumo02_set;
extern const PtnSet kumo03_set;
// The speakers' busts: body, eyes, mouths, blushing eyes and extra parts.
extern const PtnSet bup00_set;
extern const PtnSet bup01_set;
extern const PtnSet bup02_set;
extern const PtnSet bup03_set;
extern const PtnSet bup04_set;
extern const PtnSet bup05_set;
extern const PtnSet bup06_set;
extern const PtnSet bup07_set;
extern const PtnSet bup08_set;
extern const PtnSet bup09_set;
extern const PtnSet bup10_set;
// The menu busts of characters 0-4, each in an image slot of its own.
extern const PtnSet st_bup00_set;
extern const PtnSet st_bup01_set;
extern const PtnSet st_bup02_set;
extern const PtnSet st_bup03_set;
extern const PtnSet st_bup04_set;

}  // namespace game
