/*
 * Builds a sheep price group with its default data and checks a few of the resulting prices,
 * captions, weights and schedule bands against literal values.
 */
#include "model/finance/sheep_prices.h"

#include <gtest/gtest.h>

#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "support/price_group_fixture.h"

namespace {

using SheepPricesTest = PriceGroupFixture;

TEST_F(SheepPricesTest, DefaultSchedule) {
  TSheepPrices sheep(Owner());
  sheep.InitialiseWithData();
  // InitialiseWithData leaves the group in long-term-only mode, so a price is relativity × base
  // indicator × seasonal factor: 0.28 × 5.5 × 0.95 = 1.463 for May.
  EXPECT_FLOAT_EQ(sheep.GetMAEwe().GetPricePerKg(202405), 1.463f);
  EXPECT_FLOAT_EQ(sheep.GetMARam().GetPricePerKg(202401), static_cast<float>(1.63f * 5.5 * 0.93f));
  EXPECT_EQ(sheep.GetMAEwe().GetCaption(), "MA Ewe");
  EXPECT_EQ(sheep.GetMAEwe().GetSampleWt(), 60);
  EXPECT_EQ(sheep.GetWorksSheep().GetCaption(), "24 kg Sheep");
  EXPECT_EQ(sheep.GetLwtFormat(), "0.0");
  for (const TStockPriceClass* works : {&sheep.GetWorksLamb(), &sheep.GetWorksSheep()})
    EXPECT_EQ(works->GetIncrements()->GetLwtFormat(), "0.0");
  EXPECT_EQ(sheep.GetWorksLamb().GetIncrements()->GetIncrement(1)->GetMinCwt(), 11.5f);
  EXPECT_EQ(sheep.GetWorksSheep().GetIncrements()->GetIncrement(4)->GetMinCwt(), 24.5f);
}

}  // namespace
