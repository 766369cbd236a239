#include "model/land/block_display_list.h"

#include <algorithm>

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
  for (TBlock* block : all)
    if (std::find(FList.begin(), FList.end(), block) == FList.end()) FList.push_back(block);
  if (FList.size() == all.size()) return;
  // A block has gone: the others keep their order.
  std::erase_if(FList, [&all](const TBlock* ABlock) { return std::find(all.begin(), all.end(), ABlock) == all.end(); });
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
