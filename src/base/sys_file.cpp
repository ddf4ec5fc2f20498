/*
 * Loads packaged data into one shared buffer and copies it out with every range checked first.
 * file_read goes through fread_buff and then BlockCopy, so its caller's bytes survive the next
 * read, while the buffer itself is overwritten. bdat_get decodes numbers from bytes already
 * copied.
 */
#include "base/sys_file.h"

#include <algorithm>
#include <cstring>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"

namespace game {

namespace {

bool range_ok(size_t size, int start, int length) {
  // Both values are known to be non-negative before the casts, and their sum cannot overflow
  // size_t. Length 0 at start == size passes.
  return start >= 0 && length >= 0 && static_cast<size_t>(start) + static_cast<size_t>(length) <= size;
}

template <class S, class D>
bool copy_elements(std::span<const S> source, int st, std::span<D> dest, int dst, int length) {
  if (!range_ok(source.size(), st, length) || !range_ok(dest.size(), dst, length)) return false;
  if constexpr (std::is_same_v<S, D>) {
    // memmove allows source and destination to overlap in one array; length serves as the byte
    // count because the elements are single bytes.
    std::memmove(dest.data() + dst, source.data() + st, static_cast<size_t>(length));
  } else {
    for (int i = 0; i < length; ++i) dest[dst + i] = static_cast<D>(source[st + i]);
  }
  return true;
}

}  // namespace

sysFile::sysFile(platform::Resources& res, uint8_t& unload_req)
    : buff(std::make_unique<Buffer>()), res_(res), unload_req_(unload_req) {}

std::string resource_name_of(std::string_view name) {
  std::string full(name);
  if (full.find('.') == std::string::npos) full += ".bin";
  // Cuts at the first dot: "a.b.bin" gives "a", and ".bin" gives an empty name, which fread_buff
  // treats as missing.
  return full.substr(0, full.find('.'));
}

const sysFile::Buffer& sysFile::fread_buff(std::string_view name, int& length) {
  length = 0;
  std::string res = resource_name_of(name);
  int64_t n = res.empty() ? -1 : res_.read(platform::ResKind::Data, res, *buff);
  if (n > 0) length = static_cast<int>(n);
  unload_req_ = 1;
  return *buff;
}

int file_read(gameSystem& gs, std::string_view fname, std::span<int8_t> data, int sta_idx, int data_size) {
  int length = 0;
  const auto& buff = gs.host.sys_file.fread_buff(fname, length);
  if (length == 0 || data_size < 0) return -1;
  // A resource longer than data_size is cut short without an error; the return value tells how
  // much arrived.
  int n = std::min(length, data_size);
  if (!BlockCopy(std::span<const uint8_t>(buff), 0, data, sta_idx, n)) return -1;
  return n;
}

int32_t bdat_get(GameLib&, std::span<const int8_t> bdat, int idx, int siz) {
  if (siz <= 0 || !range_ok(bdat.size(), idx, siz)) return 0;
  uint32_t v = 0;
  // Runs from the last byte down, so 0x34, 0x12 gives 0x1234. The unsigned cast stops bytes above
  // 127 from subtracting.
  for (int k = siz - 1; k >= 0; --k) v = (v << 8) + static_cast<uint8_t>(bdat[idx + k]);
  return static_cast<int32_t>(v);
}

bool BlockCopy(std::span<const uint8_t> source, int st, std::span<uint8_t> dest, int dst, int length) {
  return copy_elements(source, st, dest, dst, length);
}
bool BlockCopy(std::span<const int8_t> source, int st, std::span<int8_t> dest, int dst, int length) {
  return copy_elements(source, st, dest, dst, length);
}
bool BlockCopy(std::span<const int8_t> source, int st, std::span<uint8_t> dest, int dst, int length) {
  return copy_elements(source, st, dest, dst, length);
}
bool BlockCopy(std::span<const uint8_t> source, int st, std::span<int8_t> dest, int dst, int length) {
  return copy_elements(source, st, dest, dst, length);
}

}  // namespace game
