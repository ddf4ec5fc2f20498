// The busiest field steps, for the field benchmarks on either machine: the
// world map (the largest sample map, its clouds drifting over it) split into
// two views and all 115 character slots walking about the party, either
// with the player free (the large move pad, the buttons and the soft key
// over the field) or in a conversation (the opening's page typed out again
// and again in the message window with the speakers' busts; the game keeps
// the pad off the screen while a message waits).
#pragma once

#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/characters.h"
#include "field/characters/mover.h"
#include "state/new_game.h"
#include "state/system_record.h"

namespace bench {

inline constexpr int kWorldMap = 0;
// The compositor's layers of a conversation: the message window, its text
// and the speakers' busts.
inline constexpr int32_t kConversationLayers = 0x8 | 0x400 | 0x200;

template <class Frame>
bool field_to_title(game::GameLib& app, Frame frame) {
  for (int i = 0; i < 300 && app.gamPha != game::pha::kTitleMenu; ++i) frame();
  return app.gamPha == game::pha::kTitleMenu;
}

// Loads map `map` in one or two views; false when it never reached the field.
template <class Frame>
bool field_load(game::GameLib& app, Frame frame, int map, bool two_views) {
  app.scr_hensu[299] = static_cast<int16_t>(map);
  app.scr_hensu[290] = two_views ? 1 : 0;
  app.scr_flg[60] = 0;  // not covered black after the load, as a new game's first map is
  app.gamPha = game::pha::kMapLoad;
  for (int i = 0; i < 100 && app.gamPha != game::pha::kField; ++i) frame();
  return app.gamPha == game::pha::kField;
}

// Slots 1 to slots - 1 as townspeople standing a cell apart on the land
// round the party, 15 a row.
inline void spread_walkers(game::gameSystem& gs, game::GameLib& app, int slots) {
  const int x0 = app.gchr_x[0] - 7 * game::grid::kCell, y0 = app.gchr_y[0] - 4 * game::grid::kCell;
  for (int n = 1; n < slots; ++n) {
    const auto s = static_cast<size_t>(n);
    app.gchr_flg[s] = 1;
    app.gchr_image_num[s] = 10;
    app.gchr_char_type[s] = 0;
    app.gchr_move_type[s] = 0;
    app.gchr_hp[s] = 1;
    app.gchr_atr_size_x[s] = app.gchr_atr_size_y[s] = game::grid::kCell;
    app.gchr_x[s] = app.gchr_object_x[s] = static_cast<int16_t>(x0 + (n % 15) * game::grid::kCell);
    app.gchr_y[s] = app.gchr_object_y[s] = static_cast<int16_t>(y0 + (n / 15) * game::grid::kCell);
    game::gchr_hig_get(gs, app, n, app.gchr_x[s], app.gchr_y[s]);
  }
  app.eveChrCnt = static_cast<int16_t>(slots);
}

// The busiest field step as one object: set() readies it from the title
// and step() runs one step of it.
struct BusiestField {
  explicit BusiestField(bool conversation) : talk(conversation) {}

  // From the title: a new game on the world map in two views with the
  // large pad, in the conversation the opening's first page up, and the
  // other 114 slots standing a cell apart on the land round the party.
  // False, with `why`, when it never stood.
  template <class Frame>
  bool set(game::gameSystem& gs, Frame frame) {
    game::GameLib& app = gs.app();
    if (!field_to_title(app, frame)) return fail("the title never showed");
    game::game_data_init(gs, app);
    app.sys_save[game::sys_byte::kControlMode] = 2;  // the large move pad
    if (!talk) app.scr_flg[230] = 1;                 // the opening has been seen: nothing holds the field
    if (!field_load(app, frame, kWorldMap, true)) return fail("the world map did not load");
    if (talk) {
      for (int i = 0; i < 600 && !(app.scr_msg_wait == 1 && app.scr_msg_cnt_max > 0); ++i) frame();
      if (app.scr_msg_wait != 1) return fail("the opening message did not show");
    }
    spread_walkers(gs, app, static_cast<int>(game::cap::kFieldChars));
    return true;
  }

  // One step: every character at rest is sent on in a direction of its own
  // through the mover (a speed of 15 makes the move one sub-step, taken at
  // once), whose collision probes of the cells and of the other characters
  // are the hot path; in the conversation the page starts again once typed
  // out.
  template <class Frame>
  void step(game::gameSystem& gs, Frame frame) {
    game::GameLib& app = gs.app();
    for (int n = 1; n < static_cast<int>(game::cap::kFieldChars); ++n) {
      const auto s = static_cast<size_t>(n);
      if (app.gchr_x[s] != app.gchr_object_x[s] || app.gchr_y[s] != app.gchr_object_y[s]) continue;
      const int16_t x = app.gchr_x[s], y = app.gchr_y[s];
      game::gctrl_gchr_move(gs, app, n, next_dir(), 60, 1, 15, 0);
      started += app.gchr_object_x[s] != x || app.gchr_object_y[s] != y ? 1 : 0;
    }
    if (talk) {
      if (app.scr_msg_put_cnt >= app.scr_msg_cnt_max) app.scr_msg_put_cnt = 0;
      app.cptDrw |= kConversationLayers;
    }
    frame();
  }

  // Whether the step is still the one set: the field, and in the
  // conversation its message.
  bool standing(const game::GameLib& app) const {
    return app.gamPha == game::pha::kField && (!talk || app.scr_msg_wait == 1);
  }

  // `n` steps with a full drawing table counted (in warm_drops) rather than
  // stopping a debug build: two views of 115 characters standing in a block
  // can run past a layer's 200 runs of one material in their first steps.
  template <class Frame>
  void warm(game::gameSystem& gs, Frame frame, int n) {
    const bool stop = gs.limit_assert;
    gs.limit_assert = false;
    const int64_t drops = gs.limit_drops;
    for (int i = 0; i < n; ++i) step(gs, frame);
    warm_drops += gs.limit_drops - drops;
    gs.limit_assert = stop;
  }

  bool fail(const char* what) {
    why = what;
    return false;
  }
  int32_t next_dir() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) % 8);
  }

  bool talk;
  const char* why = "";
  uint32_t seed = 12345;
  int64_t started = 0;     // moves the collision let start
  int64_t warm_drops = 0;  // drawing requests refused in warm()
};

}  // namespace bench
