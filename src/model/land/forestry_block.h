#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "model/land/block.h"

class TUndoByte;

// The predominant tree species of a forestry block; one byte.
enum TTreeType : uint8_t {
  ttRadiata = 0,
  ttDouglas = 1,
  ttExoticSoft = 2,
  ttExoticHard = 3,
  ttIndigenous = 4
};

// The label of a tree type ("Pinus radiata" ... "Indigenous forest"); empty for any other value.
std::string TreeTypeCaption(int AType);

// A forestry block: land that is not grazed, with its tree species and planting year.
//
// Children by index, with their tagged ids (which do not follow the index): Name 0/0, Area 1/1 (ha; -1 when made,
// read as 0), InitialUnit 2/2, Notes 3/3, TreeType 4/5 (labelled in JSON and XML), Planted 5/6 (the year),
// LifetimeID 6/4, SortIndex 7/7. No legacy stream form.
class TForestryBlock : public TBlock {
  UNDO_CLASS(TForestryBlock, TBlock)
public:
  explicit TForestryBlock(TUndoObject* AParent);
  ~TForestryBlock() override;

  TBlockType GetBlockType() const override { return btForestry; }
  // A conifer filled green, silver when the plan is locked.
  void RebuildImage(TTreeImage& AImage) override;
  uint8_t GetTreeType() const;
  void SetTreeType(uint8_t AValue);
  int GetPlanted() const;
  void SetPlanted(int AValue);

  int GetChildCount() const override { return 8; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoByte> FTreeType;
  std::unique_ptr<TUndoInteger> FPlanted;  // year
};

// The forestry icons: on the tree-view face colour, each closed outline drawn in black, then flood-filled from each
// seed with AFill.
TBitmap DrawConifers(int AWidth, int AHeight, std::initializer_list<std::initializer_list<TPoint>> AOutlines,
                     std::initializer_list<TPoint> ASeeds, TColour AFill);

// The fill of a forestry icon: green (red 0, green 128, blue 0).
inline constexpr TColour kForestryGreen = 0x008000;
