// The custom report's value rules: what each field shows of a month, by species, and its row caption.
#include "reports/stock/custom/custom_report_values.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/grid/report_cell.h"
#include "reports/stock/custom/custom_report_template.h"

namespace {

// The text a report cell shows for a value, zero blank.
std::string CustomShown(const TCustomValue& AValue) {
  // Going through a real report cell makes the tests compare what a reader sees, with rounding,
  // thousands comma and blank zero included.
  TReportCell cell(nullptr);
  cell.SetBlankZero(true);
  cell.SetDecimals(AValue.Decimals);
  cell.SetAsFloat(AValue.Value);
  return cell.Text();
}

TEST(CustomReportValuesTest, MobValuesFollowTheirRules) {
  const TCustomReportTemplate report;
  const TCustomReportMobFields& f = report.GetMobs();
  // Sold, SaleIncome and Bought are left unset: the cases with none sold rely on Sold starting at
  // zero.
  TCustomMobMonth month;
  month.EndNumber = 96;
  month.EndLiveWt = 52.46f;
  // Held in kg for both species: sheep show 0.1234 * 1000 = 123.4 as "123", cattle show "0.1".
  month.LiveWtGain = 0.1234f;
  month.DailyDM = 1.26f;
  month.SaleLwtPerHead = 38.44f;
  month.PurchaseWtPerHead = 30.26f;
  // Already a price per head, so it shows as "120" even though this month has no Bought.
  month.PurchaseCostPerHead = 120.4f;
  month.TransfersOut = 7;
  month.TransfersIn = 3;
  month.Weaned = 12;
  // The three counts differ so that a slip in the sum shows: 5 + 2 - 1 = 6, but 7 if Found were
  // left out and 8 if it were added.
  month.Died = 5;
  month.Lost = 2;
  month.Found = 1;
  // A copy, so month itself keeps its blank sales for the cases with none sold.
  TCustomMobMonth sold = month;
  sold.Sold = 4;
  // Income of the whole sale, which the price divides by the number sold; with none sold the price
  // must be blank instead of a division by zero.
  sold.SaleIncome = 500;
  sold.Bought = 9;
  // The cases hold references, so report, month and sold must outlive the table.
  const struct {
    const char* name;
    const TCustomReportField& field;
    const TCustomMobMonth& month;
    bool sheep;
    const char* want;
  } kCases[] = {
      {"end number", f.EndNumber, month, true, "96"},
      {"sheep weight, 1 decimal", f.EndLiveWt, month, true, "52.5"},
      {"cattle weight, whole", f.EndLiveWt, month, false, "52"},
      {"sheep gain in g/d", f.LiveWtGain, month, true, "123"},
      {"cattle gain in kg/d", f.LiveWtGain, month, false, "0.1"},
      {"intake", f.Intake, month, true, "1.3"},
      {"none sold", f.Sales, month, true, ""},
      {"sold", f.Sales, sold, true, "4"},
      {"sheep sale weight", f.SaleWt, month, true, "38.4"},
      {"sale price with none sold", f.SalePrice, month, true, ""},
      {"sale price of 4 sold for 500", f.SalePrice, sold, true, "125"},
      {"bought", f.Purchases, sold, false, "9"},
      {"sheep purchase weight", f.PurchaseWt, month, true, "30.3"},
      {"cattle purchase weight", f.PurchaseWt, month, false, "30"},
      {"purchase price", f.PurchasePrice, month, false, "120"},
      {"transfers out", f.TransfersOut, month, false, "7"},
      {"transfers in", f.TransfersIn, month, false, "3"},
      {"weaned", f.Weanings, month, false, "12"},
      {"deaths: died + lost - found", f.Deaths, month, false, "6"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The species can change both the value and its decimals, so the two are checked together as
    // text.
    EXPECT_EQ(CustomShown(CustomMobValue(c.field, c.month, c.sheep)), c.want);
  }
  // A farm field asked of a mob shows nothing.
  EXPECT_EQ(CustomShown(CustomMobValue(report.GetFarms().StartCover, month, true)), "");
}

TEST(CustomReportValuesTest, FarmValuesAreTheMonthsPasture) {
  const TCustomReportTemplate report;
  const TCustomReportFarmFields& f = report.GetFarms();
  // Filled by position as start cover, minimum cover and growth; reordering the struct's members
  // would swap the values unnoticed by the compiler.
  const TCustomFarmMonth month{1834.6f, 1200.2f, 42.26f};
  EXPECT_EQ(CustomShown(CustomFarmValue(f.StartCover, month)), "1,835");
  EXPECT_EQ(CustomShown(CustomFarmValue(f.StartMinCover, month)), "1,200");
  EXPECT_EQ(CustomShown(CustomFarmValue(f.PastureGrowth, month)), "42.3");
  EXPECT_EQ(CustomShown(CustomFarmValue(report.GetMobs().EndNumber, month)), "");
}

// The sign passed in takes the place of the "$" in a price caption. The gain's unit must change
// together with the scaling in CustomMobValue, or a sheep's 123 would stand under kg/d. The end
// weight is in kg for sheep too, so its caption stays as it is.
TEST(CustomReportValuesTest, CaptionsTakeTheCurrencySignAndTheSheepGainUnit) {
  const TCustomReportTemplate report;
  const TCustomReportMobFields& f = report.GetMobs();
  EXPECT_EQ(CustomRowCaption(f.SalePrice, false, "£"), "Sale £/hd");
  EXPECT_EQ(CustomRowCaption(f.PurchasePrice, true, "$"), "Purchase $/hd");
  EXPECT_EQ(CustomRowCaption(f.LiveWtGain, true, "$"), "LW Gain (g/d)");
  EXPECT_EQ(CustomRowCaption(f.LiveWtGain, false, "$"), "LW Gain (kg/d)");
  EXPECT_EQ(CustomRowCaption(f.EndLiveWt, true, "£"), "End Live Wt (kg)");
}

}  // namespace
