/*
 * Fixes how numbers turn into text and back, and how a listing places its items. The tables pair
 * an input with the exact text, blanks included, because the results go into columns. Picture
 * formats by a pattern, NumberText and PlainNumber without one, and NumericValue reads a number
 * from the start of a text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "shared/text/listing.h"
#include "shared/text/numbers.h"

namespace tarnwick {
namespace {

struct PictureCase {
  const char* Pattern;
  float Value;
  const char* Text;
};

TEST(Picture, RoundsPadsAndOverflows) {
  // Halves round away from zero. The rounding sees about seven digits and not the exact binary
  // value: 163/40 counts as 4.075 and gives 4.08, while 4.074999 gives 4.07. A number too wide for
  // its pattern is written in full behind a "%", and a negative one may take the place of the
  // leading zero, as in "-.123". The "%" at a pattern's end is plain text, so 0.412 is not
  // multiplied by 100.
  for (const auto& [pattern, value, text] : std::initializer_list<PictureCase>{
           {"##.##", 4.125F, " 4.13"},
           {"##.##", 163.0F / 40, " 4.08"},  // the single lies just below 4.075
           {"##.##", 4.074999F, " 4.07"},
           {"##.##", -4.125F, "-4.13"},
           {"##.##", -0.004F, " 0.00"},
           {"##.##", 99.995F, "%100.00"},
           {"##.##", 1e-30F, " 0.00"},
           {"#.###", 0.123F, "0.123"},
           {"#.###", -0.123F, "-.123"},
           {".###", 0, ".000"},
           {".###", 0.0005F, ".001"},
           {".###%", 0.412F, ".412%"},
           {".###%", 1, "%1.000%"},
           {"#####", 1234.6F, " 1235"},
           {"###", 0.4F, "  0"},
           {"###", 1e10F, "%10000000000"},
           {"##.##", std::numeric_limits<float>::infinity(), ""},
           {"##.##", std::nanf(""), ""},
       }) {
    EXPECT_EQ(Picture(pattern).Format(value), text) << value << " in " << pattern;
  }
}

TEST(Picture, CanGiveUpDecimalsToFit) {
  // The width stays and decimals go: 123.45 becomes "123.5" in five columns. 99.96 would be
  // "100.0", one too wide for four, so it loses the point as well and is padded. 12345 does not
  // fit even then and gets the overflow mark.
  for (const auto& [pattern, value, text] : std::initializer_list<PictureCase>{
           {"#.###", 9.9994F, "9.999"},
           {"#.###", 9.9995F, "10.00"},
           {"#.###", 123.45F, "123.5"},
           {"#.##", 99.96F, " 100"},
           {"#.##", 12345, "%12345"},
       }) {
    EXPECT_EQ(Picture(pattern).FormatToFit(value), text) << value << " in " << pattern;
  }
}

TEST(Picture, KeepsEveryDigitOfAnInteger) {
  EXPECT_EQ(Picture("$#####").Format(0), "$    0");
  EXPECT_EQ(Picture("$#####").Format(-1000), "$-1000");
  EXPECT_EQ(Picture("$#####").Format(-12345), "$%-12345");
  // A float cannot hold 123456789 exactly, so integers must not pass through one on their way to
  // the text.
  EXPECT_EQ(Picture("###").Format(123456789), "%123456789");
}

TEST(NumberText, HasAtMostSevenDigitsAndNoIdleZeros) {
  for (const auto& [value, text] :
       std::initializer_list<std::pair<float, const char*>>{{0, "0"},
                                                            {1, "1"},
                                                            {100, "100"},
                                                            {6.2F, "6.2"},
                                                            {0.95F, ".95"},
                                                            {-0.05F, "-.05"},
                                                            {1.0F / 3, ".3333333"},
                                                            {123456789.0F, "123456800"}}) {
    EXPECT_EQ(NumberText(value), text);
  }
  // A blank stands where the minus sign would be, and another one follows the number.
  EXPECT_EQ(PlainNumber(5), " 5 ");
  EXPECT_EQ(PlainNumber(-110), "-110 ");
}

TEST(NumericValue, ReadsTheLeadingDecimalNumber) {
  // Blanks are skipped even between digits, so " - 1 2" is -12. A second point, a later minus sign
  // or a letter ends the number, which also rules out exponents. Text without a leading number
  // gives 0.
  for (const auto& [text, value] :
       std::initializer_list<std::pair<const char*, float>>{{"-150", -150},
                                                            {"8.5 ", 8.5},
                                                            {" - 1 2", -12},
                                                            {".95", 0.95F},
                                                            {"1.2.3", 1.2F},
                                                            {"3-4", 3},
                                                            {"1e3", 1},
                                                            {"inf", 0},
                                                            {"PK  ", 0},
                                                            {"-", 0},
                                                            {"", 0}}) {
    EXPECT_EQ(NumericValue(text), value) << text;
  }
  // Halves go to the even neighbour here, unlike in Picture.
  EXPECT_EQ(IntegerValue("2.5"), 2);
  EXPECT_EQ(IntegerValue("3.5"), 4);
}

TEST(Listing, MovesAnItemWhoseColumnIsPassedToTheNextLine) {
  Listing listing;
  // Columns count from 1. "efg" fills 7 to 9, so "h" for column 9 comes too late and goes to the
  // next line behind eight blanks.
  listing.AddLine({{1, "ab"}, {3, "cd"}, {7, "efg"}, {9, "h"}});
  EXPECT_EQ(listing.Text(), "abcd  efg\r\n        h\r\n");
}

}  // namespace
}  // namespace tarnwick
