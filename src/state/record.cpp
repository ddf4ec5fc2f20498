/*
 * Moves whole records between memory and the platform's storage. setRecord and getRecord carry raw
 * bytes and retry failed access; the short-array functions convert through app.any_buff on top of
 * them, so each such transfer overwrites what that buffer held. The slot pack and unpack functions
 * touch no file and only convert between the two save arrays and a record's bytes.
 */
#include "state/record.h"

#include <algorithm>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/sys_file.h"

namespace game {

std::string record_file_name(int num) {
  return "savedata" + std::to_string(num);
}

int record_length(int num) {
  switch (num) {
    case record::kSystem:
      return record::kSystemBytes;
    case 2:
    case 3:
    case 4:
    case record::kContinue:
      return record::kSlotBytes;
    case record::kPoint:
      return record::kPointBytes;
    default:
      // For such a number getRecord skips its length check and accepts a file of whatever size.
      return -1;
  }
}

int setRecord(gameSystem& gs, GameLib&, int num, std::span<const int8_t> data, int len) {
  // Refused before storage is touched, so an existing file stays as it is.
  if (num < 0 || len < 0 || static_cast<size_t>(len) > data.size()) return -1;
  std::vector<uint8_t> bytes(static_cast<size_t>(len));
  BlockCopy(data, 0, std::span<uint8_t>(bytes), 0, len);
  const std::string name = record_file_name(num);
  for (int attempt = 0; attempt < record::kAttempts; ++attempt) {
    if (gs.host.pf.storage.write(name, bytes)) return len;
  }
  return -1;
}

int getRecord(gameSystem& gs, GameLib&, int num, std::span<int8_t> data, int len) {
  if (num < 0 || len < 0) return -1;
  const std::string name = record_file_name(num);
  const int want = record_length(num);
  std::vector<uint8_t> bytes;
  for (int attempt = 0; attempt < record::kAttempts; ++attempt) {
    // Only a failed read is retried; a file that was read but has the wrong length ends the call
    // at once.
    if (!gs.host.pf.storage.read(name, bytes)) continue;
    // A record cut short or grown by damage is not applied at all.
    if (want >= 0 && bytes.size() != static_cast<size_t>(want)) return -1;
    int n = static_cast<int>(std::min({bytes.size(), static_cast<size_t>(len), data.size()}));
    BlockCopy(std::span<const uint8_t>(bytes), 0, data, 0, n);
    return n;
  }
  return -1;
}

void initRecordStore(gameSystem& gs, GameLib& app) {
  // The bytes land in any_buff merely to test that the record is readable; sys_save itself is not
  // filled here.
  int n = getRecord(gs, app, record::kSystem, app.any_buff, static_cast<int>(app.sys_save.size()));
  bool none = n < 1;
  app.gamIniFlg = none;
  app.gamIniFlg2 = none;
  app.datLodFlg = none ? 1 : 0;
}

int data_idx_load_short(gameSystem& gs, GameLib& app, std::span<int16_t> dst, int num, int size) {
  // `size` counts bytes here, while data_idx_save_short takes it in shorts.
  int n = getRecord(gs, app, num, app.any_buff, size);
  if (n <= 0) return 0;
  int shorts = std::min(n / 2, static_cast<int>(dst.size()));
  for (int i = 0; i < shorts; ++i) {
    // The unsigned casts stop sign extension: bytes 0x2C and 0x01 give 300, while a low byte of
    // 0xFF taken as -1 would overwrite the high half.
    auto lo = static_cast<uint8_t>(app.any_buff[2 * i]);
    auto hi = static_cast<uint8_t>(app.any_buff[2 * i + 1]);
    dst[i] = static_cast<int16_t>(lo | (hi << 8));
  }
  return shorts;
}

int data_idx_save_short(gameSystem& gs, GameLib& app, std::span<const int16_t> src, int num, int pos,
                        int size) {
  // `pos` shifts only the source: the file begins with src[pos] and holds exactly 2 * size bytes,
  // so for a record with a fixed length `size` must cover all of it or getRecord will reject the
  // file.
  if (pos < 0 || size < 0 || static_cast<size_t>(pos) + static_cast<size_t>(size) > src.size() ||
      2 * static_cast<size_t>(size) > app.any_buff.size())
    return -1;
  for (int i = 0; i < size; ++i) {
    auto v = static_cast<uint16_t>(src[pos + i]);
    app.any_buff[2 * i] = static_cast<int8_t>(v & 0xFF);
    app.any_buff[2 * i + 1] = static_cast<int8_t>(v >> 8);
  }
  return setRecord(gs, app, num, app.any_buff, 2 * size);
}

void slot_record_pack(std::span<const int8_t> flg, std::span<const int16_t> hensu, std::span<int8_t> out) {
  const size_t nf = std::min(flg.size(), out.size());
  std::copy_n(flg.begin(), nf, out.begin());
  // Variables follow the flags directly: after 2,000 flags, variable 3 takes bytes 2,006 and
  // 2,007. A pair that would not fit whole is left out.
  for (size_t i = 0; i < hensu.size() && nf + 2 * i + 1 < out.size(); ++i) {
    auto v = static_cast<uint16_t>(hensu[i]);
    out[nf + 2 * i] = static_cast<int8_t>(v & 0xFF);
    out[nf + 2 * i + 1] = static_cast<int8_t>(v >> 8);
  }
}

void slot_record_unpack(std::span<const int8_t> in, std::span<int8_t> flg, std::span<int16_t> hensu) {
  // The variables' offset comes from the flag count, so `flg` needs the same size as when the
  // record was packed. Variables past the end of `in` keep their values.
  const size_t nf = std::min(flg.size(), in.size());
  std::copy_n(in.begin(), nf, flg.begin());
  for (size_t i = 0; i < hensu.size() && nf + 2 * i + 1 < in.size(); ++i) {
    auto lo = static_cast<uint8_t>(in[nf + 2 * i]);
    auto hi = static_cast<uint8_t>(in[nf + 2 * i + 1]);
    hensu[i] = static_cast<int16_t>(lo | (hi << 8));
  }
}

}  // namespace game
