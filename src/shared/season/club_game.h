#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "shared/season/money.h"
#include "shared/season/records.h"

namespace tarnwick {

// A game seen from one club's side. It refers to the game, which must outlive it.
class ClubGame {
 public:
  ClubGame(const GameRecord& game, Side side) : game_(&game), side_(side) {}

  const GameRecord& Game() const { return *game_; }
  Side OwnSide() const { return side_; }

  const TeamSide& Own() const { return side_ == Side::Fav ? game_->Fav : game_->Dog; }
  const TeamSide& Opp() const { return side_ == Side::Fav ? game_->Dog : game_->Fav; }

  int RF() const { return Own().Runs; }
  int RA() const { return Opp().Runs; }
  Outcome Result() const { return OutcomeOf(RF(), RA()); }

  SiteCode Site() const { return side_ == Side::Fav ? game_->FavSite : Opposite(game_->FavSite); }
  Price OwnPrice() const { return {game_->Line, side_}; }

 private:
  const GameRecord* game_;
  Side side_;
};

// The favourite's view, then the underdog's.
inline std::array<ClubGame, 2> BothSides(const GameRecord& game) {
  return {ClubGame(game, Side::Fav), ClubGame(game, Side::Dog)};
}

inline ClubGame HomeSide(const GameRecord& game) {
  return {game, game.FavSite == SiteCode::Away ? Side::Dog : Side::Fav};
}

// One value for each side of a game.
template <class Value>
struct BySide {
  Value& operator[](Side side) { return side == Side::Fav ? Fav : Dog; }
  const Value& operator[](Side side) const { return side == Side::Fav ? Fav : Dog; }

  Value Fav{};
  Value Dog{};
};

constexpr Side Other(Side side) {
  return side == Side::Fav ? Side::Dog : Side::Fav;
}

inline constexpr std::array kSides{Side::Fav, Side::Dog};

// Every game of a season is looked up twice, so this is two loads and a multiplication.
struct NameHash {
  std::size_t operator()(const Name& name) const noexcept {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::memcpy(&head, name.View().data(), sizeof head);
    std::memcpy(&tail, &name.View()[name.View().size() - sizeof tail], sizeof tail);
    return static_cast<std::size_t>((head * 0x9E3779B97F4A7C15U + tail) >> 32);
  }
};

template <class Value>
using ByClub = std::unordered_map<Name, Value, NameHash>;

}  // namespace tarnwick
