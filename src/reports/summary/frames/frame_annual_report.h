#pragma once

#include <array>

#include "frames/base/frame_report.h"
#include "reports/summary/annual/annual_cells.h"

class TPlan;

// The annual report ("Annual Report") of a farm (its last plan) or of a plan over the farm's display range: fifteen
// tabs picked with the sub tool bar's buttons (the report base's Plot and Table buttons are "PGR" and "Supply"); the
// four tabs of the farm's accounts are captioned in fuchsia and their buttons shown only with the diagnostic reports.
// Refresh computes the annual figures once; the cells read them and the model at paint time. Read-only. The tab last
// shown is remembered for the next annual report until the program ends. Any other selection shows the tabs without
// month rows and with captions only.
class TFrameAnnualReport : public TFrameReport {
public:
  explicit TFrameAnnualReport(QWidget* AOwner = nullptr);
  ~TFrameAnnualReport() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAnnualReportClass();

  void Refresh() override;
  void RefreshColor() override;
  // Shows the tab of the button that is down; recomputes nothing.
  void SubButtonClick() override;
  void cbxMonthChange() { Refresh(); }

  // The fifteen tab buttons in group order.
  const std::array<TPanelButton*, kAnnualGroupCount>& TabButtons() const { return FButtons; }
  TPlan* GetPlan() const { return FSource.Plan; }
  const TAnnualSource& Source() const { return FSource; }

  TPanelButton* btnEntSumm;
  TPanelButton* btnFinancial;
  TPanelButton* btnReproDiag;
  TPanelButton* btnRepro;
  TPanelButton* btnDemand;
  TPanelButton* btnDemandMth;
  TPanelButton* btnCapital;
  TPanelButton* btnEntSale;
  TPanelButton* btnEntBreed;
  TPanelButton* btnEntFinish;
  TPanelButton* btnExpenditure;
  TPanelButton* btnIndices;
  TPanelButton* btnProfit;

private:
  void SetShape(int AMonths, int AEnterprises);

  TAnnualSource FSource;
  std::array<TPanelButton*, kAnnualGroupCount> FButtons{};
};
