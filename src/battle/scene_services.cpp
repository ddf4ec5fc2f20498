#include "battle/scene_services.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

// The single-cell enemy places, by grid cell: x, y, z.
constexpr std::array<std::array<float, 3>, 9> kCellPlaces{{
    {-5.2f, 0.8f, 0.7f},
    {-5.1f, -1.1f, 1.2f},
    {-5.1f, -1.1f, 0.7f},
    {-3.55f, 0.8f, 0.35f},
    {-3.3f, -1.1f, 0.85f},
    {-3.3f, -1.1f, 0.35f},
    {-1.9f, 0.8f, 0.0f},
    {-1.5f, -1.1f, 0.5f},
    {-1.5f, -1.1f, 0.0f},
}};

}  // namespace

float emy_pos_get(gameSystem&, GameLib&, int32_t /*emy_idx*/, int32_t area, int32_t pos) {
  if (area < 0 || area >= static_cast<int32_t>(kCellPlaces.size())) return 0;
  if (pos < 0 || pos > 2) return 0;  // no enemy stands turned
  return kCellPlaces[static_cast<std::size_t>(area)][static_cast<std::size_t>(pos)];
}

void btl_map_png_set(gameSystem&, GameLib&, int32_t /*field_num*/) {}

void btl_cam_alpha_tra_reset(gameSystem&, GameLib&, int32_t /*mode*/) {}

int32_t dam_draw_now_chk(gameSystem&, GameLib&, int32_t /*idx*/) {
  return 0;
}

}  // namespace game
