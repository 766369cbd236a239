#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TMonthlySingle;
class TTargetCoverQuery;

enum TTargetStatus : uint8_t { tsNone = 0, tsLine = 1, tsRange = 2 };

// The farm's pasture-cover target (its child "Target"): by month code, the mean cover aimed at on the pastoral area at
// the end of the month, with the shortfall and excess tolerated around it (kg DM/ha each). The entry under the month
// before the run's first month is the opening target. Every store climbs as a change notice, after which every plan of
// the farm recalculates (the farm's TouchAll), since the plans' land periods carry the targets.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, TargetCover 1 (end points),
// RangeBelow 2 and RangeAbove 3 (rates). Legacy form: TargetCover, RangeBelow, RangeAbove, each as its series stores
// itself, without the name; files before 6136 hold thirteen records of three floats instead (see ReadStream). The
// tagged writer first empties every entry before the opening month, so saving also forgets older targets; the legacy
// writer keeps them.
class TTarget : public TFarmObject {
  UNDO_CLASS(TTarget, TFarmObject)
public:
  explicit TTarget(TUndoObject* AParent);
  ~TTarget() override;

  float GetTargetCover(int AMonthCode) const;  // kg DM/ha
  float GetTargetCover1(int AMonthCode, int ASubCode) const;
  float GetRangeAbove(int AMonthCode) const;
  float GetRangeBelow(int AMonthCode) const;
  void SetTargetCover(int AMonthCode, float AValue);
  void SetTargetCover1(int AMonthCode, int ASubCode, float AValue);
  void SetRangeAbove(int AMonthCode, float AValue);
  void SetRangeBelow(int AMonthCode, float AValue);
  // The upper cover: the target plus the range above.
  float GetMaxCover(int AMonthCode) const;
  // The lower cover: the target less the range below, never below 0.
  float GetMinCover(int AMonthCode) const;

  // Some month of the run, or the opening month, has an upper cover above its lower one.
  bool GetAny() const;
  // tsNone for a display range of fewer than two months; else, over the display months but the last and the month
  // before the first: tsRange when one has an upper cover above its lower one, tsLine when one has an upper cover
  // above 0, else tsNone.
  TTargetStatus GetStatus() const;

  void Clear();
  void MoveYear(int AYears);
  // Empties every entry after month ACode.
  void DropAfter(int ACode);
  // Empties every entry before the month preceding ACode: the new opening target stays.
  void DropBefore(int ACode);
  // After the run grew by AMonths months: each new month takes the three values of the same calendar month a year
  // earlier in the template's run (the last such month when there is only one). Nothing without a template.
  void Extend(int AMonths);
  // The target another farm (or this one) extends from; not owned, not stored.
  const TTarget* GetExtendTemplate() const { return FExtendTemplate; }
  void SetExtendTemplate(const TTarget* AValue) { FExtendTemplate = AValue; }

  // Builds the targets of a file older than 6123 from the farm's general settings: the opening month takes the old
  // ranges of index 0 and the initial cover of the plan's blocks, the run's i-th month (1-12) the ranges of index i
  // and the blocks' end cover of that month; then the plan's cover log is emptied. The plan is the farm's last (one
  // is added when there is none). The covers come from the cover query, 0 without one.
  void Convert();
  const TTargetCoverQuery* GetCoverQuery() const { return FCoverQuery; }
  void SetCoverQuery(const TTargetCoverQuery* AQuery) { FCoverQuery = AQuery; }

  TMonthlySingle& GetTargetCoverSeries() const { return *FTargetCover; }
  TMonthlySingle& GetRangeBelowSeries() const { return *FRangeBelow; }
  TMonthlySingle& GetRangeAboveSeries() const { return *FRangeAbove; }

  void Change() override;
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void WriteStream2(TMemoryStream& AStream) const override;

private:
  // The tagged form's drop before the opening month, announcing nothing.
  void DropBeforeOpening() const;
  void ReadOldRecords(TMemoryStream& AStream);

  std::unique_ptr<TMonthlySingle> FTargetCover;  // kg DM/ha
  std::unique_ptr<TMonthlySingle> FRangeBelow;  // kg DM/ha
  std::unique_ptr<TMonthlySingle> FRangeAbove;  // kg DM/ha
  const TTarget* FExtendTemplate = nullptr;  // not owned
  const TTargetCoverQuery* FCoverQuery = nullptr;  // not owned
};
