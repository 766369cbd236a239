#pragma once

#include "reports/summary/compare/ghg_compare.h"
#include "reports/summary/frames/frame_compare_plots.h"

// The greenhouse-gas comparison ("Greenhouse Gas") of the farm set's farms or a plan's farmlets: emissions as raw
// kilograms of gas or as CO2 equivalent (the setting "ghgco2e", kept when the page is freed) per the denominator
// (per farm hectare unless chosen), with a totals row over the display months; the plot always averages by month.
class TFrameCompareGHG : public TFrameComparePlots {
public:
  explicit TFrameCompareGHG(QWidget* AOwner = nullptr);
  ~TFrameCompareGHG() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareGHGClass();

  void Refresh() override;

  TGHGCompare& Compare() { return FCompare; }
  // "kg Greenhouse Gas" (false) or "kg CO2 Equivalent" (true).
  void itmUnitsClick(bool ACO2E);

  TPanelButton* btnUnits = nullptr;
  QMenu* mnuUnits = nullptr;

protected:
  std::optional<float> TableValue(int ACol, int ARow) override;
  int Decimals() const override { return TGHGCompare::Decimals(DenomCode()); }
  std::string HeaderUnit() const override { return FCompare.UnitCaption(); }
  std::string HeaderDenomLine() const override;
  void FillLines(TSmoothLineList& ALines) override;
  float AxisMax(const TSmoothLineList& ALines) const override;
  float AxisMin(const TSmoothLineList& /*ALines*/) const override { return 0; }

private:
  void GetTotalCell(TReportCell& ACell);

  TGHGCompare FCompare;
};
