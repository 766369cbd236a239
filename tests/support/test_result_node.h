#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/periods/data_node.h"

// A result root for tests: named children added one by one, and the areas and head count a family's root would
// answer from its own results (the same at every position).
class TTestResultNode : public TDataNode {
public:
  explicit TTestResultNode(TDataNodeParent AParent = {}) : TDataNode(AParent) {}

  // A child built from this node and AArgs.
  template <class T, class... TArgs>
  T& Add(const std::string& AName, TArgs&&... AArgs) {
    FChildren.push_back(std::make_unique<T>(this, std::forward<TArgs>(AArgs)...));
    FNames.push_back(AName);
    return static_cast<T&>(*FChildren.back());
  }

  int GetChildCount() const override { return static_cast<int>(FChildren.size()); }
  std::string GetChildName(int AIndex) const override { return FNames[static_cast<size_t>(AIndex)]; }
  TDataNode* GetChild(int AIndex) const override { return FChildren[static_cast<size_t>(AIndex)].get(); }

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override {
    AddShareAnsweringAreas(ASource, APass);
  }
  float GetTotalArea(TPeriodPos) const override { return TotalArea; }
  float GetFarmArea(TPeriodPos) const override { return FarmArea; }
  float GetGrazeArea(TPeriodPos) const override { return GrazeArea; }
  float GetHeadCount(TPeriodPos) const override { return HeadCount; }

  float TotalArea = 0;
  float FarmArea = 0;
  float GrazeArea = 0;
  float HeadCount = 0;

private:
  std::vector<std::unique_ptr<TDataNode>> FChildren;
  std::vector<std::string> FNames;
};
