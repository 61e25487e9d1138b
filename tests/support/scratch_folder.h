#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/season/data_folder.h"

namespace tarnwick {

// A new data folder with the shipped files in it, removed again with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const Path& Root() const { return root_; }
  const DataFolder& Data() const { return data_; }
  Path operator/(std::string_view name) const { return root_ / name; }

  // These take the name exactly as given, and use none of the code under test.
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;

  std::vector<std::string> Names() const;

 private:
  Path root_;
  DataFolder data_;
};

}  // namespace tarnwick
