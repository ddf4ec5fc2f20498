// The on-screen move pad and the field buttons: the pad at the lower left
// (faded while the player walks, moved by the player and kept in the system
// record), the select button, the field's lift button, the menu button and
// the soft-key buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// System texture numbers of the pad pictures (SHARED_DATA.sys_tex_font).
namespace sys_tex {
inline constexpr int32_t kButton = 0;      // "sousa_button"
inline constexpr int32_t kButtonPush = 1;  // "sousa_button_push"
inline constexpr int32_t kKey = 2;         // "sousa_key"
inline constexpr int32_t kRight = 3, kUp = 4, kLeft = 5, kDown = 6;
inline constexpr int32_t kRightUp = 7, kRightDown = 8, kLeftUp = 9, kLeftDown = 10;
}  // namespace sys_tex

// The pad, the select and menu buttons (mode 1 in battle) and the soft-key
// buttons of this step.
void cock_waku_draw(gameSystem& gs, GameLib& app, int32_t mode);
// The field's lift button (or, in the separate-button layout, its lift and
// separate buttons) while the party is on foot in the field: a tap lifts,
// puts down or throws, a long press separates the members.  The pad's left
// shoulder button is the lift button meanwhile, the right one the separate
// button.
void field_act_btn_draw(gameSystem& gs, GameLib& app, int32_t alpha);
// Whether the point lies on one of those buttons (as registered last).
bool field_act_btn_at(gameSystem& gs, int32_t x, int32_t y);
// HUD button `menu_item` at (x, y), registered as virtual key `key_req`
// when that is not 0.
void menu_ckpt_item_draw(gameSystem& gs, GameLib& app, int32_t menu_item, int32_t x, int32_t y,
                         int32_t menu_item_type, int32_t menu_item_sel, int32_t key_req);
// The fade level after one drawn step.
int32_t cock_alpha_step(gameSystem& gs, GameLib& app);
// The system texture showing the pad while `key_deg` and the held direction
// are as given.
int32_t pad_picture(gameSystem& gs, int32_t key_deg, int64_t dir_flg);
// Which select button to show, 0 (none) to 7.
int32_t select_btn_typ_get(gameSystem& gs, GameLib& app);
void select_btn_draw(gameSystem& gs, GameLib& app, int32_t btnTyp, int32_t wx, int32_t wy, int32_t alpha);
// The pad's display offset; 9999 leaves a coordinate as it is.
void key_pos_chg(gameSystem& gs, int32_t ofx, int32_t ofy);
// The pad offset into system record bytes 200-203, written at once.
void key_pos_save(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
// Screen-button masks of keys keySta .. keySta + keyCnt - 1 ORed together,
// and the first of them set in `trg` (relative to keySta, -1 for none).
int64_t tap_key_get(gameSystem& gs, int32_t keySta, int32_t keyCnt);
int32_t get_tap_key_idx(gameSystem& gs, int64_t trg, int32_t keySta, int32_t keyCnt);
inline void clip_display(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*x*/, int32_t /*y*/, int32_t /*wh*/,
                         int32_t /*ht*/) {}
inline void reset_clip_display(gameSystem& /*gs*/, GameLib& /*app*/) {}

}  // namespace game
