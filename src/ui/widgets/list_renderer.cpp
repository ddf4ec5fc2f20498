#include "ui/widgets/list_renderer.h"

namespace game {

void item_list_draw(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                    std::span<const int16_t>, std::span<const std::string_view>, int32_t&, int32_t, int32_t,
                    int32_t, int32_t, int32_t, int32_t, int32_t) {}

int32_t get_skill_icon(int32_t) { return -1; }

void draw_jewel_mini(gameSystem&, GameLib&, int32_t, int32_t, int32_t, int32_t, int32_t) {}

}  // namespace game
