#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mob_event.h"

class TBirthSpread;
class TMatingDayList;
class TSubmission;
class TUndoBoolean;
class TUndoInteger;

// A dairy mating: the cows mated with one calving spread and one submission pattern (the default pattern at
// creation). Kept in the mating histories of stock-in events, not in event lists. Type 19, sort order 20.
//
// Children after the event's 13 (index, tag): NumMated 13/12, OnceADay 14/13, Spread 15/14, Submission 16/15. Legacy
// record after the event head: NumMated and Spread (above version 6316; older files hold 21 bytes there), Submission
// (above 6318). OnceADay is kept only in the tagged and JSON forms.
class TDairyMating : public TMobEvent {
  UNDO_CLASS(TDairyMating, TMobEvent)
public:
  explicit TDairyMating(TUndoObject* AParent);
  ~TDairyMating() override;

  int32_t GetNumMated() const;
  void SetNumMated(int32_t AValue);
  bool GetOnceADay() const;
  void SetOnceADay(bool AValue);
  TBirthSpread& GetSpread() const { return *FSpread; }
  TSubmission& GetSubmission() const { return *FSubmission; }
  int32_t MobCount = 0;
  // The mating's parent is a mating history.
  bool GetHistorical() const;
  // The date of the stock-in event that owns the history; else the run's last day.
  double GetMaxDate() const;
  double GetMinDate() const;
  std::string GetMaxDateAsString() const;
  // Expands the mating for AN cows into conception days (earliest first), each with its submission days.
  void FillMatingDays(int32_t AN, TMatingDayList& ADays) const;

  bool GetAny() const override { return true; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Mating"; }
  TMobEventType GetEventType() const override { return etMate2; }
  int GetSortOrder() const override { return 20; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoInteger> FNumMated;
  std::unique_ptr<TUndoBoolean> FOnceADay;
  std::unique_ptr<TBirthSpread> FSpread;
  std::unique_ptr<TSubmission> FSubmission;
};
