#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/periods/compound_field.h"
#include "model/periods/data_node.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/node_block.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"

// The feed side of a model record; children in order GrazeArea, FarmArea (compound, ha), HeadCount (compound, head),
// GrossGrowth, EatenPastureDM (kg DM), EatenPastureME (MJ ME), CropResidualDM (simple1), CropResidual1 (intake
// sub-field), DeficitPastureDM, Decay (simple1), NetGrowth, NetGrowthStdDM (compound), NetGrowth1 (intake sub-field),
// DMNet, Deficit (simple, kg DM) and GrowthMult (simple1, a factor).
class TFeedData : public TDataNode {
public:
  explicit TFeedData(TDataNodeParent AParent);
  ~TFeedData() override;

  // The fields; the figures of one period stay reachable under the same names.
  using TDataNode::GetFarmArea;
  using TDataNode::GetGrazeArea;
  using TDataNode::GetHeadCount;
  TCompoundField& GetGrazeArea() const { return Get<TCompoundField>(0); }
  TCompoundField& GetFarmArea() const { return Get<TCompoundField>(1); }
  TCompoundField& GetHeadCount() const { return Get<TCompoundField>(2); }
  TSimpleField1& GetGrossGrowth() const { return Get<TSimpleField1>(3); }
  TSimpleField1& GetEatenPastureDM() const { return Get<TSimpleField1>(4); }
  TSimpleField1& GetEatenPastureME() const { return Get<TSimpleField1>(5); }
  TSimpleField1& GetCropResidualDM() const { return Get<TSimpleField1>(6); }
  TIntakeSubField& GetCropResidual1() const { return Get<TIntakeSubField>(7); }
  TSimpleField1& GetDeficitPastureDM() const { return Get<TSimpleField1>(8); }
  TSimpleField1& GetDecay() const { return Get<TSimpleField1>(9); }
  TCompoundField& GetNetGrowthA() const { return Get<TCompoundField>(10); }
  TCompoundField& GetNetGrowthStdDM() const { return Get<TCompoundField>(11); }
  TIntakeSubField& GetNetGrowth1() const { return Get<TIntakeSubField>(12); }
  TSimpleField& GetDMNet() const { return Get<TSimpleField>(13); }
  TSimpleField& GetDeficit() const { return Get<TSimpleField>(14); }
  TSimpleField1& GetGrowthMult() const { return Get<TSimpleField1>(15); }

  // 1 − daily Deficit ÷ daily DMNet; 1 without DM demand.
  float GetDemandMet() const;
  // Pasture eaten MJ ME per kg DM from the per-grazed-hectare values; 0 when nothing was eaten.
  float GetEatenQuality() const;
  // NetGrowthStdDM ÷ NetGrowth × 10.8; 10.8 without net growth.
  float GetQuality() const;

  int GetChildCount() const override { return FChildren.GetCount(); }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  // The children's shares straight from the block.
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;

private:
  template <class T>
  T& Get(int AIndex) const {
    return FChildren.Get<T>(AIndex);
  }

  TNodeBlockIn<5 * TNodeBlock::Room<TCompoundField>() + 7 * TNodeBlock::Room<TSimpleField1>() + 2 * TNodeBlock::Room<TIntakeSubField>() +
                   2 * TNodeBlock::Room<TSimpleField>(),
               16>
      FChildren;
};
