#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/platform/terminal.h"

namespace tarnwick {

struct ScriptedKey {
  Keystroke Stroke;
  bool TypedAhead = false;  // already waiting when the key before it has been served
};

// Steps between blanks: a key's name ("Enter", "PgDn", "CtrlF3"), a key several times ("Down*4"),
// characters to type ("=0704", with "_" for a blank), or a key typed ahead ("+Down").
std::vector<ScriptedKey> ParseKeys(std::string_view script);

// Presses the keys of a script, and closes when there are no more.
class ScriptedTerminal final : public Terminal {
 public:
  explicit ScriptedTerminal(std::vector<ScriptedKey> keys) : keys_(std::move(keys)) {}

  void Show(const CellGrid& cells, std::optional<Caret> caret) override;
  Keystroke AwaitKey() override;
  void DropWaitingKey() override;
  void Beep() override { ++beeps_; }

  const CellGrid& Cells() const { return cells_; }
  std::optional<Caret> ShownCaret() const { return caret_; }
  int Beeps() const { return beeps_; }

 private:
  std::vector<ScriptedKey> keys_;
  std::size_t next_ = 0;
  CellGrid cells_;
  std::optional<Caret> caret_;
  int beeps_ = 0;
};

}  // namespace tarnwick
