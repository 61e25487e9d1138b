/*
 * Gives a test its own directory below the system's temporary path: the constructor fills it with
 * a copy of SHIPPED_FOLDER, the destructor deletes it, and in between the tests read, write and
 * list its files.
 */
#include "tests/support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tarnwick {
namespace {

Path MakeTemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and name holds the
  // real path afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  return name;
}

}  // namespace

ScratchFolder::ScratchFolder() : root_(MakeTemporaryFolder()), data_(root_) {
  std::filesystem::copy(SHIPPED_FOLDER, root_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, ignored);
}

std::string ScratchFolder::Read(std::string_view name) const {
  std::ostringstream bytes;
  // A file that cannot be opened reads as an empty string, just as an empty file does.
  bytes << std::ifstream(root_ / name, std::ios::binary).rdbuf();
  return bytes.str();
}

void ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream(root_ / name, std::ios::binary) << bytes;
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const Path& entry : FolderEntries(root_)) names.push_back(entry.filename());
  return names;
}

}  // namespace tarnwick
