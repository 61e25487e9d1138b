/*
 * Shows a table of ranked picks in one of two views, the predictions or how they turned out, and
 * loops on keys until ESC. The picks are never changed here: counts, tallies and listings are
 * derived from them again when needed. Each pass redraws the whole board from the view and the
 * scroll window, which are the state that keys change. The window is shared by both views, so TAB
 * keeps the place in the ranking.
 */
#include "predictor/screens/picks_board.h"

#include <cstddef>

#include "predictor/figures/bet_tally.h"
#include "predictor/screens/detailed_analysis.h"
#include "predictor/screens/picks_listing.h"
#include "shared/screen/boxes.h"
#include "shared/season/labels.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

constexpr Frame kFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
│                                                                              │
│                                                                              │
╠──────────────────────────────────────────────────────────────────────────────╣
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
╠────────────────┬────────────────────────┬──────────────────┬─────────────────╣
│                │                        │                  │                 │
╚────────────────┴────────────────────────┴──────────────────┴─────────────────╝
)"_cp437;

// Rows 8 to 20 of the frame, between the column headings and the border above the key line.
constexpr std::size_t kPicksOnPage = 13;

enum class BoardView { Picks, Results };

void DrawKeyLine(Screen& screen, BoardView view, Color background) {
  const bool picks = view == BoardView::Picks;
  // Text in the colour of its own background cannot be seen. It has to be the board's background,
  // since Draw repaints the page in that colour afterwards and any other would make the text show.
  const Colors unseen{background, background};
  screen.Row(22, picks ? kNote : unseen)
      .Text(2, "(F1) Print Picks")
      .Text(19, "(F2) Write Picks to File")
      .In(kNote)
      .Text(44, picks ? "(TAB) View Results" : "(TAB) View Picks  ")
      .Text(66, "(ESC) Exit");
  // Written into the top border, and just in the results view, where F3 works.
  if (!picks) screen.Write({1, 57}, kPrompt, "(F3) Detailed Anaylsis");
}

void DrawPicksHeading(Screen& screen, const PicksTable& picks) {
  screen.Write(kPrompt, {{2, 3, "# Favorite's Picked:"}, {3, 3, "# Underdog's Picked:"}});
  screen.Write(kText, {{2, 23, PlainNumber(CountPicks(picks, Role::Favorite))},
                       {3, 23, PlainNumber(CountPicks(picks, Role::Underdog))}});
  DrawHeadings(screen, 6, kPrompt,
               {{2, "Rank"},
                {10, "Winner"},
                {26, "Score"},
                {34, "Losser"},
                {50, "Score"},
                {58, "Line"},
                {65, "Total"},
                {74, "Margin"}});
}

void DrawResultsHeading(Screen& screen, const PicksTable& picks) {
  screen.Write(kPrompt, {{2, 3, "All Games  :"}, {3, 3, "Favorite's :"}, {4, 3, "Underdog's :"}});
  screen.Write(kNote,
               {{2, 40, "Top-3 Picks  :"}, {3, 40, "Top-5 Picks  :"}, {4, 40, "Top-10 Picks :"}});
  int place = 0;
  // The tallies are placed by their order alone, which must match the labels above: all games,
  // favourites, underdogs, then the top 3, 5 and 10. The first three go down the left at column 15
  // and the rest down the right at column 54. Place 4, for instance, lands on row 2 + 4 % 3 = 3 at
  // column 54, beside the top-5 label.
  for (const BetTally& tally : TallyPicks(picks, kUsualMoney)) {
    const RowPen row = screen.Row(2 + place % 3);
    const int left = place++ < 3 ? 15 : 54;
    row.Text(left, Join(NumberText(tally.Wins), '-', NumberText(tally.Losses)));
    // Without a win the percentage is left blank, while the win-loss count and the money are still
    // shown.
    if (tally.Wins > 0) row.Figure(left + 5, ".###%", tally.WinShare());
    row.Figure(left + 14, "$#####", tally.ProfitLoss);
  }
  DrawHeadings(screen, 6, kPrompt,
               {{2, "Rank"},
                {10, "Comp.Pick"},
                {26, "Score"},
                {34, "Opponent"},
                {50, "Score"},
                {58, "Line"},
                {65, "Total"},
                {74, "Result"}});
}

// The total is the sum of both predicted scores, so 5.25 and 3.50 show 8.75. The name of the
// predicted winner is already on the row, written by DrawPickRows.
void DrawPrediction(const RowPen& row, const PickRow& pick) {
  row.Figure(26, "##.##", pick.WinnerScore)
      .Text(34, pick.LoserName)
      .Figure(50, "##.##", pick.LoserScore)
      .Text(58, pick.PickLine.Text())
      .Figure(65, "###.##", pick.WinnerScore + pick.LoserScore)
      .Figure(73, "###.##", pick.Margin);
}

// Winner and loser still mean the predicted ones, as the headings Comp.Pick and Opponent say,
// whatever the real runs were. The result is asked for just when the game has been played;
// otherwise the cell reads NP.
void DrawResult(const RowPen& row, const PickRow& pick) {
  row.Figure(26, "###", pick.WinnerRuns)
      .Text(34, pick.LoserName)
      .Figure(50, "###", pick.LoserRuns)
      .Text(58, pick.PickLine.Text())
      .Figure(65, "###", pick.WinnerRuns + pick.LoserRuns)
      .Text(74, pick.IsPlayed() ? ResultLabel(pick.Result()) : "NP  ");
}

void DrawPickRows(Screen& screen, const PicksTable& picks, BoardView view, const Window& window) {
  bool ended = false;  // at the first pick without a score: games that came out even rank last
  // Once set, the flag holds for the rest of the page, which relies on the rows being visited in
  // rank order. It starts afresh at each drawing, so a page scrolled wholly past the scored picks
  // stops at its first row and stays empty.
  window.ForEachVisible(picks, [&](int slot, std::size_t index, const PickRow& pick) {
    ended = ended || pick.WinnerScore == 0;
    if (ended) return;
    const RowPen row = screen.Row(8 + slot);
    // Ranks come from the index in the whole table, not the slot, so they run on when the list
    // scrolls: index 13 is shown as 14 wherever it stands.
    row.Text(2, PlainNumber(static_cast<Count>(index) + 1)).Text(10, pick.WinnerName);
    if (pick.TopPick) row.In(kNote).Text(6, "**");
    (view == BoardView::Picks ? DrawPrediction : DrawResult)(row, pick);
  });
}

// The board is drawn in the usual colours and then put on its own background.
void Draw(Screen& screen, const PicksTable& picks, const PicksBoardOptions& options, BoardView view,
          const Window& window) {
  kFrame.Draw(screen);
  screen.Write(kNote, {{1, 2, options.Title}, {5, 66, kScrollHint}});
  DrawKeyLine(screen, view, options.Background);
  (view == BoardView::Picks ? DrawPicksHeading : DrawResultsHeading)(screen, picks);
  DrawPickRows(screen, picks, view, window);
  screen.SetBackground(kPage, options.Background);
}

}  // namespace

void PicksBoard(Context& context, const PicksTable& picks, DateCode date,
                const PicksBoardOptions& options) {
  using enum BoardView;
  Console& console = context.Ui;
  BoardView view = Picks;
  Window window(kPicksOnPage);
  console.DropWaitingKey();
  while (true) {
    Draw(console, picks, options, view, window);
    const Key key = console.PollKey();
    if (key == Key::Escape) return;
    // F1, F2 and F3 are tied to the view that shows their labels. In the other view they fall
    // through to the scrolling branch like any other key.
    if (key == Key::Tab) {
      view = view == Picks ? Results : Picks;
    } else if (key == Key::F1 && view == Picks) {
      context.Folder.PrintListing(PicksListing(picks, date));
    } else if (key == Key::F2 && view == Picks) {
      context.Folder.WriteListing(options.PicksFile, PicksListing(picks, date));
    } else if (key == Key::F3 && view == Results) {
      // The tallies are made again here under a different money rule from the one in the heading,
      // so the two sets of profits need not agree.
      DetailedAnalysis(console, "Detailed Anaylysis", TallyPicks(picks, kDearPickEmMoney));
      console.SetBackground(kPage, options.Background);
      // Holds the analysis on the screen until a key is pressed. That key is discarded, so ESC
      // here leads back to the board instead of leaving it.
      console.PollKey();
    } else {
      window.Scroll(key, picks.size());
      // Skips the discarding of waiting keys below, so scrolling keys pressed quickly are not
      // lost. After the other actions, keys that piled up meanwhile are dropped.
      continue;
    }
    console.DropWaitingKey();
  }
}

}  // namespace tarnwick
