#pragma once

#include "controls/plot/plot_frame.h"

class THist;

// A plot of one or two live-weight distributions as bar histograms: the second drawn over the first, optional mean
// arrows, and the grid drawn again over the bars. With AutoXRange and AutoYRange the axes follow the distributions
// (0 to 1 with none): across the bins of both, and from 0 to the highest bin over 0.9. The distributions are
// borrowed; the plot takes over their OnChange while it shows them, and a distribution set to none leaves the ranges
// as they were.
class THistPlot : public TPlotFrame {
public:
  THistPlot();
  ~THistPlot() override;

  void Paint() override;

  THist* GetHist1() const { return FHist1; }
  void SetHist1(THist* AHist);
  THist* GetHist2() const { return FHist2; }
  void SetHist2(THist* AHist);
  TColour GetColor1() const { return FColor1; }
  void SetColor1(TColour AValue) { SetAndChange(FColor1, AValue); }
  TColour GetColor2() const { return FColor2; }
  void SetColor2(TColour AValue) { SetAndChange(FColor2, AValue); }
  bool GetFrameBars() const { return FFrameBars; }
  void SetFrameBars(bool AValue) { SetAndChange(FFrameBars, AValue); }
  // Widens the automatic x range by one bin on each side.
  bool GetGenerousRange() const { return FGenerousRange; }
  void SetGenerousRange(bool AValue) { SetAndChange(FGenerousRange, AValue); }
  TBrushStyle GetPattern1() const { return FPattern1; }
  void SetPattern1(TBrushStyle AValue) { SetAndChange(FPattern1, AValue); }
  TBrushStyle GetPattern2() const { return FPattern2; }
  void SetPattern2(TBrushStyle AValue) { SetAndChange(FPattern2, AValue); }
  bool GetAutoXRange() const { return FAutoXRange; }
  void SetAutoXRange(bool AValue);
  bool GetAutoYRange() const { return FAutoYRange; }
  void SetAutoYRange(bool AValue);
  bool GetMeanArrow1() const { return FMeanArrow1; }
  void SetMeanArrow1(bool AValue) { SetAndChange(FMeanArrow1, AValue); }
  bool GetMeanArrow2() const { return FMeanArrow2; }
  void SetMeanArrow2(bool AValue) { SetAndChange(FMeanArrow2, AValue); }
  // Negative bins that are not centred: off, bin -1 spans -2 to -1 bin widths; on, -1 to 0.
  bool GetTovrel() const { return FTovrel; }
  void SetTovrel(bool AValue) { SetAndChange(FTovrel, AValue); }

  // The axis ranges from the distributions present (assigned and not empty).
  void UpdateRanges();
  // Lets go of both distributions without touching them, for a holder that cleared their OnChange itself and whose
  // distributions may be gone already.
  void ForgetHists();

private:
  template <typename T>
  void SetAndChange(T& AField, const T& AValue) {
    if (AField == AValue) return;
    AField = AValue;
    Changed();
  }
  void Watch(THist* AHist);
  void DrawHistogram(const THist* AHist, TColour AColor, TBrushStyle APattern);
  void DrawMeanArrow(const THist& AHist);

  THist* FHist1 = nullptr;
  THist* FHist2 = nullptr;
  TColour FColor1 = 0x000000;
  TColour FColor2 = 0x000000;
  bool FFrameBars = true;
  bool FGenerousRange = false;
  TBrushStyle FPattern1 = TBrushStyle::bsClear;
  TBrushStyle FPattern2 = TBrushStyle::bsClear;
  bool FAutoXRange = true;
  bool FAutoYRange = true;
  bool FMeanArrow1 = false;
  bool FMeanArrow2 = false;
  bool FTovrel = false;
};
