#pragma once

#include <cstdint>

namespace tarnwick {

// A plain character's code or an extended key's scan code. The two overlap on purpose: menus and
// lists take "H" for Up and "P" for Down.
enum class Key : std::uint8_t {
  CtrlD = 4,
  CtrlE = 5,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  CtrlS = 19,
  CtrlX = 24,
  Escape = 27,
  Minus = '-',
  F1 = 59,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  Home = 71,
  Up = 72,
  PgUp = 73,
  Left = 75,
  Right = 77,
  End = 79,
  Down = 80,
  PgDn = 81,
  Ins = 82,
  Del = 83,
  CtrlF3 = 96,
  CtrlF4,
  CtrlF5,
  CtrlF6,
  CtrlEnd = 117,
  CtrlHome = 119,
};

struct Keystroke {
  static constexpr Keystroke Plain(char character) { return {static_cast<Key>(character), false}; }
  static constexpr Keystroke Extended(Key key) { return {key, true}; }

  constexpr char Character() const { return static_cast<char>(Code); }
  constexpr bool IsPrintable() const {
    return !IsExtended && Character() >= ' ' && Character() <= '~';
  }

  bool operator==(const Keystroke&) const = default;

  Key Code;
  bool IsExtended;
};

}  // namespace tarnwick
