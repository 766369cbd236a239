#pragma once

#include <string>
#include <vector>

#include "model/land/cover_point.h"

class TCoverLog;

// The rules of the cover measurement frames that need no widget: the occasion list, its editor, the paddock cover
// table, the feed wedge and the slope and intercept dialog.

// The occasion list shows a point whose day, or the day after it, lies in the display range (day numbers).
bool CoverListShows(int ADay, int ADisplayStart, int ADisplayEnd);

// The day of a new occasion in ALog. Without a month code (0 or less): today's day of the month in the display
// range's month of today's calendar month (the range's first month when it has none), kept within that month. With
// one: the month's last day, or its first when the log has a point on the last. Then the first day from there on
// without a point.
int NewCoverDate(const TCoverLog& ALog, int ADisplayStartCode, int ADisplayCount, int AMonthCode, double AToday);

// The position selected after deleting the occasion at APosition, the log now holding ACount: the same position,
// else the last; -1 for an empty log.
int SelectionAfterDelete(int APosition, int ACount);

// The occasion list's edits of its log, each recorded for undo first (an undo-log entry and a snapshot of the plan).
// "New Measurement": ("Add", "Cover Event"), then a new point on ADay, returned.
TCoverPoint& AddCoverOccasion(TCoverLog& ALog, int ADay);
// "Delete": ("Delete", "Cover Event"), then every point of the occasion's day goes from the log and the logs below
// it, and from the farm log (unless supplied there or by a block) when ALog is a block's. Returns the occasion then
// selected: the point now at the deleted one's position, else the last, else none.
TCoverPoint* DeleteCoverOccasion(TCoverLog& ALog, const TCoverPoint& AOccasion);
// A new date typed in the editor: (no action, "Cover Date"), then the points of ANew are deleted and those of AOld
// take ANew, here and below. Returns the log's point on ANew, made when missing.
TCoverPoint& ChangeCoverOccasionDate(TCoverLog& ALog, int AOld, int ANew);

// The list's buttons.
struct TCoverEventsButtons {
  bool New = false;
  bool Delete = false;
};
TCoverEventsButtons CoverEventsButtons(bool AHasOccasion, bool ALocked, bool ADiagnostic);

// "Farm Average Cover" or "Block Average Cover".
std::string CoverFieldCaption(bool AFarmLevel);
// The note beside an occasion's cover: "(from paddocks)", "(from blocks)", or for a modelled cover at block level
// "(from farm cover)" when the farm's point of the day is supplied or from paddocks; else empty.
std::string CoverSourceNote(TCoverFrom AFrom, bool AFarmLevel, bool AFarmPointGiven);
// The block grid's area cell: 1 decimal below 10 ha, none from 10 ha, empty for 0.
std::string BlockAreaText(float AArea);

// "Total", with " (n Paddock measured)" or " (n Paddocks measured)" when n is above 0.
std::string CoverTotalCaption(int AMeasured);
// Whether the table warns that fewer than a quarter of its paddocks are measured.
bool CoverTooFewMeasured(int AMeasured, int ACount);
inline constexpr const char* kCoverTooFewWarning = "Less than 25% of paddocks have a recorded cover";

// One paddock of the feed wedge, in the wedge's order (cover ascending).
struct TWedgePaddock {
  float Area = 0;   // ha
  float Value = 0;  // kg DM/ha, or cm
};
struct TWedgeBar {
  float Left = 0, Right = 0;  // ha
  float Height = 0;
};
// The feed wedge: a bar per paddock with an area and a value above 0, side by side from 0 ha; the bottom axis ends
// at their area and the left axis at 1.1 × the largest value; the mean is their area-weighted mean.
struct TFeedWedge {
  std::vector<TWedgeBar> Bars;
  float BottomMax = 0;
  float LeftMax = 0;
  float Mean = 0;
};
TFeedWedge MakeFeedWedge(const std::vector<TWedgePaddock>& APaddocks);

// The slope and intercept dialog shows the slope per cm and the mass at 1 cm; the event stores the slope per mm and
// the intercept.
struct TPastureHeightFields {
  float Slope = 0;      // kg DM/ha per cm
  float Intercept = 0;  // kg DM/ha at 1 cm
};
TPastureHeightFields PastureHeightFields(float AEventSlope, float AEventIntercept);
// The event's slope (per mm) and intercept from the dialog's fields.
void PastureHeightFromFields(const TPastureHeightFields& AFields, float& AEventSlope, float& AEventIntercept);
