/*
 * Sends the cells to the terminal before each wait for a key, and during long work at most once
 * every 100 milliseconds; a keystroke restarts that count.
 */
#include "shared/screen/console.h"

namespace tarnwick {

Keystroke Console::AwaitKeystroke(std::optional<Caret> caret) {
  terminal_->Show(Cells(), caret);
  const Keystroke key = terminal_->AwaitKey();
  quiet_since_ = Clock::now();
  return key;
}

void Console::ShowIfSlow() {
  constexpr std::chrono::milliseconds kNoticeable{100};
  if (Clock::now() - quiet_since_ < kNoticeable) return;
  terminal_->Show(Cells(), std::nullopt);
  quiet_since_ = Clock::now();
}

}  // namespace tarnwick
