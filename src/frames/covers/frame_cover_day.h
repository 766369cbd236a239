#pragma once

#include <string>

#include "frames/base/frame_plot_report.h"
#include "model/land/sortable_cover_log_list.h"

class QAction;
class QMenu;
class TCoverPoint;
class TPanelButton;
class TReportCell;
class TReportCellEdit;
class TfrmCoverCalc2;

// The paddock cover table of one measuring occasion ("Pasture Covers"): a row per paddock under the occasion's log
// (block, name, area and walk order on the occasion's day, and its cover as a mass in kg DM/ha or a height in cm),
// sorted by a header's column (the same header again reverses), and a total row of the measured paddocks. Edits keep
// every row where it stands. The tool bar adds and deletes paddocks, clears the day's covers, starts the cover
// imports, switches mass and height and opens the height conversion; the print menu prints the recording list.
// The dialogs come through CoverDialogHooks. The host window (TfrmCoverCalc2) redraws after each change.
class TFrameCoverDay : public TFramePlotReport {
public:
  explicit TFrameCoverDay(QWidget* AOwner = nullptr);
  ~TFrameCoverDay() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCoverDayClass();

  void Refresh() override;

  TfrmCoverCalc2* Host = nullptr;
  bool FarmLevel = false;
  bool GetShowHeight() const { return FShowHeight; }
  TCoverPoint* GetOccasion() const { return FOccasion; }
  const TSortableCoverLogList& Paddocks() const { return FPaddocks; }
  const std::string& GetLongestName() const { return FLongestName; }
  int MeasuredCount() const;

  // The handlers.
  void btnNewPaddockClick();
  void btnDeletePaddockClick();
  void btnClearClick();
  void itmCSVImportClick();
  void itmCDaxImportClick();
  void itmShowMassClick();
  void itmShowHeightClick();
  void itmConversionClick();
  void itmPrintRecordingListClick();
  void mnuCoversPopup();
  // A click on the header of column ACol sorts by its key; again reverses.
  void HeaderClick(int ACol);
  // Cell callbacks.
  void GetCell(TReportCell& ACell);
  void DataAfterEdit(TReportCellEdit& ACell);
  void EnterCell();

  TPanelButton* btnNewPaddock;
  TPanelButton* btnDeletePaddock;
  TPanelButton* btnCovers;
  TPanelButton* btnUnits;
  QMenu* mnuCovers;
  QMenu* mnuUnits;
  QAction* itmClear;
  QAction* itmCSVImport;
  QAction* itmCDaxImport;
  QAction* itmShowMass;
  QAction* itmShowHeight;
  QAction* itmConversion;
  QAction* itmCoversShowMass;
  QAction* itmCoversShowHeight;
  QAction* itmCoversConversion;
  QAction* itmPrintRecordingList;

private:
  void SetShowHeight(bool AValue);
  // Tags every paddock log with its row and sorts by the tag, so that an edit keeps the rows where they stand.
  void FreezeOrder();
  void RedrawHost();
  TCoverLog* RowLog(int ARow) const;
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void GetTotalCell(TReportCell& ACell);

  TCoverPoint* FOccasion = nullptr;
  TSortableCoverLogList FPaddocks;
  bool FShowHeight = false;
  std::string FLongestName;
  int FLastRow = -1;
  int FSortCol = -1;  // the column last clicked
};
