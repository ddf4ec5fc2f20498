// Name entry (facility kind 4): a member renamed on a phone-keypad
// keyboard.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The facility's start for party slot `slot`, or with the member choice
// first when `slot` is -1.
void name_input_init(gameSystem& gs, GameLib& app, int32_t slot);
// One step while the facility runs; requests layer 0x10000.
void name_input_ctrl(gameSystem& gs, GameLib& app);
// The name entry screen, layer 0x10000.
void name_input_draw(gameSystem& gs, GameLib& app);

// The keyboard page that character `code` belongs to (0 capitals and Greek
// capitals, 1 small letters, 2 digits, 3 hiragana, 4 katakana, 5 kanji and
// the rest); `key` is the key of that page holding the code, -1 on the digit
// and kanji pages or when no key holds it.  "ー" (147 or the keys' 2087)
// is the hiragana page's わ-row key.
int32_t get_input_info(int32_t code, int32_t& key);

}  // namespace game
