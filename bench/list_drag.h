// A list screen over the inn dragged by a finger: up and down across two
// rows and back, one engine frame a step (counter "allocs": heap allocations
// per step once warm, the input queue's own left out; "drops": drawing
// requests refused because a layer's 2,000 were used up, none expected).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "alloc_count.h"
#include "inn.h"

namespace bench {

// Reports the drawing requests refused during the run and fails it when
// there were any.
inline void expect_no_drops(benchmark::State& state, int64_t drops) {
  state.counters["drops"] = static_cast<double>(drops);
  if (drops > 0) state.SkipWithError("a layer ran past its 2,000 drawing requests");
}

// `open` tells whether the screen is still up after the run; `closed` is
// the error when it is not.
template <class Open>
void drag_list_steps(benchmark::State& state, Inn& t, Open open, const char* closed) {
  // Down in the list, then up and down until warm; each step hands the
  // frame's touches to the game.
  t.finger_down(480, 300);
  t.hp.input.next_frame();
  t.frame();
  // The inn's drifting clouds behind the screen come one every 600 steps,
  // the headless renderer's mesh record grows to each new largest field
  // mesh and the material cache meets a new material now and then until
  // some 4,000 steps after the field opened: 480 laps of ten steps outlast
  // that.
  constexpr float kPath[] = {280, 250, 200, 150, 120, 150, 200, 250, 280, 300};
  for (int lap = 0; lap < 480; ++lap) {
    for (float y : kPath) {
      t.finger_move(480, y);
      t.hp.input.next_frame();
      t.frame();
    }
  }
  const int64_t before = alloc_count();
  const int64_t drops = t.h.gs->limit_drops;
  int64_t frames = 0, feeding = 0;
  for (auto _ : state) {
    // The headless input queue's own blocks are the rig's, not the step's.
    const int64_t fed = alloc_count();
    t.finger_move(480, kPath[static_cast<size_t>(frames) % std::size(kPath)]);
    t.hp.input.next_frame();
    feeding += alloc_count() - fed;
    t.frame();
    ++frames;
  }
  if (!open()) state.SkipWithError(closed);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(alloc_count() - before - feeding) / static_cast<double>(frames));
  expect_no_drops(state, t.h.gs->limit_drops - drops);
}

// A screen pushed on the menu stack over the camp menu.
inline void drag_list_steps(benchmark::State& state, Inn& t, const char* closed) {
  drag_list_steps(
      state, t, [&t] { return t.h.gs->delegate_idx == 1; }, closed);
}

}  // namespace bench
