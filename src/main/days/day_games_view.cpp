/*
 * Shows the games of one date as a scrolling page in one of three layouts. DayGamesView reads the
 * day once and then loops: Draw paints the whole page from the current entry of kLayouts, and the
 * next key leaves, changes the layout or scrolls. An entry pairs a heading function with a row
 * function, and the two must agree on their columns. The schedule orders the clubs by home and
 * away, the other two layouts by favourite and underdog.
 */
#include "main/days/day_games_view.h"

#include <array>
#include <cstddef>
#include <vector>

#include "shared/screen/boxes.h"
#include "shared/season/labels.h"
#include "shared/widgets/dialog_boxes.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {
namespace {

constexpr int kHeadingRow = 3;
constexpr int kFirstRow = 5;
// The page takes rows 5 to 22, since the last slot is 17 and 5 + 17 = 22.
constexpr std::size_t kGamesOnPage = 18;

void ScheduleHeadings(Screen& screen) {
  DrawHeadings(
      screen, kHeadingRow, kPrompt,
      {{2, "Home Team"}, {16, "Pitcher"}, {36, "Away Team"}, {50, "Pitcher"}, {69, "Surface  "}});
}

// HomeSide makes the home club `Own`, whether it is the favourite or the underdog of the record.
void ScheduleRow(const RowPen& row, const GameRecord& game) {
  const ClubGame home = HomeSide(game);
  row.Text(2, home.Own().Team)
      .Text(16, StarterLabel(home.Own()))
      .Text(36, home.Opp().Team)
      .Text(50, StarterLabel(home.Opp()))
      .Text(69, LongSurfaceLabel(game.Surface));
}

void LinesHeadings(Screen& screen) {
  DrawHeadings(screen, kHeadingRow, kPrompt,
               {{2, "Favorite"},
                {16, "Pitcher"},
                {34, "Line"},
                {42, "OU"},
                {48, "Underdog"},
                {62, "Pitcher         "}});
}

void LinesRow(const RowPen& row, const GameRecord& game) {
  const auto [fav, dog] = BothSides(game);
  row.Text(2, ClubLabel(fav))
      .Text(16, StarterLabel(game.Fav))
      .Text(34, fav.OwnPrice().Label())
      .Text(42, game.OU)
      .Text(48, ClubLabel(dog))
      .Text(62, StarterLabel(game.Dog));
}

void ScoresHeadings(Screen& screen) {
  DrawHeadings(screen, kHeadingRow, kPrompt,
               {{2, "Favorite"},
                {16, "Pitcher"},
                {33, "Score"},
                {42, "Underdog"},
                {56, "Pitcher"},
                {73, "Score"}});
}

void ScoresRow(const RowPen& row, const GameRecord& game) {
  const auto [fav, dog] = BothSides(game);
  row.Text(2, ClubLabel(fav))
      .Text(16, StarterLabel(game.Fav))
      .Text(34, PlainNumber(game.Fav.Runs))
      .Text(42, ClubLabel(dog))
      .Text(56, StarterLabel(game.Dog))
      .Text(74, PlainNumber(game.Dog.Runs));
}

struct Layout {
  void (*DrawHeadings)(Screen&);
  void (*DrawRow)(const RowPen&, const GameRecord&);
  // Names the layout that TAB leads to, not the one on show. All three hints are padded to 14
  // characters, so a shorter one covers a longer one completely.
  std::string_view TabHint;
};

// In the order of DayLayout.
constexpr auto kLayouts = std::to_array<Layout>({
    {ScheduleHeadings, ScheduleRow, "(TAB) Lines   "},
    {LinesHeadings, LinesRow, "(TAB) Scores  "},
    {ScoresHeadings, ScoresRow, "(TAB) Schedule"},
});

void Draw(Screen& screen, DateCode date, const std::vector<StoredGame>& day, const Layout& layout,
          const Window& window) {
  DrawBox(screen, kPage);
  screen.Write(kPrompt, {{2, 2, "Date:"}, {23, 2, layout.TabHint}, {23, 69, "(ESC) Exit"}});
  screen.Write({2, 8}, kText, LongDateLabel(date));
  layout.DrawHeadings(screen);
  window.ForEachVisible(day, [&](int slot, std::size_t /*index*/, const StoredGame& stored) {
    // The row functions need to know which side is at home. A game with any other site is not
    // drawn, but it still uses up its slot, so its row stays blank and the games below keep their
    // places.
    const SiteCode site = stored.Game.FavSite;
    if (site != SiteCode::Home && site != SiteCode::Away) return;
    layout.DrawRow(screen.Row(kFirstRow + slot), stored.Game);
  });
}

}  // namespace

void DayGamesView(Context& context, DateCode date, DayLayout first_layout) {
  const std::vector<StoredGame> day = context.Season.ReadDay(date, ProgressBox(context.Ui));
  // The value of the enum is used as the index into kLayouts.
  Cursor layout(kLayouts.size(), static_cast<std::size_t>(first_layout));
  // One window serves all layouts, so a change of layout does not reset the scroll position.
  Window window(kGamesOnPage);
  while (true) {
    Draw(context.Ui, date, day, kLayouts[layout.Index()], window);
    const Key key = context.Ui.PollKey();
    if (key == Key::Escape) return;
    if (key == Key::Tab) layout.Move(1);
    window.Scroll(key, day.size());
  }
}

}  // namespace tarnwick
