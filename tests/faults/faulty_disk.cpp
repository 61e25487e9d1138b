/*
 * Stands between the program and its file calls, counts them, and lets a chosen one go wrong. Each
 * wrapper reports its name to the one living FaultyDisk, which records it and decides whether that
 * call fails, is killed or meets signals. Without such an object the calls pass straight through.
 */
#include "tests/faults/faulty_disk.h"

#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstddef>

namespace tarnwick {
namespace {

// The wrappers are plain functions and can reach the object only through this pointer. One object
// at a time: the destructor clears it whichever object set it.
FaultyDisk* disk = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

bool Strikes(const char* operation) {
  return disk != nullptr && disk->Strikes(operation);
}

}  // namespace

FaultyDisk::FaultyDisk(Fault fault, std::size_t operation)
    : fault_(fault), faulty_operation_(operation) {
  disk = this;
}

FaultyDisk::~FaultyDisk() {
  disk = nullptr;
}

bool FaultyDisk::Strikes(const char* operation) {
  trace_.emplace_back(operation);
  // The name is already recorded, so the count starts at 1 and operation 0 never matches.
  if (trace_.size() != faulty_operation_) return false;
  // SIGKILL cannot be caught, so no destructor or other cleanup runs.
  if (fault_ == Fault::Kill) std::raise(SIGKILL);
  if (fault_ == Fault::Signals) {
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
      // Must precede the raise. A blocked signal stays pending and ends the process only once it
      // is unblocked.
      std::signal(signal, SIG_DFL);  // whoever started the test may have ignored it
      std::raise(signal);
    }
  }
  errno = EIO;
  return fault_ == Fault::Error;
}

// The linker chooses these names.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

// With the linker's --wrap option, calls to open arrive at __wrap_open, and __real_open reaches
// the real one.
int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int file, void* bytes, std::size_t count);
ssize_t __real_write(int file, const void* bytes, std::size_t count);
int __real_fchown(int file, uid_t owner, gid_t group);
int __real_fchmod(int file, mode_t mode);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
  std::va_list rest;
  va_start(rest, flags);
  // The mode is passed only when a file may be created; reading it otherwise would be undefined.
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return Strikes("open") ? -1 : __real_open(path, flags, mode);
}

// What `open` becomes with -D_FILE_OFFSET_BITS=64.
[[gnu::alias("__wrap_open")]] int __wrap_open64(const char* path, int flags, ...);

ssize_t __wrap_read(int file, void* bytes, std::size_t count) {
  return Strikes("read") ? -1 : __real_read(file, bytes, count);
}

ssize_t __wrap_write(int file, const void* bytes, std::size_t count) {
  // Asked before Strikes records this write, hence the + 1 in HalvesNextWrite. The bytes are
  // written before the fault falls, so a failed or killed write of 100 bytes leaves 50 in the
  // file.
  if (disk != nullptr && disk->HalvesNextWrite()) count /= 2;
  const ssize_t written = __real_write(file, bytes, count);
  return Strikes("write") ? -1 : written;
}

int __wrap_fchown(int file, uid_t owner, gid_t group) {
  return Strikes("fchown") ? -1 : __real_fchown(file, owner, group);
}

int __wrap_fchmod(int file, mode_t mode) {
  return Strikes("fchmod") ? -1 : __real_fchmod(file, mode);
}

int __wrap_fsync(int file) {
  return Strikes("fsync") ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
  // Closes first, so that a reported failure does not leak the descriptor.
  const int result = __real_close(file);
  return Strikes("close") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
  return Strikes("rename") ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

}  // namespace tarnwick
