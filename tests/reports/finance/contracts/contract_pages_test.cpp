// The contracts page (list, kinds menu, editor) and a mob's contract report on the report fixture, painted offscreen
// and probed; the commands with their undo steps and the lock; a farm's contracts through a save and an open.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>

#include <sstream>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/title/frame_title.h"
#include "model/finance/grazing_month_contract.h"
#include "model/finance/weight_gain_contract.h"
#include "reports/finance/frames/frame_contract.h"
#include "reports/finance/frames/frame_contract_report.h"
#include "reports/finance/frames/frame_contracts.h"
#include "reports/stock/report_scene.h"
#include "support/contract_report_farm.h"
#include "support/fake_message_prompt.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace contract_pages_test {

// Runs the contract frames as a user would and looks at the model, the undo log and the painted
// pixels. SetSelObject hands a farm to the contracts page or a mob to the report. Triggering a
// menu action changes the farm's contract lists, logs a step and updates the rows and the editor
// held as sub-frame. The tests fetch that editor again from GetSubFrame after a command, since the
// selection may have moved to another contract or to none. Changes made straight to the model need
// a Refresh before the frame is read.
const QColor kHeaderGrey(224, 224, 224);
const QColor kWhite(255, 255, 255);
const QColor kLightYellow(255, 255, 224);

// The list's rows: a contract's name ("*" before it when bold, ">" when selected), "-" for a separator.
std::vector<std::string> Rows(TFrameContracts& AFrame) {
  std::vector<std::string> rows;
  for (int i = 0; i < AFrame.MenuPanel1->Count(); ++i) {
    TMenuPanelItem* item = AFrame.MenuPanel1->Items(i);
    // Dividers are sorted out first, since their selection, weight and caption mean nothing for
    // the expected rows.
    if (item->GetStyle() == isDivider) {
      rows.push_back("-");
      continue;
    }
    // The marks come in a fixed order, so a selected bold contract reads ">*Name". In the expected
    // rows the bold one is the contract that the mob "Grazers" uses.
    rows.push_back(std::string(item->GetSelected() ? ">" : "") + (item->GetBold() ? "*" : "") + item->GetCaption());
  }
  return rows;
}

using TRows = std::vector<std::string>;


class ContractPagesTest : public ::testing::Test {
protected:
  ContractPagesTest() {
    // Set before a test builds its frame, so that the probed fills rest on a known shading
    // setting.
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
  }

  std::string LastStep() {
    const TUndoLog& log = F.Env.UndoLog();
    // An empty log must return here, as the index of the newest step would otherwise be -1.
    if (log.GetCount() == 0) return "";
    const TUndoLogItem& item = *log.GetItem(log.GetCount() - 1);
    return item.GetAction() + "|" + item.Element();
  }

  TContractReportFarm F;
  TReportScene FScene;
};

TEST_F(ContractPagesTest, TheListItsKindsAndItsCommands) {
  TFrameContracts frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Contracts");
  EXPECT_EQ(frame.Title().GetHelpPage(), "contracts");
  EXPECT_EQ(frame.Title().UID, 239);
  frame.SetSelObject(F.Hill);
  EXPECT_EQ(Rows(frame), (TRows{">*Grazing Contract (by age) 1"}));
  EXPECT_EQ(frame.btnNew11->GetCaption(), "New Contract");
  EXPECT_FALSE(frame.itmNew->isVisible());

  // Both menus are indexed by kind and lead to the same add command, so the test mixes them.
  frame.itmListKind[1]->trigger();
  EXPECT_EQ(LastStep(), "Add|Grazing Contract (by month)");
  frame.itmNewKind[2]->trigger();
  EXPECT_EQ(LastStep(), "Add|Weight Gain Contract");
  frame.itmNewKind[2]->trigger();
  frame.itmListKind[3]->trigger();
  EXPECT_EQ(LastStep(), "Add|Dry Matter Age Contract");
  // Rows are grouped by kind with a divider between the kinds present, and the contract added last
  // is selected.
  EXPECT_EQ(Rows(frame), (TRows{"*Grazing Contract (by age) 1", "-", "Grazing Contract (by month) 1", "-",
                                "LWG Contract", "LWG Contract 2", "-", ">DM Contract (by age) 1"}));
  // The cast doubles as a check that the sub-frame is the editor; it gives null for any other
  // frame.
  auto* editor = dynamic_cast<TFrameContract*>(frame.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->edtName->GetText(), "DM Contract (by age) 1");
  // Delete is offered only for a contract no mob uses.
  EXPECT_TRUE(frame.btnDelete11->GetEnabled());
  GrabWidget(frame, 1000, 800, "contracts_list");

  // Deleting the last contract in display order selects the new last.
  frame.itmContractDelete->trigger();
  EXPECT_EQ(LastStep(), "Delete|DM Contract (by age) 1");
  // The dry-matter contract was alone in its kind, so its divider goes with it and an LWG row
  // becomes the last.
  EXPECT_EQ(Rows(frame).back(), ">LWG Contract 2");

  // Duplicate names the copy from its own list.
  frame.itmContractDuplicate->trigger();
  EXPECT_EQ(LastStep(), "Duplicate|LWG Contract 2");
  // The copy takes the next number of its series, 3 after 2, and becomes the selected row.
  EXPECT_EQ(Rows(frame).back(), ">LWG Contract 3");

  // Renamed in the editor, the list follows in name order.
  editor = dynamic_cast<TFrameContract*>(frame.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  editor->edtName->SetText("A Gain");
  // No focus change happens here, so the validation that passes the typed name on to the contract
  // is called by hand. "A Gain" then sorts before "LWG Contract", but stays within its kind.
  editor->edtNameValidate();
  EXPECT_EQ(Rows(frame), (TRows{"*Grazing Contract (by age) 1", "-", "Grazing Contract (by month) 1", "-", ">A Gain",
                                "LWG Contract", "LWG Contract 2"}));
}

TEST_F(ContractPagesTest, ALockedPageChangesNothing) {
  TFrameContracts frame;
  // The lock is set before the farm is selected, so the editor which that selection opens is
  // locked from the start.
  frame.SetLocked(true);
  frame.SetSelObject(F.Hill);
  const int steps = F.Env.UndoLog().GetCount();
  EXPECT_FALSE(frame.btnNew11->GetEnabled());
  EXPECT_FALSE(frame.btnDuplicate11->GetEnabled());
  EXPECT_FALSE(frame.btnDelete11->GetEnabled());
  // The actions are triggered directly, past the disabled buttons. Whether an action is disabled
  // or its handler refuses, no undo step and no new row may result.
  for (QAction* item : frame.itmListKind) item->trigger();
  frame.itmContractDuplicate->trigger();
  frame.itmContractDelete->trigger();
  EXPECT_EQ(F.Env.UndoLog().GetCount(), steps);
  EXPECT_EQ(Rows(frame), (TRows{">*Grazing Contract (by age) 1"}));

  auto* editor = dynamic_cast<TFrameContract*>(frame.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->edtName->GetReadOnly());
  const QImage image = GrabWidget(frame, 1000, 800, "contract_editor_locked");
  // This is the fee cell for "0 - 4"; the same cell is white when the page is not locked.
  EXPECT_EQ(CellFill(image, CellInGroup(frame, *editor, 0, btData, 1, 0)), kLightYellow);
}

TEST_F(ContractPagesTest, DeletingAContractInUseFromTheMenuAndUndo) {
  TFrameContracts frame;
  frame.SetSelObject(F.Hill);
  // The button is disabled for a contract in use, yet the menu's delete still works on it and has
  // to release the mob.
  EXPECT_FALSE(frame.btnDelete11->GetEnabled());
  const int steps = F.Env.UndoLog().GetCount();
  // Undo goes back to a time, not to a step number, so the clock has to move for the delete to
  // begin later than the fixture's own changes.
  F.Clock.AdvanceSeconds(5);
  frame.itmContractDelete->trigger();
  ASSERT_EQ(F.Env.UndoLog().GetCount(), steps + 1);
  EXPECT_EQ(F.Grazers->GetContractPointer().GetObject(), nullptr);
  EXPECT_EQ(F.Hill->GetContracts().GetByAge().GetCount(), 0);
  EXPECT_TRUE(Rows(frame).empty());
  EXPECT_EQ(frame.GetSubFrame(), nullptr);

  // The count was "steps" before the delete, so that number is also the index of the delete's
  // step.
  const double began = F.Env.UndoLog().GetItem(steps)->Began();
  F.Clock.AdvanceSeconds(5);
  // An undo takes two calls with the same time: the farm set goes back first, then the log.
  F.Env.Set().Undo(began);
  F.Env.UndoLog().Undo(began);
  ASSERT_EQ(F.Hill->GetContracts().GetByAge().GetCount(), 1);
  // The mob is compared with the contract now in the list and not with F.Agewise, so the test does
  // not rely on the undo bringing back the same object.
  EXPECT_EQ(F.Grazers->GetContractPointer().GetObject(), F.Hill->GetContracts().GetByAge().GetContract(0));
  // The undo worked on the model behind the frame's back, so the rows are right only after a
  // refresh.
  frame.Refresh();
  EXPECT_EQ(Rows(frame), (TRows{">*Grazing Contract (by age) 1"}));

  // An undo that takes a new contract away leaves the list without it.
  const int added = F.Env.UndoLog().GetCount();
  F.Clock.AdvanceSeconds(5);
  frame.itmListKind[4]->trigger();
  EXPECT_EQ(Rows(frame).back(), ">DM Contract (by month) 1");
  const double addedAt = F.Env.UndoLog().GetItem(added)->Began();
  F.Clock.AdvanceSeconds(5);
  F.Env.Set().Undo(addedAt);
  F.Env.UndoLog().Undo(addedAt);
  frame.Refresh();
  EXPECT_EQ(Rows(frame), (TRows{">*Grazing Contract (by age) 1"}));
}

TEST_F(ContractPagesTest, TheEditorKeepsATypedNameWhenThePageIsLeft) {
  TFrameContracts frame;
  frame.SetSelObject(F.Hill);
  auto* editor = dynamic_cast<TFrameContract*>(frame.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  editor->edtName->SetText("Heifer Grazing");
  // The name is not validated first: leaving the page must by itself pass the pending text to the
  // contract.
  frame.TidyUp();
  EXPECT_EQ(F.Agewise->GetName(), "Heifer Grazing");
  // A fee text that is not a number is reported and changes no slot.
  TFakeMessagePrompt prompt;
  // A cell made by hand stands in for the grid's own editing. Column 1 row 2 is age 6, slot 2,
  // which holds 2.00.
  TReportCell cell(editor->QuorReport);
  cell.SetCol(1);
  cell.SetRow(2);
  cell.SetText("abc");
  editor->DataAfterEdit(cell);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_FLOAT_EQ(F.Agewise->GetGrazingFee(2), 2.0f);
}

TEST_F(ContractPagesTest, TheEditorPaintsAndEditsTheFees) {
  TFrameContracts frame;
  frame.SetSelObject(F.Hill);
  auto* editor = dynamic_cast<TFrameContract*>(frame.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  const QImage image = GrabWidget(frame, 1000, 800, "contract_editor_agewise");
  EXPECT_EQ(CellFill(image, CellInGroup(frame, *editor, 0, btColHeader, 1, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGroup(frame, *editor, 0, btData, 1, 0)), kWhite);
  std::ostringstream text;
  editor->ExportToFile(text, false);
  std::vector<std::string> lines;
  std::istringstream in(text.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The export quotes texts and leaves numbers bare, so "0 - 4" has quotes and 15 has none. A line
  // joins two slots 11 apart: age 10 is slot 6 and age 21 is slot 17.
  ExpectLinesInOrder(lines, {R"x("Age","Grazing Fee","Age","Grazing Fee")x", R"x("0 - 4",2.00,15,2.00)x",
                             R"x(10,2.50,21,2.00)x", R"x(13,2.00,"24 +",2.00)x"});

  // Adding a contract also selects it, so the editor fetched next shows the layout of the new
  // kind.
  frame.itmListKind[1]->trigger();
  editor = dynamic_cast<TFrameContract*>(frame.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetCells().GetLayout(), TContractEditorCells::clMonthly);
  GrabWidget(frame, 1000, 800, "contract_editor_monthly");
  frame.itmListKind[2]->trigger();
  editor = dynamic_cast<TFrameContract*>(frame.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetCells().GetLayout(), TContractEditorCells::clWeightGain);
  GrabWidget(frame, 1000, 800, "contract_editor_weight_gain");
}

TEST_F(ContractPagesTest, TheContractReportOfAGrazedOnMob) {
  TFrameContractReport frame;
  EXPECT_EQ(frame.Title().GetHelpPage(), "contractrep");
  EXPECT_TRUE(frame.FUnitAware);
  frame.SetSelObject(F.Grazers);
  EXPECT_EQ(frame.Title().GetPageName(), "Grazing Contract");
  EXPECT_EQ(frame.QuorReport->SelGroup(), 1);
  EXPECT_TRUE(frame.QuorReport->GetGroups(1).IncludeWhenPrinting());
  EXPECT_FALSE(frame.QuorReport->GetGroups(0).IncludeWhenPrinting());
  const std::vector<std::string> lines = ExportedLines(frame, "contract_report_grazing");
  // July has 31 days, 4.43 weeks: 100 head x 4.43 x 2.50 gives 1107. The total's fee is an
  // average, 9000 / (100 x 52.3) = 1.7.
  ExpectLinesInOrder(lines, {R"x("Date","Age","Number","Weeks","$/hd/week","$ Total")x",
                             R"x("Jul 23",10,100.0,4.4,2.50,1107)x", R"x("Oct 23",13,100.0,4.4,2.00,886)x",
                             R"x("Total",,100.0,52.3,1.7,9000)x"});
  const QImage image = GrabWidget(frame, 1000, 800, "contract_report_grazing_probe");
  // Column 3 is "Number"; column 0 is the name column, which is hidden for this mob.
  EXPECT_EQ(CellFill(image, CellInGroup(frame, frame, 1, btColHeader, 3, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGroup(frame, frame, 1, btData, 3, 0)), kWhite);

  F.Grazers->GetContractPointer().SetObject(nullptr);
  frame.Refresh();
  EXPECT_EQ(frame.Title().GetPageName(), "Contract Report");
  EXPECT_EQ(frame.QuorReport->SelGroup(), 0);
  // Without a contract even the message group, which is then the selected one, stays out of the
  // print.
  for (int g = 0; g < TContractReportCells::kGroups; ++g)
    EXPECT_FALSE(frame.QuorReport->GetGroups(g).IncludeWhenPrinting()) << g;
  GrabWidget(frame, 1000, 800, "contract_report_none");
}

TEST_F(ContractPagesTest, ContractsSurviveSavingAndOpening) {
  auto& monthly = *static_cast<TGrazingMonthContract*>(F.Hill->GetContracts().GetByMonth().AddItem());
  monthly.SetName("Winter Grazing");
  // A new contract's months hold equal fees, so the carry from June reaches December while May
  // keeps 0. Months 5 and 12 are checked after loading for that reason.
  monthly.SetMonthlyFeeAndCarryForward(6, 3.25f);
  auto& gain = *static_cast<TWeightGainContract*>(F.Hill->GetContracts().GetByWeightGain().AddItem());
  gain.SetName("LWG Contract");
  // The values differ from those of a new contract, so a field lost in the file would show up as
  // its default.
  gain.SetValue(1.75f);
  gain.SetExcludeOffspring(true);
  gain.SetExcludeLosses(true);
  const std::string path = TestScratchFolder() + "/contracts.tvx";
  F.Hill->SaveToFile(path);

  // The file is opened into a second farm, so what is checked below cannot be left over from the
  // farm that was saved.
  TFarm& farm = F.Env.Set().AddFarm();
  farm.LoadFromFile(path);
  TContractLists& lists = farm.GetContracts();
  ASSERT_EQ(lists.GetByAge().GetCount(), 1);
  // The casts rely on the list a contract comes from, and the count asserted before them guards
  // the index.
  const auto& agewise = static_cast<const TAgewiseContract&>(*lists.GetByAge().GetContract(0));
  EXPECT_EQ(agewise.GetName(), "Grazing Contract (by age) 1");
  EXPECT_FLOAT_EQ(agewise.GetGrazingFee(6), 2.5f);
  ASSERT_EQ(lists.GetByMonth().GetCount(), 1);
  const auto& month = static_cast<const TMonthlyContract&>(*lists.GetByMonth().GetContract(0));
  EXPECT_FLOAT_EQ(month.GetMonthlyFee(5), 0);
  EXPECT_FLOAT_EQ(month.GetMonthlyFee(12), 3.25f);
  ASSERT_EQ(lists.GetByWeightGain().GetCount(), 1);
  const auto& lwg = static_cast<const TWeightGainContract&>(*lists.GetByWeightGain().GetContract(0));
  EXPECT_FLOAT_EQ(lwg.GetValue(), 1.75f);
  EXPECT_TRUE(lwg.GetExcludeOffspring());
  EXPECT_TRUE(lwg.GetExcludeLosses());
}

}  // namespace contract_pages_test
