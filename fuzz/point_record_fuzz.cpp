// The point record (record 6): read at start-up and on the title into the
// point balance, which the battles, the scripts and the point shop then add
// to and spend from.
#include <cstdint>
#include <span>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/treasure.h"
#include "fuzz_support.h"
#include "state/point_record.h"
#include "state/record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game& g = fuzz::started_game();
  auto& gs = g.gs();
  auto& app = g.app();
  g.saves->files[game::record_file_name(game::record::kPoint)].assign(data, data + size);

  game::kakin_dat_init(app);
  game::kakin_dat_read(gs, app);
  // What the game does with the balance afterwards: a battle's finds, the
  // deferred and the immediate additions, and the key item it keeps.
  app.btl_shouhi_agp_num = 0;
  const int32_t dig = app.btl_ply_max;  // the first enemy: the largest dig spot, holding points
  app.btl_emy_no[0] = 167;
  app.takara_item_idx[0] = 434;
  app.takara_kara_flg[0] = true;
  game::get_takara_set(gs, app, dig, 1);
  game::btl_point_flush(gs, app);
  game::kakin_point_add(gs, app, 7, 1);
  game::kakin_point_add_ctrl(gs, app);
  game::kakin_point_add(gs, app, -100, 0);
  game::get_kakin_event_flg(gs, app);
  return 0;
}
