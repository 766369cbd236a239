#pragma once

#include <memory>
#include <vector>

#include "model/core/farm_object.h"
#include "model/land/decay_list.h"
#include "model/land/decay_owner_query.h"

// A pastoral block's stand-in for decay tests: an area and its own decay list.
class TFakeDecayBlock : public TFarmObject {
  UNDO_CLASS(TFakeDecayBlock, TFarmObject)
public:
  TFakeDecayBlock(TUndoObject* AParent, float AArea)
      : TFarmObject(AParent), Area(AArea), Decay(std::make_unique<TDecayList>(this)) {}

  float Area;  // ha
  std::unique_ptr<TDecayList> Decay;
};

// A plan with its own decay list (IsPlan) and the blocks a test adds, which it answers in order.
class TFakeDecayPlan : public TFarmObject, public TDecayOwnerQuery {
  UNDO_CLASS(TFakeDecayPlan, TFarmObject)
public:
  explicit TFakeDecayPlan(TUndoObject* AParent) : TFarmObject(AParent), Decay(std::make_unique<TDecayList>(this)) {
    Decay->SetIsPlan(true);
  }

  TFakeDecayBlock& AddBlock(float AArea) {
    return *Blocks.emplace_back(std::make_unique<TFakeDecayBlock>(this, AArea));
  }

  TDecayList* GetPlanDecay() override { return Decay.get(); }
  int GetDecayBlockCount() override { return static_cast<int>(Blocks.size()); }
  TDecayList& GetBlockDecay(int AIndex) override { return *Blocks.at(static_cast<size_t>(AIndex))->Decay; }
  float GetDecayBlockArea(int AIndex) override { return Blocks.at(static_cast<size_t>(AIndex))->Area; }

  std::unique_ptr<TDecayList> Decay;
  std::vector<std::unique_ptr<TFakeDecayBlock>> Blocks;
};
