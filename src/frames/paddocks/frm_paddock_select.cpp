/*
 * Runs a modal dialog in which the user picks paddocks from tiles drawn on a map. The paint box
 * forwards painting and the mouse to the form, which changes the selection held in FMap and then
 * repaints and refreshes the status line and buttons. FMultiSelect decides what a click does to
 * the other tiles and whether a drag adds more; it must be set before ShowModal, which chooses the
 * hint from it. FOK holds the answer: OK sets it, while Cancel and the close box clear it.
 */
#include "frames/paddocks/frm_paddock_select.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cstdlib>

#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/base/event_guard.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kClientWidth = 695;  // design size of the client area, pixels
constexpr int kClientHeight = 563;
constexpr int kBottomHeight = 41;
constexpr int kGripSize = 11;
constexpr int kDragStart = 5;  // pixels the pointer moves after a press before a drag starts

constexpr TColour kTileColour = 12179397;      // light green
constexpr TColour kSelectedColour = 8454143;  // light yellow
constexpr TColour kHintColour = 4210752;      // dark grey

}  // namespace

// The drawing area of the dialog: it paints the tiles and passes the mouse to the dialog.
class TPaddockPaintBox : public QWidget {
public:
  TPaddockPaintBox(TfrmPaddockSelect& AForm, QWidget* AParent) : QWidget(AParent), FForm(AForm) {
    setMouseTracking(true);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TQtCanvas canvas(painter);
    FForm.PaintTiles(canvas);
  }
  void mousePressEvent(QMouseEvent* AEvent) override {
    if (AEvent->button() != Qt::LeftButton) return;
    const QPoint at = AEvent->position().toPoint();
    GuardEvent([&] { FForm.PaintBoxMouseDown(at.x(), at.y(), AEvent->modifiers()); });
  }
  void mouseMoveEvent(QMouseEvent* AEvent) override {
    const QPoint at = AEvent->position().toPoint();
    GuardEvent([&] { FForm.PaintBoxMouseMove(at.x(), at.y()); });
  }
  // Doesn't look at the button, so the release of any button ends the press or drag.
  void mouseReleaseEvent(QMouseEvent*) override {
    GuardEvent([&] { FForm.PaintBoxMouseUp(); });
  }

private:
  TfrmPaddockSelect& FForm;
};

// Filters the parent's events to stay in its corner, as no layout manages it. Without a parent
// there is nothing to follow and Place does nothing.
TSizeGrip::TSizeGrip(QWidget* AParent) : QSizeGrip(AParent) {
  setFixedSize(kGripSize, kGripSize);
  setCursor(Qt::SizeFDiagCursor);
  if (AParent) AParent->installEventFilter(this);
  Place();
}

void TSizeGrip::Place() {
  // Leaves one pixel free at the right and bottom: in a parent 695 wide the grip starts at 683 and
  // covers 11 pixels, up to 693.
  if (QWidget* parent = parentWidget()) move(parent->width() - (kGripSize + 1), parent->height() - (kGripSize + 1));
}

// Only watches: the event goes on to the base class, whose answer is returned, so the parent's own
// handling isn't cut off here.
bool TSizeGrip::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == parentWidget() && (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::Show)) Place();
  return QSizeGrip::eventFilter(AWatched, AEvent);
}

TfrmPaddockSelect::TfrmPaddockSelect(QWidget* AParent) : TModalForm("TfrmPaddockSelect", AParent) {
  setWindowTitle("Select Paddocks");
  setWindowFlag(Qt::Tool);
  QFont tahoma("Tahoma");
  tahoma.setPixelSize(11);
  setFont(tahoma);
  PaintBox1 = new TPaddockPaintBox(*this, this);
  pnlBottom = new TCustomPanel(this);
  pnlBottom->SetBevelOuter(bvNone);
  btnClear = new QPushButton("Clear", pnlBottom);
  lblStatus = new QLabel(pnlBottom);
  lblHint = new QLabel(pnlBottom);
  QPalette hint = lblHint->palette();
  hint.setColor(QPalette::WindowText, ToQColor(kHintColour));
  lblHint->setPalette(hint);
  btnOK = new QPushButton("OK", pnlBottom);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", pnlBottom);
  SizeGrip1 = new TSizeGrip(this);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
  // The close box answers as Cancel does.
  connect(this, &QDialog::rejected, this, [this] { FOK = false; });
  resize(kClientWidth, kClientHeight);
  // Qt holds back the resize event of a hidden widget until it is shown, so the controls are
  // placed here directly. They must all exist by now, since the layout uses each of them
  // unchecked.
  LayOutControls();
}

TfrmPaddockSelect::~TfrmPaddockSelect() = default;

TModalResult TfrmPaddockSelect::ShowModal() {
  if (FMultiSelect == pmsShift)
    lblHint->setText(QString::fromUtf8(" \u2022 use Shift+click or Ctrl+click to select multiple paddocks."));
  else if (FMultiSelect == pmsDrag)
    lblHint->setText(QString::fromUtf8(" \u2022 to just define an area and not specific paddocks, click OK."));
  // Must come before ArrangePaddocks, whose status update may hide the hint again in drag mode
  // when tiles are already selected.
  lblHint->setVisible(FMultiSelect != pmsNone);
  ArrangePaddocks();
  return TModalForm::ShowModal();
}

void TfrmPaddockSelect::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  LayOutControls();
  GuardEvent([this] { ArrangePaddocks(); });
}

void TfrmPaddockSelect::LayOutControls() {
  const int w = width();
  const int h = height();
  PaintBox1->setGeometry(0, 0, w, h - kBottomHeight);
  pnlBottom->setGeometry(0, h - kBottomHeight, w, kBottomHeight);
  btnClear->setGeometry(8, 8, 75, 25);
  // The 180 pixels keep the labels clear of the buttons. At a width of 695 they end at 515, OK
  // starts at 523 and Cancel at 606, ending at 681, just left of the size grip.
  lblStatus->setGeometry(96, 6, w - 96 - 180, 14);
  lblHint->setGeometry(96, 21, w - 96 - 180, 14);
  btnOK->setGeometry(w - 172, 8, 75, 25);
  btnCancel->setGeometry(w - 89, 8, 75, 25);
  // Over the bottom panel, so the grip stays in reach.
  SizeGrip1->Place();
  SizeGrip1->raise();
}

// Runs before the dialog opens and after each resize, so the tiles fit the paint box and the
// status matches the selection from the start.
void TfrmPaddockSelect::ArrangePaddocks() {
  FMap.Arrange(PaintBox1->width(), PaintBox1->height());
  UpdateStatus();
  PaintBox1->update();
}

void TfrmPaddockSelect::UpdateStatus() {
  const int count = FMap.SelCount();
  std::string status;
  // The plural follows the mode when nothing is selected and the count otherwise, for example "3
  // Paddocks Selected, 12.5 ha".
  if (count == 0)
    status = std::string("No Paddock") + (FMultiSelect != pmsNone ? "s" : "") + " Selected.";
  else
    status = (count == 1 ? std::string("1 Paddock Selected, ") : std::to_string(count) + " Paddocks Selected, ") +
             FormatPattern(FMap.SelArea(), "0.0") + " ha";
  lblStatus->setText(QString::fromStdString(status));
  // An empty selection can be confirmed just when the map has no paddocks at all or FAllowNone
  // permits it.
  btnOK->setEnabled(count > 0 || FMap.Count() == 0 || FAllowNone);
  btnClear->setEnabled(count > 0);
  // The drag hint is about leaving the selection empty, so it shows just while that is the case.
  if (FMultiSelect == pmsDrag) lblHint->setVisible(count == 0);
}

void TfrmPaddockSelect::btnOKClick() {
  FOK = true;
  accept();
}

void TfrmPaddockSelect::btnCancelClick() {
  FOK = false;
  reject();
}

void TfrmPaddockSelect::btnClearClick() {
  FMap.DeselectAll();
  PaintBox1->update();
  UpdateStatus();
}

// The press point is kept even when it misses every tile, so a drag may start on empty ground.
void TfrmPaddockSelect::PaintBoxMouseDown(int AX, int AY, Qt::KeyboardModifiers AShift) {
  FClickX = AX;
  FClickY = AY;
  FClicked = true;
  TPaddockMapItem* tile = FMap.GetByXY(AX, AY);
  if (!tile) return;
  const bool extend = (AShift & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
  // Single selection, or a plain click in shift mode, clears the other tiles first. The clicked
  // tile is left out so that the toggle below sees its old state: clicking the one selected tile
  // deselects it. In drag mode the others stay.
  if (FMultiSelect == pmsNone || (FMultiSelect == pmsShift && !extend))
    for (int i = 0; i < FMap.Count(); ++i)
      if (&FMap.GetItem(i) != tile) FMap.GetItem(i).SetSelected(false);
  tile->SetSelected(!tile->GetSelected());
  PaintBox1->update();
  UpdateStatus();
}

void TfrmPaddockSelect::PaintBoxMouseMove(int AX, int AY) {
  if (FDragging) {
    TPaddockMapItem* tile = FMap.GetByXY(AX, AY);
    // A drag only adds tiles, so passing over one twice doesn't toggle it off again.
    if (tile && !tile->GetSelected()) {
      tile->SetSelected(true);
      PaintBox1->update();
      UpdateStatus();
    }
  } else if (FClicked && (std::abs(AX - FClickX) > kDragStart || std::abs(AY - FClickY) > kDragStart) &&
             FMultiSelect == pmsDrag) {
    FDragging = true;
    FClicked = false;
  }
}

// Just ends the gesture, as the selection was already changed on the press and the moves.
void TfrmPaddockSelect::PaintBoxMouseUp() {
  FClicked = false;
  FDragging = false;
}

void TfrmPaddockSelect::PaintTiles(TQtCanvas& ACanvas) {
  // Done before each painting so the coordinates read below fit the paint box's present size.
  FMap.LayOut(PaintBox1->width(), PaintBox1->height());
  ACanvas.SetFont(TFont{"Tahoma", 8});
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenWidth(1);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  for (int i = 0; i < FMap.Count(); ++i) {
    const TPaddockMapItem& tile = FMap.GetItem(i);
    const int x1 = tile.GetX1();
    const int y1 = tile.GetY1();
    const int x2 = tile.GetX2();
    const int y2 = tile.GetY2();
    ACanvas.SetBrushColour(tile.GetSelected() ? kSelectedColour : kTileColour);
    ACanvas.SetPenColour(0x000000);
    ACanvas.Rectangle(x1, y1, x2 + 1, y2 + 1);
    // A light line just inside the left and top borders gives the tile a raised look.
    ACanvas.SetPenColour(clBtnHighlight);
    ACanvas.MoveTo(x1 + 1, y2 - 1);
    ACanvas.LineTo(x1 + 1, y1 + 1);
    ACanvas.LineTo(x2, y1 + 1);
    // The caption is chosen from the width of the full name, so the font must be set before this
    // measurement.
    const std::string caption = TPaddockMap::Caption(tile, ACanvas.TextWidth(tile.GetName()));
    // Centres the text: from x1 10 to x2 110, a caption 40 wide starts at (120 - 40) / 2 = 40,
    // with 30 pixels on either side.
    ACanvas.TextOut((x1 + x2 - ACanvas.TextWidth(caption)) / 2, (y1 + y2 - ACanvas.TextHeight(caption)) / 2, caption);
  }
}
