#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/periods/allocation_owner.h"
#include "model/periods/area_source.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_list_owner.h"
#include "model/periods/stock_period_list_set.h"
#include "support/fake_period_owner.h"

// An owner of period lists for the family tests: a fake period owner that also answers the allocation question
// (facts per kind and unit; a kind not in Answers is not allocation-based) and, as an area source, the areas and land
// lists of a table. Its code letter (Code) says what kind of farm object it stands for; questions are recorded.
class TFakeFamilyOwner : public TFakePeriodOwner, public TAllocationOwner, public TAreaSource {
public:
  explicit TFakeFamilyOwner(char ACode = 'P', TUndoObject* AParent = nullptr) : TFakePeriodOwner(AParent), Code(ACode) {}

  char GetCode() const override { return Code; }

  bool GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) override {
    FactQuestions.push_back({AKind, AUnit});
    if (!Answers.count(AKind)) return false;
    const auto it = Facts.find({AKind, AUnit});
    if (it != Facts.end()) AFacts = it->second;
    else AFacts = Default[AKind];
    return true;
  }

  float GetSourceFarmArea(int AUnit) override { return FarmAreas[AUnit]; }
  float GetSourceTotalArea(int AUnit) override { return TotalAreas[AUnit]; }
  TLandPeriodList* GetSourceLandList(int AUnit) override {
    ++LandListQuestions;
    const auto it = LandLists.find(AUnit);
    return it == LandLists.end() ? nullptr : it->second;
  }

  // An allocation (one mob's or block's) that uses only AUnit.
  void OnlyIn(TAllocationKind AKind, int AUnit) {
    Answers[AKind] = true;
    Default[AKind] = {{false, true}};
    Facts[{AKind, AUnit}] = {{true, true}};
  }

  char Code;
  std::map<TAllocationKind, bool> Answers;
  std::map<std::pair<TAllocationKind, int>, std::vector<TUnitFacts>> Facts;
  std::map<TAllocationKind, std::vector<TUnitFacts>> Default;  // for units not in Facts
  std::vector<std::pair<TAllocationKind, int>> FactQuestions;
  std::map<int, float> FarmAreas;
  std::map<int, float> TotalAreas;
  std::map<int, TLandPeriodList*> LandLists;
  int LandListQuestions = 0;
};

// A plan for the model list tests: a family owner with its own land and stock list sets (itself as area source) and
// the block-average switch.
class TFakePlan : public TFakeFamilyOwner, public TModelListOwner {
public:
  TFakePlan() : TFakeFamilyOwner('P') {}

  bool GetUseBlockAvg() const override { return UseBlockAvg; }
  TLandPeriodListSet* GetLandPeriods() override { return &Land; }
  TStockPeriodListSet* GetStockPeriods() override { return &Stock; }

  bool UseBlockAvg = false;
  TLandPeriodListSet Land{this};
  TStockPeriodListSet Stock{this, this};
};
