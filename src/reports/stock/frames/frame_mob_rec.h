#pragma once

#include <string>

#include "frames/base/frame_plot_report.h"
#include "reports/stock/rec/mob_rec_cells.h"
#include "reports/stock/rec/wr_data.h"

class TCalendar;
class TCustomPanel;
class TFrameAllEventsDisplay;
class TReportCellEdit;
class TReportCellID;
class TSplitterControl;

// The mob numbers page of an enterprise ("Numbers"): mob by mob the adult head from opening to closing over the
// display range ("Reconciliation") and at the end of each display month ("Numbers by Month"), with totals, over the
// events of the mob under the cursor filtered to the column's event types. Typing into the opening, deaths,
// purchases, sales or transfers of a mob rewrites its events through the model; entering a reconciliation cell
// records the undo step an edit that follows joins. The events panel's height is kept under "StockRec".
class TFrameMobRec : public TFramePlotReport {
public:
  static constexpr int kEventsHeight = 308;  // pixels, before the settings
  static constexpr int kKeepAbove = 120;      // pixels of the page kept above the events panel
  static constexpr int kMinEvents = 20;       // pixels

  explicit TFrameMobRec(QWidget* AOwner = nullptr);
  // Remembers the selected table for the next page of this class.
  ~TFrameMobRec() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMobRecClass();

  void Refresh() override;
  void TidyUp() override;
  void FrameResize() override;
  void Splitter1Moved();

  // What entering a cell of a group does: the events list shows the row's mob, filtered to the column.
  void EnterCell(int AGroup, int ACol, int ARow);
  // Writes a typed reconciliation value of row ARow, column ACol into the mob's events.
  void AfterEdit(int ACol, int ARow, const std::string& AText);

  const TWRData& GetData() const { return FData1; }
  const TMobRecCells& GetCells() const { return FCells; }
  TFrameAllEventsDisplay& FrameEvents() const { return *FFrame; }

  TSplitterControl* Splitter1;
  TCustomPanel* pnlEvents;

private:
  // The events panel and its splitter, shown while the events list has a mob, unless the page is a miniature.
  void ShowEventsPanel(bool AShown);

  TWRData FData1;
  TMobRecCells FCells;
  TFrameAllEventsDisplay* FFrame;  // owned through the widget tree
  TEnterprise* FEnterprise = nullptr;
  bool FLongTerm = false;
  const TCalendar* FCal = nullptr;
  std::string FWideName;
  int FMaxRow = -1;
  int FMaxCol = 0;
};
