// A field for the floor puzzles: a text map, the two leaders in slots 0 and
// 1 standing on whole units, the party order given, and a sound driver that
// has a clip for every sound number, so that the sounds asked for can be
// read back by number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/sound.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/silent_audio.h"
#include "support/text_map.h"

namespace test {

struct PuzzleField {
  explicit PuzzleField(const TextMap& m) : gs(g.gs()), app(g.app()) {
    open_map(g, m);
    place_char(g, 0, 60, 60);
    place_char(g, 1, 120, 60);
    stand(0);
    stand(1);
    party({0, 1});
    hear_sounds();
  }
  int16_t& var(int n) { return app.scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app.scr_flg[static_cast<size_t>(n)]; }
  // Party slots in order; the rest empty.
  void party(std::vector<int> chars) {
    for (int i = 0; i < game::save_var::kPartyOrderCount; ++i)
      var(game::save_var::kPartyOrder + i) =
          static_cast<int16_t>(i < static_cast<int>(chars.size()) ? chars[static_cast<size_t>(i)] : -1);
  }
  // Leader slot `s` (0 or 1) at (x, y), standing on whole units.
  void put_leader(int s, int x, int y) {
    const auto n = static_cast<size_t>(s);
    app.gchr_x[n] = app.gchr_object_x[n] = static_cast<int16_t>(x);
    app.gchr_y[n] = app.gchr_object_y[n] = static_cast<int16_t>(y);
    stand(s);
  }
  void stand(int s) {
    const auto n = static_cast<size_t>(s);
    app.ply_fmov_x[n] = app.gchr_x[n] * 65536;
    app.ply_fmov_y[n] = app.gchr_y[n] * 65536;
  }
  // The sound numbers played, oldest first.
  std::vector<int> sounds() const {
    std::vector<int> out;
    for (const auto& r : g.hp->audio.log) {
      if (r.op != game::platform::HeadlessAudio::Op::PlayEffect) continue;
      const auto* c = g.hp->audio.clip(r.clip);
      int no = -1;
      if (c != nullptr && std::sscanf(c->name.c_str(), "vlt%d", &no) != 1) no = -1;
      out.push_back(no);
    }
    return out;
  }

  HeadlessGame g;
  game::gameSystem& gs;
  game::GameLib& app;

 private:
  void hear_sounds() { test::hear_sounds(*g.host, app, 80); }
};

}  // namespace test
