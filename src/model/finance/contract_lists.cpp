/*
 * Holds the contracts in one owning list per kind and serves look-ups, choices and storage across
 * them. The two display lists are caches: Change marks both stale, and the next GetGrazing or
 * GetDryMatter gathers and sorts them afresh. Three list orders live side by side, and each must
 * stay as it is: the child order of GetListByIndex, which FindByName shares, the order of the
 * choice in FillItemList, and that of the legacy record.
 */
#include "model/finance/contract_lists.h"

#include <algorithm>
#include <iterator>

#include "common/number_format.h"
#include "common/persist/stream_version.h"
#include "model/core/farm_context.h"
#include "model/finance/contract_list.h"
#include "model/finance/dm_age_contract.h"
#include "model/finance/dm_month_contract.h"
#include "model/finance/grazing_age_contract.h"
#include "model/finance/grazing_month_contract.h"
#include "model/finance/weight_gain_contract.h"

// Every list gets this object as its parent, which is the path a contract climbs to find the
// stock-user query.
TContractLists::TContractLists(TUndoObject* AParent)
    : TFarmObject(AParent),
      FByAge(std::make_unique<TContractList>(this, &TGrazingAgeContract::ClassInfo())),
      FByDMAge(std::make_unique<TContractList>(this, &TDMAgeContract::ClassInfo())),
      FNotUsed(std::make_unique<TContractList>(this, &TWeightGainContract::ClassInfo())),
      FByWeightGain(std::make_unique<TContractList>(this, &TWeightGainContract::ClassInfo())),
      FByDMMonth(std::make_unique<TContractList>(this, &TDMMonthContract::ClassInfo())),
      FByMonth(std::make_unique<TContractList>(this, &TGrazingMonthContract::ClassInfo())) {}

TContractLists::~TContractLists() = default;

// These positions are not the TContractType ordinals: 1 is ByMonth here, while ctByDMAge has the
// value 1. Use GetListByType for a type.
TContractList* TContractLists::GetListByIndex(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FByAge.get();
    case 1:
      return FByMonth.get();
    case 2:
      return FByWeightGain.get();
    case 3:
      return FByDMAge.get();
    case 4:
      return FByDMMonth.get();
    default:
      return nullptr;
  }
}

void TContractLists::Rebuild(TContractDisplayList& AList, const TContractList& AFirst, const TContractList& ASecond) {
  if (AList.GetIntact()) return;
  AList.Clear();
  for (const TContractList* list : {&AFirst, &ASecond})
    for (int i = 0; i < list->GetCount(); ++i) AList.Add(list->GetContract(i));
  // The sort is stable, so among equal names the contracts of AFirst stay ahead of those of
  // ASecond.
  AList.SortByName();
  AList.SetIntact(true);
}

TContractDisplayList& TContractLists::GetGrazing() {
  Rebuild(FGrazing, *FByAge, *FByMonth);
  return FGrazing;
}

TContractDisplayList& TContractLists::GetDryMatter() {
  Rebuild(FDryMatter, *FByDMAge, *FByDMMonth);
  return FDryMatter;
}

void TContractLists::Clear() {
  FByAge->Clear();
  FByMonth->Clear();
  FByWeightGain->Clear();
  FByDMAge->Clear();
  FByDMMonth->Clear();
}

void TContractLists::AddDefaultContracts() {
  const TFarmContext* context = FindFarmContext(this);
  const auto addMonthly = [this](const char* AName, const float (&AFees)[12]) {
    auto* contract = static_cast<TGrazingMonthContract*>(FByMonth->AddItem());
    contract->SetName(AName);
    for (int m = 1; m <= 12; ++m) contract->SetMonthlyFee(m, AFees[m - 1]);
  };
  // Without a farm context the code goes on to the New Zealand set.
  if (context && context->GetUK()) {
    const struct {
      const char* name;
      float fee;
    } kFixed[] = {{"50p/head/week", 0.5f}, {"£1.00/head/week", 1.0f}, {"£1.50/head/week", 1.5f}};
    for (const auto& f : kFixed) {
      float fees[12];
      // Twelve equal fees turn a monthly contract into a fixed weekly price.
      std::fill(std::begin(fees), std::end(fees), f.fee);
      addMonthly(f.name, fees);
    }
    return;
  }
  auto* byAge = static_cast<TGrazingAgeContract*>(FByAge->AddItem());
  byAge->SetName("Heifers/Cows by age");
  // Fee positions 0 to 5 get 5, positions 6 to 17 get 8, and the rest 22.
  for (int i = 0; i < TAgewiseContract::kFees; ++i) byAge->SetGrazingFee(i, i <= 5 ? 5.0f : (i <= 17 ? 8.0f : 22.0f));
  // The first figure belongs to month 1, so cows cost 22 in months 5 to 9 and 8 in the others.
  addMonthly("Cows by month", {8, 8, 8, 8, 22, 22, 22, 22, 22, 8, 8, 8});
  addMonthly("Heifers by month", {5, 5, 5, 5, 8, 8, 8, 8, 8, 8, 8, 8});
}

void TContractLists::FillItemList(TContractItems& AList) const {
  AList.clear();
  AList.emplace_back("None", nullptr);
  for (const TContractList* list :
       {FByAge.get(), FByDMAge.get(), FByWeightGain.get(), FByDMMonth.get(), FByMonth.get()})
    for (int i = 0; i < list->GetCount(); ++i)
      AList.emplace_back(list->GetContract(i)->GetName(), list->GetContract(i));
}

// A name may occur in more than one kind, and the list order then decides: a ByAge contract wins
// over a ByMonth one of the same name.
TContract* TContractLists::FindByName(std::string_view AName) const {
  for (const TContractList* list :
       {FByAge.get(), FByMonth.get(), FByWeightGain.get(), FByDMAge.get(), FByDMMonth.get()})
    if (TStoreObject* found = list->FindByName(AName, false)) return static_cast<TContract*>(found);
  return nullptr;
}

TContractList* TContractLists::GetListByType(TContractType AType) const {
  switch (AType) {
    case ctByAge:
      return FByAge.get();
    case ctByDMAge:
      return FByDMAge.get();
    case ctByWeightGain:
      return FByWeightGain.get();
    case ctByDMMonth:
      return FByDMMonth.get();
    case ctByMonth:
      return FByMonth.get();
    default:
      return nullptr;
  }
}

TContract* TContractLists::FindLike(const TContract* AContract) const {
  if (!AContract) return nullptr;
  // Searching only the list of the same kind keeps a contract of another kind with that name from
  // matching, which FindByName would return.
  const TContractList* list = GetListByType(AContract->GetContractType());
  return list ? static_cast<TContract*>(list->FindByName(AContract->GetName(), false)) : nullptr;
}

TGrazingAgeContract* TContractLists::FindOrCreateFixedPriceGrazingContract(float APrice) {
  for (int i = 0; i < FByAge->GetCount(); ++i) {
    auto* contract = static_cast<TGrazingAgeContract*>(FByAge->GetContract(i));
    // The fees decide and not the name, so a renamed contract is still reused, and repeated calls
    // with one price don't pile up duplicates.
    if (contract->IsFixedPrice(APrice)) return contract;
  }
  auto* contract = static_cast<TGrazingAgeContract*>(FByAge->AddItem());
  // Always "$": the name is the one older versions gave such contracts.
  contract->SetName("Fixed $" + FormatPattern(APrice, "0.00") + " / week");
  for (int i = 0; i < TAgewiseContract::kFees; ++i) contract->SetGrazingFee(i, APrice);
  return contract;
}

// "Cows by month 2" is cut to "Cows by month" and tried as "Cows by month 1", then 2, and so on. A
// number is added even when the bare name is free, and a name of digits alone leaves an empty
// base, giving " 1".
std::string TContractLists::UniqueName2(std::string_view AName, const TContractList& AList1,
                                        const TContractList& AList2) {
  std::string base(AName);
  while (!base.empty() && (base.back() == ' ' || (base.back() >= '0' && base.back() <= '9'))) base.pop_back();
  for (int n = 1;; ++n) {
    const std::string name = base + " " + std::to_string(n);
    if (!AList1.ContainsThisName(name) && !AList2.ContainsThisName(name)) return name;
  }
}

void TContractLists::Change() {
  // Suppression holds back only this call to the farm; the display lists below are marked stale
  // either way.
  if (!GetSuppressed())
    if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
  TFarmObject::Change();
  FGrazing.SetIntact(false);
  FDryMatter.SetIntact(false);
}

TUndoObject* TContractLists::GetChild(int AIndex) const {
  // Position among the five lists, after the inherited children: with one of those, AIndex 3 gives
  // 2, ByWeightGain. A negative result belongs to the base class.
  const int own = AIndex - TFarmObject::GetChildCount();
  return own >= 0 && own < 5 ? GetListByIndex(own) : TFarmObject::GetChild(AIndex);
}

std::string TContractLists::GetChildName(int AIndex) const {
  // Must keep the order of GetListByIndex, or a list would go by another's name.
  static const char* const kNames[] = {"ByAge", "ByMonth", "ByWeightGain", "ByDMAge", "ByDMMonth"};
  const int own = AIndex - TFarmObject::GetChildCount();
  return own >= 0 && own < 5 ? kNames[own] : TFarmObject::GetChildName(AIndex);
}

// The name is not part of the record.
void TContractLists::ReadStream(TMemoryStream& AStream) {
  FByAge->ReadStream(AStream);
  // Read even though its contracts are not offered anywhere, because the stream must move past
  // them to reach ByDMAge.
  FNotUsed->ReadStream(AStream);
  FByDMAge->ReadStream(AStream);
  FByWeightGain->ReadStream(AStream);
  // Older records end here, so reading on would consume whatever follows. The month lists are
  // emptied so that contracts held before the read don't survive it.
  if (GetStreamVersion() < 6306) {
    FByDMMonth->Clear();
    FByMonth->Clear();
    return;
  }
  FByDMMonth->ReadStream(AStream);
  FByMonth->ReadStream(AStream);
}

void TContractLists::WriteStream(TMemoryStream& AStream) const {
  FByAge->WriteStream(AStream);
  // Written even when empty, since the reader expects this list in second place.
  FNotUsed->WriteStream(AStream);
  FByDMAge->WriteStream(AStream);
  FByWeightGain->WriteStream(AStream);
  FByDMMonth->WriteStream(AStream);
  FByMonth->WriteStream(AStream);
}
