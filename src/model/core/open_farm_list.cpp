/*
 * Searches the open farms from the front of the list, so the earliest match wins, and gives back
 * cloud locks as farms leave the list. The report lookups pass over farms not included in reports,
 * the name searches pass over inactive ones, and the cloud lookups ask every farm until one
 * matches. CloseItem and ClearAndUnlock get the link from GetFarmCloudLink and leave the locks
 * alone when there is none.
 */
#include "model/core/open_farm_list.h"

#include "model/links/cloud_info.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_set_rules.h"

TOpenFarmList::TOpenFarmList(TUndoObject* AParent) : TStoreList(AParent, &TFarm::ClassInfo()) {}

TFarm* TOpenFarmList::GetFarm(int i) const { return static_cast<TFarm*>(GetItem(i)); }

TFarm* TOpenFarmList::GetIncluded(int i) const {
  int seen = 0;
  for (int k = 0; k < GetCount(); ++k) {
    TFarm* farm = GetFarm(k);
    if (!farm->GetIncludeInReports()) continue;
    // With farms A (left out of reports), B and C, index 1 passes A uncounted, counts B and
    // returns C.
    if (seen == i) return farm;
    ++seen;
  }
  return nullptr;
}

int TOpenFarmList::IncludedCount() const {
  int count = 0;
  for (int k = 0; k < GetCount(); ++k)
    if (GetFarm(k)->GetIncludeInReports()) ++count;
  return count;
}

TFarm* TOpenFarmList::FindByName1(std::string_view AName, std::string_view SName, bool AExactName,
                                  bool AMatchScenario) const {
  for (int k = 0; k < GetCount(); ++k) {
    TFarm* farm = GetFarm(k);
    if (!farm->GetActive()) continue;
    if (AMatchScenario && farm->GetScenarioName() != SName) continue;
    const std::string name = farm->GetName();
    if (name == AName || (!AExactName && NameBeginsWithFarmName(AName, name))) return farm;
  }
  return nullptr;
}

TFarm* TOpenFarmList::FindBestMatch(std::string_view AName, std::string_view SName) const {
  if (TFarm* farm = FindByName1(AName, SName, true, true)) return farm;
  return FindByName1(AName, SName, true, false);
}

void TOpenFarmList::CloseItem(int AIndex) {
  TFarm* farm = GetFarm(AIndex);
  // The link is handed the farm itself, so the lock goes before the base call frees it.
  if (TFarmCloudLink* link = GetFarmCloudLink(); link && !link->GetRetainLock(*farm) && !farm->GetReadOnly())
    link->Unlock(*farm);
  TStoreList::CloseItem(AIndex);
}

void TOpenFarmList::ClearAndUnlock() {
  // Unlike CloseItem, this asks neither GetRetainLock nor GetReadOnly.
  if (TFarmCloudLink* link = GetFarmCloudLink())
    for (int k = 0; k < GetCount(); ++k) link->Unlock(*GetFarm(k));
  Clear();
}

bool TOpenFarmList::IncludesCloudModel(const TCloudModel* AModel) const {
  if (!AModel) return false;
  for (int k = 0; k < GetCount(); ++k)
    if (GetFarm(k)->GetCloud().GetModel() == AModel) return true;
  return false;
}

bool TOpenFarmList::IncludesCloudModelID(int32_t AModelID) const {
  if (AModelID <= 0) return false;
  for (int k = 0; k < GetCount(); ++k)
    if (GetFarm(k)->GetCloud().GetModelID() == AModelID) return true;
  return false;
}
