#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "shared/platform/keys.h"

namespace tarnwick {

// Turns a terminal's bytes into keystrokes. It knows the sequences of xterm, tmux, screen, rxvt,
// st, PuTTY and the Linux console all at once, because TERM often names another terminal than the
// one in use. A sequence that it does not know is swallowed whole.
class KeyDecoder {
 public:
  void Feed(char byte);

  // Inside a sequence: how long to wait for its next byte before calling FeedSilence.
  std::optional<std::chrono::milliseconds> Patience() const;
  void FeedSilence();

  std::optional<Keystroke> Take();

 private:
  void FeedPlain(char byte);
  void FeedControlString(char byte);
  bool HasOnlyEscapes() const;

  std::optional<std::string> sequence_;  // what has followed an ESC so far
  std::deque<Keystroke> keys_;
};

}  // namespace tarnwick
