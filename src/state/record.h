// Record files: the few small files in the private files folder that hold
// everything the game keeps between runs.  Each is read and written whole.
//
//   0  savedata0   256 bytes    the system record (sys_save)
//   2-4 savedata2-4 6,000 bytes the save slots: 2,000 flag bytes, then
//   5  savedata5   6,000 bytes  the continue slot  2,000 variables low byte first
//   6  savedata6   40 bytes     the point record (kakin_hensu, 20 shorts)
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/codes/capacities.h"

namespace game {

struct GameLib;
struct gameSystem;

namespace record {
inline constexpr int kSystem = 0;
inline constexpr int kFirstSlot = 2;  // slots 0-2 are records 2-4
inline constexpr int kContinue = 5;   // the continue slot, slot number 3
inline constexpr int kPoint = 6;
inline constexpr int kSystemBytes = static_cast<int>(cap::kSystemRecord);
inline constexpr int kSlotBytes = static_cast<int>(cap::kSaveFlags + 2 * cap::kSaveVars);
inline constexpr int kPointBytes = static_cast<int>(2 * cap::kPointRecord);
inline constexpr int kAttempts = 5;
}  // namespace record

// "savedata{n}".
std::string record_file_name(int num);
// The length a record file must have, or -1 for a number that names none.
int record_length(int num);

// Writes data[0 .. len - 1] as the whole file of record `num`, in up to five
// attempts; returns len, or -1 when every attempt failed (or len does not fit
// `data`).  The file is replaced whole or not at all.
int setRecord(gameSystem& gs, GameLib& app, int num, std::span<const int8_t> data, int len);

// Reads record `num` and copies min(its length, len) bytes into `data`;
// returns the count, or -1 when it could not be read in five attempts.  A
// file of the wrong length for its record is damaged and counts as missing:
// nothing of it reaches `data`.
int getRecord(gameSystem& gs, GameLib& app, int num, std::span<int8_t> data, int len);

// Sets the start-up flags gamIniFlg, gamIniFlg2 and datLodFlg: 0 when the
// system record can be read, 1 when there are no records yet.
void initRecordStore(gameSystem& gs, GameLib& app);

// Record transfers of short arrays through the shared buffer any_buff, as
// little-endian byte pairs.  Load returns the shorts filled (0 on failure,
// leaving `dst` as it was); save returns what setRecord returns.
int data_idx_load_short(gameSystem& gs, GameLib& app, std::span<int16_t> dst, int num, int size);
int data_idx_save_short(gameSystem& gs, GameLib& app, std::span<const int16_t> src, int num, int pos,
                        int size);

// A slot record's bytes from the two save arrays and back.
void slot_record_pack(std::span<const int8_t> flg, std::span<const int16_t> hensu, std::span<int8_t> out);
void slot_record_unpack(std::span<const int8_t> in, std::span<int8_t> flg, std::span<int16_t> hensu);

}  // namespace game
