// The on-screen pad settings: where the direction pad stands and how
// transparent the pad and the decide button are.  Opened from the option
// screen; a menu stack level on the camp path, `sub_menu_flg` on the title's.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

void menu_setting_init(gameSystem& gs, GameLib& app);
void menu_setting_ctrl(gameSystem& gs, GameLib& app);
void menu_setting_draw(gameSystem& gs, GameLib& app);
// Closes the camp-path screen; with genFlg set ("Decide") the preview's
// offset becomes the pad's and is saved.
void menu_setting_ret(gameSystem& gs, GameLib& app);

// The pad's opacity in per cent as shown and stepped: byte 42, or 100 when
// it holds anything outside 10-100.
int32_t pad_opacity(const GameLib& app);
// Whether the pad is shown at 120 %.
bool pad_large(const GameLib& app);
// The pad picture's width and height as shown.
int32_t pad_width(const GameLib& app);
int32_t pad_height(const GameLib& app);
// The preview offset for a touch at (tx, ty), kept inside the placement
// area.
void pad_preview_follow(gameSystem& gs, GameLib& app, int32_t tx, int32_t ty);

}  // namespace game
