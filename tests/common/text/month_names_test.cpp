/*
 * Formats dates through TMonthNames, first with its built-in English names and then with a derived
 * class that supplies its own. Format handles the pattern and the day and year digits, and takes
 * the month text from the virtual name getters, so overriding those two is enough to change the
 * language. Pattern letters work in either case.
 */
#include "common/text/month_names.h"

#include <gtest/gtest.h>

#include <clocale>

#include "common/day_number.h"

namespace {

// Month names of another language, as the date-format settings would supply them.
class TFrenchNames : public TMonthNames {
public:
  // Months other than February give a marker such as "m3", so a wrong month number would show in
  // the result.
  std::string GetShortName(int AMonth) const override { return AMonth == 2 ? "févr." : 'm' + std::to_string(AMonth); }
  std::string GetLongName(int AMonth) const override { return AMonth == 2 ? "février" : "mois" + std::to_string(AMonth); }
};

}  // namespace

TEST(MonthNames, EnglishPatterns) {
  const double date = EncodeDate(2024, 2, 5);
  const struct {
    const char* pattern;
    const char* want;
  } kCases[] = {
      {"mmm yy", "Feb 24"},         {"mmmm yy", "February 24"}, {"mmmm yyyy", "February 2024"},
      {"d mmm yy", "5 Feb 24"},     {"d mmm", "5 Feb"},         {"mmm", "Feb"},
      {"dd/mm/yyyy", "05/02/2024"}, {"MMM YY", "Feb 24"},       {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(TMonthNames::English().Format(c.pattern, date), c.want);
  }
  // The two-digit year keeps its leading zero: 2009 gives "09", not "9".
  EXPECT_EQ(TMonthNames::English().Format("mmm yy", EncodeDate(2009, 12, 31)), "Dec 09");
}

TEST(MonthNames, EnglishWhateverTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The copy must be taken before the next setlocale call, which may reuse the buffer behind the
  // pointer.
  const std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the names must not depend on it either way
  EXPECT_EQ(TMonthNames::English().Format("mmmm", EncodeDate(2024, 3, 1)), "March");
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(MonthNames, DerivedNamesAreUsedByFormat) {
  // The calls below use the base class's Format, which has to reach the overrides: "mmm" takes the
  // short name and "mmmm" the long one.
  const TFrenchNames names;
  EXPECT_EQ(names.Format("d mmm yy", EncodeDate(2024, 2, 11)), "11 févr. 24");
  EXPECT_EQ(names.Format("mmmm yyyy", EncodeDate(2024, 2, 11)), "février 2024");
}

TEST(MonthNames, OutsideOneToTwelveIsEmpty) {
  // 0 and 13 are the nearest numbers outside the valid months, so a shifted table index would show
  // here.
  EXPECT_EQ(TMonthNames::English().GetShortName(0), "");
  EXPECT_EQ(TMonthNames::English().GetLongName(13), "");
  EXPECT_EQ(TMonthNames::English().GetLongName(12), "December");
}
