#pragma once

#include "main/figures/game_log.h"
#include "shared/screen/screen.h"
#include "shared/widgets/navigation.h"

namespace tarnwick {

// A club's games, six to a page, each with the club's line over its opponent's.
class GameLogScreen {
 public:
  GameLogScreen(const Name& team, const GameLog& log) : team_(team), log_(&log) {}

  void Draw(Screen& screen) const;

  // Scrolls, or on TAB switches between batting and pitching.
  void Obey(Key key);

 private:
  Name team_;
  const GameLog* log_;
  Window window_{6};
  bool shows_pitching_ = false;
};

}  // namespace tarnwick
