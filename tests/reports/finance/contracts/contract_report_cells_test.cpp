// The contract report's groups on the report fixture's mob "Grazers": the grazing group month by month and in total,
// mixed age, months without animals, ownership, the weight-gain and dry-matter groups and the name column.
#include "reports/finance/contracts/contract_report_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "controls/grid/report_cell.h"
#include "model/finance/dm_month_contract.h"
#include "model/finance/weight_gain_contract.h"
#include "support/contract_report_farm.h"

namespace contract_report_cells_test {

// Checks the texts TContractReportCells puts into cells for a mob's contract. Load selects a group
// from the contract: 0 is the message for none, 1 grazing, 2 weight gain and 3 dry matter. Row
// then walks the columns of a band, filling one shared cell through HeaderCell, DataCell or
// TotalCell. A test that changes the mob or its contract calls Load again before it reads cells.
class ContractReportCellsTest : public ::testing::Test {
protected:
  ContractReportCellsTest() {
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
  }

  void Load() { FCells.Load(F.Grazers, -1); }

  TReportCell& Cell(int ACol, int ARow) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    return FCell;
  }
  // The texts of a row of a band: 'h' header, 'd' data, 't' total; a hidden column as "(hidden)".
  std::vector<std::string> Row(int AGroup, char ABand, int ARow) {
    std::vector<std::string> texts;
    // The hidden name column still counts, so column 0 is the name and in group 1 the fee is index
    // 5 and the dollars index 6, whether or not a name is shown.
    for (int c = 0; c < TContractReportCells::ColCount(AGroup); ++c) {
      TReportCell& cell = Cell(c, ARow);
      if (ABand == 'h')
        FCells.HeaderCell(AGroup, cell);
      else if (ABand == 'd')
        FCells.DataCell(AGroup, cell);
      else
        FCells.TotalCell(AGroup, cell);
      // The text is taken without commas, so expected figures read "20000" whatever grouping the
      // cell displays.
      texts.push_back(cell.ColWidth() <= 0 ? "(hidden)" : cell.CommaFreeText());
    }
    return texts;
  }

  TContractReportFarm F;
  TContractReportCells FCells;
  TReportCell FCell{nullptr};
};

using TTexts = std::vector<std::string>;

TEST_F(ContractReportCellsTest, AGrazedOnMobUnderAnAgewiseContract) {
  Load();
  EXPECT_EQ(FCells.GetSelGroup(), 1);
  EXPECT_EQ(FCells.PageName(), "Grazing Contract");
  EXPECT_FALSE(FCells.NameShown());
  EXPECT_EQ(FCells.DataRowCount(1), 12);
  EXPECT_EQ(Row(1, 'h', 0), (TTexts{"(hidden)", "Date", "Age", "Number", "Weeks", "$/hd/week", "$ Total"}));
  EXPECT_EQ(Row(1, 'h', 1), (TTexts{"(hidden)", "", "(m)", "(average)", "", "", ""}));
  // Weeks are days / 7 and are rounded for display only: 31 / 7 = 4.43, and 100 x 4.43 x 2.50 =
  // 1107, where the shown 4.4 would give 1100. September has 30 days and gives 1071.
  EXPECT_EQ(Row(1, 'd', 0), (TTexts{"(hidden)", "Jul 23", "10", "100.0", "4.4", "2.50", "1107"}));
  EXPECT_EQ(Row(1, 'd', 1), (TTexts{"(hidden)", "Aug 23", "11", "100.0", "4.4", "2.50", "1107"}));
  EXPECT_EQ(Row(1, 'd', 2), (TTexts{"(hidden)", "Sep 23", "12", "100.0", "4.3", "2.50", "1071"}));
  // At 13 months the fee falls from 2.50 to 2.00, so a month as long as July costs 886.
  EXPECT_EQ(Row(1, 'd', 3), (TTexts{"(hidden)", "Oct 23", "13", "100.0", "4.4", "2.00", "886"}));
  // The year from July 2023 includes 29 February 2024: 366 / 7 = 52.3 weeks. The fee is the
  // average 9000 / (100 x 52.3) = 1.7.
  EXPECT_EQ(Row(1, 't', 0), (TTexts{"(hidden)", "Total", "", "100.0", "52.3", "1.7", "9000"}));
  Cell(1, 0);
  FCells.TotalCell(1, FCell);
  EXPECT_EQ(FCell.ColSpan(), 2);
}

TEST_F(ContractReportCellsTest, AgesMonthsWithoutAnimalsAndOwnership) {
  F.Grazers->SetMixedAge(true);
  Load();
  // A mixed-age mob shows "MA" for its age and pays 2.00 here instead of the 2.50 due at 10
  // months.
  EXPECT_EQ(Row(1, 'd', 0), (TTexts{"(hidden)", "Jul 23", "MA", "100.0", "4.4", "2.00", "886"}));

  F.Grazers->SetMixedAge(false);
  // Slot 20 is "24 +", so a mob that starts at 30 months must land in it and not run past the last
  // slot.
  F.Agewise->SetGrazingFee(20, 3.0f);
  F.Grazers->SetStartAge(30);
  Load();
  EXPECT_EQ(Row(1, 'd', 0)[5], "3.00");

  // No animals after September: no weeks, fee or dollars.
  F.Grazers->SetStartAge(10);
  TTestMob& empty = F.AddMob(*F.Cattle, "Empty", {100, 0, 300, 202309});
  empty.SetMixedAge(false);
  empty.SetStartAge(10);
  empty.SetOwnership(osGrazedOn);
  empty.GetContractPointer().SetObject(F.Agewise);
  FCells.Load(&empty, -1);
  // The age goes on counting without animals, while the figures are blank and not zero.
  EXPECT_EQ(Row(1, 'd', 3), (TTexts{"(hidden)", "Oct 23", "13", "", "", "", ""}));

  // Normal ownership: the total has no fee and no dollars.
  F.Grazers->SetOwnership(osNormal);
  // The contract is set again after the ownership, so the mob surely has one and the blank fee and
  // dollars come from the ownership.
  F.Grazers->GetContractPointer().SetObject(F.Agewise);
  Load();
  EXPECT_EQ(Row(1, 't', 0), (TTexts{"(hidden)", "Total", "", "100.0", "52.3", "", ""}));
}

TEST_F(ContractReportCellsTest, NoContractShowsTheMessageGroup) {
  F.Grazers->GetContractPointer().SetObject(nullptr);
  Load();
  EXPECT_EQ(FCells.GetSelGroup(), 0);
  EXPECT_EQ(FCells.PageName(), "Contract Report");
  // The message group has a call of its own and does not go through the header, data and total
  // calls.
  FCells.Group0Cell(Cell(0, 0));
  EXPECT_EQ(FCell.Text(), "(Not a contract mob)");
  EXPECT_TRUE(FCell.Shaded());
}

TEST_F(ContractReportCellsTest, TheWeightGainGroup) {
  auto& contract = *static_cast<TWeightGainContract*>(F.Hill->GetContracts().GetByWeightGain().AddItem());
  contract.SetName("LWG Contract");
  contract.SetValue(1.0f);
  F.Grazers->GetContractPointer().SetObject(&contract);
  TContractReportFarm::FillStock(*F.Grazers, [](TStockSubData& AData, int ACode) {
    // Codes are year and month, so 202307 is the row "Jul 23"; the other months are left as they
    // were.
    if (ACode != 202307) return;
    AData.GetInitial().SetCount(100);
    AData.GetInitial().SetTotLiveWt(20000);
    AData.GetFinal().SetCount(100);
    AData.GetFinal().SetTotLiveWt(22000);
  });
  TContractReportFarm::FillMoney(*F.Grazers, [](TStockFinancialData& AData, int ACode) {
    if (ACode == 202307) AData.GetGrazingOn().SetDollars(2000);
  });
  Load();
  EXPECT_EQ(FCells.GetSelGroup(), 2);
  EXPECT_EQ(FCells.PageName(), "Weight Gain Contract");
  EXPECT_EQ(Row(2, 'h', 0), (TTexts{"(hidden)", "Date", "Start/Incoming", "", "", "End/Outgoing", "", "", "LWG",
                                    "$/kg", "$ Total"}));
  EXPECT_EQ(Row(2, 'h', 1), (TTexts{"(hidden)", "", "Number", "Avg. kg/head", "Total kg", "Number", "Avg. kg/head",
                                    "Total kg", "", "", ""}));
  // The averages are total weight over head, 20000 / 100 = 200 and 22000 / 100 = 220. The gain is
  // 22000 - 20000 = 2000 kg, which at 1.00 makes 2000 dollars.
  EXPECT_EQ(Row(2, 'd', 0),
            (TTexts{"(hidden)", "Jul 23", "100", "200", "20000", "100", "220", "22000", "2000", "1.00", "2000"}));
  EXPECT_EQ(Row(2, 't', 0)[10], "2000");
}

TEST_F(ContractReportCellsTest, TheDryMatterGroupChargesTheCalendarMonthsFee) {
  auto& contract = *static_cast<TDMMonthContract*>(F.Hill->GetContracts().GetByDMMonth().AddItem());
  contract.SetName("DM Contract (by month) 1");
  // Each month's fee equals its number, so a fee in the report tells which month it was taken
  // from.
  for (int m = 1; m <= 12; ++m) contract.SetMonthlyFee(m, static_cast<float>(m));
  F.Grazers->GetContractPointer().SetObject(&contract);
  Load();
  EXPECT_EQ(FCells.GetSelGroup(), 3);
  EXPECT_EQ(FCells.PageName(), "DM Eaten Contract");
  EXPECT_EQ(Row(3, 'h', 0), (TTexts{"(hidden)", "Date", "Age", "Days", "Number", "Intake", "c/kgDM", "$ Total"}));
  Cell(3, 0);
  FCells.HeaderCell(3, FCell);
  // The real text ends in two blanks, which the comma-free text used by Row does not show.
  EXPECT_EQ(FCell.Text(), "Days  ");
  EXPECT_EQ(Row(3, 'h', 1), (TTexts{"(hidden)", "", "(m)", "", "(average)", "(kgDM/hd/d)", "", ""}));
  const TTexts july = Row(3, 'd', 0);
  EXPECT_EQ(july[3], "31");
  EXPECT_EQ(july[4], "100.0");
  EXPECT_EQ(july[6], "7");  // July's fee, whatever month the farm's year starts in
  EXPECT_EQ(july[7], "750");
  // Rows count from July, so row 6 is January.
  EXPECT_EQ(Row(3, 'd', 6)[6], "1");  // January
  const TTexts total = Row(3, 't', 0);
  // The days add up to 366 because the year includes 29 February 2024.
  EXPECT_EQ(total[3], "366");
  EXPECT_EQ(total[7], "9000");
}

TEST_F(ContractReportCellsTest, ANameThatChangesShowsTheNameColumn) {
  // The new name starts in January 2024, row 6, and splits the twelve rows into two blocks of six.
  F.Grazers->GetNames().SetByCode(202401, "Yearlings");
  Load();
  ASSERT_TRUE(FCells.NameShown());
  Cell(0, 0);
  FCells.HeaderCell(1, FCell);
  EXPECT_EQ(FCell.Text(), "Date");
  // With the name column visible, "Date" starts at column 0 and covers both the name and the date.
  EXPECT_EQ(FCell.ColSpan(), 2);
  Cell(0, 0);
  FCells.DataCell(1, FCell);
  EXPECT_EQ(FCell.Text(), "Grazers");
  EXPECT_TRUE(FCell.RotateText());
  EXPECT_EQ(FCell.RowSpan(), 6);
  Cell(0, 6);
  FCells.DataCell(1, FCell);
  EXPECT_EQ(FCell.Text(), "Yearlings");
  EXPECT_EQ(FCell.RowSpan(), 6);
  Cell(0, 0);
  FCells.TotalCell(1, FCell);
  EXPECT_EQ(FCell.Text(), "Total");
  // The total covers name, date and age. Group 2 has no age column, so its span below is one less,
  // and it can be asked for although group 1 is selected.
  EXPECT_EQ(FCell.ColSpan(), 3);
  Cell(0, 0);
  FCells.TotalCell(2, FCell);
  EXPECT_EQ(FCell.ColSpan(), 2);
}

}  // namespace contract_report_cells_test
