// The gross margin page's cell rules, its systems menu and the systems dialog's size, and the mob table of the
// systems editor, judged on cells and menus built without a window.
#include "reports/finance/grossmargin/gross_margin_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "platform/canvas/system_colors.h"
#include "reports/finance/grossmargin/gross_margin_farm.h"
#include "reports/finance/grossmargin/system_mob_table.h"
#include "reports/finance/grossmargin/systems_menu.h"
#include "support/finance_report_farm.h"

namespace gross_margin_cells_test {

class GrossMarginCellsTest : public ::testing::Test {
protected:
  GrossMarginCellsTest() { GetPersist().SetAsInt("RowShading", 3); }

  // The cell at (ACol, ARow) of the data band as the page describes it.
  TReportCell& Data(int ACol, int ARow) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    FCells.DataCell(FCell);
    return FCell;
  }

  // The enterprise statement of "Ewes", empty rows removed, as the page shows it per 100 ha.
  void ShowEwes() {
    FRows.SetCal(F.HillPlan().GetCal());
    FRows.FillFromEnterprise(*F.Ewes, -1);
    FRows.RemoveEmptyRows();
    FCells.Update(&FRows, "$", "c", "/Farm ha", 100);
  }

  int RowOf(int ATag) const {
    for (int i = 0; i < FRows.Count(); ++i)
      if (FRows.GetRow(i).GetTag() == ATag) return i;
    return -1;
  }

  TFinanceReportFarm F;
  TGrossMarginFarm FRows;
  TGrossMarginCells FCells;
  TReportCell FCell{nullptr};
};

TEST_F(GrossMarginCellsTest, TheHeaderNamesTheCurrencyTheDenominatorAndTheCentSign) {
  FCells.Update(nullptr, "£", "p", "/Total ha", 0);
  const std::vector<std::string> want = {"", "", "", "£ Total", "£/Total ha", "p/kg DM"};
  for (int c = 0; c < TGrossMarginCells::kColCount; ++c) {
    FCell.Reset();
    FCell.SetCol(c);
    FCells.HeaderCell(FCell);
    EXPECT_EQ(FCell.Text(), want[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(FCell.Color(), kHeaderCellColor);
    EXPECT_TRUE(FCell.Frame().Top().Visible());
  }
  FCell.Reset();
  FCell.SetCol(0);
  FCells.HeaderCell(FCell);
  EXPECT_EQ(FCell.ColSpan(), 3);
  EXPECT_EQ(FCells.RowCount(), 0);
}

TEST_F(GrossMarginCellsTest, AHeadingKeepsItsCaptionToOneColumnSoTheExpenseCaptionsShow) {
  ShowEwes();
  const int heading = RowOf(22);
  ASSERT_GE(heading, 0);
  TReportCell& caption = Data(0, heading);
  EXPECT_EQ(caption.Text(), "Expenses");
  EXPECT_EQ(caption.ColSpan(), 1);
  EXPECT_GT(caption.RowSpan(), 1);  // down the expense rows it heads
  EXPECT_TRUE(caption.Bold());
  EXPECT_EQ(caption.Alignment(), caLeft);
  const struct {
    int Col;
    const char* Text;
  } kValues[] = {{3, "$ Total"}, {4, "$/Farm ha"}, {5, "c/kg DM"}};
  for (const auto& c : kValues) {
    TReportCell& cell = Data(c.Col, heading);
    EXPECT_EQ(cell.Text(), c.Text);
    EXPECT_TRUE(cell.Bold());
    EXPECT_EQ(cell.Frame().Right().Visible(), c.Col == 5);
    EXPECT_FALSE(cell.Frame().Left().Visible());
  }
  // The first expense line under it names its group and its line.
  const int health = RowOf(31);
  EXPECT_EQ(health, heading + 1);
  EXPECT_EQ(Data(1, health).Text(), "Stock Costs");
  EXPECT_EQ(Data(2, health).Text(), "Animal Health");
  EXPECT_EQ(Data(3, health).Text(), "900");
  EXPECT_EQ(Data(4, health).Text(), "9");
  EXPECT_EQ(Data(5, health).Text(), "");  // an enterprise carries no dry matter
}

TEST_F(GrossMarginCellsTest, ValuesShowByTheirDivisorsAndZerosStayBlank) {
  FRows.SetCal(F.HillPlan().GetCal());
  FRows.FillFromPlan(F.HillPlan(), false, false, -1, 'F');
  FRows.RemoveEmptyRows();
  FCells.Update(&FRows, "$", "c", "/Farm ha", 100);
  const int sheep = RowOf(5);
  EXPECT_EQ(Data(3, sheep).Text(), "57,000");
  EXPECT_EQ(Data(4, sheep).Text(), "570");
  EXPECT_EQ(Data(5, sheep).Text(), "19.0");
  EXPECT_TRUE(Data(3, sheep).Bold());
  EXPECT_EQ(Data(0, sheep).Alignment(), caLeft);
  EXPECT_EQ(Data(3, sheep).Alignment(), caCenterRight);
  const int margin = RowOf(36);
  EXPECT_EQ(Data(0, margin).RowSpan(), 2);
  EXPECT_EQ(Data(0, margin).ColSpan(), 3);
  EXPECT_EQ(Data(5, margin).Text(), "7.4");
  EXPECT_EQ(Data(3, margin).Frame().Bottom().Width(), 2);  // the statement closes under the margin
  // The total revenue row's caption spans the two columns beside its group and reads from the left.
  const int revenue = RowOf(21);
  EXPECT_EQ(Data(1, revenue).ColSpan(), 2);
  EXPECT_EQ(Data(1, revenue).Alignment(), caLeft);
  // A zero value is blank; without an area the area column is empty.
  FRows.GetRow(sheep).SetValue(0);
  EXPECT_EQ(Data(3, sheep).Text(), "");
  FCells.Update(&FRows, "$", "c", "/Farm ha", 0);
  EXPECT_EQ(Data(4, revenue).Text(), "");
  EXPECT_EQ(Data(3, revenue).Text(), "49,200");
  // Odd rows are shaded in their value cells and in the captions that span one row.
  EXPECT_EQ(Data(3, 1).Color(), GetRowShadingColor(true));
  EXPECT_EQ(Data(3, 0).Color(), kDataRowColor);
  EXPECT_EQ(Data(2, 1).Color(), GetRowShadingColor(true));
  EXPECT_EQ(Data(0, 1).Color(), kDataRowColor);  // covered by "Revenue" from row 0
}

TEST_F(GrossMarginCellsTest, TheFootNoteSaysHowCostsAreShared) {
  FCell.Reset();
  FCells.FootNoteCell(FCell);
  EXPECT_EQ(FCell.Text(), "Stock and feed costs are divided between farmlets in proportion to feed demand.");
  EXPECT_EQ(FCell.Color(), TGrossMarginCells::kFootNoteColor);
  EXPECT_FALSE(FCell.Frame().Top().Visible());
  FCell.Reset();
  FCell.SetPreview(false);
  FCells.FootNoteCell(FCell);
  EXPECT_EQ(FCell.Size(), 6);
}

TEST_F(GrossMarginCellsTest, TheSystemsMenuListsTheUnitAndEverySystem) {
  TPlan& plan = F.HillPlan();
  static_cast<TMobSystem*>(plan.GetMobSystems().AddItem())->SetName("Finishing");
  struct TWant {
    TSystemsMenuItem::TKind Kind;
    std::string Caption;
    int Tag;
    bool Checked;
  };
  const struct {
    const char* Name;
    int Unit;
    int System;
    std::vector<TWant> Items;
  } kCases[] = {
      {"farmlet North, no system",
       0,
       -1,
       {{TSystemsMenuItem::mkEditSystems, "Edit Systems...", 0, false},
        {TSystemsMenuItem::mkSeparator, "-", 0, false},
        {TSystemsMenuItem::mkUnit, "North", -1, true},
        {TSystemsMenuItem::mkUnit, "Hoggets", 0, false},
        {TSystemsMenuItem::mkUnit, "Finishing", 1, false}}},
      {"whole farm, Finishing",
       -1,
       1,
       {{TSystemsMenuItem::mkEditSystems, "Edit Systems...", 0, false},
        {TSystemsMenuItem::mkSeparator, "-", 0, false},
        {TSystemsMenuItem::mkUnit, "Whole Farm", -1, false},
        {TSystemsMenuItem::mkUnit, "Hoggets", 0, false},
        {TSystemsMenuItem::mkUnit, "Finishing", 1, true}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TSystemsMenuItem> items = SystemsMenuItems(&plan, c.Unit, c.System);
    ASSERT_EQ(items.size(), c.Items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].Kind, c.Items[i].Kind) << i;
      EXPECT_EQ(items[i].Caption, c.Items[i].Caption) << i;
      EXPECT_EQ(items[i].Tag, c.Items[i].Tag) << i;
      EXPECT_EQ(items[i].Checked, c.Items[i].Checked) << i;
    }
  }
  EXPECT_TRUE(SystemsMenuItems(nullptr, -1, -1).empty());

  const struct {
    int System;
    const char* Button;
    const char* Unit;
  } kCaptions[] = {{-1, "Systems", "North"}, {0, "Hoggets", "Hoggets"}, {2, "Systems", "North"}};
  for (const auto& c : kCaptions) {
    const TSystemsCaption caption = SystemsCaption(&plan, 0, c.System);
    EXPECT_EQ(caption.Button, c.Button) << c.System;
    EXPECT_EQ(caption.UnitName, c.Unit) << c.System;
  }
}

TEST(SystemsDialogSideTest, ScalesWithTheTextSizeRoundingHalvesToEven) {
  const struct {
    int Text, Base, Want;
  } kCases[] = {{8, 640, 640}, {8, 580, 580}, {10, 640, 800}, {10, 580, 725}, {9, 580, 652}, {11, 580, 798},
                {13, 580, 942}, {9, 20, 22}, {11, 4, 6}};
  for (const auto& c : kCases) EXPECT_EQ(SystemsDialogSide(c.Text, c.Base), c.Want) << c.Text << " " << c.Base;
}

class SystemMobTableTest : public ::testing::Test {
protected:
  SystemMobTableTest() {
    FSystem = static_cast<TMobSystem*>(F.HillPlan().GetMobSystems().AddItem());
    FTable.Load(FSystem, &F.HillPlan());
  }

  TReportCell& Cell(int ACol, int ARow, bool ALocked = false) {
    FCell.Reset();
    FCell.SetCol(ACol);
    FCell.SetRow(ARow);
    FTable.DataCell(FCell, ALocked, clBtnFace);
    return FCell;
  }

  TFinanceReportFarm F;
  TMobSystem* FSystem = nullptr;
  TSystemMobTable FTable;
  TReportCell FCell{nullptr};
};

TEST_F(SystemMobTableTest, TheAddRowOffersEnterprisesThenTheirMobsNotYetInTheSystem) {
  EXPECT_EQ(FTable.RowCount(), 1);
  EXPECT_EQ(FTable.GetEntList(), (std::vector<std::string>{"Select an Enterprise", "Ewes", "Cattle"}));
  TReportCell& enterprise = Cell(0, 0);
  EXPECT_EQ(enterprise.Text(), "Select an Enterprise");
  EXPECT_EQ(enterprise.Style(), csList);
  EXPECT_EQ(enterprise.State(), csEditable);
  EXPECT_EQ(enterprise.Color(), 0xFFFFFFu);
  TReportCell& mob = Cell(1, 0);
  EXPECT_EQ(mob.State(), csDisplay);
  EXPECT_EQ(mob.Color(), clBtnFace);
  EXPECT_EQ(mob.ColSpan(), 2);

  EXPECT_EQ(FTable.AfterEdit(0, 1, false), TSystemMobTable::trRepaint);
  EXPECT_EQ(FTable.GetMobCaptions(), (std::vector<std::string>{"Select a Mob", "MA Ewes"}));
  EXPECT_EQ(Cell(1, 0).State(), csEditable);
  EXPECT_EQ(Cell(1, 0).Text(), "Select a Mob");
  // "Select a Mob" adds nothing; the mob joins.
  EXPECT_EQ(FTable.AfterEdit(1, 0, false), TSystemMobTable::trNone);
  EXPECT_EQ(FTable.AfterEdit(1, 1, false), TSystemMobTable::trRefresh);
  EXPECT_EQ(FSystem->GetMobs().GetCount(), 1);
  EXPECT_EQ(FTable.GetSelEnt(), 0);
  FTable.Load(FSystem, &F.HillPlan());
  EXPECT_EQ(FTable.RowCount(), 2);
  EXPECT_EQ(Cell(0, 0).Text(), "Ewes");
  EXPECT_EQ(Cell(1, 0).Text(), "MA Ewes");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Cell(c, 0).Color(), TSystemMobTable::kMobRowColor) << c;
  EXPECT_TRUE(Cell(2, 0).OwnerDraw());
  EXPECT_TRUE(FTable.IsCloseBox(2, 0));
  EXPECT_FALSE(FTable.IsCloseBox(2, 1));

  // An enterprise whose mobs are all in the system offers only the prompt; back to none empties the mob cell.
  FTable.AfterEdit(0, 1, false);
  EXPECT_EQ(FTable.GetMobCaptions(), (std::vector<std::string>{"Select a Mob"}));
  FTable.AfterEdit(0, 0, false);
  EXPECT_EQ(FTable.GetMobCaptions(), (std::vector<std::string>{""}));
  EXPECT_EQ(Cell(1, 1).State(), csDisplay);
  EXPECT_EQ(Cell(1, 1).Color(), clBtnFace);
}

TEST_F(SystemMobTableTest, TheCloseBoxTakesAMobOutAndUndoBringsItBack) {
  // A mob may belong to two systems: MA Ewes is in Hoggets already.
  FSystem->GetMobs().AddMob(F.MAEwes);
  FTable.Load(FSystem, &F.HillPlan());
  EXPECT_EQ(F.Hoggets->GetMobs().IndexOfMob(F.MAEwes), 0);
  // As opening the systems dialog does, the farm is snapshot first.
  F.Hill->SaveSnapshot();
  const double before = F.Clock.Now();
  F.Clock.AdvanceSeconds(1);
  EXPECT_EQ(FTable.Click(0, 0, false), TSystemMobTable::trNone);
  EXPECT_EQ(FTable.Click(2, 0, true), TSystemMobTable::trNone);
  EXPECT_EQ(FSystem->GetMobs().GetCount(), 1);
  EXPECT_EQ(FTable.Click(2, 0, false), TSystemMobTable::trRefresh);
  EXPECT_EQ(FSystem->GetMobs().GetCount(), 0);
  F.Hill->Undo(before + 0.5 / 86400);
  ASSERT_EQ(FSystem->GetMobs().GetCount(), 1);
  EXPECT_EQ(FSystem->GetMobs().GetMob(0), F.MAEwes);
}

TEST_F(SystemMobTableTest, ALockedTableIgnoresEditsAndOffersNoChoice) {
  EXPECT_EQ(FTable.AfterEdit(0, 1, true), TSystemMobTable::trNone);
  EXPECT_EQ(FTable.GetSelEnt(), 0);
  EXPECT_EQ(Cell(0, 0, true).State(), csDisplay);
  // An enterprise choice past the list (enterprises went) goes back to none when drawn.
  FTable.AfterEdit(0, 2, false);
  F.HillPlan().GetEnterprises().DeleteItem(1);
  FTable.Load(FSystem, &F.HillPlan());
  EXPECT_EQ(Cell(0, 0).Text(), "Select an Enterprise");
  EXPECT_EQ(FTable.GetSelEnt(), 0);
  // Without a plan nothing is drawn.
  FTable.Load(nullptr, nullptr);
  EXPECT_EQ(FTable.RowCount(), 0);
}

}  // namespace gross_margin_cells_test
