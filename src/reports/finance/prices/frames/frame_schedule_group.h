#pragma once

#include <memory>
#include <string>

#include "frames/base/frame_report.h"
#include "reports/finance/prices/schedule_group_view.h"

class QAction;
class QCheckBox;
class QMenu;
class TCalendar;
class TPrice;
class TReportCellEdit;
class TReportCellID;
class TStockPriceGroup;
class TStockPrices;

// The page of one price group of a price set (its indicator price by month with the seasonal and market adjustments,
// the price per kg and relativity of each class by month, the sale charges and a net sample price), edited in place.
// The set is the selected object; a subclass names the group and the page. Prices show as current prices month by
// month over the set's display range, as long-term prices of a group that has current ones too, or, for a
// long-term-only group, as its long-term prices alone (TScheduleGroupView holds the rules).
//
// Each edit records an undo entry (no action, the cell's label, the set's name) and a snapshot of the group before it
// writes. The long-term choice and the main grid's group last selected are kept once for all group pages for the
// program run. The increments of a works class open from its ellipsis in the TfrmSchedule dialog. The popup menus of
// the indicator grid and of the class grids (right click) find the first and last months with data and clear the
// data before or after the display range.
class TFrameScheduleGroup : public TFrameReport {
public:
  explicit TFrameScheduleGroup(QWidget* AOwner = nullptr);
  // Remembers the main grid's selected group.
  ~TFrameScheduleGroup() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameScheduleGroupClass();

  void Refresh() override;
  void RefreshColor() override;
  void RefreshScale() override;
  void SubButtonClick() override;

  TDisplayStatus GetStatus() const { return FView.Status(); }
  TPrice* GetPrice() const { return FPrice; }
  TStockPriceGroup* GetGroup() const { return FGroup; }
  const TScheduleGroupView& View() const { return FView; }

  // The commands.
  void btnCurrentClick(bool ALongTerm);
  void btnPrevClick();
  void btnNextClick();
  void btnBackOneYearClick();
  void btnFwdOneYearClick();
  void cbxLongTermOnlyClick();
  void FirstMonthClick(bool AIndicators);
  void LastMonthClick(bool AIndicators);
  void ClearBeforeClick(bool AIndicators);
  void ClearAfterClick(bool AIndicators);
  // The increments of the works class of a Prices / kg row, as its ellipsis opens them.
  void OpenIncrements(int ACol, int ARow);

  // The long-term choice of every group page for the program run (false at start).
  static bool GetLongTermChoice();
  static void SetLongTermChoice(bool AValue);

  TCustomPanel* pnlTop;
  QCheckBox* cbxLongTermOnly;
  TQuorReport* QuorReportIndicator;
  TQuorReport* QuorReportSample;
  TPanelButton* btnLongTerm1;
  TPanelButton* btnCurrent1;
  TCustomPanel* pnlFwdBack;
  TPanelButton* btnBackOneYear1;
  TPanelButton* btnBackOneMonth1;
  TPanelButton* btnFwdOneMonth1;
  TPanelButton* btnFwdOneYear1;
  TCustomPanel* pnlDate;
  TPanelButton* btnRelativities;
  QMenu* mnuIndicators;
  QAction* itmFirstInd;
  QAction* itmLastInd;
  QAction* itmClearBeforeInd;
  QAction* itmClearAfterInd;
  QMenu* mnuRelativities;
  QAction* itmFirstRel;
  QAction* itmLastRel;
  QAction* itmClearBeforeRel;
  QAction* itmClearAfterRel;

protected:
  // A subclass's refresh: its group of the selected set (AGroupOf), the base refresh, the page name and the grids'
  // rows and columns for the display range.
  void RefreshGroup(TStockPriceGroup& (*AGroupOf)(TStockPrices&), const char* APageName);
  void LayoutGrids();

  TStockPriceGroup* FGroup = nullptr;  // of FPrice; set by the subclass before the base refresh

private:
  void AfterEdit(TScheduleGrid AGrid, TReportCellEdit& ACell);
  void EnterCell(TReportCellID& ACell);
  // The undo entry of an edit and the group's snapshot, taken before it writes.
  void LogEdit(const std::string& AElement);
  void MoveDisplayStart(int AStartCode);
  void RepaintAll();

  TScheduleGroupView FView;
  TPrice* FPrice = nullptr;      // the selected object; borrowed
  TCalendar* FPriceCal = nullptr;  // FPrice's
  bool FIsLongTerm = false;
};

// The sheep group ("Sheep Prices").
class TFrameSheepPrices2 : public TFrameScheduleGroup {
public:
  using TFrameScheduleGroup::TFrameScheduleGroup;
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSheepPrices2Class();
  void Refresh() override;
};

// The prime beef group ("Prime Beef Prices").
class TFramePrimePrices2 : public TFrameScheduleGroup {
public:
  using TFrameScheduleGroup::TFrameScheduleGroup;
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePrimePrices2Class();
  void Refresh() override;
};

// The bull beef group ("Bull Beef Prices").
class TFrameBullPrices2 : public TFrameScheduleGroup {
public:
  using TFrameScheduleGroup::TFrameScheduleGroup;
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameBullPrices2Class();
  void Refresh() override;
};

// The deer group ("Deer Prices").
class TFrameDeerPrices2 : public TFrameScheduleGroup {
public:
  using TFrameScheduleGroup::TFrameScheduleGroup;
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameDeerPrices2Class();
  void Refresh() override;
};
