// Resource folders and private-file storage.
#include "platform/stores.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

using game::platform::FolderResources;
using game::platform::FolderStorage;
using game::platform::MemoryStorage;
using game::platform::ResKind;

// Names are judged as text alone, with no folder behind them. Forward slashes between non-empty
// parts are accepted, so cha/cha00 passes. An empty part fails, whether from a doubled or trailing
// slash, and so do a leading slash, a backslash, a colon and a part that is one or two dots. a/./b
// is refused even though it would resolve inside the store.
TEST(ResourceNames, NothingLeavesTheStore) {
  struct Case {
    const char* name;
    bool ok;
  };
  const Case cases[] = {
      {"mstr_000", true},     {"font/ume-tgc5_0", true}, {"cha/cha00", true},  {"", false},
      {"/etc/passwd", false}, {"../secret", false},      {"a/../../b", false}, {"a/./b", false},
      {"a\\b", false},        {"a//b", false},           {"a/", false},        {"c:x", false},
      {"..", false},
  };
  for (const auto& c : cases) EXPECT_EQ(game::platform::resource_name_ok(c.name), c.ok) << c.name;
}

TEST(FolderResources, FindsEachKindByItsEndingsAndStaysInside) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "res/font");
  test::write_file(dir / "res/data1.bin", "abc");
  // Ten bytes: four digits, a tab, four digits and a newline, which the size check below counts
  // on.
  test::write_file(dir / "res/sjis.txt", "8140\t3000\n");
  test::write_file(dir / "res/title.png", "PNG!");
  test::write_file(dir / "res/font/f_0.ttf", "font");
  // Placed beside res, so the refusal of ../outside below can't be put down to a missing file.
  test::write_file(dir / "outside.bin", "secret");
  FolderResources res(dir / "res");

  EXPECT_EQ(res.size(ResKind::Data, "data1"), 3);
  // Data is found under more than one ending: data1 is a .bin and sjis a .txt.
  EXPECT_EQ(res.size(ResKind::Data, "sjis"), 10);
  EXPECT_EQ(res.size(ResKind::Image, "title"), 4);
  EXPECT_EQ(res.size(ResKind::Data, "title"), -1) << "a picture is not a data file";
  EXPECT_EQ(res.size(ResKind::Font, "font/f_0"), 4);
  EXPECT_EQ(res.size(ResKind::Data, "../outside"), -1);
  EXPECT_EQ(res.size(ResKind::Data, "font"), -1) << "a folder is not a resource";

  std::vector<uint8_t> small(2, 0xEE), fits(3);
  // A buffer too short for the whole resource gives -2, apart from the -1 of a name not found; two
  // bytes can't hold the three of data1.
  EXPECT_EQ(res.read(ResKind::Data, "data1", small), -2);
  EXPECT_EQ(small, (std::vector<uint8_t>{0xEE, 0xEE})) << "a refused read changes nothing";
  EXPECT_EQ(res.read(ResKind::Data, "data1", fits), 3);
  EXPECT_EQ(fits, (std::vector<uint8_t>{'a', 'b', 'c'}));

  std::vector<uint8_t> all;
  EXPECT_TRUE(res.read_all(ResKind::Image, "title", all));
  EXPECT_EQ(all.size(), 4u);
  EXPECT_FALSE(res.read_all(ResKind::Image, "nothing", all));
  // The vector still held the four bytes of title, so a failed read_all must empty it.
  EXPECT_TRUE(all.empty());
}

TEST(FolderStorage, WritesWholeFilesAndKeepsTheOldOneOnFailure) {
  test::TempDir dir;
  FolderStorage st(dir / "saves");
  std::string why;
  ASSERT_TRUE(st.prepare(why)) << why;
  EXPECT_EQ(st.folder().back(), '/');

  const std::vector<uint8_t> first{1, 2, 3}, second{9, 9};
  ASSERT_TRUE(st.write("savedata2", first));
  std::vector<uint8_t> got;
  ASSERT_TRUE(st.read("savedata2", got));
  EXPECT_EQ(got, first);

  // A write that cannot complete leaves the previous file as it was.
  std::filesystem::create_directory(dir / "saves/savedata2.tmp");
  EXPECT_FALSE(st.write("savedata2", second));
  ASSERT_TRUE(st.read("savedata2", got));
  EXPECT_EQ(got, first);
  // Without this the next write would be blocked in the same way.
  std::filesystem::remove(dir / "saves/savedata2.tmp");

  ASSERT_TRUE(st.write("savedata2", second));
  ASSERT_TRUE(st.read("savedata2", got));
  EXPECT_EQ(got, second);
  EXPECT_FALSE(std::filesystem::exists(dir / "saves/savedata2.tmp"));

  EXPECT_TRUE(st.remove("savedata2"));
  EXPECT_FALSE(st.exists("savedata2"));
  EXPECT_FALSE(st.read("savedata2", got));
}

// Stricter than resource names: a/b is refused here, since a save can't sit in a subfolder.
TEST(FolderStorage, NamesAreOneFileInsideTheFolder) {
  test::TempDir dir;
  FolderStorage st(dir / "saves");
  std::string why;
  ASSERT_TRUE(st.prepare(why));
  const uint8_t b = 1;
  for (const char* bad : {"../escape", "/tmp/x", "a/b", "a\\b", "..", ""}) {
    EXPECT_FALSE(st.write(bad, std::span<const uint8_t>(&b, 1))) << bad;
  }
  // Where ../escape would land, one level above saves.
  EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
}

TEST(FolderStorage, PrepareReportsAFolderThatCannotBeMade) {
  test::TempDir dir;
  test::write_file(dir / "file", "x");
  // The parent is a regular file, so no directory can be created beneath it.
  FolderStorage st(dir / "file/saves");
  std::string why;
  EXPECT_FALSE(st.prepare(why));
  EXPECT_NE(why.find("save folder"), std::string::npos);
}

TEST(MemoryStorage, CanBeMadeToFail) {
  MemoryStorage st;
  const std::vector<uint8_t> d{1};
  EXPECT_TRUE(st.write("savedata0", d));
  st.fail_writes = true;
  // The bytes differ from the stored ones, so a write that reported failure but still stored them
  // would show in the read below.
  EXPECT_FALSE(st.write("savedata0", std::vector<uint8_t>{2}));
  std::vector<uint8_t> got;
  ASSERT_TRUE(st.read("savedata0", got));
  EXPECT_EQ(got, d);
}

}  // namespace
