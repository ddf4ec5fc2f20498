// The combatants' models in the battle scene and the clips they play; enemy
// slot s uses model 8 + s.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// Clip names of an enemy model: standing, then its two actions (a treasure
// box opens with "act00").
inline constexpr std::array<std::string_view, 3> emy_anime_name_tbl{"wait", "act00", "act01"};

// Plays `clip` on a model: mode 0 at once, 2 queued after the others, 3
// blended in over `fade` frames, 4 rewound, any other cross-faded over `fade`.
void btl_obj_animation_req(gameSystem& gs, int32_t model_slot, std::string_view clip, int32_t fade,
                           int32_t mode);
// Stops `clip` on a model.
void obj_ani_end_set(gameSystem& gs, int32_t model_slot, std::string_view clip);

// Loads (or on a retry keeps) the model of enemy `no` with monster model
// `img_no` and colour variant `col`, gives it its texture and places it in
// enemy grid cell `pos` (0-8); -1 reloads the texture only, -2 loads
// without placing.
void btl_mon_fbx_road(gameSystem& gs, GameLib& app, int32_t img_no, int32_t col, int32_t no, int32_t pos);
// The monster image slot (23-31) of image number `img_no`: shared by enemies
// of one image, 17 for a negative number, -1 when all nine are taken.
int32_t btl_chr_img_set(gameSystem& gs, GameLib& app, int32_t img_no, int32_t pal_flg, int32_t idx);
// The clips an enemy's model starts with: "ptn00" stopped, "wait" on layer
// 0 (with "act00" on layer 1 for a treasure box or a monster that starts
// with its second clip, per `mon_flags`, the monster's flag column), the
// layers of the two boss battles, then "wait" playing.
void btl_emy_anime_set(gameSystem& gs, GameLib& app, int32_t no, int32_t mon_flags);
// A combatant's size in percent: its base x scale x 100, truncated.
int32_t chr_draw_rate_get(const GameLib& app, int32_t idx);

}  // namespace game
