/*
 * Finds message labels in the script data, resets the page state before a new message and picks
 * code spans out of page lines. chk_scr_msg leaves the matched label's number in scr_now_chk_msg
 * beside the offset it returns. scr_msg_clr copies the lines last shown before it empties them, so
 * the copy outlives the reset. del_msg_com and del_msg_str read a line passed in and leave it as
 * it is.
 */
#include "script/messages.h"

#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/balloons.h"
#include "script/script_data.h"
#include "script/triggers.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

int32_t chk_scr_msg(GameLib& app, int32_t start, int32_t number) {
  app.scr_now_chk_msg = -1;
  // A negative start is read as an unsigned 16-bit offset: -1 becomes 65535.
  int32_t at = start < 0 ? (start & 0xFFFF) : start;
  for (;;) {
    const int32_t mark = chk_scr_dat(app, at, 0x5C);
    if (mark < 0) return -1;
    int32_t j = mark + 1, n = 0;
    // More digits than a label can have never make a label.
    int32_t digits = 0;
    // Nine digits keep n at 999999999 or less, within int32_t; a tenth stays at j and fails the
    // line-end test below.
    while (get_byte_code(app, j) >= '0' && get_byte_code(app, j) <= '9' && digits < 9) {
      n = n * 10 + (get_byte_code(app, j) - '0');
      ++j;
      ++digits;
    }
    if (scr_in_data(app, j) && get_byte_code(app, j) == 0 && (n == number || n == 9999)) {
      app.scr_now_chk_msg = n;
      return j + 1;
    }
    // A marker that does not match is passed by one byte, and the search goes on to the next.
    at = mark + 1;
  }
}

void scr_msg_clr(gameSystem& gs, GameLib& app) {
  for (size_t i = 0; i < 4; ++i) {
    app.now_scr_msg[i].clear();
    app.save_now_scr_msg[i].clear();
    app.scr_keep_msg_line[i] = 0;
    app.scr_msg_draw_flg[i] = 0;
  }
  app.scr_msg_draw_flg_cnt = app.scr_msg_draw_flg_cnt_max = 0;
  app.scr_msg_draw_chk = app.scr_msg_record = 0;
  for (size_t i = 0; i < 3; ++i) {
    app.bk_scr_msg[i].clear();
    app.bk_a_msg[i].clear();
    // The copy has to come before the clears and resets below. Position and up flag are copied
    // only when a line holds text, so a second reset in a row empties the copied lines but keeps
    // those values.
    if (!app.scr_msg[i].empty() || !app.a_msg[i].empty()) {
      app.bk_scr_msg[i] = app.scr_msg[i];
      app.bk_a_msg[i] = app.a_msg[i];
      app.bk_scr_msg_up_flg = app.scr_msg_up_flg;
      app.bk_scr_msg_user_x = app.scr_msg_user_x;
      app.bk_scr_msg_user_y = app.scr_msg_user_y;
    }
    app.scr_msg[i].clear();
    app.scr_msg_cnt[i] = 0;
  }
  fukidasi_ctrl(gs, app, 254);
  app.scr_msg_cnt_max = app.scr_msg_put_cnt = 0;
  app.kaiwa_sel_flg = 0;
  app.uin_cnt = app.uin_cnt_max = 0;
  app.sel_idx = 0;
  app.scr_msg_line = app.scr_msg_wait_cnt = app.scr_msg_wait = 0;
  app.rnd_idx = app.can_idx = -1;
  app.sel_cnt = 0;
  app.rnd_line_sta = 10;
  app.rnd_line_end = 0;
  const bool style1 = app.scr_hensu[save_var::kMessageWindowState] == 1;
  app.scr_msg_x = style1 ? 76 : 64;
  app.scr_msg_y = style1 ? 191 : 186;
  app.msgFlg = static_cast<int16_t>(style1 ? 0x430 : 0x608);
  app.uin_posi[0][2] = 0;
  app.scr_msg_up_flg = 0;
  app.cur_center_flg = 0;
  app.cur_msg_len = 0;
  app.msg_null_flg = 1;
  for (auto& line : app.a_msg) line.clear();
  app.scr_work32 = 0;
  app.scr_yad_flg = 0;
  app.scr_tp_add_flg = 0;
  app.sync_time = 90;
  app.scr_font_size = -1;
  app.scr_msg_user_x = -1;
  app.scr_msg_sel_wait = 0;
}

void txt_spd_chg(gameSystem&, GameLib& app) {
  const int8_t speed = app.sys_save[sys_byte::kMessageSpeed];
  // A speed other than 0 or 1 leaves the step unchanged.
  if (speed == 0) app.scr_msg_cnt_add = 5;
  if (speed == 1) app.scr_msg_cnt_add = 10;
}

void del_msg_com(gameSystem& gs, GameLib& app, std::string_view line) {
  const size_t open = line.find("T(");
  if (open == std::string_view::npos) return;
  const size_t close = line.find(')', open);
  if (close == std::string_view::npos) return;
  const int32_t n = get_top_msg_idx2(gs, app);
  if (n < 0 || n >= static_cast<int32_t>(app.top_msg.size())) return;
  app.top_msg[static_cast<size_t>(n)] = line.substr(close + 1);
}

void del_msg_str(std::string& out, std::string_view line) {
  // Each search resumes behind the span just copied: "a%c(1)b%n" appends "%c(1)%n", the last span
  // being unclosed.
  for (size_t at = line.find('%'); at != std::string_view::npos; at = line.find('%', at)) {
    const size_t close = line.find(')', at);
    const size_t end = close == std::string_view::npos ? line.size() : close + 1;
    out.append(line.substr(at, end - at));
    at = end;
  }
}

}  // namespace game
