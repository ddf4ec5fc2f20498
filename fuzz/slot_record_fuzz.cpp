// A save slot record (records 2-4) or the continue slot (record 5): read by
// the slot summaries of the title and the load screen, then loaded, and the
// loaded game taken as far as the map load takes it before it reads the map:
// the names, the map name, the party and the field characters placed from
// the saved positions.  The first byte picks the slot 0-3, the rest is the
// record.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/characters.h"
#include "field/map/map_name.h"
#include "field/map/views.h"
#include "fuzz_support.h"
#include "state/new_game.h"
#include "state/record.h"
#include "state/save_map.h"

namespace {

// A new game's state, which every input starts from.
struct Start {
  std::array<int8_t, 2000> flg{};
  std::array<int16_t, 2000> hensu{};
  std::array<int8_t, 256> sys{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game& g = *[] {
    auto* made = new fuzz::Game;
    made->start();
    game::game_data_init(made->gs(), made->app());
    return made;
  }();
  static const Start start = [] {
    Start s;
    std::copy(g.app().scr_flg.begin(), g.app().scr_flg.end(), s.flg.begin());
    std::copy(g.app().scr_hensu.begin(), g.app().scr_hensu.end(), s.hensu.begin());
    std::copy(g.app().sys_save.begin(), g.app().sys_save.end(), s.sys.begin());
    return s;
  }();
  if (size < 1) return 0;
  auto& gs = g.gs();
  auto& app = g.app();
  const int slot = data[0] & 3;
  g.saves->files.clear();
  g.saves->files[game::record_file_name(game::record::kFirstSlot + slot)].assign(data + 1, data + size);
  std::copy(start.flg.begin(), start.flg.end(), app.scr_flg.begin());
  std::copy(start.hensu.begin(), start.hensu.end(), app.scr_hensu.begin());
  std::copy(start.sys.begin(), start.sys.end(), app.sys_save.begin());

  game::save_item_make(gs, app);
  app.menu_sel = slot < 3 ? slot : 0;
  if (!game::game_load(gs, app, slot)) return 0;
  game::map_name_chk(gs, app, app.scr_hensu[game::save_var::kMapNameIndex]);
  game::map_name_draw(gs, app, app.map_name_idx, 960, 255, 0);
  game::gctrl_v2_scr_data_set(gs, app, 0, app.scr_hensu[game::save_var::kFieldPlayerState], 0, 0, 17, 11, 960,
                              640);
  game::gctrl_gchr_init(gs, app);
  game::gchr_init(gs, app);
  return 0;
}
