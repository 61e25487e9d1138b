/*
 * Turns a key script into keystrokes and serves them one at a time to the program under test.
 * ParseKeys builds the list, and AwaitKey and DropWaitingKey move next_ forward through it. Show
 * keeps just the latest cells and caret, so a test sees the screen as it stood at the end.
 */
#include "tests/support/scripted_terminal.h"

#include <map>
#include <sstream>
#include <string>

namespace tarnwick {
namespace {

Keystroke KeyNamed(const std::string& name) {
  using enum Key;
  static const std::map<std::string, Key> kKeys{
      {"Enter", Enter},    {"Escape", Escape}, {"Tab", Tab},       {"Backspace", Backspace},
      {"Up", Up},          {"Down", Down},     {"Left", Left},     {"Right", Right},
      {"PgUp", PgUp},      {"PgDn", PgDn},     {"Home", Home},     {"End", End},
      {"Ins", Ins},        {"Del", Del},       {"F1", F1},         {"F2", F2},
      {"F3", F3},          {"F4", F4},         {"F10", F10},       {"CtrlD", CtrlD},
      {"CtrlE", CtrlE},    {"CtrlS", CtrlS},   {"CtrlX", CtrlX},   {"CtrlF3", CtrlF3},
      {"CtrlF4", CtrlF4},  {"CtrlF5", CtrlF5}, {"CtrlF6", CtrlF6}, {"CtrlHome", CtrlHome},
      {"CtrlEnd", CtrlEnd}};
  // An unknown name throws std::out_of_range, so a misspelt key cannot go unnoticed.
  const Key key = kKeys.at(name);
  // This comparison depends on the order in which Key declares its values.
  return {key, key >= F1};
}

}  // namespace

std::vector<ScriptedKey> ParseKeys(std::string_view script) {
  std::vector<ScriptedKey> keys;
  std::istringstream steps{std::string(script)};
  for (std::string step; steps >> step;) {
    if (step.starts_with('=')) {
      // Blanks separate steps, hence the "_", which itself cannot be typed this way. "=07_04"
      // gives five keystrokes.
      for (const char c : step.substr(1)) keys.push_back({Keystroke::Plain(c == '_' ? ' ' : c)});
    } else if (step.starts_with('+')) {
      keys.push_back({KeyNamed(step.substr(1)), /*TypedAhead=*/true});
    } else {
      const std::size_t star = step.find('*');
      const std::size_t times = star == std::string::npos ? 1 : std::stoul(step.substr(star + 1));
      // For "Down*4" the star is at 4, so the name is the four characters before it and the count
      // is 4. Without a star, substr takes the whole step.
      keys.insert(keys.end(), times, {KeyNamed(step.substr(0, star))});
    }
  }
  return keys;
}

void ScriptedTerminal::Show(const CellGrid& cells, std::optional<Caret> caret) {
  cells_ = cells;
  caret_ = caret;
}

Keystroke ScriptedTerminal::AwaitKey() {
  if (next_ == keys_.size()) throw TerminalClosed();
  return keys_[next_++].Stroke;
}

void ScriptedTerminal::DropWaitingKey() {
  // A key that is not marked as typed ahead stays in the list for the next AwaitKey, as if nobody
  // had pressed it yet.
  if (next_ < keys_.size() && keys_[next_].TypedAhead) ++next_;
}

}  // namespace tarnwick
