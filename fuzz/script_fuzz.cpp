// The event scripts: a common file and a map's file, loaded by the map load
// into the one buffer with its label table, then run by the field's scene
// runner as the map entry, and then as a talk to one of the map's people, so
// that the interpreter, the condition lists and the message compiler all
// read the fuzzer's bytes.
//
// Input: byte 0 chooses the language (bit 0: English) and byte 1 the slot
// talked to; bytes 2-3 are the length of the common file, low byte first;
// the common file follows and the rest is the map's file.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "data/game_lib.h"
#include "data/shared_data.h"
#include "fuzz_support.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "input/vkeys.h"
#include "script/scene.h"
#include "script/script_data.h"
#include "script/script_faults.h"
#include "state/new_game.h"
#include "state/save_map.h"

namespace {

constexpr int16_t kTown = 1;         // the sample world's town: people, a shop, warps
constexpr int kEntrySteps = 150;     // the map entry and the first yields
constexpr int kTalkSteps = 150;      // a talk's message pages, the key pressed every other step
constexpr int32_t kTalkEvent = 2;    // save variable 0: a talk or a check started an event

// The game on the town's field with the sample world's scripts, and its work
// records as they stood then: every input starts from the same state.
struct Field {
  fuzz::Game g;
  std::unique_ptr<game::GameLib> lib;
  std::unique_ptr<game::SHARED_DATA> shared;

  Field() {
    g.hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(g.opt));
    g.host = std::make_unique<game::Host>(g.hp->platform());
    game::gsys_start(*g.host);
    const game::platform::HostEvents none;
    for (int i = 0; i < 300 && g.app().gamPha != 7; ++i) game::engine_frame(*g.host, none);
    game::game_data_init(g.gs(), g.app());
    auto& a = g.app();
    a.scr_hensu[game::save_var::kMapNumber] = kTown;
    a.scr_flg[60] = 0;
    a.gamPha = 11;
    for (int i = 0; i < 300 && a.gamPha != 13; ++i) game::engine_frame(*g.host, none);
    lib = std::make_unique<game::GameLib>(a);
    shared = std::make_unique<game::SHARED_DATA>(*g.gs().shared_data);
  }

  // Field steps with the select key held every other step; stops early once
  // a step has used up the interpreter's budget (the rest would only repeat).
  void steps(int n) {
    auto& a = g.app();
    for (int i = 0; i < n; ++i) {
      const int32_t key = (i & 1) ? _KEY_DIR_SELECT : 0;
      a.joyCnt = a.joyTrg = key;
      game::run_scr(g.gs(), a);
      if (a.scr_fault_told & game::kScrFaultNoYield) return;
      if (a.gamPha != 13) return;  // a battle, a warp or the title was asked for
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Field& f = *new Field;
  if (size < 4) return 0;
  const size_t common = std::min<size_t>(static_cast<size_t>(data[2] | data[3] << 8), size - 4);
  const std::span<const uint8_t> files(data + 4, size - 4);

  auto& g = f.g;
  *g.gs().lib = *f.lib;
  *g.gs().shared_data = *f.shared;
  g.gs().japan = (data[0] & 1) == 0;
  const auto kind = game::platform::ResKind::Data;
  g.res->put(kind, game::scr_file_name(g.gs(), 0), files.first(common));
  g.res->put(kind, game::scr_file_name(g.gs(), kTown + 1), files.subspan(common));

  auto& a = g.app();
  game::scr_data_read(g.gs(), a);
  f.steps(kEntrySteps);
  if (a.gamPha != 13 || (a.scr_fault_told & game::kScrFaultNoYield)) return 0;
  a.scr_hensu[game::save_var::kFieldControl] = kTalkEvent;
  a.scr_hensu[10] = data[1];
  f.steps(kTalkSteps);
  return 0;
}
