/*
 * Holds the arithmetic and choices behind the cover frames, plus the edits the occasion list makes
 * to a log. Each of the three edits calls RecordCoverEdit before it touches the log, so that the
 * snapshot is taken ahead of the change. Day numbers are plain integers, so date searches and
 * range tests are ordinary comparisons and increments. The remaining functions work on their
 * arguments alone and keep no state between calls.
 */
#include "frames/covers/cover_frame_rules.h"

#include <algorithm>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/app/undo_log.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"

namespace {

// Adds the undo-log entry and snapshots the log's plan (the log alone when it is outside a plan).
void RecordCoverEdit(TCoverLog& ALog, const std::string& AAction, const std::string& AElement) {
  GetUndoLog().Add(AAction, AElement, "");
  if (TPlan* plan = TPlan::GetOwnerPlan(&ALog))
    plan->SaveSnapshot();
  else
    ALog.SaveSnapshot();
}

}  // namespace

bool CoverListShows(int ADay, int ADisplayStart, int ADisplayEnd) {
  // A point on the eve of the range still shows: with a range of 100 to 130, day 99 passes through
  // the second test and day 98 fails both.
  return (ADay >= ADisplayStart && ADay <= ADisplayEnd) || (ADay + 1 >= ADisplayStart && ADay + 1 <= ADisplayEnd);
}

int NewCoverDate(const TCoverLog& ALog, int ADisplayStartCode, int ADisplayCount, int AMonthCode, double AToday) {
  int day = 0;
  if (AMonthCode <= 0) {
    int year = 0, month = 0, today = 0;
    DecodeDate(AToday, year, month, today);
    int code = ADisplayStartCode;
    // With a range of June 2023 to May 2024 and today 15 March 2025, the walk stops at March 2024
    // and the day becomes 15 March 2024. In a range longer than a year the earliest matching month
    // wins.
    for (int i = 0, c = ADisplayStartCode; i < ADisplayCount; ++i, c = NextMonthCode(c))
      if (MonthCodeMonth(c) == month) {
        code = c;
        break;
      }
    // 29 February of a leap year in a display February of 28 days gives 28 February.
    const int last = DaysInMonth(MonthCodeYear(code), MonthCodeMonth(code));
    day = static_cast<int>(EncodeDate(MonthCodeYear(code), MonthCodeMonth(code), std::min(today, last)));
  } else {
    const int year = MonthCodeYear(AMonthCode), month = MonthCodeMonth(AMonthCode);
    day = static_cast<int>(EncodeDate(year, month, DaysInMonth(year, month)));
    // If the 30th of April is taken, the search restarts at the 1st and climbs. In a month with no
    // free day it runs on into the next month.
    if (ALog.GetAnyOn(day)) day = static_cast<int>(EncodeDate(year, month, 1));
  }
  while (ALog.GetAnyOn(day)) ++day;
  return day;
}

TCoverPoint& AddCoverOccasion(TCoverLog& ALog, int ADay) {
  RecordCoverEdit(ALog, "Add", "Cover Event");
  auto& point = static_cast<TCoverPoint&>(*ALog.AddItem());
  point.SetDate(ADay);
  return point;
}

TCoverPoint* DeleteCoverOccasion(TCoverLog& ALog, const TCoverPoint& AOccasion) {
  const int position = ALog.IndexOf(&AOccasion);
  // An occasion that is not in this log ends here, before anything is recorded for undo.
  if (position < 0) return nullptr;
  RecordCoverEdit(ALog, "Delete", "Cover Event");
  ALog.DeleteByDate(AOccasion.GetDate(), !ALog.GetIsFarmLog());
  const int selected = SelectionAfterDelete(position, ALog.GetCount());
  return selected < 0 ? nullptr : ALog.GetPoint(selected);
}

TCoverPoint& ChangeCoverOccasionDate(TCoverLog& ALog, int AOld, int ANew) {
  // Retyping the same date records nothing, but the lookup below still runs.
  if (AOld != ANew) {
    RecordCoverEdit(ALog, "", "Cover Date");
    ALog.ChangeDate(AOld, ANew);
  }
  return *ALog.FindOrCreateOn(ANew);
}

int SelectionAfterDelete(int APosition, int ACount) {
  if (ACount <= 0) return -1;
  // Deleting position 4 of 5 leaves 4 points, so min(4, 3) selects position 3.
  return std::min(APosition, ACount - 1);
}

TCoverEventsButtons CoverEventsButtons(bool AHasOccasion, bool ALocked, bool ADiagnostic) {
  TCoverEventsButtons buttons;
  // Diagnostic mode lifts the lock for deleting only; New stays off while locked.
  buttons.Delete = AHasOccasion && (!ALocked || ADiagnostic);
  buttons.New = !ALocked;
  return buttons;
}

std::string CoverFieldCaption(bool AFarmLevel) { return AFarmLevel ? "Farm Average Cover" : "Block Average Cover"; }

std::string CoverSourceNote(TCoverFrom AFrom, bool AFarmLevel, bool AFarmPointGiven) {
  switch (AFrom) {
    case cfPaddocks:
      return "(from paddocks)";
    case cfBlocks:
      return "(from blocks)";
    case cfModel:
      return !AFarmLevel && AFarmPointGiven ? "(from farm cover)" : "";
    case cfNone:
    case cfSupplied:
      break;
  }
  return "";
}

std::string BlockAreaText(float AArea) {
  if (AArea == 0) return "";
  // The pattern is chosen from the unrounded area.
  return FormatPattern(AArea, AArea < 10 ? "0.0" : "0");
}

std::string CoverTotalCaption(int AMeasured) {
  if (AMeasured <= 0) return "Total";
  return "Total (" + std::to_string(AMeasured) + " Paddock" + (AMeasured == 1 ? "" : "s") + " measured)";
}

// Multiplying avoids integer division: 2 of 9 gives 8 < 9 and warns, 2 of 8 gives 8 < 8 and does
// not, and an empty table does not.
bool CoverTooFewMeasured(int AMeasured, int ACount) { return AMeasured * 4 < ACount; }

// Paddocks of 2 ha at 1000 and 3 ha at 2000 give bars from 0 to 2 and 2 to 5, a left axis of 2200
// and a mean of 8000 / 5 = 1600.
TFeedWedge MakeFeedWedge(const std::vector<TWedgePaddock>& APaddocks) {
  TFeedWedge wedge;
  double x = 0, weighted = 0;
  float largest = 0;
  for (const TWedgePaddock& p : APaddocks) {
    // Taken before the area test, so a paddock without an area draws no bar yet can still raise
    // the left axis.
    if (p.Value > 0) largest = std::max(largest, p.Value);
    if (!(p.Area > 0 && p.Value > 0)) continue;
    wedge.Bars.push_back({static_cast<float>(x), static_cast<float>(x + p.Area), p.Value});
    x += p.Area;
    weighted += static_cast<double>(p.Area) * p.Value;
  }
  wedge.BottomMax = static_cast<float>(x);
  wedge.LeftMax = 1.1f * largest;
  wedge.Mean = x > 0 ? static_cast<float>(weighted / x) : 0;
  return wedge;
}

TPastureHeightFields PastureHeightFields(float AEventSlope, float AEventIntercept) {
  TPastureHeightFields fields;
  // Ten mm make a cm, and the mass at 1 cm is the intercept plus one cm of slope: 15 per mm with
  // intercept 500 shows as 150 and 650.
  fields.Slope = AEventSlope * 10;
  fields.Intercept = AEventIntercept + fields.Slope;
  return fields;
}

void PastureHeightFromFields(const TPastureHeightFields& AFields, float& AEventSlope, float& AEventIntercept) {
  AEventSlope = AFields.Slope / 10;
  // Undoes PastureHeightFields: 650 - 150 gives back 500. Both fields must be per cm here, so the
  // undivided slope is subtracted.
  AEventIntercept = AFields.Intercept - AFields.Slope;
}
