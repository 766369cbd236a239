#pragma once

#include "frames/base/frame_report.h"
#include "reports/pasture/supp/supp_financial_cells.h"

// The money of the supplements of the selected farm's or plan's plan over the display range ("Financial" of the
// supplements page): capital values, costs and sale income per supplement with a total line. Read-only; opening it
// adds no undo entry.
class TFrameSuppFinancial : public TFrameReport {
public:
  explicit TFrameSuppFinancial(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSuppFinancialClass();

  void Refresh() override;

  const TSuppFinancialCells& GetCells() const { return FCells; }

private:
  TSuppFinancialCells FCells;
};
