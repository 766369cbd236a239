#include "model/events/mob_event.h"

#include <cmath>
#include <utility>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "common/persist/unmade_child.h"
#include "common/text/date_time_format.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_owner_query.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/stock/hist.h"

// A is tested first, so two weightless groups give B's weight and not an empty answer. For
// example, 10 head at 300 kg with 30 head at 340 kg give (3000 + 10200) / 40 = 330 kg.
std::optional<float> MergedMeanWeight(double AHeadA, double AWeightA, double AHeadB, double AWeightB) {
  if (AHeadA * AWeightA == 0) return static_cast<float>(AWeightB);
  if (AHeadB * AWeightB > 0) return static_cast<float>((AHeadA * AWeightA + AHeadB * AWeightB) / (AHeadA + AHeadB));
  return std::nullopt;
}

namespace {

int32_t gNextEventUID = 1;

// Indexed by the child index, so the order must match the cases in GetChild and UnmadeForm.
constexpr const char* kMobEventChildNames[13] = {"Name",      "EventDate", "Actual",     "IsNull",  "System",
                                                 "UIDNotUsed", "PAMID",    "CRS",        "Permanent", "Comment",
                                                 "SortIndex", "ImportSource", "LifetimeID"};

void PutJSONText(TMemoryStream& AStream, const std::string& AText) { AStream.WriteString(AText); }

// The unmade children's first values: an empty text, false, 0, a record and an identity as made.
const TUnmadeChild<TUndoString>& EmptyText() { return MadeAsNew<TUndoString>(); }
const TUnmadeChild<TUndoBoolean>& FalseFlag() { return MadeAsNew<TUndoBoolean>(); }
const TUnmadeChild<TUndoInteger>& ZeroInteger() { return MadeAsNew<TUndoInteger>(); }
const TUnmadeChild<TCRSEvent>& EmptyCRS() { return MadeAsNew<TCRSEvent>(); }
const TUnmadeChild<TImportEventID>& NewImportID() { return MadeAsNew<TImportEventID>(); }

}  // namespace

int32_t NextEventUID() { return gNextEventUID++; }

TMobSubEvent::TMobSubEvent() = default;

TMobSubEvent::~TMobSubEvent() = default;

// When the after is still only a reference to the before, the two indexes change places first.
// With FPre 0 and FPost 1 they become 1 and 0: the after now owns record 0, which holds the old
// before, and the new stock overwrites record 1. Nothing is copied, and a pending change step
// stays with its record.
void TMobSubEvent::RecordPre(const THist& AStock, float AMean, bool ACarryIntoMean) {
  if (FPostIsPre) {
    std::swap(FPre, FPost);
    FPostIsPre = false;
  }
  Record(Pre(), AStock, AMean, ACarryIntoMean);
}

void TMobSubEvent::RecordPost(const THist& AStock, float AMean, bool ACarryIntoMean) {
  // The flag must go, or the next Post() would copy the before over the stock recorded here.
  FPostIsPre = false;
  Record(FRecords[FPost], AStock, AMean, ACarryIntoMean);
}

// Every read or write of the after passes through here, so the delayed copy happens at most once
// for each PostAsPre.
TMobSubEvent::TRecord& TMobSubEvent::Post() const {
  TRecord& post = FRecords[FPost];
  if (FPostIsPre) {
    const TRecord& pre = Pre();
    post.Hist.CopyAsIs(pre.Hist);
    post.Mean = pre.Mean;
    post.CarryIntoMean = pre.CarryIntoMean;
    // The pending state travels with the copy. A before already settled hands over its rounded
    // mean and is not rounded again; an unsettled one leaves each record to settle on its own.
    post.Pending = pre.Pending;
    FPostIsPre = false;
  }
  return post;
}

// Cheap on purpose, since a run calls it for every event: the stock is copied as it is and the
// work is left to Settled.
void TMobSubEvent::Record(TRecord& ARecord, const THist& AStock, float AMean, bool ACarryIntoMean) {
  ARecord.Hist.CopyAsIs(AStock);
  ARecord.Mean = AMean;
  ARecord.CarryIntoMean = ACarryIntoMean;
  ARecord.Pending = true;
}

THist& TMobSubEvent::Settled(TRecord& ARecord) {
  // Without this test a second read would take the change step again.
  if (!ARecord.Pending) return ARecord.Hist;
  ARecord.Pending = false;
  THist& hist = ARecord.Hist;
  hist.TakeChangeStep();
  // The copy keeps whole bins only: a carried remainder of more than half a bin is rounded into the mean.
  if (ARecord.CarryIntoMean) {
    // With a mean of 42 kg, a carry of 0.6 gives 43 and a carry of -0.6 gives 41; exactly 0.5
    // leaves 42. The carry has to be read after the change step and before it is set to 0 below.
    if (hist.GetCarry() > 0.5f)
      ARecord.Mean += 1;
    else if (hist.GetCarry() < -0.5f)
      ARecord.Mean -= 1;
  }
  hist.SetCarry(0);
  return hist;
}


TMobEvent::TMobEvent(TUndoObject* AParent)
    : TUnmadeFormOwner(AParent) {
  FUID.SetValue(NextEventUID());
}

TMobEvent::~TMobEvent() = default;

// One empty block serves all events that have none of their own, which is why it is handed out
// const: a write to it would show up in every such event.
const TMobEvent::TRareLeaves& TMobEvent::Rare() const {
  static const TRareLeaves none;
  return FRare ? *FRare : none;
}

// Const because getters and child walks may need a slot made; making one does not change what the
// event reads as.
TMobEvent::TRareLeaves& TMobEvent::MadeRare() const {
  if (!FRare) FRare = std::make_unique<TRareLeaves>();
  return *FRare;
}

void TMobEvent::SetEventDate(double AValue) {
  const double old = FEventDate.GetValue();
  // A date of 0 counts as not yet set, so the first dating of a new event keeps the identity given
  // by the constructor.
  if (AValue != old && old != 0) FUID.SetValue(NextEventUID());
  FEventDate.SetValue(AValue);
  // The new date must be strictly later than TempDate. TempDate starts at 0, so unless it has been
  // set, any positive date revives a null event. Reviving also makes the import identity if there
  // was none, because the status is kept there.
  if (FIsNull.GetValue() && AValue > TempDate) {
    FIsNull.SetValue(false);
    GetEventSource().SetStatus(esReinstated);
  }
}

bool TMobEvent::CanMerge(const TMobEvent& AOther) const {
  // Dates are compared with their fraction, so two events on one day at different times do not
  // merge.
  return GetHasMerge() && GetEventDate() == AOther.GetEventDate() && GetEventType() == AOther.GetEventType();
}

// Reached only when a class has no merge of its own. A class that answers true from GetHasMerge
// must override this, or a merge that CanMerge allowed ends in the exception.
void TMobEvent::MergeWith(const TMobEvent& /*AOther*/) {
  throw std::logic_error("TMobEvent.MergeWith: " + std::string(GetClass().Name) + " does not merge");
}

TEventList* TMobEvent::GetList() const {
  TUndoObject* parent = GetParent();
  return parent && parent->InheritsFrom(TEventList::ClassInfo()) ? static_cast<TEventList*>(parent) : nullptr;
}

TMobOwnerQuery* TMobEvent::GetMob() const {
  const TEventList* list = GetList();
  return list ? list->GetMob() : nullptr;
}

// Uses the remembered code when it belongs to the present date but never stores one. The
// comparison with the date itself means no setter or undo has to clear the memory, and the initial
// not-a-number matches nothing.
int TMobEvent::GetMonthCode() const {
  if (GetEventDate() == FCodedDate) return FCodedMonth;
  return DayToMonthCode(GetDateInt());
}

int TMobEvent::GetSubCode() const {
  const int day = GetEventDay();
  return day <= 10 ? 1 : (day <= 20 ? 2 : 3);
}

// 25 March 2024 gives 202403 with part 3; the parts are days 1-10, 11-20 and 21 to the month's
// end.
int TMobEvent::GetMonthAndSubCode(int& ASub) const {
  const double date = GetEventDate();
  if (date != FCodedDate) {
    // Dates with a fraction or outside the integer range take the slower path, where GetDateInt
    // cuts off the fraction or falls back to day 0, so the code agrees with GetMonthCode.
    if (!(date > -2147483648.0 && date < 2147483648.0) || std::trunc(date) != date) {
      FCodedSub = GetSubCode();
      FCodedMonth = DayToMonthCode(GetDateInt());
    } else {
      int y = 0, m = 0, d = 0;
      DecodeDate(date, y, m, d);
      FCodedSub = d <= 10 ? 1 : (d <= 20 ? 2 : 3);
      FCodedMonth = y * 100 + m;
    }
    FCodedDate = date;
  }
  ASub = FCodedSub;
  return FCodedMonth;
}

int TMobEvent::GetEventDay() const {
  int y = 0, m = 0, d = 0;
  DecodeDate(GetEventDate(), y, m, d);
  return d;
}

int TMobEvent::GetEventMonth() const {
  int y = 0, m = 0, d = 0;
  DecodeDate(GetEventDate(), y, m, d);
  return m;
}

// Half-months run from 1 to 24: 15 March is 5 and 16 March is 6.
int TMobEvent::GetEventHalfMonth() const {
  return GetEventDay() <= 15 ? 2 * GetEventMonth() - 1 : 2 * GetEventMonth();
}

// Rounds to the closest half-month start: 5 March gives 5, 10 March gives 6 and 25 March gives 7.
int TMobEvent::GetNearestHalfMonth() const {
  const int day = GetEventDay();
  const int month = GetEventMonth();
  int result = 0;
  if (day <= 7) {
    result = 2 * month - 1;
  } else if (day <= 22) {
    result = 2 * month;
  } else {
    result = 2 * month + 1;
    // In the month just before the run's first month the next half-month would lie a year on.
    if (const TCalendar* cal = GetCal()) {
      const int start = cal->GetRun().GetStart1Month();
      // For a run starting in July, 25 June would give 13, the first half-month of the run; it is
      // held at 12. For a January start the month before is December, which is held at 24.
      if (month == (start == 1 ? 12 : start - 1)) result = 2 * month;
    }
  }
  // Late December gives 25, which wraps to 1 unless the step above has held it at 24.
  return result > 24 ? 1 : result;
}

TMonthEra TMobEvent::GetEra() const {
  const TCalendar* cal = GetCal();
  return cal ? cal->GetEraByCode(GetMonthCode()) : meNone;
}

// Compares whole months, so an event in the current month is neither future nor past. Without a
// calendar the current code is 0: an event with a positive month code then counts as future, and
// none counts as past.
bool TMobEvent::GetIsFuture() const {
  const TCalendar* cal = GetCal();
  return GetMonthCode() > (cal ? cal->GetCurrent1Code() : 0);
}

bool TMobEvent::GetIsPast() const {
  const TCalendar* cal = GetCal();
  const int current = cal ? cal->GetCurrent1Code() : 0;
  return current > 0 && GetMonthCode() < current;
}

bool TMobEvent::GetPrior() const {
  const TCalendar* cal = GetCal();
  return cal && GetEventDate() < cal->GetRun().GetStartDate();
}

double TMobEvent::GetEventDateOffset(bool AIsOffset) const {
  const TCalendar* cal = GetCal();
  if (!AIsOffset || !cal) return GetEventDate();
  // An offset of 2 years moves the date back 24 months; a negative offset moves it forward.
  return IncMonth(GetEventDate(), -12 * cal->GetOffsetYears());
}

std::string TMobEvent::DateAsString() const { return FormatDateTime("dd mmm", GetEventDate()); }

std::string TMobEvent::DateYearAsString() const { return FormatDateTime("dd mmm yy", GetEventDate()); }

std::string TMobEvent::YearAsString() const { return FormatDateTime("yy", GetEventDate()); }

// Places the day in the run's twelve months. With a run from July 2023, September falls in 2023
// and March in 2024. The day is limited to the month, so 31 April becomes the 30th. An impossible
// month or a lack of calendar leaves the date as it was.
void TMobEvent::SetDayAndMonth(int ADay, int AMonth) {
  const TCalendar* cal = GetCal();
  if (!cal || AMonth < 1 || AMonth > 12) return;
  const TMonthRange& run = cal->GetRun();
  const int year = run.GetStart1Year() + (AMonth < run.GetStart1Month() ? 1 : 0);
  const int day = std::min(std::max(ADay, 1), DaysInMonth(year, AMonth));
  SetEventDate(EncodeDate(year, AMonth, day));
}

// Keeps day and month and changes the year, leaving a date already in the run untouched. A date
// that is moved loses its time of day.
void TMobEvent::EnsureDateIsWithinCurrentYear() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthRange& run = cal->GetRun();
  if (run.GetDateInRange(GetEventDate())) return;
  int y = 0, m = 0, d = 0;
  DecodeDate(GetEventDate(), y, m, d);
  const bool leapDay = m == 2 && d == 29;
  int year = run.GetStart1Year();
  // 29 February is carried as the 28th, since the year tried first may not be a leap year. For a
  // run from July 2023, 29 February 2020 becomes 28 February 2023, lies before the start, moves on
  // to 2024 and is put back to the 29th there.
  double date = EncodeDate(year, m, leapDay ? 28 : d);
  if (date < run.GetStartDate()) {
    date = IncMonth(date, 12);
    ++year;
  }
  if (leapDay && IsLeapYear(year)) date = EncodeDate(year, 2, 29);
  SetEventDate(date);
}

bool TMobEvent::GetActual() const { return FActual.GetValue(); }

void TMobEvent::SetActual(bool AValue) {
  // Setting the same value again must not mark the farm unsaved.
  if (AValue == FActual.GetValue()) return;
  FActual.SetValue(AValue);
  // FActual has no parent to pass its change on to, so the farm is told directly.
  if (TFarmObject* farm = GetFarm())
    if (farm->InheritsFrom(TFarm::ClassInfo())) static_cast<TFarm*>(farm)->SetSaved(false);
}

// Only ever sets the flag: an event in another era, or without a calendar, keeps what it has.
void TMobEvent::UpdateActualFlag() {
  const TMonthEra era = GetEra();
  if (era == mePast || era == mePresent) SetActual(true);
}

bool TMobEvent::GetIsNull() const { return FIsNull.GetValue(); }

void TMobEvent::SetIsNull(bool AValue) { FIsNull.SetValue(AValue); }

bool TMobEvent::GetPermanent() const { return FalseFlag().Read(Rare().Permanent).GetValue(); }

// A default value given to an unmade slot is dropped, because the slot already reads as that. Once
// made, the slot takes every value, so the flag can be cleared again. The sort index, PAMID and
// comment setters follow the same rule.
void TMobEvent::SetPermanent(bool AValue) {
  if (Rare().Permanent || AValue) PermanentLeaf().SetValue(AValue);
}

bool TMobEvent::GetSystem() const { return FSystem.GetValue(); }

void TMobEvent::SetSystem(bool AValue) { FSystem.SetValue(AValue); }

void TMobEvent::SetSortIndex(int32_t AValue) {
  if (Rare().SortIndex || AValue != 0) SortIndexLeaf().SetValue(AValue);
}

std::string TMobEvent::GetPAMID() const { return EmptyText().Read(Rare().PAMID).GetValue(); }

void TMobEvent::SetPAMID(std::string_view AValue) {
  if (Rare().PAMID || !AValue.empty()) PAMIDLeaf().SetValue(AValue);
}

void TMobEvent::SetUID(int32_t AValue) { FUID.SetValue(AValue); }

std::string TMobEvent::GetComment() const { return EmptyText().Read(Rare().Comment).GetValue(); }

void TMobEvent::SetComment(std::string_view AValue) {
  if (Rare().Comment || !AValue.empty()) CommentLeaf().SetValue(AValue);
}

TCRSEvent& TMobEvent::GetCRS() const {
  return MadeChild(MadeRare().CRS);
}

TImportEventID& TMobEvent::GetEventSource() const {
  return MadeChild(MadeRare().EventSource);
}

bool TMobEvent::GetHasCRS() const { return EmptyCRS().Read(Rare().CRS).GetAny(); }

TEventSource TMobEvent::GetImportSource() const { return NewImportID().Read(Rare().EventSource).GetSource(); }

TUndoString& TMobEvent::PAMIDLeaf() const {
  return MadeChild(MadeRare().PAMID);
}

TUndoString& TMobEvent::CommentLeaf() const {
  return MadeChild(MadeRare().Comment);
}

TUndoBoolean& TMobEvent::PermanentLeaf() const {
  return MadeChild(MadeRare().Permanent);
}

TUndoInteger& TMobEvent::SortIndexLeaf() const {
  return MadeChild(MadeRare().SortIndex);
}

// Made through MakeChild with its own factory because this leaf, unlike the other slots, is given
// no parent.
TUndoInteger& TMobEvent::UIDNotUsedLeaf() const {
  return MakeChild(MadeRare().UIDNotUsed, GetArmed(), [] { return std::make_unique<TUndoInteger>(nullptr); });
}

bool TMobEvent::GetIsCurrent() const {
  const TEventList* list = GetList();
  return list && list->GetCurrentEvent() == this;
}

// False is ignored: the list holds the current event, and this call can only name this one.
void TMobEvent::SetIsCurrent(bool AValue) {
  if (!AValue) return;
  if (TEventList* list = GetList()) list->SetCurrentEvent(this);
}

int TMobEvent::GetSortOrder1() const {
  // An unmade PAMID or CRS link is empty as made: every sort asks this of every event, so the models are not read.
  const TRareLeaves& rare = Rare();
  // A linked event ranks at 1000 in place of the order its class gives.
  return ((rare.PAMID && !rare.PAMID->GetBytes().empty()) || (rare.CRS && rare.CRS->GetAny())) ? 1000
                                                                                                : GetSortOrder();
}

bool TMobEvent::GetCanSortBack() const {
  const TEventList* list = GetList();
  if (!list) return false;
  const TEventSet& all = list->GetAll();
  const int i = all.IndexOf(this);
  // Both neighbours are compared by whole day, since the manual order only matters within one.
  // Testing i > 0 rules out the first event as well as one not in the set.
  return i > 0 && all.GetEvent(i - 1)->GetDateInt() == GetDateInt();
}

bool TMobEvent::GetCanSortFwd() const {
  const TEventList* list = GetList();
  if (!list) return false;
  const TEventSet& all = list->GetAll();
  const int i = all.IndexOf(this);
  // The i >= 0 test matters: an index of -1 would otherwise pass as the place before the first
  // event and compare this event with that one.
  return i >= 0 && i + 1 < all.GetCount() && all.GetEvent(i + 1)->GetDateInt() == GetDateInt();
}

bool TMobEvent::GetCRSUpdateable() const {
  const TMobEventType t = GetEventType();
  return t == etSale || t == etPurchase;
}

bool TMobEvent::GetFarmIQUpdateable() const {
  const TMobEventType t = GetEventType();
  if (t == etTransferOut || t == etTransferIn) {
    // A transfer qualifies only when its other mob is off the farm; with no remote mob the answer
    // is false.
    const TRemoteMob* remote = GetRemote();
    return remote && remote->GetOffFarm();
  }
  return t == etSale || t == etPurchase || t == etDeath || t == etLost || t == etFound || t == etBirth4;
}

bool TMobEvent::GetKestraneUpdateable() const {
  switch (GetEventType()) {
    case etSale:
    case etPurchase:
    case etShear:
    case etDeath:
    case etTransferOut:
    case etTransferIn:
    case etVelvet:
    case etAdjustNotUsed:
    case etLost:
    case etFound:
    case etBirth4:
      return true;
    default:
      return false;
  }
}

std::string TMobEvent::GetDatedCaption() const { return DateYearAsString() + "  " + GetCaption(); }

std::string TMobEvent::GetDatedShortCaption() const { return DateYearAsString() + " " + GetShortCaption(); }

// The mob's name comes from the list's parent. Outside a mob it is empty, and the caption still
// ends with the separator.
std::string TMobEvent::GetDatedCaptionWithMob() const {
  std::string mob;
  if (const TEventList* list = GetList())
    if (const TUndoObject* owner = list->GetParent(); owner && owner->InheritsFrom(TStoreObject::ClassInfo()))
      mob = static_cast<const TStoreObject*>(owner)->GetName();
  return DateYearAsString() + " : " + GetCaption() + " : " + mob;
}

// Line breaks are removed with nothing in their place, so words on either side of one run
// together. Up to 52 bytes are shown whole; a longer text becomes its first 50 and three dots, 53
// in all.
std::string TMobEvent::GetCommentText() const {
  std::string text;
  for (const char c : EmptyText().Read(Rare().Comment).GetValue())
    if (c != '\r' && c != '\n') text += c;
  if (text.size() > 52) text = text.substr(0, 50) + "...";
  return text;
}

// The import source outranks CanDelete1, and is read without making the identity.
bool TMobEvent::GetCanDelete() const { return CanDelete1 && GetImportSource() != esFarmIQ; }

// Asking for any index from 5 to 11 makes that slot. Code that only needs the value should use the
// getters or UnmadeForm, or every event it visits grows a block.
TUndoObject* TMobEvent::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return TFarmObject::GetChild(0);
    case 1:
      return const_cast<TUndoDate*>(&FEventDate);
    case 2:
      return const_cast<TUndoBoolean*>(&FActual);
    case 3:
      return const_cast<TUndoBoolean*>(&FIsNull);
    case 4:
      return const_cast<TUndoBoolean*>(&FSystem);
    case 5:
      return &UIDNotUsedLeaf();
    case 6:
      return &PAMIDLeaf();
    case 7:
      return &GetCRS();
    case 8:
      return &PermanentLeaf();
    case 9:
      return &CommentLeaf();
    case 10:
      return &SortIndexLeaf();
    case 11:
      return &GetEventSource();
    case 12:
      return const_cast<TLifetimeID*>(&FLifetimeID);
    default:
      return nullptr;
  }
}

int TMobEvent::GetChildID(int AIndex) const {
  // The stamp's tag lies outside the sequence, which frees 12 for the first child of a subclass at
  // index 13.
  if (AIndex == 12) return 312;
  return AIndex > 12 ? AIndex - 1 : AIndex;
}

// Null means the child really exists, or is one of those held directly in the event. The cases
// must cover the same indexes that GetChild makes on demand.
const TUnmadeForm* TMobEvent::UnmadeForm(int AIndex) const {
  switch (AIndex) {
    case 5:
      return Rare().UIDNotUsed ? nullptr : &ZeroInteger().GetForm();
    case 6:
      return Rare().PAMID ? nullptr : &EmptyText().GetForm();
    case 7:
      return Rare().CRS ? nullptr : &EmptyCRS().GetForm();
    case 8:
      return Rare().Permanent ? nullptr : &FalseFlag().GetForm();
    case 9:
      return Rare().Comment ? nullptr : &EmptyText().GetForm();
    case 10:
      return Rare().SortIndex ? nullptr : &ZeroInteger().GetForm();
    case 11:
      return Rare().EventSource ? nullptr : &NewImportID().GetForm();
    default:
      return nullptr;
  }
}

std::string TMobEvent::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 13 ? kMobEventChildNames[AIndex] : TFarmObject::GetChildName(AIndex);
}

bool TMobEvent::GetIncludeChildInJSON(int AIndex) const {
  if (AIndex == 5) return false;
  return TFarmObject::GetIncludeChildInJSON(AIndex);
}

void TMobEvent::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // The legacy record carries no stamp, so one left from earlier use of the object is dropped.
  FLifetimeID.Clear();
  if (v > 6302) AStream.ReadInt32();
  TFarmObject::ReadStream(AStream);
  if (v > 6117) {
    FEventDate.ReadStream(AStream);
  } else {
    const int day = AStream.ReadByte();
    const int month = AStream.ReadByte();
    const TCalendar* cal = GetCal();
    // A missing day or month stands for the start of the run. The leaf is set directly here, so
    // the identity stays as it is.
    if (day == 0 || month == 0) {
      if (cal) FEventDate.SetValue(cal->GetRun().GetStartDate());
    } else {
      SetDayAndMonth(day, month);
    }
  }
  FSystem.ReadStream(AStream);
  // Clears a PAMID already made, because older records have only an integer to pass over; an
  // unmade one stays unmade.
  SetPAMID("");
  if (v > 6380)
    PAMIDLeaf().ReadStream(AStream);
  else
    AStream.ReadInt32();
  if (v > 5602) CommentLeaf().ReadStream(AStream);
  if (v > 6388) SortIndexLeaf().ReadStream(AStream);
  if (v > 6389) PermanentLeaf().ReadStream(AStream);
  if (v > 6405) GetCRS().ReadStream(AStream);
  if (v > 6503) FActual.ReadStream(AStream);
  if (v > 7001) GetEventSource().ReadStream(AStream);
  // Has to follow both reads: it replaces the source just read, and supplies one for records too
  // old to store it.
  if (GetHasCRS()) GetEventSource().SetSource(esCRS);
  if (v > 7008) FIsNull.ReadStream(AStream);
}

void TMobEvent::WriteStream(TMemoryStream& AStream) const {
  // Fills the place of the integer that ReadStream throws away.
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
  FEventDate.WriteStream(AStream);
  FSystem.WriteStream(AStream);
  // Unmade slots are written from the shared first values, so saving a plan does not make them.
  const TUndoString& comment = EmptyText().Read(Rare().Comment);
  if (GetLegacyLayout6371()) {
    AStream.WriteInt32(0);
    comment.WriteStream(AStream);
    return;
  }
  EmptyText().Read(Rare().PAMID).WriteStream(AStream);
  comment.WriteStream(AStream);
  ZeroInteger().Read(Rare().SortIndex).WriteStream(AStream);
  FalseFlag().Read(Rare().Permanent).WriteStream(AStream);
  // 6.4.5 ends here, 6.4.6 after the Cashmanager RURAL record: neither knows the later fields.
  if (GetLegacyLayout645()) return;
  EmptyCRS().Read(Rare().CRS).WriteStream(AStream);
  if (GetLegacyLayout646()) return;
  FActual.WriteStream(AStream);
  NewImportID().Read(Rare().EventSource).WriteStream(AStream);
  FIsNull.WriteStream(AStream);
}

void TMobEvent::ReadStream2(TMemoryStream& AStream) {
  // Cleared before the read, so that input without a stamp leaves none behind.
  FLifetimeID.Clear();
  TFarmObject::ReadStream2(AStream);
  // Called last, when all the children are in place, because overrides may rely on several of
  // them.
  EndStoredRead();
}

void TMobEvent::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                          const std::string& AComma, const std::string& ACode) const {
  PutJSONText(AStream, AIndent);
  if (!ATag.empty()) PutJSONText(AStream, "\"" + ATag + "\": ");
  PutJSONText(AStream, "{\r\n");
  const TEventList* list = GetList();
  // The opening event is recognised by being the list's own initial event, not by its type.
  const bool initial = list && &list->GetInitialEvent() == this;
  // The type has to come before the content: a reader needs it to know which class of event to
  // make.
  PutJSONText(AStream, AIndent + "  \"EventType\": \"" + (initial ? std::string("Initial")
                                                                  : EventTypeToString(GetEventType())) +
                           "\",\r\n");
  TFarmObject::WriteJSON(AStream, "Content", AIndent + "  ", "", ACode);
  PutJSONText(AStream, AIndent + "}" + AComma + "\r\n");
}

char TMobEvent::ReadJSONElement(TMemoryStream& AStream) { return ReadJSONElementInto(AStream, this); }

char TMobEvent::SkipJSONElement(TMemoryStream& AStream) { return ReadJSONElementInto(AStream, nullptr); }

// One loop serves reading and skipping; with a null event even "Content" is passed over. A colon
// after an item marks it as a key, and a closing brace ends the element.
char TMobEvent::ReadJSONElementInto(TMemoryStream& AStream, TMobEvent* AEvent) {
  std::string content;
  for (;;) {
    const char delimiter = ReadJSONItem(AStream, content);
    if (delimiter == '}') return '\0';
    if (delimiter != ':') continue;
    if (content == "Content" && AEvent) {
      AEvent->FLifetimeID.Clear();
      std::string opening;
      const char start = ReadJSONItem(AStream, opening);
      if (start == '{') {
        const char end = AEvent->TFarmObject::ReadJSON(AStream);
        AEvent->EndStoredRead();
        // A closing brace handed back here belongs to the element itself, so reading on would run
        // into the next one. The same holds for the brace from SkipJSONValue below.
        if (end == '}') return '\0';
        continue;
      }
      // Content that is not an object is ignored, and the event keeps the values it had.
      if (start == '}') return '\0';
      continue;
    }
    if (SkipJSONValue(AStream) == '}') return '\0';
  }
}

void TMobEvent::SaveSnapshot() {
  TUnmadeFormOwner::SaveSnapshot();
  FUID.SaveSnapshot();
}

void TMobEvent::Purge(double ABefore) {
  TFarmObject::Purge(ABefore);
  FUID.Purge(ABefore);
}

// The date and the identity go back together, so undoing a move also restores the UID the event
// had before it.
void TMobEvent::Undo(double ABackTo) {
  TFarmObject::Undo(ABackTo);
  FUID.Undo(ABackTo);
}
