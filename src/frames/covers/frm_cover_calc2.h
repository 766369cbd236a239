#pragma once

#include <functional>
#include <memory>

#include "controls/small/modal_form.h"
#include "model/land/sortable_cover_log_list.h"

class QLabel;
class QResizeEvent;
class TCoverLog;
class QPushButton;
class TCoverPoint;
class TCustomPanel;
class TFrameCoverDay;
class TPlotPanel;
class TQtCanvas;
class TSplitterControl;

// The paddock covers of one measuring occasion ("Cover Measurements " and its date): the paddock cover table
// (TFrameCoverDay) on the left, the feed wedge on the right, the paddocks' covers as bars from the lowest cover up
// with a red line at their area-weighted mean. OK keeps what was done in the window; Cancel undoes the occasion's
// plan back to the moment the window was shown, imports included. Its place and the plot's width are kept under
// "CoverCalc2".
class TfrmCoverCalc2 : public TModalForm {
public:
  explicit TfrmCoverCalc2(QWidget* AParent = nullptr);
  ~TfrmCoverCalc2() override;

  TCoverPoint* GetEvent() const { return FEvent; }
  // Also makes the occasion the table's selected object.
  void SetEvent(TCoverPoint* AEvent);
  bool GetFarmLevel() const { return FFarmLevel; }
  void SetFarmLevel(bool AValue) { FFarmLevel = AValue; }
  bool GetShowHeight() const { return FShowHeight; }
  // A new value redraws the window.
  void SetShowHeight(bool AValue);
  bool GetPaddocks() const { return FPaddocksFlag; }

  // FormShow, the dialog through the dialog runner, then Cancel's undo when it was not closed with OK, and
  // FormClose.
  TModalResult Execute();

  void FormShow();
  void FormClose();
  void RefreshContent();
  void ScalePlot();
  void PlotPanel1Paint(TQtCanvas& ACanvas);
  void btnOKClick();
  void btnCancelClick();
  void btnCoverClick();
  void btnPaddocksClick();
  void Splitter1Moved();

  TFrameCoverDay& Table() const { return *FTable; }
  const TSortableCoverLogList& Wedge() const { return FWedge; }

  TCustomPanel* pnlCoverTable;
  TCustomPanel* pnlCoverPlot;
  TSplitterControl* Splitter1;
  QLabel* Panel3;
  TPlotPanel* PlotPanel1;
  QLabel* Label2;
  QPushButton* btnOK;
  QPushButton* btnCancel;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  // The area-weighted mean of the measured paddocks, as a mass or as a height in cm.
  float MeanValue() const;
  float ValueOf(const TCoverLog& ALog) const;

  TCoverPoint* FEvent = nullptr;
  TFrameCoverDay* FTable = nullptr;  // a child of pnlCoverTable
  TSortableCoverLogList FWedge;
  bool FFarmLevel = false;
  bool FShowHeight = false;
  bool FPaddocksFlag = false;
  bool FUndone = false;
  double FOpened = 0;  // day number and time
  int FPlotWidth = 0;  // pixels: the plot panel, restored on redraw
  std::function<void()> FLayOut;
};
