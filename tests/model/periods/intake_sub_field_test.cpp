/*
 * Checks how an intake field ties its ME and DM children together: quality is ME over DM, standard
 * dry matter is ME over 10.8, and the code readings come as daily amounts or as totals.
 */
#include "model/periods/intake_sub_field.h"

#include <gtest/gtest.h>

#include "support/test_result_node.h"

TEST(IntakeSubField, QualityDefaultsAndWrites) {
  TIntakeSubField field(nullptr);
  field.GetME().SetTotal(108);
  field.GetDM().SetTotal(10);
  EXPECT_FLOAT_EQ(field.GetQual(), 10.8f);
  field.GetME().SetTotal(120);
  field.GetDM().SetTotal(0);
  // With no DM there is nothing to divide 120 by, so quality falls back to 10.8.
  EXPECT_FLOAT_EQ(field.GetQual(), 10.8f);
  field.SetQual(12);
  // Writing quality keeps ME and moves DM: 120 / 12 = 10. The zero and negative values written
  // next are ignored.
  EXPECT_FLOAT_EQ(field.GetDM().GetTotal(), 10);
  field.SetQual(0);
  field.SetQual(-3);
  EXPECT_FLOAT_EQ(field.GetDM().GetTotal(), 10);
}

TEST(IntakeSubField, StandardDryMatterAndStockUnits) {
  TTestResultNode root;
  TIntakeSubField& field = root.Add<TIntakeSubField>("Eaten");
  field.SetDays(365);
  field.GetME().SetTotal(1080);
  EXPECT_FLOAT_EQ(field.GetStdDM().GetTotal(), 100);
  EXPECT_EQ(field.GetStdDM().GetDays(), 365);
  // The standard dry matter follows ME on every reading.
  field.GetME().SetTotal(5940);
  EXPECT_FLOAT_EQ(field.GetStdDM().GetTotal(), 550);
  // 5940 / 365 MJ ME a day is one stock unit.
  EXPECT_NEAR(field.GetByCode(icSU, 'T'), 1, 1e-6);
  EXPECT_NEAR(field.GetByCode(icME, 'T'), 5940.0 / 365, 1e-4);
  EXPECT_NEAR(field.GetByCode(icSM, 'T'), 5940.0 / 365 / 10.8, 1e-5);
  field.GetDM().SetTotal(730);
  EXPECT_FLOAT_EQ(field.GetByCode(icDM, 'T'), 2);
  // The total is the daily value times the days, so one stock unit a day becomes 365.
  EXPECT_FLOAT_EQ(field.GetTotalByCode(icSU, 'T'), 365);
  EXPECT_FLOAT_EQ(field.GetTotalByCode(icDM, 'T'), 730);
  EXPECT_FLOAT_EQ(field.GetByCode1('S', 'T'), 550);
  EXPECT_FLOAT_EQ(field.GetByCode1('U', 'T'), 365);
  EXPECT_FLOAT_EQ(field.GetByCode1('M', 'T'), 5940);
  EXPECT_FLOAT_EQ(field.GetByCode1('D', 'T'), 730);
  EXPECT_EQ(field.GetByCode1('X', 'T'), 0);
}

TEST(IntakeSubField, PathsReachMEAndDMButNotStdDM) {
  TIntakeSubField field(nullptr);
  field.SetDays(10);
  field.GetME().SetTotal(1080);
  // Asking for StdDM first shows that the name lookup leaves it out even after it has been used.
  field.GetStdDM();
  std::string out;
  EXPECT_TRUE(field.StringByName("me.daily", out));
  EXPECT_EQ(out, "108");
  EXPECT_FALSE(field.StringByName("StdDM.Total", out));
  EXPECT_EQ(out, "StdDM not found");
}
