/*
 * Keeps one stored quantity, ME eaten per head per day, and works out the other three figures from
 * it. Dry matter goes through the owning item's quality and removed amounts through its
 * utilisation, so a write in any form ends in SetMEEaten. Since nothing derived is cached, the
 * other figures shift when the item's feed or quality changes, while ME eaten stays.
 */
#include "model/feed/diet_sub_item.h"

#include "common/series/daily_single.h"
#include "model/feed/diet_item.h"

TDietSubItem::TDietSubItem(TUndoObject* AParent)
    : TFarmObject(AParent), FME(std::make_unique<TDailySingle>(this)) {}

TDietSubItem::~TDietSubItem() = default;

TDietItem* TDietSubItem::GetItem() const { return dynamic_cast<TDietItem*>(GetParent()); }

float TDietSubItem::Quality(int ACode, int APart) const {
  const TDietItem* item = GetItem();
  // Without a TDietItem as parent the intake still converts, at 10.8 MJ per kg and full
  // utilisation.
  return item ? item->GetQuality(ACode, APart) : 10.8f;
}

float TDietSubItem::Utilisation() const {
  const TDietItem* item = GetItem();
  return item ? item->GetUtilisation() : 1.0f;
}

float TDietSubItem::GetMEEaten(int ACode, int APart) const { return FME->GetDailyByMonth(ACode, APart); }

void TDietSubItem::SetMEEaten(int ACode, int APart, float AValue) { FME->SetDailyByMonth(ACode, APart, AValue); }

float TDietSubItem::GetDMEaten(int ACode, int APart) const {
  const double quality = Quality(ACode, APart);
  return quality == 0 ? 0.0f : static_cast<float>(GetMEEaten(ACode, APart) / quality);
}

void TDietSubItem::SetDMEaten(int ACode, int APart, float AValue) {
  // With a quality of 0 this stores 0 ME, so the dry matter reads back as 0.
  SetMEEaten(ACode, APart, static_cast<float>(double{AValue} * Quality(ACode, APart)));
}

float TDietSubItem::GetMERemoved(int ACode, int APart) const {
  // Utilisation is a fraction: 80 MJ eaten at 0.8 means 100 MJ removed.
  return static_cast<float>(GetMEEaten(ACode, APart) / double{Utilisation()});
}

void TDietSubItem::SetMERemoved(int ACode, int APart, float AValue) {
  SetMEEaten(ACode, APart, static_cast<float>(double{AValue} * Utilisation()));
}

float TDietSubItem::GetDMRemoved(int ACode, int APart) const {
  return static_cast<float>(GetDMEaten(ACode, APart) / double{Utilisation()});
}

void TDietSubItem::SetDMRemoved(int ACode, int APart, float AValue) {
  // Goes through two conversions: 10 kg removed at 0.8 is 8 kg eaten, stored as 86.4 MJ at a
  // quality of 10.8.
  SetDMEaten(ACode, APart, static_cast<float>(double{AValue} * Utilisation()));
}

float TDietSubItem::GetIntake(int ACode, int APart, int AMeasure, int ABasis) const {
  if (AMeasure == 0 && ABasis == 0) return GetDMRemoved(ACode, APart);
  if (AMeasure == 0 && ABasis == 1) return GetDMEaten(ACode, APart);
  if (AMeasure == 1 && ABasis == 0) return GetMERemoved(ACode, APart);
  if (AMeasure == 1 && ABasis == 1) return GetMEEaten(ACode, APart);
  return 0;
}

void TDietSubItem::SetIntake(int ACode, int APart, int AMeasure, int ABasis, float AValue) {
  if (AMeasure == 0 && ABasis == 0) SetDMRemoved(ACode, APart, AValue);
  if (AMeasure == 0 && ABasis == 1) SetDMEaten(ACode, APart, AValue);
  if (AMeasure == 1 && ABasis == 0) SetMERemoved(ACode, APart, AValue);
  if (AMeasure == 1 && ABasis == 1) SetMEEaten(ACode, APart, AValue);
}

TUndoObject* TDietSubItem::GetChild(int AIndex) const {
  return AIndex == TFarmObject::GetChildCount() ? FME.get() : TFarmObject::GetChild(AIndex);
}

std::string TDietSubItem::GetChildName(int AIndex) const {
  return AIndex == TFarmObject::GetChildCount() ? "ME" : TFarmObject::GetChildName(AIndex);
}
