// Record files: whole-file transfers with retries, damaged files, and the
// records' part of the start-up.
#include "state/record.h"

#include <gtest/gtest.h>

#include "base/host.h"
#include "platform/headless/headless.h"
#include "state/new_game.h"
#include "state/point_record.h"
#include "state/save_check.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/headless_game.h"
#include "support/test_support.h"

namespace {

using game::platform::MemoryStorage;

// A game on headless storage, in memory or in a folder.
using Game = test::HeadlessGame;

TEST(Record, SlotRecordRoundTripsByteForByte) {
  Game g;
  auto& app = g.app();
  // Both patterns run past the range of their type and wrap, so negative values and both bytes of
  // a short are covered. Variable 3 is 99 - 30000 = -29901, or 0x8B33, which puts 0x33 at byte
  // 2006 and 0x8B at byte 2007.
  for (int i = 0; i < 2000; ++i) {
    app.scr_flg[i] = static_cast<int8_t>(i * 7 - 100);
    app.scr_hensu[i] = static_cast<int16_t>(i * 33 - 30000);
  }
  std::vector<int8_t> bytes(game::record::kSlotBytes);
  // A slot is 2,000 flag bytes followed by 2,000 shorts of two bytes, 6,000 in all. Variable n
  // therefore starts at byte 2000 + 2 * n.
  game::slot_record_pack(app.scr_flg, app.scr_hensu, bytes);
  ASSERT_EQ(game::setRecord(g.gs(), app, 2, bytes, game::record::kSlotBytes), 6000);

  const auto& file = g.mem->files.at("savedata2");
  ASSERT_EQ(file.size(), 6000u);
  EXPECT_EQ(static_cast<int8_t>(file[5]), app.scr_flg[5]);  // flags first, as signed bytes
  EXPECT_EQ(file[2000 + 2 * 3],
            static_cast<uint8_t>(app.scr_hensu[3] & 0xFF));  // then shorts, low byte first
  EXPECT_EQ(file[2000 + 2 * 3 + 1], static_cast<uint8_t>(static_cast<uint16_t>(app.scr_hensu[3]) >> 8));

  std::vector<int8_t> back(6000);
  ASSERT_EQ(game::getRecord(g.gs(), app, 2, back, 6000), 6000);
  EXPECT_EQ(back, bytes);
  auto flg = app.scr_flg;
  auto hensu = app.scr_hensu;
  // Cleared first, so that an unpack which skipped an entry could not pass on the values still
  // standing there.
  app.scr_flg.fill(0);
  app.scr_hensu.fill(0);
  game::slot_record_unpack(back, app.scr_flg, app.scr_hensu);
  EXPECT_EQ(app.scr_flg, flg);
  EXPECT_EQ(app.scr_hensu, hensu);

  // Variable 0 from bytes 2,000 and 2,001.
  back[2000] = 0x2C;
  back[2001] = 0x01;
  game::slot_record_unpack(back, app.scr_flg, app.scr_hensu);
  EXPECT_EQ(app.scr_hensu[0], 300);
}

TEST(Record, WritesTryFiveTimes) {
  Game g;
  std::vector<int8_t> sys(256, 3);
  // failing_writes is how many of the coming writes fail. Four leave the fifth try to succeed;
  // five use up every try, and setRecord gives -1 without a sixth.
  g.mem->failing_writes = 4;
  EXPECT_EQ(game::setRecord(g.gs(), g.app(), 0, sys, 256), 256);
  EXPECT_EQ(g.mem->writes_tried, 5);

  g.mem->writes_tried = 0;
  g.mem->failing_writes = 5;
  std::vector<int8_t> other(256, 9);
  EXPECT_EQ(game::setRecord(g.gs(), g.app(), 0, other, 256), -1);
  EXPECT_EQ(g.mem->writes_tried, 5);
  EXPECT_EQ(g.mem->files.at("savedata0")[0], 3) << "the failed write left the old record";
}

TEST(Record, DamagedOrMissingRecordsReadAsMissing) {
  Game g;
  struct Case {
    int num;
    size_t file_size;  // 0: no file
    int result;
  };
  // The exact length decides whether a record counts: 256 bytes for record 0, 6,000 for a slot and
  // 40 for record 6. One byte too many is as bad as one too few.
  const Case cases[] = {
      {2, 6000, 6000}, {2, 5999, -1}, {2, 6001, -1}, {2, 0, -1},    {0, 256, 256},
      {0, 100, -1},    {6, 40, 40},   {6, 41, -1},   {5, 3000, -1},
  };
  for (const auto& c : cases) {
    g.mem->files.clear();
    if (c.file_size) g.mem->files[game::record_file_name(c.num)] = std::vector<uint8_t>(c.file_size, 0x11);
    // The buffer is larger than records 0 and 6, so a good read must return the record's own
    // length and not the capacity. The 77s show whether a refused read touched it.
    std::vector<int8_t> dst(6000, 77);
    EXPECT_EQ(game::getRecord(g.gs(), g.app(), c.num, dst, static_cast<int>(dst.size())), c.result)
        << c.num << " " << c.file_size;
    if (c.result < 0) {
      EXPECT_EQ(std::count(dst.begin(), dst.end(), 77), 6000) << "nothing applied";
    }
  }
  // A capacity smaller than the record takes its first bytes.
  g.mem->files["savedata0"] = std::vector<uint8_t>(256, 0xFE);
  std::vector<int8_t> small(10, 0);
  // The length check concerns the file, which has its full 256 bytes, and not the 10 bytes asked
  // for.
  EXPECT_EQ(game::getRecord(g.gs(), g.app(), 0, small, 10), 10);
  EXPECT_EQ(small[9], -2);
}

TEST(Record, ShortsGoThroughTheSharedBuffer) {
  Game g;
  auto& app = g.app();
  game::sint_set(app, app.kakin_hensu, 0, 70000);
  app.kakin_hensu[19] = -1;
  // Saving returns bytes and loading returns shorts, hence 40 here and 20 below for the same
  // record. 70000 is 0x11170, so the low short is 0x1170 and the high short, at bytes 2 and 3, is
  // 1.
  ASSERT_EQ(game::data_idx_save_short(g.gs(), app, app.kakin_hensu, 6, 0, 20), 40);
  const auto& f = g.mem->files.at("savedata6");
  EXPECT_EQ(f[0], 70000 & 0xFF);
  EXPECT_EQ(f[2], 1);
  EXPECT_EQ(f[39], 0xFF);

  app.kakin_hensu.fill(5);
  EXPECT_EQ(game::data_idx_load_short(g.gs(), app, app.kakin_hensu, 6, 40), 20);
  EXPECT_EQ(game::sint_get(app, app.kakin_hensu, 0), 70000);
  EXPECT_EQ(app.kakin_hensu[19], -1);

  g.mem->files.clear();
  app.kakin_hensu.fill(5);
  EXPECT_EQ(game::data_idx_load_short(g.gs(), app, app.kakin_hensu, 6, 40), 0);
  EXPECT_EQ(app.kakin_hensu[0], 5) << "a failed read leaves the shorts";
  // Starting at short 10, a run of 20 would end at 30, beyond the 20 shorts there are.
  EXPECT_EQ(game::data_idx_save_short(g.gs(), app, app.kakin_hensu, 6, 10, 20), -1) << "past the array";
}

TEST(Record, CrashBeforeTheRenameKeepsTheOldRecord) {
  test::TempDir dir;
  // A disk whose writes die between the temporary file and the rename.
  struct DyingStorage : game::platform::FolderStorage {
    using FolderStorage::FolderStorage;
    bool die = false;
    bool sync_file(const std::filesystem::path&) override {
      // _Exit ends the process without destructors or exit handlers, so nothing gets a chance to
      // finish the write or tidy up the temporary file.
      if (die) std::_Exit(3);
      return true;
    }
  };
  auto st = std::make_unique<DyingStorage>(dir / "saves");
  // The game takes ownership of the storage below; this plain pointer stays usable as long as g
  // lives.
  DyingStorage* dying = st.get();
  std::string why;
  ASSERT_TRUE(st->prepare(why));
  Game g(std::move(st));
  std::vector<int8_t> old_bytes(6000, 1), new_bytes(6000, 2);
  ASSERT_EQ(game::setRecord(g.gs(), g.app(), 3, old_bytes, 6000), 6000);

  // The child forks from here and dies inside the write, in this folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        dying->die = true;
        game::setRecord(g.gs(), g.app(), 3, new_bytes, 6000);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_TRUE(std::filesystem::exists(dir / "saves/savedata3.tmp")) << "it died after the temporary file";

  std::vector<int8_t> back(6000);
  ASSERT_EQ(game::getRecord(g.gs(), g.app(), 3, back, 6000), 6000);
  EXPECT_EQ(back, old_bytes);
}

TEST(RecordStartup, FirstStartWritesDefaultsAndAZeroBalance) {
  Game g;
  auto& app = g.app();
  // The defaults must be in place first, since record_startup writes them out when it finds no
  // system record.
  game::sys_save_defaults(app);  // as the start-up chain leaves them
  game::record_startup(g.gs(), app);
  EXPECT_TRUE(app.gamIniFlg2) << "no records yet";
  EXPECT_FALSE(app.gamIniFlg) << "cleared once the fresh state is made";
  EXPECT_EQ(app.datLodFlg, 1);
  const auto& sys = g.mem->files.at("savedata0");
  ASSERT_EQ(sys.size(), 256u);
  EXPECT_EQ(sys[game::sys_byte::kFirstStartDone], 1);
  EXPECT_EQ(sys[game::sys_byte::kMusicVolume], 50);
  EXPECT_EQ(sys[game::sys_byte::kThirdVolume], 75);
  EXPECT_EQ(sys[game::sys_byte::kPadOpacity], 100);
  EXPECT_EQ(g.mem->files.at("savedata6"), std::vector<uint8_t>(40, 0));

  // The next start reads the settings back, and the point record once.
  Game next;
  next.mem->files = g.mem->files;
  // Each value differs from what a first start writes, so it can only have come from the files.
  // The offset is stored low byte first, 0x34 then 0x12 for 0x1234, and volume 80 becomes 80 / 100
  // = 0.8.
  next.mem->files["savedata0"][game::sys_byte::kMusicVolume] = 80;
  next.mem->files["savedata0"][game::sys_byte::kPadOffsetX] = 0x34;
  next.mem->files["savedata0"][game::sys_byte::kPadOffsetX + 1] = 0x12;
  next.mem->files["savedata6"][0] = 123;
  game::sys_save_defaults(next.app());
  game::record_startup(next.gs(), next.app());
  EXPECT_FALSE(next.app().gamIniFlg);
  EXPECT_EQ(next.app().sys_save[game::sys_byte::kMusicVolume], 80);
  EXPECT_FLOAT_EQ(next.gs().shared_data->sound_main_vol, 0.8f);
  EXPECT_EQ(next.gs().shared_data->key_disp_ofs[0].ofsX, 0x1234);
  EXPECT_EQ(game::kakin_dat_get(next.app()), 123);
  EXPECT_EQ(next.mem->files.at("savedata0")[game::sys_byte::kPointRecordRead], 1);
}

TEST(RecordStartup, DamagedSystemRecordFallsBackToDefaultsAndKeepsPoints) {
  Game g;
  // Had any of these bytes been applied, the music volume would read 1 instead of 50. The point
  // record is a separate file judged by itself, so its 42 points survive the fallback.
  g.mem->files["savedata0"] = std::vector<uint8_t>(100, 1);  // cut short
  g.mem->files["savedata6"] = std::vector<uint8_t>(40, 0);
  g.mem->files["savedata6"][0] = 42;
  game::sys_save_defaults(g.app());
  game::record_startup(g.gs(), g.app());
  EXPECT_EQ(g.mem->files.at("savedata0").size(), 256u);
  EXPECT_EQ(g.app().sys_save[game::sys_byte::kMusicVolume], 50);
  EXPECT_EQ(game::kakin_dat_get(g.app()), 42);
}

TEST(PointRecord, BalanceIsCappedAndWritten) {
  Game g;
  auto& app = g.app();
  game::kakin_dat_set(g.gs(), app, 99980, false);
  // 99,980 + 50 would be 100,030 and is cut to 99,999. A last argument of 0 applies and writes the
  // points at once; with 1 they wait for kakin_point_add_ctrl.
  game::kakin_point_add(g.gs(), app, 50, 0);
  EXPECT_EQ(game::kakin_dat_get(app), 99999);
  std::vector<int16_t> on_disk(20);
  ASSERT_EQ(game::data_idx_load_short(g.gs(), app, on_disk, 6, 40), 20);
  EXPECT_EQ(game::sint_get(app, on_disk, 0), 99999);

  game::kakin_dat_set(g.gs(), app, 10, false);
  game::kakin_point_add(g.gs(), app, 5, 1);  // waits for the next step
  EXPECT_EQ(game::kakin_dat_get(app), 10);
  game::kakin_point_add_ctrl(g.gs(), app);
  EXPECT_EQ(game::kakin_dat_get(app), 15);
  // The waiting amount was used up by the first step, so a second one must not add the 5 again.
  game::kakin_point_add_ctrl(g.gs(), app);
  EXPECT_EQ(game::kakin_dat_get(app), 15);
}

TEST(SaveCheck, PartyOrderOutOfRangeBecomesEmpty) {
  Game g;
  auto& h = g.app().scr_hensu;
  // Repairing everything else beforehand makes the count below cover the party alone. Characters 0
  // to 7 are valid and -1 is already an empty slot, so the three repairs are 8, -2 and 32767.
  game::save_data_check(g.app());  // an all-zero record has more to repair than the party
  const int16_t loaded[6] = {0, 7, -1, 8, -2, 32767};
  for (int i = 0; i < 6; ++i) h[game::save_var::kPartyOrder + i] = loaded[i];
  EXPECT_EQ(game::save_data_check(g.app()), 3);
  const int16_t want[6] = {0, 7, -1, -1, -1, -1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(h[game::save_var::kPartyOrder + i], want[i]) << i;
  EXPECT_EQ(game::save_data_check(g.app()), 0);
}

TEST(SaveCheck, ALoadedSlotIsCheckedBeforeTheGameSeesIt) {
  Game g;
  std::vector<uint8_t> slot(6000, 0);
  auto put_var = [&](int n, int16_t v) {
    slot[static_cast<size_t>(2000 + 2 * n)] = static_cast<uint8_t>(v & 0xFF);
    slot[static_cast<size_t>(2001 + 2 * n)] = static_cast<uint8_t>((v >> 8) & 0xFF);
  };
  // A zero in the party order means character 0, not an empty slot, so all six are emptied before
  // the first two are filled.
  for (int i = 0; i < 6; ++i) put_var(game::save_var::kPartyOrder + i, -1);
  put_var(game::save_var::kPartyOrder, 2);
  put_var(game::save_var::kPartyOrder + 1, 42);  // no such character
  put_var(game::save_var::kWeapon + 2, 300);     // a jewel in the weapon slot
  g.mem->files["savedata2"] = slot;
  // Save slot 0 is kept in record 2, because record 0 holds the system settings.
  game::game_load(g.gs(), g.app(), 0);
  const auto& h = g.app().scr_hensu;
  EXPECT_EQ(h[game::save_var::kPartyOrder], 2);
  EXPECT_EQ(h[game::save_var::kPartyOrder + 1], -1);
  EXPECT_EQ(h[game::save_var::kWeapon + 2], -1);
}

}  // namespace
