// The message window's text: the measuring pass that fires a page's codes,
// the typewriter lines with the choice rows and the fixed prompts, the
// next-page cursor, the capture of each shown page for the conversation
// log, and the speaker's name plate.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// The measuring pass of the current page.
void scr_msg_code_set(gameSystem& gs, GameLib& app);
// The page's lines as far as the typewriter has come.
void scr_msg_draw(gameSystem& gs, GameLib& app);
// The speaker's name plate.
void scr_name_draw(gameSystem& gs, GameLib& app);
// A name with its party-name codes written out.
std::string get_pname_chg(gameSystem& gs, GameLib& app, std::string_view name);

}  // namespace game
