// The expenses page on the report fixture's "Hill Farm" (a new NZ farm's plans, a UK farm's), its plan and year lists
// with their commands, the expense year grid with its dialogs and input boxes scripted, the timing dialog, all painted
// offscreen and probed; an expense year through a save and an open.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <sstream>
#include <string>
#include <vector>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "controls/small/input_box.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_context.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "reports/finance/frames/frame_expense_plan.h"
#include "reports/finance/frames/frame_expense_plans.h"
#include "reports/finance/frames/frame_expense_year.h"
#include "reports/finance/frames/frame_expense_years.h"
#include "reports/finance/frames/frm_edit_costs.h"
#include "reports/finance/frames/frm_edit_health_costs.h"
#include "reports/finance/frames/frm_exp_timing1.h"
#include "reports/stock/report_scene.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/finance_report_farm.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace expense_pages_test {

using TTexts = std::vector<std::string>;

// Drives the expenses page by calling its handlers directly, then checks both what the controls
// show and what the model holds. The plans page holds a plan frame, that one a years frame, and
// that one the year grid, so the tests walk down this chain to reach a control. The grid's buttons
// open modal dialogs, so the script that works a dialog and the answer that closes it are
// registered before DataButton is called. The clock is faked as well: it decides the season of a
// new year, and it is moved on between steps where undo is checked.
const QColor kHeaderGrey(224, 224, 224);
const QColor kWhite(255, 255, 255);
const QColor kLightYellow(255, 255, 224);

// The list's rows: a header as "[caption]", a divider as "-", bold "*", selected ">".
TTexts Rows(TMenuPanel& APanel) {
  // The marks are put on in a fixed order, selected before bold, so a selected plan in use reads
  // ">*Expenses". Expected texts must keep that order.
  TTexts rows;
  for (int i = 0; i < APanel.Count(); ++i) {
    TMenuPanelItem* item = APanel.Items(i);
    if (item->GetStyle() == isHeader)
      rows.push_back("[" + item->GetCaption() + "]");
    else if (item->GetStyle() == isDivider)
      rows.push_back("-");
    else
      rows.push_back(std::string(item->GetSelected() ? ">" : "") + (item->GetBold() ? "*" : "") + item->GetCaption());
  }
  return rows;
}

// Compares the bare caption, without the marks Rows adds, and returns the first match or nullptr.
// A caption that occurs twice cannot be told apart here.
TMenuPanelItem* Row(TMenuPanel& APanel, const std::string& ACaption) {
  for (int i = 0; i < APanel.Count(); ++i)
    if (APanel.Items(i)->GetCaption() == ACaption) return APanel.Items(i);
  return nullptr;
}


// The children are searched as plain QDialogs and sorted out by dynamic_cast, so TDialog needs no
// Qt meta-object of its own. It finds a dialog only while that dialog exists as a descendant of
// AOwner, which is why the callers use it inside an OnShow script.
template <class TDialog>
TDialog* Find(QWidget& AOwner) {
  for (QDialog* dialog : AOwner.findChildren<QDialog*>())
    if (auto* found = dynamic_cast<TDialog*>(dialog)) return found;
  return nullptr;
}

// Sets up the report farm with Hill as the current farm and gives access to the nested frames. F
// is declared before FScene, so it is built first and destroyed last.
class ExpensePagesTest : public ::testing::Test {
protected:
  ExpensePagesTest() {
    // With this setting at 3 the third data row of the year grid is shaded and the first is not,
    // which the colour probes rely on. It is stored before a test builds its page.
    GetPersist().SetAsInt("RowShading", 3);
    F.Set().SetCurrent(F.Hill);
    // Off by default here because the feature shows an extra box on the years frame; the first
    // test turns it on to see that box.
    F.Set().GetFeatures().Diagnostic().SetActive(false);
  }

  // Gives nullptr when the page shows no plan frame. The tests ask for the frame again after the
  // selection changes instead of keeping an old pointer.
  TFrameExpensePlan* PlanFrame(TFrameExpensePlans& APage) { return dynamic_cast<TFrameExpensePlan*>(APage.GetSubFrame()); }
  // Goes two levels down, from the page to the plan and from its years frame to the year; a
  // missing plan or year frame gives nullptr.
  TFrameExpenseYear* YearFrame(TFrameExpensePlans& APage) {
    TFrameExpensePlan* plan = PlanFrame(APage);
    return plan ? dynamic_cast<TFrameExpenseYear*>(plan->GetYearsFrame().GetSubFrame()) : nullptr;
  }

  // An own plan of Hill Farm with a year 2023, shown in a year frame.
  TExpenseYear& OwnYear() {
    // A blank plan already comes with one year, so that year is renumbered instead of adding
    // another. The farm owns it, and the reference is good as long as the plan stays in the list.
    // Each call adds one more plan.
    TExpensePlan* plan = F.Hill->GetExpensePlans().AddBlankPlan();
    TExpenseYear* year = plan->GetYears().GetYear(0);
    year->SetYear(2023);
    return *year;
  }

  TFinanceReportFarm F;
  TReportScene FScene;
};

TEST_F(ExpensePagesTest, ANewFarmsPlansAndTheListCommands) {
  // Noon on 15 October 2025 lies in the season that began in July 2025, hence the "2025-26"
  // expected for the new plan further down.
  F.Clock.Set(EncodeDate(2025, 10, 15) + 0.5);
  F.Hill->GetExpensePlans().AddDefaultPlans();
  TFrameExpensePlans page;
  EXPECT_EQ(page.Title().GetHelpPage(), "expenses");
  EXPECT_EQ(page.Title().UID, 262);
  page.SetSelObject(F.Hill);
  EXPECT_EQ(page.Title().GetPageName(), "Expenses");
  EXPECT_EQ(page.btnNew11->GetCaption(), "New Expense Plan");
  EXPECT_EQ(page.btnDuplicate11->GetCaption(), "Duplicate Plan");
  EXPECT_EQ(page.btnDelete11->GetCaption(), "Delete Plan");
  TTexts rows = Rows(*page.MenuPanel1);
  // One header, eight benchmark plans in rows 1 to 8, the second header in row 9 and the farm's
  // own plan in row 10 make eleven.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], "[Beef + Lamb NZ]");
  EXPECT_EQ(page.MenuPanel1->Items(0)->GetColor(), TColour{0x808000});
  EXPECT_EQ(page.MenuPanel1->Items(1)->GetColor(), TColour{0xE0FFFF});
  EXPECT_EQ(rows[9], "[Other]");
  // Cuts off whatever marks stand before the caption, so the check holds whether or not the row is
  // selected or bold.
  EXPECT_EQ(rows[10].substr(rows[10].find('E')), "Expenses");
  GrabWidget(page, 1000, 800, "expenses_plans");

  // A benchmark plan: the body's panels, no years tool bar, no list menu, no Delete.
  TMenuPanelItem* hill = Row(*page.MenuPanel1, "NI Hill Country");
  ASSERT_NE(hill, nullptr);
  page.ItemSelect(hill);
  TFrameExpensePlan* plan = PlanFrame(page);
  ASSERT_NE(plan, nullptr);
  // This reference belongs to the frame shown for the benchmark plan. After the selection moves
  // on, the years frame is fetched afresh through PlanFrame.
  TFrameExpenseYears& years = plan->GetYearsFrame();
  EXPECT_TRUE(years.pnlBeefAndLamb->isVisibleTo(&page));
  EXPECT_TRUE(years.pnlBeefAndLambBack2->isVisibleTo(&page));
  EXPECT_FALSE(years.pnlToolBar1->isVisibleTo(&page));
  EXPECT_EQ(years.MenuPanel1->Inner().contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_FALSE(years.edtbeefandlamb->isVisibleTo(&page));
  EXPECT_FALSE(page.btnDelete11->GetEnabled());
  GrabWidget(page, 1000, 800, "expenses_benchmark");
  TFrameExpenseYear* year = YearFrame(page);
  ASSERT_NE(year, nullptr);
  // The lock is checked at both ends of the chain: the grid must not open its dialogs for editing,
  // and the year box must refuse typing.
  EXPECT_TRUE(year->GetCells().DialogsLocked());
  EXPECT_TRUE(year->edtYear->GetReadOnly());

  // The plan in use cannot be deleted either.
  page.ItemSelect(Row(*page.MenuPanel1, "Expenses"));
  EXPECT_FALSE(page.btnDelete11->GetEnabled());
  // Duplicate works on the selected plan, so the benchmark plan is chosen again first. Otherwise
  // the copy would be made from "Expenses" and the name expected below would not fit.
  page.ItemSelect(Row(*page.MenuPanel1, "NI Hill Country"));

  // Duplicating it gives an own plan whose years are editable.
  page.DuplicateItem(nullptr);
  auto* copy = dynamic_cast<TExpensePlan*>(page.GetSubObject());
  ASSERT_NE(copy, nullptr);
  // The copy gets a number after the source's name and loses both system flags. Without that it
  // would still count as a benchmark plan and stay locked.
  EXPECT_EQ(copy->GetName(), "NI Hill Country 1");
  EXPECT_FALSE(copy->GetSystem());
  EXPECT_FALSE(copy->GetSystemBL());
  year = YearFrame(page);
  ASSERT_NE(year, nullptr);
  EXPECT_FALSE(year->GetCells().DialogsLocked());
  EXPECT_TRUE(PlanFrame(page)->GetYearsFrame().pnlToolBar1->isVisibleTo(&page));

  // New Expense Plan: one year of the current season; New Expense Year the next start year, sorted.
  page.AddItem(nullptr);
  auto* added = dynamic_cast<TExpensePlan*>(page.GetSubObject());
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetName(), "Expense Plan 1");
  ASSERT_EQ(added->GetYears().GetCount(), 1);
  EXPECT_EQ(added->GetYears().GetYear(0)->YearRangeAsString(), "2025-26");
  TFrameExpenseYears& addedYears = PlanFrame(page)->GetYearsFrame();
  EXPECT_EQ(addedYears.edtExpensePlanName->GetText(), "Expense Plan 1");
  addedYears.AddItem(nullptr);
  EXPECT_EQ(Rows(*addedYears.MenuPanel1), (TTexts{"2025-26", ">2026-27"}));
  // Moves the newer, selected year to 2020, ahead of 2025. After the refresh the rows have changed
  // places, and the selection must follow the year object and not its old position.
  added->GetYears().GetYear(1)->SetYear(2020);
  addedYears.Refresh();
  EXPECT_EQ(Rows(*addedYears.MenuPanel1), (TTexts{">2020-21", "2025-26"}));
  GrabWidget(page, 1000, 800, "expenses_own_plan");

  // The Beef and Lamb box shows with the Diagnostic feature only.
  F.Set().GetFeatures().Diagnostic().SetActive(true);
  page.Refresh();
  EXPECT_TRUE(PlanFrame(page)->GetYearsFrame().edtbeefandlamb->isVisibleTo(&page));
}

TEST_F(ExpensePagesTest, ANewPlansYearFollowsTheSeason) {
  // The two months on either side of the season's turn: 15 June 2026 still belongs to the season
  // begun in July 2025, 15 July 2026 to the next.
  const struct {
    int Year, Month;
    const char* Want;
  } kCases[] = {{2026, 6, "2025-26"}, {2026, 7, "2026-27"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Month);
    F.Clock.Set(EncodeDate(c.Year, c.Month, 15) + 0.5);
    // Each pass builds a new page, but the farm keeps the plan added in the pass before. The new
    // plan is therefore read from the page's selection and not by its place in the list.
    TFrameExpensePlans page;
    page.SetSelObject(F.Hill);
    page.AddItem(nullptr);
    auto* plan = dynamic_cast<TExpensePlan*>(page.GetSubObject());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetYears().GetYear(0)->YearRangeAsString(), c.Want);
  }
}

TEST_F(ExpensePagesTest, UndoingANewPlanOrYearLeavesThePageWithout) {
  // A plan that exists before the undo steps start. It is what remains at the end, so the page has
  // something to fall back on.
  F.Hill->GetExpensePlans().AddBlankPlan();
  TFrameExpensePlans page;
  page.SetSelObject(F.Hill);
  // Takes back the step at index AStep of the log. Its start time is read first, since the log
  // entry is about to be undone; then the data is undone to that time, then the log, and the page
  // is refreshed to drop what no longer exists.
  const auto undoFrom = [&](int AStep) {
    const double began = F.Env.UndoLog().GetItem(AStep)->Began();
    F.Clock.AdvanceSeconds(5);
    F.Env.Set().Undo(began);
    F.Env.UndoLog().Undo(began);
    page.Refresh();
  };
  F.Clock.AdvanceSeconds(5);
  // The number of steps logged so far is also the index the next step will get. With n steps in
  // the log, the one AddItem opens is GetItem(n).
  int step = F.Env.UndoLog().GetCount();
  page.AddItem(nullptr);
  TFrameExpenseYears& years = PlanFrame(page)->GetYearsFrame();
  EXPECT_EQ(Rows(*page.MenuPanel1).back(), ">Expense Plan 1");
  // Undo goes by time, so the clock is moved on to give the new year a later start than the new
  // plan. The first undo can then remove the year and leave the plan.
  F.Clock.AdvanceSeconds(5);
  const int yearStep = F.Env.UndoLog().GetCount();
  years.AddItem(nullptr);
  EXPECT_EQ(Rows(*years.MenuPanel1).size(), 2u);
  undoFrom(yearStep);
  // The years frame is fetched from the page again, since the refresh after an undo may have
  // replaced the one that "years" refers to.
  EXPECT_EQ(Rows(*PlanFrame(page)->GetYearsFrame().MenuPanel1).size(), 1u);
  undoFrom(step);
  EXPECT_EQ(Rows(*page.MenuPanel1).size(), 1u);
  // The plan that was selected is gone, yet the page must still show a year, that of the remaining
  // plan.
  ASSERT_NE(YearFrame(page), nullptr);
}

TEST_F(ExpensePagesTest, AUKFarmListsItsOwnPlan) {
  // The region is set before the default plans are added, so that the farm gets the plans of a UK
  // farm.
  F.Downs->GetContext().SetRegion(TFarmContext::kRegionUK);
  F.Downs->GetExpensePlans().AddDefaultPlans();
  F.Set().SetCurrent(F.Downs);
  TFrameExpensePlans page;
  page.SetSelObject(F.Downs);
  TTexts rows = Rows(*page.MenuPanel1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].find("UK Expenses"), std::string::npos);
}

TEST_F(ExpensePagesTest, TheYearGridPaintsAndEdits) {
  TExpenseYear& year = OwnYear();
  TFrameExpenseYear frame;
  frame.SetSelObject(&year);
  EXPECT_EQ(frame.lblDateRange->text().toStdString(), "  (Jul 2023 - Jun 2024)  ");
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 42);
  year.GetField(ecLime).SetPerHa(50);
  // 12000 in total is expected as 120.00 per hectare and 12.00 per stock unit, so the fixture's
  // farm counts as 100 ha and 1000 SU here. A change of the fixture's area or stock changes these
  // lines.
  year.GetField(ecWages).SetTotal(12000);
  const std::vector<std::string> lines = ExportedLines(frame, "expense_year");
  // The raw strings need the delimiter x because the header text holds a bracket followed by a
  // quote, which would end a plain raw string too early.
  ExpectLinesInOrder(lines, {R"x("($/year)",,"Model",,,"Timing","$ Total","$ / ha","$ / SU")x",
                             R"x("Wages","Wages",,,,"Monthly",12000,120.00,12.00)x",
                             R"x(,"Total Wages",,,,,12000,120.00,12.00)x"});
  const QImage image = GrabWidget(frame, 1000, 800, "expense_year_probe");
  // Column 6 is "$ Total" and is probed in the header, in data row 0 and in data row 2. Row 2 is
  // the shaded one under the RowShading value the fixture sets.
  EXPECT_EQ(CellFill(image, CellInGroup(frame, frame, 0, btColHeader, 6, 0)), kHeaderGrey);
  EXPECT_EQ(CellFill(image, CellInGroup(frame, frame, 0, btData, 6, 0)), kWhite);
  EXPECT_EQ(CellFill(image, CellInGroup(frame, frame, 0, btData, 6, 2)), kLightYellow);

  // A UK farm's range.
  F.Hill->GetContext().SetRegion(TFarmContext::kRegionUK);
  frame.Refresh();
  EXPECT_EQ(frame.lblDateRange->text().toStdString(), "  (Jan-Dec 2023)  ");
}

TEST_F(ExpensePagesTest, TheHealthDialogEditsInPlaceAndCancelUndoes) {
  TExpenseYear& year = OwnYear();
  TFrameExpenseYear frame;
  frame.SetSelObject(&year);
  const float before = year.GetModel().GetHealth().GetByIndex(2);
  TFakeDialogRunner runner;
  // Runs while the dialog is open. A failed ASSERT leaves this lambda only, so the test goes on
  // after DataButton returns.
  runner.OnShow("TfrmEditHealthCosts", [&] {
    auto* dialog = Find<TfrmEditHealthCosts>(frame);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Animal Health Costs (excl. Velveting)");
    GrabWidget(*dialog, 620, 340, "expense_health_dialog");
    TReportCell cell(dialog->QuorReport1);
    cell.SetCol(1);
    cell.SetRow(2);
    cell.SetText("4.00");
    dialog->GridAfterEdit(cell);
    // The edit reaches the model while the dialog is still open. Cancel therefore has to put the
    // old cost back by undo; simply closing the dialog would leave 4.00 in place.
    EXPECT_FLOAT_EQ(year.GetModel().GetHealth().GetByIndex(2), 4.0f);
  });
  runner.Answer("TfrmEditHealthCosts", TModalResult::mrCancel);
  // Separates the dialog's edit in time from the setup before it, so that undoing the edit does
  // not reach back into the creation of the year.
  F.Clock.AdvanceSeconds(5);
  frame.DataButton(4, 3, QPoint(500, 100));
  EXPECT_FLOAT_EQ(year.GetModel().GetHealth().GetByIndex(2), before);
  runner.Answer("TfrmEditHealthCosts", TModalResult::mrOK);
  F.Clock.AdvanceSeconds(5);
  frame.DataButton(4, 3, QPoint(500, 100));
  EXPECT_FLOAT_EQ(year.GetModel().GetHealth().GetByIndex(2), 4.0f);
}

TEST_F(ExpensePagesTest, ALockedYearOpensItsDialogsReadOnly) {
  TExpenseYear& year = OwnYear();
  TFrameExpenseYear frame;
  // The lock is set before the year is given, so the frame fills its controls in the locked state
  // from the start.
  frame.SetLocked(true);
  frame.SetSelObject(&year);
  EXPECT_TRUE(frame.edtYear->GetReadOnly());
  TFakeDialogRunner runner;
  std::vector<std::string> locked;
  runner.OnShow("TfrmEditHealthCosts", [&] {
    auto* dialog = Find<TfrmEditHealthCosts>(frame);
    ASSERT_NE(dialog, nullptr);
    locked.push_back(dialog->GetLocked() ? "health locked" : "health open");
  });
  runner.OnShow("TfrmEditCosts", [&] {
    auto* dialog = Find<TfrmEditCosts>(frame);
    ASSERT_NE(dialog, nullptr);
    locked.push_back(dialog->edtCost->GetReadOnly() ? "costs locked" : "costs open");
    // Sets the value from code, which a read-only box does not necessarily prevent. If OK were to
    // store it, the nitrogen cost would become 9, and the last check of the test looks for that.
    dialog->edtCost->SetValue(9);
  });
  runner.OnShow("TfrmExpTiming1", [&] {
    auto* dialog = Find<TfrmExpTiming1>(frame);
    ASSERT_NE(dialog, nullptr);
    locked.push_back(dialog->edtFreq->GetReadOnly() ? "timing locked" : "timing open");
  });
  for (const char* name : {"TfrmEditHealthCosts", "TfrmEditCosts", "TfrmExpTiming1"})
    runner.Answer(name, TModalResult::mrOK);
  frame.DataButton(4, 3, QPoint(500, 100));
  frame.DataButton(4, 15, QPoint(500, 100));
  frame.DataButton(5, 0, QPoint(500, 100));
  EXPECT_EQ(locked, (TTexts{"health locked", "costs locked", "timing locked"}));
  // OK on a read-only dialog stores nothing.
  EXPECT_NE(year.GetModel().GetNitrogen(), 9.0f);
}

TEST_F(ExpensePagesTest, TheNitrogenAndInterestDialogsStoreOnOK) {
  TExpenseYear& year = OwnYear();
  year.GetModel().SetNitrogen(2.0f);
  TFrameExpenseYear frame;
  frame.SetSelObject(&year);
  TFakeDialogRunner runner;
  // Nitrogen and interest share one dialog class, so a single script serves both and tells them
  // apart by the window title.
  runner.OnShow("TfrmEditCosts", [&] {
    auto* dialog = Find<TfrmEditCosts>(frame);
    ASSERT_NE(dialog, nullptr);
    if (dialog->windowTitle() == "Nitrogen Fertiliser") {
      EXPECT_EQ(dialog->edtCost->GetCaption(), "Nitrogen Cost");
      EXPECT_EQ(dialog->edtCost->GetSuffix(), "$/kg N");
      EXPECT_FLOAT_EQ(dialog->edtCost->GetValue(), 2.0f);
      // Urea is 46% nitrogen, so a tonne holds 460 kg N: 2.00 $/kg N gives 920 $/t, and 230 $/t
      // typed below gives 0.50 $/kg N.
      EXPECT_FLOAT_EQ(dialog->edtUrea->GetValue(), 920.0f);
      EXPECT_EQ(dialog->edtUrea->GetSuffix(), "$/t Urea");
      dialog->edtUrea->SetValue(230);
      dialog->edtUreaValidate();
      EXPECT_FLOAT_EQ(dialog->edtCost->GetValue(), 0.5f);
      GrabWidget(*dialog, dialog->width(), dialog->height(), "expense_nitrogen_dialog");
    } else {
      EXPECT_EQ(dialog->windowTitle().toStdString(), "Interest");
      EXPECT_EQ(dialog->edtCost->GetCaption(), "Interest Rate");
      EXPECT_EQ(dialog->edtCost->GetSuffix(), "%");
      EXPECT_EQ(dialog->edtCost->GetDecimals(), 1);
      EXPECT_FALSE(dialog->Label1->isHidden());
      EXPECT_EQ(dialog->Label1->text().toStdString(),
                "(Interest Rate is used to calculate the interest on capital reported in the gross margin reports.)");
      dialog->edtCost->SetValue(7.5f);
    }
  });
  runner.Answer("TfrmEditCosts", TModalResult::mrCancel);
  frame.DataButton(4, 15, QPoint(500, 100));
  EXPECT_FLOAT_EQ(year.GetModel().GetNitrogen(), 2.0f);
  // The script runs again from the start, so its check for 2.00 on opening also shows that the
  // cancelled 0.50 was not kept.
  runner.Answer("TfrmEditCosts", TModalResult::mrOK);
  frame.DataButton(4, 15, QPoint(500, 100));
  EXPECT_FLOAT_EQ(year.GetModel().GetNitrogen(), 0.5f);
  runner.Answer("TfrmEditCosts", TModalResult::mrOK);
  frame.DataButton(2, 36, QPoint(500, 100));
  EXPECT_FLOAT_EQ(year.GetModel().GetInterestRate(), 7.5f);
}

TEST_F(ExpensePagesTest, TheVelvetingAndRegrassingBoxes) {
  TExpenseYear& year = OwnYear();
  TFrameExpenseYear frame;
  frame.SetSelObject(&year);
  TFakeDialogRunner runner;
  TFakeMessagePrompt prompt;
  std::string answer;
  std::vector<std::string> asked;
  // Notes the box as it opens, before changing its text, so each entry in "asked" shows the value
  // stored by the round before. An empty answer leaves the text as it stands.
  runner.OnShow("TInputBox", [&] {
    auto* box = Find<TInputBox>(frame);
    ASSERT_NE(box, nullptr);
    asked.push_back(box->windowTitle().toStdString() + "|" + box->lblPrompt->text().toStdString() + "|" +
                    box->edtValue->text().toStdString());
    if (!answer.empty()) box->edtValue->setText(QString::fromStdString(answer));
  });
  // "16" replaces 14.30; the empty answer confirms the 16.00 already in the box; "abc" raises the
  // one message and leaves 16 stored.
  for (const char* text : {"16", "", "abc"}) {
    answer = text;
    runner.Answer("TInputBox", TModalResult::mrOK);
    frame.DataButton(4, 5, QPoint(500, 100));
  }
  EXPECT_EQ(asked, (TTexts{"Velveting|Velveting cost ($/head)|14.30", "Velveting|Velveting cost ($/head)|16.00",
                           "Velveting|Velveting cost ($/head)|16.00"}));
  EXPECT_FLOAT_EQ(year.GetModel().GetVelvet(), 16.0f);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "'abc' is not a valid number.");
  answer.clear();
  runner.Answer("TInputBox", TModalResult::mrOK);
  frame.DataButton(4, 11, QPoint(500, 100));
  EXPECT_EQ(asked.back(), "Regrassing|Regrassing cost ($/ha)|600");

  // Locked: no box at all.
  frame.SetLocked(true);
  frame.Refresh();
  frame.DataButton(4, 5, QPoint(500, 100));
  // Three velveting boxes and one regrassing box were noted before the lock, so the count stays at
  // four.
  EXPECT_EQ(asked.size(), 4u);
}

TEST_F(ExpensePagesTest, TheTimingDialog) {
  TExpenseYear& year = OwnYear();
  TExpenseTiming& timing = year.GetField(ecWages).GetTiming();
  timing.SetFrequency(efMonth);
  TfrmExpTiming1 dialog;
  EXPECT_EQ(dialog.width(), 242);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Expense Item Timing");
  dialog.SetTiming(&timing);
  // Called by hand because the dialog is not run modally here. It fills the controls from the
  // timing, so SetTiming has to come first.
  dialog.FormShow();
  EXPECT_FALSE(dialog.edtFrom->isEnabled());
  // The ticked months by their first three letters, in the order of the boxes, which run from July
  // to June.
  const auto ticked = [&] {
    TTexts months;
    for (QCheckBox* tick : dialog.chkMonth)
      if (tick->isChecked()) months.push_back(tick->text().toStdString().substr(0, 3));
    return months;
  };
  // The enum value serves as the list index, so the order of TExpFreq and of the frequency list
  // must agree. Quarterly from July ticks every third month; October is no separate choice, as it
  // falls in the same cycle.
  dialog.edtFreq->SetItemIndex(efQuarter);
  dialog.edtFreqValidate();
  EXPECT_EQ(dialog.edtFrom->GetCaption(), "from");
  EXPECT_EQ(dialog.edtFrom->GetItems(), (TTexts{"July", "August", "September"}));
  EXPECT_EQ(dialog.edtFrom->GetItemIndex(), 0);
  EXPECT_EQ(ticked(), (TTexts{"Jul", "Oct", "Jan", "Apr"}));
  EXPECT_EQ(timing.AsString(), "Jul, Oct, Jan, Apr");
  GrabWidget(dialog, dialog.width(), dialog.height(), "expense_timing_quarterly");

  dialog.edtFreq->SetItemIndex(efYear);
  dialog.edtFreqValidate();
  // Choices count from July as 0, so 8 is March. In the six-monthly list below, 4 is November,
  // with May half a year later.
  dialog.edtFrom->SetItemIndex(8);
  dialog.edtFromValidate();
  EXPECT_EQ(dialog.edtFrom->GetCaption(), "     in");
  EXPECT_EQ(dialog.edtFrom->GetText(), "March");
  EXPECT_EQ(ticked(), (TTexts{"Mar"}));

  dialog.edtFreq->SetItemIndex(efSixMonth);
  dialog.edtFreqValidate();
  dialog.edtFrom->SetItemIndex(4);
  dialog.edtFromValidate();
  EXPECT_EQ(ticked(), (TTexts{"Nov", "May"}));

  timing.SetFrequency(efTwoMonth);
  // Six months are due, but the text stops after the fourth. It begins with July although November
  // was chosen last; both lie in the same two-month cycle.
  EXPECT_EQ(timing.AsString(), "Jul, Sep, Nov, Jan, ...");

  // Custom from monthly: June takes 100; typed percentages are reconciled.
  timing.SetFrequency(efMonth);
  // The timing was changed behind the dialog's back, so its controls are filled again before the
  // next choice is made.
  dialog.FormShow();
  dialog.edtFreq->SetItemIndex(efCustom);
  dialog.edtFreqValidate();
  // isHidden asks about the panel's own state. isVisible would also depend on whether the dialog
  // itself is on the screen.
  EXPECT_TRUE(dialog.Panel1->isHidden());
  EXPECT_FALSE(dialog.Panel2->isHidden());
  // The boxes run from July at 0 to June at 11, while GetPctByMonth takes the calendar month. June
  // holds the remainder: with 50 typed in July, June falls to 50.
  EXPECT_FLOAT_EQ(dialog.edtMonth[11]->GetValue(), 100);
  EXPECT_FLOAT_EQ(dialog.edtMonth[0]->GetValue(), 0);
  dialog.edtMonth[0]->SetValue(50);
  dialog.NumPanelValidate(*dialog.edtMonth[0]);
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(6), 50);
  dialog.edtMonth[0]->SetValue(60);
  dialog.NumPanelValidate(*dialog.edtMonth[0]);
  dialog.edtMonth[1]->SetValue(60);
  dialog.NumPanelValidate(*dialog.edtMonth[1]);
  // July 60 and August 60 would make 120, so August is cut to the 40 that is left and June drops
  // to nothing.
  EXPECT_FLOAT_EQ(timing.GetPctByMonth(8), 40);
  for (int m : {9, 10, 11, 12, 1, 2, 3, 4, 5, 6}) EXPECT_FLOAT_EQ(timing.GetPctByMonth(m), 0) << m;
  GrabWidget(dialog, dialog.width(), dialog.height(), "expense_timing_custom");

  // Placed near a cell, it stays on the screen.
  TFakeScreen screen(1024, 768);
  dialog.SetPosition(1000, 700);
  // A dialog at 1000 would run past the right edge at 1024, so it is pulled back to leave 5 pixels
  // there and 45 at the bottom.
  EXPECT_EQ(dialog.x(), 1024 - dialog.width() - 5);
  EXPECT_EQ(dialog.y(), 768 - dialog.height() - 45);

  // Locked: read-only, and the choices change nothing.
  dialog.SetLocked(true);
  dialog.FormShow();
  EXPECT_TRUE(dialog.edtFreq->GetReadOnly());
  dialog.edtFreq->SetItemIndex(efMonth);
  dialog.edtFreqValidate();
  EXPECT_EQ(timing.GetFrequency(), efCustom);
}

TEST_F(ExpensePagesTest, CancellingTheTimingDialogUndoesItsChanges) {
  TExpenseYear& year = OwnYear();
  TExpenseTiming& timing = year.GetField(ecWages).GetTiming();
  timing.SetFrequency(efMonth);
  TFrameExpenseYear frame;
  frame.SetSelObject(&year);
  TFakeDialogRunner runner;
  runner.OnShow("TfrmExpTiming1", [&] {
    auto* dialog = Find<TfrmExpTiming1>(frame);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Wages Timing");
    // Changes both frequency and month in the live timing, so Cancel has two values to restore:
    // monthly and the starting month 7. With OK, choice 8 is kept as month 3, March.
    dialog->edtFreq->SetItemIndex(efYear);
    dialog->edtFreqValidate();
    dialog->edtFrom->SetItemIndex(8);
    dialog->edtFromValidate();
  });
  runner.Answer("TfrmExpTiming1", TModalResult::mrCancel);
  F.Clock.AdvanceSeconds(5);
  frame.DataButton(5, 0, QPoint(500, 100));
  EXPECT_EQ(timing.GetFrequency(), efMonth);
  EXPECT_EQ(timing.GetFrom(), 7);
  runner.Answer("TfrmExpTiming1", TModalResult::mrOK);
  F.Clock.AdvanceSeconds(5);
  frame.DataButton(5, 0, QPoint(500, 100));
  EXPECT_EQ(timing.GetFrequency(), efYear);
  EXPECT_EQ(timing.GetFrom(), 3);
}

TEST_F(ExpensePagesTest, AnExpenseYearSurvivesSavingAndOpening) {
  TExpenseYear& year = OwnYear();
  year.GetField(ecLime).SetPerHa(50);
  year.GetField(ecWages).SetTotal(12000);
  // August is one of the three starting months a quarterly timing offers, and it differs from the
  // first of them, so a month lost on the way would show up.
  year.GetField(ecWages).GetTiming().SetFrequency(efQuarter);
  year.GetField(ecWages).GetTiming().SetFrom(8);
  year.GetModel().SetVelvet(16);
  const std::string path = TestScratchFolder() + "/expenses.tvx";
  F.Hill->SaveToFile(path);
  TFarm& farm = F.Env.Set().AddFarm();
  farm.LoadFromFile(path);
  TExpensePlanList& plans = farm.GetExpensePlans();
  ASSERT_GE(plans.GetCount(), 1);
  // OwnYear adds its plan at the end of the list, so the last plan read back is the one to
  // compare.
  TExpenseYear& read = *plans.GetPlan(plans.GetCount() - 1)->GetYears().GetYear(0);
  EXPECT_EQ(read.GetYear(), 2023);
  // Checks the basis as well as the number: 50 entered per hectare must not come back as a total
  // of 50.
  EXPECT_EQ(read.GetField(ecLime).GetDenom(), edPerHa);
  EXPECT_FLOAT_EQ(read.GetField(ecLime).GetValue(), 50);
  EXPECT_FLOAT_EQ(read.GetField(ecWages).GetValue(), 12000);
  EXPECT_EQ(read.GetField(ecWages).GetTiming().GetFrequency(), efQuarter);
  EXPECT_EQ(read.GetField(ecWages).GetTiming().GetFrom(), 8);
  EXPECT_FLOAT_EQ(read.GetModel().GetVelvet(), 16);
}

}  // namespace expense_pages_test
