/*
 * Fills the shared working list have_item_list with one group of quests in display order, then
 * searches it by quest state. set_quest_list has to run first, because the searches return
 * positions in that list, not quest numbers.
 */
#include "state/quests.h"

#include "base/game_lib.h"
#include "data/tables/party_tables.h"
#include "state/save_map.h"

namespace game {

namespace {

struct Group {
  int first, end;  // display positions first .. end - 1
};

// Main quests of the first and second world, then their subquests.
constexpr Group kGroups[2][2] = {{{0, 58}, {58, 103}}, {{103, 115}, {115, 130}}};

int state_of_quest(const GameLib& app, int q) {
  // 0 unknown, 1 open, 2 resolved, 3 open again
  if (q < 0 || q >= save_flag::kQuestCount) return 0;
  return app.scr_flg[static_cast<size_t>(save_flag::kQuestState + q)];
}

// A position outside the list reads as unknown, so no search can stop on it.
int state_at(const GameLib& app, int list_pos) {
  if (list_pos < 0 || list_pos >= app.have_item_list_max) return 0;
  return state_of_quest(app, app.have_item_list[static_cast<size_t>(list_pos)]);
}

}  // namespace

void set_quest_list(GameLib& app, int32_t mode, int32_t mode2) {
  app.have_item_list_max = 0;
  if (mode < 0 || mode > 1 || mode2 < 0 || mode2 > 1) return;
  const Group g = kGroups[mode][mode2];
  // The list runs to the last known quest, and unknown ones before it stay in: if 60 is the last
  // known position of the group starting at 58, it gets three entries even when 59 is unknown.
  int last = 0;
  for (int p = g.first; p < g.end; ++p) {
    if (state_of_quest(app, quest_narabi_tbl[static_cast<size_t>(p)]) != 0) last = p;
  }
  int n = 0;
  for (int p = g.first; p <= last; ++p)
    app.have_item_list[static_cast<size_t>(n++)] = quest_narabi_tbl[static_cast<size_t>(p)];
  app.have_item_list_max = static_cast<int16_t>(n);
}

int16_t get_quest_no_end_num(const GameLib& app, int32_t /*flg*/, int32_t now_csr, int32_t vec) {
  const int n = app.have_item_list_max;
  if (vec == 0) {
    // The first loop looks before the cursor, the second restarts from the bottom and covers the
    // whole list, so a lone open quest under the cursor returns its own position. With five
    // entries, the cursor at 1 and only 3 open, it tests 0, 4, 3.
    for (int p = now_csr - 1; p >= 0; --p) {
      if (state_at(app, p) == 1) return static_cast<int16_t>(p);
    }
    for (int p = n - 1; p >= 0; --p) {
      if (state_at(app, p) == 1) return static_cast<int16_t>(p);
    }
  } else {
    for (int p = now_csr + 1; p < n; ++p) {
      if (state_at(app, p) == 1) return static_cast<int16_t>(p);
    }
    for (int p = 0; p < n; ++p) {
      if (state_at(app, p) == 1) return static_cast<int16_t>(p);
    }
  }
  return -1;
}

int16_t get_top_quest_no(const GameLib& app) {
  // One full pass per state, so an open quest at the bottom still beats a reopened one at the top.
  for (int want : {1, 3, 2}) {
    for (int p = 0; p < app.have_item_list_max; ++p) {
      if (state_at(app, p) == want) return static_cast<int16_t>(p);
    }
  }
  return -1;
}

}  // namespace game
