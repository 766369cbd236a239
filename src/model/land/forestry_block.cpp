/*
 * Supplies a forestry block's children, tree-type label and icon. The child tables and the
 * GetChild switch share one index, so a child's name, stored id and object must be moved together.
 * The icon is redrawn from the plan's lock state through DrawConifers, which takes its shapes as
 * arguments.
 */
#include "model/land/forestry_block.h"

#include "common/draw/bitmap_painter.h"
#include "common/draw/flood_fill.h"
#include "common/palette.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan_query.h"
#include "platform/canvas/system_colors.h"

namespace {

const char* const kForestryChildNames[] = {"Name",    "Area",       "InitialUnit", "Notes",
                                           "TreeType", "Planted",   "LifetimeID",  "SortIndex"};
// Runs in step with the names above: index 4 (TreeType) gives id 5 and index 6 (LifetimeID) gives
// id 4. Reordering one table alone would pair a name with another child's id.
const int kForestryChildIDs[] = {0, 1, 2, 3, 5, 6, 4, 7};

}  // namespace

std::string TreeTypeCaption(int AType) {
  switch (AType) {
    case ttRadiata:
      return "Pinus radiata";
    case ttDouglas:
      return "Douglas-fir";
    case ttExoticSoft:
      return "Exotic softwood";
    case ttExoticHard:
      return "Exotic hardwood";
    case ttIndigenous:
      return "Indigenous forest";
    default:
      return std::string();
  }
}

TBitmap DrawConifers(int AWidth, int AHeight, std::initializer_list<std::initializer_list<TPoint>> AOutlines,
                     std::initializer_list<TPoint> ASeeds, TColour AFill) {
  TBitmap bitmap(AWidth, AHeight);
  TBitmapPainter painter(bitmap);
  painter.SetBrushColour(static_cast<TColour>(GetTreeViewFaceColor()));
  painter.FillRect({0, 0, AWidth, AHeight});
  painter.SetPenColour(clBlack);
  for (const auto& outline : AOutlines) {
    const TPoint* first = outline.begin();
    painter.MoveTo(first->X, first->Y);
    for (const TPoint* p = first + 1; p != outline.end(); ++p) painter.LineTo(p->X, p->Y);
    // Back to the first point: a gap in the outline would let the fill below leak into the
    // background.
    painter.LineTo(first->X, first->Y);
  }
  // Runs after all outlines are drawn, because each fill spreads until it meets black.
  for (const TPoint& seed : ASeeds) FloodFillToBorder(bitmap, seed.X, seed.Y, clBlack, AFill);
  return bitmap;
}

TForestryBlock::TForestryBlock(TUndoObject* AParent)
    : TBlock(AParent), FTreeType(std::make_unique<TUndoByte>(this)), FPlanted(std::make_unique<TUndoInteger>(this)) {
  // The callback works on its sender and captures nothing; the cast holds because it is set on the
  // byte leaf alone. A value outside the enum gives an empty label.
  FTreeType->SetOnGetLabel([](TUndoObject* ASender, std::string& ALabel) {
    ALabel = TreeTypeCaption(static_cast<TUndoByte*>(ASender)->GetValue());
  });
}

TForestryBlock::~TForestryBlock() = default;

void TForestryBlock::RebuildImage(TTreeImage& AImage) {
  const TPlanQuery* plan = GetAllocation().GetPlan();
  // The crown's base is left open above the trunk, between x 6 and 8, so the single seed at (7, 5)
  // colours both. Without a plan the tree is green.
  AImage.SetBitmap(DrawConifers(15, 15, {{{7, 0}, {1, 10}, {6, 10}, {6, 13}, {8, 13}, {8, 10}, {13, 10}}}, {{7, 5}},
                                plan && plan->GetLocked() ? clSilver : kForestryGreen));
}

uint8_t TForestryBlock::GetTreeType() const { return FTreeType->GetValue(); }

void TForestryBlock::SetTreeType(uint8_t AValue) { FTreeType->SetValue(AValue); }

int TForestryBlock::GetPlanted() const { return FPlanted->GetValue(); }

void TForestryBlock::SetPlanted(int AValue) { FPlanted->SetValue(AValue); }

TUndoObject* TForestryBlock::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return GetNameLeaf();
    case 1:
      return &AreaChild();
    case 2:
      return &InitialUnitChild();
    case 3:
      return &NotesChild();
    case 4:
      return FTreeType.get();
    case 5:
      return FPlanted.get();
    case 6:
      return &GetLifetimeID();
    case 7:
      return &SortIndexChild();
    default:
      return nullptr;
  }
}

int TForestryBlock::GetChildID(int AIndex) const {
  // The bound 8 must match GetChildCount and the length of both tables; other indexes go to the
  // base class.
  return AIndex >= 0 && AIndex < 8 ? kForestryChildIDs[AIndex] : TBlock::GetChildID(AIndex);
}

std::string TForestryBlock::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < 8 ? kForestryChildNames[AIndex] : TBlock::GetChildName(AIndex);
}
