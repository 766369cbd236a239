#pragma once

#include <functional>

#include "common/persist/undo_list.h"

class TDecayRecord;
class TDecayOwnerQuery;

// The decay percents a user gave for months or ten-day parts of months (TDecayRecord items), by month code c and
// part s. A month holds either one whole-month entry or up to three ten-day entries, never both. Every pastoral block
// owns one list; the plan owns one more (IsPlan), the area-weighted mean of the blocks' lists, which Build remakes
// while it is not Intact and which passes edits made through it on to every block's list. Lists reach the plan through
// TDecayOwnerQuery. Stored in the tagged stream and JSON only, as a list of records.
class TDecayList : public TUndoList {
  UNDO_CLASS(TDecayList, TUndoList)
public:
  // The farm's bound for lists of its items (FarmListBound).
  TReadBound GetReadBound() const override;
  using TBuildEvent = std::function<void(TDecayList& ASender)>;

  explicit TDecayList(TUndoObject* AParent);

  TDecayRecord* GetRecord(int AIndex) const;
  // The first record of month ACode and part ASubCode; nullptr when there is none.
  TDecayRecord* GetByCode(int ACode, int ASubCode) const;
  // That record's percent; −1 without one.
  float GetDecayPct(int ACode, int ASubCode) const;
  bool GetHasDecay(int ACode, int ASubCode) const;
  // The daily decay of the first record whose span holds ADay (kg DM/ha/day); −1 when none does.
  float GetDecayOn(int ADay) const;
  // On the plan's list (outside Build) the value goes to every block's list instead. A new ten-day entry removes the
  // month's whole-month entry, a new whole-month entry its ten-day entries.
  void SetDecayPct(int ACode, int ASubCode, float AValue);
  // Adds the entry without a percent (−1), or deletes it; on the plan's list (outside Build) every block's list.
  void SetHasDecay(int ACode, int ASubCode, bool AValue);
  // The plan's list, when not Intact, becomes for every month part of the run the blocks' area-weighted mean percent
  // where every block has an entry (−1 where their area is 0); nothing on a block's list.
  void Build();
  // After the run grew by AMonths months: each new month takes the entries of the same calendar month second-last in
  // ASource's run.
  void Extend(const TDecayList& ASource, int AMonths);
  void MoveYear(int AYears);
  // Deletes the records after (before) month ACode.
  void DropAfter(int ACode);
  void DropBefore(int ACode);
  // On a block's list: the plan's list is no longer Intact.
  void TouchPlanDecay();

  bool GetIsPlan() const { return FIsPlan; }
  void SetIsPlan(bool AValue) { FIsPlan = AValue; }
  bool GetIntact() const { return FIntact; }
  bool GetBuilding() const { return FBuilding; }
  const TBuildEvent& GetOnBuild() const { return FOnBuild; }
  void SetOnBuild(TBuildEvent AEvent) { FOnBuild = std::move(AEvent); }

private:
  TDecayOwnerQuery* FindOwner() const;

  bool FIsPlan = false;
  bool FIntact = false;
  bool FBuilding = false;
  TBuildEvent FOnBuild;
};
