#pragma once

#include <memory>
#include <string>

#include "model/periods/cover_pool.h"

// The whole pasture cover with its green, stem and dead pools: children "DM", "ME", "Green", "Stem", "Dead".
class TCoverData : public TCoverPool {
public:
  explicit TCoverData(TDataNodeParent AParent);
  ~TCoverData() override;

  TCoverPool& GetGreen() const { return *FGreen; }
  TCoverPool& GetStem() const { return *FStem; }
  TCoverPool& GetDead() const { return *FDead; }

  int GetChildCount() const override { return 5; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TInnerNode<TCoverPool> FGreen;
  TInnerNode<TCoverPool> FStem;
  TInnerNode<TCoverPool> FDead;
};
