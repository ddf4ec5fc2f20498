#include "script/message_window.h"

namespace game {

// Stand-ins until the window lands.
void scr_msg_code_set(gameSystem&, GameLib&) {}
void scr_msg_draw(gameSystem&, GameLib&) {}
void scr_name_draw(gameSystem&, GameLib&) {}
std::string get_pname_chg(gameSystem&, GameLib&, std::string_view name) { return std::string(name); }

}  // namespace game
