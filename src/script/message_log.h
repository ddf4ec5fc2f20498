// The conversation log: the last 50 lines of event text, each page's
// speaker line marked.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// Empties the conversation log.
void msg_rireki_init(gameSystem& gs, GameLib& app);
// Appends the page held in save_now_scr_msg (the speaker line, then the
// three text lines), skipping empty lines and lines of one space; a logged
// speaker line becomes keep_scr_name.  Empties both page buffers.
void msg_rireki_set(gameSystem& gs, GameLib& app);

}  // namespace game
