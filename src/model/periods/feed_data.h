#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/periods/compound_field.h"
#include "model/periods/data_node.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/leaf_value.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/value_nodes.h"

// The feed side of a model record; children in order GrazeArea, FarmArea (compound, ha), HeadCount (compound, head),
// GrossGrowth, EatenPastureDM (kg DM), EatenPastureME (MJ ME), CropResidualDM (simple1), CropResidual1 (intake
// sub-field), DeficitPastureDM, Decay (simple1), NetGrowth, NetGrowthStdDM (compound), NetGrowth1 (intake sub-field),
// DMNet, Deficit (simple, kg DM) and GrowthMult (simple1, a factor).
//
// Every model record of every block-day holds one, and the model writes and combines every child by value: the
// values of its five compound children, of its two simple children, and of its seven simple1 children and the ME and
// DM of its two intake sub-fields are kept in the record, and the nodes of each of these three groups are made on the
// first getter, GetChild, path or listing that reaches one of the group. From then on the nodes hold the values, and
// they live as long as the record. Either way every answer and every combination is the same: the children's days,
// single-period flag and grazed areas are the record's own, and each combination takes the children in child order,
// an intake sub-field's ME before its DM; the compound children are combined together where the first of them stands,
// as nothing the others read depends on those after the first (the grazed area, which the model record answers from
// it), and the two simple children where the first of them stands.
class TFeedData : public TDataNode {
public:
  // The simple1 children, then the intake sub-fields' ME and DM, by name.
  enum TLeaf : std::uint8_t {
    flGrossGrowth,
    flEatenPastureDM,
    flEatenPastureME,
    flCropResidualDM,
    flDeficitPastureDM,
    flDecay,
    flGrowthMult,
    flCropResidual1ME,
    flCropResidual1DM,
    flNetGrowth1ME,
    flNetGrowth1DM
  };

  // The compound children, by name.
  enum TCompound : std::uint8_t { cfGrazeArea, cfFarmArea, cfHeadCount, cfNetGrowth, cfNetGrowthStdDM };
  // The simple children, by name.
  enum TSimple : std::uint8_t { sfDMNet, sfDeficit };

  explicit TFeedData(TDataNodeParent AParent);
  ~TFeedData() override;

  // The fields; the figures of one period stay reachable under the same names.
  using TDataNode::GetFarmArea;
  using TDataNode::GetGrazeArea;
  using TDataNode::GetHeadCount;
  TCompoundField& GetGrazeArea() const { return FCompounds.Node(*this, cfGrazeArea); }
  TCompoundField& GetFarmArea() const { return FCompounds.Node(*this, cfFarmArea); }
  TCompoundField& GetHeadCount() const { return FCompounds.Node(*this, cfHeadCount); }
  TSimpleField1& GetGrossGrowth() const { return LeafNode(flGrossGrowth); }
  TSimpleField1& GetEatenPastureDM() const { return LeafNode(flEatenPastureDM); }
  TSimpleField1& GetEatenPastureME() const { return LeafNode(flEatenPastureME); }
  TSimpleField1& GetCropResidualDM() const { return LeafNode(flCropResidualDM); }
  TIntakeSubField& GetCropResidual1() const { return IntakeNode(0); }
  TSimpleField1& GetDeficitPastureDM() const { return LeafNode(flDeficitPastureDM); }
  TSimpleField1& GetDecay() const { return LeafNode(flDecay); }
  TCompoundField& GetNetGrowthA() const { return FCompounds.Node(*this, cfNetGrowth); }
  TCompoundField& GetNetGrowthStdDM() const { return FCompounds.Node(*this, cfNetGrowthStdDM); }
  TIntakeSubField& GetNetGrowth1() const { return IntakeNode(1); }
  TSimpleField& GetDMNet() const { return FSimples.Node(*this, sfDMNet); }
  TSimpleField& GetDeficit() const { return FSimples.Node(*this, sfDeficit); }
  TSimpleField1& GetGrowthMult() const { return LeafNode(flGrowthMult); }

  // A leaf's total read or written, and its value per grazed hectare as GetPerGrazeHa1 reads it, without making the
  // children's nodes.
  float GetLeafTotal(TLeaf ALeaf) const;
  void SetLeafTotal(TLeaf ALeaf, float AValue);
  float GetLeafPerGrazeHa1(TLeaf ALeaf) const;
  // A compound child's values read or written, its total alone written, and all three set to one value (as its
  // SetAllTotals does), without making the children's nodes.
  TCompoundField::TValues GetCompoundValues(TCompound ACompound) const { return FCompounds.Get(ACompound); }
  void SetCompoundValues(TCompound ACompound, const TCompoundField::TValues& AValues) {
    FCompounds.Set(ACompound, AValues);
  }
  void SetCompoundTotal(TCompound ACompound, float AValue);
  void SetCompoundAllTotals(TCompound ACompound, float AValue) {
    SetCompoundValues(ACompound, {AValue, AValue, AValue});
  }
  // A simple child's total read or written, and its daily value, without making the children's nodes.
  float GetSimpleTotal(TSimple ASimple) const { return FSimples.Get(ASimple).Total; }
  void SetSimpleTotal(TSimple ASimple, float AValue) { FSimples.Set(ASimple, {AValue}); }
  float GetSimpleDaily(TSimple ASimple) const;

  // 1 − daily Deficit ÷ daily DMNet; 1 without DM demand.
  float GetDemandMet() const;
  // Pasture eaten MJ ME per kg DM from the per-grazed-hectare values; 0 when nothing was eaten.
  float GetEatenQuality() const;
  // NetGrowthStdDM ÷ NetGrowth × 10.8; 10.8 without net growth.
  float GetQuality() const;

  int GetChildCount() const override { return kChildCount; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

  void SetDays(float ADays) override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

private:
  static constexpr int kChildCount = 16;
  static constexpr int kSimple1Count = 7;
  static constexpr int kIntakeCount = 2;
  static constexpr int kLeafCount = kSimple1Count + 2 * kIntakeCount;
  struct TLeafNodes;

  // The leaves' nodes (a simple1 child, or the ME or DM of an intake sub-field) and the intake sub-fields' nodes,
  // all made from the values on the first call.
  TSimpleField1& LeafNode(TLeaf ALeaf) const;
  TIntakeSubField& IntakeNode(int AIndex) const;
  TLeafNodes& MadeNodes() const;
  static TSimpleField1& LeafNodeOf(const TDataNode& ARecord, int ALeaf);
  // The values, with the leaves' nodes once made.
  leaf_value::TRecordLeaves<kLeafCount> Leaves() const {
    return {FLeaves, *this, FLeafNodes ? &LeafNodeOf : nullptr};
  }
  // The walk of a leaf_value step over every child in child order: ACompounds() for the compound children and
  // ASimples() for the simple children, each where the first of them stands, the step's own for each leaf's values.
  template <class TCompoundsStep, class TSimplesStep>
  auto Walk(TCompoundsStep&& ACompounds, TSimplesStep&& ASimples) const;

  TValueNodes<TCompoundField, 5> FCompounds;
  TValueNodes<TSimpleField, 2> FSimples;
  mutable std::unique_ptr<TLeafNodes> FLeafNodes;
  mutable TLeafValue FLeaves[kLeafCount];
  // Set while SetDays passes the days down: a leaf whose node is not made takes them from here when read.
  mutable bool FPassingDays = false;
};
