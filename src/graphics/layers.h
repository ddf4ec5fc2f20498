// The camera layers, the logical screen and the clip rectangle.  The game
// draws on 960 x 640 logical units, widened to 1067 or 1136 on wide displays,
// letterboxed onto the drawable; each step fills up to seven layers, each an
// orthographic camera with a mesh only it sees.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;

// Chooses the logical display from the drawable's proportions.
void set_screen_size(gameSystem& gs);
// Makes the seven layers and the drawing state; once, with the logical
// display size.
void g2d_init(gameSystem& gs, int32_t w, int32_t h);
// Opens layer cam_layer for 2D over the whole display.
void g2d_req_init(gameSystem& gs, float zoom);
// The zoom of layer cam_layer; 1 once every layer has been used.
float cam_layer_zoom(const gameSystem& gs);
// Opens layer cam_layer as a viewport onto the display rectangle (x, y, w, h)
// (y from the top), centred on the display point (cx, cy).
void g2d_req_init(gameSystem& gs, float zoom, float x, float y, float w, float h, float cx, float cy);
// The camera set-ups of the two openings; the second takes a rectangle in
// pixels from the bottom left.
void g2d_camera_init(gameSystem& gs, float zoom);
void g2d_camera_init(gameSystem& gs, float zoom, float x, float y, float w, float h, float w2, float h2,
                     float cx, float cy);
// The pause switch of the layer cameras.
void g2d_camera_disable(gameSystem& gs);
void g2d_camera_enable(gameSystem& gs);

// The clip rectangle, kept inside the display, and its stack of ten.
void setClipPush(gameSystem& gs);
void setClip(gameSystem& gs, int32_t x, int32_t y, int32_t sx, int32_t sy);
void setClipPop(gameSystem& gs);

// Drawing over the screen capture: the open layer's camera over the whole
// display, one unit a pixel from the top left (the capture drawn at (0, 0)
// lies texel on pixel; draw_ofx is still added), and the clip rectangle the
// whole display.  capture_draw_end flushes that layer, opens the next for
// 2D and puts back the letterboxed logical screen and its clip rectangle.
void capture_draw_start(gameSystem& gs);
void capture_draw_end(gameSystem& gs);
// The clip rectangle as given, not kept inside the logical screen.
void setClip2(gameSystem& gs, int32_t x, int32_t y, int32_t sx, int32_t sy);

}  // namespace game
