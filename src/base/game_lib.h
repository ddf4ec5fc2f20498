// The game work record: the whole mutable state of a running game, held in
// scalars and arrays of fixed capacity so that no game step allocates.  A
// subsystem's objects are slots in parallel arrays here.  One instance, made
// by the game system and passed to the game's operations as `app`.
//
// Each subsystem keeps its part in its own folder (a *_work.h record); this
// file composes them, so every field still reads as `app.name`.  The record
// is about 2 MB: it only ever lives on the heap (the game system holds it in
// a std::unique_ptr).  A field starts at zero, false, an empty text or no
// scene object, except in the groups a step resets whole, whose fields start
// at the values that reset gives them.
#pragma once

#include <array>
#include <cstdint>

#include "base/codes/capacities.h"
#include "battle/battle_work.h"
#include "field/field_work.h"
#include "graphics/presentation_work.h"
#include "host/frame_work.h"
#include "input/cursor_work.h"
#include "script/script_work.h"
#include "state/party_work.h"
#include "ui/menu_work.h"
#include "ui/town/town_work.h"

namespace game {

struct SrndScript;

// The whole record: each subsystem's part, and the few fields every
// subsystem reads and writes (the phase, the key masks, the save arrays and
// their copies, the shared buffers).
struct GameLib : FrameWork,
                 CursorWork,
                 PresentationWork,
                 PartyWork,
                 ScriptWork,
                 FieldWork,
                 BattleWork,
                 MenuWork,
                 TownWork {
  std::array<int8_t, cap::kSystemRecord> sys_save{};
  int64_t key = 0;
  int64_t joyKeyOld = 0;
  int64_t joy = 0;
  int64_t joyTrg = 0;
  int64_t joyAdd = 0;
  int64_t joyAddTrg = 0;
  int64_t joyAddOld = 0;
  int64_t joy_wait = 0;
  int64_t joyOld = 0;
  int32_t gamPha = 0;
  int64_t joyOffTrg = 0;
  int64_t joyNowTrg = 0;
  std::array<int8_t, 524288> any_buff{};
  int64_t srnd_x = 0;
  int64_t srnd_y = 0;
  int64_t srnd_z = 0;
  int64_t srnd_w = 0;
  // A test's script of random numbers, answered by srnd in place of its
  // draws (none in the game).
  SrndScript* srnd_script = nullptr;
  // Event script bytes, the save arrays and their copies.
  std::array<int8_t, cap::kScriptBytes> scr_data{};
  std::array<int16_t, cap::kSaveVars> scr_hensu{};
  std::array<int16_t, cap::kSaveVars> mem_hensu{};
  std::array<int8_t, cap::kSaveFlags> scr_flg{};
  std::array<int8_t, cap::kSaveFlags> mem_flg{};
  std::array<int16_t, cap::kSaveVars> mem_hensu_btl{};
  std::array<int8_t, cap::kSaveFlags> mem_flg_btl{};
  std::array<int16_t, cap::kPointRecord> kakin_hensu{};
};

}  // namespace game
