#pragma once

class TPlan;
class TUndoObject;
class TZkReport;

// The object a KPI card's report opens for: the plan's farm for a whole-farm report; else the plan's first enterprise
// of the report's species that breeds when the report is one of reproduction; null when none qualifies.
TUndoObject* ZelkReportTarget(const TZkReport& AReport, TPlan& APlan);
