// %j(...): the conditional jump of a message.  The list is a run of
// alternatives "COND&COND:TARGET:TARGET" separated by '#'; the first
// alternative whose conditions all hold takes its first target, and when the
// last one fails its second target is the else-branch.  The decision is only
// written down here (msg_if_jyoken and the target table); the message end
// carries it out.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/numbering.h"
#include "data/tables/item_tables.h"
#include "script/conditions.h"
#include "script/message_end.h"
#include "script/script_data.h"
#include "script/text_commands.h"
#include "script/text_effects.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kMostCell = 32767 / grid::kCell;  // the last cell a 16-bit position reaches
constexpr int32_t kMapCodes = kMapCount * 4;        // map x 4 + place
constexpr int32_t kLastFacing = 7;
constexpr int32_t kSkillBits = save_var::kLearnedSkillsWords * 16;

constexpr std::string_view kConditionEnd = "&:,)";

enum class Cond : uint8_t {
  kFlagOn,
  kFlagOff,
  kFlagEq,
  kFlagAtLeast,
  kFlagAtMost,
  kVarEq,
  kVarNe,
  kVarAtLeast,
  kVarAtMost,
  kVarBit,
  kItemEq,
  kItemAtLeast,
  kItemAtMost,
  kGoldEq,
  kGoldAtLeast,
  kGoldAtMost,
  kSkill,
};

struct CondName {
  std::string_view name;
  Cond cond;
};

const std::array<CondName, 17> kConditions{{
    {"FON", Cond::kFlagOn},
    {"FOF", Cond::kFlagOff},
    {"FEQ", Cond::kFlagEq},
    {"FDE", Cond::kFlagAtLeast},
    {"FSE", Cond::kFlagAtMost},
    {"HEQ", Cond::kVarEq},
    {"HNE", Cond::kVarNe},
    {"HDE", Cond::kVarAtLeast},
    {"HSE", Cond::kVarAtMost},
    {"HBIT", Cond::kVarBit},
    {"IEQ", Cond::kItemEq},
    {"IDE", Cond::kItemAtLeast},
    {"ISE", Cond::kItemAtMost},
    {"GEQ", Cond::kGoldEq},
    {"GDE", Cond::kGoldAtLeast},
    {"GSE", Cond::kGoldAtMost},
    {"SKLCHK", Cond::kSkill},
}};

bool is_var(int32_t n) {
  return n >= 0 && n < save_var::kCount;
}

// A flag the text names; one that is no flag reads 0.
int32_t flag_value(const GameLib& app, int32_t f) {
  return f >= 0 && f < save_flag::kCount ? app.scr_flg[static_cast<size_t>(f)] : 0;
}

// Held count of item n of kind k; an item that does not exist is not held.
int32_t held_count(const GameLib& app, int32_t k, int32_t n) {
  const int32_t item = item_of_kind(k, n);
  return item < 0 ? 0 : flag_value(app, save_flag::item_held(item));
}

// Bit b + 1 of the len-short run at save variable n.  A run that starts
// outside the variables, or a bit past the run or the array, reads clear.
bool run_bit(GameLib& app, int32_t n, int32_t len, int32_t b) {
  const int64_t bits = std::min<int64_t>(len, save_var::kCount - n) * 16;  // the run, within the array
  if (!is_var(n) || len < 1 || b < 0 || b >= bits) return false;
  return sint_bit_get(app, app.scr_hensu, n, len, b + 1) != 0;
}

// The condition msg_cmd_get has just read.  A value the text left out reads
// 0; a name that is no condition holds.
bool condition_holds(gameSystem& gs, GameLib& app) {
  std::array<int32_t, 3> v{};
  const auto given =
      static_cast<size_t>(std::clamp<int32_t>(app.msg_num_cnt, 0, static_cast<int32_t>(v.size())));
  std::copy_n(app.msg_num.begin(), given, v.begin());

  const auto it = std::find_if(kConditions.begin(), kConditions.end(),
                               [&](const CondName& c) { return c.name == app.msg_cmd_str; });
  if (it == kConditions.end()) return true;

  switch (it->cond) {
    case Cond::kFlagOn:
      return (flag_value(app, v[0]) & 1) != 0;
    case Cond::kFlagOff:
      return (flag_value(app, v[0]) & 1) == 0;
    case Cond::kFlagEq:
      return flag_value(app, v[0]) == v[1];
    case Cond::kFlagAtLeast:
      return flag_value(app, v[0]) >= v[1];
    case Cond::kFlagAtMost:
      return flag_value(app, v[0]) <= v[1];
    case Cond::kVarEq:
      hen_calc_chk(app, v[0]);
      return hensu_chk_data_get(gs, app, v[0], v[1]) == v[1];
    case Cond::kVarNe:
      hen_calc_chk(app, v[0]);
      return hensu_chk_data_get(gs, app, v[0], v[1]) != v[1];
    case Cond::kVarAtLeast:
      hen_calc_chk(app, v[0]);
      return hensu_get(app, v[0]) >= v[1];
    case Cond::kVarAtMost:
      hen_calc_chk(app, v[0]);
      return hensu_get(app, v[0]) <= v[1];
    case Cond::kVarBit:
      hen_calc_chk(app, v[0]);
      return run_bit(app, v[0], v[1], v[2]);
    case Cond::kItemEq:
      return held_count(app, v[0], v[1]) == v[2];
    case Cond::kItemAtLeast:
      return held_count(app, v[0], v[1]) >= v[2];
    case Cond::kItemAtMost:
      return held_count(app, v[0], v[1]) <= v[2];
    case Cond::kGoldEq:
      return hensu32_get(app, save_var::kGold) == v[0];
    case Cond::kGoldAtLeast:
      return hensu32_get(app, save_var::kGold) >= v[0];
    case Cond::kGoldAtMost:
      return hensu32_get(app, save_var::kGold) <= v[0];
    case Cond::kSkill:
      // Only the characters own skill runs; the run of a bigger number would
      // be some other save data.
      if (v[0] < 0 || v[0] >= save_var::kCharacterCount || v[1] < 0 || v[1] >= kSkillBits) return false;
      return run_bit(app, save_var::learned_skills(v[0]), save_var::kLearnedSkillsWords, v[1]);
  }
  return true;
}

// One number of a target, up to the first of '#', ':', ',' and ')' (or the
// end of the list, which stands for the ')').
struct Number {
  int32_t value = 0;
  bool ok = false;      // a whole number that fits
  bool offset = false;  // written "'hex": a script offset
  char end = ')';
  size_t next = 0;  // just past `end`
};

int32_t digit_of(char c, int32_t base) {
  int32_t d = -1;
  if (c >= '0' && c <= '9')
    d = c - '0';
  else if (c >= 'A' && c <= 'F')
    d = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f')
    d = c - 'a' + 10;
  return d < base ? d : -1;
}

Number read_number(std::string_view list, size_t i) {
  Number n;
  size_t j = i;
  while (j < list.size() && std::string_view("#:,)").find(list[j]) == std::string_view::npos) ++j;
  n.end = j < list.size() ? list[j] : ')';
  n.next = std::min(j + 1, list.size());

  std::string_view s = list.substr(i, j - i);
  int32_t base = 10;
  bool negative = false;
  if (!s.empty() && s[0] == '\'') {
    n.offset = true;
    base = 16;
    s.remove_prefix(1);
  } else if (!s.empty() && s[0] == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  if (s.empty()) return n;
  int64_t v = 0;
  for (const char c : s) {
    const int32_t d = digit_of(c, base);
    if (d < 0) return n;
    v = v * base + d;
    if (v > std::numeric_limits<int32_t>::max()) return n;
  }
  n.value = static_cast<int32_t>(negative ? -v : v);
  n.ok = true;
  return n;
}

struct Target {
  int32_t label = 0;  // 0: no jump
  int32_t map = 0, x = -1, y = -1, facing = -1;
  bool offset = false;
  char end = ')';
  size_t next = 0;
};

bool cell_or_none(int32_t c) {
  return c == -1 || (c >= 0 && c <= kMostCell);
}

// A target from `i` on: "label" on this map and place, or
// "map,x,y,facing,label".  Any other count of numbers, text that is no
// number, or a map, cell or facing there is none of makes it a target
// without a jump (label 0).
Target read_target(const GameLib& app, std::string_view list, size_t i) {
  std::array<Number, 5> n{};
  size_t count = 0;
  Number last;
  do {
    last = read_number(list, i);
    if (count < n.size()) n[count] = last;
    ++count;
    i = last.next;
  } while (last.end == ',' && i < list.size());

  Target t;
  t.end = last.end;
  t.next = last.next;
  t.map = map_code_here(app);
  if (count != 1 && count != n.size()) return t;
  const Number& label = n[count - 1];
  for (size_t k = 0; k < count; ++k)
    if (!n[k].ok || (n[k].offset && k != count - 1)) return t;
  if (count == n.size()) {
    const int32_t map = n[0].value, x = n[1].value, y = n[2].value, facing = n[3].value;
    if (map < 0 || map >= kMapCodes || !cell_or_none(x) || !cell_or_none(y) || facing < -1 ||
        facing > kLastFacing)
      return t;
    t.map = map;
    t.x = x;
    t.y = y;
    t.facing = facing;
  }
  // A negative label names no message.
  if (label.value < 0) return t;
  t.label = label.value;
  t.offset = label.offset;
  return t;
}

// Entry `k` of the target table; only the first two are ever taken, so a
// further target is counted and not kept.
void keep_target(GameLib& app, int32_t k, const Target& t) {
  if (k < 0 || static_cast<size_t>(k) >= app.msg_if_jmp_lavel.size()) return;
  const auto e = static_cast<size_t>(k);
  app.msg_if_jmp_lavel[e] = t.label;
  app.msg_if_jmp_map[e] = t.map;
  app.msg_if_jmp_x[e] = t.x;
  app.msg_if_jmp_y[e] = t.y;
  app.msg_if_jmp_muki[e] = t.facing;
  app.msg_if_jmp_lavel_adr[e] = static_cast<int16_t>(t.offset ? 1 : 0);
}

}  // namespace

void code_text_jump(gameSystem& gs, GameLib& app, std::string_view list) {
  // One decision a message: it stands until the message end takes it.
  if (app.msg_if_jyoken != -1) return;
  app.msg_if_jmp_cnt = 0;
  bool failed = false;
  bool targets = false;
  size_t i = 0;
  while (i < list.size()) {
    if (!targets) {
      msg_cmd_get(app, list, static_cast<int32_t>(i), kConditionEnd);
      const char end = app.str_end_cod;
      i = static_cast<size_t>(std::max<int32_t>(app.str_num_idx, 0));
      // A condition without a value is no condition, and it does not start
      // the targets either.
      if (app.msg_num_cnt < 1) {
        if (end == ')' || end == 0) break;
        continue;
      }
      if (!condition_holds(gs, app)) failed = true;
      if (end == ')' || end == 0) break;
      if (end == ':') targets = true;
      continue;
    }

    const Target t = read_target(app, list, i);
    keep_target(app, app.msg_if_jmp_cnt, t);
    ++app.msg_if_jmp_cnt;
    i = t.next;
    if (t.end == ')') break;
    if (t.end != '#') continue;  // ':' another target
    if (failed || app.msg_if_jmp_lavel[0] == 0) {
      // This alternative does not apply: the next one is read afresh.
      app.msg_if_jmp_cnt = 0;
      failed = false;
      targets = false;
      continue;
    }
    app.msg_if_jmp_cnt = 1;
    break;
  }

  const int32_t k = failed ? 1 : 0;
  if (k < app.msg_if_jmp_cnt) {
    if (app.msg_if_jmp_lavel[static_cast<size_t>(k)] != 0)
      app.msg_if_jyoken = k;
    else
      app.msg_if_jmp_cnt = 0;
  }
}

}  // namespace game
