#include "script/text_render.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <span>
#include <string>

#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/host_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "script/script_data.h"
#include "script/text_codes.h"
#include "script/text_commands.h"
#include "script/text_effects.h"

namespace game {

namespace {

constexpr int32_t kDefaultLength = 512;  // steps of a call given length 0
constexpr int32_t kRowMarkCount = 990;   // what a row mark turns a drawing count into
constexpr int32_t kUserOriginY = 465;    // %p's y is counted from the window's text top
constexpr size_t kItemIconVar = 318;     // save variable: 0 puts the item icon at %C7, else at %w
constexpr int32_t kFontSizeMax = 256;    // a text's font size beyond this is a bad operand
constexpr int32_t kPenLimit = 32767;     // %p's origin is kept on the 16-bit screen
constexpr int32_t kOperandMax = 8;       // numbers a parenthesised code reads

// The pending run: visible characters not drawn yet, on the stack so that a
// page drawn every step allocates nothing.  Text that does not fit is
// dropped a whole character at a time; a message line is far shorter.
class Run {
 public:
  void append(std::string_view s) {
    if (s.size() > buf_.size() - len_) s = s.substr(0, fit(s, buf_.size() - len_));
    std::copy(s.begin(), s.end(), buf_.begin() + static_cast<std::ptrdiff_t>(len_));
    len_ += s.size();
  }
  std::string_view view() const { return {buf_.data(), len_}; }
  bool empty() const { return len_ == 0; }
  void clear() { len_ = 0; }

 private:
  // Bytes of the whole characters of `s` that fit in `room`.
  static size_t fit(std::string_view s, size_t room) {
    size_t pos = 0;
    while (pos < s.size()) {
      size_t next = pos;
      utf8_next(s, next);
      if (next > room) break;
      pos = next;
    }
    return pos;
  }
  std::array<char, 4096> buf_;  // only the first len_ bytes are ever read
  size_t len_ = 0;
};

// The drawing state of one call.
struct Pen {
  Pen(gameSystem& g, GameLib& a, std::string_view t) : gs(g), app(a), text(t) {}
  gameSystem& gs;
  GameLib& app;
  std::string_view text;
  int32_t x0 = 0;  // the x argument: where each line starts
  int32_t x = 0, y = 0;
  int32_t colour = 0;
  int32_t style = 0;
  bool centre = false;
  bool immediate = false;
  int32_t count = 0;
  int32_t seen = 0;  // visible characters met
  bool count_stop = false;
  bool stop_result = false;  // a %E, %T or %e was met
  Run run;

  bool measuring() const { return count == kPassMeasure; }
  bool effects() const { return count == kPassMeasure || count == kPassFull; }
  bool drawing() const { return count != kPassMeasure; }
  bool counted() const { return count < kPassNoEffects; }
  // Counted passes and the full pass without effects: the typewriter's.
  bool typewriter() const { return count <= kPassNoEffects; }

  void draw(bool centred) { code_string_draw(gs, app, run.view(), x, y, colour, centred ? 1 : 0, style); }
  // Draws the run where the pen is, not centred, and moves the pen past it.
  void draw_and_move() {
    draw(false);
    x += str_getWidth(gs, run.view());
    run.clear();
  }
  // A centred line's codes draw it from its left edge on.
  void centring_step() {
    if (!centre) return;
    x = screen::kCentreX - app.cur_msg_len / 2;
    app.cur_msg_len = 0;
    centre = false;
  }
};

// --------------------------------------------------------------- reading

// Byte position `n` characters after byte `pos`, no further than the end.
size_t skip_chars(std::string_view s, size_t pos, int32_t n) {
  for (int32_t i = 0; i < n && pos < s.size(); ++i) utf8_next(s, pos);
  return std::min(pos, s.size());
}

// The digit at byte `pos`, 0 when there is none.
int32_t digit_at(std::string_view s, size_t pos) {
  if (pos >= s.size()) return 0;
  const char c = s[pos];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}
int32_t two_digits_at(std::string_view s, size_t pos) {
  return digit_at(s, pos) * 10 + digit_at(s, pos + 1);
}

bool char_is(std::string_view s, size_t pos, char c) {
  return pos < s.size() && s[pos] == c;
}

// The numbers of a list "(n,n,...)" whose '(' is at byte `open`.  `closed`
// when a ')' ended it; else `next` is just past the last separator read, and
// the code does nothing.
struct Operands {
  std::array<int32_t, kOperandMax> v{};
  int32_t n = 0;
  bool closed = false;
  size_t next = 0;
  int32_t at(int32_t i) const { return i < n ? v[static_cast<size_t>(i)] : 0; }
};

Operands read_operands(GameLib& app, std::string_view text, size_t open) {
  Operands o;
  size_t idx = open + 1;
  while (idx <= text.size()) {
    app.str_num_idx = static_cast<int32_t>(idx);
    const int32_t value = str_num_get(app, text, static_cast<int32_t>(idx), ",)");
    if (app.str_end_cod == 0) break;  // no terminator before the end of the text
    if (o.n < kOperandMax) o.v[static_cast<size_t>(o.n++)] = value;
    idx = static_cast<size_t>(app.str_num_idx);
    if (app.str_end_cod == ')') {
      o.closed = true;
      break;
    }
  }
  o.next = std::min(idx, text.size());
  return o;
}

// Byte just past the first ')' from `from` on; npos when there is none.
size_t past_close(std::string_view text, size_t from) {
  const size_t close = text.find(')', from);
  return close == std::string_view::npos ? close : close + 1;
}

// Byte just past the ')' matching the '(' at `open`, nested lists counted;
// npos when the text ends first.
size_t past_matching(std::string_view text, size_t open) {
  int32_t depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i + 1;
  }
  return std::string_view::npos;
}

// ---------------------------------------------------------------- guards

// A counted code of a page: fires while bit (counter mod 32) is clear.
bool guard_open(int32_t cnt, int32_t bits) {
  return (static_cast<uint32_t>(bits) & (1u << (static_cast<uint32_t>(cnt) & 31u))) == 0;
}
void guard_mark(int32_t& cnt, int32_t& bits) {
  bits = static_cast<int32_t>(static_cast<uint32_t>(bits) | (1u << (static_cast<uint32_t>(cnt) & 31u)));
  if (cnt < std::numeric_limits<int32_t>::max()) ++cnt;
}

// --------------------------------------------------------------- layout codes

void row_mark(Pen& p) {
  GameLib& app = p.app;
  setFont(p.gs, app, 28);
  const int32_t cnt = app.uin_cnt;
  if (cnt >= 0 && static_cast<size_t>(cnt / 2) < app.uin_posi.size()) {
    auto& row = app.uin_posi[static_cast<size_t>(cnt / 2)];
    const size_t at = cnt % 2 == 0 ? 0 : 2;
    row[at] = static_cast<int16_t>(p.x + str_getWidth(p.gs, p.run.view()));
    row[at + 1] = static_cast<int16_t>(p.y);
  }
  if (cnt % 2 == 0 && cnt / 2 == app.sel_idx) p.style = 2;
  if (app.uin_cnt < std::numeric_limits<int16_t>::max()) ++app.uin_cnt;
  if (p.typewriter()) {
    app.scr_msg_put_cnt = app.scr_msg_cnt_max;
    p.count = kRowMarkCount;
  }
}

// The item icon of the text, when there is one, at `scale` %; its width at
// that scale, 0 when none was drawn.
int32_t item_icon(Pen& p, int32_t scale) {
  const int32_t ptn = p.app.item_col_idx2;
  if (ptn < 0 || ptn >= kPtnCount) return -1;
  draw_ptn_sub(p.gs, p.app, ptn, p.x - 8, p.y, scale, scale, 0);
  return get_ptn_width(p.gs, p.app, ptn) * scale / 100;
}

void colour_code(Pen& p, int32_t d) {
  if (!p.immediate && !p.measuring() && !p.run.empty()) {
    p.centring_step();
    p.draw_and_move();
  } else {
    p.centring_step();
  }
  p.immediate = true;
  if (d != 7) {
    p.colour = d;
    return;
  }
  if (p.drawing() && p.app.scr_hensu[kItemIconVar] == 0) {
    const int32_t w = item_icon(p, 75);
    if (w >= 0) p.x += w - 6;
  }
  p.colour = p.app.item_col_idx;
}

void centre_code(Pen& p) {
  GameLib& app = p.app;
  app.cur_center_flg = 1;
  const int32_t line = app.scr_msg_line;
  if (line >= 0 && static_cast<size_t>(line) < app.scr_msg_draw_flg.size() &&
      app.scr_msg_draw_flg[static_cast<size_t>(line)] == 0) {
    app.scr_msg_draw_flg[static_cast<size_t>(line)] = 1;
    if (app.scr_msg_draw_flg_cnt == 0) {
      app.joyTrg = 0;
      app.joyCnt = 0;
      app.scr_msg_draw_flg_cnt_max = 100;
    }
    ++app.scr_msg_draw_flg_cnt;
  }
  p.x = screen::kCentreX;
  p.immediate = false;
  p.centre = true;
  if (p.typewriter()) app.scr_msg_put_cnt = app.scr_msg_cnt_max;
}

void number_code(Pen& p, int32_t d) {
  std::array<char, 16> buf{};
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), p.app.code_put_work[static_cast<size_t>(d)]);
  p.run.append({buf.data(), static_cast<size_t>(r.ptr - buf.data())});
}

void stored_text_code(Pen& p, int32_t d) {
  p.run.append(p.app.code_put_work_str[static_cast<size_t>(d < 2 ? d : d - 2)]);
  if (d < 2) p.x -= str_getWidth(p.gs, p.run.view()) / 2;
  if (p.drawing() && p.app.scr_hensu[kItemIconVar] != 0) {
    const int32_t half = item_icon(p, 50);
    if (half >= 0) {
      p.colour = p.app.item_col_idx;
      p.x += half;
    }
  }
}

// ------------------------------------------------------------ effect codes

// A counted-guard code: the effect runs only in effect passes, on a closed
// list, while its bit is clear.
template <class Fire>
void guarded(Pen& p, const Operands& o, int32_t& cnt, int32_t& bits, Fire fire) {
  if (!p.effects() || !o.closed || !guard_open(cnt, bits)) return;
  if (fire()) guard_mark(cnt, bits);
}

template <class Flag, class Fire>
void once(Pen& p, bool ready, Flag& flag, Fire fire) {
  if (!p.effects() || !ready || flag != 0) return;
  flag = 1;
  fire();
}

// %J and %R: the jump after the message, ordered once a message.
void jump_code(Pen& p, char code, const Operands& o, size_t open) {
  if (!p.effects() || !o.closed || p.app.msg_jmp_flg != 0) return;
  const bool offset = char_is(p.text, open + 1, '\'');
  const auto n = static_cast<size_t>(o.n >= 5 ? 5 : 1);
  code_message_jump(p.gs, p.app, code, offset, std::span<const int32_t>(o.v.data(), n));
}

// %m: the mover's number, its waypoint lists and the suffixes after them.
size_t move_code(Pen& p, size_t at) {
  const std::string_view t = p.text;
  size_t i = at + 2;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (!char_is(t, i, '(')) return i;  // no list: nothing to move
  bool closed = true;
  for (;;) {
    const size_t end = past_matching(t, i);
    if (end == std::string_view::npos) {
      closed = false;
      i = t.size();
      break;
    }
    i = end;
    // "+(" another waypoint; "+A..", "+E..", "+L.." a suffix of four.
    while (char_is(t, i, '+') && i + 1 < t.size() && (t[i + 1] == 'A' || t[i + 1] == 'E' || t[i + 1] == 'L'))
      i = skip_chars(t, i, 4);
    if (!(char_is(t, i, '+') && char_is(t, i + 1, '('))) break;
    ++i;
  }
  if (closed && p.effects()) {
    // The n-th %m of a page orders its move once, so that a move that has
    // already ended is not started again while the page is shown.  Every
    // %m counts, ordered or not, so each keeps its own bit; one that could
    // not be ordered yet (its mover still busy) tries again in later passes.
    GameLib& app = p.app;
    if (guard_open(app.mes_move_cnt, app.mes_move_bit) && code_scripted_move(p.gs, app, t.substr(at, i - at)))
      guard_mark(app.mes_move_cnt, app.mes_move_bit);
    else if (app.mes_move_cnt < std::numeric_limits<int32_t>::max())
      ++app.mes_move_cnt;
  }
  return i;
}

// Performs the code whose '%' is at byte `at`; the byte just past it.
size_t run_code(Pen& p, size_t at) {
  gameSystem& gs = p.gs;
  GameLib& app = p.app;
  const std::string_view t = p.text;
  if (at + 1 >= t.size()) return t.size();  // a bare '%' at the end
  const char code = t[at + 1];
  const size_t arg = at + 2;  // the character after the letter (letters are single bytes)
  const int32_t d = digit_at(t, arg);
  const bool list = char_is(t, arg, '(');
  const size_t three = skip_chars(t, at, 3);
  // A parenthesised code's list, read in every pass so the text after it is right.
  const auto operands = [&]() { return read_operands(app, t, arg); };

  switch (code) {
    case '@':
      if (p.drawing()) row_mark(p);
      return skip_chars(t, at, 2);
    case 'B':
      if (!p.measuring() && !p.immediate && !p.run.empty()) {
        p.draw(p.centre);
        p.x += str_getWidth(gs, p.run.view());
        p.run.clear();
      }
      p.style = d;
      p.immediate = true;
      return three;
    case 'C':
      colour_code(p, d);
      return three;
    case 'G':
      centre_code(p);
      return three;
    case 'W':
      number_code(p, d);
      return three;
    case 'w':
      stored_text_code(p, d);
      return three;
    case '~':
      return skip_chars(t, at, 5);
    case 'O': {
      if (!list) return three;
      const Operands o = operands();
      if (o.closed && p.drawing()) setFont(gs, app, std::clamp(o.at(0), 0, kFontSizeMax));
      return o.next;
    }
    case 'p': {
      if (!list) return three;
      const Operands o = operands();
      if (o.closed && p.effects()) {
        const int32_t x = std::clamp(o.at(0), -kPenLimit, kPenLimit);
        const int32_t y = std::clamp(o.at(1), -kPenLimit, kPenLimit);
        p.x = x;
        p.y = y + kUserOriginY;
        app.scr_msg_user_x = x;
        app.scr_msg_user_y = y;
      }
      return o.next;
    }

    case 'A':
    case 'H':
    case 'D':
    case 'U':
    case 'F':
    case 'f': {
      if (!list) return three;
      const Operands o = operands();
      const bool var = code == 'A' || code == 'H';
      guarded(p, o, var ? app.mes_hen_cnt : app.mes_flg_cnt, var ? app.mes_hen_bit : app.mes_flg_bit, [&] {
        code_save_write(gs, app, code, o.at(0), code == 'D' || code == 'U' ? 0 : o.at(1));
        return true;
      });
      return o.next;
    }
    case 'I':
    case 'i': {
      const bool give = code == 'i';
      int32_t& cnt = give ? app.item_set_cnt : app.item_clr_cnt;
      int32_t& bits = give ? app.item_set_flg : app.item_clr_flg;
      if (!list) {
        if (p.effects() && guard_open(cnt, bits)) {
          code_items(gs, app, give, -1, two_digits_at(t, arg), 1);
          guard_mark(cnt, bits);
        }
        return skip_chars(t, at, 4);
      }
      const Operands o = operands();
      guarded(p, o, cnt, bits, [&] {
        code_items(gs, app, give, o.at(0), o.at(1), o.n >= 3 ? o.at(2) : 1);
        return true;
      });
      return o.next;
    }
    case 'T': {
      p.stop_result = true;
      if (!list) return three;
      const Operands o = operands();
      guarded(p, o, app.top_msg_set_cnt, app.top_msg_set_flg, [&] {
        std::array<int32_t, 7> v{};
        for (int32_t k = 0; k < 7; ++k) v[static_cast<size_t>(k)] = o.at(k);
        return code_top_notice(gs, app, v);
      });
      return o.next;
    }
    case 'e': {
      p.stop_result = true;
      if (!list) return three;
      const Operands o = operands();
      guarded(p, o, app.tefe_set_cnt, app.tefe_set_flg, [&] {
        code_effect_lock(gs, app, o.at(0), o.at(4));
        return true;
      });
      return o.next;
    }
    case 'E': {
      p.stop_result = true;
      if (!list) {
        if (p.effects())
          code_screen_transition(gs, app, d, two_digits_at(t, arg + 1), two_digits_at(t, arg + 3),
                                 two_digits_at(t, arg + 5), two_digits_at(t, arg + 7));
        return skip_chars(t, at, 11);
      }
      const Operands o = operands();
      if (o.closed && p.effects())
        code_screen_transition(gs, app, o.at(0), o.at(1), o.at(2), o.at(3), o.at(4));
      return o.next;
    }
    case 'J':
    case 'R': {
      if (!list) return three;
      const Operands o = operands();
      jump_code(p, code, o, arg);
      return o.next;
    }
    case 'K':
    case 'y': {
      if (!list) return three;
      const Operands o = operands();
      once(p, o.closed, code == 'K' ? app.mes_medal_flg : app.mes_gold_flg, [&] {
        if (code == 'K')
          code_medals(gs, app, o.at(0));
        else
          code_gold(gs, app, o.at(0));
      });
      return o.next;
    }
    case 'o': {
      if (!list) return three;
      const Operands o = operands();
      once(p, o.closed, app.scr_voice_req_flg, [] {});  // the voice is asked for and never played
      return o.next;
    }
    case 'M': {
      const int32_t track = d;
      const int32_t num = two_digits_at(t, arg + 1);
      once(p, true, track != 0 ? app.scr_snd_req_flg : app.scr_bgm_req_flg,
           [&] { code_sound(gs, app, track, num); });
      return skip_chars(t, at, 5);
    }
    case 'V': {
      const int32_t time = two_digits_at(t, arg);
      once(p, true, app.mes_vib_flg, [&] { code_vibration(gs, app, time); });
      return skip_chars(t, at, 4);
    }
    case 'N':
      if (p.effects()) code_speaker(gs, app, two_digits_at(t, arg));
      return skip_chars(t, at, 4);
    case 'h':
      if (p.effects()) code_bust(gs, app, d, two_digits_at(t, arg + 1), -1, -1);
      return skip_chars(t, at, 5);
    case 'l':
      if (p.effects())
        code_bust(gs, app, d, two_digits_at(t, arg + 1), two_digits_at(t, arg + 3),
                  two_digits_at(t, arg + 5));
      return skip_chars(t, at, 9);
    case 'X': {
      const bool two = d == 0;
      if (!char_is(t, arg + 1, '(')) {
        code_field_views(gs, app, two, {});
        return three;
      }
      const Operands o = read_operands(app, t, arg + 1);
      if (o.closed)
        code_field_views(gs, app, two,
                         std::span<const int32_t>(
                             o.v.data(), static_cast<size_t>(two ? std::min(o.n, 2) : std::min(o.n, 1))));
      return o.next;
    }
    case 'd':
      code_return_to_title(gs, app);
      return three;
    case 't': {
      if (!list) return three;
      const size_t end = past_close(t, arg);
      if (end == std::string_view::npos) return t.size();
      if (p.effects() && app.mes_worp_flg == 0) code_warp(gs, app, t.substr(arg + 1, end - arg - 2));
      return end;
    }
    case 'c': {
      if (!list) return three;
      const size_t end = past_close(t, arg);
      if (end == std::string_view::npos) return t.size();
      if (p.effects()) {
        msg_cmd_get(app, t.substr(0, end), static_cast<int32_t>(arg + 1), ",)");
        if (app.msg_num_cnt >= 1) {
          if (app.msg_cmd_str == "FUKI") {
            // Balloons are the one named command with a page guard.
            if (guard_open(app.mes_fuki_cnt, app.mes_fuki_bit)) {
              code_named_command(gs, app);
              guard_mark(app.mes_fuki_cnt, app.mes_fuki_bit);
            }
          } else {
            code_named_command(gs, app);
          }
        }
      }
      return end;
    }
    case 'j': {
      if (!list) return three;
      const size_t end = past_close(t, arg);
      if (end == std::string_view::npos) return t.size();
      if (p.effects() && app.msg_if_jyoken == -1) code_text_jump(gs, app, t.substr(arg + 1, end - arg - 2));
      return end;
    }
    case 'm':
      return move_code(p, at);
    default:
      // An unknown code takes its letter and one more character.
      return three;
  }
}

// Step 4 of the loop: draws the run now when the pass and the mode say so.
void drawing_decision(Pen& p) {
  bool now = false;
  if (p.immediate)
    now = !p.centre && !p.measuring();
  else
    now = !p.centre && p.counted();
  if (!now || p.run.empty()) return;
  if (p.count != kPassFull && p.seen > p.count) {
    p.run.clear();
    p.count_stop = true;
    return;
  }
  p.draw_and_move();
  if (p.count != kPassFull && p.seen == p.count) p.count_stop = true;
}

int32_t colour_of(int32_t colour) {
  return colour >= 0 && static_cast<size_t>(colour) < col_tbl.size() ? col_tbl[static_cast<size_t>(colour)]
                                                                     : col_tbl[0];
}

// The text without its codes and the codes alone: a code runs from its '%'
// to the next '%', which is dropped.  '%' never occurs inside a multi-byte
// character, so plain bytes are copied as they come.
template <class Plain, class Coded>
void split_codes(std::string_view text, Plain&& plain, Coded&& coded) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '%') {
      const size_t close = text.find('%', pos + 1);
      const size_t end = close == std::string_view::npos ? text.size() : close;
      coded(text.substr(pos, end - pos));
      pos = close == std::string_view::npos ? text.size() : close + 1;
      continue;
    }
    size_t end = text.find('%', pos);
    if (end == std::string_view::npos) end = text.size();
    plain(text.substr(pos, end - pos));
    coded(text.substr(pos, end - pos));
    pos = end;
  }
}

// A text of a menu split without allocating while it is short.
constexpr size_t kSmallText = 1024;
struct SmallText {
  std::array<char, kSmallText> buf;  // only the first len bytes are ever read
  size_t len = 0;
  void operator()(std::string_view s) {
    std::copy(s.begin(), s.end(), buf.begin() + static_cast<std::ptrdiff_t>(len));
    len += s.size();
  }
  std::string_view view() const { return {buf.data(), len}; }
};

}  // namespace

int32_t _code_drawString(gameSystem& gs, GameLib& app, std::string_view text, int32_t start, int32_t length,
                         int32_t x, int32_t y, int32_t flags, int32_t count) {
  Pen p{gs, app, text};
  p.x0 = p.x = x;
  p.y = y;
  p.colour = (flags >> 8) & 0xF;
  p.centre = (flags & 0xFF) != 0;
  p.count = count;
  if (length == 0) length = kDefaultLength;

  // A start outside the text leaves nothing to do; a negative length does nothing.
  size_t pos = start >= 0 ? utf8_prefix(text, start) : text.size();
  for (int32_t steps = 0; steps < length && pos < text.size() && !p.count_stop; ++steps) {
    const char c = text[pos];
    if (c == '%') {
      pos = run_code(p, pos);
    } else if (c == '\n') {
      if (!p.measuring()) p.draw(p.centre);
      p.y += app.fontHeight;
      p.x = p.x0;
      p.run.clear();
      ++pos;
    } else {
      const size_t from = pos;
      utf8_next(text, pos);
      p.run.append(text.substr(from, pos - from));
      ++p.seen;
    }
    drawing_decision(p);
  }

  if (!p.measuring() && !p.count_stop) p.draw(p.centre);
  if (p.stop_result) return 1;
  if (p.count_stop) return 0;
  return pos >= text.size() ? -1 : 0;
}

int32_t _code_drawString2(gameSystem& gs, GameLib& app, std::string_view text, int32_t x, int32_t y,
                          int32_t colour, int32_t centre) {
  const auto flags = static_cast<int32_t>((static_cast<uint32_t>(centre) & 1u) |
                                          (static_cast<uint32_t>(std::clamp(colour, 0, 9)) << 8));
  const auto width = [&](std::string_view plain) {
    app.cur_msg_len = static_cast<int16_t>(std::clamp(str_getWidth(gs, plain), 0, 32767));
  };
  if (text.size() <= kSmallText) {
    SmallText plain, coded;
    split_codes(text, plain, coded);
    width(plain.view());
    return _code_drawString(gs, app, coded.view(), 0, 0xFFFF, x, y, flags, kPassFull);
  }
  std::string plain, coded;
  del_com_str(plain, coded, text);
  width(plain);
  return _code_drawString(gs, app, coded, 0, 0xFFFF, x, y, flags, kPassFull);
}

void del_com_str(std::string& plain, std::string& coded, std::string_view text) {
  plain.clear();
  coded.clear();
  split_codes(
      text, [&](std::string_view s) { plain.append(s); }, [&](std::string_view s) { coded.append(s); });
}

void code_string_draw(gameSystem& gs, GameLib& app, std::string_view piece, int32_t x, int32_t y,
                      int32_t colour, int32_t centre, int32_t style) {
  if (piece.empty() || app.scr_msg_wait == 4) return;

  // The conversation log keeps each line's characters once, however often
  // the page is drawn.
  const int32_t line = app.scr_keep_msg_idx2;
  if (app.scr_msg_shop_msg_flg == 0 && app.scr_msg_wait != 2 && line >= 0 &&
      static_cast<size_t>(line) < app.now_scr_msg.size()) {
    std::string& kept = app.now_scr_msg[static_cast<size_t>(line)];
    int32_t& drawn = app.scr_keep_msg_line[static_cast<size_t>(line)];
    if (drawn >= utf8_length(kept)) kept.append(piece);
    drawn += utf8_length(piece);
  }

  __setColor(gs, app, colour_of(colour));
  const int32_t c = centre != 0 ? 1 : 0;
  constexpr int32_t kPlain = 0, kDoubled = 2, kOutlined = 4;
  if (colour == 2 || colour == 3) {
    setHutiColor(gs, app, 0x000000);
    drawString_sub(gs, app, piece, x, y, kOutlined | c);
    return;
  }
  switch (style) {
    case 0:
      drawString_sub(gs, app, piece, x, y, kPlain | c);
      break;
    case 2:
      __setColor(gs, app, 0xFFF1A6);
      setHutiColor(gs, app, 0xFF6704);
      drawString_sub(gs, app, piece, x, y, kOutlined | c);
      break;
    case 3:
    case 4:
      setHutiColor(gs, app, 0x000000);
      drawString_sub(gs, app, piece, x, y, kOutlined | c);
      break;
    default:
      drawString_sub(gs, app, piece, x, y, kDoubled | c);
      break;
  }
}

}  // namespace game
