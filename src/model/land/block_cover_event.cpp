/*
 * Keeps a dated cover whose date and Cover are undoable children, beside a computed value held as
 * a plain float. The caption takes its figure from GetBestCover, which chooses between the two.
 * GetChild and GetChildName must agree on the index of each child.
 */
#include "model/land/block_cover_event.h"

#include "common/number_format.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_single.h"
#include "common/text/date_time_format.h"

TBlockCoverEvent::TBlockCoverEvent(TUndoObject* AParent)
    : TFarmObject(AParent),
      FEventDate(std::make_unique<TUndoDate>(this)),
      FCover(std::make_unique<TUndoSingle>(this)) {}

TBlockCoverEvent::~TBlockCoverEvent() = default;

double TBlockCoverEvent::GetEventDate() const { return FEventDate->GetValue(); }

void TBlockCoverEvent::SetEventDate(double AValue) { FEventDate->SetValue(AValue); }

int TBlockCoverEvent::GetDateInt() const { return FEventDate->AsInt(); }

float TBlockCoverEvent::GetCover() const { return FCover->GetValue(); }

void TBlockCoverEvent::SetCover(float AValue) { FCover->SetValue(AValue); }

float TBlockCoverEvent::GetBestCover() const { return GetCover() > 0 ? GetCover() : FComputed; }

// A Cover of 0 means not measured: Cover 0 with Computed 2150 is computed, but Cover 1800 with
// Computed 2150 is not.
bool TBlockCoverEvent::GetIsComputed() const { return GetCover() == 0 && FComputed > 0; }

std::string TBlockCoverEvent::GetCaption() const {
  std::string caption = FormatDateTime("dd mmm yy", GetDateInt()) + " Cover";
  const float best = GetBestCover();
  // With neither value above 0 the caption ends at the word Cover.
  if (best > 0) caption += FormatPattern(best, " 0");
  return caption;
}

TUndoObject* TBlockCoverEvent::GetChild(int AIndex) const {
  switch (AIndex) {
    case 1:
      return FEventDate.get();
    case 2:
      return FCover.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TBlockCoverEvent::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 1:
      return "EventDate";
    case 2:
      return "Cover";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}
