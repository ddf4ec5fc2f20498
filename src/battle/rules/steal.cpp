/*
 * Resolves steal hits on a combatant and queues their outcomes, and closes an action that could
 * not be carried out. skill_steal_set takes the steal kind and skill kind from the current skill's
 * row and passes them to skill_steal_set_sub, which sends an enemy target to one of three routines
 * of Steal. Those read what the enemy carries from its monster row and mark what is gone in
 * steal_end_chk, which lasts from hit to hit. Outcomes are appended through post, so steal_msg_idx
 * has to be within the queue before anything is won.
 */
#include "battle/rules/steal.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/numbering.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/message_log.h"
#include "battle/rules/scene_requests.h"
#include "data/tables/skill_data.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "platform/platform.h"
#include "state/items.h"

namespace game {

namespace {

// Columns of an enemy's monster row that hold what it carries.
constexpr int kColJewel = 4;
constexpr int kColItem = 17;
constexpr int kColRare = 18;
// The three things an enemy may lose, in the order a take-all steal takes
// them; also the marks of steal_end_chk.
constexpr int kNormal = 0, kRare = 1, kJewel = 2;
// Indexed by kNormal, kRare and kJewel, so its order has to follow those constants.
constexpr std::array<int, 3> kSourceCol{kColItem, kColRare, kColJewel};

// Columns of the skill row.
constexpr size_t kSklKind = 2, kSklCharge = 4, kSklSteal = 12;
constexpr int32_t kKindMultiHit = 1;
constexpr int16_t kNoCharge = 10;
// Kinds 5 and 4 have routines of their own. All others go to take_item, where 2 fixes the rare
// item, 0 fixes the normal one and a further value lets a second draw decide.
constexpr int32_t kStealAll = 5, kStealJewel = 4, kStealRare = 2, kStealNormal = 0;

constexpr int32_t kFailFirst = 80;  // a first draw from here on steals nothing
constexpr int32_t kRareFrom = 85;   // a second draw from here on tries the rare item
constexpr int32_t kMissTime = 30;

// A skill number outside the table gives zeros, which skill_steal_set passes on as steal kind 0,
// the normal item, and a kind that is not multi-hit.
std::array<int16_t, 14> skill_row(const GameLib& app) {
  const int32_t s = app.skillIdxSta;
  if (s < 0 || static_cast<size_t>(s) >= skill_data_tbl.size()) return {};
  return skill_data_tbl[static_cast<size_t>(s)];
}

// What the enemy in slot `s` carries in `source`; -1 for nothing or a
// number that is no item.
int32_t carried(const GameLib& app, size_t s, int source) {
  const int32_t v = app.monster_dat_tbl[s][static_cast<size_t>(kSourceCol[static_cast<size_t>(source)])];
  return v >= 0 && v < kItemCount ? v : -1;
}

std::string_view item_name(const gameSystem& gs, int32_t item) {
  return text_of(gs.japan, item_nam_tbl, e_item_nam_tbl, item);
}

// Made anew for each hit and holding only references; whatever must outlast the hit is kept in
// app.
struct Steal {
  gameSystem& gs;
  GameLib& app;

  bool room() const {
    return app.steal_msg_idx >= 0 && app.steal_msg_idx < static_cast<int>(app.steal_msg.size());
  }

  // The next message slot gets `msg` and the item it won (-1 none).
  void post(std::string msg, int32_t item) {
    // Text and item number share one index, so the index advances only after both are written.
    if (!room()) return;
    const auto m = static_cast<size_t>(app.steal_msg_idx);
    app.steal_msg[m] = std::move(msg);
    app.steal_item_no[m] = static_cast<int16_t>(item);
    ++app.steal_msg_idx;
  }

  // "<before>{0}<after>" in the chosen language.
  std::string text(std::string_view name, std::string_view ja_after, std::string_view en_before,
                   std::string_view en_after) const {
    std::string s;
    if (gs.japan) {
      s.append(name).append(ja_after);
    } else {
      s.append(en_before).append(name).append(en_after);
    }
    return s;
  }

  // With below_cap_only a party already holding kItemCountMax receives nothing, yet stole still
  // announces the item and the enemy has still lost it.
  void give(int32_t item, bool below_cap_only) {
    if (below_cap_only && get_have_item_num(app, item, 1) >= kItemCountMax) return;
    item_give(gs, app, item, 1);
  }

  void stole(int32_t item) {
    give(item, true);
    post(text(item_name(gs, item), "を盗んだ", "Stole ", "!"), item);
  }
  void nothing_to_steal(std::string_view enemy) {
    post(text(enemy, "から盗める物がない", "Nothing to steal from ", "."), -1);
  }
  void could_not(std::string_view enemy) {
    post(text(enemy, "から盗めなかった", "Could not steal from ", "."), -1);
  }

  void take_all(size_t s, std::string_view enemy) {
    bool any = false;
    // Testing room() before each source keeps an item from being given without a message. Sources
    // not reached stay unmarked: with one slot left, only the first remaining thing is taken and
    // the others can still be won by a later steal.
    for (int k = kNormal; k <= kJewel && room(); ++k) {
      const int32_t item = carried(app, s, k);
      if (item < 0 || app.steal_end_chk[s][static_cast<size_t>(k)]) continue;
      give(item, false);
      app.steal_end_chk[s][static_cast<size_t>(k)] = true;
      post(text(item_name(gs, item), "をもらった", "Got ", "!"), item);
      any = true;
    }
    if (!any) post(text(enemy, "は何も持っていない", "", " has nothing."), -1);
  }

  void take_jewel(size_t s, std::string_view enemy) {
    const int32_t jewel = carried(app, s, kJewel);
    // A jewel already taken is tested first because the monster row still lists it. The random
    // number is drawn only when a jewel is left; a chance of 20 wins on remainders 0 to 19.
    if (app.steal_end_chk[s][kJewel]) {
      post(text(enemy, "から盗めるジュエルがない", "", " has no jewels to steal."), -1);
    } else if (jewel < 0) {
      post(text(enemy, "はジュエルを持っていない", "", " has no jewels."), -1);
    } else if (srnd(app) % 100 < steal_jewel_per(jewel)) {
      app.steal_end_chk[s][kJewel] = true;
      stole(jewel);
    } else {
      could_not(enemy);
    }
  }

  void take_item(size_t s, std::string_view enemy, int32_t what, int32_t kind) {
    auto& taken = app.steal_end_chk[s];
    const int32_t normal = carried(app, s, kNormal), rare = carried(app, s, kRare);
    const bool empty_handed = normal < 0 && rare < 0;
    if (taken[kNormal] && taken[kRare]) {
      nothing_to_steal(enemy);
      return;
    }
    int32_t won = -1;
    if (srnd(app) % 100 >= kFailFirst) {
      if (empty_handed) {
        // Marking both sources makes later item steals on this enemy stop at the first test,
        // before any draw.
        taken[kNormal] = taken[kRare] = true;
        nothing_to_steal(enemy);
        return;
      }
    } else {
      // The second draw is made only for kinds other than 2 and 0. With even draws 80 in 100 hits
      // get this far and 15 in 100 of those go for the rare item: 12 % rare, 68 % normal.
      const bool try_rare = what == kStealRare || (what != kStealNormal && srnd(app) % 100 >= kRareFrom);
      const int k = try_rare ? kRare : kNormal;
      const int32_t item = try_rare ? rare : normal;
      // If the chosen source is absent or already taken the hit is a miss; the other source is not
      // tried in its place.
      if (item >= 0 && !taken[static_cast<size_t>(k)]) {
        taken[static_cast<size_t>(k)] = true;
        won = item;
      }
    }
    if (won >= 0) {
      stole(won);
      return;
    }
    // A multi-hit steal reports only its first miss.
    if (kind == kKindMultiHit && app.steal_msg_idx > 0) return;
    if (empty_handed)
      nothing_to_steal(enemy);
    else
      could_not(enemy);
  }
};

}  // namespace

// Bands are tested upwards, so each needs only its upper end: 311 gives 80, 312 gives 60, 316
// gives 20, 326 to 372 give 10 and 373 gives 1.
int32_t steal_jewel_per(int32_t item) {
  if (item < 312) return 80;
  if (item < 316) return 60;
  if (item < 326) return 20;
  if (item <= 372) return 10;
  return 1;
}

void skill_steal_set(gameSystem& gs, GameLib& app, int32_t idx) {
  const auto row = skill_row(app);
  skill_steal_set_sub(gs, app, idx, row[kSklSteal], row[kSklKind]);
}

void skill_steal_set_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t what, int32_t kind) {
  Steal st{gs, app};
  // Checked before any draw or gift, so a full queue changes neither the items nor the random
  // sequence.
  if (!st.room() || !btl_chr_in_battle(app, idx)) return;
  if (!btl_chr_is_emy(app, idx)) {
    st.post(gs.japan ? "仲間から盗むなんてとんでもない！" : "Stealing from a companion? How despicable!", -1);
    return;
  }
  const int32_t slot = btl_chr_emy_slot(app, idx);
  if (slot < 0) return;
  const auto s = static_cast<size_t>(slot);
  const std::string enemy = emy_name_get(gs, app, idx);
  if (what == kStealAll)
    st.take_all(s, enemy);
  else if (what == kStealJewel)
    st.take_jewel(s, enemy);
  else
    st.take_item(s, enemy, what, kind);
}

void miss_skl_msg_set(gameSystem& gs, GameLib& app, std::string_view msg, int32_t mode) {
  app.btl_pha = bpha::kActEnd;
  app.attack_hit_flg = false;
  // Clearing has to come before the new line is set, or the message would be cleared with the
  // rest.
  if (mode == 0) btl_msg_log_clear(gs, app);
  const int32_t actor = btl_actor(app);
  if (actor >= 0) dam_draw_req(gs, app, actor, 0, 0, 10, 0);
  btl_msg_log_set2(gs, app, msg, kMissTime);
  if (mode == 0 || actor < 0 || skill_row(app)[kSklCharge] == kNoCharge) return;

  // Held effects are stored by enemy slot for enemies and by character number for the party, so
  // the actor's combatant index has to be converted first. The pointer keeps the stored handle
  // itself, not a copy, for efe_held_end.
  SceneHandle* obj = nullptr;
  if (btl_chr_is_emy(app, actor)) {
    const int32_t s = btl_chr_emy_slot(app, actor);
    if (s >= 0) obj = &app.btl_efe_obj_id_emy[static_cast<size_t>(s)];
  } else {
    const int32_t c = btl_ply_chr_no(app, actor);
    if (c >= 0 && static_cast<size_t>(c) < app.btl_efe_obj_id.size())
      obj = &app.btl_efe_obj_id[static_cast<size_t>(c)];
  }
  if (obj != nullptr) efe_held_end(gs, *obj);
}

}  // namespace game
