#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "controls/palette/tovrel_palette.h"
#include "platform/canvas/bitmap.h"

class TCustomPanel;
class TFrameTitle;
class TPanelButton;
class TPlotFrame;
class TQuorReport;
class TReportCell;
class TReportCellDraw;
class TStoreObject;

// What a report frame has, for a report made without a window: the report grid in the house style with its title
// band and page bands, the Plot and Table buttons, the title, the plot and a palette, and the object and unit
// reported on. The widgets hang under one panel that is never shown; the reporter owns it, and with it the rest.
// Descendants give the grid's groups their bands and cell callbacks and fill them from the model in Refresh, after
// the inherited Refresh. Main thread only; needs a QApplication.
class TReporter {
public:
  TReporter();
  virtual ~TReporter();
  TReporter(const TReporter&) = delete;
  TReporter& operator=(const TReporter&) = delete;

  // The virtual operations, in this order.
  // The Plot button down selects group 0, the Table button group 1; the grid is repainted.
  virtual void SubButtonClick();
  virtual void TitleCellInit(TReportCell& ACell);
  // From page 2 on: the caption, centred at 8 points.
  virtual void PageHeaderCellInit(TReportCell& ACell);
  virtual void OwnerDrawCellInit(TReportCell& ACell);
  virtual void PageFooterCellDraw(TReportCellDraw& ACell);
  // The caption of the AIndex-th group included when printing ("Group 0" reads "Default"); empty past the last.
  virtual std::string GetGroupCaption(int AIndex);
  virtual int GetGroupCount();
  virtual std::string GetCSV();
  virtual void SetFaded(bool AValue);
  // The grid's comma lines under the title's caption; with "PrintVersion" and not ADataBandOnly, the program's line.
  virtual void ExportToFile(std::ostream& AFile, bool ADataBandOnly);
  virtual void CopyTextToClipboard();
  virtual void GetCSV1(std::vector<std::string>& ALines);
  // The grid's background in Color; the title's tab names from the groups; the Table button down for group 1.
  virtual void Refresh();
  // The buttons and the grid's background in the palette's colours.
  virtual void RefreshColor();
  // Rows Round(screen text size × 1.8) high.
  virtual void RefreshScale();

  void GoToTab(int AIndex);
  // "Page 2 of 5".
  static std::string PageFooterText(int APage, int APageCount);

  TStoreObject* GetSelObject() const { return FSelObject; }
  void SetSelObject(TStoreObject* AObject) { FSelObject = AObject; }
  TStoreObject* GetStoreObject() const { return FSelObject; }
  int GetSelUnit() const { return FSelUnit; }
  void SetSelUnit(int AUnit) { FSelUnit = AUnit; }
  bool GetTenDaily() const { return FTenDaily; }
  void SetTenDaily(bool AValue) { FTenDaily = AValue; }
  bool GetHideTabs() const { return FHideTabs; }
  void SetHideTabs(bool AValue) { FHideTabs = AValue; }
  bool GetUnitAware() const { return FUnitAware; }
  void SetUnitAware(bool AValue) { FUnitAware = AValue; }
  TFrameTitle& Title() const { return *FTitle; }
  TPlotFrame& Plot() const { return *FPlot; }
  TTovrelPalette& Palette() { return FPalette; }

  TCustomPanel* PanelFrame = nullptr;
  TCustomPanel* pnlGapBelowToolBar = nullptr;
  TPanelButton* btnTable = nullptr;
  TPanelButton* btnPlot = nullptr;
  TQuorReport* QuorReport = nullptr;

  std::string Caption;
  bool Faded = false;
  TColour Color = 0;

protected:
  bool FHideTabs = false;
  float FAspectRatio = 0;  // not read by these reports
  bool FTenDaily = false;
  TColorTheme FLastTheme{};
  TStoreObject* FSelObject = nullptr;  // borrowed
  int FSelUnit = -1;                   // −1 all units
  bool FUnitAware = false;
  float FPrintPlotScaler = 1;
  int FMonthHeaderCol = 0;
  bool FVertical = true;

private:
  std::unique_ptr<TCustomPanel> FPanel;  // holds every widget of the reporter
  std::unique_ptr<TFrameTitle> FTitle;
  std::unique_ptr<TPlotFrame> FPlot;
  TTovrelPalette FPalette;
};
