#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TDailySingle;
struct TSwardRows;

// Asks a pasture target or type to be made without its default rows.
struct TWithoutDefaults {};

// The make-up of a sward in one state (controlled or out of control): green and dead material as percentages of the
// standing dry matter, stem making up the rest. Values are held by calendar month (1-12) and part (0 the whole month,
// 1-3 its ten-day parts) on daily series over the reference year 2001: writing a part sets its days, reading a part
// gives the mean over its days.
//
// Children (tagged id = index): Name 0 (always empty), Green 1, Dead 2 (daily series, 65 and 35 in every month).
// Legacy form: the green then the dead series; files up to 6400 hold twelve values each instead, January first,
// every value written to its whole month.
class TPastureTarget : public TFarmObject {
  UNDO_CLASS(TPastureTarget, TFarmObject)
public:
  explicit TPastureTarget(TUndoObject* AParent);
  // Without the 65 and 35 of every month: series that a read is about to replace whole. SetDefaultRows gives them.
  TPastureTarget(TUndoObject* AParent, TWithoutDefaults);
  ~TPastureTarget() override;

  // 65 green and 35 dead in every whole month, announced to no one: what a new target holds.
  void SetDefaultRows();

  float GetGreen(int AMonth, int APart) const;  // %
  float GetDead(int AMonth, int APart) const;  // %
  float GetStem(int AMonth, int APart) const { return 100 - (GetGreen(AMonth, APart) + GetDead(AMonth, APart)); }
  // A negative green stores nothing and only announces a change; any other is capped at 95 and the dead kept, the
  // stem taking up the difference (SetStem).
  void SetGreen(int AMonth, int APart, float AValue);
  // Stem clamped to 0-95; dead becomes what green and stem leave, at least 5; then green gives way.
  void SetStem(int AMonth, int APart, float AValue);
  // The whole-month green (stem) of calendar month AMonth interpolated to the start (AStart) or end of day ADay: each
  // month's value holds at its middle and moves linearly to the mean with the neighbouring month at the boundary.
  // Month lengths come from the farm's run range (29 days for February of a leap run year).
  float GreenByDay(int AMonth, int ADay, bool AStart) const;
  float StemByDay(int AMonth, int ADay, bool AStart) const;
  // GreenByDay and StemByDay of AMonth at the start of AFirst and at the end of ALast, as those four calls answer
  // them, from the month's targets read once (MonthTargets), which a caller asking many days of one month while the
  // target and the run range stay as they were may keep.
  struct TDayTargets {
    float GreenStart, StemStart, GreenEnd, StemEnd;
  };
  struct TMonthTargets {
    int Days;        // of AMonth in the run range
    float Green[3];  // whole-month %, the month before, AMonth, the month after
    float Dead[3];
  };
  TMonthTargets MonthTargets(int AMonth) const;
  static TDayTargets ByDays(const TMonthTargets& AMonth, int AFirst, int ALast);
  // Every month from ARows (SetGreen, then SetStem).
  void SetRows(const TSwardRows& ARows);
  // Files before 5538 hold no uncontrolled target: it comes from the quality word of the owner's name ("Low",
  // "Medium", "High"); a name with none keeps what the target holds.
  void SetUncontrolledDefault();

  TDailySingle& GetGreenSeries() const { return *FGreen; }
  TDailySingle& GetDeadSeries() const { return *FDead; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  float ByDay(int AMonth, int ADay, bool AStart, bool AStem) const;
  // The days of calendar month AMonth in the farm's run range.
  int MonthDays(int AMonth) const;

  std::unique_ptr<TDailySingle> FGreen;  // %
  std::unique_ptr<TDailySingle> FDead;  // %
};

// Reads twelve 4-byte floats (January first) into the whole months of a daily series over the reference year: the
// form of monthly values in pasture records before 6401.
void ReadTwelveMonths(TMemoryStream& AStream, TDailySingle& ASeries);
