#include "shared/platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "shared/platform/descriptor.h"
#include "shared/platform/failure.h"
#include "shared/platform/signals.h"

namespace tarnwick {
namespace {

using std::chrono::milliseconds;

// Asks `is_done` until it says yes, or until the patience has run out.
bool WaitUntil(milliseconds patience, auto is_done) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!is_done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds{2});
  }
  return true;
}

bool Send(const Descriptor& sink, std::string_view text, milliseconds patience) {
  while (!text.empty()) {
    ssize_t written = 0;
    WaitUntil(patience, [&] {
      written = write(sink.Number(), text.data(), text.size());
      return written >= 0 || errno != EAGAIN;
    });
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  // A device may drop what it has not yet sent when it is closed.
  pollfd drained{sink.Number(), POLLOUT, 0};
  return poll(&drained, 1, static_cast<int>(patience.count())) == 1;
}

bool AppendToPort(const Path& path, std::string_view text, milliseconds patience) {
  // With O_NONBLOCK a pipe that nobody reads fails at once.
  Descriptor port(open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!port.IsOpen()) return false;
  const off_t earlier_size = lseek(port.Number(), 0, SEEK_END);
  if (Send(port, text, patience)) return port.Close();
  // An ordinary file is not left with half a sheet; anything else refuses this.
  [[maybe_unused]] const int refused = ftruncate(port.Number(), earlier_size);
  return false;
}

// The spooler is cut off from the terminal: it can neither chatter nor ask for a password there.
std::optional<pid_t> StartSpooler(const Descriptor& job) {
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, job.Number(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);

  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

  std::string name = "lp";
  std::string option = "-o";
  std::string pitch = "cpi=12";  // at the usual ten characters an inch, A4 holds only 77 columns
  const std::array<char*, 4> arguments{name.data(), option.data(), pitch.data(), nullptr};
  pid_t spooler = 0;
  const int error =
      posix_spawnp(&spooler, name.c_str(), &streams, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&streams);
  return error == 0 ? std::optional(spooler) : std::nullopt;
}

bool EndsWell(pid_t spooler, milliseconds patience) {
  int status = -1;
  if (WaitUntil(patience, [&] { return waitpid(spooler, &status, WNOHANG) != 0; })) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  kill(-spooler, SIGKILL);
  waitpid(spooler, &status, 0);
  return false;
}

bool Spool(std::string_view text, milliseconds patience) {
  const Descriptor job(memfd_create("print job", MFD_CLOEXEC));
  if (!job.IsOpen() || !Send(job, text, patience)) return false;
  lseek(job.Number(), 0, SEEK_SET);
  const SignalHandler exit_status_kept(SIGCHLD, SIG_DFL);
  const std::optional<pid_t> spooler = StartSpooler(job);
  return spooler && EndsWell(*spooler, patience);
}

}  // namespace

void Print(const Path& folder, std::string_view text, milliseconds patience) {
  const SignalHandler reader_gone(SIGPIPE, SIG_IGN);
  const SignalHandler size_limit(SIGXFSZ, SIG_IGN);
  const Path port = Locate(folder, "LPT1");
  if (HasEntry(port) ? AppendToPort(port, text, patience) : Spool(text, patience)) return;
  throw Failure("Printer not ready",
                "printing. Put a file, a pipe or a link to a device named LPT1 into the data "
                "folder, or have no LPT1 there and give the spooler lp a default printer.");
}

}  // namespace tarnwick
