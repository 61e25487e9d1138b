/*
 * Makes three plain text listings from the season's games: an audit of incomplete box scores, the
 * lines and scores of one day, and a sheet for noting scores by hand. The first two ask for a file
 * name and write a file; the third goes to the printer. Each report reads its games, has a helper
 * build the whole Listing, and hands that over in one call.
 */
#include "main/utilities/listings.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "shared/screen/boxes.h"
#include "shared/season/labels.h"
#include "shared/widgets/dialog_boxes.h"
#include "shared/widgets/field_editor.h"

namespace tarnwick {
namespace {

// Asks, in the box that the caller has drawn, until it has a name that endangers no data.
std::string FileNameBox(Context& context, std::string_view preset, Colors colors) {
  // The field stays constant, so after a refused name the editor starts from the preset again.
  const Field field{.At = {8, 25}, .Width = 12, .Text = std::string(preset)};
  while (true) {
    std::string name(Trim(EditField(context.Ui, field, colors)));
    if (context.Folder.MayWriteListing(name)) return name;
    context.Ui.Beep();
  }
}

void NoGamesNotice(Console& console) {
  DrawBox(console, {6, 23, 8, 43}, kPrompt);
  console.Write({7, 25}, kText, "No Games Scheduled");
  console.PollKey();
}

// Both the printed text and the mark that MissingDataListing tests for, so the verdicts must use
// this constant.
constexpr std::string_view kMissing = "Error!";

// Of a part of the box score that is there if this number is above 0.
std::string_view Verdict(auto number) {
  // Zero means missing. A negative number gives a blank, which counts neither as present nor as an
  // error.
  if (number == 0) return kMissing;
  return number > 0 ? "**OK**" : "";
}

// The same where both sides need theirs.
std::string_view Verdict(int fav, int dog) {
  // Zero on either side is an error, even beside a negative number. Otherwise the smaller number
  // decides: 28 and 30 give "**OK**", -1 and 30 give a blank.
  return fav == 0 || dog == 0 ? kMissing : Verdict(std::min(fav, dog));
}

Listing MissingDataListing(Games season) {
  Listing listing;
  listing.AddHeadings({{1, "Date"},
                       {10, "Home Team"},
                       {26, "Away Team"},
                       {43, "Score"},
                       {52, "Team"},
                       {60, "Pitcher"},
                       {70, "Extra"}});
  for (const GameRecord& game : season) {
    const std::string_view score = Verdict(game.TotalRuns());
    const std::string_view team = Verdict(game.Fav.BatAB, game.Dog.BatAB);
    const std::string_view pitcher = Verdict(game.TotalInnings());
    const std::string_view extra = Verdict(game.Fav.PitBF, game.Dog.PitBF);
    // A game is left out when none of its four parts is missing. One error is enough to list it,
    // and the line then shows the verdict on all four.
    if (score != kMissing && team != kMissing && pitcher != kMissing && extra != kMissing) continue;
    listing.AddLine({{1, PlainNumber(CodeOf(game.Date))},
                     {10, game.Fav.Team},
                     {26, game.Dog.Team},
                     {43, score},
                     {52, team},
                     {60, pitcher},
                     {70, extra}});
  }
  return listing;
}

Listing DayLinesListing(int year, const std::vector<StoredGame>& day) {
  Listing listing;
  // The year gets a line of its own above the headings.
  listing.AddLine({{38, PlainNumber(year)}});
  listing.AddHeadings({{1, "Date"},
                       {9, "Site"},
                       {19, "Favorite"},
                       {35, "Score"},
                       {42, "Line"},
                       {50, "OU"},
                       {56, "Underdog"},
                       {75, "Score"}});
  for (const auto& [index, game] : day) {
    listing.AddLine({{1, ShortDateLabel(game.Date)},
                     {9, UpperCase(SiteLabel(game.FavSite))},
                     {19, game.Fav.Team},
                     {35, PlainNumber(game.Fav.Runs)},
                     {42, game.Line},
                     {49, game.OU},
                     {56, game.Dog.Team},
                     {75, PlainNumber(game.Dog.Runs)}});
  }
  return listing;
}

Listing ScoreSheetListing(const std::vector<StoredGame>& day) {
  Listing listing;
  listing.AddHeadings(
      {{1, "Date"}, {10, "Favorite"}, {30, "Score"}, {50, "Underdog"}, {70, "Score"}});
  // Blank lines here and after each game leave room for handwriting.
  listing.AddLine();
  for (const auto& [index, game] : day) {
    listing.AddLine({{1, PlainNumber(CodeOf(game.Date))},
                     {10, game.Fav.Team},
                     {30, "______"},
                     {50, game.Dog.Team},
                     {70, "______"}});
    listing.AddLine();
  }
  return listing;
}

}  // namespace

void MissingDataReport(Context& context) {
  DrawPopup(context.Ui, kDialogBox);
  context.Ui.Write({7, 26}, kText, " File Name ");
  const std::string name = FileNameBox(context, "AUDIT.TXT", kNote);
  // The file is written even if no game has a part missing; it then holds just the headings.
  context.Folder.WriteListing(name, MissingDataListing(context.Season.ReadGames()));
}

void WriteDayFile(Context& context, DateCode date) {
  DrawBox(context.Ui, kDialogBox, kPrompt);
  context.Ui.Write({7, 26}, kPrompt, "File Name");
  const std::string name = FileNameBox(context, "LINES.TXT", kText);
  const std::vector<StoredGame> day = context.Season.ReadDay(date);
  // The day is read after the name has been entered, so the notice follows the name box. Returning
  // here means that no file is written for an empty day.
  if (day.empty()) return NoGamesNotice(context.Ui);
  context.Folder.WriteListing(name, DayLinesListing(context.Season.Year(), day));
}

void ScoreSheet(Context& context, DateCode date) {
  const std::vector<StoredGame> day = context.Season.ReadDay(date);
  // A day without games prints nothing and gives no notice.
  if (!day.empty()) context.Folder.PrintListing(ScoreSheetListing(day));
}

}  // namespace tarnwick
