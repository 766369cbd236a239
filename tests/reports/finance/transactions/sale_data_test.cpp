/*
 * Checks how the stock events of a plan or of a single mob become the rows of a sale list, and how
 * figures are summed from them. Data is filled first, summary rows are added next and the sort
 * comes last; the tests then read rows by position and sums by sale class. The events come from a
 * shared farm and event fixture, to which individual tests add their own.
 */
#include "reports/finance/transactions/sale_data.h"

#include <gtest/gtest.h>

#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "support/finance_report_events.h"

namespace {

class SaleDataTest : public ::testing::Test {
protected:
  // Runs the three steps in the order the tests rely on. A unit of -1 takes the whole farm, 0 and
  // 1 a single unit.
  TSaleData Fill(TTransType AType, int AUnit = -1, bool ASeparateLambs = false) {
    TSaleData data;
    data.FillFromPlan(F.HillPlan(), AUnit, AType, ASeparateLambs);
    data.AddSummaryRows();
    data.SortByDate();
    return data;
  }
  // Condenses a data row into mob, destination, head and class number, so that a whole list can be
  // compared at once and a mismatch is readable.
  static std::string Describe(const TSaleRow& ARow) {
    return ARow.MobName + "|" + ARow.DestName() + "|" + std::to_string(ARow.Ewes.Number) + "|" +
           std::to_string(static_cast<int>(ARow.RowType));
  }

  TFinanceReportFarm F;
  // Built from F, so F has to be declared before it.
  TFinanceReportEvents E{F};
};

// Without separate lambs, the 40 lambs sold with the ewes get a row of their own and count under
// the ewe figures, so the lamb part of the rows stays 0.
TEST_F(SaleDataTest, HillFarmSalesListInClassOrderWithTheirSums) {
  TSaleData data = Fill(ttSales);
  const struct {
    const char* mob;
    const char* dest;
    TSaleType type;
    int number;
    float weight, income;
  } kRows[] = {
      {"MA Ewes", "Store", stStore, 50, 60, 6000},
      {"MA Ewes (lambs)", "Store", stStore, 40, 20, 2400},
      {"MA Ewes", "Works", stWorks, 100, 25, 15000},
      {"Steers", "Works", stWorks, 30, 300, 54000},
  };
  // Four data rows plus one summary each for store, works and the total.
  ASSERT_EQ(data.Count(), 7);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const TSaleRow& row = data.GetRow(i);
    EXPECT_EQ(row.MobName, kRows[i].mob);
    EXPECT_EQ(row.DestName(), kRows[i].dest);
    EXPECT_EQ(row.RowType, kRows[i].type);
    EXPECT_EQ(row.Ewes.Number, kRows[i].number);
    EXPECT_FLOAT_EQ(row.Ewes.Weight, kRows[i].weight);
    EXPECT_FLOAT_EQ(row.Ewes.Income, kRows[i].income);
    EXPECT_EQ(row.Lambs.Number, 0);
    EXPECT_EQ(row.EntName(), i < 3 ? "Ewes" : "Cattle");
  }
  EXPECT_TRUE(data.GetRow(0).First());
  EXPECT_TRUE(data.GetRow(6).Last());
  // In a summary row GroupType marks it as a summary, while RowType names the class it sums up.
  for (int i = 4; i < 7; ++i) EXPECT_EQ(data.GetRow(i).GroupType, stTotal);
  EXPECT_EQ(data.GetRow(4).RowType, stStore);
  EXPECT_EQ(data.GetRow(5).RowType, stWorks);
  EXPECT_EQ(data.GetRow(6).RowType, stTotal);

  // Averages are weighted by head, not by row: store is 50 x 60 + 40 x 20 = 3800 kg over 90 head,
  // and 8400 dollars over 90 head gives 93.333. Works is 100 x 25 + 30 x 300 = 11500 kg over 130
  // head.
  EXPECT_EQ(data.GetNumber(stStore, atEwe), 90);
  EXPECT_NEAR(data.GetWeight(stStore, atEwe), 3800.0 / 90, 1e-3);
  EXPECT_NEAR(data.GetIncomePerKg(stStore, atEwe), 8400.0 / 3800, 1e-4);
  EXPECT_NEAR(data.GetIncomePerHead(stStore, atEwe), 93.333, 1e-3);
  EXPECT_FLOAT_EQ(data.GetIncome(stWorks, atEwe), 69000);
  EXPECT_NEAR(data.GetWeight(stWorks, atEwe), 11500.0 / 130, 1e-3);
  EXPECT_NEAR(data.GetIncomePerHead(stWorks, atEwe), 530.769, 1e-3);
  // Summary rows are never counted: the all-classes figures are those of the four data rows.
  EXPECT_EQ(data.GetNumber(stTotal, atEwe), 220);
  EXPECT_FLOAT_EQ(data.GetIncome(stTotal, atEwe), 77400);
  EXPECT_EQ(data.GetNumber(stTotal, atLamb), 0);
  EXPECT_EQ(data.GetMeanDateAsString(stStore), "[20 Sep 23]");
  EXPECT_EQ(data.GetMeanDateAsString(stWorks), "[19 Mar 24]");
  // The mean date is weighted by head too: 90 head at 20 September and 130 head 181 days later put
  // the mean 181 x 130 / 220, about 107 days, after 20 September.
  EXPECT_EQ(data.GetMeanDateAsString(stTotal), "[05 Jan 24]");
  EXPECT_EQ(data.GetMeanDateAsString(stInternal), "");
  EXPECT_TRUE(data.AnyCwt());
  EXPECT_TRUE(data.AnyLwt());
  EXPECT_FALSE(data.AnyLambs());
  EXPECT_FALSE(data.AnyDuplicates());
  // Counts the three summary rows through their GroupType; only one of them has stTotal as its
  // RowType.
  EXPECT_EQ(data.GetCountByType(stTotal), 3);
}

// The 50 ewes and their 40 lambs now share one row, leaving two data rows instead of three for
// this mob. The lamb price is 2400 / (40 x 20) = 3 dollars per kg.
TEST_F(SaleDataTest, SeparateLambsKeepsTheYoungInTheRow) {
  TSaleData data;
  data.FillFromMob(*F.MAEwes, -1, ttSales, true);
  ASSERT_EQ(data.Count(), 2);
  EXPECT_EQ(data.GetRow(0).MobName, "MA Ewes");
  EXPECT_EQ(data.GetRow(0).Ewes.Number, 50);
  EXPECT_EQ(data.GetRow(0).Lambs.Number, 40);
  EXPECT_FLOAT_EQ(data.GetRow(0).Lambs.Weight, 20);
  EXPECT_FLOAT_EQ(data.GetRow(0).Lambs.GetIncomePerKg(), 3);
  EXPECT_TRUE(data.AnyLambs());
  EXPECT_EQ(data.GetRow(0).SubRows(2), nullptr);
  data.AddSummaryRows();
  EXPECT_EQ(data.Count(), 5);  // store, works and all classes
}

TEST_F(SaleDataTest, EventsAreListedByKindUnitAndRange) {
  // A sale to a transfer, a switched-off sale and one outside the display range are never listed.
  TFinanceReportEvents::Sale(*F.Steers, EncodeDate(2024, 1, 10), sdTransfer, 5, 300, 1000);
  TFinanceReportEvents::Sale(*F.Steers, EncodeDate(2024, 2, 10), sdStore, 5, 300, 1000).SetIsNull(true);
  TFinanceReportEvents::Sale(*F.Steers, EncodeDate(2024, 8, 10), sdStore, 5, 300, 1000);
  // A transfer out is listed as a store sale when its destination has a name. The second transfer,
  // of 2 head, gets none and must not appear in any expected list.
  auto& external = *static_cast<TTransferOut*>(F.Steers->GetEvents().AddByType(etTransferOut));
  external.SetEventDate(EncodeDate(2024, 1, 20));
  external.GetSell().SetNumber(4);
  external.GetAdult().SetActualNum(4);
  external.GetDest().SetName("[Other farm] Beef: Steers");
  auto& offFarm = *static_cast<TTransferOut*>(F.Steers->GetEvents().AddByType(etTransferOut));
  offFarm.SetEventDate(EncodeDate(2024, 1, 21));
  offFarm.GetSell().SetNumber(2);
  offFarm.GetAdult().SetActualNum(2);
  // One move from unit 0 to unit 1 counts as a sale for North and a purchase for South, and in
  // both lists for the whole farm. Its 197 head equal the 200 bought less the 3 dead.
  auto& move = *static_cast<TUnitMove2*>(E.Hoggets->GetEvents().AddByType(etUnitMove2));
  move.SetEventDate(EncodeDate(2023, 12, 1));
  move.SetDestIndex(1);
  move.GetAdult().SetNumber(197);
  // The event sets are refreshed once dates and numbers are final and before the first fill reads
  // them.
  F.Steers->GetEvents().RefreshSets();
  E.Hoggets->GetEvents().RefreshSets();
  move.SourceIndex = 0;  // the run writes it; the fill's ForceRun may have run already

  // The last figure in a row is its class: 0 store, 1 works, 2 internal, 3 total. The total row
  // appears only when at least two classes are present, so purchases for South and the deaths end
  // with a single summary row.
  const struct {
    const char* name;
    TTransType type;
    int unit;
    std::vector<std::string> rows;
  } kCases[] = {
      {"sales, whole farm", ttSales, -1,
       {"MA Ewes|Store|50|0", "MA Ewes (lambs)|Store|40|0", "Steers|[Other farm] Beef: Steers|4|0",
        "MA Ewes|Works|100|1", "Steers|Works|30|1", "Hoggets|Farmlet Move|197|2", "|Store|0|0", "|Works|0|1",
        "|Internal|0|2", "|Total|0|3"}},
      {"sales, North", ttSales, 0,
       {"MA Ewes|Store|50|0", "MA Ewes (lambs)|Store|40|0", "MA Ewes|Works|100|1", "Hoggets|Farmlet Move|197|2",
        "|Store|0|0", "|Works|0|1", "|Internal|0|2", "|Total|0|3"}},
      {"purchases, whole farm", ttPurchases, -1,
       {"Hoggets|Store|200|0", "Hoggets|Farmlet Move|197|2", "|Store|0|0", "|Internal|0|2", "|Total|0|3"}},
      {"purchases, South", ttPurchases, 1, {"Hoggets|Farmlet Move|197|2", "|Internal|0|2"}},
      {"purchases, North", ttPurchases, 0, {"Hoggets|Store|200|0", "|Store|0|0"}},
      {"deaths", ttDeaths, -1, {"Hoggets|Found dead in the cr|3|0", "|Store|0|0"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TSaleData data = Fill(c.type, c.unit);
    std::vector<std::string> rows;
    for (int i = 0; i < data.Count(); ++i) {
      const TSaleRow& row = data.GetRow(i);
      // Summary rows have no event behind them, so they are written with a fixed class name and a
      // head count of 0 instead of going through Describe.
      rows.push_back(row.Event ? Describe(row)
                               : std::string("|") +
                                     (row.RowType == stStore      ? "Store"
                                      : row.RowType == stWorks    ? "Works"
                                      : row.RowType == stInternal ? "Internal"
                                                                  : "Total") +
                                     "|0|" + std::to_string(static_cast<int>(row.RowType)));
    }
    EXPECT_EQ(rows, c.rows);
  }
}

// The reason is cut after 20 characters. Each umlaut takes two bytes in UTF-8, so the kept text is
// 22 bytes long; a cut at 20 bytes would already end at "ge".
TEST_F(SaleDataTest, DeathReasonCutsCharactersNotBytes) {
  E.Death->SetComment("Über die Brücke gefallen, müde");
  TSaleData data = Fill(ttDeaths);
  ASSERT_GE(data.Count(), 1);
  EXPECT_EQ(data.GetRow(0).DestName(), "Über die Brücke gefa");
}

// A mob without sales gets no summary rows, not even a total, and the averages return 0 where
// there is no head or weight to divide by.
TEST_F(SaleDataTest, EmptySelectionHasNoSummaryAndNoMeanDate) {
  TSaleData data;
  data.FillFromMob(*E.Hoggets, -1, ttSales, false);
  data.AddSummaryRows();
  EXPECT_EQ(data.Count(), 0);
  EXPECT_EQ(data.GetMeanDate(stTotal), 0);
  EXPECT_FLOAT_EQ(data.GetIncomePerKg(stTotal, atEwe), 0);
  EXPECT_FLOAT_EQ(data.GetWeight(stStore, atEwe), 0);
}

}  // namespace
