// Moving the field characters: the start of one move with its collision
// and what a blocked move does instead (slide, step aside, push, jump,
// reverse, vanish), the plain per-step advance of event characters, the
// controlled character's sub-unit advance with what happens while walking,
// the scripted walk step that goes where the script sends it, and the busy
// test of the floor riders.  The collision it asks is field/collision.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Starts a move of slot `num` in direction `code` (0-7) over `movesize`
// units at `speed` units a step.  `flg`: 0 the player step for the
// controlled character, 1 a forced step, 3 a moving floor moving itself, 4 a
// character a moving floor carries.  `chrSiz` is not used.
void gctrl_gchr_move(gameSystem& gs, GameLib& app, int32_t num, int32_t code, int32_t movesize, int32_t flg,
                     int32_t speed, int32_t chrSiz);
// One step of the plain advance toward the target: 255 while on the way (or
// held), 2 on arrival.
int32_t gchr_move_add(gameSystem& gs, GameLib& app, int32_t num);
// For slots 0 and 1: the 16.16 position from the position (and the corner
// heights again), and the travel direction from the facing.
void gctrl_play_pos_set(gameSystem& gs, GameLib& app, int32_t num);
void gctrl_play_muki_set(gameSystem& gs, GameLib& app, int32_t num);
// 1 while a floor rider (or the controlled character) is held by a floor or
// has not reached its target.
int32_t mov_yuka_chk(gameSystem& gs, GameLib& app, int32_t cidx);

// One step of slot `num` toward its target with the walking side effects:
// 2 arrived, 255 on the way (or carried on into the next step), 0 stopped at
// a grid point because something ahead took over.  `mode` 1 runs the floor
// effects of a step's end, 2 snaps the 16.16 position at the end; `eve` -1
// is a move of the character's own, a scripted-move slot the plain motion.
int32_t gctrl_gchr_move_add(gameSystem& gs, GameLib& app, int32_t num, int32_t mode, int32_t eve);

// The scripted walk step of the scene runner (`flg` 2, `chrSiz` 1): a
// direction 0-7 over `movesize`, a turn 0x10-0x13, or a negative code that
// repeats the last move (-2 without moving).  Only the map's edge, and the
// vehicle rules for the controlled character on the ship or the airship,
// stop it.
void gchr_move(gameSystem& gs, GameLib& app, int32_t num, int32_t code, int32_t movesize, int32_t flg,
               int32_t speed, int32_t chrSiz);

}  // namespace game
