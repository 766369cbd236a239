#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/statements/cash_flow_cells.h"
#include "reports/finance/statements/profit_loss_farm.h"

class TCalendar;
class TFarmContext;
class TPlanFinancialPeriodList;

// The cash forecast ("Cash Forecast") of a plan, a farm's current plan or all open farms: the cash statement month by
// month over the display range with its total, zero amounts blank. The total column is the statement's (for the farm
// set the farms' statements summed, each with its year offset); the month cells read that month's financial results
// of the plan (for the farm set the aggregate plan's) while the page paints. The farm set's page notes when a farm
// does not cover the reporting period.
class TFrameCashFlow1 : public TFrameReport {
public:
  explicit TFrameCashFlow1(QWidget* AOwner = nullptr);
  ~TFrameCashFlow1() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCashFlow1Class();

  void Refresh() override;

  const TProfitLossFarm& GetRows() const { return *FRows; }
  const TCashFlowCells& GetCells() const { return FCells; }

private:
  TCalendar* FCal = nullptr;                              // the model's
  TPlanFinancialPeriodList* FFinancialPeriods = nullptr;  // the model's
  int FColCount = 7;
  std::unique_ptr<TProfitLossFarm> FRows;
  TFarmContext* FContext = nullptr;  // the model's
  TCashFlowCells FCells;
};
