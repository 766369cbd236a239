#pragma once

class TPastureType;
class TReportCell;

// The table of one pasture type: the months (or, in ten-day mode, the three parts of each month) as rows; on the
// "Targets" tab the green, stem and dead percentages of controlled and uncontrolled pasture, on the "Quality" tab the
// energy of green, stem and dead material and, with the diagnostic feature on, the overall energy of controlled and
// uncontrolled pasture in magenta. Columns of the other tab are 0 wide. Only green and stem percentages and the three
// energies can be typed; dead follows from green and stem, the overall energy from the make-up. The frame gives each
// cell its standard look first (first-level header; data, the month column the second-level header) and then hands
// it here.
class TPastureTypeCells {
public:
  enum TTab { tabTargets = 0, tabQuality = 1, tabAdvanced = 2 };
  static constexpr unsigned kMagenta = 0xFF00FF;

  // After a refresh: the type shown (none: empty cells), the tab, ten-day rows, the diagnostic columns and the lock.
  void Update(TPastureType* APasture, int ATab, bool ATenDaily, bool ADiagnostic, bool ALocked);
  // 9, or 11 with the diagnostic columns.
  int GetMaxCol() const { return FMaxCol; }
  // 11, or 35 in ten-day mode.
  int GetMaxRow() const { return FMaxRow; }
  static int MaxColFor(bool ADiagnostic) { return ADiagnostic ? 11 : 9; }

  // The calendar month (1-12) and part (0 whole month, 1-3 ten-day parts) of a data row.
  void RowPeriod(int ARow, int& AMonth, int& APart) const;
  static bool IsEditableColumn(int ACol);

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // A value committed in a data cell, written through the type's setters (which clamp); false where nothing can be
  // typed.
  bool DataEdited(int ACol, int ARow, double AValue);
  double Value(int ACol, int ARow) const;

private:
  double ColumnWidth(int ACol) const;

  TPastureType* FPasture = nullptr;  // not owned
  int FTab = tabTargets;
  bool FTenDaily = false;
  bool FLocked = false;
  int FMaxCol = 9;
  int FMaxRow = 11;
};
