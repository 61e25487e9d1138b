#pragma once

#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>

#include "shared/platform/key_decoder.h"
#include "shared/platform/terminal.h"
#include "shared/platform/terminal_signals.h"

namespace tarnwick {

// The user's terminal, taken over for the life of this object and put back on every way out.
class CursesTerminal final : public Terminal {
 public:
  // Throws a Failure if the program was not started on a usable terminal.
  explicit CursesTerminal(std::optional<Keystroke> first_key);
  ~CursesTerminal() override;

  void Show(const CellGrid& cells, std::optional<Caret> caret) override;
  Keystroke AwaitKey() override;
  void DropWaitingKey() override;
  void Beep() override;

  // The key that came in one piece with the last ESC, if it has not been served yet.
  std::optional<Keystroke> TakeUnservedKey() { return decoder_.Take(); }

  // Runs `action` with the terminal as the shell left it.
  void Lend(const std::function<void()>& action);

 private:
  void Suspend();
  void Release();
  void Repaint();
  void Paint();
  void ShapeCaret(int style);

  // False if no byte came within `limit`.
  bool ReadByte(std::optional<std::chrono::milliseconds> limit);
  void ServeSignals();

  termios shell_mode_{};
  std::optional<TerminalSignals> signals_;
  KeyDecoder decoder_;
  CellGrid cells_;
  std::optional<Caret> caret_;
  int caret_style_ = 0;
};

}  // namespace tarnwick
