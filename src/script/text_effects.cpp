#include "script/text_effects.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/numbering.h"
#include "base/shared_data.h"
#include "battle/rules/effects.h"
#include "data/tables/escape_entrance_tables.h"
#include "data/tables/escape_tables.h"
#include "data/tables/item_tables.h"
#include "field/events/script_gates.h"
#include "field/map/views.h"
#include "graphics/transitions.h"
#include "input/vibration.h"
#include "script/busts.h"
#include "script/interpreter.h"
#include "script/message_end.h"
#include "script/move_code.h"
#include "script/triggers.h"
#include "state/items.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu_icons.h"

namespace game {

namespace {

constexpr int32_t kMostCell = 32767 / grid::kCell;  // the last cell a 16-bit position reaches
constexpr int32_t kUnlockVar = 9999;                // the variable number that unlocks the save arrays

// Items.
constexpr int32_t kItemColourBase = 10;  // %C7 colour of item kind k: 10 + k
constexpr int32_t kMedalDoubler = 429;   // the item that doubles the medals a text gives
constexpr int32_t kMedalMax = 9999;
constexpr int64_t kSumCap = 999'999'999;

// Transitions.
constexpr int32_t kFirstTransition = 1, kLastTransition = 22;
constexpr int32_t kTransitionOperandMax = 9999;  // the largest length, speed, background or wait a text gives
constexpr int32_t kBgFromSaveVar = 9;            // next background 9: the one in save variable 1090
constexpr int32_t kBgNone = 99;
constexpr int32_t kBgSaveVar = 1090;
constexpr int32_t kKeyWaitEnded = 2;

// Effect locks and notices.
constexpr int32_t kUnlockEffect = 9999;
constexpr int16_t kFreeNotice = 9999;
constexpr int32_t kNoticeIdle = 200;  // the key idle timer while a notice is posted

// Jumps and warps.
constexpr int32_t kMapCodes = kMapCount * 4;  // map x 4 + place
constexpr int32_t kWarpHere = 207;            // warp map value of the spot the party stands on
constexpr int32_t kNoEvent = 9999;
constexpr int32_t kLastFacing = 7;
constexpr int8_t kEscapePending = 1, kEscapeDone = 2, kReturnDone = 3;
constexpr int32_t kReturnFlag = 62;  // save flag: a warp goes back to the kept position
constexpr int32_t kReturnX = 265;    // save variables of that position and facing
constexpr int32_t kReturnY = 266;
constexpr int32_t kReturnFacing = 267;
constexpr int16_t kEntranceMap = 9999;  // escape row whose way out depends on the entrance
constexpr int32_t kFirstTown = 1, kLastTown = 13;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t& flag(GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)];
}
bool is_var(int32_t n) {
  return n >= 0 && n < save_var::kCount;
}
bool is_flag(int32_t n) {
  return n >= 0 && n < save_flag::kCount;
}
bool is_slot(const GameLib& app, int32_t n) {
  return n >= 0 && static_cast<size_t>(n) < app.gchr_x.size();
}
bool is_cell(int32_t c) {
  return c >= 0 && c <= kMostCell;
}

// ------------------------------------------------------------------ warps

// Where a warp of the text goes.
struct Target {
  int32_t map = kWarpHere;
  int32_t x = 0, y = 0;  // cells
  int32_t facing = 0;
};

// The number of decimal or hexadecimal digits from `i` on; `i` is left
// past them.  A number too long for a cell or a map is -1.
int32_t read_number(std::string_view s, size_t& i, int32_t base) {
  int64_t v = 0;
  bool any = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int32_t d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) break;
    any = true;
    if (v <= std::numeric_limits<int32_t>::max()) v = v * base + d;
  }
  return any && v <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(v) : -1;
}

// The warp list "0x1C,X5,Y7,D," read over the player's own cell and facing;
// false when a number in it is no map or cell.
bool read_warp_list(std::string_view list, Target& t) {
  size_t i = 0;
  while (i < list.size()) {
    const char c = list[i];
    if (c == '0' && i + 1 < list.size() && (list[i + 1] == 'x' || list[i + 1] == 'X')) {
      i += 2;
      t.map = read_number(list, i, 16);
      if (t.map < 0) return false;
      continue;
    }
    switch (c) {
      case 'D':
        t.facing = 3;
        i += 2;
        continue;
      case 'L':
        t.facing = 2;
        i += 2;
        continue;
      case 'R':
        t.facing = 0;
        i += 2;
        continue;
      case 'U':
        t.facing = 1;
        i += 2;
        continue;
      case 'X':
      case 'Y': {
        ++i;
        const int32_t n = read_number(list, i, 10);
        if (n < 0) return false;
        (c == 'X' ? t.x : t.y) = n;
        continue;
      }
      default:
        ++i;
        continue;
    }
  }
  return t.map == kWarpHere || (t.map >= 0 && t.map < kMapCodes);
}

// Escape mode: the area's way out replaces the target, in units.  False
// when the area or the rows it names are outside the tables, or the area
// has no way out.
bool escape_target(GameLib& app, Target& t, int32_t& x, int32_t& y, int32_t& next_area) {
  const int32_t area = var(app, save_var::kMapNameIndex);
  if (area < 0 || static_cast<size_t>(area) >= map_escape_tbl.size()) return false;
  const auto& r = map_escape_tbl[static_cast<size_t>(area)];
  const auto take = [&](const std::array<int16_t, 4>& e) {
    if (e[0] < 0 || e[0] >= kMapCount || !is_cell(e[1]) || !is_cell(e[2])) return false;
    t.map = e[0] * 4;
    x = e[1] * grid::kCell;
    y = e[2] * grid::kCell;
    next_area = e[3];
    return true;
  };
  if (r[0] != kEntranceMap) return take(r);
  if (r[1] < 0 || r[2] < 0 || r[1] + r[2] > kEscapeEntranceRows) return false;
  for (int32_t j = 0; j < r[2]; ++j) {
    const auto row = static_cast<size_t>(r[1] + j);
    if (map_escape_ex_idx_tbl[row] + 1 == var(app, save_var::kMapChangeValue))
      return take(map_escape_ex_tbl[row]);
  }
  // No entrance matches: the party stays where it stands, as it faces.
  const auto p = static_cast<size_t>(app.plyIdx);
  t.map = map_code_here(app);
  t.facing = app.gchr_muki[p];
  x = app.gchr_x[p];
  y = app.gchr_y[p];
  next_area = -1;
  return true;
}

// --------------------------------------------------------------- notices

int16_t short_of(int32_t v) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

// A flag or variable the text writes goes through the script gates, which
// keep the protected ranges; a number outside the arrays writes nothing.
void code_save_write(gameSystem& gs, GameLib& app, char code, int32_t idx, int32_t value) {
  switch (code) {
    case 'A':
      if (!is_var(idx)) return;
      scr_hensu_set(gs, app, idx, int32_t{var(app, idx)} + value);
      break;
    case 'H':
      // 9999 is the gates' own unlock number.
      if (!is_var(idx) && idx != kUnlockVar) return;
      scr_hensu_set(gs, app, idx, value);
      break;
    case 'D':
    case 'U':
    case 'F':
      if (!is_flag(idx)) return;
      scr_flg_set(gs, app, idx, code == 'D' ? 0 : code == 'U' ? 1 : value);
      break;
    case 'f':
      if (!is_flag(idx)) return;
      scr_flg_set(gs, app, idx, int32_t{flag(app, idx)} + value);
      break;
    default:
      return;
  }
  app.chrMakChk = true;
}

void code_items(gameSystem& gs, GameLib& app, bool give, int32_t kind, int32_t num, int32_t count) {
  const int32_t mode = give ? 1 : 0;
  if (kind < 0) {
    // The short form names the item itself.
    if (num < 0 || num >= kItemCount) return;
    flag(app, save_flag::kItemCommandResult) = static_cast<int8_t>(item_chk(gs, app, num, mode));
    return;
  }
  const int32_t item = item_of_kind(kind, num);
  if (item < 0 || count < 0) return;
  app.item_col_idx2 = get_item_icon(gs, app, item);
  app.item_col_idx = kItemColourBase + kind;
  app.item_chk_cnt = count;
  flag(app, save_flag::kItemCommandResult) = static_cast<int8_t>(item_chk(gs, app, item, mode));
}

void code_gold(gameSystem&, GameLib& app, int32_t n) {
  hen_gold_add(app, n);
}

void code_medals(gameSystem&, GameLib& app, int32_t n) {
  int64_t add = n;
  if (add > 0 && get_have_item_num(app, kMedalDoubler, 0) > 0) add *= 2;
  hensu_set(app, save_var::kMedals,
            std::clamp<int64_t>(hensu_get(app, save_var::kMedals) + add, 0, kMedalMax));
  if (add < 0)
    hensu32_set(app, save_var::kMedalsSpent,
                std::min<int64_t>(int64_t{hensu32_get(app, save_var::kMedalsSpent)} - add, kSumCap));
}

void code_sound(gameSystem& gs, GameLib& app, int32_t track, int32_t num) {
  scr_snd_req(gs, app, track, num);
}

void code_vibration(gameSystem& gs, GameLib& app, int32_t time) {
  vib_time_set(gs, app, time);
}

// The speaker's plate and the bust that lights up with it; 99 is nobody.
void code_speaker(gameSystem& /*gs*/, GameLib& app, int32_t num) {
  if (num == app.name_win_cod) return;
  app.name_win_cod = static_cast<int8_t>(num);
  if (num == 99) {
    app.bup_active_num = -1;
    return;
  }
  app.name_win_idx = static_cast<int8_t>(num);
  app.bup_active_num = static_cast<int16_t>(num >= 10 ? 13 : num);
}

void code_bust(gameSystem& gs, GameLib& app, int32_t pos, int32_t num, int32_t face, int32_t mouth) {
  bup_code_set(gs, app, pos, num, face, mouth);
}

// A running transition is stepped instead of a new one started; a kind or
// length the transitions do not have starts nothing.
void code_screen_transition(gameSystem& gs, GameLib& app, int32_t kind, int32_t time, int32_t spd, int32_t bg,
                            int32_t wait) {
  if (app.efe_draw_flg != 0) {
    if ((app.efe_draw_flg & kEfeEnded) == 0) disp_efe_ctrl(gs, app);
    if ((app.efe_draw_flg & kEfeEnded) != 0 && app.efe_draw_key_wait != 0)
      app.efe_draw_key_wait = kKeyWaitEnded;
    return;
  }
  const auto fits = [](int32_t v, int32_t lo) { return v >= lo && v <= kTransitionOperandMax; };
  if (kind < kFirstTransition || kind > kLastTransition || !fits(time, 0) ||
      !fits(spd, -kTransitionOperandMax) || !fits(bg, -kTransitionOperandMax) || !fits(wait, 0))
    return;
  efe_set(gs, app, kind, time, spd, bg, wait);
  if (app.efe_draw_next_bg == kBgFromSaveVar) app.efe_draw_next_bg = var(app, kBgSaveVar);
  if (app.efe_draw_next_bg == kBgNone) app.efe_draw_next_bg = 0;
}

// Lock numbers run from 1 to the size of the lock table.
void code_effect_lock(gameSystem& gs, GameLib& app, int32_t kind, int32_t num) {
  if (num < 1 || static_cast<size_t>(num) > app.tefe_lock_tbl.size()) return;
  int16_t& lock = app.tefe_lock_tbl[static_cast<size_t>(num) - 1];
  if (kind == kUnlockEffect) {
    if (lock < 0) return;
    efe_kill(gs, app, lock);
    gs.shared_data->back_shake = 0;
    lock = -1;
    if (app.tefe_lock_cnt > 0) --app.tefe_lock_cnt;
    return;
  }
  lock = app.battle_efe_idx;
  if (app.tefe_lock_cnt < std::numeric_limits<int8_t>::max()) ++app.tefe_lock_cnt;
}

bool code_top_notice(gameSystem& gs, GameLib& app, std::span<const int32_t, 7> v) {
  const int32_t i = get_top_msg_idx(gs, app);
  if (i < 0) return false;
  // A notice at the free mark's x would vanish at once: it is not posted.
  if (short_of(v[0]) == kFreeNotice) return true;
  app.top_msg_tbl[static_cast<size_t>(i)] = {short_of(v[0]), short_of(v[1]), static_cast<int16_t>(i),
                                             short_of(v[3]), short_of(v[4]), short_of(v[5]),
                                             short_of(v[6]), short_of(v[6])};
  if (app.top_msg_tbl_cnt < std::numeric_limits<int8_t>::max()) ++app.top_msg_tbl_cnt;
  gs.not_key_zero_cnt_time = kNoticeIdle;
  gs.key_zero_cnt_time = 0;
  return true;
}

// The jump's map is in the unit the message end compares with the place
// the party is on: map x 4 + place.
void code_message_jump(gameSystem&, GameLib& app, char code, bool offset, std::span<const int32_t> values) {
  if (values.empty()) return;
  int32_t label = values[0];
  int32_t map = map_code_here(app), x = -1, y = -1, facing = -1;
  if (values.size() >= 5) {
    map = values[0];
    x = values[1];
    y = values[2];
    facing = values[3];
    label = values[4];
    const auto cell_or_none = [](int32_t c) { return c == -1 || is_cell(c); };
    if (map < 0 || map >= kMapCodes || !cell_or_none(x) || !cell_or_none(y) || facing < -1 ||
        facing > kLastFacing)
      return;
  }
  if (label < 0) return;
  app.msg_jmp_lavel = label;
  app.msg_jmp_map = map;
  app.msg_jmp_x = x;
  app.msg_jmp_y = y;
  app.msg_jmp_muki = facing;
  app.msg_jmp_flg = static_cast<int8_t>(offset ? 3 : code == 'R' ? 2 : 1);
}

void code_warp(gameSystem& gs, GameLib& app, std::string_view list) {
  if (!is_slot(app, app.plyIdx)) return;
  const auto p = static_cast<size_t>(app.plyIdx);
  Target t;
  t.x = app.gchr_x[p] / grid::kCell;
  t.y = app.gchr_y[p] / grid::kCell;
  t.facing = app.gchr_muki[p];
  if (!read_warp_list(list, t)) return;

  if (!is_cell(t.x) || !is_cell(t.y)) return;

  // Escape mode and the return to a kept position override the text.
  int32_t next_area = -1;
  int32_t x = t.x * grid::kCell, y = t.y * grid::kCell;
  int8_t load_state = flag(app, save_flag::kMapLoadState);
  if (load_state == kEscapePending) {
    if (!escape_target(app, t, x, y, next_area)) return;
    load_state = kEscapeDone;
  } else if (flag(app, kReturnFlag) != 0) {
    x = var(app, kReturnX);
    y = var(app, kReturnY);
    const int32_t f = var(app, kReturnFacing);
    if (f >= 0 && f <= kLastFacing) t.facing = f;
    load_state = kReturnDone;
  }

  app.mes_worp_flg = 1;
  app.worpMap = t.map;
  app.worpFlg = 2;
  app.worpMuki = static_cast<int8_t>(t.facing);
  app.worpPosX = x;
  app.worpPosY = y;
  flag(app, save_flag::kMapLoadState) = load_state;
  if (next_area >= 0) {
    var(app, save_var::kMapNameIndex) = static_cast<int16_t>(next_area);
    if (next_area >= kFirstTown && next_area <= kLastTown)
      var(app, save_var::kMapNameKept) = static_cast<int16_t>(next_area);
  }
  const int32_t done = var(app, save_var::kScriptMessageJump);
  if (done != kNoEvent) flg_eve_sys_set(gs, app, done);
}

// A view is changed only when it does not already follow the character.
void code_field_views(gameSystem& gs, GameLib& app, bool two, std::span<const int32_t> chars) {
  const int32_t w = (gs.screen_width + grid::kCell - 1) / grid::kCell;
  const int32_t h = (gs.screen_height + grid::kCell - 1) / grid::kCell;
  if (!two) {
    const int32_t c = chars.empty() ? 0 : chars[0];
    if (!is_slot(app, c)) return;
    if (var(app, save_var::kSplitViews) == 0 && var(app, save_var::kSplitViewCharacter) == c) return;
    v2_scr_cnt_set(gs, app, 0);
    v2_scr_data_set(gs, app, 0, c, 0, 0, w, h);
    gctrl_char_view_change(gs, app, c);
    app.map_rewrite_flg = 1;
    return;
  }
  const int32_t a = chars.empty() ? 0 : chars[0];
  const int32_t b = chars.size() < 2 ? 1 : chars[1];
  if (!is_slot(app, a) || !is_slot(app, b)) return;
  if (var(app, save_var::kSplitViews) != 0 && var(app, save_var::kSplitViewCharacter) == a &&
      var(app, save_var::kSplitViewCharacter + 1) == b)
    return;
  v2_scr_cnt_set(gs, app, 1);
  v2_scr_data_set(gs, app, 0, a, 0, 0, (w + 1) / 2, h);
  v2_scr_data_set(gs, app, 1, b, gs.screen_width / 2, 0, (w + 1) / 2, h);
  gctrl_char_view_change(gs, app, a);
  gctrl_char_view_change(gs, app, b);
  flag(app, save_flag::kViewScroll) = 0;
  app.map_rewrite_flg = 1;
}

void code_return_to_title(gameSystem&, GameLib& app) {
  set_phase(app.gamPha, pha::kTitleSetup);
}

bool code_scripted_move(gameSystem& gs, GameLib& app, std::string_view code) {
  return move_code_store(gs, app, move_code_compile(gs, app, code));
}

}  // namespace game
