/*
 * Checks the default price schedule of the dairy group and its initialisation from a prime group.
 * That copy takes over the charges, the indicators and nine price classes, with steer classes
 * landing on bull classes, and leaves the dairy group's own bobby and seasonal figures alone. It
 * must also leave the global stream version as it found it, whether it succeeds or throws.
 */
#include "model/finance/dairy_prices.h"

#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/finance/prime_prices.h"
#include "model/finance/sale_charge_item.h"
#include "model/finance/sale_charges.h"
#include "model/finance/schedule_increment.h"
#include "model/finance/schedule_increment_list.h"
#include "support/price_group_fixture.h"

namespace {

using DairyPricesTest = PriceGroupFixture;

TEST_F(DairyPricesTest, DefaultSchedule) {
  TDairyPrices dairy(Owner());
  dairy.InitialiseWithData();
  // Steps through twelve month codes; after a December, adding 89 moves to January of the next
  // year, as in 202312 + 89 = 202401.
  for (int code = 202310; code <= 202409; code = code % 100 == 12 ? code + 89 : code + 1) {
    SCOPED_TRACE(code);
    EXPECT_FLOAT_EQ(dairy.GetBobby().GetPricePerKg(code), 0.92f);
    EXPECT_FLOAT_EQ(dairy.GetWorksBull().GetLTRelativity(code % 100), 1);
  }
  // The price is the relativity times the base indicator: 2.30 * 4 = 9.20 per kg.
  EXPECT_FLOAT_EQ(dairy.GetR1Heifer().GetPricePerKg(202410), 2.30f * 4);
  // The dairy bull carries the steer bands, the heifer its own caption.
  const TScheduleIncrementList& bands = *dairy.GetWorksBull().GetIncrements();
  ASSERT_EQ(bands.GetCount(), 9);
  EXPECT_EQ(bands.GetIncrement(1)->GetMinCwt(), 160);
  EXPECT_EQ(dairy.GetWorksHeifer().GetIncrements()->GetCaption(), "220 kg Local Trade Heifer");
}

TEST_F(DairyPricesTest, InitialiseFromPrimeCopiesElevenItems) {
  TPrimePrices prime(Owner());
  prime.GetCharges().SetKillCharge(40);
  prime.SetIndicator(202401, 4.4f);
  // Each class gets a different relativity, so a class copied to the wrong place would show. The
  // order must match the targets array below, since the two are compared by index.
  const struct {
    TStockPriceClass& from;
    float relativity;
  } kSources[] = {{prime.GetWorksSteer(), 0.11f}, {prime.GetWorksHeifer(), 0.12f}, {prime.GetWorksCow(), 0.13f},
                  {prime.GetR1Heifer(), 0.14f},   {prime.GetR2Heifer(), 0.15f},   {prime.GetMACow(), 0.16f},
                  {prime.GetR1Steer(), 0.17f},    {prime.GetR2Steer(), 0.18f},    {prime.GetMASteer(), 0.19f}};
  for (const auto& s : kSources) s.from.SetRelativity(202402, s.relativity);
  prime.GetWorksSteer().GetIncrements()->SetIncrement(0, -0.9f);

  TDairyPrices dairy(Owner());
  dairy.InitialiseWithData();
  // Changes the dairy figures that the copy must not touch; left at their defaults, an overwrite
  // with equal values could go unnoticed.
  dairy.GetBobby().SetRelativity(202402, 0.5f);
  dairy.SetSeasonal(202402, 1.3f);
  const float ltSeasonal = dairy.GetLTSeasonal(2);
  // Stands for a caller that is in the middle of reading a version 6300 stream; the same version
  // must be in force after the copy.
  TStreamVersionGuard version(6300);
  dairy.InitialiseFromPrime(prime);
  EXPECT_EQ(GetStreamVersion(), 6300);
  EXPECT_EQ(dairy.GetCharges().GetKillCharge(), 40);
  EXPECT_EQ(dairy.GetIndicators().GetByCode(202401), prime.GetIndicators().GetByCode(202401));
  // Pairs with kSources by index: works steer goes to works bull, and the R1, R2 and MA steers go
  // to the R1, R2 and MA bulls. Heifers and cows keep their kind.
  const TStockPriceClass* const targets[] = {&dairy.GetWorksBull(), &dairy.GetWorksHeifer(), &dairy.GetWorksCow(),
                                             &dairy.GetR1Heifer(),  &dairy.GetR2Heifer(),   &dairy.GetMACow(),
                                             &dairy.GetR1Bull(),    &dairy.GetR2Bull(),     &dairy.GetMABull()};
  for (size_t i = 0; i < std::size(targets); ++i)
    EXPECT_EQ(targets[i]->GetRelativitySeries().GetByCode(202402), kSources[i].relativity) << i;
  // The weight bands travel with the class, not just its monthly relativities.
  EXPECT_EQ(dairy.GetWorksBull().GetIncrements()->GetIncrement(0)->GetIncrement(), -0.9f);
  EXPECT_EQ(dairy.GetBobby().GetRelativitySeries().GetByCode(202402), 0.5f);
  EXPECT_EQ(dairy.GetSeasonalSeries().GetByCode(202402), 1.3f);
  EXPECT_EQ(dairy.GetLTSeasonal(2), ltSeasonal);
  EXPECT_TRUE(dairy.GetLongTermOnly());
  EXPECT_EQ(dairy.GetBaseIndicator(), 4);
}

// A copy that fails part-way reaches the caller and leaves the version of the stream being read as it was.
TEST_F(DairyPricesTest, InitialiseFromPrimePutsTheStreamVersionBackWhenACopyFails) {
  // A separate owner for the prime group, so that the failure switched on below does not affect
  // the owner of the dairy group. It needs its own calendar ranges before prices are built on it.
  TFakePriceGroupOwner other(&FFarm);
  SetRange(other.GetPriceCal()->GetRun(), 202307, 12);
  SetRange(other.GetPriceCal()->GetDisplay(), 202307, 12);
  TPrimePrices prime(&other);
  TDairyPrices dairy(Owner());
  // Writing a price class asks whether it lies in a price set, which fails after the charges and indicators are
  // copied.
  other.InPriceSetFails = true;
  TStreamVersionGuard version(6300);
  EXPECT_THROW(dairy.InitialiseFromPrime(prime), std::runtime_error);
  EXPECT_EQ(GetStreamVersion(), 6300);
}

}  // namespace
