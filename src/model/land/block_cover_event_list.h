#pragma once

#include "model/core/farm_list.h"

class TBlockCoverEvent;
class TCoverLog;

// A pastoral block's dated covers in the older format (its "OldCovers"): TBlockCoverEvent items owned by the list,
// kept in the block's tagged stream and JSON only. The block converts them into its cover log after a legacy or
// tagged read that found no log, and refreshes them from the log before writing either stream. Days are whole day
// numbers; look-ups take the first event of a day.
class TBlockCoverEventList : public TFarmList {
  UNDO_CLASS(TBlockCoverEventList, TFarmList)
public:
  explicit TBlockCoverEventList(TUndoObject* AParent);

  TBlockCoverEvent* GetEvent(int AIndex) const;
  TBlockCoverEvent* FindOn(int ADay) const;
  bool GetEventOn(int ADay) const { return FindOn(ADay) != nullptr; }
  // The first event of ADay; when there is none, a new one of that day is appended.
  TBlockCoverEvent* FindOrCreateOn(int ADay);
  // Cover of the first event of ADay (0 without one); setting it appends an event of ADay when there is none.
  float GetCoverOn(int ADay) const;
  void SetCoverOn(int ADay, float AValue);
  // Deletes the first event of ADay that is not AExcept.
  void DeleteOn(int ADay, const TBlockCoverEvent* AExcept);
  bool AnyMeasured() const;  // some Cover above 0
  bool AnyComputed() const;  // some event IsComputed
  // Ascending by whole day.
  void SortByDate();
  // Only while ALog is Empty (read from no stored form): clears it, then gives it the cover of every event with a
  // cover above 0 on the event's day. A day a cover log cannot hold (outside 0-65535) is left out.
  void CopyToCoverLog(TCoverLog& ALog) const;
  // The cover of each supplied point of ALog goes to the event of its day, which is added when missing. Nothing is
  // deleted.
  void CopyFromCoverLog(const TCoverLog& ALog);
};
