// Every screen of QZR-PKS is reached from this file.
#include "predictor/menus.h"

#include <optional>

#include "predictor/screens/game_analysis.h"
#include "predictor/screens/game_power_forecast.h"
#include "predictor/screens/pitcher_match_up.h"
#include "predictor/screens/quick_predictors.h"
#include "predictor/screens/setup_predictor.h"
#include "predictor/screens/team_match_up.h"
#include "predictor/screens/test_predictor.h"
#include "shared/season/file_names.h"
#include "shared/widgets/day_game_list.h"
#include "shared/widgets/dialog_boxes.h"
#include "shared/widgets/menu.h"

namespace tarnwick {
namespace {

// clang-format off
void ViewPredictWinners(Context& c) { DayGameList(c, EnterDateBox(c.Ui), {{GameAnalysis}}); }
// The date box is an argument, so the user is asked for the date before the screen itself begins.
void ViewQuickPredict(Context& c)   { QuickPredictor(c, EnterDateBox(c.Ui)); }
void ViewTestPredictor(Context& c)  { TestPredictor(c, EnterDateBox(c.Ui)); }
// Here the day's list comes first, and the forecast is passed to it as the screen to open for a
// game.
void ViewPowerForecast(Context& c)  { DayGameList(c, EnterDateBox(c.Ui), {{GamePowerForecast}}); }
void ViewQuickPower(Context& c)     { PowerPredictor(c, EnterDateBox(c.Ui)); }
void ViewTeamMatchUp(Context& c)    { TeamMatchUp(c, EnterDateBox(c.Ui)); }
void ViewPitcherMatchUp(Context& c) { PitcherMatchUp(c, EnterDateBox(c.Ui)); }
// clang-format on

void QuickPredictMenu(Context& context) {
  // Item labels in these menus are padded with spaces to 16 characters; keep a new one at that
  // width.
  RunSubmenu(context, "Quick Predict ",
             {
                 {"Predict Winners ", ViewQuickPredict},
                 {"Test Predictor  ", ViewTestPredictor},
             });
}

void PowerPredictorMenu(Context& context) {
  RunSubmenu(context, "Power Predictor",
             {
                 {"POWER Predictor ", ViewPowerForecast},
                 {"Quick POWER     ", ViewQuickPower},
             });
}

void MatchUpMenu(Context& context) {
  RunSubmenu(context, "Match-UP       ",
             {
                 {"Team Match-UP   ", ViewTeamMatchUp},
                 {"Pitcher Match-UP", ViewPitcherMatchUp},
             });
}

// Returns nothing when the user leaves the predictor.
std::optional<MenuItem> PredictorMainMenu(Context& context) {
  Menu menu("Game Predictor",
            {
                {"Predict Winners ", ViewPredictWinners},
                {"Quick Predict   ", QuickPredictMenu},
                {"Power Predictor ", PowerPredictorMenu},
                {"Match-UP Report ", MatchUpMenu},
                {"Setup Predictor ", SetupPredictor},
            },
            kExitItem);
  DrawMenuFrame(context);
  // Keys left over from the previous screen must go before the menu is served, or one of them
  // could be taken as a choice.
  context.Ui.DropWaitingKey();
  const MenuItem* item = menu.Chosen(menu.Serve(context.Ui, {Key::Escape}));
  // The item is copied because `menu` is local: a pointer to one of its items would not outlast
  // this function.
  return item != nullptr ? std::optional(*item) : std::nullopt;
}

// The flag is set in the data folder before control passes on, since the next program gets nothing
// else from here but its start.
NextProgram ReturnToMain(const DataFolder& folder) {
  folder.SetReturnFlag();
  return kMainProgram;
}

}  // namespace

NextProgram PredictorStart(Console& console, const DataFolder& folder) {
  // Runs until the main menu yields no item, which is the only way out of the loop.
  while (true) {
    // Each pass builds a new Context, which lasts through the menu and the screen opened from it.
    // State held in the Context itself therefore does not carry over from one choice to the next.
    Context context(console, folder);
    const std::optional<MenuItem> item = PredictorMainMenu(context);
    if (!item) return ReturnToMain(folder);
    item->Open(context);
  }
}

}  // namespace tarnwick
