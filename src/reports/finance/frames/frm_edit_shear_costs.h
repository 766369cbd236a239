#pragma once

#include "reports/finance/expenses/expense_shear_cells.h"
#include "reports/finance/frames/frm_cost_grid.h"

class TExpenseModel;

// "Shearing Costs": the shearing and crutching costs per head of lambs, hoggets and adults.
class TfrmEditShearCosts : public TfrmCostGrid {
public:
  explicit TfrmEditShearCosts(QWidget* AOwner = nullptr);

  TExpenseModel* FData = nullptr;  // the year's expense model, set by the caller
  void GridAfterEdit(TReportCellEdit& ACell) override;

protected:
  void Load() override;

private:
  TExpenseShearCells FCells;
};
