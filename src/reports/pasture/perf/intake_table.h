#pragma once

#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"
#include "reports/pasture/perf/intake_rows.h"

class TCalendar;
class TDietItem;
class TFarm;
class TMob;
class TMobPeriodList;
class TMonth;
class TPlan;
class TReportCell;
class TSupplement;

// One step of a stacked intake bar: from X0 to X1 (bottom-axis width units) at Value per head per day.
struct TIntakeBar {
  float X0 = 0;
  float X1 = 0;
  float Value = 0;
};

// The bars of one diet item: at each period, the intake of that item and of every item after it, so that drawn in
// order each later band covers the lower part of the earlier ones.
struct TIntakeBand {
  TColour Colour = 0;
  std::vector<TIntakeBar> Bars;
};

// What a click on the intake table did.
enum TIntakeClick { icNone, icDeleted };

// The mob intake editor's table and plot values over the display range, without a display: a header row of month
// initials with the drop-down that adds a feed, a row per diet item (pasture first as the mob's intake orders it),
// a "Total" row and, for the supplement whose row is selected, its purchases ("Buy") and on-hand figures ("On-Hand";
// one double-height block for a forage, which cannot be bought), or a blank double row.
//
// Columns of the total band: 0 the caption (3/7 of the margin), 1 a label (2/7), 2 a value (1/7), 3 the delete button
// (1/7), then one per display sub-period (a whole month 1.0 wide, a third of an expanded month 0.7). The margin is a
// fifth of 5/4 of the display width, as on the live-weight and cover parts, so that their month columns line up.
//
// Daily intakes per head are in the chosen measure (FUnit 0 kg DM, 1 MJ ME) and view (FUtil 0 offered, 1 eaten) at
// the chosen location (FLocation 0 field, 1 shed). Purchases and on-hand figures are in the feed's units.
//
// Edits record an undo entry and snapshot the set of open farms before they write the model; a locked page writes
// nothing. The mob, plan, farm and calendar are borrowed and read as they stand on every call.
class TIntakeTable {
public:
  static constexpr const char* kSelectFeed = "Select a Feed";
  static constexpr int kCaptionCols = 4;
  static constexpr int kRowHeight = 20;  // pixels a table row takes in the page's layout

  // The mob, and its plan, farm and calendar; none clears them.
  void SetSource(TMob* AMob);
  TMob* GetMob() const { return FMob; }
  TPlan* GetPlan() const { return FPlan; }
  TFarm* GetFarm() const { return FFarm; }
  TCalendar* GetCal() const { return FCal; }

  int FUnit = 0;      // 0 DM, 1 ME
  int FUtil = 0;      // 0 offered, 1 eaten
  int FLocation = 0;  // 0 field, 1 shed

  // The left axis's top by the mob's species (kg DM per head per day; ten times that in MJ ME).
  float GetMax() const;

  float GetTotWidth() const;  // display sub-periods' width × 5/4
  float GetMarginWidth() const { return GetTotWidth() / 5; }
  int GetSubCount() const;
  int GetColCount() const { return GetSubCount() + kCaptionCols; }
  int GetPlotColCount() const { return GetSubCount() + 1; }
  double GetColWidth(int ACol) const;
  double GetPlotColWidth(int ACol) const;
  // The display sub-period of a total-band column (from 4); none elsewhere.
  const TMonth* GetSubMonth(int ACol) const;

  // Rebuilds the rows; ASelRow is the table row selected now (-1 none): the selected supplement's purchase and
  // on-hand rows follow it. The plan's supplement list is refreshed first when it is not intact.
  void BuildRows(int ASelRow);
  const TIntakeRows& Rows() const { return FRows; }
  TIntakeRowType GetRowType(int ARow) const;
  int GetTableHeight() const { return FRows.Count() * kRowHeight; }

  // "Select a Feed", then the captions of the farm's feeds that are not cash crops and not yet in the diet, sorted.
  std::vector<std::string> FeedChoices() const;

  // The content, spans, borders and editing of a total-band cell; the frame gives it its basic and header or data
  // look first.
  void TableCell(TReportCell& ACell, bool ALocked) const;
  // The plot row's cells: widths, and column 0 spanning the row, owner-drawn.
  void PlotCell(TReportCell& ACell) const;
  // Whether a cell takes the first-level header look (the header row), the second-level one (the caption columns)
  // or the data look.
  bool IsHeader1(int ARow) const { return GetRowType(ARow) == irtHeader; }
  static bool IsCaptionColumn(int ACol) { return ACol < kCaptionCols; }
  // Whether the opening on-hand may be typed: the page is not locked and the display starts at the run's start.
  bool GetCanEditOpening(bool ALocked) const;

  // A feed chosen in the header's drop-down joins the diet ("Add", "Feed", mob). False for "Select a Feed", an
  // unknown caption, a feed already in the diet or a locked page.
  bool ChooseFeed(const std::string& ACaption, bool ALocked);
  // A value typed into a cell: an intake, a purchase or the opening on-hand (see the class comment). False when the
  // cell takes no edit or the value is the one shown.
  bool EditCell(int ACol, int ARow, double AValue, bool ALocked);
  // A click on column 3 of a feed row deletes that diet item ("Delete", feed, mob).
  TIntakeClick Click(int ACol, int ARow, bool ALocked);
  // A click on a month initial of the header row: the run month of that code expands or folds back. False elsewhere.
  bool IsMonthHeader(int ACol, int ARow) const;
  bool ToggleMonth(int ACol);

  // The values shown.
  float GetIntake(const TDietItem& AItem, int ACode, int ASub) const;
  float GetTotal(int ACode, int ASub) const;
  // No animals at the location in the whole month of ACode (the table then shows blank intakes).
  bool GetNoAnimals(int ACode) const;
  // No animals at the location in the periods of (ACode, ASub) (their intakes cannot be typed).
  bool GetNoAnimals(int ACode, int ASub) const;
  TSupplement* GetSupplement(const TDietItem* AItem) const;

  // The plot: the stacked bands of the diet items, and the bottom-axis positions of the name-change lines.
  std::vector<TIntakeBand> StackedBands() const;
  std::vector<double> NameChanges() const;

private:
  TMobPeriodList* AllUnits() const;
  void IntakeCaptionCell(TReportCell& ACell, const TIntakeRow& ARow) const;
  void IntakeMonthCell(TReportCell& ACell, const TIntakeRow& ARow, const TMonth& AMonth, bool ALocked) const;
  void RecordEdit(const std::string& AAction, const std::string& AElement, const std::string& AOperand) const;

  TMob* FMob = nullptr;
  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TIntakeRows FRows;
  std::string FLabel1;  // the selected supplement's label, in two lines
  std::string FLabel2;
};

// Decimals of a purchase or closing on-hand figure: 0, or 1 below 100.
int InventoryDecimals(float AValue);
// Decimals of an opening on-hand figure: 0, 1 below 100 and 2 below 10 (by size).
int OpeningDecimals(float AValue);

// The read-only colour of an opening on-hand cell on screen: red 255, green 255, blue 224.
inline constexpr TColour kIntakeReadOnlyColor = 0xE0FFFF;
inline constexpr TColour kIntakeWhite = 0xFFFFFF;
inline constexpr TColour kIntakeHeaderGrey = 0xE0E0E0;
inline constexpr TColour kIntakeRed = 0x0000FF;
inline constexpr TColour kIntakePastureGreen = 0xB9D7C5;
