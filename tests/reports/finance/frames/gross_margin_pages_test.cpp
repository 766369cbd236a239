// The gross margin page of a plan, a farmlet, a mob system, an enterprise and the farm set on the two-farm fixture;
// its systems menu and the systems dialog with its list and editor; the financial pages' container. Each painted
// offscreen, probed, and exported after one paint.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPushButton>

#include <sstream>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/title/frame_title.h"
#include "reports/finance/frames/frame_financial.h"
#include "reports/finance/frames/frame_gross_margin.h"
#include "reports/finance/frames/frame_system.h"
#include "reports/finance/frames/frame_systems.h"
#include "reports/finance/frames/frm_systems.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/select/denom_select.h"
#include "support/fake_dialog_runner.h"
#include "support/finance_report_farm.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace gross_margin_pages_test {

// The menu's entries as they pop up: caption, tag, check mark; a separator as "-".
struct TEntry {
  std::string Caption;
  // The number stored with the action: -1 for the farm or farmlet entry, otherwise the index of
  // the system. An action without a number also reads as 0, so tag 0 does not tell "Hoggets" from
  // "Edit Systems...".
  int Tag;
  bool Checked;
  // Lets EXPECT_EQ compare whole lists of entries at once.
  bool operator==(const TEntry&) const = default;
};
std::vector<TEntry> Entries(TFrameGrossMargin& AFrame) {
  // The menu is filled by its popup handler, so the handler is run by hand before the actions are
  // read; the list then shows the systems and check mark of this moment.
  AFrame.mnuSystemsPopup();
  std::vector<TEntry> entries;
  for (QAction* action : AFrame.mnuSystems->actions())
    entries.push_back({action->isSeparator() ? "-" : action->text().toStdString(), action->data().toInt(),
                       action->isChecked()});
  return entries;
}
// Fills the menu again and looks the entry up by caption. The result is null when no caption
// matches, and callers trigger it unchecked, so a renamed entry crashes the test. Use the action
// before the menu pops up again.
QAction* EntryAction(TFrameGrossMargin& AFrame, const std::string& ACaption) {
  AFrame.mnuSystemsPopup();
  for (QAction* action : AFrame.mnuSystems->actions())
    if (action->text().toStdString() == ACaption) return action;
  return nullptr;
}

// The systems dialog the page has open; the program's forms carry no meta-object of their own.
TfrmSystems* Dialog(QWidget& AFrame) {
  // findChildren matches by meta-object and could not tell this form from a plain QDialog, so all
  // dialogs are listed and the cast picks the right one. Null means that none is open, which a
  // test below uses to see that the dialog has been freed.
  for (QDialog* dialog : AFrame.findChildren<QDialog*>())
    if (auto* systems = dynamic_cast<TfrmSystems*>(dialog)) return systems;
  return nullptr;
}

const QColor kHeaderGrey(224, 224, 224);
const QColor kFootNoteGrey(232, 232, 232);
const QColor kWhite(255, 255, 255);
// The fill of the mob editor's rows that hold a mob; the row for adding one stays white.
const QColor kCream(255, 251, 240);

// Puts the pages on the two-farm fixture with Hill as the current farm and shading level 3. A test
// selects an object on a page, which builds the statement, then reads the rows, the exported lines
// or a grabbed picture. The denominator and the chosen tab are kept in the persisted settings and
// so outlive a page, whereas the chosen system belongs to the page itself.
class GrossMarginPagesTest : public ::testing::Test {
protected:
  GrossMarginPagesTest() {
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
  }

  TFinanceReportFarm F;
  TReportScene FScene;
};

TEST_F(GrossMarginPagesTest, APlansWholeFarmInTotalPerFarmHectareAndInCentsPerKgDM) {
  TFrameGrossMargin frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Gross Margin");
  EXPECT_EQ(frame.Title().GetHelpPage(), "grossmargin");
  EXPECT_EQ(frame.Title().UID, 275);
  EXPECT_FALSE(frame.GetEditable());
  EXPECT_TRUE(frame.FUnitAware);
  // -1 means that no system is chosen, so the statement is of the plan or its farmlet.
  EXPECT_EQ(frame.GetSelSystem(), -1);
  EXPECT_FALSE(frame.GetDenom().GetByCode('T')->GetVisible());
  EXPECT_FALSE(frame.GetDenom().GetByCode('H')->GetVisible());
  EXPECT_EQ(frame.GetDenom().GetSelCode(), 'F');
  frame.SetSelObject(&F.HillPlan());
  EXPECT_EQ(frame.GetPlan(), &F.HillPlan());
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 100);
  EXPECT_EQ(frame.btnDenom->GetCaption(), "/Farm ha");
  EXPECT_TRUE(frame.btnSystems->isVisibleTo(&frame));
  EXPECT_EQ(frame.btnSystems->GetCaption(), "Systems");
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 0);
  EXPECT_TRUE(frame.actExportCSV->isEnabled());
  const std::vector<std::string> lines = ExportedLines(frame, "grossmargin_hill");
  // Total revenue is 57000 - 9000 + 1200 = 49200. The last column is in cents: its figures fit 300
  // 000 kg for sheep and 200 000 kg for beef, so 5 700 000 c / 300 000 = 19.0, and the farm's
  // lines divide by the 500 000 kg of both, as in 3 720 000 / 500 000 = 7.4.
  ExpectLinesInOrder(lines, {
                                R"x(,,,"$ Total","$/Farm ha","c/kg DM")x",
                                R"x("Revenue","Sheep","Sales - Purchases",45000,450)x",
                                R"x(,,"Total Sheep",57000,570,19.0)x",
                                R"x(,,"Total Beef",-9000,-90,-4.5)x",
                                R"x(,,"Total Feed",1200,12,0.2)x",
                                R"x(,"Total Revenue",,49200,492,9.8)x",
                                R"x("Expenses","Crop & Feed","Regrassing",3000,30)x",
                                R"x(,"Interest on Capital (livestock & feed)",,3000,30)x",
                                R"x("Gross Margin",,,37200,372,7.4)x",
                            });
  // The note belongs to statements of a unit, so a whole plan must not export it.
  EXPECT_FALSE(HasLine(lines, "\"" + TGrossMarginCells::FootNoteText() + "\""));
  // The spacer under the margin writes no line of its own.
  const auto margin = std::find(lines.begin(), lines.end(), R"x("Gross Margin",,,37200,372,7.4)x");
  ASSERT_NE(margin, lines.end());
  // Both ends are checked first, because the next line reads the element after the match.
  ASSERT_NE(margin + 1, lines.end());
  EXPECT_EQ(*(margin + 1), "");

  // Selecting the button is enough: the page takes the new area over without a call to Refresh.
  frame.GetDenom().GetByCode('G')->SetSelected(true);
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 80);
  EXPECT_TRUE(HasLine(ExportedLines(frame, "grossmargin_hill_graze"), R"x(,,,"$ Total","$/Graze ha","c/kg DM")x"));
}

TEST_F(GrossMarginPagesTest, TheDenominatorIsKeptUnderItsOwnKey) {
  {
    TFrameGrossMargin frame;
    frame.SetSelObject(F.Hill);
    frame.GetDenom().GetByCode('A')->SetSelected(true);
  }
  // The profit and loss page keeps its choice under another key, so the two pages can use
  // different denominators.
  EXPECT_EQ(GetPersist().GetAsString("grossmargindenom"), "A");
  TFrameGrossMargin next;
  EXPECT_EQ(next.GetDenom().GetSelCode(), 'A');
}

TEST_F(GrossMarginPagesTest, AFarmletCarriesTheNoteAndASystemNamesTheButtonAndTheTitle) {
  TFrameGrossMargin frame;
  // The unit is chosen before the object, so the statement built by SetSelObject is already the
  // farmlet's.
  frame.SetSelUnit(0);
  frame.SetSelObject(F.Hill);
  EXPECT_TRUE(frame.GetRows().IsUnit());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).FootNote().RowCount(), 1);
  EXPECT_EQ(frame.Title().GetUnitName(), "North");
  const std::vector<std::string> north = ExportedLines(frame, "grossmargin_north");
  EXPECT_TRUE(HasLine(north, "\"" + TGrossMarginCells::FootNoteText() + "\""));
  // The divisor is the farmlet's own 60 ha, not the farm's 100.
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 60);

  // The systems menu: edit, separator, the farmlet and the systems, the current one checked.
  static_cast<TMobSystem*>(F.HillPlan().GetMobSystems().AddItem())->SetName("Finishing");
  // The farmlet is checked because no system is chosen yet; the systems follow with their list
  // indexes as tags.
  EXPECT_EQ(Entries(frame), (std::vector<TEntry>{{"Edit Systems...", 0, false},
                                                 {"-", 0, false},
                                                 {"North", -1, true},
                                                 {"Hoggets", 0, false},
                                                 {"Finishing", 1, false}}));
  EntryAction(frame, "Hoggets")->trigger();
  EXPECT_EQ(frame.GetSelSystem(), 0);
  EXPECT_EQ(frame.btnSystems->GetCaption(), "Hoggets");
  EXPECT_EQ(frame.Title().GetUnitName(), "Hoggets");
  EXPECT_TRUE(frame.GetRows().IsUnit());
  // Entry 3 comes after the edit entry, the separator and the farmlet.
  EXPECT_EQ(Entries(frame)[3], (TEntry{"Hoggets", 0, true}));
  // The system lasts through refreshes and another selection of the same page.
  frame.SetSelObject(&F.HillPlan());
  EXPECT_EQ(frame.GetSelSystem(), 0);
  EXPECT_EQ(frame.btnSystems->GetCaption(), "Hoggets");
  // An index past the list: the button and title fall back, the statement is still of that unit.
  frame.SetSelSystem(5);
  EXPECT_EQ(frame.btnSystems->GetCaption(), "Systems");
  EXPECT_EQ(frame.Title().GetUnitName(), "North");
  EXPECT_TRUE(frame.GetRows().IsUnit());
  EntryAction(frame, "North")->trigger();
  EXPECT_EQ(frame.GetSelSystem(), -1);

  // A new page starts without a system; without a plan its menu is empty.
  TFrameGrossMargin other;
  // This page has had no object selected yet and so has no plan to list systems from.
  EXPECT_TRUE(Entries(other).empty());
  other.SetSelObject(&F.Set());
  EXPECT_FALSE(other.btnSystems->isVisibleTo(&other));
}

TEST_F(GrossMarginPagesTest, AUnitOfOtherLandOnlyTurnsToTotalHectaresFromTheNextRefresh) {
  TFrameGrossMargin frame;
  int changes = 0;
  // Counts the changes the selector reports. The page's own switch to total hectares below must
  // not report one, so the count has to stay 0.
  frame.GetDenom().SetOnSelChange([&changes, &frame](TButtonSelect&) {
    ++changes;
    frame.Refresh();
  });
  frame.SetSelUnit(2);
  frame.SetSelObject(&F.HillPlan());
  EXPECT_EQ(frame.GetDenom().GetSelCode(), 'A');
  EXPECT_EQ(changes, 0);
  // The caption has already moved to total hectares, but the area was worked out under the farm
  // hectares, of which this unit has none. The next refresh divides by the 25 ha of the new
  // choice.
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 0);
  const std::vector<std::string> first = ExportedLines(frame, "grossmargin_runoff");
  EXPECT_TRUE(HasLine(first, R"x(,,,"$ Total","$/Total ha","c/kg DM")x"));
  frame.Refresh();
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 25);
}

TEST_F(GrossMarginPagesTest, AnEnterpriseShowsItsStatementUnderTheExpensesHeading) {
  TFrameGrossMargin frame;
  frame.SetSelObject(F.Ewes);
  // The page finds the plan from the enterprise it was given.
  EXPECT_EQ(frame.GetPlan(), &F.HillPlan());
  EXPECT_FALSE(frame.btnSystems->isVisibleTo(&frame));
  const std::vector<std::string> lines = ExportedLines(frame, "grossmargin_ewes");
  // Costs add up as 900 + 2000 = 2900, then + 2000 interest = 4900, and 57000 - 4900 leaves 52100.
  // The c/kg DM heading is there, but the lines checked here carry no figure under it.
  ExpectLinesInOrder(lines, {R"x(,"Total Revenue",,57000,570)x", R"x("Expenses",,,"$ Total","$/Farm ha","c/kg DM")x",
                             R"x(,"Stock Costs","Animal Health",900,9)x", R"x(,,"Shearing",2000,20)x",
                             R"x(,,"Total Stock Costs",2900,29)x", R"x(,"Interest",,2000,20)x",
                             R"x(,"Total Expenses",,4900,49)x", R"x("Gross Margin",,,52100,521)x"},
                     true);
}

TEST_F(GrossMarginPagesTest, TheFarmSetSumsEveryFarmOverItsAreas) {
  TFrameGrossMargin frame;
  frame.SetSelObject(&F.Set());
  EXPECT_TRUE(frame.Title().GetCombined());
  // For the farm set the page holds Downs Station's plan, even though Hill is the current farm.
  EXPECT_EQ(frame.GetPlan(), &F.DownsPlan());
  EXPECT_FLOAT_EQ(frame.GetDenomArea(), 150);
  const TGrossMarginFarm& rows = frame.GetRows();
  ASSERT_GT(rows.Count(), 0);
  // 45000 from Hill and 10000 from Downs Station.
  EXPECT_FLOAT_EQ(rows.GetRow(0).GetValue(), 55000);  // Downs Station's sale in its own year counts too
  const std::vector<std::string> lines = ExportedLines(frame, "grossmargin_farmset");
  // 37200 + 10000 = 47200, and 47200 / 150 ha = 314.67, shown as 315.
  EXPECT_TRUE(HasLine(lines, R"x("Gross Margin",,,47200,315,9.4)x"));
}

TEST_F(GrossMarginPagesTest, EditSystemsLogsSnapshotsAndShowsTheDialogForTheCurrentPlan) {
  // Has to exist before the menu entry is triggered, since it answers the dialog in place of a
  // user.
  TFakeDialogRunner runner;
  TFrameGrossMargin frame;
  frame.SetSelObject(&F.HillPlan());
  TPlan* shown = nullptr;
  // Runs while the dialog is up, the one time it can be found under the page. A failed ASSERT here
  // leaves just this lambda, but shown then stays null and the check after the trigger fails too.
  runner.OnShow("TfrmSystems", [&frame, &shown] {
    auto* dialog = Dialog(frame);
    ASSERT_NE(dialog, nullptr);
    shown = dialog->GetPlan();
  });
  runner.Answer("TfrmSystems", TModalResult::mrOK);
  // Taken before the trigger; it is also the index of the entry the edit adds.
  const int logged = F.Env.UndoLog().GetCount();
  EntryAction(frame, "Edit Systems...")->trigger();
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmSystems"}));
  EXPECT_EQ(shown, &F.HillPlan());
  ASSERT_EQ(F.Env.UndoLog().GetCount(), logged + 1);
  const TUndoLogItem& item = *F.Env.UndoLog().GetItem(logged);
  EXPECT_EQ(item.GetAction(), "Edit Systems");
  EXPECT_EQ(item.Element(), "Hill Farm");
  EXPECT_EQ(Dialog(frame), nullptr);  // freed on return
}

TEST_F(GrossMarginPagesTest, TheSystemsDialogIsSizedByTheTextSizeAndCentresItsOK) {
  // The size grows with the text from 640 x 580 at size 8: at size 10 it is 640 x 10 / 8 = 800 by
  // 580 x 10 / 8 = 725.
  const struct {
    int Text, Width, Height;
  } kCases[] = {{8, 640, 580}, {10, 800, 725}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Text);
    // Set before the dialog is constructed, because the dialog takes its size from it at once. It
    // ends with each round.
    const TTovrelPersist::TScreenTextOverride text(GetPersist(), c.Text);
    TfrmSystems dialog;
    EXPECT_EQ(dialog.width(), c.Width);
    EXPECT_EQ(dialog.height(), c.Height);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Systems");
    EXPECT_EQ(dialog.GetInfoPanel().GetCaption(), TfrmSystems::kInfoText);
    // Before the first layout the button sits where it would be centred at 640 wide, (640 - 80) /
    // 2 = 280, at either text size. After the grab it is centred in the real width, 360 at 800.
    EXPECT_EQ(dialog.GetOKButton().x(), 280);
    dialog.SetPlan(&F.HillPlan());
    GrabWidget(dialog, c.Width, c.Height, "systems_dialog_" + std::to_string(c.Text));
    EXPECT_EQ(dialog.GetFooter().width(), c.Width);
    EXPECT_EQ(dialog.GetOKButton().x(), (c.Width - 80) / 2);
  }
}

TEST_F(GrossMarginPagesTest, TheSystemsListNamesNewSystemsAndTheEditorWritesNameAndArea) {
  TfrmSystems dialog;
  dialog.SetPlan(&F.HillPlan());
  TFrameSystems& list = dialog.GetFrame();
  EXPECT_EQ(list.Title().GetPageName(), "Systems");
  EXPECT_EQ(list.Title().GetHelpPage(), "systems");
  EXPECT_EQ(list.btnNew11->GetCaption(), "New System");
  EXPECT_EQ(list.MenuPanel1->Count(), 1);
  list.AddItem(nullptr);
  // Numbering starts at 1 although the list already holds a system: the fixture's "Hoggets" does
  // not count.
  EXPECT_EQ(list.GetSubObject()->GetName(), "System 1");
  list.AddItem(nullptr);
  EXPECT_EQ(list.GetSubObject()->GetName(), "System 2");
  EXPECT_EQ(list.MenuPanel1->Count(), 3);
  // The editor shows the system added last, so the edits below go to "System 2".
  auto* editor = dynamic_cast<TFrameSystem*>(list.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  TMobSystem* system = editor->GetSystem();
  ASSERT_EQ(system, list.GetSubObject());
  EXPECT_EQ(editor->edtName->GetText(), "System 2");

  editor->edtName->SetText("Trading Lambs");
  editor->edtName->Validate();
  EXPECT_EQ(system->GetName(), "Trading Lambs");
  // The list entry follows the name at once; index 2 is the third system.
  EXPECT_EQ(list.MenuPanel1->Items(2)->GetCaption(), "Trading Lambs");
  editor->edtName->SetText("Store Lambs");
  // The text was set without Validate, so it is TidyUp that has to write the pending name before
  // the editor is left.
  editor->TidyUp();
  EXPECT_EQ(system->GetName(), "Store Lambs");
  editor->edtArea->SetValue(12.5f);
  editor->edtArea->Validate();
  EXPECT_FLOAT_EQ(system->GetArea(), 12.5f);
  GrabWidget(dialog, 640, 580, "systems_dialog_list");

  // Locked: the name is read-only, and the table ignores edits and clicks.
  list.SetLocked(true);
  // Fetched again after locking, so the checks do not depend on the editor from before.
  editor = dynamic_cast<TFrameSystem*>(list.GetSubFrame());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->GetLocked());
  EXPECT_TRUE(editor->edtName->GetReadOnly());
  // Unlocked, the same call picks the first enterprise; locked, the selection must stay at 0.
  editor->DataAfterEdit(0, 1);
  EXPECT_EQ(editor->GetTable().GetSelEnt(), 0);

  // The dialog locks itself for a farm open read-only and for a locked plan.
  const struct {
    const char* Name;
    bool ReadOnly, PlanLocked;
  } kLocks[] = {{"read-only farm", true, false}, {"locked plan", false, true}};
  for (const auto& c : kLocks) {
    SCOPED_TRACE(c.Name);
    // Both flags are written in each round, so the second case is locked by its plan alone.
    F.Hill->SetReadOnly(c.ReadOnly);
    F.HillPlan().SetLocked(c.PlanLocked);
    TfrmSystems locked;
    locked.SetPlan(&F.HillPlan());
    EXPECT_TRUE(locked.GetFrame().GetLocked());
    EXPECT_FALSE(locked.GetFrame().btnNew11->GetEnabled());
    auto* shown = dynamic_cast<TFrameSystem*>(locked.GetFrame().GetSubFrame());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->edtName->GetReadOnly());
    const int mobs = shown->GetSystem()->GetMobs().GetCount();
    // Column 2 is the one whose click removes a mob in an unlocked table, so the count must not
    // change here.
    shown->DataClick(2, 0);
    EXPECT_EQ(shown->GetSystem()->GetMobs().GetCount(), mobs);
  }
}

TEST_F(GrossMarginPagesTest, TheMobTableAddsAndRemovesMobsAndPaintsItsCells) {
  TFrameSystem editor;
  TMobSystem& system = *static_cast<TMobSystem*>(F.HillPlan().GetMobSystems().AddItem());
  editor.SetSelObject(&system);
  TQuorReportBand& data = editor.QuorReport->GetGroups(0).Data();
  // An empty system still has one row, the one used to add a mob.
  EXPECT_EQ(data.RowCount(), 1);
  QImage image = GrabWidget(editor, 600, 400, "system_editor_empty");
  EXPECT_EQ(CellFill(image, CellInGrab(editor, btData, 0, 0)), kWhite);
  // The arguments are the column and the entry picked: the first enterprise in column 0 fills the
  // mob list, and entry 1 of that list in column 1 then adds the mob. Entry 0 is the prompt text.
  editor.DataAfterEdit(0, 1);
  EXPECT_EQ(editor.GetTable().GetMobCaptions(), (std::vector<std::string>{"Select a Mob", "MA Ewes"}));
  editor.DataAfterEdit(1, 1);
  EXPECT_EQ(system.GetMobs().GetCount(), 1);
  EXPECT_EQ(data.RowCount(), 2);
  // Adding the mob clears the enterprise, which leaves the last row ready for another.
  EXPECT_EQ(editor.GetTable().GetSelEnt(), 0);
  image = GrabWidget(editor, 600, 400, "system_editor_mob");
  EXPECT_EQ(CellFill(image, CellInGrab(editor, btData, 0, 0)), kCream);
  EXPECT_EQ(CellFill(image, CellInGrab(editor, btData, 1, 0)), kCream);
  EXPECT_EQ(CellFill(image, CellInGrab(editor, btData, 0, 1)), kWhite);
  F.Hill->SaveSnapshot();
  const double before = F.Clock.Now();
  // Moves the removal one second after the snapshot so that a time between the two exists.
  F.Clock.AdvanceSeconds(1);
  editor.DataClick(2, 0);
  EXPECT_EQ(system.GetMobs().GetCount(), 0);
  EXPECT_EQ(data.RowCount(), 1);
  // The clock counts in days, so 0.5 / 86400 is half a second: after the snapshot and before the
  // removal. Undoing to that time brings the mob back.
  F.Hill->Undo(before + 0.5 / 86400);
  EXPECT_EQ(system.GetMobs().GetCount(), 1);
}

TEST_F(GrossMarginPagesTest, ThePagePaintsTheHouseStyle) {
  TFrameGrossMargin frame;
  // A farmlet is chosen so that the page has a footnote row to probe.
  frame.SetSelUnit(0);
  frame.SetSelObject(&F.HillPlan());
  const QImage image = GrabWidget(frame, 1000, 900, "grossmargin_probe");
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btColHeader, 3, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 3, 0)), kWhite);
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btData, 3, 1)), QColor(238, 238, 238));
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btFootNote, 0, 0)), kFootNoteGrey);
}

TEST_F(GrossMarginPagesTest, TheFinancialPagesShowTheirFourStatementsBehindTabs) {
  {
    TFrameFinancial container;
    EXPECT_EQ(container.Title().GetHelpPage(), "financial");
    ASSERT_EQ(container.Count(), 4);
    const std::vector<std::string> tabs = {"Profit & Loss", "Cash Forecast", "Capital Value", "Gross Margin"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(container.GetButton(i).GetCaption(), tabs[static_cast<size_t>(i)]);
    container.SetSelObject(F.Hill);
    EXPECT_EQ(container.GetSelIndex(), 0);
    EXPECT_EQ(container.GetHelpPage(), "profitloss");
    GrabWidget(container, 1000, 900, "financial_profitloss");
    container.TabClick(3);
    EXPECT_EQ(container.GetHelpPage(), "grossmargin");
    container.SetLocked(true);
    // The object and the lock must have reached all four pages, not just the one on show.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(container.GetFrame(i).GetSelObject(), F.Hill) << i;
      EXPECT_TRUE(container.GetFrame(i).GetLocked()) << i;
      // The tabs not shown wait unparented: refreshing them opens no window of their own.
      EXPECT_EQ(container.GetFrame(i).isWindow() && container.GetFrame(i).isVisible(), false) << i;
    }
    const QImage image = GrabWidget(container, 1000, 900, "financial_grossmargin");
    EXPECT_FALSE(image.isNull());
    // An enterprise: the gross margin tab shows its statement.
    container.SetSelObject(F.Ewes);
    auto& margin = dynamic_cast<TFrameGrossMargin&>(container.GetFrame(3));
    // The container was locked above, and a new selection still rebuilds the statement.
    EXPECT_EQ(margin.GetRows().Count(), 13);
  }
  // Read after the container is gone: the tab last clicked was kept, and the next container opens
  // on it instead of on the first.
  EXPECT_EQ(GetPersist().GetAsInt("financialindex"), 3);
  TFrameFinancial next;
  next.SetSelObject(F.Hill);
  EXPECT_EQ(next.GetSelIndex(), 3);
  EXPECT_EQ(next.GetHelpPage(), "grossmargin");
}

}  // namespace gross_margin_pages_test
