#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"
#include "model/land/site_plot.h"

class TCalendar;
class TDailyBoolean;
class TDailySingle;
class TPGRegion;
class TUndoBoolean;
class TUndoByte;
class TUndoInteger;
class TUndoString;

// What a growth curve is: a site of its own, a region's mean curve or a region's minimum-maximum band (stored ordinals).
enum TSiteStatus : uint8_t { ssNormal = 0, ssMean = 1, ssSpread = 2 };
// The finest step the curve's values were given in (stored ordinals).
enum TSiteTimeStep : uint8_t { stDaily = 0, st10Daily = 1, stMonthly = 2 };

// One reference curve of pasture growth, kg DM/ha/day, with an optional minimum-maximum band. Values are kept on the
// year-less calendar of the daily series (codes 1-12, February 28 days) by calendar month and part (0 the whole month,
// 1-3 its ten-day thirds); Exists tells which month and part has a value. A site belongs to a region of the growth
// library (Region, not owned, set by the region that made it) or to a farm's list of pasture curves (no region).
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Caption 0, Name 1, Data 2, Marked 3,
// Color 4, Status 5, TimeStep 6, Exists 7, RangeMin 8, RangeMax 9, Note 10. Not held by the legacy stream.
class TPastureSite : public TUndoObject {
  UNDO_CLASS(TPastureSite, TUndoObject)
public:
  explicit TPastureSite(TUndoObject* AParent);
  ~TPastureSite() override;

  std::string GetCaption() const;
  void SetCaption(std::string_view AValue);
  std::string GetName() const;
  void SetName(std::string_view AValue);
  std::string GetNote() const;
  void SetNote(std::string_view AValue);
  TDailySingle& GetData() const { return *FData; }
  TDailySingle& GetRangeMin() const { return *FRangeMin; }
  TDailySingle& GetRangeMax() const { return *FRangeMax; }
  TDailyBoolean& GetExists() const { return *FExists; }
  TPGRegion* GetRegion() const { return FRegion; }
  void SetRegion(TPGRegion* ARegion) { FRegion = ARegion; }

  // AMonth 1-12, APart 0-3: marks the month and part as existing and stores the value over it.
  void SetByMonth(int AMonth, int APart, float AValue);
  // The same, the year of a period code being of no account here.
  void AddByCode(int AYear, int AMonth, int APart, float AValue);
  float GetByMonth(int AMonth, int APart) const;
  bool GetHasValue(int AMonth, int APart) const;
  // Twelve whole-month values from January (InitByMonth) or from July (InitByMonth1), then the note.
  void InitByMonth(const std::array<float, 12>& AValues, std::string_view ANote);
  void InitByMonth1(const std::array<float, 12>& AValues, std::string_view ANote);

  // The name, with " (all available years)" after "Mean" and "Range".
  std::string GetName1() const;
  // The band's edges as "0.0 - 0.0".
  std::string GetRange(int AMonth, int APart) const;
  // t DM/ha/yr over the twelve whole months (February 28 days); 0 as soon as one month has no whole-month value.
  double GetTotDM() const;
  // "0.00 t/ha/yr " with its trailing blank, or empty text for 0.
  std::string GetTotDMAsString() const;
  // The largest whole-month value (the upper band edge for a band) rounded up to the next multiple of 10 above it.
  int GetYAxisRange() const;

  int32_t GetColor() const;
  void SetColor(int32_t AValue);
  // The colour, lightened by 70 % for a band.
  int32_t GetDrawColor() const;
  bool GetMarked() const;
  // A different value is stored and tells the library that owns the site's region that its marked list is stale.
  void SetMarked(bool AValue);
  TSiteStatus GetStatus() const;
  void SetStatus(TSiteStatus AValue);
  TSiteTimeStep GetTimeStep() const;
  void SetTimeStep(TSiteTimeStep AValue);
  // Makes the site its region's selected site (nothing without a region).
  void Select();

  // The curve as plot geometry, x in days and y in kg DM/ha/day (site_plot.h).
  // A year of whole-month points from July (from January when AUK), a missing month breaking the line.
  TSitePlot Draw1(bool AUK) const;
  // Sets the colour to the band's green and gives the band between the whole months of such a year.
  TSitePlot DrawSpread1(bool AUK);
  // The curve over the calendar's display range at the interval's step; with ATrueMonths x is the day count from the
  // range's start, else the display's scaled position.
  TSitePlot Draw2(const TCalendar& ACalendar, TSmoothInterval AInterval, bool ATrueMonths) const;
  // The band over the display range, one segment per month or third from the middle of the previous part.
  TSitePlot DrawSpread2(const TCalendar& ACalendar, TSmoothInterval AInterval, bool ATrueMonths);

  int GetChildCount() const override { return 11; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoString> FCaption;
  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TDailySingle> FData;  // kg DM/ha/day
  std::unique_ptr<TUndoBoolean> FMarked;
  std::unique_ptr<TUndoInteger> FColor;
  std::unique_ptr<TUndoByte> FStatus;
  std::unique_ptr<TUndoByte> FTimeStep;
  std::unique_ptr<TDailyBoolean> FExists;
  std::unique_ptr<TDailySingle> FRangeMin;  // kg DM/ha/day
  std::unique_ptr<TDailySingle> FRangeMax;  // kg DM/ha/day
  std::unique_ptr<TUndoString> FNote;
  TPGRegion* FRegion = nullptr;  // not owned
};
