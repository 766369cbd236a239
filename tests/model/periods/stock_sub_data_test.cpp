#include "model/periods/stock_sub_data.h"

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"

namespace {

struct TSubFixture {
  TSubFixture() { owner.Cal = cal.get(); }
  std::unique_ptr<TCalendar> cal = MakeTestCalendar(202401, 2, 202401, 2);
  TFakeFamilyOwner owner{'P'};
  TStockPeriodList list{&owner};

  TStockPeriod& Add(int AStart, int AEnd, float AHead) {
    TStockPeriod& period = list.Add();
    period.SetStartDate(AStart);
    period.SetEndDate(AEnd);
    period.GetData().GetInclOffFarm().GetNumber().SetTotal(AHead * period.GetDays());
    return period;
  }
};

}  // namespace

TEST(StockSubData, ColumnPathsRead) {
  TSubFixture f;
  TStockPeriod& period = f.Add(D(2024, 1, 1), D(2024, 1, 10), 5);
  TStockData& data = period.GetData();
  data.GetInclOffFarm().GetDemandField().GetPasture().GetEaten().GetME().SetTotal(100);
  data.GetInclOffFarm().GetDemandField().GetSupplement().GetEaten().GetME().SetTotal(20);
  data.GetOnFarm().GetSold().SetCount(3);
  std::string out;
  ASSERT_TRUE(data.StringByName("InclOffFarm.DemandField.Total.Eaten.ME.daily", out));
  EXPECT_EQ(out, TDataNode::FormatValue(12));
  ASSERT_TRUE(data.StringByName("OnFarm.Sold.Count", out));
  EXPECT_EQ(out, TDataNode::FormatValue(3));
  EXPECT_FALSE(data.StringByName("Elsewhere.Sold.Count", out));
  EXPECT_EQ(out, "Elsewhere not found");
}

TEST(StockSubData, ListAllColumnsListsTheColumnsInTableOrder) {
  TStockSubData record(nullptr, false);
  std::ostringstream listing;
  record.ListAllColumns(listing, "", "", false);
  std::vector<std::string> columns;
  std::set<std::string> seen;
  std::istringstream lines(listing.str());
  for (std::string line; std::getline(lines, line);) {
    const std::string column = line.substr(0, line.find('.'));
    if (seen.insert(column).second) columns.push_back(column);
  }
  EXPECT_EQ(columns, (std::vector<std::string>{"Initial",     "Final",      "DemandField", "DemandInclShed",
                                               "DMPot",       "DMK",        "DMSheep",     "DMBeef",
                                               "DMDeer",      "DMWaste",    "MinCovX",     "Number",
                                               "NumShed",     "LiveWt",     "BodyWtGain",  "Velvet",
                                               "WoolShorn",   "Bought",     "Sold",        "WeanIn",
                                               "WeanOut",     "Died",       "TransferIn",  "TransferOut",
                                               "Adjust"}));
  EXPECT_TRUE(record.GetInitial().GetIsInitial());
  EXPECT_TRUE(record.GetFinal().GetIsFinal());
}

TEST(StockSubData, LiveWtChangeLeavesOutTheWeightOfDeaths) {
  TStockSubData record(nullptr, false);
  record.GetInitial().SetTotLiveWt(1000);
  record.GetBought().SetTotLiveWt(200);
  record.GetSold().SetTotLiveWt(300);
  record.GetDied().SetTotLiveWt(50);
  record.GetFinal().SetTotLiveWt(1100);
  record.GetWeanOut().SetTotLiveWt(40);
  record.GetInitial().SetTotWoolWt(10);
  record.GetFinal().SetTotWoolWt(14);
  EXPECT_FLOAT_EQ(record.GetLiveWtChange(), 300 + 1100 + 40 - 1000 - 200);
  EXPECT_FLOAT_EQ(record.GetWoolWtChange(), 4);
  EXPECT_FLOAT_EQ(record.GetCarcassWtChange(), 0);
}

TEST(StockSubData, NonEmptyDaysCountsOnlyStockedPeriods) {
  TSubFixture f;
  TStockPeriod& stocked = f.Add(D(2024, 1, 1), D(2024, 1, 10), 5);
  f.Add(D(2024, 1, 11), D(2024, 1, 20), 0);
  f.Add(D(2024, 1, 21), D(2024, 1, 31), 2);
  stocked.GetData().GetOnFarm().GetNumber().SetTotal(10);
  f.list.RefreshSets();
  TStockData& all = f.list.GetAll().GetData();
  EXPECT_EQ(all.GetInclOffFarm().GetNonEmptyDays(), 21);
  EXPECT_EQ(all.GetOnFarm().GetNonEmptyDays(), 10);
  EXPECT_EQ(stocked.GetData().GetInclOffFarm().GetNonEmptyDays(), 10);
  EXPECT_EQ(static_cast<TStockPeriod*>(f.list.GetItem(1))->GetData().GetInclOffFarm().GetNonEmptyDays(), 0);
}

TEST(StockSubData, InvalidLocationAndHousingFailWithTheirMessages) {
  TStockData data(nullptr);
  EXPECT_EQ(&data.GetByLocation(ilAll), &data.GetInclOffFarm());
  EXPECT_EQ(&data.GetByLocation(ilOnFarm), &data.GetOnFarm());
  EXPECT_EQ(&data.GetOnFarm().GetDemandByHousing(ihAll), &data.GetOnFarm().GetDemandInclShed());
  EXPECT_EQ(&data.GetOnFarm().GetDemandByHousing(ihField), &data.GetOnFarm().GetDemandField());
  try {
    data.GetByLocation(ilOffFarm);
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "invalid location GetByLocation");
  }
  try {
    data.GetOnFarm().GetDemandByHousing(ihShed);
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "invalid housing GetDemandByHousing");
  }
}

TEST(StockSubData, HeadCountsAndTheHeadDenominatorComeFromNumber) {
  TSubFixture f;
  TStockPeriod& period = f.Add(D(2024, 1, 1), D(2024, 1, 10), 6);
  TCompoundField& number = period.GetData().GetInclOffFarm().GetNumber();
  number.GetStart().SetTotal(40);
  number.GetFinish().SetTotal(80);
  EXPECT_FLOAT_EQ(period.GetData().GetHeadCount(ppStart), 4);
  EXPECT_FLOAT_EQ(period.GetData().GetHeadCount(ppMean), 6);
  EXPECT_FLOAT_EQ(period.GetData().GetHeadCount(ppFinish), 8);
  EXPECT_FLOAT_EQ(period.GetData().GetInclOffFarm().GetDenom('H'), 6);
  EXPECT_TRUE(period.GetData().GetInclOffFarm().GetAny());
  EXPECT_FALSE(period.GetData().GetOnFarm().GetAny());
}

TEST(StockPeriodSet, MaximaIncludeTheFirstPeriod) {
  TSubFixture f;
  f.owner.Denoms['G'] = 4;
  f.owner.Denoms['F'] = 8;
  TStockPeriod& only = f.Add(D(2024, 1, 1), D(2024, 1, 10), 7);
  only.GetData().GetInclOffFarm().GetDemandField().GetPasture().GetEaten().GetDM().SetTotal(320);
  only.GetData().GetInclOffFarm().GetInitial().SetCount(9);
  f.list.RefreshSets();
  TStockPeriodSet& set = f.list.GetAll();
  ASSERT_EQ(set.GetCount(), 1);
  EXPECT_FLOAT_EQ(set.MaxDailyDM(), 32);
  EXPECT_FLOAT_EQ(set.MaxDailyDMPerGrazeHa(), 8);
  EXPECT_FLOAT_EQ(set.MaxDailyDMPerFarmHa(), 4);
  EXPECT_FLOAT_EQ(set.MaxNumber(), 9);
  f.Add(D(2024, 1, 11), D(2024, 1, 20), 12);
  f.list.RefreshSets();
  EXPECT_FLOAT_EQ(f.list.GetAll().MaxNumber(), 12);
  EXPECT_FLOAT_EQ(f.list.GetAll().MaxDailyPGR(), 0);
  EXPECT_FLOAT_EQ(f.list.GetAll().MaxTargetCover(), 0);
}

TEST(StockPeriodSet, SetDataSumsItsPeriodsOnceUntilCleared) {
  TSubFixture f;
  f.Add(D(2024, 1, 1), D(2024, 1, 10), 5).GetData().GetInclOffFarm().GetDMPot().SetTotal(10);
  f.Add(D(2024, 1, 11), D(2024, 1, 20), 5).GetData().GetInclOffFarm().GetDMPot().SetTotal(20);
  f.list.RefreshSets();
  TStockPeriodSet& all = f.list.GetAll();
  EXPECT_FLOAT_EQ(all.GetData().GetInclOffFarm().GetDMPot().GetTotal(), 30);
  static_cast<TStockPeriod*>(f.list.GetItem(0))->GetData().GetInclOffFarm().GetDMPot().SetTotal(100);
  EXPECT_FLOAT_EQ(all.GetData().GetInclOffFarm().GetDMPot().GetTotal(), 30);
  f.list.RefreshSets();
  EXPECT_FLOAT_EQ(all.GetData().GetInclOffFarm().GetDMPot().GetTotal(), 120);
  EXPECT_EQ(all.GetData().GetDays(), 20);
}
