/*
 * Keeps four stored display switches as boolean leaves and moves them to and from the streams.
 * GetChild and GetChildName must agree on position, while ReadStream and WriteStream share another
 * order, with ShowLand third.
 */
#include "model/core/corvith_info.h"

#include "common/persist/undo_boolean.h"

TCorvithInfo::TCorvithInfo(TUndoObject* AParent)
    : TUndoObject(AParent),
      FShowLand(std::make_unique<TUndoBoolean>(this)),
      FShowFeeds(std::make_unique<TUndoBoolean>(this)),
      FShowGraphs(std::make_unique<TUndoBoolean>(this)),
      FShowSummary(std::make_unique<TUndoBoolean>(this)) {
  // Goes through the leaf because its constructor is given only the parent; ShowLand is the one
  // stored switch set here.
  FShowLand->SetValue(true);
}

// Defaulted here and not in the header, since unique_ptr needs the full TUndoBoolean type to
// delete it.
TCorvithInfo::~TCorvithInfo() = default;

bool TCorvithInfo::GetShowFeeds() const { return FShowFeeds->GetValue(); }
void TCorvithInfo::SetShowFeeds(bool AValue) { FShowFeeds->SetValue(AValue); }
bool TCorvithInfo::GetShowGraphs() const { return FShowGraphs->GetValue(); }
void TCorvithInfo::SetShowGraphs(bool AValue) { FShowGraphs->SetValue(AValue); }
bool TCorvithInfo::GetShowLand() const { return FShowLand->GetValue(); }
void TCorvithInfo::SetShowLand(bool AValue) { FShowLand->SetValue(AValue); }
bool TCorvithInfo::GetShowSummary() const { return FShowSummary->GetValue(); }
void TCorvithInfo::SetShowSummary(bool AValue) { FShowSummary->SetValue(AValue); }

// Positions follow the base class's children, so a new child belongs at the end, both here and in
// GetChildName.
TUndoObject* TCorvithInfo::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return FShowLand.get();
    case 1:
      return FShowFeeds.get();
    case 2:
      return FShowGraphs.get();
    case 3:
      return FShowSummary.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TCorvithInfo::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return "ShowLand";
    case 1:
      return "ShowFeeds";
    case 2:
      return "ShowGraphs";
    case 3:
      return "ShowSummary";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

// Four untagged values in a row: swapping two would still read, but would exchange their switches.
void TCorvithInfo::ReadStream(TMemoryStream& AStream) {
  FShowFeeds->ReadStream(AStream);
  FShowGraphs->ReadStream(AStream);
  FShowLand->ReadStream(AStream);
  FShowSummary->ReadStream(AStream);
}

void TCorvithInfo::WriteStream(TMemoryStream& AStream) const {
  FShowFeeds->WriteStream(AStream);
  FShowGraphs->WriteStream(AStream);
  FShowLand->WriteStream(AStream);
  FShowSummary->WriteStream(AStream);
}
