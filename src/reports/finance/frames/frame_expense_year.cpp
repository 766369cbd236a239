/*
 * Edits one year of an expense plan: its start year in a field, its amounts in a grid, and further
 * costs and timings in dialogs opened from buttons in the cells. Refresh finds the plan, farm and
 * context from the selected year and loads the cells object, which then decides what may be edited
 * and which button a cell has. Typed amounts go through DataAfterEdit and button presses through
 * DataButton. Some dialogs work directly on the model and are rolled back on cancel, while others
 * hold copies that are stored only when accepted. ForgetYear cuts the tie to a removed year before
 * anything can be tidied into it.
 */
#include "reports/finance/frames/frame_expense_year.h"

#include <QLabel>

#include "common/number_format.h"
#include "common/persist/undo_object.h"
#include "common/text/text_utils.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/small/input_box.h"
#include "controls/small/panel_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_health.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_timing.h"
#include "model/finance/expense_year.h"
#include "platform/clock/clock.h"
#include "platform/prompt/message_prompt.h"
#include "reports/finance/frames/frm_edit_costs.h"
#include "reports/finance/frames/frm_edit_health_costs.h"
#include "reports/finance/frames/frm_edit_shear_costs.h"
#include "reports/finance/frames/frm_exp_timing1.h"

namespace {

constexpr int kYearToolBarWidth = 377;  // pixels
constexpr int kYearCaptionWidth = 62;   // pixels
constexpr int kYearFieldWidth = 70;     // pixels

}  // namespace

TFrameExpenseYear::TFrameExpenseYear(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  Title().SetPageName("");
  SetShowPopout(false);

  pnlButtons11->resize(kYearToolBarWidth, pnlButtons11->height());
  pnlDateBack = new TCustomPanel(pnlButtons11);
  pnlDateBack->SetAlign(alLeft);
  pnlDateBack->SetBevelOuter(bvNone);
  pnlDateBack->resize(kYearToolBarWidth - btnPrint11->width() - 2, pnlButtons11->height());
  edtYear = new TNumPanel(pnlDateBack);
  edtYear->SetCaption("Start Year");
  edtYear->SetCaptionWidth(kYearCaptionWidth);
  edtYear->SetFieldWidth(kYearFieldWidth);
  edtYear->SetDecimals(0);
  edtYear->SetDisplayZero(true);
  edtYear->setGeometry(6, 4, kYearCaptionWidth + kYearFieldWidth, 22);
  edtYear->SetOnValidate([this](QWidget&) { edtYearValidate(); });
  lblDateRange = new QLabel(pnlDateBack);
  lblDateRange->setAlignment(Qt::AlignCenter);
  // The label starts at 62 + 70 + 10 = 142, four pixels to the right of the field, which ends at 6
  // + 132 = 138.
  lblDateRange->setGeometry(kYearCaptionWidth + kYearFieldWidth + 10, 4, 130, 22);

  TQuorReport& grid = *QuorReport;
  grid.SetMaxColWidth(80);
  grid.GroupHeader().SetRowCount(0);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.ColHeader().SetRowCount(TExpenseYearCells::kHeaderRows);
  group.ColHeader().SetColCount(TExpenseYearCells::kColCount);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    InitHeader1Cell(ACell, rfEdit);
    FCells.HeaderCell(ACell);
  };
  // The 12 rows only serve until the first Refresh, which sets the real number of report rows.
  group.Data().SetRowCount(12);
  group.Data().SetColCount(TExpenseYearCells::kColCount);
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (TExpenseYearCells::DataLook(ACell.Col()) == TExpenseYearCells::lkHeader2)
      InitHeader2Cell(ACell, rfEdit);
    else
      InitDataCell(ACell, rfEdit);
    FCells.DataCell(ACell);
  };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { DataAfterEdit(ACell); };
  group.Data().Events().OnEllipsis = [this](TQuorReport& AGrid, TReportCellID& ACell) {
    TQuorReportBand* band = AGrid.GetBand(0, btData);
    const TRect rect = band ? band->GetCellRect(ACell.Col(), ACell.Row(), false) : TRect{};
    // Dialogs hang from the cell's top right corner, so it is converted from grid to screen
    // coordinates. Without a band the empty rectangle gives the grid's own corner.
    DataButton(ACell.Col(), ACell.Row(), AGrid.PaintPanel().mapToGlobal(QPoint(rect.Right, rect.Top)));
  };
  group.Total().SetRowCount(0);
  Loaded();
}

const TViewFrameClass& TFrameExpenseYear::FrameExpenseYearClass() {
  static const TViewFrameClass kClass{"TFrameExpenseYear", [](QWidget* AOwner) { return new TFrameExpenseYear(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameExpenseYear::GetFrameClass() const { return FrameExpenseYearClass(); }

void TFrameExpenseYear::Refresh() {
  TFrameReport::Refresh();
  if (parentWidget()) setVisible(true);
  EnableOutputs(true, true);
  FYear = dynamic_cast<TExpenseYear*>(GetSelObject());
  // Each step up depends on the one before, so without a year the plan, farm and context all end
  // up null, and the cells are loaded with nulls.
  FExp = FYear ? FYear->GetAncestor<TExpensePlan>() : nullptr;
  FFarm = FYear ? FYear->GetAncestor<TFarm>() : nullptr;
  FPlan = FFarm ? FFarm->GetPlan() : nullptr;
  FContext = FFarm ? &FFarm->GetContext() : nullptr;
  // The year is given the farm's plan before the cells are loaded and the date range is read, so
  // both see it already in place.
  if (FYear) FYear->SetPlan(FPlan);
  FCanEdit = true;
  // The code of the calendar's displayed start goes to the cells, and DataButton uses it again to
  // find the field of a row. It is 0 without a farm plan or a calendar.
  const int refCode = FPlan && FPlan->GetCal() ? FPlan->GetCal()->GetDisplay().GetStart1Code() : 0;
  FCells.Load(FYear, FExp, FPlan, FContext, refCode, GetLocked());

  edtYear->SetAsInteger(FYear ? FYear->GetYear() : 0);
  // Whether the start year can be changed is for the cells to say, and edtYearValidate asks them
  // the same question before storing.
  edtYear->SetReadOnly(!FCells.StartYearEditable());
  lblDateRange->setText(QString::fromStdString("  " + (FYear ? FYear->DateRangeAsString() : std::string()) + "  "));

  QuorReport->GetGroups(0).Data().SetRowCount(TExpenseYear::kReportCount);
  QuorReport->GetGroups(0).Data().ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameExpenseYear::ForgetYear() {
  FYear = nullptr;
  FExp = nullptr;
  // Loading nulls makes the cells drop the year as well, while the null FYear stops
  // edtYearValidate and DataButton at their first test.
  FCells.Load(nullptr, nullptr, nullptr, nullptr, 0, GetLocked());
}

void TFrameExpenseYear::TidyUp() {
  TFrameReport::TidyUp();
  if (GetSelObject()) edtYearValidate();
}

void TFrameExpenseYear::edtYearValidate() {
  // TidyUp calls this even if the field was never touched, so a read-only or unchanged year has to
  // leave the model alone.
  if (!FYear || !FCells.StartYearEditable()) return;
  const int year = edtYear->GetAsInteger();
  if (year == FYear->GetYear()) return;
  FYear->SetYear(year);
  // The date range follows from the start year, so the label is renewed here without waiting for a
  // refresh.
  lblDateRange->setText(QString::fromStdString("  " + FYear->DateRangeAsString() + "  "));
}

void TFrameExpenseYear::DataAfterEdit(TReportCellEdit& ACell) {
  if (GetLocked()) return;
  MakeActive(QuorReport);
  // One amount can affect other cells, so the whole grid is repainted when the cells accept the
  // edit.
  if (FCells.AfterEdit(ACell)) {
    QuorReport->Invalidate();
    QuorReport->update();
  }
}

// Runs a dialog that changes AObject directly. ARun returns whether the dialog was accepted; if
// not, the object is put back as it was when the dialog opened. The snapshot taken first is what
// makes that possible, so AObject must cover everything the dialog can change.
template <class TRun>
void TFrameExpenseYear::EditInPlace(TUndoObject& AObject, TRun ARun) {
  // The time is read before the snapshot is taken, so the snapshot is not older than the moment
  // that Undo is given.
  const double opened = GetClock().Now();
  AObject.SaveSnapshot();
  AObject.SetSuspended(true);
  bool ok = false;
  try {
    ok = ARun();
  } catch (...) {
    // The suspension has to end on this way out too, or the object would stay suspended after an
    // exception.
    AObject.SetSuspended(false);
    throw;
  }
  // Suspension ends before the undo, which should act on the object in its normal state.
  AObject.SetSuspended(false);
  if (!ok) AObject.Undo(opened);
}

// The dialog holds copies of the values here, so cancelling needs no undo. FYear must not be null;
// DataButton checks it before calling this or AskCost.
void TFrameExpenseYear::EditCost(bool ANitrogen) {
  TExpenseModel& model = FYear->GetModel();
  TfrmEditCosts dialog(this);
  dialog.SetLocked(FCells.DialogsLocked());
  const std::string dollar = FContext ? FContext->GetDollarSign() : "$";
  if (ANitrogen) {
    dialog.setWindowTitle(QStringLiteral("Nitrogen Fertiliser"));
    dialog.edtCost->SetCaption("Nitrogen Cost");
    dialog.edtCost->SetSuffix(dollar + "/kg N");
    dialog.edtCost->SetDecimals(2);
    dialog.edtCost->SetValue(model.GetNitrogen());
    dialog.edtUrea->SetSuffix(dollar + "/t Urea");
    dialog.edtUrea->SetDecimals(0);
    dialog.edtUrea->SetValue(model.GetUreaPrice());
    dialog.edtUrea->show();
  } else {
    dialog.setWindowTitle(QStringLiteral("Interest"));
    dialog.edtCost->SetCaption("Interest Rate");
    dialog.edtCost->SetSuffix("%");
    dialog.edtCost->SetDecimals(1);
    dialog.edtCost->SetValue(model.GetInterestRate());
    dialog.Label1->setText(QStringLiteral(
        "(Interest Rate is used to calculate the interest on capital reported in the gross margin reports.)"));
    dialog.Label1->show();
  }
  // A locked dialog can still be opened to read the values, so the lock is tested again before
  // anything is stored.
  if (!dialog.Execute() || FCells.DialogsLocked()) return;
  if (ANitrogen)
    model.SetNitrogen(dialog.edtCost->GetValue());
  else
    model.SetInterestRate(dialog.edtCost->GetValue());
}

void TFrameExpenseYear::AskCost(bool AVelvet) {
  TExpenseModel& model = FYear->GetModel();
  const std::string dollar = FContext ? FContext->GetDollarSign() : "$";
  const float current = AVelvet ? model.GetVelvet() : model.GetRegrass();
  // Velveting is shown with two decimals and regrassing as a whole number, so 3.5 appears as 3.50
  // and 450.4 as 450.
  const std::string shown = FormatPattern(current, AVelvet ? "0.00" : "0");
  std::string text = shown;
  if (!InputQuery(AVelvet ? "Velveting" : "Regrassing",
                  AVelvet ? "Velveting cost (" + dollar + "/head)" : "Regrassing cost (" + dollar + "/ha)", text, this))
    return;
  // Accepting the text unchanged must not store the rounded figure: a regrassing cost of 450.4
  // shown as 450 stays 450.4.
  if (text == shown) return;
  double value = 0;
  // Blanks around the number are ignored. Text that is not a number brings a message and leaves
  // the cost as it was.
  if (!TryParseNumber(TrimBlanks(text), value)) {
    MessageOK("'" + text + "' is not a valid number.");
    return;
  }
  if (AVelvet)
    model.SetVelvet(static_cast<float>(value));
  else
    model.SetRegrass(static_cast<float>(value));
}

void TFrameExpenseYear::DataButton(int ACol, int ARow, QPoint AAt) {
  if (!FYear) return;
  const bool locked = FCells.DialogsLocked();
  // Lines up the dialog's right edge with the cell's: for a corner at x = 500 and a width of 300
  // it moves to 201 and covers pixels 201 to 500.
  const auto place = [&AAt](QWidget& ADialog) { ADialog.move(AAt.x() - ADialog.width() + 1, AAt.y()); };
  switch (FCells.ButtonAt(ACol, ARow)) {
    case TExpenseYearCells::ebHealth:
      // The snapshot covers the health costs alone, which is all this dialog is given. The
      // shearing dialog gets the whole model, so there the model is the object to restore.
      EditInPlace(FYear->GetModel().GetHealth(), [&] {
        TfrmEditHealthCosts dialog(this);
        dialog.SetLocked(locked);
        dialog.SetContext(FContext);
        dialog.FData = &FYear->GetModel().GetHealth();
        place(dialog);
        return dialog.Execute();
      });
      break;
    case TExpenseYearCells::ebShear:
      EditInPlace(FYear->GetModel(), [&] {
        TfrmEditShearCosts dialog(this);
        dialog.SetLocked(locked);
        dialog.SetContext(FContext);
        dialog.FData = &FYear->GetModel();
        place(dialog);
        return dialog.Execute();
      });
      break;
    case TExpenseYearCells::ebVelvet:
    case TExpenseYearCells::ebRegrass:
      // The plain input prompt has no locked form, so on a locked year it is not opened at all,
      // unlike the other dialogs.
      if (!locked) AskCost(FCells.ButtonAt(ACol, ARow) == TExpenseYearCells::ebVelvet);
      break;
    case TExpenseYearCells::ebNitrogen:
    case TExpenseYearCells::ebInterest:
      EditCost(FCells.ButtonAt(ACol, ARow) == TExpenseYearCells::ebNitrogen);
      break;
    case TExpenseYearCells::ebTiming: {
      // A row stands for a different field depending on the reference code, so this must be the
      // code that the cells were loaded with.
      TExpenseField* field = FYear->GetReportField(FCells.GetRefCode(), ARow);
      if (!field) break;
      EditInPlace(field->GetTiming(), [&] {
        TfrmExpTiming1 dialog(this);
        dialog.SetLocked(locked);
        dialog.setWindowTitle(QString::fromStdString(field->GetCaption() + " Timing"));
        dialog.SetTiming(&field->GetTiming());
        // This is the same corner rule as in place, but handed to the dialog's own positioning
        // call.
        dialog.SetPosition(AAt.x() - dialog.width() + 1, AAt.y());
        return dialog.Execute();
      });
      break;
    }
    default:
      // A cell without a button changes nothing, so the repaint below is skipped. The other cases
      // reach it even after a cancel.
      return;
  }
  QuorReport->Invalidate();
  QuorReport->update();
}
