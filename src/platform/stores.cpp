/*
 * Finds, reads and writes named byte blobs, either as files under a root folder or as entries in
 * maps. Resource lookups check the name, then try each ending of the kind in turn; sizes and reads
 * both go through the same lookup, with -1 for nothing found and -2 for a buffer too small.
 * Storage names are a single path part, checked before any path is built. A folder write passes
 * through a temporary file, a sync hook, a rename and a folder sync, in that order, and prepare()
 * runs that whole chain once as a trial.
 */
#include "platform/stores.h"

#include <array>
#include <fstream>
#include <system_error>

namespace game::platform {

namespace fs = std::filesystem;

namespace {

std::span<const std::string_view> endings(ResKind kind) {
  static constexpr std::array<std::string_view, 3> data{".bin", ".txt", ".bytes"};
  static constexpr std::array<std::string_view, 1> image{".png"};
  static constexpr std::array<std::string_view, 2> sound{".ogg", ".wav"};
  static constexpr std::array<std::string_view, 2> font{".ttf", ".otf"};
  static constexpr std::array<std::string_view, 2> model{".glb", ".gltf"};
  static constexpr std::array<std::string_view, 1> effect{".efe"};
  switch (kind) {
    case ResKind::Data:
      return data;
    case ResKind::Image:
      return image;
    case ResKind::Sound:
      return sound;
    case ResKind::Font:
      return font;
    case ResKind::Model:
      return model;
    case ResKind::Effect:
      return effect;
  }
  return {};
}

// Size of a regular file, -1 when it is not one.
int64_t regular_size(const fs::path& p) {
  // The error_code overloads keep a missing or unreadable path from throwing. An empty file gives
  // 0, so callers must test for below 0, not for 0.
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return -1;
  auto n = fs::file_size(p, ec);
  return ec ? -1 : static_cast<int64_t>(n);
}

// `dest` must hold at least `n` bytes; nothing here checks it. A file that has become shorter than
// `n` fails on the byte count.
bool read_file(const fs::path& p, std::span<uint8_t> dest, int64_t n) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  in.read(reinterpret_cast<char*>(dest.data()), static_cast<std::streamsize>(n));
  return in.gcount() == n;
}

}  // namespace

bool resource_name_ok(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  size_t start = 0;
  // The <= lets the loop run once more after a trailing slash: for "a/" start reaches 2, the size,
  // the part is empty and the name is refused. For "a/b" start ends at 4, past the size of 3.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      if (c == '\\' || c == ':' || c == '\0') return false;
    }
    start = end + 1;
  }
  return true;
}

bool storage_name_ok(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  }
  // Stricter than the resource check, which refuses ".." only as a whole part: "a..b" passes there
  // and fails here.
  return name.find("..") == std::string_view::npos;
}

bool Resources::read_all(ResKind kind, std::string_view name, std::vector<uint8_t>& out) {
  out.clear();
  int64_t n = size(kind, name);
  if (n < 0) return false;
  out.resize(static_cast<size_t>(n));
  // The size is asked first and the read must match it exactly, so a resource that changed in
  // between gives false and an empty `out`. An empty resource is a success with no bytes.
  if (read(kind, name, out) != n) {
    out.clear();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- folder

fs::path FolderResources::find(ResKind kind, std::string_view name) const {
  if (!resource_name_ok(name)) return {};
  for (std::string_view end : endings(kind)) {
    fs::path p = root_ / (std::string(name) + std::string(end));
    if (regular_size(p) >= 0) return p;
  }
  return {};
}

int64_t FolderResources::size(ResKind kind, std::string_view name) {
  fs::path p = find(kind, name);
  return p.empty() ? -1 : regular_size(p);
}

int64_t FolderResources::read(ResKind kind, std::string_view name, std::span<uint8_t> dest) {
  fs::path p = find(kind, name);
  if (p.empty()) return -1;
  int64_t n = regular_size(p);
  if (n < 0) return -1;
  // Nothing is copied when the buffer is short: 10 bytes into a span of 8 gives -2. A larger span
  // is fine, and its tail is left untouched.
  if (static_cast<uint64_t>(n) > dest.size()) return -2;
  return read_file(p, dest, n) ? n : -1;
}

// ---------------------------------------------------------------- memory

void MemoryResources::put(ResKind kind, std::string name, std::vector<uint8_t> bytes) {
  files_[{kind, std::move(name)}] = std::move(bytes);
}

void MemoryResources::put_text(ResKind kind, std::string name, std::string_view text) {
  put(kind, std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
}

void MemoryResources::erase(ResKind kind, const std::string& name) {
  files_.erase({kind, name});
}

// The pointer refers into the map, so it must not be kept across an erase of that entry.
const std::vector<uint8_t>* MemoryResources::find(ResKind kind, std::string_view name) const {
  if (!resource_name_ok(name)) return nullptr;
  auto it = files_.find(std::pair<ResKind, std::string>{kind, std::string(name)});
  return it == files_.end() ? nullptr : &it->second;
}

int64_t MemoryResources::size(ResKind kind, std::string_view name) {
  const auto* f = find(kind, name);
  return f ? static_cast<int64_t>(f->size()) : -1;
}

int64_t MemoryResources::read(ResKind kind, std::string_view name, std::span<uint8_t> dest) {
  const auto* f = find(kind, name);
  if (!f) return -1;
  if (f->size() > dest.size()) return -2;
  std::copy(f->begin(), f->end(), dest.begin());
  return static_cast<int64_t>(f->size());
}

// --------------------------------------------------------- folder storage

bool FolderStorage::read(std::string_view name, std::vector<uint8_t>& out) {
  out.clear();
  if (!storage_name_ok(name)) return false;
  fs::path p = dir_ / std::string(name);
  int64_t n = regular_size(p);
  if (n < 0) return false;
  out.resize(static_cast<size_t>(n));
  if (!read_file(p, out, n)) {
    out.clear();
    return false;
  }
  return true;
}

bool FolderStorage::write(std::string_view name, std::span<const uint8_t> data) {
  if (!storage_name_ok(name)) return false;
  fs::path target = dir_ / std::string(name);
  fs::path tmp = dir_ / (std::string(name) + ".tmp");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.flush();
    out.close();  // some disks (a quota, a network folder) only tell at the close
    if (!out) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  // The bytes must be durable before the rename, or a crash could leave the final name on
  // incomplete data. The old record is still untouched if this fails.
  if (!sync_file(tmp)) {
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  // The new record is in place either way; a folder that could not be
  // synced may still lose it, so the write does not count as done.
  return sync_folder();
}

bool FolderStorage::sync_file(const fs::path&) {
  return true;
}

bool FolderStorage::exists(std::string_view name) {
  return storage_name_ok(name) && regular_size(dir_ / std::string(name)) >= 0;
}

bool FolderStorage::remove(std::string_view name) {
  if (!storage_name_ok(name)) return false;
  std::error_code ec;
  // False also when there was no such file, so it does not by itself mean an error.
  return fs::remove(dir_ / std::string(name), ec) && !ec;
}

std::string FolderStorage::folder() const {
  std::string s = dir_.string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

bool FolderStorage::prepare(std::string& why) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  // The folder itself is tested because create_directories also returns false when it already
  // exists.
  if (!fs::is_directory(dir_, ec)) {
    why = "cannot create the save folder " + dir_.string();
    return false;
  }
  // This name is taken by the trial: a record stored under it would be overwritten and then
  // removed.
  static constexpr std::string_view probe = "write-check";
  const uint8_t byte = 0;
  if (!write(probe, std::span<const uint8_t>(&byte, 1))) {
    why = "cannot write in the save folder " + dir_.string();
    return false;
  }
  remove(probe);
  return true;
}

// --------------------------------------------------------- memory storage

bool MemoryStorage::read(std::string_view name, std::vector<uint8_t>& out) {
  out.clear();
  auto it = storage_name_ok(name) ? files.find(name) : files.end();
  if (it == files.end()) return false;
  out = it->second;
  return true;
}

bool MemoryStorage::write(std::string_view name, std::span<const uint8_t> data) {
  // Counts refused calls too. With failing_writes at 2, two calls fail, whatever their names, and
  // the third goes on to the checks below.
  ++writes_tried;
  if (failing_writes > 0) {
    --failing_writes;
    return false;
  }
  if (fail_writes || !storage_name_ok(name)) return false;
  files[std::string(name)].assign(data.begin(), data.end());
  return true;
}

bool MemoryStorage::exists(std::string_view name) {
  return storage_name_ok(name) && files.find(name) != files.end();
}

bool MemoryStorage::remove(std::string_view name) {
  auto it = storage_name_ok(name) ? files.find(name) : files.end();
  if (it == files.end()) return false;
  files.erase(it);
  return true;
}

}  // namespace game::platform
