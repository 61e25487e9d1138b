/*
 * Feeds the byte sequences of various terminals to the key decoder and compares the keystrokes
 * that come out. The expected keys are written in the script notation of the screen tests and pass
 * through ParseKeys, so both sides end as lists of Keystroke. Decode supplies the bytes one by
 * one, then reports silence, and only then collects the keys.
 */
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
    // In "^[13^" the first caret becomes ESC, while the last follows a 3 and stays a caret.
    if (byte != ' ') decoder.Feed(byte == '^' && before == ' ' ? '\x1b' : byte);
    before = byte;
  }
  // An ESC at the very end could still begin a sequence; silence settles it as the Escape key.
  decoder.FeedSilence();
  std::vector<Keystroke> keys;
  while (const auto key = decoder.Take()) keys.push_back(*key);
  return keys;
}

TEST(KeyDecoder, KnowsEachTerminalsSpelling) {
  // Unknown sequences and terminal replies must be swallowed whole: were "^[24~" dropped only in
  // part, its tail would appear as typed characters before the 1. In "cut off" a new ESC abandons
  // the unfinished sequence, so Down still arrives, and the dangling "^[" yields nothing.
  for (const Case& c : std::initializer_list<Case>{
           {"xterm", "^[A ^[B ^[C ^[D ^[H ^[F ^[21~ ^[3~", "Up Down Right Left Home End F10 Del"},
           {"application mode", "^OA ^OB ^OC ^OD ^OH ^OF", "Up Down Right Left Home End"},
           {"F1 to F4", "^OP ^OQ ^OR ^OS ^[11~ ^[12~ ^[13~ ^[14~", "F1 F2 F3 F4 F1 F2 F3 F4"},
           {"xterm with Ctrl", "^[1;5R ^[1;5S ^[15;5~ ^[17;5~ ^[1;5H ^[1;5F",
            "CtrlF3 CtrlF4 CtrlF5 CtrlF6 CtrlHome CtrlEnd"},
           {"tmux, screen, PuTTY", "^[1~ ^[4~ ^[2~ ^[5~ ^[6~ ^[12~", "Home End Ins PgUp PgDn F2"},
           {"rxvt", "^[7~ ^[8~ ^[13^ ^[14^ ^[15^ ^[17^ ^[7^ ^[8^",
            "Home End CtrlF3 CtrlF4 CtrlF5 CtrlF6 CtrlHome CtrlEnd"},
           {"st", "^[P ^[4h ^[J ^OP", "Del Ins CtrlEnd F1"},
           {"Linux console", "^[[A ^[[B ^[[C ^[[D", "F1 F2 F3 F4"},
           {"keypad", "^Op ^Oq ^Or ^Os ^Ot ^Ou ^Ov ^Ow ^Ox ^Oy ^On ^Om ^OM", "=0123456789.- Enter"},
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
  // With nothing pending there is no time limit; after ESC the limit must be under 50 ms, or the
  // Escape key would feel slow.
  EXPECT_EQ(decoder.Patience(), std::nullopt);
  decoder.Feed('\x1b');
  EXPECT_LT(decoder.Patience().value(), std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace tarnwick
