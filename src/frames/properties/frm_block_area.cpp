/*
 * Shows the blocks of a plan with their areas in a small frameless window where the areas can be
 * corrected. The window keeps no figures of its own: names, areas, total, title, hint and the
 * state of OK come from the TBlockAreaCheck. Edits and clicks in the grid are passed to that
 * check, after which RefreshHints reads everything back. SetPlan has to run before the window is
 * shown, since it sets the number of rows and the height. TBlockAreaWindow::ShowModal does this in
 * the right order.
 */
#include "frames/properties/frm_block_area.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/grid/report_cell_id.h"
#include "frames/base/frame_report.h"
#include "frames/base/header_image.h"
#include "model/land/block_area_check.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

constexpr TColour kTitleGreen = RGBColor(0, 128, 0);

QFont Tahoma(bool ABold) {
  QFont font("Tahoma");
  font.setPixelSize(12);
  font.setBold(ABold);
  return font;
}

}  // namespace

TfrmBlockArea::TfrmBlockArea(TBlockAreaCheck& ACheck, QWidget* AParent)
    : TModalForm("TfrmBlockArea", AParent), FCheck(ACheck) {
  setWindowTitle("Block Area");
  // Without a system frame the window has no title bar or border, so Panel1, imgClose and
  // paintEvent provide them.
  setWindowFlag(Qt::FramelessWindowHint);
  resize(526, 345);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(clWhite));
  setPalette(palette);

  pnlHeader = new QWidget(this);
  Panel1 = new QLabel(pnlHeader);
  Panel1->setAutoFillBackground(true);
  QPalette title = Panel1->palette();
  title.setColor(QPalette::Window, ToQColor(kTitleGreen));
  title.setColor(QPalette::WindowText, ToQColor(clWhite));
  Panel1->setPalette(title);
  Panel1->setFont(Tahoma(true));
  Panel1->setAlignment(Qt::AlignCenter);
  imgClose = new THeaderImage(THeaderImage::hiClose, Panel1);
  // The close picture acts as Cancel, so closing the window this way never accepts it.
  imgClose->OnMouseUp = [this](bool) { btnCancelClick(); };
  lblHint2 = new QLabel(pnlHeader);
  lblHint2->setFont(Tahoma(false));
  lblHint2->setAlignment(Qt::AlignCenter);
  lblHint2->setWordWrap(true);

  QuorReport1 = new TQuorReport(this);
  QuorReport1->SetBorder(false);
  QuorReport1->SetBorderColor(clBtnShadow);
  QuorReport1->SetPaging(rpButton);
  QuorReport1->SetTabAction(taDown);
  QuorReport1->SetReadOnly(false);
  QuorReport1->SetMaxColWidth(80);
  QuorReport1->SetRowHeight(20);
  QuorReport1->SetGroupCount(1);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(0);
  group.ColHeader().SetColCount(3);
  // Stays at zero until SetPlan knows how many blocks there are.
  group.Data().SetRowCount(0);
  group.Data().SetColCount(3);
  group.Total().SetRowCount(1);
  group.Total().SetColCount(3);
  group.FootNote().SetRowCount(0);
  // Attached to the whole report rather than to one band, so GetCell also serves the total row and
  // has to switch on the band type.
  QuorReport1->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // Column 1 holds the area; an edit reported for another column is dropped.
    if (ACell.Col() == 1) AreaEdited(ACell.Row(), static_cast<float>(ACell.AsFloat()));
  };
  group.Data().Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) {
    if (ACell.Col() == 0) BlockNameClicked(ACell.Row());
  };

  pnlFooter = new QWidget(this);
  btnOK = new QPushButton("OK", pnlFooter);
  btnCancel = new QPushButton("Cancel", pnlFooter);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  // FormResize uses the panels, labels, buttons and grid without testing them, so it may run only
  // once they have all been created.
  FormResize();
}

void TfrmBlockArea::SetPlan(TPlan* APlan) {
  FCheck.SetPlan(APlan);
  // Without a plan the rows and the window size stay as they are, and only the texts and OK are
  // refreshed.
  if (APlan) {
    // The rows must be set before the height is measured, because the minimum height of the grid
    // depends on them.
    QuorReport1->GetGroups(0).Data().SetRowCount(FCheck.GetBlockCount());
    QuorReport1->Invalidate();
    int height = QuorReport1->MinHeightWithoutScrolling() + kHeaderHeight + kFooterHeight + 30;
    const TWindowBounds screen = GetScreen().VirtualScreen();
    // Keeps a long list of blocks on the screen: with a top of 0 and a height of 1080 the window
    // gets at most 1035 pixels.
    height = std::min(height, screen.Top + screen.Height - 45);
    resize(kWidth, height);
  }
  RefreshHints();
}

// Call this after every change to the check. The grid is invalidated as well, because an edit in
// one row also changes the total.
void TfrmBlockArea::RefreshHints() {
  Panel1->setText(QString::fromStdString(FCheck.GetTitle()));
  lblHint2->setText(QString::fromStdString(FCheck.GetHint()));
  btnOK->setEnabled(FCheck.GetOKEnabled());
  QuorReport1->Invalidate();
  QuorReport1->update();
}

void TfrmBlockArea::AreaEdited(int ARow, float AArea) {
  // A row outside the check's blocks is ignored, so the check is never called with a bad index.
  if (ARow < 0 || ARow >= FCheck.GetBlockCount()) return;
  FCheck.EditArea(ARow, AArea);
  RefreshHints();
}

void TfrmBlockArea::BlockNameClicked(int ARow) {
  if (ARow < 0 || ARow >= FCheck.GetBlockCount()) return;
  // What a click on a name means is left to the check; the window just shows the outcome.
  FCheck.ClickBlockName(ARow);
  RefreshHints();
}

void TfrmBlockArea::btnOKClick() {
  // A disabled button sends no click, so this matters when the method is called directly.
  if (!btnOK->isEnabled()) return;
  FCheck.ClickOK();
  accept();
}

void TfrmBlockArea::btnCancelClick() { reject(); }

void TfrmBlockArea::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  FormResize();
}

void TfrmBlockArea::paintEvent(QPaintEvent* AEvent) {
  TModalForm::paintEvent(AEvent);
  QPainter painter(this);
  painter.setPen(ToQColor(clBlack));
  // A one-pixel pen draws the right and bottom lines at x + width and y + height, hence the - 1:
  // in a window 526 wide the outline runs from 0 to 525.
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

void TfrmBlockArea::FormResize() {
  // The black outline takes one pixel on every side.
  const int inner = width() - 2;
  pnlHeader->setGeometry(1, 1, inner, kHeaderHeight);
  Panel1->setGeometry(0, 0, inner, kTitleHeight);
  // Four pixels from the right edge and centred in the height of the title.
  imgClose->move(inner - THeaderImage::kSize - 4, (kTitleHeight - THeaderImage::kSize) / 2);
  pnlFooter->setGeometry(1, height() - 1 - kFooterHeight, inner, kFooterHeight);
  // Uses the footer's width, so the footer has to be placed first; both are then as wide as the
  // inner area.
  lblHint2->setGeometry(0, kTitleHeight, pnlFooter->width(), kHeaderHeight - kTitleHeight);
  // The grid fills what header, footer and outline leave over. The lower limit of 0 avoids a
  // negative height in a very low window.
  QuorReport1->setGeometry(1, 1 + kHeaderHeight, inner, std::max(0, height() - 2 - kHeaderHeight - kFooterHeight));
  btnCancel->setGeometry(inner - 8 - 75, 7, 75, 25);
  // At a width of 526 the inner width is 524: Cancel covers 441 to 516 and OK 358 to 433, which
  // leaves 8 pixels between them and 8 at the right.
  btnOK->setGeometry(inner - 16 - 150, 7, 75, 25);
}

void TfrmBlockArea::GetCell(TReportCell& ACell) {
  TFrameReport::InitDataCell(ACell, rfEdit);
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col == 0) ACell.SetColWidth(3);
  if (col == 2) ACell.SetColWidth(0.3);
  // The line between columns 1 and 2 is hidden from both sides, so the number and its "ha" read as
  // one cell.
  if (col == 1) ACell.Frame().Right().Hide();
  if (col == 2) ACell.Frame().Left().Hide();
  switch (ACell.BandType()) {
    case btColHeader:
      if (col == 0) ACell.SetText("Block");
      if (col == 1) ACell.SetText("Area (ha)");
      break;
    case btData:
      // The grid may ask for a row that the check does not have; such a cell keeps its basic look
      // and stays empty.
      if (row < 0 || row >= FCheck.GetBlockCount()) return;
      if (col == 0) {
        ACell.SetText(FCheck.GetBlockName(row));
        // Blue and underlined like a link, because a click on the name is handled by
        // BlockNameClicked.
        ACell.SetTextColor(clBlue);
        ACell.SetUnderline(true);
      } else if (col == 1) {
        ACell.SetText(FCheck.GetAreaText(row));
        ACell.SetAlignment(caCenterRight);
        ACell.SetColor(clWhite);
        // The area is the one cell made editable here; the total is worked out by the check.
        ACell.SetState(csEditable);
      } else {
        ACell.SetText("ha");
      }
      break;
    case btTotal:
      if (col == 0) ACell.SetText("Total");
      if (col == 1) {
        ACell.SetText(FCheck.GetTotalText());
        ACell.SetAlignment(caCenterRight);
      }
      if (col == 2) ACell.SetText("ha");
      break;
    default: break;
  }
}

void TBlockAreaWindow::ShowModal(TBlockAreaCheck& ACheck) {
  // The window lives on the stack for the length of this call. With no active window the parent is
  // null and it opens as a window of its own.
  TfrmBlockArea form(ACheck, QApplication::activeWindow());
  // Passes the check's own plan back through SetPlan, which sizes the grid and fills the texts
  // before anything is shown.
  form.SetPlan(ACheck.GetPlan());
  if (form.ShowModal() == TModalResult::mrOK && form.btnOK->isEnabled()) ACheck.ClickOK();
}
