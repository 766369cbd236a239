/*
 * Turns quality issues into messages and exception entries, and uses those entries to decide which
 * issues are ignored. A check calls StartFill, adds its issues, and may then call PurgeExceptions
 * to drop entries that no longer match. An issue holds no ignore flag of its own: it looks its
 * entry up in the list's shared exceptions each time. The issues are rebuilt by each fill, while
 * the exceptions survive it and are the only part written to the stream.
 */
#include "model/core/qa_issue_list.h"

#include "common/persist/undo_string_list.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"

namespace {

// The messages by ordinal; kind 5's follows the supplement label.
constexpr const char* kCaptions[QAIssueTypeCount] = {
    "Actual covers are missing for at least two adjacent months.",
    "At least one month has a zero pasture growth rate.",
    "July pasture growth rate is higher than August.",
    "June pasture growth rate is higher than May.",
    "Feed crop is being purchased.",
    " comprise more than 70% of total demand in some months.",
    "Mob is not shorn.",
    "Liveweight profile has a \"see-saw\" pattern in at least 3 consecutive months.",
    "Ewes are losing more than 85 g/d body weight.",
    "Ewes are gaining more than 15 g/d body weight in July or August. (Is this likely?)",
    "Cows are losing more than 1 kg/d body weight.",
    "Cows are gaining more than 100 g/d body weight in July or August.",
    "Mob is gaining more than 2 kg/d body weight.",
    "Actual weight is > 5% different from profile.",
    "One or more sales has no actual data.",
    "Actual sale weight is > 7% different from model.",
    "Actual sale price is > 3x different from default price.",
    "One or more purchases has no actual data.",
    "Actual purchase price is > 3x different from default price.",
    "Off-Farm transfers (for non-grazer sheep mobs) are not balanced by an equal number of On-Farm transfers.",
    "Off-Farm transfers (for non-grazer beef mobs) are not balanced by an equal number of On-Farm transfers.",
    "Off-Farm transfers (for non-grazer deer mobs) are not balanced by an equal number of On-Farm transfers.",
    "No grazing income/cost.",
    "Weaned offspring have no destination mob.",
    "No actual scanning data.",
    "No actual birth numbers.",
    "No actual weaning numbers.",
    "No actual scanning numbers (pregnancy calculated from model).",
    "No actual birth numbers (births calculated from losses).",
    "No actual weaning numbers (weaning calculated from losses).",
    "Enterprise income/kgDM too low.",
    "Enterprise Income/kgDM too high.",
    "Nothing eaten.",
    "Grazing mob has no contract.",
    "Total crop area exceeds block area at some point.",
    "Transfer destination farm not loaded.",
    "Transfer destination enterprise not found.",
    "Transfer destination mob not found.",
    "Transfer source farm not loaded.",
    "Transfer source enterprise not found.",
    "Transfer source mob not found.",
};

// The plan-level kinds, whose "Actual" entry ignores them whatever the plan is named.
bool IsPlanLevel(TQAIssueType AType) {
  switch (AType) {
    case qaNoCover:
    case qaNoPGR:
    case qaJulyPGR:
    case qaJunePGR:
    case qaHiSupp:
    case qaSheepTr:
    case qaBeefTr:
    case qaDeerTr:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string QAIssueCaption(int AType, std::string_view ASuppLabel) {
  // The range test comes first because AType indexes the caption table directly.
  if (AType < 0 || AType >= QAIssueTypeCount) return "?";
  // This caption starts with a space, so the label "Supplements" gives "Supplements comprise more
  // than 70% of total demand in some months."
  if (AType == qaHiSupp) return std::string(ASuppLabel) + kCaptions[AType];
  return kCaptions[AType];
}

std::string TQAIssue::GetCaption() const {
  // Only this kind needs the farm's label, so the others skip the search for the owner plan.
  // Without a plan or a context the default label is used.
  if (FIssueType != qaHiSupp) return QAIssueCaption(FIssueType);
  // The plural supplement label of the farm that owns the plan.
  const TPlan* plan = TPlan::GetOwnerPlan(&FParent);
  const TFarmContext* context = plan ? plan->GetContext() : nullptr;
  return context ? QAIssueCaption(FIssueType, context->GetLabelSupplement(true)) : QAIssueCaption(FIssueType);
}

std::string TQAIssue::GetAsString() const { return std::to_string(static_cast<int>(FIssueType)) + FObjectName; }

std::string TQAIssue::GetAsString2() const {
  // For kind 0 on an object named "North", GetAsString gives "0North" and this gives "0Actual".
  return IsPlanLevel(FIssueType) ? std::to_string(static_cast<int>(FIssueType)) + "Actual" : GetAsString();
}

bool TQAIssue::GetIgnore() const {
  const TUndoStringList& exceptions = FParent.GetExceptions();
  return exceptions.IndexOfString(GetAsString()) >= 0 || exceptions.IndexOfString(GetAsString2()) >= 0;
}

void TQAIssue::SetIgnore(bool AValue) {
  // Also returns when AValue is true and the issue is already ignored through its "Actual" entry,
  // so no second entry is added for it.
  if (AValue == GetIgnore()) return;
  TUndoStringList& exceptions = FParent.GetExceptions();
  const std::string entry = GetAsString();
  const int found = exceptions.IndexOfString(entry);
  if (AValue) {
    if (found < 0) exceptions.Add(entry);
  } else if (found >= 0) {
    exceptions.DeleteItem(found);
  }
}

TQAIssueList::TQAIssueList(TUndoObject* AParent)
    : TUndoObject(AParent), FExceptions(std::make_unique<TUndoStringList>(this)) {}

TQAIssueList::~TQAIssueList() = default;

void TQAIssueList::StartFill(bool AMonitoring) {
  Clear();
  FIsTVX = AMonitoring;
}

// Must run after the list has been filled: straight after StartFill there are no issues to match,
// and each entry would be deleted.
void TQAIssueList::PurgeExceptions(int ARunMonths) {
  if (ARunMonths > 12) return;
  // Runs from the end so that deleting an entry does not shift those still to be tested.
  for (int i = FExceptions->GetCount() - 1; i >= 0; --i)
    if (!MatchesIssue(FExceptions->GetItem(i))) FExceptions->DeleteItem(i);
}

bool TQAIssueList::MatchesIssue(std::string_view AEntry) const {
  // Both forms are compared, so "0Actual" survives a purge as long as some issue of kind 0 is in
  // the list, whatever its object is called.
  for (const auto& issue : FList)
    if (issue->GetAsString() == AEntry || issue->GetAsString2() == AEntry) return true;
  return false;
}

void TQAIssueList::Clear() { FList.clear(); }

// Each issue is allocated separately, so the returned reference stays valid while the list grows,
// until Clear or StartFill frees it.
TQAIssue& TQAIssueList::Add() { return *FList.emplace_back(std::make_unique<TQAIssue>(*this)); }

TQAIssue& TQAIssueList::AddIssue(TQAIssueType AType, std::string_view AObjectName) {
  TQAIssue& issue = Add();
  issue.SetIssueType(AType);
  issue.SetObjectName(std::string(AObjectName));
  return issue;
}

int TQAIssueList::GetValidCount() const {
  int count = 0;
  for (const auto& issue : FList)
    if (!issue->GetIgnore()) ++count;
  return count;
}

TQAIssue* TQAIssueList::GetValidItem(int AIndex) const {
  int seen = 0;
  // The count goes up only for issues that are not ignored. If the first of three is ignored,
  // index 0 gives the second and index 1 the third. A negative or too high index matches nothing
  // and ends in nullptr.
  for (const auto& issue : FList)
    if (!issue->GetIgnore() && seen++ == AIndex) return issue.get();
  return nullptr;
}

// The exceptions come straight after the inherited children; GetChildName must use the same
// position.
TUndoObject* TQAIssueList::GetChild(int AIndex) const {
  return AIndex == TUndoObject::GetChildCount() ? FExceptions.get() : TUndoObject::GetChild(AIndex);
}

std::string TQAIssueList::GetChildName(int AIndex) const {
  return AIndex == TUndoObject::GetChildCount() ? "Exceptions" : TUndoObject::GetChildName(AIndex);
}

void TQAIssueList::ReadStream(TMemoryStream& AStream) { FExceptions->ReadStream(AStream); }

void TQAIssueList::WriteStream(TMemoryStream& AStream) const { FExceptions->WriteStream(AStream); }
