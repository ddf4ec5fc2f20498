// The event scripts: a common file and a map's file, loaded by the map load
// into the one buffer with its label table, then run on the field as the
// map entry and then as an event (a talk, a character's request or a system
// event of the player step), so that the interpreter, the condition lists,
// the message compiler and the message window all read the fuzzer's bytes.
// The select key goes down every other step, so the pages and choices move
// on, and another key in between.
//
// Input: byte 0 chooses the language (bit 0: English), the event kind (bits
// 1-3, save variable 3), what asked for the event (bits 4-5: a talk, a
// character's request, a system event, a talk) and the key pressed between
// the select key's presses (bits 6-7: none, down, the skip key, the log
// key); byte 1 is the slot talked to (save variable 10); bytes 2-3 are the
// length of the common file, low byte first; the common file follows and
// the rest is the map's.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/shared_data.h"
#include "fuzz_support.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "input/vkeys.h"
#include "script/scene.h"
#include "script/script_data.h"
#include "script/script_faults.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "ui/layers/compositor.h"

namespace {

namespace pha = game::pha;

constexpr int16_t kTown = 1;      // the sample world's town: people, a shop, warps
constexpr int kEntrySteps = 120;  // the map entry, its messages and the yields after it
constexpr int kTalkSteps = 120;   // a talk's pages, choices and what they start
// Save variable 0 for the second run: a talk or a check, a character's
// request, a system event of the player step.
constexpr std::array<int16_t, 4> kAskedBy{2, 4, 1, 2};
constexpr std::array<int64_t, 4> kOtherKey{0, game::_KEY_DIR_DOWN, game::_KEY_DIR_SOFT1,
                                           game::_KEY_DIR_SOFT2};

// A new game on the town's field, and its work records as they stood then:
// every input starts from the same state.
struct Field {
  fuzz::Game g;
  int64_t other_key = 0;
  std::unique_ptr<game::GameLib> lib;
  std::unique_ptr<game::SHARED_DATA> shared;

  Field() {
    g.hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(g.opt));
    g.host = std::make_unique<game::Host>(g.hp->platform());
    game::gsys_start(*g.host);
    const game::platform::HostEvents none;
    for (int i = 0; i < 300 && g.app().gamPha != pha::kTitleMenu; ++i) game::engine_frame(*g.host, none);
    game::game_data_init(g.gs(), g.app());
    auto& a = g.app();
    a.scr_hensu[game::save_var::kMapNumber] = kTown;
    a.scr_flg[60] = 0;
    a.gamPha = pha::kMapLoad;
    for (int i = 0; i < 300 && a.gamPha != pha::kField; ++i) game::engine_frame(*g.host, none);
    lib = std::make_unique<game::GameLib>(a);
    shared = std::make_unique<game::SHARED_DATA>(*g.gs().shared_data);
  }

  // Field steps: the scene's logic and the UI layers over it (the map's
  // views, which read no script bytes, are left out for speed), then the
  // scene end.  Stops when the field is left (a battle, a warp, the title)
  // or a step has used up the interpreter's budget: the rest would repeat.
  void steps(int n) {
    auto& gs = g.gs();
    auto& a = g.app();
    for (int i = 0; i < n; ++i) {
      a.joyCnt = a.joyTrg = (i & 1) ? game::_KEY_DIR_SELECT : other_key;
      game::run_scr(gs, a);
      game::req_init(gs);
      game::g2d_req_init(gs, gs.layer_zoom[gs.cam_layer]);
      if (a.eveChrCnt != 0) game::cock_disp(gs, a);
      game::game_end_chk(gs, a);
      if (a.gamPha != pha::kField || (a.scr_fault_told & game::kScrFaultNoYield)) return;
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
  g.hp->audio.log.clear();
  g.gs().japan = (data[0] & 1) == 0;
  f.other_key = kOtherKey[static_cast<size_t>(data[0] >> 6)];
  const auto kind = game::platform::ResKind::Data;
  g.res->put(kind, game::scr_file_name(g.gs(), 0), files.first(common));
  g.res->put(kind, game::scr_file_name(g.gs(), kTown + 1), files.subspan(common));

  auto& a = g.app();
  game::scr_data_read(g.gs(), a);
  f.steps(kEntrySteps);
  if (a.gamPha != pha::kField || (a.scr_fault_told & game::kScrFaultNoYield)) return 0;
  a.scr_hensu[game::save_var::kFieldControl] = kAskedBy[static_cast<size_t>((data[0] >> 4) & 3)];
  a.scr_hensu[game::save_var::kEventTrigger] = static_cast<int16_t>((data[0] >> 1) & 7);
  a.scr_hensu[game::save_var::kConditionValue] = data[1];
  f.steps(kTalkSteps);
  return 0;
}
