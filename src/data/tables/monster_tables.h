// The per-monster tables: what shows and places a monster (model, colour,
// size class, scale, habitat, jewel, level, leader effect), the skills that
// fill its five battle slots, the sizes of enemy boxes on the battle screen
// and the field's monster pictures.  Both per-monster tables are written by
// the sample-world builder from content/sample/monsters.txt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

inline constexpr int kMonsterDatCols = 7;      // columns of monster_dat_tbl2
inline constexpr int kMonsterSkillRows = 317;  // rows 0-316 of monster_skill_tbl
inline constexpr int kMonsterSkillSlots = 5;   // skill slots of an enemy
inline constexpr int kMonsterModels = 38;      // models 0-37
inline constexpr int kMonsterBossModel = 23;   // models from here on are boss models
inline constexpr int kMonsterVariants = 21;    // colour variants 0-20
inline constexpr int kFieldMonsterPictures = 27;
inline constexpr int16_t kEnemySkillEmpty = -120;  // an enemy skill slot without a skill
inline constexpr int16_t kEnemySkillLast = 303;    // a table entry above this fills its slot with 0

// Columns of monster_dat_tbl2 (and 0-6 of a battle enemy row).
enum MonsterDatCol : int {
  kMonImage = 0,      // bits 0-7 model, bits 8-15 colour variant
  kMonSizeClass = 1,  // 0, 1 one cell; 4 a cell and the one behind; 7 a 2 x 2 block; 2 the grid
  kMonScale = 2,      // percent of the standard enemy size
  kMonHabitat = 3,    // row of the habitat table, -1 none
  kMonJewel = 4,      // item number of the carried jewel, -1 none
  kMonLevel = 5,
  kMonLeader = 6,  // leader effect 0-18
};

extern const std::array<std::array<int16_t, kMonsterDatCols>, 318> monster_dat_tbl2;
extern const std::array<std::array<int16_t, kMonsterSkillSlots>, kMonsterSkillRows> monster_skill_tbl;

// Width and height of an enemy's box, two values per model.
extern const std::array<int16_t, 2 * kMonsterModels> btl_mon_tap_size_tbl;
// (The maps' rows of field monster pictures, map_mon_png_tbl, are with the
// map file tables.)
// (width, height) of field monster pictures 0-26.
extern const std::array<int32_t, 2 * kFieldMonsterPictures> monster_image_size;

// The model and the colour variant of an image code.
inline int32_t mon_image_model(int32_t image) {
  return image & 0xFF;
}
inline int32_t mon_image_variant(int32_t image) {
  return (image >> 8) & 0xFF;
}
// The model resource of a model number: "mon/monNN" for 0-22, "mon/bossNN"
// (model - 23) for 23-37; empty for any other number.
std::string mon_model_name(int32_t model);
// The texture of an image code: the model's name, "p" and the variant; empty
// when the model or the variant is out of range.
std::string mon_texture_name(int32_t image);

struct MonTapBox {
  int32_t w = 0;
  int32_t h = 0;
};
// An enemy's box on the battle screen for its model: the table's size
// enlarged by 5 % (truncated); an empty box for a model outside 0-37.
MonTapBox btl_mon_tap_box(int32_t model);

}  // namespace game
