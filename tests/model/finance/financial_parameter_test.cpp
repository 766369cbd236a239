/*
 * Checks a money amount held as two shares, the farmer's and the milker's: splitting it, dividing
 * it by dry matter, and showing it as report columns. The amount does not hold the dry matter but
 * asks its parent record for it, so a small record plays that part here.
 */
#include "model/finance/financial_parameter.h"

#include <sstream>

#include <gtest/gtest.h>

#include "model/finance/financial_data.h"

namespace {

// A record with a settable dry matter and one parameter.
class TTestRecord : public TFinancialData {
public:
  TTestRecord() : TFinancialData(nullptr), Param(this) {}
  float GetDM() const override { return DM; }
  int GetChildCount() const override { return 1; }
  std::string GetChildName(int) const override { return "Margin"; }
  TDataNode* GetChild(int) const override { return &Param; }

  float DM = 0;
  // Mutable because GetChild is const but returns a pointer through which the amount can be
  // changed.
  mutable TFinancialParameter Param;
};

TEST(FinancialParameter, SharesAddAndSet) {
  TTestRecord record;
  TFinancialParameter& p = record.Param;
  // The percentage is the farmer's part: 40 of 1000 gives 400 and leaves 600 to the milker.
  p.AddValueByShare(1000, 40);
  EXPECT_FLOAT_EQ(p.GetFarmer(), 400);
  EXPECT_FLOAT_EQ(p.GetMilker(), 600);
  EXPECT_FLOAT_EQ(p.GetDollars(), 1000);
  EXPECT_FLOAT_EQ(p.GetDollarsByShare(shTot), 1000);
  EXPECT_FLOAT_EQ(p.GetDollarsByShare(shMilker), 600);
  p.AddValue(10);  // the milker's share stays
  EXPECT_FLOAT_EQ(p.GetFarmer(), 410);
  EXPECT_FLOAT_EQ(p.GetMilker(), 600);
  p.SetValueByShare(300, 100);
  EXPECT_EQ(p.GetFarmer(), 300);
  EXPECT_EQ(p.GetMilker(), 0);
  p.SetValueByShare(300, 0);
  EXPECT_EQ(p.GetFarmer(), 0);
  EXPECT_EQ(p.GetMilker(), 300);
  // The whole amount goes to the farmer and the milker's share is emptied. Adding 50 and 50 from
  // other then gives 100 and 50.
  p.SetDollars(50);
  EXPECT_EQ(p.GetMilker(), 0);
  TFinancialParameter other(nullptr);
  other.SetValueByShare(100, 50);
  p.AddFrom(other, true);
  EXPECT_EQ(p.GetFarmer(), 100);
  EXPECT_EQ(p.GetMilker(), 50);
  p.SetValue1(other);
  EXPECT_EQ(p.GetDollars(), 100);

  // The node's child-wise operations do not reach the shares.
  static_cast<TDataNode&>(p).ScaleBy(3);
  static_cast<TDataNode&>(p).Clear();
  EXPECT_EQ(p.GetFarmer(), 50);
  EXPECT_EQ(p.GetMilker(), 50);
  p.ClearValue();
  EXPECT_EQ(p.GetDollars(), 0);
  EXPECT_FALSE(p.GetAny());
  p.SetValue(-50);
  EXPECT_TRUE(p.GetAny());
}

TEST(FinancialParameter, PerKilogramOfDryMatter) {
  TTestRecord record;
  record.Param.SetValue(50);
  // Without dry matter the result is 0, not a division by zero. With 200 it is 50 / 200 = 0.25.
  EXPECT_EQ(record.Param.GetDollarsPerKgDM(), 0);
  record.DM = 200;
  EXPECT_FLOAT_EQ(record.Param.GetDollarsPerKgDM(), 0.25f);
  EXPECT_FLOAT_EQ(record.Param.GetDollarsPerKgDMByShare(shFarmer), 0.25f);
  EXPECT_EQ(TFinancialParameter(nullptr).GetDM(), 0);
}

TEST(FinancialParameter, ColumnWords) {
  TTestRecord record;
  // Half of 1234.4 is 617.2, shown as 617. An empty word means dollars, case is ignored, and an
  // unknown word returns false with a message in the output.
  record.Param.SetValueByShare(1234.4f, 50);
  const struct {
    const char* path;
    bool found;
    const char* want;
  } kCases[] = {{"", true, "1234"},     {"DOLLARS", true, "1234"}, {"Farmer", true, "617"},
                {"milker", true, "617"}, {"cost", false, "cost not found"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    std::string out;
    EXPECT_EQ(record.Param.StringByName(c.path, out), c.found);
    EXPECT_EQ(out, c.want);
  }
  std::string out;
  EXPECT_TRUE(record.StringByName("margin.Farmer", out));
  EXPECT_EQ(out, "617");
  for (const auto& [value, want] : {std::pair{0.0f, "0"}, std::pair{0.05f, "0.0500"}, std::pair{1234.4f, "1234"}}) {
    record.Param.SetValue(value);
    EXPECT_TRUE(record.Param.StringByName("", out));
    EXPECT_EQ(out, want);
  }
}

// The filter ignores case and drops the bare "Margin" line, which does not contain it. The farmer
// and milker words work in a lookup but are not listed.
TEST(FinancialParameter, ColumnList) {
  const TFinancialParameter p(nullptr);
  std::ostringstream compact, full, filtered;
  p.ListAllColumns(compact, "Margin", "", true);
  EXPECT_EQ(compact.str(), "Margin[.Dollars]\n");
  p.ListAllColumns(full, "Margin", "", false);
  EXPECT_EQ(full.str(), "Margin\nMargin.Dollars\n");
  p.ListAllColumns(filtered, "Margin", "dollars", false);
  EXPECT_EQ(filtered.str(), "Margin.Dollars\n");
}

}  // namespace
