// The figures that the annual report works out once per refresh, and its three area columns, over the annual farm.
#include <gtest/gtest.h>

#include "model/core/plan.h"
#include "reports/summary/annual/annual_figures.h"
#include "reports/summary/annual/annual_fixture.h"

TEST(AnnualFigures, OfTheAnnualFarm) {
  TAnnualFarm farm;
  farm.FillAccounts();
  // The accounts are filled before this call because the figures are worked out here; f would not
  // show a later change to the farm.
  const TAnnualFigures f = ComputeAnnualFigures(farm.GetPlan());
  // Closing capital is 2 300 000 of accounts plus 420 000 of stock, 2 720 000; less 780 000 of
  // liabilities it is an equity of 1 940 000. The opening equity is 2 200 000 + 400 000 − 800 000
  // = 1 800 000, so FEquityChange is 140 000.
  const struct {
    const char* name;
    float got;
    double want;
  } kFigures[] = {
      {"FDays", f.FDays, 366},
      {"FArea", f.FArea, 200},
      {"FTotArea", f.FTotArea, 220},
      {"FPGR", f.FPGR, 1300000},
      {"FCoverStart", f.FCoverStart, 1900},
      {"FCoverEnd", f.FCoverEnd, 2400},
      {"FCoverChange", f.FCoverChange, 500},
      {"FPGR2", f.FPGR2, 1200000},
      {"FDMAll", f.FDMAll, 1500000},
      {"FDMSheep", f.FDMSheep, 1200000},
      {"FDMBeef", f.FDMBeef, 300000},
      {"FCwtAll", f.FCwtAll, 24000},
      {"FCwtSheep", f.FCwtSheep, 18000},
      {"FWool", f.FWool, 6000},
      {"FProdSheep", f.FProdSheep, 24000},
      {"FProdBeef", f.FProdBeef, 6000},
      {"FProdAll", f.FProdAll, 30000},
      {"FGIAll", f.FGIAll, 102000},
      {"FGISheep", f.FGISheep, 70000},
      {"FGIBeef", f.FGIBeef, 26000},
      {"FGINoCashCrop", f.FGINoCashCrop, 96000},
      {"FGMAll", f.FGMAll, 44000},
      {"FGMSheep", f.FGMSheep, 30000},
      {"FGMBeef", f.FGMBeef, 12000},
      {"FGMNoCashCrop", f.FGMNoCashCrop, 42000},
      {"FGFI", f.FGFI, 104000},
      {"FEFS", f.FEFS, 44000},
      {"FCapital", f.FCapital, 2720000},
      {"FEquity", f.FEquity, 1940000},
      {"FEquityChange", f.FEquityChange, 140000},
  };
  for (const auto& c : kFigures) {
    SCOPED_TRACE(c.name);
    // A float near 2 720 000 moves in steps of 0.25, so the sums get some slack.
    EXPECT_NEAR(c.got, c.want, 0.5);
  }

  const TAnnualAreas areas = AnnualAreas(farm.GetPlan());
  EXPECT_FLOAT_EQ(areas.Grazing, 180);
  EXPECT_FLOAT_EQ(areas.Effective, 200) << "the block area less the cash crop";
  EXPECT_FLOAT_EQ(areas.Total, 220);
  // An index past the three columns reads 0 instead of failing.
  EXPECT_FLOAT_EQ(areas.Get(3), 0);
}

TEST(AnnualFigures, AnEmptyRecordIsMadeAndTheStockAloneGivesTheAccounts) {
  TAnnualFarm farm;
  const TAnnualFigures f = ComputeAnnualFigures(farm.GetPlan());
  // Store 64 000, modelled wool 12 000 and a capital value gain of 20 000. FEFS is the same, as
  // the modelled costs are not taken off it.
  EXPECT_NEAR(f.FGFI, 96000, 0.5);
  EXPECT_NEAR(f.FEFS, 96000, 0.5);
  EXPECT_NEAR(f.FCapital, 420000, 0.5);
  EXPECT_NEAR(f.FEquity, 420000, 0.5);
  EXPECT_NEAR(f.FEquityChange, 20000, 0.5);
}
