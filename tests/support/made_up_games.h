#pragma once

#include <string_view>
#include <vector>

#include "shared/season/records.h"

namespace tarnwick {

// Builds a game. Unless told otherwise the favourite is at home, outdoors on grass, and nothing
// else has been entered. Boston is in AL-East, Atlanta in NL-East, any other club in AL-West.
class Game {
 public:
  Game(int date, std::string_view favorite, std::string_view underdog);

  Game& Lines(std::string_view line, std::string_view total = "");
  Game& Away();
  Game& InDome();

  // Each as its arm and name: "R Ames".
  Game& Starters(std::string_view favorite, std::string_view underdog);

  Game& Score(int favorite, int underdog);

  // The score with a box score that follows from it. For a side with r runs, against a:
  //   AB 30+r   R r   H r+4   RBI r-1   BB 3   SO 10-r
  //   IP 6.2   H a+2   R a   ER a-1   BB 2   SO 5   HR 1   PT 120+a   ST 100+a   BF 25+a
  Game& BoxScore(int favorite, int underdog);

  operator GameRecord() const { return record_; }

 private:
  GameRecord record_;
};

// Six games of Boston, small enough to work every figure out by hand.
std::vector<GameRecord> SmallSeason();

}  // namespace tarnwick
