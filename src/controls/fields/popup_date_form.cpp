/*
 * Shows one month at a time and turns a press on a day into the chosen date. Show builds the month
 * list and puts the scroll bar on the selected month; each later step selects another one, and
 * BuildCells derives the day cells from it. Drawing and hit testing use the same cells, so a press
 * finds the day that was painted. Set the limits before SetDate, which clamps only at that moment,
 * and before Show, which fixes the months.
 */
#include "controls/fields/popup_date_form.h"

#include <QMouseEvent>

#include "common/day_number.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kCalendarScrollWidth = 16;  // pixels

}  // namespace

TPopupDateForm::TPopupDateForm(QWidget* AOwner) : TcePopupPanel(AOwner) {
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetColor(clBlack);
  SetBorderWidth(1);
  resize(200, 130);
  FPanelBack = new TCustomPanel(this);
  FPanelBack->SetBevelInner(bvNone);
  FPanelBack->SetBevelOuter(bvNone);
  FPanelCal = new TPaintPanel(FPanelBack);
  FPanelCal->SetColor(clWhite);
  FPanelCal->OnPaint = [this](TQtCanvas& ACanvas) { CalPaint(ACanvas); };
  FPanelCal->OnMouseDown = [this](QMouseEvent& AEvent) {
    const QPoint at = AEvent.position().toPoint();
    CalMouseDown(at.x(), at.y());
  };
  FScrollBar = new TFlatScrollBar(Qt::Vertical, FPanelBack);
  // Scrolling must not take the keyboard focus, because losing it counts as choosing the date.
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  FScrollBar->SetMin(0);
  FScrollBar->SetMax(100);
  FScrollBar->SetSmallChange(1);
  FScrollBar->SetLargeChange(1);
  FScrollBar->OnChange = [this] { ScrollChange(); };
  PlaceBackPanel();
}

// The scroll bar is a child widget, deleted by the base class after this class's members are gone,
// so its callback must not reach them.
TPopupDateForm::~TPopupDateForm() { FScrollBar->OnChange = nullptr; }

void TPopupDateForm::SetDate(double ADate) {
  FDate = ADate;
  if (FMinDate > FDate) FDate = FMinDate;
  if (FDate > FMaxDate) FDate = FMaxDate;
  int year, month, day;
  DecodeDate(FDate, year, month, day);
  FDay = static_cast<uint16_t>(day);
}

void TPopupDateForm::Show() {
  FMonths.Build(WholeDay(FMinDate), WholeDay(FMaxDate), WholeDay(FDate));
  // Without the flag, a change notice from SetMax could run ScrollChange and replace the selected
  // month with the bar's old position before SelIndex is read.
  FSettingScroll = true;
  FScrollBar->SetMax(FMonths.Count());
  FScrollBar->SetPosition(FMonths.SelIndex());
  FSettingScroll = false;
  TcePopupPanel::Show();
  MoveOntoVirtualScreen();
  // The panels are placed first, as BuildCells reads the size of the calendar surface.
  PlaceBackPanel();
  BuildCells();
  FPanelCal->update();
}

void TPopupDateForm::PlaceBackPanel() {
  // At 200 × 130 the back panel is 197 × 127, of which the bar takes 16 columns and the surface
  // 181.
  FPanelBack->setGeometry(1, 1, width() - 3, height() - 3);
  const int w = FPanelBack->width();
  const int h = FPanelBack->height();
  FScrollBar->setGeometry(w - kCalendarScrollWidth, 0, kCalendarScrollWidth, h);
  FPanelCal->setGeometry(0, 0, w - kCalendarScrollWidth, h);
}

void TPopupDateForm::ScrollChange() {
  if (FSettingScroll) return;
  FMonths.SetSelIndex(FScrollBar->Position());
  BuildCells();
  FPanelCal->repaint();
}

void TPopupDateForm::BuildCells() {
  // Without months there is none to select; the emptied cells leave nothing to press.
  if (FMonths.Count() == 0) {
    FCells.Clear();
    return;
  }
  FCells.Build(FMonths.Sel(), FPanelCal->width(), FPanelCal->height(), FMinDate, FMaxDate, FDay);
}

void TPopupDateForm::CalPaint(TQtCanvas& ACanvas) {
  BuildCells();
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(clWhite);
  ACanvas.FillRect(TRect{2, 2, FPanelCal->width() - 4, FPanelCal->height() - 4});
  FCells.Draw(ACanvas, TFont{"Arial", 8});
}

void TPopupDateForm::CalMouseDown(int AX, int AY) {
  const TCalCell* cell = FCells.DayAt(AX, AY);
  // A press off the day cells leaves the calendar open and the date as it was.
  if (!cell) return;
  FDate = cell->Date();
  FDay = static_cast<uint16_t>(cell->Day());
  SelectDate();
}

void TPopupDateForm::SelectDate() {
  // The handler runs with the calendar already closed and Date holding the choice.
  Hide();
  if (OnSelect) OnSelect(*this);
}
