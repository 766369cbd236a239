#pragma once

class TPlan;
class TUndoObject;

// The plan a page of a farm or a plan shows: a farm's current plan (code "F") or the plan itself (code "P"); none for
// anything else. Unlike the statements' plan it takes a plan without a calendar too, so that what the page's fill
// makes of it is reported rather than passed over.
TPlan* SelectedPlan(TUndoObject* ASelection);
