// The world builder's sounds: the description is read strictly, and the
// sample world gets 29 distinct WAVE clips whose music loops without a click.
#include "worldbuild/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// ok turns true only once every header check has passed; until then the other fields may be partly
// filled. samples keeps the file's order, so its size over rate is the length in seconds for one
// channel only.
struct Wav {
  bool ok = false;
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

// Reads n bytes, at most 4, lowest first: 22 56 00 00 in hex is 0x5622 = 22050. The cast to
// uint8_t keeps a byte of 0x80 or more from being sign-extended over the others. There is no
// bounds check, so callers test the size first.
uint32_t le(const std::string& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

// The canonical 44-byte header and its samples.
Wav read_wav(const std::string& b) {
  Wav w;
  // The size test comes first and short-circuits the reads after it. The RIFF size leaves out its
  // own first 8 bytes, and format 1 is plain PCM.
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
      b.compare(36, 4, "data") != 0 || le(b, 4, 4) != b.size() - 8 || le(b, 20, 2) != 1)
    return w;
  w.channels = static_cast<int>(le(b, 22, 2));
  w.rate = static_cast<int>(le(b, 24, 4));
  w.bits = static_cast<int>(le(b, 34, 2));
  const uint32_t data = le(b, 40, 4);
  // The data must fill the rest of the file exactly, in whole 2-byte samples, and the byte rate
  // must agree: 22050 Hz in one channel is 44100.
  if (data != b.size() - 44 || data % 2 != 0 ||
      le(b, 28, 4) != static_cast<uint32_t>(w.rate * w.channels * 2))
    return w;
  w.samples.resize(data / 2);
  std::memcpy(w.samples.data(), b.data() + 44, data);
  w.ok = true;
  return w;
}

// Pads to two digits, so 3 gives "vlt03", the name the clip's file carries.
std::string vlt(int no) {
  char name[8];
  std::snprintf(name, sizeof name, "vlt%02d", no);
  return name;
}

TEST(WorldSounds, DescriptionErrorsNameTheirLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"music a 22050 120\n  part sine 0.3 10 10 c4/1\n", 2},       // no end
      {"effect a 8000\n", 1},                                       // rate
      {"music a 22050 120\n  part saw 0.3 10 10 c4/1\nend\n", 2},   // wave
      {"music a 22050 120\n  part sine 0.3 10 10 h4/1\nend\n", 2},  // note
      {"music a 22050 120\n  part sine 0.3 10 10 c4/1\n"
       "  part sine 0.3 10 10 c3/2\nend\n",
       4},                                                              // lengths differ
      {"effect a 22050\n  tone 0 50 sine 440 440 0.3 loud\nend\n", 2},  // shape
      {"effect a 22050\n  part sine 0.3 10 10 c4/1\nend\n", 2},         // part in an effect
      {"effect a 22050\nend\n", 2},                                     // empty
  };
  for (const Case& c : cases) {
    std::vector<worldbuild::SoundDesc> out;
    worldbuild::SoundError err;
    EXPECT_FALSE(worldbuild::parse_sounds(c.text, out, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text << err.what;
  }
}

TEST(WorldSounds, NotesAndSharpsParse) {
  std::vector<worldbuild::SoundDesc> out;
  worldbuild::SoundError err;
  ASSERT_TRUE(worldbuild::parse_sounds(
      "music m 22050 60 # a comment\n  part sine 0.5 5 5 a4/1 f#4/0.5 bb3/0.5 r/1\nend\n", out, err))
      << err.line << ": " << err.what;
  ASSERT_EQ(out.size(), 1u);
  // From a4 at 440 Hz, f#4 is 3 semitones down, 440 * 2^(-3/12) = 369.99, and bb3, b flat, is 11
  // down, 233.08. A rest has frequency 0 but still takes up its beats.
  const auto& notes = out[0].parts.at(0).notes;
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_DOUBLE_EQ(notes[0].freq, 440.0);
  EXPECT_NEAR(notes[1].freq, 369.99, 0.01);
  EXPECT_NEAR(notes[2].freq, 233.08, 0.01);
  EXPECT_EQ(notes[3].freq, 0.0);
  // Three beats at 60 a minute.
  EXPECT_EQ(worldbuild::synthesise(out[0]).size(), 3u * 22050u);
}

TEST(WorldSounds, SampleWorldHasTwentyNineDistinctClipsAndLoopingMusic) {
  test::TempDir dir;
  std::ostringstream log;
  ASSERT_TRUE(
      worldbuild::build_sounds(fs::path(GAME_SOURCE_DIR) / "content/sample/sounds.txt", dir.path(), log))
      << log.str();
  std::set<std::vector<int16_t>> seen;
  for (int no = 0; no < 29; ++no) {
    const std::string name = vlt(no);
    const Wav w = read_wav(test::read_file(dir / (name + ".wav")));
    ASSERT_TRUE(w.ok) << name;
    EXPECT_EQ(w.channels, 1) << name;
    EXPECT_EQ(w.bits, 16) << name;
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << name;
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    const bool music = no < 10;
    if (music) {
      EXPECT_GE(seconds, 8.0) << name;
      EXPECT_LE(seconds, 16.0) << name;
    } else {
      EXPECT_GE(seconds, 0.1) << name;
      EXPECT_LE(seconds, 1.0) << name;
    }
    // step is the largest jump between neighbouring samples, the yardstick for the music's loop
    // below. The samples are widened to int before the arithmetic, so neither a difference nor the
    // absolute value of -32768 overflows.
    int peak = 0, step = 0;
    for (size_t i = 0; i < w.samples.size(); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(w.samples[i])));
      if (i > 0) step = std::max(step, std::abs(w.samples[i] - w.samples[i - 1]));
    }
    EXPECT_GT(peak, 4000) << name << " is audible";
    const int join = std::abs(w.samples.front() - w.samples.back());
    if (music) {
      // Looping: the last sample runs into the first like any two neighbours.
      EXPECT_LE(join, std::min(step, 2000)) << name;
    } else {
      EXPECT_LE(std::abs(w.samples.front()) + std::abs(w.samples.back()), 64)
          << name << " starts and ends quiet";
    }
    // insert reports false when an equal vector is already in the set, so clips are compared
    // sample by sample, not by name.
    EXPECT_TRUE(seen.insert(w.samples).second) << name << " is the same as another clip";
  }
}

}  // namespace
