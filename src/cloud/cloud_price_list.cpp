/*
 * Keeps the price entries in step with the price-file codes of the manifest's farms.
 * UpdateFromFarms settles which entries exist, UpdatePriceFileDates then fetches the service's
 * time for them, and GetUpdateCount tells how many differ from what is cached. The synchronisation
 * calls them in that order, since a count taken before the dates are set would rest on old ones.
 */
#include "cloud/cloud_price_list.h"

#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_price.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_date13.h"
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

void TCloudPriceList::UpdateFromFarms() {
  // The marks are cleared first, because one left by an earlier run would keep an entry whose farm
  // is gone.
  for (int i = 0; i < GetCount(); ++i) GetPrice(i)->Marked = false;
  if (TCloudData* data = GetAncestor<TCloudData>()) {
    TCloudFarmList& farms = data->GetFarms();
    for (int i = 0; i < farms.GetCount(); ++i) FindOrCreateByCode(farms.GetFarm(i)->GetPriceFileCode())->Marked = true;
  }
  // The index moves on past a kept entry only, as DeleteItem brings the next one to the same
  // place. With the codes 1, 2, 3 and only 2 followed, i stays 0 for code 1, becomes 1 after code
  // 2 and stays 1 for code 3.
  for (int i = 0; i < GetCount();) {
    TCloudPrice* price = GetPrice(i);
    if (price->Marked) {
      ++i;
    } else {
      price->DeleteFile();
      DeleteItem(i);
    }
  }
}

void TCloudPriceList::UpdatePriceFileDates() {
  for (int i = 0; i < GetCount(); ++i) {
    TCloudPrice* price = GetPrice(i);
    const std::string text = price->GetUpdatedTime();
    try {
      price->GetFileDate().Source().SetXMLString(text);
    } catch (const TReadError&) {
      // A date the service wrote in no readable form counts as none, so that nothing is downloaded for it.
      price->GetFileDate().Source().SetValue(0);
    }
  }
}
