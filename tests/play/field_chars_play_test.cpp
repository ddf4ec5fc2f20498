// The first map's creation list builds its field characters at the map
// load: the player and the guide stand where the list puts them, and the
// warp to the town is in the warp table.
#include <gtest/gtest.h>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "support/play.h"

namespace {

namespace pha = game::pha;

TEST(FieldCharsPlay, TheFirstMapsCreationListPlacesItsCharactersAndWarp) {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  test::Play p(std::move(o));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  p.app().scr_hensu[299] = 0;
  p.app().gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 100));
  // The map opens with a message; the list is applied at the first yield
  // after it is read.
  p.run(120, "20 tap 480 320\n50 tap 480 320\n80 tap 480 320\n");
  const auto& a = p.app();
  EXPECT_GT(a.eveChrCnt, 0);
  const int ply = a.plyIdx;
  EXPECT_TRUE(game::gchr_chk_life(*p.host.gs, p.app(), ply));
  EXPECT_EQ(a.gchr_x[static_cast<size_t>(ply)] % 15, 0);
  EXPECT_EQ(a.gchr_y[static_cast<size_t>(ply)] % 15, 0);
  EXPECT_EQ(a.scr_hensu[294], a.gchr_x[static_cast<size_t>(ply)]);
  EXPECT_EQ(a.gchr_make_x[0], 26 * 60);
  EXPECT_EQ(a.gchr_make_y[0], 191 * 60);
  EXPECT_EQ(a.gchr_image_num[3], 12);
  EXPECT_EQ(a.gchr_x[3], 28 * 60);
  EXPECT_EQ(a.gchr_flg[3] & 0x40, 0x40) << "think preset 1";
  ASSERT_GE(a.worp_chr_cnt, 1);
  EXPECT_EQ(a.worp_flg[0], 1);
  EXPECT_EQ(a.worp_x[0], 36 * 60);
  EXPECT_EQ(a.worp_para_cnt[0], 4);
  EXPECT_EQ(a.worp_para[0][3], 4) << "the town: map 1, place 0";
  EXPECT_EQ(a.worp_chr_idx, 4) << "the warp marker";
}

}  // namespace
