/*
 * Refills an issue list in a fixed order: StartFill, then the checks, then the purge of exceptions
 * once all issues are in.
 */
#include "analysis/qa/qa_fill.h"

#include "analysis/qa/plan_qa_input.h"
#include "analysis/qa/qa_checks.h"
#include "analysis/qa/qa_input.h"
#include "model/core/plan.h"
#include "model/core/qa_issue_list.h"

void FillQAIssues(TQAIssueList& AList) {
  TPlan* plan = TPlan::GetOwnerPlan(&AList);
  if (!plan) {
    AList.StartFill(false);
    return;
  }
  // Made anew for each fill, because it keeps the mobs and events it has read.
  TPlanQAInput input(*plan);
  FillQAIssues(AList, input);
}

void FillQAIssues(TQAIssueList& AList, TQAInput& AInput) {
  AList.StartFill(AInput.GetMonitoring());
  TQAChecks(AInput, AList).Run();
  AList.PurgeExceptions(AInput.GetRunCount());
}
