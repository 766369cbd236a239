#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/stock/events/transfer_cells.h"
#include "reports/stock/events/transfer_data.h"

// The transfers report ("Transfers"): every transfer of stock into or out of the mobs of the selected enterprise,
// farm, species group, mob or plan, one row per transfer by date with the adults and offspring moved and the other
// mob, and the totals. It follows the selected management unit and reads the events as they stand (the model is not
// run).
class TFrameTransfers : public TFrameReport {
public:
  explicit TFrameTransfers(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameTransfers() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTransfersClass();

  void Refresh() override;

  const TTransferData& GetData() const { return *FData; }

private:
  std::unique_ptr<TTransferData> FData;
  TTransferCells FCells;
};
