/*
 * Appends finished message pages to a rolling log held in two parallel arrays, line text and
 * speaker mark, which share one fill count.
 */
#include "script/message_log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "base/game_lib.h"
#include "base/game_system.h"

namespace game {

void msg_rireki_init(gameSystem&, GameLib& app) {
  for (std::string& line : app.scr_keep_msg) line.clear();
  app.scr_keep_name_idx.fill(-1);
  app.scr_keep_msg_idx = 0;
}

void msg_rireki_set(gameSystem& gs, GameLib& app) {
  constexpr int16_t kCap = static_cast<int16_t>(std::tuple_size_v<decltype(app.scr_keep_msg)>);
  for (size_t i = 0; i < app.save_now_scr_msg.size(); ++i) {
    std::string& line = app.save_now_scr_msg[i];
    if (!line.empty() && line != " ") {
      // A damaged count never indexes past the log.
      app.scr_keep_msg_idx = std::clamp<int16_t>(app.scr_keep_msg_idx, 0, kCap);
      // When full, the oldest entry drops out and both arrays shift together, so each mark stays
      // with its line; the moved-from last slot is overwritten below, and the count returns to
      // kCap.
      if (app.scr_keep_msg_idx >= kCap) {
        std::move(app.scr_keep_msg.begin() + 1, app.scr_keep_msg.end(), app.scr_keep_msg.begin());
        std::move(app.scr_keep_name_idx.begin() + 1, app.scr_keep_name_idx.end(),
                  app.scr_keep_name_idx.begin());
        app.scr_keep_msg_idx = kCap - 1;
      }
      const auto at = static_cast<size_t>(app.scr_keep_msg_idx);
      app.scr_keep_msg[at].assign(line);
      app.scr_keep_name_idx[at] = i == 0 ? 1 : -1;
      if (i == 0) app.keep_scr_name.assign(line);
      line.clear();
      ++app.scr_keep_msg_idx;
    }
    gs.key_zero_cnt_time = 0;
    // Shares the index of save_now_scr_msg, so now_scr_msg needs at least as many entries.
    app.now_scr_msg[i].clear();
  }
}

}  // namespace game
