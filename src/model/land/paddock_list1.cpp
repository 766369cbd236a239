#include "model/land/paddock_list1.h"

#include <cstddef>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/land/paddock1.h"

namespace {

// Whether the tagged form of a store object at the stream's position holds its name (tagged id 0) as its first
// child. The position is left as it was; a form that cannot be walked answers no.
bool HoldsNameFirst(TMemoryStream& AStream) {
  const size_t at = AStream.Position();
  bool held = false;
  try {
    if (TUndoObject::ReadInt(AStream) > 0) {
      TUndoObject::ReadInt(AStream);  // its size
      held = TUndoObject::ReadInt(AStream) == 0;
    }
  } catch (const TReadError&) {
    held = false;
  }
  AStream.SetPosition(at);
  return held;
}

}  // namespace

TPaddockList1::TPaddockList1(TUndoObject* AParent) : TFarmList(AParent, &TPaddock1::ClassInfo()) {
  AddDefaultPaddocks();
}

TPaddockList1::TPaddockList1(TUndoObject* AParent, TEmpty) : TFarmList(AParent, &TPaddock1::ClassInfo()) {}

void TPaddockList1::AddDefaultPaddocks() {
  // The list is empty, so the names AddItem would find are known: the bare name, then the numbers from 2. Every new
  // pastoral block makes these, and a search of the names made so far for each would cost more than the paddocks.
  for (int i = 0; i < 15; ++i) {
    auto* paddock = static_cast<TPaddock1*>(TFarmList::AddItem());
    paddock->SetName(i == 0 ? std::string("Paddock") : "Paddock " + std::to_string(i + 1));
    paddock->SetArea(100.0f / 15);
  }
}

TPaddock1* TPaddockList1::GetPaddock(int AIndex) const { return static_cast<TPaddock1*>(GetItem(AIndex)); }

float TPaddockList1::GetArea() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetPaddock(i)->GetArea();
  return sum;
}

void TPaddockList1::SetArea(float AValue) {
  const float total = GetArea();
  if (total > 0) {
    for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->SetArea(GetPaddock(i)->GetArea() * AValue / total);
  } else if (GetCount() > 0) {
    for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->SetArea(AValue / static_cast<float>(GetCount()));
  }
}

float TPaddockList1::GetInitialCover() const {
  if (GetCount() == 0) return 0;
  const float total = GetArea();
  if (total == 0) return GetPaddock(0)->GetInitialCover();
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetPaddock(i)->GetInitialCover() * GetPaddock(i)->GetArea();
  return sum / total;
}

void TPaddockList1::SetInitialCover(float AValue) {
  for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->SetInitialCover(AValue);
}

TUndoObject* TPaddockList1::AddItem() {
  const std::string name = UniqueName("Paddock ", true);
  TUndoObject* item = TFarmList::AddItem();
  static_cast<TPaddock1*>(item)->SetName(name);
  return item;
}

void TPaddockList1::ReadStream2(TMemoryStream& AStream) {
  Clear();
  const int count = ReadInt(AStream);
  CheckStoredCount(count, AStream);
  for (int k = 0; k < count; ++k) {
    TUndoObject* item = HoldsNameFirst(AStream) ? TFarmList::AddItem() : AddItem();
    item->ReadStream2(AStream);
  }
}
