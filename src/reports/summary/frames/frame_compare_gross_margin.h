#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/grossmargin/gross_margin_compare.h"
#include "reports/summary/plansumm/compare_gross_margin_cells.h"

class TDenomSelect;
class TPlan;

// The gross margin statements side by side ("Gross Margin", a comparison): one column per farm included in reports
// with "Difference" for two, or one per farmlet of a plan with "Total" of the ticked farmlets (and "Difference" for
// two). With three or more farmlets a row of tick boxes says which count in the total; one left out is grey on
// screen and left out of print and export. Its flag is the farmlet's own, neither undone nor a change of the farm.
// The denominator ("per Farm ha" unless chosen) is the gross margin page's ("grossmargindenom").
class TFrameCompareGrossMargin : public TFrameReport {
public:
  explicit TFrameCompareGrossMargin(QWidget* AOwner = nullptr);
  ~TFrameCompareGrossMargin() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareGrossMarginClass();

  void Refresh() override;
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;

  const TGrossMarginCompare& GetData() const { return *FData; }
  TDenomSelect& GetDenom() const { return *FDenom; }
  bool GetShowTickBoxes() const { return FShowTickBoxes; }
  int GetColCount() const { return FColCount; }
  // The header's tick box of grid column ACol (row 2) was toggled: the farmlet's inclusion flips.
  void HeaderAfterEdit(int ACol, int ARow);

  TPanelButton* btnDenom;

private:
  std::unique_ptr<TGrossMarginCompare> FData;
  int FColCount = 6;
  TPlan* FPlan = nullptr;  // the model's; none for the farm set
  bool FShowTickBoxes = false;
  std::unique_ptr<TDenomSelect> FDenom;
  TCompareGrossMarginCells FCells;
};
