/*
 * Holds one sharing scheme as a fixed row of items plus a flag, and ties them to the child tree,
 * the stream and the farm. Two orders are in play: the stored index, which the names, child
 * numbers and records follow, and a display order that a table maps back to it. A change notice
 * ends in Change, which passes it on to the farm.
 */
#include "model/finance/dairy_share.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "model/finance/share_item.h"

namespace {

// Entries stand in the order of TShareIndex, so a new or moved enum value needs the same move
// here.
constexpr const char* kShareItemNames[TDairyShare::kCount] = {
    "MilkIncome",   "CalfIncome",   "FeedIncome",    "CropIncome",    "GrazeIncome",  "SellStockIncome",
    "HealthCost",   "AICost",       "ShedCost",      "InterestStock", "InterestFeed", "NitrogenCost",
    "ForageCost",   "ConsCost",     "CashCropCost",  "RegrassCost",   "GrazeCost",    "BoughtFeed",
    "BuyStock",     "CapValStock",  "CapValCrop",    "Wages",         "MgtWage",      "Electricity",
    "CalfFeed",     "RunOffLease",  "RunOffAdj",     "Fertiliser",    "Irrigation",   "WeedAndPest",
    "Vehicles",     "Fuel",         "RMBuildings",   "RMPlant",       "Freight",      "Admin",
    "Insurance",    "ACC",          "Rates",         "Depreciation",  "FutureExp0",   "FutureExp1",
    "FutureExp2"};

// The stored index of the item shown at each place.
constexpr int kShareByDisplay[TDairyShare::kDisplayCount] = {
    siMilkIncome,  siCalfIncome,    siFeedIncome,   siCropIncome,   siGrazeIncome,  siSellStockIncome,
    siWages,       siMgtWage,       siHealthCost,   siAICost,       siShedCost,     siElectricity,
    siConsCost,    siCashCropCost,  siForageCost,   siBoughtFeed,   siCalfFeed,     siGrazeCost,
    siRunOffLease, siRunOffAdj,     siFertiliser,   siNitrogenCost, siIrrigation,   siRegrassCost,
    siWeedAndPest, siVehicles,      siFuel,         siRMBuildings,  siRMPlant,      siFreight,
    siAdmin,       siInsurance,     siACC,          siRates,        siDepreciation, siCapValStock,
    siCapValCrop,  siInterestStock, siInterestFeed, siBuyStock};

// Files up to this version hold the items before Wages only.
constexpr int kLastShortSchemeVersion = 6336;

}  // namespace

// Fills each slot of FItems, which is why the other methods can dereference the items without a
// null check.
TDairyShare::TDairyShare(TUndoObject* AParent)
    : TFarmObject(AParent), FIsCurrent(std::make_unique<TUndoBoolean>(this)) {
  for (auto& item : FItems) item = std::make_unique<TShareItem>(this);
}

// Defined here because deleting the unique_ptr members needs the complete TShareItem and
// TUndoBoolean types, which the header only declares.
TDairyShare::~TDairyShare() = default;

TShareItem* TDairyShare::ByIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < kCount ? FItems[static_cast<size_t>(AIndex)].get() : nullptr;
}

// Place 6, for example, maps to siWages, stored index 21, and not to siHealthCost, whose stored
// index is 6.
TShareItem* TDairyShare::ByDisplayIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < kDisplayCount ? ByIndex(kShareByDisplay[AIndex]) : nullptr;
}

std::string TDairyShare::ItemName(int AIndex) {
  return AIndex >= 0 && AIndex < kCount ? kShareItemNames[AIndex] : "";
}

bool TDairyShare::GetAny() const {
  for (const auto& item : FItems)
    if (item->GetMilker() > 0) return true;
  return false;
}

void TDairyShare::Clear() {
  for (const auto& item : FItems) item->Clear();
}

bool TDairyShare::GetIsCurrent() const { return FIsCurrent->GetValue(); }

void TDairyShare::SetIsCurrent(bool AValue) { FIsCurrent->SetValue(AValue); }

void TDairyShare::Change() {
  TFarmObject::Change();
  if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
}

// Child numbers continue after the inherited ones: with Name as child 0, IsCurrent is 1, Item0 is
// 2 and Item42 is 44. GetChildName must use the same split.
TUndoObject* TDairyShare::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i == 0) return FIsCurrent.get();
  if (i >= 1 && i <= kCount) return FItems[static_cast<size_t>(i - 1)].get();
  return TFarmObject::GetChild(AIndex);
}

std::string TDairyShare::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i == 0) return "IsCurrent";
  if (i >= 1 && i <= kCount) return "Item" + std::to_string(i - 1);
  return TFarmObject::GetChildName(AIndex);
}

void TDairyShare::ReadStream(TMemoryStream& AStream) {
  TFarmObject::ReadStream(AStream);
  // siWages is 21, so a short record gives items 0 to 20. Reading 43 items from it would consume
  // the bytes of IsCurrent as an item and leave the stream out of step.
  const int stored = GetStreamVersion() > kLastShortSchemeVersion ? kCount : siWages;
  for (int i = 0; i < stored; ++i) FItems[static_cast<size_t>(i)]->ReadStream(AStream);
  FIsCurrent->ReadStream(AStream);
}

// Writes all 43 items, spares included, in the order that the long form of ReadStream expects.
void TDairyShare::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  for (const auto& item : FItems) item->WriteStream(AStream);
  FIsCurrent->WriteStream(AStream);
}
