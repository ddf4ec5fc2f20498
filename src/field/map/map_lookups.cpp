/*
 * Answers questions about the current map mostly from the save variables in scr_hensu, reached
 * through var, and from fixed tables. Music, the next destination and the last place left are kept
 * there, so a change made here is a change to the saved state. map_chr_img_set loads the shared
 * pictures first and then hands over to map_chr_img_set2 to reset the monster entries.
 */
#include "field/map/map_lookups.h"

#include <cstddef>

#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/sound.h"
#include "data/tables/map_file_tables.h"
#include "field/puzzles/tama_draw.h"
#include "graphics/pictures.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kEmptyMonEntry = 9999;  // an empty monster picture entry

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

}  // namespace

int32_t world_map_chk(gameSystem&, GameLib&, int32_t map) {
  return map == 0 || map == 33 ? 0 : map;
}

int32_t now_world_chk(gameSystem& /*gs*/, GameLib& app) {
  const int32_t map = app.scr_hensu[save_var::kMapNumber];
  return (map >= 6 && map <= 12) || (map >= 23 && map <= 28) || map >= 31 ? 1 : 0;
}

void map_bgm_req_set(gameSystem& gs, GameLib& app) {
  const int32_t req = var(app, save_var::kMusicOverride);
  if (req <= bgm::kNone) {
    const int32_t map = var(app, save_var::kMapNumber);
    // The switch flag is tested before the map number, so it also overrides the world map's music.
    if (app.scr_flg[save_flag::kMapMusicSwitch] != 0)
      bgm_req(gs, app, bgm::kBattle);
    else if (map == 0)
      bgm_req(gs, app, bgm::kMain);
    else if (map >= 1 && map < kMapCount)
      bgm_req(gs, app, map_bgm_tbl[static_cast<size_t>(map - 1)]);
    return;
  }
  if (req == bgm::kStop)
    bgm_stop(gs, app);
  else
    bgm_req(gs, app, req);
  // Cleared after a stop as well as after a start; otherwise the request would act again on the
  // next call.
  var(app, save_var::kMusicOverride) = bgm::kNone;
}

void map_chr_img_set(gameSystem& gs, GameLib& app, int32_t map) {
  image_ptn_set_name_png(gs, app, "set", 0, {}, 0, 2, kNoPalette);
  image_ptn_set_name_png(gs, app, "set1", 12, {}, 0, 21, kNoPalette);
  tama_img_set(gs, app);
  map_chr_img_set2(gs, app, map);
}

void map_chr_img_set2(gameSystem&, GameLib& app, int32_t /*map*/) {
  for (auto& e : app.map_mon_put_dat) e.fill(kEmptyMonEntry);
  app.map_mon_use_img.fill(kEmptyMonEntry);
  // Each map's row of map_mon_png_tbl holds only its end mark: there are no
  // monster pictures to take.
}

int64_t get_map_next_dest(gameSystem&, GameLib& app) {
  // Widening through uint16_t keeps a negative variable from setting the bits of the variables
  // above it.
  auto u16 = [&](int32_t n) { return static_cast<int64_t>(static_cast<uint16_t>(var(app, n))); };
  return u16(save_var::kNewGameZero) | u16(save_var::kFieldNewGameZero) << 16 |
         u16(save_var::kFieldNewGameZero + 1) << 32;
}

void set_map_next_dest(gameSystem&, GameLib& app, int32_t next, int32_t clr) {
  constexpr int32_t kBitsPerVar = 16, kDestBits = 48;
  if (next < 0 || next >= kDestBits) return;
  const int32_t n =
      next < kBitsPerVar ? save_var::kNewGameZero : save_var::kFieldNewGameZero + next / kBitsPerVar - 1;
  // Destination 40 goes to variable 1083 + 40 / 16 - 1 = 1084, bit 40 % 16 = 8, which
  // get_map_next_dest returns as bit 32 + 8 = 40.
  const auto bit = static_cast<uint16_t>(1u << (next % kBitsPerVar));
  auto v = static_cast<uint16_t>(var(app, n));
  v = static_cast<uint16_t>(clr != 0 ? v & ~bit : v | bit);
  var(app, n) = static_cast<int16_t>(v);
}

void set_map_pos(gameSystem&, GameLib& app, int32_t n) {
  // 33 lies inside the table's range and so needs its own test; the row for n is n - 1.
  if (n == 0 || n == 33 || n < 1 || n > static_cast<int32_t>(map_pos_tbl.size())) return;
  const auto& pos = map_pos_tbl[static_cast<size_t>(n - 1)];
  var(app, save_var::kStepPosition) = static_cast<int16_t>(pos[0] * 60);
  var(app, save_var::kStepPosition + 1) = static_cast<int16_t>(pos[1] * 60);
}

}  // namespace game
