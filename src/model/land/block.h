#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/draw/tree_image.h"
#include "model/core/allocation.h"
#include "model/core/block_query.h"
#include "model/core/farm_object.h"
#include "model/land/block_type.h"

class TBlockGroup;
class TLifetimeID;
class TUndoInteger;
class TUndoList;
class TUndoSingle;
class TUndoString;

// The common base of the blocks of a plan (pastoral, forestry and undeveloped): an area in hectares (-1, "not set",
// at creation; no reader ever sees a negative area), the farmlet it belongs to at the start of the run (its
// allocation follows from it), notes, its place in the tree and its identity stamp, and its icon in the farm tree.
//
// Children, by index, as the undeveloped block stores them (each kind of block lists its own, with its own ids):
// Name 0, Area 1 (ha), InitialUnit 2 (labelled with the plan's farmlet name), Notes 3, LifetimeID 4, SortIndex 5.
// Every read clears the identity stamp first, so a stream without one leaves it empty.
class TBlock : public TFarmObject, public TBlockQuery {
  UNDO_CLASS(TBlock, TFarmObject)
public:
  // Fill colour of the icon unless a kind of block sets another: red 128, green 160, blue 128.
  static constexpr TColour kIconColour = 0x80A080;

  explicit TBlock(TUndoObject* AParent);
  ~TBlock() override;

  virtual TBlockType GetBlockType() const = 0;
  // Draws the icon into the tree image: the outline of a block filled with the icon colour, silver when the plan is
  // locked.
  virtual void RebuildImage(TTreeImage& AImage);

  // The stored area; a stored value below 0 is first set to 0 (undoably), so readers never see it negative.
  float GetArea();
  virtual void SetArea(float AValue);
  // The area when the block is pastoral, else 0.
  float GetAreaFarm();
  // "0.0 ha" below 10 and not 0, else "0 ha".
  std::string GetAreaAsString() const override;
  // The group owning the block's list; nullptr outside one.
  TBlockGroup* GetBlocks() const;
  // The stored farmlet index, 0 when stored negative.
  int GetInitialUnit() const;
  // Stores the index and marks the whole allocation for rebuilding.
  void SetInitialUnit(int AValue);
  // A farmlet was deleted: a block on it moves to farmlet 0, a block above it down by one.
  void AdjustForUnitDeletion(int AUnit);
  std::string GetNotes() const;
  void SetNotes(std::string_view AValue);
  int GetSortIndex() const;
  void SetSortIndex(int AValue);
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  TTreeImage& GetImage() { return FImage; }
  TColour GetIconColour() const { return FIconColour; }
  // The paddocks the references of the block's land events point into; nullptr for a block without paddocks.
  virtual TUndoList* GetPaddockList() const { return nullptr; }

  std::string GetName() const override { return TFarmObject::GetName(); }
  TAllocation& GetAllocation() override { return FAllocation; }
  char GetCode() const override { return 'B'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  char ReadJSON(TMemoryStream& AStream) override;
  void ReadStream2(TMemoryStream& AStream) override;

protected:
  TUndoSingle& AreaChild() const { return *FArea; }
  TUndoInteger& InitialUnitChild() const { return *FInitialUnit; }
  TUndoString& NotesChild() const { return *FNotes; }
  TUndoInteger& SortIndexChild() const { return *FSortIndex; }

  TColour FIconColour = kIconColour;

private:
  void UpdateAllocation(TAllocation& AAllocation);

  TTreeImage FImage;
  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoInteger> FSortIndex;
  TAllocation FAllocation;
  std::unique_ptr<TUndoInteger> FInitialUnit;
  std::unique_ptr<TUndoString> FNotes;
  std::unique_ptr<TLifetimeID> FLifetimeID;
};

// Draws the outline APoints (a closed polygon, pen positions in order) in black on a bitmap of the tree-view face
// colour and flood-fills it from each seed with AFill: the shared drawing of block and group icons.
TBitmap DrawBlockOutline(int ASize, std::initializer_list<TPoint> APoints, std::initializer_list<TPoint> ASeeds,
                         TColour AFill);
