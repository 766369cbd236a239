#pragma once

#include "frames/base/frame_display.h"

class QAction;
class QMenu;
class TCustomPanel;
class TFrameCover2;
class TFrameMobIntake;
class TFrameProd;
class TMob;
class TPlan;

// The performance page of a mob ("Performance"): top to bottom the mob's intake editor, its live-weight plot and
// table and the pasture cover plot and table of its plan (with the growth-rate row), all three on the same month
// columns, so that expanding a month in one table shows it expanded in all three. Each part takes its table's height
// and a third of what the three tables leave of the page (PerformanceLayout); the cover part takes the rest. The page
// has no table or picture of its own: export, copy text and copy image each offer "Feed Offered", "Production" and
// "Cover", which reach the intake, live-weight and cover parts, and adding the page to the print queue does nothing.
// The page locks its parts with itself.
class TFramePerformance : public TFrameDisplay {
public:
  explicit TFramePerformance(QWidget* AOwner = nullptr);
  ~TFramePerformance() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePerformanceClass();

  void Refresh() override;
  void FrameResize() override;
  // The page's own outputs do nothing: the parts' sub-items do the work.
  void itmExportClick() override {}
  void itmCopyTextClick() override {}
  void itmCopyImageClick() override {}
  void AddToPrintQueue(bool /*ANewItem*/) override {}

  TFrameMobIntake* FrameIntake() const { return FFrameIntake1; }
  TFrameProd* FrameProd() const { return FFrameProd1; }
  TFrameCover2* FrameCover() const { return FFrameCover1; }
  TMob* GetMob() const { return FMob; }

  // Told by a part after a click on a month initial expanded or folded a month: the other parts refresh.
  void MonthsChanged(TFrameDisplay* AFrom);

  void itmExportIntakeClick();
  void itmExportProductionClick();
  void itmExportCoverClick();
  void itmCopyTextIntakeClick();
  void itmCopyTextProductionClick();
  void itmCopyTextCoverClick();
  void itmCopyImageIntakeClick();
  void itmCopyImageProductionClick();
  void itmCopyImageCoverClick();

  TCustomPanel* pnlBack;
  QMenu* mnuExportParts;
  QMenu* mnuCopyTextParts;
  QMenu* mnuCopyImageParts;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  TFrameMobIntake* FFrameIntake1 = nullptr;  // owned
  TFrameProd* FFrameProd1 = nullptr;         // owned
  TFrameCover2* FFrameCover1 = nullptr;      // owned
  TMob* FMob = nullptr;                      // not owned
  TPlan* FPlan = nullptr;                    // not owned
};
