#include "script/conditions.h"

#include <algorithm>
#include <tuple>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/numbering.h"
#include "data/tables/item_tables.h"
#include "field/characters/characters.h"
#include "field/map/map_lookups.h"
#include "script/script_data.h"
#include "script/script_faults.h"
#include "state/items.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kMakFlgSlots = static_cast<int32_t>(std::tuple_size_v<decltype(GameLib::makFlgIdx)>);
constexpr int32_t kWarpEntries = static_cast<int32_t>(std::tuple_size_v<decltype(GameLib::makWorpIdx)>);
constexpr int32_t kMakPars = static_cast<int32_t>(std::tuple_size_v<decltype(GameLib::makParDat)>);
static_assert(std::tuple_size_v<decltype(GameLib::gchr_flg)> == kMakFlgSlots);

constexpr int32_t kEntryEnd = 230;  // ends an entry and begins the next
constexpr int32_t kListEnd = 254;
constexpr int32_t kEntryEnd2 = 255;

// Save variable 2: where the next walk of the event-kind list goes on.
constexpr int32_t kEventListAt = save_var::kScriptState + 1;
// Save variables 10 and 11: the event number and the slot that asked for
// the event, 200 for the player.
constexpr int32_t kEventNumber = save_var::kConditionValue;
constexpr int32_t kRequester = save_var::kConditionValue + 1;
constexpr int32_t kRequesterPlayer = 200;
// A header byte 1 of 13 keeps an entry's actions from running again once the
// last item check succeeded.
constexpr int32_t kQuietHeader = 13;
// Header byte 3 of a kind-230 entry with these high four bits: a warp.
constexpr int32_t kWarpHeader = 13;
// Flags 6-9 are bit sets; flag 10 picks the bit.
constexpr int32_t kFirstBitFlag = 6;
constexpr int32_t kLastBitFlag = 9;
constexpr int32_t kWorldFlag = 118;
constexpr int32_t kBestThresholdFlag = 187;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t& flg(GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)];
}

bool is_var(int32_t n) {
  return n >= 0 && n < save_var::kCount;
}
bool is_flag(int32_t n) {
  return n >= 0 && n < save_flag::kCount;
}
bool bit_flag(int32_t f) {
  return f >= kFirstBitFlag && f <= kLastBitFlag;
}
int32_t flag_bit(GameLib& app) {
  return flg(app, save_flag::kCharacterThink) & 31;
}

// The bit flag's own eight bits; a bit number past them is never set.
bool flag_bit_set(GameLib& app, int32_t f) {
  return ((static_cast<uint32_t>(static_cast<uint8_t>(flg(app, f))) >> flag_bit(app)) & 1u) != 0;
}

// a against num by comparison 0-5: not equal, equal, less, greater, less or
// equal, greater or equal.
int32_t compare(int32_t a, int32_t num, int32_t op) {
  switch (op) {
    case 0:
      return a != num;
    case 1:
      return a == num;
    case 2:
      return a < num;
    case 3:
      return a > num;
    case 4:
      return a <= num;
    case 5:
      return a >= num;
    default:
      return 0;
  }
}

// One entry's walk over its codes.
struct EntryWalk {
  gameSystem& gs;
  GameLib& app;
  bool quiet;
  int32_t chk_mode;
  bool holds = true;
  bool shown = false;

  int32_t byte(int32_t p) const { return get_byte_code(app, p); }
  bool acts() const { return holds && !quiet; }

  // The first byte of 230 or more from p on, -1 when the scripts end first.
  int32_t run_end(int32_t p) const {
    for (; scr_in_data(app, p); ++p)
      if (byte(p) >= kEntryEnd) return p;
    return -1;
  }

  // Walks the codes from e; returns the offset of the code that ends the
  // entry and its code in `end_code` (254 for a list that cannot be walked
  // on).
  int32_t walk(int32_t e, int32_t& end_code) {
    for (;;) {
      if (!scr_in_data(app, e)) return past_end(e, end_code);
      const int32_t code = byte(e);
      if (code < kEntryEnd) {
        scr_fault(app, kScrFaultListCode, e);
        end_code = kListEnd;
        return e;
      }
      if (code == kEntryEnd || code == kListEnd || code == kEntryEnd2) {
        end_code = code;
        return e;
      }
      const int32_t len = step(code, e);
      if (len <= 0) return past_end(e, end_code);
      e += len;
    }
  }

  int32_t past_end(int32_t e, int32_t& end_code) {
    scr_fault(app, kScrFaultListPastEnd, e);
    end_code = kListEnd;
    return e;
  }

  // Evaluates the code at e; its length, or 0 when its operands run past the
  // loaded scripts.
  int32_t step(int32_t code, int32_t e) {
    const auto fixed = [&](int32_t len) { return scr_in_data(app, e + len - 1) ? len : 0; };
    switch (code) {
      case 231: {
        if (!scr_in_data(app, e + 1)) return 0;
        const bool rect = (byte(e + 1) & 15) == 1;
        const int32_t len = fixed(rect ? 6 : 4);
        if (len == 0) return 0;
        const int32_t px = var(app, save_var::kPlayerX), py = var(app, save_var::kPlayerY);
        const int32_t x = grid::kCell * byte(e + 2), y = grid::kCell * byte(e + 3);
        const bool in = rect ? px >= x && px <= x + grid::kCell * byte(e + 4) && py >= y &&
                                   py <= y + grid::kCell * byte(e + 5)
                             : px == x && py == y;
        if (!in) holds = false;
        return len;
      }
      case 232: {
        if (!scr_in_data(app, e + 1)) return 0;
        const int32_t end = run_end(e + 2);
        if (end < 0) return 0;
        if (acts()) {
          const int32_t k = byte(e + 1);
          for (int32_t p = e + 2; p < end; ++p) slot_action(k, byte(p));
        }
        return end - e;
      }
      case 233:
        if (fixed(3) == 0) return 0;
        if (acts()) item_chk(gs, app, byte(e + 1), byte(e + 2));
        return 3;
      case 234:
        if (fixed(3) == 0) return 0;
        if (acts()) {
          var(app, byte(e + 1)) = static_cast<int16_t>(byte(e + 2));
          app.chrMakChk = true;
        }
        return 3;
      case 235:
        if (fixed(3) == 0) return 0;
        if (acts()) {
          set_flag(byte(e + 1), byte(e + 2));
          app.chrMakChk = true;
        }
        return 3;
      case 236: {
        const int32_t end = run_end(e + 1);
        if (end < 0) return 0;
        if (holds) {
          app.makParCnt = 0;
          app.set_par_flg = 1;
          // Bytes beyond the 64 parameters are dropped.
          for (int32_t p = e + 1; p < end && chk_mode == 0 && app.makParCnt < kMakPars; ++p)
            app.makParDat[static_cast<size_t>(app.makParCnt++)] = static_cast<int8_t>(byte(p));
        }
        return end - e;
      }
      case 237:
      case 238: {
        const int32_t end = run_end(e + 1);
        if (end < 0) return 0;
        const int32_t want = var(app, code == 237 ? kEventNumber : kRequester);
        app.chkChrHit = -1;
        for (int32_t p = e + 1; p < end; ++p)
          if (byte(p) == want) app.chkChrHit = p - (e + 1);
        if (app.chkChrHit < 0) holds = false;
        if (code == 238) shown = true;
        return end - e;
      }
      case 239: {
        if (fixed(4) == 0) return 0;
        // The short form: the fifth byte is already the next code.
        const bool full = scr_in_data(app, e + 4) && byte(e + 4) < kEntryEnd;
        const int32_t kind = byte(e + 1);
        const int32_t item = kind < kItemGroups ? item_base_tbl[static_cast<size_t>(kind)] + byte(e + 2) : -1;
        // No such item: the condition fails without an item check.
        if (item < 0 || item >= kItemCount ||
            chk_data(gs, app, item, byte(e + 3), full ? byte(e + 4) : 1) != 1)
          holds = false;
        return full ? 5 : 4;
      }
      case 252:
      case 253: {
        const int32_t end = run_end(e + 1);
        if (end < 0) return 0;
        for (int32_t p = e + 1; p < end; ++p) {
          const int32_t f = byte(p);
          const bool ok = code == 252   ? flg(app, f) == 0
                          : bit_flag(f) ? flag_bit_set(app, f)
                                        : flg(app, f) == 1;
          if (!ok) holds = false;
        }
        return end - e;
      }
      default:
        if (fixed(3) == 0) return 0;
        if (code <= 245) {
          if (chk_flg(gs, app, byte(e + 1), byte(e + 2), code) != 1) holds = false;
        } else if (chk_hensu(gs, app, byte(e + 1), byte(e + 2), code) != 1) {
          holds = false;
        }
        return 3;
    }
  }

  // Code 232's action k on one slot: 0 shows it again, 1 sets and 2 clears
  // bits 0xC2.  A slot past the field characters is skipped.
  void slot_action(int32_t k, int32_t slot) {
    if (slot >= kMakFlgSlots) return;
    auto& f = app.gchr_flg[static_cast<size_t>(slot)];
    if (k == 0) {
      f &= ~0x10;
      gchr_Reset(gs, app, slot);
      chr_idx_search(gs, app, slot, app.gchr_x[static_cast<size_t>(slot)],
                     app.gchr_y[static_cast<size_t>(slot)], 1);
      app.map_rewrite_flg = 1;
      shown = true;
    } else if (k == 1) {
      f |= 0xC2;
    } else if (k == 2) {
      f &= ~0xC2;
    }
  }

  // Code 235: flag f = v; on the bit flags only the chosen bit changes.
  void set_flag(int32_t f, int32_t v) {
    if (!bit_flag(f)) {
      flg(app, f) = static_cast<int8_t>(v);
      return;
    }
    const uint32_t bit = 1u << flag_bit(app);
    uint32_t now = static_cast<uint8_t>(flg(app, f));
    now = v != 0 ? now | bit : now & ~bit;
    flg(app, f) = static_cast<int8_t>(now & 0xFF);
  }
};

}  // namespace

int32_t scr_action_chk_sub(gameSystem& gs, GameLib& app, int32_t start_idx, int32_t base_size, int32_t makFlg,
                           int32_t chk_mode) {
  app.makFlgCnt = 0;
  app.makWorpCnt = 0;
  app.set_par_flg = 0;
  bool allowed = true;
  // A header of no bytes would never move the walk on.
  const int32_t header = std::clamp(base_size, 1, kScrDataSize);
  int32_t c = start_idx & 0xFFFF;

  if (makFlg == 2) {
    c = static_cast<uint16_t>(var(app, kEventListAt));
    var(app, save_var::kEventTrigger) = 0;
    const int32_t requester = var(app, kRequester);
    allowed = requester == app.plyIdx || requester == kRequesterPlayer;
    // Starting on the list's end, or where no entry fits any more: the walk
    // is over.
    const bool at_end = scr_in_data(app, c) && get_byte_code(app, c) == kListEnd;
    const bool past = !at_end && !scr_in_data(app, c + header - 1);
    if (past) scr_fault(app, kScrFaultListPastEnd, c);
    if (at_end || past) {
      var(app, kEventListAt) = 0;
      return -1;
    }
  }

  int32_t kind = get_byte_code(app, c);
  for (;;) {
    if (!scr_in_data(app, c + header - 1)) {
      // An entry whose header is cut off is no entry: the list ends before it.
      scr_fault(app, kScrFaultListPastEnd, c);
      if (makFlg == 1) return 0;
      if (makFlg == 2) var(app, kEventListAt) = static_cast<int16_t>(c);
      return -1;
    }
    const bool quiet = chk_mode != 0 || (get_byte_code(app, c + 1) == kQuietHeader &&
                                         flg(app, save_flag::kItemCheckResult) != 0);
    EntryWalk w{gs, app, quiet, chk_mode};
    int32_t end_code = kListEnd;
    const int32_t e = w.walk(c + header, end_code);
    if (w.holds && !allowed && !w.shown) w.holds = false;

    if (makFlg == 1) {
      const int32_t at = w.holds ? c : 0;
      if (kind != kEntryEnd) {
        if (app.makFlgCnt < kMakFlgSlots) app.makFlgIdx[static_cast<size_t>(app.makFlgCnt++)] = at;
      } else if ((get_byte_code(app, c + 3) >> 4) == kWarpHeader) {
        if (app.makWorpCnt >= 0 && app.makWorpCnt < kWarpEntries)
          app.makWorpIdx[static_cast<size_t>(app.makWorpCnt++)] = at;
      }
      if (end_code == kListEnd) return 0;
    } else if (end_code == kListEnd || w.holds) {
      if (makFlg == 2) var(app, kEventListAt) = static_cast<int16_t>(e);
      return w.holds ? c : -1;
    }
    c = e;
    kind = end_code;
  }
}

int32_t chk_hensu(gameSystem& gs, GameLib& app, int32_t hensu_no, int32_t num, int32_t mode) {
  if (!is_var(hensu_no)) return 0;
  return compare(hensu_chk_data_get(gs, app, hensu_no, num), num, mode - 246);
}

int32_t chk_flg(gameSystem& gs, GameLib& app, int32_t flg_no, int32_t num, int32_t mode) {
  if (!is_flag(flg_no) || mode < 240 || mode > 245) return 0;
  const int32_t a = flg_no == kWorldFlag ? now_world_chk(gs, app) : flg(app, flg_no);
  return compare(a, num, mode - 240);
}

int32_t chk_data(gameSystem& gs, GameLib& app, int32_t chk_code, int32_t param, int32_t cnt) {
  app.item_chk_cnt = cnt;
  return item_chk(gs, app, chk_code, 2) == param ? 1 : 0;
}

int32_t hensu_chk_data_get(gameSystem& /*gs*/, GameLib& app, int32_t hensu_no, int32_t num) {
  switch (hensu_no) {
    case '+': {
      int32_t best = 0, most = var(app, save_var::kConditionPerChar);
      for (int32_t c : {2, 1, 3}) {
        const int32_t v = var(app, save_var::kConditionPerChar + c);
        if (v > most) {
          most = v;
          best = c;
        }
      }
      const int32_t needed = flg(app, kBestThresholdFlag) != 0 ? 100 : 85;
      return most < needed ? 99 : best;
    }
    case '\\':
      return app.plyIdx >= 0 && app.plyIdx < kMakFlgSlots ? app.gchr_muki[static_cast<size_t>(app.plyIdx)]
                                                          : -1;
    case '[':
      for (int32_t i = 0; i < save_var::kPartyOrderCount; ++i)
        if (var(app, save_var::kPartyOrder + i) == num) return num;
      return -1;
    default:
      return is_var(hensu_no) ? var(app, hensu_no) : 0;
  }
}

}  // namespace game
