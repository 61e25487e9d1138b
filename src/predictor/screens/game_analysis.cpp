/*
 * Shows how the situational model arrives at its prediction for one selected game. The season and
 * the settings are read first and the forecast is made from them; only then is the screen drawn,
 * from the frame down to the verdict. Each club has a panel of eight situations with the games
 * found and the score each gave. The two final scores are then turned into a winner and an
 * over-or-under call by the same functions that serve the ranked picks. Drawing relies on fixed
 * positions that must agree with the frame.
 */
#include "predictor/screens/game_analysis.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "predictor/figures/picks.h"
#include "predictor/figures/situation_handicapper.h"
#include "shared/screen/boxes.h"
#include "shared/season/labels.h"

namespace tarnwick {
namespace {

// Rows 2 to 4 hold the game, row 6 the panel headings, rows 8 to 15 the eight situations, row 17
// the final scores and rows 19 to 22 the verdict. The right panel repeats the left one 40 columns
// further on.
constexpr Frame kFrame = R"(
╔──────────────────────────────────────────────────────────────────────────────╗
│                                                                              │
│                                                                              │
│                                                                              │
├────────────────────────────────┬─────╦╦────────────────────────────────┬─────┤
│                                │     ║║                                │     │
├────────────────────────────────┼─────╣╠────────────────────────────────┼─────┤
│                                │     ║║                                │     │
│                                │     ║║                                │     │
│                                │     ║║                                │     │
│                                │     ║║                                │     │
│                                │     ║║                                │     │
│                                │     ║║                                │     │
│                                │     ║║                                │     │
│                                │     ║║                                │     │
├────────────────────────────────┼─────╣╠────────────────────────────────┼─────┤
│                                │     ║║                                │     │
├────────────────────────────────┴─────╩╩────────────────────────────────┴─────┤
│                                                                              │
│                                                                              │
│                                                                              │
│                                                                              │
└──────────────────────────────────────────────────────────────────────────────┘
)"_cp437;

// Each label serves two division codes, one in either half of the list. The model compares the
// codes themselves, so games against the other division of the same label are not in the tally.
std::string_view OpposingDivisionLabel(DivisionCode division) {
  return LabelOf(division, {"VS East Div", "VS Cent Div", "VS West Div", "VS East Div",
                            "VS Cent Div", "VS West Div"});
}

// Any other character gives an empty label, which leaves just " Games" in the row.
std::string_view OpposingArmLabel(char arm) {
  if (arm == 'R') return "VS RH Pitcher";
  return arm == 'L' ? "VS LH Pitcher" : "";
}

// In the order of Situation.
std::array<std::string, kSituations> SituationLabels(const ClubGame& today) {
  // These name the values of today's game that Resembles() compares with past ones. DrawPanel uses
  // one index for labels, tallies and scores, so a new situation needs its label at the same
  // place.
  return {
      "All Games",
      Join(SiteLabel(today.Site()), " Games"),
      Join(LabelOf(today.Game().Surface, {"(NAT)", "(ART)"}), " Surface Games"),
      Join(LabelOf(today.Game().Stadium, {"(OUTDOOR)", "(DOME)"}), " Games"),
      Join(OpposingDivisionLabel(today.Opp().Division), " Games"),
      Join(OpposingArmLabel(today.Opp().Arm), " Games"),
      Join("VS ", today.Opp().Team),
      Join(TrimRight(today.Own().Pitcher), " Games"),
  };
}

void DrawGame(Screen& screen, const GameRecord& game) {
  // Each value starts one column after its prompt: "Favorite :" fills columns 22 to 31, and the
  // team follows at 33.
  screen.Row(2, kPrompt).Text(2, "Date :").Text(22, "Favorite :").Text(51, "Underdog :");
  screen.Row(3, kPrompt).Text(2, "Site :").Text(22, "Pitcher  :").Text(51, "Pitcher  :");
  screen.Row(4, kPrompt).Text(2, "Surf :").Text(22, "Line     :").Text(51, "OU-Line  :");
  screen.Row(2, kNote)
      .Text(9, ShortDateLabel(game.Date))
      .Text(33, game.Fav.Team)
      .Text(62, game.Dog.Team);
  screen.Row(3, kNote)
      .Text(9, SiteLabel(game.FavSite))
      .Text(33, StarterLabel(game.Fav))
      .Text(62, StarterLabel(game.Dog));
  screen.Row(4, kNote)
      .Text(9, LongSurfaceLabel(game.Surface))
      .Text(33, game.Line)
      .Text(62, game.OU);
}

void DrawPanel(Screen& screen, const ClubGame& today, const SituationForecast& forecast) {
  // With an offset of 40 the label cell starts at column 42 and the score cell at 75.
  const int left = today.OwnSide() == Side::Fav ? 0 : 40;
  screen.Row(6, kPrompt).Text(left + 2, "Situation-").Text(left + 35, "Score");
  screen.Row(6, kNote).Text(left + 12, today.Own().Team);
  const std::array<std::string, kSituations> labels = SituationLabels(today);
  for (std::size_t k = 0; k < kSituations; ++k) {
    const RowPen row = screen.Row(8 + static_cast<int>(k));
    // "Last (" takes six columns, so the blanks between the brackets start at left + 8, where the
    // count is then written over them. The cell is 32 wide and this prefix takes 11, which leaves
    // 21 characters for the label.
    row.In(kPrompt).Text(left + 2, "Last (   ) " + labels[k]);
    // This is the number of games found, which can be smaller than the configured window.
    row.In(kNote).Figure(left + 8, "###", forecast.Tallies[k].Games);
    // A 0 here can mean that one of the clubs had no such games, in which case the situation did
    // not enter the final score.
    row.Figure(left + 35, "##.##", forecast.SituationScores[k]);
  }
  // The score itself is added to this row by DrawVerdict.
  screen.Row(17, kPrompt).Text(left + 2, "Predicted FINAL SCORE...........");
}

// Scores of 4.75 and 4.00 against a posted 8.5 name the favourite by 0.75 and call Over by 0.25.
// Level scores show "Equal" as the winner, with a margin of 0.
void DrawVerdict(Screen& screen, const GameRecord& game, BySide<float> scores) {
  // Indexed by the value of TotalCall::Kind, so the order must match that enum.
  constexpr auto kCalls = std::to_array<std::string_view>({"Under", "Over", "Equal"});
  const PickRow pick = MakePick(game, scores);
  const TotalCall total = CallTotal(game, scores);
  screen.Row(17, kNote).Figure(35, "##.##", scores.Fav).Figure(75, "##.##", scores.Dog);
  screen.Write(kPrompt, {{19, 2, "Predicted WINNER........"},
                         {20, 2, "Margin of Victory......."},
                         {21, 2, "Predicted OU Result....."},
                         {22, 2, "Predicted OU Margin....."}});
  screen.Row(19).Text(27, pick.WinnerName);
  screen.Row(20).Figure(26, "##.## Runs", pick.Margin);
  screen.Row(21).Text(27, kCalls[static_cast<std::size_t>(total.Call)]);
  screen.Row(22).Figure(26, "##.## Runs", total.Margin);
}

}  // namespace

void GameAnalysis(Context& context, const SelectedGame& selected) {
  const GameRecord& game = selected.Stored.Game;
  // The season needs a name of its own because PastGames requires it to stay alive. The PastGames
  // object can be a temporary: the forecast keeps only numbers and refers to nothing in it.
  const std::vector<GameRecord> season = context.Season.ReadGames();
  const BySide<SituationForecast> forecast =
      SituationHandicapper(game, PastGames(season, game.Date), context.Folder.ReadConfig());

  Console& console = context.Ui;
  kFrame.Draw(console);
  DrawGame(console, game);
  for (const ClubGame& today : BothSides(game)) {
    DrawPanel(console, today, forecast[today.OwnSide()]);
  }
  DrawVerdict(console, game, {forecast.Fav.PredictedScore, forecast.Dog.PredictedScore});
  console.PollKey();
}

}  // namespace tarnwick
