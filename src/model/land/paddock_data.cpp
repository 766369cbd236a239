/*
 * Wraps a paddock list with a flag that says whether the paddocks are still the generated ones.
 * SetArea works only while that flag is set. The list's change notices clear it, so code here that
 * edits the paddocks must set the flag again as its last step.
 */
#include "model/land/paddock_data.h"

#include "common/persist/undo_boolean.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"

TPaddockData::TPaddockData(TUndoObject* AParent)
    : TUndoObject(AParent),
      FList(std::make_unique<TPaddockList>(this)),
      FIsDefault(std::make_unique<TUndoBoolean>(this)) {}

TPaddockData::~TPaddockData() = default;

int TPaddockData::GetCount() const { return FList->GetCount(); }

TPaddock* TPaddockData::GetPaddock(int AIndex) const { return FList->GetPaddock(AIndex); }

float TPaddockData::GetArea() const { return FList->GetTotArea(); }

void TPaddockData::SetArea(float AValue) {
  if (FList->GetCount() == 0) BuildDefaultPaddocks();
  // Once the paddocks have been edited, an area written here is ignored and their own areas stand.
  if (!GetIsDefault()) return;
  // With the 20 default paddocks, 150 ha gives 7.5 ha to each.
  for (int i = 0; i < FList->GetCount(); ++i) FList->GetPaddock(i)->SetArea(AValue / static_cast<float>(FList->GetCount()));
  // The paddocks' changes cleared the flag.
  SetIsDefault(true);
}

bool TPaddockData::GetIsDefault() const { return FIsDefault->GetValue(); }

void TPaddockData::SetIsDefault(bool AValue) { FIsDefault->SetValue(AValue); }

void TPaddockData::BuildDefaultPaddocks() {
  FList->Clear();
  for (int i = 0; i < 20; ++i) FList->AddPaddock()->SetArea(5);
  // Set last, because adding paddocks and writing their areas makes the list clear the flag.
  SetIsDefault(true);
}

TUndoObject* TPaddockData::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FList.get();
    case 1:
      return FIsDefault.get();
    default:
      return nullptr;
  }
}

void TPaddockData::ReadStream(TMemoryStream& AStream) { FList->ReadStream(AStream); }

void TPaddockData::WriteStream(TMemoryStream& AStream) const { FList->WriteStream(AStream); }
