// The system record (record 0): the settings and start-up marks that belong
// to the player rather than to a save slot, one byte each in sys_save.
#pragma once

#include <cstdint>

#include "base/codes/system_bytes.h"

namespace game {

struct GameLib;
struct gameSystem;

// The system record's defaults; bytes without one are 0.
void sys_save_defaults(GameLib& app);

// A 16-bit little-endian value of the system record.
int16_t sys_save_short(const GameLib& app, int byte);
void sys_save_short_set(GameLib& app, int byte, int16_t v);

// Writes sys_save as record 0; returns what setRecord returns.
int sys_save_write(gameSystem& gs, GameLib& app);

// The records' part of the first step of the game: the start-up flags, then
// either the saved settings (and the point record, once) or, on the first
// start or with an unreadable system record, fresh defaults and a zero
// balance written out, with the first start marked done.
void record_startup(gameSystem& gs, GameLib& app);
// Its two steps as the start-up phase runs them: reading the system record
// (1: fresh state written out, first start still to be marked; 2: saved
// settings applied), and marking the first start done.
int system_record_load(gameSystem& gs, GameLib& app);
void first_start_mark(gameSystem& gs, GameLib& app);

}  // namespace game
