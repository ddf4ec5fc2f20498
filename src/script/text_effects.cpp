#include "script/text_effects.h"

#include "data/game_lib.h"
#include "script/busts.h"

namespace game {

// Every family but the speaker and the busts is empty until its effects land; the renderer already keeps
// their guards, so filling one in changes nothing else.

void code_save_write(gameSystem&, GameLib&, char, int32_t, int32_t) {}
void code_items(gameSystem&, GameLib&, bool, int32_t, int32_t, int32_t) {}
void code_gold(gameSystem&, GameLib&, int32_t) {}
void code_medals(gameSystem&, GameLib&, int32_t) {}
void code_sound(gameSystem&, GameLib&, int32_t, int32_t) {}
void code_vibration(gameSystem&, GameLib&, int32_t) {}

// The speaker's plate and the bust that lights up with it; 99 is nobody.
void code_speaker(gameSystem& /*gs*/, GameLib& app, int32_t num) {
  if (num == app.name_win_cod) return;
  app.name_win_cod = static_cast<int8_t>(num);
  if (num == 99) {
    app.bup_active_num = -1;
    return;
  }
  app.name_win_idx = static_cast<int8_t>(num);
  app.bup_active_num = static_cast<int16_t>(num >= 10 ? 13 : num);
}

void code_bust(gameSystem& gs, GameLib& app, int32_t pos, int32_t num, int32_t face, int32_t mouth) {
  bup_code_set(gs, app, pos, num, face, mouth);
}
void code_screen_transition(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void code_effect_lock(gameSystem&, GameLib&, int32_t, int32_t) {}
bool code_top_notice(gameSystem&, GameLib&, std::span<const int32_t, 7>) {
  return true;
}
void code_message_jump(gameSystem&, GameLib&, char, bool, std::span<const int32_t>) {}
void code_warp(gameSystem&, GameLib&, std::string_view) {}
void code_field_views(gameSystem&, GameLib&, bool, std::span<const int32_t>) {}
void code_return_to_title(gameSystem&, GameLib&) {}
void code_named_command(gameSystem&, GameLib&) {}
void code_text_jump(gameSystem&, GameLib&, std::string_view) {}
void code_scripted_move(gameSystem&, GameLib&, std::string_view) {}

}  // namespace game
