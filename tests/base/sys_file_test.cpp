// Reading packaged data files through the one shared buffer.
#include "base/sys_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/host.h"
#include "platform/headless/headless.h"

namespace {

using game::platform::MemoryResources;
using game::platform::ResKind;

struct SysFileTest : ::testing::Test {
  SysFileTest() {
    auto r = std::make_unique<MemoryResources>();
    // The raw pointer is taken before the move hands the resources to the platform, so put() can
    // still add files afterwards. It stays valid only while hp lives.
    res = r.get();
    game::platform::HeadlessOptions o;
    o.resources = std::move(r);
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(o));
    host = std::make_unique<game::Host>(hp->platform());
    gs = std::make_unique<game::gameSystem>(*host);
  }
  void put(const std::string& name, std::vector<uint8_t> bytes) {
    res->put(ResKind::Data, name, std::move(bytes));
  }
  // Counts up from first in eight bits: bytes(8, 10) is 10 to 17, and a start of 0xF8 wraps to 0
  // after 0xFF.
  std::vector<uint8_t> bytes(size_t n, uint8_t first = 1) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(first + i);
    return v;
  }

  MemoryResources* res = nullptr;
  // Declared in the order they depend on each other: the host uses the platform and gs uses the
  // host, so destruction in reverse takes down the user first.
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
  std::unique_ptr<game::gameSystem> gs;
};

// Everything from the first dot on is ignored, so "a.b.c" reads "a". For "../mstr_000" nothing is
// left of the name, and the read gives length 0. A name with a leading slash has no dot to cut and
// simply matches no resource.
TEST_F(SysFileTest, NameIsCutAtTheFirstDot) {
  put("mstr_000", {7, 8, 9});
  put("a", {5});
  struct Case {
    const char* name;
    int length;
  };
  const Case cases[] = {{"mstr_000", 3},  {"mstr_000.bin", 3},    {"mstr_000.txt", 3},
                        {"a.b.c", 1},     {"mstr_001", 0},        {"../mstr_000", 0},
                        {"/mstr_000", 0}, {"x\\..\\mstr_000", 0}, {"", 0}};
  for (const auto& c : cases) {
    // Starts at -1 so that an expected 0 must have been written by the call.
    int length = -1;
    host->sys_file.fread_buff(c.name, length);
    EXPECT_EQ(length, c.length) << c.name;
  }
}

TEST_F(SysFileTest, BufferLimitIsExact) {
  put("full", std::vector<uint8_t>(game::sysFile::kBuffSize, 0x11));
  put("over", std::vector<uint8_t>(game::sysFile::kBuffSize + 1, 0x22));
  int length = 0;
  const auto& buff = host->sys_file.fread_buff("full", length);
  EXPECT_EQ(length, game::sysFile::kBuffSize);
  // A file one byte too long is refused whole, not cut. The length is 0 and the buffer still holds
  // the 0x11 of the earlier read, so callers must go by the length and not by the buffer's
  // content.
  host->sys_file.fread_buff("over", length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(buff[0], 0x11);
  EXPECT_EQ(buff[game::sysFile::kBuffSize - 1], 0x11);
}

TEST_F(SysFileTest, EveryReadAsksForTheResourceRelease) {
  int length = 0;
  // Cleared first, so the 1 can only come from this read. The file does not exist, which shows
  // that the request does not depend on success.
  host->gsys.res_unload_req_flg = 0;
  host->sys_file.fread_buff("missing", length);
  EXPECT_EQ(host->gsys.res_unload_req_flg, 1);
}

TEST_F(SysFileTest, SecondReadOverwritesOnlyTheFront) {
  put("long", bytes(8, 10));
  put("short", bytes(3, 100));
  int length = 0;
  // buff refers to the shared buffer and is no copy: the second read shows through it. Data needed
  // after another read has to be copied out first.
  const auto& buff = host->sys_file.fread_buff("long", length);
  host->sys_file.fread_buff("short", length);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(buff[0], 100);
  EXPECT_EQ(buff[2], 102);
  EXPECT_EQ(buff[3], 13);  // the first file's tail is still there
}

// The number of bytes is the smaller of data_size and the resource's size, and the range check
// uses that number. So 1000 at index 0 is fine in an array of 200, as only 10 bytes are copied,
// while at index 195 those 10 would end at 205 and the read is refused with -1.
TEST_F(SysFileTest, FileReadCopiesIntoTheSignedArray) {
  put("ten", bytes(10, 0xF8));  // 0xF8 .. 0xFF, 0x00, 0x01
  put("empty", {});
  struct Case {
    const char* name;
    int sta_idx, data_size, result;
  };
  const Case cases[] = {
      {"ten", 0, 4, 4},                            // a smaller maximum truncates
      {"ten", 0, 1000, 10},                        // a larger one gets the resource's size
      {"ten", 100, 4, 4},                          // lands from the start index on
      {"ten", 196, 4, 4},                          // ends exactly at the array's end
      {"ten", 197, 4, -1},                         // would run past the end: refused
      {"ten", 195, 1000, -1}, {"ten", -1, 4, -1},  // a failed earlier read's index never reaches the copy
      {"ten", 0, -5, -1},     {"missing", 0, 4, -1}, {"empty", 0, 4, -1},  // empty counts as missing
  };
  for (const auto& c : cases) {
    // The filler 55 does not occur in the test files, so 200 of them left means that not one byte
    // was written.
    std::vector<int8_t> data(200, 55);
    EXPECT_EQ(game::file_read(*gs, c.name, data, c.sta_idx, c.data_size), c.result)
        << c.name << " " << c.sta_idx << " " << c.data_size;
    if (c.result < 0) {
      EXPECT_EQ(std::count(data.begin(), data.end(), 55), 200) << "nothing copied";
    } else {
      EXPECT_EQ(data[c.sta_idx], -8);  // 0xF8 read as a signed byte
      // The last byte copied: for 10 bytes this is 0xF8 + 9 = 0x101, which the cast cuts to 1.
      EXPECT_EQ(data[c.sta_idx + c.result - 1], static_cast<int8_t>(0xF8 + c.result - 1));
      if (c.sta_idx > 0) {
        EXPECT_EQ(data[c.sta_idx - 1], 55);
      }
    }
  }
  std::vector<int8_t> data(10);
  game::file_read(*gs, "ten", data, 0, 10);
  EXPECT_EQ(data[7], -1);  // 0xFF
}

// The low byte comes first: 0x34, 0x12 gives 0x1234. Bytes are joined without a sign, so two of -1
// give 0xFFFF, and only four of them fill the result to -1. A field that is partly outside, such
// as two bytes at the last index 6, gives 0 and not the one byte that exists.
TEST(BdatGet, ReadsLittleEndianFields) {
  auto app_owner = std::make_unique<game::GameLib>();
  game::GameLib& app = *app_owner;
  const std::vector<int8_t> b{0x34, 0x12, -1, -1, -1, -1, 0x01};
  struct Case {
    int idx, siz;
    int32_t want;
  };
  const Case cases[] = {
      {0, 2, 0x1234}, {0, 1, 0x34}, {2, 4, -1}, {2, 2, 0xFFFF}, {0, 0, 0},
      {0, -1, 0},     {6, 1, 1},    {6, 2, 0},  {-1, 2, 0},  // past either end reads as nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::bdat_get(app, b, c.idx, c.siz), c.want) << c.idx << "," << c.siz;
}

TEST(BlockCopy, CopiesBitForBitAndRefusesOutOfRange) {
  std::vector<uint8_t> u{0x00, 0x7F, 0x80, 0xFF};
  std::vector<int8_t> s(4, 9);
  ASSERT_TRUE(game::BlockCopy(std::span<const uint8_t>(u), 0, std::span<int8_t>(s), 0, 4));
  EXPECT_EQ(s, (std::vector<int8_t>{0, 127, -128, -1}));

  std::vector<uint8_t> back(4);
  ASSERT_TRUE(game::BlockCopy(std::span<const int8_t>(s), 0, std::span<uint8_t>(back), 0, 4));
  EXPECT_EQ(back, u);

  // Same-type copies may overlap.
  std::vector<int8_t> o{1, 2, 3, 4, 5};
  // Moves four values one place up inside the same array. A plain forward copy would read values
  // it had already overwritten and give 1, 1, 1, 1, 1.
  ASSERT_TRUE(game::BlockCopy(std::span<const int8_t>(o), 0, std::span<int8_t>(o), 1, 4));
  EXPECT_EQ(o, (std::vector<int8_t>{1, 1, 2, 3, 4}));

  // In turn: source range 1 + 4 past 4, target range 1 + 4 past 4, a negative offset and a
  // negative count. Each is refused by the return value.
  EXPECT_FALSE(game::BlockCopy(std::span<const uint8_t>(u), 1, std::span<int8_t>(s), 0, 4));
  EXPECT_FALSE(game::BlockCopy(std::span<const uint8_t>(u), 0, std::span<int8_t>(s), 1, 4));
  EXPECT_FALSE(game::BlockCopy(std::span<const uint8_t>(u), -1, std::span<int8_t>(s), 0, 1));
  EXPECT_FALSE(game::BlockCopy(std::span<const uint8_t>(u), 0, std::span<int8_t>(s), 0, -1));
}

}  // namespace
