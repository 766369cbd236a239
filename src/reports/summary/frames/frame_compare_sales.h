#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/summary/sales/compare_sales_cells.h"
#include "reports/summary/sales/sales_data.h"

// The sales comparison ("Sales" of the farm set): the sales of the farms included in reports over the farm set's
// display period by stock class, three lines per class (head sold, weight and price per head), a store and a works
// column per farm and, with exactly two farms, their difference. Each farm's sale dates move back by its own year
// offset first. Read-only; rebuilt on every refresh.
class TFrameCompareSales : public TFrameReport {
public:
  explicit TFrameCompareSales(QWidget* AOwner = nullptr);
  ~TFrameCompareSales() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareSalesClass();

  void Refresh() override;
  const TSalesData& GetData() const { return *FData; }
  const TCompareSalesCells& GetCells() const { return FCells; }

private:
  std::unique_ptr<TSalesData> FData;
  TCompareSalesCells FCells;
};
