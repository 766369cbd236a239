#pragma once

#include <memory>
#include <string>

#include "controls/grid/print_info.h"
#include "controls/grid/quor_report_band.h"
#include "platform/canvas/bitmap.h"

// One table of a report: a caption and five bands (group header, column header, data, total, footnote), owned, with
// the group's index as their GroupID. Limits below 0 (pre-group gap, column widths) read the report's. The report
// owns the group and outlives it.
class TQuorReportGroup {
public:
  TQuorReportGroup(TQuorReport* AReport, int AIndex);

  TQuorReport* Report() const { return FReport; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& ACaption) { FCaption = ACaption; }
  const std::string& PrintCaption() const { return FPrintCaption; }
  void SetPrintCaption(const std::string& ACaption) { FPrintCaption = ACaption; }
  int GroupID() const { return FGroupID; }
  void SetGroupID(int AGroupID) { FGroupID = AGroupID; }

  TQuorReportBand& GroupHeader() { return *FGroupHeader; }
  TQuorReportBand& ColHeader() { return *FColHeader; }
  TQuorReportBand& Data() { return *FData; }
  TQuorReportBand& Total() { return *FTotal; }
  TQuorReportBand& FootNote() { return *FFootNote; }
  // The group's band of a group type; null for the report's own types.
  TQuorReportBand* Band(TBandType AType);

  const std::string& HTMLClass() const { return FHTMLClass; }
  void SetHTMLClass(const std::string& AClass) { FHTMLClass = AClass; }
  bool IncludeWhenPrinting() const { return FIncludeWhenPrinting; }
  void SetIncludeWhenPrinting(bool AInclude) { FIncludeWhenPrinting = AInclude; }
  bool IncludeWhenExporting() const { return FIncludeWhenExporting; }
  void SetIncludeWhenExporting(bool AInclude) { FIncludeWhenExporting = AInclude; }
  bool IsPlot() const { return FIsPlot; }
  void SetIsPlot(bool AIsPlot) { FIsPlot = AIsPlot; }
  bool NewPage() const { return FNewPage; }
  void SetNewPage(bool ANewPage) { FNewPage = ANewPage; }
  int PreGroupGap() const;  // points
  void SetPreGroupGap(int AGap) { FPreGroupGap = AGap; }
  int GetPreGroupGap() const { return PreGroupGap(); }
  // The pre-group gap on a destination: trunc(points × pixels per point).
  int PixelsPerPreGroupGap(const TPrintInfo& ADest) const;
  // The group's height at a number of pixels per point: the sum of PixelsPerBand1 of its five bands (no gap).
  int PixelsPerGroup1(double APixelsPerPoint) const;
  int TopRow() const { return FTopRow; }
  void SetTopRow(int ARow) { FTopRow = ARow; }
  bool BlankRowAfter() const { return FBlankRowAfter; }
  void SetBlankRowAfter(bool ABlank) { FBlankRowAfter = ABlank; }
  float MinPlotAspectRatio() const { return FMinPlotAspectRatio; }
  void SetMinPlotAspectRatio(float ARatio) { FMinPlotAspectRatio = ARatio; }
  TColour TabTextColor() const { return FTabTextColor; }
  void SetTabTextColor(TColour AColor) { FTabTextColor = AColor; }
  int MaxColWidth() const;  // pixels per unit of relative width
  void SetMaxColWidth(int AWidth) { FMaxColWidth = AWidth; }
  int MinColWidth() const;
  void SetMinColWidth(int AWidth) { FMinColWidth = AWidth; }
  // The comma text of the five bands, group header first.
  std::string CSV();
  // The largest ColCount of the five bands.
  int MaxColCount() const;

  // NewPage off, the report's pre-group gap, no plot, and Reset of the five bands; the caption, limits, export and
  // print switches, TopRow, HTMLClass and tab colour stay.
  void Reset();

private:
  TQuorReport* FReport;  // not owned
  std::string FCaption;
  std::string FPrintCaption;
  std::unique_ptr<TQuorReportBand> FColHeader;
  std::unique_ptr<TQuorReportBand> FData;
  std::unique_ptr<TQuorReportBand> FFootNote;
  std::unique_ptr<TQuorReportBand> FGroupHeader;
  int FGroupID;
  std::string FHTMLClass;
  bool FIncludeWhenPrinting = true;
  bool FIncludeWhenExporting = true;
  bool FIsPlot = false;
  bool FNewPage = false;
  int FPreGroupGap = -1;  // points; below 0: the report's
  std::unique_ptr<TQuorReportBand> FTotal;
  int FTopRow = -1;
  bool FBlankRowAfter = true;
  float FMinPlotAspectRatio = 0;
  TColour FTabTextColor = 0x000000;
  int FMaxColWidth = -1;
  int FMinColWidth = -1;
};
