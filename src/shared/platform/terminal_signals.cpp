#include "shared/platform/terminal_signals.h"

#include <unistd.h>

#include <array>
#include <cstddef>

namespace tarnwick {
namespace {

// A signal handler can reach nothing but static storage.
struct HandlerState {
  termios ShellMode;
  std::array<char, 256> Farewell;
  std::size_t FarewellLength;
  volatile std::sig_atomic_t SuspendRequested;
  volatile std::sig_atomic_t RepaintRequested;
  std::array<char, 65536> Stack;  // the program's own may be what overflowed
};
HandlerState state;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void RestoreAndEnd(int signal) {
  [[maybe_unused]] const ssize_t written =
      write(STDOUT_FILENO, state.Farewell.data(), state.FarewellLength);
  tcsetattr(STDIN_FILENO, TCSANOW, &state.ShellMode);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void RequestSuspend(int /*signal*/) {
  state.SuspendRequested = 1;
}

void RequestRepaint(int /*signal*/) {
  state.RepaintRequested = 1;
}

bool Take(volatile std::sig_atomic_t& request) {
  const bool requested = request != 0;
  request = 0;
  return requested;
}

}  // namespace

TerminalSignals::TerminalSignals(const termios& shell_mode) : held_({SIGTSTP, SIGCONT, SIGWINCH}) {
  state.ShellMode = shell_mode;
  stack_t stack{};
  if (sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE) != 0) {
    stack = {.ss_sp = state.Stack.data(), .ss_flags = 0, .ss_size = state.Stack.size()};
    sigaltstack(&stack, nullptr);
  }
  for (const int signal : {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGABRT, SIGSEGV, SIGBUS,
                           SIGFPE,  SIGILL,  SIGTRAP, SIGSYS,    SIGALRM, SIGUSR1, SIGUSR2,
                           SIGXCPU, SIGXFSZ, SIGPIPE, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR}) {
    handlers_.emplace_back(signal, RestoreAndEnd, SA_ONSTACK);
  }
  handlers_.emplace_back(SIGTSTP, RequestSuspend);
  handlers_.emplace_back(SIGCONT, RequestRepaint);
  handlers_.emplace_back(SIGWINCH, RequestRepaint);
}

void TerminalSignals::SetFarewell(std::string_view bytes) {
  state.FarewellLength = bytes.copy(state.Farewell.data(), state.Farewell.size());
}

bool TerminalSignals::TakeSuspendRequest() {
  return Take(state.SuspendRequested);
}

bool TerminalSignals::TakeRepaintRequest() {
  return Take(state.RepaintRequested);
}

bool TerminalSignals::WasContinued() {
  sigset_t pending;
  return sigpending(&pending) == 0 && sigismember(&pending, SIGCONT) == 1;
}

}  // namespace tarnwick
