#include "model/land/block_list.h"

#include <typeinfo>

#include "model/land/block.h"

float TBlockList::GetArea(int AUnit) const {
  double sum = 0;  // ha
  for (int i = 0; i < GetCount(); ++i) {
    TBlock* block = GetBlock(i);
    if (AUnit < 0 || block->GetInitialUnit() == AUnit) sum += block->GetArea();
  }
  return static_cast<float>(sum);
}

TBlock* TBlockList::GetBlock(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  // The class reference tells a block for much less than a cross-cast: the lists are walked for every block day.
  if (!item->InheritsFrom(TBlock::ClassInfo())) throw std::bad_cast();
  return static_cast<TBlock*>(item);
}
