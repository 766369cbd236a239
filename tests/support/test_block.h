#pragma once

#include <memory>
#include <string>

#include "common/persist/store_list.h"
#include "model/land/block.h"
#include "model/land/block_group.h"
#include "model/land/block_list.h"
#include "support/test_land_event.h"

// A block for tests: its kind is a plain field (pastoral at first). It owns a list of test land events and, for
// their paddock references, a list of named items standing in for its paddocks; neither is one of its children.
class TTestBlock : public TBlock {
  UNDO_CLASS(TTestBlock, TBlock)
public:
  explicit TTestBlock(TUndoObject* AParent)
      : TBlock(AParent),
        Events(std::make_unique<TTestLandEventList>(this)),
        Paddocks(std::make_unique<TStoreList>(this, &TStoreObject::ClassInfo())) {}

  TBlockType GetBlockType() const override { return BlockType; }
  TUndoList* GetPaddockList() const override { return Paddocks.get(); }

  // A paddock named AName.
  TStoreObject& AddPaddock(const std::string& AName) {
    auto& paddock = static_cast<TStoreObject&>(*Paddocks->AddItem());
    paddock.SetName(AName);
    return paddock;
  }

  TBlockType BlockType = btPastoral;
  std::unique_ptr<TTestLandEventList> Events;
  std::unique_ptr<TStoreList> Paddocks;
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
