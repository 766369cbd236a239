#pragma once

#include "frames/base/frame_report.h"
#include "reports/stock/numbers/number_cells.h"
#include "reports/stock/numbers/number_data.h"

class TCalendar;
class TCustomPanel;
class TFrameAllEventsDisplay;
class TMob;
class TPanelButton;
class TPlan;
class TReportCellEdit;
class TReportCellID;
class TSplitterControl;

// The stock numbers page of a mob ("Numbers"): month by month, or by ten-day parts, the head at the start, births,
// weaning, deaths, purchases, sales, transfers in and out and the head at the end, for the adults, their young at foot
// or both in one cell (the young's number in blue in the right half), with the range's totals below. Deaths, sales,
// purchases, transfers and the opening number can be typed, each under an undo entry; the mob's events behind the
// cell under the cursor show below a splitter. The view chosen is shared by every numbers page while the program
// runs.
class TFrameNumbers : public TFrameReport {
public:
  explicit TFrameNumbers(QWidget* AOwner = nullptr);
  ~TFrameNumbers() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameNumbersClass();

  void Refresh() override;
  void RefreshColor() override;
  void RefreshScale() override;
  void FrameResize() override;
  void TidyUp() override;
  void Splitter1Moved();
  void btnViewClick(TNumberViewState AState);

  const TNumberData& Data() const { return FData; }
  const TNumberCells& Cells() const { return FCells; }
  TFrameAllEventsDisplay& FrameEvents() const { return *FFrame; }
  // Entering a data cell: the events behind it listed, an undo entry recorded.
  void EnterCell(int ARow, int ACol);
  // A number typed in a data cell.
  void TypeCell(int ARow, int ACol, int32_t AValue);

  TCustomPanel* pnlView1;
  TPanelButton* btnAll1;
  TPanelButton* btnDams1;
  TPanelButton* btnOffspring1;
  TSplitterControl* Splitter1;
  TCustomPanel* pnlEvents;

private:
  void GetColumnTitleCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void DrawDataCell(TReportCellDraw& ACell, bool ATotal);
  void GetTotalCell(TReportCell& ACell);
  void DrawBoth(TReportCellDraw& ACell, int32_t AAdults, TNumberValue AYoung);
  void DrawCorner(TReportCellDraw& ACell, TColour AColor);
  void DrawUnitStrip(TReportCellDraw& ACell);
  // The events panel and its splitter show while the events list does, unless the page is a miniature.
  void ShowEventsPanel();
  // The tool-bar panel: the print button, then the view panel when it shows.
  void SizeToolBar();
  int RowsPerMonth() const { return FTenDaily ? 3 : 1; }

  TNumberData FData;
  TNumberCells FCells;
  TFrameAllEventsDisplay* FFrame;  // owned through the widget tree
  TMob* FMob = nullptr;
  TPlan* FPlan = nullptr;
  TCalendar* FCal = nullptr;
  bool FShowColors = false;
};
