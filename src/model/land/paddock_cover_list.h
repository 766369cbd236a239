#pragma once

#include "model/core/farm_list.h"

class TCoverLog;
class TPaddockCover;

// A paddock's dated covers in the old format (its child "OldCovers"), TPaddockCover items kept in date order by
// FindOrCreateByDate. Days are whole day numbers. Nothing converts it when a paddock is read or written: the copies
// to and from a cover log are there for the conversions of old files.
class TPaddockCoverList : public TFarmList {
  UNDO_CLASS(TPaddockCoverList, TFarmList)
public:
  explicit TPaddockCoverList(TUndoObject* AParent);

  TPaddockCover* GetCover(int AIndex) const;
  TPaddockCover* FindByDate(int ADay) const;
  // The cover of ADay; a new one is inserted before the first later cover, or appended.
  TPaddockCover* FindOrCreateByDate(int ADay);
  void DeleteByDate(int ADay);
  float GetCoverByDate(int ADay) const;
  float GetHeightByDate(int ADay) const;
  // A value <= 0 deletes the cover of the day.
  void SetCoverByDate(int ADay, float AValue);
  void SetHeightByDate(int ADay, float AValue);
  bool MeasuredOnDate(int ADay) const;
  // The latest day before ADay; 0 when none.
  int PreviousDate(int ADay) const;
  // kg DM/ha/day from the previous date's cover to ADay's; -1 when ADay has no measured cover or there is no
  // previous date.
  float GetNetGrowth(int ADay) const;
  // ADay's cover when measured; 0 without a previous date; else the previous date's cover plus ARate (kg DM/ha/day)
  // for each day since.
  float GetApparentCover(int ADay, float ARate) const;
  void MoveYear(int AYears);
  // Clears ALog, then sets the mass of each cover in the run range with a cover above 0.
  void CopyToCoverLog(TCoverLog& ALog) const;
  // Sets the cover of each supplied point of ALog.
  void CopyFromCoverLog(const TCoverLog& ALog);
};
