#include "shared/platform/key_decoder.h"

#include <array>
#include <string_view>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

constexpr char kEscape = '\x1b';
constexpr char kDelete = '\x7f';

// What follows the ESC, in each terminal's spelling.
struct KeySequences {
  Key Code;
  std::array<std::string_view, 6> Spellings;
};

constexpr auto kSequences = std::to_array<KeySequences>({
    {Key::Up, {"[A", "OA"}},
    {Key::Down, {"[B", "OB"}},
    {Key::Right, {"[C", "OC"}},
    {Key::Left, {"[D", "OD"}},
    {Key::Home, {"[H", "OH", "[1~", "[7~"}},
    {Key::End, {"[F", "OF", "[4~", "[8~"}},
    {Key::Ins, {"[2~", "[4h"}},
    {Key::Del, {"[3~", "[P"}},
    {Key::PgUp, {"[5~"}},
    {Key::PgDn, {"[6~"}},
    {Key::F1, {"OP", "[11~", "[[A"}},
    {Key::F2, {"OQ", "[Q", "[12~", "[[B"}},
    {Key::F3, {"OR", "[R", "[13~", "[[C"}},
    {Key::F4, {"OS", "[S", "[14~", "[[D"}},
    {Key::F5, {"[15~", "[[E"}},
    {Key::F6, {"[17~"}},
    {Key::F7, {"[18~"}},
    {Key::F8, {"[19~"}},
    {Key::F9, {"[20~"}},
    {Key::F10, {"[21~"}},
    {Key::CtrlF3, {"[1;5R", "O1;5R", "O5R", "[13;5~", "[13^"}},
    {Key::CtrlF4, {"[1;5S", "O1;5S", "O5S", "[14;5~", "[14^"}},
    {Key::CtrlF5, {"[15;5~", "[15^"}},
    {Key::CtrlF6, {"[17;5~", "[17^"}},
    {Key::CtrlHome, {"[1;5H", "O5H", "[1;5~", "[7;5~", "[7^"}},
    {Key::CtrlEnd, {"[1;5F", "O5F", "[4;5~", "[8;5~", "[8^", "[J"}},
});

// The numeric keypad in application mode sends "O" and one of these letters.
constexpr std::string_view kKeypadLetters = "MXjklmnopqrstuvwxy";
constexpr std::string_view kKeypadCharacters = "\r=*+,-./0123456789";

std::optional<Keystroke> KeystrokeOf(std::string_view sequence) {
  if (sequence.size() == 2 && sequence[0] == 'O') {
    const std::size_t at = kKeypadLetters.find(sequence[1]);
    if (at != std::string_view::npos) return Keystroke::Plain(kKeypadCharacters[at]);
  }
  for (const KeySequences& key : kSequences) {
    for (const std::string_view spelling : key.Spellings) {
      if (spelling == sequence) return Keystroke::Extended(key.Code);
    }
  }
  return std::nullopt;
}

// A terminal's reply to some other program's question: any text up to BEL or ESC and a backslash.
bool IsControlString(std::string_view sequence) {
  return sequence.find_first_of("]P_^") == 0;
}

bool IsControl(char byte) {
  return static_cast<unsigned char>(byte) < ' ' || byte == kDelete;
}

bool IsComplete(std::string_view sequence) {
  if (sequence.size() <= 1) return sequence.find_first_not_of("[ON]P_^") == 0;
  if (sequence == "[[") return false;                           // the Linux console's F1 to F5
  if (sequence.starts_with("[M")) return sequence.size() == 5;  // a mouse click
  if (sequence.back() != '$') return sequence.back() >= '@';
  // rxvt ends a shifted key with "$"; behind anything but digits it is not the end.
  return sequence.find_first_not_of("[0123456789$") == std::string::npos;
}

}  // namespace

KeyDecoder::KeyDecoder(std::optional<Keystroke> first) {
  if (first) keys_.push_back(*first);
}

void KeyDecoder::Feed(char byte) {
  if (!sequence_) return FeedPlain(byte);
  if (IsControlString(*sequence_)) return FeedControlString(byte);
  if (*sequence_ == std::string_view(&kEscape, 1) && byte != '[' && byte != 'O') {
    // The first of the two was the ESC key.
    keys_.push_back(Keystroke::Plain(kEscape));
    sequence_->clear();
  }
  const bool second_escape = byte == kEscape && sequence_->empty();
  if (IsControl(byte) && !second_escape) {
    FeedSilence();  // what came before was the ESC key, or was cut off
    return FeedPlain(byte);
  }
  *sequence_ += byte;
  const bool behind_escape_key = sequence_->starts_with(kEscape);
  const std::string spelling = sequence_->substr(behind_escape_key ? 1 : 0);
  if (!IsComplete(spelling)) return;
  if (const std::optional<Keystroke> key = KeystrokeOf(spelling)) {
    if (behind_escape_key) keys_.push_back(Keystroke::Plain(kEscape));
    keys_.push_back(*key);
  }
  sequence_.reset();
}

std::optional<std::chrono::milliseconds> KeyDecoder::Patience() const {
  if (!sequence_) return std::nullopt;
  // The ESC key must act at once; a sequence under way can afford to wait for a slow line.
  return HasOnlyEscapes() ? 25ms : 250ms;
}

void KeyDecoder::FeedSilence() {
  if (HasOnlyEscapes()) keys_.insert(keys_.end(), sequence_->size() + 1, Keystroke::Plain(kEscape));
  sequence_.reset();
}

std::optional<Keystroke> KeyDecoder::Take() {
  if (keys_.empty()) return std::nullopt;
  const Keystroke key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::FeedPlain(char byte) {
  switch (byte) {
    case kEscape: sequence_.emplace(); break;
    case kDelete: keys_.push_back(Keystroke::Plain('\b')); break;
    case '\n': keys_.push_back(Keystroke::Plain('\r')); break;
    default:
      // The bytes of a character beyond ASCII are no keys of ours.
      if (static_cast<unsigned char>(byte) < 0x80) keys_.push_back(Keystroke::Plain(byte));
  }
}

void KeyDecoder::FeedControlString(char byte) {
  if (byte == '\a') sequence_.reset();
  if (byte == kEscape) sequence_.emplace();  // which goes on to swallow the backslash
}

bool KeyDecoder::HasOnlyEscapes() const {
  return sequence_ && sequence_->find_first_not_of(kEscape) == std::string::npos;
}

}  // namespace tarnwick
