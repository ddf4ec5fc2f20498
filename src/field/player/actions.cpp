// The player's actions frame by frame: an object or the partner flies onto
// the controlled character's head, what is held is thrown in an arc or
// straight up and down, the controlled character jumps, a held object is
// put down, or a character is drawn into a hole and sinks.  On landing the
// thrown object may fall into a hole or start the event of what it hit.
#include "field/player/actions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/codes/flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "data/tables/field_tables.h"
#include "field/characters/later_actions.h"
#include "field/characters/member_switch.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/events/warp.h"
#include "script/message_end.h"
#include "script/triggers.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

using collision_slots::slot_ok;

// Player status bits (save variable 1394).
constexpr int32_t kPartnerFalling = 0x1000;
constexpr int32_t kKindParty = 0, kKindMonster = 1;
constexpr int32_t kMoveFloor = 5, kMoveBomb = 18;
constexpr int32_t kFacingUp = 1, kFacingDown = 3;
constexpr int32_t kLiftSpeed = 320, kFallSpeed = 480;
constexpr int32_t kWindow = 8;         // a lift has arrived within this of the head
constexpr int32_t kFlightFrames = 41;  // a flight or a put-down ends on this frame
constexpr int32_t kUnit = 65536;       // velocities are 16.16

int32_t bits(const GameLib& app) {
  return hensu_get(app, save_var::kFieldPlayerBits);
}
void set_bits(GameLib& app, int32_t b) {
  hensu_set(app, save_var::kFieldPlayerBits, b);
}
// The slot's pair in ply_act_mov_pos / ply_act_mov_sub.
size_t pair_of(int32_t num) {
  // Slot 0 has elements 2 and 3, slot 1 has 4 and 5, and the slots from 2 up share 0 and 1, so two
  // of those cannot keep separate targets.
  return num < 2 ? static_cast<size_t>(2 * num + 2) : 0;
}
void sync16(GameLib& app, int32_t num) {
  // Only the party slots have a 16.16 position. It must follow each change of the whole-unit one,
  // which is why the moves here go through place.
  if (num != 0 && num != 1) return;
  app.ply_fmov_x[at(num)] = app.gchr_x[at(num)] * kUnit;
  app.ply_fmov_y[at(num)] = app.gchr_y[at(num)] * kUnit;
}
// Places slot `num` (position and target) at (x, y).
void place(GameLib& app, int32_t num, int32_t x, int32_t y) {
  const auto s = at(num);
  // Position and target get the same point, so no distance between them is left over from before.
  app.gchr_x[s] = app.gchr_object_x[s] = static_cast<int16_t>(x);
  app.gchr_y[s] = app.gchr_object_y[s] = static_cast<int16_t>(y);
  sync16(app, num);
}
void shift(GameLib& app, int32_t num, int32_t dx, int32_t dy) {
  const auto s = at(num);
  place(app, num, app.gchr_x[s] + dx, app.gchr_y[s] + dy);
}
// Whole units a frame of a 16.16 velocity, rounded toward zero.
int32_t units(int32_t v) {
  return v / kUnit;
}
int32_t toward(int32_t from, int32_t to, int32_t most) {
  // Never passes the goal: from 100 to 130 with a most of 16 gives 116, then 130.
  return from + std::clamp(to - from, -most, most);
}
int32_t controlled(const GameLib& app) {
  // An invalid plyIdx falls back to slot 0, so callers can index the slot tables without a check.
  return slot_ok(app.plyIdx) ? app.plyIdx : 0;
}

// ------------------------------------------------------------ starts

void start_lift(gameSystem& gs, GameLib& app, int32_t num, int32_t act) {
  const int32_t b = bits(app);
  // Only one thing can be held: a second lift is ignored and leaves the first one's target and
  // flags as they are.
  if ((b & (ply_state::kHoldsPartner | ply_state::kHoldsObject)) != 0) return;
  const int32_t p = controlled(app);
  const auto s = at(num), ps = at(p);
  const size_t k = pair_of(num);
  app.ply_act_flg = act;
  app.ply_act_num = num;
  // The held bit is set before the thing reaches the head, so it already counts as held while it
  // is still flying.
  set_bits(app, b | (act == 2 ? ply_state::kHoldsPartner : ply_state::kHoldsObject));
  // A bomb in hand is lit: where no throw is found it is put down at the
  // thrower's feet.
  if (app.gchr_move_type[s] == kMoveBomb) app.bomb_chr_idx = static_cast<int16_t>(num);
  // The goal is the middle of the holder's width, 8 units below its top. It is stored once, so the
  // lift heads for where the holder stood at the start.
  const int32_t px = app.gchr_object_x[ps] + app.gchr_atr_size_x[ps] / 2;
  const int32_t py = app.gchr_object_y[ps] + 8;
  app.ply_act_mov_pos[k] = static_cast<int16_t>(px);
  app.ply_act_mov_pos[k + 1] = static_cast<int16_t>(py);
  // The lifted slot is measured by its bottom centre, the same point lift_frame compares with the
  // goal.
  const int32_t bx = app.gchr_object_x[s] + app.gchr_atr_size_x[s] / 2;
  const int32_t by = app.gchr_object_y[s] + app.gchr_atr_size_y[s] - 1;
  chr_spd_set(gs, app, num, sub_deg_get(gs, app, bx, by, px, py), kLiftSpeed);
  app.ply_fmov_muki[0] = app.gchr_muki[0];
  app.ply_fmov_muki[1] = app.gchr_muki[1];
}

// Acts 5 and 10 both become ply_act_flg 6 or 7 by the controlled character's facing: up or down
// runs straight_frame, sideways arc_frame. The landing point in ply_act_mov_pos is only read here,
// so it must be set beforehand.
void start_flight(gameSystem& gs, GameLib& app, int32_t num, int32_t act) {
  auto& sd = *gs.shared_data;
  // ply_act_init has already added 4 to this wait; the maximum raises it to at least 22 and never
  // shortens it.
  sd.syswindow_key_on_wait = std::max(sd.syswindow_key_on_wait, 22);
  snd_req_sub(gs, app, se::kFieldAction, AudioTable::CH_SE);
  app.throw_ofs = 0;
  const int32_t p = controlled(app);
  const auto s = at(num), ps = at(p);
  const size_t k = pair_of(num);
  const int32_t f = app.gchr_muki[ps];
  if (f == kFacingUp || f == kFacingDown) {
    app.ply_act_flg = 6;
    int32_t rise = 15, spd = -5;
    // Facing up, the apex is 135 units above the controlled character, 90 for act 10, and the slot
    // rises 10 a frame; facing down it is 15 at 5 a frame. With y 400, act 5 facing up turns at
    // 265.
    if (f == kFacingUp) {
      rise = act == 10 ? 90 : 135;
      spd = -10;
      // A partner due to land within 8 units of the controlled character on both axes gets the
      // same small rise as facing down.
      if (act != 10 && num == app.ply_sub_num && std::abs(app.ply_act_mov_pos[k] - app.gchr_x[ps]) <= 8 &&
          std::abs(app.ply_act_mov_pos[k + 1] - app.gchr_y[ps]) <= 8) {
        rise = 15;
        spd = -5;
      }
    }
    app.ply_act_mov_sub[k] = app.gchr_x[ps];
    app.ply_act_mov_sub[k + 1] = static_cast<int16_t>(app.gchr_y[ps] - rise);
    // Flight speeds are whole units a frame, unlike those of a lift or a fall, which are read
    // through units().
    app.gchr_spd_y[s] = spd;
    return;
  }
  app.ply_act_flg = 7;
  app.ply_act_ach_cnt = 0;
  app.throw_ofs = app.gchr_y[ps] - app.gchr_y[s];
  int32_t steps = 4;
  if (num != p) {
    const int32_t far = std::abs(app.gchr_x[s] - app.ply_act_mov_pos[k]);
    // Up to 179 units take 5 steps, up to 239 take 6, and more take 7; the controlled character
    // itself takes 4. The number also picks the height row in arc_frame.
    steps = far > 239 ? 7 : (far > 179 ? 6 : 5);
  }
  app.ply_act_ach_max = steps;
  // The division drops a remainder: 200 units in 6 steps are 33 a frame, 198 in all. land makes up
  // the rest by placing the slot on the exact point.
  app.gchr_spd_x[s] = (app.ply_act_mov_pos[k] - app.gchr_object_x[ps]) / steps;
}

void split_party(GameLib& app) {
  const int32_t p = controlled(app), q = app.ply_sub_num;
  set_bits(app, bits(app) | ply_state::kApart);
  // The place sits below the map number, which is shifted by two bits: map 10, place 1 gives 41.
  // Places 0 to 3 fit without touching the map bits.
  const int32_t code = hensu_get(app, save_var::kPlaceNumber) | (hensu_get(app, save_var::kMapNumber) & 63)
                                                                    << 2;
  hensu_set(app, 1424 + p, code);
  if (q != 0 && q != 1) return;
  hensu_set(app, 1424 + q, code);
  // gchr_hp is stored under the member number from the party order, while the code and position go
  // by slot.
  const int32_t who = hensu_get(app, save_var::kPartyOrder + q);
  if (who == 0 || who == 1) hensu_set(app, 1412 + who, app.gchr_hp[at(q)]);
  hensu_set(app, 1408 + q, app.gchr_object_x[at(q)]);
  hensu_set(app, 1410 + q, app.gchr_object_y[at(q)]);
}

void start_fall(gameSystem& gs, GameLib& app, int32_t num, int32_t act) {
  // A repeated call must not restart a running fall: it would set chr_eve_fal_siz back to -1 and
  // the sinking would begin again.
  if (app.ply_act_flg == act && app.ply_act_num == num) return;
  gs.shared_data->sys_key_req_wait = 15;
  int32_t b = bits(app);
  // A member that starts while another slot's act 11 is running follows it in: it uses its own
  // stored hole position and makes no second sound.
  const bool partner = num < 2 && app.ply_act_flg == 11 && app.ply_act_num != num;
  if (partner) {
    b |= kPartnerFalling;
    app.chr_eve_pos_x = app.chr_eve_pos_fall_x[at(num)];
    app.chr_eve_pos_y = app.chr_eve_pos_fall_y[at(num)];
  } else {
    snd_req_sub(gs, app, se::kFieldAction, AudioTable::CH_SE);
  }
  const auto s = at(num);
  app.ply_act_flg = act;
  chr_spd_set(gs, app, num,
              sub_deg_get(gs, app, app.gchr_x[s], app.gchr_y[s], app.chr_eve_pos_x, app.chr_eve_pos_y),
              kFallSpeed);
  app.draw_fall_line = 0;
  app.draw_fall_line_fall.fill(0);
  // -1 means the sinking has not begun; hole_frame raises it to 0 on the first sinking frame.
  app.chr_eve_fal_siz = -1;
  // hole_frame compares each distance with the last one, so a slot that starts 100 units away or
  // more is not pulled but put into the hole at once.
  app.inhala_dis = 100;
  if (!partner) {
    // The held object has to be noted before ply_act_num is overwritten on the next line. For a
    // held partner this stays -1, and hole_frame then takes ply_sub_num.
    app.old_ply_act_num = (b & ply_state::kHoldsObject) != 0 ? app.ply_act_num : -1;
    app.ply_act_num = num;
    b |= ply_state::kFalling;
  } else if (num == controlled(app)) {
    b |= ply_state::kFalling;
  } else {
    app.ply_act_num = num;
  }
  set_bits(app, b);
}

// ------------------------------------------------------------ frames

// What a landed object hit: a hole under it takes it first; otherwise the
// character under its box may start its event.  2 when an event started.
int32_t landing_test(gameSystem& gs, GameLib& app, int32_t num, bool flight) {
  const auto s = at(num);
  const int32_t p = controlled(app);
  const int32_t tx = app.gchr_object_x[s], ty = app.gchr_object_y[s];
  int32_t h = squ_hit_chk(gs, app, num, tx, ty, 2);
  // The slot in worp_chr_idx does not count as something hit.
  if (h == app.worp_chr_idx || !slot_ok(h)) h = -1;
  const bool marker = h >= 0 && app.gchr_muki[at(h)] == 127 && app.squ_hit_cnt <= 1 &&
                      chr_succes_chk(gs, app, num, h, 0) == 0;
  // No event is looked for when nothing was hit, or when the hit is a party slot, a moving floor
  // or a marker.
  const bool quiet = h < 0 || h < 2 || app.gchr_move_type[at(h)] == kMoveFloor || marker;
  const int32_t guide = marker ? p : app.ply_sub_num;
  const int32_t f = slot_ok(guide) ? app.gchr_muki[at(guide)] : app.gchr_muki[s];
  app.gchr_move_muki[s] = static_cast<int8_t>(f);

  // Raised for this one call only, so that other calls of talk_chk find it cleared.
  app.lif_thw_flg = 1;
  const int32_t t = talk_chk(gs, app, num, app.gchr_x[s], app.gchr_y[s], f, 3);
  app.lif_thw_flg = 0;
  // Read after talk_chk and used as the upper bound for its result: with 2 here, a t of 0, 1 or 2
  // starts the fall.
  const int32_t holes = app.atrWlk[3];
  // A monster or a bomb does not fall in; it goes on to the event test instead.
  const bool sinks = app.gchr_char_type[s] != kKindMonster && app.gchr_move_type[s] != kMoveBomb;
  bool fell = false;
  int32_t r = 0;
  if (holes >= 1 && t >= 0 && t <= holes && sinks) {
    ply_act_init(gs, app, num, 11);
    if (num == 1) app.map_name_pha = app.ply_plt_cnt = 0;
    fell = true;
  } else if (!quiet && map_floor_chk(gs, app, num, tx, ty, app.gchr_muki[s], 2) == 0) {
    if (app.gchr_char_type[s] == kKindMonster) hensu_set(app, save_var::kFieldCheck, 4);
    // Holds the landed slot while an event is looked for, and goes back to 0 when none starts.
    hensu_set(app, save_var::kConditionValue + 1, num);
    if (Scr_event_go_chk_sub(gs, app, h, 0) >= 1)
      r = 2;
    else
      hensu_set(app, save_var::kConditionValue + 1, 0);
  }
  // An object that fell into a hole is not saved at the landing place. A put-down is left out
  // because put_down_frame makes its own call.
  if (flight && !fell && app.gchr_char_type[s] != kKindParty)
    chr_lift_save(gs, app, hensu_get(app, save_var::kMapNumber), hensu_get(app, save_var::kPlaceNumber), num,
                  1);
  return r;
}

int32_t lift_frame(gameSystem& gs, GameLib& app, int32_t num) {
  (void)gs;
  const auto s = at(num);
  const size_t k = pair_of(num);
  const int32_t w = app.gchr_atr_size_x[s], h = app.gchr_atr_size_y[s];
  const int32_t px = app.ply_act_mov_pos[k], py = app.ply_act_mov_pos[k + 1];
  const int32_t bx = app.gchr_x[s] + w / 2, by = app.gchr_y[s] + h - 1;
  const bool in_x = std::abs(bx - px) <= kWindow, in_y = std::abs(by - py) <= kWindow;
  // Both axes must be inside the window in the same frame. Past the frame limit the slot is put on
  // the head from wherever it is, so a lift cannot hang.
  if ((in_x && in_y) || app.ply_act_time_out > kLiftFrameLimit) {
    // Turns the bottom centre back into a corner: the point (200, 100) with a 32 x 32 slot gives
    // (184, 69).
    place(app, num, px - w / 2, py - h + 1);
    app.gchr_spd_x[s] = app.gchr_spd_y[s] = 0;
    // Ends the movement only. ply_act_num and the held bit stay, so ply_act_go keeps the slot on
    // the head.
    app.ply_act_flg = -1;
    return 0;
  }
  // An axis already inside the window is not moved, so it cannot run out again while the other one
  // catches up.
  int32_t x = app.gchr_x[s], y = app.gchr_y[s];
  // Slower than a unit a frame the object is put on the line at once: the
  // bottom centre on the head's point, so that it meets the window.
  if (!in_x) x = std::abs(app.gchr_spd_x[s]) < kUnit ? px - w / 2 : x + units(app.gchr_spd_x[s]);
  if (!in_y) y = std::abs(app.gchr_spd_y[s]) < kUnit ? py - h + 1 : y + units(app.gchr_spd_y[s]);
  place(app, num, x, y);
  return 0;
}

int32_t drop_frame(gameSystem& gs, GameLib& app, int32_t num) {
  const auto s = at(num);
  const size_t k = pair_of(num);
  if (app.gchr_y[s] < app.ply_act_mov_pos[k + 1] && app.ply_act_time_out <= kLiftFrameLimit) {
    shift(app, num, 0, 10);
    return 0;
  }
  // Once down, the drop turns into a lift: act 2 for slot 1, act 3 for the others. ply_act_init
  // clears the frame counter, so the lift gets its full time.
  const int32_t next = num == 1 ? 2 : 3;
  app.ply_act_flg = next;
  ply_act_init(gs, app, num, next);
  return 0;
}

int32_t land(gameSystem& gs, GameLib& app, int32_t num) {
  const auto s = at(num);
  const size_t k = pair_of(num);
  app.ply_act_time_out = 0;
  place(app, num, app.ply_act_mov_pos[k], app.ply_act_mov_pos[k + 1]);
  // Taken before ply_act_end, so that the jump and apart bits are tested as they stood during the
  // flight.
  const int32_t before = bits(app);
  ply_act_end(gs, app, num);
  // A thrown bomb goes off where it lands, at its next think.
  if (app.gchr_move_type[s] == kMoveBomb) app.gchr_flg[s] &= ~gchr::kLitBomb;
  if (app.gchr_char_type[s] == kKindParty) {
    // A jump stops here without a landing test. A thrown member is marked apart and changed over
    // first, so landing_test asks for the controlled character anew.
    if ((before & ply_state::kJumping) != 0) return (before & ply_state::kApart) != 0 ? 1 : 0;
    set_bits(app, bits(app) | ply_state::kApart);
    ply_main_chg(gs, app);
  } else if (app.gchr_dmg[s] == -1) {
    app.gchr_dmg[s] = 0;
  }
  return landing_test(gs, app, num, true);
}

void lower_throw_ofs(GameLib& app, int32_t num) {
  // Takes off the size of the speed whichever way the slot moves: 12 at a speed of -5 becomes 7.
  app.throw_ofs = std::max(0, app.throw_ofs - std::abs(app.gchr_spd_y[at(num)]));
}

int32_t straight_frame(gameSystem& gs, GameLib& app, int32_t num) {
  const auto s = at(num);
  const size_t k = pair_of(num);
  lower_throw_ofs(app, num);
  const int32_t tx = app.ply_act_mov_pos[k], ty = app.ply_act_mov_pos[k + 1];
  // x closes in by at most 16 a frame, but only the height and the frame limit decide the landing;
  // land settles what is left of x.
  const int32_t x = toward(app.gchr_x[s], tx, 16);
  const int32_t y = app.gchr_y[s] + app.gchr_spd_y[s];
  place(app, num, x, y);
  // The apex doubles as the phase: non-zero while the slot rises, cleared at the top to begin the
  // descent.
  if (app.ply_act_mov_sub[k + 1] != 0) {
    const int32_t apex = app.ply_act_mov_sub[k + 1];
    if (app.ply_act_time_out < kFlightFrames && y > apex) return 0;
    // Cleared at the top so that the descent has a frame limit of its own.
    app.ply_act_time_out = 0;
    place(app, num, x, apex);
    app.ply_act_mov_sub[k + 1] = 0;
    const int32_t rise = app.gchr_spd_y[s];
    // The rise is negative, so the sign turns: facing up, -10 comes down at 5; facing down, -5
    // comes down at 10. The small rise of -5 facing up comes down at 2, the half being dropped.
    app.gchr_spd_y[s] = app.gchr_muki[at(controlled(app))] == kFacingUp ? -rise / 2 : -rise * 2;
    return 0;
  }
  if (app.ply_act_time_out < kFlightFrames && y < ty) return 0;
  return land(gs, app, num);
}

int32_t arc_frame(gameSystem& gs, GameLib& app, int32_t num) {
  const auto s = at(num);
  lower_throw_ofs(app, num);
  // Row 0 belongs to 4 steps and row 3 to 7; any other number uses row 0.
  const int32_t row = app.ply_act_ach_max >= 4 && app.ply_act_ach_max <= 7 ? app.ply_act_ach_max - 4 : 0;
  const auto steps = ply_act_ach_tbl[at(row)];
  const int32_t c = app.ply_act_ach_cnt;
  // A count past the end of the row moves the slot sideways only.
  const int32_t dy = c >= 0 && static_cast<size_t>(c) < steps.size() ? steps[at(c)] : 0;
  shift(app, num, app.gchr_spd_x[s], dy);
  ++app.ply_act_ach_cnt;
  // With 6 steps the seventh frame raises the count to 7 and lands. That frame's extra shift does
  // not show, because land places the slot anew.
  if (app.ply_act_time_out < kFlightFrames && app.ply_act_ach_cnt <= app.ply_act_ach_max) return 0;
  return land(gs, app, num);
}

int32_t put_down_frame(gameSystem& gs, GameLib& app, int32_t num) {
  const auto s = at(num);
  const int32_t floor_y = app.gchr_object_y[at(controlled(app))];
  // lift_frame leaves the speed at 0, so a thing put down after a lift sinks 5 units a frame.
  const int32_t spd = app.gchr_spd_y[s] == 0 ? 5 : app.gchr_spd_y[s];
  shift(app, num, 0, spd);
  if (app.ply_act_time_out < kFlightFrames && app.gchr_y[s] < floor_y) return 0;
  app.ply_act_time_out = 0;
  place(app, num, app.gchr_x[s], floor_y);
  // Party members, monsters and bombs finish below with 0. Only the other objects reach
  // landing_test, so only they can fall into a hole or start an event after a put-down.
  const int32_t kind = app.gchr_char_type[s];
  if (kind == kKindParty) {
    ply_act_end(gs, app, num);
    return 0;
  }
  if (kind == kKindMonster) {
    if (app.gchr_dmg[s] == -1) app.gchr_dmg[s] = 0;
    ply_act_end(gs, app, num);
    return 0;
  }
  if (app.gchr_move_type[s] == kMoveBomb) {
    bomb_mag_reset(gs, app, num);
    ply_act_end(gs, app, num);
    return 0;
  }
  if ((bits(app) & ply_state::kHoldsObject) != 0)
    chr_lift_save(gs, app, hensu_get(app, save_var::kMapNumber), hensu_get(app, save_var::kPlaceNumber), num,
                  0);
  ply_act_end(gs, app, num);
  return landing_test(gs, app, num, false);
}

// The split party's fall sends both members back to their stored places.
void both_return(GameLib& app) {
  const int32_t p = controlled(app);
  app.worpPosX = hensu_get(app, 1426 + p);
  app.worpPosY = hensu_get(app, 1428 + p);
  // Variables 1426 and 1427 hold x and 1428 and 1429 hold y of slots 0 and 1. They also go into
  // 1408 to 1411, where split_party stores a position.
  for (int32_t m = 0; m < 2; ++m) {
    app.gchr_make_x[at(m)] = static_cast<int16_t>(hensu_get(app, 1426 + m));
    app.gchr_make_y[at(m)] = static_cast<int16_t>(hensu_get(app, 1428 + m));
    hensu_set(app, 1408 + m, hensu_get(app, 1426 + m));
    hensu_set(app, 1410 + m, hensu_get(app, 1428 + m));
  }
}

// Works in two phases: the slot is pulled toward the hole, then fixed at its position and sunk a
// little deeper each frame until the action ends and the warp is prepared.
int32_t hole_frame(gameSystem& gs, GameLib& app, int32_t num) {
  const auto s = at(num);
  const int32_t p = controlled(app);
  const int32_t hx = app.chr_eve_pos_x, hy = app.chr_eve_pos_y;
  const int64_t dx = hx - app.gchr_x[s], dy = hy - app.gchr_y[s];
  const int32_t D = static_cast<int32_t>(collision_slots::isqrt(static_cast<uint64_t>(dx * dx + dy * dy)));
  // Each member keeps its own line, so two members can sink in turn without mixing them up.
  if (num < 2) app.draw_fall_line = app.draw_fall_line_fall[at(num)];
  const int32_t b = bits(app);
  // The pull lasts only while the distance shrinks. With 40, 30, 20, 10 the last one is below 17
  // and the sinking starts; a distance that stops shrinking starts it too, so a slot cannot
  // overshoot and circle.
  if (D >= 17 && app.ply_act_time_out <= 40 && D < app.inhala_dis && app.draw_fall_line == 0) {
    shift(app, num, units(app.gchr_spd_x[s]), units(app.gchr_spd_y[s]));
  } else if (num == app.ply_act_num || (num < 2 && (b & kPartnerFalling) != 0)) {
    // What the faller holds falls along, a monster aside.
    int32_t held = -1;
    if (num == p) {
      if ((b & ply_state::kHoldsPartner) != 0 && app.old_ply_act_num == -1)
        held = app.ply_sub_num;
      else if ((b & (ply_state::kHoldsPartner | ply_state::kHoldsObject)) != 0)
        held = app.old_ply_act_num;
      if (!slot_ok(held) || held == num) held = -1;
      if (held >= 0 && app.gchr_char_type[at(held)] == kKindMonster) {
        if (app.gchr_dmg[at(held)] == -1) app.gchr_dmg[at(held)] = 0;
        app.old_ply_act_num = -1;
        held = -1;
      }
    }
    const bool sinking_starts = app.chr_eve_fal_siz < 0;
    if (sinking_starts) {
      // Keeps the height between the two. It has to come before the faller is placed, as the
      // difference needs its old y.
      if (held >= 0) place(app, held, hx, hy + (app.gchr_y[at(held)] - app.gchr_y[s]));
      app.ply_act_time_out = 0;
      place(app, num, hx, hy);
    }
    // Act 13 skips the sinking: draw_fall_line is still 0, so the block below ends the action in
    // the same frame.
    if (app.ply_act_flg != 13) {
      app.chr_eve_num = num;
      ++app.chr_eve_fal_siz;
      // The line under which the sinking character is hidden stays at the
      // hole's edge; the character itself sinks 0, 1, 2 ... units a frame.
      if (sinking_starts) app.draw_fall_line = app.gchr_y[s] + app.gchr_atr_size_y[s] + 2;
      shift(app, num, 0, app.chr_eve_fal_siz);
      if (held >= 0) {
        app.chr_eve_num_sub = held;
        shift(app, held, 0, app.chr_eve_fal_siz);
      }
      if (num < 2) app.draw_fall_line_fall[at(num)] = app.draw_fall_line;
    }
    // The size reaches 10 on the eleventh sinking frame, when the slot is 0 + 1 + ... + 10 = 55
    // units down.
    if (app.draw_fall_line == 0 || app.chr_eve_fal_siz > 9) {
      if (held >= 0 && app.gchr_move_type[at(held)] == kMoveBomb) {
        bomb_mag_reset(gs, app, held);
        app.old_ply_act_num = -1;
      }
      if (app.gchr_char_type[s] != kKindParty) lift_chr_flg_set(gs, app, num);
      if (held >= 0 && app.gchr_char_type[at(held)] != kKindParty) lift_chr_flg_set(gs, app, held);
      const int32_t before = bits(app);
      ply_act_end(gs, app, num);
      if (num < 2) set_bits(app, bits(app) & ~kPartnerFalling);
      app.draw_fall_line = 0;
      app.draw_fall_line_fall.fill(0);
      app.chr_eve_num = app.chr_eve_num_sub = -1;
      if (num == p) app.separate_flg = 1;
      // Only a member falling while both bits were set before ply_act_end sends the two of them
      // back; any other fall prepares the warp for this slot alone.
      if (num < 2 && (before & ply_state::kApart) != 0 && (before & ply_state::kLinked) != 0) {
        both_return(app);
        worp_pos_para_set(gs, app, p);
        // Set again after worp_pos_para_set, so that the stored position stands whatever that call
        // wrote.
        app.worpPosX = hensu_get(app, 1426 + p);
        app.worpPosY = hensu_get(app, 1428 + p);
        app.worpMuki = app.gchr_muki[at(p)];
        app.worpMap = hensu_get(app, 1424 + p);
        app.local_map_jmp = -1;
        hensu_set(app, save_var::kSceneEnd, 6);
      } else {
        if (num == p) app.mapEV_clr_cansel = 2;
        worp_pos_para_set(gs, app, num);
      }
    }
  }
  // Measured before this frame's move and kept for the pull test of the next frame.
  app.inhala_dis = D;
  return 0;
}

}  // namespace

void ply_act_init(gameSystem& gs, GameLib& app, int32_t num, int32_t act) {
  if (!slot_ok(num)) return;
  // Added for each valid slot, even when the act is refused below.
  gs.shared_data->syswindow_key_on_wait += 4;
  const int32_t p = controlled(app);
  if (num < 2) {
    // A partner being held cannot start act 10.
    if (act == 10 && num == app.ply_sub_num && (bits(app) & ply_state::kHoldsPartner) != 0) return;
    if (num == p && app.gchr_hp[at(p)] == 0) return;
  }
  // The frame limits of the actions share this one counter, so a start has to clear it.
  app.ply_act_time_out = 0;
  switch (act) {
    case 4: {
      app.ply_act_flg = 4;
      app.ply_act_num = num;
      app.gchr_flg[at(num)] |= gchr::kFixedPose;
      // drop_frame lowers the slot to this height, a quarter of its own size above the controlled
      // character: y 300 and size 32 give 292.
      app.ply_act_mov_pos[pair_of(num) + 1] =
          static_cast<int16_t>(app.gchr_object_y[at(p)] - app.gchr_atr_size_y[at(num)] / 4);
      break;
    }
    case 2:
    case 3:
      start_lift(gs, app, num, act);
      break;
    case 5:
    case 10:
      start_flight(gs, app, num, act);
      break;
    case 8:
      split_party(app);
      break;
    case 9:
      // Nothing else changes, so put_down_frame works with the slot and speed as they were left.
      app.ply_act_flg = 9;
      break;
    case 11:
    case 12:
    case 13:
      start_fall(gs, app, num, act);
      break;
    default:
      break;
  }
}

// Gives 1 when the frame is refused or a jump lands while the party is apart, 2 when a landing
// started an event, and 0 otherwise.
int32_t ply_act_go(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return 1;
  ++app.ply_act_time_out;
  const int32_t p = controlled(app);
  const int32_t b = bits(app);
  // Both members stop when the controlled character's gchr_hp is 0; slots from 2 up go on.
  if (num < 2 && app.gchr_hp[at(p)] == 0) return 1;
  if (num >= 3 && (b & ply_state::kJumping) != 0) return 1;
  if ((b & kPartnerFalling) != 0 && num != p) return 1;

  int32_t r = 0;
  switch (app.ply_act_flg) {
    case 2:
    case 3:
      r = lift_frame(gs, app, num);
      break;
    case 4:
      r = drop_frame(gs, app, num);
      break;
    case 6:
    case 7:
      if ((b & ply_state::kHoldsPartner) != 0 && num == app.ply_act_num) return 1;
      r = app.ply_act_flg == 6 ? straight_frame(gs, app, num) : arc_frame(gs, app, num);
      break;
    case 9:
      r = put_down_frame(gs, app, num);
      break;
    case 11:
    case 12:
    case 13:
      r = hole_frame(gs, app, num);
      break;
    default:
      break;
  }

  // What is held rides on the head of the one acting.
  const int32_t held = app.ply_act_num;
  // The bits are read again because the action above may just have let go.
  if (num != held && slot_ok(held) &&
      (bits(app) & (ply_state::kHoldsPartner | ply_state::kHoldsObject)) != 0) {
    // The 8 units let the held slot overlap the head: a holder at y 300 and a held height of 32
    // give 276.
    place(app, held, app.gchr_x[at(num)], app.gchr_y[at(num)] - app.gchr_atr_size_y[at(held)] + 8);
  }
  return r;
}

}  // namespace game
