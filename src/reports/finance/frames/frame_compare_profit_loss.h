#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/statements/compare_profit_loss_cells.h"
#include "reports/finance/statements/profit_loss_compare.h"

class TOpenFarmList;

// The profit and loss statements of the open farms included in reports side by side ("Forecast Profit and Loss",
// a comparison of the farm set): one column per farm headed by its farm and scenario names, each farm's months looked
// up with its year offset, the profit per hectare of block area as the last row, and a "Difference" column (second
// less first) when exactly two farms are compared. A row that is zero for every farm is left out. A note in red
// follows the two notes on the surplus when a farm does not cover the reporting period.
class TFrameCompareProfitLoss : public TFrameReport {
public:
  explicit TFrameCompareProfitLoss(QWidget* AOwner = nullptr);
  ~TFrameCompareProfitLoss() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareProfitLossClass();

  void Refresh() override;

  const TProfitLossCompare& GetData() const { return *FData; }

private:
  TOpenFarmList* FFarms = nullptr;  // the model's
  std::unique_ptr<TProfitLossCompare> FData;
  int FColCount = 3;
  TCompareProfitLossCells FCells;
};
