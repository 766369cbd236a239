#pragma once

#include "frames/base/frame_plot_report.h"
#include "reports/pasture/growth_diagnostic_report.h"

class QAction;
class QMenu;
class TPanelButton;

// The growth diagnostic page ("Pasture Growth", reached as "PGR Diagnostic") of the farm set, a pastoral block, a
// farm or a plan for the selected management unit (growth_diagnostic_report.h): a read-only table of the six daily
// growth rates of the pasture model by month, or by ten-day third after a click on the month header, with their
// totals, in the denominator chosen from the "Denom" button. The choice is kept for the next page of the class while
// the program runs. The page has no plot.
class TFrameNetGrowth2 : public TFramePlotReport {
public:
  explicit TFrameNetGrowth2(QWidget* AOwner = nullptr);
  ~TFrameNetGrowth2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameNetGrowth2Class();

  void Refresh() override;
  void RefreshColor() override;
  const TGrowthDiagnosticReport& Report() const { return FReport; }

  // Checks the item of the current denominator.
  void btnDenomClick();
  // Chooses the denominator of the item (0-4, in the menu's order) and refreshes.
  void itmDenomClick(int ADenom);

  TPanelButton* btnDenom = nullptr;
  QMenu* mnuDenom = nullptr;
  QAction* itmDenom[5] = {};

private:
  TGrowthDiagnosticReport FReport;
};
