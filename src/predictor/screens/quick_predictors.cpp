/*
 * Makes a date's picks by one of the two models and opens the board on them, each with its own
 * colour, title and file name. The function-level try blocks cover both the calculation and the
 * board.
 */
#include "predictor/screens/quick_predictors.h"

#include "predictor/screens/picks_board.h"
#include "predictor/screens/prompts.h"
#include "shared/program/program.h"

namespace tarnwick {
namespace {

// Never returns, so both handlers end in a throw. Exceptions other than Failure are not caught and
// pass through unchanged.
[[noreturn]] void QuickPredictErrorExit(const Failure& failure) {
  throw QuietFailure(failure);
}

}  // namespace

void QuickPredictor(Context& context, DateCode date) try {
  const PicksTable picks = SituationPicks(context.Season.ReadGames(), date,
                                          context.Folder.ReadConfig(), GameCounter(context.Ui));
  PicksBoard(context, picks, date, {Color::Blue, "", "PICKS.TXT"});
} catch (const Failure& failure) {
  QuickPredictErrorExit(failure);
}

void PowerPredictor(Context& context, DateCode date) try {
  const int games_to_use = GamesPrompt(context.Ui);
  const PicksTable picks =
      PowerPicks(context.Season.ReadGames(), date, games_to_use, GameCounter(context.Ui));
  PicksBoard(context, picks, date, {Color::Red, " ** POWER Predictor ** ", "P-PICKS.TXT"});
} catch (const Failure& failure) {
  QuickPredictErrorExit(failure);
}

}  // namespace tarnwick
