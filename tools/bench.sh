#!/usr/bin/env bash
# Builds the release benchmarks and runs, in one go, those that measure the
# game's speed goals, three times each, then prints one line a goal: the
# median figure, its unit and the heap allocations per step once warm (the
# most of the three runs); beside the software GL frames, what the renderer
# asked of the GPU a frame: draw calls, texture binds and kilobytes uploaded
# (vertices, indices, texels).  Headless figures are the CPU
# time of one core; the software GL figures (Mesa's software renderer in an
# off-screen window, frames back to back) are wall time, the renderer's
# threads included.  Fails when a goal benchmark reports an error (a warm
# step that allocates where none may, a layer that runs out of room, a
# scene that never stood).  The machine's load is printed with the figures:
# other work on it slows them.
#
#   tools/bench.sh [BUILD_DIR]    (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
cmake --preset release -B "$build" > /dev/null
cmake --build "$build" -j 4 --target game_bench > /dev/null

goals='^BM_(FieldStepBusiest|HeavyEffectsBattleStep|AutoBattleStep|FieldFrameSoftwareGl|HeavyEffectsFrameSoftwareGl|StartUpToTitle|StartUpToTitleSoftwareGl|MapLoad|FlushSevenFullLayers)(/|$)'
out="$build/bench_goals.json"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/game_bench" --benchmark_filter="$goals" \
  --benchmark_repetitions=3 --benchmark_out="$out" --benchmark_out_format=json > "$build/bench_goals.log" 2>&1 || {
  echo "game_bench stopped; the end of $build/bench_goals.log:" >&2
  tail -n 5 "$build/bench_goals.log" >&2
  exit 1
}
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "game_bench goals, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors," \
  "load average $load_before before, $load_after after"
echo
# The JSON report holds one field a line, each run's fields after its name.
# A goal's figure is the median of three runs; its allocations the most of
# any run; an error of any run is the goal's.
awk '
  function field(line,    k, v) {
    k = line; sub(/^[ \t]*"/, "", k); sub(/".*/, "", k)
    v = line; sub(/^[^:]*:[ \t]*/, "", v); sub(/,[ \t]*$/, "", v); gsub(/^"|"$/, "", v)
    key = k; val = v
  }
  /"benchmarks": \[/ { in_runs = 1; next }
  !in_runs || !/^[ \t]*"/ { next }
  {
    field($0)
    if (key == "name") {
      name = val
      sub(/\/iterations:[0-9]+/, "", name)
      sub(/\/real_time/, "", name)
      kind = "run"
      if (name ~ /_(mean|median|stddev|cv)$/) {
        kind = name; sub(/.*_/, "", kind)
        sub(/_(mean|median|stddev|cv)$/, "", name)
      }
      seen[name] = 1
    }
    if (kind == "median") median[name, key] = val
    if (kind != "run") next
    if (key == "error_message") error[name] = val
    if (key == "allocs" && (!((name, "allocs") in most) || val + 0 > most[name, "allocs"])) most[name, "allocs"] = val + 0
  }
  function row(goal, figure, unit, allocs, draws, binds, upload, what) {
    printf "| %-76s | %10s | %-4s | %11s | %6s | %6s | %9s | %s |\n", goal, figure, unit, allocs, draws, binds,
      upload, what
  }
  function counter(name, key, format) {
    return ((name, key) in median) ? sprintf(format, median[name, key]) : "-"
  }
  function show(goal, name, clock,    a) {
    if (name in error) {
      row(goal, "ERROR", "", "", "", "", "", name ": " error[name])
      bad = 1
      return
    }
    if (!((name, clock) in median)) { row(goal, "missing", "", "", "", "", "", name); bad = 1; return }
    # The allocations are the goal of the headless steps only.
    a = clock == "cpu_time" && ((name, "allocs") in most) ? sprintf("%.4f", most[name, "allocs"]) : "-"
    row(goal, sprintf("%.3f", median[name, clock]), median[name, "time_unit"], a,
      counter(name, "draw_calls", "%.0f"), counter(name, "texture_binds", "%.0f"),
      counter(name, "upload_kb", "%.1f"), name)
  }
  END {
    row("goal", "figure", "unit", "allocs/step", "draws", "binds", "upload kB", "benchmark")
    printf "|%s|%s|%s|%s|%s|%s|%s|%s|\n", "------------------------------------------------------------------------------",
      "------------", "------", "-------------", "--------", "--------", "-----------", "---"
    show("busiest field step, player free, headless (2 views, 115 walking, pad)", "BM_FieldStepBusiest/0", "cpu_time")
    show("busiest field step, conversation, headless (2 views, 115 walking, message)", "BM_FieldStepBusiest/1", "cpu_time")
    show("busiest battle step, headless (11 combatants, 42 effects)", "BM_HeavyEffectsBattleStep", "cpu_time")
    show("auto battle step, headless (11 combatants, no effects)", "BM_AutoBattleStep", "cpu_time")
    show("full field frame, software GL, player free", "BM_FieldFrameSoftwareGl/0", "real_time")
    show("full field frame, software GL, conversation", "BM_FieldFrameSoftwareGl/1", "real_time")
    show("full battle frame, software GL (11 combatants, 42 effects)", "BM_HeavyEffectsFrameSoftwareGl/24", "real_time")
    show("full battle frame, software GL (11 combatants, no effects)", "BM_HeavyEffectsFrameSoftwareGl/0", "real_time")
    show("start-up to the title, headless", "BM_StartUpToTitle", "cpu_time")
    show("start-up to the title, software GL window, unpaced", "BM_StartUpToTitleSoftwareGl", "real_time")
    show("map load (the world map), headless", "BM_MapLoad", "cpu_time")
    show("flush of seven full 2D layers, headless (7 x 2,000 quads)", "BM_FlushSevenFullLayers/100", "cpu_time")
    row("resident memory after an hour of random input", "-", "", "", "", "", "", "measured by the random-input run")
    heavy = "BM_HeavyEffectsFrameSoftwareGl/24"
    if ((heavy, "particle_draws_most") in median) {
      printf "\nThe heaviest battle frame drew its particles in %d draw calls at most, for %d pictures.\n",
        median[heavy, "particle_draws_most"], median[heavy, "particle_pictures_most"]
    }
    if (("BM_StartUpToTitle", "steps") in median) {
      steps = median["BM_StartUpToTitle", "steps"] + 0
      printf "\nThe start-up runs %d steps to the title (the splash and the logo), %.1f s at 30 steps a second.\n",
        steps, steps / 30
    }
    exit bad
  }
' "$out" && status=0 || status=$?
echo "Every counter: $out"
exit "$status"
