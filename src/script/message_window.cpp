/*
 * Draws a page of script text step by step: the lines as they are typed out, the choice rows with
 * their key areas, a counter's fixed prompt, the next-page cursor and the speaker's plate. The
 * functions share their state through gameSystem and GameLib. scr_msg_draw picks an origin and
 * line pitch, asks scr_msg_put_lines how much of each line is out, and passes the lines to
 * _code_drawString. scr_name_draw puts the speaker into the first entry of now_scr_msg, and a
 * countdown in scr_msg_draw later hands the collected page to msg_rireki_set. scr_msg_code_set
 * walks the same lines in a measuring pass.
 */
#include "script/message_window.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/tables/bust_tables.h"
#include "data/texts/shop_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "script/message_end.h"
#include "script/message_log.h"
#include "script/message_window_parts.h"
#include "script/text_render.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/menu_icons.h"
#include "ui/widgets/chr_names.h"

namespace game {

namespace {

constexpr int32_t kBandY = 465;        // top of the message band
constexpr int32_t kTextSize = 36;      // the window's text size
constexpr int32_t kPitch = 48;         // line pitch of a page
constexpr int32_t kChoicePitch = 114;  // row pitch of the choice windows
constexpr int32_t kTextX = 30;
constexpr int32_t kWholeText = 0xFFFF;  // loop steps: the whole line
constexpr int16_t kNoCapture = 9999;    // text drawn now is not logged
constexpr int32_t kNextPagePtn = 249;

constexpr std::string_view arena_prompt = "さあ、どのランクに挑戦するのっ？";
constexpr std::string_view e_arena_prompt = "Which course will you challenge?";
constexpr std::string_view medal_shop_prompt = "どうするのっ？";
constexpr std::string_view e_medal_shop_prompt = "So how can I help you today?";

// Save variables the window reads.
constexpr int kVarNoCursor = 7;   // not 0: no next-page cursor
constexpr int kVarShopRow = 250;  // the town's greeting number
constexpr int kVarMedals = 255;
constexpr int kVarParty = 269;     // party slot n holds character 269 + n
constexpr int kVarFacility = 277;  // running facility kind; 5 the arena
constexpr int kVarShopMode = 303;  // 0 items, 1 equipment, 2 without a money plate, 3 medals
constexpr int kVarGold = 308;

// Choice-button icons of a counter by its shop mode; -1 no button.
constexpr std::array<int16_t, 3> shop_btn_mode2{-1, -1, 310};
constexpr std::array<int16_t, 3> shop_btn_mode3{317, 310, -1};
constexpr std::array<int16_t, 3> shop_btn_mode4{-1, 310, -1};
constexpr std::array<int16_t, 3> shop_btn_other{315, 316, 310};

// Modes 0 and 1 share the default row, and so does a mode outside the known range, so the caller
// gets a valid row for whatever the save variable holds.
const std::array<int16_t, 3>& shop_btn_row(int32_t mode) {
  switch (mode) {
    case 2:
      return shop_btn_mode2;
    case 3:
      return shop_btn_mode3;
    case 4:
      return shop_btn_mode4;
    default:
      return shop_btn_other;
  }
}

// The clamp comes before the narrowing cast: a width above 32767 saturates there instead of
// wrapping to a negative length.
int16_t width16(gameSystem& gs, std::string_view s) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(str_getWidth(gs, s), 0, std::numeric_limits<int16_t>::max()));
}

// The last page line the window handles: at most line 2.
int32_t last_line(const GameLib& app) {
  // scr_msg_line is the index of the last line, not a count, so callers loop with <=. A value of 2
  // means three lines; a negative one makes those loops run zero times.
  return std::min(app.scr_msg_line, 2);
}

// Inn and icon-button modes other than the plain 0 and 2.
bool yad_special(const GameLib& app) {
  return app.yad_plate_flg != 0 && app.yad_plate_flg != 2;
}

// The font left at another size by a line's codes moves the next lines.
void font_gap(const gameSystem& gs, int32_t base, int32_t& g) {
  // With a base of 36 and a size of 46 left over, g becomes 10 and a pitch of 48 grows to 58. When
  // the size is back at the base, g keeps its old value, so lines further down do not jump back
  // up.
  if (gs.font_size != base) g = gs.font_size - base;
}

// The shade over the field and, at a counter with money, the money plate.
void choice_shade(gameSystem& gs, GameLib& app, bool shop) {
  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, kBandY, 0x00007F, 0x000000,
                       shop ? 75 : 30, shop ? 75 : 30, 0);
  if (!shop || hensu_get(app, kVarShopMode) == 2) return;
  name_window_draw_sub(gs, app, gs.screen_ofx + 710, 417, 250, 50, 3);
  setFont(gs, app, 26);
  __setColor(gs, app, 0xFFFFFF);
  const bool medals = hensu_get(app, kVarShopMode) == 3;
  draw_ptn_sub(gs, app, medals ? 234 : 233, gs.screen_ofx + 870, 431, 100, 100, 0);
  const int64_t v = medals ? hensu_get(app, kVarMedals) : hensu32_get(app, kVarGold);
  draw_kazu_img(gs, app, v, 0, gs.screen_ofx + 848, 430, 0, 3);
  // The plate's number was drawn at size 26; the page text that follows needs the window's size
  // again.
  setFont(gs, app, kTextSize);
}

// The rows of a choice page as windows or as a counter's icon buttons.
void choice_rows(gameSystem& gs, GameLib& app, int32_t rows, int32_t e, int32_t a, int32_t w, bool buttons) {
  const int32_t mode = hensu_get(app, kVarShopMode);
  for (int32_t r = 0; r < rows; ++r) {
    const int32_t F = 274 + 256 * r;
    // With e = 92 and a = 114 the rows start at 62, 176 and 290. The page text is drawn at e + a *
    // r, 30 below each start, so both places must change together.
    const int32_t G = e - 30 + a * r;
    const int32_t key = KEY_DIR_0 + r;
    if (buttons) {
      const auto& row = shop_btn_row(mode);
      // Rows past the third have no icon entry and are treated like -1.
      const int32_t ptn = static_cast<size_t>(r) < row.size() ? row[static_cast<size_t>(r)] : -1;
      // A skipped row gets neither a picture nor a key area, but r still counts it, so the other
      // buttons keep their column and their key number.
      if (ptn == -1) continue;
      const int32_t x = mode == 3 || mode == 4 ? F : F - 128;
      const bool lit = r == app.sel_idx && app.sys_save[sys_byte::kPadCursor] != 0;
      draw_menu_icon_button(gs, app, ptn, x, 180, 100, key, lit ? icade_col_par_get_sub(gs, app, 1) : 100, 0,
                            0, 0, 0);
      continue;
    }
    int32_t style = 0x20;
    if (r == app.sel_idx) {
      if (app.scr_msg_sel_wait < 1) {
        style = 0x8020;
      } else {
        // Bit 1 of the counter flips every two counts: 2 and 3 give 0x20020, 4 and 5 give 0x28020.
        style = (app.scr_msg_sel_wait & 2) != 0 ? 0x20020 : 0x28020;  // the confirmed row blinks
      }
    }
    const int32_t x = (962 - w) / 2;
    window_draw(gs, app, x, G + 4, w, 76, style);
    // The key area reaches 4 pixels beyond the window on each side. At a pitch of 114 and a height
    // of 84, neighbouring areas stay 30 pixels apart.
    sys_key_req(gs, key, x - 4, G, w + 8, 84, KEY_DRAW_PROC, KEY_ON_PROC);
  }
}

}  // namespace

MsgPutLines scr_msg_put_lines(const GameLib& app) {
  MsgPutLines out;
  const int32_t P = app.scr_msg_put_cnt / 10;
  int32_t S = 0;
  for (int32_t i = 0; i <= last_line(app); ++i) {
    if (i > 0 && S >= P) continue;
    const int32_t len = std::max(app.scr_msg_cnt[static_cast<size_t>(i)], 0);
    const int32_t n = std::max(P - S, 0);
    if (n < len) out.incomplete = true;
    out.count[static_cast<size_t>(i)] = std::min(n, len);
    S += app.scr_msg_cnt[static_cast<size_t>(i)];
  }
  return out;
}

// Returns an empty view when the page has no fixed prompt. The arena is tested first and wins over
// a shop or inn flag; medal mode comes next, and the rest is looked up by town row and kind of
// counter.
std::string_view scr_msg_fixed_prompt(gameSystem& gs, GameLib& app) {
  const bool arena = hensu_get(app, kVarFacility) == 5;
  if (app.scr_msg_shop_msg_flg == 0 && app.yad_plate_flg != 1 && !arena) return {};
  if (arena) return gs.japan ? arena_prompt : e_arena_prompt;
  const int32_t mode = hensu_get(app, kVarShopMode);
  if (mode == 3) return gs.japan ? medal_shop_prompt : e_medal_shop_prompt;
  const int32_t row = hensu_get(app, kVarShopRow);
  if (row < 0 || row >= kShopMsgRows) return {};  // a greeting the town does not have
  // An inn takes column 0 whatever the shop mode says. Otherwise mode 0 gives column 1, mode 1
  // gives column 2 and other modes share column 3.
  const size_t col = app.yad_plate_flg != 0 ? 0 : mode == 0 ? 1 : mode == 1 ? 2 : 3;
  const auto& tbl = gs.japan ? shop_sel_msg_tbl : e_shop_sel_msg_tbl;
  return tbl[static_cast<size_t>(row)][col];
}

// Zeroes the counters first, then runs each line in full through the measuring pass, however much
// of it has been typed. Lines are spaced by the font height here, not by kPitch.
void scr_msg_code_set(gameSystem& gs, GameLib& app) {
  app.mes_flg_cnt = 0;
  app.mes_hen_cnt = 0;
  app.mes_fuki_cnt = 0;
  app.mes_move_cnt = 0;
  app.item_set_cnt = 0;
  app.item_clr_cnt = 0;
  app.top_msg_set_cnt = 0;
  app.tefe_set_cnt = 0;
  for (int32_t i = 0; i <= last_line(app); ++i) {
    // cur_msg_len is shared state, so it has to be set for this line before the line is walked.
    const auto l = static_cast<size_t>(i);
    app.cur_msg_len = width16(gs, app.a_msg[l]);
    _code_drawString(gs, app, app.scr_msg[l], 0, kWholeText, app.scr_msg_x,
                     app.scr_msg_y + i * str_getHeight(gs), 0, kPassMeasure);
  }
}

void scr_msg_draw(gameSystem& gs, GameLib& app) {
  ++gs.scr_msg_draw_cnt;
  for (size_t i = 0; i < app.scr_keep_msg_line.size(); ++i) {
    app.scr_keep_msg_line[i] = 0;
    if (app.scr_msg_draw_chk >= 100) {
      app.now_scr_msg[i].clear();
      app.save_now_scr_msg[i].clear();
    }
  }

  setFont(gs, app, kTextSize);
  const int32_t base = gs.font_size;  // 36, or its English size
  // A carried page overwrites these two with the previous page's placement, so they are saved here
  // and put back at the end of the call.
  const int8_t keep_up = app.scr_msg_up_flg;
  const int32_t keep_user_x = app.scr_msg_user_x;
  const bool shop = app.scr_msg_shop_msg_flg != 0;
  // The interpreter runs between two pages after a key wait: the last page
  // stays where it was.
  const bool carry = !shop && (app.yad_plate_flg == 0 || app.yad_plate_flg == 2) && app.scr_msg_wait == 0 &&
                     app.old_scr_msg_wait == 1 && app.scr_msg_idx != -1;
  if (carry) {
    app.scr_msg_up_flg = app.bk_scr_msg_up_flg;
    app.scr_msg_user_x = app.bk_scr_msg_user_x;
    app.scr_msg_user_y = app.bk_scr_msg_user_y;
  }

  // The page starts at y 485 normally. With the up flag set it starts at 475 if uin_cnt_max is 2,
  // and at 465 otherwise.
  const int32_t o = app.scr_msg_up_flg == 0 ? kBandY + 20 : app.uin_cnt_max == 2 ? kBandY + 10 : kBandY;
  int32_t a = kPitch, b = kTextX, e = o, g = 0;
  const bool choice = app.scr_msg_wait == 2;
  bool choice_drawn = false;
  // Stays in force for the question above a choice and for a carried page, whose text is redrawn
  // here and must not be logged again.
  app.scr_keep_msg_idx2 = kNoCapture;

  if (choice) {
    const bool buttons = shop || app.yad_plate_flg > 2;
    // Two rows (a count of 4 or 5) start lower than three: their windows are placed from 119 and
    // 233. Icon buttons keep the text at the normal page origin.
    e = buttons ? o : (app.uin_cnt_copy == 4 || app.uin_cnt_copy == 5) ? 149 : 92;
    a = kChoicePitch;
    // Drawn once the selected row's closing mark has been placed; a damaged
    // row number shows the page as plain lines.
    const bool placed = app.sel_idx >= 0 && static_cast<size_t>(app.sel_idx) < app.uin_posi.size() &&
                        app.uin_posi[static_cast<size_t>(app.sel_idx)][2] != 0;
    if (placed) {
      choice_drawn = true;
      // uin_cnt_copy holds two counts per row, so 6 gives three rows; the clamp keeps a larger
      // value inside uin_posi.
      const int32_t rows =
          std::clamp<int32_t>(app.uin_cnt_copy / 2, 0, static_cast<int32_t>(app.uin_posi.size()));
      int32_t w = 388;
      if (!gs.japan && !shop && !yad_special(app)) {
        for (int32_t r = 0; r < rows && static_cast<size_t>(r) < app.a_msg.size(); ++r) {
          const std::string& line = app.a_msg[static_cast<size_t>(r)];
          if (!line.empty()) w = std::max(w, str_getWidth(gs, line) * 82 / 100);
        }
      }
      choice_shade(gs, app, shop);
      choice_rows(gs, app, rows, e, a, w, buttons);
      if (!shop && !yad_special(app)) {
        for (size_t i = 0; i < app.bk_scr_msg.size(); ++i) {
          if (app.bk_scr_msg[i].empty()) continue;
          // The question stays in the message band below the choice windows; i still counts empty
          // lines, so the others keep their place.
          _code_drawString(gs, app, app.bk_scr_msg[i], 0, kWholeText, kTextX,
                           o + kPitch * static_cast<int32_t>(i), 0, kPassNoEffects);
        }
      }
      gs.shared_data->sys_window_flg |= win::kBusy;
      b = kTextX;
    }
  } else if (app.scr_msg_user_x >= 0) {
    b = app.scr_msg_user_x;
    // The user's y is relative to the band: 20 gives 485, the normal origin.
    e = app.scr_msg_user_y + kBandY;
  } else if (app.scr_tbox_msg_flg != 0) {
    // base was read before this change, so font_gap sees the smaller size as a negative gap and
    // tightens the line pitch.
    setFont(gs, app, 26);
    e = app.scr_msg_line == 1 ? 248 : 226;
  }

  if (!choice_drawn) {
    if (app.scr_msg_wait != 5) gs.shared_data->sys_window_flg |= win::kMessage;
    if (carry) {
      for (size_t i = 0; i < app.bk_scr_msg.size(); ++i) {
        if (app.bk_scr_msg[i].empty()) continue;
        app.cur_msg_len = width16(gs, app.bk_a_msg[i]);
        font_gap(gs, base, g);
        _code_drawString(gs, app, app.bk_scr_msg[i], 0, kWholeText, b, e + static_cast<int32_t>(i) * (a + g),
                         0, kPassNoEffects);
      }
    }
  }

  // The typewriter; what it draws is captured for the log.
  app.scr_keep_msg_idx2 = 1;
  const MsgPutLines put = scr_msg_put_lines(app);
  for (int32_t i = 0; i <= last_line(app); ++i) {
    const auto l = static_cast<size_t>(i);
    if (put.count[l] < 0) continue;
    if (i == 0) {
      const std::string_view prompt = scr_msg_fixed_prompt(gs, app);
      if (!prompt.empty()) _code_drawString(gs, app, prompt, 0, kWholeText, b, o, 0, kPassFull);
    }
    app.cur_msg_len = width16(gs, app.a_msg[l]);
    // Choice rows ignore the font gap, otherwise their text would drift away from windows spaced
    // at a fixed pitch.
    if (!choice) font_gap(gs, base, g);
    _code_drawString(gs, app, app.scr_msg[l], 0, kWholeText, b, e + (a + g) * i, 0, put.count[l]);
    ++app.scr_keep_msg_idx2;
  }

  // The page is typed out: the log takes it a few steps later.
  if (app.scr_msg_put_cnt >= app.scr_msg_cnt_max && app.scr_msg_draw_chk >= 5) {
    // The value 4 is lowered in this same call, so the log is written three calls later. A value
    // of 900 or more is left alone while a line is still cut short.
    if (!(app.scr_msg_draw_chk >= 900 && put.incomplete)) app.scr_msg_draw_chk = 4;
  }

  const bool efe_done = app.efe_draw_flg == 0 || ((app.efe_draw_flg & 0x80) != 0 &&
                                                  (app.msg_null_flg == 0 || app.efe_draw_key_wait == 2));
  if (app.scr_msg_wait == 1 && hensu_get(app, kVarNoCursor) == 0 &&
      app.scr_msg_put_cnt == app.scr_msg_cnt_max && !app.mov_next_flg && efe_done) {
    // The cursor moves down one pixel every 4 ticks, through offsets 0 to 4, and then jumps back
    // to 0.
    const int32_t d = (app.sysTim / 4) % 5;
    if (app.scr_tbox_msg_flg != 0) {
      draw_ptn_sub(gs, app, kNextPagePtn, 790, 328 + d, 100, 100, 0);
    } else {
      draw_ptn_sub(gs, app, kNextPagePtn, gs.disp_size_ofs + 935, 573 + d, 100, 100, 0);
    }
  }

  mes_chr_make_chk(gs, app);

  if (app.scr_msg_draw_chk > 0) {
    if (app.scr_msg_draw_chk-- == 1) {
      // The copy is made before msg_rireki_set runs, and both sets are emptied after it, so the
      // next page starts without old lines.
      for (size_t i = 0; i < app.now_scr_msg.size(); ++i) app.save_now_scr_msg[i].assign(app.now_scr_msg[i]);
      msg_rireki_set(gs, app);
      for (size_t i = 0; i < app.now_scr_msg.size(); ++i) {
        app.now_scr_msg[i].clear();
        app.save_now_scr_msg[i].clear();
      }
      app.scr_msg_draw_flg_cnt = 0;
      app.scr_msg_draw_flg_cnt_max = 0;
    }
  }

  setFont(gs, app, 26);
  app.scr_msg_up_flg = keep_up;
  app.scr_msg_user_x = keep_user_x;
}

void scr_name_draw(gameSystem& gs, GameLib& app) {
  if (app.name_win_cod == 99) return;
  const int32_t kind = app.efe_draw_flg & 0x7F;
  if (app.efe_draw_flg != 0 && kind >= 1 && kind <= 3 && !app.mov_next_flg) return;
  if (gs.shared_data->effect_req_cnt > app.tefe_lock_cnt && app.gamPha != pha::kBattleEvent) return;

  name_window_draw_sub(gs, app, -gs.screen_ofx, 417, 398, 51, 3);
  setFont(gs, app, kTextSize);
  const int32_t idx = app.name_win_idx;
  // An index that is negative or too large falls back to the last colour instead of reading
  // outside the table.
  const size_t col = idx >= 0 && idx < kNameColours - 1 ? static_cast<size_t>(idx) : size_t{kNameColours - 1};
  __setColor(gs, app, chr_name_col[col]);
  // The name goes straight into the page's speaker line: no string per step.
  std::string& name = app.now_scr_msg[0];
  get_chr_name_to(gs, app, idx, name);
  _drawString(gs, name, 37 - gs.screen_ofx, 423);
  // The test must follow the drawing: a repeated speaker is still shown on the plate, and only the
  // log entry is emptied.
  if (name == app.keep_scr_name) name.clear();  // the log does not repeat the speaker
  setFont(gs, app, 26);
}

void get_pname_chg_to(gameSystem&, GameLib& app, std::string_view name, std::string& out) {
  out.clear();
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool code = c == '%' && i + 2 < name.size() && (name[i + 1] == 'I' || name[i + 1] == 'P') &&
                      name[i + 2] >= '0' && name[i + 2] <= '9';
    if (!code) {
      out.push_back(c);
      continue;
    }
    const int32_t n = name[i + 2] - '0';
    // Moves to the digit; the loop's own step then leaves the code, and name[i - 1] below is its
    // letter.
    i += 2;
    int32_t chr = -1;
    if (name[i - 1] == 'I') {
      if (n < app.player_max) chr = hensu_get(app, kVarParty + n);
    } else if (n <= 4) {
      chr = n;
    }
    // The number may come from a save variable, so it is checked against the table before use.
    if (chr >= 0 && static_cast<size_t>(chr) < app.ply_name_tbl.size()) {
      out.append(app.ply_name_tbl[static_cast<size_t>(chr)]);
    } else {
      out.push_back('%');  // a party slot or a name that is not there
    }
  }
}

std::string get_pname_chg(gameSystem& gs, GameLib& app, std::string_view name) {
  std::string out;
  get_pname_chg_to(gs, app, name, out);
  return out;
}

}  // namespace game
