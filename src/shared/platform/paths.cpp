#include "shared/platform/paths.h"

#include <algorithm>
#include <system_error>

#include "shared/text/strings.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

bool HasContent(const Path& path) {
  std::error_code error;
  return fs::exists(path, error) &&
         (!fs::is_regular_file(path, error) || fs::file_size(path, error) > 0);
}

Path LocateEntry(const Path& folder, const Path& name) {
  Path best = folder / name;
  if (HasContent(best)) return best;

  const std::string wanted = UpperCase(name.native());
  for (const Path& entry : FolderEntries(folder)) {
    if (UpperCase(entry.filename().native()) != wanted) continue;
    if (HasContent(entry)) return entry;
    if (!HasEntry(best)) best = entry;
  }
  return best;
}

}  // namespace

Path Locate(const Path& folder, const Path& name) {
  Path path = folder;
  for (const Path& step : name) path = LocateEntry(path, step);
  return path;
}

Path FollowLinks(Path path) {
  constexpr int kMostLinks = 40;  // a loop of links stays a link, and fails when it is used
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code not_a_link;
    const Path target = fs::read_symlink(path, not_a_link);
    if (not_a_link) break;
    path = path.parent_path() / target;
  }
  return path;
}

std::vector<Path> FolderEntries(const Path& folder) {
  std::vector<Path> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    entries.push_back(entry->path());
  }
  std::ranges::sort(entries);
  return entries;
}

bool HasEntry(const Path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool IsSpecialFile(const Path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(FollowLinks(path), error);
  return fs::exists(status) && !fs::is_regular_file(status);
}

bool LeadToSameFile(const Path& a, const Path& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  const Path end_a = FollowLinks(a);
  const Path end_b = FollowLinks(b);
  return end_a.filename() == end_b.filename() &&
         fs::equivalent(end_a.parent_path(), end_b.parent_path(), error);
}

}  // namespace tarnwick
