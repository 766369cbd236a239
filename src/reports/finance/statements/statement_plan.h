#pragma once

class TPlan;
class TUndoObject;

// The plan a financial statement page shows for its selection: a farm's current plan (code "F") or the plan itself
// (code "P"), when it has a calendar; none for anything else.
TPlan* StatementPlan(TUndoObject* ASelection);
