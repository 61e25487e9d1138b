// Seeded random keys through both programs, on sound and on damaged files. For a long run, under
// the sanitizers, set TARNWICK_RANDOM_ROUNDS.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "shared/season/season_files.h"
#include "tests/support/screen_test.h"
#include "tools/dice.h"

namespace tarnwick {
namespace {

enum class Damage { None, Emptied, CutOff, Scrambled };

std::string Damaged(std::string bytes, Damage damage, Dice& dice) {
  if (bytes.empty() || damage == Damage::Emptied) return {};
  const int size = static_cast<int>(bytes.size());
  if (damage == Damage::CutOff) bytes.resize(static_cast<std::size_t>(dice.Between(0, size)));
  if (damage == Damage::Scrambled) {
    for (int hits = dice.Between(1, size / 4 + 1); hits > 0; --hits) {
      // The two ends of the range make the largest numbers, and reals that are no numbers.
      const int byte = dice.Percent(50) ? dice.Between(0, 255) : dice.Between(0, 1) * 0x80 + 0x7F;
      dice.OneOf(bytes) = static_cast<char>(byte);
    }
  }
  return bytes;
}

// The script first walks to some menu item and gives it a date that has games. No "/" is typed,
// so that no file is written outside the scratch folder.
std::string RandomKeys(Dice& dice) {
  static const std::vector<std::string> kCommon{"Enter", "Enter", "Enter", "Up", "Down", "Down",
                                                "Left",  "Right", "Tab",   "=5", "F10"};
  static const std::vector<std::string> kRare{
      "Escape", "Escape", "PgUp", "PgDn",  "F1",        "F2",     "F3",     "F4",
      "Home",   "End",    "Ins",  "Del",   "Backspace", "CtrlF3", "CtrlF4", "CtrlF5",
      "CtrlF6", "=-",     "=.",   "=9999", "=_",        "=l",     "+Up"};
  std::string keys;
  for (int depth = 0; depth < 2; ++depth)
    keys += " Down*" + NumberText(dice.Between(0, 7)) + " Enter";
  keys += Date(dice.Between(425, 430));
  for (int i = 0; i < 80; ++i) keys += ' ' + dice.OneOf(dice.Percent(75) ? kCommon : kRare);
  return keys;
}

class RandomUse : public ScreenTest, public testing::WithParamInterface<Damage> {
 protected:
  void LayFiles(const ScratchFolder& shipped, Dice& dice) const {
    for (const std::string& name : shipped.Names()) {
      // The first week of the season is enough, and keeps a round short.
      const std::string bytes = shipped.Read(name).substr(0, std::size_t{100} * 152);
      int chance = 25;
      if (name.ends_with(".DAT")) chance = 70;
      if (name.ends_with(".SCR")) chance = 5;
      folder_.Write(name, Damaged(bytes, dice.Percent(chance) ? GetParam() : Damage::None, dice));
    }
  }

  bool IsInDateOrder(int year) const {
    return std::ranges::is_sorted(SeasonFiles(folder_.Data(), year).ReadGames(), {},
                                  &GameRecord::Date);
  }
};

TEST_P(RandomUse, NeitherCrashesNorDisordersASeason) {
  const char* asked = std::getenv("TARNWICK_RANDOM_ROUNDS");
  const int rounds = asked != nullptr ? std::stoi(asked) : 150;
  const ScratchFolder shipped;
  std::filesystem::create_symlink("/dev/null", folder_ / "LPT1");
  for (int seed = 0; seed < rounds; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Dice dice(static_cast<std::uint32_t>(seed));
    LayFiles(shipped, dice);
    const bool was_in_order = IsInDateOrder(1995);
    try {
      seed % 2 == 0 ? Main(RandomKeys(dice)) : Predictor(RandomKeys(dice));
    } catch (const Failure& failure) {
      ASSERT_THAT(failure.what(), HasSubstr("Not a screen image"));
    }
    ASSERT_TRUE(!was_in_order || IsInDateOrder(1995));
    ASSERT_TRUE(IsInDateOrder(1996));
  }
}

std::string NameOf(const testing::TestParamInfo<Damage>& info) {
  return std::array{"Sound", "Emptied", "CutOff", "Scrambled"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(Files, RandomUse,
                         testing::Values(Damage::None, Damage::Emptied, Damage::CutOff,
                                         Damage::Scrambled),
                         NameOf);

}  // namespace
}  // namespace tarnwick
