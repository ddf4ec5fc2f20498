#include "script/text_render.h"

namespace game {

// Stand-ins until the renderer lands.
int32_t _code_drawString(gameSystem&, GameLib&, std::string_view, int32_t, int32_t, int32_t, int32_t, int32_t,
                         int32_t) {
  return -1;
}
int32_t _code_drawString2(gameSystem&, GameLib&, std::string_view, int32_t, int32_t, int32_t, int32_t) {
  return -1;
}
void del_com_str(std::string& plain, std::string& coded, std::string_view text) {
  plain = text;
  coded = text;
}
void code_string_draw(gameSystem&, GameLib&, std::string_view, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
