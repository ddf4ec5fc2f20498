#include "battle/rules/treasure.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "battle/rules/message_log.h"
#include "battle/rules/scene_requests.h"
#include "data/tables/battle_scene_tables.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "state/items.h"
#include "state/point_record.h"

namespace game {

namespace {

constexpr int32_t kFirstBox = 156;
constexpr int32_t kLastBox = 161;
constexpr int32_t kPointItem = 434;
constexpr int32_t kFindTime = 40;

// Points a dig spot yields, drawn from the first (number - 161) entries: the
// small spots always give 1, only the largest may give 2.
constexpr std::array<int32_t, 6> kDigPoints{1, 1, 1, 1, 1, 2};

// The enemy slot of combatant `idx`; -1 for a party member or no combatant.
int enemy_slot(const GameLib& app, int32_t idx) {
  if (idx < 0 || idx >= static_cast<int32_t>(app.btl_chr_flg.size())) return -1;
  const int32_t s = idx - app.btl_ply_max;
  return s >= 0 && s < static_cast<int32_t>(app.btl_emy_no.size()) ? s : -1;
}

void announce_empty(gameSystem& gs, GameLib& app, bool dig_spot) {
  std::string_view text;
  if (dig_spot)
    text = gs.japan ? "何も発掘できなかった‥" : "Nothing was unearthed...";
  else
    text = gs.japan ? "からっぽだった‥" : "It was empty...";
  btl_msg_log_set2(gs, app, text, kFindTime);
}

void give_points(gameSystem& gs, GameLib& app, int32_t n, std::string_view name) {
  // Points lie only in dig spots; the clamp keeps any other enemy on the
  // smallest spot's odds.
  const int32_t kinds = std::clamp(n - 161, 1, static_cast<int32_t>(kDigPoints.size()));
  const int32_t amount = kDigPoints[static_cast<size_t>(srnd(app) % kinds)];
  const std::string num = std::to_string(amount);
  std::string msg(name);
  msg += gs.japan ? "を" + num + "ポイント" : " " + num + " points!";
  btl_msg_log_set(gs, app, msg, gs.japan ? "を発掘した！" : " was unearthed!", kFindTime);

  // The balance never passes its cap, also with what this battle has won.
  app.btl_shouhi_agp_num += amount;
  const int32_t balance = kakin_dat_get(app);
  if (balance + app.btl_shouhi_agp_num > kPointMax) app.btl_shouhi_agp_num = kPointMax - balance;
}

void give_item(gameSystem& gs, GameLib& app, int32_t n, int32_t item) {
  const bool dug = n > kLastBox;
  std::string_view suffix;
  if (dug)
    suffix = gs.japan ? "を発掘した！" : " was unearthed!";
  else
    suffix = gs.japan ? "を手に入れた！" : " found!";
  btl_msg_log_set(gs, app, text_of(gs.japan, item_nam_tbl, e_item_nam_tbl, item), suffix, kFindTime);

  // A full stack still shows the find; the party just cannot carry it.
  if (item < 0 || item >= kItemCount) return;
  if (get_have_item_num(app, item, 0) >= kItemCountMax) return;
  item_give(gs, app, item, 1);
}

}  // namespace

void get_takara_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode) {
  const int s = enemy_slot(app, idx);
  if (s < 0) return;
  if (mode == 0) {
    app.btl_chr_flg[static_cast<size_t>(idx)] |= flg_box_settled;
    return;
  }
  if (mode != 1) return;

  const auto slot = static_cast<size_t>(s);
  const int32_t n = app.btl_emy_no[slot];
  const int32_t item = app.takara_item_idx[slot];
  if (!app.takara_kara_flg[slot] && !app.turuhasi_flg) {
    announce_empty(gs, app, n > kLastBox);
    return;
  }
  if (item == kPointItem)
    give_points(gs, app, n, text_of(gs.japan, item_nam_tbl, e_item_nam_tbl, item));
  else
    give_item(gs, app, n, item);
  // A find holds the battle for its message, which select may cut short.
  app.moji_time = kFindTime;
  app.kaiwa_flg = true;
}

void hako_break_chk(gameSystem& gs, GameLib& app, int32_t idx) {
  const int s = enemy_slot(app, idx);
  if (s < 0) return;
  const auto slot = static_cast<size_t>(s);
  const auto chr = static_cast<size_t>(idx);
  const int32_t n = app.btl_emy_no[slot];
  if ((app.monster_dat_tbl[slot][21] & mon_flg_treasure) == 0 || app.kibako_open_chr_flg[slot]) return;
  if (n < kFirstBox || n > kLastBox || app.btl_chr_agl[chr] != 0) return;

  const int32_t model = 8 + s;
  btl_obj_animation_req(gs, model, emy_anime_name_tbl[1], 0, 0);
  obj_ani_end_set(gs, model, emy_anime_name_tbl[0]);
  app.takara_op_ani_wait = 30;
  app.btl_chr_agl[chr] = app.takara_spd[slot];
  app.takara_num = static_cast<int8_t>(app.takara_num - 1);
  app.kibako_open_chr_flg[slot] = true;
}

}  // namespace game
