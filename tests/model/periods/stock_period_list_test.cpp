/*
 * Exercises a stock list from three sides: cutting periods to fit a source's dates, answering
 * averages and areas over a range of days, and keeping a summed list up to date. Amounts are
 * stored as totals over a period's days, so a cut or a sum has to share them by days. The later
 * tests rest on stamps: a source renews some periods and restamps, and a sum holding a memo of the
 * old stamps remakes just the periods affected, or refuses and is laid out anew.
 */
#include "model/periods/stock_period_list.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/periods/date_cache.h"
#include "model/periods/land_period_list.h"
#include "model/periods/period_merge.h"
#include "model/periods/stock_merge_memo.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"

namespace {

// An owner with a calendar (run and display January and February 2024) and its stock list.
struct TStockFixture {
  // The owner borrows the calendar and the list borrows the owner. Members are destroyed in
  // reverse order of declaration, so keep calendar, owner, list in that order.
  TStockFixture() { owner.Cal = cal.get(); }
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202401, 2, 202401, 2);
  TFakeFamilyOwner owner{'P'};
  TStockPeriodList list{&owner};
};

// Appends without sorting, so callers add periods in date order. The list owns the period; the
// reference is for filling in its data.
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
  // Head counts are stored as head-days: 3100 over 31 days is a mean of 100 head, midway between
  // the 80 and 120 set below.
  data.GetNumber().SetTotal(3100);
  data.GetNumber().GetStart().SetTotal(31 * 80.0f);    // 80 head at the start
  data.GetNumber().GetFinish().SetTotal(31 * 120.0f);  // 120 at the finish

  const std::vector<TStockPeriod*>& matched = f.list.FindOrCreateToMatch(D(2024, 1, 11), D(2024, 1, 20), true);

  ASSERT_EQ(f.list.GetCount(), 3);
  EXPECT_EQ(Starts(f.list), (std::vector<int>{D(2024, 1, 1), D(2024, 1, 11), D(2024, 1, 21)}));
  ASSERT_EQ(matched.size(), 1u);
  EXPECT_EQ(matched[0]->GetStartDateInt(), D(2024, 1, 11));
  EXPECT_EQ(matched[0]->GetEndDateInt(), D(2024, 1, 20));
  // The 31 days fall into 10, 10 and 11, and at 10 a day the 310 becomes 100, 100 and 110.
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
  // About 92.9 head. The same figure must close the first piece and open the middle one, so that
  // the cut makes no jump in numbers.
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
  // Both ends of the range fall on existing period edges, so nothing needs cutting and the first
  // period is left out.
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
  // Passing true starts the search from the front again, and a piece of exactly 5 to 8 January is
  // cut out of the period 1 to 10 January.
  const auto& matched = f.list.FindOrCreateToMatch(D(2024, 1, 5), D(2024, 1, 8), true);
  ASSERT_EQ(matched.size(), 1u);
  EXPECT_EQ(matched[0]->GetStartDateInt(), D(2024, 1, 5));
  EXPECT_EQ(matched[0]->GetEndDateInt(), D(2024, 1, 8));
}

TEST(StockPeriodList, ASummingFillGivesTenDailyAndSourceStartsAndKeepsTheTotals) {
  TStockFixture f;
  TStockPeriodList sourceA{&f.owner};
  TStockPeriodList sourceB{&f.owner};
  // The three source periods carry 2 a day over 21 days, 1 a day over 35 days and 3 a day over 60
  // days.
  AddStock(sourceA, D(2024, 1, 5), D(2024, 1, 25)).GetData().GetInclOffFarm().GetDMPot().SetTotal(42);
  AddStock(sourceA, D(2024, 1, 26), D(2024, 2, 29)).GetData().GetInclOffFarm().GetDMPot().SetTotal(35);
  AddStock(sourceB, D(2024, 1, 1), D(2024, 2, 29)).GetData().GetInclOffFarm().GetDMPot().SetTotal(180);

  // Setting the fill does not depend on the list being read yet; GetAll below is the first read.
  // The sources are captured by reference, so the fill may run only while they exist.
  f.list.SetOnFill([&](TPeriodList& AList) {
    auto& list = static_cast<TStockPeriodList&>(AList);
    list.Clear();
    const TMonthRange& run = f.cal->GetRun();
    TDateCache cache(run.GetStartDateInt(), run.GetEndDateInt());
    cache.BuildTenDailyPeriods();
    // The cache holds one mark per day, so 1 January, both a ten-day start and source B's start,
    // yields a single period. Six ten-day starts plus 5 and 26 January give the eight periods
    // expected below.
    for (TStockPeriodList* source : {&sourceA, &sourceB})
      for (int j = 0; j < source->Count(); ++j) cache.Add(source->GetPeriod(j)->GetStartDateInt());
    for (int i = 0; i < cache.GetCount(); ++i)
      if (cache.GetValue(i)) list.Add().SetStartDate(cache.GetDate(i));
    // The new periods have only a start so far. Their lengths must be set before matching, which
    // returns periods by whether they lie wholly inside a range.
    list.UpdatePeriodLengths();
    for (TStockPeriodList* source : {&sourceA, &sourceB})
      for (int j = 0; j < source->Count(); ++j) {
        // The cursor is reset at each source's first period. Without that, source B, starting on 1
        // January, would be searched for from where source A's walk ended.
        const TStockPeriod& from = *source->GetPeriod(j);
        for (TStockPeriod* into : list.FindOrCreateToMatch(from.GetStartDateInt(), from.GetEndDateInt(), j == 0))
          into->GetData().AddFrom(from.GetData());
      }
    // Set totals are summed from the periods, so the sets are refreshed after the amounts are in.
    list.RefreshSets();
  });

  TStockPeriodSet& all = f.list.GetAll();
  EXPECT_EQ(Starts(f.list), (std::vector<int>{D(2024, 1, 1), D(2024, 1, 5), D(2024, 1, 11), D(2024, 1, 21),
                                              D(2024, 1, 26), D(2024, 2, 1), D(2024, 2, 11), D(2024, 2, 21)}));
  EXPECT_EQ(all.GetCount(), 8);
  // A source period spanning several targets gives each its share by days: the 42 over 5 to 25
  // January goes in as 12, 20 and 10. Adding it whole to each target would break this total.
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
  // Five days at 50 head and five at 100 average 75. The ten gap days are not in the divisor;
  // counting them would give 37.5.
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', d1, d2, false), 75);
  // The second period has no sheep, yet its five days still count: 5 × 30 / 10 = 15.
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('S', d1, d2, false), 15);
  // The flag switches to the on-farm record, which only the first period has: 5 × 40 / 10 = 20.
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', d1, d2, true), 20);
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('Q', d1, d2, false), 0);
  // An unknown code adds 0 but its days count: the same days averaged with 0.
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('B', d1, d2, false), 0);
  // The range lies wholly in the gap, so there are no days to divide by and the answer must be 0.
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', D(2024, 1, 12), D(2024, 1, 18), false), 0);  // no day counted
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', d2, d1, false), 0);
  // Only 1 January 2024 overlaps the list, and one day at 50 head averages 50 however long the
  // range is.
  EXPECT_FLOAT_EQ(f.list.AvgNumberBetween('H', D(2023, 1, 1), D(2024, 1, 1), false), 50);
}

TEST(StockPeriodList, AreasFollowTheAreaSourceTable) {
  TStockFixture f;
  TFakeFamilyOwner source('B');
  // The list has no unit of its own, so the source is asked under -1, and the answers are keyed
  // that way.
  source.FarmAreas[-1] = 20;
  source.TotalAreas[-1] = 25;
  TLandPeriodList land{&f.owner};
  TLandPeriod& landPeriod = land.Add();
  landPeriod.SetStartDate(D(2024, 1, 1));
  landPeriod.SetEndDate(D(2024, 1, 31));
  // The grazing area comes from the land list as pastoral less feed crop: 18 − 3 = 15.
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
    // The code changes while the source stays attached, so the list has to look at it on each
    // question. The last two codes give 0 although the source still holds areas and a land list.
    source.Code = c.Code;
    EXPECT_FLOAT_EQ(f.list.FarmArea(d1, d2), c.Farm);
    EXPECT_FLOAT_EQ(f.list.TotalArea(d1, d2), c.Total);
    EXPECT_FLOAT_EQ(f.list.GrazeArea(d1, d2), c.Graze);
  }
  source.Code = 'P';
  source.LandLists.clear();
  EXPECT_FLOAT_EQ(f.list.GrazeArea(d1, d2), 0);  // no land list of the unit
  // With no area source the question must be answered with 0, not passed on through a null
  // pointer.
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
  // The node has already worked out its grazing area as 12, so this change must not show until the
  // node is cleared.
  landPeriod.GetData().GetArea().SetPastoral(99);
  source.FarmAreas[-1] = 40;
  EXPECT_FLOAT_EQ(period.GetData().GetGrazeArea(ppStart), 12);
  // One question covers both positions: the value kept for the mean also answers the start.
  EXPECT_EQ(source.LandListQuestions, 1);
  EXPECT_FLOAT_EQ(period.GetData().GetFarmArea(ppMean), 40);
  // Clearing the node drops the kept grazing area along with its values, so the next reading asks
  // the land list again and finds 99.
  period.GetData().Clear();
  EXPECT_FLOAT_EQ(period.GetData().GetGrazeArea(ppMean), 99);
}

TEST(StockPeriodList, ANodeWithoutDaysHasAreasOfZero) {
  TStockFixture f;
  TFakeFamilyOwner source('B');
  source.FarmAreas[-1] = 30;
  source.TotalAreas[-1] = 30;
  f.list.SetAreaSource(&source);
  // A set without periods has no days to ask about, so it answers 0 although the source would give
  // 30.
  TStockPeriodSet& empty = f.list.GetAll();
  EXPECT_EQ(empty.GetData().GetFarmArea(ppMean), 0);
  EXPECT_EQ(empty.GetData().GetTotalArea(ppMean), 0);
  EXPECT_EQ(empty.GetData().GetGrazeArea(ppMean), 0);
}

TEST(StockPeriodList, ARenewingFillNamesThePeriodsItMadeSinceTheMarkBeforeIt) {
  TStockFixture f;
  AddStock(f.list, D(2024, 1, 1), D(2024, 1, 31));
  AddStock(f.list, D(2024, 2, 1), D(2024, 2, 29));
  const std::uint64_t made = f.list.GetStamp();
  // Null is also the answer for the current stamp. It does not tell "nothing changed" from
  // "unknown", so compare the mark with GetStamp first.
  EXPECT_EQ(f.list.RenewedSince(made), nullptr);
  EXPECT_EQ(f.list.RenewedSince(0), nullptr);
  f.list.RestampRenewed({1});
  const std::uint64_t renewed = f.list.GetStamp();
  EXPECT_NE(renewed, made);
  ASSERT_NE(f.list.RenewedSince(made), nullptr);
  EXPECT_EQ(*f.list.RenewedSince(made), std::vector<int>{1});
  EXPECT_EQ(f.list.RenewedSince(renewed), nullptr);
  // Only the last change is told: two renewals since a mark, or any other change after one, name nothing.
  f.list.RestampRenewed({0});
  EXPECT_EQ(f.list.RenewedSince(made), nullptr);
  ASSERT_NE(f.list.RenewedSince(renewed), nullptr);
  EXPECT_EQ(*f.list.RenewedSince(renewed), std::vector<int>{0});
  const std::uint64_t before = f.list.GetStamp();
  f.list.FindOrCreateToMatch(D(2024, 1, 1), D(2024, 1, 31), true);
  EXPECT_EQ(f.list.RenewedSince(before), nullptr);
  f.list.RestampRenewed({});
  // The plain restamp is now the last change, and it hides the renewal before it.
  f.list.Restamp();
  EXPECT_EQ(f.list.RenewedSince(before), nullptr);
}

namespace {

// Two mob-like source lists and a list summed from them as an enterprise sums its mobs' lists.
struct TMergeFixture {
  TMergeFixture() {
    // Source A's periods split the ten-day parts; source B's cover the run in two.
    AddA(D(2024, 1, 1), D(2024, 1, 7), 7);
    AddA(D(2024, 1, 8), D(2024, 1, 25), 36);
    AddA(D(2024, 1, 26), D(2024, 2, 29), 70);
    AddB(D(2024, 1, 1), D(2024, 1, 31), 31);
    AddB(D(2024, 2, 1), D(2024, 2, 29), 58);
    a.RefreshSets();
    b.RefreshSets();
  }
  // The enterprise's step: a mob period's records added, the on-farm ones as the mob's flag says.
  static auto Add(const std::vector<TStockMergeSource>& ASources) {
    // The sources are captured by copy, so the step outlives the caller's vector. AIndex picks the
    // on-farm flag, so Sources and Lists must keep the same order.
    return [ASources](size_t AIndex, TStockPeriod& ATarget, const TStockPeriod& AFrom) {
      ATarget.GetData().AddRecordsFrom(AFrom.GetData(), ASources[AIndex].OnFarm);
    };
  }
  void AddA(int AStart, int AEnd, float AValue) { Set(AddStock(a, AStart, AEnd), AValue); }
  void AddB(int AStart, int AEnd, float AValue) { Set(AddStock(b, AStart, AEnd), AValue); }
  static void Set(TStockPeriod& APeriod, float AValue) {
    // The three amounts differ, so a field or record taken for another shows in the dump.
    APeriod.GetData().GetInclOffFarm().GetDMPot().SetTotal(AValue);
    APeriod.GetData().GetInclOffFarm().GetNumber().SetTotal(AValue * 10);
    APeriod.GetData().GetOnFarm().GetDMPot().SetTotal(AValue / 2);
  }
  // Period i of source A made afresh with other values, as a mob's fill makes a period whose inputs changed.
  void RenewA(int AIndex, float AValue) {
    // The dates are copied out first because Renew puts a new period in this place; the old
    // reference must not be read afterwards. Restamping is left to the caller.
    const TPeriod& old = *a.GetItem(AIndex);
    const double start = old.GetStartDate(), end = old.GetEndDate();
    TStockPeriod& period = a.Renew(AIndex);
    period.SetStartDate(start);
    period.SetEndDate(end);
    Set(period, AValue);
    a.RefreshSets();
  }
  std::vector<TStockMergeSource> Sources() {
    // Stamps are read at the moment of the call, so sources collected before a change describe the
    // state before it.
    return {{&a, a.GetStamp(), true}, {&b, b.GetStamp(), false}};
  }
  // The summing fill, laid out anew.
  void Merge(TStockPeriodList& AInto) {
    std::vector<TStockMergeSource> sources = Sources();
    const TMonthRange& run = f.cal->GetRun();
    TDateCache starts(run.GetStartDateInt(), run.GetEndDateInt());
    starts.BuildTenDailyPeriods();
    AInto.Clear();
    // Only the ten-day starts are marked here; the merge itself brings in the sources' own starts,
    // such as 8 and 26 January.
    MergePeriodLists(AInto, starts, Lists(), Add(sources));
    AInto.Restamp();
    // The memo is written after the restamp because the sum's own stamp is part of it; an earlier
    // stamp would make the next Keep refuse. It describes whichever list was merged last.
    memo = {run.GetStartDateInt(), run.GetEndDateInt(), sources, AInto.GetStamp()};
  }
  bool Keep() {
    std::vector<TStockMergeSource> sources = Sources();
    const TMonthRange& run = f.cal->GetRun();
    return KeepMergedStockList(f.list, &memo, run.GetStartDateInt(), run.GetEndDateInt(), sources, Lists(),
                               Add(sources));
  }
  std::vector<TStockPeriodList*> Lists() { return {&a, &b}; }
  static std::string Dump(TStockPeriodList& AList) {
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart, so equal dumps mean equal
    // values and not merely close ones.
    out.precision(9);
    for (int i = 0; i < AList.GetCount(); ++i) {
      const TStockPeriod& period = *AList.GetPeriod(i);
      out << period.GetStartDateInt() << '-' << period.GetEndDateInt();
      for (const TStockSubData* data : {&period.GetData().GetInclOffFarm(), &period.GetData().GetOnFarm()})
        out << ' ' << data->GetDMPot().GetTotal() << ' ' << data->GetNumber().GetTotal();
      out << '\n';
    }
    // The set's periods and total are dumped as well, so a sum whose periods are right but whose
    // sets are stale still differs.
    for (int i = 0; i < AList.GetAll().GetCount(); ++i) out << AList.GetAll().GetPeriod(i)->GetStartDateInt() << ' ';
    out << AList.GetAll().GetData().GetInclOffFarm().GetDMPot().GetTotal();
    return out.str();
  }

  // Both source lists take the address of this fixture's owner, so it must be declared before
  // them.
  TStockFixture f;
  TStockPeriodList a{&f.owner};
  TStockPeriodList b{&f.owner};
  TStockMergeMemo memo;
};

}  // namespace

TEST(StockPeriodList, ASumKeptOverRenewedSourcePeriodsReadsAsASumLaidOutAnew) {
  TMergeFixture m;
  m.Merge(m.f.list);
  std::vector<const TPeriod*> before;
  // These addresses are only compared, never followed, since a renewed period's old object may be
  // gone.
  for (int i = 0; i < m.f.list.GetCount(); ++i) before.push_back(m.f.list.GetItem(i));
  const std::uint64_t mark = m.f.list.GetStamp();

  // Nothing changed: the same periods, the same mark.
  ASSERT_TRUE(m.Keep());
  EXPECT_EQ(m.f.list.GetStamp(), mark);
  for (int i = 0; i < m.f.list.GetCount(); ++i) EXPECT_EQ(m.f.list.GetItem(i), before[static_cast<size_t>(i)]);

  // Source A's middle period (8 to 25 January) made afresh: the sum's periods within it are made again, the others
  // kept, and every value reads as a sum laid out anew.
  m.RenewA(1, 90);
  // This names the renewed position and moves the stamp; Keep needs both to know what to remake.
  m.a.RestampRenewed({1});
  ASSERT_TRUE(m.Keep());
  EXPECT_NE(m.f.list.GetStamp(), mark);
  TStockPeriodList fresh{&m.f.owner};
  // Merging into the comparison list overwrites the memo, so the one that belongs to the kept sum
  // is saved and put back.
  TStockMergeMemo kept = m.memo;
  m.Merge(fresh);
  m.memo = kept;
  EXPECT_EQ(TMergeFixture::Dump(m.f.list), TMergeFixture::Dump(fresh));
  ASSERT_EQ(m.f.list.GetCount(), static_cast<int>(before.size()));
  for (int i = 0; i < m.f.list.GetCount(); ++i) {
    const int start = m.f.list.GetItem(i)->GetStartDateInt();
    // No period of the sum crosses a source's edge, so its start alone tells whether it lies in
    // the renewed one. Those starting on 8, 11 and 21 January do, at positions 1, 2 and 3.
    const bool within = start >= D(2024, 1, 8) && start <= D(2024, 1, 25);
    EXPECT_EQ(m.f.list.GetItem(i) != before[static_cast<size_t>(i)], within) << i;
  }
  // The sum names what it made again, for a sum over it in turn.
  ASSERT_NE(m.f.list.RenewedSince(mark), nullptr);
  EXPECT_EQ(*m.f.list.RenewedSince(mark), (std::vector<int>{1, 2, 3}));

  // Cases that lay the sum out again, each refused with the sum as it was: a source changed otherwise than by
  // renewing, or renewed twice since the sum; the sum itself changed since; the run's days; another list in a
  // source's place; a source's on-farm flag; a renewed position outside its source.
  const struct {
    const char* Name;
    void (*Change)(TMergeFixture&);
  } kRefused[] = {
      {"a source laid out again", [](TMergeFixture& AM) { AM.a.Restamp(); }},
      {"two renewals", [](TMergeFixture& AM) { AM.a.RestampRenewed({2}); }},
      {"the sum changed", [](TMergeFixture& AM) { AM.f.list.Restamp(); }},
      {"the run's days", [](TMergeFixture& AM) { ++AM.memo.LastDay; }},
      {"another list", [](TMergeFixture& AM) { AM.memo.Sources[1].List = &AM.f.list; }},
      {"the on-farm flag", [](TMergeFixture& AM) { AM.memo.Sources[1].OnFarm = true; }},
      {"a position outside the source", [](TMergeFixture& AM) {
         // The memo is first brought level with the source, so the renewal that follows is the
         // only change since. Position 5 in a list of three periods is then the sole reason to
         // refuse.
         AM.a.Restamp();
         AM.memo.Sources[0].Stamp = AM.a.GetStamp();
         AM.a.RestampRenewed({5});
       }},
  };
  for (const auto& refused : kRefused) {
    SCOPED_TRACE(refused.Name);
    TMergeFixture n;
    n.Merge(n.f.list);
    // This is the renewal that Keep accepted above, so a refusal here comes from the case's own
    // change.
    n.RenewA(1, 90);
    n.a.RestampRenewed({1});
    const std::string was = TMergeFixture::Dump(n.f.list);
    // The dump and the stamp are taken before the change, so they show whether a refused Keep
    // touched the sum.
    const std::uint64_t sumMark = n.f.list.GetStamp();
    refused.Change(n);
    EXPECT_FALSE(n.Keep());
    EXPECT_EQ(TMergeFixture::Dump(n.f.list), was);
    // This case restamps the sum itself, so its stamp has moved before Keep is called.
    if (std::string(refused.Name) != "the sum changed") {
      EXPECT_EQ(n.f.list.GetStamp(), sumMark);
    }
  }
}
