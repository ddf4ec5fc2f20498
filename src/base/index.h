// Array indexes from the game's signed values.  The work record's counters and
// the bytes of saves, scripts and maps are signed; the arrays take size_t.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace game {

// The index of a value already known to be in range.  A negative one is a
// fault in the caller: debug builds stop on it, a release build casts as the
// game always has.  For a value that may be out of range use in_range or slot.
constexpr std::size_t at(std::int32_t i) {
  assert(i >= 0 && "array index below zero");
  return static_cast<std::size_t>(i);
}

// A cursor left below zero (-1: nothing chosen) reads the first entry.
constexpr std::size_t at_or_first(std::int32_t i) {
  return i < 0 ? 0 : static_cast<std::size_t>(i);
}

// Whether i is an index of an array of n entries.
constexpr bool in_range(std::int64_t i, std::size_t n) {
  return i >= 0 && static_cast<std::uint64_t>(i) < n;
}

template <class T, std::size_t N>
constexpr bool in_range(std::int64_t i, const std::array<T, N>& /*a*/) {
  return in_range(i, N);
}

// Entry i of a, or nullptr when i is outside it: for an index taken from
// outside bytes or a slot number that may be stale.
template <class T, std::size_t N>
constexpr T* slot(std::array<T, N>& a, std::int64_t i) {
  return in_range(i, N) ? &a[static_cast<std::size_t>(i)] : nullptr;
}

template <class T, std::size_t N>
constexpr const T* slot(const std::array<T, N>& a, std::int64_t i) {
  return in_range(i, N) ? &a[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace game
