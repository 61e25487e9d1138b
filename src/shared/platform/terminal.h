// What the programs need of a display and a keyboard. Tests put a script in the real one's place.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <optional>

#include "shared/platform/keys.h"

namespace tarnwick {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

// The PC's text-mode colours. Only the first eight can be a background.
enum class Color : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  Grey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

struct Colors {
  constexpr Colors On(Color background) const { return {Foreground, background, Blinks}; }

  bool operator==(const Colors&) const = default;

  Color Foreground = Color::Grey;
  Color Background = Color::Black;
  bool Blinks = false;
};

struct Cell {
  bool operator==(const Cell&) const = default;

  char Glyph = ' ';  // code page 437
  Colors Ink;
};

using CellGrid = std::array<std::array<Cell, kScreenColumns>, kScreenRows>;

// The visible cursor of a field being edited. Rows and columns count from 1.
struct Caret {
  int Row;
  int Column;
  bool Inserting;
};

// No key will ever come again.
class TerminalClosed : public std::exception {
 public:
  const char* what() const noexcept override { return "The terminal was closed"; }
};

class Terminal {
 public:
  Terminal() = default;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  virtual ~Terminal() = default;

  virtual void Show(const CellGrid& cells, std::optional<Caret> caret) = 0;

  // Sleeps until a key comes, or throws TerminalClosed.
  virtual Keystroke AwaitKey() = 0;

  // Discards one key if one has already been pressed, unless it came in one piece with an ESC.
  virtual void DropWaitingKey() = 0;

  virtual void Beep() = 0;
};

}  // namespace tarnwick
