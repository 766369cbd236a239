#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/persist/owner_lookup.h"
#include "common/persist/undo_class.h"
#include "model/links/import_event_id.h"
#include "model/core/farm_list.h"
#include "model/events/mob_event_type.h"

class TAcquire;
class TDeath;
class TEventSet;
class TEventSets;
class TMobEvent;
class TMobOwnerQuery;
class TOldPurchase;
class TOldSale;
class TOldShear;
class TPurchase;
class TTail3;
class TTransferOut;

// A mob's stock events: their owner (items of TMobEvent classes, the mob as parent), their factory by stored type
// code, the opening event Initial (a purchase with source psInitial at the run's first day, owned apart from the
// items), the event selected in the editors, and the sets that show the events in event order by month, third of a
// month, run range and display range. The sets hold references only: an operation that adds, removes or re-dates
// events leaves them for its caller to refresh unless it says it refreshes them. Nothing keeps a freed event: the
// current event and the sets are cleared before events are freed.
//
// An event is stored unless it is temporary, dated before the run, or (in the 6.3.71 layout, which has no null flag)
// null, a wean-in from a mob of the farm set or a loss, find, birth or adjustment. Legacy form: a 4-byte count, each stored event as its type byte
// and its record, then the opening event's record. Tagged form: the count as a compact integer, each stored event as
// its type byte and tagged form, then the opening event's. JSON: an array whose first element is the opening event
// (event type "Initial"). A legacy record whose type the factory does not make raises TReadError naming the type; the
// tagged reader skips it by its size, the JSON reader skips the element. Every read ends with the clean-up: events
// with an impossible date, old scans, null events and events that hold nothing and came from no outside record are
// removed, dates are moved into the run by whole years, the sets are refreshed.
class TEventList : public TFarmList {
  UNDO_CLASS(TEventList, TFarmList)
public:
  // Called before the opening event's number changes, with the allow flag true on entry.
  using TInitialNumberChangingEvent = std::function<void(TAcquire* ASender, bool& AAllow)>;

  explicit TEventList(TUndoObject* AParent);
  ~TEventList() override;

  // The factory: the class that makes events of a stored type code. Every event class that files hold registers
  // itself here.
  static void RegisterEventClass(int AType, TUndoClass AClass);
  static TUndoClass GetEventClass(int AType);

  TMobOwnerQuery* GetMob() const;
  TPurchase& GetInitialEvent() const { return *FInitial; }
  void SetOnInitialNumberChanging(TInitialNumberChangingEvent AEvent) { FOnInitialNumberChanging = std::move(AEvent); }
  TMobEvent* GetCurrentEvent() const { return FCurrentEvent; }
  void SetCurrentEvent(TMobEvent* AEvent) { FCurrentEvent = AEvent; }
  TEventSet& GetAll() const { return *FAll; }
  TEventSet& GetDisplay() const { return *FDisplay; }
  TEventSet& GetDisplaySoFar() const { return *FDisplaySoFar; }
  TEventSets& GetMonthsByCode() const { return *FMonthsByCode; }
  // The run-time UIDs of the month's generated opening (1 whole month, 2 day 11, 3 day 21) and closing events (1 day
  // 10, 2 day 20, 3 the month's end), by month code; 0 for one never set. Never stored. A part outside 1-3 raises
  // std::out_of_range.
  int32_t GetMonthInitialUID(int APart, int AMonthCode) const { return GetMonthUID(false, APart, AMonthCode); }
  int32_t GetMonthFinalUID(int APart, int AMonthCode) const { return GetMonthUID(true, APart, AMonthCode); }
  void SetMonthInitialUID(int APart, int AMonthCode, int32_t AUID) { SetMonthUID(false, APart, AMonthCode, AUID); }
  void SetMonthFinalUID(int APart, int AMonthCode, int32_t AUID) { SetMonthUID(true, APart, AMonthCode, AUID); }

  TMobEvent* GetEvent(int AIndex) const;
  // Adds an event of the class (dated 0) and announces the change.
  TMobEvent* AddEvent(TUndoClass AClass);
  // The factory: an event of the class registered for the code, or none.
  TMobEvent* AddByType(int AType);
  void DeleteItem(int AIndex) override;
  // The set of a month code and sub-code, made when missing.
  TEventSet* GetMonthByCode(int ACode, int ASubCode) const;
  void RefreshSets();
  // Whether an event is written with the list.
  bool GetIncluded(const TMobEvent& AEvent) const;
  // Event order: date, sort index, class order (1000 for events from an outside record), UID.
  static int CompareEvents(const TMobEvent* A, const TMobEvent* B);
  static void SortEvents(std::vector<TMobEvent*>& AEvents);

  // Finders: the first match in list order, or none.
  TMobEvent* FindByUID(int32_t AUID) const;
  TMobEvent* FindByCRSID(std::string_view AID, int AType) const;
  TMobEvent* FindByPAMID(std::string_view AID, int AType, int ACode) const;
  TMobEvent* FindBySourceID(std::string_view AID) const;
  TMobEvent* FindBySource(int AType, TEventSource ASource, std::string_view AID, int AQuantity) const;
  TMobEvent* FindEventOn(int AType, double ADate) const;
  // The source mob of the wean-in nearest the date within fewer than 180 whole days (the first of equals).
  TUndoObject* FindParentMob(double ADate) const;
  // The tailing (TTail3) nearest the date within fewer than 180 whole days (the first of equals).
  TTail3* FindTailing(double ADate) const;
  // The live weaning-loss death of the mating whose weaning is on the day (the date rounded).
  TDeath* FindWeanDeath(double ADate) const;
  // A disposal made here gets a random rule; a works sale goes to works, by weight unless the mob is mixed-age.
  TMobEvent* FindOrCreateBySource(int AType, TEventSource ASource, std::string_view AID, int AQuantity,
                                  bool AIsWorks);

  int BuyEventCount() const;
  // A live wean-in dated on the day or up to two days before.
  bool JustWeaned(double ADate) const;
  // As the event set's, over the items in list order.
  std::string WeaningDatesAfter(double ADate) const;

  // System events. UpdateSystemEvents makes again the events the program derives, all temporary (never written)
  // and found again on the next update by the UIDs recorded in the month series and on the matings: the openings of
  // every run month on days 1, 11 and 21 and its closings on days 10, 20 and the last day; for every apparent mating
  // its mate, scan, birth and tailing events, its tailing and weaning-loss deaths and the transfers of its weaned
  // female and male young (the female one into the list of the mob the dams are in at weaning). In a long-term run of
  // a mixed-age mob every mating counts, its dates placed in the run year. Whatever it does not reach is removed; the
  // sets are refreshed, and the mob's enterprise updates its mating tallies in between.
  void UpdateSystemEvents();
  // Long-term plans: adds one sale at the run's end, keeping the mob's final number and selling the rest, when
  // another mob of the list weans its females into this one and depends on it, unless a loop breaker is there
  // already; so that mating numbers can settle. The sale is an ordinary stored event. The farm's change notices are
  // suspended meanwhile and restored whatever happens.
  void UpdateLoopBreaker();
  void UnmarkAll();
  // A live sale after the day that sells all.
  bool HasLoopBreakerSince(double ADate) const;
  // Removes the user's own weaning transfers of the day: transfers out of the female or male young that are not
  // temporary; refreshes the sets when it removed any.
  void DeleteWeaningsOn(int ADay);

  void DeleteNullEvents();
  void DeleteByType(int AType);
  void DeleteByPAMID(std::string_view AID);
  // Removes the wean-ins whose source is a mob of the farm set (its weaning transfer makes them again).
  void DeleteRedundantWeanings();
  void RemoveStaticWeaning();
  // Removes every event but shearing, weighing, velvetting and management events.
  void ClearTransactions();
  // Removes the sales of no adults and the purchases of nothing dated exactly on the day.
  void DeleteEmptyEventsOn(double ADate);
  // Turns the rules of the live sales and transfers out up to the calendar's current month into plain numbers.
  void SimplifyPastEvents();
  // Adds a sale for each of the old record's above, below and random rules that holds anything (exceptions are not
  // carried over), with the rule's verb, amount and destination, at a half-month (1-24: odd ones on the 1st, even
  // ones on the 16th of month (h + 1) / 2), and refreshes the sets.
  void ConvertFixedSale(int AHalfMonth, const TOldSale& ASale);
  // Adds a purchase of the old record's head count and mean weight (when it holds anything; its transfer flag is
  // not carried over) at a half-month (1-24), and refreshes the sets.
  void ConvertFixedPurchase(int AHalfMonth, const TOldPurchase& APurchase);
  // Turns sales into transfers out and purchases into transfers in: all of them, or those to or from a transfer.
  void ConvertEvents(bool AAll);
  // The weaning transfer out of the female (male) young on the day.
  TTransferOut* FindWeanFemale(double ADate) const;
  TTransferOut* FindWeanMale(double ADate) const;
  // A transfer out dated exactly so whose rule drafts the earliest.
  TTransferOut* AutoDraftIfExists(double ADate) const;
  // Appends " Plan" to the farm names of the live transfers out that name one (a plan made from the actual farm).
  void AdjustPlanTransfers();
  // Adds a plain shearing for each of an old sheep mob's two fixed shearing records that exists, on its day and month
  // within the run's first twelve months.
  void ConvertOldShears(const TOldShear& AFirst, const TOldShear& ASecond);
  // Whether a live management event withholds the mob on a day (after its date, within its withholding days).
  bool WithholdOn(double ADate) const;
  // After the unit of that index was deleted: unit moves to it go to unit 0, those to a later unit one lower.
  void AdjustForUnitDeletion(int AUnit);
  // Moves the opening numbers into a wean-in (at the half-month when above 0) and empties the opening event.
  void ConvertInitialWeaning(int AStartCalHalfMonth);

  // The opening event and the live acquisitions by the factor; the disposals' rules by number, rounded halves to
  // even.
  void Scale(double AFactor);
  void MoveYear(int AYears);
  // Copies the template mob's events over the months added at the end of the run (a transfer out's destination mob
  // prefixed "??", to be found again as the mob that follows last year's) and then, at the start of the first new
  // month, moves every housed animal out of the shed.
  void Extend(int AMonths);

  void ClearWithoutUndo();
  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

private:
  // What the sets are built from: each event of the list, in list order, with its sort keys.
  struct TSetKey {
    const TMobEvent* Event;
    double Date;
    int32_t SortIndex;
    int SortOrder;
    int32_t UID;
    bool operator==(const TSetKey&) const = default;
  };
  std::vector<TSetKey> SetKeys() const;
  // What the sets depend on besides the events: the run's and the display's dates.
  struct TSetDates {
    double RunStart = 0, RunEnd = 0, DisplayStart = 0, DisplayEnd = 0;
    bool operator==(const TSetDates&) const = default;
  };
  TSetDates SetDates() const;
  // Whether the sets are those a refresh of the list's events would build: the last update left them built from
  // such events under the same dates, and nothing has refreshed or emptied them since. AKeysAre tells whether the
  // list's keys are those they were built from. A dairy mating, which is shown by whether it lies in the future,
  // always takes a refresh.
  bool SetsStandFor(bool AKeysAre) const;
  // Whether the list's events, in list order, have exactly the keys AKeys (as SetKeys would give them, read in place).
  bool KeysAre(const std::vector<TSetKey>& AKeys) const;
  // KeysAre for a list whose other events are known to have their keys: the list is as long as AKeys and the events
  // at the positions have theirs.
  bool KeysAreAt(const std::vector<TSetKey>& AKeys, const std::vector<int>& APositions) const;
  // Takes the run's month openings and closings again where the list holds them as an update leaves them: each
  // month's row of UIDs found in list order (a row's openings, then its closings, month after month), each event of
  // its part's class. Dates and marks them as the update's search by UID would, hands the positions of the list's
  // other events to AOthers, and tells in AKeysAsBuilt whether the month events' keys are then those the sets were
  // built from, at the same positions of a list as long. False, with nothing changed, when any is missing, out of
  // that order or of another class.
  bool RetakeMonthEvents(std::vector<int>& AOthers, bool& AKeysAsBuilt);
  // Removes the events still marked at the end of an update.
  void DeleteMarked();
  // Removes the events that the list still holds, one by one.
  void DeleteEvents(const std::vector<const TMobEvent*>& AEvents);
  // The event of the type nearest the date within fewer than 180 whole days (the first of equals); none when none is.
  TMobEvent* FindNearestOfType(int AType, double ADate) const;
  std::vector<const TMobEvent*> IncludedEvents() const;
  // Before events may be freed: no current event, empty sets, the mob's event views dropped.
  void ReleaseReferences();
  // Drops the mob's event views, which may hold events that are gone or moved; also while the mob's change notices
  // are suspended, when the change does not reach the mob.
  void TouchEventData() const;
  // After events may have been freed: a current event the list no longer holds is forgotten.
  void ForgetFreedCurrent();
  void DeleteWhere(const std::function<bool(const TMobEvent&)>& AMatch, bool AFirstOnly);
  // With AConvertTransfers (files older than 6128) the sales and purchases of transfers become transfers.
  void FinishRead(bool AConvertTransfers = false);

  std::unique_ptr<TPurchase> FInitial;
  TInitialNumberChangingEvent FOnInitialNumberChanging;
  TMobEvent* FCurrentEvent = nullptr;  // not owned
  std::unique_ptr<TEventSets> FMonthsByCode;
  std::unique_ptr<TEventSet> FAll;
  std::unique_ptr<TEventSet> FDisplay;
  std::unique_ptr<TEventSet> FDisplaySoFar;
  // The events and dates the last update of the generated events left the sets built from; cleared by any other
  // refresh or emptying of the sets.
  std::vector<TSetKey> FSetsBuiltFrom;
  TSetDates FSetsBuiltUnder;
  bool FSetsKnown = false;
  // One month's generated UIDs: the openings', then the closings', by part.
  struct TMonthUIDs {
    int Code = 0;
    int32_t UIDs[2][3] = {};
  };
  int32_t GetMonthUID(bool AFinal, int APart, int AMonthCode) const;
  void SetMonthUID(bool AFinal, int APart, int AMonthCode, int32_t AUID);
  // The month's row, added with every UID 0 (as a month never set reads) when missing; an update of the generated
  // events reads and writes a month's six UIDs through it, looking the month up once.
  TMonthUIDs& MonthUIDsOf(int AMonthCode);

  // In month-code order; a run walks its months in order, so a new month goes at the end.
  std::vector<TMonthUIDs> FMonthUIDs;
  TOwnerLookup<TMobOwnerQuery> FMob;
};
