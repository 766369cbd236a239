#pragma once

#include <functional>

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class TCustomPanel;
class TDragPanel;
class TMenuPanel;
class TMenuPanelItem;
class TPastureLibrary;
class TQtCanvas;
class TQuorReport;
class TReportCell;

// The pasture growth library ("Pasture Growth Library"): the regions of the program's library and the farm
// histories of the cloud service on the left, the selected region's sites in the middle, and the selected site's
// curve, annual total and twelve monthly rates on the right. In apply mode "Apply" hands the selected site to the
// caller (the growth page copies it into its block); in report mode ("Pasture Growth History") "Add to Report" adds
// copies of the selected sites to the current farm's growth curves. The library keeps its selections between
// openings; the window's place is kept under "PGLibrary". A failed history load keeps "Click to Load".
class TfrmPastureGrowthLibrary : public TModalForm {
public:
  explicit TfrmPastureGrowthLibrary(QWidget* AParent = nullptr);
  ~TfrmPastureGrowthLibrary() override;

  bool FIsReport = false;
  int FCountry = 0;
  std::function<void()> OnRefresh;
  std::function<void()> OnApply;

  TPastureLibrary& Library() const { return *FLibrary; }
  // Fills the lists for the mode and country; the window's show runs it.
  void FormShow();
  void FormClose();
  void MenuPanel1Select(TMenuPanelItem* AItem);
  void MenuPanel2Select(TMenuPanelItem* AItem);
  void btnApplyClick();
  void btnAddClick();
  void btnCancelClick();
  // The left list again.
  void BuildRegions();
  // The middle list again.
  void BuildSites();

  TMenuPanel* MenuPanel1;
  TMenuPanel* MenuPanel2;
  TCustomPanel* pnlRight;
  TCustomPanel* pnlSiteHeader;
  TCustomPanel* pnlSiteNote;
  QLabel* lblNote;
  QLabel* lblTDM;
  TDragPanel* PlotPanel1;
  TQuorReport* QuorReport1;
  TCustomPanel* pnlButtons;
  QPushButton* btnApply;
  QPushButton* btnAdd;
  QPushButton* btnCancel;
  QLabel* imgHelp;
  QLabel* lblHelp;

protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void ShowSite();
  void UpdateButtons();
  void PaintPlot(TQtCanvas& ACanvas);
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);

  TPastureLibrary* FLibrary;  // the set of open farms'
  TMenuPanelItem* FLoadHistory = nullptr;
  bool FShown = false;
};
