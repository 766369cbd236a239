/*
 * Shows one TQASummary in two layouts, picked in Refresh by the kind of object selected. A farm
 * set gets four report groups, switched by the four sub-buttons; anything else gets a single group
 * with the buttons hidden. Refresh rebuilds FData first and then points FCells at it, and the
 * grid's callbacks read both while painting. Edits come back through DataAfterEdit, which uses
 * FCells to turn a cell position into a plan and a row and lets the row write the value.
 */
#include "reports/summary/frames/frame_qa_summary.h"

#include "common/persist/read_error.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "platform/error_display/error_display.h"
#include "reports/summary/frames/plan_summ_frame_setup.h"

namespace {

constexpr int kSubButtonWidth = 88;   // pixels
constexpr int kSubButtonHeight = 22;  // pixels
constexpr int kGroupCount = 4;

// The tab of the farm set's page, kept for the program run.
int gQASelGroup = 0;

// Picks the class to try from the object's code and confirms it with a cast, so a null object,
// another code or a code that does not fit the class gives null. Refresh then leaves FData empty.
const TFarmContext* QAContextOf(TUndoObject* AObject) {
  if (!AObject) return nullptr;
  switch (AObject->GetCode()) {
    case 'A':
      if (auto* set = dynamic_cast<TFarmData*>(AObject)) return &set->GetContext();
      return nullptr;
    case 'F':
      if (auto* farm = dynamic_cast<TFarm*>(AObject)) return &farm->GetContext();
      return nullptr;
    case 'P':
      if (auto* plan = dynamic_cast<TPlan*>(AObject)) return plan->GetContext();
      return nullptr;
    default: return nullptr;
  }
}

}  // namespace

TFrameQASummary::TFrameQASummary(QWidget* AOwner) : TFrameReport(AOwner), FData(std::make_unique<TQASummary>()) {
  Title().SetPageName("QA Summary");
  Title().SetHelpPage("qasumm");
  Title().UID = 351;

  // The two added buttons take the third and fourth places, at 2 * 88 = 176 and 3 * 88 = 264
  // pixels, after the inherited btnPlot and btnTable, which serve here as the first two tabs.
  btn2 = AddSubButton("Land", 2 * kSubButtonWidth, kSubButtonWidth);
  btn3 = AddSubButton("Animals", 3 * kSubButtonWidth, kSubButtonWidth);
  for (TPanelButton* button : {btnPlot, btnTable, btn2, btn3}) {
    button->resize(kSubButtonWidth, kSubButtonHeight);
    // All four buttons share one handler, which finds the chosen tab from their down states rather
    // than from the sender.
    button->SetOnClick([this](QWidget&) { SubButtonClick(); });
  }

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(kGroupCount);
  grid.SetPaging(rpNone);
  grid.SetMaxColWidth(120);
  grid.SetBorder(false);
  grid.GroupHeader().SetRowCount(0);
  // Groups must exist before one can be selected, so this comes after SetGroupCount. The
  // destructor stores the selection back, so with several such pages the one destroyed last
  // decides the tab.
  grid.SetSelGroup(gQASelGroup);
  grid.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfParchment);
    FCells.HeaderCell(ACell);
  };
  grid.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    // Heading or data look goes on first; FCells then fills in the content and may adjust that
    // look.
    if (FCells.IsCaptionCell(ACell))
      InitHeader2Cell(ACell, rfParchment);
    else
      InitDataCell(ACell, rfParchment);
    FCells.DataCell(ACell, Palette().Background().Face());
  };
  grid.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    DataAfterEdit(ACell.Group(), ACell.Col(), ACell.Row(), ACell.Text());
  };
  grid.FootNote().Events().OnGetCell = [this](TQuorReport& ASender, TReportCell& ACell) {
    GetCoverageFootNoteCell(ASender, ACell);
  };
  for (int g = 0; g < kGroupCount; ++g) {
    TQuorReportGroup& group = grid.GetGroups(g);
    group.Total().SetRowCount(0);
    group.FootNote().SetColCount(1);
    group.FootNote().SetRowCount(0);
  }
  Loaded();
}

TFrameQASummary::~TFrameQASummary() { gQASelGroup = QuorReport->SelGroup(); }

const TViewFrameClass& TFrameQASummary::FrameQASummaryClass() {
  static const TViewFrameClass kClass{"TFrameQASummary", [](QWidget* AOwner) { return new TFrameQASummary(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameQASummary::GetFrameClass() const { return FrameQASummaryClass(); }

void TFrameQASummary::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  TUndoObject* object = GetSelObject();
  FContext = QAContextOf(object);
  // Clear, Build, Update and ColCount depend on each other in this order: the cells describe the
  // data just built, and the column count comes from the cells.
  FData->Clear();
  if (FContext) FData->Build(object, *FContext);
  FCells.Update(FData.get(), object);
  FColCount = FCells.ColCount();
  TQuorReport& grid = *QuorReport;

  if (auto* set = object && object->GetCode() == 'A' ? dynamic_cast<TFarmData*>(object) : nullptr) {
    set->BuildCompareNames();
    const bool warning = set->RangeWarning();
    // The single-object branch below cuts the grid to one group, so a return to a farm set has to
    // bring back all four and set up their bands again.
    grid.SetGroupCount(kGroupCount);
    pnlToolBar2->show();
    TPanelButton* const buttons[] = {btnPlot, btnTable, btn2, btn3};
    for (int g = 0; g < kGroupCount; ++g) {
      TQuorReportGroup& group = grid.GetGroups(g);
      group.Total().SetRowCount(0);
      group.FootNote().SetColCount(1);
      // FData can hold fewer groups than the grid; a group without data gets an empty caption and
      // no rows, and is not read out of range.
      const std::string caption = g < FData->GroupCount() ? FData->GetGroup(g).Caption() : std::string();
      buttons[g]->SetCaption(caption);
      group.SetCaption(caption);
      plan_summ_frame::SizeBands(group, FColCount, 2, g < FData->GroupCount() ? FData->GetGroup(g).RowCount() : 0);
      group.FootNote().SetRowCount(warning ? 1 : 0);
    }
    // The buttons are set from the grid's selection, not the other way round, so after a refresh
    // the pressed button matches the group on show.
    const int selected = grid.SelGroup();
    for (int g = 0; g < kGroupCount; ++g) buttons[g]->SetDown(g == selected);
  } else {
    grid.SetGroupCount(1);
    pnlToolBar2->hide();
    TQuorReportGroup& group = grid.GetGroups(0);
    group.SetCaption("");
    // The groups stand side by side in one band, so the longest sets its height: groups of 5, 9, 4
    // and 7 rows need 9.
    plan_summ_frame::SizeBands(group, FColCount, 1, FData->MaxRowCount());
    group.FootNote().SetRowCount(0);
  }
  grid.Invalidate();
  grid.update();
}

void TFrameQASummary::SubButtonClick() {
  TPanelButton* const buttons[] = {btnPlot, btnTable, btn2, btn3};
  // A pressed button counts only if its group exists, since the grid may have just one. Should
  // several be down, the last of them wins.
  for (int g = 0; g < kGroupCount; ++g)
    if (buttons[g]->GetDown() && g < QuorReport->GroupCount()) QuorReport->SetSelGroup(g);
  QuorReport->Invalidate();
  QuorReport->update();
}

// Turns the cell position into a plan (by column) and a row (by group, column and row), and gives
// up quietly if either is not found.
void TFrameQASummary::DataAfterEdit(int AGroup, int ACol, int ARow, const std::string& AText) {
  TPlan* plan = FCells.PlanOf(ACol);
  // Only value cells edit: a farm's caption columns are the even ones.
  if (!plan || (!FCells.IsFarmSet() && ACol % 2 == 0)) return;
  const TQARow* row = FCells.RowOf(AGroup, ACol, ARow);
  if (!row) return;
  try {
    row->SetValue(*plan, AText);
  } catch (const TConvertError& e) {
    // The grid's handler is no place for the error to leave by: the message is shown and nothing is written.
    GetErrorDisplay().ShowError(e.what());
  }
}
