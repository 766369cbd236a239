/*
 * Runs a modal grid of monthly values whose edits reach the series at once, with cancelling done
 * afterwards by undo. ShowMonthlyPopup suspends notices, takes the snapshot and undo moment, then
 * calls Execute, which lays out the window in FormShow and shows it. The grid pulls its contents
 * through GetCell and hands edits to AfterEdit; both go to the derived class's row methods. The OK
 * and Cancel buttons, the close pictures and reject end in CloseWith, which records the answer in
 * FCancelled and FClosing for Execute to read.
 */
#include "frames/properties/monthly_popup.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "common/persist/store_object.h"
#include "common/persist/suspend_guard.h"
#include "common/persist/undo_property.h"
#include "controls/base/event_guard.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

constexpr int kScreenMargin = 5;     // pixels kept free inside the virtual screen
constexpr int kBottomReserve = 40;   // pixels of the screen's bottom left to the task bar
constexpr int kExtraHeight = 13;     // the frame and the grid's own edges
constexpr int kCloseSize = 17;       // pixels
constexpr TColour kReadOnlyFace = RGBColor(255, 251, 240);

// A close picture: a cross in white or in black; a left-button release over it closes the popup as Cancel.
class TClosePicture : public QWidget {
public:
  TClosePicture(TColour AInk, QWidget* AParent, std::function<void()> AOnClick)
      : QWidget(AParent), FInk(AInk), FOnClick(std::move(AOnClick)) {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kCloseSize, kCloseSize);
    setCursor(Qt::PointingHandCursor);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(FInk), 2));
    painter.drawLine(5, 5, 12, 12);
    painter.drawLine(12, 5, 5, 12);
  }
  void mouseReleaseEvent(QMouseEvent* AEvent) override {
    QWidget::mouseReleaseEvent(AEvent);
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // dragging off the cross before letting go does not close the popup.
    if (AEvent->button() != Qt::LeftButton || !rect().contains(AEvent->position().toPoint())) return;
    GuardEvent([this] { FOnClick(); });
  }

private:
  TColour FInk;
  std::function<void()> FOnClick;
};

void Fill(QWidget& AWidget, TColour AFace) {
  AWidget.setAutoFillBackground(true);
  QPalette palette = AWidget.palette();
  palette.setColor(QPalette::Window, ToQColor(AFace));
  AWidget.setPalette(palette);
}

int ScreenTextSize() { return FindPersist() ? GetPersist().GetScreenText() : 8; }

}  // namespace

TWindowBounds KeepPopupOnScreen(const TWindowBounds& AForm, const TWindowBounds& AScreen) {
  TWindowBounds result = AForm;
  const int right = AScreen.Left + AScreen.Width;
  const int bottom = AScreen.Top + AScreen.Height - kBottomReserve;
  // The right limit is tried first and the left second, so the left edge wins when both cannot
  // hold. On a screen 1920 wide from 0, a 200-pixel form at 1800 moves to 1715.
  if (result.Left + result.Width > right) result.Left = right - result.Width - kScreenMargin;
  if (result.Left < AScreen.Left) result.Left = AScreen.Left + kScreenMargin;
  if (result.Top + result.Height > bottom) result.Top = bottom - result.Height - kScreenMargin;
  if (result.Top < AScreen.Top) result.Top = AScreen.Top + kScreenMargin;
  // Applies when moving was not enough: a form 1200 high on a 1080-pixel screen starts at 5 and is
  // cut to 1030, ending 5 above the limit of 1040.
  if (result.Left + result.Width > right) result.Width = right - result.Left - kScreenMargin;
  if (result.Top + result.Height > bottom) result.Height = bottom - result.Top - kScreenMargin;
  return result;
}

float ClampPopupValue(float AValue, float AMin, float AMax) {
  // With bounds 0 and 100, 130 becomes 100 and -5 becomes 0; if AMin lies above AMax, AMin wins.
  if (AValue > AMax) AValue = AMax;
  if (AValue < AMin) AValue = AMin;
  return AValue;
}

TMonthlyPopup::TMonthlyPopup(const std::string& AClassName, QWidget* AParent) : TModalForm(AClassName, AParent) {
  setWindowFlag(Qt::FramelessWindowHint);
  // Qt holds back the resize event of a hidden widget, so resizeEvent does not call Arrange here
  // while the parts are still unset.
  resize(kWidth, 300);
  Fill(*this, clBlack);

  pnlBack = new QWidget(this);
  pnlTop = new QWidget(pnlBack);
  lblCaption = new QLabel(pnlTop);
  QFont bold = lblCaption->font();
  bold.setBold(true);
  lblCaption->setFont(bold);
  imgCloseWhite = new TClosePicture(clWhite, pnlTop, [this] { btnCancelClick(); });
  imgCloseBlack = new TClosePicture(clBlack, pnlTop, [this] { btnCancelClick(); });

  QuorReport1 = new TQuorReport(pnlBack);
  QuorReport1->SetReadOnly(false);
  QuorReport1->SetTabAction(taDown);
  QuorReport1->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };

  pnlBottom = new QWidget(pnlBack);
  btnOK = new QPushButton("OK", pnlBottom);
  btnCancel = new QPushButton("Cancel", pnlBottom);
  connect(btnOK, &QPushButton::clicked, this, [this] { GuardEvent([this] { btnOKClick(); }); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { GuardEvent([this] { btnCancelClick(); }); });
  Arrange();
}

void TMonthlyPopup::ApplyColours() {
  Fill(*pnlBack, FPalette.Background().Face());
  Fill(*pnlTop, FPalette.Header().Face());
  QPalette text = lblCaption->palette();
  text.setColor(QPalette::WindowText, ToQColor(FPalette.Header().Text()));
  lblCaption->setPalette(text);
  const bool dark = IsDarkColor(FPalette.Header().Face());
  imgCloseWhite->setVisible(dark);
  imgCloseBlack->setVisible(!dark);
  Fill(*pnlBottom, FPalette.Background().Face());
}

void TMonthlyPopup::FormShow() {
  ApplyColours();
  lblCaption->setText(windowTitle());
  QuorReport1->SetBorder(false);
  QuorReport1->SetBackColor1(FPalette.Background().Face());
  QuorReport1->SetBackColor2(FPalette.Background().Face());
  QuorReport1->SetGroupCount(1);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(2);
  group.Data().SetRowCount(HasData() ? RowCount() : 0);
  group.Data().SetColCount(2);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { AfterEdit(ACell); };
  QuorReport1->Invalidate();

  // The row counts must be set before the bands are measured, since the window's height is built
  // from them.
  const int header = group.ColHeader().PixelsPerBand(QuorReport1->ScreenDest());
  const int data = group.Data().PixelsPerBand(QuorReport1->ScreenDest());
  const TWindowBounds placed = KeepPopupOnScreen(
      {x(), y(), width(), header + data + kBottomStripHeight + kTopStripHeight + kExtraHeight},
      GetScreen().VirtualScreen());
  setGeometry(placed.Left, placed.Top, placed.Width, placed.Height);
  // When Execute calls this the window is still hidden and its resize event pending, so the parts
  // are placed directly.
  Arrange();
}

bool TMonthlyPopup::Execute() {
  FormShow();
  // Cancelled is the starting answer, so closing by a route other than CloseWith does not keep
  // edits unless the result is OK.
  FCancelled = true;
  FClosing = false;
  const TModalResult result = ShowModal();
  // Covers a close that did not pass through CloseWith: the open cell must reach the series before
  // the caller decides whether to undo.
  QuorReport1->FinishEditing();
  if (result != TModalResult::mrOK) FCancelled = true;
  else if (!FClosing) FCancelled = false;  // answered OK without the button (a scripted runner)
  return FCancelled;
}

void TMonthlyPopup::CloseWith(bool ACancelled) {
  // Even on Cancel the open edit is saved first; the caller's undo then takes it back with the
  // rest, and none can arrive later.
  QuorReport1->FinishEditing();
  FCancelled = ACancelled;
  FClosing = true;
  // The base version is called by name because the plain call would come back through this class's
  // reject and recurse without end.
  if (ACancelled) QDialog::reject();
  else accept();
}

void TMonthlyPopup::btnOKClick() { CloseWith(false); }
void TMonthlyPopup::btnCancelClick() { CloseWith(true); }

// QDialog routes Escape here, so that key gives the same answer as the Cancel button.
void TMonthlyPopup::reject() { CloseWith(true); }

std::string TMonthlyPopup::CellText(int ARow, int ACol) {
  TReportCell cell(QuorReport1);
  cell.SetGroup(0);
  cell.SetBandType(ARow < 0 ? btColHeader : btData);
  cell.SetCol(ACol);
  cell.SetRow(ARow < 0 ? 0 : ARow);
  GetCell(cell);
  return cell.Text();
}

void TMonthlyPopup::GetCell(TReportCell& ACell) {
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.SetSize(ScreenTextSize());
  const int col = ACell.Col();
  if (ACell.BandType() == btColHeader) {
    ACell.SetBevel(false);
    if (col == 0) {
      ACell.SetColSpan(2);
      ACell.SetText(FHeader);
    }
    return;
  }
  if (ACell.BandType() != btData || !HasData()) return;
  const int row = ACell.Row();
  if (row < 0 || row >= RowCount()) return;
  if (col == 0) {
    ACell.SetShaded(true);
    ACell.SetText(RowLabel(row));
    return;
  }
  ACell.SetDecimals(FDecimals);
  ACell.SetBlankZero(true);
  ACell.SetAsFloat(GetValue(row));
  ACell.SetAlignment(caCenterRight);
  if (FLocked) {
    ACell.SetColor(kReadOnlyFace);
  } else {
    ACell.SetState(csEditable);
  }
}

void TMonthlyPopup::AfterEdit(TReportCellEdit& ACell) {
  if (FLocked || !HasData() || ACell.Col() != 1) return;
  const int row = ACell.Row();
  if (row < 0 || row >= RowCount()) return;
  SetValue(row, ClampPopupValue(static_cast<float>(ACell.AsFloat()), FMinVal, FMaxVal));
  // The stored value can differ from the typed one after clamping, so the grid reads it again.
  QuorReport1->Invalidate();
}

void TMonthlyPopup::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  Arrange();
}

// It has an empty body and is not pure because the constructor calls it through Arrange, when the
// derived part does not exist yet.
void TMonthlyPopup::ArrangeTopStrip() {}

void TMonthlyPopup::Arrange() {
  // The form's own black shows as a frame round the back panel.
  const int backWidth = std::max(0, width() - 3);
  const int backHeight = std::max(0, height() - 3);
  pnlBack->setGeometry(1, 1, backWidth, backHeight);
  pnlTop->setGeometry(0, 0, backWidth, kTopStripHeight);
  lblCaption->setGeometry(4, 0, std::max(0, backWidth - kCloseSize - 8), kTopStripHeight);
  const int closeX = backWidth - kCloseSize - 2;
  const int closeY = (kTopStripHeight - kCloseSize) / 2;
  imgCloseWhite->move(closeX, closeY);
  imgCloseBlack->move(closeX, closeY);
  pnlBottom->setGeometry(0, backHeight - kBottomStripHeight, backWidth, kBottomStripHeight);
  QuorReport1->setGeometry(-1, kTopStripHeight, backWidth + 2,
                           std::max(0, backHeight - kTopStripHeight - kBottomStripHeight));
  // At the usual width of 200 the panel has 197: both buttons get 75, OK from 31 and Cancel from
  // 114, 8 pixels apart. A much narrower window shrinks them equally.
  const int buttonWidth = std::min(75, std::max(0, (backWidth - 24) / 2));
  btnCancel->setGeometry(backWidth - 8 - buttonWidth, 5, buttonWidth, 25);
  btnOK->setGeometry(backWidth - 16 - 2 * buttonWidth, 5, buttonWidth, 25);
  ArrangeTopStrip();
}

bool ShowMonthlyPopup(TStoreObject& AObject, const TTovrelPalette& APalette, const QRect& AField,
                      const std::function<std::unique_ptr<TMonthlyPopup>()>& ACreate) {
  const TSuspendGuard suspended(&AObject);
  AObject.SaveSnapshot();
  // A moment rather than the clock: edits in the popup are stamped no earlier than it, even on a frozen clock.
  const double mark = TakeUndoMoment();
  // Locals are destroyed in reverse order: the popup goes first, then the undo moments end, and
  // notices resume last, after any undo.
  struct TEndMoments {
    ~TEndMoments() { EndUndoMoments(); }
  } endMoments;
  const std::unique_ptr<TMonthlyPopup> popup = ACreate();
  popup->FPalette.Assign(APalette);
  popup->setWindowTitle(QString::fromStdString(AObject.GetDisplayName()));
  // The place is set before Execute because FormShow starts from it when keeping the popup on
  // screen. Left plus width is used since QRect::right() is one pixel less.
  popup->move(AField.left() + AField.width() - popup->width(), AField.top() + 1);
  const bool cancelled = popup->Execute();
  if (cancelled) AObject.Undo(mark);
  return !cancelled;
}
