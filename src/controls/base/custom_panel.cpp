/*
 * Draws a bevelled, captioned panel and docks its children inside the frame. Setters that change
 * the frame go through UpdateMargins, which keeps the child layout's insets equal to what
 * PaintPanel draws; those for colour, caption and font only repaint. paintEvent wraps the painter
 * in a canvas, calls the virtual Paint and adds the focus mark. Once MakeKeyboardButton has run,
 * Space and Enter reach KeyPress through GuardEvent.
 */
#include "controls/base/custom_panel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "controls/base/event_guard.h"
#include "controls/control_accessibility.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

// Installs its own child layout, and joins the parent's when that is a TAlignLayout, so such a
// parent needs no addWidget call.
TCustomPanel::TCustomPanel(QWidget* AParent) : QWidget(AParent), FLayout(new TAlignLayout(this)), FColor(clBtnFace) {
  if (AParent)
    if (auto* parentLayout = dynamic_cast<TAlignLayout*>(AParent->layout())) parentLayout->addWidget(this);
  UpdateMargins();
  EnsureControlAccessibility();
}

void TCustomPanel::SetColor(TColour AColor) {
  FColor = AColor;
  update();
}

void TCustomPanel::SetBevelInner(TBevelCut ACut) {
  FBevelInner = ACut;
  UpdateMargins();
}

void TCustomPanel::SetBevelOuter(TBevelCut ACut) {
  FBevelOuter = ACut;
  UpdateMargins();
}

void TCustomPanel::SetBevelWidth(int AWidth) {
  FBevelWidth = std::max(AWidth, 1);
  UpdateMargins();
}

void TCustomPanel::SetBorderWidth(int AWidth) {
  FBorderWidth = std::max(AWidth, 0);
  UpdateMargins();
}

void TCustomPanel::SetCaption(const std::string& ACaption) {
  FCaption = ACaption;
  update();
}

void TCustomPanel::SetFont(const TFont& AFont) {
  FFont = AFont;
  update();
}

void TCustomPanel::UpdateMargins() {
  // With a border of 2, a bevel width of 3 and both bevels on, the children start 2 + 3 + 3 = 8
  // pixels in.
  const int inset = FBorderWidth + (FBevelOuter != bvNone ? FBevelWidth : 0) + (FBevelInner != bvNone ? FBevelWidth : 0);
  FLayout->setContentsMargins(inset, inset, inset, inset);
  update();
}

TPanelAlign TCustomPanel::Align() const {
  switch (GetAlign()) {
    case alTop:
      return paTop;
    case alBottom:
      return paBottom;
    case alLeft:
      return paLeft;
    case alRight:
      return paRight;
    default:
      return paNone;
  }
}

// A parent's TAlignLayout reads the depth of a strip from the child's geometry, so the resize
// comes first and the invalidation then lets the siblings move.
void TCustomPanel::SetWidth(int AWidth) {
  resize(AWidth, height());
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->invalidate();
}

void TCustomPanel::SetHeight(int AHeight) {
  resize(width(), AHeight);
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->invalidate();
}

void TCustomPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TQtCanvas canvas(painter);
  Paint(canvas);
  // Drawn after Paint, so that a descendant's painting cannot cover it.
  if (FKeyboardButton && hasFocus()) canvas.DrawFocusRect(TRect{3, 3, width() - 3, height() - 3});
}

void TCustomPanel::MakeKeyboardButton() {
  FKeyboardButton = true;
  setFocusPolicy(Qt::TabFocus);
}

void TCustomPanel::focusInEvent(QFocusEvent* AEvent) {
  QWidget::focusInEvent(AEvent);
  if (FKeyboardButton) update();
}

void TCustomPanel::focusOutEvent(QFocusEvent* AEvent) {
  QWidget::focusOutEvent(AEvent);
  if (FKeyboardButton) update();
}

void TCustomPanel::keyPressEvent(QKeyEvent* AEvent) {
  const int key = AEvent->key();
  // Auto-repeat is left out so that a held key acts once; the keypad modifier is masked off
  // because the keypad's Enter carries it.
  if (FKeyboardButton && !AEvent->isAutoRepeat() && (AEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    AEvent->accept();
    if (isEnabled()) GuardEvent([this] { KeyPress(); });
    return;
  }
  QWidget::keyPressEvent(AEvent);
}

void TCustomPanel::Paint(TQtCanvas& ACanvas) { PaintPanel(ACanvas, clBtnHighlight, clBtnShadow); }

void TCustomPanel::PaintPanel(TQtCanvas& ACanvas, TColour AHighlight, TColour AShadow) {
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(FColor);
  ACanvas.FillRect(TRect{0, 0, width(), height()});
  TRect rect{0, 0, width(), height()};
  // Frame3D shrinks rect, so the order outer bevel, border, inner bevel nests them, and what is
  // left clips the caption. A lowered bevel is a raised one with the colours swapped.
  const auto bevel = [&](TBevelCut ACut) {
    if (ACut == bvNone) return;
    const bool raised = ACut == bvRaised;
    Frame3D(ACanvas, rect, raised ? AHighlight : AShadow, raised ? AShadow : AHighlight, FBevelWidth);
  };
  bevel(FBevelOuter);
  rect.Left += FBorderWidth;
  rect.Top += FBorderWidth;
  rect.Right -= FBorderWidth;
  rect.Bottom -= FBorderWidth;
  bevel(FBevelInner);
  if (FCaption.empty()) return;
  ACanvas.SetFont(FFont);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  const int x = (width() - ACanvas.TextWidth(FCaption)) / 2;
  const int y = (height() - ACanvas.TextHeight()) / 2;
  ACanvas.TextRect(rect, x, y, FCaption);
}

void Frame3D(TQtCanvas& ACanvas, TRect& ARect, TColour ATopColor, TColour ABottomColor, int AWidth) {
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenMode(TPenMode::pmCopy);
  // Right and Bottom lie one past the last pixel, so they step back for drawing and forward again
  // at the end: {0, 0, 10, 5} with width 1 is drawn on columns 0 to 9 and rows 0 to 4 and becomes
  // {1, 1, 9, 4}.
  --ARect.Bottom;
  --ARect.Right;
  for (int i = 0; i < AWidth; ++i) {
    // As the VCL draws it: the top colour from the bottom-left corner up and across, the bottom colour from the
    // top-right corner down and back, each polyline leaving its last point.
    ACanvas.SetPenColour(ATopColor);
    ACanvas.Polyline({{ARect.Left, ARect.Bottom}, {ARect.Left, ARect.Top}, {ARect.Right, ARect.Top}});
    ACanvas.SetPenColour(ABottomColor);
    // Ends at Left - 1 because the last point is not drawn; the bottom-left pixel thus takes the
    // bottom colour.
    ACanvas.Polyline({{ARect.Right, ARect.Top}, {ARect.Right, ARect.Bottom}, {ARect.Left - 1, ARect.Bottom}});
    ++ARect.Left;
    ++ARect.Top;
    --ARect.Right;
    --ARect.Bottom;
  }
  ++ARect.Bottom;
  ++ARect.Right;
}

TCustomPanel* AddAlignedPanel(QWidget& AParent, TAlign AAlign, int AWidth, int AHeight) {
  auto* panel = new TCustomPanel(&AParent);  // owned by the parent
  panel->resize(AWidth, AHeight);
  panel->SetBevelOuter(bvNone);
  panel->SetAlign(AAlign);
  // AParent must already have a layout here.
  AParent.layout()->addWidget(panel);
  return panel;
}
