// What both renderers agree on: the size in a picture's header and the names
// of the game's shaders.
#include <array>

#include "platform/platform.h"

namespace game::platform {

namespace {

uint32_t big_endian32(std::span<const uint8_t> b, size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         uint32_t{b[at + 3]};
}

}  // namespace

bool png_size(std::span<const uint8_t> png, int& w, int& h) {
  // Signature, then the header chunk first of all: its length (13), its type
  // and the width and height.
  static constexpr std::array<uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr std::array<uint8_t, 4> ihdr{'I', 'H', 'D', 'R'};
  constexpr size_t kHeaderEnd = 24;
  if (png.size() < kHeaderEnd) return false;
  for (size_t i = 0; i < signature.size(); ++i) {
    if (png[i] != signature[i]) return false;
  }
  if (big_endian32(png, 8) != 13) return false;
  for (size_t i = 0; i < ihdr.size(); ++i) {
    if (png[12 + i] != ihdr[i]) return false;
  }
  const uint32_t pw = big_endian32(png, 16), ph = big_endian32(png, 20);
  // A picture is at least one pixel and at most 2^31 - 1 on a side.
  if (pw == 0 || ph == 0 || pw > 0x7fffffffu || ph > 0x7fffffffu) return false;
  w = static_cast<int>(pw);
  h = static_cast<int>(ph);
  return true;
}

bool parse_shader_name(std::string_view name, ShaderKind& kind) {
  // "db" blend "bi" textured, then "co" combine for the textured ones.
  if (name.size() != 6 && name.size() != 9) return false;
  if (name.substr(0, 2) != "db" || name.substr(3, 2) != "bi") return false;
  const char blend = name[2], textured = name[5];
  if (blend < '0' || blend > '2' || textured < '0' || textured > '1') return false;
  if ((textured == '1') != (name.size() == 9)) return false;
  ShaderKind k;
  k.blend = blend - '0';
  k.textured = textured == '1';
  if (k.textured) {
    const char combine = name[8];
    if (name.substr(6, 2) != "co" || combine < '0' || combine > '1') return false;
    k.combine = combine - '0';
  }
  kind = k;
  return true;
}

}  // namespace game::platform
