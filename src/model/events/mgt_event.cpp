/*
 * Records a treatment given to a mob, with its product, rate, money, withholding period and expiry
 * date. Each value lives in a child undo object, which the getters and setters read and change in
 * place. The children are reached by index after those of TMobEvent, and are streamed in a
 * separate fixed order. The withholding dates are not stored but worked out from the event date
 * and the withholding days.
 */
#include "model/events/mgt_event.h"

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/missing_integer.h"
#include "common/text/date_time_format.h"

TMgtEvent::TMgtEvent(TUndoObject* AParent)
    : TMobEvent(AParent),
      FBatch(std::make_unique<TUndoString>(this)),
      FNumberTreated(std::make_unique<TUndoInteger>(this)),
      FTreatment(std::make_unique<TUndoString>(this)),
      FProduct(std::make_unique<TUndoString>(this)),
      FRate(std::make_unique<TUndoSingle>(this)),
      FCost(std::make_unique<TUndoSingle>(this)),
      FIncome(std::make_unique<TUndoSingle>(this)),
      FWithholdingDays(std::make_unique<TUndoInteger>(this)),
      FExpiryDate(std::make_unique<TMissingInteger>(this)) {}

TMgtEvent::~TMgtEvent() = default;

std::string TMgtEvent::GetBatch() const { return FBatch->GetValue(); }

void TMgtEvent::SetBatch(std::string_view AValue) { FBatch->SetValue(AValue); }

int32_t TMgtEvent::GetNumberTreated() const { return FNumberTreated->GetValue(); }

void TMgtEvent::SetNumberTreated(int32_t AValue) { FNumberTreated->SetValue(AValue); }

std::string TMgtEvent::GetTreatment() const { return FTreatment->GetValue(); }

void TMgtEvent::SetTreatment(std::string_view AValue) { FTreatment->SetValue(AValue); }

std::string TMgtEvent::GetProduct() const { return FProduct->GetValue(); }

void TMgtEvent::SetProduct(std::string_view AValue) { FProduct->SetValue(AValue); }

float TMgtEvent::GetRate() const { return FRate->GetValue(); }

void TMgtEvent::SetRate(float AValue) { FRate->SetValue(AValue); }

int32_t TMgtEvent::GetWithholdingDays() const { return FWithholdingDays->GetValue(); }

void TMgtEvent::SetWithholdingDays(int32_t AValue) { FWithholdingDays->SetValue(AValue); }

// The expiry date may be missing, so its existence is tested before it is read as a date.
std::string TMgtEvent::ExpiryDateAsString() const {
  return FExpiryDate->GetExists() ? FormatDateTime("dd mmm yy", FExpiryDate->GetAsDate()) : std::string();
}

// The first day after withholding ends: an event on day 100 with 5 withholding days is safe from
// day 106.
double TMgtEvent::GetSafeDate() const { return GetEventDate() + GetWithholdingDays() + 1; }

std::string TMgtEvent::SafeDateAsString() const {
  // With no withholding days GetSafeDate still gives the day after the event, so the days are
  // tested here to show nothing instead.
  return GetWithholdingDays() <= 0 ? std::string() : FormatDateTime("dd mmm yy", GetSafeDate());
}

// The event day itself is not withheld. An event on day 100 with 5 days withholds on days 101 to
// 105, right up to the safe date; with 0 days no date passes.
bool TMgtEvent::WithholdsOn(double ADate) const {
  return GetEventDate() < ADate && ADate <= GetEventDate() + GetWithholdingDays();
}

// The number is added when above 0, so "Drench" with 250 treated reads "Drench 250".
std::string TMgtEvent::GetCaption() const {
  std::string caption = GetTreatment().empty() ? "Management" : GetTreatment();
  if (GetNumberTreated() > 0) caption += ' ' + std::to_string(GetNumberTreated());
  return caption;
}

TUndoObject* TMgtEvent::GetChild(int AIndex) const {
  // The base class's children come first, so the offset is negative for them and they fall to the
  // default case, which passes on the unshifted index.
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FBatch.get();
    case 1:
      return FNumberTreated.get();
    case 2:
      return FTreatment.get();
    case 3:
      return FProduct.get();
    case 4:
      return FRate.get();
    case 5:
      return FCost.get();
    case 6:
      return FIncome.get();
    case 7:
      return FWithholdingDays.get();
    case 8:
      return FExpiryDate.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TMgtEvent::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Batch", "NumberTreated", "Treatment", "Product",   "Rate",
                                       "Cost",  "Income",        "WithholdingDays", "ExpiryDate"};
  // The names must stand in the order of the cases in GetChild, or a value would be found under
  // another's name. A new child needs a case, a name and a higher limit here.
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 9 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

// The values follow one another in the stream, so this order must match WriteStream. It is not the
// child order: the batch is child 0 but comes after the withholding days.
void TMgtEvent::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  const int v = GetStreamVersion();
  FNumberTreated->ReadStream(AStream);
  FTreatment->ReadStream(AStream);
  FProduct->ReadStream(AStream);
  FRate->ReadStream(AStream);
  FCost->ReadStream(AStream);
  FIncome->ReadStream(AStream);
  FWithholdingDays->ReadStream(AStream);
  // Streams up to version 6311 hold no batch. Reading one anyway would use up the bytes of
  // whatever follows, so the batch keeps the value it had.
  if (v > 6311) FBatch->ReadStream(AStream);
  if (v > 6500) FExpiryDate->ReadStream(AStream);
}

// The base part goes first, as ReadStream expects. Moving a line here without its partner there
// would put values into the wrong fields.
void TMgtEvent::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  FNumberTreated->WriteStream(AStream);
  FTreatment->WriteStream(AStream);
  FProduct->WriteStream(AStream);
  FRate->WriteStream(AStream);
  FCost->WriteStream(AStream);
  FIncome->WriteStream(AStream);
  FWithholdingDays->WriteStream(AStream);
  FBatch->WriteStream(AStream);
  // The expiry date came with version 6501: the older layouts (every one of them sets the 6.4.6 flag) leave it out,
  // as their readers never read it.
  if (!GetLegacyLayout646()) FExpiryDate->WriteStream(AStream);
}
