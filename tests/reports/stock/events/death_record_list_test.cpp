// The deaths report's records and cells: deaths, losses and finds of adults, their order, the unit's event view, the
// long names, and the table's cells.
#include "reports/stock/events/death_record_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "controls/palette/report_colors.h"
#include "model/core/livestock_group.h"
#include "reports/stock/events/death_cells.h"
#include "report_cells.h"
#include "stock_events_plan.h"

namespace {

class DeathRecordListTest : public ::testing::Test {
protected:
  DeathRecordListTest()
      : FSheep(S.AddEnterprise(spSheep, "Sheep")),
        FEwes(S.AddMob(FSheep, "Ewes")),
        FHoggets(S.AddMob(FSheep, "Hoggets")) {}

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < FList.GetCount(); ++i) {
      const TDeathRecord& r = FList.GetRecord(i);
      rows.push_back(r.DateAsString() + "|" + r.MobName + "|" + std::to_string(r.Number) + "|" + r.Comment);
    }
    return rows;
  }
  std::unique_ptr<TReportCell> Cell(TBandType ABand, int ACol, int ARow) const {
    return AskTableCell(FCells, ABand, ACol, ARow);
  }

  TStockEventsPlan S;
  TEnterprise& FSheep;
  TMob& FEwes;
  TMob& FHoggets;
  TDeathRecordList FList;
  TDeathCells FCells{FList};
};

// Deaths count as they are, losses as deaths and finds back; offspring-only deaths add nothing; a day's records go
// by the mobs' places in their enterprise, not by name.
TEST_F(DeathRecordListTest, DeathsLossesAndFindsOfAdultsMakeTheRowsAndTheTotal) {
  S.AddDeath(FHoggets, S.Day(2022, 9, 5), 3, 0, "cast");
  S.AddLost(FEwes, S.Day(2022, 9, 5), 5, "rustled");
  S.AddFound(FEwes, S.Day(2022, 10, 1), 2, "back");
  S.AddDeath(FEwes, S.Day(2022, 8, 1), 0, 4, "lambs only");
  S.AddDeath(FEwes, S.Day(2022, 8, 2), 1, 0, "null").SetIsNull(true);
  FEwes.GetEvents().RefreshSets();
  FList.FillFromEnterprise(FSheep, -1, false);
  FList.Sort();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"05 Sep 22|Ewes|5|Lost rustled", "05 Sep 22|Hoggets|3|cast",
                                              "01 Oct 22|Ewes|-2|Found back"}));
  EXPECT_EQ(FList.Total(), 6);
  EXPECT_EQ(FList.LongestName(), "Hoggets");
  EXPECT_EQ(FList.LongestComment(), "Lost rustled");

  // A plan names each mob with its enterprise.
  FList.Clear();
  FList.FillFromPlan(S.Plan, -1);
  ASSERT_EQ(FList.GetCount(), 3);
  EXPECT_EQ(FList.GetRecord(0).MobName, "Sheep: Ewes");

  FList.Clear();
  EXPECT_EQ(FList.Total(), 0);
  EXPECT_EQ(FList.LongestName(), "");
}

// A finding alone makes a negative total; the groups of a species group are walked enterprise by enterprise.
TEST_F(DeathRecordListTest, ASpeciesGroupWalksItsEnterprisesAndATotalMayBeNegative) {
  TEnterprise& second = S.AddEnterprise(spSheep, "Second");
  TMob& rams = S.AddMob(second, "Rams");
  S.AddFound(rams, S.Day(2022, 11, 1), 4, "");
  TSpeciesGroup* group = nullptr;
  for (int i = 0; i < S.Plan.GetSpeciesGroups().GetCount(); ++i)
    if (S.Plan.GetSpeciesGroups().GetGroup(i)->GetSpecies() == spSheep) group = S.Plan.GetSpeciesGroups().GetGroup(i);
  ASSERT_NE(group, nullptr);
  FList.FillFromGroup(*group, -1, false);
  ASSERT_EQ(FList.GetCount(), 1);
  EXPECT_EQ(FList.GetRecord(0).Comment, "Found ");
  EXPECT_EQ(FList.Total(), -4);
}

// A mob never in the unit adds nothing; one that stays in the unit all run shows everything; one that moves shows
// its own view of the unit.
TEST_F(DeathRecordListTest, TheUnitsEventViewDecidesWhatAMobShows) {
  S.AddUnits();
  FEwes.SetInitialUnit(1);
  FHoggets.SetInitialUnit(0);
  S.AddDeath(FEwes, S.Day(2022, 9, 1), 2, 0, "");
  S.AddDeath(FHoggets, S.Day(2022, 9, 2), 1, 0, "");
  const struct {
    int unit;
    int count;
  } kCases[] = {{-1, 2}, {0, 1}, {1, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.unit);
    FList.Clear();
    FList.FillFromEnterprise(FSheep, c.unit, false);
    EXPECT_EQ(FList.GetCount(), c.count);
  }
  FList.Clear();
  FList.FillFromMob(FEwes, 0, false);
  EXPECT_EQ(FList.GetCount(), 0);
}

TEST_F(DeathRecordListTest, TheTablesCells) {
  S.AddDeath(FEwes, S.Day(2022, 9, 5), 3, 0, "cast");
  S.AddLost(FHoggets, S.Day(2022, 9, 6), 5, "");
  FList.FillFromEnterprise(FSheep, -1, false);
  FList.Sort();
  FCells.Update('E');
  const std::vector<std::string> header = {"Date", "Mob", "Number", "Comment"};
  for (int col = 0; col < 4; ++col) {
    EXPECT_EQ(Cell(btColHeader, col, 0)->Text(), header[static_cast<size_t>(col)]);
    EXPECT_EQ(Cell(btColHeader, col, 0)->Color(), kHeaderCellColor);
  }
  EXPECT_EQ(Cell(btData, 0, 0)->Text(), "05 Sep 22");
  EXPECT_EQ(Cell(btData, 0, 0)->WideStr(), "00 Sep 00");
  EXPECT_EQ(Cell(btData, 1, 1)->Text(), "Hoggets");
  EXPECT_EQ(Cell(btData, 1, 1)->WideStr(), "Hoggets");
  EXPECT_EQ(Cell(btData, 2, 1)->Text(), "5");
  EXPECT_EQ(Cell(btData, 2, 1)->Alignment(), caCenterRight);
  EXPECT_EQ(Cell(btData, 3, 1)->Text(), "Lost ");
  EXPECT_EQ(Cell(btData, 3, 0)->WideStr(), "Lost ");
  EXPECT_EQ(Cell(btData, 0, 1)->Color(), GetRowShadingColor(true));
  EXPECT_EQ(Cell(btTotal, 0, 0)->Text(), "Total");
  EXPECT_EQ(Cell(btTotal, 2, 0)->Text(), "8");
  EXPECT_EQ(Cell(btTotal, 1, 0)->Text(), "");
  EXPECT_EQ(Cell(btTotal, 2, 0)->Color(), kDataRowColor);
  EXPECT_EQ(Cell(btTotal, 2, 0)->Frame().Bottom().Width(), 2);
  EXPECT_EQ(Cell(btTotal, 3, 0)->Frame().Right().Width(), 2);
  EXPECT_EQ(Cell(btData, 3, 0)->ColWidth(), 3);

  const struct {
    char code;
    double width;
  } kWidths[] = {{'E', 2}, {'P', 3}, {'M', 0}, {'F', 1}, {'G', 1}};
  for (const auto& c : kWidths) {
    SCOPED_TRACE(c.code);
    FCells.Update(c.code);
    for (TBandType band : {btColHeader, btData, btTotal}) EXPECT_EQ(Cell(band, 1, 0)->ColWidth(), c.width);
  }
}

}  // namespace
