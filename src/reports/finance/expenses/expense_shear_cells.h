#pragma once

class TExpenseModel;
class TFarmContext;
class TReportCell;
class TReportCellEdit;

// The grid of the shearing costs dialog: shearing and crutching costs per head of lambs, hoggets and adults, in two
// pairs of columns with the looks of the animal health grid. The costs are the year model's; a locked grid stores
// nothing, nor does a text that is not a number (reported).
class TExpenseShearCells {
public:
  static constexpr int kColCount = 4;
  static constexpr int kRowCount = 3;

  void Load(TExpenseModel* AData, const TFarmContext* AContext, bool ALocked);
  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;
  bool AfterEdit(TReportCellEdit& ACell);

private:
  TExpenseModel* FData = nullptr;          // the model's
  const TFarmContext* FContext = nullptr;  // the model's
  bool FLocked = false;
};
