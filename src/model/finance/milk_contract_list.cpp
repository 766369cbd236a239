/*
 * Builds the farm's contracts, either from defaults or from an older file's bare season list. Both
 * ways go through AddContract, which sets the pricing before a caller first asks for the seasons,
 * as the season class is fixed at that moment. Change marks the farm's financial results stale and
 * passes the notice on, unless notices are suppressed.
 */
#include "model/finance/milk_contract_list.h"

#include <typeinfo>

#include "common/persist/suppressed_notices.h"
#include "model/finance/full_milk_price_year.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_price_year_list.h"

namespace {

// An older season's name as its contract's name: "Hill Milk 2007-08" gives "HillMilk".
std::string ContractNameOf(const std::string& AOldName) {
  // A name made up only of digits, blanks and hyphens comes out empty.
  std::string name;
  for (const char c : AOldName)
    if (!(c >= '0' && c <= '9') && c != ' ' && c != '-') name += c;
  return name;
}

}  // namespace

TMilkContractList::TMilkContractList(TUndoObject* AParent) : TFarmList(AParent, &TMilkContract::ClassInfo()) {}

TMilkContract* TMilkContractList::AddContract(int APricing, const char* APrefix) {
  // The name is chosen while the new contract is not yet in the list.
  const std::string name = UniqueName(APrefix, false);
  auto* contract = static_cast<TMilkContract*>(TFarmList::AddItem());
  contract->SetPricing(APricing);
  contract->SetName(name);
  Change();
  return contract;
}

TMilkContract* TMilkContractList::AddFullContract() { return AddContract(mpFull, "Monthly "); }

TMilkContract* TMilkContractList::AddSimpleContract() { return AddContract(mpSimple, "Simple "); }

void TMilkContractList::AddDefaultContracts() {
  TMilkContract* full = AddFullContract();
  full->SetName("Fonterra");
  full->GetYears()->AddDefault(mpFull);
  AddSimpleContract()->GetYears()->AddDefault(mpSimple);
}

TMilkContract* TMilkContractList::GetContract(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  // The class is checked first because static_cast would accept an item of another class
  // unnoticed; a null item throws as well.
  if (!item || !item->InheritsFrom(TMilkContract::ClassInfo())) throw std::bad_cast();
  return static_cast<TMilkContract*>(item);
}

void TMilkContractList::ReadAndOrganisePriceYears(TMemoryStream& AStream) {
  TSuppressedNotices quiet(*this);
  // A temporary list without a parent. Seasons of both kinds are read into it as full seasons, and
  // GetPriceType then tells them apart.
  TMilkPriceYearList seasons(nullptr, &TFullMilkPriceYear::ClassInfo());
  seasons.ReadStream(AStream);
  for (const int pricing : {int{mpFull}, int{mpSimple}}) {
    TMilkContract* contract = nullptr;
    for (int i = 0; i < seasons.GetCount(); ++i) {
      const TMilkPriceYear* old = seasons.GetSeason(i);
      if (old->GetPriceType() != pricing) continue;
      // Made at the first season of its kind, so a kind without seasons gets no contract.
      if (!contract) contract = pricing == mpFull ? AddFullContract() : AddSimpleContract();
      contract->GetYears()->AddYear()->Assign(*old);
      contract->SetName(ContractNameOf(old->GetOldName()));
    }
  }
}

void TMilkContractList::Change() {
  if (GetSuppressed()) return;
  if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
  TFarmList::Change();
}
