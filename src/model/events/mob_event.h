#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/unmade_child.h"
#include "model/calendar/month_era.h"
#include "model/core/farm_object.h"
#include "model/core/lifetime_id.h"
#include "model/events/mob_event_type.h"
#include "model/stock/hist.h"

class TCRSEvent;
class TEventList;
class TImportEventID;
class TMobOwnerQuery;
class TRemoteMob;
class TUndoString;
enum TEventSource : uint8_t;

// What a mob's run records about one age group at an event: the live-weight distributions before and after it (whole
// animals) and their means (kg). Part of its event, the distributions part of it, as a run writes them for every
// event; never stored. A run records the stock as it stands; the change step that makes the animals whole (and the
// rounding of the copy's carry into the mean) is taken on the first read: the runs of a cluster's passes record every
// event again, and only the last pass's records are ever read. Likewise an after that is the before (an event that
// leaves the stock as it found it) is copied from it only when read, or when the before is recorded anew.
class TMobSubEvent {
public:
  TMobSubEvent();
  ~TMobSubEvent();
  TMobSubEvent(const TMobSubEvent&) = delete;
  TMobSubEvent& operator=(const TMobSubEvent&) = delete;

  // The before is handed out for writing too: an after that is the before is copied from it first.
  THist& GetHistPre() const {
    Post();
    return Settled(Pre());
  }
  THist& GetHistPost() const { return Settled(Post()); }
  float GetMeanPre() const {
    Settled(Pre());
    return Pre().Mean;
  }
  float GetMeanPost() const {
    Settled(Post());
    return Post().Mean;
  }
  void SetMeanPre(float AValue) {
    Post();
    Settled(Pre());
    Pre().Mean = AValue;
  }
  void SetMeanPost(float AValue) {
    Settled(Post());
    Post().Mean = AValue;
  }
  // Records AStock (as THist::Assign copies it) with the mean AMean as the distribution before (after) the event.
  // With ACarryIntoMean, a carry of the copy of more than half a bin either way adds (takes) 1 kg to (from) the
  // mean; the copy's carry becomes 0 either way.
  void RecordPre(const THist& AStock, float AMean, bool ACarryIntoMean);
  void RecordPost(const THist& AStock, float AMean, bool ACarryIntoMean);
  // The distribution and mean after become those before, as they stand.
  void PostAsPre() { FPostIsPre = true; }

private:
  struct TRecord {
    THist Hist{true};  // discrete
    float Mean = 0;
    bool Pending = false;  // the change step not taken yet
    bool CarryIntoMean = false;
  };
  static void Record(TRecord& ARecord, const THist& AStock, float AMean, bool ACarryIntoMean);
  static THist& Settled(TRecord& ARecord);
  TRecord& Pre() const { return FRecords[FPre]; }
  // The after, copied from the before first when it is the before.
  TRecord& Post() const;

  // Two records, the before's and the after's by index: an after that is the before keeps the before's record, which
  // a new before leaves to it by taking the other.
  mutable TRecord FRecords[2];
  // Bytes, not ints: every event holds two sub-events, and the three share the room after the records.
  mutable uint8_t FPre = 0;
  mutable uint8_t FPost = 1;
  mutable bool FPostIsPre = false;
};

// The mean weight of two groups merged into one, AHeadA head of AWeightA kg and AHeadB of AWeightB kg, weighted by
// head: B's weight where A's group weighs nothing; none where B's does, and A's weight stands as it is.
std::optional<float> MergedMeanWeight(double AHeadA, double AWeightA, double AHeadB, double AWeightB);

// The next run-time identity of a stock event: a counter from 1 for the whole program, never stored.
int32_t NextEventUID();

// The base of every dated stock event of a mob. The event's list (TEventList, its parent) owns it; the mob that owns
// the list answers the mob questions (TMobOwnerQuery). Holds the date (a day number), the planned/actual and null,
// system and permanent flags, the comment, a manual order among events of one day, the outside identifiers (PAMID,
// the Cashmanager RURAL record, the import identity) and the lifetime stamp.
//
// Children (index, name, tagged id): 0 Name 0, 1 EventDate 1, 2 Actual 2, 3 IsNull 3, 4 System 4, 5 UIDNotUsed 5
// (not in JSON), 6 PAMID 6, 7 CRS 7, 8 Permanent 8, 9 Comment 9, 10 SortIndex 10, 11 ImportSource 11,
// 12 LifetimeID 312. A subclass's children follow from index 13 with tags from 12 (its tag is its index less one).
// Actual and UIDNotUsed have no parent: their changes do not climb; the run-time UID is no child at all, and the
// snapshot, purge and undo walks take it along.
//
// Legacy head (every event class writes it first): a 4-byte 0 (read above version 6302), Name, EventDate (8 bytes;
// above 6117, else a day and a month byte), System, PAMID (above 6380, else a 4-byte integer), Comment (above 5602),
// SortIndex (above 6388), Permanent (above 6389), the CRS record (above 6405), Actual (above 6503), the import
// identity (above 7001), IsNull (above 7008). The 6.3.71 layout writes PAMID as a 4-byte 0 and stops after Comment;
// the 6.4.5 layout leaves the CRS record out.
//
// JSON: {"EventType": <name>, "Content": {<the children>}}; the list's opening event is named "Initial".
//
// A plan's run makes a mob's month openings and closings in their thousands, and they never set the outside
// identifiers, the comment, the manual order or the permanent flag: those children (UIDNotUsed, PAMID, CRS,
// Permanent, Comment, SortIndex, ImportSource) are unmade slots until something changes one or asks for it as a child
// (the getters of their objects do), and read and write as made children at their first values meanwhile.
class TMobEvent : public TUnmadeFormOwner<TFarmObject> {
  UNDO_CLASS(TMobEvent, TFarmObject)
public:
  explicit TMobEvent(TUndoObject* AParent);
  ~TMobEvent() override;

  // What a concrete event answers.
  virtual bool GetAny() const = 0;
  std::string GetCaption() const override = 0;
  virtual std::string GetDescription() const = 0;
  virtual bool GetEmpty() const { return false; }
  virtual TMobEventType GetEventType() const = 0;
  virtual int GetZUZCode() const { return 0; }
  virtual std::string GetShortCaption() const { return GetCaption(); }
  virtual int GetSortOrder() const = 0;
  // Moves the event: a new UID when the date changes from one that was set; a null event moved past TempDate is
  // live again, with status esReinstated.
  virtual void SetEventDate(double AValue);
  // Whether the event has a merge operation (acquisitions and disposals).
  virtual bool GetHasMerge() const { return false; }
  // Same exact date and type, and a class that merges.
  virtual bool CanMerge(const TMobEvent& AOther) const;
  virtual void MergeWith(const TMobEvent& AOther);
  // The transfer's reference to the other mob (source or destination); none for other events.
  virtual TRemoteMob* GetRemote() const { return nullptr; }
  // Called when the tagged or JSON form has been read into the event.
  virtual void EndStoredRead() {}
  // Told before the event, or its mob, is deleted: a transfer lets go of its counterpart.
  virtual void AboutToBeDeleted() {}
  // Whether the event belongs to a mating cycle (shown in every display range).
  virtual bool GetIsMatingEvent() const { return false; }

  TEventList* GetList() const;
  // The mob owning the event's list; none outside a mob.
  TMobOwnerQuery* GetMob() const;

  // Inline: a run asks every event its date and day at every step.
  double GetEventDate() const { return FEventDate.GetValue(); }
  int GetDateInt() const {
    const double date = std::trunc(GetEventDate());
    // A damaged date (not a number, or beyond any calendar) counts as day 0.
    return date > -2147483648.0 && date < 2147483648.0 ? static_cast<int>(date) : 0;
  }
  int GetMonthCode() const;
  int GetSubCode() const;
  // The month code and the part of the month (1-3) together: a date of a whole day is decoded once for both.
  int GetMonthAndSubCode(int& ASub) const;
  int GetEventDay() const;
  int GetEventMonth() const;
  int GetEventHalfMonth() const;
  int GetNearestHalfMonth() const;
  TMonthEra GetEra() const;
  bool GetIsFuture() const;
  bool GetIsPast() const;
  bool GetPrior() const;
  double GetEventDateOffset(bool AIsOffset) const;
  std::string DateAsString() const;
  std::string DateYearAsString() const;
  std::string YearAsString() const;
  void SetDayAndMonth(int ADay, int AMonth);
  void EnsureDateIsWithinCurrentYear();

  bool GetActual() const;
  // A changed value marks the farm unsaved.
  void SetActual(bool AValue);
  void UpdateActualFlag();
  bool GetIsNull() const;
  void SetIsNull(bool AValue);
  bool GetPermanent() const;
  void SetPermanent(bool AValue);
  bool GetSystem() const;
  void SetSystem(bool AValue);
  // An unmade manual order reads 0, as a made one does at first; every sort reads it of every event.
  int32_t GetSortIndex() const { return FRare && FRare->SortIndex ? FRare->SortIndex->GetValue() : 0; }
  void SetSortIndex(int32_t AValue);
  std::string GetPAMID() const;
  void SetPAMID(std::string_view AValue);
  int32_t GetUID() const { return FUID.GetValue(); }
  void SetUID(int32_t AValue);
  std::string GetComment() const;
  void SetComment(std::string_view AValue);
  bool GetIsCurrent() const;
  void SetIsCurrent(bool AValue);
  int GetSortOrder1() const;
  bool GetCanSortBack() const;
  bool GetCanSortFwd() const;
  bool GetCRSUpdateable() const;
  bool GetFarmIQUpdateable() const;
  bool GetKestraneUpdateable() const;
  std::string GetDatedCaption() const;
  std::string GetDatedShortCaption() const;
  std::string GetDatedCaptionWithMob() const;
  std::string GetCommentText() const;

  // The Cashmanager RURAL record and the import identity, made for the caller when they are not.
  TCRSEvent& GetCRS() const;
  TImportEventID& GetEventSource() const;
  // Whether the Cashmanager RURAL record holds an event, and the import identity's source, read without making them.
  bool GetHasCRS() const;
  TEventSource GetImportSource() const;
  TLifetimeID& GetLifetimeID() const { return const_cast<TLifetimeID&>(FLifetimeID); }
  TUndoDate& GetEventDateLeaf() const { return const_cast<TUndoDate&>(FEventDate); }
  TMobSubEvent& GetMain() const { return FMain; }
  TMobSubEvent& GetLamb() const { return FLamb; }

  bool CanDelete1 = true;
  bool CanEdit = true;
  bool Marked = false;
  bool Processed = false;
  bool Temporary = false;
  int32_t SortTemp = 0;
  uint8_t TempByte = 0;
  double TempDate = 0;

  char GetCode() const override { return 'T'; }
  bool GetCanDelete() const override;
  int GetChildCount() const override { return 13; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  // Reads the rest of a JSON element whose "EventType" the list has read: the "Content" object into the event, up to
  // the element's closing brace. Returns the delimiter as ReadJSON does.
  char ReadJSONElement(TMemoryStream& AStream);
  // Passes over the rest of such an element without reading it.
  static char SkipJSONElement(TMemoryStream& AStream);
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;

protected:
  const TUnmadeForm* UnmadeForm(int AIndex) const override;

private:
  static char ReadJSONElementInto(TMemoryStream& AStream, TMobEvent* AEvent);
  TUndoString& PAMIDLeaf() const;
  TUndoString& CommentLeaf() const;
  TUndoBoolean& PermanentLeaf() const;
  TUndoInteger& SortIndexLeaf() const;
  TUndoInteger& UIDNotUsedLeaf() const;

  // The unmade slots, each unmade until used, held in one block that the first of them to be made makes: the run's
  // month events, most of a plan's events, make none, and carry one pointer for all seven.
  struct TRareLeaves {
    std::unique_ptr<TUndoString> Comment;
    std::unique_ptr<TUndoBoolean> Permanent;
    std::unique_ptr<TUndoInteger> UIDNotUsed;  // no parent
    std::unique_ptr<TUndoString> PAMID;
    std::unique_ptr<TCRSEvent> CRS;
    std::unique_ptr<TUndoInteger> SortIndex;
    std::unique_ptr<TImportEventID> EventSource;
  };
  // The block for reading: an event without one reads a block of unmade slots that no event writes.
  const TRareLeaves& Rare() const;
  // The block for making a slot in, made when there is none.
  TRareLeaves& MadeRare() const;

  TUndoDate FEventDate{this};
  TUndoBoolean FActual{nullptr};  // no parent
  TUndoBoolean FIsNull{this};
  TUndoBoolean FSystem{this};
  TUndoInteger FUID{nullptr};  // no parent, not a child
  mutable std::unique_ptr<TRareLeaves> FRare;  // made with the first slot made
  TLifetimeID FLifetimeID{this};
  // The month code and part that GetMonthAndSubCode last worked out, and the date they are of: every refresh of the
  // sets asks them of every event, and a date not the same (or not a number) works them out again.
  mutable double FCodedDate = std::numeric_limits<double>::quiet_NaN();
  mutable int FCodedMonth = 0;
  mutable int FCodedSub = 0;
  mutable TMobSubEvent FMain;
  mutable TMobSubEvent FLamb;
};
