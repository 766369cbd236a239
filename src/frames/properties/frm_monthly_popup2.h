#pragma once

#include "frames/properties/monthly_popup.h"

class TAnnualSingle;

// The monthly popup of a calendar-year pattern: twelve rows, January to December, each showing and editing the
// pattern's value for the month. The pattern is borrowed.
class TfrmMonthlyPopup2 : public TMonthlyPopup {
public:
  explicit TfrmMonthlyPopup2(QWidget* AParent = nullptr);

  TAnnualSingle* FData = nullptr;

protected:
  int RowCount() const override { return 12; }
  std::string RowLabel(int ARow) const override;
  float GetValue(int ARow) const override;
  void SetValue(int ARow, float AValue) override;
  bool HasData() const override { return FData != nullptr; }
};
