/*
 * Derives the change in head count and in total live, fleece and carcass weight from the before
 * and after values of the event's fields. Each weight total is head count times weight per head,
 * after minus before, so the results depend on Pre being filled in on the fields concerned. The
 * carcass figure also needs the mob and its pricing.
 */
#include "model/events/adjust_not_used.h"

#include "common/number_format.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "model/events/adjust_field.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mob_owner_query.h"

TAdjustNotUsed::TAdjustNotUsed(TUndoObject* AParent)
    : TMobEvent(AParent), FReason(std::make_unique<TUndoByte>(this)), FApplyTo(std::make_unique<TUndoByte>(this)) {
  // The array order of the fields is also their child order and their order in the record.
  for (auto& field : FFields) field = std::make_unique<TAdjustField>(this);
}

TAdjustNotUsed::~TAdjustNotUsed() = default;

TAdjustReason TAdjustNotUsed::GetReason() const { return static_cast<TAdjustReason>(FReason->GetValue()); }

void TAdjustNotUsed::SetReason(TAdjustReason AValue) { FReason->SetValue(AValue); }

uint8_t TAdjustNotUsed::GetApplyTo() const { return FApplyTo->GetValue(); }

void TAdjustNotUsed::SetApplyTo(uint8_t AValue) { FApplyTo->SetValue(AValue); }

float TAdjustNotUsed::GetDeltaTotNum() const { return GetNumber().GetDelta(); }

float TAdjustNotUsed::GetDeltaTotLwt() const {
  // 100 head at 50 kg corrected to 96 head at 52 kg give 4992 - 5000 = -8 kg.
  return GetNumber().GetPost() * GetWeight().GetPost() - GetNumber().Pre * GetWeight().Pre;
}

float TAdjustNotUsed::GetDeltaTotFwt() const {
  return GetNumber().GetPost() * GetFleeceWt().GetPost() - GetNumber().Pre * GetFleeceWt().Pre;
}

float TAdjustNotUsed::GetDeltaTotCwt() const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  // Without a mob or its pricing there is no carcass weight to compare, and the change reads 0.
  if (!pricing) return 0;
  const int age = TruncToInt32(mob->GetAgeByDate(GetEventDate()));
  const TEventList* list = GetList();
  const bool weaning = list && list->JustWeaned(GetEventDate());
  // Both calls use the same sex, age and weaning state, so the two carcass weights differ by live
  // weight alone.
  const float before = pricing->GetCarcassWt(mob->GetMobSex(), age, GetWeight().Pre, 0, weaning);
  const float after = pricing->GetCarcassWt(mob->GetMobSex(), age, GetWeight().GetPost(), 0, weaning);
  return GetNumber().GetPost() * after - GetNumber().Pre * before;
}

std::string TAdjustNotUsed::GetCaption() const {
  const float d = GetNumber().GetDelta();
  switch (GetReason()) {
    case arLost:
      // The sign is turned because a loss has a negative change: -4 reads "Lost 4".
      return "Lost " + FormatPattern(-d, "0");
    case arFound:
      return "Found " + FormatPattern(d, "0");
    case arReinstated:
      return "Reinstated " + FormatPattern(d, "0");
    default:
      return "Adjust " + FormatPattern(d, "0");
  }
}

TUndoObject* TAdjustNotUsed::GetChild(int AIndex) const {
  // Counts from the end of the base event's children: 0 to 5 are the fields, 6 Reason and 7
  // ApplyTo. Other indexes go to the base class.
  const int i = AIndex - TMobEvent::GetChildCount();
  if (i >= 0 && i < kFields) return FFields[i].get();
  if (i == kFields) return FReason.get();
  if (i == kFields + 1) return FApplyTo.get();
  return TMobEvent::GetChild(AIndex);
}

std::string TAdjustNotUsed::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Number", "Weight", "WeightCV", "BCS", "BCSCV", "FleeceWt", "Reason", "ApplyTo"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 8 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TAdjustNotUsed::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  for (auto& field : FFields) field->ReadStream(AStream);
  FReason->ReadStream(AStream);
  // An older record ends at Reason, so reading a further byte would take it from whatever follows.
  // ApplyTo then keeps the value it had.
  if (GetStreamVersion() > 6375) FApplyTo->ReadStream(AStream);
}

void TAdjustNotUsed::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  for (const auto& field : FFields) field->WriteStream(AStream);
  FReason->WriteStream(AStream);
  if (!GetLegacyLayout6371()) FApplyTo->WriteStream(AStream);
}
