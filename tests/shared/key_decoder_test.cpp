#include "shared/platform/key_decoder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "tests/support/scripted_terminal.h"

namespace tarnwick {
namespace {

struct Case {
  const char* Name;
  std::string_view Bytes;  // "^" at their start or behind a blank is ESC; other blanks are dropped
  const char* Keys;
};

std::vector<Keystroke> Decode(std::string_view bytes) {
  KeyDecoder decoder;
  char before = ' ';
  for (const char byte : bytes) {
    if (byte != ' ') decoder.Feed(byte == '^' && before == ' ' ? '\x1b' : byte);
    before = byte;
  }
  decoder.FeedSilence();
  std::vector<Keystroke> keys;
  while (const auto key = decoder.Take()) keys.push_back(*key);
  return keys;
}

TEST(KeyDecoder, KnowsEachTerminalsSpelling) {
  for (const Case& c : std::initializer_list<Case>{
           {"xterm", "^[A ^OB ^[H ^OF ^OP ^[21~ ^[3~", "Up Down Home End F1 F10 Del"},
           {"xterm with Ctrl", "^[1;5R ^[1;5S ^[15;5~ ^[17;5~ ^[1;5H ^[1;5F",
            "CtrlF3 CtrlF4 CtrlF5 CtrlF6 CtrlHome CtrlEnd"},
           {"tmux, screen, PuTTY", "^[1~ ^[4~ ^[2~ ^[5~ ^[6~ ^[12~", "Home End Ins PgUp PgDn F2"},
           {"rxvt", "^[7~ ^[8~ ^[13^ ^[17^ ^[7^", "Home End CtrlF3 CtrlF6 CtrlHome"},
           {"st", "^[P ^[4h ^[J ^OP", "Del Ins CtrlEnd F1"},
           {"Linux console", "^[[A ^[[D", "F1 F4"},
           {"keypad", "^Ov ^On ^Or ^Om ^Op ^Oy ^OM", "=6.2-09 Enter"},
           {"plain", "\b \x7f \r \n \t \x13 H", "Backspace*2 Enter*2 Tab CtrlS =H"},
           {"ESC in a hurry", "^[A ^ ^ ^", "Up Escape*3"},
           {"ESC held back", "^\r ^\x7f ^ ^[B ^ ^OQ ^ ^\t",
            "Escape Enter Escape Backspace Escape Down Escape F2 Escape*2 Tab"},
           {"with Alt", "^x ^ ^[24~ 1", "=1"},
           {"unknown", "^[1;2A ^[24~ ^[2$ ^OE ^NP ^[M#PP ^[?1;2$P é 1", "=1"},
           {"replies", "^]11;rgb:0/0/0\a ^P1$r ^\\ 1", "=1"},
           {"cut off", "^[1; ^[B ^[", "Down"},
       }) {
    std::vector<Keystroke> expected;
    for (const ScriptedKey& key : ParseKeys(c.Keys)) expected.push_back(key.Stroke);
    EXPECT_EQ(Decode(c.Bytes), expected) << c.Name;
  }
}

TEST(KeyDecoder, WaitsOnlyInsideASequenceAndBrieflyAfterEscape) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.Patience(), std::nullopt);
  decoder.Feed('\x1b');
  EXPECT_LT(decoder.Patience().value(), std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace tarnwick
