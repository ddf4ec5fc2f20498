// The word-named operands of the message codes %c and %j: one item
// NAME=value,value,... read into the game object for the named commands and
// the conditions of a conditional jump.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct GameLib;

// Reads the item of `text` from byte `idx` on: the characters up to its '='
// into msg_cmd_str (kept from the last item when it has none), its values
// into msg_num (at most as many as msg_num holds; msg_num_cnt counts them).
// A value ends at one of the characters of `end`; ',' goes on to the next
// value, any other ends the item.  "0x" starts a hexadecimal value (a
// character that is no hex digit counts as 0), anything else is a signed
// decimal number or 0.  The ending character goes to str_end_cod and
// str_num_idx just past it; a second '=' ends the read there with the item
// incomplete (str_end_cod '='); the text ending first leaves str_end_cod 0
// and str_num_idx at the end.
void msg_cmd_get(GameLib& app, std::string_view text, int32_t idx, std::string_view end);

}  // namespace game
