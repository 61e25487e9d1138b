#include "shared/platform/curses_terminal.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shared/platform/failure.h"
#include "shared/text/code_page.h"
#include "shared/text/strings.h"

namespace tarnwick {
namespace {

using std::chrono::milliseconds;

// Rows 24 and 25 carry only background, so the usual 80 by 24 window will do.
constexpr int kNeededRows = 23;

// Parameters of the terminal's "set cursor style".
constexpr int kUsersCaret = 0;
constexpr int kBlockCaret = 1;
constexpr int kUnderlineCaret = 3;

// The caret of a light theme is dark, and cannot be seen on blue. Ours is the fields' yellow: asked
// for the white of its own background, xterm would draw a black block.
constexpr const char* kCaretColor = "#ffff5f";

// The PC's colours among the 256 that no theme changes, and among the eight of ANSI.
constexpr std::array<short, 16> kFixedColors{16,  19, 34, 37, 124, 127, 130, 248,
                                             240, 63, 83, 87, 203, 207, 227, 231};
constexpr std::array<short, 8> kAnsiColors{COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                           COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

cchar_t CursesCell(Cell cell) {
  const auto foreground = static_cast<std::size_t>(cell.Ink.Foreground);
  const auto background = static_cast<std::size_t>(cell.Ink.Background);
  attr_t attributes = cell.Ink.Blinks ? A_BLINK : A_NORMAL;
  int pair = 0;
  if (COLORS == 256) {
    pair = alloc_pair(kFixedColors[foreground], kFixedColors[background]);
  } else if (COLORS >= 8) {
    pair = alloc_pair(kAnsiColors[foreground % 8], kAnsiColors[background]);
    if (foreground >= 8) attributes |= A_BOLD;
  } else if (cell.Ink.Background > Color::Blue) {
    attributes |= A_REVERSE;  // without colours a highlight must still show
  }
  const std::array<wchar_t, 2> glyph{GlyphOf(cell.Glyph), L'\0'};
  cchar_t result{};
  setcchar(&result, glyph.data(), attributes, static_cast<short>(std::max(pair, 0)), nullptr);
  return result;
}

// A control string of this terminal without its padding; empty if the terminal lacks it.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return {};
  const std::string text = value;
  return text.substr(0, text.find("$<"));
}

// The same for a control string that takes a parameter.
std::string Capability(const char* name, auto parameter) {
  const std::string pattern = Capability(name);
  const char* bytes = pattern.empty() ? nullptr : tiparm(pattern.c_str(), parameter);
  return bytes == nullptr ? "" : bytes;
}

// The caret's shape and its colour, which is changed only where it can be put back.
std::string CaretStyleBytes(int style) {
  const std::string users_color = Capability("Cr");
  const bool keeps_users_color = style == kUsersCaret || users_color.empty();
  return Capability("Ss", style) +
         (keeps_users_color ? users_color : Capability("Cs", kCaretColor));
}

bool IsWindowTooSmall() {
  return LINES < kNeededRows || COLS < kScreenColumns;
}

void StartCurses() {
  // The boxes are drawn in UTF-8 whatever the user's locale says.
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
  use_env(false);  // the window's real size counts, not LINES and COLUMNS
  use_tioctl(true);
  const bool started = newterm(nullptr, stdout, stdin) != nullptr;
  if (!started || Capability("cup").empty()) {
    if (started) endwin();
    const char* type = std::getenv("TERM");
    throw Failure(Join("Terminal type \"", type == nullptr ? "" : type,
                       "\" unknown or without a movable cursor"),
                  "starting. Try again with TERM=xterm-256color");
  }
  start_color();
  cbreak();
  noecho();
  nonl();
  typeahead(-1);
  idcok(stdscr, false);

  termios mode{};
  tcgetattr(STDIN_FILENO, &mode);
  mode.c_iflag &= ~tcflag_t{IXON};  // Ctrl-S is an editing key
  mode.c_lflag &= ~tcflag_t{IEXTEN};
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  def_prog_mode();
}

}  // namespace

CursesTerminal::CursesTerminal(std::optional<Keystroke> first_key) : decoder_(first_key) {
  if (isatty(STDOUT_FILENO) == 0 || tcgetattr(STDIN_FILENO, &shell_mode_) != 0) {
    throw Failure("No terminal on standard input and output", "starting");
  }
  signals_.emplace(shell_mode_);  // first, or curses would install handlers of its own
  StartCurses();
  TerminalSignals::SetFarewell(Capability("sgr0") + Capability("op") + Capability("clear") +
                               CaretStyleBytes(kUsersCaret) + Capability("cnorm") +
                               Capability("rmcup"));
}

CursesTerminal::~CursesTerminal() {
  Release();
}

void CursesTerminal::Show(const CellGrid& cells, std::optional<Caret> caret) {
  cells_ = cells;
  caret_ = caret;
  Paint();
}

Keystroke CursesTerminal::AwaitKey() {
  while (true) {
    if (const std::optional<Keystroke> key = decoder_.Take()) {
      if (!IsWindowTooSmall()) return *key;  // nobody should edit a season unseen
    } else {
      ReadByte(decoder_.Patience());
    }
  }
}

void CursesTerminal::DropWaitingKey() {
  // A key that came in one piece with an ESC was meant for the screen that the ESC leads to.
  if (!decoder_.IsEmpty()) return;
  while (!decoder_.Take()) {
    const std::optional<milliseconds> patience = decoder_.Patience();
    if (!ReadByte(patience.value_or(milliseconds{0})) && !patience) return;
  }
}

void CursesTerminal::Beep() {
  beep();
}

void CursesTerminal::Lend(const std::function<void()>& action) {
  const auto take_back = [this] {
    reset_prog_mode();  // in the background this waits for `fg`
    signals_.emplace(shell_mode_);
    Repaint();
  };
  Release();
  signals_.reset();
  try {
    action();
  } catch (...) {
    take_back();
    throw;
  }
  take_back();
}

// If a script started the program, the shell may take the terminal before it is released. That
// stops the program as well, and it must not stop a second time after `fg`.
void CursesTerminal::Suspend() {
  Release();
  if (TerminalSignals::WasContinued()) return Repaint();
  Lend([] { std::raise(SIGTSTP); });
}

void CursesTerminal::Release() {
  if (isendwin()) return;
  ShapeCaret(kUsersCaret);
  wclear(stdscr);  // for terminals without a second screen to go back to
  wrefresh(stdscr);
  endwin();
}

void CursesTerminal::Repaint() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
  reset_prog_mode();
  wclear(stdscr);
  Paint();
}

void CursesTerminal::Paint() {
  if (IsWindowTooSmall()) {
    curs_set(0);
    mvwaddnstr(stdscr, 0, 0, "Please enlarge the window to 80 by 24.", COLS);
    wrefresh(stdscr);
    return;
  }
  for (int row = 0; row < std::min(LINES, kScreenRows); ++row) {
    std::array<cchar_t, kScreenColumns> line{};
    std::ranges::transform(cells_[static_cast<std::size_t>(row)], line.begin(), CursesCell);
    mvwadd_wchnstr(stdscr, row, 0, line.data(), kScreenColumns);
  }
  if (caret_) {
    wmove(stdscr, caret_->Row - 1, caret_->Column - 1);
  } else {
    curs_set(0);
  }
  wrefresh(stdscr);
  if (caret_) {
    curs_set(1);
    // Where the style cannot be set, as on the Linux console, "very visible" is a block.
    if (caret_->Inserting && Capability("Ss").empty() && !Capability("cvvis").empty()) curs_set(2);
    ShapeCaret(caret_->Inserting ? kBlockCaret : kUnderlineCaret);
  }
}

void CursesTerminal::ShapeCaret(int style) {
  if (style == caret_style_) return;
  caret_style_ = style;
  const std::string bytes = CaretStyleBytes(style);
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
}

// One byte at a time, so that what was typed ahead is still there for the next program.
bool CursesTerminal::ReadByte(std::optional<milliseconds> limit) {
  const timespec timeout{0, std::chrono::nanoseconds(limit.value_or(milliseconds{0})).count()};
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  while ((ready = ppoll(&input, 1, limit ? &timeout : nullptr, &signals_->WaitingMask())) < 0) {
    if (errno != EINTR) throw TerminalClosed();
    ServeSignals();
  }
  if (ready == 0) {
    decoder_.FeedSilence();
    return false;
  }
  char byte = 0;
  if (read(STDIN_FILENO, &byte, 1) != 1) throw TerminalClosed();
  decoder_.Feed(byte);
  return true;
}

void CursesTerminal::ServeSignals() {
  if (TerminalSignals::TakeSuspendRequest()) Suspend();
  if (TerminalSignals::TakeRepaintRequest()) Repaint();
}

}  // namespace tarnwick
