/*
 * Answers from GameLib's state without changing it. The key mask is matched against an ordered
 * table, while effect timers and the companion are read from save variables and checked before
 * they count.
 */
#include "field/characters/key_lookups.h"

#include <array>

#include "base/codes/key_masks.h"
#include "base/game_lib.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kCompanionImage = 1399;
constexpr int32_t kEffectTimers = 1614;  // + 2 x kind + party slot
constexpr int32_t kEffectKinds = 9;

struct KeyDirection {
  int64_t keys;
  int32_t dir;
};

// The first row whose keys are all held decides.
constexpr std::array<KeyDirection, 8> kKeyDirections{{
    {_KEY_DIR_UP | _KEY_DIR_LEFT, 5},
    {_KEY_DIR_DOWN | _KEY_DIR_LEFT, 6},
    {_KEY_DIR_UP | _KEY_DIR_RIGHT, 4},
    {_KEY_DIR_DOWN | _KEY_DIR_RIGHT, 7},
    {_KEY_DIR_LEFT, 2},
    {_KEY_DIR_RIGHT, 0},
    {_KEY_DIR_UP, 1},
    {_KEY_DIR_DOWN, 3},
}};

}  // namespace

int32_t key_vect_get(const GameLib& app, int64_t key) {
  for (const auto& k : kKeyDirections) {
    // The diagonals come first in the table, so up, left and right held together give 5, not 2 or
    // 0.
    if ((key & k.keys) == k.keys) return k.dir;
  }
  return app.jidou_muki;
}

int32_t chk_ply_spc(const GameLib& app, int32_t pidx, int32_t zokusei) {
  if (pidx < 0 || pidx > 1 || zokusei < 0 || zokusei >= kEffectKinds) return 0;
  // The unsigned cast turns a negative entry into a large number, so the one test below refuses it
  // too.
  const auto member = static_cast<uint16_t>(app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + pidx)]);
  if (member > 1) return 0;
  // Each kind has a pair of timers: kind 3 for slot 1 reads 1614 + 1 + 6 = 1621.
  const int16_t t = app.scr_hensu[static_cast<size_t>(kEffectTimers + pidx + 2 * zokusei)];
  return t >= 1 ? t : 0;
}

int32_t ply_npc_chk(const GameLib& app) {
  const int16_t image = app.scr_hensu[kCompanionImage];
  return image >= 1 && app.ply_npc_num >= 1 && app.ply_npc_img == image ? 1 : 0;
}

int32_t ply_npc_get(const GameLib& app) {
  return ply_npc_chk(app) != 0 ? app.ply_npc_num : 0;
}

}  // namespace game
