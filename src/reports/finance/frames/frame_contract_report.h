#pragma once

#include "frames/base/frame_report.h"
#include "reports/finance/contracts/contract_report_cells.h"

// A mob's page "contract": month by month the grazing contract the mob is grazed under (TContractReportCells),
// for the selected unit. The group of the mob's contract kind is the one shown and printed; a mob without contract
// shows "(Not a contract mob)" and prints nothing. It edits nothing.
class TFrameContractReport : public TFrameReport {
public:
  explicit TFrameContractReport(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameContractReportClass();

  void Refresh() override;

  const TContractReportCells& GetCells() const { return FCells; }

private:
  TContractReportCells FCells;
};
