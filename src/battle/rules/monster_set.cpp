/*
 * Builds the enemies' battle rows from a constant table and a packaged file. The file is read into
 * the shared any_buff and monster_row_fill decodes it from there, so nothing may reuse that buffer
 * between the read and the last row. monster_set and btl_mon_name_get both skip negative group
 * entries and pack the rest, which keeps row k and name k on the same enemy.
 */
#include "battle/rules/monster_set.h"

#include <algorithm>
#include <cstdio>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/sys_file.h"
#include "data/tables/enemy_call_tables.h"
#include "data/tables/monster_tables.h"
#include "data/texts/text_tables.h"

namespace game {

bool monster_file_read(gameSystem& gs, GameLib& app) {
  const int n = file_read(gs, kMonsterFileName, app.any_buff, 0, static_cast<int>(app.any_buff.size()));
  const char* fault = nullptr;
  // The order guards the read: the header is looked at only once its four bytes are known to be
  // there.
  if (n < 0) {
    fault = "missing or empty";
  } else if (n < kMonsterFileHeader || bdat_get(app, app.any_buff, 2, 2) != kMonsterFileValues) {
    fault = "not 15 values a record";
  } else if (n < kMonsterFileSize) {
    fault = "cut short";
  }
  if (fault == nullptr) return true;
  std::fprintf(stderr, "monster file %s: %s; the enemies have no battle records\n", kMonsterFileName, fault);
  return false;
}

void monster_row_fill(GameLib& app, std::array<int32_t, kMonsterRowCols>& row, int32_t n, bool file_ok) {
  row.fill(0);
  if (n < 0 || n >= kMonsterCount) return;
  const auto& dat = monster_dat_tbl2[at(n)];
  std::copy(dat.begin(), dat.end(), row.begin());
  if (!file_ok) return;
  // Records are 60 bytes long after the 4-byte header. Monster 2 starts at byte 124, and its value
  // 3, at byte 136, goes to column 10.
  const int base = kMonsterFileHeader + n * 4 * kMonsterFileValues;
  for (int v = 0; v < kMonsterFileValues; ++v)
    row[at(kMonsterFileCol + v)] = bdat_get(app, app.any_buff, base + 4 * v, 4);
}

void monster_set(gameSystem& gs, GameLib& app) {
  const bool file_ok = monster_file_read(gs, app);
  size_t k = 0;
  for (const int16_t n : app.now_monster_group_tbl) {
    if (n < 0) continue;
    monster_row_fill(app, app.monster_dat_tbl[k], n, file_ok);
    app.btl_emy_lv[k] = static_cast<int16_t>(app.monster_dat_tbl[k][kMonLevel]);
    ++k;
  }
  // k carries on from the loop above, so rows left from a larger group are wiped.
  for (; k < app.monster_dat_tbl.size(); ++k) app.monster_dat_tbl[k].fill(0);
  for (int i = 0; i < kCallInPairs; ++i)
    monster_row_fill(app, app.monster_dat_tbl_uni[at(i)], emy_nakama_yobu_called(i), file_ok);
}

void shoukan_mon_set(gameSystem& gs, GameLib& app, int32_t n) {
  // Read afresh, not counting on what any_buff still holds from monster_set.
  const bool file_ok = monster_file_read(gs, app);
  monster_row_fill(app, app.monster_dat_tbl_uni[at(kSummonCallRow)], n, file_ok);
}

void btl_mon_name_get(const gameSystem& gs, GameLib& app) {
  size_t k = 0;
  for (const int16_t n : app.now_monster_group_tbl) {
    if (n < 0) continue;
    // Needed because one_btl_mon_name_get appends.
    app.btl_mon_name[k].clear();
    one_btl_mon_name_get(gs, app.btl_mon_name[k], n);
    ++k;
  }
  for (; k < app.btl_mon_name.size(); ++k) app.btl_mon_name[k].clear();
}

void one_btl_mon_name_get(const gameSystem& gs, std::string& text, int32_t n) {
  if (n < 0 || n >= kMonsterCount) return;
  text += gs.japan ? monster_name_tbl[at(n)] : e_monster_name_tbl[at(n)];
}

void monster_skill_tbl_set(GameLib& app, int32_t chr_idx, int32_t tbl_idx, int32_t max) {
  if (tbl_idx < 0 || tbl_idx >= kMonsterSkillRows) return;
  monster_skill_row_set(app, chr_idx, monster_skill_tbl[at(tbl_idx)], max);
}

void monster_skill_row_set(GameLib& app, int32_t chr_idx, std::span<const int16_t, 5> entries, int32_t max) {
  if (chr_idx < 0 || chr_idx >= static_cast<int32_t>(app.btl_emy_skill.size())) return;
  auto& slots = app.btl_emy_skill[at(chr_idx)];
  // A negative max writes nothing and a large one stops at the last slot.
  const int32_t count = std::clamp(max, 0, kMonsterSkillSlots);
  for (int32_t i = 0; i < count; ++i) {
    const int16_t s = entries[at(i)];
    // 303 is kept and 304 becomes 0; negative entries pass through unchanged.
    slots[at(i)] = s > kEnemySkillLast ? int16_t{0} : s;
  }
}

}  // namespace game
