#pragma once

#include <termios.h>

#include <csignal>
#include <list>
#include <string_view>

#include "shared/platform/signals.h"

namespace tarnwick {

// The handling of signals while a program has the terminal. A signal that ends the program puts
// the terminal back first. Ctrl-Z and a resize are only noted, and only while a key is awaited.
// One object may exist at a time.
class TerminalSignals {
 public:
  // `shell_mode` is the mode to put back.
  explicit TerminalSignals(const termios& shell_mode);

  // The bytes that undo all that the program did to the display.
  static void SetFarewell(std::string_view bytes);

  // The signal mask under which to wait for input.
  const sigset_t& WaitingMask() const { return held_.EarlierMask(); }

  static bool TakeSuspendRequest();
  static bool TakeRepaintRequest();

  // True if the program has been stopped and continued since it last waited for input.
  static bool WasContinued();

 private:
  HeldSignals held_;
  std::list<SignalHandler> handlers_;
};

}  // namespace tarnwick
