#include "model/periods/stock_data.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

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

TStockData::TStockData(TDataNodeParent AParent) : TDataNode(AParent), FInclOffFarm(this, false) {
#ifndef NDEBUG
  // The check of the shared values: OnFarm's record as it would be if it never shared.
  FOnFarm = std::make_unique<TStockSubData>(this, true);
#endif
}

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
    // Days passed down skip OnFarm while it has no record of its own (it reads them from here when it is made), and
    // keep it shared: they are the same for both.
    case 0: return FPassingDays ? FOnFarm.get() : &OwnOnFarm();
    case 1: return FPassingDays ? FInclOffFarm.get() : &GetInclOffFarm();
    default: return nullptr;
  }
}

TStockSubData& TStockData::OwnOnFarm() const {
  if (FOnFarmShared) {
    auto own = std::make_unique<TStockSubData>(const_cast<TStockData*>(this), true);
    // The values as they stand: a copy that read the areas would read them sooner than the record would have.
    own->CopyValuesFrom(*FInclOffFarm);
    // The copy takes the place of the check, which must hold the same values.
    assert(FOnFarm->SameValues(*FInclOffFarm));
    assert(own->SameValues(*FOnFarm));
    FOnFarm = std::move(own);
    FOnFarmShared = false;
  }
  return *FOnFarm;
}

const TStockSubData& TStockData::ReadOnFarm() const {
  if (!FOnFarmShared) return *FOnFarm;
  assert(FOnFarm->SameValues(*FInclOffFarm));
  return *FInclOffFarm;
}

TStockSubData& TStockData::GetByLocation(TIntakeLocation ALocation) const {
  switch (ALocation) {
    case ilAll: return GetInclOffFarm();
    case ilOnFarm: return OwnOnFarm();
    default: throw std::invalid_argument("invalid location GetByLocation");
  }
}

const TStockSubData& TStockData::ReadByLocation(TIntakeLocation ALocation) const {
  switch (ALocation) {
    case ilAll: return *FInclOffFarm;
    case ilOnFarm: return ReadOnFarm();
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

template <class TStep>
void TStockData::EachRecord(TStep&& AStep) {
  if (FOnFarm) AStep(*FOnFarm);
  AStep(*FInclOffFarm);
}

void TStockData::Clear() {
  // Both records are then empty: OnFarm that shares still holds InclOffFarm's values.
  EachRecord([](TStockSubData& ARecord) { ARecord.Clear(); });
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
  if (AWithOnFarm && BothShare(ASource)) {
    FInclOffFarm->AddShare(*ASource.FInclOffFarm, pass);
    if (FOnFarm) FOnFarm->AddShare(*ASource.FOnFarm, pass);
    return;
  }
  // InclOffFarm takes what OnFarm does not, or takes another OnFarm: OnFarm is its own record from here on.
  TStockSubData& onFarm = OwnOnFarm();
  FInclOffFarm->AddShare(*ASource.FInclOffFarm, pass);
  if (AWithOnFarm) onFarm.AddShare(ASource.ReadOnFarm(), pass);
}

void TStockData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TStockData>(ASource);
  // The pass goes on with this node and its source answering the grazed areas.
  TAddFromPass pass = APass;
  pass.ReceiverAreas = this;
  pass.SourceAreas = &source;
  if (BothShare(source)) {
    if (FOnFarm) FOnFarm->AddShare(*source.FOnFarm, pass);
  } else {
    OwnOnFarm().AddShare(source.ReadOnFarm(), pass);
  }
  FInclOffFarm->AddShare(*source.FInclOffFarm, pass);
}

void TStockData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TStockData>(ASource);
  if (BothShare(source)) {
    if (FOnFarm) FOnFarm->AddAdjacent(*source.FOnFarm, AIsFirst, AIsLast);
  } else {
    OwnOnFarm().AddAdjacent(source.ReadOnFarm(), AIsFirst, AIsLast);
  }
  FInclOffFarm->AddAdjacent(*source.FInclOffFarm, AIsFirst, AIsLast);
}

void TStockData::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TStockData>(ASource);
  if (BothShare(source)) {
    if (FOnFarm) FOnFarm->CopyFrom(*source.FOnFarm);
  } else {
    OwnOnFarm().CopyFrom(source.ReadOnFarm());
  }
  FInclOffFarm->CopyFrom(*source.FInclOffFarm);
}

void TStockData::KeepFirst(float ADays) {
  EachRecord([ADays](TStockSubData& ARecord) { ARecord.KeepFirst(ADays); });
}

void TStockData::KeepLast(float ADays) {
  EachRecord([ADays](TStockSubData& ARecord) { ARecord.KeepLast(ADays); });
}

void TStockData::ScaleBy(float AFactor) {
  EachRecord([AFactor](TStockSubData& ARecord) { ARecord.ScaleBy(AFactor); });
}

void TStockData::SetDays(float ADays) {
  FPassingDays = true;
  TDataNode::SetDays(ADays);
  FPassingDays = false;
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
