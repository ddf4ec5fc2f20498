// The bust portraits beside the message window: up to three positions, all
// drawing from the one picture in image slot 4.  Bust numbers 1-14 are
// sheets cut into a body and face parts; 15 and more are whole pictures
// ("set1" file bust number + 15), centred and without face parts.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kBupPositions = 3;   // message positions 0-2
inline constexpr int32_t kBupAll = 3;         // the position that means all three
inline constexpr int32_t kBupMax = 99;        // the codes write bust numbers in two digits
inline constexpr int32_t kBupWhole = 15;      // bust numbers from here on are whole pictures
inline constexpr int32_t kBupImage = 4;       // the image slot every position draws from
inline constexpr int16_t kBupNoSpeaker = 30;  // bupChr of an empty position

// Sets bust `num` at position `pos` (0-2), loading its picture into image
// slot 4 when the position's picture changes; 0 clears the position, and
// 0 at position 3 clears all three.  A position outside 0-3, a bust at
// position 3 or a bust number outside 0-99 is refused and changes nothing.
void bup_set(gameSystem& gs, GameLib& app, int32_t num, int32_t pos);
// Clears one position (0-2; any other does nothing); the bust layer goes
// off with the last bust.
void bup_clr(gameSystem& gs, GameLib& app, int32_t pos);
// Clears every position and the expressions; releases no picture.
void bup_init(gameSystem& gs, GameLib& app);
// One bust at (x, y): the body `base` with face row `chr`'s eyes (eye type
// `face`, blushing ones when `tere` is set), mouth and extra parts.  A face
// row outside 0-10 draws nothing; eye and mouth types outside the tables
// (eyes 1-10, 0-10 blushing; mouths 1-10) draw no eyes or mouth.
void msg_bup_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t chr, int32_t base, int32_t face,
                  int32_t mouth, int32_t tere);

// The bust code of a message page, %hpdd and %lpddffmm: bust `num` at
// position `pos`, a position digit of 4-7 meaning position pos - 4 with the
// blush; `face` and `mouth` the eye and mouth types of %l, -1 for %h (none).
// The same bust again at its position only asks for the layer again.  A
// position digit of 8 or 9 (there is no position 4 or 5) refuses the code,
// and so does anything bup_set refuses.
void bup_code_set(gameSystem& gs, GameLib& app, int32_t pos, int32_t num, int32_t face, int32_t mouth);

// The bust portraits and slots 4 and 3.
void ctl_img_free(gameSystem& gs, GameLib& app);

}  // namespace game
