#include "model/land/block_list.h"

#include "model/land/block.h"

float TBlockList::GetArea(int AUnit) const {
  double sum = 0;  // ha
  for (int i = 0; i < GetCount(); ++i) {
    TBlock* block = GetBlock(i);
    if (AUnit < 0 || block->GetInitialUnit() == AUnit) sum += block->GetArea();
  }
  return static_cast<float>(sum);
}

TBlock* TBlockList::GetBlock(int AIndex) const { return &dynamic_cast<TBlock&>(*GetItem(AIndex)); }
