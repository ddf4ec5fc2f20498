/*
 * Defines the constant tables that place the battle camera and effects and pick the pictures of
 * the flat party models. The camera and effect tables come from builder functions that give every
 * row a default, after which the effect builder overwrites the exceptions. The picture tables work
 * together: a cell picks a material and, for attack pictures, an offset along the strip.
 */
#include "data/tables/battle_scene_tables.h"

namespace game {

namespace {

constexpr std::array<std::array<float, 7>, kBattleCameraPresets> camera_presets() {
  std::array<std::array<float, 7>, kBattleCameraPresets> t{};
  for (auto& row : t) row = {-5.2f, 0.4f, 12.0f, 0.0f, 180.0f, 0.0f, 20.0f};
  return t;
}

// The default row sits half a unit above its place at full size and normal speed. The exceptions
// must follow that first loop, which would otherwise overwrite them; effect 9, for example, ends
// as {0, 0, 0, 1, 1, 1, 1}.
constexpr std::array<std::array<float, 7>, kParticleEffects> particle_rows() {
  std::array<std::array<float, 7>, kParticleEffects> t{};
  for (auto& row : t) row = {0.0f, 0.5f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  // Effects that start on the ground.
  for (int n : {9,  11,  13,  15,  16,  22,  26,  28,  37,  45,  55,  61,  62,  68,  90,
                99, 185, 187, 190, 213, 222, 227, 230, 234, 235, 268, 273, 274, 304, 306}) {
    t[static_cast<size_t>(n)][1] = 0.0f;
  }
  t[17][1] = -0.2f;
  t[76][1] = -0.2f;
  t[81][1] = -0.5f;
  t[312][1] = -0.5f;
  t[205][1] = -1.0f;
  t[216][1] = -2.0f;
  t[225][1] = -2.0f;
  t[78][0] = -0.5f;
  t[78][1] = 1.0f;
  // Entries 3 to 5 are the scale, so the effect shrinks evenly while its speed in entry 6 stays 1.
  t[229][3] = t[229][4] = t[229][5] = 0.7f;
  return t;
}

}  // namespace

const std::array<std::array<float, 7>, kBattleCameraPresets> btl_cam_dat = camera_presets();

const std::array<std::array<float, 7>, kParticleEffects> pefe_dat_tbl = particle_rows();

const std::array<std::string_view, 15> anime_name_tbl{"ptn00", "ptn01", "ptn02", "ptn03", "ptn04",
                                                      "ptn05", "ptn06", "ptn07", "ptn08", "ptn09",
                                                      "ptn10", "ptn11", "ptn12", "ptn13", "ptn14"};

// Characters 5-7 fight with figures made like character 0's.
const std::array<std::string_view, 2 * kPoseCharacters> ani_mat_name_tbl{
    "cha00_a (Instance)", "cha00_b (Instance)", "cha01_a (Instance)", "cha01_b (Instance)",
    "cha02_a (Instance)", "cha02_b (Instance)", "cha03_a (Instance)", "cha03_b (Instance)",
    "cha04 (Instance)",   "cha04 (Instance)",   "cha05_a (Instance)", "cha05_b (Instance)",
    "cha06_a (Instance)", "cha06_b (Instance)", "cha07_a (Instance)", "cha07_b (Instance)"};

// Added to twice the character number, this gives the place in ani_mat_name_tbl: character 2 with
// cell 13 gives 2 * 2 + 1 = 5, "cha02_b (Instance)".
const std::array<uint8_t, kPoseCells> anime_mat_tbl{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};

// These counts go with two other tables: characters 2 and 4 have four offsets in
// mat_tx_ofs_pos_tbl and are the only ones whose rows in atk_btl_ptn_tbl use cell 15.
const std::array<uint8_t, kPoseCharacters> mat_atk_img_num{3, 3, 4, 3, 4, 3, 3, 3};

// Rows of three pictures leave their fourth entry unused.
const std::array<std::array<float, 4>, kPoseCharacters> mat_tx_ofs_pos_tbl{{
    {0.0f, 0.33f, 0.67f, 0.0f},
    {0.0f, 0.33f, 0.67f, 0.0f},
    {0.0f, 0.25f, 0.5f, 0.75f},
    {0.0f, 0.33f, 0.67f, 0.0f},
    {0.0f, 0.25f, 0.5f, 0.75f},
    {0.0f, 0.33f, 0.67f, 0.0f},
    {0.0f, 0.33f, 0.67f, 0.0f},
    {0.0f, 0.33f, 0.67f, 0.0f},
}};

const std::array<std::array<int8_t, 5>, kPoseCharacters> idling_ptn_tbl{{
    {20, 0, 1, 0, 2},
    {20, 0, 1, 0, 2},
    {20, 0, 1, 0, 2},
    {20, 0, 1, 0, 2},
    {20, 0, 1, 0, 2},
    {20, 0, 1, 0, 2},
    {20, 0, 1, 0, 2},
    {20, 0, 1, 0, 2},
}};

const std::array<std::array<int16_t, 6>, kPoseCharacters> atk_btl_ptn_tbl{{
    {12, 12, 13, 14, 14, 3},
    {12, 12, 13, 14, 14, 12},
    {12, 12, 13, 14, 15, 12},
    {12, 12, 13, 14, 14, 12},
    {12, 3, 13, 14, 15, 3},
    {12, 12, 13, 14, 14, 3},
    {12, 12, 13, 14, 14, 3},
    {12, 12, 13, 14, 14, 3},
}};

// Climbs by 0.005 to 0.1 at entry 10 and falls back to 0.055 at entry 19, so the wrap to entry 0
// continues without a jump.
const std::array<float, 20> btl_chr_bob_tbl{0.05f,  0.055f, 0.06f,  0.065f, 0.07f,  0.075f, 0.08f,
                                            0.085f, 0.09f,  0.095f, 0.1f,   0.095f, 0.09f,  0.085f,
                                            0.08f,  0.075f, 0.07f,  0.065f, 0.06f,  0.055f};

}  // namespace game
