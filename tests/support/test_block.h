#pragma once

#include <memory>

#include "model/land/block.h"
#include "model/land/block_group.h"
#include "model/land/block_list.h"

// A block for tests: its kind is a plain field (pastoral at first).
class TTestBlock : public TBlock {
  UNDO_CLASS(TTestBlock, TBlock)
public:
  explicit TTestBlock(TUndoObject* AParent) : TBlock(AParent) {}

  TBlockType GetBlockType() const override { return BlockType; }

  TBlockType BlockType = btPastoral;
};

// A group of test blocks, its list as its one child "Blocks".
class TTestBlockGroup : public TBlockGroup {
  UNDO_CLASS(TTestBlockGroup, TBlockGroup)
public:
  explicit TTestBlockGroup(TUndoObject* AParent) : TBlockGroup(AParent) {
    SetList(std::make_unique<TBlockList>(this, &TTestBlock::ClassInfo()));
  }

  TTestBlock& Add(float AArea, int AUnit) {
    auto& block = static_cast<TTestBlock&>(*GetList().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(AUnit);
    return block;
  }

  int GetChildCount() const override { return TBlockGroup::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override {
    return AIndex == TBlockGroup::GetChildCount() ? &GetList() : TBlockGroup::GetChild(AIndex);
  }
  std::string GetChildName(int AIndex) const override {
    return AIndex == TBlockGroup::GetChildCount() ? "Blocks" : TBlockGroup::GetChildName(AIndex);
  }
};
