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
    Record.GetCompoundDaily(TStockSubData::cmNumber, ppMean);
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
constexpr TStockSubData::TCompound kCompounds[] = {TStockSubData::cmDMK, TStockSubData::cmNumber,
                                                   TStockSubData::cmNumShed, TStockSubData::cmLiveWt};
constexpr TPeriodPos kPositions[] = {ppStart, ppMean, ppFinish};

// The six simple columns: their columns, and their values made from a running value, read and written by name.
struct TSimpleColumns {
  using TField = TSimpleField;
  static constexpr int kColumns[] = {4, 9, 10, 14, 15, 16};
  static TField::TValues Next(float& AValue) { return {AValue = AValue * 1.37f + 11.3f}; }
  static void Set(TStockSubData& ARecord, int AIndex, const TField::TValues& AValues) {
    ARecord.SetSimpleTotal(kSimples[AIndex], AValues.Total);
  }
  // The values and daily values by name against the node's.
  static void ExpectByName(const TStockSubData& ARecord, int AIndex, const TField& AWant) {
    EXPECT_EQ(ARecord.GetSimpleTotal(kSimples[AIndex]), AWant.GetTotal());
    EXPECT_EQ(ARecord.GetSimpleDailyByCode(kSimples[AIndex], 'T'), AWant.GetDailyByCode('T'));
  }
  static void ExpectSame(const TField& AGot, const TField& AWant) { EXPECT_EQ(AGot.GetTotal(), AWant.GetTotal()); }
};

// The four compound columns, likewise.
struct TCompoundColumns {
  using TField = TCompoundField;
  static constexpr int kColumns[] = {5, 11, 12, 13};
  static TField::TValues Next(float& AValue) {
    auto next = [&] { return AValue = AValue * 1.37f + 11.3f; };
    return {next(), next(), next()};
  }
  static void Set(TStockSubData& ARecord, int AIndex, const TField::TValues& AValues) {
    ARecord.SetCompoundValues(kCompounds[AIndex], AValues);
  }
  static void ExpectByName(const TStockSubData& ARecord, int AIndex, const TField& AWant) {
    const TField::TValues values = ARecord.GetCompoundValues(kCompounds[AIndex]);
    EXPECT_EQ(values.Total, AWant.GetTotal());
    EXPECT_EQ(values.Start, AWant.GetStartTotal());
    EXPECT_EQ(values.Finish, AWant.GetFinishTotal());
    EXPECT_EQ(ARecord.GetCompoundDaily(kCompounds[AIndex], ppStart), AWant.GetStartDaily());
    EXPECT_EQ(ARecord.GetCompoundDaily(kCompounds[AIndex], ppMean), AWant.GetDaily());
    EXPECT_EQ(ARecord.GetCompoundDaily(kCompounds[AIndex], ppFinish), AWant.GetFinishDaily());
  }
  static void ExpectSame(const TField& AGot, const TField& AWant) {
    EXPECT_EQ(AGot.GetTotal(), AWant.GetTotal());
    EXPECT_EQ(AGot.GetStartTotal(), AWant.GetStartTotal());
    EXPECT_EQ(AGot.GetFinishTotal(), AWant.GetFinishTotal());
  }
};

// The three species columns, likewise.
struct TSpeciesColumns {
  using TField = TStockSpeciesData;
  static constexpr int kColumns[] = {6, 7, 8};
  static constexpr TStockSubData::TSpeciesColumn kSpecies[] = {TStockSubData::sdSheep, TStockSubData::sdBeef,
                                                               TStockSubData::sdDeer};
  static TField::TValues Next(float& AValue) {
    auto next = [&] { return AValue = AValue * 1.37f + 11.3f; };
    return {next(), next()};
  }
  static void Set(TStockSubData& ARecord, int AIndex, const TField::TValues& AValues) {
    ARecord.SetSpeciesValues(kSpecies[AIndex], AValues);
  }
  static void ExpectByName(const TStockSubData& ARecord, int AIndex, const TField& AWant) {
    const TField::TValues values = ARecord.GetSpeciesValues(kSpecies[AIndex]);
    EXPECT_EQ(values.Number, AWant.GetTotal(spvNumber));
    EXPECT_EQ(values.DM, AWant.GetTotal(spvDM));
    for (TSpeciesValue value : {spvNumber, spvDM})
      EXPECT_EQ(ARecord.GetSpeciesDaily(kSpecies[AIndex], value), AWant.GetDaily(value));
  }
  static void ExpectSame(const TField& AGot, const TField& AWant) {
    EXPECT_EQ(AGot.GetTotal(spvNumber), AWant.GetTotal(spvNumber));
    EXPECT_EQ(AGot.GetTotal(spvDM), AWant.GetTotal(spvDM));
  }
};

// A stock record under a root of its own on a period of 1 to 10 June 2024.
struct TRecordOnPeriod {
  TPeriodList List{nullptr};
  TTestResultNode Root{&AddTestPeriod(List, Day(2024, 6, 1), Day(2024, 6, 10))};
  TStockSubData& Record = Root.Add<TStockSubData>("All", false);
};

// The record's columns of one node class that it keeps by value (TColumns, as above).
template <class TColumns>
struct TValueColumnResults : TStockResults {
  using TField = typename TColumns::TField;
  static constexpr int kCount = sizeof(TColumns::kColumns) / sizeof(TColumns::kColumns[0]);

  explicit TValueColumnResults(TDataNodeParent AParent) : TStockResults(AParent) {
    for (int column : TColumns::kColumns) Want.Add<TField>(Record.GetChildName(column));
  }
  TField& Field(int AIndex) const { return static_cast<TField&>(*Want.GetChild(AIndex)); }
  TField& Got(int AIndex) const { return static_cast<TField&>(*Record.GetChild(TColumns::kColumns[AIndex])); }

  // Every value, different and not round; through the record's nodes when ANodes, otherwise by name.
  void Fill(float ABase, bool ANodes) {
    float value = ABase;
    for (int i = 0; i < kCount; ++i) {
      const typename TField::TValues values = TColumns::Next(value);
      Field(i).SetValues(values);
      if (ANodes)
        Got(i).SetValues(values);
      else
        TColumns::Set(Record, i, values);
    }
  }

  // The values by name first (they make no nodes), then each column's node.
  void ExpectSameAsNodes() const {
    for (int i = 0; i < kCount; ++i) {
      SCOPED_TRACE(testing::Message() << "column " << Want.GetChildName(i));
      TColumns::ExpectByName(Record, i, Field(i));
      TColumns::ExpectSame(Got(i), Field(i));
      EXPECT_EQ(Got(i).GetDays(), Field(i).GetDays());
    }
  }
};

}  // namespace

// The record keeps its compound columns' values in itself until one's node is read; combined either way, and with
// either side in either form, every column is what the same columns as nodes give.
TEST(StockSubData, CompoundColumnsKeptByValueCombineAsTheirNodesDo) {
  ExpectCombinationsAsNodes<TValueColumnResults<TCompoundColumns>>();
}

// The record keeps its species columns' values in itself until one's node is read; combined either way, and with
// either side in either form, every column is what the same columns as nodes give.
TEST(StockSubData, SpeciesColumnsKeptByValueCombineAsTheirNodesDo) {
  ExpectCombinationsAsNodes<TValueColumnResults<TSpeciesColumns>>();
}

// The head counts, the head denominator and the per-head values read by name (a compound column's and a diet's net)
// come from Number's values without making the compound columns' nodes, and answer as the nodes do once they are
// made; the nodes then hold the values, and a Clear keeps them.
TEST(StockSubData, CompoundColumnNodesAndValuesStayOne) {
  TRecordOnPeriod f;
  auto& [list, root, record] = f;
  root.SetDays(10);
  record.SetCompoundValues(TStockSubData::cmNumber, {60, 40, 80});
  record.SetCompoundValues(TStockSubData::cmDMK, {300, 120, 640});
  const float heads[] = {4, 6, 8};
  const float dmkPerHead[] = {2, 5, 10.6666667f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "position " << i);
    EXPECT_FLOAT_EQ(record.GetHeadCount(kPositions[i]), heads[i]);
    EXPECT_FLOAT_EQ(record.GetCompoundDailyPerHead(TStockSubData::cmDMK, kPositions[i]), dmkPerHead[i]);
  }
  EXPECT_FLOAT_EQ(record.GetDenom('H'), 6);
  EXPECT_TRUE(record.GetAny());
  TDietField& field = record.GetDemandField();
  field.SetPartTotal(dpPasture, iuEaten, icME, 648);
  EXPECT_FLOAT_EQ(field.GetNetXDailyPerHead(), 1);
  EXPECT_EQ(field.GetNetXDailyPerHead(), field.GetNetX().GetDailyPerHead());
  TCompoundField& dmk = record.GetDMK();
  EXPECT_EQ(record.GetChild(5), &dmk);
  EXPECT_EQ(record.GetChildByName("Number"), &record.GetNumber());
  EXPECT_EQ(dmk.GetDailyPerHead(), record.GetCompoundDailyPerHead(TStockSubData::cmDMK, ppMean));
  EXPECT_EQ(dmk.GetStartDailyPerHead(), record.GetCompoundDailyPerHead(TStockSubData::cmDMK, ppStart));
  EXPECT_EQ(dmk.GetFinishDailyPerHead(), record.GetCompoundDailyPerHead(TStockSubData::cmDMK, ppFinish));
  record.SetCompoundValues(TStockSubData::cmNumber, {0, 10, 0});
  EXPECT_EQ(record.GetNumber().GetStartTotal(), 10);
  EXPECT_FALSE(record.GetAny());
  record.GetLiveWt().SetTotal(900);
  EXPECT_EQ(record.GetCompoundValues(TStockSubData::cmLiveWt).Total, 900);
  record.Clear();
  EXPECT_EQ(&record.GetDMK(), &dmk);
  EXPECT_EQ(dmk.GetTotal(), 0);
  EXPECT_EQ(record.GetCompoundValues(TStockSubData::cmDMK).Finish, 0);
}

// The record keeps its simple columns' values in itself until one's node is read; combined either way, and with
// either side in either form, every column is what the same columns as nodes give.
TEST(StockSubData, SimpleColumnsKeptByValueCombineAsTheirNodesDo) {
  ExpectCombinationsAsNodes<TValueColumnResults<TSimpleColumns>>();
}

// Once made, the simple columns' nodes hold the values; days set from above reach them, one read by name answers its
// node's daily value per head, and a node made later takes the record's days.
TEST(StockSubData, SimpleColumnNodesAndValuesStayOne) {
  TRecordOnPeriod f;
  auto& [list, root, record] = f;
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
  TRecordOnPeriod f;
  auto& [list, root, record] = f;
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
