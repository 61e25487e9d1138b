#include "shared/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

#include "shared/platform/failure.h"
#include "shared/platform/signals.h"

namespace tarnwick {
namespace {

using FileStatus = struct stat;

constexpr mode_t kNewFileMode = 0666;  // less the user's umask

std::string Action(const char* verb, const Path& path) {
  return std::string(verb) + ' ' + path.filename().native();
}

void Require(bool succeeded, const std::string& action) {
  if (!succeeded) throw Failure(errno, action);
}

void RequireOrdinaryFile(const FileStatus& status, const std::string& action) {
  if (!S_ISREG(status.st_mode)) throw Failure("Not an ordinary file", action);
}

int OpenForReading(const Path& path, IfMissing if_missing) {
  // Without O_NONBLOCK a pipe in the file's place would hang the program.
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int number = open(path.c_str(), kFlags);
  if (number >= 0 || errno != ENOENT || if_missing == IfMissing::Fail) return number;
  return open(path.c_str(), kFlags | O_CREAT, kNewFileMode);
}

int OpenFolder(const Path& folder) {
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The file that a save is about to replace, if there is one. A rename would get past its write
// protection, so that is checked here.
std::optional<FileStatus> ReplaceableFile(const Path& path, const std::string& action) {
  FileStatus status{};
  if (stat(path.c_str(), &status) != 0) {
    Require(errno == ENOENT, action);
    return std::nullopt;
  }
  RequireOrdinaryFile(status, action);
  Require(access(path.c_str(), W_OK) == 0, action);
  return status;
}

// As far as it can be done: only root may give a file away, and some file systems know no owners,
// modes or access lists.
void CopyPermissions(const Path& from, const FileStatus& status, const Descriptor& to,
                     const std::string& action) {
  const auto attempt = [&](int result) {
    Require(result == 0 || errno == EPERM || errno == EINVAL || errno == ENOTSUP, action);
  };
  attempt(fchown(to.Number(), static_cast<uid_t>(-1), status.st_gid));
  attempt(fchmod(to.Number(), status.st_mode & ALLPERMS));

  constexpr const char* kAccessList = "system.posix_acl_access";
  std::array<char, 4096> list{};
  const ssize_t size = getxattr(from.c_str(), kAccessList, list.data(), list.size());
  if (size > 0) {
    attempt(fsetxattr(to.Number(), kAccessList, list.data(), static_cast<std::size_t>(size), 0));
  }
  attempt(fchown(to.Number(), status.st_uid, static_cast<gid_t>(-1)));
}

void WriteDraft(const Path& draft, const Path& target,
                std::initializer_list<std::string_view> pieces, const std::string& action) {
  const std::optional<FileStatus> earlier = ReplaceableFile(target, action);
  unlink(draft.c_str());  // a save that was killed may have left one
  Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       earlier ? S_IRUSR | S_IWUSR : kNewFileMode));
  Require(file.IsOpen(), action);
  if (earlier) CopyPermissions(target, *earlier, file, action);
  for (std::string_view piece : pieces) {
    while (!piece.empty()) {
      const ssize_t written = write(file.Number(), piece.data(), piece.size());
      Require(written >= 0, action);
      piece.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  Require(fsync(file.Number()) == 0 && file.Close(), action);
}

}  // namespace

FileReader::FileReader(const Path& path, IfMissing if_missing)
    : action_(Action("reading", path)), file_(OpenForReading(path, if_missing)) {
  FileStatus status{};
  Require(file_.IsOpen() && fstat(file_.Number(), &status) == 0, action_);
  RequireOrdinaryFile(status, action_);
  size_ = static_cast<std::size_t>(status.st_size);
}

void FileReader::Read(std::span<char> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = read(file_.Number(), bytes.data(), bytes.size());
    Require(count >= 0, action_);
    if (count == 0) throw Failure("File cut short by another program", action_);
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

std::string ReadFile(const Path& path, IfMissing if_missing) {
  FileReader reader(path, if_missing);
  std::string bytes(reader.Size(), '\0');
  reader.Read(bytes);
  return bytes;
}

void SaveFile(const Path& path, std::initializer_list<std::string_view> pieces) {
  // Ctrl-C and the like wait for the save, so that they neither lose it nor leave its draft.
  const HeldSignals held({SIGHUP, SIGINT, SIGQUIT, SIGTERM});
  // Ignored, a limit on file sizes is an error to report like a full disk.
  const SignalHandler size_limit(SIGXFSZ, SIG_IGN);

  const std::string action = Action("saving", path);
  const Path target = FollowLinks(path);
  const Path draft = target.parent_path() / ('.' + target.filename().native() + ".draft");
  const Descriptor folder(OpenFolder(target.parent_path() / "."));
  Require(folder.IsOpen(), action);
  try {
    WriteDraft(draft, target, pieces, action);
    Require(rename(draft.c_str(), target.c_str()) == 0, action);
  } catch (...) {
    unlink(draft.c_str());
    throw;
  }
  // EINVAL: this file system has no way to sync a folder.
  Require(fsync(folder.Number()) == 0 || errno == EINVAL, action);
}

void RemoveFile(const Path& path) {
  const std::string action = Action("deleting", path);
  Require(unlink(path.c_str()) == 0, action);
}

FolderLock::FolderLock(const Path& folder) : folder_(OpenFolder(folder)) {
  const int error = folder_.IsOpen() && flock(folder_.Number(), LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
  const std::string action = "opening the data folder";
  if (!folder_.IsOpen()) throw Failure(error, action);
  // Any other error means a file system without locks, which is no reason to withhold the data.
  if (error == EWOULDBLOCK) throw Failure("Folder is in use by another Tarnwick program", action);
}

}  // namespace tarnwick
