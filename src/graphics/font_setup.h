// Text set-up as the start-up chain calls it: the character-code table,
// the text size and the font kind.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

void sjis_tbl_set(gameSystem& gs);
void setFont(gameSystem& gs, GameLib& app, int size);
void set_font_type(gameSystem& gs, GameLib& app, int type);

}  // namespace game
