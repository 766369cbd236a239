#pragma once

#include <string>

#include "controls/small/modal_form.h"
#include "reports/finance/prices/schedule_increment_rows.h"

class QStatusBar;
class TQuorReport;
class TReportCell;
class TReportCellEdit;
class TScheduleIncrementList;

// The increments dialog of a works price class ("Schedule Increments", a UK farm's "Beef & Lamb Price Increments"):
// its carcass-weight bands with their lower and upper weights and increments, edited in place. A band's "From" of 0
// deletes it, a weight on the extra row adds a band, and the list puts the weights in order, which the table shows
// as it repaints; a text that is not a number is reported and stores nothing. Locked, the cells are cream and take no
// edit. The dialog records no undo entry: its caller records one and snapshots the price group before it opens it.
// The band list is borrowed and must outlive the dialog; closing it commits a pending cell edit.
class TfrmSchedule : public TModalForm {
public:
  explicit TfrmSchedule(QWidget* AParent = nullptr);

  // Takes the lock state and the band list and lays the table out for them (the dialog's caption and size too).
  void SetSchedule(TScheduleIncrementList* ASchedule, bool ALocked);
  TScheduleIncrementList* GetSchedule() const { return FRows.List(); }
  bool GetLocked() const { return FRows.Locked(); }

  // The place of the dialog's top-left corner for an ellipsis whose cell ends at (ACellRight, ACellTop) on the
  // screen: 4 pixels right of it and 24 below, moved left or up to end inside the screen's work area.
  static TWindowBounds PlaceBesideCell(int ACellRight, int ACellTop, int AWidth, int AHeight,
                                       const TWindowBounds& AWorkArea);

  void done(int AResult) override;

  static constexpr int kWidth = 207;   // pixels
  static constexpr int kHeight = 350;  // pixels

  TQuorReport* QuorReport1;  // owned by the form
  QStatusBar* StatusBar1;    // owned by the form

private:
  void AfterEdit(TReportCellEdit& ACell);

  TScheduleIncrementRows FRows;
};
