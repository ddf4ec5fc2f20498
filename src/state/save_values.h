// Value helpers of the save arrays: 32-bit values in two save variables,
// 48-bit values in three, bit sets packed into runs of shorts or bytes, and
// the byte-level copies between the arrays and record buffers.  They serve
// any short or byte array of the save layout (scr_hensu, scr_flg, their
// copies, kakin_hensu).  None of them clamps; callers apply the caps.
//
// Indexes come from scripts and save files, so every element access is
// checked: a read outside the array gives 0, a write outside changes nothing,
// a move that would leave either array copies nothing.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct GameLib;

// Two-short value: signed 32-bit, low 16 bits in sdat[n], high in sdat[n + 1].
int32_t sint_get(GameLib& app, std::span<const int16_t> sdat, int n);
void sint_set(GameLib& app, std::span<int16_t> sdat, int n, int32_t value);
// value + add, wrapping in 32-bit two's complement.
void sint_add(GameLib& app, std::span<int16_t> sdat, int n, int32_t add);
// The value minus chk (wrapping); negative when the value is below chk.
int32_t sint_cmp(GameLib& app, std::span<const int16_t> sdat, int n, int32_t chk);

// Three-short value: unsigned 48-bit, bits 0-15 in sdat[n], 16-31 in n + 1,
// 32-47 in n + 2.  Always 0 to 2^48 - 1.
int64_t slong_get(GameLib& app, std::span<const int16_t> sdat, int n);
// Stores the low 48 bits of value.
void slong_set(GameLib& app, std::span<int16_t> sdat, int n, int64_t value);
// value + add modulo 2^48 (below zero wraps to 2^48 minus the shortfall).
void slong_add(GameLib& app, std::span<int16_t> sdat, int n, int32_t add);

// Word bit set of len shorts from sdat[n]; bits numbered from 1: bit b is bit
// (b - 1) % 16 of sdat[n + (b - 1) / 16].  Bits past the set, and b below 1,
// are ignored (get gives 0).
void sint_bit_set(GameLib& app, std::span<int16_t> sdat, int n, int len, int b, int set);
int sint_bit_get(GameLib& app, std::span<const int16_t> sdat, int n, int len, int b);

// Byte bit set of len bytes from bdat[n]; bits numbered from 0: bit b is bit
// b % 8 of bdat[n + b / 8].  Bits past the set, and b below 0, are ignored.
void byte_bit_set(GameLib& app, std::span<int8_t> bdat, int n, int len, int b, int set);
int byte_bit_get(GameLib& app, std::span<const int8_t> bdat, int n, int len, int b);

// dst[dst_ofs + i] = src[src_ofs + i] for i below size (the ranges may overlap).
void data_move_byte2byte(GameLib& app, std::span<int8_t> dst, std::span<const int8_t> src, int dst_ofs,
                         int src_ofs, int size);
// dst[dst_idx + i] = the little-endian pair src[src_ofs + 2i], src[src_ofs + 2i + 1].
void data_move_byte2short(GameLib& app, std::span<int16_t> dst, std::span<const int8_t> src, int dst_idx,
                          int src_ofs, int size);
// dst[dst_ofs + 2i], dst[dst_ofs + 2i + 1] = low and high byte of src[src_idx + i].
void data_move_short2byte(GameLib& app, std::span<int8_t> dst, std::span<const int16_t> src, int dst_ofs,
                          int src_idx, int size);

// Checked access to save variable `n` (0 outside the array; writes outside
// it are dropped): a short, and a two-short value low word first.
int32_t hensu_get(const GameLib& app, int n);
void hensu_set(GameLib& app, int n, int64_t v);
int32_t hensu32_get(const GameLib& app, int n);
void hensu32_set(GameLib& app, int n, int64_t v);

}  // namespace game
