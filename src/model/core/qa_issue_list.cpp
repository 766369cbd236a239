#include "model/core/qa_issue_list.h"

#include "common/persist/undo_string_list.h"

namespace {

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

std::string TQAIssue::GetAsString() const { return std::to_string(static_cast<int>(FIssueType)) + FObjectName; }

std::string TQAIssue::GetAsString2() const {
  return IsPlanLevel(FIssueType) ? std::to_string(static_cast<int>(FIssueType)) + "Actual" : GetAsString();
}

bool TQAIssue::GetIgnore() const {
  const TUndoStringList& exceptions = FParent.GetExceptions();
  return exceptions.IndexOfString(GetAsString()) >= 0 || exceptions.IndexOfString(GetAsString2()) >= 0;
}

void TQAIssue::SetIgnore(bool AValue) {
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

void TQAIssueList::Clear() { FList.clear(); }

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
  for (const auto& issue : FList)
    if (!issue->GetIgnore() && seen++ == AIndex) return issue.get();
  return nullptr;
}

TUndoObject* TQAIssueList::GetChild(int AIndex) const {
  return AIndex == TUndoObject::GetChildCount() ? FExceptions.get() : TUndoObject::GetChild(AIndex);
}

std::string TQAIssueList::GetChildName(int AIndex) const {
  return AIndex == TUndoObject::GetChildCount() ? "Exceptions" : TUndoObject::GetChildName(AIndex);
}

void TQAIssueList::ReadStream(TMemoryStream& AStream) { FExceptions->ReadStream(AStream); }

void TQAIssueList::WriteStream(TMemoryStream& AStream) const { FExceptions->WriteStream(AStream); }
