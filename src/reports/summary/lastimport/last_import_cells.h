#pragma once

class TLastImportReview;
class TReportCell;

// The cells of the last-import review's two tables. The frame gives each cell its standard look first (the header
// look for the events table's column header and the balance table's heading rows, where IsBalanceHeading says so;
// the data look otherwise), then these set text, spans, widths, borders and colours.
//
// Events table (column header of 2 rows, data of RowCount rows, 6 columns): columns 0-1 the added events, 2-3 the
// updated and 4-5 the deleted ones, each pair the mob's name and the event's dated caption.
// Balance table (data only, 5 columns): the matched section's rows, then the unmatched section's, each as two
// heading rows above one row per mob.
class TLastImportCells {
public:
  explicit TLastImportCells(const TLastImportReview& AReview) : FReview(AReview) {}

  void EventsHeaderCell(TReportCell& ACell) const;
  void EventsDataCell(TReportCell& ACell) const;

  int BalanceRowCount() const;
  bool IsBalanceHeading(int ARow) const;
  void BalanceCell(TReportCell& ACell) const;

private:
  const TLastImportReview& FReview;
};
