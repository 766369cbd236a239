/*
 * Runs the dialog that edits the weight bands of one works class. The form looks after the window
 * and the grid, while FRows holds the band list and the lock state, fills the cells and stores the
 * edits. SetSchedule has to come before the dialog is shown, since the constructor lays out a
 * single data row and has no list. Storing an edit can change the number and order of the bands,
 * so the row count is read from FRows again after each one.
 */
#include "reports/finance/prices/frames/frm_schedule.h"

#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "common/app/tovrel_persist.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_object.h"
#include "model/finance/schedule_increment_list.h"
#include "platform/canvas/system_colors.h"
#include "reports/finance/cell_number.h"

TfrmSchedule::TfrmSchedule(QWidget* AParent) : TModalForm("TfrmSchedule", AParent) {
  setWindowTitle("Schedule");
  setWindowFlag(Qt::Tool);
  setSizeGripEnabled(true);
  resize(kWidth, kHeight);
  QuorReport1 = new TQuorReport(this);
  StatusBar1 = new QStatusBar(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(QuorReport1, 1);
  layout->addWidget(StatusBar1);
  QuorReport1->SetBorder(true);
  QuorReport1->SetBorderColor(clBlack);
  QuorReport1->SetTabAction(taDown);
  QuorReport1->SetGroupCount(1);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.Total(), &group.FootNote()}) band->SetRowCount(0);
  group.ColHeader().SetColCount(TScheduleIncrementRows::kCols);
  group.ColHeader().SetRowCount(TScheduleIncrementRows::kHeaderRows);
  group.Data().SetColCount(TScheduleIncrementRows::kCols);
  group.Data().SetRowCount(1);
  // Looks the text size up for each cell drawn, so a changed setting shows at the next repaint.
  // Without a persist object the cell keeps the size it has.
  const auto sized = [](TReportCell& ACell) {
    if (TTovrelPersist* persist = FindPersist()) ACell.SetSize(persist->GetScreenText());
  };
  group.ColHeader().Events().OnGetCell = [this, sized](TQuorReport&, TReportCell& ACell) {
    sized(ACell);
    FRows.HeaderCell(ACell);
  };
  group.Data().Events().OnGetCell = [this, sized](TQuorReport&, TReportCell& ACell) {
    sized(ACell);
    FRows.DataCell(ACell);
  };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
}

void TfrmSchedule::SetSchedule(TScheduleIncrementList* ASchedule, bool ALocked) {
  // The farm is found from the band list itself. A null list, or one with no farm above it, falls
  // back to "$" and the title "Schedule Increments".
  const auto* farm = ASchedule ? dynamic_cast<const TFarm*>(TFarmObject::FindFarm(ASchedule)) : nullptr;
  const TFarmContext* context = farm ? &farm->GetContext() : nullptr;
  FRows.Update(ASchedule, ALocked, context ? context->GetDollarSign() : "$");
  setWindowTitle(QString::fromStdString((context ? context->GetLabelSchedule(false) : "Schedule") + " Increments"));
  resize(kWidth, kHeight);
  QuorReport1->GetGroups(0).Data().SetRowCount(FRows.DataRows());
  QuorReport1->Refresh(true);
}

TWindowBounds TfrmSchedule::PlaceBesideCell(int ACellRight, int ACellTop, int AWidth, int AHeight,
                                            const TWindowBounds& AWorkArea) {
  TWindowBounds place{ACellRight + 4, ACellTop + 24, AWidth, AHeight};
  // For a work area from 0 to 1920 and a width of 207, a cell ending at 1800 asks for 1804 and
  // gets 1713, so the right edge ends at 1920. The outer max wins when the dialog is larger than
  // the area, which keeps its top-left corner in view.
  place.Left = std::max(AWorkArea.Left, std::min(place.Left, AWorkArea.Left + AWorkArea.Width - AWidth));
  place.Top = std::max(AWorkArea.Top, std::min(place.Top, AWorkArea.Top + AWorkArea.Height - AHeight));
  return place;
}

void TfrmSchedule::done(int AResult) {
  // Comes before the base closes the dialog, while grid and rows can still take the edit. It runs
  // for any result, so cancelling keeps a pending edit too.
  QuorReport1->FinishEditing();
  TModalForm::done(AResult);
}

void TfrmSchedule::AfterEdit(TReportCellEdit& ACell) {
  // Without a number nothing is stored, but the refresh below still runs and puts the stored value
  // back in the cell.
  if (const std::optional<double> value = CellNumber(ACell))
    FRows.StoreEdit(ACell.Col(), ACell.Row(), static_cast<float>(*value));
  // The list reorders its bands after a weight: the table shows what it holds now.
  QuorReport1->GetGroups(0).Data().SetRowCount(FRows.DataRows());
  QuorReport1->Refresh(true);
  QuorReport1->setFocus();
}
