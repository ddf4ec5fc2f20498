// Resource stores and private-file storage that both backends use: a folder
// on disk or a set of files held in memory.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/platform.h"

namespace game::platform {

// Resources as files of a folder: the resource `name` of a kind is the first
// of `name` + one of the kind's endings that exists (data: .bin, .txt, .bytes;
// images: .png; sounds: .ogg, .wav; fonts: .ttf, .otf; models: .glb, .gltf;
// effects: .efe).
class FolderResources final : public Resources {
 public:
  explicit FolderResources(std::filesystem::path root) : root_(std::move(root)) {}
  int64_t size(ResKind kind, std::string_view name) override;
  int64_t read(ResKind kind, std::string_view name, std::span<uint8_t> dest) override;
  const std::filesystem::path& root() const { return root_; }

 private:
  // The file holding the resource, or an empty path.
  std::filesystem::path find(ResKind kind, std::string_view name) const;
  std::filesystem::path root_;
};

// Resources held in memory, put in by a test or a tool.
class MemoryResources final : public Resources {
 public:
  void put(ResKind kind, std::string name, std::vector<uint8_t> bytes);
  void put_text(ResKind kind, std::string name, std::string_view text);
  void erase(ResKind kind, const std::string& name);
  int64_t size(ResKind kind, std::string_view name) override;
  int64_t read(ResKind kind, std::string_view name, std::span<uint8_t> dest) override;

 private:
  const std::vector<uint8_t>* find(ResKind kind, std::string_view name) const;
  std::map<std::pair<ResKind, std::string>, std::vector<uint8_t>, std::less<>> files_;
};

// Private files in a folder.  A write goes to a temporary file in the same
// folder, is flushed and then renamed over the old file, so a crash leaves
// either the old file or the new one, never half of one.
class FolderStorage : public Storage {
 public:
  explicit FolderStorage(std::filesystem::path dir) : dir_(std::move(dir)) {}
  bool read(std::string_view name, std::vector<uint8_t>& out) override;
  bool write(std::string_view name, std::span<const uint8_t> data) override;
  bool exists(std::string_view name) override;
  bool remove(std::string_view name) override;
  std::string folder() const override;
  const std::filesystem::path& dir() const { return dir_; }

  // Creates the folder when missing and proves that a file can be written
  // there; on failure `why` says what went wrong.
  bool prepare(std::string& why);

 protected:
  // Makes the written bytes of `path` durable before the rename; the real
  // backend asks the operating system, elsewhere the flush is enough.
  virtual bool sync_file(const std::filesystem::path& path);
  // Makes the rename durable; false when the disk refused, so the write is
  // not reported as done.  Nothing to do where the flush is enough.
  virtual bool sync_folder() { return true; }

 private:
  std::filesystem::path dir_;
};

// Private files in memory.
class MemoryStorage final : public Storage {
 public:
  bool read(std::string_view name, std::vector<uint8_t>& out) override;
  bool write(std::string_view name, std::span<const uint8_t> data) override;
  bool exists(std::string_view name) override;
  bool remove(std::string_view name) override;
  std::string folder() const override { return ""; }

  // Makes every later write fail, as a full or read-only disk would.
  bool fail_writes = false;
  // Makes only the next this many writes fail, as a disk that comes back would.
  int failing_writes = 0;
  int writes_tried = 0;
  std::map<std::string, std::vector<uint8_t>, std::less<>> files;
};

}  // namespace game::platform
