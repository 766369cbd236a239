#pragma once

#include "reports/finance/expenses/expense_health_cells.h"
#include "reports/finance/frames/frm_cost_grid.h"

class TExpenseHealth;

// "Animal Health Costs (excl. Velveting)": the cost per head per year of each sheep, beef and deer stock class.
class TfrmEditHealthCosts : public TfrmCostGrid {
public:
  explicit TfrmEditHealthCosts(QWidget* AOwner = nullptr);

  TExpenseHealth* FData = nullptr;  // the year model's, set by the caller
  void GridAfterEdit(TReportCellEdit& ACell) override;

protected:
  void Load() override;

private:
  TExpenseHealthCells FCells;
};
