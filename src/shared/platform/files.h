// Reading and saving ordinary files. Whatever goes wrong is thrown as a Failure.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "shared/platform/descriptor.h"
#include "shared/platform/paths.h"

namespace tarnwick {

enum class IfMissing { Fail, CreateEmpty };

class FileReader {
 public:
  FileReader(const Path& path, IfMissing if_missing);

  std::size_t Size() const { return size_; }

  // Fills `bytes` with the next bytes of the file, which must hold that many.
  void Read(std::span<char> bytes);

 private:
  std::string action_;
  Descriptor file_;
  std::size_t size_ = 0;
};

std::string ReadFile(const Path& path, IfMissing if_missing);

// Makes the pieces, end to end, the file's content, and returns once that is on the disk.
// Whatever happens meanwhile, be it a kill or a power cut, the file is wholly old or wholly new.
// It keeps its permissions, and a symbolic link to it stays a link.
void SaveFile(const Path& path, std::initializer_list<std::string_view> pieces);

void RemoveFile(const Path& path);

// Keeps other programs out of a folder. The lock ends with the process, however that ends.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder);

 private:
  Descriptor folder_;
};

}  // namespace tarnwick
