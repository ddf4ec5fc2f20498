// The world builder's event-script assembler: sources become exactly the
// bytes the game's interpreter reads, every mistake the game would trip over
// is refused with its line, and the text reads back through the game's own
// decoder.
#include "worldbuild/scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "script/text_codes.h"
#include "support/headless_game.h"
#include "support/test_support.h"
#include "worldbuild/sjis_table.h"

namespace {

using Bytes = std::vector<uint8_t>;
using worldbuild::ScriptError;
using worldbuild::ScriptFile;

// The smallest common file a map file can be assembled against.
const char kCommon[] = "label main 0\n  yield\n  goto @main\n";

// Every test gets its own encoder, loaded from the generated character table. The constructor uses
// EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
// constructor, so a failed load is reported but the test body still runs.
class ScriptAssembler : public testing::Test {
 protected:
  ScriptAssembler() {
    std::string why;
    EXPECT_TRUE(worldbuild::sjis_table_text(table, why)) << why;
    EXPECT_TRUE(sjis.load(table, why)) << why;
  }

  // Assembles `common`, then `map` against it when given; false with the
  // refusal of whichever failed.
  bool assemble(const std::string& common_src, const std::string& map_src, ScriptError& err) {
    // The null pointer marks the file as the common one, with nothing in front of it. A map file
    // is given the assembled common file instead, since its names, label numbers, addresses and
    // size are all judged together with it.
    if (!worldbuild::assemble_script(sjis, common_src, nullptr, common, err)) return false;
    return map_src.empty() || worldbuild::assemble_script(sjis, map_src, &common, map, err);
  }

  // Kept as text after loading because the decoder test builds the game's own lookup from the same
  // rows.
  std::string table;
  worldbuild::SjisEncoder sjis;
  // Left filled by assemble so that tests can look at the images. When no map source is given, map
  // is not touched.
  ScriptFile common, map;
};

std::string repeat(std::string_view s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

// `n` raw bytes of value 1, a hundred a line.
std::string bytes_lines(size_t n) {
  // The value 1 cannot form an FF FC pair with its neighbours, so the filler adds size and nothing
  // else. The last line is shorter when n is no multiple of 100: 150001 bytes make 1501 lines, the
  // last with a single byte.
  std::string out;
  // The inner loop advances done, so the header has no step of its own.
  for (size_t done = 0; done < n;) {
    out += "bytes";
    for (size_t i = 0; i < 100 && done < n; ++i, ++done) out += " 1";
    out += "\n";
  }
  return out;
}

// Counts newlines, which equals the number of lines for sources that end in one, as those passed
// here do.
int lines_in(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// Compares whole images and not samples, so a change in any operand's width, order or default
// shows up here. The sources use const, slot, table, the three kinds of list and text in both
// languages.
TEST_F(ScriptAssembler, CommonAndMapFileAssembleToTheGamesBytes) {
  // The table refers to label 10 by number, because the common file is assembled first and the map
  // file's names do not exist yet.
  const std::string common_src =
      "const HERO 3            # a named number, no bytes\n"
      "label main 0\n"
      "  yield\n"
      "  goto @main\n"
      "slot count 1 0x1234\n"
      "table jumps 2 @main @10 # 10: a label of the map file\n"
      "  jump_table @jumps @count\n";
  // A label is the marker FF FC and its number; a reference is FC and the number. Plain words are
  // stored low byte first, as 0x1234 shows.
  const Bytes common_bytes = {
      0xFF, 0xFC, 0, 0,    1,    0xFC, 0,   // main: yield, goto main
      0xFF, 0xFC, 1, 0x34, 0x12,            // slot count, low byte first
      0xFF, 0xFC, 2, 0xFC, 0,    0xFC, 10,  // table jumps: @main @10
      4,    0xFC, 2, 0xFC, 1,               // jump_table
  };
  // HERO and @count come from the common file, and @people, @talk, @pick and @hello are used
  // before the lines that define them. The transition names its operands out of order on purpose:
  // the bytes must follow the command's order, not the source's.
  const std::string map_src =
      "label town 10\n"
      "  set @count 5\n"
      "  init HERO @count\n"
      "  if_var ge 300 2 @town\n"
      "  transition key_wait=-1 kind=1 time=30 speed=2 bg=0\n"
      "  make @people\n"
      "  event_kind @talk\n"
      "  message_list @pick\n"
      "  message @hello\n"
      "  yield\n"
      "  goto @town\n"
      "list people 11 make\n"
      "  char image=4 facing=2 type=1 move=3 x=10 y=12 hp=1\n"
      "    var 12 >= 5\n"
      "    set 60 61\n"
      "  warp x=3 y=4 w=1 h=1 to_x=5 to_y=6 to_facing=-1 map=here\n"
      "    at 3 4\n"
      "end\n"
      "list talk 12 events\n"
      "  entry 4\n"
      "    flag 7 == 1\n"
      "end\n"
      "list pick 13 messages\n"
      "  entry @hello\n"
      "    ev11 2 3\n"
      "  entry @hello\n"
      "end\n"
      "text hello 14\n"
      "ja:\n"
      "  こんにちは。\n"
      "\n"
      "  #1\\E\n"
      "en:\n"
      "  Hello.   \n"
      "  \\E\n"
      "end\n";
  // Both languages share everything up to the text's marker. The literal 300 is 0x012C and appears
  // as 2C 01. In the char header, type 1 and move 3 share one byte, 0x13, which is why a move
  // above 15 is refused elsewhere. Header fields that the source leaves out are zero here, and a
  // char or warp header takes sixteen bytes.
  const Bytes shared = {
      0xFF, 0xFC, 10,                                               // town
      21,   0xFC, 1,  5,    0,                                      // set
      3,    3,    0,  0xFC, 1,                                      // init
      26,   251,  0,  0x2C, 1,    2,    0,  0xFC, 10,               // if_var ge 300 2
      42,   1,    0,  30,   0,    2,    0,  0,    0,   0xFF, 0xFF,  // transition, in operand order
      6,    0xFC, 11, 7,    0xFC, 12,   8,  0xFC, 13,               // make, event_kind, message_list
      2,    0xFC, 14, 0,    1,    0xFC, 10,                         // message, yield, goto
      0xFF, 0xFC, 11,                                               // list people
      255,  4,    2,  0x13, 10,   12,   1,  0,    0,   0,    0,    0,   0, 0, 0, 0,  // char
      251,  12,   5,  253,  60,   61,                                                // var 12 >= 5, set 60 61
      230,  0,    0,  0xD0, 3,    4,    1,  1,    5,   6,    0xFF, 207, 0, 0, 0, 0,  // warp
      231,  0,    3,  4,    254,                                                     // at 3 4, end of list
      0xFF, 0xFC, 12, 230,  4,    241,  7,  1,    254,                               // list talk
      0xFF, 0xFC, 13, 230,  0xFC, 14,   0,  238,  2,   3,                            // list pick
      230,  0xFC, 14, 0,    254,                                                     //
      0xFF, 0xFC, 14,                                                                // text hello
  };
  // Each text line ends in a zero byte. The blank line in the source adds nothing, and the # is
  // kept as text although it starts a comment in the common source above.
  const Bytes ja_text = {0x82, 0xB1, 0x82, 0xF1, 0x82, 0xC9, 0x82, 0xBF, 0x82,
                         0xCD, 0x81, 0x42, 0,    '#',  '1',  '\\', 'E',  0};
  // The spaces after "Hello." are gone: trailing blanks of a text line are not part of the
  // message.
  const Bytes en_text = {'H', 'e', 'l', 'l', 'o', '.', 0, '\\', 'E', 0};

  ScriptError err;
  ASSERT_TRUE(assemble(common_src, map_src, err)) << err.line << ": " << err.what;
  // The common source has no text, so its two images must be identical.
  EXPECT_EQ(common.image.ja, common_bytes);
  EXPECT_EQ(common.image.en, common_bytes);
  Bytes ja = shared, en = shared;
  ja.insert(ja.end(), ja_text.begin(), ja_text.end());
  en.insert(en.end(), en_text.begin(), en_text.end());
  EXPECT_EQ(map.image.ja, ja);
  EXPECT_EQ(map.image.en, en);
}

// Each case is a small source with one mistake. Where the map text is empty the common file must
// fail; otherwise the common file must assemble and the map file must fail against it.
TEST_F(ScriptAssembler, RefusalsNameTheirLineAndWhatIsWrong) {
  struct Case {
    const char* what;
    std::string common;
    std::string map;  // empty: the case is the common file itself
    int line;
    const char* says;
  };
  // Sizes for the limits: a common file of kCommon and `n` bytes.
  const std::string common_60007 = kCommon + bytes_lines(60000);
  // Seven bytes of kCommon and the filler, which leaves 49993 bytes for a map file before the
  // limit of 150,000.
  const std::string common_100007 = kCommon + bytes_lines(100000);
  // The label's marker takes three bytes, so the code behind it starts at 60007 + 5526 + 3 =
  // 65536, one past the last address a label may have. The label is the last line but one, hence
  // the line the case expects.
  const std::string far_label = bytes_lines(65536 - 60007 - 3) + "label far 10\n  yield\n";
  // Nine two-byte characters and a zero make the 19 bytes. The 2700 lines need 51300 bytes, more
  // than is left, while the English side is a single short line, so only the Japanese image is too
  // big.
  const std::string ja_heavy =
      "text\nja:\n" + repeat("  あああああああああ\n", 2700) + "en:\n  a\nend\n";  // 19 bytes a line
  const int ja_full_line = 2 + (150000 - 100007) / 19 + 1;
  const std::string tbl = "label a 0\n  yield\n";  // a start for list and text cases

  // Many refusals guard against bytes that would read as something else. A literal with low byte
  // 252 looks like a reference. 0xFF00 is stored as 00 FF, so a reference after it makes FF FC, a
  // label marker, even across two statements or two files. The characters 表 and ソ end in the byte
  // 5C, a backslash, which is refused where the line's end or digits up to it follow.
  const Case cases[] = {
      // operand words
      {"literal with low byte 252", "label a 0\n  set @a 252\n", "", 2, "slot reference"},
      {"raw word with low byte 254", "label a 0\n  words 0x12FE\n", "", 2, "slot reference"},
      {"missing operand", "label a 0\n  set @a\n", "", 2, "missing operand value"},
      {"extra operand", "label a 0\n  yield 1\n", "", 2, "extra operand '1'"},
      {"named operand missing", "label a 0\n  set slot=@a\n", "", 2, "missing operand value"},
      {"unknown named operand", "label a 0\n  set slot=@a amount=1\n", "", 2, "no operand amount"},
      {"named and positional mixed", "label a 0\n  set @a value=1\n", "", 2, "all by position"},
      {"literal for a reference", "label a 0\n  goto 5\n", "", 2, "must be a reference"},
      {"label name without @", "label a 0\n  goto a\n", "", 2, "written @a"},
      {"const as a reference", "const C 1\nlabel a 0\n  goto @C\n", "", 3, "C is a const"},
      {"word above 65535", "label a 0\n  set @a 65536\n", "", 2, "out of range"},
      {"word below -32768", "label a 0\n  set @a -32769\n", "", 2, "out of range"},
      {"byte above 255", "label a 0\n  bytes 1 256\n", "", 2, "out of range"},
      {"if_var comparison", "label a 0\n  if_var 245 1 2 @a\n", "", 2, "ne, eq, lt"},
      {"unknown command", "label a 0\n  jump @a\n", "", 2, "unknown statement or command 'jump'"},
      {"unknown label", "label a 0\n  goto @b\n", "", 2, "unknown label b"},
      {"unknown name", "label a 0\n  set @a COUNT\n", "", 2, "unknown name COUNT"},
      // labels
      {"label number twice", "label a 5\n  yield\nlabel b 5\n  yield\n", "", 3, "already used on line 1"},
      {"name twice", "label a 5\n  yield\nconst a 1\n", "", 3, "already defined on line 1"},
      {"label above 199", "label a 200\n  yield\n", "", 1, "above 199"},
      {"reference above 199", "label a 0\n  goto @200\n", "", 2, "above 199"},
      {"label at the very end", "label a 0\n  yield\nlabel b 1\n", "", 3, "very end"},
      {"FF FC inside a command", "label a 0\n  if_eq 0xFF00 @a @a\n", "", 2, "FF FC"},
      {"FF FC across statements", "slot s 0 0xFF00\n  words @s\n", "", 2, "FF FC"},
      {"FF FC in a make header", tbl + "list l 1 make\n  char image=252\nend\n", "", 4, "FF FC"},
      // condition lists
      {"list kind", tbl + "list l 1 people\nend\n", "", 3, "make, events or messages"},
      {"list without end", tbl + "list l 1 events\n  entry 1\n", "", 3, "list without end"},
      {"empty make list", tbl + "list l 1 make\nend\n", "", 3, "at least one entry"},
      {"empty messages list", tbl + "list l 1 messages\nend\n", "", 3, "at least one entry"},
      {"code before the first entry", tbl + "list l 1 events\n  flag 1 == 1\n  entry 2\nend\n", "", 4,
       "before the list's first entry"},
      {"unknown list code", tbl + "list l 1 events\n  entry 1\n    flags 1 == 1\nend\n", "", 5,
       "unknown list code"},
      {"unknown comparison sign", tbl + "list l 1 events\n  entry 1\n    var 1 =< 1\nend\n", "", 5, "'=<'"},
      {"unknown header key", tbl + "list l 1 make\n  char img=3\nend\n", "", 4, "no key img"},
      {"move above 15", tbl + "list l 1 make\n  char move=16\nend\n", "", 4, "out of range"},
      {"header byte above 255", tbl + "list l 1 make\n  warp to_x=256\nend\n", "", 4, "out of range"},
      {"event kind above 255", tbl + "list l 1 events\n  entry 256\nend\n", "", 4, "out of range"},
      {"message entry without a reference", tbl + "list l 1 messages\n  entry 5\nend\n", "", 4, "reference"},
      {"fixed list byte above 255", tbl + "list l 1 events\n  entry 1\n    set_var 256 1\nend\n", "", 5,
       "out of range"},
      {"run byte 230", tbl + "list l 1 events\n  entry 1\n    show 1 230\nend\n", "", 5, "230 or more"},
      {"params byte -26", tbl + "list l 1 events\n  entry 1\n    params 5 -26\nend\n", "", 5, "230 or more"},
      {"has count 230", tbl + "list l 1 events\n  entry 1\n    has 1 2 3 230\nend\n", "", 5, "230 or more"},
      {"show without slots", tbl + "list l 1 events\n  entry 1\n    show\nend\n", "", 5, "missing"},
      {"65 params", tbl + "list l 1 events\n  entry 1\n    params " + repeat("1 ", 65) + "\nend\n", "", 5,
       "at most 64"},
      {"116 char entries", tbl + "list l 1 make\n" + repeat("  char\n", 116) + "end\n", "", 119, "115 char"},
      {"101 warp entries", tbl + "list l 1 make\n  char\n" + repeat("  warp\n", 101) + "end\n", "", 105,
       "100 warp"},
      // message text
      {"text without end", tbl + "text\nja:\n  あ\n", "", 3, "text without end"},
      {"text outside a section", tbl + "text\n  あ\nend\n", "", 4, "outside a ja: or en:"},
      {"second ja section", tbl + "text\nja:\n  あ\nja:\n  い\nend\n", "", 6, "second ja:"},
      {"text without sections", tbl + "text\nend\n", "", 3, "needs a ja: or an en:"},
      {"character the table lacks", tbl + "text\nen:\n  café\nend\n", "", 5, "U+00E9"},
      {"character outside the BMP", tbl + "text\nen:\n  🎲\nend\n", "", 5, "U+1F3B2"},
      {"text that is not UTF-8", tbl + "text\nja:\n  \xff\nend\n", "", 5, "UTF-8"},
      {"trail byte 5C at the line end", tbl + "text\nja:\n  表\nend\n", "", 5, "message label"},
      {"trail byte 5C, digits, line end", tbl + "text\nja:\n  ソ12\nend\n", "", 5, "message label"},
      // sizes
      {"common file past 150,000 bytes", bytes_lines(150001), "", 1501, "150,000"},
      // against the common file
      {"label number of the common file", kCommon, "label town 0\n  yield\n", 1,
       "already used by the common file"},
      {"name of the common file", kCommon, "label main 10\n  yield\n", 1,
       "already defined by the common file"},
      {"FF FC across the two files", "label main 0\n  yield\n  bytes 255\n", "  words @main\n", 1,
       "first byte FC"},
      {"label at 65,536 behind the common file", common_60007, far_label, lines_in(far_label) - 1, "65,535"},
      {"both files past 150,000 bytes in Japanese", common_100007, ja_heavy, ja_full_line, "(Japanese)"},
  };
  for (const Case& c : cases) {
    // Names the case in every failure below, as many cases share the same line number and wording.
    SCOPED_TRACE(c.what);
    ScriptError err;
    const bool ok = worldbuild::assemble_script(sjis, c.common, nullptr, common, err);
    if (c.map.empty()) {
      EXPECT_FALSE(ok);
    } else {
      // A map case says nothing if its common file is already refused. ASSERT leaves the whole
      // test here, so the later cases do not run.
      ASSERT_TRUE(ok) << err.line << ": " << err.what;
      EXPECT_FALSE(worldbuild::assemble_script(sjis, c.map, &common, map, err));
    }
    // The line counts within the file that was refused, so map cases do not add the lines of the
    // common file.
    EXPECT_EQ(err.line, c.line) << err.what;
    EXPECT_NE(err.what.find(c.says), std::string::npos) << err.what;
  }
}

// The counterpart of the two size refusals above: the same construction one byte smaller must
// pass, which pins both limits from the inside.
TEST_F(ScriptAssembler, TheLastAddressAndTheLastByteThatFitAreAccepted) {
  // A map file whose label lies at 65,535 and which fills the buffer to
  // exactly 150,000 bytes with the common file in front.
  const std::string common_src = kCommon + bytes_lines(60000);
  // The filler is 5525 bytes, so the code after the three-byte marker starts at 60007 + 5525 + 3 =
  // 65535. The 4 taken off at the end is that marker and the yield, which brings the total to
  // exactly 150,000.
  const std::string map_src = bytes_lines(65535 - 60007 - 3) + "label far 10\n  yield\n" +
                              bytes_lines(150000 - 60007 - (65535 - 60007 - 3) - 4);
  ScriptError err;
  ASSERT_TRUE(assemble(common_src, map_src, err)) << err.line << ": " << err.what;
  EXPECT_EQ(common.image.ja.size() + map.image.ja.size(), 150000u);
  EXPECT_EQ(common.image.ja.size() + map.image.ja.size(), common.image.en.size() + map.image.en.size());
  // Indexes here count from the start of the map file, so the common file's 60007 bytes are
  // subtracted.
  EXPECT_EQ(map.image.ja[65535 - 60007 - 1], 10);  // far's marker ends right before 65,535
}

// The encoder and the game's decoder are separate code, so a line that survives both shows that
// they agree on the character codes.
TEST_F(ScriptAssembler, JapaneseTextReadsBackThroughTheGamesDecoder) {
  // Full-width and half-width letters, kanji whose second byte is 0x5C in
  // the middle of the line, and characters that have several codes.
  const std::string line = "ＲＰＧの冒険、表示ソフト！ｱｲｳ∵￢%n01\\K";
  ScriptError err;
  ASSERT_TRUE(assemble("text\nja:\n  " + line + "\nend\n", "", err)) << err.line << ": " << err.what;
  const Bytes& b = common.image.ja;
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b.back(), 0);
  // The round trip cannot tell which of several codes was written, since each would decode to the
  // same character. The choice is therefore checked directly.
  EXPECT_EQ(sjis.code_of(u'∵'), 0x81E6);   // not 0x879A or 0xFA5B
  EXPECT_EQ(sjis.code_of(u'￢'), 0x81CA);  // not 0xEEF9 or 0xFA54

  test::HeadlessGame game;
  std::istringstream rows(table);
  // Each row is a Shift JIS code and a Unicode value, both in hex with a tab between. The game's
  // lookup is filled by hand from the rows the encoder was loaded with.
  for (std::string row; std::getline(rows, row);) {
    const size_t tab = row.find('\t');
    game.gs().uni.emplace(std::stoi(row.substr(0, tab), nullptr, 16),
                          static_cast<char16_t>(std::stoi(row.substr(tab + 1), nullptr, 16)));
  }
  // The decoder takes signed bytes, so a lead byte such as 0x82 is passed as -126.
  const std::vector<int8_t> data(b.begin(), b.end());
  EXPECT_EQ(
      game::sjis_to_unicode(game.gs(), std::span<const int8_t>(data), 0, static_cast<int32_t>(b.size()) - 1),
      line);
}

// Runs the folder build three times on the same directories: with no source folder, without the
// common file, and with one bad map file among good ones. The order matters, as each step adds to
// what the one before left.
TEST(ScriptFolder, EveryFileIsBuiltInBothLanguagesAndRefusalsNameFileAndLine) {
  namespace fs = std::filesystem;
  test::TempDir t;
  const fs::path src = t / "scripts", out = t / "out";
  fs::create_directories(out);
  std::ostringstream log;
  EXPECT_TRUE(worldbuild::build_scripts(src, out, log)) << "no folder is nothing to do";
  EXPECT_EQ(log.str(), "");

  fs::create_directories(src);
  test::write_file(src / "001.txt", "label town 10\n  yield\n");
  // Map files cannot be assembled without 000.txt, so its absence is an error as soon as the
  // folder exists.
  EXPECT_FALSE(worldbuild::build_scripts(src, out, log));
  EXPECT_NE(log.str().find("worldbuild: scripts/000.txt"), std::string::npos) << log.str();

  // Drops the message of the failed run, so that the checks below see the next run alone.
  log.str("");
  test::write_file(src / "000.txt", kCommon);
  test::write_file(src / "002.txt", "label cave 20\n  goto cave\n");
  test::write_file(src / "notes.txt", "not a script");
  // An old output for the script that is about to fail. If it stayed, the game could go on reading
  // a file that no longer matches its source.
  test::write_file(out / "mstr_002.bin", "left from an earlier build");
  EXPECT_FALSE(worldbuild::build_scripts(src, out, log));
  const std::string said = log.str();
  // rfind with position 0 tests whether the text starts with the prefix.
  EXPECT_EQ(said.rfind("worldbuild: scripts/002.txt:2: ", 0), 0u) << said;
  // One line in the log means that notes.txt was passed over in silence and that the good scripts
  // reported nothing.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // Built from a list of characters because the bytes contain zeros, at which a string made from a
  // plain literal would stop.
  const std::string common_bytes = {'\xFF', '\xFC', 0, 0, 1, '\xFC', 0};
  EXPECT_EQ(test::read_file(out / "mstr_000.bin"), common_bytes);
  EXPECT_EQ(test::read_file(out / "emstr_000.bin"), common_bytes);
  // One bad script does not hold up the others: 001 is still written, as its marker and the yield.
  EXPECT_EQ(test::read_file(out / "mstr_001.bin"), std::string({'\xFF', '\xFC', 10, 0}));
  EXPECT_TRUE(fs::exists(out / "emstr_001.bin"));
  // The refused script leaves no output in either language, and the file from the earlier build is
  // gone.
  EXPECT_FALSE(fs::exists(out / "mstr_002.bin"));
  EXPECT_FALSE(fs::exists(out / "emstr_002.bin"));
}

}  // namespace
