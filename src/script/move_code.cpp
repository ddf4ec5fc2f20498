/*
 * Turns a move code into waypoints and hands them to a scripted-move slot. move_code_compile finds
 * the mover and its start, then reads list after list; item changes one Waypoint, which
 * store_waypoint writes to the work tables once its list is closed, while the star items write
 * there at once. The number reader reports through str_end_cod and str_num_idx in GameLib, so its
 * results must be used before the next number is read. The work tables are shared by successive
 * codes: move_code_store has to take an order before another code is compiled.
 */
#include "script/move_code.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "script/facilities.h"
#include "script/script_data.h"
#include "script/text_codes.h"
#include "script/walks.h"
#include "state/party.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kPartyLast = 219;
constexpr int32_t kNoMover = 1000;    // above every mover number
constexpr int32_t kPlayerAxis = 255;  // X or Y 255: the player's (a combatant's own centre)
constexpr int16_t kWalkSpeed = 15;    // a field walk given no speed, and the view's
constexpr int16_t kCombatantSpeed = 8;
constexpr int32_t kScreenMargin = 240;  // of the view size, when a step first brings a mover in
constexpr int8_t kFacingKept = 127;
constexpr int16_t kVibrationCommand = 86;
constexpr int8_t kQuickSaveMark = 2;
constexpr int32_t kOpacityMax = 100;

// The kind decides how X and Y count: a combatant's numbers are taken as they are, those of a
// field character or the view are in cells.
enum class Mover { kField, kView, kCombatant };

// How an item or a list ended: more items follow, its ')' was read, or the
// text ended first.
enum class End { kMore, kClosed, kRanOut };

// One waypoint's own values; the number lists (*D, *E, ...) go straight to
// the work tables.
struct Waypoint {
  // The values of a list that names nothing. The -1 of alpha and blend lies outside the 0 to 100
  // that their items can store, so it marks them as not given.
  int16_t x = 0, y = 0, spd = 0, wait = 0, ptn = -1;
  int8_t muki = kFacingKept, ang = 0, ang_cnt = 0, jmp = 0;
  int32_t flg_set = 0, flg_clr = 0;
  int8_t pyon_cnt = 0, pyon_rot = 0, pyon_rot_frame = 0;
  int8_t ofx = 0, ofy = 0, pru = 0;
  int8_t alpha = -1, alpha_time = 0;
  int8_t blend = -1, blend_cnt = 0, blend_time = 0;
};

// The next waypoint starts where the last one ends, at its speed.
Waypoint following(const Waypoint& w) {
  Waypoint n;
  n.x = w.x;
  n.y = w.y;
  n.spd = w.spd;
  return n;
}

// Keeps the low 16 bits: 40000 becomes -25536.
int16_t wrap16(int64_t v) {
  return static_cast<int16_t>(v);
}
// Keeps the low 8 bits: 200 becomes -56.
int8_t wrap8(int64_t v) {
  return static_cast<int8_t>(v);
}

// The state of one compile. It refers to the caller's text and order, so both must outlive it, and
// flags found in an item reach the order directly.
struct Reader {
  gameSystem& gs;
  GameLib& app;
  std::string_view t;
  MoveCodeOrder& order;
  Mover kind = Mover::kField;
  int16_t cen_x = 0, cen_y = 0;  // a combatant's battle centre
  size_t pos = 0;
  int32_t p = 0;                              // the waypoint being read
  int32_t fset_k = 0, hset_k = 0, cmd_k = 0;  // entries of this list so far
  bool extra = false;                         // PC: a jump to (0, 0) follows this list

  // Past the end this gives '\0', so an item can look two letters ahead without testing the
  // length.
  char at(size_t i) const { return i < t.size() ? t[i] : '\0'; }
  // Waypoints past the work tables are still read and counted in p, but not written.
  bool stored() const { return p >= 0 && static_cast<size_t>(p) < app.wk_move_pos_x.size(); }
  size_t wp() const { return static_cast<size_t>(p); }
};

// The number at the read position; the position goes past its separator.
int32_t number(Reader& r) {
  // A stop code of 0 means that the text ran out; the position then goes to the end of the text,
  // which also ends the loop in list.
  const int32_t v = str_num_get(r.app, r.t, static_cast<int32_t>(r.pos), ",)");
  r.pos = r.app.str_end_cod == 0 ? r.t.size() : static_cast<size_t>(r.app.str_num_idx);
  return v;
}

// Judges the separator that the last number read stopped at, so it has to be called before another
// read replaces str_end_cod.
End ended(const GameLib& app) {
  if (app.str_end_cod == ')') return End::kClosed;
  return app.str_end_cod == 0 ? End::kRanOut : End::kMore;
}

// The number just read, counted in cells, with its fraction of a cell.
int64_t cells(const GameLib& app, int32_t n) {
  // The fraction belongs to the last number read: a str_num_dec of 5 over a str_num_car of 10 adds
  // half a cell. A divisor of 0 means no fraction.
  const int64_t frac = app.str_num_car != 0 ? int64_t{app.str_num_dec} * grid::kCell / app.str_num_car : 0;
  return int64_t{n} * grid::kCell + frac;
}

// Without a valid player index x and y stay untouched. The callers here ignore the result and rely
// on that: the waypoint then keeps its place.
bool player_pos(const GameLib& app, int16_t& x, int16_t& y) {
  if (!in_range(app.plyIdx, cap::kFieldChars)) return false;
  x = app.gchr_x[static_cast<size_t>(app.plyIdx)];
  y = app.gchr_y[static_cast<size_t>(app.plyIdx)];
  return true;
}

void jump(Reader& r, Waypoint& w) {
  w.jmp = 1;
  r.order.quick_save = true;
}

// D, U, R, L n: a step of n cells; a mover beyond the view on the side it
// leaves is first brought nearer.
void step(const GameLib& app, Waypoint& w, char dir, int64_t d) {
  // With a view 640 wide this is (640 - 240) / 2 = 200: a mover at x -100, if that is a cell or
  // more left of a view at 0, goes to 100 before R adds its step. Left and top count as passed a
  // whole cell out, right and bottom at the edge itself. The other axis is not touched.
  const int64_t in_x = (int64_t{app.scr_put_dot_size_x} - kScreenMargin) / 2;
  const int64_t in_y = (int64_t{app.scr_put_dot_size_y} - kScreenMargin) / 2;
  int64_t x = w.x, y = w.y;
  switch (dir) {
    case 'D':
      if (y <= int64_t{app.scr_y} - grid::kCell) y += in_y;
      w.y = wrap16(y + d);
      break;
    case 'U':
      if (y >= int64_t{app.scr_y} + app.scr_put_dot_size_y) y -= in_y;
      w.y = wrap16(y - d);
      break;
    case 'R':
      if (x <= int64_t{app.scr_x} - grid::kCell) x += in_x;
      w.x = wrap16(x + d);
      break;
    default:
      if (x >= int64_t{app.scr_x} + app.scr_put_dot_size_x) x -= in_x;
      w.x = wrap16(x - d);
      break;
  }
}

// VD, VU, VR, VL n: n cells beyond the view's edge.
void beyond(const GameLib& app, Waypoint& w, char dir, int64_t d) {
  // Up and left take off one cell more than n, so that VU0 and VL0 put the mover a whole cell
  // outside; VD0 and VR0 put it on the far edge. The other axis keeps its value.
  switch (dir) {
    case 'D':
      w.y = wrap16(int64_t{app.scr_y} + app.scr_put_dot_size_y + d);
      break;
    case 'U':
      w.y = wrap16(int64_t{app.scr_y} - grid::kCell - d);
      break;
    case 'R':
      w.x = wrap16(int64_t{app.scr_x} + app.scr_put_dot_size_x + d);
      break;
    default:
      w.x = wrap16(int64_t{app.scr_x} - grid::kCell - d);
      break;
  }
}

// Facings and turns are numbered differently: right is 0 here but 1 in turn_of, so the two results
// must not be exchanged.
int8_t facing_of(char c) {
  switch (c) {
    case 'R':
      return 0;
    case 'U':
      return 1;
    case 'L':
      return 2;
    default:
      return 3;
  }
}
int8_t turn_of(char c) {
  switch (c) {
    case 'U':
      return 0;
    case 'R':
      return 1;
    case 'D':
      return 2;
    default:
      return 3;
  }
}
bool is_dir(char c) {
  return c == 'D' || c == 'L' || c == 'R' || c == 'U';
}

// The number tables of waypoint p as a new waypoint has them.
void clear_tables(Reader& r) {
  // The entry counts start again for each list, even for a waypoint past the tables.
  r.fset_k = r.hset_k = r.cmd_k = 0;
  r.extra = false;
  if (!r.stored()) return;
  GameLib& app = r.app;
  const size_t p = r.wp();
  // Has to run before the list is read, because star items write here while it is read; afterwards
  // it would wipe them, and left out it would let an earlier code's values through.
  app.wk_move_efe_para[p].fill(0);
  app.wk_move_snd_para[p] = {se::kNone, 0};
  for (auto& e : app.wk_move_fset_para[p]) e = {-1, 0};
  for (auto& e : app.wk_move_hset_para[p]) e = {-1, 0};
  for (auto& e : app.wk_move_cmd_para[p]) e = {0, 0};
}

void store_waypoint(GameLib& app, size_t p, const Waypoint& w) {
  if (p >= app.wk_move_pos_x.size()) return;
  app.wk_move_pos_x[p] = w.x;
  app.wk_move_pos_y[p] = w.y;
  app.wk_move_spd[p] = w.spd;
  app.wk_move_wait[p] = w.wait;
  app.wk_move_ptn_num[p] = w.ptn;
  app.wk_move_muki[p] = w.muki;
  app.wk_move_ang[p] = w.ang;
  app.wk_move_ang_cnt[p] = w.ang_cnt;
  app.wk_move_jmp[p] = w.jmp;
  app.wk_move_flg_set[p] = w.flg_set;
  app.wk_move_flg_clr[p] = w.flg_clr;
  app.wk_move_pyon_cnt[p] = w.pyon_cnt;
  app.wk_move_pyon_rot[p] = w.pyon_rot;
  app.wk_move_pyon_rot_frame[p] = w.pyon_rot_frame;
  app.wk_move_draw_ofx[p] = w.ofx;
  app.wk_move_draw_ofy[p] = w.ofy;
  app.wk_move_pru_cnt[p] = w.pru;
  app.wk_move_alpha[p] = w.alpha;
  app.wk_move_alpha_time[p] = w.alpha_time;
  app.wk_move_blend_add[p] = w.blend;
  // These two tables are tested by their own size; move_code_store puts 0 where they are shorter.
  if (p < app.wk_move_blend_add_cnt.size()) app.wk_move_blend_add_cnt[p] = w.blend_cnt;
  if (p < app.wk_move_blend_add_time.size()) app.wk_move_blend_add_time[p] = w.blend_time;
}

// *D(..), *U(..), *F(..), *H(..), *E(..), *M n, *V n (or *V(n)).
End star_item(Reader& r, char kind) {
  GameLib& app = r.app;
  r.pos += 2;
  switch (kind) {
    case 'D':
    case 'U':
    case 'F':
    case 'H':
    case 'E': {
      // Without a '(' only the star and its letter are skipped, and the list goes on behind them.
      if (r.at(r.pos) != '(') return End::kMore;
      // How many numbers are kept. D and U keep one, since scr_eve_move_para_set adds the 1 or 0
      // behind it that tells set from clear.
      int32_t pmax = kind == 'F' || kind == 'H' ? 2 : kind == 'E' ? 5 : 1;
      // D, U and F share one count and so fill one table in reading order: "*U(5),*F(6,2)" gives
      // {5, 1} and then {6, 2}. E has one row per waypoint, so a second *E writes over the first.
      int32_t* k = kind == 'H' ? &r.hset_k : kind == 'E' ? nullptr : &r.fset_k;
      app.str_num_idx = static_cast<int32_t>(r.pos);
      scr_eve_move_para_set(r.gs, app, r.t, r.t, kind, r.p, k != nullptr ? *k : 0, pmax);
      if (k != nullptr) ++*k;
      r.pos = std::min(static_cast<size_t>(std::max(app.str_num_idx, 0)), r.t.size());
      // The stop code is now the character behind the inner ')', already passed: in "*D(5),W3)"
      // the ',' lets the list go on, in "*D(5))" the second ')' closes it.
      return ended(app);
    }
    case 'M': {
      const int32_t n = number(r);
      // One number holds two values: 305 is stored as {3, 5}.
      if (r.stored()) app.wk_move_snd_para[r.wp()] = {wrap8(n / 100), wrap8(n % 100)};
      return ended(app);
    }
    case 'V': {
      // The bracketed form leaves the command number to scr_eve_move_para_set; the plain form
      // below writes the same kind of entry itself. Both raise cmd_k.
      if (r.at(r.pos) == '(') {
        int32_t pmax = 1;
        app.str_num_idx = static_cast<int32_t>(r.pos);
        scr_eve_move_para_set(r.gs, app, r.t, r.t, kind, r.p, r.cmd_k++, pmax);
        r.pos = std::min(static_cast<size_t>(std::max(app.str_num_idx, 0)), r.t.size());
        return ended(app);
      }
      const int32_t n = number(r);
      if (r.stored() && r.cmd_k >= 0 && static_cast<size_t>(r.cmd_k) < app.wk_move_cmd_para[r.wp()].size())
        app.wk_move_cmd_para[r.wp()][static_cast<size_t>(r.cmd_k)] = {kVibrationCommand, wrap16(n)};
      ++r.cmd_k;
      return ended(app);
    }
    default: {
      // A kind the code does not know: its list is read and kept nowhere.
      if (r.at(r.pos) != '(') return End::kMore;
      // A limit of 0 stores no number, yet the read position and stop code still move on as for a
      // known list.
      int32_t pmax = 0;
      app.str_num_idx = static_cast<int32_t>(r.pos);
      scr_eve_move_para_set(r.gs, app, r.t, r.t, kind, r.p, 0, pmax);
      r.pos = std::min(static_cast<size_t>(std::max(app.str_num_idx, 0)), r.t.size());
      return ended(app);
    }
  }
}

// One item of a list at the read position.
End item(Reader& r, Waypoint& w) {
  GameLib& app = r.app;
  const char a = r.at(r.pos), b = r.at(r.pos + 1), c = r.at(r.pos + 2);
  // An item that ends where it stands, before its list's ',' or ')'.
  const auto alone_at = [&](size_t i) {
    const char n = r.at(i);
    return n == ',' || n == ')' || n == '\0';
  };
  // Skips the item's letters and reads its number; ended(app) afterwards tells whether that number
  // closed the list.
  const auto read = [&](size_t letters) {
    r.pos += letters;
    return number(r);
  };
  switch (a) {
    case '*':
      return star_item(r, b);
    case 'A':
      if (b == 'A' && (c == 'N' || c == 'C' || c == 'S')) {
        const int32_t n = read(3);
        // The clamp keeps a given value apart from the -1 of one not given: AAN150 stores 100,
        // AAN-5 stores 0.
        if (c == 'N') w.blend = wrap8(std::clamp(n, 0, kOpacityMax));
        if (c == 'C') w.blend_cnt = wrap8(std::max(n, 0));
        if (c == 'S') w.blend_time = wrap8(std::max(n, 0));
        return ended(app);
      }
      if (b == 'L' || b == 'S') {
        const int32_t n = read(2);
        if (b == 'L')
          w.alpha = wrap8(std::clamp(n, 0, kOpacityMax));
        else
          w.alpha_time = wrap8(std::max(n, 0));
        return ended(app);
      }
      break;
    case 'C':
    case 'H':
    case 'Q':
    case 'T': {
      // 1 puts the bit into the set mask, other numbers into the clear mask: H1 goes to flg_set,
      // H0 to flg_clr. The mover itself is not changed here.
      const int32_t n = read(1);
      const int32_t bit = a == 'C'   ? gchr::kHidden
                          : a == 'H' ? gchr::kNoShadow
                          : a == 'Q' ? gchr::kFixedPose
                                     : gchr::kBlinking;  // the flag bits of the C, H, Q and T items
      (n == 1 ? w.flg_set : w.flg_clr) |= bit;
      return ended(app);
    }
    case 'D':
    case 'L':
    case 'R':
    case 'U':
      // A bare letter turns the mover and one with a number moves it: in "D,R2" the D gives facing
      // 3 and R2 a step of two cells right, which leaves the facing alone. The separator stays
      // unread for list to handle.
      if (alone_at(r.pos + 1)) {
        w.muki = facing_of(a);
        ++r.pos;
        return End::kMore;
      }
      step(app, w, a, cells(app, read(1)));
      return ended(app);
    case 'V':
      if (is_dir(b)) {
        beyond(app, w, b, cells(app, read(2)));
        return ended(app);
      }
      break;
    case 'X':
    case 'Y': {
      // 255 is tested before the conversion to cells, so it stands for a place and not for a
      // distance. Only the named axis changes: "X255,Y3" takes the player's x and cell row 3 for a
      // field mover.
      const int32_t n = read(1);
      int16_t px = w.x, py = w.y;
      int64_t v = 0;
      if (r.kind == Mover::kCombatant) {
        v = n == kPlayerAxis ? (a == 'X' ? r.cen_x : r.cen_y) : n;
      } else if (n == kPlayerAxis) {
        player_pos(app, px, py);
        v = a == 'X' ? px : py;
      } else {
        v = cells(app, n);
      }
      (a == 'X' ? w.x : w.y) = wrap16(v);
      return ended(app);
    }
    case 'S':
      w.spd = wrap16(read(1));
      return ended(app);
    case 'W':
      w.wait = wrap16(read(1));
      return ended(app);
    case 'G':
      if (is_dir(b)) {
        w.ang = turn_of(b);
        r.pos += 2;
        // The count is optional: GR gives turn 1 and leaves ang_cnt alone, GR4 also sets it to 4.
        if (alone_at(r.pos)) return End::kMore;
        w.ang_cnt = wrap8(number(r));
        return ended(app);
      }
      break;
    // Case matters: K and k fill different fields, as do O and o below.
    case 'K':
      w.pyon_rot = wrap8(read(1));
      return ended(app);
    case 'k':
      w.pyon_rot_frame = wrap8(read(1));
      return ended(app);
    case 'P':
      // The two-letter forms have to be tested before the plain P, which would otherwise try to
      // read a number at their second letter.
      if (b == 'R') {
        w.pru = wrap8(read(2));
        return ended(app);
      }
      if (b == 'T') {
        w.ptn = wrap16(read(2));
        return ended(app);
      }
      // Both take the player's place. PO jumps there; PC leaves this waypoint's jmp alone and asks
      // move_code_compile for one more waypoint behind it. Neither marks a quick save, unlike J
      // and F.
      if (b == 'O' || b == 'C') {
        player_pos(app, w.x, w.y);
        if (b == 'O')
          w.jmp = 1;
        else
          r.extra = true;
        r.pos += 2;
        return End::kMore;
      }
      w.pyon_cnt = wrap8(read(1));
      return ended(app);
    case 'O':
      w.ofx = wrap8(read(1));
      return ended(app);
    case 'o':
      w.ofy = wrap8(read(1));
      return ended(app);
    case 'J':
      jump(r, w);
      ++r.pos;
      return End::kMore;
    case 'F': {
      // Place and facing come from three save variables, with the place used as stored and not
      // counted in cells.
      const auto var = [&](int32_t n) { return app.scr_hensu[static_cast<size_t>(n)]; };
      w.x = var(save_var::kFieldCharacterKept);
      w.y = var(save_var::kFieldCharacterKept + 1);
      w.muki = wrap8(var(save_var::kFieldCharacterValue));
      jump(r, w);
      ++r.pos;
      return End::kMore;
    }
    default:
      break;
  }
  // Only one character is dropped, so reading resumes inside the unknown item: "Z12,W3" passes Z,
  // 1 and 2 one by one and then reads W3.
  ++r.pos;  // a letter the code does not know
  return End::kMore;
}

// The items of one list, from just past its '('.
End list(Reader& r, Waypoint& w) {
  // The guard ends the loop even if an item should leave the read position where it was.
  for (size_t guard = 0; guard <= r.t.size() && r.pos < r.t.size(); ++guard) {
    const char ch = r.t[r.pos];
    // Reached for an empty list or after an item that stopped short of its separator. "()" is
    // closed too and gives a waypoint with the values w came in with.
    if (ch == ')') {
      ++r.pos;
      return End::kClosed;
    }
    if (ch == ',') {
      ++r.pos;
      continue;
    }
    const End e = item(r, w);
    // A number swallows the ')' behind it, so the item itself has to report that the list is
    // closed.
    if (e != End::kMore) return e;
  }
  return End::kRanOut;
}

// Counts UTF-8 characters, not bytes, and stops at the end of the text.
size_t skip_chars(std::string_view s, size_t pos, int32_t n) {
  for (int32_t i = 0; i < n && pos < s.size(); ++i) utf8_next(s, pos);
  return std::min(pos, s.size());
}

}  // namespace

MoveCodeOrder move_code_compile(gameSystem& gs, GameLib& app, std::string_view code) {
  MoveCodeOrder order;
  // The caller must pass text that starts with "%m"; the two characters are not tested here.
  size_t i = 2;  // past "%m"
  // Held at 1000 after each digit, c cannot overflow: the largest value before the cap is 1000 *
  // 10 + 9. 99999 ends as 1000 and is turned away below.
  int32_t c = 0;
  size_t digits = 0;
  // A number too long for any mover stays too big.
  for (; i < code.size() && code[i] >= '0' && code[i] <= '9'; ++i, ++digits)
    c = std::min(c * 10 + (code[i] - '0'), kNoMover);
  if (digits == 0 || i >= code.size() || code[i] != '(') return order;

  Reader r{gs, app, code, order};
  Waypoint w;
  // The first waypoint starts at the mover's present place, so steps in the first list count from
  // there.
  if (in_range(c, cap::kFieldChars)) {
    const auto n = static_cast<size_t>(c);
    w.x = app.gchr_x[n];
    w.y = app.gchr_y[n];
    w.spd = app.gchr_bas_spd[n];
  } else if (c == kMoveViewCorner || c == kMoveViewCentre) {
    r.kind = Mover::kView;
    order.view_x = app.v2_scr_x[0];
    order.view_y = app.v2_scr_y[0];
    w.x = wrap16(order.view_x);
    w.y = wrap16(order.view_y);
    w.spd = kWalkSpeed;
  } else if (c >= kMovePartyFirst && c <= kMoveEnemyLast) {
    // Party movers are looked up by character, 212 as character 2; enemies are looked up by the
    // whole mover number.
    r.kind = Mover::kCombatant;
    const int32_t idx =
        c <= kPartyLast ? btl_narabi_idx_get(app, c - kMovePartyFirst) : btl_chr_idx_get(app, c);
    // A combatant that is not found orders nothing, since chr is still -1.
    if (idx < 0 || static_cast<size_t>(idx) >= app.btl_chr_cen_x.size()) return order;
    r.cen_x = app.btl_chr_cen_x[static_cast<size_t>(idx)];
    r.cen_y = app.btl_chr_cen_y[static_cast<size_t>(idx)];
    w.x = r.cen_x;
    w.y = r.cen_y;
    w.spd = kCombatantSpeed;
  } else {
    return order;  // no such mover
  }

  r.pos = i + 1;
  // Each list or suffix moves on by at least one character.
  for (size_t guard = 0; guard <= code.size(); ++guard) {
    // Clearing first also resets r.extra, so a PC in an earlier list does not add its jump again.
    clear_tables(r);
    // A fresh order drops the flags gathered from earlier lists; the work tables may already have
    // been written, but chr -1 keeps move_code_store from reading them.
    if (list(r, w) != End::kClosed) return MoveCodeOrder{};
    // A field character without a speed gets the walking speed only if the waypoint lies away from
    // its present place; a turn on the spot keeps 0. The speed then carries over to later
    // waypoints.
    if (r.kind == Mover::kField && w.spd == 0) {
      const auto n = static_cast<size_t>(c);
      if (w.x != app.gchr_x[n] || w.y != app.gchr_y[n]) w.spd = kWalkSpeed;
    }
    store_waypoint(app, r.wp(), w);
    if (r.extra) {
      // The index has to move before the clear, which would otherwise wipe the tables of the
      // waypoint just read. A list that follows then starts from (0, 0).
      ++r.p;
      clear_tables(r);
      w = following(w);
      w.x = w.y = 0;
      w.jmp = 1;
      store_waypoint(app, r.wp(), w);
    }

    bool more = false;
    // "+(" opens another waypoint, while the letter suffixes only set flags and may follow one
    // another. A '+' before any other character ends the code.
    while (r.at(r.pos) == '+') {
      const char s = r.at(r.pos + 1);
      if (s == '(') {
        more = true;
        r.pos += 2;
        break;
      }
      if (s != 'A' && s != 'E' && s != 'L') break;
      // E sets both flags: the scripts wait, and the mover's event follows.
      order.act = order.act || s != 'L';
      order.aft_eve = order.aft_eve || s == 'E';
      order.loop = order.loop || s == 'L';
      // A suffix is four characters long, '+' and its letter included; counting bytes would go
      // wrong on a multi-byte character.
      r.pos = skip_chars(code, r.pos, 4);
    }
    if (!more) break;
    ++r.p;
    w = following(w);
  }

  // Set only here, so that each early return above leaves -1 and nothing is stored.
  order.chr = c;
  // Waypoints past the tables were read but dropped, so the count stops at the table size.
  order.pos_cnt = static_cast<int32_t>(std::min(static_cast<size_t>(r.p) + 1, app.wk_move_pos_x.size()));
  return order;
}

bool move_code_store(gameSystem& gs, GameLib& app, const MoveCodeOrder& order) {
  // The refusals come before the first write to the slot below.
  if (order.chr < 0 || order.pos_cnt < 1) return false;
  const int32_t slot = move_chr_make_idx_get(gs, app, order.chr);
  if (slot < 0 || static_cast<size_t>(slot) >= app.MoveChr.size()) return false;
  const auto s = static_cast<size_t>(slot);
  const int32_t c = order.chr;

  // Set when asked for but not cleared here, so an order without the suffix leaves an earlier mark
  // in place; the slot's own loop flag is written either way.
  if (order.aft_eve) app.move_aft_eve = c;
  if (order.act) app.move_act_flg |= 1;
  app.move_lop_flg[s] = order.loop ? 1 : 0;
  if (order.loop) app.move_lop_chr = c;
  app.move_wait_time[s] = 0;
  // The slot may hold an older move, so it starts again at the first waypoint with no wait run up.
  app.move_pos_idx[s] = 0;
  app.move_pos_cnt[s] = order.pos_cnt;
  // Keeps the speed the character has now, not the base speed that the first waypoint started
  // from.
  if (in_range(c, cap::kFieldChars)) app.move_chr_spd_mem[s] = app.gchr_spd[static_cast<size_t>(c)];
  if (c == kMoveViewCorner || c == kMoveViewCentre) {
    // The scroll flag and start apply to both view movers; the start was taken from v2_scr_x and
    // v2_scr_y when the code was compiled.
    app.scr_flg[save_flag::kViewScroll] = 1;
    // The view moves from where the screen stands now.
    app.view_x = app.view_object_x = order.view_x;
    app.view_y = app.view_object_y = order.view_y;
  }
  if (order.quick_save) app.quick_save_flg = kQuickSaveMark;

  // Limits the copy to the work tables even if pos_cnt were larger.
  const auto n = std::min(static_cast<size_t>(order.pos_cnt), app.wk_move_pos_x.size());
  for (size_t i = 0; i < n; ++i) {
    app.move_pos_x[s][i] = app.wk_move_pos_x[i];
    app.move_pos_y[s][i] = app.wk_move_pos_y[i];
    app.move_spd[s][i] = app.wk_move_spd[i];
    app.move_ang[s][i] = app.wk_move_ang[i];
    app.move_ang_cnt[s][i] = app.wk_move_ang_cnt[i];
    app.move_muki[s][i] = app.wk_move_muki[i];
    app.move_wait[s][i] = app.wk_move_wait[i];
    app.move_jmp[s][i] = app.wk_move_jmp[i];
    app.move_flg_set[s][i] = app.wk_move_flg_set[i];
    app.move_flg_clr[s][i] = app.wk_move_flg_clr[i];
    app.move_pyon_cnt[s][i] = app.wk_move_pyon_cnt[i];
    app.move_pyon_rot[s][i] = app.wk_move_pyon_rot[i];
    app.move_pyon_rot_frame[s][i] = app.wk_move_pyon_rot_frame[i];
    app.move_draw_ofx[s][i] = app.wk_move_draw_ofx[i];
    app.move_draw_ofy[s][i] = app.wk_move_draw_ofy[i];
    app.move_pru_cnt[s][i] = app.wk_move_pru_cnt[i];
    app.move_ptn_num[s][i] = app.wk_move_ptn_num[i];
    app.move_alpha[s][i] = app.wk_move_alpha[i];
    app.move_alpha_time[s][i] = app.wk_move_alpha_time[i];
    app.move_blend_add[s][i] = app.wk_move_blend_add[i];
    // Waypoints beyond the shorter blend tables get 0, so no value from the slot's last move stays
    // behind.
    app.move_blend_add_cnt[s][i] = i < app.wk_move_blend_add_cnt.size() ? app.wk_move_blend_add_cnt[i] : 0;
    app.move_blend_add_time[s][i] = i < app.wk_move_blend_add_time.size() ? app.wk_move_blend_add_time[i] : 0;
    app.move_efe_para[s][i] = app.wk_move_efe_para[i];
    app.move_snd_para[s][i] = app.wk_move_snd_para[i];
    app.move_fset_para[s][i][0] = app.wk_move_fset_para[i][0];
    app.move_hset_para[s][i][0] = app.wk_move_hset_para[i][0];
    app.move_cmd_para[s][i][0] = app.wk_move_cmd_para[i][0];
  }
  return true;
}

}  // namespace game
