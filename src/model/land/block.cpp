/*
 * Keeps a block's area, starting unit, notes, stamp and sort index as undoable children, and
 * derives an allocation and a tree image from its state. Callbacks set in the constructor rebuild
 * those two and supply the label of the starting unit. A change of starting unit goes through
 * SetInitialUnit, which also touches the allocation so that UpdateAllocation can seed it again.
 */
#include "model/land/block.h"

#include "common/draw/bitmap_painter.h"
#include "common/draw/flood_fill.h"
#include "common/number_format.h"
#include "common/palette.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/daily_byte.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan_query.h"
#include "model/land/block_group.h"
#include "model/land/block_list.h"
#include "platform/canvas/system_colors.h"

namespace {

// The order must match the cases of GetChild, and GetChildName's bound of 5 must match the number
// of names.
const char* const kBlockChildNames[] = {"Area", "InitialUnit", "Notes", "LifetimeID", "SortIndex"};

}  // namespace

// APoints needs at least one point and must end where it began, as RebuildImage's does at {5, 0}:
// the black line is the border that stops the fill. Each separately enclosed area needs its own
// seed.
TBitmap DrawBlockOutline(int ASize, std::initializer_list<TPoint> APoints, std::initializer_list<TPoint> ASeeds,
                         TColour AFill) {
  TBitmap bitmap(ASize, ASize);
  TBitmapPainter painter(bitmap);
  painter.SetBrushColour(static_cast<TColour>(GetTreeViewFaceColor()));
  painter.FillRect({0, 0, ASize, ASize});
  painter.SetPenColour(clBlack);
  const TPoint* first = APoints.begin();
  painter.MoveTo(first->X, first->Y);
  for (const TPoint* p = first + 1; p != APoints.end(); ++p) painter.LineTo(p->X, p->Y);
  for (const TPoint& seed : ASeeds) FloodFillToBorder(bitmap, seed.X, seed.Y, clBlack, AFill);
  return bitmap;
}

TBlock::TBlock(TUndoObject* AParent)
    : TFarmObject(AParent),
      FArea(std::make_unique<TUndoSingle>(this)),
      FSortIndex(std::make_unique<TUndoInteger>(this)),
      FInitialUnit(std::make_unique<TUndoInteger>(this)),
      FNotes(std::make_unique<TUndoString>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)) {
  FImage.SetOnRebuild([this](TTreeImage& AImage) { RebuildImage(AImage); });
  // A negative area means none has been entered yet.
  FArea->SetValue(-1);
  FAllocation.SetCal(GetCal());
  FAllocation.SetPlan(TPlanQuery::FindPlan(GetParent()));
  FAllocation.SetOnUpdate([this](TAllocation& AAllocation) { UpdateAllocation(AAllocation); });
  // Tests the stored value, not GetInitialUnit, so a negative unit gives an empty label although
  // it counts as unit 0 elsewhere.
  FInitialUnit->SetOnGetLabel([this](TUndoObject* /*ASender*/, std::string& ALabel) {
    const TPlanQuery* plan = FAllocation.GetPlan();
    const int unit = FInitialUnit->GetValue();
    if (plan && unit >= 0 && unit < plan->GetFarmletData()->Count())
      ALabel = plan->GetFarmletData()->GetUnit(unit)->GetName();
    else
      ALabel.clear();
  });
}

TBlock::~TBlock() = default;

// Leaves one entry, the initial unit on the run's first day, or nothing without a calendar. Units
// are stored in a byte, so they must lie within 0 to 255.
void TBlock::UpdateAllocation(TAllocation& AAllocation) {
  AAllocation.Clear();
  if (const TCalendar* cal = AAllocation.GetCal())
    AAllocation.GetUnits().SetValueAt(cal->GetRun().GetStartDateInt(), static_cast<uint8_t>(GetInitialUnit()));
}

void TBlock::RebuildImage(TTreeImage& AImage) {
  const TPlanQuery* plan = FAllocation.GetPlan();
  AImage.SetBitmap(DrawBlockOutline(15,
                                    {{5, 0}, {10, 0}, {10, 1}, {14, 1}, {14, 4}, {13, 4}, {13, 14}, {7, 14}, {6, 13},
                                     {0, 13}, {0, 11}, {1, 10}, {1, 8}, {3, 6}, {4, 6}, {5, 5}, {5, 0}},
                                    {{7, 7}}, plan && plan->GetLocked() ? clSilver : FIconColour));
}

// Not const, because reading an unset area stores 0 in its place.
float TBlock::GetArea() {
  if (FArea->GetValue() < 0) FArea->SetValue(0);
  return FArea->GetValue();
}

void TBlock::SetArea(float AValue) { FArea->SetValue(AValue); }

float TBlock::GetAreaFarm() { return GetBlockType() == btPastoral ? GetArea() : 0; }

std::string TBlock::GetAreaAsString() const {
  // Read without the write-back of GetArea: the text of a block not yet given an area is that of 0.
  const float area = FArea->GetValue() < 0 ? 0 : FArea->GetValue();
  // One decimal is shown only between 0 and 10: 4.5 reads "4.5 ha", while 0 and 12 read "0 ha" and
  // "12 ha".
  return FormatPattern(area, area < 10 && area != 0 ? "0.0 ha" : "0 ha");
}

// The group is two levels up, above the list that holds the block; nullptr when either level is
// absent or the upper one is of another type.
TBlockGroup* TBlock::GetBlocks() const {
  const TUndoObject* list = GetParent();
  return list ? dynamic_cast<TBlockGroup*>(list->GetParent()) : nullptr;
}

int TBlock::GetInitialUnit() const { return FInitialUnit->GetValue() < 0 ? 0 : FInitialUnit->GetValue(); }

void TBlock::SetInitialUnit(int AValue) {
  FInitialUnit->SetValue(AValue);
  FAllocation.TouchAll();
}

// Keeps the index on the same unit after a removal: when unit 2 goes, a block on 1 stays, one on 2
// falls back to 0 and one on 3 becomes 2.
void TBlock::AdjustForUnitDeletion(int AUnit) {
  const int unit = GetInitialUnit();
  if (unit < AUnit) return;
  SetInitialUnit(unit == AUnit ? 0 : unit - 1);
}

std::string TBlock::GetNotes() const { return FNotes->GetValue(); }

void TBlock::SetNotes(std::string_view AValue) { FNotes->SetValue(AValue); }

int TBlock::GetSortIndex() const { return FSortIndex->GetValue(); }

void TBlock::SetSortIndex(int AValue) { FSortIndex->SetValue(AValue); }

TUndoObject* TBlock::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FArea.get();
    case 1:
      return FInitialUnit.get();
    case 2:
      return FNotes.get();
    case 3:
      return FLifetimeID.get();
    case 4:
      return FSortIndex.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TBlock::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 5 ? kBlockChildNames[i] : TFarmObject::GetChildName(AIndex);
}

char TBlock::ReadJSON(TMemoryStream& AStream) {
  // Cleared before reading, so that input without a stamp does not leave the previous one in
  // place; ReadStream2 does the same.
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}

void TBlock::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}
