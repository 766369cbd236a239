#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TReportCell;
class TScheduleIncrementList;

// The table of a works class's carcass-weight bands in the increments dialog: a header of the class caption, "kg
// Carcass Wt" over "From" and "To", and "Adjust by" over the increment's unit; a row per band ("<" as the first
// band's lower weight, ">" as the last band's upper one) and, when there is a band, an extra row whose "From" takes a
// new band's lower weight. Only the "From" of the second band on, the extra row's "From" and the bands' increments
// are editable, and nothing while the dialog is locked (cream cells). The list is borrowed.
class TScheduleIncrementRows {
public:
  static constexpr int kCols = 3;
  static constexpr int kHeaderRows = 3;
  static constexpr TColour kCream = 0xF0FBFF;

  void Update(TScheduleIncrementList* AList, bool ALocked, const std::string& ADollarSign);
  TScheduleIncrementList* List() const { return FList; }
  bool Locked() const { return FLocked; }
  // The bands and the extra row.
  int DataRows() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  // An edit of "From" (column 0) sets a band's lower weight (0 deletes the band, the extra row adds one) and of
  // column 2 its increment; false for a cell that takes no edit.
  bool StoreEdit(int ACol, int ARow, float AValue) const;

private:
  bool Editable(int ACol, int ARow) const;

  TScheduleIncrementList* FList = nullptr;
  bool FLocked = false;
  std::string FDollarSign = "$";
};
