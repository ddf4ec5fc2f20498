/*
 * Turns a speaker number into a display name, with one filling routine behind both the returning
 * and the buffer-reusing form.
 */
#include "ui/widgets/chr_names.h"

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/texts/text_tables.h"
#include "script/message_window_parts.h"

namespace game {

void get_chr_name_to(gameSystem& gs, GameLib& app, int32_t num, std::string& out) {
  // Cleared before the range check, so a bad number does not leave the previous name in a reused
  // buffer.
  out.clear();
  if (num < 0 || num >= kSpeakerCount) return;
  const auto n = static_cast<size_t>(num);
  if (num < 5) {
    out.assign(app.ply_name_tbl[n]);
    return;
  }
  get_pname_chg_to(gs, app, gs.japan ? chr_name_tbl[n] : e_chr_name_tbl[n], out);
}

std::string get_chr_name(gameSystem& gs, GameLib& app, int32_t num) {
  std::string out;
  get_chr_name_to(gs, app, num, out);
  return out;
}

}  // namespace game
