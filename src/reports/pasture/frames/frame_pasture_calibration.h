#pragma once

#include <functional>
#include <memory>

#include "controls/plot/xor_lines.h"
#include "frames/base/frame_plot_report.h"
#include "reports/pasture/calibration_report.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TCustomPanel;
class TDragPanel;
class TQtCanvas;
class TReportCell;
class TReportCellDraw;
class TReportCellEdit;
class TSuspendGuard;

// The pasture calibration page ("Calibrate Pasture") of a plan, or of a farm's or a block's plan
// (calibration_report.h): a checklist that must be ticked before anything can be changed, the modelled cover over the
// display range with a handle at every month end, and a table of month-end covers and growth rates. Dragging a handle
// or typing a cover writes month-end covers into the plan's cover log, so the model fits the growth rates to them; the
// farm's notices are held during a drag, so the model reruns once, at the drop. "OK" strips the actual covers (which
// freezes the fitted growth rates into the blocks); "OK" and "Cancel" then call OnClose.
class TFramePastureCalibration : public TFramePlotReport {
public:
  explicit TFramePastureCalibration(QWidget* AOwner = nullptr);
  ~TFramePastureCalibration() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePastureCalibrationClass();

  void Refresh() override;
  void RefreshColor() override;
  void CheckBoxClick();
  void btnOKClick();
  void btnCancelClick();

  bool GetOK() const { return FOK; }
  // Whether OK has stripped the actual covers since the page was shown.
  bool GetStripped() const { return FStripped; }
  TSmoothInterval GetSmooth() const { return FReport.FSmooth; }
  bool GetDragging() const { return FSuspended != nullptr; }
  TCalibrationReport& Report() { return FReport; }

  std::function<void()> OnClose;

  TCustomPanel* pnlTop = nullptr;
  TCustomPanel* pnlHelpBlock = nullptr;
  QLabel* lblHelp = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* CheckBox[6] = {};
  TCustomPanel* pnlStatusBack = nullptr;
  TCustomPanel* pnlStatusRight = nullptr;  // holds the status at the strip's right end
  QLabel* pnlStatus = nullptr;
  TDragPanel* pltCover = nullptr;
  TCustomPanel* pnlBottom = nullptr;
  TCustomPanel* pnlButtons = nullptr;  // holds OK and Cancel at the right
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

private:
  void GetPlotCell(TReportCell& ACell);
  void DrawPlotCell(TReportCellDraw& ACell);
  void GetTableCell(TReportCell& ACell);
  void TableAfterEdit(TReportCellEdit& ACell);
  void PaintPlot(TQtCanvas& ACanvas);
  void DragStart(TDragPanel* ASender);
  void DragMove(TDragPanel* ASender);
  void DragEnd(TDragPanel* ASender);
  void DragClick(TDragPanel* ASender);

  TCalibrationReport FReport;
  TXORLines FXORLines;
  std::unique_ptr<TSuspendGuard> FSuspended;  // the farm's notices, held from a drag's start to its end
  int FDragCode = 0;
  bool FOK = false;
  bool FStripped = false;
};
