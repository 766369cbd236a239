/*
 * Sets the figures a user entered for one age group of a stock-out event over those the mob's run
 * worked out, and picks between them when a number, weight or price is read. An entered number or
 * price counts when its existence flag is on, an entered weight when it is above 0. Destination,
 * source, date and mob come from the parent event; without one the group is not a works group and
 * has no model price. One price is stored with its unit and converted on reading.
 */
#include "model/events/dispose_age.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mob_owner_query.h"
#include "model/events/sale.h"

TDisposeAge::TDisposeAge(TUndoObject* AParent, bool AIsAdult)
    : TUndoObject(AParent),
      FIsAdult(AIsAdult),
      FActualCarcWt(std::make_unique<TUndoSingle>(this)),
      FActualLiveWt(std::make_unique<TUndoSingle>(this)),
      FActualNum(std::make_unique<TMissingInteger>(this)),
      FActualPrice(std::make_unique<TMissingSingle>(this)),
      FNumber(std::make_unique<TUndoInteger>(this)),
      FUserField(std::make_unique<TUndoByte>(this)) {
  // The unit is set at once because SetActualPrice stores a bare value: a price entered that way
  // reads as per head.
  FUserField->SetValue(pufPricePerHead);
}

TDisposeAge::~TDisposeAge() = default;

TDisposeEvent* TDisposeAge::GetOwner() const {
  TUndoObject* parent = GetParent();
  return parent && parent->InheritsFrom(TDisposeEvent::ClassInfo()) ? static_cast<TDisposeEvent*>(parent) : nullptr;
}

// The test is for presence, not value: with 50 drafted and an actual number of 0 entered, the
// result is 0 and GetNone holds.
int32_t TDisposeAge::GetNumber() const { return GetHasActualNum() ? FActualNum->GetValue() : FNumber->GetValue(); }

std::string TDisposeAge::NumberAsString() const { return std::to_string(GetNumber()); }

int32_t TDisposeAge::GetModelNum() const { return FNumber->GetValue(); }

void TDisposeAge::SetModelNum(int32_t AValue) {
  const int32_t old = FNumber->GetValue();
  if (AValue != old) {
    const TDisposeEvent* owner = GetOwner();
    // Reported before the new value is stored, so GetModelNum still gives the old one during the
    // call; a change from 40 to 42 sends 42 first, then 40.
    if (owner && owner->StabilityCheck && !owner->Temporary && !owner->InheritsFrom(TDeath::ClassInfo()))
      if (TMobOwnerQuery* mob = owner->GetMob())
        mob->ReportSaleNumberChange(owner->GetEventDate(), "Sale Num", AValue, old);
  }
  FNumber->SetValue(AValue);
}

// In a sale to works the adult group qualifies whatever the source, the young only when the source
// is an offspring one; young sold under another source are weighed live.
bool TDisposeAge::GetIsWorks() const {
  const TDisposeEvent* owner = GetOwner();
  if (!owner || !owner->InheritsFrom(TSale::ClassInfo())) return false;
  return static_cast<const TSale*>(owner)->GetDest() == sdWorks && (FIsAdult || owner->GetIsOffspring());
}

float TDisposeAge::GetActualCarcWt() const { return FActualCarcWt->GetValue(); }

void TDisposeAge::SetActualCarcWt(float AValue) { FActualCarcWt->SetValue(AValue); }

float TDisposeAge::GetActualLiveWt() const { return FActualLiveWt->GetValue(); }

void TDisposeAge::SetActualLiveWt(float AValue) { FActualLiveWt->SetValue(AValue); }

float TDisposeAge::GetActualWt() const { return GetIsWorks() ? GetActualCarcWt() : GetActualLiveWt(); }

// The destination at the time of the call picks the field. Changing it later does not move the
// weight, and GetActualWt then reads the other field.
void TDisposeAge::SetActualWt(float AValue) {
  if (GetIsWorks())
    SetActualCarcWt(AValue);
  else
    SetActualLiveWt(AValue);
}

int32_t TDisposeAge::GetActualNum() const { return FActualNum->GetValue(); }

void TDisposeAge::SetActualNum(int32_t AValue) { FActualNum->SetValue(AValue); }

bool TDisposeAge::GetHasActualNum() const { return FActualNum->GetExists(); }

float TDisposeAge::GetActualPrice() const { return FActualPrice->GetValue(); }

void TDisposeAge::SetActualPrice(float AValue) { FActualPrice->SetValue(AValue); }

bool TDisposeAge::GetHasActualPrice() const { return FActualPrice->GetExists(); }

uint8_t TDisposeAge::GetUserField() const { return FUserField->GetValue(); }

void TDisposeAge::SetUserField(uint8_t AValue) { FUserField->SetValue(AValue); }

// An entered live weight wins over the model's carcass weight by being converted. With no pricing
// that conversion gives 0, not the model weight.
float TDisposeAge::GetCarcWt() const {
  if (GetIsWorks()) return GetActualCarcWt() > 0 ? GetActualCarcWt() : ModelCarcWt;
  return GetActualLiveWt() > 0 ? GetDerivedCarcWt() : ModelCarcWt;
}

float TDisposeAge::GetLiveWt() const {
  if (GetIsWorks()) return GetActualCarcWt() > 0 ? GetDerivedLiveWt() : ModelLiveWt;
  return GetActualLiveWt() > 0 ? GetActualLiveWt() : ModelLiveWt;
}

TDisposeAge::TWeightConversion TDisposeAge::Conversion() const {
  TWeightConversion result;
  const TDisposeEvent* owner = GetOwner();
  const TMobOwnerQuery* mob = owner ? owner->GetMob() : nullptr;
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  // Mob and Pricing are set together or not at all, so callers need test only Pricing; past this
  // point owner and mob are known to exist.
  if (!pricing) return result;
  result.Mob = mob;
  result.Pricing = pricing;
  // Young keep the defaults of the struct, age 3 months and at weaning, whatever the event's date.
  if (!FIsAdult) return result;
  result.Age = mob->GetAgeByDate(owner->GetEventDate());
  const TEventList* list = owner->GetList();
  result.AtWeaning = list && list->JustWeaned(owner->GetEventDate());
  return result;
}

float TDisposeAge::GetDerivedCarcWt() const {
  const TWeightConversion c = Conversion();
  if (!c.Pricing) return 0;
  const float live = GetActualLiveWt() != 0 ? GetActualLiveWt() : ModelLiveWt;
  return c.Pricing->GetCarcassWt(c.Mob->GetMobSex(), c.Age, live, WoolWt, c.AtWeaning);
}

float TDisposeAge::GetDerivedLiveWt() const {
  const TWeightConversion c = Conversion();
  if (!c.Pricing) return 0;
  const float carcass = GetActualCarcWt() != 0 ? GetActualCarcWt() : ModelCarcWt;
  return c.Pricing->GetLiveWt(c.Mob->GetMobSex(), c.Age, carcass, WoolWt, c.AtWeaning);
}

float TDisposeAge::GetWeight() const { return GetIsWorks() ? GetCarcWt() : GetLiveWt(); }

float TDisposeAge::GetModelWt() const {
  if (GetNone()) return 0;
  return GetIsWorks() ? ModelCarcWt : ModelLiveWt;
}

float TDisposeAge::GetActualPricePerKg() const {
  return ConvertEnteredPrice(GetUserField(), pufPricePerKg, GetActualPrice(), GetWeight(), GetTotalWeight(),
                             GetNumber());
}

float TDisposeAge::GetActualPricePerHead() const {
  return ConvertEnteredPrice(GetUserField(), pufPricePerHead, GetActualPrice(), GetWeight(), GetTotalWeight(),
                             GetNumber());
}

float TDisposeAge::GetActualPriceTotal() const {
  return ConvertEnteredPrice(GetUserField(), pufPriceTotal, GetActualPrice(), GetWeight(), GetTotalWeight(),
                             GetNumber());
}

// Unit and value are replaced together, since the group holds one price: entering 5 per kg
// discards an earlier 120 per head.
void TDisposeAge::SetActualPricePerKg(float AValue) {
  SetUserField(pufPricePerKg);
  SetActualPrice(AValue);
}

void TDisposeAge::SetActualPricePerHead(float AValue) {
  SetUserField(pufPricePerHead);
  SetActualPrice(AValue);
}

void TDisposeAge::SetActualPriceTotal(float AValue) {
  SetUserField(pufPriceTotal);
  SetActualPrice(AValue);
}

float TDisposeAge::GetModelPricePerHead() const {
  const TDisposeEvent* owner = GetOwner();
  // The event has one base price. The adult group gets it whatever the source, the young only
  // under an offspring source, so young drafted under another source add nothing to the model
  // total.
  if (!owner || (!FIsAdult && !owner->GetIsOffspring())) return 0;
  return owner->BasePricePerHead();
}

float TDisposeAge::GetModelPricePerKg() const { return GetWeight() > 0 ? GetModelPricePerHead() / GetWeight() : 0; }

float TDisposeAge::GetModelPriceTotal() const { return GetModelPricePerHead() * static_cast<float>(GetNumber()); }

float TDisposeAge::GetPricePerHead() const {
  return GetHasActualPrice() ? GetActualPricePerHead() : GetModelPricePerHead();
}

float TDisposeAge::GetPricePerKg() const { return GetWeight() > 0 ? GetPricePerHead() / GetWeight() : 0; }

float TDisposeAge::GetPriceTotal() const { return GetPricePerHead() * static_cast<float>(GetNumber()); }

void TDisposeAge::Clear() {
  // Written straight to the field, so the next SetModelNum compares with 0. WoolWt and WeightCV
  // keep their values.
  FNumber->SetValue(0);
  ModelCarcWt = 0;
  ModelLiveWt = 0;
}

void TDisposeAge::ClearActuals() {
  FActualCarcWt->SetValue(0);
  FActualLiveWt->SetValue(0);
  // Number and price are annulled instead of zeroed, because 0 would count as an entry. The price
  // unit stays.
  FActualNum->Annul();
  FActualPrice->Annul();
}

// TDisposeEvent::ReadStream fetches children 1 and 4 by index to fill the live weight and the
// number from older records, so the order here must hold.
TUndoObject* TDisposeAge::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FActualCarcWt.get();
    case 1:
      return FActualLiveWt.get();
    case 2:
      return FActualNum.get();
    case 3:
      return FActualPrice.get();
    case 4:
      return FNumber.get();
    case 5:
      return FUserField.get();
    default:
      return nullptr;
  }
}

std::string TDisposeAge::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"ActualCarcWt", "ActualLiveWt", "ActualNum", "ActualPrice", "Number",
                                       "UserField"};
  return AIndex >= 0 && AIndex < 6 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TDisposeAge::ReadStream(TMemoryStream& AStream) {
  FActualCarcWt->ReadStream(AStream);
  FActualLiveWt->ReadStream(AStream);
  // Fields follow one another in a fixed order: reading this one from version 6393 or older would
  // take the price's bytes as the number and shift the rest.
  if (GetStreamVersion() > 6393) FActualNum->ReadStream(AStream);
  FActualPrice->ReadStream(AStream);
  FNumber->ReadStream(AStream);
  FUserField->ReadStream(AStream);
}

void TDisposeAge::WriteStream(TMemoryStream& AStream) const {
  FActualCarcWt->WriteStream(AStream);
  FActualLiveWt->WriteStream(AStream);
  if (!GetLegacyLayout6371()) FActualNum->WriteStream(AStream);
  FActualPrice->WriteStream(AStream);
  FNumber->WriteStream(AStream);
  FUserField->WriteStream(AStream);
}

void TDisposeAge::DropActualNumAfterRead() {
  const TDisposeEvent* owner = GetOwner();
  // A transfer out decides once its source has been read too (TTransferOut::EndStoredRead).
  if (owner && owner->GetEventType() == etTransferOut) return;
  // With the flag off, GetNumber returns the stored model number.
  FActualNum->SetExists(false);
}

void TDisposeAge::ReadStream2(TMemoryStream& AStream) {
  // The base fills the children, so the drop has to follow it; the legacy ReadStream does not drop
  // the number.
  TUndoObject::ReadStream2(AStream);
  DropActualNumAfterRead();
}

char TDisposeAge::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoObject::ReadJSON(AStream);
  DropActualNumAfterRead();
  return result;
}
