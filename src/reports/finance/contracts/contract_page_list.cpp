#include "reports/finance/contracts/contract_page_list.h"

#include <stdexcept>

#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"

namespace {

struct TKind {
  const char* UndoText;
  const char* NameBase;
};

constexpr TKind kKindTexts[TContractPageList::kKinds] = {
    {"Grazing Contract (by age)", "Grazing Contract (by age)"},
    {"Grazing Contract (by month)", "Grazing Contract (by month)"},
    {"Weight Gain Contract", "LWG Contract "},
    {"Dry Matter Age Contract", "DM Contract (by age)"},
    {"Dry Matter Month Contract", "DM Contract (by month)"},
};

const TKind& Kind(int AKind) {
  if (AKind < 0 || AKind >= TContractPageList::kKinds) throw std::out_of_range("There are five kinds of contract.");
  return kKindTexts[AKind];
}

}  // namespace

void TContractPageList::Build(TContractLists& ALists) {
  if (FDisplay.GetIntact()) return;
  FDisplay.Clear();
  for (int k = 0; k < kKinds; ++k) {
    TContractList* list = ALists.GetListByIndex(k);
    list->SortByName();
    for (int i = 0; i < list->GetCount(); ++i) FDisplay.Add(list->GetContract(i));
  }
  FDisplay.SetIntact(true);
}

bool TContractPageList::SeparatorBefore(int AIndex) const {
  return AIndex > 0 && AIndex < GetCount() &&
         GetContract(AIndex)->GetContractType() != GetContract(AIndex - 1)->GetContractType();
}

TContract* TContractPageList::DefaultContract() const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetContract(i)->GetIsInUse()) return GetContract(i);
  return GetCount() > 0 ? GetContract(0) : nullptr;
}

TContract* TContractPageList::AfterDelete(int AIndex) const {
  if (GetCount() == 0) return nullptr;
  return AIndex >= 0 && AIndex < GetCount() ? GetContract(AIndex) : GetContract(GetCount() - 1);
}

std::string TContractPageList::UndoText(int AKind) { return Kind(AKind).UndoText; }

std::string TContractPageList::NewName(int AKind, const TContractLists& ALists) {
  const std::string base = Kind(AKind).NameBase;
  switch (AKind) {
    case 0:
    case 1:
      return TContractLists::UniqueName2(base, ALists.GetByAge(), ALists.GetByMonth());
    case 2:
      return ALists.GetByWeightGain().UniqueName(base, true);
    default:
      return TContractLists::UniqueName2(base, ALists.GetByDMAge(), ALists.GetByDMMonth());
  }
}
