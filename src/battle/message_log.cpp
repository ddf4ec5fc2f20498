/*
 * Holds the battle's two message lines in GameLib, each with its own display time, while both
 * setters share moji_time as the common wait.
 */
#include "battle/message_log.h"

#include "data/game_lib.h"
#include "host/game_system.h"

namespace game {

namespace {

// 30 becomes 35, but 0 and negative times stay unchanged.
int16_t line_time(int32_t time) {
  return static_cast<int16_t>(time >= 1 ? time + 5 : time);
}

}  // namespace

void btl_msg_log_set(gameSystem& /*gs*/, GameLib& app, std::string_view msg, std::string_view msg2,
                     int32_t time) {
  app.btl_msg_log_tbl.assign(msg);
  // `msg2` must not view btl_msg_log_tbl, which was just overwritten.
  app.btl_msg_log_tbl.append(msg2);
  app.btl_skl_msg_flg = false;
  app.btl_msg_log_time = line_time(time);
  app.moji_time = time + 5;
}

void btl_msg_log_set2(gameSystem& gs, GameLib& app, std::string_view msg, int32_t time) {
  // Auto battle uses the first line only, replacing its text.
  if (app.btl_auto_flg) {
    btl_msg_log_set(gs, app, msg, "", time);
    return;
  }
  app.btl_msg_log_tbl2.assign(msg);
  app.btl_msg_log_time2 = line_time(time);
  app.moji_time = time + 5;
}

void btl_msg_log_clear(gameSystem& /*gs*/, GameLib& app) {
  app.btl_msg_log_tbl.clear();
  app.btl_msg_log_tbl2.clear();
  app.btl_msg_log_time = 0;
  app.btl_msg_log_time2 = 0;
  app.btl_skl_msg_flg = false;
}

// Stands in until the battle's messages are built: nothing is announced.
void item_kouka_msg_set(gameSystem&, GameLib&, int32_t, int32_t) {}

}  // namespace game
