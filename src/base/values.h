// Small values of the work record: points and rotations of the 3D scene, and
// arrays of scene handles that refer to nothing yet.
#pragma once

#include <array>
#include <cstddef>

#include "base/globals.h"

namespace game {

// A point or direction in the 3D scene.
struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// A rotation of the 3D scene as x, y, z, w; all zero until the battle camera
// or a motion request sets it.
struct Quat {
  float x = 0, y = 0, z = 0, w = 0;
};

// N copies of `v`, for a record whose entries start at something other than
// zero.
template <class T, std::size_t N>
constexpr std::array<T, N> filled(T v) {
  std::array<T, N> a{};
  a.fill(v);
  return a;
}

// N handles that refer to no scene object yet.
template <std::size_t N>
constexpr std::array<SceneHandle, N> no_scene_objects() {
  return filled<SceneHandle, N>(kNoSceneObject);
}

}  // namespace game
