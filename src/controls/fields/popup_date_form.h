#pragma once

#include <cstdint>
#include <functional>

#include "controls/fields/cal_cell_list.h"
#include "controls/fields/cal_month_list.h"
#include "controls/popup/ce_popup_panel.h"

class TCustomPanel;
class TFlatScrollBar;
class TPaintPanel;

// The month calendar of the date field, 200 × 130 in a black frame (1 pixel left and top, 2 right and bottom): a white
// calendar surface of seven columns and seven rows (title, weekday letters, five week rows) and a vertical scroll bar
// that steps through the months from MinDate to MaxDate, one position a month; the position past the last month shows
// the last month. The highlighted day is the day number of Date in whatever month is on show.
//
// A press on a day cell chooses it: Date becomes that day, the calendar closes and OnSelect fires. So does the keyboard
// focus moving to another control (with the current Date). A press outside or the application going inactive closes it
// without OnSelect. Dates are day numbers; MinDate and MaxDate are 0 at creation and bound Date as they stand (0
// included), while the cells treat 0 as no limit.
class TPopupDateForm : public TcePopupPanel {
public:
  explicit TPopupDateForm(QWidget* AOwner = nullptr);
  ~TPopupDateForm() override;

  // The months rebuilt from MinDate, MaxDate and Date, the scroll bar set on Date's month (or the month last shown),
  // then the popup shown and kept on the virtual screen.
  void Show() override;

  double Date() const { return FDate; }
  // Raised to MinDate, then lowered to MaxDate, as they stand.
  void SetDate(double ADate);
  int Day() const { return FDay; }
  double MinDate() const { return FMinDate; }
  void SetMinDate(double ADate) { FMinDate = ADate; }
  double MaxDate() const { return FMaxDate; }
  void SetMaxDate(double ADate) { FMaxDate = ADate; }

  TCalMonthList& Months() { return FMonths; }
  const TCalCellList& Cells() const { return FCells; }
  TPaintPanel& CalPanel() const { return *FPanelCal; }
  TFlatScrollBar& ScrollBar() const { return *FScrollBar; }

  // The cells of the month on show, for the calendar surface's present size.
  void BuildCells();
  // A press on the calendar surface (its coordinates): a day cell chooses its date.
  void CalMouseDown(int AX, int AY);

  std::function<void(TPopupDateForm& ASender)> OnSelect;

protected:
  // The focus moving elsewhere chooses the date on show.
  void FocusLost() override { SelectDate(); }

private:
  void ScrollChange();
  void CalPaint(TQtCanvas& ACanvas);
  void SelectDate();
  // The back panel inside the frame; the scroll bar along its right edge, the surface filling the rest.
  void PlaceBackPanel();

  TCalMonthList FMonths;
  TCalCellList FCells;
  TCustomPanel* FPanelBack;    // owned by the widget tree
  TPaintPanel* FPanelCal;      // owned by the widget tree
  TFlatScrollBar* FScrollBar;  // owned by the widget tree
  double FDate = 0;            // day number
  uint16_t FDay = 30;          // day of the month of FDate
  double FMaxDate = 0;
  double FMinDate = 0;
  bool FSettingScroll = false;  // Show sets the scroll bar: not a user's step
};
