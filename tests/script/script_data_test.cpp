// The loaded scripts: reading the files of a map, the label table, operand
// words and slots, the message-label search and the text parsers.
#include "script/script_data.h"

#include <gtest/gtest.h>

#include <string>

#include "base/codes/opcodes.h"
#include "platform/stores.h"
#include "script/messages.h"
#include "script/script_rig.h"

namespace {

namespace scr_cmd = game::scr_cmd;

using test::Bytes;
using test::ScriptRig;

TEST(ScriptData, LabelTableAndStart) {
  ScriptRig r;
  Bytes b;
  b.cmd(scr_cmd::kYield)
      .label(4)
      .cmd(scr_cmd::kYield)
      .label(7)
      .cmd(scr_cmd::kYield)
      .label(4)
      .cmd(scr_cmd::kYield)
      .raw({0xFF, 0xFC, 200})
      .cmd(scr_cmd::kYield)
      .label(9);
  r.load(b);
  EXPECT_EQ(r.app().scr_idx, 4);  // the first marker, even when its number comes again
  EXPECT_EQ(r.app().scr_idxw, 4);
  EXPECT_EQ(r.app().scr_label[4], 12);  // a label used twice keeps the later marker
  EXPECT_EQ(r.app().scr_label[7], 8);
  EXPECT_EQ(r.app().scr_label[9], 0);  // its number would be the last byte: not scanned
  EXPECT_EQ(r.app().scr_label[5], 0);
  EXPECT_EQ(r.var(0), 0);
  EXPECT_EQ(r.var(278), 9999);
}

TEST(ScriptData, OperandWordsAndSlots) {
  ScriptRig r;
  Bytes b;
  b.label(5).word(0x1234).raw({0xFC, 0x05, 0xFD, 0x05, 0xFC, 0xC8, 7, 1, 0xFF, 0xFF});
  r.load(b);
  const int at = b.size() - 10;
  EXPECT_EQ(game::get_scr_code(r.app(), at, 1), 0x1234);  // FC 05 reads slot 5
  EXPECT_EQ(game::get_scr_code(r.app(), at, 0), 0x34);
  EXPECT_EQ(game::get_scr_code(r.app(), at, 2), 3);
  EXPECT_EQ(r.app().get_lidx, 5);
  for (int bad : {at + 2, at + 4}) {  // FD 05 is slot 261, FC C8 slot 200: neither exists
    EXPECT_EQ(game::get_scr_code(r.app(), bad, 1), 0);
    EXPECT_EQ(game::get_scr_code(r.app(), bad, 2), -1);
  }
  EXPECT_EQ(game::get_scr_code(r.app(), at + 6, 1), 7 + 256);
  EXPECT_EQ(game::get_scr_code(r.app(), at + 8, 1), 65535);  // FF FF is a literal
  EXPECT_EQ(game::get_scr_code(r.app(), at + 8, 0), 255);
  EXPECT_EQ(game::get_scr_code(r.app(), at + 8, 2), -1);
  game::set_scr_work(r.app(), 3, 0xABCD);
  EXPECT_EQ(game::get_byte_code(r.app(), 3), 0xCD);
  EXPECT_EQ(game::get_byte_code(r.app(), 4), 0xAB);
  game::set_scr_work(r.app(), -1, 1);
  game::set_scr_work(r.app(), 149999, 1);
  EXPECT_EQ(game::get_byte_code(r.app(), 150000), 0);
  EXPECT_EQ(game::get_byte_code(r.app(), -3), 0);
}

TEST(ScriptData, MessageLabelSearch) {
  ScriptRig r;
  Bytes b;
  b.label(1).text("\\12x").text("\\12").text("first").text("\\9999").text("any").label(2).text("\\13").text(
      "past");
  r.load(b);
  const int first = 3 + 5 + 4;
  EXPECT_EQ(game::chk_scr_msg(r.app(), 3, 12), first);
  EXPECT_EQ(r.app().scr_now_chk_msg, 12);
  EXPECT_EQ(game::chk_scr_msg(r.app(), 3, 40), first + 6 + 6);  // 9999 answers any search
  EXPECT_EQ(r.app().scr_now_chk_msg, 9999);
  EXPECT_EQ(game::chk_scr_msg(r.app(), first, 13), first + 6 + 6);
  EXPECT_EQ(game::chk_scr_msg(r.app(), r.app().scr_label[2], 12), -1);  // the search ends at the data's end
  EXPECT_EQ(r.app().scr_now_chk_msg, -1);
}

TEST(ScriptData, NumberParser) {
  struct Case {
    const char* text;
    int value, dec, car;
    char end;
  };
  const Case cases[] = {{"12,", 12, 0, 10, ','}, {"'1F)", 31, 0, 16, ')'}, {"0x1F,", 31, 0, 10, ','},
                        {"+5,", 5, 0, 10, ','},  {"-3)", -3, 0, 10, ')'},  {"1.25,", 1, 25, 100, ','},
                        {"7)", 7, 0, 10, ')'},   {"abc,", 0, 0, 10, ','},  {"1.5)", 1, 5, 10, ')'}};
  for (const auto& c : cases) {
    ScriptRig r;
    EXPECT_EQ(game::str_num_get(r.app(), c.text, 0, ",)"), c.value) << c.text;
    EXPECT_EQ(r.app().str_num_dec, c.dec) << c.text;
    EXPECT_EQ(r.app().str_num_car, c.car) << c.text;
    EXPECT_EQ(r.app().str_end_cod, c.end) << c.text;
    EXPECT_EQ(r.app().str_num_idx, static_cast<int>(std::string(c.text).size())) << c.text;
  }
  ScriptRig r;
  r.app().str_num_idx = 77;
  EXPECT_EQ(game::str_num_get(r.app(), "12", 0, ",)"), 0);  // no end character
  EXPECT_EQ(r.app().str_num_idx, 77);
}

TEST(ScriptData, ParameterListItems) {
  ScriptRig r;
  for (char16_t c = 0x20; c < 0x7F; ++c) r.gs().uni[c] = c;
  const std::string list = "(a=1,bb='1F)\\";
  std::vector<int8_t> bytes(list.begin(), list.end());
  EXPECT_EQ(game::cmd_dat_get(r.gs(), r.app(), bytes, 0), 0);
  EXPECT_EQ(r.app().get_cmd, "a");
  EXPECT_EQ(r.app().get_dat, 1);
  EXPECT_EQ(game::cmd_dat_get(r.gs(), r.app(), bytes, r.app().str_num_idx), 1);
  EXPECT_EQ(r.app().get_cmd, "bb");
  EXPECT_EQ(r.app().get_dat, 31);
  EXPECT_EQ(r.app().str_num_idx, static_cast<int>(list.size()) - 1);
  // A list the data cuts short ends there.
  const std::vector<int8_t> cut{'(', 'a', '='};
  EXPECT_EQ(game::cmd_dat_get(r.gs(), r.app(), cut, 0), 1);
}

TEST(ScriptData, RandomDrawOnRead) {
  ScriptRig r;
  r.var(289) = 55;
  game::hen_calc_chk(r.app(), 289);
  EXPECT_EQ(r.var(289), 55);  // no range armed
  r.var(257) = 6;
  game::hen_calc_chk(r.app(), 288);
  EXPECT_EQ(r.var(257), 6);
  game::hen_calc_chk(r.app(), 289);
  EXPECT_GE(r.var(289), 0);
  EXPECT_LT(r.var(289), 6);
  EXPECT_EQ(r.var(257), 0);
}

// The common file and the map's file share one buffer; a map file that does
// not fit behind the common file is left out whole.
TEST(ScriptData, ReadsTheCommonAndTheMapFile) {
  struct Case {
    bool japan;
    size_t common, map;
    int expect_size;
  };
  const Case cases[] = {{true, 100, 50, 150},
                        {false, 100, 50, 150},
                        {true, 149000, 1000, 150000},
                        {true, 149000, 1001, 149000},
                        {true, 100, 0, 100}};
  for (const auto& c : cases) {
    ScriptRig r;
    auto& res = dynamic_cast<game::platform::MemoryResources&>(r.hp->resources());
    r.gs().japan = c.japan;
    const std::string prefix = c.japan ? "mstr_" : "emstr_";
    std::vector<uint8_t> common(c.common, 0), map(c.map, 0);
    common[0] = 0xFF, common[1] = 0xFC, common[2] = 0;
    if (c.map > 3) map[0] = 0xFF, map[1] = 0xFC, map[2] = 150;
    res.put(game::platform::ResKind::Data, prefix + "000", common);
    if (c.map > 0) res.put(game::platform::ResKind::Data, prefix + "006", map);
    r.var(299) = 5;
    r.var(0) = 0;
    game::scr_data_read(r.gs(), r.app());
    EXPECT_EQ(r.app().scr_size, c.expect_size) << c.common << " + " << c.map;
    EXPECT_EQ(r.app().scr_idx, 3);
    EXPECT_EQ(r.app().scr_label[150],
              c.expect_size > static_cast<int>(c.common) ? static_cast<int>(c.common) + 3 : 0);
    EXPECT_EQ(r.var(0), 3);  // the map entry runs first
  }
}

}  // namespace
