/*
 * Keeps a date and two integers as undoable leaves that the object owns, and reads and sets them
 * through those leaves. The leaves are served in two orders: GetChild and GetChildName put
 * LastUpdated first, while the legacy stream puts it last.
 */
#include "model/core/corp_farm.h"

#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"

TCorpFarm::TCorpFarm(TUndoObject* AParent)
    : TUndoObject(AParent),
      FLastUpdated(std::make_unique<TUndoDate>(this)),
      FFarmID(std::make_unique<TUndoInteger>(this)),
      FModelID(std::make_unique<TUndoInteger>(this)) {}

TCorpFarm::~TCorpFarm() {
  FModelID.reset();
  FFarmID.reset();
  FLastUpdated.reset();
}

double TCorpFarm::GetLastUpdated() const { return FLastUpdated->GetValue(); }
void TCorpFarm::SetLastUpdated(double AValue) { FLastUpdated->SetValue(AValue); }
int32_t TCorpFarm::GetFarmID() const { return FFarmID->GetValue(); }
void TCorpFarm::SetFarmID(int32_t AValue) { FFarmID->SetValue(AValue); }
int32_t TCorpFarm::GetModelID() const { return FModelID->GetValue(); }
void TCorpFarm::SetModelID(int32_t AValue) { FModelID->SetValue(AValue); }

// Positions start after the base class's children: if those were 2, index 3 would be case 1,
// FarmID.
TUndoObject* TCorpFarm::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return FLastUpdated.get();
    case 1:
      return FFarmID.get();
    case 2:
      return FModelID.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TCorpFarm::GetChildName(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return "LastUpdated";
    case 1:
      return "FarmID";
    case 2:
      return "ModelID";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

// The record has no tags, so the order must match WriteStream byte for byte.
void TCorpFarm::ReadStream(TMemoryStream& AStream) {
  FFarmID->ReadStream(AStream);
  FModelID->ReadStream(AStream);
  FLastUpdated->ReadStream(AStream);
}

void TCorpFarm::WriteStream(TMemoryStream& AStream) const {
  FFarmID->WriteStream(AStream);
  FModelID->WriteStream(AStream);
  FLastUpdated->WriteStream(AStream);
}
