/*
 * Gives typed access to a block's irrigations, sums their water and trims them after loading.
 * Counts and totals go through GetIrrigation, so an item of another class throws instead of being
 * misread. Each read lets the base class load the list before purging it.
 */
#include "model/land/irrigation_list.h"

#include <typeinfo>

#include "model/land/irrigation.h"

TIrrigationList::TIrrigationList(TUndoObject* AParent) : TLandEventList(AParent, &TIrrigation::ClassInfo()) {}

TIrrigation* TIrrigationList::GetIrrigation(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TIrrigation::ClassInfo())) throw std::bad_cast();
  return static_cast<TIrrigation*>(item);
}

int TIrrigationList::GetVisibleCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (GetIrrigation(i)->GetVisible()) ++count;
  return count;
}

TIrrigation* TIrrigationList::GetVisibleIrrigation(int AIndex) const {
  // The visibility test comes first, so hidden irrigations do not advance seen: with the first one
  // hidden, index 0 gives the second if that is visible. A negative index matches nothing.
  for (int i = 0, seen = 0; i < GetCount(); ++i)
    if (TIrrigation* irrigation = GetIrrigation(i); irrigation->GetVisible() && seen++ == AIndex) return irrigation;
  return nullptr;
}

double TIrrigationList::GetTotLitres() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetIrrigation(i)->GetTotLitres();
  return sum;
}

double TIrrigationList::GetDisplayAmount() const {
  double sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TIrrigation* irrigation = GetIrrigation(i); irrigation->GetStartsInDisplay())
      sum += irrigation->GetTotLitres();
  return sum;
}

void TIrrigationList::DropBefore(int ACode) { DeleteEndingBefore(ACode); }

TUndoObject* TIrrigationList::AddItem() { return AddNamedItem("Irrigation"); }

// Must agree with WriteStream, which may leave irrigations out, so it is the stored size and not
// that of the whole list.
int TIrrigationList::GetSize() const { return GetStoredSize(); }

void TIrrigationList::ReadStream(TMemoryStream& AStream) {
  TLandEventList::ReadStream(AStream);
  PurgeOutOfRange();
}

void TIrrigationList::WriteStream(TMemoryStream& AStream) const { WriteStored(AStream); }

void TIrrigationList::ReadStream2(TMemoryStream& AStream) {
  TLandEventList::ReadStream2(AStream);
  PurgeOutOfRange();
}

void TIrrigationList::WriteStream2(TMemoryStream& AStream) const { WriteStored2(AStream); }

char TIrrigationList::ReadJSON(TMemoryStream& AStream) {
  const char result = TLandEventList::ReadJSON(AStream);
  PurgeOutOfRange();
  return result;
}

void TIrrigationList::AfterExtendCopy(TLandEvent& ACopy) { static_cast<TIrrigation&>(ACopy).SetComment(""); }
