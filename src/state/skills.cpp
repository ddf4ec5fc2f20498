// Magic levels, skill points and learned skills.
//
// Every character has a main element (Light 0, Shadow 1, Void 2) and three
// sub slots; slot k opens element k - 1 while one of its jewels lies on the
// board, up to the cap that jewel grants.  Skill points raise the magic
// experience of each open element; the result screen applies the levels they
// make pending one at a time, and each applied level teaches the spells now
// due.
#include "state/skills.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "data/tables/party_tables.h"
#include "data/tables/skill_codes.h"
#include "data/tables/skill_data.h"
#include "state/equipment.h"
#include "state/jewel_board.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int kBattleSlots = static_cast<int>(cap::kBattleParty);  // battle slots 0-4
// Skills recorded per slot for the result screen.
constexpr int kRecordMax = static_cast<int>(cap::kLearnedAtOnce);
constexpr int kTopMagicLv = 98;  // highest magic level index (shown 99)
constexpr int kColKind = 2;
constexpr int kColLevel = 6;
// Skill numbers run in blocks: 0-59 are the single-element spells, 20 per element, 60-83 the
// combined ones, then 13 battle skills per weapon type up to 148.
constexpr int kFirstCombined = 60;
constexpr int kLastCombined = 83;
constexpr int kFirstBattleSkill = 84;
constexpr int kBattleSkillsPerType = 13;
constexpr int kFirstSpecialSkill = 149;
constexpr int kWideMagicJewel = 343;  // every element usable up to level 50
constexpr int kWideMagicLevel = 50;

bool valid_chr(int32_t c) {
  return c >= 0 && c < save_var::kCharacterCount;
}
bool valid_element(int32_t e) {
  return e >= 0 && e <= 2;
}
bool valid_slot(int32_t i) {
  return i >= 0 && i < kBattleSlots;
}

// The index is not checked here, so callers validate the character and element first.
int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int16_t var(const GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

int32_t main_element(const GameLib& app, int32_t c) {
  const int32_t m = var(app, save_var::main_element(c));
  return valid_element(m) ? m : -1;
}
// The element held by sub slot k (1-3), or -1.
int32_t sub_slot(const GameLib& app, int32_t c, int32_t k) {
  const int32_t e = var(app, save_var::sub_element(c, k - 1));
  return valid_element(e) ? e : -1;
}
// The magic level cap (as shown) of sub slot k (1-3).
int32_t sub_cap(const GameLib& app, int32_t c, int32_t k) {
  return var(app, save_var::element_level_cap(k - 1, c));
}
int32_t magic_lv(const GameLib& app, int32_t z, int32_t c) {
  return var(app, save_var::magic_level(z, c));
}

// Takes the first zero entry; a full list drops the skill. Callers pass the skill number plus one,
// because 0 marks a free entry and skill 0 would be lost in it.
void record_skill(GameLib& app, int32_t idx, int32_t value) {
  if (!valid_slot(idx)) return;
  auto& list = app.btl_get_skill[static_cast<size_t>(idx)];
  for (auto& v : list) {
    if (v == 0) {
      v = static_cast<int16_t>(value);
      return;
    }
  }
}

bool wide_magic(const GameLib& app, int32_t c) {
  return chk_jewel_set(app, c, kWideMagicJewel, 0) > 0;
}

// Skill lists are walked backwards in battle when the skill-order option is on.
bool reversed(const GameLib& app) {
  return app.battle_flg && app.sys_save[sys_byte::kSkillOrder] != 0;
}

void list_push(GameLib& app, int32_t s) {
  if (app.have_item_list_max >= static_cast<int16_t>(app.have_item_list.size())) return;
  app.have_item_list[static_cast<size_t>(app.have_item_list_max++)] = static_cast<int16_t>(s);
}

template <typename Fn>
void walk(const GameLib& app, int32_t first, int32_t last, Fn&& fn) {
  if (reversed(app)) {
    for (int32_t s = last; s >= first; --s) fn(s);
  } else {
    for (int32_t s = first; s <= last; ++s) fn(s);
  }
}

}  // namespace

bool skill_learned(const GameLib& app, int32_t chr, int32_t s) {
  if (!valid_chr(chr) || s < 0) return false;
  // The bit read only looks at the array.
  auto& a = const_cast<GameLib&>(app);
  // Bits of the set are numbered from 1, hence s + 1: skill 16 is bit 17, which is bit 0 of the
  // second short. A skill past the set reads as not learned.
  return sint_bit_get(a, a.scr_hensu, save_var::learned_skills(chr), save_var::kLearnedSkillsWords, s + 1) !=
         0;
}

void skill_learn(GameLib& app, int32_t chr, int32_t s) {
  if (!valid_chr(chr) || s < 0) return;
  sint_bit_set(app, app.scr_hensu, save_var::learned_skills(chr), save_var::kLearnedSkillsWords, s + 1, 1);
}

// Spends the points one by one, because each can complete a level and change what the next may do.
// Experience is kept per element, so a sub slot holding the main element feeds the same counter as
// the main element. New levels are only counted in lvup_cnt; the saved level waits for
// magic_lv_apply_one.
void skl_point_dat_set(GameLib& app, int32_t i, int32_t num) {
  if (!valid_slot(i)) return;
  const int32_t c = btl_slot_chr(app, i);
  if (c < 0) return;
  if (sint_get(app, app.scr_hensu, save_var::hp(c)) < 1) return;
  if ((app.btl_chr_flg[static_cast<size_t>(i)] & flg_excluded) != 0) return;
  const auto si = static_cast<size_t>(i);
  const int32_t m = main_element(app, c);
  auto gain = [&](int32_t e) {
    int16_t& x = var(app, save_var::magic_exp(e, c));
    x = static_cast<int16_t>(x + 1);
  };
  for (int32_t p = 0; p < num; ++p) {
    for (int32_t k = 3; k >= 1; --k) {
      const int32_t e = sub_slot(app, c, k);
      if (e < 0) continue;
      // Levels pending from the main element count too when the slot holds that element, as both
      // raise the same saved level.
      int32_t cnt = app.lvup_cnt[static_cast<size_t>(k)][si];
      if (e == m) cnt += app.lvup_cnt[0][si];
      if (lv_up_cap_chk(app, c, magic_lv(app, e, c) + cnt + 1, k) != 0) continue;
      gain(e);
      // The result is the starting count plus the new levels, so subtracting cnt leaves what this
      // slot earned: from 3 to 4 adds 1.
      const int32_t add = magic_lv_up_chk(app, c, e, cnt, k) - cnt;
      app.lvup_cnt[static_cast<size_t>(k)][si] =
          static_cast<int8_t>(app.lvup_cnt[static_cast<size_t>(k)][si] + add);
    }
    if (m < 0) continue;
    int32_t cnt = app.lvup_cnt[0][si];
    for (int32_t k = 1; k <= 3; ++k) {
      if (sub_slot(app, c, k) == m) {
        cnt += app.lvup_cnt[static_cast<size_t>(k)][si];
        break;
      }
    }
    if (magic_lv(app, m, c) + cnt > kTopMagicLv - 1) continue;
    gain(m);
    const int32_t add = magic_lv_up_chk(app, c, m, cnt, 0) - cnt;
    app.lvup_cnt[0][si] = static_cast<int8_t>(app.lvup_cnt[0][si] + add);
  }
}

// Pays for levels out of the experience and keeps the rest: with 12 collected and 10 needed, one
// level is added and 2 stay if another level is in reach. The cost is looked up at the saved level
// plus cnt, so cnt must include levels already pending. The experience is spent here, before the
// level itself is applied.
int32_t magic_lv_up_chk(GameLib& app, int32_t chr, int32_t h_zoku, int32_t cnt, int32_t mode) {
  if (!valid_chr(chr) || !valid_element(h_zoku)) return cnt;
  int16_t& x = var(app, save_var::magic_exp(h_zoku, chr));
  for (;;) {
    const int32_t lv = magic_lv(app, h_zoku, chr) + cnt;
    // Keeps the table index within 0-98 even for a damaged level or count.
    if (lv < 0 || lv > kTopMagicLv) return cnt;
    const int32_t need = ply_next_skill_lv[static_cast<size_t>(lv)];
    if (x < need) return cnt;
    if (lv + 1 > kTopMagicLv || lv_up_cap_chk(app, chr, lv + 1, mode) == 1) {
      x = 0;
      return cnt;
    }
    x = static_cast<int16_t>(x - need);
    ++cnt;
    // At the last level within reach the surplus is dropped.
    if (lv + 2 > kTopMagicLv || lv_up_cap_chk(app, chr, lv + 2, mode) == 1) {
      x = 0;
      return cnt;
    }
  }
}

// Level indexes start at 0 while a sub slot cap counts as shown, so a cap of 10 allows index 9 and
// refuses index 10. A bad character or mode counts as out of reach.
int32_t lv_up_cap_chk(const GameLib& app, int32_t chr, int32_t lv, int32_t mode) {
  if (!valid_chr(chr)) return 1;
  if (mode == 0) return lv > kTopMagicLv ? 1 : 0;
  if (mode < 1 || mode > 3) return 1;
  return lv >= sub_cap(app, chr, mode) ? 1 : 0;
}

void magic_lv_apply_one(GameLib& app, int32_t i, int32_t k) {
  if (!valid_slot(i) || k < 0 || k > 3) return;
  int8_t& pending = app.lvup_cnt[static_cast<size_t>(k)][static_cast<size_t>(i)];
  if (pending < 1) return;
  // Counted down before the lookups, so a slot without a character or element still runs down to
  // 0.
  --pending;
  const int32_t c = btl_slot_chr(app, i);
  if (c < 0) return;
  const int32_t e = k == 0 ? main_element(app, c) : sub_slot(app, c, k);
  if (e < 0) return;
  int16_t& lv = var(app, save_var::magic_level(e, c));
  lv = static_cast<int16_t>(std::min<int32_t>(lv + 1, kTopMagicLv));
  // Must follow the store above, since it reads the level from the save variables.
  magic_master_chk(app, i, e);
}

void magic_master_chk(GameLib& app, int32_t idx, int32_t h_zoku) {
  if (!valid_slot(idx) || !valid_element(h_zoku)) return;
  const int32_t c = btl_slot_chr(app, idx);
  if (c < 0) return;
  const int32_t shown = magic_lv(app, h_zoku, c) + 1;
  for (int32_t s = 20 * h_zoku; s < 20 * h_zoku + 20; ++s) {
    const int32_t need = (*skill_row_at(s))[kColLevel];
    // A negative level means the spell is not taught by level. Skipping learned spells also keeps
    // them from being recorded twice.
    if (need < 0 || shown < need || skill_learned(app, c, s)) continue;
    skill_learn(app, c, s);
    if (idx < app.btl_ply_max) record_skill(app, idx, s + 1);
  }
  // Combined magic needs all three elements, so every row is tested whichever element rose: a row
  // of 5, 5, 1 stays closed at shown levels 9, 4, 9.
  for (int32_t r = 0; r < static_cast<int32_t>(special_skill_lv.size()); ++r) {
    bool due = true;
    for (int32_t e = 0; e < 3; ++e) {
      due =
          due && magic_lv(app, e, c) + 1 >= special_skill_lv[static_cast<size_t>(r)][static_cast<size_t>(e)];
    }
    const int32_t s = kFirstCombined + r;
    if (!due || skill_learned(app, c, s)) continue;
    skill_learn(app, c, s);
    record_skill(app, idx, s + 1);
  }
}

void bskill_master_chk(GameLib& app, int32_t idx, int32_t mode) {
  const int32_t c = mode == 2 ? (valid_chr(idx) ? idx : -1) : (valid_slot(idx) ? btl_slot_chr(app, idx) : -1);
  if (c < 0) return;
  const int32_t t = get_wep_type(c, 0);
  if (t < 0) return;
  const int32_t shown = var(app, save_var::kLevel + c) + 1;
  // Weapon type 1 covers skills 97-109 and type 4 ends at 148; the loop's second bound keeps a
  // higher type from reaching the special skills.
  const int32_t first = kFirstBattleSkill + kBattleSkillsPerType * t;
  for (int32_t s = first; s < first + kBattleSkillsPerType && s < kFirstSpecialSkill; ++s) {
    if (shown < (*skill_row_at(s))[kColLevel] || skill_learned(app, c, s)) continue;
    skill_learn(app, c, s);
    if (mode == 0) record_skill(app, idx, s + 1);
  }
}

// Entries are filled from the front without gaps, so the first 0 ends the count.
int32_t now_get_skill_max(const GameLib& app, int32_t idx) {
  if (!valid_slot(idx)) return 0;
  const auto& list = app.btl_get_skill[static_cast<size_t>(idx)];
  int32_t n = 0;
  while (n < kRecordMax && list[static_cast<size_t>(n)] != 0) ++n;
  return n;
}

// Mode 0 tells whether any slot has a recorded skill. Other modes count the slots whose index has
// reached the end of their record; an empty record is finished at index 0, so 5 means all slots
// are done.
int32_t party_skill_get_chk(const GameLib& app, int32_t mode) {
  int32_t n = 0;
  for (int32_t i = 0; i < kBattleSlots; ++i) {
    const int32_t rec = now_get_skill_max(app, i);
    if (mode == 0) {
      if (rec > 0) return 1;
    } else if (app.get_skill_tbl_idx[static_cast<size_t>(i)] >= rec) {
      ++n;
    }
  }
  return n;
}

void get_skill_tbl_clear(GameLib& app) {
  for (auto& list : app.btl_get_skill) list.fill(0);
  app.get_skill_tbl_idx.fill(0);
}

// Puts the main element first, then the sub slots without repeats, and 3 for combined magic last:
// main 1 with sub slots 2, 2 and 0 gives 1, 2, 0, 3.
void use_zoku_set(GameLib& app, int32_t chr, int32_t mode) {
  app.use_zoku_tbl.fill(0);
  int32_t n = 0;
  auto push = [&](int32_t z) { app.use_zoku_tbl[static_cast<size_t>(n++)] = static_cast<int16_t>(z); };
  if (mode != 0) {
    push(0);
    push(1);
    push(2);
  } else if (valid_chr(chr)) {
    const int32_t m = main_element(app, chr);
    if (m >= 0) push(m);
    for (int32_t k = 1; k <= 3; ++k) {
      const int32_t e = sub_slot(app, chr, k);
      // The search ends at n because the zeros beyond it would pass for element 0.
      if (e < 0 || std::find(app.use_zoku_tbl.begin(), app.use_zoku_tbl.begin() + n, e) !=
                       app.use_zoku_tbl.begin() + n) {
        continue;
      }
      push(e);
    }
    if (m >= 0 && wide_magic(app, chr)) {
      // Keeps only the main tab and adds the other two in ascending order, so main 1 gives 1, 0,
      // 2, 3.
      n = 1;
      for (int32_t z = 0; z < 3; ++z) {
        if (z != m) push(z);
      }
    }
  }
  push(3);
  app.use_zoku_max = static_cast<int16_t>(n);
}

void use_skill_list_set(GameLib& app, int32_t zoku, int32_t chr, int32_t mode) {
  app.have_item_list.fill(-1);
  app.have_item_list_max = 0;
  if (!valid_chr(chr)) return;
  auto listed_learned = [&](int32_t s) {
    if (skill_learned(app, chr, s)) list_push(app, s);
  };
  if (mode >= 3) {
    walk(app, kFirstBattleSkill, kFirstSpecialSkill - 1, listed_learned);
    return;
  }
  if (mode < 0) return;

  // Usable level per menu element: 0 until a slot or the jewel opens it, and 99 for combined
  // magic, which no single element limits.
  std::array<int32_t, 4> ev{0, 0, 0, 99};
  for (int32_t k = 1; k <= 3; ++k) {
    const int32_t e = sub_slot(app, chr, k);
    if (e >= 0) ev[static_cast<size_t>(e)] = std::min(magic_lv(app, e, chr), sub_cap(app, chr, k)) + 1;
  }
  const int32_t m = main_element(app, chr);
  // Written after the sub slots, so the main element's full level replaces a capped one from a
  // slot with the same element.
  if (m >= 0) ev[static_cast<size_t>(m)] = magic_lv(app, m, chr) + 1;
  if (wide_magic(app, chr)) {
    for (int32_t z = 0; z < 3; ++z)
      ev[static_cast<size_t>(z)] = std::max(ev[static_cast<size_t>(z)], kWideMagicLevel);
  }

  // The bits select skill ranges: zoku 9 lists 0-19 and 60-83. In reversed order each range runs
  // backwards, but the ranges keep their order.
  for (int32_t z = 0; z < 4; ++z) {
    if ((zoku & (1 << z)) == 0) continue;
    const int32_t first = z < 3 ? 20 * z : kFirstCombined;
    const int32_t last = z < 3 ? 20 * z + 19 : kLastCombined;
    walk(app, first, last, [&](int32_t s) {
      if (!skill_learned(app, chr, s)) return;
      const auto& row = *skill_row_at(s);
      // Mode 2 ignores level and kind; in the other modes a learned spell above its element's
      // usable level is left out.
      const bool ok =
          mode == 2 || (ev[static_cast<size_t>(z)] >= row[kColLevel] &&
                        (mode == 0 ? (row[kColKind] == 6 || row[kColKind] == 8) : row[kColKind] < 8));
      if (ok) list_push(app, s);
    });
  }
}

}  // namespace game
