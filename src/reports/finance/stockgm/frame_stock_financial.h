#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/stockgm/stock_financial_cells.h"
#include "reports/finance/stockgm/stock_financial_data1.h"

class TFarmContext;
class TPlan;

// The gross margin page ("Gross Margin") of one enterprise or of one species group of a plan, for the selected
// farmlet: each revenue and cost line with the head, kg per head, price per kg, amount per head, total and, on the
// subtotals, cents per kg of dry matter eaten.
class TFrameStockFinancial : public TFrameReport {
public:
  explicit TFrameStockFinancial(QWidget* AOwner = nullptr);
  ~TFrameStockFinancial() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameStockFinancialClass();

  void Refresh() override;

  const TStockFinancialData1& GetData() const { return *FData; }
  TPlan* GetPlan() const { return FPlan; }

private:
  std::unique_ptr<TStockFinancialData1> FData;
  TPlan* FPlan = nullptr;            // the model's: the plan that owns the selection
  TFarmContext* FContext = nullptr;  // the model's
  TStockFinancialCells FCells;
};
