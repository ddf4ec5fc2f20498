// Small models made in memory for the scene and model reader tests.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene3d.h"

namespace game::test_models {

using platform::ClipChannel;
using platform::ClipPath;
using platform::ModelClip;
using platform::ModelData;
using platform::ModelMaterial;
using platform::ModelNode;
using platform::ModelPrimitive;

// A unit quad facing the camera, with one material.
inline ModelPrimitive quad(int material) {
  ModelPrimitive p;
  p.vertices = {{-0.5f, 0, 0, 0, 1}, {0.5f, 0, 0, 1, 1}, {0.5f, 1, 0, 1, 0}, {-0.5f, 1, 0, 0, 0}};
  p.indices = {0, 1, 2, 0, 2, 3};
  p.material = material;
  return p;
}

inline int add_node(ModelData& d, std::string name, int parent) {
  ModelNode n;
  n.name = std::move(name);
  n.parent = parent;
  d.nodes.push_back(n);
  const int i = static_cast<int>(d.nodes.size()) - 1;
  if (parent >= 0) d.nodes[static_cast<size_t>(parent)].children.push_back(i);
  return i;
}

inline void add_quad(ModelData& d, int node, int material) {
  d.primitives.push_back(quad(material));
  d.nodes[static_cast<size_t>(node)].primitives.push_back(static_cast<int>(d.primitives.size()) - 1);
}

inline ClipChannel channel(int node, ClipPath path, std::vector<float> times, std::vector<float> values,
                           bool step = false) {
  ClipChannel c;
  c.node = node;
  c.path = path;
  c.step = step;
  c.times = std::move(times);
  c.values = std::move(values);
  return c;
}

// A party figure: "body" with two pictures ("cha00_a", "cha00_b"), and an
// empty "shadow" node under it where the shadow hangs.
inline ModelData figure() {
  ModelData d;
  d.textures.push_back(platform::png_header_bytes(64, 64));
  d.materials.push_back({"cha00_a", 0, {}});
  d.materials.push_back({"cha00_b", 0, {1, 1, 1, 0.5f}});
  const int body = add_node(d, "body", -1);
  add_quad(d, body, 0);
  add_quad(d, body, 1);
  add_node(d, "shadow", body);
  return d;
}

// A shadow: one dark quad named "shadow".
inline ModelData shadow() {
  ModelData d;
  d.materials.push_back({"shadow", -1, {0, 0, 0, 0.5f}});
  const int n = add_node(d, "shadow_plane", -1);
  add_quad(d, n, 0);
  return d;
}

// A monster: "body" with an "arm" and a "shadow" node, and three clips:
// "wait" (looping, 1 s: the arm rises from y 0 to 3), "act00" (0.5 s: the
// arm held at x 1) and "act01" (1 s: the body's scale from 1 to 2).
inline ModelData monster() {
  ModelData d;
  d.textures.push_back(platform::png_header_bytes(32, 32));
  d.materials.push_back({"mon00", 0, {}});
  const int body = add_node(d, "body", -1);
  add_quad(d, body, 0);
  const int arm = add_node(d, "arm", body);
  add_quad(d, arm, 0);
  add_node(d, "shadow", body);
  ModelClip wait{"wait", 1.0f, true, {channel(arm, ClipPath::Translation, {0, 1}, {0, 0, 0, 0, 3, 0})}};
  ModelClip act0{"act00", 0.5f, false, {channel(arm, ClipPath::Translation, {0, 0.5f}, {1, 0, 0, 1, 0, 0})}};
  ModelClip act1{"act01", 1.0f, false, {channel(body, ClipPath::Scale, {0, 1}, {1, 1, 1, 2, 2, 2})}};
  d.clips = {wait, act0, act1};
  return d;
}

}  // namespace game::test_models
