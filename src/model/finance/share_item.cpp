/*
 * Stores one percentage, the milker's, and derives the farmer's share from it, so the two add up
 * to 100. Every setter here ends in SetMilker, where the limits are applied.
 */
#include "model/finance/share_item.h"

#include <algorithm>

#include "common/persist/undo_single.h"

TShareItem::TShareItem(TUndoObject* AParent)
    : TUndoObject(AParent), FMilker(std::make_unique<TUndoSingle>(this)) {}

TShareItem::~TShareItem() = default;

float TShareItem::GetMilker() const { return FMilker->GetValue(); }

void TShareItem::SetMilker(float AValue) { FMilker->SetValue(std::clamp(AValue, 0.0f, 100.0f)); }

float TShareItem::GetFarmer() const { return 100.0f - GetMilker(); }

// A farmer share of 60 stores 40 for the milker; 120 gives -20, which is clamped to 0, so the
// farmer then reads 100.
void TShareItem::SetFarmer(float AValue) { SetMilker(100.0f - AValue); }

void TShareItem::Clear() { SetMilker(0); }

TUndoObject* TShareItem::GetChild(int AIndex) const { return AIndex == 0 ? FMilker.get() : nullptr; }

std::string TShareItem::GetChildName(int AIndex) const {
  return AIndex == 0 ? "Milker" : TUndoObject::GetChildName(AIndex);
}

void TShareItem::ReadStream(TMemoryStream& AStream) { FMilker->ReadStream(AStream); }

void TShareItem::WriteStream(TMemoryStream& AStream) const { FMilker->WriteStream(AStream); }
