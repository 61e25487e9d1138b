#include "shared/program/program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "shared/platform/curses_terminal.h"
#include "shared/platform/files.h"
#include "shared/platform/hand_over.h"
#include "shared/text/strings.h"

namespace tarnwick {
namespace {

// As many whole words as fit into a row.
std::string_view FirstRowOf(std::string_view text) {
  if (text.size() <= kScreenColumns) return text;
  const std::size_t blank = text.rfind(' ', kScreenColumns);
  return text.substr(0, blank == std::string_view::npos ? kScreenColumns : blank);
}

void RunOnTerminal(Program program) {
  CursesTerminal terminal(TakeHandedOverKey());
  Console console(terminal);
  try {
    const Path folder = ".";
    const FolderLock lock(folder);
    if (const NextProgram next = program(console, DataFolder(folder))) {
      terminal.Lend([&] { HandOver(*next, terminal.TakeUnservedKey()); });
    }
  } catch (const QuietFailure&) {
    throw;
  } catch (const TerminalClosed&) {
    throw;
  } catch (const std::exception& error) {
    FatalErrorReport(console, error.what());
    throw;
  }
}

}  // namespace

int RunProgram(std::string_view name, Program program) {
  try {
    RunOnTerminal(program);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The terminal is the shell's again, so this line stays readable.
    std::fputs(Join(name, ": ", error.what(), '\n').c_str(), stderr);
    return EXIT_FAILURE;
  }
}

void FatalErrorReport(Console& console, std::string_view error) {
  console.Clear();
  int row = 1;
  while (!error.empty()) {
    const std::string_view words = FirstRowOf(error);
    console.Write({row++, 1}, kBare, words);
    error = TrimLeft(error.substr(words.size()));
  }
  console.Write({row + 1, 1}, kBare, "Hit any key to return to system");
  console.PollKey();
}

}  // namespace tarnwick
