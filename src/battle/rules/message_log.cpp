/*
 * Posts text to the two log lines held in GameLib and starts the message wait. btl_msg_set and
 * item_kouka_msg_set pick their text by language and pass it to btl_msg_log_set or
 * btl_msg_log_set2, which replace the whole line. Display time and moji_time are separate, so a
 * line can stay up after the wait has ended.
 */
#include "battle/rules/message_log.h"

#include <array>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"

namespace game {

namespace {

constexpr int32_t kItemEffectTime = 28;

// The event messages an enemy's battle-message rule shows.
constexpr std::array<std::string_view, 6> btl_eve_msg_tbl{
    "受付嬢Ｍ２：きーんこーんかーんこーん。それでは試験を始めます～。", "", "", "", "", ""};
constexpr std::array<std::string_view, 6> e_btl_eve_msg_tbl{
    "Maid M2：It's time to begin your exam!", "", "", "", "", ""};

// 28 becomes 33, while 0 and -1 stay as they are; moji_time gets the 5 added in all cases.
int16_t line_time(int32_t time) {
  return static_cast<int16_t>(time >= 1 ? time + 5 : time);
}

}  // namespace

void btl_msg_log_set(gameSystem& /*gs*/, GameLib& app, std::string_view msg, std::string_view msg2,
                     int32_t time) {
  app.btl_msg_log_tbl.assign(msg);
  app.btl_msg_log_tbl.append(msg2);
  app.btl_skl_msg_flg = false;
  app.btl_msg_log_time = line_time(time);
  app.moji_time = time + 5;
}

void btl_msg_log_set2(gameSystem& gs, GameLib& app, std::string_view msg, int32_t time) {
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
  // moji_time is not reset, so clearing the lines does not cut short a running wait.
  app.btl_skl_msg_flg = false;
}

void btl_msg_set(gameSystem& gs, GameLib& app, int32_t sp_idx, int32_t time) {
  btl_msg_log_set(gs, app, "", text_of(gs.japan, btl_eve_msg_tbl, e_btl_eve_msg_tbl, sp_idx), time);
}

void item_kouka_msg_set(gameSystem& gs, GameLib& app, int32_t item_no, int32_t mode) {
  if (item_no < 0 || item_no >= kItemCount) return;
  const std::string_view suffix = gs.japan ? "の効果発動！" : "'s effects unleashed!";
  const std::string_view name = text_of(gs.japan, item_nam_tbl, e_item_nam_tbl, item_no);
  if (mode == 0) {
    btl_msg_log_set(gs, app, name, suffix, kItemEffectTime);
    return;
  }
  std::string text{name};
  text.append(suffix);
  btl_msg_log_set2(gs, app, text, kItemEffectTime);
}

}  // namespace game
