#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/persist/undo_object.h"

class TQAIssueList;
class TUndoStringList;

// The kinds of plan quality issue; the ordinal is also the issue's number in the exception entries. Stored as one
// byte.
enum TQAIssueType : uint8_t {
  qaNoCover, qaNoPGR, qaJulyPGR, qaJunePGR, qaBuyFeed, qaHiSupp, qaNoShear, qaSeeSaw, qaEweLoss, qaEweGain,
  qaCowLoss, qaCowGain, qaHiGain, qaLwtDiff, qaSaleAct, qaSaleWt, qaSalePrice, qaBuyAct, qaBuyPrice, qaSheepTr,
  qaBeefTr, qaDeerTr, qaGrazeInc, qaWeanMob, qaNoScan, qaNoTail, qaNoWean, qaModelScan, qaModelTail, qaModelWean,
  qaHiEnt, qaLoEnt, qaNoEnt, qaNoContract, qaCropArea, qaNoTransferDestFarm, qaNoTransferDestEnt,
  qaNoTransferDestMob, qaNoTransferSrcFarm, qaNoTransferSrcEnt, qaNoTransferSrcMob,
};
inline constexpr int QAIssueTypeCount = 41;

// One quality issue found in a plan: its kind and the name of the object it is about (only the name is kept). Not
// stored; owned by its list, whose exception entries decide whether it is ignored.
class TQAIssue {
public:
  explicit TQAIssue(TQAIssueList& AParent) : FParent(AParent) {}

  const std::string& GetObjectName() const { return FObjectName; }
  void SetObjectName(std::string AValue) { FObjectName = std::move(AValue); }
  TQAIssueType GetIssueType() const { return FIssueType; }
  void SetIssueType(TQAIssueType AValue) { FIssueType = AValue; }
  // The message of the kind (GetCaption of the ordinal).
  std::string GetCaption() const;
  // The exception entry: the ordinal in decimal followed directly by the object name ("6Ewes").
  std::string GetAsString() const;
  // For the plan-level kinds 0, 1, 2, 3, 5, 19, 20 and 21 the ordinal followed by "Actual" ("0Actual"), which
  // ignores the kind on every plan; else the same as GetAsString.
  std::string GetAsString2() const;
  // Whether the exceptions hold GetAsString or, failing that, GetAsString2.
  bool GetIgnore() const;
  // Nothing when AValue is the current answer. True adds GetAsString unless it is there; false deletes the last
  // entry equal to GetAsString, so an issue ignored through its "Actual" entry stays ignored.
  void SetIgnore(bool AValue);

private:
  TQAIssueList& FParent;
  std::string FObjectName;
  TQAIssueType FIssueType = qaNoCover;
};

// The message of an issue kind by its ordinal; "?" outside 0..40. Kind 5's begins with ASuppLabel, the farm's plural
// supplement label.
std::string QAIssueCaption(int AType, std::string_view ASuppLabel = "Supplements");

// A plan's quality issues (the plan's child "QA"): the issues of the last check, in the order they were added and
// never stored, and the exception entries that mark single issues as ignored, which the plan stores.
//
// Children: the exception list, "Exceptions" (id 0). Legacy record: the exception list alone, in its own form.
class TQAIssueList : public TUndoObject {
  UNDO_CLASS(TQAIssueList, TUndoObject)
public:
  explicit TQAIssueList(TUndoObject* AParent);
  ~TQAIssueList() override;

  // Frees every issue and records whether the fill that follows is of a monitoring farm. The checks that fill the
  // list read the plan through the analysis layer (analysis/qa/qa_fill.h).
  void StartFill(bool AMonitoring);
  // Whether the last fill was of a monitoring farm (set at the start of every fill).
  bool GetIsTVX() const { return FIsTVX; }
  // In a run of at most 12 months, deletes every exception entry that matches no current issue; longer runs keep
  // them all.
  void PurgeExceptions(int ARunMonths);
  // Whether AEntry equals the entry (GetAsString or GetAsString2) of some current issue.
  bool MatchesIssue(std::string_view AEntry) const;
  // Frees every issue; the exceptions stay.
  void Clear();
  // Appends an issue of kind 0 with an empty name.
  TQAIssue& Add();
  TQAIssue& AddIssue(TQAIssueType AType, std::string_view AObjectName);
  int GetCount() const { return static_cast<int>(FList.size()); }
  // std::out_of_range outside 0..Count-1.
  TQAIssue& GetItem(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The issues that are not ignored, and the AIndex-th of them (from 0); nullptr when there is none.
  int GetValidCount() const;
  TQAIssue* GetValidItem(int AIndex) const;
  TUndoStringList& GetExceptions() const { return *FExceptions; }

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoStringList> FExceptions;
  std::vector<std::unique_ptr<TQAIssue>> FList;
  bool FIsTVX = false;
};
