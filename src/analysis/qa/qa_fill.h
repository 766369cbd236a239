#pragma once

class TQAInput;
class TQAIssueList;

// The plan's quality check. The model keeps the issues and the exceptions that ignore them (TQAIssueList); the
// checks that find the issues read the plan through the analysis layer, which fills the list.

// Rebuilds the issues of AList from scratch by running every check over the plan that owns it (which may run its
// model), then purges the exceptions. Without a plan the list is only cleared.
void FillQAIssues(TQAIssueList& AList);
// The same over any input, which also answers the run's length.
void FillQAIssues(TQAIssueList& AList, TQAInput& AInput);
