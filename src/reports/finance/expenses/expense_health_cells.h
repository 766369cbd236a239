#pragma once

#include "platform/canvas/bitmap.h"

class TExpenseHealth;
class TFarmContext;
class TReportCell;
class TReportCellEdit;

// The grid of the animal health costs dialog: the sheep (stock classes 0-8), beef (9-20) and deer (21-29) classes in
// three pairs of columns, each class's name beside its cost per head per year. The costs are the year model's; a
// locked grid shows them light yellow and stores nothing. A text that is not a number is reported and stores
// nothing.
class TExpenseHealthCells {
public:
  static constexpr int kColCount = 6;
  static constexpr int kRowCount = 12;
  static constexpr TColour kFrameGrey = 0x404040;   // red, green and blue 64
  static constexpr TColour kHeaderGrey = 0xE0E0E0;  // red, green and blue 224
  static constexpr TColour kReadOnly = 0xE0FFFF;    // light yellow: red 255, green 255, blue 224
  static constexpr TColour kWhite = 0xFFFFFF;

  void Load(TExpenseHealth* AData, const TFarmContext* AContext, bool ALocked);
  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  bool AfterEdit(TReportCellEdit& ACell);
  // The stock class of a cost cell; -1 for another cell.
  static int ClassAt(int ACol, int ARow);

private:
  TExpenseHealth* FData = nullptr;         // the model's
  const TFarmContext* FContext = nullptr;  // the model's
  bool FLocked = false;
};
