#include "field/characters/characters.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "data/tables/event_map_tables.h"
#include "field/characters/balloons.h"
#include "field/collision/collision.h"
#include "field/events/warp.h"
#include "field/map/fixed_floors.h"
#include "field/map/map_items.h"
#include "state/kept_chars.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kLastDrawnFacing = 3;

// Flag word bits.
constexpr int32_t kMarker2 = 2;  // gchr_flg2 of a warp, monster or object marker

// Kinds and move types that creation treats specially.
constexpr int32_t kKindMarker = 2, kKindSpecial = 4, kKindSpecialSource = 5, kKindObject = 12,
                  kKindMarkerSource = 13;
constexpr int32_t kMoveFloor = 5;
constexpr int32_t kImageBox = 58, kImageShip = 93, kImageAirship = 94;

// Save variables and flags the placement reads and writes.
constexpr int32_t kVarFacing92 = 92, kVarAirshipX = 93, kVarAirshipY = 94;
constexpr int32_t kVarWorldX = 251, kVarWorldY = 252, kVarShipX = 253, kVarShipY = 254;
constexpr int32_t kVarPlayerX = 294, kVarPlayerY = 295, kVarMakeX = 296, kVarMakeY = 297;
constexpr int32_t kVarArrivalFacing = 316, kVarPlayerFacing = 1110, kVarArrivalX = 1111, kVarArrivalY = 1112;
constexpr int32_t kVarDamageFloor = 1080, kVarDamageFloorX = 1081, kVarDamageFloorY = 1082;
constexpr int32_t kVarControlled = 1395;
constexpr int32_t kVarPlayerPlace = 1424, kVarPlayerPlaceX = 1426, kVarPlayerPlaceY = 1428;
constexpr int32_t kVarKeptX = 1408, kVarKeptY = 1410, kVarKeptHp = 1412;  // + slot, + slot, + character
constexpr int8_t kContinueSwitch = 2;  // continue_flg: a member switch arriving on his map
constexpr int32_t kFacingDown = 3;
constexpr int32_t kVarFieldCharacter = 84;
constexpr int32_t kVarFloorRecord = 1431;
constexpr size_t kFlagMenu15 = 15, kFlagShipFacing = 39, kFlagAirshipFacing = 40;

// What the think presets 1-7 add to the two flag words.
constexpr std::array<std::array<int32_t, 2>, 8> kThinkPresets{{
    {0, 0},
    {0x40, 0},
    {0x100, 0},
    {0x80, 0},
    {0x80, 8},
    {0xC0, 8},
    {0x200000, 0},
    {0x400000, 0},
}};

// The puzzle byte: every character but the player and a treasure box reads
// its creation byte `char_dam` as 10 x role + lift class.  The entry's four
// bits of move type cannot hold the puzzle pieces' move types, so the role
// gives them: 1 a floor switch (move type 17), 2 a bomb (18), 3 a timed box
// (19); 0 keeps the entry's move type.  The units are the lift class
// (`gchr_weight`, 0 not liftable).  Maps made before the byte was read
// give 0 there and are unchanged; a value of 40 or more names no role and
// is read for its lift class only.
constexpr int32_t kPuzzleRoles = 4;
constexpr std::array<int8_t, kPuzzleRoles> kRoleMoveType{0, 17, 18, 19};
constexpr int32_t kMoveBomb = 18, kMoveTimedBox = 19;
constexpr int32_t kMoveSwitch = 17;

// Columns of a flo_thk_tbl row.
constexpr size_t kFloKey = 0, kFloSeq = 1, kFloAxis = 2, kFloStart = 3, kFloEnd = 4, kFloDelay = 5,
                 kFloHalfSpeed = 6, kFloFlag = 7;

bool slot_ok(int32_t num) {
  return in_range(num, cap::kFieldChars);
}

int32_t var(const GameLib& app, int32_t n) {
  return hensu_get(app, n);
}

bool facing_ok(int32_t d) {
  return d >= 0 && d <= kLastDrawnFacing;
}

// Whether (x, y) in units lies on the loaded map; any point when no map is
// loaded (its size is 0).
bool on_map(const GameLib& app, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && (app.map_size_x <= 0 || x < app.map_size_x * grid::kCell) &&
         (app.map_size_y <= 0 || y < app.map_size_y * grid::kCell);
}

// A box of `size` units at `pos` pulled back onto a map `cells` wide; the
// box itself no wider than the map.  Nothing when no map is loaded.
void keep_on_map(int32_t cells, int32_t& pos, int32_t& size) {
  if (cells <= 0) return;
  const int32_t extent = cells * grid::kCell;
  size = std::clamp(size, 0, extent);
  const int32_t drawn = std::max(size, grid::kCell);  // the on-screen tests count a 60-unit box at least
  pos = std::clamp(pos, 0, std::max(0, extent - drawn));
}

void set_pos(GameLib& app, size_t s, int32_t x, int32_t y) {
  app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = static_cast<int16_t>(x);
  app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = static_cast<int16_t>(y);
}

void set_facing(GameLib& app, size_t s, int32_t d) {
  app.gchr_muki[s] = app.gchr_move_muki[s] = app.gchr_make_muki[s] = static_cast<int8_t>(d);
}

// The ship or the airship at its kept place; the creation place when the
// save holds one off the map, the creation facing when it holds no drawn one.
void place_vehicle(GameLib& app, size_t s, int32_t vx, int32_t vy, size_t facing_flag) {
  const int32_t x = var(app, vx), y = var(app, vy);
  if (on_map(app, x, y)) {
    set_pos(app, s, x, y);
    app.gchr_make_x[s] = static_cast<int16_t>(x);
    app.gchr_make_y[s] = static_cast<int16_t>(y);
  }
  const int32_t d = app.scr_flg[facing_flag];
  if (facing_ok(d)) set_facing(app, s, d);
  app.gchr_ang[s] = app.gchr_make_ang[s] = 0;
  app.gchr_flg[s] |= gchr::kFixedPose;
}

// The member the player switched to, arriving on his own map: where he was
// left, facing down.  The warp that brought him asked for its target; his
// kept place stands instead.  A kept place off this map (a damaged save)
// leaves him at the script's place.
void place_switched_member(GameLib& app, size_t s, int32_t num, int32_t& make_x, int32_t& make_y) {
  const int32_t x = var(app, kVarKeptX + num), y = var(app, kVarKeptY + num);
  if (on_map(app, x, y)) {
    set_pos(app, s, x, y);
    make_x = x;
    make_y = y;
  }
  set_facing(app, s, kFacingDown);
  app.gchr_ang[s] = app.gchr_make_ang[s] = 0;
  app.chr_make_pos_typ = 0;
  app.continue_flg = 0;
  app.ply_old_x = app.gchr_x[s];
  app.ply_old_y = app.gchr_y[s];
}

// His field HP as the switch kept it; a kept value below 1 (a damaged save)
// counts as none.
void kept_field_hp(GameLib& app, size_t s, int32_t num) {
  const int32_t c = var(app, save_var::kPartyOrder + num);
  if (c != 0 && c != 1) return;
  const int32_t hp = var(app, kVarKeptHp + c);
  if (hp >= 1) app.gchr_hp[s] = static_cast<int16_t>(hp);
}

void place_player(gameSystem& gs, GameLib& app, int32_t num, int32_t px, int32_t py, int32_t d) {
  const auto s = static_cast<size_t>(num);
  app.con_mst_flg = 0;
  int32_t make_x = px, make_y = py;
  const bool switched = app.continue_flg == kContinueSwitch && num <= 1;
  const bool at_warp_target = !switched && app.chr_make_pos_typ == 1;
  if (switched) {
    place_switched_member(app, s, num, make_x, make_y);
  } else if (app.continue_flg != 0) {
    const int32_t x = var(app, kVarPlayerX), y = var(app, kVarPlayerY);
    if (on_map(app, x, y)) set_pos(app, s, x, y);
    const int32_t mx = var(app, kVarMakeX), my = var(app, kVarMakeY);
    if (on_map(app, mx, my)) {
      make_x = mx;
      make_y = my;
    }
    const int32_t f = var(app, kVarPlayerFacing);
    if (facing_ok(f)) d = f;
    set_facing(app, s, d);
    app.gchr_ang[s] = app.gchr_make_ang[s] = 0;
    app.continue_flg = 0;
    app.con_mst_flg = 1;
    app.quick_save_cansel = 0;
    app.ply_old_x = app.gchr_x[s];
    app.ply_old_y = app.gchr_y[s];
  } else if (app.worpWalk != 0) {
    // Start behind the arrival point and walk in.
    const int32_t n = app.worpWalk / 4;
    if (d == 0 || d == 2)
      set_pos(app, s, app.gchr_x[s] + (d - 1) * grid::kCell * n, app.gchr_y[s]);
    else
      set_pos(app, s, app.gchr_x[s], app.gchr_y[s] + (2 - d) * grid::kCell * n);
  }
  const int32_t map = var(app, save_var::kMapNumber);
  if (map == 0 || map == 33) {
    hensu_set(app, kVarWorldX, app.gchr_x[s]);
    hensu_set(app, kVarWorldY, app.gchr_y[s]);
  }
  app.gchr_hp[s] = 1;
  if (switched) kept_field_hp(app, s, num);
  hensu_set(app, kVarPlayerX, app.gchr_x[s]);
  hensu_set(app, kVarPlayerY, app.gchr_y[s]);
  app.gchr_make_x[s] = static_cast<int16_t>(make_x);
  app.gchr_make_y[s] = static_cast<int16_t>(make_y);
  hensu_set(app, kVarMakeX, make_x);
  hensu_set(app, kVarMakeY, make_y);
  hensu_set(app, kVarPlayerFacing, app.gchr_muki[s]);
  chara_worp(gs, app, app.gchr_object_x[s], app.gchr_object_y[s], app.gchr_muki[s]);
  app.gchr_flg[s] |= gchr::kPlayerBits;
  app.gchr_atr_type[s] = 1;
  hensu_set(app, kVarFacing92, app.gchr_muki[s]);
  gctrl_play_make(gs, app, num);
  // The grid snap takes the position it placed as the creation position; a
  // player walking in or continuing keeps the one chosen above, on the grid.
  if (!at_warp_target) {
    app.gchr_make_x[s] = static_cast<int16_t>(make_x / grid::kSub * grid::kSub);
    app.gchr_make_y[s] = static_cast<int16_t>(make_y / grid::kSub * grid::kSub);
  }
}

void make_marker(GameLib& app, size_t s, int32_t num) {
  app.gchr_flg2[s] = kMarker2;
  const int32_t mt = app.gchr_move_type[s];
  if (mt == 0)
    app.worp_chr_idx = num;
  else if (mt == 1)
    app.mst_chr_idx = std::min(app.mst_chr_idx, num);
  else if (mt == 2)
    app.obj_chr_idx = std::min(app.obj_chr_idx, num);
  else
    return;
  app.gchr_flg[s] |= gchr::kRemoved;
  app.gchr_char_type[s] = static_cast<int8_t>(kKindMarker);
  app.gchr_move_type[s] = 1;
}

// The offset bytes: below 101 they move the position, 101 or more set the
// drawing offset (value - 100 as a signed byte) instead.
void apply_offset(int16_t v, int32_t& pos, int8_t& ofs) {
  if (v < 101)
    pos += v;
  else
    ofs = static_cast<int8_t>(v - 100);
}

int32_t opacity(int8_t code, int32_t& flg) {
  if (code == 0) return 100;
  int32_t v = static_cast<uint8_t>(code);
  if (v >= 101) {
    flg |= gchr::kNoShadow;
    v -= 100;
  }
  if (v == 1) return 0;
  if (v >= 2 && v <= 100) return v;
  return 100;
}

}  // namespace

void gchr_Chara(gameSystem& gs, GameLib& app, int32_t num, int16_t x, int16_t y, int8_t image_num,
                int8_t muki, int8_t char_type, int8_t move_type, int16_t char_hp, int16_t char_str,
                int16_t char_def1, int16_t char_def2, int16_t char_spd, int8_t char_think, int8_t char_dam,
                int8_t char_alp, int16_t char_eve, int8_t char_ang) {
  if (!slot_ok(num)) return;
  const auto s = static_cast<size_t>(num);
  int32_t px = x * grid::kCell, py = y * grid::kCell;
  int32_t d = facing_ok(muki) ? muki : 0;

  if (num == app.plyIdx && app.worpFlg != 0) {
    hensu_set(app, kVarArrivalX, px);
    hensu_set(app, kVarArrivalY, py);
    hensu_set(app, kVarArrivalFacing, d);
    // A warp target off the map (from a damaged warp entry) leaves the
    // player at the script's place.
    if (app.worpPosX >= 0 && on_map(app, app.worpPosX, app.worpPosY)) {
      px = app.worpPosX;
      py = app.worpPosY;
      d = facing_ok(app.worpMuki) ? app.worpMuki : d;
    }
    if (app.worpFlg == 2) {
      app.quick_save_flg = 2;
      app.worpWalk = 0;
    }
    app.worpFlg = 0;
  }

  app.gchr_spc[s] = -1;
  if (char_type == kKindSpecialSource) {
    app.gchr_spc[s] = move_type;
    if (move_type == 5 || move_type == 6) {
      char_type = static_cast<int8_t>(kKindSpecial);
      move_type = 1;
    }
  }

  // The puzzle byte (see kRoleMoveType); a treasure box reads it as its area.
  const bool box = image_num == kImageBox;
  const int32_t puzzle = num == app.plyIdx || box ? 0 : static_cast<uint8_t>(char_dam);
  const int32_t role = puzzle / 10;
  if (role >= 1 && role < kPuzzleRoles) move_type = kRoleMoveType[static_cast<size_t>(role)];
  app.gchr_weight[s] = static_cast<int8_t>(puzzle % 10);

  app.gchr_eve[s] = static_cast<int8_t>(char_eve);
  app.gchr_flg[s] |= gchr::kInUse;
  if (move_type == kMoveBomb) app.gchr_flg[s] |= gchr::kLitBomb;
  if (move_type == kMoveSwitch) app.gchr_flg2[s] |= gchr2::kPassAll;
  // A new timed box has not been checked yet: an event of an earlier
  // character of this slot must not start its count.
  if (move_type == kMoveTimedBox && app.eve_chr_num == num) app.eve_chr_num = -1;
  // An image past the pattern tables draws nothing.
  app.gchr_image_num[s] =
      image_num >= 0 && image_num < static_cast<int32_t>(app.image_ptn.size()) ? image_num : int8_t{0};
  app.gchr_ofs_x[s] = app.gchr_ofs_y[s] = 0;
  apply_offset(char_def2, px, app.gchr_ofs_x[s]);
  apply_offset(char_spd, py, app.gchr_ofs_y[s]);
  int32_t size_x = char_str * grid::kCell, size_y = char_def1 * grid::kCell;
  keep_on_map(app.map_size_x, px, size_x);
  keep_on_map(app.map_size_y, py, size_y);

  app.gchr_make_x[s] = static_cast<int16_t>(px);
  app.gchr_make_y[s] = static_cast<int16_t>(py);
  set_facing(app, s, d);
  app.gchr_ang[s] = app.gchr_make_ang[s] = char_ang;
  app.gchr_move_type[s] = move_type;
  app.gchr_ptn_cnt[s] = app.gchr_think_cnt[s] = app.gchr_stp_cnt[s] = app.gchr_act_cnt[s] = 0;
  app.gchr_muki_chg[s] = 0;
  set_pos(app, s, px, py);
  app.gchr_char_type[s] = char_type;
  app.gchr_atr_type[s] = 1;
  app.gchr_atr_size_x[s] = size_x;
  app.gchr_atr_size_y[s] = size_y;

  if (char_think >= 1 && char_think <= 7) {  // other presets add nothing
    app.gchr_flg[s] |= kThinkPresets[static_cast<size_t>(char_think)][0];
    app.gchr_flg2[s] |= kThinkPresets[static_cast<size_t>(char_think)][1];
  }
  app.gchr_alpha[s] = static_cast<int8_t>(opacity(char_alp, app.gchr_flg[s]));

  app.gchr_hp[s] = static_cast<int16_t>(char_hp * 10);
  app.gchr_bas_spd[s] = app.gchr_spd[s] = 15;
  app.gchr_z[s] = app.gchr_old_z[s] = app.gchr_object_z[s] = app.gchr_bef_z[s] = app.gchr_make_z[s] = 0;
  app.gchr_add_pru[s] = 0;
  app.gchr_add_pru_cnt[s] = app.gchr_rot_add[s] = app.gchr_rot_add_frame[s] = app.gchr_ang_idx[s] = 0;
  app.gchr_blend_add_cnt[s] = 0;
  app.gchr_talk_flg[s] = -1;

  if (num == app.plyIdx) {
    place_player(gs, app, num, px, py, d);
  } else if (num == 1 && app.gchr_image_num[s] == kImageShip) {
    place_vehicle(app, s, kVarShipX, kVarShipY, kFlagShipFacing);
  } else if (num == 2 && app.gchr_image_num[s] == kImageAirship) {
    place_vehicle(app, s, kVarAirshipX, kVarAirshipY, kFlagAirshipFacing);
  } else if (app.gchr_image_num[s] == kImageBox) {
    tbox_chara_set(gs, app, num, char_dam);
  } else if (char_type == kKindSpecial) {
    sp_chr_req(gs, app, num);
  } else if (char_type == kKindMarkerSource) {
    make_marker(app, s, num);
  } else if (char_type != kKindObject) {
    if (move_type == kMoveFloor) {
      mov_flor_init(gs, app, num);
    } else if (move_type >= 10 && move_type <= 13) {
      app.gchr_hp[s] = 1;
      app.gchr_bas_spd[s] = app.gchr_spd[s] = 6;
    }
  }
  gchr_hig_get(gs, app, num, app.gchr_x[s], app.gchr_y[s]);
}

void gctrl_play_make(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const auto s = static_cast<size_t>(num);
  int32_t x = app.gchr_x[s], y = app.gchr_y[s];
  if (app.chr_make_pos_typ == 1 && on_map(app, app.worpPosX, app.worpPosY)) {  // else where it stands
    x = app.worpPosX;
    y = app.worpPosY;
  }
  app.chr_make_pos_typ = 0;
  x = x / grid::kSub * grid::kSub;
  y = y / grid::kSub * grid::kSub;
  set_pos(app, s, x, y);
  app.gchr_make_x[s] = static_cast<int16_t>(x);
  app.gchr_make_y[s] = static_cast<int16_t>(y);
  if (num == app.plyIdx) app.ply_sub_num = 114;
  if (num >= static_cast<int32_t>(app.ply_fmov_x.size())) return;  // only the two leaders have a move state
  app.ply_fmov_x[s] = x * 65536;
  app.ply_fmov_y[s] = y * 65536;
  app.ply_fmov_muki[s] = app.gchr_muki[s];
  const int32_t place = var(app, save_var::kPlaceNumber) | (var(app, save_var::kMapNumber) & 63) << 2;
  hensu_set(app, kVarPlayerPlace + num, place);
  hensu_set(app, kVarPlayerPlaceX + num, x);
  hensu_set(app, kVarPlayerPlaceY + num, y);
  // A party together arrives together: the partner's kept place is the
  // player's, or a later switch or throw would look for him on the map the
  // two left.
  if (num == app.plyIdx && (var(app, save_var::kFieldPlayerBits) & ply_state::kApart) == 0)
    hensu_set(app, kVarPlayerPlace + (1 - num), place);
}

void mov_flor_init(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const auto s = static_cast<size_t>(num);
  const int32_t key = var(app, save_var::kPlaceNumber) | (var(app, save_var::kMapNumber) & 63) << 2;
  size_t row = 0;
  for (; row < flo_thk_tbl.size() && flo_thk_tbl[row][kFloKey] != -1; ++row) {
    if (flo_thk_tbl[row][kFloKey] == key && flo_thk_tbl[row][kFloSeq] == app.flo_idx_max) break;
  }
  if (row >= flo_thk_tbl.size() || flo_thk_tbl[row][kFloKey] == -1) {
    kotei_flo_req(gs, app, num);
    return;
  }
  const auto& r = flo_thk_tbl[row];
  app.gchr_think_val[s] = static_cast<int16_t>(row);
  app.gchr_think_cnt[s] = static_cast<int8_t>(r[kFloDelay]);
  app.gchr_bas_spd[s] = app.gchr_spd[s] = static_cast<int16_t>(2 * r[kFloHalfSpeed]);
  app.gchr_flg[s] |= 0x80;
  if (r[kFloFlag] != 999 && (r[kFloFlag] < 0 || static_cast<size_t>(r[kFloFlag]) >= app.scr_flg.size() ||
                             app.scr_flg[static_cast<size_t>(r[kFloFlag])] == 0))
    app.gchr_spd[s] = 0;
  const bool vertical = (r[kFloAxis] & 1) != 0;
  const bool back = r[kFloEnd] < r[kFloStart];
  const int32_t dir = vertical ? (back ? 1 : 3) : (back ? 2 : 0);
  app.gchr_move_muki[s] = static_cast<int8_t>(dir);
  int32_t g = r[kFloEnd];
  const int32_t k = app.flo_start_idx + app.flo_idx_max;
  const int32_t v = kVarFloorRecord + k;
  if (static_cast<uint16_t>(var(app, v + 2)) < 256 || var(app, v) == -1) {
    hensu_set(app, v, app.gchr_object_x[s]);
    hensu_set(app, v + 1, app.gchr_object_y[s]);
  } else {
    set_pos(app, s, var(app, v), var(app, v + 1));
    app.gchr_move_muki[s] = static_cast<int8_t>(var(app, v + 2) & 0xFF);
    app.gchr_think_cnt[s] = 0;
    if (app.gchr_move_muki[s] != dir) g = r[kFloStart];
  }
  if (vertical)
    app.gchr_bef_y[s] = static_cast<int16_t>(g * grid::kCell);
  else
    app.gchr_bef_x[s] = static_cast<int16_t>(g * grid::kCell);
  ++app.flo_idx_max;
}

void gchr_hig_get(gameSystem&, GameLib& app, int32_t num, int32_t x, int32_t y) {
  if (!slot_ok(num)) return;
  int32_t h = 0;
  const int32_t cx = x / grid::kCell, cy = y / grid::kCell;
  if (x >= 0 && y >= 0 && cx < static_cast<int32_t>(app.map_dat_height.size()) &&
      cy < static_cast<int32_t>(app.map_dat_height[0].size()))
    h = app.map_dat_height[static_cast<size_t>(cx)][static_cast<size_t>(cy)] & 15;
  app.gchr_height[static_cast<size_t>(num)].fill(static_cast<int8_t>(h));
}

bool gchr_chk_life(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return false;
  const int32_t f = app.gchr_flg[static_cast<size_t>(num)];
  return (f & gchr::kInUse) != 0 && (f & gchr::kRemoved) == 0;
}

void gchr_Reset(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const auto s = static_cast<size_t>(num);
  set_pos(app, s, app.gchr_make_x[s], app.gchr_make_y[s]);
  app.gchr_muki[s] = app.gchr_move_muki[s] = app.gchr_make_muki[s];
  app.gchr_ang[s] = app.gchr_make_ang[s];
}

void move_chr_init(gameSystem&, GameLib& app) {
  app.MoveChr.fill(-1);
  app.move_pos_idx.fill(0);
  app.move_pos_cnt.fill(0);
  app.move_lop_flg.fill(0);
  app.move_wait_time.fill(0);
  app.move_alpha_spd.fill(0);
  app.move_chr_cnt = 0;
  app.move_act_flg = 0;
  app.move_lop_chr = -1;
  app.move_aft_eve = -1;
  app.npc_eve_req = -1;
}

void kotei_flo_init(gameSystem&, GameLib& app) {
  app.kotei_flo_cnt = 0;
  app.kotei_flo_num.fill(-1);
}

int32_t get_map_item_num2(gameSystem&, GameLib&, int32_t map, int32_t pla, int32_t mod) {
  if (mod != 0 || map < 0 || map >= static_cast<int32_t>(map_flo_max_tbl.size())) return 0;
  int32_t n = 0;
  const auto& row = map_flo_max_tbl[static_cast<size_t>(map)];
  for (int32_t p = 0; p < pla && p < static_cast<int32_t>(row.size()); ++p) n += row[static_cast<size_t>(p)];
  return n;
}

int32_t chr_idx_search(gameSystem& gs, GameLib& app, int32_t my, int32_t x, int32_t y, int32_t mode) {
  if (!slot_ok(my)) return -1;
  constexpr int32_t kWarpHit = 256;
  constexpr int32_t kFieldMonster = 1;
  const auto m = static_cast<size_t>(my);
  int32_t warp = -1;
  if (mode == 0) {
    warp = worp_hit_chk(gs, app, my, x, y, 0);
    if (warp >= 0 && app.gchr_char_type[m] == kFieldMonster) return kWarpHit;
  }
  const int32_t count = std::min<int32_t>(app.eveChrCnt, cap::kFieldChars);
  const bool down = mode == 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t n = down ? count - 1 - i : i;
    if (n == warp) {
      if (n != app.ply_atr_now_eve) worp_hit_para_set(gs, app);
      return n;
    }
    if (n == my || !gchr_chk_life(gs, app, n)) continue;
    const auto k = static_cast<size_t>(n);
    if ((app.gchr_flg[k] & gchr::kHidden) != 0) continue;
    // The box of `my` placed at (x, y) lies inside n's box at n's target.
    const bool in_x = x >= app.gchr_object_x[k] &&
                      app.gchr_object_x[k] + app.gchr_atr_size_x[k] >= x + app.gchr_atr_size_x[m];
    const bool in_y = y >= app.gchr_object_y[k] &&
                      app.gchr_object_y[k] + app.gchr_atr_size_y[k] >= y + app.gchr_atr_size_y[m];
    if (in_x && in_y) return n;
  }
  return -1;
}

void gctrl_gchr_init(gameSystem& gs, GameLib& app) {
  // The controlled leader, from a save that may be damaged.
  const int32_t ctrl = var(app, kVarControlled);
  app.plyIdx = ctrl == 0 || ctrl == 1 ? ctrl : 0;

  app.move_masu_flg = 0;
  app.not_worp_dialog_flg = 0;
  app.itemDspCnt.fill(0);
  app.tama_flg[0] = 0;
  app.movKey = app.magTrg = 0;
  app.sikake_idx_max = 0;
  app.ply_plt_cnt = 0;
  app.play_lock_cnt = 0;
  app.flo_idx_max = 0;
  app.flo_ply_sub_flg = 0;
  app.omori_wit = app.omori_wit_old = -1;
  app.mst_idx_sta = app.brk_idx_sta = 0;
  app.mst_idx_max = app.brk_idx_max = -1;

  app.scr_flg[kFlagMenu15] = 0;
  app.selEqu = 0;
  app.iniMesFlg = 0;
  app.selSys = app.selMnu = app.selItm = 0;
  app.mnuFlg = 0;
  app.plyDth = 0;
  app.magSelFlg = 0;
  app.brkChrIdx = -1;
  app.squ_hit_cnt = 0;
  app.item_chk_cnt = 1;
  app.ply_rep_pos_flg.fill(0);

  app.gchr_flg.fill(0);
  app.gchr_flg2.fill(0);

  app.draw_fall_line = 0;
  app.draw_fall_line_fall.fill(0);

  app.pshChr = -1;
  app.eveChrCnt = 0;
  app.pshCnt = -1;
  app.tboxIdx = -1;
  app.mov_vec = app.mov_joy_old = 0;
  move_chr_init(gs, app);

  app.player_walk_end_flg = app.player_walk_end_flg_bk;
  app.player_walk_end_flg_bk = 0;

  for (auto& col : app.map_data)
    for (auto& cell : col) cell &= ~0x2000;

  app.scr_x = app.scr_y = -9999;
  app.next_sroll_init = 2;
  app.add_scr_x = app.add_scr_y = 0;

  app.ply_sub_jmp_flg_wait = app.ply_sub_jmp_flg = app.ply_sub_mov_flg = app.ply_sub_jmp_vec = 0;
  app.ply_chg_flg = app.ply_ent_flg = app.ply_srp_flg = app.ply_sub_srp_flg = 0;
  app.ply_jmp_cnt = app.ply_srp_cnt = app.ply_sub_srp_cnt = app.ply_wit_cnt = 0;
  app.ply_hit_mst = app.chr_eve_fal_siz = app.ply_sub_num = app.ply_efe_dis = 0;
  app.ply_act_flg = app.ply_act_num = app.old_ply_act_num = -1;
  // No lift in progress: -1, so that nothing later mistakes an empty entry
  // for save flag 0.
  app.lift_chr_num.fill(-1);
  app.lift_chr_flg.fill(-1);
  app.chr_eve_num = app.chr_eve_num_sub = -1;
  if (app.ply_efe_num != 5) {
    app.ply_efe_num = app.ply_efe_cnt = -1;
    app.ply_efe_vec = 0;
  }

  app.mag_atk_cnt = app.not_mag_cnt = 0;
  app.worp_chr_idx = -1;
  app.bom_act_pha = 0;
  app.bomb_chr_idx = app.ship_ori_idx = app.ship_chr_idx = -1;

  app.flo_start_idx =
      get_map_item_num2(gs, app, var(app, save_var::kMapNumber), var(app, save_var::kPlaceNumber), 0);
  app.lif_thw_flg = 0;
  app.mst_eve_cnt = 0;
  app.mst_eve_pat.fill(0);
  app.brk_hit_atr.fill(0);
  app.brk_hit_cnt.fill(0);
  app.worp_flg.fill(0);
  app.worp_name_bk = -1;

  app.ply_npc_muki = 3;
  app.ply_npc_num = app.ply_npc_img = 0;
  app.worpPosAddX = app.worpPosAddY = 0;
  app.ply_next_pos_key = 0;
  hensu_set(app, kVarFieldCharacter, -1);
  app.bk_talk_id = app.worpPosXSub = app.worpPosYSub = -1;
  app.now_hit_chr_num = app.now_hit_worp_idx = app.worpMukiSub = -1;
  app.ply_next_pos_x = app.ply_next_pos_y = -1;
  app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
  app.ply_next_talk_id = -1;

  app.yuka_dam_posx = app.yuka_dam_posy = app.yuka_dam_ptn = -1;
  if (var(app, kVarDamageFloor) > 0) {
    app.yuka_dam_posx = var(app, kVarDamageFloorX);
    app.yuka_dam_posy = var(app, kVarDamageFloorY);
    app.yuka_dam_ptn = var(app, kVarDamageFloor);
    hensu_set(app, kVarDamageFloor, 0);
  }

  if (app.gchr_talk_id != -1) {
    if (slot_ok(app.gchr_talk_id)) app.gchr_talk_flg[static_cast<size_t>(app.gchr_talk_id)] = -1;
    app.gchr_talk_id = -1;
  }
}

void gchr_init(gameSystem& gs, GameLib& app) {
  app.mag_atk_cnt = 0;
  app.movKey = app.magTrg = 0;
  app.ply_atr_now_eve = -1;
  app.quick_save_flg = 0;
  app.scr_flg[kFlagMenu15] = 0;
  app.iniMesFlg = 0;
  app.selSys = app.selMnu = app.selItm = 0;
  app.cptDrw = 0;
  app.mnuFlg = 0;

  app.gchr_flg.fill(0);
  app.gchr_flg2.fill(0);

  for (auto& r : app.map_item_max_keep_tbl) r = {0, 0};
  app.tbox_map_idx_tbl.fill(0);

  app.player_walk_end_flg = 0;
  app.pshChr = -1;
  app.eveChrCnt = 0;
  app.tboxIdx = -1;
  app.map_tbox_idx = -1;
  app.mov_vec = app.mov_joy_old = 0;
  move_chr_init(gs, app);

  app.worp_flg.fill(0);
  app.worp_snd_flg = 0;
  app.obj_chr_idx = cap::kFieldChars;
  app.worp_chr_idx = -1;
  app.mst_chr_idx = cap::kFieldChars;
  hensu_set(app, kVarFieldCharacter, -1);

  fukidasi_ctrl(gs, app, -1);

  app.mimic_idx_tbl.fill(-1);
  app.kakoi_cnt = 0;
  kotei_flo_init(gs, app);

  app.move_btn_hide_cnt = 0;
  app.dmg_yuka_chk = 0;
  app.jidou_muki = -1;
  app.ship_btn_ctrl_typ = 0;
  eat_data_init(gs, app);
}

}  // namespace game
