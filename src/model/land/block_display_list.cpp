/*
 * Keeps one ordered list of pointers over three block groups. Fill takes its order from the stored
 * SortIndex values, Update writes the current order back to them, and Refresh brings the list in
 * line with the groups, sorting only when a block has gone.
 */
#include "model/land/block_display_list.h"

#include <algorithm>
#include <unordered_set>

#include "model/land/block.h"
#include "model/land/block_group.h"
#include "model/land/blocks.h"

std::vector<TBlock*> TBlockDisplayList::AllBlocks() const {
  std::vector<TBlock*> blocks;
  for (int g = 0; g < 3; ++g)
    if (const TBlockGroup* group = FBlocks.GetByIndex(g))
      for (int i = 0; i < group->GetCount(); ++i) blocks.push_back(group->GetBlock(i));
  return blocks;
}

void TBlockDisplayList::Fill() {
  FList = AllBlocks();
  std::sort(FList.begin(), FList.end(),
            [](const TBlock* A, const TBlock* B) { return A->GetSortIndex() < B->GetSortIndex(); });
}

void TBlockDisplayList::Refresh() {
  const std::vector<TBlock*> all = AllBlocks();
  std::unordered_set<const TBlock*> listed(FList.begin(), FList.end());
  for (TBlock* block : all)
    if (listed.insert(block).second) FList.push_back(block);
  // Every present block is now listed, so equal sizes mean that none has gone.
  if (FList.size() == all.size()) return;
  // A block has gone: the others keep their order.
  const std::unordered_set<const TBlock*> present(all.begin(), all.end());
  // Compares addresses only, since a block that has gone may already be deleted.
  std::erase_if(FList, [&present](const TBlock* ABlock) { return !present.contains(ABlock); });
  Update();
  Fill();
}

void TBlockDisplayList::Update() {
  for (size_t i = 0; i < FList.size(); ++i) FList[i]->SetSortIndex(static_cast<int>(i));
}

int TBlockDisplayList::IndexOf(const TBlock* ABlock) const {
  const auto it = std::find(FList.begin(), FList.end(), ABlock);
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}
