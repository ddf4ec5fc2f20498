// The message step: the page compiler that turns the script's Shift-JIS
// text into up to three page lines, the typewriter, the skip and log keys,
// and the waits between pages.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "data/tables/arena_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "script/busts.h"
#include "script/facilities.h"
#include "script/message_choices.h"
#include "script/message_end.h"
#include "script/message_window.h"
#include "script/messages.h"
#include "script/script_data.h"
#include "script/text_codes.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kWaitCompiling = 0;
constexpr int32_t kWaitPage = 1;
constexpr int32_t kWaitChoice = 2;
constexpr int32_t kWaitMoves = 3;
constexpr int32_t kWaitCodesOnly = 4;
constexpr int32_t kWaitFacility = 5;
constexpr int32_t kWaitGoOn = 6;

constexpr int32_t kLines = 3;  // page lines; line index 3 means the page is full

// What the page compiled so far holds; reset at a page start.
struct PageFlags {
  bool empty = true;         // no visible text yet
  bool codes_only_j = true;  // every code so far was a %j
  bool has_code = false;
  int32_t notice = 0;  // 1 a %T code on the page, 2 the page ends before it
  bool compiled = false;
  bool label_line = false;  // the line holds a message label and is dropped
};

void fresh_page(PageFlags& f) {
  const bool label = f.label_line;
  f = PageFlags{};
  f.label_line = label;
}

// The loaded script bytes, so that a decode never reads past what was loaded.
std::span<const int8_t> script_bytes(const GameLib& app) {
  const auto size =
      static_cast<size_t>(std::clamp<int32_t>(app.scr_size, 0, static_cast<int32_t>(app.scr_data.size())));
  return {app.scr_data.data(), size};
}

bool is_lead(int32_t b) {
  return (b >= 0x80 && b <= 0x9F) || b >= 0xE0;
}
bool is_digit(int32_t b) {
  return b >= '0' && b <= '9';
}

bool moves_done(const GameLib& app) {
  return app.move_chr_cnt < 1 || (app.move_chr_cnt == 1 && app.move_aft_eve != -1);
}

bool effects_pending(gameSystem& gs, const GameLib& app) {
  return gs.shared_data->effect_req_cnt > app.tefe_lock_cnt;
}

// The running screen transition moves on; one that has ended is dropped.
void step_transition(gameSystem& gs, GameLib& app) {
  if (app.efe_draw_flg & 0x80) {
    app.efe_draw_flg = 0;
  } else if (app.efe_draw_flg != 0) {
    disp_efe_ctrl(gs, app);
  }
}

// Whether a line of the page holds a transition code: its renderer steps
// the transition the code started every time the page is drawn.
bool page_has_transition(const GameLib& app) {
  for (const auto& line : app.scr_msg)
    if (line.find("%E") != std::string::npos) return true;
  return false;
}

// The line the page is on, for the codes that touch a line even on a full
// page.
size_t line_at(const GameLib& app) {
  return static_cast<size_t>(std::clamp(app.scr_msg_line, 0, kLines - 1));
}

// The text of a "%n" code: a party member's name cut to its length, or for 8
// and 9 the number or arena team the current scene names.
void name_insertion(gameSystem& gs, GameLib& app, int32_t who, int32_t len, std::string& out) {
  if (who >= 0 && who <= 7) {
    const std::string& name = app.ply_name_tbl[static_cast<size_t>(who)];
    out.append(name, 0, utf8_prefix(name, len));
    return;
  }
  if (who != 8 && who != 9) return;
  const auto& var = app.scr_hensu;
  if (app.scr_flg[191] != 0) {
    out += std::to_string(slong_get(app, var, 1070));
  } else if (app.scr_flg[192] != 0) {
    out += std::to_string(app.btl_total_dam);
  } else if (app.scr_flg[201] != 0) {
    out += std::to_string(var[1069] + 1);
  } else if (app.scr_flg[202] != 0) {
    out += std::to_string(app.btl_toppa_klv + 1);
  } else {
    // A course outside the twelve, or a fight past the fourth, names no one.
    const int32_t cup = var[save_var::kArenaCup], level = var[save_var::kArenaLevel];
    const int32_t fight = var[save_var::kArenaBattle];
    if (cup < 0 || cup >= save_flag::kArenaCupCount || level < 0 || level >= save_flag::kArenaLevelCount ||
        fight < 0 || fight >= kArenaFights)
      return;
    const int32_t at = 12 * cup + 4 * level + fight;
    if (at >= kArenaFightCount) return;
    out += gs.japan ? tougijyou_emy_grp_name[static_cast<size_t>(at)]
                    : e_tougijyou_emy_grp_name[static_cast<size_t>(at)];
  }
}

// Collects a '%' code from scr_msg_idx (just past the '%') into `item`: up to
// the closing '%', which is consumed, or up to a line end or a 0xFF byte,
// which are not.  Returns the code's first byte, 0 when it has none.
int32_t collect_code(gameSystem& gs, GameLib& app, std::string& item) {
  const auto bytes = script_bytes(app);
  const int32_t first = scr_in_data(app, app.scr_msg_idx) ? get_byte_code(app, app.scr_msg_idx) : 0;
  const int32_t start = app.scr_msg_idx;
  item.assign(1, '%');
  while (scr_in_data(app, app.scr_msg_idx)) {
    const int32_t b = get_byte_code(app, app.scr_msg_idx);
    if (b == '%') {
      ++app.scr_msg_idx;
      break;
    }
    if (b == 0 || b == 0xFF) break;
    // A double-byte character inside a code is taken whole.
    const int32_t n = is_lead(b) ? 2 : 1;
    sjis_to_unicode(gs, bytes, app.scr_msg_idx, n, item);
    app.scr_msg_idx += n;
  }
  if (first == 'n') {
    const int32_t end = app.scr_msg_idx;
    const auto at = [&](int32_t i) { return start + i < end ? get_byte_code(app, start + i) : 0; };
    const int32_t who = at(1), len = at(2);
    item.clear();
    if (is_digit(who)) {
      const int32_t cut = len == 'A' ? 10 : is_digit(len) ? len - '0' : 0;
      name_insertion(gs, app, who - '0', cut, item);
    }
  }
  return first == '%' || first == 0 ? 0 : first;
}

// The rows between rnd_line_sta and rnd_line_end change places by one row of
// rnd_sel_tbl picked at random.
void shuffle_rows(GameLib& app) {
  const int32_t sta = app.rnd_line_sta;
  const int32_t n = app.rnd_line_end - sta + 1;
  if (n < 1 || sta < 0 || sta >= kLines) {
    app.rnd_idx = srnd(app) & 7;
    return;
  }
  const int32_t rows = std::min(n, kLines - sta);
  for (int32_t i = 0; i < rows; ++i)
    app.rnd_msg_tmp[static_cast<size_t>(i)] = app.scr_msg[static_cast<size_t>(sta + i)];
  app.rnd_idx = n == 2 ? (srnd(app) & 1) : (srnd(app) & 7);
  const auto& row = rnd_sel_tbl[static_cast<size_t>(app.rnd_idx)];
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t from = row[static_cast<size_t>(i)];
    if (from < rows) app.scr_msg[static_cast<size_t>(sta + i)] = app.rnd_msg_tmp[static_cast<size_t>(from)];
  }
}

// The end of a page by "\K" or "\N".  With a top notice pending the notice
// is taken out of the line instead and the page goes on.
void page_break(gameSystem& gs, GameLib& app, PageFlags& f, std::string& scratch) {
  if (app.top_msg_flg == 0) {
    if (f.has_code && f.empty) {
      app.scr_msg_wait = f.codes_only_j ? kWaitGoOn : kWaitCodesOnly;
    } else {
      app.scr_msg_wait = kWaitPage;
    }
    return;
  }
  const size_t line = line_at(app);
  del_msg_com(gs, app, app.scr_msg[line]);
  scratch.clear();
  del_msg_str(scratch, app.scr_msg[line]);
  app.scr_msg[line] = scratch;
  if (line != 0) {
    app.scr_msg[line - 1] += app.scr_msg[line];
    app.scr_msg[line].clear();
    app.scr_msg_line = 0;
  }
  app.top_msg_flg = 2;
  f.notice = 0;
}

// A single-digit operand of a backslash code, consumed when it is there.
int32_t digit_operand(GameLib& app) {
  const int32_t b = get_byte_code(app, app.scr_msg_idx);
  if (!scr_in_data(app, app.scr_msg_idx) || !is_digit(b)) return -1;
  ++app.scr_msg_idx;
  return b - '0';
}

// The backslash code whose letter is at scr_msg_idx; `item` gets the text it
// puts on the page.
void backslash_code(gameSystem& gs, GameLib& app, PageFlags& f, std::string& item) {
  const int32_t letter_at = app.scr_msg_idx;
  const int32_t letter = scr_in_data(app, letter_at) ? get_byte_code(app, letter_at) : 0;
  const auto take_letter = [&] { ++app.scr_msg_idx; };
  switch (letter) {
    case 'C': {
      take_letter();
      const int32_t d = digit_operand(app);
      if (d >= 0) app.can_idx = d;
      break;
    }
    case 'E':
      app.scr_msg_idx_mem = letter_at;
      app.scr_msg_idx = -1;
      if (app.old_scr_msg_wait != 1) app.scr_msg_wait = f.has_code && f.empty ? kWaitCodesOnly : kWaitPage;
      break;
    case 'G':
      msg_game_set(gs, app);
      // The request list is read by the facility; never stay on the letter.
      if (app.scr_msg_idx == letter_at) take_letter();
      app.scr_msg_wait = kWaitFacility;
      break;
    case 'K':
      take_letter();
      page_break(gs, app, f, item);
      item.clear();
      break;
    case 'M': {
      take_letter();
      const int32_t d = digit_operand(app);
      if (d >= 0) app.uin_cnt_max = static_cast<int16_t>(d);
      break;
    }
    case 'N':
      take_letter();
      app.mov_next_chk = true;
      page_break(gs, app, f, item);
      item.clear();
      break;
    case 'P':
      take_letter();
      ++app.sel_cnt;
      app.rnd_line_sta = std::min(app.rnd_line_sta, app.scr_msg_line);
      app.rnd_line_end = std::max(app.rnd_line_end, app.scr_msg_line);
      item = "%@";
      break;
    case 'R':
      take_letter();
      shuffle_rows(app);
      break;
    case 'S': {
      take_letter();
      const int32_t d = digit_operand(app);
      // uin_posi holds four rows.
      if (d >= 0 && d < static_cast<int32_t>(app.uin_posi.size())) {
        app.sel_idx = static_cast<int16_t>(d);
        app.uin_posi[static_cast<size_t>(d)][2] = 0;
      }
      break;
    }
    case 'T': {
      take_letter();
      int32_t v = 0;
      for (int32_t i = 0; i < 3; ++i) {
        const int32_t d = digit_operand(app);
        if (d < 0) break;
        v = v * 10 + d;
      }
      app.kaiwa_sel_flg = 1;
      app.kaiwa_time = 0;
      app.kaiwa_time_add = static_cast<int16_t>(static_cast<int8_t>(v) / 10);
      break;
    }
    case 'U': {
      take_letter();
      const int32_t d = digit_operand(app);
      app.uin_sindo = static_cast<int16_t>(d < 0 ? 1 : d + 1);
      app.not_flip_cnt = app.shop_sel_wait != 0 ? app.shop_sel_wait : 1;
      app.scr_msg_wait = kWaitChoice;
      break;
    }
    case 'W':
      take_letter();
      app.scr_msg_wait = kWaitPage;
      break;
    default:
      // A message label ("\" and digits) inside the text: its line is dropped.
      // Whatever follows the backslash is read as text.
      if (is_digit(letter)) f.label_line = true;
      break;
  }
}

// The page end before a top notice: the item is read again on the next page.
bool notice_ends_page(GameLib& app, PageFlags& f, int32_t item_at) {
  if (f.notice != 0 || app.top_msg_flg == 0) return false;
  app.top_msg_flg = 0;
  app.old_scr_msg_wait = 0;
  app.scr_msg_wait = kWaitCodesOnly;
  app.scr_msg_idx = item_at;
  f.notice = 2;
  return true;
}

void emit(GameLib& app, PageFlags& f, const std::string& item, int32_t count) {
  app.old_scr_msg_wait = 0;
  if (f.notice != 2 && app.top_msg_flg != 2 && app.scr_msg_line >= 0 && app.scr_msg_line < kLines) {
    const auto line = static_cast<size_t>(app.scr_msg_line);
    app.scr_msg[line] += item;
    app.scr_msg_cnt[line] += count;
    app.scr_msg_cnt_max += 10 * count;
  }
  f.compiled = true;
}

// Visible text joins the page's plain copy.
void add_visible(GameLib& app, PageFlags& f, const std::string& item) {
  app.a_msg[line_at(app)] += item;
  f.empty = false;
}

void line_end(GameLib& app, PageFlags& f) {
  f.compiled = true;
  if (app.old_scr_msg_wait == 1) {
    // Line ends at the top of a fresh page vanish.
  } else if (app.scr_msg_line >= kLines) {
    app.scr_msg_wait = kWaitPage;
  } else if (f.label_line) {
    const size_t line = line_at(app);
    app.scr_msg[line].clear();
    app.a_msg[line].clear();
    if (line == 0) fresh_page(f);
  } else {
    ++app.scr_msg_line;
  }
  ++app.scr_msg_idx;
  f.label_line = false;
}

// Compiles items until the page asks for a wait or the text ends.  Every
// item consumes at least one byte or sets a wait, so the loop ends.
void compile_page(gameSystem& gs, GameLib& app, PageFlags& f, std::string& item) {
  const auto bytes = script_bytes(app);
  do {
    if (app.scr_msg_idx == -1) return;
    const int32_t at = app.scr_msg_idx;
    const int32_t b = get_byte_code(app, at);
    // The next label marker, or the end of the loaded scripts, ends the text.
    if (!scr_in_data(app, at) || (b == 0xFF && get_byte_code(app, at + 1) >= 0xFC)) {
      if (app.old_scr_msg_wait == 0) app.scr_msg_wait = kWaitPage;
      app.scr_msg_idx_mem = at;
      app.scr_msg_idx = -1;
      return;
    }
    if (app.scr_msg_wait != kWaitCompiling) return;
    if (b == 0) {
      line_end(app, f);
      continue;
    }
    // Text after the third line end with no page break starts the next page.
    if (b != 0x5C && app.scr_msg_line >= kLines) {
      app.scr_msg_wait = kWaitPage;
      return;
    }
    ++app.scr_msg_idx;
    item.clear();
    int32_t count = 0;
    if (is_lead(b)) {
      ++app.scr_msg_idx;
      sjis_to_unicode(gs, bytes, at, 2, item);
      app.msg_null_flg = 0;
      add_visible(app, f, item);
      count = 1;
    } else if (b == '%') {
      const int32_t letter = collect_code(gs, app, item);
      if (letter != 'j') f.codes_only_j = false;
      if (letter == 'T') {
        app.top_msg_flg = 1;
        f.notice = 1;
      }
      if (letter == 'n') {
        add_visible(app, f, item);
        count = utf8_length(item);
      }
      f.has_code = true;
      if (notice_ends_page(app, f, at)) continue;
    } else if (b == 0x5C) {
      backslash_code(gs, app, f, item);
    } else {
      sjis_to_unicode(gs, bytes, at, 1, item);
      app.msg_null_flg = 0;
      add_visible(app, f, item);
      count = 1;
      if (notice_ends_page(app, f, at)) continue;
    }
    emit(app, f, item, count);
  } while (app.scr_msg_wait == kWaitCompiling);
}

void typewriter(GameLib& app) {
  if (app.not_flip_cnt == 0) app.scr_msg_put_cnt += app.scr_msg_cnt_add;
  if (app.scr_msg_put_cnt >= app.scr_msg_cnt_max || app.sys_save[sys_byte::kMessageSpeed] == 2) {
    app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  }
}

void page_advance_check(gameSystem& gs, GameLib& app) {
  const bool select = (app.joyCnt & _KEY_DIR_SELECT) != 0;
  const bool shown_after_transition = (app.efe_draw_flg & 0x80) && app.efe_draw_key_wait == 0;
  const bool advance = (app.msg_null_flg == 0 && !app.mov_next_flg && select) ||
                       (app.mov_next_flg && moves_done(app)) ||
                       (app.msg_null_flg == 1 && !app.mov_next_flg && shown_after_transition);
  if (!advance) {
    typewriter(app);
    return;
  }
  if (shown_after_transition) app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  app.mov_next_flg = false;
  if (app.scr_msg_draw_chk > 0) return;
  // The first press shows the whole page, the next one leaves it.
  if (app.scr_msg_put_cnt < app.scr_msg_cnt_max) {
    app.scr_msg_put_cnt = app.scr_msg_cnt_max;
  } else {
    next_msg_set(gs, app);
  }
}

// The skip key ends the conversation with every notice it started.
bool skip_key(gameSystem& gs, GameLib& app) {
  const auto& var = app.scr_hensu;
  const int16_t kind = var[save_var::kEventTrigger];
  if (app.scr_flg[180] != 0 || (kind != 4 && kind != 22) || app.mes_worp_flg != 0 ||
      var[save_var::kFacilityState] != 0 || app.scr_flg[84] != 0) {
    return false;
  }
  app.sftKeyChg = soft::kSkip;
  if (!(app.joyTrg & _KEY_DIR_SOFT1)) return false;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.scr_flg[84] = 2;
  app.scr_msg_wait = kWaitPage;
  app.scr_msg_idx = -1;
  app.old_scr_msg_wait = 0;
  app.move_chr_cnt = 0;
  app.move_act_flg = 0;
  next_msg_set(gs, app);
  for (size_t i = 0; i < app.top_msg_tbl.size(); ++i) {
    auto& t = app.top_msg_tbl[i];
    if (t[6] >= 3) t[6] = 2;
    if (t[5] >= 1) {
      t[0] = 9999;
      app.top_msg[i].clear();
    }
  }
  return true;
}

// The log key opens the conversation log at its latest pages.
bool log_key(gameSystem& gs, GameLib& app) {
  const auto& var = app.scr_hensu;
  const int16_t facility = var[save_var::kFacilityKind];
  const bool facility_screen =
      facility == 3 || facility == 4 || facility == 5 || facility == 8 || facility == 9 || facility == 10;
  const bool battle_pending = var[save_var::kFacilityState] != 0 && (facility == 0 || facility == 2);
  if (app.scr_flg[177] != 0 || app.scr_flg[84] == 2 || app.rireki_disp_flg != 0 || facility_screen ||
      var[save_var::kShopRequest] != 0 || app.scr_msg_shop_msg_flg != 0 || battle_pending) {
    return false;
  }
  app.sftKeyChg2 = soft::kHistory;
  if (!(app.joyTrg & _KEY_DIR_SOFT2)) return false;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.genCnt = 10;
  app.rireki_disp_flg = 1;
  app.itemIdx = 0;
  app.sftKeyChg2 = soft::kNone;
  app.itemIdxSta = app.scr_keep_msg_idx > 16 ? (app.scr_keep_msg_idx - 17) * 32 : 0;
  if (app.scr_msg_wait == kWaitChoice) {
    app.uin_cnt_copy = app.uin_cnt;
    app.uin_cnt = 0;
  }
  return true;
}

}  // namespace

int32_t scr_msg_step(gameSystem& gs, GameLib& app) {
  // The map-name plate holds the message back; only the transition runs.
  if (app.map_name_pha != 0 && app.scr_flg[74] == 0) {
    step_transition(gs, app);
    return 1;
  }
  std::string item;
  PageFlags f;
  compile_page(gs, app, f, item);
  if (app.scr_msg_wait == kWaitGoOn) {
    // A page of %j codes only: its codes fire and the next page follows now.
    scr_msg_code_set(gs, app);
    next_msg_set(gs, app);
    fresh_page(f);
    compile_page(gs, app, f, item);
  }
  if (app.scr_msg_wait != kWaitFacility) app.sftKeyChg = app.sftKeyChg2 = soft::kNone;

  auto& sd = *gs.shared_data;
  app.cptDrw |= app.msgFlg;
  const int32_t kind = app.efe_draw_flg & 0x7F;
  if (((kind >= 1 && kind <= 3) || (effects_pending(gs, app) && app.gamPha != pha::kBattleEvent)) &&
      !app.mov_next_flg) {
    app.cptDrw &= ~(layer::kBusts | layer::kMessage);  // the window and busts stay hidden under the effect
  }
  app.map_rewrite_flg = 1;

  if (skip_key(gs, app)) return 1;
  if (log_key(gs, app)) return 1;

  switch (app.scr_msg_wait) {
    case kWaitChoice:
      return scr_msg_choice_step(gs, app);
    case kWaitMoves:
      if (app.efe_draw_flg != 0) {
        step_transition(gs, app);
      } else if (!effects_pending(gs, app) && (moves_done(app) || app.mov_next_chk)) {
        if (app.mov_next_chk) {
          app.mov_next_chk = false;
          app.mov_next_flg = true;
        }
        next_msg_set(gs, app);
      }
      app.cptDrw &= ~app.msgFlg;
      sd.sys_window_flg |= win::kMessage;
      return 1;
    case kWaitCodesOnly:
      scr_msg_code_set(gs, app);
      app.old_scr_msg_wait = 1;
      app.cptDrw &= ~app.msgFlg;
      scr_msg_clr(gs, app);
      app.scr_msg_wait = kWaitMoves;
      mes_chr_make_chk(gs, app);
      sd.sys_window_flg |= win::kMessage;
      return 1;
    case kWaitFacility:
      if (app.scr_hensu[save_var::kFacilityState] == 1) {
        app.scr_hensu[save_var::kFacilityState] = 0;
        next_msg_set(gs, app);
        bup_init(gs, app);
        app.sel_idx = app.uin_cnt = app.uin_cnt_max = app.uin_sindo = app.uin_cnt_copy = 0;
        app.map_rewrite_flg = 1;
        app.cptDrw &= ~layer::kMessage;
      }
      return 1;
    default:
      break;
  }
  const bool transition_running = app.efe_draw_flg != 0 && !(app.efe_draw_flg & 0x80);
  if (f.compiled || transition_running || (effects_pending(gs, app) && app.gamPha != pha::kBattleEvent)) {
    typewriter(app);
    // A transition started outside the page (a bomb's shake) would be
    // stepped by nobody while the page waits for the key, and the page
    // would wait for it for ever: the message moves it on.
    const bool outside = app.scr_msg_wait == kWaitPage && transition_running && !page_has_transition(app) &&
                         app.gamPha != pha::kBattleEvent;
    if ((app.mov_next_flg && app.efe_draw_flg != 0) || outside) step_transition(gs, app);
  } else {
    page_advance_check(gs, app);
  }
  return 1;
}

}  // namespace game
