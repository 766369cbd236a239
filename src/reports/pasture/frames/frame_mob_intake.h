#pragma once

#include "reports/pasture/frames/plot_row_report.h"
#include "reports/pasture/perf/intake_table.h"

class QAction;
class QMenu;
class TCustomPanel;
class TDragPanel;
class TFramePerformance;
class TPanelButton;
class TReportCellDraw;
class TReportCellEdit;
class TReportCellID;

// The mob intake editor ("Intake"), the top part of the performance page: what one mob eats per head per day through
// the display range, as a stacked plot of its diet items over a table of a row per item, a "Total" row and, for the
// supplement whose row is selected, its purchases and on-hand stock (TIntakeTable). The header's drop-down adds a
// feed to the diet, the button at the end of a feed's caption deletes it; intakes, purchases and the opening on-hand
// are typed into the table; a click on a month initial splits the month into ten-day thirds or joins them (in the
// calendar, so the page's other parts follow). "Units" chooses DM or ME and "Utilised" offered or eaten, both kept in
// the settings "IntakeUnit" and "IntakeUtil" (read at creation, written when the part closes); "Field" and "Shed"
// choose where the mob is fed, field at creation. The very first paint of the plot is empty.
//
// The part is created by the performance page, whose live-weight plot is its plot's drag partner; it has no view
// name of its own.
class TFrameMobIntake : public TPlotRowReport {
public:
  explicit TFrameMobIntake(QWidget* AOwner = nullptr);
  ~TFrameMobIntake() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMobIntakeClass();

  void Refresh() override;
  void FrameResize() override;
  void BuildRows();
  int GetDefaultHeight() const override { return 200; }
  int TableHeight() const { return FTable.GetTableHeight(); }

  TIntakeTable& Table() { return FTable; }
  int GetUnit() const { return FTable.FUnit; }
  int GetUtil() const { return FTable.FUtil; }
  int GetLocation() const { return FTable.FLocation; }
  int GetLastSelRow() const { return FLastSelRow; }
  bool GetFirstTime() const { return FFirstTime; }
  // How many times the plot was told to repaint by a refresh.
  int GetPlotRepaints() const { return FPlotRepaints; }

  void btnFieldClick();
  void btnShedClick();
  void itmUnitsClick(int AUnit);
  void itmUtilClick(int AUtil);
  void mnuUnitsPopup();
  void mnuUtilPopup();

  // The grid's table callbacks, as the grid calls them.
  void TableAfterEdit(TReportCellEdit& ACell) override;
  void TableClick(TReportCellID& ACell) override;
  void TableEnterCell(TReportCellID& ACell);

  TDragPanel* pltIntake;
  TPanelButton* btnUnits;
  TPanelButton* btnUtil;
  TCustomPanel* Panel1;
  TPanelButton* btnField;
  TPanelButton* btnShed;
  QMenu* mnuUnits;
  QMenu* mnuUtil;
  QAction* itmDM;
  QAction* itmME;
  QAction* itmOffered;
  QAction* itmEaten;

protected:
  TDragPanel& RowPlot() override { return *pltIntake; }

private:
  void GetPlotCell(TReportCell& ACell) override;
  void DrawPlotCell(TReportCellDraw& ACell) override;
  void GetTableCell(TReportCell& ACell) override;
  void DrawTableCell(TReportCellDraw& ACell) override;
  void pltIntakePaint(TQtCanvas& ACanvas);
  void SetCaptions();

  TFramePerformance* FPage = nullptr;  // the page that owns this part, if it is one
  TIntakeTable FTable;
  int FLastSelRow = -1;
  bool FFirstTime = true;
  bool FDontRepaintPlot = false;
  int FPlotRepaints = 0;
};
