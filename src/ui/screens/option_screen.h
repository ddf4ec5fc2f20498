// The option screen and the on-screen pad settings, from the title and the
// system menu.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The system menu's Options entry; from the title (title_jump set) it only
// moves game phase 17 on to 19.
void menu_option_init(gameSystem& gs, GameLib& app);
void menu_option_ctrl(gameSystem& gs, GameLib& app);
void menu_option_draw(gameSystem& gs, GameLib& app);
// The camp menu's back key.
void menu_option_ret(gameSystem& gs, GameLib& app);
// Game phases 17 and 19 of the title path: the options, with the pad
// settings while `sub_menu_flg` is set.
void title_option_phase(gameSystem& gs, GameLib& app);

// Moves selOpt inside the page (dsp_max rows shown, max on this page).
void opt_csr_ctrl(gameSystem& gs, GameLib& app, int32_t dsp_max, int32_t max);
// A gauge of num out of num_max, wid wide at (x, y), with its knob.
void vol_gage_draw(gameSystem& gs, GameLib& app, int32_t num, int32_t num_max, int32_t x, int32_t y,
                   int32_t wid);
// Sound channel `idx` (0 music, 1 effects, 2 the third) to `vol` (0-100);
// the other two stay as they are.
void snd_vol_chg_idx(gameSystem& gs, int32_t idx, float vol);

// Rows offered: 13 from the camp menu, 12 (no difficulty) from the title.
int32_t opt_row_count(const GameLib& app);
// The value of option row `row` as shown and stepped: its system byte, or 0
// for an action row and for a byte outside the option's values.
int32_t opt_row_value(const GameLib& app, int32_t row);
// A volume moved by the keys: `step` (1-20) down or up, wrapping between 0
// and 100 only from the ends.
int32_t opt_vol_key_step(int32_t v, int32_t step, bool right);
// The volume a slider touch `p` units from its left end (0-374) sets.
int32_t opt_vol_slider(int32_t p);
// The confirmed reset: the volumes, and with `all` every other setting the
// screen owns and the pad position; record 0 is written.
void opt_reset(gameSystem& gs, GameLib& app, bool all);

}  // namespace game
