/*
 * Turns paddock data into the page's texts and carries out its changes to paddock lists. ListOf
 * finds the list behind a selection, and the commands that add, duplicate or delete then work on
 * that list. Each of them calls RecordStep before touching the list, so the snapshot holds the
 * state to return to. AssignPaddocks does not, which leaves recording to its caller. Areas are
 * compared and summed as whole numbers of a small unit, not as floats.
 */
#include "frames/properties/paddock_sheet_values.h"

#include <algorithm>

#include "common/app/undo_log.h"
#include "common/number_format.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"

namespace paddock_sheet {

namespace {

// Tenths of a hectare, halves to even: the page compares and shows areas at this grain.
int32_t Tenths(float AArea) { return RoundToInt32(static_cast<double>(AArea) * 10); }

// 483 tenths give "48.3 ha"; 400 give "40.0 ha", from which the ".0" is cut to leave "40 ha".
std::string TenthsText(int32_t ATenths) {
  std::string text = FormatPattern(ATenths / 10.0, "0.0 ha");
  if (const size_t at = text.find(".0"); at != std::string::npos) text.erase(at, 2);
  return text;
}

// A snapshot of the farm that owns the list, then the undo entry of the command.
void RecordStep(TPaddockList& AList, const std::string& AAction, const std::string& AElement) {
  // Either half is skipped when its object is absent: a list outside a farm takes no snapshot, and
  // without a log no entry is added.
  if (TFarm* farm = AList.GetAncestor<TFarm>()) farm->SaveSnapshot();
  if (TUndoLog* log = FindUndoLog()) log->Add(AAction, AElement, "");
}

}  // namespace

std::string AreaText(float AArea) { return TenthsText(Tenths(AArea)); }

std::string TotalAreaCaption(float ATotal) { return "Total Area: " + AreaText(ATotal); }

std::string AreaWarning(float APaddockTotal, float ABlockArea) {
  // Comparing tenths keeps differences the page cannot show from raising a warning: 50.04 and
  // 49.96 ha both become 500.
  const int32_t total = Tenths(APaddockTotal);
  const int32_t block = Tenths(ABlockArea);
  if (block > total) return "Total paddock area is less than block area (" + TenthsText(block) + ").";
  if (total > block) return "Total paddock area is greater than block area (" + TenthsText(block) + ").";
  return {};
}

TPaddockList* ListOf(TUndoObject* AObject) {
  if (!AObject) return nullptr;
  // The code picks the case and the cast then confirms the class, so an object that shares a code
  // but is of another class gives null.
  switch (AObject->GetCode()) {
    case 'B':
      if (auto* block = dynamic_cast<TPastoralBlock*>(AObject)) return &block->GetPaddocks();
      return nullptr;
    case 'F':
      if (auto* farm = dynamic_cast<TFarm*>(AObject)) return &farm->GetPlan()->GetPaddocks2();
      return nullptr;
    case 'P':
      if (auto* plan = dynamic_cast<TPlan*>(AObject)) return &plan->GetPaddocks2();
      return nullptr;
    default: return nullptr;
  }
}

int UnassignedCountFor(TUndoObject* AObject) {
  auto* block = dynamic_cast<TPastoralBlock*>(AObject);
  if (!block || block->GetCode() != 'B') return 0;
  const TPlan* plan = block->GetAncestor<TPlan>();
  return plan ? plan->GetPaddocks2().GetCount() : 0;
}

TPaddock* AddNewPaddock(TPaddockList& AList) {
  RecordStep(AList, "Add", "Paddock");
  // Named before it is added, so that the new paddock's own first name takes no number from the list.
  const std::string name = AList.UniqueName("Paddock ", false);
  auto* paddock = static_cast<TPaddock*>(AList.AddItem());
  paddock->SetName(name);
  return paddock;
}

TPaddock* DuplicatePaddock(TPaddockList& AList, const TPaddock& ASource) {
  RecordStep(AList, "Duplicate", ASource.GetName());
  auto* copy = static_cast<TPaddock*>(AList.AddItem());
  copy->Assign(static_cast<const TUndoObject&>(ASource));
  // Assign brings over the source's identities as well, so they are renewed after it. The name
  // also has to wait, as Assign would overwrite it.
  TLifetimeID::InitialiseAll(copy);
  copy->SetName(AList.UniqueName(copy->GetName(), false));
  return copy;
}

TPaddock* DeletePaddock(TPaddockList& AList, TPaddock& APaddock) {
  RecordStep(AList, "Delete", APaddock.GetName());
  const int index = AList.IndexOf(&APaddock);
  if (index < 0) return &APaddock;
  AList.DeleteItem(index);
  const int count = AList.GetCount();
  // Deleting index 2 of three leaves a count of 2, and min(2, 1) selects the new last paddock;
  // deleting index 0 selects the one that moved up.
  return count == 0 ? nullptr : AList.GetPaddock(std::min(index, count - 1));
}

std::string UnassignedPrompt(int ACount) {
  return std::to_string(ACount) + (ACount == 1 ? " paddock is" : " paddocks are") +
         " already defined, but not assigned to any block.";
}

std::string AssignCaption(const TPaddock& APaddock) {
  return APaddock.GetName() + " (" + FormatPattern(APaddock.GetArea(), "0.0") + " ha)";
}

int64_t AddTickedArea(int64_t ASum, float AArea) {
  // An area of 15.5 ha adds 155000. Whole numbers keep rounding errors from building up as areas
  // are added.
  return ASum + RoundToInt64(static_cast<double>(AArea) * 10000);
}

std::string TickedCountText(int ACount) {
  if (ACount <= 0) return {};
  if (ACount == 1) return "1 paddock selected.";
  return std::to_string(ACount) + " paddocks selected.";
}

std::string TickedAreaText(int ACount, int64_t ASum) {
  if (ACount <= 0) return {};
  std::string text = "(";
  text += FormatPattern(static_cast<double>(ASum) / 10000, "0.0");
  text += " ha)";
  return text;
}

void AssignPaddocks(TPastoralBlock& ABlock, const std::vector<TPaddock*>& APaddocks) {
  TPlan* plan = ABlock.GetAncestor<TPlan>();
  for (TPaddock* paddock : APaddocks) {
    auto* copy = static_cast<TPaddock*>(ABlock.GetPaddocks().AddItem());
    // The copy is made while the paddock is still in the plan's list. Its identities are kept,
    // unlike in DuplicatePaddock, because this is a move.
    copy->Assign(static_cast<const TUndoObject&>(*paddock));
    if (!plan) continue;
    TPaddockList& unassigned = plan->GetPaddocks2();
    // The index is looked up anew for each paddock, since every deletion shifts those behind it.
    if (const int index = unassigned.IndexOf(paddock); index >= 0) unassigned.DeleteItem(index);
  }
}

}  // namespace paddock_sheet
