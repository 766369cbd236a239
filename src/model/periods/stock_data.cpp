#include "model/periods/stock_data.h"

#include <cassert>
#include <cmath>
#include <stdexcept>
#include <typeinfo>

#include "model/periods/period_set.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"

namespace {

// APointer as a T, or null when it is none. The exact type is compared first: every stock record of a run's periods
// looks up its list once, and the two cross-casts cost more than the rest of its grazed area's reading.
template <class T, class TFrom>
T* StockDataParentAs(TFrom* APointer) {
  if (!APointer) return nullptr;
  if (typeid(*APointer) == typeid(T)) return static_cast<T*>(APointer);
  return dynamic_cast<T*>(APointer);
}

}  // namespace

TStockData::TStockData(TDataNodeParent AParent)
    : TDataNode(AParent),
      FOnFarm(this, true),
      FInclOffFarm(this, false) {}

TStockData::~TStockData() = default;

std::string TStockData::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "OnFarm";
    case 1: return "InclOffFarm";
    default: return std::string();
  }
}

TDataNode* TStockData::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FOnFarm.get();
    case 1: return FInclOffFarm.get();
    default: return nullptr;
  }
}

TStockSubData& TStockData::GetByLocation(TIntakeLocation ALocation) const {
  switch (ALocation) {
    case ilAll: return *FInclOffFarm;
    case ilOnFarm: return *FOnFarm;
    default: throw std::invalid_argument("invalid location GetByLocation");
  }
}

TStockPeriodList* TStockData::GetParentList() const {
  if (!FParentListFound) {
    FParentList = FindParentList();
    FParentListFound = true;
  }
  assert(FParentList == FindParentList());
  return FParentList;
}

TStockPeriodList* TStockData::FindParentList() const {
  const TDataNodeParent& parent = GetParent();
  if (StockDataParentAs<const TStockPeriod>(parent.Period))
    return StockDataParentAs<TStockPeriodList>(parent.Period->GetParent());
  if (parent.Set) return StockDataParentAs<TStockPeriodList>(parent.Set->GetParentList());
  return nullptr;
}

void TStockData::Clear() {
  TDataNode::Clear();
  ForgetAreas();
  FIntact = false;
}

void TStockData::ForgetAreas() {
  FGrazeArea = -1;
  FFarmArea = -1;
  FTotalArea = -1;
}

bool TStockData::DayRange(int& AFirst, int& ALast) const {
  if (!(GetDays() > 0)) return false;
  // An empty set has days but no dates.
  const TDataNodeParent& parent = GetParent();
  if (parent.Set && parent.Set->GetNone()) return false;
  AFirst = static_cast<int>(std::trunc(GetStartDate()));
  ALast = static_cast<int>(std::trunc(GetEndDate()));
  return true;
}

void TStockData::AddRecordsFrom(const TStockData& ASource, bool AWithOnFarm) {
  const TAddFromPass pass = PassFrom(ASource);
  FInclOffFarm->AddShare(*ASource.FInclOffFarm, pass);
  if (AWithOnFarm) FOnFarm->AddShare(*ASource.FOnFarm, pass);
}

void TStockData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  AddShareAnsweringAreas(ASource, APass);
}

float TStockData::GetGrazeArea(TPeriodPos /*APos*/) const {
  int first, last;
  if (FGrazeArea < 0 && DayRange(first, last)) {
    FGrazeArea = 0;
    if (TStockPeriodList* list = GetParentList()) FGrazeArea = list->GrazeArea(first, last);
  }
  return FGrazeArea < 0 ? 0 : FGrazeArea;
}

float TStockData::GetFarmArea(TPeriodPos /*APos*/) const {
  int first, last;
  if (DayRange(first, last)) {
    TStockPeriodList* list = GetParentList();
    FFarmArea = list ? list->FarmArea(first, last) : 0;
  }
  return FFarmArea < 0 ? 0 : FFarmArea;
}

float TStockData::GetTotalArea(TPeriodPos /*APos*/) const {
  int first, last;
  if (DayRange(first, last)) {
    TStockPeriodList* list = GetParentList();
    FTotalArea = list ? list->TotalArea(first, last) : 0;
  }
  return FTotalArea < 0 ? 0 : FTotalArea;
}

float TStockData::GetHeadCount(TPeriodPos APos) const { return FInclOffFarm->GetHeadCount(APos); }
