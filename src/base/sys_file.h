// The one reader of packaged data files: a single shared read buffer, the
// copy into the game's signed byte arrays, the little-endian field reader of
// the map files and the byte-array copies of the record files.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace game {

struct GameLib;
struct gameSystem;

struct sysFile {
  static constexpr int kBuffSize = 409600;
  using Buffer = std::array<uint8_t, kBuffSize>;

  // `unload_req` is the frame host's request to release unreferenced
  // resources after the step; every read raises it.
  sysFile(platform::Resources& res, uint8_t& unload_req);

  // Reads the data resource `name` into the front of the shared buffer and
  // returns the buffer; `length` is the resource's size, or 0 when it is
  // missing, empty or longer than the buffer (the buffer is then unchanged).
  // A name without "." gets ".bin"; the resource is named by the part before
  // the first ".".  The buffer is valid until the next read.
  const Buffer& fread_buff(std::string_view name, int& length);

  std::unique_ptr<Buffer> buff;

 private:
  platform::Resources& res_;
  uint8_t& unload_req_;
};

// The resource name that `fread_buff` looks up for `name`.
std::string resource_name_of(std::string_view name);

// Reads `fname` and copies min(its length, data_size) bytes into `data` from
// index `sta_idx` on; returns the count copied, or -1 when the resource is
// missing or empty, or when the copy would not lie wholly inside `data`
// (nothing is copied then).
int file_read(gameSystem& gs, std::string_view fname, std::span<int8_t> data, int sta_idx, int data_size);

// The unsigned little-endian number in the `siz` bytes of `bdat` from `idx`
// (with 4 bytes, the 32-bit pattern as a signed number); 0 when `siz` is 0
// or less or the bytes do not lie inside `bdat`.
int32_t bdat_get(GameLib& app, std::span<const int8_t> bdat, int idx, int siz);

// Copies `length` elements from index `st` of `source` to index `dst` of
// `dest`, bit for bit.  False, and nothing copied, when either range does not
// lie inside its array.
bool BlockCopy(std::span<const uint8_t> source, int st, std::span<uint8_t> dest, int dst, int length);
bool BlockCopy(std::span<const int8_t> source, int st, std::span<int8_t> dest, int dst, int length);
bool BlockCopy(std::span<const int8_t> source, int st, std::span<uint8_t> dest, int dst, int length);
bool BlockCopy(std::span<const uint8_t> source, int st, std::span<int8_t> dest, int dst, int length);

}  // namespace game
