// Image sets: the fixed groups of sets the game keeps loaded, the busts of
// the menus, the releases of the battle's and the field's pictures, and the
// release and staged reload of the pictures around a pause of the
// application.  The loaders and slots themselves are graphics/pictures.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "graphics/pictures.h"

namespace game {

struct gameSystem;
struct GameLib;

// ------------------------------------------------------------------- busts

// The five menu bust sheets of characters 0-4 ("set1" 13-17) into image
// slots 35, 36, 46, 47 and 56, cut from patterns 451, 469, 487, 505, 523.
void menu_bup_img_set(gameSystem& gs, GameLib& app);
// Only the sheet of the character in party slot 5 (save variable 274);
// any other value loads nothing.
void menu_bup_img_reset(gameSystem& gs, GameLib& app);

// ---------------------------------------------------------------- releases

// The field's character and monster pictures: slots 0 and 12-16.
void map_chr_img_free(gameSystem& gs, GameLib& app);
// Releases the system textures 0-10 (the on-screen pad's pictures) and
// marks them gone, until the next load of the standing images.
void app_image_delate(gameSystem& gs, GameLib& app);
// Loads the eleven system textures 0-10 (the pad's pictures).
void app_image_load(gameSystem& gs, GameLib& app);

// ------------------------------------------------------------ fixed groups

// Loads fixed groups of sets, by the bits of `flg` in the order 1 (the
// resident system sets and the map view sizes), 0x10 (the battle model of
// the chosen party member), 2 (the character pattern bases), 0x20 (the
// world map's clouds), 0x40 (the field's clouds).
void char_font_set(gameSystem& gs, GameLib& app, int32_t flg);

// Releases the pictures the pause gives up.
void map_img_free(gameSystem& gs);
// One stage of the reload after a pause (1 the font, 2 the resident system
// sets, 3 the field's pictures); true when the stage is done.  Any other
// stage does nothing and is done on the tenth call in a row.
bool map_img_set(gameSystem& gs, int stage);

// ------------------------------------------------------ offered, not called

// The older map pictures of map `map_num`: slot 42 ("set1", map + 9999), the
// walk bytes trwWlk (255, or for a map above 0 its row map - 1 of the walk
// table), and for a map above 0 slot 29 ("set1", map + 9998) cut by
// map_ex_ptn from pattern 1417 on; both through the palette form with
// palette `map_pal` (a negative one is none).  Holds the continue save
// three steps.  The sample world has neither table, so its rows are empty.
void map_png_set(gameSystem& gs, GameLib& app, int32_t map_num, int32_t map_pal);
// The same with the walk table and the overlay patterns given.
void map_png_set_tbl(gameSystem& gs, GameLib& app, int32_t map_num, int32_t map_pal,
                     std::span<const std::array<int8_t, 2>> trw_tbl, std::span<const int16_t> ex_ptn);

}  // namespace game
