/*
 * Holds the point balance and the key item flag together in kakin_hensu, which is written to its
 * record as one block. Points are either added and saved at once or parked in kakin_point_add_req
 * until kakin_point_add_ctrl picks them up; battle points take the direct path through
 * btl_point_flush.
 */
#include "state/point_record.h"

#include <algorithm>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/items.h"
#include "state/record.h"
#include "state/save_values.h"

namespace game {

void kakin_dat_init(GameLib& app) {
  app.kakin_hensu.fill(0);
}

void kakin_dat_read(gameSystem& gs, GameLib& app) {
  // Loading into a copy keeps the live array untouched until the balance has been checked.
  auto read = app.kakin_hensu;
  if (data_idx_load_short(gs, app, read, record::kPoint, record::kPointBytes) == 0) return;
  // The game never stores a balance outside 0-99,999: a record holding one
  // is damaged and counts as missing, so the balance stays as it was.
  const int32_t balance = sint_get(app, read, 0);
  if (balance < 0 || balance > kPointMax) return;
  app.kakin_hensu = read;
}

int32_t kakin_dat_get(GameLib& app) {
  return sint_get(app, app.kakin_hensu, 0);
}

void kakin_dat_set(gameSystem& gs, GameLib& app, int32_t balance, bool save) {
  sint_set(app, app.kakin_hensu, 0, balance);
  // Without `save` the new balance lives only in memory until a later write of the record.
  if (save)
    data_idx_save_short(gs, app, app.kakin_hensu, record::kPoint, 0,
                        static_cast<int>(app.kakin_hensu.size()));
}

void kakin_point_add(gameSystem& gs, GameLib& app, int32_t points, int32_t req) {
  if (req != 0) {
    gs.kakin_point_add_req = points;
    return;
  }
  // Summed in 64 bits so the cap sees the true total: 99,990 plus 20 stores 99,999.
  int64_t v = static_cast<int64_t>(kakin_dat_get(app)) + points;
  kakin_dat_set(gs, app, static_cast<int32_t>(std::min<int64_t>(v, kPointMax)), true);
}

void kakin_point_add_ctrl(gameSystem& gs, GameLib& app) {
  if (gs.kakin_point_add_req == 0) return;
  int32_t amount = gs.kakin_point_add_req;
  // Cleared before the add, and passed on with req 0, so the amount is neither parked again nor
  // added twice.
  gs.kakin_point_add_req = 0;
  kakin_point_add(gs, app, amount, 0);
}

void btl_point_flush(gameSystem& gs, GameLib& app) {
  if (app.btl_shouhi_agp_num == 0) return;
  kakin_point_add(gs, app, app.btl_shouhi_agp_num, 0);
  app.btl_shouhi_agp_num = 0;
}

namespace {

constexpr int kKeyItem = 433;
constexpr size_t kKeyItemFlag = 2;  // index in the point record

}  // namespace

void get_kakin_event_flg(gameSystem& gs, GameLib& app) {
  if (app.kakin_hensu[kKeyItemFlag] == 0 || get_have_item_num(app, kKeyItem, 1) != 0) return;
  app.item_chk_cnt = 1;
  item_chk(gs, app, kKeyItem, 1);
}

void set_kakin_event_flg(gameSystem& gs, GameLib& app, int32_t save) {
  // The flag is only raised here; no longer holding the item does not lower it.
  if (get_have_item_num(app, kKeyItem, 1) != 0) app.kakin_hensu[kKeyItemFlag] = 1;
  // Here 0 asks for the write, the reverse of `save` in kakin_dat_set.
  if (save == 0) {
    data_idx_save_short(gs, app, app.kakin_hensu, record::kPoint, 0,
                        static_cast<int>(app.kakin_hensu.size()));
  }
}

}  // namespace game
