/*
 * Joins a report grid to the model that holds the project file's values. Prepare sizes the tabs
 * from the model, GetCell then answers the grid's request for a cell, and AfterEdit hands a
 * finished edit back to the model. No cell values are kept here, so Prepare is needed again only
 * when the shape of the tabs may have changed or another project file is set.
 */
#include "app/export/overseer/frame_overseer_grid.h"

#include <QVBoxLayout>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "platform/canvas/system_colors.h"

TFrameOverseerGrid::TFrameOverseerGrid(QWidget* AParent) : QWidget(AParent) {
  QuorReport1 = new TQuorReport(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(QuorReport1);
  QuorReport1->SetBorder(true);
  QuorReport1->SetBorderColor(clBtnShadow);
  QuorReport1->SetReadOnly(false);
  QuorReport1->SetTabAction(taDown);
  QuorReport1->SetBackColor1(clBtnFace);
  QuorReport1->SetBackColor2(clBtnFace);
  QuorReport1->SetRowHeight(14);
  QuorReport1->GroupHeader().SetRowHeight(20);
  QuorReport1->Title().SetRowHeight(25);
  QuorReport1->SetGroupCount(0);
  QuorReport1->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
}

void TFrameOverseerGrid::Prepare() {
  // The model goes first, since every count read below comes from it.
  FModel.Prepare();
  QuorReport1->SetPaging(rpTab);
  QuorReport1->SetGroupCount(FModel.TabCount());
  for (int t = 0; t < FModel.TabCount(); ++t) {
    const TOverseerGridModel::TTab& tab = FModel.GetTab(t);
    TQuorReportGroup& group = QuorReport1->GetGroups(t);
    group.SetCaption(tab.Caption);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(TOverseerGridModel::kHeaderRows);
    group.ColHeader().SetColCount(tab.HeaderColumns);
    group.Data().SetRowCount(tab.DataRows);
    group.Data().SetColCount(tab.DataColumns);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    // The handler sits on the data band of each group, so it is set along with the group's sizes
    // at every Prepare.
    group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  }
  // The tabs are updated only after each group has its caption and sizes.
  QuorReport1->UpdateTabs();
  QuorReport1->Refresh(true);
}

void TFrameOverseerGrid::GetCell(TReportCell& ACell) {
  const int tab = ACell.Group();
  // A cell outside the model's tabs is left alone, which keeps the index valid for the lookups
  // below.
  if (tab < 0 || tab >= FModel.TabCount()) return;
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.Frame().SetColor(clBlack);
  TOverseerGridCell cell;
  if (ACell.BandType() == btColHeader)
    cell = FModel.HeaderCell(tab, ACell.Row(), ACell.Col());
  else if (ACell.BandType() == btData)
    cell = FModel.DataCell(tab, ACell.Row(), ACell.Col());
  else
    return;
  // The width is set before the exit for covered cells, because a column needs its width even
  // where another cell's span lies over it.
  ACell.SetColWidth(cell.Width);
  if (cell.Covered) return;
  ACell.SetText(cell.Text);
  if (cell.ColSpan > 1) ACell.SetColSpan(cell.ColSpan);
  if (cell.RowSpan > 1) ACell.SetRowSpan(cell.RowSpan);
  if (cell.NoLineBelow) ACell.Frame().Bottom().Hide();
  // The line between the two header rows is drawn by both cells, as the bottom of row 0 and the
  // top of row 1. Where the upper cell wants no line below it, the lower cell has to drop its top
  // line too.
  if (ACell.BandType() == btColHeader && ACell.Row() == 1 && ACell.Col() < FModel.GetTab(tab).HeaderColumns &&
      FModel.HeaderCell(tab, 0, ACell.Col()).NoLineBelow)
    ACell.Frame().Top().Hide();
  ACell.SetShaded(cell.Shaded);
  if (cell.White) ACell.SetColor(clWhite);
  // Header cells are finished here; lists and edit states apply to data cells alone.
  if (ACell.BandType() != btData) return;
  if (cell.List) {
    ACell.SetStyle(csList);
    // The choices are built only when the grid asks for them, not at every drawing of a list cell.
    if (ACell.NeedsList()) ACell.Items() = FModel.CellList(tab, ACell.Row(), ACell.Col());
  }
  // Editable takes precedence: a cell both editable and shaded can be edited, one only shaded can
  // be selected, and the rest just display.
  ACell.SetState(cell.Editable ? csEditable : (cell.Shaded ? csSelectable : csDisplay));
}

void TFrameOverseerGrid::AfterEdit(TReportCellEdit& ACell) {
  const int tab = ACell.Group();
  // The model is asked again what kind of cell this is, since a list choice is stored by its index
  // and anything else by its text.
  const TOverseerGridCell cell = FModel.DataCell(tab, ACell.Row(), ACell.Col());
  if (cell.List)
    FModel.SetListIndex(tab, ACell.Row(), ACell.Col(), ACell.ItemIndex());
  else
    FModel.SetText(tab, ACell.Row(), ACell.Col(), ACell.Text());
  // The repaint reads the cells from the model again, so the grid shows what the model holds after
  // the edit.
  QuorReport1->Invalidate();
}
