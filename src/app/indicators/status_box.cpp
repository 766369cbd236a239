/*
 * Paints the feasibility of the farm and of the selected farmlet in one toolbar box.
 * TStatusBox::Paint hands its rectangle to TStatusSet, which decides between one line and two, and
 * each TStatusItem then draws the text and colour that Look chooses. The state is set from outside
 * through Status(); nothing here requests a repaint after such a change.
 */
#include "app/indicators/status_box.h"

#include <QMouseEvent>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

TStatusLook TStatusItem::Look(bool ASingle) const {
  // FFeasible counts only while FIntact is true; otherwise the last result is ignored.
  if (FIntact) return {FFeasible ? "Feasible" : "Not Feasible", FFeasible ? clBlue : clRed, ASingle};
  if (ASingle) return {"Feasibility", clGray, false};
  return {};
}

void TStatusItem::Draw(TQtCanvas& ACanvas, const TRect& ARect, bool ASingle) const {
  ACanvas.SetBrushColour(FColor);
  ACanvas.FillRect(ARect);
  const TStatusLook look = Look(ASingle);
  if (look.Text.empty()) return;
  ACanvas.SetFont(TFont{.Name = "Arial", .Size = 8, .Bold = look.Bold, .Color = look.Colour});
  // The clear brush keeps the text from painting its own background; the solid style is restored
  // below for later drawing on this canvas.
  ACanvas.SetBrushStyle(TBrushStyle::bsClear);
  const int left = (ARect.Left + ARect.Right - ACanvas.TextWidth(look.Text)) / 2;
  const int top = (ARect.Top + ARect.Bottom - ACanvas.TextHeight(look.Text)) / 2;
  ACanvas.TextOut(left, top, look.Text);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
}

TRect TStatusSet::FarmRect(const TRect& ARect) const {
  if (!Split()) return ARect;
  // For a top of 0 and a bottom of 30 the split is 30 / 2 - 1 = 14, the same value UnitRect uses
  // as its top.
  return TRect{ARect.Left, ARect.Top, ARect.Right, (ARect.Top + ARect.Bottom) / 2 - 1};
}

TRect TStatusSet::UnitRect(const TRect& ARect) const {
  return TRect{ARect.Left, (ARect.Top + ARect.Bottom) / 2 - 1, ARect.Right, ARect.Bottom};
}

void TStatusSet::Draw(TQtCanvas& ACanvas, const TRect& ARect) const {
  if (Split()) {
    FFarm.Draw(ACanvas, FarmRect(ARect), false);
    FUnit.Draw(ACanvas, UnitRect(ARect), false);
  } else {
    FFarm.Draw(ACanvas, ARect, true);
  }
}

TStatusBox::TStatusBox(QWidget* AParent) : TCustomPanel(AParent) { SetBevelOuter(bvNone); }

void TStatusBox::SetBoxColor(TColour AColor) {
  SetColor(AColor);
  FStatus.FFarm.FColor = AColor;
  FStatus.FUnit.FColor = AColor;
}

void TStatusBox::Paint(TQtCanvas& ACanvas) {
  TCustomPanel::Paint(ACanvas);
  // While the farm's line is inactive the farmlet's is not drawn either, and the plain panel
  // remains.
  if (FStatus.FFarm.FActive) FStatus.Draw(ACanvas, TRect{0, 0, width(), height()});
}

void TStatusBox::mouseReleaseEvent(QMouseEvent* AEvent) {
  TCustomPanel::mouseReleaseEvent(AEvent);
  // Releasing the button outside the box cancels the click, and an unset OnClick is skipped.
  if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()) && OnClick) OnClick();
}
