#pragma once

#include "analysis/prod_data.h"
#include "analysis/prod_data_list.h"
#include "frames/base/frame_report.h"
#include "reports/stock/rec/weight_rec_cells.h"

// The weight reconciliation ("Weight Reconciliation") of an enterprise or species group (one row per mob) or of a
// farm or plan (one row per enterprise): the live weight in kg on hand at the start of the display range, weaned in
// and out, died, bought, sold, shorn, transferred and on hand at the end, and the net live weight produced, with the
// total. Mobs grazed off the farm are left out. It follows the selected management unit. Read-only.
class TFrameWeightRec : public TFrameReport {
public:
  explicit TFrameWeightRec(QWidget* AOwner = nullptr);
  ~TFrameWeightRec() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameWeightRecClass();

  void Refresh() override;

  const TProdDataList& GetRows() const { return FData2; }
  const TProdData& GetTotal() const { return FDataTot; }

private:
  TProdDataList FData2;
  TProdData FDataTot;
  TWeightRecCells FCells;
  int FRowCount = 0;
};
