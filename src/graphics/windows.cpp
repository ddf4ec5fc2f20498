/*
 * Draws windows by splitting a mode word into a style, which picks one frame drawer, and lighting
 * bits, which window_ra turns into a brightness percentage for this step. Each frame drawer lays
 * its background first, then the lines and last the ornaments, so later pieces cover the joints of
 * earlier ones. Sizes reach the sprites as stretch percentages from fit, and every pulse is read
 * from app.sysTim, so windows pulse in step without keeping state of their own. The key buttons,
 * name plate and dialog build on these pieces; some also register their area as a key.
 */
#include "graphics/windows.h"

#include <algorithm>
#include <array>

#include "base/codes/game_phase.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/loading_marks.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "input/keymask.h"
#include "input/vkeys.h"
#include "state/system_record.h"

namespace game {

namespace {

// One pulse cycle, read by icade_col_par_get_sub. The index is taken modulo 10, so the closing -1
// is never read; adding or removing a value means changing that 10 as well.
constexpr std::array<int32_t, 11> kPulse{100, 87, 75, 62, 50, 50, 62, 75, 87, 100, -1};

// Lighting bits, combined freely with one style bit in the same mode word. For example 0x8020 is
// the inset style 0x20 with the cursor on it.
constexpr int32_t kCursor = 0x8000;
constexpr int32_t kLit = 0x40000;
constexpr int32_t kDim = 0x10000;
// Holds the cursor's background tile at 100 % while the brightness pulses. The plain, inset and
// 0x8 bordered styles heed it; the list style and 0x2000 do not.
constexpr int32_t kKeepTile = 0x20000;
constexpr int32_t kBlink = 0x100000;

// A pattern at (x, y) at (zx, zy) % and brightness `ra` %.
void piece(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t zx, int32_t zy,
           int32_t ra) {
  draw_ptn_sub2(gs, app, ptn, x, y, zx, zy, 0, 100, ra, 0, 0, 0, 0, 0, 0);
}

void piece(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y) {
  piece(gs, app, ptn, x, y, 100, 100, 100);
}

int32_t scale(int32_t c, int32_t ra) {
  return c * ra / 100;
}

// (r, g, b) x ra / 100 at opacity `a`.
uint32_t lit(int32_t r, int32_t g, int32_t b, int32_t ra, uint32_t a) {
  // The brightness scales the colour only, never the opacity. (50, 52, 70) at 50 % and opacity
  // 0xCC becomes 0xCC191A23. Components are not clamped, so `ra` must stay within 0 to 100 or one
  // channel would spill into the next.
  return (a << 24) | (static_cast<uint32_t>(scale(r, ra)) << 16) |
         (static_cast<uint32_t>(scale(g, ra)) << 8) | static_cast<uint32_t>(scale(b, ra));
}

void fill(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t col) {
  fillRectRGB(gs, app, x, y, w, h, col, 0, 0);
}

// Pattern 275 over the whole window.
void tile_bg(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t ra) {
  piece(gs, app, win_ptn::kTile, x, y, fit(wh, 80), fit(ht, 80), ra);
}

// The bar has a fixed height, so the one given to window_draw plays no part, and neither do the
// lighting bits. Only the two end marks pulse, on their own count of three steps per entry.
void title_bar(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh) {
  const int32_t a = x + wh;
  fill(gs, app, x + 15, y + 2, wh - 30, 37, kSlate);
  menu_line_draw(gs, app, x + 20, y, wh - 40);
  menu_line_draw(gs, app, x + 20, y + 37, wh - 40);
  piece(gs, app, win_ptn::kTitleL, x, y);
  piece(gs, app, win_ptn::kTitleR, a - 25, y);
  const int32_t p = icade_col_par_get_sub(gs, app, 3);
  piece(gs, app, win_ptn::kTitleMark, x + 8, y + 16, 100, 100, p);
  piece(gs, app, win_ptn::kTitleMark, a - 17, y + 17, 100, 100, p);
}

void plain_frame(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t mode,
                 int32_t ra) {
  const int32_t a = x + wh, b = y + ht;
  if (mode & kCursor) {
    tile_bg(gs, app, x, y, wh, ht, (mode & kKeepTile) ? 100 : ra);
  } else {
    // The fill stays 2 units inside the window on each side, so that its edge lies under the frame
    // lines drawn next.
    fill(gs, app, x + 2, y + 2, wh - 4, ht - 4, lit(50, 52, 70, ra, 0xCC));
  }
  menu_line_draw(gs, app, x + 8, y, wh - 16);
  menu_line_draw(gs, app, x, b - 4, wh - 8);
  menu_line_draw_v(gs, app, x, y + 4, ht - 8, 0);
  menu_line_draw_v(gs, app, a - 4, y + 2, ht - 6, 1);
  piece(gs, app, win_ptn::kSmallTR, a - 10, y);
  piece(gs, app, win_ptn::kOrnTL, x, y);
  piece(gs, app, win_ptn::kOrnBR, a - 26, b - 20);
}

void bordered_frame(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t mode,
                    int32_t ra) {
  const int32_t a = x + wh, b = y + ht;
  // The sub-styles are tested in the order 0x8, 0x800, 0x2000, and what is left (0x10) gets the
  // gradient. The cursor bit changes the background of 0x8 alone.
  if (mode & 0x8) {
    if (mode & kCursor) {
      tile_bg(gs, app, x, y, wh, ht, (mode & kKeepTile) ? 100 : ra);
    } else {
      fill(gs, app, x + 2, y + 2, wh - 4, ht - 4, lit(0, 6, 43, ra, 0xCC));
    }
  } else if (mode & 0x800) {
    fill(gs, app, x + 2, y + 2, wh - 4, ht - 4, lit(238, 35, 74, ra, 0xCC));
  } else if (mode & 0x2000) {
    tile_bg(gs, app, x, y, wh, ht, ra);
  } else {
    const int32_t top = static_cast<int32_t>(lit(45, 91, 233, ra, 0));
    const int32_t bottom = static_cast<int32_t>(lit(13, 16, 121, ra, 0));
    fillRectGradationRGB(gs, app, x + 2, y + 2, wh - 4, ht - 4, top, bottom, 80, 80, 0);
  }
  menu_line_draw_v(gs, app, x, y, ht, 0);
  menu_line_draw_v(gs, app, a - 4, y, ht, 1);
  menu_line_draw(gs, app, x, y, wh - 8);
  menu_line_draw(gs, app, x, b - 4, wh - 4);
  piece(gs, app, win_ptn::kSmallBR, a - 10, b - 10);
  piece(gs, app, win_ptn::kCornerTL, x, y);
  piece(gs, app, win_ptn::kCornerBL, x, b - 25);
  piece(gs, app, win_ptn::kCornerTR, a - 22, y);
  piece(gs, app, win_ptn::kCornerBR, a - 22, b - 25);
}

void inset_frame(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t mode,
                 int32_t ra) {
  const int32_t a = x + wh, b = y + ht;
  const bool narrow = (mode & 0x1000) != 0;
  // `m` is the total margin of the background, half of it on each side: 4 units for 0x1000,
  // otherwise 2. It has to match the offsets passed to piece below.
  const int32_t m = narrow ? 8 : 4;
  int32_t bg = win_ptn::kInsetBg, bra = ra;
  if (mode & kCursor) {
    bg = win_ptn::kTile;
    // The tile takes the place of the pulsing background, so without this bit the tile itself
    // pulses with the cursor. A dimmed window never gets the lit background, even when kLit is
    // set.
    if (mode & kKeepTile) bra = 100;
  } else if ((mode & kLit) && !(mode & kDim)) {
    bg = win_ptn::kInsetBgLit;
  }
  const int32_t zx = fit(wh - m, 80), zy = fit(ht - m, 80);
  if (narrow) {
    piece(gs, app, bg, x + 4, y + 4, zx, zy, bra);
    menu_line_draw(gs, app, x + 8, y, wh - 16);
    menu_line_draw(gs, app, x + 7, b - 4, wh - 14);
    menu_line_draw_v(gs, app, x, y + 9, ht - 18, 0);
    menu_line_draw_v(gs, app, a - 4, y + 7, ht - 14, 1);
    return;
  }
  piece(gs, app, bg, x + 2, y + 2, zx, zy, bra);
  menu_line_draw(gs, app, x + 4, y, wh - 8);
  menu_line_draw(gs, app, x + 4, b - 4, wh - 8);
  menu_line_draw_v(gs, app, x, y + 6, ht - 12, 0);
  menu_line_draw_v(gs, app, a - 4, y + 6, ht - 12, 1);
  piece(gs, app, win_ptn::kOrnTL, x, y);
  piece(gs, app, win_ptn::kOrnBR, a - 26, b - 20);
  piece(gs, app, win_ptn::kOrnBL, x, b - 9);
  piece(gs, app, win_ptn::kOrnTR, a - 8, y);
}

void button_frame(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t mode,
                  int32_t ra) {
  // If several button bits are set, 0x40 wins over 0x80, and 0x100 is what remains.
  const int32_t l = (mode & 0x40) ? win_ptn::kButtonA : (mode & 0x80) ? win_ptn::kButtonB : win_ptn::kButtonC;
  const int32_t zy = fit(ht, 51);
  piece(gs, app, l, x, y, 100, zy, ra);
  // The caps keep their width of 13 and only the middle piece, 11 wide, stretches. A button 92
  // wide leaves 92 - 26 = 66 for it, which is 600 %. A width under 26 would give a negative
  // stretch.
  piece(gs, app, l + 1, x + 13, y, fit(wh - 26, 11), zy, ra);
  piece(gs, app, l + 2, x + wh - 13, y, 100, zy, ra);
}

void list_frame(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t mode,
                int32_t ra) {
  const int32_t a = x + wh, b = y + ht;
  if (!(mode & 0x4000) && !(mode & kCursor)) {
    fill(gs, app, x + 2, y + 2, wh - 4, ht - 4, lit(0, 6, 43, ra, 0xCC));
  } else if (mode & 0x4000) {
    // The 0x4000 fill grows paler as the brightness falls, the reverse of the other fills. At `ra`
    // 100 `m` is 0 and the colour is (0, 6, 43); at 50 `m` is 100 and it is (100, 103, 121). This
    // style also wins over the cursor tile.
    const int32_t m = 200 - 2 * ra;
    const auto c = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    fill(gs, app, x + 2, y + 2, wh - 4, ht - 4,
         (0x99u << 24) | (c(m) << 16) | (c(m + 6 * ra / 100) << 8) | c(m + 43 * ra / 100));
  } else {
    tile_bg(gs, app, x, y, wh, ht, ra);
  }
  menu_line_draw(gs, app, x, y, wh - 8);
  menu_line_draw(gs, app, x, b - 4, wh - 8);
  menu_line_draw_v(gs, app, x, y + 2, ht - 6, 0);
  menu_line_draw_v(gs, app, a - 4, y + 2, ht - 6, 1);
  piece(gs, app, win_ptn::kSmallTR, a - 10, y);
  piece(gs, app, win_ptn::kSmallBR, a - 10, b - 10);
  if (!(mode & 0x400)) piece(gs, app, win_ptn::kCornerTL, x, y);
}

}  // namespace

// Works out n / base in 65536ths-like steps of 65535 and then turns it into a percentage, in 64
// bits so the product cannot overflow.
int32_t fit(int32_t n, int32_t base) {
  // A zero base would divide by zero; the piece gets a stretch of 0 instead.
  if (base == 0) return 0;
  const int64_t step = static_cast<int64_t>(n) * 65535 / base;
  // Adding 58982, nine tenths of 65535, rounds up unless the fraction is very small, so a
  // stretched line does not stop short of the corner. fit(81, 80) is 101.25 and gives 102, while
  // fit(80, 80) stays 100.
  return static_cast<int32_t>((step * 100 + 58982) / 65535);
}

int32_t icade_col_par_get_sub(gameSystem&, GameLib& app, int32_t wait) {
  // A wait of 0 or less counts as 1, which keeps the division below valid.
  const int32_t w = std::max(wait, 1);
  int32_t i = (app.sysTim / w) % 10;
  // A negative sysTim leaves a negative remainder, which would become a huge index in the cast
  // below.
  if (i < 0) i += 10;
  return kPulse[static_cast<size_t>(i)];
}

int32_t window_ra(gameSystem& gs, GameLib& app, int32_t mode) {
  const bool pulsed = (mode & (kLit | kCursor)) != 0;
  int32_t ra = 100;
  if (mode & kBlink) {
    // The blink tests bit 1 of the step count: steps 0 and 1 give 50, steps 2 and 3 give 100, and
    // so on. It takes precedence over the pulse.
    const int32_t t = app.sysTim < 0 ? app.sysTim + 1 : app.sysTim;
    ra = (t & 2) ? 100 : 50;
  } else if (pulsed) {
    ra = icade_col_par_get_sub(gs, app, 1);
  }
  // Dimming replaces whatever was chosen above, blink included. A dimmed window under the cursor
  // or lit still pulses, but inverted and weaker: pulse 100 gives 0, 75 gives 20 and 50 gives 40.
  // Otherwise it rests at 30.
  if (mode & kDim) ra = pulsed ? ((100 - icade_col_par_get_sub(gs, app, 1)) * 80) / 100 : 30;
  return ra;
}

void window_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t mode) {
  // Kept and put back at the end, because callers such as draw_ptn_key_sub set their text colour
  // before drawing the window and write the label after it.
  const int32_t keep = gs.shared_data->now_col;
  const int32_t ra = window_ra(gs, app, mode);
  // The first matching group decides and later style bits are ignored, so the order of these tests
  // is part of the meaning of a mode. A mode with no style bit draws nothing.
  if (mode & 0x1) {
    title_bar(gs, app, x, y, wh);
  } else if (mode & 0x4) {
    plain_frame(gs, app, x, y, wh, ht, mode, ra);
  } else if (mode & (0x8 | 0x10 | 0x800 | 0x2000)) {
    bordered_frame(gs, app, x, y, wh, ht, mode, ra);
  } else if (mode & (0x20 | 0x1000)) {
    inset_frame(gs, app, x, y, wh, ht, mode, ra);
  } else if (mode & (0x40 | 0x80 | 0x100)) {
    button_frame(gs, app, x, y, wh, ht, mode, ra);
  } else if (mode & (0x200 | 0x400 | 0x4000)) {
    list_frame(gs, app, x, y, wh, ht, mode, ra);
  } else if (mode & 0x80000) {
    piece(gs, app, win_ptn::kBadge, x, y, 100, 100, ra);
  }
  __setColor(gs, app, keep);
}

void menu_line_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t width) {
  piece(gs, app, win_ptn::kLineH, x, y, fit(width, 216), 100, 100);
}

void menu_line_draw_v(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t height, int32_t mode) {
  piece(gs, app, mode == 0 ? win_ptn::kLineL : win_ptn::kLineR, x, y, 100, fit(height, 20), 100);
}

void draw_win_cur_area(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht,
                       int32_t mode, int64_t key_req) {
  window_draw(gs, app, x, y, wh, ht, mode);
  // The test covers all 64 bits although only the low 32 are passed on as the key.
  if (key_req == 0) return;
  // The flag is off for this one registration only. It is set to 1 afterwards, not to the value it
  // had before.
  app.sys_key_req_hosei_flg = 0;
  sys_key_req(gs, static_cast<int32_t>(key_req & 0xffffffff), x, y, wh, ht, 1, 2);
  app.sys_key_req_hosei_flg = 1;
}

void draw_ptn_key_sub(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t w,
                      int32_t h, int32_t key, int32_t idx, int32_t csr, int32_t sel) {
  __setColor(gs, app, 0xFFFFFF);
  int32_t mode = 0x20;
  // The cursor highlight needs both the matching index and the pad cursor setting in sys_save;
  // with the setting off the button looks the same whether selected or not.
  if (idx == csr && app.sys_save[sys_byte::kPadCursor] != 0) mode = 0x8020;
  // A non-zero `sel` greys the label and dims the frame, but the key is still registered below.
  // The caller has to deal with a press on a greyed button.
  if (sel != 0) {
    __setColor(gs, app, 0xB4B4B4);
    mode |= kDim;
  }
  window_draw(gs, app, x, y, w, h, mode);
  drawStringCenter(gs, str, x + w / 2, y + 18);
  // These fields describe the button for the sys_key_req that follows, so they have to be filled
  // in before that call.
  gs.dim_key_flg = 1;
  gs.tag_typ_flg |= 2;
  gs.sys_key_req_tag = 1;
  gs.sys_key_req_num = idx;
  sys_key_req(gs, key, x, y, w, h, 1, 2);
}

void draw_ptn_key(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t key,
                  int32_t idx, int32_t csr) {
  draw_ptn_key_sub(gs, app, str, x, y, 242, 72, key, idx, csr, 0);
}

void draw_ptn_key2(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t key,
                   int32_t idx, int32_t csr, int32_t sel) {
  draw_ptn_key_sub(gs, app, str, x, y, 242, 72, key, idx, csr, sel);
}

void name_window_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht,
                          int32_t mode) {
  const int32_t keep = gs.shared_data->now_col;
  if (mode & 1) fill(gs, app, x + 12, y + 2, wh - 24, ht - 4, kSlate);
  if (mode & 2) {
    menu_line_draw(gs, app, x + 20, y, wh - 40);
    menu_line_draw(gs, app, x + 20, y + ht - 4, wh - 40);
    piece(gs, app, win_ptn::kPlateL, x, y);
    piece(gs, app, win_ptn::kPlateR, x + wh - 25, y);
    const int32_t p = icade_col_par_get_sub(gs, app, 3);
    piece(gs, app, win_ptn::kPlateMark, x + 7, y + 19, 100, 100, p);
    piece(gs, app, win_ptn::kPlateMark, x + wh - 16, y + 19, 100, 100, p);
  }
  __setColor(gs, app, keep);
}

void name_window_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht) {
  name_window_draw_sub(gs, app, x, y, wh, ht, 3);
}

void msg_window_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t /*mode*/) {
  // Unlike window_draw, this does not put the caller's colour back. The lower line sits at 171
  // because lines are placed 4 units inside the bottom edge of the 175.
  fill(gs, app, x, y, gs.screen_width, 175, kNavy);
  menu_line_draw(gs, app, x, y, gs.screen_width);
  menu_line_draw(gs, app, x, y + 171, gs.screen_width);
}

void window_waku_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht,
                      int32_t /*mode*/) {
  const int32_t keep = gs.shared_data->now_col;
  constexpr uint32_t kGold = 0xFFE8DAABu, kBlack = 0xFF000000u;
  for (int32_t i = 0; i < 2; ++i) {
    // The second pass moves in by 2, so the black ring lies directly inside the gold one. For a
    // height of 50 the gold bars start at y and y + 48, the black ones at y + 2 and y + 46.
    const int32_t o = i * 2;
    const uint32_t c = i == 0 ? kGold : kBlack;
    fill(gs, app, x + o, y + o, wh - 2 * o, 2, c);
    fill(gs, app, x + o, y + ht - 2 - o, wh - 2 * o, 2, c);
    fill(gs, app, x + o, y + o, 2, ht - 2 * o, c);
    fill(gs, app, x + wh - 2 - o, y + o, 2, ht - 2 * o, c);
  }
  __setColor(gs, app, keep);
}

void dialog(gameSystem& gs, GameLib& app, std::string_view bstr) {
  // A style chosen beforehand in dialogFlg is kept; only an unset flag becomes 1, the boxed
  // dialog.
  if (app.dialogFlg == 0) app.dialogFlg = 1;
  // Both soft labels are emptied on opening and again on each redraw, since this comes before the
  // two cases part.
  _setSoftLabel(gs, app, 1, "");
  _setSoftLabel(gs, app, 0, "");
  // Opening only stores the main text. The further lines in diaSubStr and dia_sub_str are left as
  // they are, so the caller has to set or clear them itself.
  if (bstr != "rewrite") {
    app.diaStr = std::string(bstr);
    return;
  }
  app.dialog_disp_flg = 1;
  // `type` and `tx` belong together: type 1 goes with the centre of the screen, type 0 with a left
  // edge worked out from the text width.
  int32_t tx = screen::kCentreX, type = 1;
  const int32_t ty = app.dialogFlg == 1 ? 260 : 308;
  if (app.gamPha == pha::kStartup) {
    // Start-up: white text on black, laid out with the font already set.
    const int32_t w = std::max(str_getWidth(gs, app.diaStr), str_getWidth(gs, app.diaSubStr));
    screen_fill(gs, app, 0x000000);
    if (app.draw_gage_flg != 0) draw_gage(gs, app, app.draw_gage_len);
    tx = (screen::kWidth - w) / 2;
    type = 0;
  } else {
    // The wait mark moves down one unit every four steps and jumps back after five positions:
    // diaTim 0 to 3 gives 0, 16 to 19 gives 4, 20 gives 0 again.
    const int32_t bob = (app.diaTim / 4) % 5;
    if (app.dialogFlg == 1) {
      window_draw(gs, app, 80, 160, 800, 240, 0x8);
      piece(gs, app, win_ptn::kDialogWait, 790, 328 + bob);
    } else {
      // Starting at -screen_ofx cancels the 2D offset, so the band reaches both edges of the
      // screen.
      window_draw(gs, app, -gs.screen_ofx, 282, gs.screen_width, 78, app.dialogFlg == 2 ? 0x800 : 0x10);
      piece(gs, app, win_ptn::kDialogWait, 895, 302 + bob);
      // With the band the whole screen height answers as key 13, not just the band itself. The
      // boxed dialog registers no key here.
      sys_key_req(gs, 13, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 1, 2);
    }
    ++app.diaTim;
  }
  setFont(gs, app, 26);
  __setColor(gs, app, 0xFFFFFF);
  drawString_sub(gs, app, app.diaStr, tx, ty, type);
  if (!app.diaSubStr.empty()) drawString_sub(gs, app, app.diaSubStr, tx, ty + 36, type);
  // Only the last two lines change colour, and only for colour number 0; otherwise they stay white
  // like the text above.
  if (app.dia_sub_str_col_num == 0) __setColor(gs, app, 0xFFD622);
  for (size_t i = 0; i < 2; ++i) {
    if (!app.dia_sub_str[i].empty())
      drawString_sub(gs, app, app.dia_sub_str[i], tx, ty + 72 + 36 * static_cast<int32_t>(i), type);
  }
  setFont(gs, app, 26);
}

}  // namespace game
