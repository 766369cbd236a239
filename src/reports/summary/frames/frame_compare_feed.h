#pragma once

#include "reports/summary/compare/feed_compare.h"
#include "reports/summary/frames/frame_compare_plots.h"

class QAction;

// The base of the three feed comparison pages (demand, supply and supply less demand), which differ only by their
// kind (the table of TFeedCompareKind). The plot's smoothing (Daily, 10-Daily, Monthly) is the setting "smoothsd",
// shared by all three; the feed unit and the selected tab are remembered for the next page of the same class while
// the program runs (in AMemory).
class TFrameCompareFeed : public TFrameComparePlots {
public:
  // What a page class remembers for its next page.
  struct TMemory {
    int Tag = 0;       // the feed unit as TSDData's tag
    int SelGroup = 0;  // the tab
  };

  TFrameCompareFeed(QWidget* AOwner, const TFeedCompareKind& AKind, TMemory& AMemory);
  ~TFrameCompareFeed() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCompareFeedClass();

  void Refresh() override;

  TFeedCompare& Compare() { return FCompare; }
  // 0 daily, 1 ten-daily, 2 monthly.
  int Smoothing() const { return FSmooth; }
  void itmSmoothClick(int ATag);
  // The feed unit: 0 DM, 1 standard DM, 2 ME, 3 stock units.
  void itmUnitsClick(int ACode);

  TPanelButton* btnSmooth1 = nullptr;
  TPanelButton* btnUnits = nullptr;
  QMenu* mnuSmooth = nullptr;
  QMenu* mnuUnits = nullptr;

protected:
  std::optional<float> TableValue(int ACol, int ARow) override;
  int Decimals() const override { return TFeedCompare::Decimals(DenomCode()); }
  std::string HeaderUnit() const override { return FCompare.UnitCaption(); }
  std::string HeaderDenomLine() const override;
  bool GreyExcluded() const override { return FCompare.Kind().TickBoxes; }
  void FillLines(TSmoothLineList& ALines) override;
  float AxisMax(const TSmoothLineList& ALines) const override { return FCompare.AxisMax(ALines); }
  float AxisMin(const TSmoothLineList& ALines) const override { return FCompare.AxisMin(ALines); }
  bool ZeroLine() const override { return FCompare.Kind().Source == fsSupplyLessDemand; }

private:
  QMenu* AddMenu(TPanelButton* AButton, std::initializer_list<const char*> ACaptions,
                 void (TFrameCompareFeed::*AClick)(int));
  static void CheckItem(QMenu* AMenu, int AIndex);

  TFeedCompare FCompare;
  TMemory& FMemory;
  int FSmooth = 0;
};
