/*
 * Works out what a shearing yields, costs and leaves on the sheep. The mob's run must fill
 * InitialCount and InitialFleece and then call UpdateModelFleeceWeight, as later figures draw on
 * all three. Model figures come from these and the mob's prices; the best figures put an entered
 * value in their place, and the cost, price and fleece totals multiply the best ones, apart from
 * the model's own total.
 */
#include "model/events/shear.h"

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/events/event_pricing_query.h"
#include "model/events/mob_owner_query.h"

TShear::TShear(TUndoObject* AParent)
    : TMobEvent(AParent),
      FActualFleeceWeight(std::make_unique<TMissingSingle>(this)),
      FActualNumberShorn(std::make_unique<TMissingInteger>(this)),
      FActualPricePerKg(std::make_unique<TMissingSingle>(this)),
      FActualShearCostPerHead(std::make_unique<TMissingSingle>(this)),
      FShearType(std::make_unique<TUndoByte>(this)) {}

TShear::~TShear() = default;

TShearType TShear::GetShearType() const { return static_cast<TShearType>(FShearType->GetValue()); }

void TShear::SetShearType(TShearType AValue) { FShearType->SetValue(AValue); }

// With 3 kg before shearing this gives 3 kg, 4 kg for a split flock and 0.15 kg for a crutching. A
// change of ShearType or InitialFleece does not reach ModelFleeceWeight until this runs again.
void TShear::UpdateModelFleeceWeight() {
  double factor = 1;
  if (GetSplitFlock()) factor = 4.0 / 3.0;
  if (GetCrutching()) factor = 0.05;
  ModelFleeceWeight = static_cast<float>(InitialFleece * factor);
}

int32_t TShear::GetModelNumberShorn() const {
  // Halves go to even: 5 head give 2, 7 give 4.
  return GetSplitFlock() ? RoundToInt32(InitialCount / 2.0) : InitialCount;
}

float TShear::GetModelPricePerKg() const {
  // Only sheep grow priced wool: any other mob's shearing is worth nothing rather than an error.
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  // Only a starting value; when GetWoolType answers false it is not used and the price is 0.
  TWoolType type = wtCrossBred;
  if (!pricing || !mob->GetWoolType(type)) return 0;
  return pricing->GetWoolPrice(type, mob->GetStockClass1(GetMonthCode()));
}

float TShear::GetModelShearCostPerHead() const {
  const TMobOwnerQuery* mob = GetMob();
  const TEventPricingQuery* pricing = mob ? mob->GetPricing() : nullptr;
  if (!pricing) return 0;
  const int code = GetMonthCode();
  return pricing->GetShearCostPerHead(mob->GetStockClass1(code), code, GetCrutching());
}

// An entered 0 that exists wins over the model: it means no head shorn, not an unknown number.
int32_t TShear::GetBestNumberShorn() const {
  return FActualNumberShorn->GetExists() ? FActualNumberShorn->GetValue() : GetModelNumberShorn();
}

float TShear::GetBestFleeceWeight() const {
  return FActualFleeceWeight->GetExists() ? FActualFleeceWeight->GetValue() : ModelFleeceWeight;
}

float TShear::GetBestPricePerKg() const {
  return FActualPricePerKg->GetExists() ? FActualPricePerKg->GetValue() : GetModelPricePerKg();
}

float TShear::GetBestShearCostPerHead() const {
  return FActualShearCostPerHead->GetExists() ? FActualShearCostPerHead->GetValue() : GetModelShearCostPerHead();
}

float TShear::GetTotalFleece() const {
  return static_cast<float>(static_cast<double>(GetBestNumberShorn()) * GetBestFleeceWeight());
}

float TShear::GetTotalFleeceModel() const {
  return static_cast<float>(static_cast<double>(GetModelNumberShorn()) * ModelFleeceWeight);
}

float TShear::GetTotalShearCost() const {
  return static_cast<float>(static_cast<double>(GetBestNumberShorn()) * GetBestShearCostPerHead());
}

float TShear::GetPricePerHead() const {
  return static_cast<float>(static_cast<double>(GetBestFleeceWeight()) * GetBestPricePerKg());
}

float TShear::GetTotalPrice() const {
  return static_cast<float>(static_cast<double>(GetTotalFleece()) * GetBestPricePerKg());
}

// Finds the share of the fleece taken off and holds it to 1, so that shearing more head than
// expected cannot turn the answer negative. An entered fleece weight matters only for a crutching;
// the other types go by head shorn.
float TShear::GetResidualFleece() const {
  const double fleece = InitialFleece;
  const bool actualNumber = FActualNumberShorn->GetExists();
  double ratio = 1;
  double left = 0;
  switch (GetShearType()) {
    case stSplitFlock:
      // Half the mob is assumed when no number was entered: 4 kg then leaves 4 x 0.5 / 2 = 1 kg
      // per head. Testing InitialCount avoids a division by zero.
      ratio = InitialCount > 0 && actualNumber ? static_cast<double>(FActualNumberShorn->GetValue()) / InitialCount
                                               : 0.5;
      if (ratio > 1) ratio = 1;
      left = fleece * (1 - static_cast<float>(ratio)) / 2;
      break;
    case stCrutch: {
      const int32_t model = GetModelNumberShorn();
      // Compares weights, not head: 100 head at 4 kg giving 20 kg make 20 / 400 = 0.05, which
      // leaves 3.8 kg. With no head or no model fleece the ratio stays 1 and nothing is left.
      if (model > 0 && ModelFleeceWeight > 0) ratio = GetTotalFleece() / (static_cast<double>(model) * fleece);
      if (ratio > 1) ratio = 1;
      left = fleece * (1 - static_cast<float>(ratio));
      break;
    }
    default: {
      const int32_t model = GetModelNumberShorn();
      // Without an entered number the ratio stays 1 and 0 is left; 80 entered for 100 head at 4 kg
      // leaves 0.8 kg.
      if (model > 0 && actualNumber) ratio = static_cast<double>(FActualNumberShorn->GetValue()) / model;
      if (ratio > 1) ratio = 1;
      left = fleece * (1 - static_cast<float>(ratio));
      break;
    }
  }
  return static_cast<float>(left);
}

std::string TShear::GetCaption() const {
  return (GetCrutching() ? "Crutch " : "Shear ") + std::to_string(GetBestNumberShorn());
}

TUndoObject* TShear::GetChild(int AIndex) const {
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FActualFleeceWeight.get();
    case 1:
      return FActualNumberShorn.get();
    case 2:
      return FActualPricePerKg.get();
    case 3:
      return FActualShearCostPerHead.get();
    case 4:
      return FShearType.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TShear::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"ActualFleeceWeight", "ActualNumberShorn", "ActualPricePerKg",
                                       "ActualShearCostPerHead", "ShearType"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 5 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TShear::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  const int v = GetStreamVersion();
  if (v > 6500) {
    FActualFleeceWeight->ReadStream(AStream);
    FActualNumberShorn->ReadStream(AStream);
    FActualPricePerKg->ReadStream(AStream);
    FActualShearCostPerHead->ReadStream(AStream);
  } else {
    FActualFleeceWeight->ReadValueOnly(AStream);
    // A field that older records lack must be skipped, or the reads after it would start at the
    // wrong byte.
    if (v > 6134) FActualNumberShorn->ReadValueOnly(AStream);
    FActualPricePerKg->ReadValueOnly(AStream);
    if (v > 6201) FActualShearCostPerHead->ReadValueOnly(AStream);
  }
  FShearType->ReadStream(AStream);
}

void TShear::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  // The bare form has all four values, as ReadStream expects for versions 6202 to 6500.
  if (GetLegacyLayout6371()) {
    FActualFleeceWeight->WriteValueOnly(AStream);
    FActualNumberShorn->WriteValueOnly(AStream);
    FActualPricePerKg->WriteValueOnly(AStream);
    FActualShearCostPerHead->WriteValueOnly(AStream);
  } else {
    FActualFleeceWeight->WriteStream(AStream);
    FActualNumberShorn->WriteStream(AStream);
    FActualPricePerKg->WriteStream(AStream);
    FActualShearCostPerHead->WriteStream(AStream);
  }
  FShearType->WriteStream(AStream);
}
