#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

class TContract;
class TFarmContext;
class TReportCell;
class TReportCellEdit;

// The fee grid of the contract editor, laid out by the contract's kind: agewise (by age and dry matter by age: 4
// columns of age and fee, 11 rows, the 21 fee slots), weight gain (2 columns, 3 rows: the value and the two
// switches) and monthly (by month and dry matter by month: 4 columns, 6 rows, January-June beside July-December).
// Each layout has a column header of 2 rows. The contract and context are the model's; a fee edit carries forward
// over the following slots or months that held the same fee. A text that is not a number is reported and changes
// nothing, so a typing slip cannot set and carry forward a fee of 0.
class TContractEditorCells {
public:
  enum TLayout { clAgewise, clWeightGain, clMonthly };
  // The look a cell takes from the frame before the rules below: the first- or second-level header, or data.
  enum TLook { lkHeader1, lkHeader2, lkData };

  static constexpr TColour kReadOnly = 0xE0FFFF;  // light yellow: red 255, green 255, blue 224
  static constexpr TColour kWhite = 0xFFFFFF;

  // For a refresh: the contract shown (none keeps the layout) and its farm's context. Answers whether the layout
  // changed, after which the frame resets the header's spans. A ctNotUsed contract keeps the layout before.
  bool Load(TContract* AContract, const TFarmContext* AContext);
  TLayout GetLayout() const { return FLayout; }
  int ColCount() const { return FLayout == clWeightGain ? 2 : 4; }
  int RowCount() const { return FLayout == clAgewise ? 11 : FLayout == clWeightGain ? 3 : 6; }
  static int HeaderRowCount() { return 2; }

  TLook DataLook(int ACol) const;
  void HeaderCell(TReportCell& ACell) const;
  // AFace: the properties face colour of the blank cells.
  void DataCell(TReportCell& ACell, bool ALocked, TColour AFace) const;
  // Stores the edited cell; false when nothing was stored (locked, no contract of the layout, no such cell, or a
  // text that is not a number, which is reported).
  bool AfterEdit(TReportCellEdit& ACell, bool ALocked);

private:
  std::string DollarSign() const;
  std::string CentSign() const;
  void AgewiseHeader(TReportCell& ACell) const;
  void AgewiseData(TReportCell& ACell, bool ALocked, TColour AFace) const;
  void WeightGainHeader(TReportCell& ACell) const;
  void WeightGainData(TReportCell& ACell, bool ALocked) const;
  void MonthlyHeader(TReportCell& ACell) const;
  void MonthlyData(TReportCell& ACell, bool ALocked) const;

  TContract* FContract = nullptr;             // the model's
  const TFarmContext* FContext = nullptr;     // the model's
  TLayout FLayout = clAgewise;
};
