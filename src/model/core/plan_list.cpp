/*
 * Typed access to the plans held by the undoable base list, which does the storing, adding and
 * closing. Binary output has two forms, the whole list or a single plan, and GetSize and
 * WriteStream2 both ask LastOnly which one applies, so that size and content agree. JSON output
 * deals with index 0 alone.
 */
#include "model/core/plan_list.h"

#include <algorithm>

#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"

TPlanList::TPlanList(TUndoObject* AParent) : TFarmList(AParent, &TPlan::ClassInfo()) {}

TUndoObject* TPlanList::AddItem() {
  TUndoObject* item = TFarmList::AddItem();
  static_cast<TPlan*>(item)->SetName("Plan");
  return item;
}

TPlan* TPlanList::AddPlan() { return static_cast<TPlan*>(AddItem()); }

TPlan* TPlanList::GetPlan(int AIndex) const { return static_cast<TPlan*>(GetItem(AIndex)); }

void TPlanList::DeleteLast() {
  if (GetCount() > 0) CloseItem(GetCount() - 1);
}

// Closing index 0 moves the others down, so of three plans the third is the one left, at index 0.
void TPlanList::KeepLast() {
  while (GetCount() > 1) CloseItem(0);
}

const TUndoObject* TPlanList::LastOnly() const {
  if (!FWriteLastOnly) return nullptr;
  // Steps back over null entries; when none holds a plan the result is nullptr and the callers
  // fall back to the whole list.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (const TUndoObject* plan = GetItem(i)) return plan;
  return nullptr;
}

int TPlanList::GetSize() const {
  const TUndoObject* last = LastOnly();
  // Must equal what WriteStream2 emits: one integer, then the plan.
  return last ? SizeOfInt(1) + last->GetSize() : TFarmList::GetSize();
}

void TPlanList::WriteStream2(TMemoryStream& AStream) const {
  const TUndoObject* last = LastOnly();
  if (!last) {
    TFarmList::WriteStream2(AStream);
    return;
  }
  // The item count, so the output has the form of a list of one.
  WriteInt(AStream, 1);
  last->WriteStream2(AStream);
}

void TPlanList::LockAll(bool AValue) {
  for (int i = 0; i < GetCount(); ++i) GetPlan(i)->SetLocked(AValue);
}

void TPlanList::Normalise(bool /*AEnsureBothExist*/) {
  if (GetCount() == 0) AddItem();
  UpdateNames();
}

void TPlanList::UpdateNames() {
  if (GetCount() == 1) {
    GetPlan(0)->SetName("Farm");
  } else if (GetCount() == 2) {
    GetPlan(0)->SetName("Plan");
    GetPlan(1)->SetName("Actual");
  }
}

char TPlanList::ReadJSON(TMemoryStream& AStream) {
  if (GetCount() == 0) AddItem();
  GetPlan(0)->ReadJSON(AStream);
  return '\0';
}

void TPlanList::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                          const std::string& AComma, const std::string& ACode) const {
  // Writing a farm with no plan gives it one, so its JSON always holds a plan object.
  if (GetCount() == 0) const_cast<TPlanList*>(this)->AddItem();
  GetPlan(0)->WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

float TPlanList::GetMaxCover() const {
  float result = 0;
  for (int i = 0; i < GetCount(); ++i)
    result = std::max(result, GetPlan(i)->GetModelPeriods()->GetAllUnits()->GetAll().GetMaxCover());
  return result;
}
