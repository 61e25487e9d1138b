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
//
// tmux and screen hold an ESC back and deliver it together with the next key. So ESC before a
// control character or a known sequence is two keys; before anything else it is taken for Alt.
class KeyDecoder {
 public:
  // `first` is given before any key that is fed.
  explicit KeyDecoder(std::optional<Keystroke> first = std::nullopt);

  void Feed(char byte);

  // Inside a sequence: how long to wait for its next byte before calling FeedSilence.
  std::optional<std::chrono::milliseconds> Patience() const;
  void FeedSilence();

  std::optional<Keystroke> Take();

  // False while it holds a key, or the start of one.
  bool IsEmpty() const { return keys_.empty() && !sequence_; }

 private:
  void FeedPlain(char byte);
  void FeedControlString(char byte);
  bool HasOnlyEscapes() const;

  std::optional<std::string> sequence_;  // what has followed an ESC so far
  std::deque<Keystroke> keys_;
};

}  // namespace tarnwick
