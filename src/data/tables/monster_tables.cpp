/*
 * Sizes of monster boxes and pictures, and the functions that turn a model number or image code
 * into a resource name or box. Both size tables are flat lists of pairs, so entry n sits at 2n and
 * 2n + 1. An out-of-range number yields an empty result.
 */
#include "data/tables/monster_tables.h"

#include <cstdio>

namespace game {

// clang-format off
const std::array<int16_t, 2 * kMonsterModels> btl_mon_tap_size_tbl{
    69, 71,    58, 59,    100, 114,  105, 105,  105, 105,  105, 80,   82, 90,     // 0-6
    94, 100,   85, 81,    84, 86,    131, 133,  133, 147,  143, 130,  149, 137,   // 7-13
    138, 130,  132, 135,  150, 141,  217, 89,   241, 140,  232, 233,  78, 90,     // 14-20
    78, 90,    70, 74,    338, 288,  243, 288,  449, 388,  449, 388,  241, 227,   // 21-27
    241, 227,  167, 184,  164, 162,  167, 192,  173, 178,  153, 174,  127, 168,   // 28-34
    156, 148,  90, 110,   90, 110,                                                // 35-37
};

// Picture 7 reads values 14 and 15, which are 54 and 70.
const std::array<int32_t, 2 * kFieldMonsterPictures> monster_image_size{
    64, 74,    66, 74,    103, 113,  68, 76,    68, 70,    70, 76,    54, 66,     // 0-6
    54, 70,    66, 70,    72, 74,    78, 76,    144, 72,   90, 144,   122, 120,   // 7-13
    86, 126,   72, 112,   138, 132,  144, 142,  104, 124,  140, 82,   110, 122,   // 14-20
    144, 144,  140, 138,  144, 144,  144, 140,  248, 286,  68, 100,               // 21-26
};
// clang-format on

std::string mon_model_name(int32_t model) {
  if (model < 0 || model >= kMonsterModels) return {};
  const bool boss = model >= kMonsterBossModel;
  char name[16];
  // Boss numbers restart at 0: model 25 becomes "mon/boss02".
  std::snprintf(name, sizeof name, "mon/%s%02d", boss ? "boss" : "mon",
                static_cast<int>(boss ? model - kMonsterBossModel : model));
  return name;
}

std::string mon_texture_name(int32_t image) {
  const int32_t variant = mon_image_variant(image);
  std::string name = mon_model_name(mon_image_model(image));
  // Image 793 is 3 * 256 + 25, so it gives "mon/boss02p3".
  if (name.empty() || variant >= kMonsterVariants) return {};
  return name + "p" + std::to_string(variant);
}

MonTapBox btl_mon_tap_box(int32_t model) {
  if (model < 0 || model >= kMonsterModels) return {};
  const auto i = static_cast<size_t>(model) * 2;
  // Multiplying first matters, since 105 / 100 alone is 1 in integers. Model 0 gets 72 x 74 from
  // 69 x 71.
  return {btl_mon_tap_size_tbl[i] * 105 / 100, btl_mon_tap_size_tbl[i + 1] * 105 / 100};
}

}  // namespace game
