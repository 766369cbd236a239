#pragma once

#include <cstdint>
#include <string>

#include "model/periods/data_node.h"
#include "model/periods/node_block.h"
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
// "LAILoss2", "Decay1", "Decay2" in the order of TPGRType.
class TGrowthData : public TDataNode {
public:
  explicit TGrowthData(TDataNodeParent AParent);
  ~TGrowthData() override;

  TSimpleField1& GetByType(TPGRType AType) const { return FChildren.Get<TSimpleField1>(AType); }

  int GetChildCount() const override { return FChildren.GetCount(); }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  // The children's shares straight from the block.
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;

private:
  TNodeBlockIn<10 * TNodeBlock::Room<TSimpleField1>(), 10> FChildren;
};
