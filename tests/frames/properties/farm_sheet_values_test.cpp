// What the farm's and the enterprise's property pages show and do, without their widgets: the list tables, the month
// texts, the read-only rules and the edits of start month, start year, farm class, schedule and the current and
// capital-value months.
#include "frames/properties/farm_sheet_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "common/persist/memory_stream.h"
#include "common/series/monthly_string.h"
#include "frames/properties/enterprise_sheet_values.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/finance/price.h"
#include "model/finance/price_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/period_list.h"
#include "model/periods/period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/livestock_species.h"
#include "property_scene.h"

namespace {

using namespace farm_sheet;

// gtest builds a new fixture for each test, so every test starts from its own scene and no edit
// leaks into the next. The helpers return references into that one farm, so a change made through
// the page functions shows at once in what the helpers return.
class FarmSheetValuesTest : public ::testing::Test {
protected:
  TUndoLog& Log() { return S.Env.UndoLog(); }
  TMonthRange& Run() { return S.Farm.GetCalendar().GetRun(); }
  TMonthRange& Display() { return S.Farm.GetCalendar().GetDisplay(); }
  TEnterprise& Enterprise(int AIndex) { return *S.Plan().GetEnterprises().GetEnterprise(AIndex); }
  TPriceList& Schedules() { return S.Farm.GetSchedules(); }
  // The range is turned into its streamed bytes, so two states can be compared in everything the
  // stream holds, not just in start month and length.
  std::string RunStream() {
    TMemoryStream stream;
    Run().WriteStream2(stream);
    return {stream.Bytes().begin(), stream.Bytes().end()};
  }
  // Every plan's land periods marked filled, so that a touch shows.
  void MarkPlansIntact() {
    // All the farm's plans are marked, not just the current one, because the edits under test have
    // to reach each of them.
    for (int i = 0; i < S.Farm.GetPlans().GetCount(); ++i)
      S.Farm.GetPlans().GetPlan(i)->GetLandPeriods()->GetAllUnits()->SetIntact(true);
  }
  // True as soon as one plan still carries the mark. A false result after MarkPlansIntact
  // therefore means that every plan was touched. It would also be false for a farm without plans.
  bool AnyPlanIntact() {
    for (int i = 0; i < S.Farm.GetPlans().GetCount(); ++i)
      if (S.Farm.GetPlans().GetPlan(i)->GetLandPeriods()->GetAllUnits()->GetIntact()) return true;
    return false;
  }

  TPropertyScene S;
};

// The order of the list is not the order of the stored numbers: item 1 is stored as 2, while item
// 4 is stored as 1. Saving the list index directly would give the farm another class, so both
// directions are checked for each row.
TEST_F(FarmSheetValuesTest, FarmClassItemsMapToTheStoredClasses) {
  const struct {
    int Index;
    const char* Caption;
    int Stored;
  } kCases[] = {{0, "", 0},
                {1, "NI Intensive Finishing", 2},
                {2, "NI Hard Hill Country", 3},
                {3, "NI Hill Country", 4},
                {4, "SI Finishing Breeding", 1},
                {5, "SI Intensive Finishing", 5},
                {6, "SI High Country", 6},
                {7, "SI Hill Country", 7},
                {8, "SI Mixed Finishing", 8}};
  const std::vector<std::string> items = FarmClassItems();
  // An ASSERT, because the loop below indexes items without a bounds check and would read past the
  // end of a shorter list.
  ASSERT_EQ(items.size(), std::size(kCases));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Index);
    EXPECT_EQ(items[static_cast<size_t>(c.Index)], c.Caption);
    EXPECT_EQ(FarmClassStored(c.Index), c.Stored);
    EXPECT_EQ(FarmClassIndex(c.Stored), c.Index);
  }
  // 9 is one past the end in both directions. The answer is -1 and not 0, since 0 is the valid
  // blank item.
  EXPECT_EQ(FarmClassStored(9), -1);
  EXPECT_EQ(FarmClassIndex(9), -1);
}

// A new class takes the farm's prices again; the same class again does not.
TEST_F(FarmSheetValuesTest, ChoosingAFarmClassUpdatesPricesOnlyWhenItChanges) {
  S.Cloud.HasModel = true;
  // Stored class 1 is list item 4, so the later choice of item 1 is a real change. If the index
  // were taken for the stored value, the two would look the same and no price update would follow.
  S.Farm.SetFarmClass(1);
  EXPECT_EQ(FarmClassIndex(S.Farm.GetFarmClass()), 4);
  // The argument is a list index: item 1 stores class 2. The result tells the caller whether
  // anything changed.
  EXPECT_TRUE(ChooseFarmClass(S.Farm, 1));
  EXPECT_EQ(S.Farm.GetFarmClass(), 2);
  EXPECT_EQ(S.Cloud.PriceUpdates, 1);
  EXPECT_FALSE(ChooseFarmClass(S.Farm, 1));
  // Index 12 is past the end of the list. It is refused like an unchanged choice, so the -1 of a
  // failed lookup never reaches the farm.
  EXPECT_FALSE(ChooseFarmClass(S.Farm, 12));
  EXPECT_EQ(S.Farm.GetFarmClass(), 2);
  EXPECT_EQ(S.Cloud.PriceUpdates, 1);
}

TEST_F(FarmSheetValuesTest, CapitalValueItemsByCountry) {
  const std::vector<std::string> uk = CapValItems(true);
  EXPECT_EQ(uk, (std::vector<std::string>{"Use Tax Values", "Use Store Prices", "Use Store Prices (fixed month)",
                                          "Set to Zero", "Market Value %"}));
  EXPECT_EQ(CapValItems(false).size(), 4u);
  // The methods in list order. cmDefra comes last, so the shorter list outside the UK is the same
  // list without its end and the first four indexes mean the same in both.
  const TCapValMethod kOrder[] = {cmTax, cmStore, cmStoreFixed, cmZero, cmDefra};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CapValIndex(kOrder[i]), i);
    // Reset on each pass, so that a value left by the previous index cannot satisfy the check.
    TCapValMethod method = cmZero;
    ASSERT_TRUE(CapValMethodAt(i, true, method));
    EXPECT_EQ(method, kOrder[i]);
    // Index 4 is the one that differs by country: 4 < 4 is false, so it must be refused when the
    // flag is false, while 0 to 3 are accepted.
    EXPECT_EQ(CapValMethodAt(i, false, method), i < 4);
  }
  TCapValMethod method = cmZero;
  // A refused index leaves the output argument as it was, so a caller may keep its old method in
  // it.
  EXPECT_FALSE(CapValMethodAt(-1, true, method));
  EXPECT_EQ(method, cmZero);
}

// year = code div 100, month = the rest; the steps roll the year over.
TEST_F(FarmSheetValuesTest, CapitalValueMonthTextAndSteps) {
  // 202312 div 100 gives 2023 and the rest 12 gives December.
  EXPECT_EQ(CapValMonthText(202312), "December 2023");
  EXPECT_EQ(CapValMonthText(202401), "January 2024");
  EXPECT_EQ(CapValMonthText(0), "");
  // The rest is 13, outside 1 to 12, so the text is empty rather than a wrong month or a read past
  // the names.
  EXPECT_EQ(CapValMonthText(202313), "");
  TPlan& plan = S.Plan();
  plan.SetCapValMethod(cmStoreFixed);
  plan.SetCapValMonthCode(202312);
  // Plain addition would give 202313. The step has to carry into the year and give 202401, and the
  // step down has to borrow it back to 202312.
  StepCapValMonth(plan, true);
  EXPECT_EQ(plan.GetCapValMonthCode(), 202401);
  StepCapValMonth(plan, false);
  EXPECT_EQ(plan.GetCapValMonthCode(), 202312);
}

TEST_F(FarmSheetValuesTest, MonthNamesStartAtTheDisplayStart) {
  // Item i is calendar month (7 - 1 + i) mod 12 + 1. Item 5 gives 12, December, and item 6 wraps
  // round to 1, January.
  const std::vector<std::string> names = StartMonthNames(7);
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names[0], "July");
  EXPECT_EQ(names[2], "September");
  EXPECT_EQ(names[5], "December");
  EXPECT_EQ(names[6], "January");
  EXPECT_EQ(names[11], "June");
  EXPECT_EQ(StartMonthNames(1)[11], "December");
  EXPECT_EQ(CurrentMonthText(0), "<none>");
  EXPECT_EQ(CurrentMonthText(202507), "July 25");
  // The year is cut to two digits and keeps its leading zero: 200903 gives 09, not 9.
  EXPECT_EQ(CurrentMonthText(200903), "March 09");
}

// Start Month is locked by stock outside diagnostic mode; Start Year is not. Either is locked by a display range
// that starts in another month than the run, and by the page's lock.
TEST_F(FarmSheetValuesTest, StartMonthAndYearReadOnlyRules) {
  // The premise of the next check: without stock the month would not be locked outside diagnostic
  // mode, and the result would say nothing about the rule.
  ASSERT_TRUE(S.Plan().GetAnyStock(-1));
  // The first flag is the page's lock, the second diagnostic mode. With both set, the page's lock
  // wins, as the third check shows.
  EXPECT_TRUE(StartMonthReadOnly(S.Farm, false, false));
  EXPECT_FALSE(StartMonthReadOnly(S.Farm, false, true));
  EXPECT_TRUE(StartMonthReadOnly(S.Farm, true, true));
  EXPECT_FALSE(StartYearReadOnly(S.Farm, false));
  EXPECT_TRUE(StartYearReadOnly(S.Farm, true));
  // The display now starts in August and the run still in July. This mismatch locks the month even
  // in diagnostic mode, and locks the year, which stock alone did not.
  Display().SetStart1Code(202508);
  EXPECT_TRUE(StartMonthReadOnly(S.Farm, false, true));
  EXPECT_TRUE(StartYearReadOnly(S.Farm, false));
}

// September of a July display: the run starts two months later with its length, one undo entry, prices taken again;
// undoing to the entry gives the run range back as it was, byte for byte.
TEST_F(FarmSheetValuesTest, StartMonthShiftsTheRunAndUndoesWhole) {
  S.Cloud.HasModel = true;
  const std::string before = RunStream();
  const int entries = Log().GetCount();
  // Item 0 is the display's own first month, July, where the run already starts. Choosing it must
  // leave no undo entry and fetch no prices.
  ChangeStartMonth(S.Farm, 0);
  EXPECT_EQ(Log().GetCount(), entries);
  EXPECT_EQ(S.Cloud.PriceUpdates, 0);

  // The clock is moved before and after the mark is read, so the mark lies clearly between what
  // was logged earlier and the entry of the change. With equal times, undoing to the mark could
  // not tell the two apart.
  S.Clock.AdvanceSeconds(10);
  const double mark = S.Clock.Now();
  S.Clock.AdvanceSeconds(1);
  ChangeStartMonth(S.Farm, 2);
  ASSERT_EQ(Log().GetCount(), entries + 1);
  // entries is the count from before the change, so it is also the index of the newly added entry.
  EXPECT_EQ(Log().GetItem(entries)->Element(), "Start Month");
  // July plus two months is September 2025. The end moves along with the start, which keeps the
  // length at 12.
  EXPECT_EQ(Run().GetStart1Code(), 202509);
  EXPECT_EQ(Run().GetCount(), 12);
  EXPECT_EQ(S.Cloud.PriceUpdates, 1);

  S.Clock.AdvanceSeconds(10);
  S.Farm.Undo(mark);
  EXPECT_EQ(Run().GetStart1Code(), 202507);
  EXPECT_EQ(RunStream(), before);
}

// The same year touches every plan and records nothing; two years on moves the ranges, the plans and the target.
TEST_F(FarmSheetValuesTest, StartYearMovesEverythingByWholeYears) {
  S.Cloud.HasModel = true;
  const int entries = Log().GetCount();
  MarkPlansIntact();
  // 2025 is the year the run already starts in. The plans still lose their mark, although nothing
  // is logged and no prices are fetched.
  ChangeStartYear(S.Farm, 2025);
  EXPECT_EQ(Log().GetCount(), entries);
  EXPECT_FALSE(AnyPlanIntact());
  EXPECT_EQ(S.Cloud.PriceUpdates, 0);

  TMob& ewes = *Enterprise(0).GetMobs().GetMob(0);
  // Dated in the old range on purpose: a shift of two years must carry the name from 202603 to
  // 202803.
  ewes.GetNames().SetByCode(202603, "Older ewes");
  ChangeStartYear(S.Farm, 2027);
  ASSERT_EQ(Log().GetCount(), entries + 1);
  EXPECT_EQ(Log().GetItem(entries)->Element(), "Start Year");
  // The year moves from 2025 to 2027 and the month stays 07, for the run and the display alike. If
  // just one of them moved, the two ranges would no longer match.
  EXPECT_EQ(Run().GetStart1Code(), 202707);
  EXPECT_EQ(Display().GetStart1Code(), 202707);
  EXPECT_EQ(Run().GetCount(), 12);
  EXPECT_EQ(ewes.GetNames().GetByCode(202803), "Older ewes");  // the plan's dated data moved with it
  EXPECT_EQ(S.Cloud.PriceUpdates, 1);
}

// Diagnostic mode's steps of the current month start from the run's first month when there is none.
TEST_F(FarmSheetValuesTest, CurrentMonthStepsFromTheRunStart) {
  TCalendar& cal = S.Farm.GetCalendar();
  cal.SetMonitoring(true);
  ASSERT_FALSE(cal.GetCurrentIsNull());
  // Code 0 stands for no current month. It is cleared after monitoring is switched on, since by
  // then a current month is there.
  cal.SetCurrent1Code(0);
  MarkPlansIntact();
  // The first step lands on the run's first month itself, 202507, not on the month after it. The
  // second step is the first to move on.
  StepCurrentMonth(S.Farm, true);
  EXPECT_EQ(cal.GetCurrent1Code(), 202507);
  EXPECT_FALSE(AnyPlanIntact());
  StepCurrentMonth(S.Farm, true);
  EXPECT_EQ(cal.GetCurrent1Code(), 202508);
  // Two steps back from 202508 give 202506, a month before the run starts, so the steps are not
  // held inside the run.
  StepCurrentMonth(S.Farm, false);
  StepCurrentMonth(S.Farm, false);
  EXPECT_EQ(cal.GetCurrent1Code(), 202506);
}

// Enterprises on different price sets: "(multiple)" is appended and selected, and choosing it sets nothing.
TEST_F(FarmSheetValuesTest, FarmScheduleOfEnterprisesOnDifferentSets) {
  while (Schedules().GetCount() < 2) Schedules().AddItem();
  // Two different sets are needed for the mixed state, so the loop above first fills the list up
  // to two.
  TPrice* first = Schedules().GetPrice(0);
  TPrice* second = Schedules().GetPrice(1);
  Enterprise(0).SetSchedule(first);
  Enterprise(1).SetSchedule(second);
  const TScheduleItems items = FarmScheduleItems(S.Farm, S.Plan());
  ASSERT_EQ(items.Items.size(), static_cast<size_t>(Schedules().GetCount()) + 1);
  EXPECT_EQ(items.Items.back(), "(multiple)");
  EXPECT_EQ(items.Selected, static_cast<int>(items.Items.size()) - 1);
  EXPECT_EQ(items.LocalCopy, "");

  // The selected item stands one place after the last price set, so its index matches no set.
  // Treating it as one would read past the list or overwrite both enterprises.
  ChooseFarmSchedule(S.Farm, S.Plan(), items.Selected, items.Items.back());
  EXPECT_EQ(Enterprise(0).GetSchedule(), first);
  EXPECT_EQ(Enterprise(1).GetSchedule(), second);

  ChooseFarmSchedule(S.Farm, S.Plan(), 1, items.Items[1]);
  EXPECT_EQ(Enterprise(0).GetSchedule(), second);
  EXPECT_EQ(Enterprise(1).GetSchedule(), second);
  // With both enterprises on one set the extra item is gone and the list is as long as the price
  // list again.
  const TScheduleItems shared = FarmScheduleItems(S.Farm, S.Plan());
  EXPECT_EQ(shared.Selected, 1);
  EXPECT_EQ(shared.Items.size(), static_cast<size_t>(Schedules().GetCount()));
}

// The local-copy item adds one price set made from the automatic one, not automatic itself.
TEST_F(FarmSheetValuesTest, LocalCopyOfTheAutomaticPrices) {
  Schedules().EnsureAutoPriceExists();
  const TPrice* autoPrices = Schedules().GetAutoPrices();
  ASSERT_NE(autoPrices, nullptr);
  // Counted after the automatic set was made sure of, so that the one added later can be told from
  // it.
  const int count = Schedules().GetCount();
  const TScheduleItems items = FarmScheduleItems(S.Farm, S.Plan());
  EXPECT_EQ(items.LocalCopy, "<Local copy of " + autoPrices->GetName() + ">");
  // The item's place is looked up by its text, so the test does not depend on where the farm's
  // list puts it.
  const auto at = std::find(items.Items.begin(), items.Items.end(), items.LocalCopy);
  ASSERT_NE(at, items.Items.end());
  ChooseFarmSchedule(S.Farm, S.Plan(), static_cast<int>(at - items.Items.begin()), items.LocalCopy);
  ASSERT_EQ(Schedules().GetCount(), count + 1);
  // The new set is appended, so the old count is its index.
  TPrice* copy = Schedules().GetPrice(count);
  EXPECT_FALSE(copy->GetAuto());
  EXPECT_EQ(Enterprise(0).GetSchedule(), copy);
  EXPECT_EQ(Enterprise(1).GetSchedule(), copy);

  // The enterprise page's list makes its own copy for the one enterprise.
  const TScheduleItems own = enterprise_sheet::ScheduleItems(Enterprise(1));
  EXPECT_EQ(own.Selected, count);
  EXPECT_EQ(own.Items.back(), own.LocalCopy);
  enterprise_sheet::ChooseSchedule(Enterprise(1), static_cast<int>(own.Items.size()) - 1, own.LocalCopy);
  ASSERT_EQ(Schedules().GetCount(), count + 2);
  EXPECT_EQ(Enterprise(1).GetSchedule(), Schedules().GetPrice(count + 1));
  // A copy made on one enterprise's page leaves the other enterprise on the farm's shared copy.
  EXPECT_EQ(Enterprise(0).GetSchedule(), copy);
  enterprise_sheet::ChooseSchedule(Enterprise(1), 0, own.Items[0]);
  EXPECT_EQ(Enterprise(1).GetSchedule(), Schedules().GetPrice(0));
}

TEST(EnterpriseSheetValues, CategoryItemsMapToTheStoredCategories) {
  using namespace enterprise_sheet;
  // Sheep have six items and beef seven, because beef splits finishing into prime and bull. From
  // item 3 on, the same index therefore means different categories for the two species.
  EXPECT_EQ(CategoryItems(spSheep), (std::vector<std::string>{"<unassigned>", "Breeding", "Finishing",
                                                              "Breeding/Finishing", "Grazers/Contract", "Stud"}));
  EXPECT_EQ(CategoryItems(spBeef),
            (std::vector<std::string>{"<unassigned>", "Breeding", "Finishing Prime", "Finishing Bull",
                                      "Breeding/Finishing", "Grazers/Contract", "Stud"}));
  const struct {
    TSpecies Species;
    int Stored;
    int Index;
  } kCases[] = {{spBeef, 6, 3}, {spBeef, 3, 4}, {spBeef, 5, 6}, {spBeef, 2, 2}, {spSheep, 3, 3},
                {spDeer, 5, 5}, {spSheep, 6, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.Species) + "/" + std::to_string(c.Stored));
    EXPECT_EQ(CategoryIndex(c.Stored, c.Species), c.Index);
    if (c.Index >= 0) {
      EXPECT_EQ(CategoryStored(c.Index, c.Species), c.Stored);
    }
  }
  // The sheep list ends at index 5, so 6 is refused although it is valid for beef.
  EXPECT_EQ(CategoryStored(6, spSheep), -1);
}

TEST(EnterpriseSheetValues, CategoryExplanationsSayFlockForSheep) {
  using namespace enterprise_sheet;
  EXPECT_EQ(CategoryExplanation(3, spSheep), "A significant amount of animals are bought into a breeding flock and traded.");
  EXPECT_EQ(CategoryExplanation(3, spBeef), "A significant amount of animals are bought into a breeding herd and traded.");
  EXPECT_EQ(CategoryExplanation(0, spBeef), "");
  // The first argument is the stored category, not the list index: 6 is bull finishing and 2 prime
  // finishing, and both share one explanation.
  EXPECT_EQ(CategoryExplanation(6, spBeef), CategoryExplanation(2, spBeef));
  EXPECT_EQ(CategoryExplanation(1, spDeer), "No animals are purchased in to trade.");
}

TEST_F(FarmSheetValuesTest, JulyJuneYearsOfTheDisplayRange) {
  // A range starting in January crosses the end of June, so it falls into two July to June years.
  // Each is named by the year it ends in: January 2020 belongs to 2020, July 2020 to 2021.
  Display().SetStart1Code(202001);
  const std::vector<int> years = enterprise_sheet::JulJunYears(Display());
  EXPECT_EQ(years, (std::vector<int>{2020, 2021}));
  EXPECT_EQ(enterprise_sheet::JulJunYearHeader(2020), "2019-20");
  EXPECT_EQ(enterprise_sheet::JulJunYearHeader(2021), "2020-21");
  // The century turns inside the header: the first year is written in full as 1999, the second as
  // two digits, 00.
  EXPECT_EQ(enterprise_sheet::JulJunYearHeader(2000), "1999-00");
}

}  // namespace
