/*
 * Tests the predictor over a week of games, showing progress in a popup and then the tallies with
 * the dates covered. The popup has to be drawn before TestWeek starts, because the progress
 * callbacks write into it.
 */
#include "predictor/screens/test_predictor.h"

#include "predictor/figures/bet_tally.h"
#include "predictor/screens/detailed_analysis.h"
#include "shared/screen/boxes.h"
#include "shared/text/strings.h"

namespace tarnwick {
namespace {

// Writes the date at once and returns a callback for the game count. The callback holds the
// console by reference and must not outlive it.
Progress DayCounter(Console& console, DateCode date) {
  console.Write({8, 32}, kText, PlainNumber(CodeOf(date)));
  return [&console](Count current, Count total) {
    console.Write({9, 32}, kText, Join(PlainNumber(current), "Of", PlainNumber(total), ' '));
    console.ShowIfSlow();
  };
}

}  // namespace

void TestPredictor(Context& context, DateCode start) {
  Console& console = context.Ui;
  DrawPopup(console, {7, 24, 10, 46});
  console.Write(kPrompt, {{8, 25, "Date  :"}, {9, 25, "Game #:"}});
  const WeekTest test = TestWeek(context.Season.ReadGames(), start, context.Folder.ReadConfig(),
                                 [&](DateCode date) { return DayCounter(console, date); });

  DetailedAnalysis(console, "Test Predictor", test.Tallies);
  console.Row(2, kNote).Text(22, "Start Date:").Text(40, "End Date:");
  console.Row(2)
      .Text(33, PlainNumber(CodeOf(test.Dates.Start)))
      .Text(49, PlainNumber(CodeOf(test.Dates.End)));
  console.PollKey();
}

}  // namespace tarnwick
