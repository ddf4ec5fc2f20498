// The combatants' models in the battle scene and the clips they play; enemy
// slot s uses model 8 + s.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;

// Clip names of an enemy model: standing, then its two actions (a treasure
// box opens with "act00").
inline constexpr std::array<std::string_view, 3> emy_anime_name_tbl{"wait", "act00", "act01"};

// Plays `clip` on a model: mode 0 at once, 2 queued after the others, 3
// blended in over `fade` frames, 4 rewound, any other cross-faded over `fade`.
void btl_obj_animation_req(gameSystem& gs, int32_t model_slot, std::string_view clip, int32_t fade,
                           int32_t mode);
// Stops `clip` on a model.
void obj_ani_end_set(gameSystem& gs, int32_t model_slot, std::string_view clip);

}  // namespace game
