#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TExpensePlan;
class TExpensePlanQuery;
class TExpenseYear;
class TFarmContext;
class TReportCell;
class TReportCellEdit;

// The expense year grid: 42 rows of expense categories in groups with subtotals and 9 columns (group label, caption,
// the model value with its tick box and dialog button, the timing, and the value as a year total, per hectare and per
// stock unit). Every figure is for the financial year of the reference month (the first display month of the farm's
// current plan); an edit writes the row's report field for month code 0. The year, plan and context are the model's.
//
// A year of a benchmark plan or a system year is read-only throughout: its values, its tick boxes, its dialogs
// (which open read-only) and its velveting and regrassing boxes (not offered). A text that is not a number is
// reported and stores nothing, so a typing slip cannot turn an expense into a total of 0.
class TExpenseYearCells {
public:
  static constexpr int kColCount = 9;
  static constexpr int kHeaderRows = 2;

  // What the button of a cell opens.
  enum TButton { ebNone, ebHealth, ebShear, ebVelvet, ebRegrass, ebNitrogen, ebInterest, ebTiming };
  enum TLook { lkHeader2, lkData };

  static constexpr TColour kWhite = 0xFFFFFF;

  void Load(TExpenseYear* AYear, TExpensePlan* AExp, TExpensePlanQuery* APlan, const TFarmContext* AContext,
            int ARefCode, bool ALocked);
  TExpenseYear* GetYear() const { return FYear; }
  int GetRefCode() const { return FRefCode; }
  // The year belongs to a benchmark plan or is a system year.
  bool ReadOnlyYear() const;
  // The lock the dialogs take: the frame's, or a read-only year's.
  bool DialogsLocked() const { return FLocked || ReadOnlyYear(); }
  // The start year can be changed: not locked, and the plan neither a system nor a benchmark plan.
  bool StartYearEditable() const;

  static TLook DataLook(int ACol) { return ACol <= 1 ? lkHeader2 : lkData; }
  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // Stores an edit of the tick box (column 3) or of a value (columns 6-8); false when nothing was stored.
  bool AfterEdit(TReportCellEdit& ACell);
  // The dialog or input box a cell's button opens; ebNone where the cell has none or offers nothing.
  TButton ButtonAt(int ACol, int ARow) const;

private:
  std::string Dollar() const;
  bool ValuesEditable() const;
  void GroupLabel(TReportCell& ACell) const;

  TExpenseYear* FYear = nullptr;          // the model's
  TExpensePlan* FExp = nullptr;           // the model's
  TExpensePlanQuery* FPlan = nullptr;     // the model's
  const TFarmContext* FContext = nullptr; // the model's
  int FRefCode = 0;
  bool FLocked = false;
};
