#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "reports/pasture/cover_part_report.h"
#include "reports/pasture/smooth_choice.h"

class TCalendar;
class TDecayList;
class TFarm;
class TModelPeriodList;
class TMonth;
class TPastoralBlock;
class TPastureSite;
class TPlan;
class TUndoObject;

// The kinds of the growth page's table rows: the month initials; the adjusted potential growth; the model's decay;
// the base potential growth; the user's decay percentages; the adjusted growth and the model's decay under "Adj."
// while base and adjusted show apart. 7 stands for no row.
enum TGrowthRowKind : int {
  gkHeader = 0,
  gkGrowth = 1,
  gkDecay = 2,
  gkBase = 3,
  gkBaseDecay = 4,
  gkAdjusted = 5,
  gkAdjustedDecay = 6,
  gkNone = 7
};

// A table cell of the growth page as the frame shows it.
struct TGrowthCell {
  std::string Text;         // a label; empty for a value cell
  bool HasValue = false;
  float Value = 0;
  int Decimals = 1;         // 0 for the annual totals
  bool BlankZero = false;
  bool Editable = false;    // white and typed into
  bool Selectable = false;  // a value cell (light yellow when not editable)
  bool Grey = false;        // a decay without a user value: grey text
  int ColSpan = 1;
  int RowSpan = 1;
};

// A point of a growth line: a move to (X, Y) or a line to it, dashed in future months (Y in kg DM/ha/day).
using TGrowthStep = TCoverStep;

struct TGrowthLine {
  TColour Colour = 0;  // red in the low byte
  std::vector<TGrowthStep> Steps;
};

// The left axis's range for growth rates between ALo and AHi: a tenth of the spread above and, when some rate is
// negative, below; the top at least 50.
struct TGrowthAxis {
  float Max = 50;
  float Min = 0;
};
TGrowthAxis GrowthAxis(float AHi, float ALo);

// The rows shown for the options: a block of a farm that does not show farmlets takes the user's decay row instead
// of the model's.
std::vector<int> GrowthRows(bool AIncludeBase, bool AIncludeDecay, bool ABlockWithoutFarmlets);

// A month's growth rate is typed only where base and adjusted rates agree to one decimal.
bool GrowthRateEditable(float APot1, float APot2);

// What the potential pasture growth page shows of a pastoral block, or of the whole farm of a farm, over the display
// range: a plot of the daily potential growth rate and a table of a column per display sub-month with an annual
// total. Typing a rate rescales the daily potential growth input over the period (the annual total over the display
// range), of the block or of every pastoral block of the farm, each an undo step with the plan snapshotted first;
// typing a decay sets the user's decay percentage of the period, and clearing it removes it. A negative rate becomes 0
// unless the farm's pasture types accept losses. Another selection keeps the objects of the last refresh. Nothing
// here draws; the page reads it.
class TPastureGrowthReport {
public:
  TPastureGrowthReport() = default;
  TPastureGrowthReport(const TPastureGrowthReport&) = delete;
  TPastureGrowthReport& operator=(const TPastureGrowthReport&) = delete;

  void Refresh(TUndoObject* ASelection);

  // Options.
  bool FIncludeBase = false;
  TSmoothInterval FSmooth = siDaily;

  // Results of the last refresh.
  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TPastoralBlock* FBlock = nullptr;
  TCalendar* FCal = nullptr;
  TDecayList* FDecay = nullptr;
  TModelPeriodList* FPeriods = nullptr;
  bool FIncludeDecay = false;
  float FTotWidth = 0;         // month width units
  float FLeftMarginWidth = 0;  // month width units
  std::vector<int> FRows;      // TGrowthRowKind of each row
  int FMaxCol = 14;
  int FMaxRow = 1;
  std::vector<std::pair<std::string, TColour>> FLegend;  // caption and colour; every item a line

  int GetColCount() const { return FMaxCol + 1; }
  int GetRowKind(int ARow) const;
  // The relative width of a table column, and of a plot-row column.
  double GetColWidth(int ACol) const;
  double GetPlotColWidth(int ACol) const;
  // The display sub-month of a month column (from 3); none for a label column or beyond the display range.
  TMonth* GetSubMonth(int ACol) const;
  int GetDisplayMonthCount() const;

  TGrowthCell GetCell(int ACol, int ARow, bool ALocked) const;
  // Writes a typed value (ACleared: the text was emptied); false when the cell takes no edit.
  bool EditCell(int ACol, int ARow, float AValue, bool ACleared, bool ALocked);

  // The plot.
  float GetPlotWidth() const;
  TGrowthAxis GetAxis() const;
  std::vector<TGrowthLine> GetLines() const;

  // Copies a library site's month and third values into the block's daily potential growth over the run range, one
  // undo step; false without a block.
  bool ApplySite(const TPastureSite& ASite);

  // Values read by the table.
  float GetRate(int ACol, int AType) const;    // kg DM/ha/day per farm hectare of a sub-month
  float GetAnnual(int AType) const;            // per farm hectare over the display range, for twelve months
  float GetModelDecay(int ACol) const;         // % of the period's start cover
  bool GetAnnualEditable() const;

private:
  std::vector<TPastoralBlock*> EditedBlocks() const;
  void NoteEdit(const std::string& AElement);
};

// The growth page's colours, red in the low byte.
inline constexpr TColour kGrowthBaseColour = 0x7B7EEE;      // (238, 126, 123)
inline constexpr TColour kGrowthAdjustedColour = 0x578B2E;  // (46, 139, 87)
inline constexpr TColour kGrowthGrey = 0xE0E0E0;
inline constexpr TColour kGrowthYellow = 0xE0FFFF;          // (255, 255, 224)
