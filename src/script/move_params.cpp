// The number lists inside a move code ("*D(f)", "*F(f,v)", "*H(v,n)",
// "*E(k,t,s,b,w)", "*V(n)"): read into the work tables of one waypoint.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/game_lib.h"
#include "script/script_data.h"
#include "script/walks.h"

namespace game {

namespace {

constexpr int32_t kVibrationCommand = 86;  // 'V': the command entry a vibration makes
constexpr int32_t kWideTransition = 17;    // the transition kind whose background needs three bytes

template <class Table>
bool fits(const Table& t, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < t.size();
}

}  // namespace

void scr_eve_move_para_set(gameSystem&, GameLib& app, std::string_view menustr, std::string_view cp_str,
                           int32_t cod, int32_t pcnt, int32_t idxcnt, int32_t& pmax) {
  // Waypoints and entries past the tables are read and dropped.
  const bool point = fits(app.wk_move_fset_para, pcnt);
  const auto p = static_cast<size_t>(point ? pcnt : 0);
  const bool entry = point && fits(app.wk_move_fset_para[p], idxcnt);
  const auto k = static_cast<size_t>(entry ? idxcnt : 0);

  int32_t i = 0;
  if (cod == 'V') {
    if (entry) app.wk_move_cmd_para[p][k][0] = kVibrationCommand;
    i = 1;
    ++pmax;
  }

  const auto size = static_cast<int32_t>(menustr.size());
  app.str_end_cod = 0;
  if (app.str_num_idx < 0) app.str_num_idx = size;
  if (app.str_num_idx < size && menustr[static_cast<size_t>(app.str_num_idx)] == '(') ++app.str_num_idx;

  int32_t stored = 0;
  // Every number moves the read position on by at least one character.
  for (int32_t guard = 0; guard <= size && app.str_num_idx < size; ++guard) {
    const int32_t v = str_num_get(app, menustr, app.str_num_idx, ",)");
    if (app.str_end_cod == 0) {
      app.str_num_idx = size;  // the list runs off the text
      return;
    }
    if (i < pmax) {
      const auto e = static_cast<size_t>(i);
      switch (cod) {
        case 'D':
        case 'F':
        case 'U':
          if (entry && e < app.wk_move_fset_para[p][k].size()) {
            app.wk_move_fset_para[p][k][e] = static_cast<int16_t>(v);
            stored = i + 1;
          }
          break;
        case 'H':
          if (entry && e < app.wk_move_hset_para[p][k].size())
            app.wk_move_hset_para[p][k][e] = static_cast<int16_t>(v);
          break;
        case 'E':
          if (point && e < app.wk_move_efe_para[p].size()) {
            auto& efe = app.wk_move_efe_para[p];
            efe[e] = static_cast<int8_t>(v);
            if (i == 3 && efe[0] == kWideTransition) {
              efe[5] = static_cast<int8_t>(v >> 8);
              efe[6] = static_cast<int8_t>(v >> 16);
            }
          }
          break;
        case 'V':
          if (entry && i == 1) app.wk_move_cmd_para[p][k][1] = static_cast<int16_t>(v);
          break;
        default:
          break;
      }
    }
    ++i;
    if (app.str_end_cod == ')') break;
  }

  // The character after the list is the item's own separator.
  const auto at = app.str_num_idx;
  app.str_end_cod = at >= 0 && at < static_cast<int32_t>(cp_str.size()) ? cp_str[static_cast<size_t>(at)] : 0;
  if (at < size) ++app.str_num_idx;

  // A flag entry is marked as a set (*U) or a clear (*D) behind its number.
  if ((cod == 'U' || cod == 'D') && entry && fits(app.wk_move_fset_para[p][k], stored))
    app.wk_move_fset_para[p][k][static_cast<size_t>(stored)] = cod == 'U' ? 1 : 0;
}

}  // namespace game
