#pragma once

#include "frames/properties/monthly_popup.h"

class TCalendar;
class TDailySingle;

// The monthly popup of a dated series: one row per month of the calendar's display range, each showing and editing
// the series' daily value over the month FYearDelta years on. In diagnostic mode two small buttons at the left of the
// top strip step FYearDelta back and forth. The series and calendar are borrowed.
class TfrmMonthlyPopup1 : public TMonthlyPopup {
public:
  explicit TfrmMonthlyPopup1(QWidget* AParent = nullptr);

  TDailySingle* FData = nullptr;
  TCalendar* FCal = nullptr;
  int FYearDelta = 0;

  void btnYearBackClick();
  void btnYearNextClick();

  QPushButton* btnYearBack = nullptr;  // owned by the form
  QPushButton* btnYearNext = nullptr;

protected:
  int RowCount() const override;
  std::string RowLabel(int ARow) const override;
  float GetValue(int ARow) const override;
  void SetValue(int ARow, float AValue) override;
  bool HasData() const override { return FData && FCal; }
  void ArrangeTopStrip() override;

private:
  // The month code the row edits: its own code moved FYearDelta years.
  int RowCode(int ARow) const;
};
