#pragma once

#include <string>

#include "app/import/crs/crs_event_grid.h"
#include "frames/base/frame_report.h"

class QLabel;
class TCRSImport;
class TCustomPanel;
class TFrameEventProperties;
class TMobEvent;
class TReportCell;
class TReportCellDraw;
class TReportCellID;
class TSplitterControl;

// Step 2 of the import window, the review: per mob, the events the import added or updated beside those it will
// delete, in a table of three columns under two heading rows, and on the right the program's sale or purchase editor
// for the selected event with a text under it saying whether a marked event will be deleted or has been reinstated.
// A note below the table tells what "Finish" does. The grid's mobs point at the farm's events and mobs and are
// rebuilt by every LoadAll.
class TFrameCRSImportEvents : public TFrameReport {
public:
  explicit TFrameCRSImportEvents(QWidget* AOwner = nullptr);
  ~TFrameCRSImportEvents() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCRSImportEventsClass();

  // Frees the editor; no import, no event selected.
  void Reset();
  void SetData(TCRSImport* AImport) { FData = AImport; }
  TCRSImport* GetData() const { return FData; }
  // Fills the grid from the import and selects the first added event of the first mob.
  void LoadAll();
  // The base refresh, then the editor's.
  void Refresh() override;
  void RefreshScale() override {}

  // The data cell (ARow, ACol) chosen: its event, or none, shown.
  void SelectCell(int ARow, int ACol);
  void ShowSelEvent();
  void UpdateReinstateText();

  const TCRSEventGrid& Grid() const { return FGrid; }
  TMobEvent* SelEvent() const { return FSelEvent; }
  TFrameEventProperties* Editor() const { return FEditor; }
  // The reinstate text as the Part of the program writes it ("\r" a line break).
  const std::string& ReinstateText() const { return FReinstateText; }

  TSplitterControl* Splitter1;
  TCustomPanel* pnlClient1;
  TCustomPanel* pnlClient;
  TCustomPanel* pnlReinstate;
  QLabel* lblReinstate;
  TCustomPanel* Panel2;
  QLabel* Label3;

private:
  void GetHeadCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void DrawDataCell(TReportCellDraw& ACell);
  void FreeEditor();

  TCRSEventGrid FGrid;
  TCRSImport* FData = nullptr;
  TMobEvent* FSelEvent = nullptr;
  TFrameEventProperties* FEditor = nullptr;  // a child of pnlClient
  std::string FReinstateText;
};
