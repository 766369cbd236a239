#pragma once

#include <memory>

#include "controls/plot/xor_lines.h"
#include "frames/base/frame_report.h"
#include "reports/stock/housing/location_data.h"
#include "reports/stock/housing/location_table.h"

class TCalendar;
class TCustomPanel;
class TDragPanel;
class TFarm;
class TFrameAllEventsDisplay;
class TLegendPanel;
class TMob;
class TPlan;
class TReportCellEdit;
class TReportCellID;
class TSplitterControl;
class TSuspendGuard;

// The housing page of a mob ("Housing", titled "Location" once shown docked): the mob's head through the display
// range as bars, the head in the shed as a hatched area under a step line whose nodes (every sub-month start, shed
// move, sale, purchase and transfer) drag up or down to set the number housed from that day on; under the plot the
// head in the shed, on pasture and in all at the end of each (sub-)month, the in-shed row typed; below a splitter
// the mob's shed moves.
//
// A drag works on the page's copy of the mob's periods (TLocationData) and holds the farm's notices from the press to
// the release, which writes the copy back as shed moves (moves that change nothing are deleted) under one undo entry
// ("Housing"). A locked page changes nothing. A mob grazed off the farm shows an empty page.
class TFrameHousing : public TFrameReport {
public:
  explicit TFrameHousing(QWidget* AOwner = nullptr);
  ~TFrameHousing() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameHousingClass();

  void Refresh() override;
  void Splitter1Moved();

  const TLocationData& Data() const { return FData; }
  const TLocationTable& Table() const { return FTable; }
  TFrameAllEventsDisplay& FrameEvents() const { return *FFrame; }
  bool GetDragging() const { return FSuspended != nullptr; }

  TDragPanel* pltLocation;
  TLegendPanel* LegendPanel1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlEvents;
  TCustomPanel* Panel1;

private:
  void pltLocationPaint(TQtCanvas& ACanvas);
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void GetTableCell(TReportCell& ACell);
  void DrawTableCell(TReportCellDraw& ACell);
  void TableAfterEdit(TReportCellEdit& ACell);
  void TableClick(TReportCellID& ACell);
  void DragStart(TDragPanel* ASender);
  void DragMove(TDragPanel* ASender);
  void DragEnd(TDragPanel* ASender);
  void DragCancel(TDragPanel* ASender);
  void DrawXORLine();
  // Bottom-axis value of day ADay of the display range (month widths over the display sub-months).
  float XOfDay(int ADay) const;
  // The left axis's maximum: a tenth above the mob's largest head count in the display range (500 without one).
  float AxisMax() const;

  TLocationData FData;
  TLocationTable FTable;
  TFrameAllEventsDisplay* FFrame;  // owned through the widget tree
  TMob* FMob = nullptr;
  TPlan* FPlan = nullptr;
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TXORLines FXORLines;
  float FTotWidth = 0;     // the display sub-months' width × 5 / 4
  float FMarginWidth = 0;  // FTotWidth / 5: the label column
  const void* FLastMob = nullptr;  // the mob of the previous refresh, compared only, never followed
  std::unique_ptr<TSuspendGuard> FSuspended;  // the farm's notices, held from a drag's start to its end
  bool FPrinting = false;  // the plot is drawn into a printed or copied cell: no handles
};
