/*
 * Builds a one-group editable grid for a single supplement and feeds it from a cell model. Refresh
 * hands the selected object, the measure and the ten-day and lock states to FCells, then takes the
 * units caption and the row count from it, so the model has to be updated before either is read.
 * The Units menu sets the measure and refreshes; typed values go back through AfterEdit to the
 * same model. The measure lives at file level, so another open page follows a change at its next
 * Refresh.
 */
#include "reports/pasture/frames/frame_supp_inventory.h"

#include <QAction>
#include <QMenu>

#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/small/panel_frame.h"
#include "model/feed/supplement.h"
#include "reports/pasture/frames/supp_grid_bands.h"
#include "reports/pasture/frames/supp_tool_buttons.h"
#include "reports/pasture/supp/supp_rows.h"

namespace {

TFeedMeasure InventoryMeasure = fmUnits;  // shared by every inventory page while the program runs


}  // namespace

TFrameSuppInventory::TFrameSuppInventory(QWidget* AOwner) : TFrameReport(AOwner) {
  FEditable = true;
  const TColour face = Palette().Properties().Face();
  QuorReport->SetBackColor1(face);
  QuorReport->SetBackColor2(face);

  supp_tool_buttons::TToolRow row(*this, *pnlButtons11, btnPrint11);
  // This call has to come before the items: mnuUnits has no value until it returns, and the lines
  // below dereference it.
  btnUnits1 = row.AddMenuButton("Units", mnuUnits);
  const auto click = [this](QAction* AItem) { itmUnitsClick(AItem); };
  itmUnits = row.AddItem(*mnuUnits, "Units", click);
  itmDM = row.AddItem(*mnuUnits, "DM", click);
  itmUtilisedDM = row.AddItem(*mnuUnits, "Utilised DM", click);
  connect(mnuUnits, &QMenu::aboutToShow, this, [this] { mnuUnitsPopup(); });
  btnClear1 = row.AddButton("Clear");
  btnClear1->SetOnClick([this](QWidget&) { btnClearClick(); });

  TQuorReport& grid = *QuorReport;
  grid.SetGroupCount(1);
  grid.SetMaxColWidth(80);
  TQuorReportGroup& group = grid.GetGroups(0);
  for (TQuorReportBand* band : {&group.GroupHeader(), &group.FootNote()}) band->SetRowCount(0);
  const int cols = TSuppInventoryCells::kColCount;
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(cols);
  group.ColHeader().Events().OnDrawCell = [this](TQuorReport& ASender, TReportCellDraw& ACell) {
    DrawPeriodHeaderCell(ASender, ACell);
  };
  group.ColHeader().Events().OnClick = [this](TQuorReport& ASender, TReportCellID& ACell) {
    PeriodHeaderClick(ASender, ACell);
  };
  // Twelve rows is only the starting size; Refresh replaces it with FCells.RowCount().
  group.Data().SetRowCount(12);
  group.Data().SetColCount(cols);
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  group.Total().SetRowCount(1);
  group.Total().SetColCount(cols);
  supp_grid_bands::WireMonthRows(group, FCells, rfEdit);
  Loaded();
}

const TViewFrameClass& TFrameSuppInventory::FrameSuppInventoryClass() {
  static const TViewFrameClass kClass{"TFrameSuppInventory",
                                      [](QWidget* AOwner) { return new TFrameSuppInventory(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameSuppInventory::GetFrameClass() const { return FrameSuppInventoryClass(); }

TFeedMeasure TFrameSuppInventory::GetMeasure() { return InventoryMeasure; }

void TFrameSuppInventory::Refresh() {
  TFrameReport::Refresh();
  // A frame a container holds unparented is shown when the container parents it.
  if (parentWidget()) show();
  EnableOutputs(true, true);
  // The cast gives null when nothing is selected or the selection is no supplement; the model is
  // then updated without one, and Clear is disabled below.
  FCells.Update(dynamic_cast<TSupplement*>(GetSelObject()), InventoryMeasure, FTenDaily, GetLocked(),
                supp_rows::DiagnosticOn());
  btnUnits1->SetCaption(FCells.UnitsCaption());
  btnClear1->SetEnabled(FCells.Supp() && !GetLocked());
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.Data().SetRowCount(FCells.RowCount());
  for (TQuorReportBand* band : {&group.ColHeader(), &group.Data(), &group.Total()}) band->ResetSpanInfo();
  QuorReport->Invalidate();
  QuorReport->update();
}

void TFrameSuppInventory::itmUnitsClick(QAction* AItem) {
  // Items are told apart by pointer, so an action other than DM or Utilised DM falls back to plain
  // units.
  if (AItem == itmDM)
    InventoryMeasure = fmTDM;
  else if (AItem == itmUtilisedDM)
    InventoryMeasure = fmUtilTDM;
  else
    InventoryMeasure = fmUnits;
  Refresh();
}

void TFrameSuppInventory::mnuUnitsPopup() {
  // The ticks are set as the menu opens, not on the click, because a different page may have
  // changed the shared measure since.
  itmUnits->setChecked(InventoryMeasure == fmUnits);
  itmDM->setChecked(InventoryMeasure == fmTDM);
  itmUtilisedDM->setChecked(InventoryMeasure == fmUtilTDM);
}

void TFrameSuppInventory::btnClearClick() {
  // The button is disabled without a supplement, but this method is public and can also be called
  // directly.
  if (!FCells.Supp()) return;
  FCells.Clear();
}

void TFrameSuppInventory::AfterEdit(TReportCellEdit& ACell) {
  // LogWrite runs ahead of Write so that the undo entry precedes the change it covers.
  FCells.LogWrite();
  MakeActive(QuorReport);
  FCells.Write(ACell.Col(), ACell.Row(), ACell.AsFloat());
}
