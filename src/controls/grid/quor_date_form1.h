#pragma once

#include <array>
#include <functional>
#include <string>

#include "controls/popup/ce_popup_panel.h"
#include "platform/canvas/canvas.h"

class TPaintPanel;
class TQtCanvas;
class TQuorReport;

// The drawn calendar popup of the report's csDate1 cells, 160 × 130: a month of days on a paint panel, days outside
// MinDate .. MaxDate grey and not clickable, arrows to the neighbouring months, and for an optional date a check box
// with a caption that switches the date off. Clicking a day, or unticking the box, hides the popup and fires OnSelect.
// Dates are day numbers; a limit of 0 means none. The report is not owned.
class TQuorDateForm1 : public TcePopupPanel {
public:
  explicit TQuorDateForm1(QWidget* AOwner = nullptr);

  void Show() override;

  double Date() const { return FDate; }
  // Clamped to MinDate and MaxDate where they are above 0.
  void SetDate(double ADate);
  double MaxDate() const { return FMaxDate; }
  void SetMaxDate(double ADate) { FMaxDate = ADate; }
  double MinDate() const { return FMinDate; }
  void SetMinDate(double ADate) { FMinDate = ADate; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& ACaption);
  bool Checked() const { return FChecked; }
  void SetChecked(bool AChecked);
  TQuorReport* Report() const { return FReport; }
  void SetReport(TQuorReport* AReport) { FReport = AReport; }
  TPaintPanel& CalPanel() const { return *FCalPanel; }

  // Where the parts respond to clicks after the last paint; empty while not clickable.
  const TRect& DayRect(int ADay) const { return FDayRect[static_cast<size_t>(ADay - 1)]; }
  const TRect& CheckRect() const { return FCheckRect; }
  const TRect& LeftRect() const { return FLefTRect; }
  const TRect& RightRect() const { return FRighTRect; }

  // The calendar's painting and its press handling (panel coordinates).
  void PaintCalendar(TQtCanvas& ACanvas);
  void CalendarMouseDown(int AX, int AY);

  std::function<void(TQuorDateForm1& ASender)> OnSelect;

private:
  void Choose();
  void DrawArrow(TQtCanvas& ACanvas, const TRect& ARect, bool ALeft, bool AEnabled);

  TPaintPanel* FCalPanel;  // owned by the widget tree
  std::string FCaption;
  bool FChecked = true;
  TRect FCheckRect;
  double FDate = 0;  // day number
  int FDay = 30;
  std::array<TRect, 31> FDayRect{};
  TRect FLefTRect;
  double FMaxDate = 0;  // day number; 0: none
  double FMinDate = 0;
  int FMonth = 12;
  TRect FRighTRect;
  int FYear = 1899;
  TQuorReport* FReport = nullptr;
};
