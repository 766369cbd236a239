/*
 * Checks that the bull price group has its weight bands from construction, before any data is
 * loaded, and that its default data then yields the expected price.
 */
#include "model/finance/bull_prices.h"

#include <gtest/gtest.h>

#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "support/price_group_fixture.h"

namespace {

using BullPricesTest = PriceGroupFixture;

TEST_F(BullPricesTest, WorksClassCarriesTheBullBands) {
  TBullPrices bull(Owner());
  const TScheduleIncrementList& bands = *bull.GetWorksBull().GetIncrements();
  ASSERT_EQ(bands.GetCount(), 10);
  EXPECT_EQ(bands.GetIncrement(9)->GetMinCwt(), 545);
  EXPECT_EQ(bands.GetCaption(), "295 kg M Bull");
  bull.InitialiseWithData();
  // The double 3.75 makes the product a double, narrowed to float once at the end.
  EXPECT_FLOAT_EQ(bull.GetR1Bull().GetPricePerKg(202310), static_cast<float>(1.06f * 3.75 * 1.08f));
}

}  // namespace
