// The field characters' slot services that the event scripts call.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Returns slot `num` to its creation position, facing and rotation; its
// height and flags stay as they are.  For now it does nothing: the field
// characters' creation data is not kept yet.
void gchr_Reset(gameSystem& gs, GameLib& app, int32_t num);

// The field character whose box holds the box of character `num` placed at
// (x, y): its slot, 256 for a warp, -1 for none.  Mode 0 tests the warps
// first and scans the slots from the last down; mode 1 scans from slot 0 up
// without the warp test.  For now it finds nothing and answers -1.
int32_t chr_idx_search(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mode);

// The reset of the field characters' work and of their creation at a map
// load.  For now only what the camera, the event layer and the field's
// marks read: every slot empty, nobody pushed or asking for an event, no
// walk target, and the camera jumping to its target in the first two steps.
void gctrl_gchr_init(gameSystem& gs, GameLib& app);
void gchr_init(gameSystem& gs, GameLib& app);

}  // namespace game
