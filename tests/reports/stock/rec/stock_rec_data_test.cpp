// The stock reconciliation's classes and rows and the mob numbers reconciliation, without a display, on a farm whose
// sheep, beef and deer mobs run: classes from the scheme, counts by event type and unit, young at foot, class changes,
// species blocks, aligned years and the per-mob rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/event_set.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/rec/rec_stock_class_list.h"
#include "reports/stock/rec/stock_rec_row_list.h"
#include "reports/stock/rec/wr_data.h"
#include "reports/stock/rec/stock_rec_plan.h"

namespace {

class StockRecDataTest : public ::testing::Test {
protected:
  StockRecDataTest() : FSheep(S.AddEnterprise(spSheep, "Sheep")) {}

  TCalendar& Cal() { return S.Farm->GetCalendar(); }
  // The classes of ASpecies filled from the whole plan and purged.
  TRecStockClassList Fill(TSpecies ASpecies, TStockRecOptions AOptions = {}) {
    TRecStockClassList list;
    list.FillAllStockClasses(ASpecies);
    list.FillFromPlan(Cal(), S.Plan, ASpecies, AOptions);
    list.PurgeEmpties();
    return list;
  }
  static const TRecStockClass* Find(const TRecStockClassList& AList, const std::string& AName) {
    for (int i = 0; i < AList.Count(); ++i)
      if (AList.GetItem(i).Name == AName) return &AList.GetItem(i);
    return nullptr;
  }
  static std::vector<std::string> Names(const TRecStockClassList& AList) {
    std::vector<std::string> names;
    for (int i = 0; i < AList.Count(); ++i) names.push_back(AList.GetItem(i).Name);
    return names;
  }
  static std::vector<std::string> Captions(const TStockRecRowList& ARows) {
    std::vector<std::string> captions;
    for (int i = 0; i < ARows.Count(); ++i)
      captions.push_back(ARows.GetRow(i).IsBlank ? std::string("<blank>") : ARows.GetRow(i).Caption);
    return captions;
  }
  static double Day(int AYear, int AMonth, int ADay) { return TStockRecPlan::Day(AYear, AMonth, ADay); }

  TStockRecPlan S;
  TEnterprise& FSheep;
};

// Sheep take lines 0-3, beef 4-7, deer 8-10, a class per rule in order; dairy none. A name met twice counts on its
// first class and the second is purged; a look-up is case-sensitive and appends a name the scheme does not list.
TEST_F(StockRecDataTest, TheClassesOfASpeciesComeFromItsSchemeLines) {
  const struct {
    TSpecies species;
    std::vector<std::string> names;
  } kCases[] = {{spSheep, {"Ewe Lambs", "Ewe Hoggets", "2th Ewes", "Ewes", "Ram Lambs", "Ewe Hoggets"}},
                {spBeef, {"Heifer Calves", "Cows"}},
                {spDeer, {"Hind Fawns", "Hinds"}},
                {spDairy, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.species);
    TRecStockClassList list;
    list.FillAllStockClasses(c.species);
    EXPECT_EQ(Names(list), c.names);
  }
  TRecStockClassList list;
  list.FillAllStockClasses(spSheep);
  list.GetByName("Ewe Hoggets").Open = 5;
  EXPECT_EQ(&list.GetByName("Ewe Hoggets"), &list.GetItem(1));
  list.GetByName("ewes").Sell = 1;
  ASSERT_EQ(list.Count(), 7);
  EXPECT_EQ(list.GetItem(6).Name, "ewes");
  list.PurgeEmpties();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Ewe Hoggets", "ewes"}));
  EXPECT_EQ(list.GetItem(0).Open, 5);
}

// Each event type lands on its count of the class the mob is in at the event's month; events on the first and the
// last day of the range count; a find lowers Die; a mob grazed off the farm counts only when asked.
TEST_F(StockRecDataTest, EventsCountByTheirType) {
  TMob& ewes = S.AddStock(FSheep, "Ewes", sxEwe, 200, 0);
  TStockRecPlan::AddSale(ewes, Day(2022, 7, 1), 10, 0);
  TStockRecPlan::AddSale(ewes, Day(2023, 6, 30), 4, 0);
  TStockRecPlan::AddPurchase(ewes, Day(2022, 8, 10), 7, 0);
  TStockEventsPlan::AddDeath(ewes, Day(2022, 9, 5), 3, 0, "");
  TStockEventsPlan::AddLost(ewes, Day(2022, 10, 5), 2, "");
  TStockEventsPlan::AddFound(ewes, Day(2022, 11, 5), 1, "");
  TStockRecPlan::AddWeanIn(ewes, Day(2022, 12, 5), 5);
  TStockEventsPlan::AddIn(ewes, Day(2023, 1, 5), 6, 0, "Elsewhere");
  TStockEventsPlan::AddOut(ewes, Day(2023, 2, 5), 8, 0, "Elsewhere");

  const TRecStockClassList list = Fill(spSheep);
  ASSERT_EQ(Names(list), std::vector<std::string>{"Ewes"});
  const TRecStockClass& c = list.GetItem(0);
  const struct {
    const char* count;
    int32_t value;
    int32_t want;
  } kCases[] = {{"Sell", c.Sell, 14}, {"Buy", c.Buy, 7},   {"Die", c.Die, 4},     {"Wean", c.Wean, 5},
                {"TrIn", c.TrIn, 6},  {"TrOut", c.TrOut, 8}, {"Open", c.Open, 200}, {"AgeIn", c.AgeIn, 0}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.count);
    EXPECT_EQ(k.value, k.want);
  }
  EXPECT_EQ(c.Close, ewes.GetMobPeriods().GetAllUnits()->GetMonthByCode(202306, 0)->Last()->GetNumber());
  EXPECT_EQ(c.GetByMonth(202207), ewes.GetMobPeriods().GetAllUnits()->GetMonthByCode(202207, 0)->Last()->GetNumber());

  ewes.SetOwnership(osGrazedOff);
  EXPECT_EQ(Fill(spSheep).Count(), 0);
  TStockRecOptions offFarm;
  offFarm.IncludeOffFarm = true;
  EXPECT_EQ(Fill(spSheep, offFarm).GetItem(0).Sell, 14);
  EXPECT_EQ(Fill(spBeef, offFarm).Count(), 0);
}

// A unit move counts nothing for the whole farm, a transfer out of the unit it leaves and into the one it enters;
// with a unit selected another event counts only while the mob is in that unit.
TEST_F(StockRecDataTest, AUnitMoveIsATransferBetweenUnits) {
  while (S.Plan.GetFarmlets().GetList().GetCount() < 2) S.Plan.GetFarmlets().GetList().AddItem();
  TMob& ewes = S.AddStock(FSheep, "Ewes", sxEwe, 20, 0);
  ewes.SetInitialUnit(0);
  TStockEventsPlan::AddDeath(ewes, Day(2022, 8, 1), 2, 0, "");
  TStockEventsPlan::MoveToUnit(ewes, Day(2022, 10, 1), 1);
  TStockEventsPlan::AddDeath(ewes, Day(2022, 12, 1), 1, 0, "");
  ewes.GetMobPeriods().GetAllUnits()->RunIfNeeded1();
  int32_t moved = 0;
  for (TMobEvent* event : ewes.GetEvents().GetAll().GetEvents())
    if (auto* move = dynamic_cast<TUnitMove2*>(event)) moved = move->GetAdult().GetNumber();
  ASSERT_GT(moved, 0);

  const struct {
    int unit;
    int32_t trOut, trIn, die;
  } kCases[] = {{-1, 0, 0, 3}, {0, moved, 0, 2}, {1, 0, moved, 1}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.unit);
    TStockRecOptions options;
    options.SelUnit = k.unit;
    const TRecStockClassList list = Fill(spSheep, options);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetItem(0).TrOut, k.trOut);
    EXPECT_EQ(list.GetItem(0).TrIn, k.trIn);
    EXPECT_EQ(list.GetItem(0).Die, k.die);
  }
}

// A sale of 50 ewes with 60 lambs at foot: without pre-weaned stock the lambs are a sales-only row that is born
// nothing; with them they are born too, so their row closes at nought. Beef and deer name their own young.
TEST_F(StockRecDataTest, YoungAtFootSoldWithTheirDams) {
  TMob& ewes = S.AddStock(FSheep, "Ewes", sxEwe, 100, 0);
  TStockRecPlan::AddSale(ewes, Day(2022, 12, 1), 50, 60);
  TStockRecOptions options;
  TRecStockClassList list = Fill(spSheep, options);
  ASSERT_NE(Find(list, "Ewes"), nullptr);
  EXPECT_EQ(Find(list, "Ewes")->Sell, 50);
  const TRecStockClass* lambs = Find(list, "Pre-Wean Lambs");
  ASSERT_NE(lambs, nullptr);
  EXPECT_EQ(lambs->Sell, 60);
  EXPECT_TRUE(lambs->SalesOnly);
  EXPECT_EQ(lambs->Born, 0);

  options.IncludePreWean = true;
  list = Fill(spSheep, options);
  lambs = Find(list, "Pre-Wean Lambs");
  ASSERT_NE(lambs, nullptr);
  EXPECT_FALSE(lambs->SalesOnly);
  EXPECT_EQ(lambs->Born, 60);
  EXPECT_EQ(lambs->Open + lambs->Born - lambs->Sell - lambs->Close, 0);
  // The species total counts the young too.
  TStockRecRowList rows;
  rows.Fill1(list, spSheep, Cal());
  EXPECT_EQ(rows.GetRow(rows.Count() - 1).Sell, 110);

  for (auto [species, sex, name] : {std::tuple{spBeef, sxHeifer, "Pre-Wean Calves"},
                                    std::tuple{spDeer, sxHind, "Pre-Wean Fawns"}}) {
    SCOPED_TRACE(name);
    TMob& dams = S.AddStock(S.AddEnterprise(species), "Dams", sex, 40, 0, 400);
    TStockRecPlan::AddSale(dams, Day(2023, 1, 10), 10, 9);
    const TRecStockClassList young = Fill(species);
    ASSERT_NE(Find(young, name), nullptr);
    EXPECT_EQ(Find(young, name)->Sell, 9);
  }
}

// 100 hoggets turn "2th Ewes" at the first display month: without initial ageing they open in the new class; with
// it they open in the old one and age across. The change to "Ewes" in January shows either way.
TEST_F(StockRecDataTest, ClassChangesAgeTheMobAcross) {
  TMob& hoggets = S.AddStock(FSheep, "Hoggets", sxEwe, 100, 22);
  ASSERT_EQ(hoggets.GetNewStockClass(202206), "Ewe Hoggets");
  ASSERT_EQ(hoggets.GetNewStockClass(202207), "2th Ewes");
  ASSERT_EQ(hoggets.GetNewStockClass(202301), "Ewes");
  const int32_t january = hoggets.GetMobPeriods().GetAllUnits()->GetMonthByCode(202301, 0)->First()->GetInitialNumber();

  TStockRecOptions options;
  TRecStockClassList list = Fill(spSheep, options);
  EXPECT_EQ(Find(list, "Ewe Hoggets"), nullptr);
  ASSERT_NE(Find(list, "2th Ewes"), nullptr);
  EXPECT_EQ(Find(list, "2th Ewes")->Open, 100);
  EXPECT_EQ(Find(list, "2th Ewes")->AgeIn, 0);
  EXPECT_EQ(Find(list, "2th Ewes")->AgeOut, january);
  EXPECT_EQ(Find(list, "Ewes")->AgeIn, january);

  options.InitialAgeing = true;
  list = Fill(spSheep, options);
  ASSERT_NE(Find(list, "Ewe Hoggets"), nullptr);
  EXPECT_EQ(Find(list, "Ewe Hoggets")->Open, 100);
  EXPECT_EQ(Find(list, "Ewe Hoggets")->AgeOut, 100);
  EXPECT_EQ(Find(list, "2th Ewes")->Open, 0);
  EXPECT_EQ(Find(list, "2th Ewes")->AgeIn, 100);
  EXPECT_EQ(Find(list, "Ewes")->AgeIn, january);
}

// Species without mobs add no rows; one species is a header, its classes and a total without a blank; two are
// joined by one blank row. A class with only a negative count is purged whatever its monthly head.
TEST_F(StockRecDataTest, SpeciesBlocksJoinWithABlankRow) {
  TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
  S.AddStock(beef, "Cows", sxHeifer, 30, 0, 450);
  auto joined = [&] {
    TStockRecRowList rows[3];
    TStockRecRowList all;
    for (TSpecies species : {spSheep, spBeef, spDeer}) {
      rows[species].Fill1(Fill(species), species, Cal());
      all.AddFrom(Cal(), rows[species]);
    }
    return all;
  };
  EXPECT_EQ(Captions(joined()), (std::vector<std::string>{"Beef", "Cows", "Total Beef"}));
  EXPECT_TRUE(joined().GetRow(0).IsHeader);
  EXPECT_TRUE(joined().GetRow(1).IsFirst);
  EXPECT_TRUE(joined().GetRow(2).IsTotal);

  S.Plan.GetEnterprises().DeleteItem(S.Plan.GetEnterprises().IndexOf(&beef));
  S.AddStock(FSheep, "Ewes", sxEwe, 100, 0);
  S.AddStock(S.AddEnterprise(spDeer, "Deer"), "Hinds", sxHind, 50, 0, 90);
  const TStockRecRowList all = joined();
  EXPECT_EQ(Captions(all), (std::vector<std::string>{"Sheep", "Ewes", "Total Sheep", "<blank>", "Deer", "Hinds",
                                                     "Total Deer"}));
  EXPECT_EQ(all.GetRow(2).Open, 100);
  EXPECT_EQ(all.GetRow(2).GetByMonth(202207), all.GetRow(1).GetByMonth(202207));

  TRecStockClassList list;
  TRecStockClass& found = list.GetByName("Ewes");
  found.Die = 5 - 7;
  found.ByMonth[202208] = 40;
  list.PurgeEmpties();
  EXPECT_EQ(list.Count(), 0);
}

// A farm a year ahead of the combined calendar: its periods and events of the month a year later fill the combined
// months, and the monthly head is kept by the combined month.
TEST_F(StockRecDataTest, AnOffsetFarmReadsItsMonthsAYearLater) {
  TMob& ewes = S.AddStock(FSheep, "Ewes", sxEwe, 100, 0);
  TStockRecPlan::AddSale(ewes, Day(2022, 8, 15), 12, 0);
  Cal().SetOffsetYears(1);
  TCalendar combined(nullptr);
  combined.GetRun().SetStart1Code(202107);
  combined.GetRun().SetCount(12);
  combined.GetDisplay().SetStart1Code(202107);
  combined.GetDisplay().SetCount(12);
  TStockRecOptions options;
  options.IsOffset = true;
  TRecStockClassList list;
  list.FillAllStockClasses(spSheep);
  list.FillFromPlan(combined, S.Plan, spSheep, options);
  list.PurgeEmpties();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0).Sell, 12);
  EXPECT_EQ(list.GetItem(0).Open, 100);
  const int32_t august = ewes.GetMobPeriods().GetAllUnits()->GetMonthByCode(202208, 0)->Last()->GetNumber();
  EXPECT_EQ(list.GetItem(0).GetByMonth(202108), august);
  EXPECT_EQ(list.GetItem(0).GetByMonth(202208), 0);
}

// The mob numbers reconciliation: weaned young moved out are wean-out, a find lowers Died below nought, a mob with
// nothing in the range has no row while the total stays, a mob moving only young keeps its row; the longest name is
// the first of equals.
TEST_F(StockRecDataTest, TheMobNumbersRowsCountEachMobsEvents) {
  TMob& ewes = S.AddStock(FSheep, "Ewes", sxEwe, 100, 0);
  TTransferOut& weaned = TStockEventsPlan::AddOut(ewes, Day(2022, 12, 1), 0, 30, "Lambs");
  weaned.SetSource(dpsOffspringAll);
  ewes.GetEvents().RefreshSets();
  TMob& rams = S.AddStock(FSheep, "Rams", sxRam, 0, 0);
  TStockEventsPlan::AddFound(rams, Day(2022, 9, 1), 4, "");
  S.AddStock(FSheep, "None", sxWether, 0, 0);
  TMob& young = S.AddStock(FSheep, "Lamb", sxEwe, 0, 0);
  TStockEventsPlan::AddOut(young, Day(2023, 1, 1), 0, 5, "Lambs");

  TWRData data;
  data.FillFromEnterprise(FSheep);
  ASSERT_EQ(data.Count(), 3);
  EXPECT_EQ(data.GetRow(0).Name, "Ewes");
  EXPECT_FLOAT_EQ(data.GetRow(0).WeanOut.Offspring.TotNumber, 30);
  EXPECT_FLOAT_EQ(data.GetRow(0).TransferOut.Offspring.TotNumber, 0);
  EXPECT_FLOAT_EQ(data.GetRow(0).Open.Adult.TotNumber, 100);
  EXPECT_EQ(data.GetRow(0).Owner, &ewes);
  EXPECT_EQ(data.GetRow(1).Name, "Rams");
  EXPECT_FLOAT_EQ(data.GetRow(1).Died.Adult.TotNumber, -4);
  EXPECT_EQ(data.GetRow(2).Name, "Lamb");
  EXPECT_FLOAT_EQ(data.GetRow(2).TransferOut.Offspring.TotNumber, 5);
  EXPECT_EQ(data.Total().Name, "Total");
  EXPECT_EQ(data.Total().Owner, &FSheep);
  EXPECT_FLOAT_EQ(data.Total().Died.Adult.TotNumber, -4);
  EXPECT_EQ(data.LongestName(), "Ewes");

  TWRData none;
  none.FillFromEnterprise(S.AddEnterprise(spDeer, "Deer"));
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(none.Total().Name, "Total");

  TWRData plan;
  plan.FillFromPlan(S.Plan);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(plan.GetRow(0).Name, "Sheep");
  EXPECT_EQ(plan.Total().Owner, &S.Plan);
}

}  // namespace
