/*
 * Checks what ends up in the cells of the text screen: raw writes, frames, stored screen images,
 * the progress box and the fatal error report. Most tests draw inside Play and read text and
 * colours from the resulting Shot. An empty key script means that nobody ever presses a key.
 */
#include "tests/support/screen_test.h"

#include <thread>

#include "shared/screen/boxes.h"
#include "shared/screen/screen_image.h"
#include "shared/widgets/dialog_boxes.h"

namespace tarnwick {
namespace {

using namespace std::literals;

TEST(Screen, CutsTextOffAtTheEdgeAndShowsEveryByteAsAGlyph) {
  const Shot shot = Play("", [](Console& console) {
    // The sv suffix keeps the zero byte inside the text; it shows as a blank.
    console.Write({1, 76}, kText, "\x1b\0\n\xdb"sv);
    console.Write({2, 79}, kText, "abcd");
    console.PollKey();
  });
  EXPECT_EQ(shot.Text(1, 76, 4), "← ◙█");
  EXPECT_EQ(shot.Text(2, 79, 2) + shot.Text(3, 1, 2), "ab  ");
}

// In a constexpr frame the same throw stops the compiler.
TEST(Frame, RefusesRowsOfDifferentLengths) {
  // A row too short, a row too long, and a last row without its closing newline.
  for (const std::string_view picture : {"\nab\nc\nde\n", "\nab\ncde\n", "\nab\ncd"}) {
    EXPECT_THROW(Frame{picture}, std::logic_error) << picture;
  }
}

TEST(ScreenImage, TakesOnlyWhatTheFileHoldsAndTheScreenHasRoomFor) {
  const auto painted = [](std::string_view bytes) {
    return Play("", [&](Console& console) {
      EXPECT_TRUE(PaintScreenImage(console, bytes));
      console.PollKey();
    });
  };
  // Offset 3998 and length 65535, then offset 0 and length 2.
  const Shot at_end = painted("\xFD\x00\xB8\x9E\x0F\xFF\xFFx\x9Ey\x07"sv);
  EXPECT_EQ(at_end.Text(25, 79, 2), " x");
  EXPECT_EQ(at_end.ColorsAt(25, 80), kBusy);
  EXPECT_EQ(painted("\xFD\x00\xB8\x00\x00\x02\x00x\x07y\x07"sv).Text(1, 1, 2), "x ");
  // Bytes that end within the header paint nothing, yet still count as an image.
  EXPECT_EQ(painted("\xFD\x00"sv).Cells, CellGrid());
}

TEST(ProgressBox, ShowsOnlyOnceTheWorkIsSlow) {
  const auto after = [](auto work) {
    return Play("", [&](Console& console) {
      const Progress progress = ProgressBox(console);
      std::this_thread::sleep_for(work);
      progress(1, 2);
    });
  };
  EXPECT_EQ(after(0ms).Cells, CellGrid());
  const Shot slow = after(150ms);
  EXPECT_EQ(slow.Text(8, 24, 25), "│   Getting Games!    │░░");
  EXPECT_EQ(slow.ColorsAt(8, 28), kBusy);
}

TEST(FatalErrorReport, BreaksALongTextBetweenWordsAndWaitsForAKey) {
  const std::string start(76, 'x');
  const Shot shot =
      Play("", [&](Console& console) { FatalErrorReport(console, start + " ab cd"); });
  EXPECT_FALSE(shot.Ended);
  // 76 letters and " ab " fill the 80 columns exactly, so "cd" moves down.
  EXPECT_EQ(shot.Row(1), start + " ab ");
  EXPECT_EQ(shot.Text(2, 1, 3), "cd ");
  EXPECT_THAT(shot.Row(4), HasSubstr("Hit any key to return to system"));
}

}  // namespace
}  // namespace tarnwick
