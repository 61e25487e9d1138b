#pragma once

#include <chrono>
#include <optional>

#include "shared/platform/terminal.h"
#include "shared/screen/screen.h"

namespace tarnwick {

// A screen with a keyboard. The terminal sees the cells whenever a key is awaited.
class Console : public Screen {
 public:
  explicit Console(Terminal& terminal) : terminal_(&terminal) {}

  // For editors, which show a caret and tell "H" from Up.
  Keystroke AwaitKeystroke(std::optional<Caret> caret);

  // For menus, lists and reports, which judge a key by its code alone.
  Key PollKey() { return AwaitKeystroke(std::nullopt).Code; }

  void DropWaitingKey() { terminal_->DropWaitingKey(); }
  void Beep() { terminal_->Beep(); }

  // Shows work in progress, but only once it has lasted long enough to be seen.
  void ShowIfSlow();

 private:
  using Clock = std::chrono::steady_clock;

  Terminal* terminal_;
  Clock::time_point quiet_since_ = Clock::now();
};

}  // namespace tarnwick
