/*
 * Checks a year of farm expenses and the list that holds such years: which year a lookup picks,
 * what a new year starts with, how category amounts roll up into report rows, and how a year
 * survives being written and read back. Most tests take a year from the list, set amounts through
 * GetField, and read them back as totals or through a stream. The clock is faked because the list
 * takes its starting year from today's date. The stream tests cover old binary layouts, chosen by
 * a scoped version number, and the tagged and JSON forms.
 */
#include "model/finance/expense_year.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_guid.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/lifetime_id.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year_list.h"
#include "support/fake_clock.h"
#include "support/fake_expense_plan.h"
#include "support/legacy_bytes.h"
#include "support/tagged_without.h"
#include "support/test_farm.h"

namespace {

// The categories that a blank year puts on the model basis (edModel) and that SetModelFlags
// switches as a set. ecWages, left out here, stays on edTotal in such a year.
constexpr TExpenseCategory kModelCategories[] = {ecHealth,     ecShearing,   ecVelveting,  ecConservation, ecCashCrop,
                                                 ecForageCrop, ecBoughtFeed, ecRegrassing, ecGrazing,      ecNitrogen};

// The categories in the order of the legacy record.
constexpr TExpenseCategory kLegacyOrder[] = {
    ecWages,      ecMgtWage, ecHealth,  ecShearing, ecVelveting, ecConservation, ecCashCrop,  ecForageCrop,
    ecBoughtFeed, ecRegrassing, ecGrazing, ecFertExclN, ecNitrogen, ecLime,     ecIrrigation, ecWeedPest,
    ecVehicles,   ecFuel,    ecRM,      ecMisc,     ecFreight,   ecElectricity, ecAdmin,     ecInsurance,
    ecACC,        ecRates,   ecDepreciation, ecLease, ecInterest, ecPrincipal, ecDrawings,  ecTaxation};

// Members are built in the order declared and destroyed in reverse, so the clock is in place
// before the farm, and each object exists before the one that takes its address. FYears points to
// FPlan and FPlan to FFarm, so this order must be kept.
class ExpenseYearTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};  // 15 March 2023
  TTestFarm FFarm;
  TStoreObject FPlan{&FFarm};
  TExpenseYearList FYears{&FPlan};
};

// A farm of a region (11: the United Kingdom) holding, under a plain object named "Expenses", a list of years.
struct TRegionYears {
  // The members are already built when this body runs, but the list is still empty. The region is
  // set before any year is added, because it decides when a year starts: in July for region 1, in
  // January for region 11.
  explicit TRegionYears(uint8_t ARegion) {
    Farm.GetContext().SetRegion(ARegion);
    Plan.SetName("Expenses");
  }
  TFarm Farm{nullptr};
  TStoreObject Plan{&Farm};
  TExpenseYearList Years{&Plan};
};

// One category record of a file's legacy layout: basis, previous basis (always here), value, and the twelve
// percentages alone when the version is 6407-6409.
void Field(TLegacyBytes& ABytes, int AVersion, float AValue) {
  // Six bytes: one for each basis and four for the value. At 6408 twelve floats follow, which
  // makes 54 bytes.
  ABytes.Byte(edTotal).Byte(edTotal).Single(AValue);
  if (AVersion > 6406 && AVersion <= 6409)
    for (int m = 1; m <= 12; ++m) ABytes.Single(0);
}

}  // namespace

// A year made by AddItem has no year number yet (0), and the categories checked here are all on
// edTotal, including Velveting, which a blank year would put on edModel.
TEST_F(ExpenseYearTest, NewYearHasItsCategories) {
  TExpenseYear& year = *static_cast<TExpenseYear*>(FYears.AddItem());
  EXPECT_EQ(year.GetYear(), 0);
  EXPECT_FLOAT_EQ(year.GetModel().GetNitrogen(), 2.14f);
  const struct {
    int index;
    const char* name;
    const char* caption;
    TExpModel model;
    const char* timing;
  } kCases[] = {{0, "Wages", "Wages", emNone, "Monthly"},
                {4, "Velveting", "Velveting", emVelvet, "Monthly"},
                {11, "FertExclN", "Fertiliser (Excl. N & Lime)", emNone, "Oct, Apr"},
                {13, "Lime", "Lime", emNone, "Oct, Apr"},
                {14, "Irrigation", "Irrigation Charges", emNone, "Custom"},
                {22, "Misc", "Other Expenses", emNone, "Monthly"},
                {24, "ACC", "ACC Levies", emNone, "Jul, Jan"},
                {25, "Rates", "Rates", emNone, "Jul, Oct, Jan, Apr"},
                {31, "Taxation", "Taxation", emNone, "Jul, Oct, Jan, Apr"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TExpenseField& field = *year.GetInternalField(c.index);
    // Five other children come before the categories, so category 13 (Lime) is child 18. Access by
    // child and by category must give the same object.
    EXPECT_EQ(year.GetChildName(5 + c.index), c.name);
    EXPECT_EQ(year.GetChild(5 + c.index), &field);
    EXPECT_EQ(field.GetCaption(), c.caption);
    EXPECT_EQ(field.GetModelState(), c.model);
    EXPECT_EQ(field.GetTiming().AsString(), c.timing);
    EXPECT_EQ(field.GetDenom(), edTotal);
  }
  const TExpenseTiming& irrigation = year.GetField(ecIrrigation).GetTiming();
  EXPECT_FLOAT_EQ(irrigation.GetPctByMonth(10), 15);
  EXPECT_FLOAT_EQ(irrigation.GetPctByMonth(3), 17);
  EXPECT_FLOAT_EQ(irrigation.GetPctByMonth(4), 0);
  // Categories run from 0 to 31. An index on either side of that gives null and does not throw.
  EXPECT_EQ(year.GetInternalField(32), nullptr);
  EXPECT_EQ(year.GetInternalField(-1), nullptr);
  EXPECT_EQ(year.GetCode(), '%');
}

// The code asked for, March 2020, has no effect while the list is empty: the year comes from the
// clock. Once that year exists, even a request for January 1990 returns it and adds no other.
TEST_F(ExpenseYearTest, NearestYearOnAnEmptyListIsANewBlankYear) {
  TExpenseYear* year = FYears.GetNearestByCode(202003);
  ASSERT_EQ(FYears.GetCount(), 1);
  EXPECT_EQ(year, FYears.GetYear(0));
  EXPECT_EQ(year->GetYear(), 2022);  // six months before 15 March 2023
  for (TExpenseCategory category : kModelCategories) EXPECT_EQ(year->GetField(category).GetDenom(), edModel);
  EXPECT_EQ(year->GetField(ecWages).GetDenom(), edTotal);
  EXPECT_EQ(FYears.GetNearestByCode(199001), year);
}

// The search starts at the year reached by going six months back from the clock and moves on past
// years already present. March 2023 gives 2022; with 2022 and 2023 taken, the answer is 2024.
TEST_F(ExpenseYearTest, NextAvailableYearStartsSixMonthsBack) {
  EXPECT_EQ(FYears.GetNextAvailableYear(), 2022);
  FYears.FindOrCreateByYear(2022);
  FYears.FindOrCreateByYear(2023);
  EXPECT_EQ(FYears.GetNextAvailableYear(), 2024);
  FClock.Set(45000.5 + 200);  // 1 October 2023
  // Index 1 is 2023, the second year created. Six months before 1 October is April 2023, so the
  // search now starts at 2023, which is free again.
  FYears.DeleteItem(1);
  EXPECT_EQ(FYears.GetNextAvailableYear(), 2023);
  // An existing year is handed back, not created twice. GetNextAvailableYear only reported 2023
  // without adding it, which is why 2023 does not exist below.
  EXPECT_EQ(FYears.FindOrCreateByYear(2022), FYears.GetYear(0));
  EXPECT_TRUE(FYears.GetYearExists(2022));
  EXPECT_FALSE(FYears.GetYearExists(2023));
}

// A code is the year times 100 plus the month. In region 1, 202003 falls in the year that began in
// July 2019, one away from both 2018 and 2020, so the first in the list wins. In region 11 it
// falls in 2020 exactly. For region 1, 201906 still belongs to 2018, while 201907 opens 2019.
TEST(ExpenseYearRegionTest, NearestYearByFinancialYear) {
  const struct {
    const char* name;
    uint8_t region;
    int first, second;
    int code;
    int want;
  } kCases[] = {{"tie goes to the first", 1, 2018, 2020, 202003, 2018},
                {"tie goes to the first, listed later", 1, 2020, 2018, 202003, 2020},
                {"UK calendar year", 11, 2018, 2020, 202003, 2020},
                {"July on a farm that is not UK", 1, 2018, 2019, 201907, 2019},
                {"July on a UK farm", 11, 2018, 2019, 201907, 2019},
                {"June before the financial year", 1, 2018, 2019, 201906, 2018}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own clock and farm, so the list holds just these two years in the order
    // given, which the tie cases depend on.
    TFakeClock clock(45000.5);
    TRegionYears farm(c.region);
    farm.Years.FindOrCreateByYear(c.first);
    farm.Years.FindOrCreateByYear(c.second);
    EXPECT_EQ(farm.Years.GetNearestByCode(c.code)->GetYear(), c.want);
  }
}

// A region 1 year spans two calendar years, so its name ends with the last two digits of the
// second: 2099 + 1 = 2100 gives "00". The two limits differ by one: year 1000 has a date range but
// no number in its name, and 999 has neither.
TEST(ExpenseYearRegionTest, NamesAndDateRanges) {
  const struct {
    uint8_t region;
    int year;
    const char* name;
    const char* range;
  } kCases[] = {{1, 2019, "Expenses 2019-20", "(Jul 2019 - Jun 2020)"},
                {11, 2019, "Expenses 2019", "(Jan-Dec 2019)"},
                {1, 2099, "Expenses 2099-00", "(Jul 2099 - Jun 2100)"},
                {1, 1000, "Expenses", "(Jul 1000 - Jun 1001)"},
                {1, 999, "Expenses", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeClock clock(45000.5);
    TRegionYears farm(c.region);
    TExpenseYear& year = *farm.Years.FindOrCreateByYear(c.year);
    EXPECT_EQ(year.GetName(), c.name);
    EXPECT_EQ(year.DateRangeAsString(), c.range);
  }
}

// Amounts on different bases are turned into dollars before they are added: the management wage is
// 0.5 * 100 SU = 50 and insurance 0.5 * 10 = 5. Cash expenses are 150 + 30 + 7 + 25 = 212.
// Depreciation of 11 makes 223, and lease, interest and taxation (3 + 4 + 2 = 9) make 232.
TEST_F(ExpenseYearTest, TotalsAndReportRows) {
  TFakeExpensePlan plan;
  plan.SU = 100;
  plan.Area = 10;
  TExpenseYear& year = *FYears.FindOrCreateByYear(2020);
  year.SetPlan(&plan);
  year.GetField(ecWages).SetTotal(100);
  year.GetField(ecMgtWage).SetPerSU(0.5f);
  year.GetField(ecHealth).SetTotal(30);
  year.GetField(ecAdmin).SetTotal(20);
  year.GetField(ecInsurance).SetPerHa(0.5f);
  year.GetField(ecMisc).SetTotal(7);
  year.GetField(ecDepreciation).SetTotal(11);
  year.GetField(ecLease).SetTotal(3);
  year.GetField(ecInterest).SetTotal(4);
  year.GetField(ecTaxation).SetTotal(2);
  // Rows number the 32 categories and the 10 totals together, from 0 to 41, so a row is not a
  // category index: Misc is category 22 but row 25.
  const struct {
    int row;
    const char* caption;
    float total;
  } kRows[] = {{0, "Wages", 100},
               {2, "Total Wages", 150},
               {6, "Total Stock", 30},
               {25, "Other Expenses", 7},
               {26, "Total Other Farm Working", 7},
               {31, "Total Standing Charges", 25},
               {32, "Total Cash Expenses", 212},
               {34, "Total Farm Expenses", 223},
               {40, "Total Other Expenses", 9},
               {41, "Total Expenses", 232}};
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.caption);
    const TExpenseField* field = year.GetReportField(202001, r.row);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetCaption(), r.caption);
    EXPECT_FLOAT_EQ(field->GetTotal(202001), r.total);
  }
  // A total row works its rates out from its dollars: 150 / 100 SU = 1.5 and 150 / 10 of area =
  // 15.
  const TExpenseField& wages = *year.GetReportField(202001, 2);
  EXPECT_TRUE(wages.GetIsTotal());
  EXPECT_FLOAT_EQ(wages.GetPerSU(202001), 1.5f);
  EXPECT_FLOAT_EQ(wages.GetPerHa(202001), 15);
  EXPECT_EQ(year.GetReportField(202001, 42), nullptr);
  EXPECT_EQ(year.GetReportField(202001, -1), nullptr);
  // A later request brings the total up to date.
  year.GetField(ecAdmin).SetTotal(40);
  // Admin went from 20 to 40, so 232 becomes 252.
  EXPECT_FLOAT_EQ(year.GetReportField(202001, 41)->GetTotal(202001), 252);
}

// A total row is worked out as it is read: reading one, even the first time, leaves the farm as saved.
TEST(ExpenseYearTotals, ReadingATotalRowChangesNothing) {
  TFakeClock clock(45000.5);
  TRegionYears farm(1);
  TExpenseYear& year = *farm.Years.FindOrCreateByYear(2020);
  year.GetField(ecWages).SetTotal(100);
  // The flag is set after the edits, so only the two reads that follow could lower it. Wages are
  // the only amount entered, which is why both rows show 100.
  farm.Farm.SetSaved(true);
  EXPECT_FLOAT_EQ(year.GetReportField(202001, 2)->GetTotal(202001), 100);  // "Total Wages"
  EXPECT_FLOAT_EQ(year.GetReportField(202001, 41)->GetTotal(202001), 100);  // "Total Expenses"
  EXPECT_TRUE(farm.Farm.GetSaved());
}

// A category on the model adds to its totals what its row shows: the model's whole year, not one month of it.
TEST_F(ExpenseYearTest, ACategoryOnTheModelAddsItsYearToTheTotals) {
  // Gives 1200 only for code 0 with unit -1, the question for the whole year, and 100 otherwise. A
  // total built from one month would come to 400 and not 1500.
  struct TYearAndMonth : TFakeExpensePlan {
    float GetModelHealth(int ACode, int AUnit) override { return ACode == 0 && AUnit == -1 ? 1200 : 100; }
  } plan;
  plan.SU = 100;
  plan.Area = 10;
  TExpenseYear& year = *FYears.FindOrCreateByYear(2020);
  year.SetPlan(&plan);
  year.GetField(ecHealth).SetDenom(edModel);
  year.GetField(ecShearing).SetTotal(300);
  const TExpenseField& stock = *year.GetReportField(202007, 6);
  ASSERT_EQ(stock.GetCaption(), "Total Stock");
  // 1200 from the model plus 300 for shearing. The rates below divide that by 10 of area and by
  // 100 SU.
  EXPECT_FLOAT_EQ(stock.GetTotal(202007), 1500);
  EXPECT_FLOAT_EQ(stock.GetPerHa(202007), 150);
  EXPECT_FLOAT_EQ(stock.GetPerSU(202007), 15);
}

// Either of two flags is enough to block deletion. The list's ClearInUseFlags lifts the in-use
// one; the system flag is set afterwards, so the last check shows it working alone.
TEST_F(ExpenseYearTest, InUseAndSystemYearsCannotBeDeleted) {
  TExpenseYear& year = *FYears.FindOrCreateByYear(2020);
  EXPECT_TRUE(year.GetCanDelete());
  year.SetInUse(true);
  EXPECT_FALSE(year.GetCanDelete());
  EXPECT_TRUE(year.GetIsInUse());
  FYears.ClearInUseFlags();
  EXPECT_TRUE(year.GetCanDelete());
  year.SetSystem(true);
  EXPECT_FALSE(year.GetCanDelete());
}

// With the model off, health, shearing and velveting go to a per-SU basis and the other seven to a
// per-hectare one, while the basis left behind is kept as the last one. Switching back swaps the
// two: Grazing returns to edModel and remembers edPerHa.
TEST_F(ExpenseYearTest, ModelFlags) {
  TExpenseYear& year = *FYears.AddBlankYear();
  year.SetModelFlags(false);
  for (TExpenseCategory category : kModelCategories) {
    SCOPED_TRACE(category);
    const bool perSU = category == ecHealth || category == ecShearing || category == ecVelveting;
    EXPECT_EQ(year.GetField(category).GetDenom(), perSU ? edPerSU : edPerHa);
    EXPECT_EQ(year.GetField(category).GetLastDenom(), edModel);
  }
  year.SetModelFlags(true);
  EXPECT_EQ(year.GetField(ecGrazing).GetDenom(), edModel);
  EXPECT_EQ(year.GetField(ecGrazing).GetLastDenom(), edPerHa);
}

// The default year takes the next free number: the clock gives 2022, which is taken, so it becomes
// 2023. Unlike a blank year it comes with figures, such as 50 per SU for the management wage.
TEST_F(ExpenseYearTest, DefaultYearOneAndSorting) {
  FYears.FindOrCreateByYear(2022);
  TExpenseYear& year = *FYears.AddDefaultYear1();
  EXPECT_EQ(year.GetYear(), 2023);
  EXPECT_EQ(year.GetField(ecMgtWage).GetDenom(), edPerSU);
  EXPECT_FLOAT_EQ(year.GetField(ecMgtWage).GetValue(), 50);
  EXPECT_EQ(year.GetField(ecDepreciation).GetDenom(), edPerHa);
  EXPECT_FLOAT_EQ(year.GetField(ecDepreciation).GetValue(), 350);
  EXPECT_EQ(year.GetField(ecACC).GetDenom(), edPerSU);
  EXPECT_EQ(year.GetField(ecHealth).GetDenom(), edModel);
  FYears.FindOrCreateByYear(2010);
  // 2010 was added last and moves to the front. GetYear takes a list position, so 2010, 2022 and
  // 2023 now sit at 0 to 2, and position 3 throws.
  FYears.SortByYear();
  EXPECT_EQ(FYears.GetYear(0)->GetYear(), 2010);
  EXPECT_EQ(FYears.GetYear(2)->GetYear(), 2023);
  EXPECT_THROW(FYears.GetYear(3), std::out_of_range);
}

// Builds a 6408 record by hand: 31 categories with the values 1 to 31, as Lime has no place in it,
// and 10 totals among them. The totals hold 999, so a total taken for a category would show up in
// the loop at the end.
TEST_F(ExpenseYearTest, Version6408RecordHoldsGroupTotals) {
  constexpr int kVersion = 6408;
  TLegacyBytes bytes;
  bytes.Text("Y").Bool(true);
  float value = 1;
  // The value goes up by one for each category and is left alone by a total, so the final loop can
  // count in the same way.
  const auto fields = [&](int ACount) {
    for (int i = 0; i < ACount; ++i) Field(bytes, kVersion, value++);
  };
  const auto total = [&] { Field(bytes, kVersion, 999); };
  fields(2);  // wages
  total();
  fields(3);  // stock
  total();
  fields(5);  // Conservation ... Regrassing
  total();
  fields(1);  // Grazing
  total();
  fields(2);  // FertExclN, Nitrogen
  total();
  fields(8);  // Irrigation ... Electricity
  total();
  fields(4);  // standing
  total();
  fields(1);  // Depreciation
  total();
  fields(5);  // Lease, Interest, Principal, Drawings, Taxation
  total();
  total();
  TMemoryStream stream = bytes.Stream();
  TStreamVersionGuard version(kVersion);
  TExpenseYear& year = *static_cast<TExpenseYear*>(FYears.AddItem());
  // Both are set beforehand to show what a read does with figures the record lacks: nitrogen goes
  // back to its starting 2.14, while Lime keeps its 55.
  year.GetModel().SetNitrogen(9);
  year.GetField(ecLime).SetTotal(55);
  year.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0U);
  EXPECT_TRUE(year.GetSystem());
  // The record holds no year number, so the year comes from the clock.
  EXPECT_EQ(year.GetYear(), 2022);
  EXPECT_FLOAT_EQ(year.GetModel().GetNitrogen(), 2.14f);
  EXPECT_FLOAT_EQ(year.GetField(ecLime).GetValue(), 55);
  float want = 1;
  // The record's order is not that of the category indexes: Misc stands at position 19 here,
  // counting from 0, but is category 22.
  for (TExpenseCategory category : kLegacyOrder) {
    if (category == ecLime) continue;
    EXPECT_FLOAT_EQ(year.GetField(category).GetValue(), want++) << category;
  }
}

// Puts one empty field after a year in the current layout and reads the same bytes at two
// versions. At 6410 the read takes the extra field as a total and uses the stream up. At 6412 it
// stops after the last category and leaves the field's 6 + 53 = 59 bytes. The year comes out the
// same both times.
TEST_F(ExpenseYearTest, TrailingTotalOfVersions6409To6411) {
  TExpenseYear& source = *FYears.FindOrCreateByYear(2021);
  source.GetModel().SetRegrass(700);
  // Each category holds its own index, so a read that slipped by one field would give wrong
  // values.
  for (int i = 0; i < TExpenseYear::kInternalCount; ++i) source.GetInternalField(i)->SetTotal(static_cast<float>(i));
  TMemoryStream current;
  source.WriteStream(current);
  const struct {
    int version;
    size_t left;
  } kCases[] = {{6410, 0}, {6412, 6 + 53}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TLegacyBytes bytes;
    bytes.Append(current);
    TMemoryStream total;
    TExpenseField(nullptr).WriteStream(total);
    bytes.Append(total);
    TMemoryStream stream = bytes.Stream();
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TExpenseYear& read = *static_cast<TExpenseYear*>(FYears.AddItem());
    read.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), c.left);
    EXPECT_EQ(read.GetYear(), 2021);
    EXPECT_FLOAT_EQ(read.GetModel().GetRegrass(), 700);
    for (int i = 0; i < TExpenseYear::kInternalCount; ++i)
      EXPECT_FLOAT_EQ(read.GetInternalField(i)->GetValue(), static_cast<float>(i)) << i;
  }
}

TEST_F(ExpenseYearTest, Layout6371ReadsBackAt6371) {
  TExpenseYear& source = *FYears.FindOrCreateByYear(2021);
  source.SetName("Y");
  // Values start at 1, so that no stored category holds 0, the value expected of the four that
  // this layout leaves out.
  for (int i = 0; i < TExpenseYear::kInternalCount; ++i) source.GetInternalField(i)->SetTotal(static_cast<float>(i + 1));
  TMemoryStream stream;
  {
    // The guard ends with its block, so it shapes the write alone. The read below goes by the
    // version guard instead.
    TLegacyLayoutGuard layout(true, false, false);
    source.WriteStream(stream);
  }
  // Name, System, 28 categories and 10 empty totals, without timings.
  EXPECT_EQ(stream.Size(), 4U + 1 + 1 + 38 * 6);
  stream.SetPosition(0);
  TStreamVersionGuard version(6371);
  TExpenseYear& read = *static_cast<TExpenseYear*>(FYears.AddItem());
  read.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0U);
  for (TExpenseCategory category : kLegacyOrder) {
    SCOPED_TRACE(category);
    const bool held = category != ecLime && category != ecPrincipal && category != ecDrawings && category != ecTaxation;
    EXPECT_FLOAT_EQ(read.GetField(category).GetValue(), held ? static_cast<float>(category + 1) : 0.0f);
  }
}

TEST_F(ExpenseYearTest, TaggedAndJSONRoundTrips) {
  TExpenseYear& source = *FYears.FindOrCreateByYear(2019);
  source.GetModel().GetHealth().SetByIndex(4, 6.5f);
  source.GetField(ecFuel).SetPerHa(21.7f);
  source.GetField(ecFuel).GetTiming().SetFrequency(efQuarter);
  source.SetSystem(true);
  // LifetimeID is child 4 but has the ID 99, outside the sequence. The categories after it
  // therefore have IDs one below their position: child 5 has 4, and child 36, the last category,
  // has 35.
  EXPECT_EQ(source.GetChildID(4), 99);
  EXPECT_EQ(source.GetChildName(4), "LifetimeID");
  EXPECT_EQ(source.GetChildID(5), 4);
  EXPECT_EQ(source.GetChildID(36), 35);
  EXPECT_EQ(source.GetChildID(3), 3);
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form);
    TMemoryStream stream;
    if (form == 0)
      source.WriteStream2(stream);
    else
      source.WriteJSON(stream, "", "", "", "");
    stream.SetPosition(0);
    TExpenseYear& copy = *static_cast<TExpenseYear*>(FYears.AddItem());
    if (form == 0)
      copy.ReadStream2(stream);
    else
      copy.ReadJSON(stream);
    EXPECT_EQ(copy.GetYear(), 2019);
    EXPECT_TRUE(copy.GetSystem());
    EXPECT_FLOAT_EQ(copy.GetModel().GetHealth().GetByIndex(4), 6.5f);
    EXPECT_EQ(copy.GetField(ecFuel).GetDenom(), edPerHa);
    EXPECT_FLOAT_EQ(copy.GetField(ecFuel).GetValue(), 21.7f);
    EXPECT_EQ(copy.GetField(ecFuel).GetTiming().GetFrequency(), efQuarter);
    // The identity travels in both of these forms, so the copy ends with the source's GUID.
    EXPECT_EQ(copy.GetLifetimeID().GetGUID()->GetAsString(), source.GetLifetimeID().GetGUID()->GetAsString());
  }
}

// The WriteStream form brings no identity with it. A year read from it must end unassigned and not
// keep the idsInternal status it was created with.
TEST_F(ExpenseYearTest, EveryReadClearsTheIdentityFirst) {
  TExpenseYear& year = *FYears.FindOrCreateByYear(2019);
  TMemoryStream legacy;
  year.WriteStream(legacy);
  legacy.SetPosition(0);
  TExpenseYear& read = *static_cast<TExpenseYear*>(FYears.AddItem());
  EXPECT_EQ(read.GetLifetimeID().GetStatus(), idsInternal);
  read.ReadStream(legacy);
  EXPECT_EQ(read.GetLifetimeID().GetStatus(), idsUnassigned);
}

// A read makes a year without the irrigation timing's custom percentages when the stored year holds that timing,
// which replaces them; a year that leaves the category or its timing out, as an older or hand-made file may, still
// gets the percentages of a new year. Either way the read year ends as a new year read, down to the stored bytes.
TEST_F(ExpenseYearTest, AStoredYearTakesTheIrrigationPercentagesOnlyWhenItLeavesTheTimingOut) {
  TExpenseYear& source = *FYears.FindOrCreateByYear(2019);
  TExpenseField& irrigation = source.GetField(ecIrrigation);
  TExpenseTiming& timing = irrigation.GetTiming();
  // 40 and 60 differ from a new year's 15 in October and 17 in January, so each percentage read
  // back tells whether it was stored or supplied.
  timing.SetPctByMonth(10, 40);
  timing.SetPctByMonth(1, 60);
  for (int m : {11, 12, 2, 3}) timing.SetPctByMonth(m, 0);
  irrigation.SetTotal(900);
  // The categories are the last kInternalCount children, so counting from the end finds irrigation
  // however many children come before them. The assert below confirms the position.
  const int irrigationID = source.GetChildID(source.GetChildCount() - TExpenseYear::kInternalCount + ecIrrigation);
  ASSERT_EQ(source.GetChild(source.GetChildCount() - TExpenseYear::kInternalCount + ecIrrigation), &irrigation);
  constexpr int kTimingID = 3, kListID = 2 + TExpenseTiming::kMonths;
  ASSERT_EQ(irrigation.GetChild(kTimingID), &timing);
  // Writes the year with only its irrigation part changed. The outer call drops nothing and leaves
  // that child to the lambda, which writes the field without the IDs in ADropped and, when AInner
  // is given, lets AWriteInner write that inner child.
  const auto writeIrrigation = [&](TMemoryStream& AStream, std::vector<int> ADropped, int AInner = -1,
                                   const std::function<void(TMemoryStream&)>& AWriteInner = nullptr) {
    WriteTaggedWithout(AStream, source, {}, irrigationID, [&](TMemoryStream& AField) {
      WriteTaggedWithout(AField, irrigation, ADropped, AInner, AWriteInner);
    });
  };
  const struct {
    const char* Case;
    std::function<void(TMemoryStream&)> Write;
    bool Held;
    float October, January, March;  // the read percentages
  } kCases[] = {
      {"whole", [&](TMemoryStream& AStream) { source.WriteStream2(AStream); }, true, 40, 60, 0},
      {"no irrigation category", [&](TMemoryStream& AStream) { WriteTaggedWithout(AStream, source, {irrigationID}); },
       false, 15, 17, 17},
      {"category without its timing", [&](TMemoryStream& AStream) { writeIrrigation(AStream, {kTimingID}); }, false,
       15, 17, 17},
      {"timing without its list",
       [&](TMemoryStream& AStream) {
         // The first write is done for its side effect and its bytes are thrown away. The timing
         // itself is still stored, only without its list, so Held is true and 40 and 60 still come
         // through.
         writeIrrigation(AStream, {}, kTimingID, [&](TMemoryStream& ATiming) {
           timing.WriteStream2(ATiming);  // fills the carriers from the list first
           ATiming.Clear();
           WriteTaggedWithout(ATiming, timing, {kListID});
         });
       },
       true, 40, 60, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Case);
    TMemoryStream form;
    c.Write(form);
    // The probe only answers whether the form holds the timing. It must leave the position at 0,
    // so that the same stream can be read afterwards.
    TExpenseYear probe(nullptr, TExpenseYear::TToBeRead());
    form.SetPosition(0);
    EXPECT_EQ(probe.HoldsIrrigationTiming(form), c.Held);
    EXPECT_EQ(form.Position(), 0u);
    TMemoryStream stored = AsOneItemList(form);
    TExpenseYearList copy(&FPlan);
    copy.ReadStream2(stored);
    EXPECT_EQ(stored.Remaining(), 0u);
    ASSERT_EQ(copy.GetCount(), 1);
    const TExpenseYear& read = *copy.GetYear(0);
    const TExpenseTiming& readTiming = read.GetField(ecIrrigation).GetTiming();
    EXPECT_EQ(readTiming.GetFrequency(), efCustom);
    EXPECT_FLOAT_EQ(readTiming.GetPctByMonth(10), c.October);
    EXPECT_FLOAT_EQ(readTiming.GetPctByMonth(1), c.January);
    EXPECT_FLOAT_EQ(readTiming.GetPctByMonth(3), c.March);
    EXPECT_FLOAT_EQ(readTiming.GetPctByMonth(4), 0);
    EXPECT_EQ(read.GetYear(), 2019);
    // The reference takes the plain route: a year made by AddItem reads the same form directly.
    // Equal bytes show that a year read through the list ends up no different.
    TExpenseYear& reference = *static_cast<TExpenseYear*>(FYears.AddItem());
    form.SetPosition(0);
    reference.ReadStream2(form);
    EXPECT_EQ(StoredBytes(read), StoredBytes(reference));
  }

  // A timing stored as a quarterly one holds an empty list: the read year has no percentages.
  timing.SetFrequency(efQuarter);
  TMemoryStream quarterly;
  // A stored list starts with its item count, so this 1 lets the single year that follows be read
  // as a list.
  TUndoObject::WriteInt(quarterly, 1);
  source.WriteStream2(quarterly);
  quarterly.SetPosition(0);
  TExpenseYearList copy(&FPlan);
  copy.ReadStream2(quarterly);
  const TExpenseTiming& readTiming = copy.GetYear(0)->GetField(ecIrrigation).GetTiming();
  EXPECT_EQ(readTiming.GetFrequency(), efQuarter);
  for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(readTiming.GetPctByMonth(m), 0) << m;

  // A form cut short cannot be walked: no, and the position is kept.
  TMemoryStream whole;
  source.WriteStream2(whole);
  TMemoryStream cut(std::vector<uint8_t>(whole.Bytes().begin(), whole.Bytes().begin() + 40));
  TExpenseYear probe(nullptr, TExpenseYear::TToBeRead());
  EXPECT_FALSE(probe.HoldsIrrigationTiming(cut));
  EXPECT_EQ(cut.Position(), 0u);
}
