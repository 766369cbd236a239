#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/plot/legend_layout.h"
#include "model/land/smooth_interval.h"
#include "model/land/target.h"
#include "platform/canvas/bitmap.h"
#include "reports/pasture/min_cover_line.h"
#include "reports/pasture/target_band.h"

class TCalendar;
class TFarm;
class TModelPeriodList;
class TModelPeriodSet;
class TMonthRange;
class TMonth;
class TPastoralBlock;
class TPlan;
class TUndoObject;

// The kinds of the cover part's table rows: the month initials, the forecast or actual cover at the end of each
// period, the minimum cover, and the potential growth rate.
enum TCoverRowKind : int { ckHeader = 0, ckCover = 1, ckMinimum = 2, ckGrowth = 4 };

// A row of the cover plot's legend.
struct TCoverLegendEntry {
  std::string Caption;
  TColour Colour = 0;
  TLegendShape Shape = lsLine;
  bool operator==(const TCoverLegendEntry&) const = default;
};

// The cover plots' legend from the target to the minimum cover, appended to ALegend: the target line or range by
// AStatus, the actual and the forecast cover, and with AMinimum the minimum cover (split by whether feed demand is met
// when ANotFeasible).
void AddCoverLegend(std::vector<TCoverLegendEntry>& ALegend, TTargetStatus AStatus, bool AActual, bool AForecast,
                    bool AMinimum, bool ANotFeasible);

// A step of the forecast and actual cover line: a move to (X, Y) or a line to it, dashed in future months.
struct TCoverStep {
  float X = 0;  // plot width units
  float Y = 0;  // kg DM/ha
  bool Move = false;
  bool Dashed = false;
};

// The cover line over the periods of AShown in order, from each period's start cover to its finish cover, x from
// APlace of the running day count from 0; dashed in the future months of ARun unless ANeverDashed.
std::vector<TCoverStep> CoverLineSteps(TModelPeriodSet& AShown, const TMonthRange& ARun, bool ANeverDashed,
                                       const std::function<float(int)>& APlace);

// A cover measurement as the plot marks it: a dot, or a blob for a point of an inactive measuring event.
struct TCoverMark {
  float X = 0;  // plot width units
  float Y = 0;  // kg DM/ha
  TColour Colour = 0;
  bool Blob = false;
  bool Derived = false;  // worked out by the model: drawn in the button face colour
};

// What the pasture cover part shows of its selection: a pastoral block ("B") or the whole farm of a farm ("F") or
// plan ("P"); another selection keeps the objects of the last refresh. The table has a row of month initials, the
// cover at the end of each display month (or ten-day third of an expanded month), the minimum cover and, with
// ShowPGR, the potential growth rate; its two label columns take a fifth of the width and each month its width. The
// plot draws the farm's target, the minimum cover line (smoothed as FSmooth asks), the cover line dashed in future
// months and the cover measurements. Model objects are borrowed and found again by every refresh. Typing a cover
// writes a measurement on the last day of its period, or the initial cover in the "Start" column, each its own undo
// step with the plan snapshotted first. Nothing here draws; the part's frame reads it.
class TCoverPartReport {
public:
  TCoverPartReport() = default;
  TCoverPartReport(const TCoverPartReport&) = delete;
  TCoverPartReport& operator=(const TCoverPartReport&) = delete;

  // Rebuilds from the selection; AShowAny is whether the plot or the table shows (feasibility is read only then).
  void Refresh(TUndoObject* ASelection, bool AShowAny = true);

  // Options.
  bool FShowPGR = true;
  TSmoothInterval FSmooth = siDaily;

  // Results of the last refresh.
  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TPastoralBlock* FBlock = nullptr;
  TCalendar* FCal = nullptr;
  TModelPeriodList* FModelPeriods = nullptr;
  bool FLongTerm = false;
  float FTotWidth = 0;          // month width units
  float FLeftMarginWidth = 0;   // month width units
  std::vector<int> FRows;       // TCoverRowKind of each row
  int FMaxCol = 13;
  int FMaxRow = 2;
  TTargetStatus FTargetStatus = tsNone;
  bool FAnyActual = true;
  bool FAnyForecast = false;
  bool FAnyNotFeasible = false;
  bool FAnyMeasured = false;
  bool FAnyComputed = false;
  std::vector<TCoverLegendEntry> FLegend;

  int GetColCount() const { return FMaxCol + 1; }
  int GetRowKind(int ARow) const;
  // The relative width of a column of both bands.
  double GetColWidth(int ACol) const;
  // The display sub-month of a month column (from 2); none for a label column or beyond the display range.
  TMonth* GetSubMonth(int ACol) const;
  // The day number a cover typed in a month column is recorded on: the last day of its ten-day third or month.
  int GetEditDate(int ACol) const;
  // The left axis's top: the display set's running maximum cover, at least 2000.
  float GetAxisMax() const;

  // The table's values.
  bool GetCellEditable(int ACol, int ARow, bool ALocked) const;
  // A cover cell of a past or present month: written in the actual-data colour.
  bool GetCellActual(int ACol) const;
  // A minimum cover shown red: its period (the first display period for "Start") misses feed demand and the line
  // shows.
  bool GetCellInfeasible(int ACol) const;
  float GetCellValue(int ACol, int ARow) const;
  // The label of column 0 of a row.
  std::string GetRowLabel(int ARow) const;

  // Writes a typed cover (see the class comment); false when the cell takes no edit.
  bool EditCell(int ACol, int ARow, float AValue, bool ALocked);

  // The plot's pieces in width units of the display sub-months (their total is the bottom axis's top).
  float GetPlotWidth() const;
  std::vector<TTargetBandPiece> GetTargetBand() const;
  std::vector<TLineStep> GetMinCoverPath() const;
  std::vector<TCoverStep> GetCoverLine() const;
  std::vector<TCoverMark> GetCoverMarks() const;

private:
  void FillLegend();
};

// The cover part's colours, red in the low byte.
inline constexpr TColour kCoverGreen = 0x578B2E;
inline constexpr TColour kTargetGreen = 0xB9D7C5;
inline constexpr TColour kMinCoverRed = 0x0000FF;
inline constexpr TColour kMeasuredBlue = 0xFF0000;
inline constexpr TColour kInactiveSilver = 0xC0C0C0;
inline constexpr TColour kCoverHeaderGrey = 0xE0E0E0;
