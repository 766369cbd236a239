#include "model/periods/stock_sub_data.h"

#include <cassert>
#include <stdexcept>

#include "model/periods/period.h"
#include "model/periods/period_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"

namespace {

enum TColumnClass { ccTransaction, ccDiet, ccSimple, ccCompound, ccSpecies };

const struct {
  const char* Name;
  TColumnClass Class;
} kColumns[] = {
    {"Initial", ccTransaction},    {"Final", ccTransaction},       {"DemandField", ccDiet},
    {"DemandInclShed", ccDiet},    {"DMPot", ccSimple},            {"DMK", ccCompound},
    {"DMSheep", ccSpecies},        {"DMBeef", ccSpecies},          {"DMDeer", ccSpecies},
    {"DMWaste", ccSimple},         {"MinCovX", ccSimple},          {"Number", ccCompound},
    {"NumShed", ccCompound},       {"LiveWt", ccCompound},         {"BodyWtGain", ccSimple},
    {"Velvet", ccSimple},          {"WoolShorn", ccSimple},        {"Bought", ccTransaction},
    {"Sold", ccTransaction},       {"WeanIn", ccTransaction},      {"WeanOut", ccTransaction},
    {"Died", ccTransaction},       {"TransferIn", ccTransaction},  {"TransferOut", ccTransaction},
    {"Adjust", ccTransaction},
};

constexpr int kColumnCount = static_cast<int>(sizeof(kColumns) / sizeof(kColumns[0]));

// Calls AVisit.operator()<T>() with the node class T of a column.
template <class TVisit>
void VisitClass(TColumnClass AClass, TVisit&& AVisit) {
  switch (AClass) {
    case ccTransaction: AVisit.template operator()<TTransactionField>(); break;
    case ccDiet: AVisit.template operator()<TDietField>(); break;
    case ccSimple: AVisit.template operator()<TSimpleField>(); break;
    case ccCompound: AVisit.template operator()<TCompoundField>(); break;
    case ccSpecies: AVisit.template operator()<TStockSpeciesData>(); break;
  }
}

}  // namespace

TStockSubData::TStockSubData(TDataNodeParent AParent, bool AOnFarm) : TDataNode(AParent), FOnFarm(AOnFarm) {
  for (const auto& column : kColumns) VisitClass(column.Class, [&]<class T>() { FChildren.Add<T>(this); });
  assert(FChildren.GetFull());
  GetInitial().SetIsInitial(true);
  GetFinal().SetIsFinal(true);
}

TStockSubData::~TStockSubData() = default;

std::string TStockSubData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kColumnCount ? kColumns[AIndex].Name : std::string();
}

TDataNode* TStockSubData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? FChildren.Get(AIndex) : nullptr;
}

void TStockSubData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  FChildren.AddShare(SameShape<TStockSubData>(ASource).FChildren, APass);
}

TDietField& TStockSubData::GetDemandByHousing(TIntakeHousing AHousing) const {
  switch (AHousing) {
    case ihAll: return GetDemandInclShed();
    case ihField: return GetDemandField();
    default: throw std::invalid_argument("invalid housing GetDemandByHousing");
  }
}

bool TStockSubData::GetAny() const { return GetNumber().GetDaily() > 0; }

float TStockSubData::WeightChange(float (TTransactionField::*AWeight)() const) const {
  const double out = static_cast<double>((GetSold().*AWeight)()) + (GetFinal().*AWeight)() +
                     (GetTransferOut().*AWeight)() + (GetWeanOut().*AWeight)();
  const double in = static_cast<double>((GetInitial().*AWeight)()) + (GetBought().*AWeight)() +
                    (GetTransferIn().*AWeight)() + (GetWeanIn().*AWeight)();
  return static_cast<float>(out - in);
}

float TStockSubData::GetLiveWtChange() const { return WeightChange(&TTransactionField::GetTotLiveWt); }
float TStockSubData::GetCarcassWtChange() const { return WeightChange(&TTransactionField::GetTotCarcWt); }
float TStockSubData::GetWoolWtChange() const { return WeightChange(&TTransactionField::GetTotWoolWt); }

int TStockSubData::GetNonEmptyDays() const {
  const TDataNode* owner = GetParent().Node;
  if (!owner) return 0;
  const TDataNodeParent& place = owner->GetParent();
  if (place.Period) return GetAny() ? place.Period->GetDays() : 0;
  if (!place.Set) return 0;
  int days = 0;
  for (int i = 0; i < place.Set->GetCount(); ++i) {
    const auto* period = dynamic_cast<const TStockPeriod*>(place.Set->GetItem(i));
    if (period && period->GetData().GetByLocation(FOnFarm ? ilOnFarm : ilAll).GetAny()) days += period->GetDays();
  }
  return days;
}

float TStockSubData::GetHeadCount(TPeriodPos APos) const {
  switch (APos) {
    case ppStart: return GetNumber().GetStartDaily();
    case ppMean: return GetNumber().GetDaily();
    case ppFinish: return GetNumber().GetFinishDaily();
  }
  return 0;
}

float TStockSubData::GetDenom(char ACode) const {
  if (ACode == 'H') return GetNumber().GetDaily();
  return TDataNode::GetDenom(ACode);
}
