/*
 * Stores a date and an integer as two child objects and reaches them through accessors, child
 * positions and a fixed binary record. GetChild, GetChildName and the child count must agree on
 * the positions, and ReadStream and WriteStream on the order.
 */
#include "model/core/forecast.h"

#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"

TForecast::TForecast(TUndoObject* AParent)
    : TStoreObject(AParent),
      FLastUpdated(std::make_unique<TUndoDate>(this)),
      FLocationID(std::make_unique<TUndoInteger>(this)) {}

// Both children are released before the base part they have as parent is destroyed.
TForecast::~TForecast() {
  FLocationID.reset();
  FLastUpdated.reset();
}

double TForecast::GetLastUpdated() const { return FLastUpdated->GetValue(); }
void TForecast::SetLastUpdated(double AValue) { FLastUpdated->SetValue(AValue); }
int32_t TForecast::GetLocationID() const { return FLocationID->GetValue(); }
void TForecast::SetLocationID(int32_t AValue) { FLocationID->SetValue(AValue); }

TUndoObject* TForecast::GetChild(int AIndex) const {
  // Inherited positions turn negative here and reach the default branch, which passes on the
  // unshifted AIndex.
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return FLastUpdated.get();
    case 1:
      return FLocationID.get();
    default:
      return TStoreObject::GetChild(AIndex);
  }
}

std::string TForecast::GetChildName(int AIndex) const {
  switch (AIndex - TStoreObject::GetChildCount()) {
    case 0:
      return "LastUpdated";
    case 1:
      return "LocationID";
    default:
      return TStoreObject::GetChildName(AIndex);
  }
}

// Values are found by position alone, so this order must match WriteStream.
void TForecast::ReadStream(TMemoryStream& AStream) {
  FLastUpdated->ReadStream(AStream);
  FLocationID->ReadStream(AStream);
}

void TForecast::WriteStream(TMemoryStream& AStream) const {
  FLastUpdated->WriteStream(AStream);
  FLocationID->WriteStream(AStream);
}
