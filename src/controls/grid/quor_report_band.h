#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "controls/grid/grid_events.h"
#include "controls/grid/grid_types.h"
#include "controls/grid/report_cell_draw.h"
#include "platform/canvas/canvas.h"

class TPrintInfo;
class TQtCanvas;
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

  // Sizes on a destination: a row is trunc(RowHeight × pixels per point), 0 while the height is unset; the band is
  // RowCount rows, 0 while the count is unset.
  int PixelsPerRow(const TPrintInfo& ADest) const;
  int PixelsPerBand(const TPrintInfo& ADest) const;
  int PixelsPerBand1(double APixelsPerPoint) const;

  // Asks the cells for the column weights (row 0) and the spans, once until ResetSpanInfo, Touch or Reset: column by
  // column without reset, APreview written into each cell. A FastDraw band asks row 0 alone and has no spans.
  void CalcSpanInfo(bool APreview);
  // The weight of a column (1.0 beyond the known columns); 0 or less hides the column.
  double GetColWidth(int ACol) const;
  // The spans of the cell at (ACol, ARow), cut at the band's last column and row; a group band without an entry of
  // its own takes the report-level band's. GetRowSpan is 0 for a covered cell with a span entry or of a report-level
  // band.
  int GetColSpan(int ACol, int ARow) const;
  int GetRowSpan(int ACol, int ARow) const;
  // The largest row span of one row (span information found for paper) or of the whole band, at least 1.
  int GetRowSpanOfRow(int ARow);
  int GetMaxRowSpan(bool APreview);
  // Whether (ACol, ARow) lies under another cell's span, and which cell covers it.
  bool IsCovered(int ACol, int ARow, int* AAnchorCol = nullptr, int* AAnchorRow = nullptr) const;
  // Records (ACol, ARow) as covered by the anchor cell, unless it is recorded already.
  void AddSkip(int ACol, int ARow, int AAnchorCol, int AAnchorRow);
  void SetColSpan(int ACol, int ARow, int ACols);
  void SetRowSpan(int ACol, int ARow, int ARows);

  // Draws the band's rows at the destination's y and moves it down. On the screen the band stands at
  // ScreenTop - ScrollTop, and a data band given an available height below its own draws only the rows that show.
  void Draw(TPrintInfo& ADest, int AAvailableHeight);
  // One row: column edges from the weights, each cell filled, asked and painted; y moves by the row's pixels.
  void DrawRow(TPrintInfo& ADest, int ARow, bool AFirstRow, bool ALastRow);
  // One cell in ARect: the band type's look, spans (cut at ABottom on paper), OnGetCell, then painting or OnDrawCell.
  // Covered cells and hidden columns are neither asked nor painted.
  void DrawCell(TQtCanvas* ACanvas, int ARow, int ACol, const TRect& ARect, int APageNum, int APageCount, int ABottom,
                bool APreview, bool AFirstRow, bool ALastRow);
  // The cell under a point of the paint panel, as last painted: the column whose edges hold AX (the last column for a
  // point beside them all), the row by the band's screen rows, the covering cell for a covered one. ANearRight: on
  // the cell's button strip (less than 16 pixels left of its right edge); ANearCentre: within 9 pixels of its middle
  // both ways. Column 0, row 0 and no flags for a band without weights, rows or painted columns.
  void HitTest(int AX, int AY, int& ACol, int& ARow, bool& ANearRight, bool& ANearCentre);
  // Asks the band's cell about (ACol, ARow) with a reset cell: whether it is not a display cell.
  bool IsCellActive(int ACol, int ARow);
  // The cell's rectangle as last painted on the screen, its spans included when asked; empty before any paint.
  TRect GetCellRect(int ACol, int ARow, bool ASpans) const;

  // The band's rows as text, each cell asked with the band's cell, reset. Hidden columns are left out. Covered
  // cells are empty fields in the tab and file forms and left out of the others.
  // Comma-separated lines to a text stream, numbers bare and other fields quoted; rows without text are left out.
  void WriteCSV(std::ostream& AFile);
  // Tab-separated rows, each ended by CR LF; rows without text are left out.
  std::string GetTabText();
  // Every row as the cells' texts joined by ", ", ended by CR (header cells asked shaded).
  std::string GetCommaText();
  // Every row as one string of the cells' texts joined by ",".
  void AddCSVLines(std::vector<std::string>& ACSV);
  // The rows as HTML table rows; the last cell of a band narrower than AMaxColCount columns stretches to it. The
  // second form has plain row starts and no colours. Texts, ids and classes are escaped. Records covered cells.
  std::string GetHTMLRows(int AMaxColCount, bool ASecondForm);
  // The band drawn as on paper into a picture of AWidth × AHeight on white; CopyToClipboard puts it on the
  // clipboard.
  void FillBitmap(TBitmap& ABitmap, int AWidth, int AHeight);
  void CopyToClipboard(int AWidth, int AHeight);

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
  // The band's cell reset, addressed and passed to OnGetCell; header cells shaded first when asked.
  void AskExportCell(int ACol, int ARow, bool AShadeHeaders);
  std::string CommaRow(int ARow, const char* ASeparator);
  // The row's fields in the tab and CSV forms: one per column of some width, covered cells empty, each other cell
  // asked and written as AText gives it; false when every field is empty.
  bool ExportRowFields(int ARow, std::string (TReportCell::*AText)() const, std::vector<std::string>& AFields);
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
