/*
 * Checks how a single indicator describes itself and turns its value into text, with no farm or
 * plan involved. The number in Index is the key: name, units, decimals and date flag all follow
 * from it, and the value text then takes its decimals from there. Value and Hint are plain data
 * that a test sets before it asks for a text. Dates are stored as a day of a 365-day year in the
 * same float as other values, so the caller has to choose the date text or the number text.
 */
#include "analysis/ovn_field.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>

namespace {

// The table pins the texts exactly, down to odd spacing such as "purchased /harvested", because
// the comparison is by whole string. A changed label, unit or precision in the catalogue has to be
// changed here as well.
TEST(OvnField, TheCatalogueGivesEveryIndicatorItsNameUnitsDecimalsAndDateFlag) {
  const struct {
    int index;
    const char* name;
    const char* units;
    int decimals;
    // Six rows are dates: 404, 422, 434, 504, 505 and 542. Row 404 expects one decimal where the
    // other five expect none; the decimals count for the number text, while a date text is made
    // from the whole day.
    bool date;
  } kCatalogue[] = {
      {1, "Stock Units", "SU", 0, false},
      {2, "Sheep Stock Units", "SSU", 0, false},
      {301, "Total farm area", "ha", 1, false},
      {302, "Effective farm area", "ha", 1, false},
      {310, "Nitrogen applied", "kg/effective ha", 1, false},
      {401, "Heifer Replacement", "%", 1, false},
      {402, "MA cow in calf % at scanning", "% of cows mated", 1, false},
      {403, "MA cow marking %", "% of cows mated", 1, false},
      {404, "MA cow planned start of calving", "", 1, true},
      {405, "MA cow weaning %", "% of cows mated", 1, false},
      {417, "Hogget docking %", "% of ewes mated", 0, false},
      {418, "Hogget empty rate", "%", 1, false},
      {419, "Hogget lamb loss (scanning-docking)", "%", 1, false},
      {420, "Hogget lamb loss (scanning-weaning)", "%", 1, false},
      {421, "Hogget lamb weaning weight", "kg", 1, false},
      {422, "Hogget planned start of lambing", "", 0, true},
      {423, "Hogget scan index", "", 2, false},
      {424, "Hogget scanning %", "% of ewes mated", 0, false},
      {425, "Hogget weaning %", "% of ewes mated", 0, false},
      {426, "MA docking %", "% of ewes mated", 0, false},
      {427, "MA empty rate", "%", 1, false},
      {428, "MA lamb loss (scanning-docking)", "%", 1, false},
      {429, "MA lamb loss (scanning-weaning)", "%", 1, false},
      {430, "MA lamb weaning weight", "kg", 1, false},
      {431, "MA scan index", "", 2, false},
      {432, "MA scanning %", "% of ewes mated", 0, false},
      {433, "MA weaning %", "% of ewes mated", 0, false},
      {434, "MA planned start of lambing", "", 0, true},
      {504, "Average finishing heifer sale date", "", 0, true},
      {505, "Average finishing steer sale date", "", 0, true},
      {506, "Average heifer finishing carcass weight", "kg", 0, false},
      {507, "Average steer finishing carcass weight", "kg", 0, false},
      {508, "Calf weaning weight", "kg", 0, false},
      {509, "Cattle growth rate - on farm to off farm", "kg/day", 1, false},
      {510, "Cattle live weight wintered", "kg/ha", 0, false},
      {511, "Cattle stock units wintered", "SU/ha", 1, false},
      {512, "Cow breed - base:exotic ratio", "%", 1, false},
      {513, "Dairy grazer annual live weight growth", "kg/ha", 0, false},
      {514, "Dairy grazer annual growth rate", "kg/head", 1, false},
      {515, "Dairy grazer empty rate", "%", 1, false},
      {516, "Breeding:Finishing ratio", "%", 1, false},
      {517, "kg DM eaten per kg DM product", "", 1, false},
      {518, "Live weight produced", "kg/ha", 0, false},
      {519, "Product produced", "kg/ha", 0, false},
      {521, "Total live weight wintered", "kg/ha", 0, false},
      {522, "Total stock units wintered", "SU/ha", 1, false},
      {523, "Annualised stocking rate", "SU/ha", 1, false},
      {538, "Average ewe live weight at tupping", "kg", 1, false},
      {539, "Average hogget live weight at tupping", "kg", 1, false},
      {540, "Average lamb carcass weight", "kg/head", 1, false},
      {541, "Average lamb live weight at sale", "kg/head", 1, false},
      {542, "Average lamb sale date", "", 0, true},
      {543, "Lamb growth rate docking-weaning", "g/day", 0, false},
      {544, "Lamb growth rate weaning-sale", "g/day", 0, false},
      {545, "Lambs finished to works", "%", 1, false},
      {546, "Sheep breed base:exotic ratio", "%", 1, false},
      {547, "Sheep live weight wintered", "kg/ha", 0, false},
      {548, "Sheep stock units wintered", "SU/ha", 1, false},
      {549, "Wool production", "kg/SSU", 2, false},
      {601, "Total imported supplement", "kg DM", 0, false},
      {602, "Total supplement harvested", "t DM/ha", 2, false},
      {603, "Area cropped % of effective area", "%", 1, false},
      {604, "Average pasture cover", "kg DM/ha", 0, false},
      {605, "Pasture eaten", "t DM/ha", 2, false},
      {606, "Average ME of imported supplement", "MJ ME/kg DM", 1, false},
      {607, "Average utilisation of imported supplement", "%", 1, false},
      {608, "Bought in feed / feed eaten", "%", 1, false},
      {609, "Imported supplements & grazing eaten", "t DM/ha", 2, false},
      {610, "Imported supplements eaten", "t DM/ha", 2, false},
      {611, "Percent of farm harvested for hay or silage", "%", 1, false},
      {612, "Supplements eaten", "MJ ME/ha", 0, false},
      {613, "Total supplements / feed eaten", "%", 1, false},
      {717, "Average price of purchased /harvested supplement", "$/kg DM", 2, false},
      {718, "Interest & rent /total revenue", "%", 1, false},
      {719, "Operating profit margin", "%", 1, false},
      {722, "Farm wages (incl. unpaid management) /ha", "$/ha", 0, false},
      {723, "Farm wages (incl. unpaid management) /SU", "$/SU", 1, false},
      {726, "Farm working expenses /ha", "$/ha", 0, false},
      {727, "Farm working expenses /SU", "$/SU", 1, false},
      {730, "Feed purchased/harvested /ha", "$/ha", 0, false},
      {731, "Feed purchased/harvested /SU", "$/SU", 1, false},
      {734, "Fertiliser & lime /ha", "$/ha", 0, false},
      {735, "Fertiliser & lime /SU", "$/SU", 1, false},
      {738, "Gross Farm Revenue /ha", "$/ha", 0, false},
      {739, "Gross Farm Revenue /SU", "$/SU", 1, false},
      {742, "Interest & rent /ha", "$/ha", 0, false},
      {743, "Interest & rent /SU", "$/SU", 1, false},
      {746, "Operating expenses /ha", "$/ha", 0, false},
      {747, "Operating expenses /SU", "$/SU", 1, false},
      {750, "Operating profit (EFS) /ha", "$/ha", 0, false},
      {751, "Operating profit (EFS) /SU", "$/SU", 1, false},
  };
  // The count guards against a row being dropped from the table unnoticed, since the loop below
  // can check just the rows that are there. Adding an indicator means raising this number too.
  ASSERT_EQ(std::size(kCatalogue), 91U);
  for (const auto& c : kCatalogue) {
    SCOPED_TRACE(c.index);
    TOvnField field;
    // Setting the number is enough: the four answers below are expected while Value and Hint still
    // have their defaults.
    field.Index = c.index;
    EXPECT_EQ(field.GetName(), c.name);
    EXPECT_EQ(field.GetUnits(), c.units);
    EXPECT_EQ(field.GetDecimals(), c.decimals);
    EXPECT_EQ(field.GetIsDate(), c.date);
  }
}

TEST(OvnField, ANumberOutsideTheCatalogueHasNoNameOneDecimalAndIsNoDate) {
  // The numbers probe the edges and the gaps: 0 and -1 below the first entry, 3 and 303 just after
  // a group, 520 between two neighbours, 700 between groups and 752 just past the last.
  for (const int index : {0, 3, 303, 520, 700, 752, -1}) {
    SCOPED_TRACE(index);
    TOvnField field;
    field.Index = index;
    EXPECT_EQ(field.GetName(), "");
    EXPECT_EQ(field.GetUnits(), "");
    EXPECT_EQ(field.GetDecimals(), 1);
    EXPECT_FALSE(field.GetIsDate());
  }
  // A new field carries number 0, which is outside the catalogue, so a field whose Index was not
  // set shows no name and no units.
  const TOvnField fresh;
  EXPECT_EQ(fresh.Index, 0);
  EXPECT_EQ(fresh.Value, 0);
  EXPECT_EQ(fresh.Hint, "");
}

// Halves are rounded away from zero: 2.5 gives 3, -2.5 gives -3 and -0.125 gives -0.13. These
// values are exact in binary, so they are true ties, and a formatter that rounds ties to even
// would give 2, -2 and -0.12. Number 303 is not in the catalogue and falls back to one decimal.
// Large values are written in full, without separators or an exponent.
TEST(OvnField, ValueTextsFollowTheDecimals) {
  const struct {
    int index;
    float value;
    const char* want;
  } kCases[] = {
      {1, 12.346f, "12"},        {423, 12.346f, "12.35"}, {301, 12.346f, "12.3"}, {303, 12.346f, "12.3"},
      {1, 1234567.0f, "1234567"}, {1, 2.5f, "3"},          {1, -2.5f, "-3"},       {549, -0.125f, "-0.13"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.value));
    TOvnField field;
    field.Index = c.index;
    field.Value = c.value;
    EXPECT_EQ(field.AsString(), c.want);
  }
}

TEST(OvnField, DateTextsReadTheDayOfA365DayYear) {
  const struct {
    float value;
    const char* want;
  } kCases[] = {
      {1, "01-Jan"},   {59, "28-Feb"},       {60, "01-Mar"}, {66, "07-Mar"}, {365, "31-Dec"},
      {366.7f, "31-Dec"}, {0.9f, ""},        {0, ""},        {-1, ""},       {367, ""},
      {std::numeric_limits<float>::quiet_NaN(), ""},
  };
  // The last case is not a number. It compares false with every bound, and converting it to an
  // integer is undefined in C++, so it has to be turned away before the conversion.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    TOvnField field;
    field.Index = 404;
    field.Value = c.value;
    EXPECT_EQ(field.AsDateString(), c.want);
  }
}

// Fifty characters is the longest hint shown whole. One more and the text is cut to its first 47
// characters plus three dots, which brings it back to exactly 50.
TEST(OvnField, AShortHintKeepsFiftyCharactersAndCutsLongerOnes) {
  TOvnField field;
  field.Hint = std::string(50, 'x');
  EXPECT_EQ(field.ShortHint(), field.Hint);
  // 47 + 4 makes 51 characters, the shortest length that is cut; the four letters after the run of
  // a's show that nothing beyond position 47 survives.
  field.Hint = std::string(47, 'a') + "bcde";
  EXPECT_EQ(field.ShortHint(), std::string(47, 'a') + "...");
  EXPECT_EQ(field.ShortHint().size(), 50U);
  field.Hint.clear();
  EXPECT_EQ(field.ShortHint(), "");
}

}  // namespace
