// Every record write of the game with the disk refusing or the process dying
// at each step of the write: the first start, a new game, a settings change,
// a save to a slot, the continue save and the point balance.  Whatever is
// left on disk is each record's old bytes whole or its new bytes whole, and
// the next start loads it (title summaries, continue, game_load, points) or
// treats it as missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/game_lib.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "state/point_record.h"
#include "state/record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/headless_game.h"
#include "support/test_support.h"
#include "ui/screens/title.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Game = test::HeadlessGame;
// Each record's file, or nothing where there is none.
using Disk = std::map<int, std::optional<Bytes>>;

constexpr int kDied = 3;
constexpr int kRecords[] = {0, 2, 3, 4, 5, 6};

enum class Fault {
  None,
  // The process dies inside the chosen write:
  DieHalfWritten,   // with half of the temporary file on disk
  DieBeforeRename,  // with the whole temporary file, before the rename
  DieAfterRename,   // after the rename, before the folder is synced
  // The disk refuses every attempt at the chosen record:
  OpenFails,        // the temporary file cannot be made
  WriteFails,       // the disk is full
  SyncFails,        // the written bytes cannot be made durable
  RenameFails,      // the temporary cannot replace the record
  FolderSyncFails,  // the rename cannot be made durable
};

const char* const kFaultNames[] = {
    "none",        "die half written", "die before rename", "die after rename", "open fails",
    "write fails", "sync fails",       "rename fails",      "folder sync fails"};

const char* fault_name(Fault f) {
  return kFaultNames[static_cast<int>(f)];
}

bool dies(Fault f) {
  return f == Fault::DieHalfWritten || f == Fault::DieBeforeRename || f == Fault::DieAfterRename;
}

// The save folder, with a fault at a chosen write.
struct FaultyDisk : game::platform::FolderStorage {
  using FolderStorage::FolderStorage;
  Fault fault = Fault::None;
  int die_in = -1;      // the write, counted from 0, that the process dies in
  std::string refused;  // the record whose every write the disk refuses
  struct Write {
    std::string name;
    Bytes bytes;
    bool ok;
  };
  std::vector<Write> log;

  bool write(std::string_view name, std::span<const uint8_t> data) override {
    // In the way of every attempt: a folder where the temporary file goes,
    // or a temporary that leads to a full disk.
    const fs::path temporary = dir() / (std::string(name) + ".tmp");
    if (name == refused && fault == Fault::OpenFails && !fs::exists(temporary))
      fs::create_directory(temporary);
    if (name == refused && fault == Fault::WriteFails && !fs::exists(fs::symlink_status(temporary)))
      fs::create_symlink("/dev/full", temporary);
    log.push_back({std::string(name), Bytes(data.begin(), data.end()), false});
    log.back().ok = FolderStorage::write(name, data);
    return log.back().ok;
  }

 protected:
  bool dying() const { return static_cast<int>(log.size()) - 1 == die_in; }
  bool refusing() const { return !log.empty() && log.back().name == refused; }
  bool sync_file(const fs::path& tmp) override {
    if (dying() && fault == Fault::DieHalfWritten) {
      // The disk as a death part-way through writing the temporary leaves it.
      fs::resize_file(tmp, fs::file_size(tmp) / 2);
      std::_Exit(kDied);
    }
    if (dying() && fault == Fault::DieBeforeRename) std::_Exit(kDied);
    return !(refusing() && fault == Fault::SyncFails);
  }
  bool sync_folder() override {
    if (dying() && fault == Fault::DieAfterRename) std::_Exit(kDied);
    return !(refusing() && fault == Fault::FolderSyncFails);
  }
};

std::optional<Bytes> file_bytes(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Disk snapshot(const fs::path& dir) {
  Disk d;
  for (int num : kRecords) d[num] = file_bytes(dir / game::record_file_name(num));
  return d;
}

std::string describe(const std::optional<Bytes>& b) {
  return b ? std::to_string(b->size()) + " bytes" : "no file";
}

// The records on disk are those of `want`, byte for byte.
void expect_disk(const fs::path& dir, const Disk& want) {
  const Disk got = snapshot(dir);
  for (int num : kRecords) {
    EXPECT_TRUE(got.at(num) == want.at(num))
        << game::record_file_name(num) << ": " << describe(got.at(num)) << ", wanted "
        << describe(want.at(num)) << (got.at(num) && want.at(num) ? " that differ" : "");
  }
}

int record_number(const std::string& name) {
  for (int num : kRecords) {
    if (game::record_file_name(num) == name) return num;
  }
  return -1;
}

void start(Game& g) {
  game::sys_save_defaults(g.app());
  game::record_startup(g.gs(), g.app());
}

void set_gold(Game& g, int32_t gold) {
  game::sint_set(g.app(), g.app().scr_hensu, game::save_var::kGold, gold);
}

// A game played before: three slots saved with 1,111 gold and 100 points,
// no continue slot yet.
void play_before(const fs::path& dir) {
  fs::create_directories(dir);
  Game g(std::make_unique<game::platform::FolderStorage>(dir));
  start(g);
  game::game_data_init(g.gs(), g.app());
  set_gold(g, 1111);
  game::kakin_dat_set(g.gs(), g.app(), 100, true);
  for (int slot = 0; slot < 3; ++slot) ASSERT_GT(game::game_save(g.gs(), g.app(), 60'000, slot), 0);
}

// Slot 0 taken up again, now with 2,222 gold and 200 points.
void play_on(Game& g) {
  start(g);
  ASSERT_TRUE(game::game_load(g.gs(), g.app(), 0));
  set_gold(g, 2222);
  game::kakin_dat_set(g.gs(), g.app(), 200, false);
}

struct Scenario {
  const char* name;
  bool played_before;  // false: no records yet
  void (*prepare)(Game&);
  int (*act)(Game&);  // the write; what the game reports of it, 0 where it reports nothing
  int reported;       // the record whose failure the result shows, or -1
};

const Scenario kScenarios[] = {
    {"FirstStart", false, [](Game&) {},
     [](Game& g) {
       start(g);
       return 0;
     },
     -1},
    {"NewGame", true,
     [](Game& g) {
       start(g);
       g.app().sys_save[game::sys_byte::kDifficulty] = 3;  // the last game was on the hardest
       game::sys_save_write(g.gs(), g.app());
     },
     [](Game& g) {
       game::game_data_init(g.gs(), g.app());
       return 0;
     },
     -1},
    {"SettingsChange", true, start,
     [](Game& g) {
       g.app().sys_save[game::sys_byte::kMusicVolume] = 80;
       return game::sys_save_write(g.gs(), g.app());
     },
     game::record::kSystem},
    {"SaveToASlot", true, play_on, [](Game& g) { return game::game_save(g.gs(), g.app(), 90'000, 1); },
     game::record::kFirstSlot + 1},
    {"ContinueSave", true, play_on, [](Game& g) { return game::game_save(g.gs(), g.app(), 90'000, 3); },
     game::record::kContinue},
    {"PointBalance", true, start,
     [](Game& g) {
       game::kakin_point_add(g.gs(), g.app(), 50, 0);
       return 0;
     },
     -1},
};

void PrintTo(const Scenario& sc, std::ostream* os) {
  *os << sc.name;
}

// What one run of a scenario left.
struct Outcome {
  Disk old;  // the records just before the write
  std::vector<FaultyDisk::Write> log;
  int result = 0;
};

class SaveCrash : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    if (GetParam().played_before) play_before(tmp / "before");
  }

  // Runs the scenario on a copy of the records played before, in a folder
  // of its own, with `fault` at write `die_in` or at every write of `refused`.
  Outcome run(const fs::path& dir, Fault fault, int die_in = -1, const std::string& refused = "") {
    const Scenario& sc = GetParam();
    Outcome r;
    if (sc.played_before) {
      fs::copy(tmp / "before", dir, fs::copy_options::recursive);
    } else {
      fs::create_directories(dir);
    }
    auto owned = std::make_unique<FaultyDisk>(dir);
    FaultyDisk* disk = owned.get();
    Game g(std::move(owned));
    sc.prepare(g);
    if (fault == Fault::RenameFails) {  // a folder in the record's place
      fs::remove(dir / refused);
      fs::create_directory(dir / refused);
    }
    r.old = snapshot(dir);
    disk->log.clear();
    disk->fault = fault;
    disk->die_in = die_in;
    disk->refused = refused;
    if (dies(fault)) {
      GTEST_FLAG_SET(death_test_style, "fast");
      EXPECT_EXIT(sc.act(g), ::testing::ExitedWithCode(kDied), "");
    } else {
      r.result = sc.act(g);
    }
    r.log = disk->log;
    return r;
  }

  test::TempDir tmp;
};

int16_t short_at(const Bytes& b, size_t at) {
  return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

// The gold of a slot record, and the balance of a point record.
int32_t gold_of(Game& g, const Bytes& slot) {
  std::vector<int16_t> hensu(2000);
  for (size_t i = 0; i < hensu.size(); ++i) hensu[i] = short_at(slot, 2000 + 2 * i);
  return game::sint_get(g.app(), hensu, game::save_var::kGold);
}
int32_t balance_of(Game& g, const Bytes& points) {
  std::vector<int16_t> kakin(20);
  for (size_t i = 0; i < kakin.size(); ++i) kakin[i] = short_at(points, 2 * i);
  return game::sint_get(g.app(), kakin, 0);
}

// A new game on the folder loads each record as `want` holds it, or treats
// it as missing, and a temporary left behind stands in no one's way.
void expect_next_start(const fs::path& dir, const Disk& want) {
  Game h(std::make_unique<game::platform::FolderStorage>(dir));
  auto& gs = h.gs();
  auto& app = h.app();
  start(h);

  const auto& sys = want.at(game::record::kSystem);
  const bool settings = sys && (*sys)[game::sys_byte::kFirstStartDone] != 0;
  for (int i = 0; i < game::record::kSystemBytes; ++i) {
    if (!settings || i == game::sys_byte::kPointRecordRead) continue;
    EXPECT_EQ(app.sys_save[static_cast<size_t>(i)], static_cast<int8_t>((*sys)[static_cast<size_t>(i)]))
        << "system record byte " << i;
  }
  if (!settings) {
    EXPECT_EQ(app.sys_save[game::sys_byte::kMusicVolume], 50) << "fresh settings";
    EXPECT_EQ(app.sys_save[game::sys_byte::kFirstStartDone], 1);
  }

  game::title_menu_setup(gs, app);
  for (int s = 0; s < 3; ++s) {
    const auto& slot = want.at(game::record::kFirstSlot + s);
    const auto& sum = app.sav_tmp_dat[static_cast<size_t>(s)];
    ASSERT_EQ(sum[0] != 0, slot.has_value()) << "summary of slot " << s;
    if (!slot) continue;
    EXPECT_EQ(sum[6], short_at(*slot, 2000 + 2 * game::save_var::kGold)) << "gold of slot " << s;
    EXPECT_EQ(sum[7], short_at(*slot, 2000 + 2 * (game::save_var::kGold + 1)));
  }
  const auto& cont = want.at(game::record::kContinue);
  const bool continue_known = settings && (*sys)[game::sys_byte::kContinueExists] != 0;
  EXPECT_EQ(app.selNum == 6, continue_known && cont.has_value()) << "CONTINUE offered";

  for (int s = 0; s < 4; ++s) {
    const auto& slot = want.at(game::record::kFirstSlot + s);
    ASSERT_EQ(game::game_load(gs, app, s), slot.has_value()) << "load of slot " << s;
    if (slot) {
      EXPECT_EQ(game::sint_get(app, app.scr_hensu, game::save_var::kGold), gold_of(h, *slot));
    }
  }
  const auto& points = want.at(game::record::kPoint);
  app.kakin_hensu.fill(0);
  game::kakin_dat_read(gs, app);
  EXPECT_EQ(game::kakin_dat_get(app), points ? balance_of(h, *points) : 0) << "point balance";

  for (int num : kRecords) {
    const fs::path left = dir / (game::record_file_name(num) + ".tmp");
    if (!fs::exists(left)) continue;
    std::vector<int8_t> bytes(static_cast<size_t>(game::record_length(num)), 7);
    EXPECT_EQ(game::setRecord(gs, app, num, bytes, static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()))
        << "a write past the leftover " << left.filename();
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(file_bytes(dir / game::record_file_name(num)), Bytes(bytes.size(), 7));
  }
}

// The writes of the scenario when nothing fails; each record it writes ends
// up different from before, or the checks below could not tell the two.
std::vector<FaultyDisk::Write> writes_without_fault(const Outcome& r) {
  Disk last = r.old;
  for (const auto& w : r.log) {
    EXPECT_TRUE(w.ok) << w.name;
    last[record_number(w.name)] = w.bytes;
  }
  for (const auto& w : r.log)
    EXPECT_FALSE(last.at(record_number(w.name)) == r.old.at(record_number(w.name))) << w.name;
  EXPECT_FALSE(r.log.empty());
  return r.log;
}

TEST_P(SaveCrash, DyingInAnyWriteLeavesEachRecordOldOrNewWhole) {
  const auto writes = writes_without_fault(run(tmp / "ref", Fault::None));
  int n = 0;
  for (int k = 0; k < static_cast<int>(writes.size()); ++k) {
    for (Fault f : {Fault::DieHalfWritten, Fault::DieBeforeRename, Fault::DieAfterRename}) {
      SCOPED_TRACE("write " + std::to_string(k) + " (" + writes[static_cast<size_t>(k)].name +
                   "): " + fault_name(f));
      const fs::path dir = tmp / ("died" + std::to_string(n++));
      Outcome r = run(dir, f, k);
      Disk want = r.old;
      for (int i = 0; i < k + (f == Fault::DieAfterRename ? 1 : 0); ++i) {
        const auto& w = writes[static_cast<size_t>(i)];
        want[record_number(w.name)] = w.bytes;
      }
      expect_disk(dir, want);
      expect_next_start(dir, want);
    }
  }
}

TEST_P(SaveCrash, ARefusedWriteIsReportedAndKeepsTheOldRecord) {
  const auto writes = writes_without_fault(run(tmp / "ref", Fault::None));
  std::set<std::string> names;
  for (const auto& w : writes) names.insert(w.name);
  int n = 0;
  for (const auto& name : names) {
    for (Fault f : {Fault::OpenFails, Fault::WriteFails, Fault::SyncFails, Fault::RenameFails,
                    Fault::FolderSyncFails}) {
      SCOPED_TRACE(name + ": " + fault_name(f));
      const fs::path dir = tmp / ("refused" + std::to_string(n++));
      Outcome r = run(dir, f, -1, name);
      Disk want = r.old;
      for (const auto& w : r.log) {
        EXPECT_EQ(w.ok, w.name != name) << "write of " << w.name << " reported as done";
        // A rename that went through stands, though the write failed.
        if (w.ok || (w.name == name && f == Fault::FolderSyncFails)) want[record_number(w.name)] = w.bytes;
      }
      if (GetParam().reported == record_number(name)) {
        EXPECT_LT(r.result, 0) << "the game saw the failure";
      }
      expect_disk(dir, want);
      const fs::path temporary = dir / (name + ".tmp");
      if (f == Fault::OpenFails) {
        EXPECT_TRUE(fs::is_directory(temporary));
        fs::remove(temporary);
      }
      for (int num : kRecords)
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / (game::record_file_name(num) + ".tmp"))))
            << "a failed write cleans up its temporary file";
      expect_next_start(dir, want);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRecordWrite, SaveCrash, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
