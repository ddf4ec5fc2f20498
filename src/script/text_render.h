// The text renderer of the messages and the menus: one string with its '%'
// control codes, measured, drawn whole or revealed a character at a time,
// with the codes' colours, outlines, centring and layout, and the codes
// that change the game fired in the passes that allow it, once a page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// The passes of _code_drawString (its `count`); a smaller count is a
// counted pass drawing that many visible characters, without effects.
inline constexpr int32_t kPassMeasure = 0xFFFE;    // nothing drawn, effects fire
inline constexpr int32_t kPassFull = 0xFFFF;       // everything drawn, effects fire
inline constexpr int32_t kPassNoEffects = 0xFFFD;  // everything drawn, no effects

// Runs the text from character `start` for at most `length` steps (0: 512)
// with its pen at (x, y); `flags` bits 0-7 centre, bits 8-11 the first
// colour.  1 when a %E, %T or %e code was met, else -1 when the text was
// consumed to its end and 0 when it stopped earlier.  Positions count
// characters (code points) of the UTF-8 text.
int32_t _code_drawString(gameSystem& gs, GameLib& app, std::string_view text, int32_t start, int32_t length,
                         int32_t x, int32_t y, int32_t flags, int32_t count);
// Menu texts whose codes are closed by a second '%'.
int32_t _code_drawString2(gameSystem& gs, GameLib& app, std::string_view text, int32_t x, int32_t y,
                          int32_t colour, int32_t centre);
// Splits a text into its plain part and its coded part.
void del_com_str(std::string& plain, std::string& coded, std::string_view text);
// One piece of text in colour `colour` and outline style `style`, captured
// for the conversation log as it is drawn.
void code_string_draw(gameSystem& gs, GameLib& app, std::string_view piece, int32_t x, int32_t y,
                      int32_t colour, int32_t centre, int32_t style);

}  // namespace game
