#include "cloud/cloud_price_list.h"

#include "cloud/cloud_price.h"
#include "cloud/sync_date.h"

TCloudPriceList::TCloudPriceList(TUndoObject* AParent) : TUndoList(AParent, &TCloudPrice::ClassInfo()) {}

TCloudPrice* TCloudPriceList::Add() { return static_cast<TCloudPrice*>(AddItem()); }

TCloudPrice* TCloudPriceList::GetPrice(int AIndex) const { return static_cast<TCloudPrice*>(GetItem(AIndex)); }

TCloudPrice* TCloudPriceList::GetByCode(int32_t ACode) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetPrice(i)->GetPriceCode() == ACode) return GetPrice(i);
  return nullptr;
}

TCloudPrice* TCloudPriceList::FindOrCreateByCode(int32_t ACode) {
  if (TCloudPrice* price = GetByCode(ACode)) return price;
  TCloudPrice* price = Add();
  price->SetPriceCode(ACode);
  return price;
}

int TCloudPriceList::GetUpdateCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetPrice(i)->GetFileDate().Changed()) ++count;
  return count;
}

void TCloudPriceList::Reset() {
  for (int i = 0; i < GetCount(); ++i) GetPrice(i)->Reset();
}

void TCloudPriceList::ReadStreamOld(TMemoryStream& AStream) {
  ClearWithoutUndo();
  for (int32_t code = 1; code <= 3; ++code) Add()->ReadStreamOld(AStream, code);
}
