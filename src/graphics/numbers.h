// Numbers on screen: gold, counts, parameters, damage, pages.  Every number
// is laid out right to left from its last digit, with an optional minimum
// digit count padded with zeros, either from digit patterns (one run of 15
// patterns per colour: digits at base + 0-9, the minus sign at base + 13) or
// as text one digit at a time.  The battle's numbers centre on a point.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// `data` in the digit patterns of colour `col` (0-5), its last digit's
// top-left at (psX, psY), at least `zketa` digits.  With `w_size` 0 the scale
// and the advance come from size row `img_no` (0-3), otherwise the digits are
// drawn at (scalex, scaley) % `w_size` units apart; the minus sign is always
// at the row's scale.
void draw_kazu_img_sub(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                       int32_t scalex, int32_t scaley, int32_t col, int32_t img_no, int32_t w_size);
// A battle number (not negative) centred on psX, colour 0-4, size row 0-1
// grown by `ofs_size` %; its last digit never starts within 10 units of the
// screen's right edge.
void draw_btl_kazu_img(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                       int32_t col, int32_t img_no, int32_t ofs_size);
// Colour 0, size row 0; and size row `img_no`.
void draw_kazu(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY);
void draw_kazu_img(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                   int32_t col, int32_t img_no);
// `data` in the large digit patterns 0-9, its last digit's top-left at
// (psX, psY), 14 units a digit, at least `zketa` digits; a minus sign has no
// pattern among them and is left out.
void draw_kazu_big(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY);
// Decimal digits of |num|; 0 for 0.
int32_t kazu_keta_get(gameSystem& gs, GameLib& app, int64_t num);

// The number as text in the current font (_drawString, with the 2D offset),
// one digit every width of "1".
void draw_kazu_str(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY);
// The same through the decorated drawer with string type `type`, 13 units a
// digit.
void draw_kazu_str_sub(gameSystem& gs, GameLib& app, int64_t data, int32_t zketa, int32_t psX, int32_t psY,
                       int32_t type);

}  // namespace game
