#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/grid/grid_events.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/report_cell_draw.h"

class TQuorReportGroup;

// In a band's span store: the cell at (Col, Row) spans Cols columns and Rows rows. In its skip store: the cell at
// (Col, Row) is covered by the span of the cell at column Cols and row Rows.
struct TStoreSpan {
  TBandType Band = btPageHeader;  // never set by the grid
  int Col = 0;
  int Cols = 0;
  int Row = 0;
  int Rows = 0;
};

// One band of a report: a row count, a column count and a row height (points), each -1 while unset, the nine cell
// events and one reused cell. A band is report-level (Global, owned by the report) or a group band (owned by its
// group). A group band of the five group types takes what it leaves unset from the report's band of its type, and
// events from there or from the report; a footnote band does not inherit the column count. The report and the group
// outlive the band.
class TQuorReportBand {
public:
  TQuorReportBand(TBandType ABand, TQuorReport* AReport, TQuorReportGroup* AGroup, bool AGlobal);

  TBandType BandType() const { return FBandType; }
  bool Global() const { return FGlobal; }
  TQuorReportGroup* Group() const { return FGroup; }
  TQuorReport* Report() const { return FReport; }
  TReportCellDraw& Cell() { return *FCell; }

  // The inherited values.
  int RowCount() const;
  void SetRowCount(int ACount) { FRowCount = ACount; }
  int RowHeight() const;  // points
  void SetRowHeight(int AHeight) { FRowHeight = AHeight; }
  int ColCount() const;
  // Stores and touches the band (and, for a template, the groups' bands of its type).
  void SetColCount(int ACount);
  const std::string& HTMLClass() const;
  void SetHTMLClass(const std::string& AClass) { FHTMLClass = AClass; }
  // RowCount, ColCount and RowHeight all above 0.
  bool Exists() const;

  // The band's own values, -1 while unset.
  int OwnRowCount() const { return FRowCount; }
  int OwnRowHeight() const { return FRowHeight; }
  int OwnColCount() const { return FColCount; }

  bool FastDraw() const { return FFastDraw; }
  void SetFastDraw(bool AFastDraw) { FFastDraw = AFastDraw; }
  int GroupID() const { return FGroupID; }
  void SetGroupID(int AGroupID) { FGroupID = AGroupID; }
  bool HasSpanInfo() const { return FHasSpanInfo; }
  void SetHasSpanInfo(bool AHasSpanInfo) { FHasSpanInfo = AHasSpanInfo; }
  int ScreenTop() const { return FScreenTop; }
  void SetScreenTop(int ATop) { FScreenTop = ATop; }
  int ScreenWidth() const { return FScreenWidth; }
  void SetScreenWidth(int AWidth) { FScreenWidth = AWidth; }
  int ScrollTop() const { return FScrollTop; }
  void SetScrollTop(int ATop) { FScrollTop = ATop; }
  int MaxRight() const { return FMaxRight; }
  void SetMaxRight(int ARight) { FMaxRight = ARight; }
  int SpanHeight() const { return FSpanHeight; }
  void SetSpanHeight(int AHeight) { FSpanHeight = AHeight; }

  // The band's own events.
  TCellEvents& Events() { return FEvents; }
  const TCellEvents& Events() const { return FEvents; }
  // The event to call now: the band's own, else (group bands of the five group types) the report-level band's of
  // its type, else the report's; it may be empty.
  template <class TEvent>
  const TEvent& Resolved(TEvent TCellEvents::*AEvent) const;

  // Unsets the counts and row height, clears OnDrawCell and OnAfterEdit and the span stores; the other events,
  // FastDraw and HTMLClass stay.
  void Reset();
  // Empties the span stores: the next paint asks the cells for widths and spans again.
  void ResetSpanInfo();
  // The widths and spans must be found again; a template touches the groups' bands of its type.
  void Touch();

  // The left and right pixel edges of column AColumn as last painted on screen; 0 outside the columns.
  int GetColLeft(int AColumn) const;
  int GetColRight(int AColumn) const;
  std::vector<int>& ColLeft() { return FColLeft; }
  std::vector<int>& ColRight() { return FColRight; }
  std::vector<double>& ColWidths() { return FColWidths; }
  std::vector<int>& X1() { return FX1; }
  std::vector<int>& X2() { return FX2; }
  std::vector<TStoreSpan>& StoreSkip() { return FStoreSkip; }
  std::vector<TStoreSpan>& StoreSpan() { return FStoreSpan; }

private:
  // The report's band of this type, for a group band of the five group types; null otherwise.
  const TQuorReportBand* Template() const;

  TBandType FBandType;
  std::unique_ptr<TReportCellDraw> FCell;
  int FColCount = -1;
  std::vector<int> FColLeft;
  std::vector<int> FColRight;
  std::vector<double> FColWidths;  // relative
  bool FFastDraw = false;
  bool FGlobal;
  TQuorReportGroup* FGroup;  // not owned; null for report-level bands
  int FGroupID = 0;
  bool FHasSpanInfo = false;
  std::string FHTMLClass;
  int FMaxRight = 0;
  TCellEvents FEvents;
  TQuorReport* FReport;  // not owned
  int FRowCount = -1;
  int FRowHeight = -1;  // points
  int FScreenTop = 0;
  int FScreenWidth = 0;
  int FScrollTop = 0;
  int FSpanHeight = 0;
  std::vector<TStoreSpan> FStoreSkip;
  std::vector<TStoreSpan> FStoreSpan;
  std::vector<int> FX1;
  std::vector<int> FX2;
};
