/*
 * Draws its glyph from filled rectangles and lines, and turns mouse events into OnClick. Click
 * serves the ellipsis and down faces, MouseDown the others, and each ignores the other's faces, so
 * one press does not fire twice. Both go through ShowPressed, which saves the normal colour. Click
 * puts it back as soon as the handler ends, while MouseDown leaves that to a timer made on the
 * first press and then reused.
 */
#include "controls/fields/mini_button.h"

#include <QMouseEvent>

#include "controls/base/event_guard.h"
#include "controls/fields/edit_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/timer/timer_factory.h"

TMiniButton::TMiniButton(QWidget* AParent) : TCustomPanel(AParent) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetFont(TFont{"Arial", 7, true});
  SetColor(clBtnFace);
  resize(16, height());
  setVisible(false);
}

TMiniButton::~TMiniButton() = default;

void TMiniButton::SetFace(TButtonFace AFace) {
  FFace = AFace;
  update();
}

void TMiniButton::SetEnabled(bool AEnabled) {
  // The fields set their buttons' state as they paint: a call that changes nothing must not ask for another paint.
  // A real change repaints through Qt's own enabled-change event.
  if (AEnabled != testAttribute(Qt::WA_ForceDisabled)) return;
  setEnabled(AEnabled);
}

void TMiniButton::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  if (!GetCaption().empty()) return;  // an ellipsis button with a caption shows it instead of the dots
  const int w = width();
  const int h = height();
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(GetColor());
  ACanvas.FillRect(0, 0, w, h);
  const int cx = w / 2;
  const int cy = h / 2;
  const TColour glyph = isEnabled() ? clBlack : clBtnShadow;
  ACanvas.SetBrushColour(glyph);
  const auto fill = [&](int ALeft, int ATop, int ARight, int ABottom) { ACanvas.FillRect(ALeft, ATop, ARight, ABottom); };
  switch (FFace) {
    case bfCheckBox: {
      // In a button 16 wide and 20 high the centre is (8, 10) and the box runs from (1, 4) to (13,
      // 16), which leaves column 14 for the etched line.
      const TRect box{cx - 7, cy - 6, cx + 5, cy + 6};
      ACanvas.SetBrushColour(clWhite);
      ACanvas.FillRect(box);
      ACanvas.SetBrushColour(glyph);
      ACanvas.FrameRect(box);
      const auto* field = dynamic_cast<const TEditPanel*>(parentWidget());
      if (field && field->GetChecked()) {
        ACanvas.SetPenColour(glyph);
        ACanvas.SetPenWidth(1);
        ACanvas.SetPenStyle(TPenStyle::psSolid);
        ACanvas.SetPenMode(TPenMode::pmCopy);
        // The same tick is drawn three times, each one pixel higher, to thicken the stroke. In the
        // box above, the first pass runs (3, 11), (5, 13), (10, 8).
        for (int i = 0; i < 3; ++i)
          ACanvas.Polyline({{box.Left + 2, box.Bottom - 5 - i},
                            {box.Left + 4, box.Bottom - 3 - i},
                            {box.Left + 9, box.Bottom - 8 - i}});
      }
      break;
    }
    case bfEllipsis:
      fill(cx - 3, cy, cx - 1, cy + 2);
      fill(cx, cy, cx + 2, cy + 2);
      fill(cx + 3, cy, cx + 5, cy + 2);
      break;
    case bfDown:
      // The spans shrink 7, 5, 3, 1 from row to row, a triangle pointing down. The left and right
      // arrows use the same spans as columns.
      fill(cx - 3, cy - 1, cx + 4, cy);
      fill(cx - 2, cy, cx + 3, cy + 1);
      fill(cx - 1, cy + 1, cx + 2, cy + 2);
      fill(cx, cy + 2, cx + 1, cy + 3);
      break;
    case bfLeft:
      fill(cx - 2, cy, cx - 1, cy + 1);
      fill(cx - 1, cy - 1, cx, cy + 2);
      fill(cx, cy - 2, cx + 1, cy + 3);
      fill(cx + 1, cy - 3, cx + 2, cy + 4);
      break;
    case bfRight:
      fill(cx - 2, cy - 3, cx - 1, cy + 4);
      fill(cx - 1, cy - 2, cx, cy + 3);
      fill(cx, cy - 1, cx + 1, cy + 2);
      fill(cx + 1, cy, cx + 2, cy + 1);
      break;
  }
  // The etched line between the button and the box: on the tick box's right, on the left of the others.
  const int x = FFace == bfCheckBox ? 14 : 0;
  ACanvas.SetBrushColour(clBtnShadow);
  ACanvas.FillRect(x, 0, x + 1, h + 1);
  ACanvas.SetBrushColour(clBtnHighlight);
  ACanvas.FillRect(x + 1, 0, x + 2, h + 1);
}

void TMiniButton::ShowPressed() {
  // A second press before the colour came back keeps the colour saved by the first.
  if (!FRestoreTimer || !FRestoreTimer->IsActive()) FSavedColor = GetColor();
  SetColor(clBtnShadow);
  // Painted at once, because the handler runs before control returns to the event loop; with
  // update() Click would have restored the colour before anything was drawn.
  repaint();
}

void TMiniButton::FireClick() {
  if (FOnClick) FOnClick(Sender());
}

void TMiniButton::Click() {
  if (!isEnabled() || (FFace != bfEllipsis && FFace != bfDown)) return;
  ShowPressed();
  // A local copy, because a handler that leads to another Click makes ShowPressed save the pressed
  // colour in FSavedColor; restoring from the field would then leave the button dark.
  const TColour saved = FSavedColor;
  try {
    FireClick();
  } catch (...) {
    SetColor(saved);
    throw;
  }
  SetColor(saved);
}

void TMiniButton::MouseDown() {
  if (!isEnabled() || FFace == bfEllipsis || FFace == bfDown) return;
  // The tick is inverted before OnClick fires, so the handler reads the new state.
  if (FFace == bfCheckBox)
    if (auto* field = dynamic_cast<TEditPanel*>(parentWidget())) field->SetChecked(!field->GetChecked());
  ShowPressed();
  // Made before the handler runs, so that the failing path has a timer to start too. Starting it
  // only afterwards counts the delay from the handler's end, however long that took.
  if (!FRestoreTimer) {
    FRestoreTimer = GetTimerFactory().CreateTimer();
    FRestoreTimer->SetInterval(kRestoreDelay);
    FRestoreTimer->SetOnTimer([this] { SetColor(FSavedColor); });
  }
  try {
    FireClick();
  } catch (...) {
    FRestoreTimer->Start();
    throw;
  }
  FRestoreTimer->Start();
}

void TMiniButton::mousePressEvent(QMouseEvent* AEvent) {
  FClicks.Press(*AEvent);
  GuardEvent([this] { MouseDown(); });
}

void TMiniButton::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (FClicks.Release(*AEvent, *this)) GuardEvent([this] { Click(); });
}

void TMiniButton::mouseDoubleClickEvent(QMouseEvent*) {
  FClicks.DoubleClick();
  // Qt sends a double click in place of the second press, so both actions are run here and the
  // face lets one of them through.
  GuardEvent([this] {
    MouseDown();
    Click();
  });
}
