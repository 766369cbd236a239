/*
 * Exercises the greenhouse gas readings of a stock group that is built by hand, with no farm or
 * plan behind it. Mob supplies a January 2024 group eating 10.8 MJ per kg of dry matter; the tests
 * then change single fields and read again, so a reading has to follow the fields as they stand.
 * Raised turns a thrown error into its message for the date checks.
 */
#include "analysis/ghg_stock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TGHGStock Mob(TSpecies ASpecies, float AHead, int ADays, float ADM) {
  TGHGStock stock;
  stock.Species = ASpecies;
  stock.HeadCount = AHead;
  stock.Days = ADays;
  stock.DMEaten = ADM;
  stock.MEEaten = ADM * 10.8f;
  stock.Year = 2024;
  stock.Month = 1;
  return stock;
}

// The message a reading raises; empty when it raises nothing.
template <class F>
std::string Raised(F ARead) {
  // Only runtime_error is turned into text; another exception type escapes and fails the calling
  // test.
  try {
    ARead();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

TEST(GHGStock, SheepEntericMethane) {
  const struct {
    const char* name;
    float head;
    int days;
    bool lamb;
    float me;
    float want;
  } kCases[] = {
      {"ewes at 1 kg a day", 100, 30, false, 32400, 65.93f},
      {"lambs at 11 MJ/kg", 100, 30, true, 33000, 60.86f},
      {"no head", 0, 30, false, 32400, 0},
      {"no days", 100, 0, false, 32400, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TGHGStock stock = Mob(spSheep, c.head, c.days, 3000);
    stock.IsLamb = c.lamb;
    stock.MEEaten = c.me;
    EXPECT_NEAR(stock.GetCH4Enteric(), c.want, 0.005);
  }
  // Beef methane follows intake alone, 3000 * 0.0216 = 64.8, so zero head and zero days do not
  // bring it to 0 as they do for sheep.
  TGHGStock beef = Mob(spBeef, 0, 0, 3000);
  EXPECT_FLOAT_EQ(beef.GetCH4Enteric(), 64.8f);
}

TEST(GHGStock, DigestibilityByMonthYearAndSpecies) {
  TGHGStock deer = Mob(spDeer, 10, 31, 100);
  deer.Year = 2010;
  deer.Month = 12;
  EXPECT_FLOAT_EQ(deer.GetDigestibility(), 0.687f);
  deer.Year = 1999;
  EXPECT_FLOAT_EQ(deer.GetDigestibility(), 0.707f);
  deer.Year = 2100;
  EXPECT_EQ(Raised([&] { deer.GetFaecalDM(); }), "invalid year");
  deer.Year = 1899;
  // Year and month are both out of range here, and the year is the one reported.
  deer.Month = 13;
  EXPECT_EQ(Raised([&] { deer.GetDigestibility(); }), "invalid year");
  for (TSpecies species : {spSheep, spBeef, spDeer, spDairy}) {
    TGHGStock stock = Mob(species, 10, 31, 100);
    stock.Month = 13;
    EXPECT_EQ(Raised([&] { stock.GetCH4Manure(); }), "invalid month");
    stock.Month = 0;
    EXPECT_EQ(Raised([&] { stock.GetDigestibility(); }), "invalid month");
  }
  TGHGStock sheep = Mob(spSheep, 10, 31, 100);
  // The year that deer refuse is accepted for sheep, whose digestibility depends on the month.
  sheep.Year = 2100;
  sheep.Month = 9;
  EXPECT_FLOAT_EQ(sheep.GetDigestibility(), 0.777f);
}

TEST(GHGStock, RetainedNitrogenAboveIntakeExcretesNothing) {
  TGHGStock stock = Mob(spSheep, 100, 30, 100);  // 3 kg of nitrogen eaten
  stock.LWGain = 200;                            // 5.2 kg retained
  EXPECT_EQ(stock.GetNExcreted(), 0);
  const TN2O& total = stock.GetN2OTotal();
  EXPECT_EQ(total.GetTotal(), 0);
  // With no gain all 3 kg can be excreted. The diet holds 3 / 100 = 0.03 nitrogen, so urine takes
  // 3 * 0.655 = 1.965 kg.
  stock.LWGain = 0;
  EXPECT_FLOAT_EQ(stock.GetNIntake(), 3);
  EXPECT_GT(stock.GetN2OTotal().GetTotal(), 0);
  EXPECT_FLOAT_EQ(stock.GetNExcretedUrine(), 3 * (0.03f * 10.5f + 0.34f));
}

TEST(GHGStock, OnlyDairyHasPondAndEffluentResults) {
  for (TSpecies species : {spSheep, spBeef, spDeer, spDairy}) {
    SCOPED_TRACE(static_cast<int>(species));
    TGHGStock stock = Mob(species, 100, 31, 3100);
    const bool dairy = species == spDairy;
    // Comparing with the flag checks both directions: above zero for dairy, and not above zero for
    // the others.
    EXPECT_EQ(stock.GetFaecalDMLagoon() > 0, dairy);
    EXPECT_EQ(stock.GetCH4Anaerobic() > 0, dairy);
    EXPECT_EQ(stock.GetN2OAnaerobic().GetTotal() > 0, dairy);
    EXPECT_EQ(stock.GetN2OOrganic().GetTotal() > 0, dairy);
    EXPECT_NEAR(stock.GetFaecalDMLagoon(), dairy ? stock.GetFaecalDM() * 0.073 : 0, 1e-3);
    EXPECT_GT(stock.GetN2OUrine().Direct, 0);
    // The total adds the four breakdowns.
    const float direct = stock.GetN2OAnaerobic().Direct + stock.GetN2OUrine().Direct + stock.GetN2ODung().Direct +
                         stock.GetN2OOrganic().Direct;
    EXPECT_FLOAT_EQ(stock.GetN2OTotal().Direct, direct);
    EXPECT_FLOAT_EQ(stock.GetCH4Total(), stock.GetCH4Enteric() + stock.GetCH4Manure() + stock.GetCH4Anaerobic());
  }
}

}  // namespace
