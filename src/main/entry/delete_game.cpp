/*
 * Draws the selected game in a GameBox with NO preset, so that ENTER alone or ESC leaves it
 * stored.
 */
#include "main/entry/delete_game.h"

#include "main/entry/game_box.h"

namespace tarnwick {

void DeleteGame(Context& context, const SelectedGame& selected) {
  const GameBox box({14, 2}, "Delete Game:");
  box.Draw(context.Ui, selected.Stored.Game);
  if (box.Ask(context.Ui, Answer::No, {Key::Escape}) == Answer::Yes) {
    context.Season.DeleteGame(selected.Stored);
  }
}

}  // namespace tarnwick
