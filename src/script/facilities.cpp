#include "script/facilities.h"

#include <span>

#include "data/game_lib.h"
#include "input/keymask.h"
#include "script/battle_events.h"
#include "script/busts.h"
#include "script/script_data.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int16_t kRequested = 2;
constexpr int16_t kKindArena = 5;
constexpr int8_t kNoSpeakerPlate = 99;
constexpr int32_t kEnemiesPerBattle = 10;

// One KEY=value pair of the list.
void apply_pair(GameLib& app, const std::string& key, int32_t v) {
  auto& wait_idx = app.scr_btl_wait_idx;
  const bool has_wait = wait_idx >= 0 && wait_idx < static_cast<int16_t>(app.scr_btl_wait.size());
  const auto w = static_cast<size_t>(has_wait ? wait_idx : 0);
  if (key == "G") {
    app.scr_hensu[save_var::kFacilityKind] = static_cast<int16_t>(v);
  } else if (key == "P") {
    app.scr_hensu[save_var::kFacilityParam] = static_cast<int16_t>(v);
  } else if (key == "F") {
    app.scr_btl_field = static_cast<int16_t>(v);
  } else if (key == "W") {
    // A battle waits on four conditions at most; a fifth is dropped.
    if (wait_idx + 1 < static_cast<int16_t>(app.scr_btl_wait.size())) {
      ++wait_idx;
      app.scr_btl_wait[static_cast<size_t>(wait_idx)] = static_cast<int16_t>(v);
    }
  } else if (key == "D") {
    if (has_wait) app.scr_btl_wait_dat[w] = v;
  } else if (key == "C") {
    if (has_wait) app.scr_btl_wait_chr[w] = static_cast<int16_t>(btl_chr_idx_get(app, v));
  } else if (key == "L") {
    if (has_wait) app.scr_btl_wait_label[w] = v;
  }
}

}  // namespace

int32_t btl_chr_idx_get(const GameLib& app, int32_t num) {
  if (num >= 210 && num < 220) {
    for (int32_t s = 0; s < save_var::kPartyOrderCount; ++s) {
      if (app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + s)] == num - 210) return s;
    }
    return 0;
  }
  if (num >= 220 && num < 220 + kEnemiesPerBattle) {
    int32_t party = 0;
    while (party < save_var::kPartyOrderCount - 1 &&
           app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + party)] >= 0) {
      ++party;
    }
    return party + num - 220;
  }
  return 0;
}

void msg_game_set(gameSystem& gs, GameLib& app) {
  btl_wait_jyoken_reset(gs, app);
  ++app.scr_msg_idx;
  app.scr_hensu[save_var::kFacilityState] = kRequested;
  const std::span<const int8_t> data(app.scr_data.data(), app.scr_data.size());
  const auto size = static_cast<int32_t>(data.size());
  for (;;) {
    const int32_t from = app.scr_msg_idx;
    app.get_cmd.clear();
    app.get_dat = 0;
    const int32_t end = cmd_dat_get(gs, app, data, from);
    if (!app.get_cmd.empty()) apply_pair(app, app.get_cmd, app.get_dat);
    app.scr_msg_idx = app.str_num_idx;
    if (end != 0 || app.scr_msg_idx <= from) break;
  }
  // The code behind the list: the message ends, steps over a page break, or
  // goes on with it once the facility is done.
  const int32_t at = app.scr_msg_idx;
  if (at >= 0 && at + 1 < size && static_cast<uint8_t>(data[static_cast<size_t>(at)]) == 0x5C) {
    const auto letter = static_cast<uint8_t>(data[static_cast<size_t>(at + 1)]);
    if (letter == 'E') {
      app.scr_msg_idx_mem = at;
      app.scr_msg_idx = -1;
    } else if (letter == 'K') {
      app.scr_msg_idx = at + 2;
    }
  }
  if (app.scr_hensu[save_var::kFacilityKind] != kKindArena) app.name_win_cod = kNoSpeakerPlate;
  bup_set(gs, app, 0, 3);
  _setSoftLabel(gs, app, 0, "");
  _setSoftLabel(gs, app, 1, "");
}

}  // namespace game
