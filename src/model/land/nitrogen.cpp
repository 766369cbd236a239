/*
 * Stores one nitrogen dressing on a block and derives its amount, cost and daily extra growth from
 * the stored values. The stored fields are undoable child objects; the setters of rate, response,
 * days and area check or limit a value first, while the stream readers fill the children directly.
 * Growth queries pass through InWindow, which decides whether a date responds at all. Costs use an
 * entered figure if there is one, else the amount times a price found on an ancestor. The legacy
 * record has no tags, so reading and writing must keep the same field order.
 */
#include "model/land/nitrogen.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/missing_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/lifetime_id.h"
#include "model/land/block.h"
#include "model/land/block_group.h"
#include "model/land/nitrogen_price_query.h"
#include "model/land/paddock_pointer_list.h"

namespace {

// In the order of the cases in GetChild, with twelve entries to match the 12 that GetChildCount
// adds; a new child has to be added in all three places, and its id checked in GetChildID.
const char* const kNitrogenChildNames[] = {"Actual", "Area",     "Comment",  "Date",     "Days",     "ActualCost",
                                           "Rate",   "Response", "MapPos",   "Paddocks", "FertType", "LifetimeID"};

// The old files' half-month unit of Days.
constexpr double kDaysPerHalfMonth = 15.2;

}  // namespace

// Blanks are skipped even between digits, so "NPK 4 6" reads as 46, while "NPK: 46-0-0" stops at
// the first dash and also gives 46. Lower case is searched for only when "NPK" occurs nowhere, and
// a mixed form such as "Npk" is not found.
int NPKFirstNumber(std::string_view AComment) {
  size_t at = AComment.find("NPK");
  if (at == std::string_view::npos) at = AComment.find("npk");
  if (at == std::string_view::npos) return -1;
  std::string digits;
  for (size_t i = at + 3; i < AComment.size(); ++i) {
    const char c = AComment[i];
    if (c == ' ') continue;
    if (c >= '0' && c <= '9') {
      digits += c;
      continue;
    }
    // Filler only before the first digit; after it, a colon or an S ends the number.
    if ((c == ':' || c == 'S' || c == 's') && digits.empty()) continue;
    break;
  }
  int value = 0;
  // A grade without a leading number, as in "NPK blend", gives 0 and not -1, so GetUnknownType
  // still counts the type as known.
  if (digits.empty()) return 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) return 0;
  return value;
}

TNitrogen::TNitrogen(TUndoObject* AParent)
    : TLandEvent(AParent),
      FActual(std::make_unique<TUndoBoolean>(this)),
      FArea(std::make_unique<TUndoSingle>(this)),
      FComment(std::make_unique<TUndoString>(this)),
      FDate(std::make_unique<TUndoDate>(this)),
      FDays(std::make_unique<TUndoInteger>(this)),
      FActualCost(std::make_unique<TMissingSingle>(this)),
      FRate(std::make_unique<TUndoSingle>(this)),
      FResponse(std::make_unique<TUndoSingle>(this)),
      FMapPos(std::make_unique<TUndoSingle>(this)),
      FPaddocks(std::make_unique<TPaddockPointerList>(this)),
      FFertType(std::make_unique<TUndoByte>(this)) {
  FMapPos->SetSuppressed(true);
  FDays->SetValue(61);
  FRate->SetValue(40);
  FResponse->SetValue(10);
  // ftOther gets no text here, so ALabel keeps what the caller passed in.
  FFertType->SetOnGetLabel([](TUndoObject* ASender, std::string& ALabel) {
    switch (static_cast<TUndoByte*>(ASender)->GetValue()) {
      case ftUnassigned: ALabel = "Unassigned"; break;
      case ftUrea: ALabel = "Urea"; break;
      default: break;
    }
  });
  if (const TCalendar* cal = GetCal()) FDate->SetValue(cal->GetDisplay().GetFirstByCalMonth(9));
  if (const TBlock* block = GetBlock()) FPaddocks->SetDataList(block->GetPaddockList());
}

TNitrogen::~TNitrogen() = default;

float TNitrogen::GetRate() const { return FRate->GetValue(); }

void TNitrogen::SetRate(float AValue) {
  // Zero is accepted and turns growth off, because InWindow rejects it. A NaN fails the
  // comparisons and is ignored as well.
  if (AValue >= 0 && AValue < 100) FRate->SetValue(AValue);
}

float TNitrogen::GetResponse() const { return FResponse->GetValue(); }

void TNitrogen::SetResponse(float AValue) {
  if (AValue > 0 && AValue < 100) FResponse->SetValue(AValue);
}

std::string TNitrogen::GetComment() const { return FComment->GetValue(); }

void TNitrogen::SetComment(std::string_view AValue) { FComment->SetValue(AValue); }

TFertType TNitrogen::GetFertType() const { return static_cast<TFertType>(FFertType->GetValue()); }

void TNitrogen::SetFertType(TFertType AValue) { FFertType->SetValue(AValue); }

bool TNitrogen::GetActual() const { return FActual->GetValue(); }

void TNitrogen::SetActual(bool AValue) { FActual->SetValue(AValue); }

// Reading the area can write to it: while paddocks are chosen, their total replaces the stored
// value, including one typed in through SetArea. The last total stays behind as the area once the
// paddocks are cleared.
float TNitrogen::GetArea() const {
  if (FPaddocks->GetCount() > 0) FArea->SetValue(FPaddocks->GetArea());
  return FArea->GetValue();
}

double TNitrogen::GetDate1() const { return FDate->GetValue(); }

// The last day is included: 61 days from 1 September end on 31 October.
double TNitrogen::GetDate2() const { return GetDate1() + GetDays() - 1; }

int TNitrogen::GetDays() const { return FDays->GetValue(); }

float TNitrogen::GetMapPos1() const { return FMapPos->GetValue(); }

float TNitrogen::GetMapPos2() const { return static_cast<float>(double{GetMapPos1()} + GetArea()); }

TUndoPointerList* TNitrogen::GetPaddocks() const { return FPaddocks.get(); }

void TNitrogen::SetArea(float AValue) { FArea->SetValue(LimitArea(AValue)); }

void TNitrogen::SetDate1(double AValue) { FDate->SetValue(AValue); }

// An end before the start gives a count below 1, which SetDays ignores, so the old length stays.
void TNitrogen::SetDate2(double AValue) { SetDays(DaysThrough(GetDate1(), AValue)); }

void TNitrogen::SetDays(int AValue) {
  if (AValue >= 1 && AValue <= 199) FDays->SetValue(AValue);
}

void TNitrogen::SetMapPos1(float AValue) { FMapPos->SetValue(AValue); }

void TNitrogen::SetMapPos2(float AValue) { SetArea(static_cast<float>(double{AValue} - GetMapPos1())); }

float TNitrogen::GetAmount() const { return GetArea() * GetRate(); }

int TNitrogen::GetSubCode() const {
  int year = 0, month = 0, day = 0;
  DecodeDate(GetDate1(), year, month, day);
  return day <= 10 ? 1 : day <= 20 ? 2 : 3;
}

// Without a calendar there is no run start to compare with, and the cost counts.
bool TNitrogen::GetCostApplies() const {
  const TCalendar* cal = GetCal();
  return !cal || GetDate1() >= cal->GetRun().GetStartDate();
}

// The search begins at the parent and stops at the first ancestor that can quote prices, so the
// nearest one wins.
float TNitrogen::GetModelCost() const {
  if (!GetCostApplies()) return 0;
  for (const TUndoObject* o = GetParent(); o; o = o->GetParent())
    if (const auto* prices = dynamic_cast<const TNitrogenPriceQuery*>(o))
      return GetAmount() * prices->GetNitrogenPrice(GetMonthCode2());
  return 0;
}

float TNitrogen::GetBestCost() const {
  return FActualCost->GetExists() ? FActualCost->GetValue() : GetModelCost();
}

int TNitrogen::GetBlockIndex() const {
  const TBlock* block = GetBlock();
  const TBlockGroup* group = block ? block->GetBlocks() : nullptr;
  return group ? group->IndexOf(block) : -1;
}

// The comment is consulted only when FertType is neither urea nor other. The limit is strict: "NPK
// 46" gives 1, "NPK 40" gives 0, and so does a comment without a grade, which reads as -1.
float TNitrogen::GetUreaProportion() const {
  switch (GetFertType()) {
    case ftUrea: return 1;
    case ftOther: return 0;
    default: return NPKFirstNumber(GetComment()) > 40 ? 1 : 0;
  }
}

bool TNitrogen::GetUnknownType() const {
  return GetFertType() == ftUnassigned && NPKFirstNumber(GetComment()) < 0;
}

void TNitrogen::UpdateActualFlag() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthEra era = cal->GetEraByCode(GetMonthCode());
  if (era == mePast || era == mePresent) SetActual(true);
}

// With Date1 on 1 September and 61 days, 31 October has offset 60 and is inside, 1 November has
// offset 61 and is outside.
bool TNitrogen::InWindow(double ADate) const {
  if (GetRate() == 0 || GetDays() == 0 || !GetInScope()) return false;
  const TCalendar* cal = GetCal();
  if (cal && GetLongTerm() && GetDate1() > ADate)
    ADate = IncMonth(ADate, 12 * (cal->GetRun().GetCount() / 12));
  const double offset = RoundHalfEven(ADate - GetDate1());
  return offset >= 0 && offset < GetDays();
}

// At 40 kg N/ha, a response of 10 and 2 ha over 61 days, this gives 800 / 61, about 13.1 kg DM a
// day. InWindow has already refused zero days, so the division is defined.
float TNitrogen::GetGrowthOn(double ADate) const {
  return InWindow(ADate) ? GetRate() * GetArea() * GetResponse() / static_cast<float>(GetDays()) : 0;
}

float TNitrogen::GetGrowthAreaOn(double ADate) const { return InWindow(ADate) ? GetArea() : 0; }

TUndoObject* TNitrogen::GetChild(int AIndex) const {
  switch (AIndex - TLandEvent::GetChildCount()) {
    case 0: return FActual.get();
    case 1: return FArea.get();
    case 2: return FComment.get();
    case 3: return FDate.get();
    case 4: return FDays.get();
    case 5: return FActualCost.get();
    case 6: return FRate.get();
    case 7: return FResponse.get();
    case 8: return FMapPos.get();
    case 9: return FPaddocks.get();
    case 10: return FFertType.get();
    case 11: return &GetLifetimeID();
    default: return TLandEvent::GetChild(AIndex);
  }
}

int TNitrogen::GetChildID(int AIndex) const {
  // The paddocks took id 11 when they were added; no child has 10.
  const int i = AIndex - TLandEvent::GetChildCount();
  return i >= 9 && i < 12 ? AIndex + 1 : TLandEvent::GetChildID(AIndex);
}

std::string TNitrogen::GetChildName(int AIndex) const {
  const int i = AIndex - TLandEvent::GetChildCount();
  return i >= 0 && i < 12 ? kNitrogenChildNames[i] : TLandEvent::GetChildName(AIndex);
}

void TNitrogen::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  GetLifetimeID().Clear();
  // Steps over the leading 4-byte zero that WriteStream puts before the name.
  if (v > 6302) AStream.Seek(4);
  TLandEvent::ReadStream(AStream);  // the name
  if (v > 6135) FDate->ReadStream(AStream);
  FDays->ReadStream(AStream);
  if (v < 6136) {
    // Days counted half-months, and a half-month index (1-24) placed the start in the run's months. A damaged count
    // is kept within the range of the field.
    const double days = RoundHalfEven(FDays->GetValue() * kDaysPerHalfMonth);
    // Set on the field and not through SetDays, whose 1-199 limit would ignore a longer window and
    // leave the half-month count standing as days. A count of 4 gives 60.8, stored as 61.
    FDays->SetValue(static_cast<int>(std::clamp(days, double{INT32_MIN}, double{INT32_MAX})));
    // Read even if no calendar can place it, because the fields after it depend on the stream
    // position.
    const int32_t half = AStream.ReadInt32();
    const TCalendar* cal = GetCal();
    // Odd indexes start a month and even ones fall 15 days later: 17 and 18 both give month 9, its
    // 1st and its 16th. When no month is found the date is left as it was.
    if (const TMonth* month = cal && half >= 1 && half <= 24 ? cal->GetRun().GetCalMonth((half + 1) / 2) : nullptr)
      FDate->SetValue(month->GetStartDate() + (half % 2 == 0 ? 15 : 0));
  }
  FRate->ReadStream(AStream);
  FResponse->ReadStream(AStream);
  if (v < 6136) {
    // An integer list these files kept, no longer used.
    const int32_t count = AStream.ReadInt32();
    // Widened to 64 bits before the multiplication, which could overflow 32 bits for a large
    // count.
    if (count > 0) AStream.Seek(int64_t{count} * 4);
  }
  if (v > 5550) FArea->ReadStream(AStream);
  if (v > 6314) {
    FMapPos->ReadStream(AStream);
    FComment->ReadStream(AStream);
  }
  if (v > 6337) {
    if (v < 6356) {
      // These versions stored the bare value and no flag: it is read as absent.
      FActualCost->ReadValueOnly(AStream);
      FActualCost->SetExists(false);
    } else {
      FActualCost->ReadStream(AStream);
    }
  }
  if (v > 6503) FActual->ReadStream(AStream);
}

// The order must match the newest path through ReadStream. The paddocks, the fertiliser type and
// the identity stamp are not part of this record.
void TNitrogen::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(0);
  TLandEvent::WriteStream(AStream);  // the name
  FDate->WriteStream(AStream);
  FDays->WriteStream(AStream);
  FRate->WriteStream(AStream);
  FResponse->WriteStream(AStream);
  FArea->WriteStream(AStream);
  FMapPos->WriteStream(AStream);
  FComment->WriteStream(AStream);
  FActualCost->WriteStream(AStream);
  FActual->WriteStream(AStream);
}

// The stamp is cleared before the inherited read, so whatever that read stores in it is kept;
// ReadJSON uses the same order.
void TNitrogen::ReadStream2(TMemoryStream& AStream) {
  GetLifetimeID().Clear();
  TLandEvent::ReadStream2(AStream);
}

char TNitrogen::ReadJSON(TMemoryStream& AStream) {
  GetLifetimeID().Clear();
  return TLandEvent::ReadJSON(AStream);
}
