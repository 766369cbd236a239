#pragma once

#include <cstddef>
#include <vector>

class TBlock;
class TBlocks;

// The one display order of all the blocks of a plan's three groups (pastoral, forestry, other), which the farm tree
// and the console's operand lists follow. It holds references only; its TBlocks refreshes it on every change, so it
// never keeps a block that has left its group. Not stored, not undoable.
class TBlockDisplayList {
public:
  explicit TBlockDisplayList(TBlocks& ABlocks) : FBlocks(ABlocks) {}

  // Every block of the groups (pastoral, forestry, other, each in list order), sorted by SortIndex; blocks of equal
  // index come in no particular order.
  void Fill();
  // Appends the blocks not yet listed; when a block has gone, drops it, stores the order (Update) and fills again.
  void Refresh();
  // Writes each listed block's position into its SortIndex (undoably).
  void Update();
  TBlock* GetBlock(int AIndex) const { return FList.at(static_cast<size_t>(AIndex)); }
  int GetCount() const { return static_cast<int>(FList.size()); }
  int IndexOf(const TBlock* ABlock) const;

private:
  std::vector<TBlock*> AllBlocks() const;

  TBlocks& FBlocks;
  std::vector<TBlock*> FList;  // not owned
};
