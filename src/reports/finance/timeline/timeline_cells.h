#pragma once

#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TReportCell;

// The cells of the timeline of the open farms: one column per calendar month from January of the first year shown to
// December of the last, two header rows (years, month initials) and one row per farm whose run is a named bar. Years
// and month codes are those of the columns, in the years of the aligned set when the set aligns years. The set's
// reporting range is shaded and marked with rules. The frame gives each cell the basic look first and hands it here;
// the bars and the year cells are owner-drawn (the parts are painted by the frame, see PartColor).
class TTimelineCells {
public:
  // One farm's row: its caption and its run's first and last months (month codes of the columns).
  struct TFarmRun {
    std::string Caption;
    int RunCode1 = 0;
    int RunCode2 = 0;
    int Months = 0;
    bool InRun(int ACode) const { return RunCode1 <= ACode && ACode <= RunCode2; }
  };

  static const TColour kHeaderOutside;  // white
  static const TColour kHeaderInside;   // grey 0xE0E0E0
  static const TColour kSilver;         // 0xC0C0C0
  static const TColour kBarOutside;     // LightenColor(yellow, 80)
  static const TColour kBarInside;      // yellow 0x00FFFF
  static const TColour kBarRule;        // DarkenColor(yellow, 20)
  static const TColour kEmptyOutside;   // cream 0xF0FBFF
  static const TColour kEmptyInside;    // DarkenColor(cream, 10)
  static const TColour kRangeRule;      // DarkenColor(cream, 20)

  // After a refresh: the first year shown, the number of years and the reporting range's first and last month codes.
  void Update(std::vector<TFarmRun> AFarms, int AYear1, int AYearCount, int AReport1, int AReport2);

  int ColCount() const { return FYearCount * 12; }
  int RowCount() const { return static_cast<int>(FFarms.size()); }
  int Year1() const { return FYear1; }
  // Column ACol's month code.
  int MonthCode(int ACol) const;
  int ColOf(int ACode) const;  // -1 outside the columns
  bool InReport(int ACode) const { return FReport1 <= ACode && ACode <= FReport2; }
  // The month codes at whose left a reporting mark stands: the first reporting month and the month after the last.
  bool IsRangeStart(int ACode) const;
  const TFarmRun& Farm(int ARow) const { return FFarms.at(static_cast<size_t>(ARow)); }

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

  // A part of an owner-drawn cell: the month AIndex months after AFirstCode, and its colour in a year cell (AIsBar
  // false) or a bar.
  static int PartMonth(int AFirstCode, int AIndex);
  TColour PartColor(int ACode, bool AIsBar) const;

private:
  std::vector<TFarmRun> FFarms;
  int FYear1 = 0;
  int FYearCount = 0;
  int FReport1 = 0;
  int FReport2 = 0;
};
