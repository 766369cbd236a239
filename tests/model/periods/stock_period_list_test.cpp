#include "model/periods/stock_period_list.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/calendar.h"
#include "model/core/month_range.h"
#include "model/periods/date_cache.h"
#include "model/periods/land_period_list.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"

namespace {

// An owner with a calendar (run and display January and February 2024) and its stock list.
struct TStockFixture {
  TStockFixture() { owner.Cal = cal.get(); }
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202401, 2, 202401, 2);
  TFakeFamilyOwner owner{'P'};
  TStockPeriodList list{&owner};
};

TStockPeriod& AddStock(TStockPeriodList& AList, int AStart, int AEnd) {
  TStockPeriod& period = AList.Add();
  period.SetStartDate(AStart);
  period.SetEndDate(AEnd);
  return period;
}

std::vector<int> Starts(TStockPeriodList& AList) {
  std::vector<int> starts;
  for (int i = 0; i < AList.GetCount(); ++i) starts.push_back(AList.GetItem(i)->GetStartDateInt());
  return starts;
}

}  // namespace

TEST(StockPeriodList, MatchingASourceThatStartsInsideSplitsAndSharesByDays) {
  TStockFixture f;
  TStockPeriod& whole = AddStock(f.list, D(2024, 1, 1), D(2024, 1, 31));
  TStockSubData& data = whole.GetData().GetInclOffFarm();
  data.GetDMPot().SetTotal(310);  // 10 a day
  data.GetNumber().SetTotal(3100);
  data.GetNumber().GetStart().SetTotal(31 * 80.0f);    // 80 head at the start
  data.GetNumber().GetFinish().SetTotal(31 * 120.0f);  // 120 at the finish

  const std::vector<TStockPeriod*>& matched = f.list.FindOrCreateToMatch(D(2024, 1, 11), D(2024, 1, 20), true);

  ASSERT_EQ(f.list.GetCount(), 3);
  EXPECT_EQ(Starts(f.list), (std::vector<int>{D(2024, 1, 1), D(2024, 1, 11), D(2024, 1, 21)}));
  ASSERT_EQ(matched.size(), 1u);
  EXPECT_EQ(matched[0]->GetStartDateInt(), D(2024, 1, 11));
  EXPECT_EQ(matched[0]->GetEndDateInt(), D(2024, 1, 20));
  const struct {
    int Index;
    int Days;
    float DMPot;
  } kPieces[] = {{0, 10, 100}, {1, 10, 100}, {2, 11, 110}};
  for (const auto& c : kPieces) {
    SCOPED_TRACE(c.Index);
    const auto* period = static_cast<TStockPeriod*>(f.list.GetItem(c.Index));
    EXPECT_EQ(period->GetDays(), c.Days);
    EXPECT_NEAR(period->GetData().GetInclOffFarm().GetDMPot().GetTotal(), c.DMPot, 1e-3);
  }
  // The head count at the cut lies on the line from start to finish: 80 + 40 × 10 / 31.
  const TCompoundField& first = static_cast<TStockPeriod*>(f.list.GetItem(0))->GetData().GetInclOffFarm().GetNumber();
  const TCompoundField& middle = matched[0]->GetData().GetInclOffFarm().GetNumber();
  EXPECT_NEAR(first.GetStart().GetDaily(), 80, 1e-3);
  EXPECT_NEAR(first.GetFinish().GetDaily(), 80 + 40.0 * 10 / 31, 1e-3);
  EXPECT_NEAR(middle.GetStart().GetDaily(), 80 + 40.0 * 10 / 31, 1e-3);
  // The sets were rebuilt to include the new periods.
  EXPECT_EQ(f.list.TPeriodList::GetAll().GetCount(), 3);
}

TEST(StockPeriodList, OnlyPeriodsWhollyInsideAreReturned) {
  TStockFixture f;
  AddStock(f.list, D(2024, 1, 1), D(2024, 1, 10));
  AddStock(f.list, D(2024, 1, 11), D(2024, 1, 20));
  AddStock(f.list, D(2024, 1, 21), D(2024, 1, 31));
  const auto& matched = f.list.FindOrCreateToMatch(D(2024, 1, 11), D(2024, 1, 31), true);
  ASSERT_EQ(matched.size(), 2u);
  EXPECT_EQ(matched[0]->GetStartDateInt(), D(2024, 1, 11));
  EXPECT_EQ(matched[1]->GetStartDateInt(), D(2024, 1, 21));
  // A range beyond the list holds no whole period.
  EXPECT_TRUE(f.list.FindOrCreateToMatch(D(2024, 3, 1), D(2024, 3, 5), true).empty());
}

TEST(StockPeriodList, AForwardWalkUsesTheCursorAndFirstTimeResetsIt) {
  TStockFixture f;
  AddStock(f.list, D(2024, 1, 1), D(2024, 1, 10));
  AddStock(f.list, D(2024, 1, 11), D(2024, 1, 20));
  AddStock(f.list, D(2024, 1, 21), D(2024, 1, 31));
  ASSERT_EQ(f.list.FindOrCreateToMatch(D(2024, 1, 21), D(2024, 1, 31), true).size(), 1u);
  // The search goes on after the last match, so a range before it is not found again.
  EXPECT_TRUE(f.list.FindOrCreateToMatch(D(2024, 1, 5), D(2024, 1, 8), false).empty());
  const auto& matched = f.list.FindOrCreateToMatch(D(2024, 1, 5), D(2024, 1, 8), true);
  ASSERT_EQ(matched.size(), 1u);
  EXPECT_EQ(matched[0]->GetStartDateInt(), D(2024, 1, 5));
  EXPECT_EQ(matched[0]->GetEndDateInt(), D(2024, 1, 8));
}

TEST(StockPeriodList, ASummingFillGivesTenDailyAndSourceStartsAndKeepsTheTotals) {
  TStockFixture f;
  TStockPeriodList sourceA{&f.owner};
  TStockPeriodList sourceB{&f.owner};
  AddStock(sourceA, D(2024, 1, 5), D(2024, 1, 25)).GetData().GetInclOffFarm().GetDMPot().SetTotal(42);
  AddStock(sourceA, D(2024, 1, 26), D(2024, 2, 29)).GetData().GetInclOffFarm().GetDMPot().SetTotal(35);
  AddStock(sourceB, D(2024, 1, 1), D(2024, 2, 29)).GetData().GetInclOffFarm().GetDMPot().SetTotal(180);

  f.list.SetOnFill([&](TPeriodList& AList) {
    auto& list = static_cast<TStockPeriodList&>(AList);
    list.Clear();
    const TMonthRange& run = f.cal->GetRun();
    TDateCache cache(run.GetStartDateInt(), run.GetEndDateInt());
    cache.BuildTenDailyPeriods();
    for (TStockPeriodList* source : {&sourceA, &sourceB})
      for (int j = 0; j < source->Count(); ++j) cache.Add(source->GetPeriod(j)->GetStartDateInt());
    for (int i = 0; i < cache.GetCount(); ++i)
      if (cache.GetValue(i)) list.Add().SetStartDate(cache.GetDate(i));
    list.UpdatePeriodLengths();
    for (TStockPeriodList* source : {&sourceA, &sourceB})
      for (int j = 0; j < source->Count(); ++j) {
        const TStockPeriod& from = *source->GetPeriod(j);
        for (TStockPeriod* into : list.FindOrCreateToMatch(from.GetStartDateInt(), from.GetEndDateInt(), j == 0))
          into->GetData().AddFrom(from.GetData());
      }
    list.RefreshSets();
  });

  TStockPeriodSet& all = f.list.GetAll();
  EXPECT_EQ(Starts(f.list), (std::vector<int>{D(2024, 1, 1), D(2024, 1, 5), D(2024, 1, 11), D(2024, 1, 21),
                                              D(2024, 1, 26), D(2024, 2, 1), D(2024, 2, 11), D(2024, 2, 21)}));
  EXPECT_EQ(all.GetCount(), 8);
  EXPECT_NEAR(all.GetData().GetInclOffFarm().GetDMPot().GetTotal(), 42 + 35 + 180, 1e-3);
  // 4 days of source B alone at 3 a day.
  EXPECT_NEAR(all.First()->GetData().GetInclOffFarm().GetDMPot().GetTotal(), 12, 1e-4);
}

TEST(StockPeriodList, AvgNumberBetweenCountsEveryDayInAPeriod) {
  TStockFixture f;
  TStockPeriod& first = AddStock(f.list, D(2024, 1, 1), D(2024, 1, 10));
  first.GetData().GetInclOffFarm().GetNumber().SetTotal(10 * 50.0f);
  first.GetData().GetInclOffFarm().GetDMSheep().GetNumber().SetTotal(10 * 30.0f);
  first.GetData().GetOnFarm().GetNumber().SetTotal(10 * 40.0f);
  TStockPeriod& second = AddStock(f.list, D(2024, 1, 21), D(2024, 1, 30));  // a gap of ten days before it
  second.GetData().GetInclOffFarm().GetNumber().SetTotal(10 * 100.0f);
  const int d1 = D(2024, 1, 6), d2 = D(2024, 1, 25);  // 5 days in each period
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', d1, d2, false), 75);
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('S', d1, d2, false), 15);
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', d1, d2, true), 20);
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('Q', d1, d2, false), 0);
  // An unknown code adds 0 but its days count: the same days averaged with 0.
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('B', d1, d2, false), 0);
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', D(2024, 1, 12), D(2024, 1, 18), false), 0);  // no day counted
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', d2, d1, false), 0);
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', D(2023, 1, 1), D(2024, 1, 1), false), 50);
}

TEST(StockPeriodList, AreasFollowTheAreaSourceTable) {
  TStockFixture f;
  TFakeFamilyOwner source('B');
  source.FarmAreas[-1] = 20;
  source.TotalAreas[-1] = 25;
  TLandPeriodList land{&f.owner};
  TLandPeriod& landPeriod = land.Add();
  landPeriod.SetStartDate(D(2024, 1, 1));
  landPeriod.SetEndDate(D(2024, 1, 31));
  landPeriod.GetData().GetArea().SetPastoral(18);
  landPeriod.GetData().GetArea().SetFeedCrop(3);
  source.LandLists[-1] = &land;
  f.list.SetAreaSource(&source);
  const int d1 = D(2024, 1, 1), d2 = D(2024, 1, 10);
  const struct {
    char Code;
    float Farm, Total, Graze;
  } kCases[] = {{'B', 20, 25, 15}, {'L', 20, 25, 15}, {'P', 20, 25, 15}, {'U', 0, 0, 0}, {'\0', 0, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Code);
    source.Code = c.Code;
    EXPECT_FLOAT_EQ(f.list.FarmArea(d1, d2), c.Farm);
    EXPECT_FLOAT_EQ(f.list.TotalArea(d1, d2), c.Total);
    EXPECT_FLOAT_EQ(f.list.GrazeArea(d1, d2), c.Graze);
  }
  source.Code = 'P';
  source.LandLists.clear();
  EXPECT_FLOAT_EQ(f.list.GrazeArea(d1, d2), 0);  // no land list of the unit
  f.list.SetAreaSource(nullptr);
  EXPECT_FLOAT_EQ(f.list.FarmArea(d1, d2), 0);
}

TEST(StockPeriodList, TheGrazeAreaIsWorkedOutOncePerNodeAndFarmAreaFollowsTheSource) {
  TStockFixture f;
  TFakeFamilyOwner source('B');
  TLandPeriodList land{&f.owner};
  TLandPeriod& landPeriod = land.Add();
  landPeriod.SetStartDate(D(2024, 1, 1));
  landPeriod.SetEndDate(D(2024, 1, 31));
  landPeriod.GetData().GetArea().SetPastoral(12);
  source.LandLists[-1] = &land;
  source.FarmAreas[-1] = 30;
  f.list.SetAreaSource(&source);
  TStockPeriod& period = AddStock(f.list, D(2024, 1, 1), D(2024, 1, 10));
  EXPECT_FLOAT_EQ(period.GetData().GetGrazeArea(ppMean), 12);
  EXPECT_FLOAT_EQ(period.GetData().GetFarmArea(ppMean), 30);
  landPeriod.GetData().GetArea().SetPastoral(99);
  source.FarmAreas[-1] = 40;
  EXPECT_FLOAT_EQ(period.GetData().GetGrazeArea(ppStart), 12);
  EXPECT_EQ(source.LandListQuestions, 1);
  EXPECT_FLOAT_EQ(period.GetData().GetFarmArea(ppMean), 40);
  period.GetData().Clear();
  EXPECT_FLOAT_EQ(period.GetData().GetGrazeArea(ppMean), 99);
}

TEST(StockPeriodList, ANodeWithoutDaysHasAreasOfZero) {
  TStockFixture f;
  TFakeFamilyOwner source('B');
  source.FarmAreas[-1] = 30;
  source.TotalAreas[-1] = 30;
  f.list.SetAreaSource(&source);
  TStockPeriodSet& empty = f.list.GetAll();
  EXPECT_EQ(empty.GetData().GetFarmArea(ppMean), 0);
  EXPECT_EQ(empty.GetData().GetTotalArea(ppMean), 0);
  EXPECT_EQ(empty.GetData().GetGrazeArea(ppMean), 0);
}
