// The point balance: the currency earned in play and spent in the point shop,
// kept in the point record (record 6) that all save slots share.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;
struct gameSystem;

inline constexpr int32_t kPointMax = 99999;

void kakin_dat_init(GameLib& app);
// Reads record 6 into kakin_hensu; a missing record, or one whose balance
// lies outside 0-99,999, leaves it as it was.
void kakin_dat_read(gameSystem& gs, GameLib& app);
int32_t kakin_dat_get(GameLib& app);
// Sets the balance; with `save` set, writes record 6.
void kakin_dat_set(gameSystem& gs, GameLib& app, int32_t balance, bool save);
// With req 0: balance = min(balance + points, 99,999) and record 6 written.
// Otherwise the amount waits for the next step (replacing any waiting one).
void kakin_point_add(gameSystem& gs, GameLib& app, int32_t points, int32_t req);
// Adds a waiting amount, once.
void kakin_point_add_ctrl(gameSystem& gs, GameLib& app);
// The points a battle has booked (btl_shouhi_agp_num) join the balance under
// its cap, record 6 is written, and the booking is cleared; nothing happens
// while nothing is booked.
void btl_point_flush(gameSystem& gs, GameLib& app);

// Key item 433 outlives the save slots: once a manual save was made while it
// was held, every new game and load gets it back (when not already held).
void get_kakin_event_flg(gameSystem& gs, GameLib& app);
// Notes that key item 433 is held; with `save` 0 the point record is written.
void set_kakin_event_flg(gameSystem& gs, GameLib& app, int32_t save);

}  // namespace game
