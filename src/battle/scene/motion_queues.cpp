/*
 * Posts and steps timed changes to combatant models. A request setter checks the combatant index,
 * packs the request into a free row and returns; the matching _chk function then counts the wait
 * down, shows one stage per call and frees the row after the goal. Column 0 alone tells whether a
 * row is in use. The column order differs between queues, so a setter, its step and its free
 * function must agree on it. Moves and turns keep their goal and start in a parallel float array
 * under the same row number.
 */
#include "battle/scene/motion_queues.h"

#include <algorithm>
#include <cstddef>

#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "graphics/model3d.h"
#include "platform/scene3d.h"

namespace game {

namespace {

constexpr int16_t kFree = -1;
constexpr int32_t kReqMax = INT16_MAX;

// Keeps a count within a short: -5 becomes 0 and 40000 becomes 32767.
int16_t frames(int32_t v) {
  return static_cast<int16_t>(std::clamp(v, 0, kReqMax));
}

int16_t short_of(int32_t v) {
  return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// A float kept in a short of a row, truncated; 0 for a value that is no number.
int16_t short_of(float v) {
  // A NaN differs from itself. It would pass through the clamp, and converting it to an integer is
  // undefined.
  if (!(v == v)) return 0;
  return static_cast<int16_t>(std::clamp(v, static_cast<float>(INT16_MIN), static_cast<float>(INT16_MAX)));
}

template <size_t N>
int free_row(const std::array<std::array<int16_t, N>, kMotionReqRows>& q) {
  for (int r = 0; r < kMotionReqRows; ++r)
    if (q[at(r)][0] == kFree) return r;
  return -1;
}

// Empty turn rows hold this and not zeros, since an all-zero quaternion is no rotation.
constexpr Quat kIdentity{0, 0, 0, 1};

platform::Rot rot_of(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
Quat quat_of(const platform::Rot& r) {
  return {r.x, r.y, r.z, r.w};
}

platform::Scene3D& scene(gameSystem& gs) {
  return gs.host.pf.scene;
}

// Eased progress of a move or turn after `k` of `time` steps: fast at
// first, slowing down, summed term by term as the game always has.
float eased(int32_t k, int32_t time) {
  // The sum equals 1.5k/t - k(k-1)/(2t²). For t = 10 it gives 0.15 at k = 1, 0.65 at k = 5 and
  // 0.99 at k = 9. `time` must not be 0; callers ensure that by calling this only while count <
  // time.
  const float t = static_cast<float>(time);
  const float t2 = t * t;
  float u = 0.0f;
  for (int32_t j = 0; j < k; ++j) u += 1.5f / t - static_cast<float>(j) / t2;
  return std::clamp(u, 0.0f, 1.0f);
}

void free_trans_row(GameLib& app, size_t r) {
  // Column 5 keeps its old value, which the next request in this row overwrites.
  for (size_t i = 0; i <= 4; ++i) app.btl_chr_trans_req[r][i] = kFree;
  app.btl_chr_trans_reqf[r][0] = {};
  app.btl_chr_trans_reqf[r][1] = {};
}

void free_rotate_row(GameLib& app, size_t r) {
  for (size_t i = 0; i <= 3; ++i) app.btl_chr_rotate_req[r][i] = kFree;
  app.btl_chr_rotate_reqf[r][0] = kIdentity;
  app.btl_chr_rotate_reqf[r][1] = kIdentity;
}

void free_scale_row(GameLib& app, size_t r) {
  for (size_t i = 0; i <= 3; ++i) app.btl_chr_scale_req[r][i] = kFree;
  app.btl_chr_scale_req[r][4] = 0;
  app.btl_chr_scale_req[r][5] = 0;
}

void free_alpha_row(GameLib& app, size_t r) {
  for (size_t i = 0; i <= 3; ++i) app.btl_chr_alpha_req[r][i] = kFree;
  app.btl_chr_alpha_req[r][4] = 0;
}

}  // namespace

void btl_chr_motion_req_reset(GameLib& app) {
  for (auto& row : app.btl_chr_alpha_req) row.fill(kFree);
  for (auto& row : app.btl_chr_scale_req) row.fill(kFree);
  mov_rol_req_reset(app);
}

void mov_rol_req_reset(GameLib& app) {
  for (auto& row : app.btl_chr_trans_req) row.fill(kFree);
  for (auto& row : app.btl_chr_trans_reqf) row = {};
  for (auto& row : app.btl_chr_rotate_req) row.fill(kFree);
  for (auto& row : app.btl_chr_rotate_reqf) row = {kIdentity, kIdentity};
}

// ------------------------------------------------------------------ requests

void btl_chr_alpha_req_set(GameLib& app, int32_t idx, int32_t alpha, int32_t time, int32_t wait) {
  if (!btl_chr_idx_ok(idx)) return;
  const int r = free_row(app.btl_chr_alpha_req);
  if (r < 0) return;
  // Columns: combatant, goal percent, time, wait, steps made. The goal sits in column 1 here, so
  // time, wait and count lie one column further on than in the other queues.
  app.btl_chr_alpha_req[at(r)] = {static_cast<int16_t>(idx), short_of(alpha), frames(time), frames(wait), 0};
}

void btl_chr_trans_req_set(GameLib& app, int32_t idx, Vec3 vec, float fov, int32_t time, int32_t wait) {
  btl_chr_trans_req_set_sub(app, idx, vec, fov, time, wait, 0);
}

void btl_chr_trans_req_set_sub(GameLib& app, int32_t idx, Vec3 vec, float fov, int32_t time, int32_t wait,
                               int32_t kage_flg) {
  if (!btl_chr_idx_ok(idx)) return;
  const int r = free_row(app.btl_chr_trans_req);
  if (r < 0) return;
  auto& row = app.btl_chr_trans_req[at(r)];
  // Columns: combatant, time, wait, steps made, shadow flag, `fov` in hundredths.
  row[0] = static_cast<int16_t>(idx);
  row[1] = frames(time);
  row[2] = frames(wait);
  row[3] = 0;
  row[4] = static_cast<int16_t>(kage_flg == 1 ? 1 : 0);
  row[5] = short_of(fov * 100.0f);
  app.btl_chr_trans_reqf[at(r)][0] = vec;
  // A placeholder: the step function reads the real start from the scene once the wait is over.
  app.btl_chr_trans_reqf[at(r)][1] = {};
  app.chr_move_flg = true;
}

void btl_chr_rotate_req_set(GameLib& app, int32_t idx, Vec3 vec, int32_t time, int32_t wait) {
  if (!btl_chr_idx_ok(idx)) return;
  const int r = free_row(app.btl_chr_rotate_req);
  if (r < 0) return;
  app.btl_chr_rotate_req[at(r)] = {static_cast<int16_t>(idx), frames(time), frames(wait), 0};
  // The angles become a quaternion now, so the step only has to blend two rotations.
  app.btl_chr_rotate_reqf[at(r)][0] = quat_of(platform::euler_rotation(vec.x, vec.y, vec.z));
  app.btl_chr_rotate_reqf[at(r)][1] = kIdentity;
  app.chr_move_flg = true;
}

void btl_chr_scale_req_set(GameLib& app, int32_t idx, int32_t scale, int32_t time, int32_t wait) {
  if (!btl_chr_idx_ok(idx)) return;
  const int r = free_row(app.btl_chr_scale_req);
  if (r < 0) return;
  // The last two columns are the goal and the x scale at posting time, both in percent. The step
  // uses their difference, so a request means a change by that amount, not a fixed end size.
  app.btl_chr_scale_req[at(r)] = {static_cast<int16_t>(idx),
                                  frames(time),
                                  frames(wait),
                                  0,
                                  short_of(scale),
                                  short_of(app.btl_chr_scale[at(idx)][0] * 100.0f)};
  app.chr_move_flg = true;
}

// --------------------------------------------------------------------- steps

void btl_chr_alpha_req_chk(gameSystem& gs, GameLib& app) {
  for (int r = 0; r < kMotionReqRows; ++r) {
    auto& row = app.btl_chr_alpha_req[at(r)];
    const int32_t c = row[0];
    if (c == kFree) continue;
    if (!btl_chr_idx_ok(c)) {
      free_alpha_row(app, at(r));
      continue;
    }
    if (row[3] != 0) {
      --row[3];
      continue;
    }
    // The resting opacity is written only on the last step, so the start stays the same through
    // the fade. A combatant beyond btl_chr_max has none stored here and starts from 100.
    const int32_t start = c < app.btl_chr_max ? app.btl_chr_alpha[at(c)] : 100;
    const int32_t target = row[1];
    const int32_t time = row[2];
    const int32_t count = row[4];
    int32_t a = target;
    if (count < time) {
      // Integer steps: from 100 to 0 with time 4 the calls show 100, 75, 50 and 25, and a fifth
      // call shows 0 and frees the row.
      a = start + (target - start) * count / time;
      ++row[4];
    } else {
      if (c < app.btl_chr_max) app.btl_chr_alpha[at(c)] = static_cast<int16_t>(target);
      free_alpha_row(app, at(r));
    }
    const auto& col = app.btl_chr_col[at(c)];
    g3d_col_set_chr_sub(gs, app, c, col[0], col[1], col[2], static_cast<float>(a) / 100.0f, 0, 0);
  }
}

void btl_chr_trans_req_chk(gameSystem& gs, GameLib& app) {
  // Rows are stepped by number, not by age. If two moves of one combatant run together, the higher
  // row writes last, and it may be the older request because freed rows are reused.
  for (int r = 0; r < kMotionReqRows; ++r) {
    auto& row = app.btl_chr_trans_req[at(r)];
    const int32_t c = row[0];
    if (c == kFree) continue;
    if (!btl_chr_idx_ok(c)) {
      free_trans_row(app, at(r));
      continue;
    }
    // Raised before the wait is looked at, so a move that is still waiting counts as pending.
    app.chr_move_flg = true;
    if (row[2] != 0) {
      --row[2];
      continue;
    }
    const bool shadow = row[4] == 1;
    const platform::ObjectId o =
        model_object(gs, shadow ? btl_chr_shadow_slot(app, c) : btl_chr_model_slot(app, c));
    auto& pos = app.btl_chr_trans_reqf[at(r)];
    const int32_t time = row[1];
    const int32_t count = row[3];
    // The start is taken after the wait, so a delayed move sets out from wherever earlier moves
    // have left the model. A shadow is moved in local coordinates, the model itself in world
    // coordinates.
    if (count == 0 && o != 0) {
      const platform::V3 p = shadow ? scene(gs).local_position(o) : scene(gs).position(o);
      pos[1] = {p.x, p.y, p.z};
    }
    // Copied before the row is freed below, because free_trans_row clears the goal that `pos`
    // refers to.
    Vec3 p = pos[0];
    // With time 0 this fails at once and the first step already shows the goal.
    if (count < time) {
      const float u = eased(count, time);
      const Vec3 s = pos[1];
      p = {s.x + u * (pos[0].x - s.x), s.y + u * (pos[0].y - s.y), s.z + u * (pos[0].z - s.z)};
      ++row[3];
    } else {
      free_trans_row(app, at(r));
    }
    if (shadow) {
      if (o != 0) scene(gs).set_local_position(o, {p.x, p.y, p.z});
    } else {
      if (o != 0) scene(gs).set_position(o, {p.x, p.y, p.z});
      // The stored position follows each step of a model move; a shadow move leaves it alone.
      app.btl_chr_def_trans[at(c)] = p;
    }
  }
}

void btl_chr_rotate_req_chk(gameSystem& gs, GameLib& app) {
  for (int r = 0; r < kMotionReqRows; ++r) {
    auto& row = app.btl_chr_rotate_req[at(r)];
    const int32_t c = row[0];
    if (c == kFree) continue;
    if (!btl_chr_idx_ok(c)) {
      free_rotate_row(app, at(r));
      continue;
    }
    app.chr_move_flg = true;
    if (row[2] != 0) {
      --row[2];
      continue;
    }
    const platform::ObjectId o = model_object(gs, btl_chr_model_slot(app, c));
    auto& rot = app.btl_chr_rotate_reqf[at(r)];
    const int32_t time = row[1];
    const int32_t count = row[3];
    if (count == 0 && o != 0) rot[1] = quat_of(scene(gs).rotation(o));
    // The goal is copied out first, as free_rotate_row resets it to the identity.
    platform::Rot shown = rot_of(rot[0]);
    if (count < time) {
      shown = platform::rot_nlerp(rot_of(rot[1]), rot_of(rot[0]), eased(count, time));
      ++row[3];
    } else {
      free_rotate_row(app, at(r));
    }
    if (o != 0) scene(gs).set_rotation(o, shown);
  }
}

void btl_chr_scale_req_chk(gameSystem& gs, GameLib& app) {
  for (int r = 0; r < kMotionReqRows; ++r) {
    auto& row = app.btl_chr_scale_req[at(r)];
    const int32_t c = row[0];
    if (c == kFree) continue;
    if (!btl_chr_idx_ok(c)) {
      free_scale_row(app, at(r));
      continue;
    }
    app.chr_move_flg = true;
    if (row[2] != 0) {
      --row[2];
      continue;
    }
    const int32_t time = row[1];
    const int32_t count = row[3];
    // Read before free_scale_row clears both columns.
    const float change = static_cast<float>(row[4] - row[5]);
    auto& base = app.btl_chr_scale[at(c)];
    float d = 0.0f;
    if (count < time) {
      // Growth is linear: from 100 to 150 percent with time 10, step count 5 adds 0.25 to the base
      // scale.
      d = change / static_cast<float>(time) / 100.0f * static_cast<float>(count);
      ++row[3];
    } else {
      const float h = change / 100.0f;
      // The base changes only now, and by the same amount on all three axes. Two requests posted
      // at scale 1.0 for 150 and 200 percent therefore add up to 2.5.
      for (float& v : base) v += h;
      free_scale_row(app, at(r));
    }
    const int32_t slot = btl_chr_model_slot(app, c);
    // Without a model slot nothing is drawn, yet the base scale above has still been updated.
    if (slot >= 0) M_postScale(gs, slot, base[0] + d, base[1] + d, base[2] + d);
  }
}

void g3d_col_set_chr(gameSystem& gs, GameLib& app, int32_t chr_idx, float r, float g, float b, float a,
                     int32_t max_ofs) {
  // An index outside the combatant range is dropped here, before the call that does the work.
  if (!btl_chr_idx_ok(chr_idx)) return;
  g3d_col_set_chr_sub(gs, app, chr_idx, r, g, b, a, max_ofs, 0);
}

}  // namespace game
