/*
 * Loads the common and the map scripts into the one buffer app.scr_data and gives byte, word and
 * slot access to them. scr_data_read fills the buffer and hands the total length to scr_init,
 * which resets the state and then scans for FF FC markers to build scr_label. Slot references
 * resolve through that table, so it has to be built before get_scr_code meets one. The parsers
 * cmd_dat_get and str_num_get hand back part of their results in shared fields of app such as
 * str_num_idx, so a caller must take them before the next parse.
 */
#include "script/script_data.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/numbering.h"
#include "base/random_math.h"
#include "base/sys_file.h"
#include "graphics/pictures.h"
#include "script/messages.h"
#include "script/text_codes.h"
#include "state/save_map.h"

namespace game {

namespace {

// The bounds checks below compare with kScrDataSize and then index scr_data unchecked, so the two
// sizes must agree.
static_assert(std::tuple_size_v<decltype(GameLib::scr_data)> == kScrDataSize);

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t& flg(GameLib& app, int n) {
  return app.scr_flg[static_cast<size_t>(n)];
}

// The reset of the interpreter's, the message window's and the notices'
// state when a map's scripts have been loaded.
void scr_state_reset(gameSystem& gs, GameLib& app) {
  scr_msg_clr(gs, app);
  // scr_init takes the -1 in scr_idx as "no label met yet".
  app.scr_idx = app.scr_msg_idx = app.scr_msg_idx_mem = -1;
  app.scr_msg_wait_cnt = app.scr_msg_wait = app.old_scr_msg_wait = app.scr_msg_spd = 0;
  app.sel_idx = 0;
  app.scr_voice_req_flg = 0;
  app.uin_cnt = app.uin_cnt_max = app.uin_sindo = app.uin_cnt_copy = 0;

  app.mes_flg_cnt = app.mes_flg_bit = app.mes_hen_cnt = app.mes_hen_bit = 0;
  app.mes_befe_cnt = app.mes_befe_bit = app.mes_fuki_cnt = app.mes_fuki_bit = 0;
  app.mes_move_cnt = app.mes_move_bit = 0;
  app.item_set_flg = app.item_clr_flg = app.top_msg_set_flg = app.tefe_set_flg = 0;
  app.item_set_cnt = app.item_clr_cnt = app.top_msg_set_cnt = app.tefe_set_cnt = 0;
  app.mes_clear_save_flg = app.mes_vib_flg = app.scr_snd_req_flg = app.scr_bgm_req_flg = 0;
  app.mes_worp_flg = 0;

  // A negative entry is a free lock; code_effect_lock ignores an unlock of one.
  app.tefe_lock_tbl.fill(-1);
  app.tefe_lock_cnt = 0;
  for (size_t i = 0; i < 30; ++i) {
    // 9999 in the first column marks the notice row as free, which is why code_top_notice refuses
    // to post at that x.
    app.top_msg_tbl[i][0] = 9999;
    app.top_msg[i].clear();
  }
  app.top_msg_tbl_cnt = 0;
  app.top_msg_flg = 0;
  app.top_msg_id = 0;

  app.msg_null_flg = 1;
  app.mini_map_wait = 0;
  for (size_t i = 0; i < 4; ++i) {
    app.now_scr_msg[i].clear();
    app.save_now_scr_msg[i].clear();
    app.scr_keep_msg_line[i] = 0;
  }
  app.scr_keep_msg_idx2 = 0;

  txt_spd_chg(gs, app);

  // Cleared before the new scan so that no offset into the former scripts survives.
  app.scr_label.fill(0);
  app.ret_cnt = 0;
  app.chrMakChk = app.mov_next_chk = false;
  app.mov_next_flg = 0;
  app.makParCnt = 0;
  app.set_par_flg = 0;
  app.scr_work32 = 0;

  app.msg_if_jyoken = app.msg_jmp_x = app.msg_jmp_y = app.msg_jmp_muki = -1;
  app.msg_jmp_flg = 0;

  app.name_win_cod = 99;
  app.scr_msg_win_put_flg = 0;
  app.scr_msg_disp_up_flg = 0;
  app.yad_plate_flg = 0;
  app.scr_msg_fuki_cancel_flg = 0;
  app.scr_msg_fuki_pos_x = 0;
  app.scr_unprotect_flg = 0;
  app.rireki_disp_flg = 0;

  app.ply_atr_now_eve_set_flg = 1;

  for (int f : {0, 6, 7, 8, 9, 13, 16, 17, 36}) flg(app, f) = 0;
  for (int v : {0, save_var::kSceneEnd, save_var::kMessageWindowState, 250, 318}) var(app, v) = 0;
  var(app, save_var::kEventMessage) = 9999;
}

// The slot a slot reference names, or -1 for one that cannot exist: only
// 252 with a label number below 200 names a slot.
int32_t slot_of(int32_t b0, int32_t b1) {
  // The low two bits of the first byte are the high bits of the number: 252, 5 is slot 5, while
  // 253, 5 is 256 + 5 = 261 and gives -1.
  const int32_t slot = ((b0 & 3) << 8) | b1;
  return slot < kScrLabelMax ? slot : -1;
}

// 255 is left out: it opens a label marker.
bool is_slot_ref(int32_t b0) {
  return b0 >= 252 && b0 <= 254;
}

// A decimal number as the scripts write it: an optional sign and digits,
// blanks around it allowed; anything else, or a value past 32 bits, is 0.
int32_t decimal_or_zero(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  s = s.substr(a, b - a);
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return 0;
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
    // Tested at each digit so that the 64-bit sum cannot overflow. 2147483648 itself passes here
    // because it is valid after a minus sign; without one the range check below turns it into 0.
    if (v > 2147483648LL) return 0;
  }
  if (neg) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return 0;
  return static_cast<int32_t>(v);
}

// A character that is no hex digit counts as 0, so a leading "0x" does no harm: "0x1F" runs 0, 0,
// 1, 31. Unsigned arithmetic makes long input wrap.
int32_t hex_digits(std::string_view s) {
  uint32_t v = 0;
  for (char c : s) {
    uint32_t d = 0;
    if (c >= '0' && c <= '9')
      d = static_cast<uint32_t>(c - '0');
    else if (c >= 'A' && c <= 'F')
      d = static_cast<uint32_t>(c - 'A' + 10);
    else if (c >= 'a' && c <= 'f')
      d = static_cast<uint32_t>(c - 'a' + 10);
    v = v * 16 + d;
  }
  return static_cast<int32_t>(v);
}

}  // namespace

std::string scr_file_name(const gameSystem& gs, int32_t num) {
  return image_set_name(gs.japan ? "mstr" : "emstr", num);
}

void scr_data_read(gameSystem& gs, GameLib& app) {
  std::span<int8_t> data(app.scr_data);
  int32_t s0 = file_read(gs, scr_file_name(gs, 0), data, 0, kScrDataSize);
  // A failed read counts as no bytes, which puts the map's file at the front.
  if (s0 < 0) s0 = 0;
  // Asking for one byte more than the room left makes a map file that does
  // not fit behind the common file fail whole instead of being cut.
  // A map number outside the maps names no map file (never the common file again).
  const int32_t map = var(app, save_var::kMapNumber);
  int32_t s1 = map >= 0 && map < kMapCount
                   ? file_read(gs, scr_file_name(gs, map + 1), data, s0, kScrDataSize - s0 + 1)
                   : 0;
  if (s1 < 0) s1 = 0;
  scr_init(gs, app, 0, s0 + s1);
  // Has to follow scr_init, whose reset clears variable 0.
  var(app, save_var::kFieldControl) = 3;
}

void scr_init(gameSystem& gs, GameLib& app, int32_t /*datIdx*/, int32_t scr_size) {
  scr_state_reset(gs, app);
  // Lets each kind of fault be told again for the new scripts.
  app.scr_fault_told = 0;
  app.scr_size = std::clamp(scr_size, 0, kScrDataSize);
  const auto b = [&](int32_t j) { return static_cast<uint8_t>(app.scr_data[static_cast<size_t>(j)]); };
  // The bound leaves room for the three marker bytes and at least one byte of script after them; a
  // marker at the very end makes no label.
  for (int32_t j = 0; j < app.scr_size - 3;) {
    if (b(j) == 0xFF && b(j + 1) == 0xFC) {
      const int32_t n = b(j + 2);
      // A marker with a number past the table is no label: skipped whole.
      if (n < kScrLabelMax) {
        // A marker FF FC 05 at offset 100 sets label 5 to 103. A repeated number overwrites the
        // earlier offset, so a label of the map's file replaces the common file's.
        app.scr_label[static_cast<size_t>(n)] = j + 3;
        // Only the first label sets the program counter; later duplicates do not move it.
        if (app.scr_idx == -1) app.scr_idx = app.scr_idxw = j + 3;
      }
      // Steps over the number byte too, so it cannot be taken for the start of another marker.
      j += 3;
    } else {
      ++j;
    }
  }
}

bool scr_in_data(const GameLib& app, int32_t idx) {
  return idx >= 0 && idx < app.scr_size;
}

int32_t get_byte_code(const GameLib& app, int32_t idx) {
  // The limit is the whole buffer, not scr_size: an offset behind the loaded scripts gives
  // whatever byte lies there. scr_in_data is the test for the loaded part.
  if (idx < 0 || idx >= kScrDataSize) return 0;
  return static_cast<uint8_t>(app.scr_data[static_cast<size_t>(idx)]);
}

// With bytes 10, 1 mode 0 gives 10 and mode 1 gives 10 + 256 = 266. With 252, 7 and label 7 at
// offset 500, mode 2 gives 500 and mode 1 the word stored at 500 and 501. A literal word whose low
// byte is 252 to 254 cannot be told from a slot reference.
int32_t get_scr_code(GameLib& app, int32_t idx, int32_t mode) {
  const int32_t b0 = get_byte_code(app, idx);
  const int32_t b1 = get_byte_code(app, idx + 1);
  app.get_w = b0;
  app.get_w2 = b1;
  if (!is_slot_ref(b0)) {
    if (mode == 0) return b0;
    if (mode == 1) return app.get_w = b0 + 256 * b1;
    return -1;
  }
  const int32_t slot = slot_of(b0, b1);
  // Kept even when the slot does not exist, so it can be 200 or more and needs a check before it
  // indexes scr_label.
  app.get_lidx = ((b0 & 3) << 8) | b1;
  const int32_t at = slot < 0 ? -1 : app.scr_label[static_cast<size_t>(slot)];
  // Returns before the slot is read: get_w still holds the reference's first byte here.
  if (mode == 2) return at;
  if (at < 0) return app.get_w = 0;
  const int32_t lo = get_byte_code(app, at);
  if (mode == 0) return app.get_w = lo;
  return app.get_w = lo + 256 * get_byte_code(app, at + 1);
}

// Takes the address get_scr_code gives in mode 2; its -1 is dropped by the check. The sign is not
// kept: -2 is stored as FE FF, and a slot holding it reads back as 65534.
void set_scr_work(GameLib& app, int32_t idx, int32_t num) {
  if (idx < 0 || idx + 1 >= kScrDataSize) return;
  app.scr_data[static_cast<size_t>(idx)] = static_cast<int8_t>(num & 0xFF);
  app.scr_data[static_cast<size_t>(idx + 1)] = static_cast<int8_t>((num >> 8) & 0xFF);
}

int32_t chk_scr_dat(GameLib& app, int32_t start_idx, int32_t chk_dat) {
  const int32_t want = chk_dat & 0xFF;
  for (int32_t j = std::max(start_idx, 0); j < app.scr_size; ++j) {
    // Tested before the comparison, so a search for 255 does not stop on a marker.
    if (get_byte_code(app, j) == 0xFF && get_byte_code(app, j + 1) == 0xFC) return -1;
    // A slot reference is compared by the low byte the slot holds, not by its own byte. The search
    // moves byte by byte, so operand bytes can match as well.
    if (get_scr_code(app, j, 0) == want) return j;
  }
  return -1;
}

// A small state machine: 0 looks for the item's start, 1 reads the key, 2 the value, 3 looks for
// what follows the closed list. In "(A=5,B=7)\" the first call stores A and 5 and returns 0 with
// str_num_idx 4; the second starts on that comma, stores B and 7 and returns 1. A return of 1 can
// therefore come with a fresh item.
int32_t cmd_dat_get(gameSystem& gs, GameLib& app, std::span<const int8_t> str, int32_t idx) {
  app.str_end_cod = 0;
  app.str_num_idx = idx;
  const auto size = static_cast<int32_t>(str.size());
  const auto at = [&](int32_t j) { return static_cast<uint8_t>(str[static_cast<size_t>(j)]); };
  int state = 0;
  int32_t key = 0, value = 0;
  for (int32_t j = std::max(idx, 0); j < size; ++j) {
    const uint8_t c = at(j);
    switch (state) {
      case 0:
        if (c == '(' || c == ',') {
          state = 1;
          key = j + 1;
        }
        break;
      case 1:
        if (c == '=') {
          app.get_cmd = sjis_to_unicode(gs, str, key, j - key);
          value = j + 1;
          state = 2;
        }
        break;
      case 2:
        if (c == ',' || c == ')') {
          std::string text;
          // The ending character is copied too, because str_num_get gives a number only when it
          // meets one.
          for (int32_t k = value; k <= j; ++k) text += static_cast<char>(at(k));
          app.get_dat = str_num_get(app, text, 0, ",)");
          if (c == ',') {
            // Set after str_num_get, which left an offset into `text` here. It points at the comma
            // itself, since state 0 needs one to open the next item.
            app.str_num_idx = j;
            return 0;
          }
          state = 3;
        }
        break;
      default:
        if (c == '(') {
          app.str_num_idx = j;
          return 0;
        }
        if (c == 0x5C) {
          app.str_num_idx = j;
          return 1;
        }
        break;
    }
  }
  // The data ended inside the list: nothing more to read.
  app.str_num_idx = size;
  // When no item was completed, get_dat still holds the earlier value.
  return 1;
}

// "12.05," returns 12 with str_num_dec 5 and str_num_car 100, so the fraction is 5/100; without
// the scale, .05 and .5 would look the same. With no fraction str_num_car is just the base.
int32_t str_num_get(GameLib& app, std::string_view str, int32_t idx, std::string_view end) {
  const auto size = static_cast<int32_t>(str.size());
  if (idx < 0) idx = 0;
  if (idx < size && str[static_cast<size_t>(idx)] == '+') ++idx;
  app.str_end_cod = 0;
  app.str_num_dec = 0;
  app.str_num_car = 10;
  int32_t start = idx;
  if (start < size && str[static_cast<size_t>(start)] == '\'') {
    app.str_num_car = 16;
    ++start;
  }
  const int32_t base = app.str_num_car;
  const auto convert = [&](std::string_view item) {
    if (base == 16 || item.substr(0, 2) == "0x") return hex_digits(item);
    return decimal_or_zero(item);
  };
  int32_t item = start, whole = 0;
  bool fraction = false;
  for (int32_t j = start; j < size; ++j) {
    const char c = str[static_cast<size_t>(j)];
    const bool ends = end.find(c) != std::string_view::npos;
    if (c != '.' && !ends) continue;
    const int32_t v = convert(str.substr(static_cast<size_t>(item), static_cast<size_t>(j - item)));
    // Tested before the end characters, so a '.' starts a fraction even if `end` lists it.
    if (c == '.') {
      app.str_num_dec = 1;
      whole = v;
      fraction = true;
      item = j + 1;
      continue;
    }
    int32_t result = v;
    if (fraction) {
      const int32_t digits = j - item;
      app.str_num_dec = v;
      // Wraps like the 32-bit number it is on a silly count of digits.
      uint32_t scale = static_cast<uint32_t>(base);
      for (int32_t k = 1; k < digits; ++k) scale *= static_cast<uint32_t>(base);
      app.str_num_car = static_cast<int32_t>(scale);
      result = whole;
    }
    app.str_end_cod = c;
    app.str_num_idx = j + 1;
    return result;
  }
  return 0;
}

void hen_calc_chk(GameLib& app, int32_t idx) {
  if (idx != 289) return;
  const int32_t range = var(app, save_var::kScriptWork);
  // Also keeps the remainder below from dividing by zero.
  if (range == 0) return;
  var(app, 289) = static_cast<int16_t>(srnd(app) % range);
  // Using up the range makes later reads of 289 see the same number until a new range is set.
  var(app, save_var::kScriptWork) = 0;
}

}  // namespace game
