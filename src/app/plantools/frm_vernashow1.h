#pragma once

#include <array>
#include <memory>

#include "controls/small/modal_form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class TCustomPanel;
class TFarmData;
class TNumPanel;
class TPlotPanel;
class TQtCanvas;
class TSingleShotTimer;

// The show-day window: up to five standard enterprises with their numbers, the farm area and the region; "Go" runs
// the show-day model on the current farm (a new one when none is open) and the plots show the monthly pasture growth
// against the stacked feed demand of the enterprises and the pasture cover through the year, the band below them
// the change of margin for the numbers on the sliders. A slider move runs the model again 500 ms after the last move.
// The window owns no model data; the set of open farms is borrowed.
class TfrmVernashow1 : public TModalForm {
public:
  static constexpr int kRows = 5;
  static constexpr int kRerunDelay = 500;  // ms after the last slider move

  TfrmVernashow1(TFarmData& AFarms, QWidget* AParent = nullptr);
  ~TfrmVernashow1() override;

  // The timer armed for the first run, then the window through the dialog runner.
  TModalResult ShowModal();
  // A row's kind chosen: its number field, slider and labels follow.
  void edtEntValidate(int ARow);
  // A row's number validated: the slider's range and position.
  void edtNumValidate(int ARow);
  // A slider moved (the row read from the digits ending its name): its value label, and the run timer restarted.
  void tbrEntChange(QSlider& ASlider);
  void tmrRunTimer();
  void edtRegionChange();
  void btnGo1Click();
  // The dollars band's text for the current farm; empty with none open.
  std::string DollarsText() const;

  std::array<QComboBox*, kRows> edtEnt;
  std::array<TNumPanel*, kRows> edtNum;
  std::array<QSlider*, kRows> tbrEnt;
  std::array<QLabel*, kRows> lblMin;
  std::array<QLabel*, kRows> lblMax;
  std::array<QLabel*, kRows> lblVal;
  TNumPanel* edtArea;
  QComboBox* edtRegion;
  QPushButton* btnGo1;
  TCustomPanel* pnlRight;
  TPlotPanel* plotGrowth;
  TPlotPanel* plotCover;
  TCustomPanel* pnlDollars;
  TSingleShotTimer& Timer() const { return *FTimer; }

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void FormResize();
  void PaintGrowth(TQtCanvas& ACanvas);
  void PaintCover(TQtCanvas& ACanvas);
  void RepaintPlots();

  TFarmData& FFarms;
  std::unique_ptr<TSingleShotTimer> FTimer;
};
