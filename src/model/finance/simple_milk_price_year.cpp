/*
 * Adds two undoable prices per kilogram to a milk price season and sums them on demand. The prices
 * are child objects placed after the season's own, and the index, id, name and stream methods must
 * all keep the same order, standard first and value-add second, for a saved season to read back
 * into the right fields.
 */
#include "model/finance/simple_milk_price_year.h"

#include "common/persist/undo_single.h"

namespace {

// After the ids of the full season's own children, so that a season read as the other kind skips what it cannot
// hold.
constexpr int kSimpleSeasonFirstID = 7;

}  // namespace

TSimpleMilkPriceYear::TSimpleMilkPriceYear(TUndoObject* AParent)
    : TMilkPriceYear(AParent),
      FStandard(std::make_unique<TUndoSingle>(this)),
      FValueAdd(std::make_unique<TUndoSingle>(this)) {}

TSimpleMilkPriceYear::~TSimpleMilkPriceYear() = default;

float TSimpleMilkPriceYear::GetStandard() const { return FStandard->GetValue(); }

void TSimpleMilkPriceYear::SetStandard(float AValue) { FStandard->SetValue(AValue); }

float TSimpleMilkPriceYear::GetValueAdd() const { return FValueAdd->GetValue(); }

void TSimpleMilkPriceYear::SetValueAdd(float AValue) { FValueAdd->SetValue(AValue); }

// Adds in double and rounds once to float; the total is never stored, so it follows each edit or
// undo of either price.
float TSimpleMilkPriceYear::GetTotal() const { return static_cast<float>(double{GetStandard()} + GetValueAdd()); }

TUndoObject* TSimpleMilkPriceYear::GetChild(int AIndex) const {
  switch (AIndex - TMilkPriceYear::GetChildCount()) {
    case 0:
      return FStandard.get();
    case 1:
      return FValueAdd.get();
    default:
      return TMilkPriceYear::GetChild(AIndex);
  }
}

int TSimpleMilkPriceYear::GetChildID(int AIndex) const {
  const int own = AIndex - TMilkPriceYear::GetChildCount();
  // Offsets 0 and 1 give ids 7 and 8; a base child has a negative offset and keeps the base id.
  return own >= 0 && own < 2 ? kSimpleSeasonFirstID + own : TMilkPriceYear::GetChildID(AIndex);
}

std::string TSimpleMilkPriceYear::GetChildName(int AIndex) const {
  switch (AIndex - TMilkPriceYear::GetChildCount()) {
    case 0:
      return "Standard";
    case 1:
      return "ValueAdd";
    default:
      return TMilkPriceYear::GetChildName(AIndex);
  }
}

void TSimpleMilkPriceYear::ReadStream(TMemoryStream& AStream) {
  TMilkPriceYear::ReadStream(AStream);
  FStandard->ReadStream(AStream);
  FValueAdd->ReadStream(AStream);
}

void TSimpleMilkPriceYear::WriteStream(TMemoryStream& AStream) const {
  TMilkPriceYear::WriteStream(AStream);
  FStandard->WriteStream(AStream);
  FValueAdd->WriteStream(AStream);
}
