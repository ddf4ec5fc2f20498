// The map files of a field map and its tile attribute file, as an arrival
// on the map reads them through the map-load task; then a few field steps
// walk the leader over what was read and draw the views, so that the
// cells, parts, heights, zones, stops and warps are used, not only stored.
//
// The first byte chooses: bits 0-2 the file (0 cells, 1 upper layer,
// 2 scroll stops, 3 warps, 4 encounter zones, 5 heights, 6 and 7 the tile
// attributes), bits 3-4 the map (0 and 3 the dungeon's first gallery,
// 1 the town, 2 the world map), bits 5-6 the direction walked and bit 7
// two views.  The rest of the input replaces that file; the map's other
// files stay the sample's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/sys_file.h"
#include "data/tables/map_file_tables.h"
#include "field/map/map_files.h"
#include "fuzz_support.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "state/new_game.h"
#include "state/save_map.h"

namespace {

constexpr int kLoadFrames = 60;  // a load takes fifteen
constexpr int kFieldFrames = 8;  // two cells' walk
constexpr int kSettleFrames = 40;

struct Arrival {
  int16_t map, cell_x, cell_y;
};
// Where each map is entered in the sample world; the gallery twice, as it
// has every kind of file.
constexpr std::array<Arrival, 4> kMaps{{{19, 1, 5}, {1, 4, 9}, {0, 26, 191}, {19, 1, 5}}};
constexpr std::array<game::platform::Key, 4> kWalk{game::platform::Key::Right, game::platform::Key::Up,
                                                   game::platform::Key::Left, game::platform::Key::Down};

struct Rig {
  Rig() {
    g.hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(g.opt));
    g.host = std::make_unique<game::Host>(g.hp->platform());
    game::gsys_start(*g.host);
    for (int i = 0; i < 300 && g.app().gamPha != game::pha::kTitleMenu; ++i) frame();
    game::game_data_init(g.gs(), g.app());
    g.app().scr_flg[230] = 1;  // the opening has been seen: nothing holds the field
    at_title = std::make_unique<game::GameLib>(g.app());
  }
  void frame() {
    game::platform::HostEvents ev;
    g.hp->system.pump(ev);
    game::engine_frame(*g.host, ev);
  }
  // The sample's own bytes of resource `name`, read before it is first
  // replaced.
  const std::vector<uint8_t>& sample(const std::string& name) {
    auto [it, added] = samples.try_emplace(name);
    if (added) {
      const int64_t n = g.res->size(game::platform::ResKind::Data, name);
      it->second.resize(n > 0 ? static_cast<size_t>(n) : 0);
      if (n > 0) g.res->read(game::platform::ResKind::Data, name, it->second);
    }
    return it->second;
  }
  fuzz::Game g;
  std::unique_ptr<game::GameLib> at_title;  // each input starts from this game
  std::map<std::string, std::vector<uint8_t>> samples;
};

// The resource name under which the map-load task asks for file `file` of
// `map` (place 0).
std::string file_name(game::gameSystem& gs, game::GameLib& app, int file, int map) {
  if (file >= game::kMapFileKinds) {
    const int32_t set = game::map_file_tbl_idx_get(gs, app, map, 0);
    return game::resource_name_of(game::map_atr_file_table[static_cast<size_t>(set)][0]);
  }
  const bool by_dat = file == game::kMapFileUpper || file == game::kMapFileZones;
  const int32_t row = by_dat ? game::map_idx_get(gs, app, map, 0) : game::gctrl_map_idx_get(gs, app, map, 0);
  return game::resource_name_of(game::map_ptn_file_tbl[static_cast<size_t>(row)][static_cast<size_t>(file)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig& r = *new Rig;
  if (size < 1) return 0;
  const int file = data[0] & 7, walk = (data[0] >> 5) & 3;
  const Arrival& to = kMaps[static_cast<size_t>((data[0] >> 3) & 3)];
  const bool two_views = (data[0] & 0x80) != 0;

  game::GameLib& app = r.g.app();
  app = *r.at_title;
  const std::string name = file_name(r.g.gs(), app, file > 6 ? 6 : file, to.map);
  if (name.empty()) return 0;  // the map has no such file
  const std::vector<uint8_t>& own = r.sample(name);
  r.g.res->put(game::platform::ResKind::Data, name, std::span(data + 1, size - 1));

  namespace v = game::save_var;
  app.scr_hensu[v::kMapNumber] = to.map;
  app.scr_hensu[v::kPlaceNumber] = 0;
  app.scr_hensu[v::kPlayerX] = static_cast<int16_t>(to.cell_x * 60);
  app.scr_hensu[v::kPlayerY] = static_cast<int16_t>(to.cell_y * 60);
  app.scr_hensu[v::kSplitViews] = two_views ? 1 : 0;
  app.scr_flg[60] = 0;
  app.fldNum = -1;  // a new map: its tile set is read too
  app.gamPha = game::pha::kMapLoad;
  for (int i = 0; i < kLoadFrames && app.gamPha != game::pha::kField; ++i) r.frame();

  auto& input = r.g.hp->input;
  input.key_event(kWalk[static_cast<size_t>(walk)], true);
  for (int i = 0; i < kFieldFrames; ++i) r.frame();
  input.key_event(kWalk[static_cast<size_t>(walk)], false);
  r.frame();
  // A warp or a battle under way is seen through to the field again.
  for (int i = 0; i < kSettleFrames && (app.efe_draw_flg != 0 || app.gamPha != game::pha::kField); ++i)
    r.frame();

  r.g.res->put(game::platform::ResKind::Data, name, own);  // the next input finds the sample's
  return 0;
}
