#pragma once

#include <memory>
#include <string>

#include "model/periods/data_node.h"
#include "model/periods/feed_data.h"
#include "model/periods/input_data.h"
#include "model/periods/pasture_data.h"

// The pasture-model results of a model period or set: children "Pasture" and "Feed", plus the inputs (Input), which
// are not a child and so are never summed, cut, copied or cleared with the results.
class TModelData : public TDataNode {
public:
  explicit TModelData(TDataNodeParent AParent);
  ~TModelData() override;

  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }
  TInputData& GetInput() const { return *FInput; }
  TPastureData& GetPasture() const { return *FPasture; }
  TFeedData& GetFeed() const { return *FFeed; }

  // Clears the children and marks the node not intact.
  void Clear() override;
  // The daily start, mean or finish of Feed's GrazeArea (ha), FarmArea (ha) and HeadCount (head).
  // The nodes below take their grazed areas from here.
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  float GetGrazeArea(TPeriodPos APos) const override;
  float GetFarmArea(TPeriodPos APos) const override;
  float GetHeadCount(TPeriodPos APos) const override;

  int GetChildCount() const override { return 2; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TInnerNode<TInputData> FInput;
  TInnerNode<TPastureData> FPasture;
  TInnerNode<TFeedData> FFeed;
  bool FIntact = false;
};
