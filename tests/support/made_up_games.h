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
  Game& OnTurf();
  Game& InDome();  // and on turf

  // Each as its arm and name: "R Ames".
  Game& Starters(std::string_view favorite, std::string_view underdog);

  Game& Score(int favorite, int underdog);

  // The score with a box score that follows from it. For a side with r runs, against a:
  //   AB 30+r   R r   H r+4   RBI r-1   BB 3   SO 10-r
  //   IP 6.2   H a+2   R a   ER a-1   BB 2   SO 5   HR 1   PT 120+a   ST 100+a   BF 25+a
  Game& BoxScore(int favorite, int underdog);

  // A score and box score in which no two numbers are equal, so that none can pass for another:
  //              Runs   AB R  H  RBI BB SO   IP  H  R  ER BB SO HR PT  ST  BF
  //   favourite  10     61 12 13 14  15 16   6.2 17 18 19 20 21 22 123 24  25
  //   underdog   40     91 42 43 44  45 46   5.1 47 48 49 50 51 52 153 54  55
  Game& Numbered();

  operator GameRecord() const { return record_; }

 private:
  GameRecord record_;
};

// Six games of Boston, small enough to work every figure out by hand.
std::vector<GameRecord> SmallSeason();

}  // namespace tarnwick
