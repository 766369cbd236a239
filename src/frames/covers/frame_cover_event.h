#pragma once

#include <functional>
#include <string>

#include "frames/base/frame_display.h"

class QCheckBox;
class QLabel;
class TBevelPanel;
class TCalendar;
class TCoverLog;
class TCoverPoint;
class TCustomPanel;
class TDatePanel;
class TNumPanel;
class TPlan;
class TQuorReport;
class TReportCell;
class TReportCellEdit;

// One cover measuring occasion (a point of a block's log or of the plan's farm log): its date in a header band of
// its source's colour, its block or farm average cover with where a computed cover comes from, at farm level a grid
// of the blocks' covers on the day, and "Add by Paddock...", which opens the paddock cover window. A new date moves
// every point of the old day, here and below, onto the new one (deleting those already there) and hands the
// occasion's new point to OnOccasionMoved. Not resizable.
class TFrameCoverEvent : public TFrameDisplay {
public:
  explicit TFrameCoverEvent(QWidget* AOwner = nullptr);
  ~TFrameCoverEvent() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCoverEventClass();

  int GetDefaultWidth() const override;
  int GetDefaultHeight() const override;
  bool GetSizeable() const override { return false; }

  void Refresh() override;
  void RefreshScale() override;
  void FrameResize() override;

  void edtDateValidate();
  void edtCoverValidate();
  void edtActiveClick();
  // "Add by Paddock...".
  void btnCalculateClick();

  TCoverPoint* GetOccasion() const { return FOccasion; }
  bool GetFarmLevel() const { return FFarmLevel; }
  const std::string& GetLongestBlockName() const { return FLongestName; }

  // The occasion's point after a date change, for the list that shows it.
  std::function<void(TCoverPoint& APoint)> OnOccasionMoved;

  TCustomPanel* pnlInner;
  TBevelPanel* pnlEventHeader;
  TDatePanel* edtDate;
  QLabel* lblEventSource;
  TCustomPanel* pnlFarmIQ;
  QCheckBox* cbxActual;
  TNumPanel* edtCover;
  QLabel* lblSource;
  QCheckBox* edtActive;
  TQuorReport* QuorReport1;
  QLabel* lblAddByPaddock;

  // The block grid's cell callbacks.
  void GetCell(TReportCell& ACell);
  void DataAfterEdit(TReportCellEdit& ACell);

private:
  // The block logs under the occasion's log.
  int BlockCount() const;
  TCoverLog* BlockLog(int AIndex) const;
  void LayOut();

  TCoverPoint* FOccasion = nullptr;
  TPlan* FPlan = nullptr;
  TCalendar* FCal = nullptr;
  bool FFarmLevel = false;
  bool FGridShown = false;
  int FGridRows = -1;
  std::string FLongestName;
  QWidget* FLastControl = nullptr;
};
