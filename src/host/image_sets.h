// Image sets as the pause cycle releases and reloads them.
#pragma once

namespace game {

struct gameSystem;

// Frees the map's images.
void map_img_free(gameSystem& gs);
// One stage of the reload after a pause (1 font textures, 2 the standing
// system image sets, 3 the map's images); true when the stage is done.
bool map_img_set(gameSystem& gs, int stage);

}  // namespace game
