#pragma once

#include <memory>
#include <string>

#include "model/periods/cover_pool.h"

// The whole pasture cover with its green, stem and dead pools: children "DM", "ME", "Green", "Stem", "Dead". Each
// combination takes the whole cover's parts, then the pools, in child order.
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

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

private:
  // Calls AStep(pool, ASource's pool) for each of the three pools, in child order.
  template <class TStep>
  void EachPool(const TDataNode* ASource, TStep&& AStep) const;

  TInnerNode<TCoverPool> FGreen;
  TInnerNode<TCoverPool> FStem;
  TInnerNode<TCoverPool> FDead;
};
