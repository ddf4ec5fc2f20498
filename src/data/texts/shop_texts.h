// The greeting a shop, an inn or another counter shows on the top line of
// the message window, by the town's greeting number (save variable 250) and
// the kind of counter; the English twin under the prefix e_.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kShopMsgRows = 13;    // greeting numbers 0-12
inline constexpr int kShopMsgColumns = 4;  // 0 inn, 1 item shop, 2 equipment shop, 3 any other counter
extern const std::array<std::array<std::string_view, kShopMsgColumns>, kShopMsgRows> shop_sel_msg_tbl;
extern const std::array<std::array<std::string_view, kShopMsgColumns>, kShopMsgRows> e_shop_sel_msg_tbl;

}  // namespace game
