// The contract editor's grid without a display: the three layouts, their read-only and editable looks, the fee edits
// that carry forward, the weight-gain switches and a fee text that is not a number.
#include "reports/finance/contracts/contract_editor_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/grid/report_cell.h"
#include "model/core/farm_context.h"
#include "model/finance/dm_age_contract.h"
#include "model/finance/grazing_month_contract.h"
#include "model/finance/weight_gain_contract.h"
#include "support/contract_report_farm.h"
#include "support/fake_message_prompt.h"

namespace contract_editor_cells_test {

// Drives TContractEditorCells through one reused TReportCell, with no widget behind it. Load picks
// the layout from the contract it is given, Header and Data have the cell filled for a column and
// row, and Type sends a text back through AfterEdit. The tests then compare the cell with the
// contract. An assert on FCell therefore sees the cell that the latest helper call filled. The
// face colour is an arbitrary value, so a cell that shows it must have taken it from the DataCell
// argument.
constexpr TColour kFace = 0x123456;

class ContractEditorCellsTest : public ::testing::Test {
protected:
  ContractEditorCellsTest() { F.Set().SetCurrent(F.Hill); }

  // Reset comes before the new position, so that a text, colour or span found afterwards was set
  // by the call under test and not left by an earlier one.
  TReportCell& Cell(int ACol, int ARow) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    return FCell;
  }
  // Hands back the text and leaves FCell filled, so a test can go on to read the RowSpan or
  // ColSpan of the same header.
  std::string Header(int ACol, int ARow) {
    FCells.HeaderCell(Cell(ACol, ARow));
    return FCell.Text();
  }
  // The result refers to the shared FCell: a second call overwrites it, so a text needed later
  // must be copied out first, as the loops over the ages do.
  TReportCell& Data(int ACol, int ARow, bool ALocked = false) {
    FCells.DataCell(Cell(ACol, ARow), ALocked, kFace);
    return FCell;
  }
  // Types AText into a cell and commits it.
  bool Type(int ACol, int ARow, const std::string& AText, bool ALocked = false) {
    Cell(ACol, ARow).SetText(AText);
    return FCells.AfterEdit(FCell, ALocked);
  }

  TContractReportFarm F;
  TContractEditorCells FCells;
  TReportCell FCell{nullptr};
};

TEST_F(ContractEditorCellsTest, TheAgewiseLayout) {
  // False for a by-age contract in a fresh object, where the monthly and weight-gain tests expect
  // true from the same first call.
  EXPECT_FALSE(FCells.Load(F.Agewise, &F.Hill->GetContext()));
  EXPECT_EQ(FCells.ColCount(), 4);
  EXPECT_EQ(FCells.RowCount(), 11);
  EXPECT_EQ(Header(0, 0), "Age");
  EXPECT_EQ(Header(0, 1), "(months)");
  EXPECT_EQ(Header(1, 0), "Grazing Fee");
  EXPECT_EQ(Header(3, 1), "($/hd/week)");
  std::vector<std::string> ages;
  // Eleven rows in column 0 and ten in column 2 make 21 fee slots: slot 0 is "0 - 4", age n from 5
  // to 23 is slot n - 4, and slot 20 is "24 +". The second loop stops at 10 because the last row
  // has no age there.
  for (int r = 0; r < 11; ++r) ages.push_back(Data(0, r).Text());
  for (int r = 0; r < 10; ++r) ages.push_back(Data(2, r).Text());
  EXPECT_EQ(ages, (std::vector<std::string>{"0 - 4", "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                                            "15",    "16", "17", "18", "19", "20", "21", "22", "23", "24 +"}));
  // Row 6 is age 10, slot 6, and row 9 of column 3 is "24 +", slot 20.
  EXPECT_EQ(Data(1, 6).Text(), "2.50");
  EXPECT_EQ(FCell.Color(), TContractEditorCells::kWhite);
  EXPECT_EQ(FCell.State(), csEditable);
  EXPECT_EQ(Data(3, 9).Text(), "2.00");
  EXPECT_NE(Data(1, 6, true).State(), csEditable);
  // The blank corner under "24 +".
  EXPECT_EQ(Data(2, 10).Color(), kFace);
  EXPECT_EQ(FCell.Text(), "");
  EXPECT_EQ(Data(3, 10).State(), csDisplay);

  auto& dm = *static_cast<TDMAgeContract*>(F.Hill->GetContracts().GetByDMAge().AddItem());
  dm.SetGrazingFee(0, 12);
  // The dry-matter contract goes into the same cells object, which must change both the unit and
  // the number format: 12 shows as "12", not "12.00".
  FCells.Load(&dm, &F.Hill->GetContext());
  EXPECT_EQ(Header(1, 1), "(c/kgDM)");
  EXPECT_EQ(Data(1, 0).Text(), "12");
}

TEST_F(ContractEditorCellsTest, AFeeCarriesForwardOverEqualFees) {
  FCells.Load(F.Agewise, &F.Hill->GetContext());
  // Slots 1-6 (5-10 months) hold 2.00 once slot 6 is set so, slot 7 (11 months) 2.50.
  F.Agewise->SetGrazingFee(6, 2.0f);
  // Column 1 row 1 is slot 1. The new fee overwrites the following slots while they still hold the
  // old 2.00 and stops at slot 7. Slot 0 also holds 2.00 but lies before the edited one, so it
  // stays.
  ASSERT_TRUE(Type(1, 1, "3.50"));
  for (int slot = 1; slot <= 6; ++slot) EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(slot), 3.5f) << slot;
  EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(7), 2.5f);
  EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(0), 2.0f);
  // Column 3 row r is slot r + 11.
  ASSERT_TRUE(Type(3, 0, "4"));
  EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(11), 4.0f);
  EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(20), 4.0f);

  // Locked, or a text that is not a number: nothing changes; the text is reported.
  EXPECT_FALSE(Type(1, 1, "5", true));
  // Created after the locked edit, so the single message counted below belongs to "abc".
  TFakeMessagePrompt prompt;
  EXPECT_FALSE(Type(1, 1, "abc"));
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "'abc' is not a valid number.");
  EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(1), 3.5f);
  EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(7), 2.5f);
}

TEST_F(ContractEditorCellsTest, TheMonthlyLayout) {
  auto& contract = *static_cast<TGrazingMonthContract*>(F.Hill->GetContracts().GetByMonth().AddItem());
  // Two runs of equal fees, 1.00 up to June and 2.00 from July, give the carry forward a border to
  // respect.
  for (int m = 1; m <= 12; ++m) contract.SetMonthlyFee(m, m <= 6 ? 1.0f : 2.0f);
  EXPECT_TRUE(FCells.Load(&contract, &F.Hill->GetContext()));
  EXPECT_EQ(FCells.RowCount(), 6);
  EXPECT_EQ(Header(0, 0), "Month");
  // "Month" has no unit below it, so its cell covers both header rows.
  EXPECT_EQ(FCell.RowSpan(), 2);
  EXPECT_EQ(Header(1, 1), "($/hd/week)");
  EXPECT_EQ(Data(0, 0).Text(), "Jan");
  // In column 2, row r is month r + 7, so row 5 is month 12; column 0 holds month r + 1.
  EXPECT_EQ(Data(2, 5).Text(), "Dec");
  EXPECT_EQ(Data(3, 0).Text(), "2.00");
  // July with July-December equal changes July-December and never January-June.
  ASSERT_TRUE(Type(3, 0, "3"));
  for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(contract.GetMonthlyFee(m), m <= 6 ? 1.0f : 3.0f) << m;
  // A ctNotUsed contract keeps the layout.
  TFakeMessagePrompt prompt;
  EXPECT_FALSE(FCells.Load(nullptr, nullptr));
  EXPECT_EQ(FCells.GetLayout(), TContractEditorCells::clMonthly);
}

TEST_F(ContractEditorCellsTest, TheWeightGainLayout) {
  auto& contract = *static_cast<TWeightGainContract*>(F.Hill->GetContracts().GetByWeightGain().AddItem());
  contract.SetValue(0.5f);
  EXPECT_TRUE(FCells.Load(&contract, &F.Hill->GetContext()));
  EXPECT_EQ(FCells.ColCount(), 2);
  EXPECT_EQ(FCells.RowCount(), 3);
  EXPECT_EQ(Header(0, 0), "Grazing Fee");
  EXPECT_EQ(FCell.ColSpan(), 2);
  EXPECT_EQ(Header(0, 1), "(all stock classes)");
  EXPECT_EQ(Data(0, 0).Text(), "$/kg LWG");
  EXPECT_EQ(Data(0, 1).Text(), "Exclude offspring at foot");
  EXPECT_EQ(Data(0, 2).Text(), "Exclude weight loss months");
  EXPECT_EQ(Data(1, 0).Text(), "0.50");
  EXPECT_EQ(Data(1, 0, true).Color(), TContractEditorCells::kReadOnly);
  EXPECT_EQ(Data(1, 1).Style(), csCheckBox);
  // Still the cell of row 1: a new contract starts with this switch off, so the edit below really
  // changes it.
  EXPECT_FALSE(FCell.AsBoolean());

  ASSERT_TRUE(Type(1, 0, "1.25"));
  EXPECT_FLOAT_EQ(contract.GetValue(), 1.25f);
  // The switches carry a boolean and not a text, so they go round Type. AfterEdit tells them apart
  // by the row: 1 is offspring, 2 is weight loss months.
  Cell(1, 1).SetAsBoolean(true);
  ASSERT_TRUE(FCells.AfterEdit(FCell, false));
  Cell(1, 2).SetAsBoolean(true);
  ASSERT_TRUE(FCells.AfterEdit(FCell, false));
  EXPECT_TRUE(contract.GetExcludeOffspring());
  EXPECT_TRUE(contract.GetExcludeLosses());
  TFakeMessagePrompt prompt;
  EXPECT_FALSE(Type(1, 0, "abc"));
  EXPECT_FLOAT_EQ(contract.GetValue(), 1.25f);
}

}  // namespace contract_editor_cells_test
