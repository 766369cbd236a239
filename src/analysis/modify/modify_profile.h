#pragma once

#include <memory>

class TMonthlySingle;

// The values of one Modify item by month code: the value at the first and at the last day of each month (a monthly
// figure is stored as both). A month never set reads 0. Plain values outside any farm's tree: setting them announces
// nothing and records nothing for undo. Not guarded: its tool's profile lock guards it while a search runs.
class TModifyProfile {
public:
  TModifyProfile();
  ~TModifyProfile();
  TModifyProfile(const TModifyProfile&) = delete;
  TModifyProfile& operator=(const TModifyProfile&) = delete;

  float GetStartValue(int AMonthCode) const;
  void SetStartValue(int AMonthCode, float AValue);
  float GetEndValue(int AMonthCode) const;
  void SetEndValue(int AMonthCode, float AValue);
  // Both values of the month.
  void SetValue(int AMonthCode, float AValue) {
    SetStartValue(AMonthCode, AValue);
    SetEndValue(AMonthCode, AValue);
  }

private:
  std::unique_ptr<TMonthlySingle> FStart;
  std::unique_ptr<TMonthlySingle> FEnd;
};
