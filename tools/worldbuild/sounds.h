// Sound clips synthesised by the world builder from a small text description
// (the top of content/sample/sounds.txt explains the format): looping music
// pieces of a few voices playing notes, and short effects made of tone sweeps
// and filtered noise.  Each is saved as NAME.wav, 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace worldbuild {

enum class SoundWave { Sine, Square, Triangle };
enum class SoundShape { Flat, Fade, Swell };

struct MusicNote {
  double freq = 0;  // 0: a rest
  double beats = 0;
};
struct MusicPart {
  SoundWave wave = SoundWave::Sine;
  double volume = 0;
  double attack_ms = 0, release_ms = 0;
  std::vector<MusicNote> notes;
};
struct EffectLayer {
  bool noise = false;
  double start_ms = 0, length_ms = 0;
  SoundWave wave = SoundWave::Sine;
  double from = 0, to = 0;  // tone: Hz; noise: brightness 0-1
  double volume = 0;
  SoundShape shape = SoundShape::Flat;
};
struct SoundDesc {
  std::string name;
  bool music = false;
  int rate = 22050;
  double tempo = 120;               // music: beats a minute
  std::vector<MusicPart> parts;     // music
  std::vector<EffectLayer> layers;  // effects
};

struct SoundError {
  int line = 0;
  std::string what;
};

bool parse_sounds(std::string_view text, std::vector<SoundDesc>& out, SoundError& err);

// The samples of one sound.  Music is mixed round a loop, so its last
// sample runs on into its first.
std::vector<int16_t> synthesise(const SoundDesc& desc);

// A RIFF WAVE file of 16-bit mono PCM.
std::vector<uint8_t> wav_bytes(int rate, std::span<const int16_t> samples);

// Reads the description and writes every sound into `out`.
bool build_sounds(const std::filesystem::path& desc, const std::filesystem::path& out, std::ostream& log);

}  // namespace worldbuild
