#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/persist/json_object.h"
#include "common/persist/owner_lookup.h"
#include "model/periods/period_set.h"

class TCalendar;
class TCalendarSource;
class TDenomSource;
class TMemoryStream;
class TPeriod;
class TPeriodList;
class TPeriodSets;
class TUndoObject;

// The creation operation of a list class: a new empty list of the given owner.
using TPeriodListClass = std::unique_ptr<TPeriodList> (*)(TUndoObject* AOwner);
// The owner's fill handler; it receives the list to fill (its owner is the list's Parent, its unit its UnitIndex).
using TPeriodFillEvent = std::function<void(TPeriodList& AList)>;

// An owning, ordered partition of a span of time into periods, filled on demand by its owner's handler and then kept
// until touched. States: stale (the start, and after Touch), filling (Running: Touch is ignored and RunIfNeeded returns
// at once) and intact. A handler that raises leaves the list stale and not running; the exception reaches the reader.
//
// The handler must leave the list complete: clear it, add periods in date order without overlaps (both dates, or
// start dates followed by UpdatePeriodLengths), fill their results and call RefreshSets last. Month sets are freed by
// every RefreshSets: keep no pointers to them across a fill.
//
// The calendar (RefreshSets, UpdatePeriodLengths, WriteJSON) is that of the nearest TCalendarSource with one on the
// owner chain, else (not for UpdatePeriodLengths) the farm set's; without one they raise std::logic_error.
// Denominators come from the owner as a TDenomSource; any other owner, or none, raises std::logic_error.
class TPeriodList : public TJSONObject {
public:
  explicit TPeriodList(TUndoObject* AParent, TPeriodSetClass ASetClass = TPeriodSet::ClassOf<TPeriodSet>());
  ~TPeriodList() override;
  TPeriodList(const TPeriodList&) = delete;
  TPeriodList& operator=(const TPeriodList&) = delete;

  template <class T>
  static constexpr TPeriodListClass ClassOf() {
    return [](TUndoObject* AOwner) -> std::unique_ptr<TPeriodList> { return std::make_unique<T>(AOwner); };
  }

  TUndoObject* GetParent() const { return FParent; }
  const TPeriodFillEvent& GetOnFill() const { return FOnFill; }
  void SetOnFill(TPeriodFillEvent AEvent) { FOnFill = std::move(AEvent); }
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }
  bool GetRunning() const { return FRunning; }
  int GetOffsetYears() const { return FOffsetYears; }
  void SetOffsetYears(int AValue) { FOffsetYears = AValue; }
  TUndoObject* GetFarm() const { return FFarm; }
  void SetFarm(TUndoObject* AValue) { FFarm = AValue; }
  int GetUnitIndex() const { return FUnitIndex; }
  void SetUnitIndex(int AValue) { FUnitIndex = AValue; }

  // The sets, without filling the list (typed lists fill first).
  TPeriodSet& GetAll() const {
    SettleSets();
    return *FAll;
  }
  TPeriodSet& GetDisplay() const {
    SettleSets();
    return *FDisplay;
  }
  TPeriodSets& GetMonthsByCode() const {
    SettleSets();
    return *FMonthsByCode;
  }

  // Appends a period made for this list (its Parent must be this list); returns its position.
  int Add(std::unique_ptr<TPeriod> APeriod);
  // Inserts directly after AAfter; nothing (the new period is freed) when AAfter is not in the list.
  void AddAfter(const TPeriod* AAfter, std::unique_ptr<TPeriod> APeriod);
  // std::out_of_range outside 0 to Count − 1. Inline: the fills and the pasture steps read periods by position.
  TPeriod* GetItem(int AIndex) const {
    if (AIndex < 0 || AIndex >= GetCount()) [[unlikely]]
      IndexOutOfRange();
    return FList[static_cast<size_t>(AIndex)].get();
  }
  int GetCount() const { return static_cast<int>(FList.size()); }
  int IndexOf(const TPeriod* APeriod) const;
  // Frees every period; the sets are emptied (not rebuilt) until the next RefreshSets.
  void Clear();
  // Empties the list as Clear does, but moves its periods (whole) to the end of APeriods instead of freeing them, the
  // list's last period first: a list filled again and again can make its next periods in their storage.
  void MovePeriodsTo(std::vector<std::unique_ptr<TPeriod>>& APeriods);
  // Puts APeriod (made for this list) in the place of the period at AIndex, which is freed; as after Clear, the sets
  // are emptied until the next RefreshSets.
  void Replace(int AIndex, std::unique_ptr<TPeriod> APeriod);

  // Fill on demand.
  virtual void RunIfNeeded();
  // Names the list's latest fill through RunIfNeeded: every such fill takes a new value, which no other fill of any
  // list of the process takes (0 before the first).
  std::uint64_t GetFillStamp() const { return FFillStamp; }
  void ForceRun(bool AAlways);
  void Touch();
  // Asked by a fill handler that cannot fill the list now: the list stays stale when the handler returns, so the next
  // read fills it.
  void LeaveStale() { FLeaveStale = true; }

  void RefreshSets();
  // RefreshSets as of now, made when the sets are next read or the list next changes: a fill that makes the list
  // again and again before anything reads its sets builds them once. The periods' dates must stay as they are
  // meanwhile, and the calendar too.
  void RefreshSetsWhenRead() { FSetsPending = true; }
  void UpdatePeriodLengths();
  void SortByDate();
  // Frees the periods of exactly 0 days (and drops them from the sets).
  void RemoveEmpties();

  // The period holding the whole day of ADate, or null.
  TPeriod* GetByDate(double ADate) const;
  // The first period starting (ending) exactly on ADate; a time of day never matches.
  TPeriod* GetByStartDate(double ADate) const;
  TPeriod* GetByEndDate(double ADate) const;
  bool GetDateInRange(double ADate) const;

  float GetDenom(char ACode, int ADate1, int ADate2);

  // The year, month and day of month of a day number, as DecodeDate gives them. A list dates its periods mostly in
  // order and several to a month: the month decoded last is held and answers every day inside it. A day number
  // always falls in the same month, so nothing makes the held month stale.
  void DecodeDay(int32_t ADayNumber, int& AYear, int& AMonth, int& ADay) const;

  // "Tag": null for an empty list; otherwise an array of the display months' sets (code "M") or of the periods'
  // days (code "D"), or an empty array for any other code.
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

  // The calendar of the owner's farm, else of the farm set; std::logic_error when there is none.
  TCalendar& FindCal() const;

protected:
  TPeriodFillEvent FOnFill;
  int FOffsetYears = 0;
  TUndoObject* FFarm = nullptr;
  int FUnitIndex = -1;
  bool FIntact = false;
  bool FRunning = false;
  bool FLeaveStale = false;
  int FLastPeriod = -1;  // search cursor for the typed lists' matching

private:
  std::uint64_t FFillStamp = 0;
  [[noreturn]] static void IndexOutOfRange();
  TCalendar* FarmCal() const;
  void DropFromSets(const TPeriod* APeriod);
  // Empties the sets, which would otherwise point at periods that are gone or moved until the next RefreshSets.
  void EmptySets();
  // Makes the sets a RefreshSetsWhenRead put off.
  void SettleSets() const {
    if (FSetsPending) [[unlikely]]
      const_cast<TPeriodList*>(this)->RefreshSets();
  }

  std::vector<std::unique_ptr<TPeriod>> FList;
  TUndoObject* FParent;
  // The owner as the source of denominators, found on the first question (every per-area or per-head value asks).
  TDenomSource* FDenomSource = nullptr;
  // The nearest calendar source on the owner chain, asked for the calendar at every refresh of the sets.
  TOwnerLookup<const TCalendarSource> FCalendarSource;
  std::unique_ptr<TPeriodSet> FAll;
  std::unique_ptr<TPeriodSets> FMonthsByCode;
  std::unique_ptr<TPeriodSet> FDisplay;
  bool FSetsPending = false;  // a RefreshSets put off
  // The month DecodeDay decoded last: its first and last day numbers (none before the first decoding), year and month.
  mutable int32_t FDecodedFirst = 1;
  mutable int32_t FDecodedLast = 0;
  mutable int FDecodedYear = 0;
  mutable int FDecodedMonth = 0;
};
