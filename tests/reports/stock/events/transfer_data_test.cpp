// The transfers report's rows and cells: which events make rows, their order, empty rows, the unit filter, the
// offspring columns, the mob column and the total row.
#include "reports/stock/events/transfer_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "controls/palette/report_colors.h"
#include "reports/stock/events/transfer_cells.h"
#include "report_cells.h"
#include "stock_events_plan.h"

namespace {

class TransferDataTest : public ::testing::Test {
protected:
  TransferDataTest() : FSheep(S.AddEnterprise(spSheep, "Sheep")), FEwes(S.AddMob(FSheep, "Ewes")) {}

  std::vector<std::string> Mobs() const {
    std::vector<std::string> mobs;
    for (int i = 0; i < FData.GetCount(); ++i) mobs.push_back(FData.GetRow(i).Mob);
    return mobs;
  }
  std::unique_ptr<TReportCell> Cell(TBandType ABand, int ACol, int ARow) const {
    return AskTableCell(FCells, ABand, ACol, ARow);
  }
  void Fill(char ACode, int AUnit = -1) {
    FData.Clear();
    if (ACode == 'P')
      FData.FillFromPlan(S.Plan, AUnit, true);
    else
      FData.FillFromEnterprise(FSheep, AUnit, false);
    FData.PurgeEmptyRows();
    FData.Sort();
    FCells.Update(ACode);
  }

  TStockEventsPlan S;
  TEnterprise& FSheep;
  TMob& FEwes;
  TTransferData FData;
  TTransferCells FCells{FData};
};

// Transfers out and in make rows with their numbers and the other mob; unit moves make none, nor does a transfer of
// no head. A day's rows go by mob name in ordinal order, capitals first.
TEST_F(TransferDataTest, TransfersMakeRowsInDateAndOrdinalNameOrder) {
  TMob& lowerB = S.AddMob(FSheep, "Mob b");
  TMob& lowerA = S.AddMob(FSheep, "mob a");
  TMob& upperB = S.AddMob(FSheep, "Mob B");
  const double day = S.Day(2022, 10, 3);
  S.AddOut(lowerB, day, 10, 0, "Hoggets");
  S.AddOut(lowerA, day, 20, 0, "Hoggets");
  S.AddIn(upperB, day, 30, 0, "Rams");
  S.AddOut(FEwes, S.Day(2022, 9, 1), 100, 40, "Hoggets");
  S.AddOut(FEwes, S.Day(2022, 9, 2), 0, 0, "Nobody");
  S.AddUnits();
  S.MoveToUnit(FEwes, S.Day(2022, 8, 1), 1);
  Fill('E');
  EXPECT_EQ(Mobs(), (std::vector<std::string>{"Ewes", "Mob B", "Mob b", "mob a"}));
  const TTransferRow& first = FData.GetRow(0);
  EXPECT_EQ(first.DateAsString(), "01 Sep 22");
  EXPECT_EQ(first.EwesOut, 100);
  EXPECT_EQ(first.LambsOut, 40);
  EXPECT_EQ(first.Dest, "Hoggets");
  EXPECT_EQ(FData.GetRow(1).EwesIn, 30);
  EXPECT_EQ(FData.GetRow(1).Source, "Rams");
  EXPECT_EQ(FData.TotEwesOut(), 130);
  EXPECT_EQ(FData.TotEwesIn(), 30);
  EXPECT_EQ(FData.TotLambsIn(), 0);
  EXPECT_EQ(FData.TotLambsOut(), 40);
  EXPECT_EQ(FData.GetOffspringName(), "Lambs");
  EXPECT_EQ(FData.LongestDest(), "Hoggets");

  // A plan puts the enterprise before each mob's name; the mob column widens.
  Fill('P');
  EXPECT_EQ(Mobs(), (std::vector<std::string>{"Sheep: Ewes", "Sheep: Mob B", "Sheep: Mob b", "Sheep: mob a"}));
}

// The mob's name is the one it had in the event's month.
TEST_F(TransferDataTest, TheMobIsNamedAsItWasInTheEventsMonth) {
  FEwes.GetNames().SetByCode(202211, "Old ewes");
  S.AddOut(FEwes, S.Day(2022, 10, 31), 5, 0, "Cull");
  S.AddOut(FEwes, S.Day(2022, 11, 1), 6, 0, "Cull");
  Fill('E');
  EXPECT_EQ(Mobs(), (std::vector<std::string>{"Ewes", "Old ewes"}));
}

// With a unit selected a transfer counts only when the mob was in that unit on its day.
TEST_F(TransferDataTest, AUnitKeepsTheTransfersMadeWhileTheMobWasInIt) {
  S.AddUnits();
  FEwes.SetInitialUnit(1);
  S.MoveToUnit(FEwes, S.Day(2022, 10, 1), 0);
  S.AddOut(FEwes, S.Day(2022, 9, 1), 5, 0, "Elsewhere");
  S.AddOut(FEwes, S.Day(2022, 11, 1), 6, 0, "Here");
  Fill('E', 0);
  ASSERT_EQ(FData.GetCount(), 1);
  EXPECT_EQ(FData.GetRow(0).Dest, "Here");
  Fill('E', 1);
  ASSERT_EQ(FData.GetCount(), 1);
  EXPECT_EQ(FData.GetRow(0).Dest, "Elsewhere");
}

// No offspring in hides column 3 in every band; data rows show 0 blank and the total row "0"; the total row is
// shaded after an odd number of data rows; the mob column follows the selection.
TEST_F(TransferDataTest, TheTablesCells) {
  S.AddOut(FEwes, S.Day(2022, 9, 1), 100, 40, "Hoggets");
  Fill('E');
  EXPECT_EQ(Cell(btColHeader, 3, 0)->Text(), "Lambs In");
  EXPECT_EQ(Cell(btColHeader, 6, 0)->Text(), "Lambs Out");
  for (TBandType band : {btColHeader, btData, btTotal}) {
    EXPECT_EQ(Cell(band, 3, 0)->ColWidth(), 0) << band;
    EXPECT_GT(Cell(band, 6, 0)->ColWidth(), 0) << band;
    EXPECT_EQ(Cell(band, 7, 0)->Frame().Right().Width(), 2) << band;
  }
  EXPECT_EQ(Cell(btData, 2, 0)->Text(), "");
  EXPECT_EQ(Cell(btData, 5, 0)->Text(), "100");
  EXPECT_EQ(Cell(btTotal, 2, 0)->Text(), "0");
  EXPECT_EQ(Cell(btTotal, 5, 0)->Text(), "100");
  EXPECT_EQ(Cell(btTotal, 0, 0)->Text(), "Total");
  EXPECT_EQ(Cell(btTotal, 1, 0)->Text(), "");
  EXPECT_EQ(Cell(btTotal, 0, 0)->Color(), GetRowShadingColor(true));
  S.AddIn(FEwes, S.Day(2022, 9, 2), 5, 0, "Rams");
  Fill('E');
  EXPECT_EQ(Cell(btTotal, 0, 0)->Color(), kDataRowColor);
  EXPECT_EQ(Cell(btData, 0, 1)->Color(), GetRowShadingColor(true));

  const std::vector<std::string> header = {"Date",   "Mob",        "Number In", "Lambs In",
                                           "Source", "Number Out", "Lambs Out", "Destination"};
  for (int col = 0; col < 8; ++col) EXPECT_EQ(Cell(btColHeader, col, 0)->Text(), header[static_cast<size_t>(col)]);
  const struct {
    char code;
    double width;
  } kWidths[] = {{'E', 2}, {'P', 3}, {'M', 0}, {'F', 1}};
  for (const auto& c : kWidths) {
    SCOPED_TRACE(c.code);
    FCells.Update(c.code);
    for (TBandType band : {btColHeader, btData, btTotal}) EXPECT_EQ(Cell(band, 1, 0)->ColWidth(), c.width);
  }
}

// The offspring word follows the last mob walked.
TEST_F(TransferDataTest, TheOffspringWordComesFromTheLastMobWalked) {
  TEnterprise& deer = S.AddEnterprise(spDeer, "Deer");
  S.AddMob(deer, "Hinds");
  TEnterprise& beef = S.AddEnterprise(spBeef, "Beef");
  TMob& cows = S.AddMob(beef, "Cows");
  FData.FillFromEnterprise(deer, -1, false);
  EXPECT_EQ(FData.GetOffspringName(), "Fawns");
  FData.FillFromMob(cows, -1, false);
  EXPECT_EQ(FData.GetOffspringName(), "Calves");
  FData.FillFromPlan(S.Plan, -1, false);
  EXPECT_EQ(FData.GetOffspringName(), "Calves");
}

}  // namespace
