#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/stock/repro/repro_cells.h"
#include "reports/stock/repro/report_mating_list.h"

// The reproduction report ("Reproduction") of an enterprise or a species group (a mob or a plan alike): a row per
// mating year of each visible mob in four tables, Mating, Birth, Weaning and Performance Indicators, each with its
// total row, one shown at a time as the sub tool bar's buttons choose. The model is brought up to date first. With no
// mating to show the grid is hidden and the outputs are off. The table last shown is remembered for the next page of
// this class.
class TFrameRepro : public TFrameReport {
public:
  // The warning of a page without a mating to show.
  static constexpr const char* kNoMatingShown = "No mating shown: none weans in the display period.";

  explicit TFrameRepro(QWidget* AOwner = nullptr);
  ~TFrameRepro() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameReproClass();

  void Refresh() override;
  void RefreshColor() override;
  // Shows the table of the button that is down.
  void SubButtonClick() override;

  const TReportMatingList& GetMatings() const { return *FReportMatings; }

  TPanelButton* btnWean;
  TPanelButton* btnKPI;

private:
  std::unique_ptr<TReportMatingList> FReportMatings;
  TReproCells FCells;
};
