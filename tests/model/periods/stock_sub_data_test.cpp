#include "model/periods/stock_sub_data.h"

#include <array>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "support/combination_case.h"
#include "support/fake_family_owner.h"
#include "support/period_builder.h"
#include "support/test_result_node.h"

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

namespace {

constexpr TStockSubData::TTransactionKind kKinds[] = {
    TStockSubData::tkInitial, TStockSubData::tkFinal,      TStockSubData::tkBought,      TStockSubData::tkSold,
    TStockSubData::tkWeanIn,  TStockSubData::tkWeanOut,    TStockSubData::tkDied,        TStockSubData::tkTransferIn,
    TStockSubData::tkTransferOut, TStockSubData::tkAdjust};
// The column of each transaction.
constexpr int kKindColumn[] = {0, 1, 17, 18, 19, 20, 21, 22, 23, 24};

// The results of one period or set: a stock record, and beside it under a root of its own some of its columns as
// nodes of their own, combined by the nodes' own code, which the record's values must match to the bit.
struct TStockResults {
  explicit TStockResults(TDataNodeParent AParent)
      : Root(AParent), Record(Root.Add<TStockSubData>("All", false)), Want(AParent) {}

  std::array<TDataNode*, 2> Roots() { return {&Root, &Want}; }
  void HoldDays() {
    Record.GetNumber().GetDaily();
    Want.GetChild(0)->GetDays();
  }

  TTestResultNode Root;
  TStockSubData& Record;
  TTestResultNode Want;
};

// The ten transactions.
struct TTransactionResults : TStockResults {
  explicit TTransactionResults(TDataNodeParent AParent) : TStockResults(AParent) {
    for (int i = 0; i < 10; ++i) Want.Add<TTransactionField>(Record.GetChildName(kKindColumn[i]));
    Field(0).SetIsInitial(true);
    Field(1).SetIsFinal(true);
    // A number of head, so that the record's own children have something to combine beside the transactions.
    Record.GetNumber().SetTotal(40);
  }
  TTransactionField& Field(int AIndex) const { return static_cast<TTransactionField&>(*Want.GetChild(AIndex)); }

  // Every value, different and not round; through the record's nodes when ANodes, otherwise by value.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    auto next = [&] { return value = value * 1.37f + 11.3f; };
    for (int i = 0; i < 10; ++i) {
      const float count = next(), live = next(), carcass = next(), wool = next();
      TTransaction& got = ANodes ? static_cast<TTransactionField&>(*Record.GetChild(kKindColumn[i])).GetValues()
                                 : Record.GetTransaction(kKinds[i]);
      for (TTransaction* values : {&got, &Field(i).GetValues()}) {
        values->SetCount(count);
        values->SetTotLiveWt(live);
        values->SetTotCarcWt(carcass);
        values->SetTotWoolWt(wool);
      }
    }
  }

  // The values first (they make no nodes), then each transaction's node.
  void ExpectSameAsNodes() const {
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(testing::Message() << "transaction " << Want.GetChildName(i));
      const TTransactionField& want = Field(i);
      for (const TTransaction* got :
           {&Record.GetTransaction(kKinds[i]), &static_cast<TTransactionField&>(*Record.GetChild(kKindColumn[i])).GetValues()}) {
        EXPECT_EQ(got->GetCount(), want.GetCount());
        EXPECT_EQ(got->GetTotLiveWt(), want.GetTotLiveWt());
        EXPECT_EQ(got->GetTotCarcWt(), want.GetTotCarcWt());
        EXPECT_EQ(got->GetTotWoolWt(), want.GetTotWoolWt());
        EXPECT_EQ(got->GetIsInitial(), want.GetIsInitial());
        EXPECT_EQ(got->GetIsFinal(), want.GetIsFinal());
      }
      EXPECT_EQ(Record.GetChild(kKindColumn[i])->GetDays(), want.GetDays());
    }
  }
};

constexpr TStockSubData::TSimple kSimples[] = {TStockSubData::scDMPot,      TStockSubData::scDMWaste,
                                               TStockSubData::scMinCovX,    TStockSubData::scBodyWtGain,
                                               TStockSubData::scVelvet,     TStockSubData::scWoolShorn};
// The column of each simple column.
constexpr int kSimpleColumn[] = {4, 9, 10, 14, 15, 16};

// The six simple columns.
struct TSimpleResults : TStockResults {
  explicit TSimpleResults(TDataNodeParent AParent) : TStockResults(AParent) {
    for (int column : kSimpleColumn) Want.Add<TSimpleField>(Record.GetChildName(column));
  }
  TSimpleField& Field(int AIndex) const { return static_cast<TSimpleField&>(*Want.GetChild(AIndex)); }

  // Every value, different and not round; through the record's nodes when ANodes, otherwise by name.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    for (int i = 0; i < 6; ++i) {
      value = value * 1.37f + 11.3f;
      Field(i).SetTotal(value);
      if (ANodes)
        static_cast<TSimpleField&>(*Record.GetChild(kSimpleColumn[i])).SetTotal(value);
      else
        Record.SetSimpleTotal(kSimples[i], value);
    }
  }

  // The values by name first (they make no nodes), then each column's node.
  void ExpectSameAsNodes() const {
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(testing::Message() << "column " << Want.GetChildName(i));
      const TSimpleField& want = Field(i);
      EXPECT_EQ(Record.GetSimpleTotal(kSimples[i]), want.GetTotal());
      const auto& got = static_cast<const TSimpleField&>(*Record.GetChild(kSimpleColumn[i]));
      EXPECT_EQ(got.GetTotal(), want.GetTotal());
      EXPECT_EQ(got.GetDays(), want.GetDays());
    }
  }
};

}  // namespace

// The record keeps its simple columns' values in itself until one's node is read; combined either way, and with
// either side in either form, every column is what the same columns as nodes give.
TEST(StockSubData, SimpleColumnsKeptByValueCombineAsTheirNodesDo) {
  ExpectCombinationsAsNodes<TSimpleResults>();
}

// Once made, the simple columns' nodes hold the values; days set from above reach them, one read by name answers its
// node's daily value per head, and a node made later takes the record's days.
TEST(StockSubData, SimpleColumnNodesAndValuesStayOne) {
  TPeriodList list(nullptr);
  TTestResultNode root(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TStockSubData& record = root.Add<TStockSubData>("All", false);
  record.GetNumber().SetTotal(40);
  record.SetSimpleTotal(TStockSubData::scDMPot, 80);
  record.GetNumber().GetDaily();
  root.SetDays(5);
  EXPECT_EQ(record.GetSimpleDailyByCode(TStockSubData::scDMPot, 'H'), 2);
  EXPECT_EQ(record.GetSimpleDailyByCode(TStockSubData::scDMPot, 'T'), 16);
  TSimpleField& pot = record.GetDMPot();
  EXPECT_EQ(record.GetChild(4), &pot);
  EXPECT_EQ(pot.GetTotal(), 80);
  EXPECT_EQ(pot.GetDays(), 5);
  EXPECT_EQ(pot.GetDailyPerHead(), 2);
  record.SetSimpleTotal(TStockSubData::scDMPot, 120);
  EXPECT_EQ(pot.GetTotal(), 120);
  record.GetVelvet().SetTotal(3);
  EXPECT_EQ(record.GetSimpleTotal(TStockSubData::scVelvet), 3);
  root.SetDays(4);
  EXPECT_EQ(pot.GetDays(), 4);
  record.Clear();
  EXPECT_EQ(&record.GetDMPot(), &pot);
  EXPECT_EQ(pot.GetTotal(), 0);
}

// The record keeps its transactions' values in itself until one's node is read; combined either way, and with either
// side in either form, every transaction is what the same transactions as nodes give, balances carried whole where
// the periods start together.
TEST(StockSubData, TransactionsKeptByValueCombineAsTheirNodesDo) {
  ExpectCombinationsAsNodes<TTransactionResults>({}, 4, Day(2024, 1, 1));
}

// The nodes show the record's values: a write through either is read through the other, the nodes stay the same
// ones, days set from above reach a made node, and one made later takes the record's days.
TEST(StockSubData, TransactionNodesShowTheRecordsValues) {
  TPeriodList list(nullptr);
  TTestResultNode root(&AddTestPeriod(list, Day(2024, 6, 1), Day(2024, 6, 10)));
  TStockSubData& record = root.Add<TStockSubData>("All", false);
  record.GetTransaction(TStockSubData::tkSold).SetCount(30);
  record.GetNumber().GetDaily();
  root.SetDays(5);
  TTransactionField& sold = record.GetSold();
  EXPECT_EQ(sold.GetCount(), 30);
  EXPECT_EQ(sold.GetDays(), 5);
  EXPECT_EQ(record.GetChild(18), &sold);
  EXPECT_EQ(record.GetChildByName("Sold"), &sold);
  record.GetTransaction(TStockSubData::tkSold).SetCount(60);
  EXPECT_EQ(sold.GetCount(), 60);
  record.GetDied().SetTotLiveWt(2);
  EXPECT_EQ(record.GetTransaction(TStockSubData::tkDied).GetTotLiveWt(), 2);
  root.SetDays(4);
  EXPECT_EQ(sold.GetDays(), 4);
  record.Clear();
  EXPECT_EQ(&record.GetSold(), &sold);
  EXPECT_EQ(sold.GetCount(), 0);
  std::string out;
  record.GetTransaction(TStockSubData::tkBought).SetTotLiveWt(900);
  record.GetTransaction(TStockSubData::tkBought).SetCount(3);
  EXPECT_TRUE(record.StringByName("Bought.LiveWt", out));
  EXPECT_EQ(out, TDataNode::FormatValue(300));
}

TEST(StockSubData, ASplitWithoutDaysIsRefusedInEitherForm) {
  for (bool nodes : {false, true}) {
    SCOPED_TRACE(nodes ? "nodes" : "values");
    TStockSubData record(nullptr, false);
    if (nodes) record.GetSold();
    record.GetTransaction(TStockSubData::tkSold).SetCount(12);
    record.SetSimpleTotal(TStockSubData::scWoolShorn, 7);
    EXPECT_THROW(record.KeepFirst(1), std::logic_error);
    EXPECT_THROW(record.KeepLast(1), std::logic_error);
    EXPECT_EQ(record.GetTransaction(TStockSubData::tkSold).GetCount(), 12);
    EXPECT_EQ(record.GetSold().GetCount(), 12);
    EXPECT_EQ(record.GetSimpleTotal(TStockSubData::scWoolShorn), 7);
    EXPECT_EQ(record.GetWoolShorn().GetTotal(), 7);
  }
}
