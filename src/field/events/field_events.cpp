/*
 * Picks the field event due on a map by walking its rows in table order, so an earlier row wins
 * over a later one that also passes. A row is a flat list of 16-bit words: the event number, then
 * condition words that pack a kind and an index, some followed by an operand.
 */
#include "field/events/field_events.h"

#include <cstddef>

#include "base/game_lib.h"
#include "data/tables/event_map_tables.h"
#include "state/items.h"
#include "state/save_map.h"

namespace game {

namespace {

bool takes_operand(int32_t kind) {
  return kind == kEveVarMin || kind == kEveVarEq || kind == kEveVarMax || kind == kEveItemMin;
}

// The index is at most 0x1FF, inside both save arrays.
int16_t var_at(const GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t flag_at(const GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)];
}

bool event_done(const GameLib& app, int32_t e) {
  // An event whose flag would fall past the array counts as not done.
  const int32_t f = save_flag::kEventDone + e;
  return f < save_flag::kCount && flag_at(app, f) != 0;
}

}  // namespace

bool chk_event_row(const GameLib& app, std::span<const int16_t> row) {
  for (size_t i = 1; i < row.size(); ++i) {
    // The unsigned cast stops sign extension: a stored -32763 is masked as 0x8005.
    const int32_t w = static_cast<uint16_t>(row[i]);
    const int32_t kind = w & kEveCondKindMask;
    const int32_t n = w & kEveCondIndexMask;
    int32_t b = 0;
    if (takes_operand(kind)) {
      // Consumes the operand, so the loop's own step lands on the next condition word.
      if (++i >= row.size()) return false;
      b = row[i];
    }
    bool pass = true;
    switch (kind) {
      case kEveVarMin:
        pass = var_at(app, n) >= b;
        break;
      case kEveVarEq:
        pass = var_at(app, n) == static_cast<int16_t>(b);
        break;
      case kEveVarMax:
        pass = var_at(app, n) <= b;
        break;
      case kEveFlagClear:
        pass = flag_at(app, n) == 0;
        break;
      case kEveFlagSet:
        pass = flag_at(app, n) != 0;
        break;
      case kEveItemMin:
        pass = get_have_item_num(app, n, 0) >= b;
        break;
      // An unknown kind leaves the condition passed.
      default:
        break;
    }
    if (!pass) return false;
  }
  return true;
}

int32_t chk_event(gameSystem& /*gs*/, GameLib& app, int32_t /*place*/, int32_t chk_num) {
  if (chk_num < 0 || chk_num >= kMapCount) return kNoFieldEvent;
  for (EveFieldRow row : eve_field_map_tbl[static_cast<size_t>(chk_num)]) {
    // An empty row or negative number ends the list; later rows are not read.
    if (row.empty() || row[0] < 0) break;
    if (event_done(app, row[0])) continue;
    if (chk_event_row(app, row)) return row[0];
  }
  return kNoFieldEvent;
}

}  // namespace game
