/*
 * Pins down the season data: the bytes of each record, the way files are changed in place, date
 * codes, betting prices and the order the sort leaves. Games come from the Game builder, and
 * expected files are composed from EncodeRecord or spelled out byte by byte. Several expectations
 * fix odd results on purpose, such as the order of equal keys, so a tidier algorithm can fail
 * here.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "shared/season/money.h"
#include "shared/season/parallel_quicksort.h"
#include "shared/season/record_bytes.h"
#include "shared/season/season_files.h"
#include "tests/support/screen_test.h"

namespace tarnwick {
namespace {

using namespace std::literals;

TEST(RecordBytes, LieAtTheirOffsets) {
  // Numbered gives each count its own value, so two swapped fields would show in the bytes.
  GameRecord game = Game(402, "Seattle", "Boston")
                        .Lines("-200", "9.0")
                        .Starters("L Cole", "R Ames")
                        .Numbered()
                        .Away();
  game.Reserved = 9;
  game.Stadium = StadiumCode::Unknown;  // so that it equals neither the site nor the surface
  const TeamRecord team{Name("Club"), SurfaceCode::Natural, StadiumCode::Dome, LeagueCode::Unknown,
                        DivisionCode::NlWest};
  const ConfigRecord config{.Year = 1996,
                            .GameCounts{1, 2, 3, 4, 5, 6, 7, 8, 9},
                            .FavAdvantage = 0.5,
                            .DogAdvantage = 2,
                            .HomeAdvantage = 1.5};
  // clang-format off
  EXPECT_EQ(EncodeRecord(game),
            "\x09\0" "\x92\1" "\2\0" "\1\0" "\0\0"
            "Seattle       " "\3\0" "Cole          " "L" "\x0A\0"
            "\x3D\0" "\x0C\0" "\x0D\0" "\x0E\0" "\x0F\0" "\x10\0"
            "\x66\x66\xC6\x40" "\x11\0" "\x12\0" "\x13\0" "\x14\0" "\x15\0" "\x16\0" "\x7B\0" "\x18\0" "\x19\0"
            "-200" "9.0 "
            "Boston        " "\1\0" "Ames          " "R" "\x28\0"
            "\x5B\0" "\x2A\0" "\x2B\0" "\x2C\0" "\x2D\0" "\x2E\0"
            "\x33\x33\xA3\x40" "\x2F\0" "\x30\0" "\x31\0" "\x32\0" "\x33\0" "\x34\0" "\x99\0" "\x36\0" "\x37\0"sv);
  EXPECT_EQ(EncodeRecord(team), "Club          " "\1\0" "\2\0" "\0\0" "\6\0"sv);
  EXPECT_EQ(EncodeRecord(config),
            "\xCC\7" "\1\0\2\0\3\0\4\0\5\0\6\0\7\0\x08\0\x09\0"s + std::string(32, '\0') +
            "\0\0\0\x3F" "\0\0\0\x40" "\0\0\xC0\x3F"s);
  const ScratchFolder folder;
  // The 34 zero bytes are the ninth game count and the 32 unused bytes behind it; the whole record
  // has 64.
  EXPECT_EQ(folder.Read("QZ.CFG"),
            "\xCB\7" "\x28\0" "\x14\0\x14\0\x14\0\x14\0\x14\0" "\x0A\0\x0A\0"s + std::string(34, '\0') +
            "\0\0\x80\x3F" "\0\0\x80\x3F" "\x66\x66\x86\x3F"s);
  // A team record is 14 bytes of name and four two-byte codes, 22 in all, so this reads the 17th
  // team.
  EXPECT_EQ(folder.Read("QZTEAM.LST").substr(std::size_t{16} * 22, 22),
            "Cincinnati    " "\2\0" "\1\0" "\2\0" "\5\0"sv);
  // clang-format on
}

TEST(SeasonFiles, KeepEveryByteThatWasNotChanged) {
  const ScratchFolder folder;
  // One record's length of bytes that make no sensible game. Bytes 2 and 3, 0x92 and 0x93, form a
  // negative 16-bit date.
  std::string garbage(152, '\0');
  std::iota(garbage.begin(), garbage.end(), '\x90');  // its date is below every real one
  // The four bytes of "torn" are too few for a record; they are not read as a game and must stay
  // at the end.
  folder.Write(kGameFile, garbage + "torn");
  const SeasonFiles season(folder.Data(), 1995);
  ASSERT_EQ(season.ReadGames().size(), 1U);

  // Writing back what was read has to reproduce even meaningless values bit for bit.
  season.StoreGame({0, season.ReadGames()[0]});
  const GameRecord game = Game(401, "Boston", "Texas");
  season.AddGame(game);
  // The new game goes between the last whole record and the torn tail.
  EXPECT_EQ(folder.Read(kGameFile), garbage + EncodeRecord(game) + "torn");
  season.DeleteGame({1, game});
  EXPECT_EQ(folder.Read(kGameFile), garbage + "torn");
  // After the deletion only record 0 is left, so storing at index 1 must fail rather than extend
  // the file.
  EXPECT_THAT([&] { season.StoreGame({1, game}); }, FailsWith("saving QZR-1995.DAT"));
}

TEST(SeasonFiles, CreateAMissingFileEmpty) {
  const ScratchFolder folder;
  // Reading is enough to create the file.
  EXPECT_TRUE(SeasonFiles(folder.Data(), 1997).ReadGames().empty());
  EXPECT_THAT(folder.Names(), testing::Contains("QZR-1997.DAT"));
}

TEST(DateCode, HasLabelsOnlyIfItIsADate) {
  EXPECT_EQ(ShortDateLabel(DateCode{1005}), "Oct-05");
  // The day is checked against 31 and not against the month's length, so 231 has a label and 432
  // has none.
  EXPECT_EQ(LongDateLabel(DateCode{231}), "Febuary-31");
  for (const int code : {0, 5, 400, 432, 1301, -425}) {
    EXPECT_EQ(ShortDateLabel(static_cast<DateCode>(code)), "") << code;
  }
}

TEST(DateCode, StepsOverTheEndsOfTheBaseballMonths) {
  // The month turns only from its exact last day: 331 gives 401, but 431 is already past April's
  // end and merely counts on. February and December do not turn either, so 1231 gives 1232, which
  // still sorts after the whole year.
  for (const auto& [day, next] : std::initializer_list<std::pair<int, int>>{{330, 331},
                                                                            {331, 401},
                                                                            {630, 701},
                                                                            {1130, 1201},
                                                                            {431, 432},
                                                                            {228, 229},
                                                                            {1231, 1232}}) {
    EXPECT_EQ(CodeOf(NextDay(static_cast<DateCode>(day))), next);
  }
}

TEST(Price, PaysByLineSideAndRule) {
  struct Case {
    const char* Line;
    Side Of;
    MoneyRule Rule;
    int Win;
    int Loss;
    const char* Label;
  };
  // The underdog wins the favourite's price less a margin: 199 - 10 = 189, but 200 - 20 = 180
  // under the usual rule and 200 - 10 = 190 under the dime line. The label does not follow the
  // rule and stays at 180. "NL", a blank and a line without a minus sign pay nothing.
  for (const Case& c : std::initializer_list<Case>{
           {"-150", Side::Fav, kUsualMoney, 100, -150, "-150"},
           {"-199", Side::Dog, kUsualMoney, 189, -100, " 189"},
           {"-200", Side::Dog, kUsualMoney, 180, -100, " 180"},
           {"-200", Side::Dog, kDimeLineMoney, 190, -100, " 180"},
           {"PK", Side::Dog, kUsualMoney, 100, -105, "Pick"},
           {"PK", Side::Fav, kDearPickEmMoney, 100, -110, "Pick"},
           {"NL", Side::Dog, kUsualMoney, 0, 0, "NL  "},
           {"", Side::Dog, kUsualMoney, 0, 0, "    "},
           {"150", Side::Fav, kUsualMoney, 0, 0, "150 "},
       }) {
    SCOPED_TRACE(c.Line);
    const Price price(LineText(c.Line), c.Of);
    EXPECT_EQ(price.UnitMoney(Outcome::Win, c.Rule), c.Win);
    EXPECT_EQ(price.UnitMoney(Outcome::Loss, c.Rule), c.Loss);
    EXPECT_EQ(price.UnitMoney(Outcome::Tie, c.Rule), 0);
    EXPECT_EQ(price.Label(), c.Label);
  }
}

struct Row {
  float Key;
  char Letter;
};

// The rows are lettered from "a" on; the result is their letters in sorted order.
std::string Sorted(const std::vector<float>& keys, SortOrder order) {
  std::vector<Row> rows;
  rows.reserve(keys.size());
  // The letter comes from the size before the row is added, so the first row is "a".
  for (const float key : keys) rows.push_back({key, static_cast<char>('a' + rows.size())});
  ParallelQuicksort(rows, &Row::Key, order);
  std::string letters;
  for (const Row& row : rows) letters += row.Letter;
  return letters;
}

TEST(ParallelQuicksort, LeavesEqualKeysWhereItsStepsPutThem) {
  using enum SortOrder;
  EXPECT_EQ(Sorted({}, LargestFirst), "");
  // Nine rows keep equal keys in their order, while ten have the first and last exchanged and the
  // rest left alone. Both sizes are tested because the result differs between them.
  EXPECT_EQ(Sorted({1, 1, 1, 1, 1, 1, 1, 1, 2}, LargestFirst), "iabcdefgh");
  EXPECT_EQ(Sorted({1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, LargestFirst), "jbcdefghia");
  EXPECT_EQ(Sorted({2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, SmallestFirst), "jbcdefghia");
  EXPECT_EQ(Sorted({5, 11, 2, 8, 0, 12, 3, 9, 6, 1, 10, 4, 7}, SmallestFirst), "ejcglaimdhkbf");
  // NaN compares false with everything; it stays in the middle while 1 and 2 change places.
  EXPECT_EQ(Sorted({1, std::nanf(""), 2}, LargestFirst), "cba");
}

}  // namespace
}  // namespace tarnwick
