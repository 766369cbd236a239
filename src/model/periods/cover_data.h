#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/periods/cover_pool.h"
#include "model/periods/value_nodes.h"

// The whole pasture cover with its green, stem and dead pools: children "DM", "ME", "Green", "Stem", "Dead". Each
// combination takes the whole cover's parts, then the pools, in child order.
//
// Every model record of every block-day holds one, and the model writes only the whole cover's parts: the three
// pools' values are kept in the cover, and the pools' nodes are made together on the first GetGreen, GetStem,
// GetDead, GetChild, path or listing that reaches one. From then on the nodes hold the values, and they live as long
// as the cover. Either way every answer and every combination is the same: the pools' days are the cover's own.
class TCoverData : public TCoverPool {
public:
  // The pools, in child order.
  enum TPool : std::uint8_t { poGreen, poStem, poDead };

  explicit TCoverData(TDataNodeParent AParent);
  ~TCoverData() override;

  TCoverPool& GetGreen() const { return FPools.Node(*this, poGreen); }
  TCoverPool& GetStem() const { return FPools.Node(*this, poStem); }
  TCoverPool& GetDead() const { return FPools.Node(*this, poDead); }
  // A pool's values, read or written without making the pools' nodes.
  TCoverPool::TValues GetPoolValues(TPool APool) const { return FPools.Get(APool); }
  void SetPoolValues(TPool APool, const TCoverPool::TValues& AValues) { FPools.Set(APool, AValues); }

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
  static constexpr int kPoolCount = 3;

  TValueNodes<TCoverPool, kPoolCount> FPools;
};
