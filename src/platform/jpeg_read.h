// Decoding JPEG pictures, as models from modelling programs carry them, to
// RGBA texels with libjpeg-turbo.  Shared by both machines, so that a model's
// JPEG picture gives every renderer the same texels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace game::platform {

// True when the bytes start as a JPEG file does (a start-of-image marker
// followed by another marker).
bool is_jpeg(std::span<const uint8_t> bytes);

// Decodes JPEG bytes (grey, YCbCr or RGB) into 8-bit RGBA rows, alpha 255,
// the bottom row first (as a texture's v counts from the bottom).  False,
// with `rgba` unspecified, for bytes that are no JPEG, data that is damaged
// or ends early (libjpeg's warnings about corrupt data count as failures), a
// picture wider or taller than `max_side` or kMaxPictureSide, one of colours
// it cannot give as RGB (CMYK), or one of more scans than any encoder writes.
bool decode_jpeg(std::span<const uint8_t> jpeg, int max_side, std::vector<uint8_t>& rgba, int& w, int& h);

}  // namespace game::platform
