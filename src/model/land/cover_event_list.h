#pragma once

#include <cstdint>
#include <functional>

#include "common/persist/undo_list.h"

class TCalendar;
class TCoverEvent;

// The plan's measuring occasions (its child "CoverEvents"): TCoverEvent items, normally one per day, owned by the
// list. Look-ups scan in list order and the first event of a day wins; FindOrCreateOn appends without sorting. Days
// are whole day numbers; a month code and a part (0 the whole month, 1-3 its thirds) name a sub-month. Run and
// display ranges come from the farm's calendar; without one there are none.
//
// Empty is true from creation until the list has been read from the tagged stream or JSON.
class TCoverEventList : public TUndoList {
  UNDO_CLASS(TCoverEventList, TUndoList)
public:
  // The farm's bound for lists of its items (FarmListBound).
  TReadBound GetReadBound() const override;
  explicit TCoverEventList(TUndoObject* AParent);

  TCoverEvent* GetEvent(int AIndex) const;
  TCoverEvent* GetByDate(int ADay) const;
  TCoverEvent* FindOrCreateOn(int ADay);
  bool GetAnyOn(int ADay) const { return GetByDate(ADay) != nullptr; }
  bool GetAnyByMonth(int ACode, int APart) const;
  bool GetAnyByEndMonth(int ACode, int APart) const;
  bool GetCanEditGrowth(int ACode, int APart) const;
  bool AnyInDisplay() const;
  int MostRecentDate() const;
  int GetMostRecentDateBefore(int ADay) const;
  int GetMostRecentDateBefore1(int ADay) const;
  // The latest event day before ADay that is not before the run's first day; else the day before the run's first.
  int GetPreviousDate(int ADay) const;
  void DeleteOn(int ADay, const TCoverEvent* AExcept);
  void DeleteOn1(int ADay, uint8_t ASource);
  void DeleteByDate(int ADay);
  // Deletes every event of ANew, then moves every event of AOld to ANew; nothing when the two are equal.
  void ChangeDate(int AOld, int ANew);
  void ClearExceptInitial();
  void MoveYear(int AYears);
  void SortByDate();
  bool GetEmpty() const { return FEmpty; }

  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  TCalendar* Cal() const;

  bool FEmpty = true;
};

// Whether a day lies in part APart of month ACode (part 0: any day of the month).
bool DayInSubMonth(int ADay, int ACode, int APart);
// The rule of the planning grid shared by the cover logs and the event list: growth of a sub-month may be edited only
// where no dated record lies in it, in a later part of its month, or anywhere in the next month. AAnyByMonth answers
// whether a record lies in a month code's part.
bool CanEditGrowthBy(const std::function<bool(int ACode, int APart)>& AAnyByMonth, int ACode, int APart);
