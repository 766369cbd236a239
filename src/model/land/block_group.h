#pragma once

#include <memory>

#include "common/draw/tree_image.h"
#include "model/core/farm_object.h"
#include "model/land/block_type.h"

class TBlock;
class TBlockList;

// The tree node that owns the blocks of one kind. A kind of group creates and names its list (SetList) and sets its
// BlockType and icon colour, and lists the list among its stored children.
class TBlockGroup : public TFarmObject {
  UNDO_CLASS(TBlockGroup, TFarmObject)
public:
  explicit TBlockGroup(TUndoObject* AParent);
  ~TBlockGroup() override;

  // Draws the icon: two overlapping block outlines filled with the icon colour, silver when the plan is locked.
  virtual void RebuildImage(TTreeImage& AImage);

  TBlockList& GetList() const { return *FList; }
  void Clear();
  bool GetAny() const;
  bool GetNone() const { return !GetAny(); }
  int GetCount() const;
  // The list's area (ha) of farmlet AUnit, every farmlet when negative.
  float GetArea(int AUnit) const;
  TBlock* GetBlock(int AIndex) const;
  int IndexOf(const TBlock* ABlock) const;
  TBlockType GetBlockType() const { return FBlockType; }
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool AValue) { FExpanded = AValue; }
  TTreeImage& GetImage() { return FImage; }
  TColour GetIconColour() const { return FIconColour; }

  char GetCode() const override { return 'W'; }

protected:
  void SetList(std::unique_ptr<TBlockList> AList);

  TBlockType FBlockType = btPastoral;
  TColour FIconColour = 0x80A080;

private:
  TTreeImage FImage;
  std::unique_ptr<TBlockList> FList;
  bool FExpanded = false;
};
