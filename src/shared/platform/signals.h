// Changes to the handling of signals that last for a scope.
#pragma once

#include <csignal>
#include <initializer_list>

namespace tarnwick {

// The signals stay pending until the scope ends.
class HeldSignals {
 public:
  explicit HeldSignals(std::initializer_list<int> signals) {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : signals) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &earlier_);
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &earlier_, nullptr); }

  const sigset_t& EarlierMask() const { return earlier_; }

 private:
  sigset_t earlier_{};
};

// A signal that the program's parent chose to ignore stays ignored, unless SIG_DFL is asked for.
class SignalHandler {
 public:
  SignalHandler(int signal, void (*handler)(int), int flags = 0) : signal_(signal) {
    sigaction(signal, nullptr, &earlier_);
    if (earlier_.sa_handler == SIG_IGN && handler != SIG_DFL) return;
    SignalAction action{};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigfillset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
  SignalHandler(const SignalHandler&) = delete;
  SignalHandler& operator=(const SignalHandler&) = delete;
  ~SignalHandler() { sigaction(signal_, &earlier_, nullptr); }

 private:
  using SignalAction = struct sigaction;

  int signal_;
  SignalAction earlier_{};
};

}  // namespace tarnwick
