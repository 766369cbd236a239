#pragma once

#include <memory>

#include "frames/base/frame_plot_report.h"
#include "reports/finance/frames/farm_sales_cells.h"
#include "reports/summary/sales/sales_data.h"

class TFarmContext;
class TPlan;

// The sales page ("Sales") of a farm's current plan or of a plan: the plan's sales in the display range by stock
// class, store and works sales side by side, with a total per species; it follows the selected farmlet. Only the
// table is drawn. Read-only; the figures are rebuilt on every refresh.
class TFrameFarmSales : public TFramePlotReport {
public:
  explicit TFrameFarmSales(QWidget* AOwner = nullptr);
  ~TFrameFarmSales() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameFarmSalesClass();

  void Refresh() override;
  const TSalesData& GetData() const { return *FData; }

private:
  std::unique_ptr<TSalesData> FData;
  TFarmSalesCells FCells;
  TPlan* FPlan = nullptr;            // the model's
  TFarmContext* FContext = nullptr;  // the model's
};
