// What the field's collision side offers the characters' mover: the cells
// as a character sees them, the step test of a character's box against the
// map, the shaped walls, the heights and the other characters, the corner
// slide, the searches for a character at a point or in front, the reach and
// level tests, the cobweb queries and the switch tests, and the small
// helpers of the player step.  The mover (field/characters/mover.h) calls these on every
// step of every character; the player step calls back into the mover.
//
// Positions are units of the 960 x 640 screen, a cell is 60 units; mx, my
// are cells.  A move result is a walk index, possibly with the blocked mark
// 0x2000: a move is allowed when the mark is clear and the index is below
// atrWlk[1].
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;
struct COBWEB_CTRL;
struct COBWEB_TCB;

inline constexpr int32_t kHitMark = 0x2000;  // a character, a warp object or a marked cell in the way

// ------------------------------------------------------------ map cells

// The walk index that means passable whatever the map holds: atrWlk[1] - 1,
// or 0 when atrWlk[1] is below 1.
int32_t move_ok_hit_get(gameSystem& gs, GameLib& app);
// Cell (mx, my) as character `num` sees it: fixed floors are open to the
// player, and the ship and the airship see the cells their own way.
int32_t map_hit_get(gameSystem& gs, GameLib& app, int32_t num, int32_t mx, int32_t my);
// 1 when the cell lies in a fixed floor.
int32_t kotei_flo_chk(gameSystem& gs, GameLib& app, int32_t mx, int32_t my);
// 1 when the cell lies outside what character `num` may use (the map, or its
// split view's area).
int32_t map_over_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t mx, int32_t my);

// The step test of character `num`'s box moved to top-left (x, y) in
// direction `vec` (0-7); `mod` 0 keeps the new corner heights of an allowed
// move, any other value only tests.
int32_t mov_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t vec,
                    int32_t mod);
// The shaped walls inside a cell: `toti` when the wall stops corner `point`
// (its sweep from (souX, souY) to (disX, disY), or for the quarter blocks the
// new box at (x, y) of size sizX + 1 by sizY + 1), -1 when it misses.
int32_t hedge_hit_chk(gameSystem& gs, GameLib& app, int32_t toti, int32_t point, int32_t souX, int32_t souY,
                      int32_t disX, int32_t disY, int32_t mapX, int32_t mapY);
int32_t L_hit_chk(gameSystem& gs, GameLib& app, int32_t toti, int32_t point, int32_t souX, int32_t souY,
                  int32_t disX, int32_t disY, int32_t mapX, int32_t mapY);
int32_t blk_hit_chk(gameSystem& gs, GameLib& app, int32_t toti, int32_t point, int32_t x, int32_t y,
                    int32_t sizX, int32_t sizY, int32_t mapX, int32_t mapY);

// The neighbour cell chrDis / 60 cells from (x, y) in direction `muki`, its
// corner left in hitX, hitY: hit_chk answers 0, or 256 outside; hit_chk2
// answers the low 8 bits of its cell word, or 255 outside.
int32_t hit_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t muki, int32_t chrDis);
int32_t hit_chk2(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t muki, int32_t chrDis);
// The four bits of an 8-bit cell attribute that apply to direction `muki`.
int32_t get_muki_atr(gameSystem& gs, GameLib& app, int32_t hit, int32_t muki);
// 1 when `num`'s whole box placed at (x, y) stands on passable ground.
int32_t land_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);
// The heights of the four corners of `num`'s target box from the height map.
void chr_height_set(gameSystem& gs, GameLib& app, int32_t num);

// ----------------------------------------------------------- characters

// The character whose box holds the point (x, y) for mover `num`, or -1;
// `mod` 2 is the mover's own step test, `chk_mode` 1 scans from the last
// slot down and skips movement rule 9, `not_chk` is a slot to ignore.
int32_t chr_hit_chk_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mod,
                        int32_t chk_mode, int32_t not_chk);
// The second probe coordinate of a big mover (`cod` 0 x, 1 y), 0 for none.
int32_t bos_correc_pos(gameSystem& gs, GameLib& app, int32_t num, int32_t cod, int32_t pos);
// 0 when the cell at (x, y) is of the hole and water range, else 1.
int32_t nul_floor_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
// The character overlapping `num`'s box placed at (x, y), or -1.
int32_t chr_hit_chk2(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);
// The same with the box shrunk by a unit on each side; `mod` 0 skips kinds 2
// and 9, 2 counts every hit in squ_hit_cnt.
int32_t squ_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mod);
// The corner slide of a refused step: 0 none, 1 slide to (nuru_xw, nuru_yw)
// in direction nuru_vec, 2 stopped by a field monster within reach.
int32_t chr_nuru_move_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t vec, int32_t speed);
// 1 when `num` and `chk` stand on one level and, unless `muki` is 9999,
// `chk` is within 8 units of `num`'s box on the side of `muki`.
int32_t char_atr_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t muki, int32_t chk);
// 1 when `num`'s box widened by `siz` on the side(s) of `vec` overlaps `trg`'s.
int32_t chr_wid_range_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t trg, int32_t vec, int32_t siz);
// The warp, 256, character slot or -1 met by `num`'s box at (x, y).
int32_t gctrl_chr_idx_search_sub(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y,
                                 int32_t mode, int32_t sub);

// ------------------------------------------------------ player-step helpers

// 1 when character `num` may act this step; counts its act counter down.
int32_t tnk_act_chk(gameSystem& gs, GameLib& app, int32_t num);
// The facing (0-3) character `chr_id` turns to so as to face `ply_id`, -1
// when it does not turn.
int32_t talk_dir_chk(gameSystem& gs, GameLib& app, int32_t chr_id, int32_t ply_id);
// The character that `num` at (x, y) touches, or -1.
int32_t chr_touch_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);
// Ends the looping scripted move of `num` where it stands.
void move_lop_end_set(gameSystem& gs, GameLib& app, int32_t num);
// One step of the countdown of the two field members' special states.
void chk_ply_spc_ctrl(gameSystem& gs, GameLib& app);
// 1 when `num`'s box at (x, y) stands on the floor `flg` asks for: 1
// slippery under all four corners, 2 a trigger floor under any corner.
int32_t map_floor_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t vec,
                      int32_t flg);
// Clears the player's action work.
void ply_status_init(gameSystem& gs, GameLib& app);
// The distance between the collision centres of characters `num1` and
// `num2`: half the sum of the axes' distances with `mod` non-zero, else the
// straight distance rounded down.
int32_t chr_dis_get(gameSystem& gs, GameLib& app, int32_t num1, int32_t num2, int32_t mod);

// ------------------------------------------------------------- switches

// `chk` when that character stands within `par` percent of the two boxes'
// mean width from switch `num` placed at (x, y), else -1.
int32_t chr_area_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t chk,
                         int32_t par);
// 1 when the two characters are the two pictures of one switch.
int32_t swt_on_off_chr_chk(gameSystem& gs, GameLib& app, int32_t talk_id, int32_t bk_talk_id);

// -------------------------------------------------------------- cobwebs

// The web area holding the point, its cell record of (mx, my), the record at
// a point; nullptr for none.
COBWEB_CTRL* pos_cobweb_ctrl_get(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
COBWEB_TCB* cobweb_tcb_get(gameSystem& gs, GameLib& app, COBWEB_CTRL* ctrl, int32_t mx, int32_t my);
COBWEB_TCB* pos_cobweb_tcb_get(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
// 0 when an intact web covers the cell of the box at (x, y), else -1.
int32_t cobweb_pos_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
// The player touches, or walks through, a web: 0 when one is there, else -1.
int32_t cobweb_timer_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
int32_t cobweb_speed_down_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y);

// ---------------------------------------------------------------- warps
//
// Warps are the rectangles of the warp table (worp_flg and companions, at
// most 100, worp_chr_cnt in use).  A hit warp is handed to the talk and
// event code as the warp character, slot worp_chr_idx.

// Character `num` at point (x, y) takes a warp: the warp character's slot
// after setting it up (a field monster gets the warp's number), -1 for
// none.  The highest-numbered warp wins.  A player carrying an object only
// takes same-map warps (and asks for the message once); anyone but the
// player and the field monsters hides the warp character.  `mode` 1 also
// takes a point within 23 units of a warp's top-left corner; `mode` 4 only
// identifies the warp.
int32_t gctrl_worp_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mode);
// 1 when `num`'s box lies far enough inside warp `i`: its last 60 columns
// and rows inside, or from above half a cell in onto a kind-9 cell.
int32_t worp_area_in_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t i);
// 1 when (x, y) lies within 23 units of warp `i`'s top-left on both axes.
int32_t worp_hani_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t i);
// The highest-numbered active warp that `num`'s box placed at (x, y) meets
// (touching from the left or from above counts), -1 for none.
int32_t gctrl_worp_idx_search(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);
// 0 when a warp that stops touch-to-walk (facing 4 or more) stands in the
// way of `num`'s box at (x, y), -1 otherwise: while on a warp, with a
// direction key held, or when it is the warp the player touched.
int32_t gctrl_ex_worp_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);
// The older whole-box test of the character search: the lowest-numbered
// warp holding `num`'s whole box at (x, y) (or near its corner with `mode`
// 1): the warp's number for a field monster, else the warp character's
// slot with worp_hit_idx set; -1 for none, and always on a vehicle.
int32_t worp_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mode);
// Readies the warp character for warp worp_hit_idx and records its place
// name and visited bit.
void worp_hit_para_set(gameSystem& gs, GameLib& app);
// 1 when map code `map_code` (map x 4 + place) names a map whose cell file
// the resources hold; 0 otherwise (a debug build says so on standard
// error).  A warp to another map is refused without it.
int32_t worp_map_chk(gameSystem& gs, GameLib& app, int32_t map_code);

// ------------------------------------------------- vehicles and floors
//
// These belong to the floor puzzles; their bodies live with the player's
// actions, the moving floors, the holes and the slides (field/player/,
// field/map/moving_floors.cpp).

// 1 or more when the player can jump from a blocked step toward (x, y).
int32_t ply_jump_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t vec);
// Starts player action `act` of slot `num`.
void ply_act_init(gameSystem& gs, GameLib& app, int32_t num, int32_t act);
// Moving floor `num` about to step (mode 0) carries its riders along and
// answers 0; with mode non-zero it only answers whether anyone stands on
// it (1 or 0).  x and y are not read.
int32_t mov_flor_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mode);
// The moving floor that carries `num` (its probe shifted by x, y), -1 for
// none.
int32_t mov_flo_dis_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);
void mov_flor_think(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);
// True when `num` starts to fall into a hole.
bool map_fal_chk(gameSystem& gs, GameLib& app, int32_t num);
// True while the spike effect stops sliding.
bool spike_chk(gameSystem& gs, GameLib& app);
// Queues the forced keys of a slip floor.
void srip_spc_key_set(gameSystem& gs, GameLib& app);
// The boots' fast walk at the end of a step.
void boots_ctrl(gameSystem& gs, GameLib& app);
// The direction keys that lead the controlled character toward the touch
// target, within his step length counting as there (field/player/touch_walk.cpp).
int64_t ply_next_pos_key_get(gameSystem& gs, GameLib& app);

}  // namespace game
