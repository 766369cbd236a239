#pragma once

#include <string>

class TCalendar;
class TMonth;
class TPlan;

// One cell of a data dump table: a text, or a number with its decimals, which the report grid writes with its own
// number format ("," between thousands, "." as the decimal point; zeros shown).
struct TDDCell {
  std::string Text;
  double Value = 0;
  int Decimals = 0;
  bool IsNumber = false;

  static TDDCell Of(std::string AText) { return {std::move(AText), 0, 0, false}; }
  static TDDCell Number(double AValue, int ADecimals = 0) { return {"", AValue, ADecimals, true}; }
  // The text the grid shows for it.
  std::string Shown() const;
};

// A table of the data dump over the plan's display months (twelve, which the dump checks before it fills a table):
// a column-header band of one row, a data band and a total band, and the text of each of their cells. Refresh sizes
// the bands from the plan (and gathers what the kind lists); the cell callbacks then read it. The plan is borrowed.
class TDDReport {
public:
  virtual ~TDDReport() = default;

  TPlan* GetPlan() const { return FPlan; }
  void SetPlan(TPlan* APlan) { FPlan = APlan; }

  // The three cell callbacks, column and row from 0, then the sizing; the base has no cells.
  virtual TDDCell GetColHeaderCell(int /*ACol*/, int /*ARow*/) const { return {}; }
  virtual TDDCell GetDataCell(int /*ACol*/, int /*ARow*/) const { return {}; }
  virtual TDDCell GetTotalCell(int /*ACol*/, int /*ARow*/) const { return {}; }
  virtual void Refresh() {}

  int ColCount() const { return FColCount; }
  int HeaderRowCount() const { return 1; }
  int DataRowCount() const { return FDataRows; }
  int TotalRowCount() const { return FTotalRows; }

protected:
  // The plan's farm calendar and its display month AIndex (from 0; null past the last).
  const TCalendar& Calendar() const;
  const TMonth* DisplayMonth(int AIndex) const;
  // The month's AsExcelString: a blank, then "mmm yy".
  TDDCell MonthCell(int AIndex) const;

  TPlan* FPlan = nullptr;
  int FColCount = 1;
  int FDataRows = 12;
  int FTotalRows = 0;
};
