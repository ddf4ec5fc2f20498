// Text from the glyph atlas.  Until the font is in, its two entry points
// that the drawing core calls do nothing.
#pragma once

namespace game {

struct gameSystem;

// Makes the glyph atlas in texture slot 199 (called once by g2d_init).
inline void tex_font_init(gameSystem& /*gs*/) {}

// Turns the pending glyph requests into quads at the indexes they reserved;
// the flush calls it first.
inline void dynamic_font_pos_recalc(gameSystem& /*gs*/) {}

}  // namespace game
