/*
 * Manages a list of paddocks as one area with one mean initial cover, and tells its surroundings
 * when it alters. Adding, deleting and clearing touch the owner's cover log after the base class
 * has done its work, while Change reports to an enclosing TPaddockData. Totals are computed from
 * the paddocks at each call.
 */
#include "model/land/paddock_list.h"

#include "common/number_format.h"
#include "model/land/cover_log.h"
#include "model/land/paddock.h"
#include "model/land/paddock_data.h"
#include "model/land/paddock_list_owner.h"

TPaddockList::TPaddockList(TUndoObject* AParent) : TFarmList(AParent, &TPaddock::ClassInfo()) {}

TPaddock* TPaddockList::GetPaddock(int AIndex) const { return static_cast<TPaddock*>(GetItem(AIndex)); }

TPaddock* TPaddockList::AddPaddock() { return static_cast<TPaddock*>(AddItem()); }

float TPaddockList::GetTotArea() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetPaddock(i)->GetArea();
  return sum;
}

void TPaddockList::SetTotArea(float AValue) {
  const float total = GetTotArea();
  if (total > 0) {
    // The total is taken before the loop, so earlier writes do not shift the ratio. Areas of 10
    // and 30 ha set to 80 become 20 and 60.
    for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->SetArea(GetPaddock(i)->GetArea() * AValue / total);
  } else if (GetCount() > 0) {
    for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->SetArea(AValue / static_cast<float>(GetCount()));
  }
}

float TPaddockList::GetInitialCover() const {
  if (GetCount() == 0) return 0;
  const float total = GetTotArea();
  if (total == 0) return GetPaddock(0)->GetInitialCover();
  float sum = 0;
  // Two hectares at 1000 and six at 2000 give 14000 / 8 = 1750.
  for (int i = 0; i < GetCount(); ++i) sum += GetPaddock(i)->GetInitialCover() * GetPaddock(i)->GetArea();
  return sum / total;
}

void TPaddockList::SetInitialCover(float AValue) {
  for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->SetInitialCover(AValue);
}

void TPaddockList::Initialise(int ACount, float AArea) {
  Clear();
  for (int i = 0; i < ACount; ++i) AddPaddock()->SetArea(AArea / static_cast<float>(ACount));
}

void TPaddockList::Rebuild() {
  if (GetCount() != 15) return;
  // Cover and total must be read before Clear, which removes the paddocks they come from.
  const float cover = GetInitialCover();
  const float total = GetTotArea();
  // 30 ha gives 7.5, rounded to 8 paddocks of 3.75 ha; 100 ha gives 25, held to 20 paddocks of 5
  // ha. The negated test below also turns a NaN into 1.
  double shares = RoundHalfEven(total / 4);
  if (!(shares >= 1)) shares = 1;
  if (shares > 20) shares = 20;
  const int count = static_cast<int>(shares);
  // The destructor lifts the suspension on any way out, an exception included.
  struct TResume {
    TPaddockList& List;
    ~TResume() { List.SetSuspended(false); }
  } resume{*this};
  SetSuspended(true);
  Clear();
  for (int i = 0; i < count; ++i) {
    TPaddock* paddock = AddPaddock();
    paddock->SetArea(total / static_cast<float>(count));
    paddock->SetInitialCover(cover);
  }
}

void TPaddockList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) GetPaddock(i)->GetCovers().MoveYear(AYears);
}

void TPaddockList::Change() {
  TFarmList::Change();
  if (auto* data = dynamic_cast<TPaddockData*>(GetParent())) data->SetIsDefault(false);
}

TUndoObject* TPaddockList::AddItem() {
  // The name is chosen before the item exists, so the new paddock cannot take part in the search.
  const std::string name = UniqueName("Paddock ", false);
  TUndoObject* item = TFarmList::AddItem();
  static_cast<TPaddock*>(item)->SetName(name);
  TouchOwnerLog();
  return item;
}

void TPaddockList::DeleteItem(int AIndex) {
  TFarmList::DeleteItem(AIndex);
  TouchOwnerLog();
}

void TPaddockList::Clear() {
  TFarmList::Clear();
  TouchOwnerLog();
}

void TPaddockList::TouchOwnerLog() {
  // A parent that is no TPaddockListOwner, or an owner without a log, leaves nothing to touch.
  const auto* owner = dynamic_cast<TPaddockListOwner*>(GetParent());
  if (TCoverLog* log = owner ? owner->GetPaddockOwnerLog() : nullptr) log->Touch();
}
