/*
 * Draws a month of days on a paint panel and turns presses on it into a date choice. Painting and
 * press handling share the hit rectangles: PaintCalendar fills them for the parts that respond and
 * leaves the others empty, and CalendarMouseDown tests the press against them, so a press is
 * judged by the last paint. A change of date, caption or tick therefore asks for a new paint. A
 * choice ends in Choose, which hides the popup and calls OnSelect.
 */
#include "controls/grid/quor_date_form1.h"

#include <QMouseEvent>

#include <cmath>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/text/date_time_format.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/paint_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

// The right and bottom edges lie outside, so adjoining cells share no pixel and a cleared
// rectangle holds no point. Emptying a rectangle is how a part stops responding.
bool RectHas(const TRect& ARect, int AX, int AY) {
  return AX >= ARect.Left && AX < ARect.Right && AY >= ARect.Top && AY < ARect.Bottom;
}

void TextCentred(TQtCanvas& ACanvas, const TRect& ARect, const std::string& AText) {
  const int w = ACanvas.TextWidth(AText);
  const int h = ACanvas.TextHeight(AText);
  ACanvas.TextOut((ARect.Left + ARect.Right - w) / 2, (ARect.Top + ARect.Bottom - h) / 2, AText);
}

// The calendar's paint panel passes its presses to the popup.
class TCalendarPanel : public TPaintPanel {
public:
  TCalendarPanel(TQuorDateForm1& AForm) : TPaintPanel(&AForm), FForm(AForm) {}

protected:
  void mousePressEvent(QMouseEvent* AEvent) override {
    if (AEvent->button() == Qt::LeftButton)
      FForm.CalendarMouseDown(AEvent->position().toPoint().x(), AEvent->position().toPoint().y());
  }

private:
  TQuorDateForm1& FForm;
};

}  // namespace

TQuorDateForm1::TQuorDateForm1(QWidget* AOwner) : TcePopupPanel(AOwner) {
  SetBevelOuter(bvNone);
  SetBorderWidth(0);
  SetColor(clBtnShadow);
  resize(160, 130);
  FCalPanel = new TCalendarPanel(*this);
  FCalPanel->SetColor(clBtnFace);
  FCalPanel->setGeometry(0, 0, 160, 130);
  FCalPanel->OnPaint = [this](TQtCanvas& ACanvas) { PaintCalendar(ACanvas); };
}

void TQuorDateForm1::Show() {
  TcePopupPanel::Show();
  MoveOntoVirtualScreen();
}

// Set the limits first: their setters neither clamp the date again nor repaint. The upper limit is
// applied last and wins if the two cross. Year, month and day come from the clamped value, so the
// month drawn follows FDate.
void TQuorDateForm1::SetDate(double ADate) {
  FDate = ADate;
  if (FMinDate > 0 && FDate < FMinDate) FDate = FMinDate;
  if (FMaxDate > 0 && FDate > FMaxDate) FDate = FMaxDate;
  DecodeDate(FDate, FYear, FMonth, FDay);
  FCalPanel->update();
}

void TQuorDateForm1::SetCaption(const std::string& ACaption) {
  FCaption = ACaption;
  FCalPanel->update();
}

void TQuorDateForm1::SetChecked(bool AChecked) {
  FChecked = AChecked;
  FCalPanel->update();
}

void TQuorDateForm1::DrawArrow(TQtCanvas& ACanvas, const TRect& ARect, bool ALeft, bool AEnabled) {
  // For the left cell of the 160 × 130 panel, x 0 to 23 and y 16 to 32, k is 8: the tip lies at
  // (8, 24) and the base runs along x = 15 from y 18 to 30.
  const int k = (ARect.Bottom - ARect.Top) / 2;
  const int xa = ARect.Left + k;
  const int xb = ARect.Right - k;
  const int ya = ARect.Top + k / 3;
  const int yb = ARect.Bottom - k / 3;
  const int ym = (ya + yb) / 2;
  const TColour colour = AEnabled ? clBtnText : clBtnShadow;
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(colour);
  ACanvas.SetPenColour(colour);
  ACanvas.SetPenWidth(1);
  if (ALeft)
    ACanvas.Polygon({{xa, ym}, {xb, yb}, {xb, ya}});
  else
    ACanvas.Polygon({{xb, ym}, {xa, yb}, {xa, ya}});
}

void TQuorDateForm1::PaintCalendar(TQtCanvas& ACanvas) {
  const int w = FCalPanel->width();
  const int h = FCalPanel->height();
  // Row 0 holds the check box, row 1 the title and arrows, row 2 the day letters, rows 3 to 7 the
  // days. Each edge is rounded from the full size, so rounding errors do not add up: at width 160
  // the columns start at 0, 23, 46, 69, 91, 114 and 137.
  auto x = [w](int i) { return static_cast<int>(std::nearbyint(w * i / 7.0)); };
  auto y = [h](int j) { return static_cast<int>(std::nearbyint(h * j / 8.0)); };
  TRect all{0, 0, w, h};
  Frame3D(ACanvas, all, clBtnHighlight, clBtnShadow, 1);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(clBtnFace);
  ACanvas.FillRect(all);
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  TFont font{"Arial", 8};
  font.Color = clBtnText;
  ACanvas.SetFont(font);
  FCheckRect = TRect{};
  if (!FCaption.empty()) {
    FCheckRect = TRect{x(0), y(0), x(1), y(1)};
    ACanvas.TextOut(FCheckRect.Left + 20, (FCheckRect.Top + FCheckRect.Bottom - ACanvas.TextHeight(FCaption)) / 2,
                    FCaption);
    TRect box{FCheckRect.Left + 2, FCheckRect.Top + 2, FCheckRect.Left + 14, FCheckRect.Top + 14};
    TRect face = box;
    Frame3D(ACanvas, face, clBtnShadow, clBtnHighlight, 1);
    const TRect c{box.Left + 2, box.Top + 2, box.Right - 1, box.Bottom - 1};
    ACanvas.SetBrushColour(clWindow);
    ACanvas.FillRect(c);
    if (FChecked) {
      ACanvas.SetPenColour(clBlack);
      ACanvas.SetPenWidth(2);
      ACanvas.MoveTo(c.Left, (c.Top + c.Bottom) / 2);
      ACanvas.LineTo((c.Left + c.Right) / 2 - 1, c.Bottom - 2);
      ACanvas.LineTo(c.Right - 2, c.Top + 1);
      ACanvas.SetPenWidth(1);
    }
  }
  // Cleared before the early return below, so with the box unticked no day or arrow of the former
  // paint still responds. In a short month the entries past its last day stay empty too.
  for (TRect& r : FDayRect) r = TRect{};
  FLefTRect = FRighTRect = TRect{};
  if (!FChecked && !FCaption.empty()) return;

  font.Bold = true;
  ACanvas.SetFont(font);
  TextCentred(ACanvas, TRect{x(1), y(1), x(6), y(2)}, FormatDateTime("mmm yyyy", FDate));
  static const char kDayLetters[] = "SMTWTFS";
  for (int i = 0; i < 7; ++i) TextCentred(ACanvas, TRect{x(i), y(2), x(i + 1), y(3)}, std::string(1, kDayLetters[i]));

  const double first = EncodeDate(FYear, FMonth, 1);
  FLefTRect = TRect{x(0), y(1), x(1), y(2)};
  FRighTRect = TRect{x(6), y(1), x(7), y(2)};
  const bool leftEnabled = !(FMinDate > 0 && first <= FMinDate);
  // With a latest date of 15 May, April compares 15 April with 1 April and the arrow works; May
  // compares 15 April with 1 May and the arrow is off.
  const bool rightEnabled = !(FMaxDate > 0 && IncMonth(FMaxDate, -1) < first);
  DrawArrow(ACanvas, FLefTRect, true, leftEnabled);
  DrawArrow(ACanvas, FRighTRect, false, rightEnabled);
  // Emptied only now, because DrawArrow needed the rectangle to draw the disabled arrow.
  if (!leftEnabled) FLefTRect = TRect{};
  if (!rightEnabled) FRighTRect = TRect{};

  font.Bold = false;
  int col = DayOfWeek(first);
  int row = 3;
  const int days = DaysInMonth(FYear, FMonth);
  for (int d = 1; d <= days; ++d) {
    TRect& rect = FDayRect[static_cast<size_t>(d - 1)];
    rect = TRect{x(col - 1) + 1, y(row) + 1, x(col) - 1, y(row + 1) - 1};
    const double date = first + (d - 1);
    const bool enabled = !((FMinDate > 0 && date < FMinDate) || (FMaxDate > 0 && date > FMaxDate));
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(d == FDay ? clHighlight : clBtnFace);
    if (d == FDay) ACanvas.FillRect(rect);
    font.Color = d == FDay ? clHighlightText : enabled ? clBtnText : clGrayText;
    ACanvas.SetFont(font);
    TextCentred(ACanvas, rect, std::to_string(d));
    if (!enabled) rect = TRect{};
    if (++col > 7) {
      col = 1;
      // A sixth week goes back to the first day row, whose left cells are free then: in a 31-day
      // month starting in column 7, days 30 and 31 land in columns 1 and 2 of row 3.
      if (++row > 7) row = 3;
    }
  }
}

void TQuorDateForm1::CalendarMouseDown(int AX, int AY) {
  if (RectHas(FCheckRect, AX, AY)) {
    FChecked = !FChecked;
    // Painted at once rather than queued, so the hit rectangles match the new state before the
    // next press.
    FCalPanel->repaint();
    if (!FChecked) Choose();
    return;
  }
  // While the date is switched off, a press anywhere outside the box closes the popup; the handler
  // tells this case by Checked being false.
  if (!FCaption.empty() && !FChecked) {
    Choose();
    return;
  }
  if (RectHas(FLefTRect, AX, AY)) {
    // SetDate clamps the step, so an arrow may land on a limit: from 20 April with a latest date
    // of 10 May, the right arrow gives 10 May.
    SetDate(IncMonth(FDate, -1));
    FCalPanel->repaint();
    return;
  }
  if (RectHas(FRighTRect, AX, AY)) {
    SetDate(IncMonth(FDate, 1));
    FCalPanel->repaint();
    return;
  }
  // No limit check is needed here, since days outside the limits have empty rectangles.
  for (int d = 1; d <= 31; ++d)
    if (RectHas(FDayRect[static_cast<size_t>(d - 1)], AX, AY)) {
      FDate = EncodeDate(FYear, FMonth, d);
      FDay = d;
      Choose();
      return;
    }
}

void TQuorDateForm1::Choose() {
  // Hidden first, so OnSelect runs with the popup already closed.
  Hide();
  if (OnSelect) OnSelect(*this);
}
