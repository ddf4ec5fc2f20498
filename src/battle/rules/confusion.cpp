#include "battle/rules/confusion.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/targets.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/skill_data.h"

namespace game {

namespace {

// Skill row columns.
constexpr size_t kSklKind = 2;
constexpr size_t kSklRange = 3;
constexpr size_t kSklSpecial = 8;
constexpr size_t kSklMark = 11;
constexpr int16_t kMarkSelfOnly = -2;  // the skill always falls on its user

constexpr int32_t kKindMultiHit = 1;
constexpr int32_t kRangeSelf = 2;
constexpr int32_t kRangeFrontRank = 3;
constexpr int32_t kRangeFrontRankSpread = 5;
constexpr int32_t kRangeSide = 15;
// The spreading ranges a lone member's battle skill keeps to its side with.
constexpr std::array<int16_t, 7> kSpreadRanges = {16, 18, 10, 7, 14, 12, 5};
constexpr int32_t kFirstBattleSkill = 84;
constexpr int32_t kLastBattleSkill = 148;

// Special codes of skills that are meant for the user's own side.
constexpr std::array<int16_t, 13> kOwnSideCodes = {22, 62, 147, 87, 176, 94, 69, 224, 166, 96, 39, 148, 29};

// Item battle-row column 2: healing, revival and support traits keep an
// item on its side.
constexpr size_t kItemTraitCol = 2;
constexpr int32_t kItemOwnSideTraits = 0x1a009020;

constexpr int32_t kKeepRoll = 20;  // below it the aimed target stays
constexpr int32_t kSideRoll = 50;  // below it a party target goes to the enemies

// Skill `s`'s row; a number outside the table reads as zeros.
std::array<int16_t, 14> skill_row(int32_t s) {
  if (s < 0 || at(s) >= skill_data_tbl.size()) return {};
  return skill_data_tbl[at(s)];
}

// The traits of the chosen item's battle row; none for a list row or an
// item number without one.
int32_t chosen_item_traits(const GameLib& app) {
  const int32_t row = app.itemIdx;
  if (row < 0 || at(row) >= app.have_item_list.size()) return 0;
  const int32_t item = app.have_item_list[at(row)];
  if (item < 0 || at(item) >= item_effect_no_tbl.size()) return 0;
  const auto r = item_effect_no_tbl[at(item)];
  return r.size() > kItemTraitCol ? r[kItemTraitCol] : 0;
}

bool party_front_rank_stands(const GameLib& app) {
  const int32_t n = std::clamp<int32_t>(app.btl_ply_max, 0, kBtlPlySlots);
  for (int32_t c = 0; c < n; ++c)
    if (app.btl_chr_pos[at(c)] == 0 && app.btl_chr_hp[at(c)] > 0) return true;
  return false;
}

}  // namespace

int32_t konran_skl_tag_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t skl_idx) {
  if (idx == -1) return -1;
  if ((app.btl_com_dat == btl_act::kMagic || app.btl_com_dat == btl_act::kBattleSkill) &&
      skill_row(skl_idx)[kSklMark] == kMarkSelfOnly)
    return idx;
  if (srnd(app) % 100 < kKeepRoll) return tag;
  const int32_t r2 = srnd(app);
  if (tag_emy_chr_chg_chk(gs, app) == 0) return tag;
  const int32_t ply = std::clamp<int32_t>(app.btl_ply_max, 0, kBtlPlySlots);
  int32_t pick = 0;
  if (r2 % 100 < kSideRoll) {
    if (tag >= app.btl_ply_max) return tag;
    const int32_t emy = std::clamp<int32_t>(app.btl_emy_max, 0, kBtlChrSlots - ply);
    if (emy == 0) return tag;
    pick = ply + srnd(app) % emy;
  } else {
    if (tag < app.btl_ply_max) return tag;
    if (ply == 0) return tag;
    pick = srnd(app) % ply;
  }
  const int32_t moved = target_reset(gs, app, pick, 1);
  app.konran_tag_chg_flg = true;
  return moved;
}

int32_t tag_emy_chr_chg_chk(gameSystem& gs, GameLib& app) {
  switch (app.selBtl) {
    case btl_cmd::kSkills:
    case btl_cmd::kMagic:
    case btl_cmd::kTrust: {
      const auto s = skill_row(app.skillIdxSta);
      const bool spread =
          std::find(kSpreadRanges.begin(), kSpreadRanges.end(), s[kSklRange]) != kSpreadRanges.end() ||
          (s[kSklKind] == kKindMultiHit && s[kSklRange] == kRangeSide);
      if (spread && living_chr_get(app, 0) <= 1 && app.skillIdxSta >= kFirstBattleSkill &&
          app.skillIdxSta <= kLastBattleSkill)
        return 0;
      if (non_emy_use_skl(gs, app, app.skillIdxSta) != 0) return 0;
      if (s[kSklRange] != kRangeFrontRank && s[kSklRange] != kRangeFrontRankSpread) return 1;
      return party_front_rank_stands(app) ? 1 : 0;
    }
    case btl_cmd::kItems:
      return (chosen_item_traits(app) & kItemOwnSideTraits) == 0 ? 1 : 0;
    default:
      return 1;
  }
}

int32_t non_emy_use_skl(gameSystem& /*gs*/, GameLib& app, int32_t /*skl*/) {
  const auto s = skill_row(app.skillIdxSta);
  if (std::find(kOwnSideCodes.begin(), kOwnSideCodes.end(), s[kSklSpecial]) != kOwnSideCodes.end()) return 1;
  return s[kSklRange] == kRangeSelf ? 1 : 0;
}

}  // namespace game
