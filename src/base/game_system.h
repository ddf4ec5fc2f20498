// The single game object: the game's own fields and work tables.  It owns
// the game work record and is made once, when the frame host starts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/draw_work.h"
#include "base/game_lib.h"
#include "base/host_work.h"
#include "base/input_work.h"
#include "base/keys_work.h"
#include "base/model_work.h"
#include "base/pad_work.h"
#include "base/records.h"
#include "base/shared_data.h"
#include "base/statics.h"

namespace game {

struct Host;

struct gameSystem : DrawWork, ModelWork, HostWork, InputWork, KeysWork, PadWork, GameStatics {
  explicit gameSystem(Host& host);
  gameSystem(const gameSystem&) = delete;
  gameSystem& operator=(const gameSystem&) = delete;

  Host& host;                    // the platform and the process-wide modules
  std::unique_ptr<GameLib> lib;  // the game work record (`app`)
  GameLib& app() { return *lib; }
  std::unique_ptr<SHARED_DATA> shared_data;  // drawing, sound, key and effect state
  GameWork gameWork;                         // key and pad work of the input layer

  // Texts of the device's system language: true for Japanese.
  bool japan = true;

  // Whole-degree sine, entry d = sin(d degrees) x 65536 truncated.
  std::array<int32_t, 91> sin90_tbl{};
  int32_t search_fixpi = 12867;  // pi in 20.12

  // From the phone's system (see base/binding.h).
  std::string mem_path;         // private files folder with a trailing '/'
  std::string sdcard_path;      // external storage folder: never any
  std::string ver_str;          // version text of the start-up screens
  std::string model_name;       // device model
  int32_t otoiawase_wait = 0;   // steps the title menu ignores input after the inquiry mail
  int64_t shop_step_done = -1;  // the game step in which a shop facility last stepped

  uint8_t back_draw_cnt = 0;        // blank steps still to show
  int32_t kakin_point_add_req = 0;  // points waiting to join the balance next step

  // Keys hidden from the scripts around a message window (scr_go): steps
  // still hidden, further steps once the window appears, steps in which a
  // missing window may not hide them; the window's draws since the last
  // interpreter step, those of the step before, and steps without a window.
  int32_t key_zero_cnt_time = 0;
  int32_t spc_key_zero_cnt_time = 0;
  int32_t not_key_zero_cnt_time = 0;
  int32_t scr_msg_draw_cnt = 0;
  int32_t scr_msg_draw_cnt_old = 0;
  int32_t not_scr_msg_draw_cnt = 0;

  // The cobweb areas of the current map, in use from the first (no map
  // builds any), and the web cell the player walks through this step.
  std::array<COBWEB_CTRL, 10> cobweb_ctrl_work{};
  int8_t cobweb_ctrl_cnt = 0;
  COBWEB_TCB* cobweb_mag_lock = nullptr;

  // What the field does once the closing before a warp has ended (the kept
  // warp, then the opening), called by the transition at that moment: the
  // transitions lie below the field and only ask for it.
  void (*warp_closed)(gameSystem&, GameLib&) = nullptr;

  // A screen that tests run in place of the game phases; empty in the game.
  std::function<void(gameSystem&, GameLib&)> test_screen;
  // Called after every game step, shown or not, for tests that follow the
  // game step by step; empty in the game.
  std::function<void(const GameLib&)> step_watch;
};

// The subsystems' part of making a game object, run by its constructor last:
// the field's warp after a closing transition and the logical screen.  It is
// defined where the game is put together (host/), so that base/ names no
// subsystem.
void game_object_setup(gameSystem& gs);

// The Japanese or the English text, by the game's language.
inline std::string_view pick(const gameSystem& gs, std::string_view ja, std::string_view en) {
  return gs.japan ? ja : en;
}

}  // namespace game
