#pragma once

#include "shared/season/sums.h"

namespace tarnwick {

// The records of the favourites and of the underdogs over the same games.
struct FavDogRecord : BySide<Record> {
  // Only a played game with a favourite can count: no pick'em, and none without a line.
  static bool Admits(const GameRecord& game) {
    return game.IsPlayedGame() && Price(game.Line, Side::Fav).HasFavorite();
  }

  void Add(const GameRecord& game, MoneyRule rule) {
    for (const ClubGame& side : BothSides(game)) (*this)[side.OwnSide()].Add(side, rule);
  }

  void Add(const FavDogRecord& other) {
    Fav.Add(other.Fav);
    Dog.Add(other.Dog);
  }
};

}  // namespace tarnwick
