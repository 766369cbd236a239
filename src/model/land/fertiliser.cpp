/*
 * Stores a fertiliser entry as five undoable values, each a child object that the getters and
 * setters pass through to. For indexing and naming, these children follow those of the base class.
 * ReadStream and WriteStream instead go through them in one fixed sequence, so the two have to
 * change together.
 */
#include "model/land/fertiliser.h"

#include "common/persist/memory_stream.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"

namespace {

// In the order of the cases in GetChild; if the two drift apart, a child answers to another's
// name.
const char* const kChildNames[] = {"Area", "Cost", "Date", "Product", "Rate"};

}  // namespace

TFertiliser::TFertiliser(TUndoObject* AParent)
    : TFarmObject(AParent),
      FArea(std::make_unique<TUndoSingle>(this)),
      FCost(std::make_unique<TUndoSingle>(this)),
      FDate(std::make_unique<TUndoDate>(this)),
      FProduct(std::make_unique<TUndoString>(this)),
      FRate(std::make_unique<TUndoSingle>(this)) {
  // A new entry starts on the first day of the displayed period; without a calendar the date stays
  // as TUndoDate made it.
  if (const TCalendar* cal = GetCal()) FDate->SetValue(cal->GetDisplay().GetStartDate());
}

TFertiliser::~TFertiliser() = default;

float TFertiliser::GetArea() const { return FArea->GetValue(); }

// A negative area is kept as 0, whereas cost and rate are taken as given.
void TFertiliser::SetArea(float AValue) { FArea->SetValue(AValue < 0 ? 0 : AValue); }

float TFertiliser::GetCost() const { return FCost->GetValue(); }

void TFertiliser::SetCost(float AValue) { FCost->SetValue(AValue); }

double TFertiliser::GetDate() const { return FDate->GetValue(); }

void TFertiliser::SetDate(double AValue) { FDate->SetValue(AValue); }

std::string TFertiliser::GetProduct() const { return FProduct->GetValue(); }

void TFertiliser::SetProduct(std::string_view AValue) { FProduct->SetValue(AValue); }

float TFertiliser::GetRate() const { return FRate->GetValue(); }

void TFertiliser::SetRate(float AValue) { FRate->SetValue(AValue); }

TUndoObject* TFertiliser::GetChild(int AIndex) const {
  // If the base class has 2 children, index 2 is Area and index 6 is Rate. Lower indexes turn
  // negative here and fall through to the base class.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FArea.get();
    case 1:
      return FCost.get();
    case 2:
      return FDate.get();
    case 3:
      return FProduct.get();
    case 4:
      return FRate.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TFertiliser::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 5 ? kChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TFertiliser::ReadStream(TMemoryStream& AStream) {
  AStream.Seek(4);  // a word always written as 0
  TFarmObject::ReadStream(AStream);
  FArea->ReadStream(AStream);
  FCost->ReadStream(AStream);
  FDate->ReadStream(AStream);
  FProduct->ReadStream(AStream);
  FRate->ReadStream(AStream);
}

void TFertiliser::WriteStream(TMemoryStream& AStream) const {
  // Fills the four bytes that ReadStream passes over; without them every later value would be read
  // from the wrong place.
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
  FArea->WriteStream(AStream);
  FCost->WriteStream(AStream);
  FDate->WriteStream(AStream);
  FProduct->WriteStream(AStream);
  FRate->WriteStream(AStream);
}
