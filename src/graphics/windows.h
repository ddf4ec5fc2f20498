// Window frames of every style, the labelled key button, the name plate, the
// message band and the modal message dialog.  Frames are pattern sprites
// (lines stretched to the window, corner ornaments, background tiles) and
// plain fills; everything goes through the sprite and shape drawers, so the
// 2D offset applies.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// Frame pieces and pictures of the window drawer.
namespace win_ptn {
inline constexpr int32_t kLineH = 397;       // horizontal frame line, 216 wide
inline constexpr int32_t kLineL = 407;       // left vertical frame line, 20 high
inline constexpr int32_t kLineR = 429;       // right vertical frame line, 20 high
inline constexpr int32_t kTile = 275;        // background tile, 80 x 80
inline constexpr int32_t kInsetBg = 274;     // inset background
inline constexpr int32_t kInsetBgLit = 122;  // inset background while lit
inline constexpr int32_t kOrnTL = 362, kOrnBR = 363, kOrnBL = 368, kOrnTR = 369;
inline constexpr int32_t kCornerTL = 370, kCornerBL = 371, kCornerTR = 372, kCornerBR = 373;
inline constexpr int32_t kSmallBR = 432, kSmallTR = 433;
inline constexpr int32_t kButtonA = 435, kButtonB = 438, kButtonC = 441;  // left caps; +1 middle, +2 right
inline constexpr int32_t kBadge = 444;
inline constexpr int32_t kTitleL = 269, kTitleR = 270, kTitleMark = 428;
inline constexpr int32_t kPlateL = 267, kPlateR = 268, kPlateMark = 427;
inline constexpr int32_t kDialogWait = 249;
}  // namespace win_ptn

// Fills at full brightness (0xAARRGGBB).
inline constexpr uint32_t kSlate = 0xCC323446u;
inline constexpr uint32_t kNavy = 0xCC00062Bu;

// The stretch percentage of a piece `base` long to cover `n`, in 16.16 steps.
int32_t fit(int32_t n, int32_t base);
// The pulse 100 -> 50 -> 100, one entry every `wait` (>= 1) game steps.
int32_t icade_col_par_get_sub(gameSystem& gs, GameLib& app, int32_t wait);
// The brightness percentage a window of `mode` is drawn at this step.
int32_t window_ra(gameSystem& gs, GameLib& app, int32_t mode);

// A window at (x, y), wh x ht, in the style and lighting of `mode`; the
// caller's current colour survives.
void window_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t mode);
// Pattern 397 stretched to `width`.
void menu_line_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t width);
// Pattern 407 (mode 0) or 429 stretched to `height`.
void menu_line_draw_v(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t height, int32_t mode);
// window_draw, then the window as virtual key (low 32 bits of key_req) when
// key_req is not 0, registered exactly as drawn.
void draw_win_cur_area(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht,
                       int32_t mode, int64_t key_req);
// A labelled key button that the pad cursor can rest on.
void draw_ptn_key_sub(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t w,
                      int32_t h, int32_t key, int32_t idx, int32_t csr, int32_t sel);
void draw_ptn_key(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t key,
                  int32_t idx, int32_t csr);
void draw_ptn_key2(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t key,
                   int32_t idx, int32_t csr, int32_t sel);
// The speaker name plate: mode bit 1 the fill, bit 2 the frame.
void name_window_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht,
                          int32_t mode);
void name_window_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht);
// The message band across the screen, 175 high.
void msg_window_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t mode);
// A two-colour frame of 2-unit bars.
void window_waku_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht,
                      int32_t mode);

// The modal message dialog: any text but "rewrite" opens it with that text;
// "rewrite" draws it (every step while dialogFlg is set).
void dialog(gameSystem& gs, GameLib& app, std::string_view bstr);

}  // namespace game
