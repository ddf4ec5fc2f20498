// The clip player: named clips of an instance on two layers, moved only by
// step(), so that clips run on game time.
//
// A step advances every playing clip: a looping clip wraps, a clip that does
// not loop reaches its end, shows its last pose in that step and then stops
// with its time back at 0; its nodes keep that last pose until something
// else moves them.  Then the poses are applied per node and path: layer 0's
// clips by their weights (shares of their sum when it passes 1, the node's
// own value filling the rest), then layer 1's clips over that by their
// weights.  A node no playing clip moves keeps what the game gave it.
#include <algorithm>
#include <cmath>

#include "platform/scene3d_impl.h"

namespace game::platform {

using scene_detail::ClipState;
using scene_detail::Instance;
using scene_detail::Node;
using scene_detail::normalised;
using scene_detail::PoseAccum;

namespace {

// Game steps of 1/30 s added up in floats fall a hair short of a clip length
// made of whole steps; a clip that close to its end has ended.
constexpr float kEndSlack = 1e-5f;

// A clip by name; the empty name is the model's default clip, its first.
ClipState* find_clip(Instance* in, std::string_view name) {
  if (!in) return nullptr;
  if (name.empty()) return in->clips.empty() ? nullptr : &in->clips.front();
  for (ClipState& c : in->clips) {
    if (c.clip->name == name) return &c;
  }
  return nullptr;
}

void stop_clip(ClipState& c) {
  c.playing = false;
  c.weight = 0;
  c.target = 0;
  c.fade_rate = 0;
  c.stop_at_zero = false;
  c.ended = false;
  c.queued = 0;
  c.time = 0;
}

void start_clip(ClipState& c) {
  if (!c.playing) c.ended = false;
  c.playing = true;
  c.queued = 0;
  c.stop_at_zero = false;
}

// Sets a fade of the weight to `target` over `seconds`; at once when the
// time is not positive.
void fade_to(ClipState& c, float target, float seconds) {
  c.target = target;
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    c.weight = target;
    c.fade_rate = 0;
  } else {
    c.fade_rate = std::fabs(target - c.weight) / seconds;
    if (c.fade_rate == 0) c.weight = target;
  }
}

float wrap_or_clamp(float t, float length, bool loop) {
  if (!std::isfinite(t) || t < 0) return 0;
  if (loop) return length > 0 ? std::fmod(t, length) : 0;
  return std::min(t, length);
}

// The channel's value at time t into out[0..width).
void sample(const ClipChannel& ch, float t, float* out) {
  const size_t width = ch.path == ClipPath::Rotation ? 4 : 3;
  const auto& ts = ch.times;
  const size_t n = ts.size();
  size_t k1 = static_cast<size_t>(std::upper_bound(ts.begin(), ts.end(), t) - ts.begin());
  if (k1 == 0 || k1 >= n) {
    const size_t k = k1 == 0 ? 0 : n - 1;
    for (size_t i = 0; i < width; ++i) out[i] = ch.values[k * width + i];
    return;
  }
  const size_t k0 = k1 - 1;
  const float* a = &ch.values[k0 * width];
  const float* b = &ch.values[k1 * width];
  if (ch.step) {
    for (size_t i = 0; i < width; ++i) out[i] = a[i];
    return;
  }
  const float span = ts[k1] - ts[k0];
  const float u = span > 0 ? (t - ts[k0]) / span : 0;
  if (width == 4) {
    const Rot r = rot_nlerp({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, u);
    out[0] = r.x;
    out[1] = r.y;
    out[2] = r.z;
    out[3] = r.w;
    return;
  }
  for (size_t i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * u;
}

}  // namespace

void Scene3D::Impl::step_instance(Instance& in, float seconds) {
  // Weights, times, ends.
  bool any_playing = false;
  for (ClipState& c : in.clips) {
    c.ended = false;
    if (!c.playing) continue;
    if (c.fade_rate > 0) {
      const float d = c.fade_rate * seconds;
      if (c.weight < c.target) {
        c.weight = std::min(c.target, c.weight + d);
      } else {
        c.weight = std::max(c.target, c.weight - d);
      }
      if (c.weight == c.target) c.fade_rate = 0;
    }
    if (c.stop_at_zero && c.weight <= 0) {
      stop_clip(c);
      continue;
    }
    const float length = c.clip->length;
    c.time += seconds;
    if (c.loop) {
      c.time = length > 0 ? std::fmod(c.time, length) : 0;
    } else if (c.time >= length - kEndSlack) {
      c.time = length;
      c.ended = true;
    }
    if (!c.ended) any_playing = true;
  }
  // A queued clip starts once nothing else plays.
  if (!any_playing) {
    ClipState* next = nullptr;
    for (ClipState& c : in.clips) {
      if (c.queued != 0 && (!next || c.queued < next->queued)) next = &c;
    }
    if (next) {
      for (ClipState& c : in.clips) {
        if (&c != next && c.playing && c.ended) {
          c.playing = false;  // its pose gives way to the queued clip's first
        }
      }
      start_clip(*next);
      next->time = 0;
      next->weight = 1;
      next->target = 1;
      next->fade_rate = 0;
      next->ended = false;
    }
  }

  // Poses.
  for (PoseAccum& a : in.accum) a = {};
  bool any_pose = false;
  for (const ClipState& c : in.clips) {
    if (!c.playing || !(c.weight > 0)) continue;
    const int layer = std::clamp(c.layer, 0, kClipLayers - 1);
    for (const ClipChannel& ch : c.clip->channels) {
      const size_t slot = static_cast<size_t>(ch.node) * 3 + static_cast<size_t>(ch.path);
      if (slot >= in.accum.size()) continue;
      PoseAccum& a = in.accum[slot];
      float v[4] = {0, 0, 0, 1};
      sample(ch, c.time, v);
      if (ch.path == ClipPath::Rotation && a.w[layer] > 0) {
        // Keep the sum on one side of the sphere.
        const float* s = a.v[layer];
        if (s[0] * v[0] + s[1] * v[1] + s[2] * v[2] + s[3] * v[3] < 0) {
          for (float& x : v) x = -x;
        }
      }
      for (int i = 0; i < 4; ++i) a.v[layer][i] += v[i] * c.weight;
      a.w[layer] += c.weight;
      any_pose = true;
    }
  }
  if (any_pose) {
    for (size_t slot = 0; slot < in.accum.size(); ++slot) {
      const PoseAccum& a = in.accum[slot];
      if (!(a.w[0] > 0) && !(a.w[1] > 0)) continue;
      auto it = objects.find(in.nodes[slot / 3]);
      if (it == objects.end()) continue;
      Node& n = it->second;
      const auto path = static_cast<ClipPath>(slot % 3);
      float cur[4];
      if (path == ClipPath::Translation) {
        cur[0] = n.t.x, cur[1] = n.t.y, cur[2] = n.t.z, cur[3] = 0;
      } else if (path == ClipPath::Scale) {
        cur[0] = n.s.x, cur[1] = n.s.y, cur[2] = n.s.z, cur[3] = 0;
      } else {
        cur[0] = n.r.x, cur[1] = n.r.y, cur[2] = n.r.z, cur[3] = n.r.w;
      }
      for (int layer = 0; layer < kClipLayers; ++layer) {
        const float w = a.w[layer];
        if (!(w > 0)) continue;
        float avg[4];
        for (int i = 0; i < 4; ++i) avg[i] = a.v[layer][i] / w;
        const float share = std::min(w, 1.0f);
        if (path == ClipPath::Rotation) {
          const Rot r = rot_nlerp({cur[0], cur[1], cur[2], cur[3]},
                                  normalised({avg[0], avg[1], avg[2], avg[3]}), share);
          cur[0] = r.x, cur[1] = r.y, cur[2] = r.z, cur[3] = r.w;
        } else {
          for (int i = 0; i < 3; ++i) cur[i] += (avg[i] - cur[i]) * share;
        }
      }
      if (path == ClipPath::Translation) {
        n.t = {cur[0], cur[1], cur[2]};
      } else if (path == ClipPath::Scale) {
        n.s = {cur[0], cur[1], cur[2]};
      } else {
        n.r = {cur[0], cur[1], cur[2], cur[3]};
      }
    }
  }

  // Clips that reached their end have shown their last pose.
  for (ClipState& c : in.clips) {
    if (c.ended) {
      const uint32_t q = c.queued;
      stop_clip(c);
      c.queued = q;
    }
  }
}

void Scene3D::step(float seconds) {
  if (!(seconds >= 0) || !std::isfinite(seconds)) return;
  for (auto& [id, in] : impl_->instances) impl_->step_instance(in, seconds);
}

bool Scene3D::has_clip(ObjectId o, std::string_view clip) const {
  return find_clip(impl_->instance_of(o), clip) != nullptr;
}

void Scene3D::play(ObjectId o, std::string_view clip) {
  Instance* in = impl_->instance_of(o);
  ClipState* c = find_clip(in, clip);
  if (!c) return;
  for (ClipState& other : in->clips) {
    if (&other != c) stop_clip(other);
  }
  start_clip(*c);
  c->weight = 1;
  c->target = 1;
  c->fade_rate = 0;
}

void Scene3D::queue(ObjectId o, std::string_view clip) {
  Instance* in = impl_->instance_of(o);
  ClipState* c = find_clip(in, clip);
  if (!c) return;
  c->queued = ++in->queue_serial;
}

void Scene3D::blend(ObjectId o, std::string_view clip, float seconds) {
  ClipState* c = find_clip(impl_->instance_of(o), clip);
  if (!c) return;
  start_clip(*c);
  fade_to(*c, 1, seconds);
}

void Scene3D::cross_fade(ObjectId o, std::string_view clip, float seconds) {
  Instance* in = impl_->instance_of(o);
  ClipState* c = find_clip(in, clip);
  if (!c) return;
  start_clip(*c);
  fade_to(*c, 1, seconds);
  for (ClipState& other : in->clips) {
    if (&other == c || other.layer != c->layer || !other.playing) continue;
    fade_to(other, 0, seconds);
    other.stop_at_zero = true;
    if (other.weight <= 0) stop_clip(other);
  }
}

void Scene3D::rewind(ObjectId o, std::string_view clip) {
  if (ClipState* c = find_clip(impl_->instance_of(o), clip)) c->time = 0;
}

void Scene3D::stop(ObjectId o, std::string_view clip) {
  if (ClipState* c = find_clip(impl_->instance_of(o), clip)) stop_clip(*c);
}

void Scene3D::set_clip_layer(ObjectId o, std::string_view clip, int layer) {
  if (layer < 0 || layer >= kClipLayers) return;
  if (ClipState* c = find_clip(impl_->instance_of(o), clip)) c->layer = layer;
}

void Scene3D::set_clip_loop(ObjectId o, std::string_view clip, bool loop) {
  if (ClipState* c = find_clip(impl_->instance_of(o), clip)) c->loop = loop;
}

void Scene3D::set_clip_time(ObjectId o, std::string_view clip, float seconds) {
  ClipState* c = find_clip(impl_->instance_of(o), clip);
  if (c) c->time = wrap_or_clamp(seconds, c->clip->length, c->loop);
}

float Scene3D::clip_time(ObjectId o, std::string_view clip) const {
  const ClipState* c = find_clip(impl_->instance_of(o), clip);
  return c ? c->time : 0;
}

float Scene3D::clip_length(ObjectId o, std::string_view clip) const {
  const ClipState* c = find_clip(impl_->instance_of(o), clip);
  return c ? c->clip->length : 0;
}

float Scene3D::clip_weight(ObjectId o, std::string_view clip) const {
  const ClipState* c = find_clip(impl_->instance_of(o), clip);
  return c ? c->weight : 0;
}

bool Scene3D::clip_playing(ObjectId o, std::string_view clip) const {
  const ClipState* c = find_clip(impl_->instance_of(o), clip);
  return c && c->playing;
}

}  // namespace game::platform
