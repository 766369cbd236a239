#pragma once

#include <vector>

#include "common/persist/undo_class.h"

class TEventList;
class TMobEvent;

// A view over some of one mob's events, in event order: those of a month (sub-code 0) or of a third of it (sub-codes
// 1-3: days 1-10, 11-20, 21 to the month's end), or the run or display range of the list's own sets (code 0). Holds
// references only, valid until the list next refreshes its sets; the dates are its first and last day, both
// included.
class TEventSet {
public:
  TEventSet(TEventList* AParent, int ACode, int ASubCode, double AStartDate, double AEndDate);
  TEventSet(const TEventSet&) = delete;
  TEventSet& operator=(const TEventSet&) = delete;

  int GetCode() const { return FCode; }
  int GetSubCode() const { return FSubCode; }
  TEventList* GetParent() const { return FParent; }
  void SetParent(TEventList* AParent) { FParent = AParent; }
  double GetStartDate() const { return FStartDate; }
  double GetEndDate() const { return FEndDate; }
  void SetDates(double AStartDate, double AEndDate);

  void AddPointer(TMobEvent* AEvent) { FEvents.push_back(AEvent); }
  void Clear() { FEvents.clear(); }
  TMobEvent* GetEvent(int AIndex) const { return FEvents.at(static_cast<size_t>(AIndex)); }
  int IndexOf(const TMobEvent* AEvent) const;
  int GetCount() const { return static_cast<int>(FEvents.size()); }
  bool GetAny() const { return !FEvents.empty(); }
  const std::vector<TMobEvent*>& GetEvents() const { return FEvents; }
  // Whole days from the first to the last, both included.
  int GetDays() const;
  // The whole day halfway between the first and the last.
  double GetMidDate() const;
  // Adds an event of AClass through the parent list, dated at MidDate, and refreshes the parent's sets.
  TMobEvent* AddEvent(TUndoClass AClass);
  void SortByDate();

private:
  TEventList* FParent;
  int FCode;
  int FSubCode;
  double FStartDate;
  double FEndDate;
  std::vector<TMobEvent*> FEvents;
};
