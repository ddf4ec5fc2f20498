// The game's one random generator and its integer geometry: whole-degree
// sine in 16.16, directions between points in whole degrees and in 4096
// steps a turn, 20.12 fixed point and the integer square root.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

struct GameLib;
struct gameSystem;
struct Wk;

inline constexpr int64_t BFIXED = 4096;  // 1.0 in 20.12

// The numbers a test gives srnd to answer, in order; a draw past their end
// answers 0 and is counted.
struct SrndScript {
  const int32_t* values = nullptr;
  size_t count = 0;
  size_t next = 0;
  int32_t overrun = 0;
};

// Seeds the generator as the game does once at start-up.
void srnd_seed(GameLib& app);
// Next random number, 0 to 2^31 - 1.
int32_t srnd(GameLib& app);

// Fills gs.sin90_tbl (entry d = sin(d degrees) x 65536, truncated).
void sin90_tbl_build(gameSystem& gs);
// Sine of `ang` whole degrees (-360 to 719) in 16.16.
int32_t sin_get(const gameSystem& gs, int32_t ang);
int32_t cos_get(const gameSystem& gs, int32_t ang);

// Direction from point 1 to point 2 in whole degrees: 0 right, 90 up.
int16_t sub_deg_get(const gameSystem& gs, GameLib& app, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// 20.12 fixed point.
int32_t fix_mul(int32_t x, int32_t y);
int32_t fix_div(int32_t x, int32_t y);
int32_t _atan(int32_t x);
int32_t _atan2(int32_t y, int32_t x);
// Direction from point 1 to point 2 in 4096 steps: 0 right, growing downward.
int32_t search_deg4096(const gameSystem& gs, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Integer square root of r (r itself below 2).
int32_t get_sqrt(int64_t r);
int32_t get_sqrt(GameLib& app, int64_t r);

// 16.16 products and quotients, distances, absolute values.
int32_t fixmul(GameLib& app, int32_t x, int32_t y);
int32_t fixdiv(GameLib& app, int32_t x, int32_t y);
int32_t get_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t sub_dis_get(GameLib& app, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t sub_dis_get_light(GameLib& app, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t abs(GameLib& app, int32_t num);
int32_t j_abs(int32_t num);
float toRadians(float f);

// The frame host's small generator over Wk.rnd_num.
int32_t gsys_srnd(Wk& wk, int32_t num);

}  // namespace game
