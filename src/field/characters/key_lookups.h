// Small look-ups the player step, the think step and the walking share: the
// direction of the held keys, the field effect timers of the two front
// members, and the companion who would follow the player.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// The direction code (0-7) of a key mask (up 0x1, down 0x8, right 0x40,
// left 0x80); with none of the four, jidou_muki (-1).  Left beats right and
// up beats down.
int32_t key_vect_get(const GameLib& app, int64_t key);
// The effect timer of kind `zokusei` (0-8) for party slot `pidx` (0 or 1):
// 0 unless the slot holds character 0 or 1 and the timer is 1 or more.
int32_t chk_ply_spc(const GameLib& app, int32_t pidx, int32_t zokusei);
// The companion: present (1) when save variable 1399 names an image, the
// companion slot is set and shows that image; its slot, or 0.  No companion
// is ever made, so these answer 0.
int32_t ply_npc_chk(const GameLib& app);
int32_t ply_npc_get(const GameLib& app);

}  // namespace game
