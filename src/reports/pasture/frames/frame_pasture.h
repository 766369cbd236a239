#pragma once

#include <string>

#include "frames/base/frame_display.h"

class TCustomPanel;
class TFarm;
class TFrameCover2b;
class TFramePastureGrowth2;
class TPanelButton;
class TPanelFrame;
class TPlan;
class TSplitterControl;

// The pasture covers page ("Cover") of a pastoral block, a farm or a plan: the pasture cover part on top and, below
// a splitter, either the cover measurements or the potential growth part, switched by "Cover Measurements" and
// "Growth Rate". With the setting "AlwaysShowPGR" the growth part sits above the cover part instead, taking half of
// the upper area, and the buttons go. The parts show the block of a block and the farm otherwise (a plan too). The
// cover measurements are made from their frame class by name: while it is not registered, their place stays empty.
// The lower panel's height is kept under "Pasture"; export writes the cover table then the growth table into one
// file, and the text copy joins the two with a carriage return.
class TFramePasture : public TFrameDisplay {
public:
  explicit TFramePasture(QWidget* AOwner = nullptr);
  ~TFramePasture() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePastureClass();

  void Refresh() override;
  void RefreshColor() override;
  void FrameResize() override;
  // Queues the cover part and the growth part as two items, then shows the print preview.
  void btnPrintClick() override;
  void itmExportClick() override;
  void itmCopyTextClick() override;
  // The cover part's CSV, then the growth part's.
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;

  bool GetAlwaysShowPGR() const { return FAlwaysShowPGR; }
  void SetAlwaysShowPGR(bool AValue);
  bool GetShowGrowthRate() const { return FShowGrowthRate; }
  TFrameCover2b& FrameCover() { return *FFrameCover; }
  TFramePastureGrowth2& FrameGrowth() { return *FFrameGrowth; }
  TFrameDisplay* FrameMeasure() { return FFrameMeasure; }
  TFarm* GetFarm() const { return FFarm; }
  TPlan* GetPlan() const { return FPlan; }

  void btnMeasurementsClick();
  void btnGrowthRateClick();
  void Splitter1Moved();
  // Writes the cover part's CSV then the growth part's into AFileName, whole or not at all; a TOutputError when it
  // cannot be written.
  void ExportTo(const std::string& AFileName);

  TCustomPanel* pnlTop;
  TCustomPanel* pnlGrowth;
  TCustomPanel* pnlCover;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlEvents;
  TCustomPanel* pnlExtraToolBar;
  TPanelFrame* PanelFrame1;
  TPanelButton* btnMeasurements;
  TPanelButton* btnGrowthRate;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // The growth part into the upper or the lower area.
  void PlaceGrowth(bool AOnTop);

  TFrameCover2b* FFrameCover = nullptr;    // owned
  TFramePastureGrowth2* FFrameGrowth = nullptr;  // owned
  TFrameDisplay* FFrameMeasure = nullptr;  // owned; null while its class is not registered
  bool FShowGrowthRate = false;
  bool FAlwaysShowPGR = false;
  TFarm* FFarm = nullptr;  // not owned
  TPlan* FPlan = nullptr;  // not owned
};
