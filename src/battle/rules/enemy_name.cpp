/*
 * Builds an enemy's display name by appending its parts to the caller's string in a fixed order:
 * size prefix, box or monster name, leader title, level. gs.japan picks the language of the fixed
 * words, and emy_name_get wraps the same routine for callers that want a new string.
 */
#include "battle/rules/enemy_name.h"

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/combatants.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kFirstBox = 156;     // monsters 156-161 are the living boxes
constexpr int32_t kBreakBattle = 168;  // the breakthrough battle shows the enemies' level
constexpr int32_t kBreakBoss = 314;    // ... except on its boss

}  // namespace

void emy_name_get_to(gameSystem& gs, GameLib& app, int32_t idx, std::string& out) {
  // Enemies follow the party in combatant order, so with a party of 4, combatant 6 is enemy slot
  // 2. A rejected index leaves the buffer as it was.
  const int32_t e = idx - app.btl_ply_max;
  if (idx < 0 || idx >= app.btl_chr_max || idx >= static_cast<int32_t>(app.btl_chr_flg2.size()) || e < 0 ||
      e >= static_cast<int32_t>(app.btl_emy_no.size()))
    return;
  const auto c = static_cast<size_t>(idx);
  const int32_t flg2 = app.btl_chr_flg2[c];
  if (app.btl_esc_flg) {
    if (flg2 & flg2_big) {
      out.append(gs.japan ? "ドス" : "Titan ");
    } else if (flg2 & flg2_small) {
      out.append(gs.japan ? "ペチ" : "Dwarf ");
    }
  }
  const int32_t n = app.btl_emy_no[static_cast<size_t>(e)];
  // A box goes by its box name only while its agl is 0; otherwise its stored monster name is used.
  if (n >= kFirstBox && n < kFirstBox + kHakoNameCount && app.btl_chr_agl[c] == 0) {
    out.append(text_of(gs.japan, hako_name_tbl, e_hako_name_tbl, n - kFirstBox));
  } else {
    out.append(app.btl_mon_name[static_cast<size_t>(e)]);
  }
  if (flg2 & flg2_leader) out.append(gs.japan ? "隊長" : " Leader");
  if (app.scr_hensu[save_var::kFacilityParam] == kBreakBattle && n != kBreakBoss) {
    out.append(gs.japan ? "ＬＶ" : "Level: ");
    // The stored level counts from zero, so 0 is shown as 1.
    out.append(std::to_string(app.btl_toppa_klv + 1));
  }
}

std::string emy_name_get(gameSystem& gs, GameLib& app, int32_t idx) {
  std::string out;
  emy_name_get_to(gs, app, idx, out);
  return out;
}

}  // namespace game
