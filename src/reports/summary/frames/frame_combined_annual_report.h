#pragma once

#include "frames/base/frame_report.h"
#include "reports/summary/annual/combined_annual_cells.h"

// The annual report of the set of open farms ("Annual Report" with the set selected): the aggregate plan's pasture
// growth and feed demand per hectare a day, month by month, with period totals, on two tabs of the grid's own tab
// strip. Read-only. Its tab is remembered apart from the annual report's until the program ends.
class TFrameCombinedAnnualReport : public TFrameReport {
public:
  explicit TFrameCombinedAnnualReport(QWidget* AOwner = nullptr);
  ~TFrameCombinedAnnualReport() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCombinedAnnualReportClass();

  void Refresh() override;
  void cbxMonthChange() { Refresh(); }

  const TCombinedAnnualSource& Source() const { return FSource; }

private:
  TCombinedAnnualSource FSource;
};
