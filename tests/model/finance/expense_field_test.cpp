/*
 * Checks one expense category: an amount with a basis (total, per stock unit, per hectare or taken
 * from the model) and a timing that spreads it over the months. The entry is kept as typed, and
 * the plan supplies stock units, area or the model amount when a figure is asked for, so answers
 * change with the plan. Further tests cover the legacy record, children read in every order and
 * the notices sent while building.
 */
#include "model/finance/expense_field.h"

#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "support/fake_clock.h"
#include "support/fake_expense_plan.h"
#include "support/legacy_bytes.h"
#include "support/tagged_orders.h"
#include "support/test_farm.h"
#include "support/test_tree.h"

namespace {

// A field finds its plan through its year, so the fake is handed to the year. The tests then
// change the fake's figures directly.
class ExpenseFieldTest : public ::testing::Test {
protected:
  ExpenseFieldTest() { FYear.SetPlan(&FPlan); }

  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TExpenseYear FYear{&FFarm};
  TFakeExpensePlan FPlan;
};

}  // namespace

TEST_F(ExpenseFieldTest, PerStockUnitAndPerHectareFigures) {
  FPlan.SU = 2000;
  FPlan.Area = 500;
  TExpenseField& wages = FYear.GetField(ecWages);
  // 5 * 2000 stock units = 10000, which over 500 hectares is 20 each. The rates below go the other
  // way: 4 * 500 = 2000, or 1 per stock unit.
  wages.SetPerSU(5);
  EXPECT_EQ(wages.GetDenom(), edPerSU);
  EXPECT_FLOAT_EQ(wages.GetTotal(202001), 10000);
  EXPECT_EQ(FPlan.LastCode, 202001);
  EXPECT_FLOAT_EQ(wages.GetPerSU(202001), 5);
  EXPECT_FLOAT_EQ(wages.GetPerHa(202001), 20);

  TExpenseField& rates = FYear.GetField(ecRates);
  rates.SetPerHa(4);
  EXPECT_FLOAT_EQ(rates.GetTotal(202001), 2000);
  EXPECT_FLOAT_EQ(rates.GetPerHa(202001), 4);
  EXPECT_FLOAT_EQ(rates.GetPerSU(202001), 1);

  // With nothing to divide by, a converted figure is 0. The entry of 5 per stock unit still reads
  // 5, as it needs no conversion.
  FPlan.SU = 0;
  FPlan.Area = 0;
  EXPECT_FLOAT_EQ(wages.GetPerSU(202001), 5);
  EXPECT_FLOAT_EQ(wages.GetTotal(202001), 0);
  EXPECT_FLOAT_EQ(wages.GetPerHa(202001), 0);
  EXPECT_FLOAT_EQ(rates.GetPerSU(202001), 0);
}

TEST_F(ExpenseFieldTest, MonthlyAmountsFollowTheTiming) {
  TExpenseField& misc = FYear.GetField(ecMisc);
  misc.SetTotal(1200);
  for (int m = 1; m <= 12; ++m) EXPECT_NEAR(misc.GetTotalByMonth(202000 + m, -1), 100, 1e-4) << m;
  // Two payments six months apart, counted round the end of the year: after month 10 comes 16 - 12
  // = 4, and each is 1200 / 2 = 600.
  misc.GetTiming().SetFrequency(efSixMonth);
  misc.GetTiming().SetFrom(10);
  for (int m = 1; m <= 12; ++m)
    EXPECT_FLOAT_EQ(misc.GetTotalByMonth(202000 + m, -1), m == 10 || m == 4 ? 600 : 0) << m;
}

TEST_F(ExpenseFieldTest, ModelFieldTakesThePlansAmount) {
  FPlan.ModelAmount = 70;
  TExpenseField& health = FYear.GetField(ecHealth);
  ASSERT_EQ(health.GetModelState(), emHealth);
  health.SetDenom(edModel);
  health.GetTiming().SetFrequency(efYear);
  // The fake's answer grows with the unit: 70 for unit 0, 140 for unit 1 and 210 for unit 2. Unit
  // -1 gives 0 here, whereas a category with its own total answers -1 with its monthly amount.
  EXPECT_FLOAT_EQ(health.GetTotalByMonth(202003, 2), 210);  // unit 2, whatever the timing
  EXPECT_FLOAT_EQ(health.GetTotalByMonth(202003, -1), 0);
  EXPECT_FLOAT_EQ(health.GetTotal(202003), 70);  // unit 0
  EXPECT_FLOAT_EQ(health.GetModelValue(0, 1), 140);
  // A category without a model value has none.
  EXPECT_FLOAT_EQ(FYear.GetField(ecWages).GetModelValue(202003, 0), 0);
}

TEST_F(ExpenseFieldTest, SwitchingToTheModelAndBackKeepsTheEntry) {
  TExpenseField& fuel = FYear.GetField(ecFuel);
  fuel.SetPerHa(12.5f);
  fuel.SetDenom(edModel);
  EXPECT_EQ(fuel.GetLastDenom(), edPerHa);
  // Choosing the model a second time must not record the model itself as the previous basis, or
  // the way back to per hectare would be lost.
  fuel.SetDenom(edModel);
  EXPECT_EQ(fuel.GetLastDenom(), edPerHa);
  fuel.SetDenom(fuel.GetLastDenom());
  EXPECT_EQ(fuel.GetDenom(), edPerHa);
  EXPECT_FLOAT_EQ(fuel.GetValue(), 12.5f);
}

TEST_F(ExpenseFieldTest, FiguresWithoutAPlanOrBasis) {
  FYear.SetPlan(nullptr);
  TExpenseField& wages = FYear.GetField(ecWages);
  wages.SetPerSU(5);
  EXPECT_EQ(wages.GetTotal(202001), 0);  // no plan: the test farm has none
  EXPECT_EQ(wages.GetPerHa(202001), 0);
  // Basis none gives 0 even once a plan is there; per stock unit it would be 5 * 10 = 50.
  wages.SetDenom(edNone);
  FYear.SetPlan(&FPlan);
  FPlan.SU = 10;
  EXPECT_EQ(wages.GetTotal(202001), 0);
  EXPECT_EQ(wages.GetTotalByMonth(202001, 0), 0);
}

TEST_F(ExpenseFieldTest, LegacyRecordByVersion) {
  const struct {
    int version;
    bool lastDenom, timing;
  } kCases[] = {{6339, false, false}, {6340, true, false}, {6406, true, false}, {6410, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    // Version 6340 has the previous basis and 6410 the timing, which 6406 still lacks. What a
    // record does not hold keeps its default: previous basis total, timing monthly.
    TLegacyBytes bytes;
    bytes.Byte(edPerHa);
    if (c.lastDenom) bytes.Byte(edPerSU);
    bytes.Single(42);
    if (c.timing) {
      bytes.Byte(efYear).Int(3);
      for (int m = 1; m <= 12; ++m) bytes.Single(0);
    }
    TMemoryStream stream = bytes.Stream();
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TExpenseField field(nullptr);
    field.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0U);
    EXPECT_EQ(field.GetDenom(), edPerHa);
    EXPECT_EQ(field.GetLastDenom(), c.lastDenom ? edPerSU : edTotal);
    EXPECT_FLOAT_EQ(field.GetValue(), 42);
    EXPECT_EQ(field.GetTiming().GetFrequency(), c.timing ? efYear : efMonth);
  }
}

TEST_F(ExpenseFieldTest, OlderLayoutsWriteNoTiming) {
  const TExpenseField& field = FYear.GetField(ecRates);
  // Basis, previous basis and a four-byte value make 6 bytes. The timing adds 53: one for the
  // frequency, four for the start month and twelve four-byte percentages. Each of the three older
  // layouts is enough on its own to drop it.
  const struct {
    bool l6371, l645, l646;
    size_t size;
  } kCases[] = {{false, false, false, 6 + 53}, {true, false, false, 6}, {false, true, false, 6},
                {false, false, true, 6}};
  for (const auto& c : kCases) {
    TLegacyLayoutGuard layout(c.l6371, c.l645, c.l646);
    TMemoryStream stream;
    field.WriteStream(stream);
    EXPECT_EQ(stream.Size(), c.size);
  }
}

TEST_F(ExpenseFieldTest, ChildrenInAnyOrderOrAmongUnknownOnesReadAsWritten) {
  TExpenseField& irrigation = FYear.GetField(ecIrrigation);
  irrigation.SetPerHa(12.5f);
  // Changing the basis moves per hectare into LastDenom. A read has to restore both as stored,
  // whichever comes first, without that side effect.
  irrigation.SetDenom(edPerSU);
  irrigation.GetTiming().SetPctByMonth(4, 30);
  ExpectEveryOrderReadsAsWritten<TExpenseField>(irrigation, [](const TExpenseField& ARead) {
    EXPECT_EQ(ARead.GetDenom(), edPerSU);
    EXPECT_EQ(ARead.GetLastDenom(), edPerHa);
    EXPECT_FLOAT_EQ(ARead.GetValue(), 12.5f);
    EXPECT_FLOAT_EQ(ARead.GetTiming().GetPctByMonth(4), 30);
  });
}

// A category whose timing's form is too long for a one-byte size, as only a hand-made file holds it, reads in every
// order as the general reader reads it.
TEST_F(ExpenseFieldTest, ACategoryWithALongTimingReadsInEveryOrder) {
  TExpenseField& fuel = FYear.GetField(ecFuel);
  fuel.SetPerHa(3.5f);
  std::string json = "{\"frequency\": 5, \"from\": 7, \"pctByMonth2\": [";
  // Twelve months need 12 entries; the 70 push the form past 254 bytes, which the assertion below
  // confirms. Entry 12 has i = 11, hence the 11 percent read back.
  for (int i = 0; i < 70; ++i) json += (i ? ", " : "") + std::to_string(i % 12);
  json += "]}";
  TMemoryStream text;
  text.WriteString(json);
  text.SetPosition(0);
  fuel.GetTiming().ReadJSON(text);
  ASSERT_GT(fuel.GetTiming().GetSize(), 254);
  ExpectEveryOrderReadsAsWritten<TExpenseField>(fuel, [](const TExpenseField& ARead) {
    EXPECT_EQ(ARead.GetDenom(), edPerHa);
    EXPECT_FLOAT_EQ(ARead.GetValue(), 3.5f);
    EXPECT_FLOAT_EQ(ARead.GetTiming().GetPctByMonth(12), 11);
  });
}

// A category made on its own tells its owners of its first values as their setters would; one made as a part of a
// year being built, which is no change, tells nobody. Either starts the same.
TEST_F(ExpenseFieldTest, OnlyACategoryMadeOnItsOwnAnnouncesItsFirstValues) {
  TTestObject owner(nullptr);
  const TExpenseField alone(&owner, "Wages");
  EXPECT_EQ(owner.Notices, 3);  // the timing's From, the basis and the previous basis
  owner.Notices = 0;
  const TExpenseField part(&owner, "Wages", emNone, TExpenseTiming::TBuiltQuietly());
  EXPECT_EQ(owner.Notices, 0);
  for (const TExpenseField* field : {&alone, &part}) {
    EXPECT_EQ(field->GetDenom(), edTotal);
    EXPECT_EQ(field->GetLastDenom(), edTotal);
    EXPECT_EQ(field->GetTiming().GetFrequency(), efMonth);
    EXPECT_EQ(field->GetTiming().GetFrom(), 7);
  }
}
