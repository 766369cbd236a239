#pragma once

#include <array>

#include "frames/base/frame_report.h"
#include "reports/stock/repro/mating_cells.h"

class TMob;

// The reproduction page of one mob ("Reproduction"): a table per visible mating that follows it from mating to
// weaning, with its performance indicators, one table shown at a time. Seven radio buttons on the sub tool bar pick
// the first seven matings (the report base's Plot and Table buttons are the first two); later matings are reached by
// their group only. A mob without a visible mating, or excluded from reproduction, shows an empty grid with the
// outputs off. Read-only. The table last shown is remembered for the next page of this class.
class TFrameRepro2 : public TFrameReport {
public:
  static constexpr int kButtonCount = 7;

  explicit TFrameRepro2(QWidget* AOwner = nullptr);
  ~TFrameRepro2() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameRepro2Class();

  void Refresh() override;
  void RefreshColor() override;
  // Shows the table of the button that is down.
  void SubButtonClick() override;

  // The seven mating buttons in order: btnPlot, btnTable, btnMating2 ... btnMating6.
  const std::array<TPanelButton*, kButtonCount>& MatingButtons() const { return FButtons; }
  const TMatingCells& Cells() const { return FCells; }

  TPanelButton* btnMating2;
  TPanelButton* btnMating3;
  TPanelButton* btnMating4;
  TPanelButton* btnMating5;
  TPanelButton* btnMating6;

private:
  TMob* FMob = nullptr;
  TMatingCells FCells;
  std::array<TPanelButton*, kButtonCount> FButtons{};
};
