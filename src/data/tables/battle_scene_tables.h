// Constant tables of the battle scene: the battle camera presets, where and
// how large each particle effect is made, the clips of the enemy models, and
// how a party member's flat model shows one of its picture cells by moving
// the texture offset of its materials.
//
// Picture cells of a party model: 0-2 idle, 3 guarding, 4-5 waiting for a
// command, 6-7 casting, 8 the battle's end, 9 hurt, 10 knocked out, 11 weak,
// 12-15 attack pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

inline constexpr int kBattleCameraPresets = 27;
inline constexpr int kParticleEffects = 315;  // effect numbers 0-314
inline constexpr int kPoseCharacters = 8;     // characters 0-7 have pose rows
inline constexpr int kPoseCells = 16;         // picture cells 0-15
inline constexpr int kAttackCellFirst = 12;   // cells 12-15 are attack pictures

// The effects the battle keeps and ends itself, the only ones whose
// templates may loop: the mark over a combatant charging a skill (ended
// when the skill goes off or is lost) and the boss glow, which lasts for the
// rest of its battle.
inline constexpr int32_t kChargeMarkEffect = 1;
inline constexpr int32_t kBossGlowEffect = 304;
inline constexpr std::array<int32_t, 2> kHeldEffects{kChargeMarkEffect, kBossGlowEffect};

// Camera presets: position x, y, z; rotation about x, y, z in degrees; field
// of view in degrees.
extern const std::array<std::array<float, 7>, kBattleCameraPresets> btl_cam_dat;

// Per effect number: offset x, y, z; scale x, y, z; playback speed.
extern const std::array<std::array<float, 7>, kParticleEffects> pefe_dat_tbl;

// Clip names of an enemy model: standing (looping), then its two actions (a
// treasure box opens with "act00"); and the clip layer of each.
inline constexpr std::array<std::string_view, 3> emy_anime_name_tbl{"wait", "act00", "act01"};
inline constexpr std::array<int8_t, 3> emy_anime_layer_tbl{0, 1, 0};

// Pose clips "ptn00" to "ptn14"; an enemy model stops "ptn00" when it is set up.
extern const std::array<std::string_view, 15> anime_name_tbl;

// Two material names per character: the one showing cells 0-11 from a 4 x 4
// sheet, then the one showing the attack pictures as a strip.  Character 4
// has a single material for every cell.
extern const std::array<std::string_view, 2 * kPoseCharacters> ani_mat_name_tbl;
// Which of the two materials shows each cell: 0 for 0-11, 1 for 12-15.
extern const std::array<uint8_t, kPoseCells> anime_mat_tbl;
// Attack pictures on each character's strip, and their x offsets.
extern const std::array<uint8_t, kPoseCharacters> mat_atk_img_num;
extern const std::array<std::array<float, 4>, kPoseCharacters> mat_tx_ofs_pos_tbl;
// Idle cycle per character: {period, cell, cell, cell, cell}.
extern const std::array<std::array<int8_t, 5>, kPoseCharacters> idling_ptn_tbl;
// Per character the cells of a normal attack (one every 3 frames), and in
// the last entry the pose of a battle skill.
extern const std::array<std::array<int16_t, 6>, kPoseCharacters> atk_btl_ptn_tbl;

// How high a floating combatant bobs over its place, by sysTim mod 20.
extern const std::array<float, 20> btl_chr_bob_tbl;

}  // namespace game
