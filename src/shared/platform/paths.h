// Finding files. Names match without regard to case, so data copied from DOS works as it is.
#pragma once

#include <filesystem>
#include <vector>

namespace tarnwick {

using Path = std::filesystem::path;

// The entry that `name` means in `folder`, or the name as given if there is none yet. Among
// entries that differ only in case the exact one wins, but an empty file never hides a full one.
Path Locate(const Path& folder, const Path& name);

// Where the symbolic links at `path` end, whether or not a file stands there yet.
Path FollowLinks(Path path);

// In alphabetical order; none if the folder cannot be listed.
std::vector<Path> FolderEntries(const Path& folder);

// A link that leads nowhere is an entry too.
bool HasEntry(const Path& path);

// True for a folder, a pipe, a device and the like.
bool IsSpecialFile(const Path& path);

// True if writing to either path would reach the same file.
bool LeadToSameFile(const Path& a, const Path& b);

}  // namespace tarnwick
