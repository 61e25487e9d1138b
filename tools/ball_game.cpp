/*
 * Simulates a baseball game one plate appearance at a time and adds each result to both clubs'
 * box-score lines. PlayHalfInning draws a play from the difference between batting and pitching
 * strength, lets Bases move the runners, and passes the outcome to CreditBatters and
 * Defence::Charge. The lines are added to and never reset, so they must start at zero. The runs in
 * them also decide when the game ends.
 */
#include "tools/ball_game.h"

#include <bit>
#include <cstdint>

namespace tarnwick {
namespace {

// The order matters: Outs() takes what stands before DoublePlay as one out, and IsHit() takes
// Single and what follows as hits.
enum class Play { StrikeOut, FieldedOut, DoublePlay, Error, Walk, Single, Double, Triple, HomeRun };

void Add(std::int16_t& count, int amount) {
  count = static_cast<std::int16_t>(count + amount);
}

Play NextPlay(int edge, Dice& dice) {
  // With an edge of 0, the throws 0 to 361 put the batter on base, which is 362 in a thousand; an
  // edge of 20 makes it 382.
  if (dice.Between(0, 999) >= 362 + edge) {
    return dice.Percent(25) ? Play::StrikeOut : Play::FieldedOut;
  }
  const int kind = dice.Between(0, 99);
  // The limits are running totals: of 100 batters who reach base, 4 do so on errors, 28 on walks,
  // 45 on singles, 13 on doubles, 2 on triples and 8 on home runs.
  if (kind < 4) return Play::Error;
  if (kind < 32) return Play::Walk;
  if (kind < 77) return Play::Single;
  if (kind < 90) return Play::Double;
  return kind < 92 ? Play::Triple : Play::HomeRun;
}

class Bases {
 public:
  bool HasRunnerOnFirst() const { return (runners_ & 1U) != 0; }

  // Returns the runs that score.
  int Advance(Play play, int outs_after, Dice& dice) {
    switch (play) {
      case Play::StrikeOut: return 0;
      // Sometimes the runners move up one base on an out, but not on the third, which ends the
      // half inning.
      case Play::FieldedOut: return outs_after < 3 && dice.Percent(15) ? Move(1, 0) : 0;
      case Play::DoublePlay: runners_ &= ~1U; return 0;
      // Adding 1 fills the lowest empty base. Runners on first and third, 0b101, become 0b111
      // without a run; full bases, 0b111, become 0b1111, and Move counts the fourth bit as a run.
      case Play::Walk: runners_ |= runners_ + 1; return Move(0, 0);  // only forced runners move
      case Play::Error: return Move(1, 1);
      case Play::Single: return Move(dice.Percent(40) ? 2 : 1, 1);
      case Play::Double: return Move(2, 2);
      case Play::Triple: return Move(3, 3);
      case Play::HomeRun: return Move(4, 4);
    }
    return 0;
  }

 private:
  int Move(unsigned runners_by, unsigned batter_to) {
    // Bits from 3 upwards are runners who have come home. A single that moves a runner from second
    // by two bases turns 0b010 into 0b1001: one run, and the batter on first. A batter_to of 0
    // places no batter, and 4 sends him home as well.
    runners_ = runners_ << runners_by | 1U << batter_to >> 1;
    const int runs = std::popcount(runners_ >> 3);
    runners_ &= 0b111U;
    return runs;
  }

  unsigned runners_ = 0;  // bit 0 is first base
};

struct PlateAppearance {
  bool IsHit() const { return What >= Play::Single; }
  int Outs() const {
    if (What == Play::DoublePlay) return 2;
    return What < Play::DoublePlay ? 1 : 0;
  }

  Play What;
  int Runs;
  bool Earned;
};

void CreditBatters(TeamSide& line, PlateAppearance turn) {
  Add(line.Runs, turn.Runs);
  Add(line.BatR, turn.Runs);
  if (turn.What != Play::Error) Add(line.BatRBI, turn.Runs);
  // A walk is not an at-bat, but reaching base on an error is.
  Add(turn.What == Play::Walk ? line.BatBB : line.BatAB, 1);
  if (turn.IsHit()) Add(line.BatH, 1);
  if (turn.What == Play::StrikeOut) Add(line.BatSO, 1);
}

// A club in the field. Only its starter's line is kept.
class Defence {
 public:
  Defence(const Lineup& club, int pitch_limit) : club_(club), pitch_limit_(pitch_limit) {}

  int Strength() const { return IsStarterIn() ? club_.Starter : club_.Bullpen; }

  void Charge(PlateAppearance turn, Dice& dice) {
    // Once the starter is out, his line and outs_ no longer change, so IsStarterIn() stays false
    // and he cannot return.
    if (!IsStarterIn()) return;
    TeamSide& line = *club_.Line;
    const int balls = turn.What == Play::Walk ? 4 : dice.Between(0, 2);
    const int strikes = turn.What == Play::StrikeOut ? dice.Between(3, 4) : dice.Between(1, 3);
    Add(line.PitPT, balls + strikes);
    Add(line.PitST, strikes);
    Add(line.PitBF, 1);
    Add(line.PitR, turn.Runs);
    if (turn.Earned) Add(line.PitER, turn.Runs);
    if (turn.IsHit()) Add(line.PitH, 1);
    if (turn.What == Play::HomeRun) Add(line.PitHR, 1);
    if (turn.What == Play::Walk) Add(line.PitBB, 1);
    if (turn.What == Play::StrikeOut) Add(line.PitSO, 1);
    outs_ += turn.Outs();
    // Innings are written with the odd outs behind the point: 20 outs are 6 innings and 2 outs, so
    // 62 tenths or 6.2.
    const int tenths = outs_ / 3 * 10 + outs_ % 3;
    line.PitIP = static_cast<float>(tenths) / 10;
  }

 private:
  bool IsStarterIn() const {
    const TeamSide& line = *club_.Line;
    // Each run tires him like three more pitches: with a limit of 100 and 4 runs allowed, he
    // leaves at 88 pitches.
    return line.PitPT + 3 * line.PitR < pitch_limit_ && line.PitR < 7 && outs_ < 27;
  }

  Lineup club_;
  int pitch_limit_;
  int outs_ = 0;
};

// Ends after three outs, or as soon as `is_decided` says so.
void PlayHalfInning(const Lineup& batters, Defence& defence, Dice& dice, auto is_decided) {
  Bases bases;
  bool earned = true;
  for (int outs = 0; outs < 3 && !is_decided();) {
    PlateAppearance turn{NextPlay(batters.Bats - defence.Strength(), dice), 0, false};
    // A double play adds two outs, so it needs fewer than two beforehand to keep the total at
    // three or less.
    const bool can_turn_two = turn.What == Play::FieldedOut && bases.HasRunnerOnFirst() && outs < 2;
    if (can_turn_two && dice.Percent(35)) turn.What = Play::DoublePlay;
    // Advance expects the outs with this play included, so they are added first.
    outs += turn.Outs();
    // After an error, no run in the rest of this half inning is earned, nor is one that scores on
    // the error itself.
    earned = earned && turn.What != Play::Error;
    turn.Earned = earned;
    turn.Runs = bases.Advance(turn.What, outs, dice);
    CreditBatters(*batters.Line, turn);
    defence.Charge(turn, dice);
  }
}

}  // namespace

void PlayBallGame(const Lineup& home, const Lineup& away, Dice& dice) {
  constexpr int kInnings = 9;
  Defence home_defence(home, dice.Between(85, 125));
  Defence away_defence(away, dice.Between(85, 125));
  for (int inning = 1; inning <= kInnings || home.Line->Runs == away.Line->Runs; ++inning) {
    PlayHalfInning(away, home_defence, dice, [] { return false; });
    // From the ninth inning on, the home club stops batting as soon as it leads, and does not bat
    // at all if it already led after the visitors' half.
    PlayHalfInning(home, away_defence, dice,
                   [&] { return inning >= kInnings && home.Line->Runs > away.Line->Runs; });
  }
}

}  // namespace tarnwick
