/*
 * Checks the gas readings of a fertiliser dressing holding 100 of nitrogen, once as urea and once
 * not. The total is the sum of the three N2O readings, and CO2 arises from urea alone.
 */
#include "analysis/ghg_fert.h"

#include <gtest/gtest.h>

namespace {

TEST(GHGFert, UreaAndOtherNitrogen) {
  const struct {
    const char* name;
    bool urea;
    float direct, volatilisation, leaching, total, co2;
  } kCases[] = {
      {"urea", true, 0.9271f, 0.1571f, 0.0825f, 1.1668f, 159.42f},
      {"other", false, 1.5714f, 0.1571f, 0.0825f, 1.8111f, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TGHGFert fert;
    fert.FertiliserN = 100;
    fert.IsUrea = c.urea;
    EXPECT_NEAR(fert.GetN2ODirect(), c.direct, 1e-4);
    EXPECT_NEAR(fert.GetN2OVolatilisation(), c.volatilisation, 1e-4);
    EXPECT_NEAR(fert.GetN2OLeaching(), c.leaching, 1e-4);
    EXPECT_NEAR(fert.GetN2OTotal(), c.total, 1e-4);
    EXPECT_NEAR(fert.GetCO2Hydrolysis(), c.co2, 1e-2);
    // Clear has to reset the urea flag as well as the nitrogen amount.
    fert.Clear();
    EXPECT_EQ(fert.GetN2OTotal(), 0);
    EXPECT_FALSE(fert.IsUrea);
  }
}

}  // namespace
