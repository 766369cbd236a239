/*
 * Compares two stored stamps to tell whether a copy is stale. Update and Touch change only
 * Current, while the child and stream methods handle both stamps, Source first.
 */
#include "cloud/sync_date.h"

#include <cmath>

#include "common/persist/undo_date13.h"
#include "common/text/date_time_format.h"

TSyncDate::TSyncDate(TUndoObject* AParent)
    : TUndoObject(AParent), FCurrent(std::make_unique<TUndoDate13>(this)), FSource(std::make_unique<TUndoDate13>(this)) {}

TSyncDate::~TSyncDate() = default;

bool TSyncDate::Changed() const {
  const double source = FSource->GetValue();
  const double current = FCurrent->GetValue();
  if (!(source > current)) return false;
  // Hours times a million, rounded to the nearest unit.
  const double units = std::nearbyint((source - current) * 24000000.0);
  // One hour is 1/24 day or 1,000,000 units and gives false; two hours are 2,000,000 and give
  // true. Rounding absorbs the small floating-point error of the subtraction.
  return units != 1000000.0;
}

void TSyncDate::Update() { FCurrent->SetValue(FSource->GetValue()); }

void TSyncDate::Touch() { FCurrent->SetValue(0); }

std::string TSyncDate::AsString() const {
  return "Source:" + FormatDateTime("dd-mmm-yy hh:nn", FSource->GetValue()) +
         " Current:" + FormatDateTime("dd-mmm-yy hh:nn", FCurrent->GetValue());
}

TUndoObject* TSyncDate::GetChild(int AIndex) const {
  // The base's children keep the lowest indexes, so these two follow them.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FSource.get();
    case 1: return FCurrent.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

void TSyncDate::ReadStream(TMemoryStream& AStream) {
  FSource->ReadStream(AStream);
  FCurrent->ReadStream(AStream);
}

void TSyncDate::WriteStream(TMemoryStream& AStream) const {
  FSource->WriteStream(AStream);
  FCurrent->WriteStream(AStream);
}
