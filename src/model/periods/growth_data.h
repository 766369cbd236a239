#pragma once

#include <cstdint>
#include <string>

#include "model/periods/data_node.h"
#include "model/periods/leaf_value.h"
#include "model/periods/simple_field1.h"

// The growth components of the pasture model, in child order.
enum TPGRType : uint8_t {
  pgrPot1,
  pgrAdj1,
  pgrNet1,
  pgrNet2,
  pgrAdj2,
  pgrPot2,
  pgrNBoost,
  pgrLAILoss2,
  pgrDecay1,
  pgrDecay2
};

// Pasture growth by component (kg DM): ten children named "Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2", "NBoost",
// "LAILoss2", "Decay1", "Decay2" in the order of TPGRType, each a TSimpleField1.
//
// Every model record of every block-day holds one, and the model writes, combines and reads it by component: the
// ten values are kept in the record, and the children's nodes are made on the first GetByType, GetChild, path or
// listing. From then on the nodes hold the values, and they live as long as the record. Either way every answer and
// every combination is the same: the children's days, single-period flag, grazed areas and denominators are the
// record's own.
class TGrowthData : public TDataNode {
public:
  explicit TGrowthData(TDataNodeParent AParent);
  ~TGrowthData() override;

  // A component's node (all ten are made on the first call).
  TSimpleField1& GetByType(TPGRType AType) const;
  // A component's values, read or written without making the nodes: what GetByType(AType).GetTotal(), SetTotal,
  // GetDaily and GetDailyByCode read and write.
  float GetTotal(TPGRType AType) const;
  void SetTotal(TPGRType AType, float AValue);
  float GetDaily(TPGRType AType) const;
  float GetDailyByCode(TPGRType AType, char ACode) const;
  float GetDailyPerFarmHa(TPGRType AType) const { return GetDailyByCode(AType, 'F'); }
  float GetDailyPerGrazeHa(TPGRType AType) const { return GetDailyByCode(AType, 'G'); }

  int GetChildCount() const override { return kLeafCount; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

private:
  static constexpr int kLeafCount = 10;

  // The children's nodes, made from the array on the first call.
  void MakeNodes() const { FNodes.Make(const_cast<TGrowthData*>(this), FLeaves); }
  TSimpleField1& LeafNode(int AIndex) const { return FNodes.Get(AIndex); }
  static TSimpleField1& LeafNodeOf(const TDataNode& ARecord, int AIndex);
  // The array, with the nodes once made.
  leaf_value::TRecordLeaves<kLeafCount> Leaves() const {
    return {FLeaves, *this, FNodes.GetMade() ? &LeafNodeOf : nullptr};
  }

  mutable leaf_value::TLeafNodes<kLeafCount> FNodes;
  mutable TLeafValue FLeaves[kLeafCount];
};
