/*
 * Stores a farm's local prices and animal costs, one undoable value for each, and maps animal
 * codes, wool types and ages onto them. Construction and Clear both end in the default prices,
 * which depend on whether the farm is in the UK. Most setters pass through SetChecked, which
 * refuses values outside a range, whereas defaults, copying and stream reads write the fields
 * directly. Changes also mark the farm's financial results through Change. The child list and the
 * positional streams use different orders, so a new field has to be placed in each of them.
 */
#include "model/finance/local_prices.h"

#include <stdexcept>

#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"
#include "model/core/farm_context.h"
#include "model/finance/price_by_age.h"

TLocalPrices::TLocalPrices(TUndoObject* AParent)
    : TFarmObject(AParent),
      FInterestRate(std::make_unique<TUndoSingle>(this)),
      FNPrice(std::make_unique<TUndoSingle>(this)),
      FRegrassCost(std::make_unique<TUndoSingle>(this)),
      FShearCost(std::make_unique<TPriceByAge>(this)),
      FCrutchCost(std::make_unique<TPriceByAge>(this)),
      FVelvetCost(std::make_unique<TUndoSingle>(this)),
      FAICost(std::make_unique<TUndoSingle>(this)),
      FShedCost(std::make_unique<TUndoSingle>(this)) {
  // The arrays must be filled before SetToDefault, which writes through their pointers.
  for (auto& value : FAnHealth) value = std::make_unique<TUndoSingle>(this);
  for (auto& value : FVelvetPrice) value = std::make_unique<TUndoSingle>(this);
  for (auto& value : FWoolPrice) value = std::make_unique<TUndoSingle>(this);
  SetToDefault();
}

TLocalPrices::~TLocalPrices() = default;

// Turns an animal code into a health cost slot, or -1 when it has none. Codes 0 to 29 are their
// own slot, codes 30 to 36 share slots with lower codes, and 37 to 44 move down by 7 to slots 30
// to 37, so code 40 uses slot 33. Codes 45 and 46 share slots 34 and 37 with codes 41 and 44.
// Setting the cost of one code therefore changes it for each code on the same slot.
int TLocalPrices::AnHealthIndex(int ACode) {
  if (ACode >= 0 && ACode <= 29) return ACode;
  switch (ACode) {
    case 30:
      return 3;
    case 31:
      return 4;
    case 32:
      return 13;
    case 33:
      return 25;
    case 34:
      return 5;
    case 35:
      return 16;
    case 36:
      return 29;
    case 45:
      return 34;
    case 46:
      return 37;
    default:
      return ACode >= 37 && ACode <= 44 ? ACode - 7 : -1;
  }
}

float TLocalPrices::GetAnHealth(int ACode) const {
  const int slot = AnHealthIndex(ACode);
  // A code without a slot reads as 0, and setting one does nothing.
  return slot < 0 ? 0.0f : FAnHealth[slot]->GetValue();
}

void TLocalPrices::SetAnHealth(int ACode, float AValue) {
  const int slot = AnHealthIndex(ACode);
  if (slot >= 0) SetChecked(*FAnHealth[slot], AValue, 1000);
}

// Takes a slot, not an animal code; one outside the array throws.
float TLocalPrices::GetAnHealthSlot(int ASlot) const { return FAnHealth.at(ASlot)->GetValue(); }

// Type and age both count from 1, and the three ages of a type lie together: type 2, age 3 is
// index 5. The check comes first because a wrong age could otherwise land on a valid price of
// another type.
TUndoSingle& TLocalPrices::Wool(int AType, int AAge) const {
  if (AType < 1 || AType > 3 || AAge < 1 || AAge > 3) throw std::out_of_range("wool price");
  return *FWoolPrice[(AType - 1) * 3 + AAge - 1];
}

// Counts from 1. An index of 0 becomes a huge unsigned position, so at() throws for it as it does
// for one past the end.
TUndoSingle& TLocalPrices::Velvet(int AIndex) const { return *FVelvetPrice.at(AIndex - 1); }

float TLocalPrices::GetWoolPrice(int AType, int AAge) const { return Wool(AType, AAge).GetValue(); }

void TLocalPrices::SetWoolPrice(int AType, int AAge, float AValue) { SetChecked(Wool(AType, AAge), AValue, 1000); }

// Sorts the animal code into one of the three ages that Wool expects. Code 4, for example, takes
// the second age. Other codes return 0 before a price is looked up.
float TLocalPrices::GetWoolPriceBySC(TWoolType AWoolType, int ACode) const {
  int age = 0;
  switch (ACode) {
    case 0: case 3: case 6: case 30:
      age = 1;
      break;
    case 1: case 4: case 7: case 31:
      age = 2;
      break;
    case 2: case 5: case 8: case 34:
      age = 3;
      break;
    default:
      return 0;
  }
  // Wool types start one lower than the type number of GetWoolPrice. A type above wtUltraFine
  // gives 0 here and does not reach the exception in Wool.
  return AWoolType <= wtUltraFine ? GetWoolPrice(AWoolType + 1, age) : 0.0f;
}

float TLocalPrices::GetVelvetPrice(int AIndex) const { return Velvet(AIndex).GetValue(); }

void TLocalPrices::SetVelvetPrice(int AIndex, float AValue) { SetChecked(Velvet(AIndex), AValue, 10000); }

// Animals of 24 months count in the second price and those of 36 months in the third, so 23, 30
// and 36 months read prices 1, 2 and 3.
float TLocalPrices::GetVelvetPriceByAge(int AMonths) const {
  if (AMonths < 24) return GetVelvetPrice(1);
  return GetVelvetPrice(AMonths < 36 ? 2 : 3);
}

float TLocalPrices::GetVelvetCostNotUsed() const { return FVelvetCost->GetValue(); }
void TLocalPrices::SetVelvetCostNotUsed(float AValue) { SetChecked(*FVelvetCost, AValue, 1000); }
float TLocalPrices::GetInterestRateNotUsed() const { return FInterestRate->GetValue(); }
void TLocalPrices::SetInterestRateNotUsed(float AValue) { SetChecked(*FInterestRate, AValue, 100); }
float TLocalPrices::GetNPriceNotUsed() const { return FNPrice->GetValue(); }
void TLocalPrices::SetNPriceNotUsed(float AValue) { SetChecked(*FNPrice, AValue, 1000); }
float TLocalPrices::GetRegrassCostNotUsed() const { return FRegrassCost->GetValue(); }
void TLocalPrices::SetRegrassCostNotUsed(float AValue) { SetChecked(*FRegrassCost, AValue, 1000000); }
float TLocalPrices::GetAICostNotUsed() const { return FAICost->GetValue(); }
void TLocalPrices::SetAICostNotUsed(float AValue) { SetChecked(*FAICost, AValue, 1000); }
float TLocalPrices::GetShedCostNotUsed() const { return FShedCost->GetValue(); }
void TLocalPrices::SetShedCostNotUsed(float AValue) { SetChecked(*FShedCost, AValue, 1000); }

// Accepts 0 but not AMax itself: with a maximum of 1000, 999.5 is stored and 1000 is refused. NaN
// fails both comparisons and is refused too. A refused value leaves the field as it was, yet
// Change is still called.
void TLocalPrices::SetChecked(TUndoSingle& AField, float AValue, double AMax) {
  if (AValue >= 0 && AValue < AMax)
    AField.SetValue(AValue);
  else
    Change();
}

// Writes the fields directly, without SetChecked. Without a farm context the prices for a farm
// outside the UK are used.
void TLocalPrices::SetToDefault() {
  const TFarmContext* context = FindFarmContext(this);
  if (context && context->GetUK()) {
    for (auto& value : FWoolPrice) value->SetValue(1.06f);
  } else {
    // In the order of Wool: three ages for each of three types, so type 2, age 3 starts at 8.45.
    static constexpr float kWool[9] = {3.5f, 3.6f, 3.4f, 9.4f, 9.4f, 8.45f, 11.16f, 11.16f, 9.55f};
    for (int i = 0; i < 9; ++i) FWoolPrice[i]->SetValue(kWool[i]);
  }
  FShearCost->SetLamb(3);
  FShearCost->SetHogget(3.1f);
  FShearCost->SetAdult(3.3f);
  FCrutchCost->SetLamb(0.5f);
  FCrutchCost->SetHogget(0.5f);
  FCrutchCost->SetAdult(0.5f);
  // Three of the five velvet prices have a default, the three that GetVelvetPriceByAge reads. The
  // other two keep their value.
  FVelvetPrice[0]->SetValue(40);
  FVelvetPrice[1]->SetValue(45);
  FVelvetPrice[2]->SetValue(50);
  FVelvetCost->SetValue(15);
  FInterestRate->SetValue(8.8f);
  FRegrassCost->SetValue(600);
  FNPrice->SetValue(1.739f);
  FShedCost->SetValue(22);
  FAICost->SetValue(42);
  // Indexed by slot, not by animal code: code 32 goes to slot 13 and so starts at 18.
  static constexpr float kHealth[kHealthSlots] = {2.4f, 2.4f, 3.65f, 2.4f, 2.4f, 5,   2.4f, 2.4f, 2,  12,
                                                  8,    7,    12,    18,   8,    7,   20,   7,    8,  7,
                                                  7,    5,    7,     5,    4,    5,   7,    5,    5,  5,
                                                  35,   35,   67.5f, 67.5f, 18,  8,   7,    20};
  for (int i = 0; i < kHealthSlots; ++i) FAnHealth[i]->SetValue(kHealth[i]);
}

void TLocalPrices::Clear() {
  FShearCost->Clear();
  FCrutchCost->Clear();
  for (auto& value : FAnHealth) value->SetValue(0);
  for (auto& value : FWoolPrice) value->SetValue(0);
  for (auto& value : FVelvetPrice) value->SetValue(0);
  FVelvetCost->SetValue(0);
  FInterestRate->SetValue(0);
  FNPrice->SetValue(0);
  FRegrassCost->SetValue(0);
  // Clearing ends in the defaults, not in zeros. The zeros above last where SetToDefault writes
  // nothing, as in the fourth and fifth velvet prices.
  SetToDefault();
}

// Values are copied into the existing children, which stay in place, so references to them remain
// valid. The range check of the setters is not applied.
void TLocalPrices::CopyFrom(const TLocalPrices& ASource) {
  FShearCost->CopyFrom(*ASource.FShearCost);
  FCrutchCost->CopyFrom(*ASource.FCrutchCost);
  for (int i = 0; i < kHealthSlots; ++i) FAnHealth[i]->SetValue(ASource.FAnHealth[i]->GetValue());
  for (size_t i = 0; i < FWoolPrice.size(); ++i) FWoolPrice[i]->SetValue(ASource.FWoolPrice[i]->GetValue());
  for (size_t i = 0; i < FVelvetPrice.size(); ++i) FVelvetPrice[i]->SetValue(ASource.FVelvetPrice[i]->GetValue());
  FVelvetCost->SetValue(ASource.GetVelvetCostNotUsed());
  FInterestRate->SetValue(ASource.GetInterestRateNotUsed());
  FNPrice->SetValue(ASource.GetNPriceNotUsed());
  FRegrassCost->SetValue(ASource.GetRegrassCostNotUsed());
}

// Any price can alter money results, so the farm is told before the change passes up through the
// base. While changes are suppressed, or when no farm is found, that step is skipped and the base
// still gets its call.
void TLocalPrices::Change() {
  if (!GetSuppressed())
    if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
  TFarmObject::Change();
}

// Child order after the base's: ShearCost, CrutchCost, 9 wool prices, 38 health slots, 5 velvet prices, VelvetCost,
// InterestRate, NPrice, RegrassCost, AICost.
TUndoObject* TLocalPrices::OwnChild(int AIndex) const {
  // The ranges follow from the array sizes: 2 + 9 wool prices end before 11, 38 health slots
  // before 49 and 5 velvet prices before 54. Resizing an array moves each later position, here and
  // in GetChildName.
  if (AIndex == 0) return FShearCost.get();
  if (AIndex == 1) return FCrutchCost.get();
  if (AIndex >= 2 && AIndex < 11) return FWoolPrice[AIndex - 2].get();
  if (AIndex >= 11 && AIndex < 49) return FAnHealth[AIndex - 11].get();
  if (AIndex >= 49 && AIndex < 54) return FVelvetPrice[AIndex - 49].get();
  switch (AIndex) {
    case 54:
      return FVelvetCost.get();
    case 55:
      return FInterestRate.get();
    case 56:
      return FNPrice.get();
    case 57:
      return FRegrassCost.get();
    case 58:
      return FAICost.get();
    default:
      return nullptr;
  }
}

TUndoObject* TLocalPrices::GetChild(int AIndex) const {
  const int own = AIndex - TFarmObject::GetChildCount();
  return own >= 0 ? OwnChild(own) : TFarmObject::GetChild(AIndex);
}

std::string TLocalPrices::GetChildName(int AIndex) const {
  const int own = AIndex - TFarmObject::GetChildCount();
  if (own < 0) return TFarmObject::GetChildName(AIndex);
  if (own == 0) return "ShearCost";
  if (own == 1) return "CrutchCost";
  // The two digits are type and age, both from 1: own position 7 gives "WoolPrice23", the same
  // value as Wool(2, 3).
  if (own >= 2 && own < 11) return "WoolPrice" + std::to_string((own - 2) / 3 + 1) + std::to_string((own - 2) % 3 + 1);
  // Health names count slots from 0, while the velvet names below count from 1.
  if (own >= 11 && own < 49) return "AnHealth" + std::to_string(own - 11);
  if (own >= 49 && own < 54) return "VelvetPrice" + std::to_string(own - 48);
  switch (own) {
    case 54:
      return "VelvetCost";
    case 55:
      return "InterestRate";
    case 56:
      return "NPrice";
    case 57:
      return "RegrassCost";
    case 58:
      return "AICost";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

// The values carry no tags, so the order must match WriteStream and the version decides what is
// present. Wool prices come before the shearing cost here, unlike in the child order.
void TLocalPrices::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  for (auto& value : FWoolPrice) value->ReadStream(AStream);
  FShearCost->ReadStream(AStream);
  if (v > 6373) FCrutchCost->ReadStream(AStream);
  // Older streams hold 30 health costs. Slots 30 to 37 then keep the values they had before the
  // read.
  const int slots = v > 6319 ? kHealthSlots : 30;
  for (int i = 0; i < slots; ++i) FAnHealth[i]->ReadStream(AStream);
  for (auto& value : FVelvetPrice) value->ReadStream(AStream);
  FVelvetCost->ReadStream(AStream);
  FInterestRate->ReadStream(AStream);
  FNPrice->ReadStream(AStream);
  FRegrassCost->ReadStream(AStream);
  if (v > 6319) {
    FAICost->ReadStream(AStream);
    FShedCost->ReadStream(AStream);
  }
}

void TLocalPrices::WriteStream(TMemoryStream& AStream) const {
  for (const auto& value : FWoolPrice) value->WriteStream(AStream);
  FShearCost->WriteStream(AStream);
  // In the older layout the crutching cost is left out, as ReadStream expects for versions up to
  // 6373. Writing it there would shift everything after it.
  if (!GetLegacyLayout6371()) FCrutchCost->WriteStream(AStream);
  for (const auto& value : FAnHealth) value->WriteStream(AStream);
  for (const auto& value : FVelvetPrice) value->WriteStream(AStream);
  FVelvetCost->WriteStream(AStream);
  FInterestRate->WriteStream(AStream);
  FNPrice->WriteStream(AStream);
  FRegrassCost->WriteStream(AStream);
  FAICost->WriteStream(AStream);
  FShedCost->WriteStream(AStream);
}

// Reads the two costs an old price set stored apart from its prices. A stream at version 5574 or
// below has no regrassing cost, and the present one stays.
void TLocalPrices::ReadOldPriceSetCosts(TMemoryStream& AStream) {
  FNPrice->ReadStream(AStream);
  if (GetStreamVersion() > 5574) FRegrassCost->ReadStream(AStream);
}

void TLocalPrices::ReadOldPriceSetPrices(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  for (auto& value : FWoolPrice) value->ReadStream(AStream);
  FShearCost->ReadStream(AStream);
  // These are slots 0 to 28. Slot 29 has its own read below because it came with a later version.
  for (int i = 0; i <= 28; ++i) FAnHealth[i]->ReadStream(AStream);
  if (v > 5546) {
    FAnHealth[29]->ReadStream(AStream);
    // The velvet cost precedes the velvet prices in this layout, the reverse of ReadStream, so the
    // two readers cannot share this part.
    FVelvetCost->ReadStream(AStream);
    for (auto& value : FVelvetPrice) value->ReadStream(AStream);
  }
  if (v > 5570) FInterestRate->ReadStream(AStream);
}
