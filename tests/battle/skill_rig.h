// A skill landing by hand: two against three (test::two_against_three),
// combatant 0 acting with a spell, everyone at 1,000 of 1,000 HP and 100 of
// 100 MP, every damage-text slot free, no tracked effect, battle effects
// off, the battle in its action phase; skill rows written as literals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/skill_resolve.h"
#include "battle/rules/skill_steps.h"
#include "data/tables/skill_codes.h"
#include "state/system_record.h"
#include "support/battle_party.h"
#include "support/headless_game.h"

namespace test {

// A skill row by the columns the rules read; the rest are 0.
struct Row {
  int16_t kind = 0, range = 0, power = 100, code1 = -1, code2 = -1, p1 = -1, p2 = -1, p3 = 0;
  operator game::SkillRow() const {
    game::SkillRow r{};
    r[game::skl::kKind] = kind;
    r[game::skl::kRange] = range;
    r[game::skl::kPower] = power;
    r[game::skl::kCode1] = code1;
    r[game::skl::kCode2] = code2;
    r[game::skl::kParam1] = p1;
    r[game::skl::kParam2] = p2;
    r[game::skl::kParam3] = p3;
    return r;
  }
};

// One queued damage text.
struct Text {
  int32_t chr, value, kind, time, wait;
  bool operator==(const Text&) const = default;
  friend void PrintTo(const Text& t, std::ostream* os) {
    *os << "{chr " << t.chr << ", value " << t.value << ", kind " << t.kind << ", time " << t.time
        << ", wait " << t.wait << "}";
  }
};

struct SkillRig {
  static constexpr int kSpell = 60;  // a spell row without codes: recoil and steal stay out

  SkillRig() {
    auto& a = app();
    gs().japan = false;
    two_against_three(a);
    a.sys_save[game::sys_byte::kBattleEffects] = 0;
    a.btl_act_que_tbl.fill(-1);
    for (int i = 0; i < 5; ++i) {
      const auto u = static_cast<size_t>(i);
      a.btl_act_que_tbl[u] = static_cast<int16_t>(i);
      a.btl_chr_hp[u] = a.btl_chr_hp_write[u] = 1000;
      a.btl_chr_sp[u] = a.btl_chr_sp_write[u] = a.btl_chr_sp_max[u] = 100;
    }
    a.btl_emy_max = a.btl_mst_max = 3;
    a.btl_emy_no.fill(0);
    a.btl_tag_set_tbl.fill(-1);
    a.tag_set_idx_max = 0;
    a.battle_efe_idx = -1;
    a.btl_com_dat = 2;
    a.skillIdxSta = kSpell;
    a.btl_pha = game::bpha::kAction;
    a.req_sound.fill(-1);
    for (auto& r : a.req_dam_tbl) r[game::dam_col::kChr] = r[game::dam_col::kTime] = -1;
    a.dam_req_idx_max = 0;
  }
  game::gameSystem& gs() { return g.gs(); }
  game::GameLib& app() { return g.app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }

  // The action's frame on `targets` in list order, as the action driver
  // calls the resolver.
  void land(const game::SkillRow& row, std::initializer_list<int> targets) {
    for (int t : targets) game::skill_effect_draw_end_row(gs(), app(), t, row);
  }
  // One target's resolution handed to a step by hand.
  game::SkillHit hit(const game::SkillRow& row, int idx, int w0 = 0) {
    rows_.push_back(row);
    game::SkillHit h;
    h.idx = idx;
    h.user = app().btl_act_que_tbl[0];
    h.skill = app().skillIdxSta;
    h.row = &rows_.back();
    h.w0 = w0;
    return h;
  }

  // Every queued text in slot order; those on `chr` alone.
  std::vector<Text> texts() const {
    std::vector<Text> v;
    const auto& a = g.host->gs->app();
    for (size_t s = 0; s < a.req_dam_tbl.size(); ++s) {
      const auto& r = a.req_dam_tbl[s];
      if (r[game::dam_col::kChr] == -1) continue;
      v.push_back({r[game::dam_col::kChr], a.req_dam_tbl_num[s], r[game::dam_col::kKind],
                   r[game::dam_col::kTime], r[game::dam_col::kWait]});
    }
    return v;
  }
  std::vector<Text> texts_on(int chr) const {
    std::vector<Text> v;
    for (const Text& t : texts())
      if (t.chr == chr) v.push_back(t);
    return v;
  }
  // The no-effect marks queued (value 0, kind 0).
  std::vector<Text> marks() const {
    std::vector<Text> v;
    for (const Text& t : texts())
      if (t.value == 0 && t.kind == game::dam_kind::kPlain) v.push_back(t);
    return v;
  }
  // The damage numbers on `chr` (kind 20).
  std::vector<Text> numbers_on(int chr) const {
    std::vector<Text> v;
    for (const Text& t : texts_on(chr))
      if (t.kind == game::dam_kind::kDamage) v.push_back(t);
    return v;
  }

  HeadlessGame g;

 private:
  std::deque<game::SkillRow> rows_;  // kept in place for the hits that point at them
};

}  // namespace test
