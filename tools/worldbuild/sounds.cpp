/*
 * Turns a text description into WAV files: parse_sounds() builds a list of sounds, synthesise()
 * mixes each one in floating point, and wav_bytes() wraps the samples in a header. Music adds up
 * notes on a loop whose tails wrap round to the start, while effects layer tones and filtered
 * noise that end in a short silence. The mixers rely on checks made by the parser, such as a
 * positive tempo and a known rate. Nothing random enters, so the same description gives the same
 * samples.
 */
#include "sounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>

namespace worldbuild {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<std::string> split(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number: "12x" fails because strtod stops early, and "inf", "nan" or an
// overflowing value fails as not finite. `v` is overwritten even on failure.
bool number(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size() && std::isfinite(v);
}

bool wave_of(const std::string& s, SoundWave& w) {
  if (s == "sine")
    w = SoundWave::Sine;
  else if (s == "square")
    w = SoundWave::Square;
  else if (s == "triangle")
    w = SoundWave::Triangle;
  else
    return false;
  return true;
}

bool shape_of(const std::string& s, SoundShape& sh) {
  if (s == "flat")
    sh = SoundShape::Flat;
  else if (s == "fade")
    sh = SoundShape::Fade;
  else if (s == "swell")
    sh = SoundShape::Swell;
  else
    return false;
  return true;
}

// "c4", "f#3", "bb2" (a4 = 440 Hz) or "r" for a rest; then "/BEATS".
bool note_of(const std::string& tok, MusicNote& n) {
  const size_t slash = tok.find('/');
  if (slash == std::string::npos || !number(tok.substr(slash + 1), n.beats) || n.beats <= 0) return false;
  const std::string p = tok.substr(0, slash);
  if (p == "r") {
    // Frequency 0 marks a rest; music() draws nothing for it but still lets its beats pass.
    n.freq = 0;
    return true;
  }
  // Semitones above c, because octave numbers change at c: a is 9 and b is 11 within the same
  // octave.
  static constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (p.size() < 2 || p[0] < 'a' || p[0] > 'g') return false;
  int semi = kSemis[p[0] - 'a'];
  size_t i = 1;
  // A 'b' is a flat only when something follows it. In "bb2" the first b is the note, 11, and the
  // second lowers it to 10.
  if (p[i] == '#' || (p[i] == 'b' && i + 1 < p.size())) {
    semi += p[i] == '#' ? 1 : -1;  // sharp or flat
    ++i;
  }
  // Exactly one digit must remain, so octaves run from 0 to 9 and a note without an octave is
  // refused.
  if (i + 1 != p.size() || !std::isdigit(static_cast<unsigned char>(p[i]))) return false;
  const int octave = p[i] - '0';
  // c4 gives 0 - 9 + 0 = -9, about 261.6 Hz; bb2 gives 10 - 9 - 24 = -23, about 116.5 Hz.
  const int from_a4 = semi - 9 + (octave - 4) * 12;
  n.freq = 440.0 * std::pow(2.0, from_a4 / 12.0);
  return true;
}

// `phase` counts whole periods, not radians, so 1.0 is one full cycle. Every wave stays within -1
// to 1.
double wave(SoundWave w, double phase) {
  const double s = std::sin(2 * kPi * phase);
  switch (w) {
    case SoundWave::Sine:
      return s;
    case SoundWave::Square:
      return std::tanh(3 * s) / std::tanh(3.0);  // rounded edges
    case SoundWave::Triangle:
      // The arcsine of a sine is a straight-sided wave up to pi/2 high, which the factor scales to
      // 1. The clamp keeps a rounding error from leaving asin's domain and yielding NaN.
      return 2 / kPi * std::asin(std::clamp(s, -1.0, 1.0));
  }
  return 0;
}

// Loudness at `t` seconds into a layer of `len` seconds; effect() calls it only with t below len.
double shape(SoundShape sh, double t, double len) {
  const double x = len > 0 ? t / len : 1;
  switch (sh) {
    case SoundShape::Flat:
      // A 4 ms rise and a 10 ms fall avoid clicks at the ends. Layers shorter than 14 ms never
      // reach full level: one of 7 ms peaks at 0.5, 2 ms in.
      return std::min({1.0, t / 0.004, (len - t) / 0.010});
    case SoundShape::Fade:
      // After a 2 ms rise the level falls with the square of the time left, so it is about a
      // quarter at the halfway point.
      return std::min(1.0, t / 0.002) * (1 - x) * (1 - x);
    case SoundShape::Swell:
      return std::sin(kPi * x);
  }
  return 0;
}

// The seed depends only on the name, so an effect's noise is the same in every build, but renaming
// the effect changes it.
uint32_t name_seed(const std::string& name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

std::vector<int16_t> to_pcm(const std::vector<double>& mix) {
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  // Loud mixes are scaled down as a whole, which keeps the balance: a peak of 1.8 gives a gain of
  // 0.5. Quieter ones are left alone, and silence never causes a division by zero.
  const double gain = peak > 0.9 ? 0.9 / peak : 1.0;
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767));
  return out;
}

std::vector<int16_t> music(const SoundDesc& d) {
  double beats = 0;
  for (const MusicPart& p : d.parts) {
    double b = 0;
    for (const MusicNote& n : p.notes) b += n.beats;
    beats = std::max(beats, b);
  }
  const double spb = 60.0 / d.tempo;
  const auto total = static_cast<size_t>(std::lround(beats * spb * d.rate));
  // At least one sample, because the modulo below divides by the size.
  std::vector<double> mix(std::max<size_t>(total, 1), 0.0);
  for (const MusicPart& p : d.parts) {
    double at = 0;
    const double attack = p.attack_ms / 1000, release = p.release_ms / 1000;
    for (const MusicNote& n : p.notes) {
      const double len = n.beats * spb;
      if (n.freq > 0) {
        // The start is worked out from the beats since the beginning, not by adding up rounded
        // lengths, so parts cannot drift apart over a long piece.
        const auto first = static_cast<size_t>(std::lround(at * spb * d.rate));
        // The release is added to the note's own length, so a note may still sound while the next
        // one begins.
        const auto count = static_cast<size_t>((len + release) * d.rate);
        for (size_t k = 0; k < count; ++k) {
          const double t = static_cast<double>(k) / d.rate;
          // After the attack the level sinks from 1 towards 0.65, as a plucked string does; 0.2 s
          // in it is about 0.78.
          double env = std::min(1.0, attack > 0 ? t / attack : 1.0) * (0.65 + 0.35 * std::exp(-t / 0.2));
          // Past the written length the release fades the level to zero in a straight line. It
          // multiplies the decay above, so there is no jump at the join.
          if (t > len) env *= release > 0 ? std::max(0.0, 1 - (t - len) / release) : 0.0;
          // A tail past the end sounds at the start: the piece loops.
          mix[(first + k) % mix.size()] += p.volume * env * wave(p.wave, n.freq * t);
        }
      }
      at += n.beats;
    }
  }
  return to_pcm(mix);
}

std::vector<int16_t> effect(const SoundDesc& d) {
  double end_ms = 0;
  for (const EffectLayer& l : d.layers) end_ms = std::max(end_ms, l.start_ms + l.length_ms);
  // Ten milliseconds of silence follow the last layer, and the extra sample keeps the buffer from
  // being empty. An end at 500 ms and a rate of 22050 give 11246 samples.
  std::vector<double> mix(static_cast<size_t>((end_ms + 10) / 1000 * d.rate) + 1, 0.0);
  // One generator runs through all the layers, so adding or moving a noise layer also changes the
  // noise of those after it.
  uint32_t rng = name_seed(d.name);
  for (const EffectLayer& l : d.layers) {
    const auto first = static_cast<size_t>(l.start_ms / 1000 * d.rate);
    const double len = l.length_ms / 1000;
    const auto count = static_cast<size_t>(len * d.rate);
    double phase = 0, low = 0;
    for (size_t k = 0; k < count && first + k < mix.size(); ++k) {
      const double t = static_cast<double>(k) / d.rate;
      const double x = len > 0 ? t / len : 0;
      // A straight glide over the layer: the frequency in Hz for a tone, the filter opening for
      // noise.
      const double v = l.from + (l.to - l.from) * x;
      double s;
      if (l.noise) {
        rng = rng * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2 to the 23rd lie between 0 and 2; subtracting 1 centres
        // them on zero.
        const double white = static_cast<double>(rng >> 8) / 8388608.0 - 1.0;
        // A one-pole low-pass filter: `low` moves part of the way to each new value. At 1 it
        // follows the noise exactly, at 0.001 it hardly moves.
        low += std::clamp(v, 0.001, 1.0) * (white - low);  // brighter lets more through
        s = low;
      } else {
        // The phase is summed sample by sample because the frequency may change; multiplying the
        // current frequency by the time would bend the pitch wrongly during a glide.
        phase += v / d.rate;
        s = wave(l.wave, phase);
      }
      mix[first + k] += l.volume * shape(l.shape, t, len) * s;
    }
  }
  return to_pcm(mix);
}

// Low byte first, as WAV requires, with higher bits dropped. Through put32, 44100 (0xAC44) becomes
// 44 AC 00 00.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}
void tag(std::vector<uint8_t>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}

}  // namespace

// Reads line by line, with `cur` as the sound being built and `open` telling whether one is under
// way. The first error ends the parse, leaving the sounds completed before it in `out`.
bool parse_sounds(std::string_view text, std::vector<SoundDesc>& out, SoundError& err) {
  out.clear();
  std::istringstream in{std::string(text)};
  SoundDesc cur;
  bool open = false;
  int line_no = 0;
  // Returns false so that a caller can report and leave in one statement; the error carries the
  // current line number.
  auto fail = [&](std::string what) {
    err = {line_no, std::move(what)};
    return false;
  };
  // Appends to the last part, so a part must exist before it is called.
  auto add_notes = [&](const std::vector<std::string>& w, size_t from) {
    for (size_t i = from; i < w.size(); ++i) {
      MusicNote n;
      if (!note_of(w[i], n)) return false;
      cur.parts.back().notes.push_back(n);
    }
    return true;
  };
  for (std::string line; std::getline(in, line);) {
    ++line_no;
    // A comment starts at a '#' that begins a word ("f#4" is a note).
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
        line.resize(i);
        break;
      }
    const std::vector<std::string> w = split(line);
    if (w.empty()) continue;
    const std::string& op = w[0];
    if (op == "music" || op == "effect") {
      if (open) return fail("'" + op + "' inside a sound");
      // Resets the parts and layers left over, since `cur` was moved from when the previous sound
      // ended.
      cur = {};
      cur.music = op == "music";
      double rate = 0;
      // The word count is tested first, which makes w[2], and w[3] for music, exist. The same
      // order guards the word accesses of the other steps.
      if (w.size() != (cur.music ? 4u : 3u) || !number(w[2], rate) || (rate != 22050 && rate != 44100))
        return fail(op + " NAME RATE" + (cur.music ? " TEMPO" : "") + " (RATE 22050 or 44100)");
      cur.name = w[1];
      cur.rate = static_cast<int>(rate);
      if (cur.music && (!number(w[3], cur.tempo) || cur.tempo <= 0)) return fail("bad tempo");
      open = true;
    } else if (op == "end") {
      if (!open) return fail("'end' outside a sound");
      if (cur.music ? cur.parts.empty() : cur.layers.empty()) return fail("empty sound " + cur.name);
      std::vector<double> lengths;
      for (const MusicPart& p : cur.parts) {
        double b = 0;
        for (const MusicNote& n : p.notes) b += n.beats;
        lengths.push_back(b);
      }
      // All parts must loop together, so their lengths in beats must match. The sums are compared
      // exactly: four notes of 0.25 match one of 1, but three of 0.1 do not equal 0.3.
      if (std::adjacent_find(lengths.begin(), lengths.end(), std::not_equal_to<>()) != lengths.end())
        return fail("the parts of " + cur.name + " differ in length");
      out.push_back(std::move(cur));
      open = false;
    } else if (op == "part") {
      if (!open || !cur.music) return fail("'part' outside a music piece");
      MusicPart p;
      if (w.size() < 5 || !wave_of(w[1], p.wave) || !number(w[2], p.volume) || !number(w[3], p.attack_ms) ||
          !number(w[4], p.release_ms))
        return fail("part WAVE VOLUME ATTACK RELEASE NOTES...");
      // The part is stored before its notes are read, because add_notes() writes into the last
      // stored part. A part line may carry no notes and leave them to '+' lines.
      cur.parts.push_back(std::move(p));
      if (!add_notes(w, 5)) return fail("bad note");
    } else if (op == "+") {
      // An effect has no parts, so this also refuses '+' there.
      if (!open || cur.parts.empty()) return fail("'+' without a part");
      if (!add_notes(w, 1)) return fail("bad note");
    } else if (op == "tone" || op == "noise") {
      if (!open || cur.music) return fail("'" + op + "' outside an effect");
      EffectLayer l;
      l.noise = op == "noise";
      // A tone has one word more, its wave. Reading it moves `i` from 3 to 4, and the four
      // remaining words are then read alike for both kinds.
      const size_t need = l.noise ? 7 : 8;
      size_t i = 3;
      bool ok = w.size() == need && number(w[1], l.start_ms) && number(w[2], l.length_ms) && l.length_ms > 0;
      if (ok && !l.noise) ok = wave_of(w[i++], l.wave);
      ok = ok && number(w[i], l.from) && number(w[i + 1], l.to) && number(w[i + 2], l.volume) &&
           shape_of(w[i + 3], l.shape);
      if (!ok)
        return fail(l.noise ? "noise START LENGTH FROM TO VOLUME SHAPE"
                            : "tone START LENGTH WAVE FROM TO VOLUME SHAPE");
      cur.layers.push_back(l);
    } else {
      return fail("unknown step '" + op + "'");
    }
  }
  // Text that stops inside a sound is reported at the last line read.
  if (open) return fail("sound " + cur.name + " has no 'end'");
  return true;
}

std::vector<int16_t> synthesise(const SoundDesc& desc) {
  return desc.music ? music(desc) : effect(desc);
}

std::vector<uint8_t> wav_bytes(int rate, std::span<const int16_t> samples) {
  std::vector<uint8_t> b;
  const auto data = static_cast<uint32_t>(samples.size() * 2);
  b.reserve(44 + data);
  tag(b, "RIFF");
  // The size field leaves out the eight bytes up to its own end: 44 - 8 = 36. For 1000 samples the
  // data is 2000 bytes, this field 2036 and the file 2044.
  put32(b, 36 + data);
  tag(b, "WAVE");
  tag(b, "fmt ");
  // The length of the format block that follows, up to the bits per sample.
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<uint32_t>(rate));
  // Bytes per second: one channel of two bytes a sample. The next two fields are the bytes per
  // sample frame and the bits per sample.
  put32(b, static_cast<uint32_t>(rate) * 2);
  put16(b, 2);
  put16(b, 16);
  tag(b, "data");
  put32(b, data);
  // The cast keeps the two's complement bits, so -1 is written as FF FF.
  for (int16_t s : samples) put16(b, static_cast<uint16_t>(s));
  return b;
}

// The whole description is parsed before anything is written, so a malformed one produces no
// files. A failed write stops the run and leaves the earlier files in place; the output folder
// must already exist.
bool build_sounds(const std::filesystem::path& desc, const std::filesystem::path& out, std::ostream& log) {
  std::ifstream f(desc, std::ios::binary);
  if (!f) {
    log << "worldbuild: cannot read " << desc << "\n";
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  std::vector<SoundDesc> sounds;
  SoundError err;
  if (!parse_sounds(text, sounds, err)) {
    log << desc.string() << ":" << err.line << ": " << err.what << "\n";
    return false;
  }
  for (const SoundDesc& s : sounds) {
    const std::vector<uint8_t> bytes = wav_bytes(s.rate, synthesise(s));
    const std::filesystem::path file = out / (s.name + ".wav");
    std::ofstream o(file, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!o) {
      log << "worldbuild: cannot write " << file << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace worldbuild
