// How a band's rows and columns become pixels: weights and spans, the rows that show, and each cell's look before its
// callback.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/number_format.h"
#include "controls/grid/print_info.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

int TQuorReportBand::PixelsPerRow(const TPrintInfo& ADest) const {
  const int height = RowHeight();
  if (height < 0) return 0;
  return static_cast<int>(height * ADest.PixelsPerPoint());
}

// Each row is truncated before multiplying, as DrawRow does, so the sum matches what is drawn: 4
// rows of 25 points at 1.33 pixels per point take 4 × 33 = 132 pixels, not 133.
int TQuorReportBand::PixelsPerBand(const TPrintInfo& ADest) const {
  const int rows = RowCount();
  return rows < 0 ? 0 : rows * PixelsPerRow(ADest);
}

int TQuorReportBand::PixelsPerBand1(double APixelsPerPoint) const {
  const int rows = RowCount();
  const int height = RowHeight();
  if (rows < 0 || height < 0) return 0;
  return rows * static_cast<int>(height * APixelsPerPoint);
}

void TQuorReportBand::CalcSpanInfo(bool APreview) {
  if (FHasSpanInfo) return;
  const int cols = ColCount();
  FColWidths.assign(static_cast<size_t>(std::max(cols, 0)), 1.0);
  // Raised before any cell is asked, so a callback that leads back here returns at once. Without a
  // handler the weights simply stay 1.0.
  FHasSpanInfo = true;
  const TCellEvent& getCell = Resolved(&TCellEvents::OnGetCell);
  if (!getCell) return;
  TReportCellDraw& cell = *FCell;
  // Row 0 speaks for the whole band: one call per column instead of one per cell, with any spans
  // the callback sets ignored.
  if (FFastDraw) {
    for (int c = 0; c < cols; ++c) {
      cell.SetCol(c);
      cell.SetRow(0);
      cell.SetGroup(FGroupID);
      cell.SetColWidth(1.0);
      cell.SetPreview(APreview);
      getCell(*FReport, cell);
      FColWidths[static_cast<size_t>(c)] = cell.ColWidth();
    }
    return;
  }
  const int rows = RowCount();
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      // The band's one cell is reused without a reset, so spans and width go back to 1 before each
      // call; otherwise one cell's answer would carry over to the next.
      cell.SetCol(c);
      cell.SetRow(r);
      cell.SetGroup(FGroupID);
      cell.SetBandType(FBandType);
      cell.SetRowSpan(1);
      cell.SetColSpan(1);
      cell.SetColWidth(1.0);
      cell.SetPreview(APreview);
      getCell(*FReport, cell);
      // Spans of 1 are not stored; the getters take a missing entry as 1.
      if (cell.ColSpan() > 1) SetColSpan(c, r, cell.ColSpan());
      if (cell.RowSpan() > 1) SetRowSpan(c, r, cell.RowSpan());
      if (r == 0) FColWidths[static_cast<size_t>(c)] = cell.ColWidth();
    }
}

double TQuorReportBand::GetColWidth(int ACol) const {
  return ACol >= 0 && ACol < static_cast<int>(FColWidths.size()) ? FColWidths[static_cast<size_t>(ACol)] : 1.0;
}

void TQuorReportBand::SetColSpan(int ACol, int ARow, int ACols) {
  for (TStoreSpan& span : FStoreSpan)
    if (span.Col == ACol && span.Row == ARow) {
      span.Cols = ACols;
      return;
    }
  // The other direction starts at 1, so SetColSpan and SetRowSpan can come in either order and
  // share one entry per cell.
  FStoreSpan.push_back(TStoreSpan{btPageHeader, ACol, ACols, ARow, 1});
}

void TQuorReportBand::SetRowSpan(int ACol, int ARow, int ARows) {
  for (TStoreSpan& span : FStoreSpan)
    if (span.Col == ACol && span.Row == ARow) {
      span.Rows = ARows;
      return;
    }
  FStoreSpan.push_back(TStoreSpan{btPageHeader, ACol, 1, ARow, ARows});
}

int TQuorReportBand::GetColSpan(int ACol, int ARow) const {
  int result = 1;
  bool found = false;
  for (const TStoreSpan& span : FStoreSpan)
    if (span.Col == ACol && span.Row == ARow && span.Cols > 0) {
      result = span.Cols;
      found = true;
      break;
    }
  if (!found)
    if (const TQuorReportBand* model = Template()) result = model->GetColSpan(ACol, ARow);
  // The template cut the span to its own column count, which may differ, so it is cut again here:
  // a span of 4 at column 3 of 5 columns becomes 2.
  if (result > 1) result = std::min(result, ColCount() - ACol);
  return result;
}

int TQuorReportBand::GetRowSpan(int ACol, int ARow) const {
  int result = 1;
  bool found = false;
  for (const TStoreSpan& span : FStoreSpan)
    if (span.Col == ACol && span.Row == ARow) {
      result = span.Rows;
      if (span.Rows > 0) found = true;
    }
  // The 0 for a covered cell lasts only with an own entry or without a template; otherwise the
  // template's answer replaces it below. Code that must know about covering asks IsCovered, as
  // DrawCell does.
  if (IsCovered(ACol, ARow)) result = 0;
  if (found) {
    if (result > 1) result = std::min(result, RowCount() - ARow);
  } else if (const TQuorReportBand* model = Template()) {
    result = model->GetRowSpan(ACol, ARow);
    if (result > 1) result = std::min(result, RowCount() - ARow);
  }
  return result;
}

int TQuorReportBand::GetRowSpanOfRow(int ARow) {
  // Does nothing when called from DrawRow, which has already gathered the information with the
  // right preview flag.
  CalcSpanInfo(false);
  int result = 1;
  for (int c = 0; c < ColCount(); ++c) result = std::max(result, GetRowSpan(c, ARow));
  return result;
}

int TQuorReportBand::GetMaxRowSpan(bool APreview) {
  CalcSpanInfo(APreview);
  if (FFastDraw) return 1;
  // Only cells with a span entry (their own or the report-level band's) can span more than one row.
  int result = 1;
  // Entries outside the present counts are skipped. Going through GetRowSpan cuts each span to the
  // band and lets an own entry win over the template's for the same cell.
  auto consider = [&](const std::vector<TStoreSpan>& AStore) {
    for (const TStoreSpan& span : AStore)
      if (span.Col >= 0 && span.Col < ColCount() && span.Row >= 0 && span.Row < RowCount())
        result = std::max(result, GetRowSpan(span.Col, span.Row));
  };
  consider(FStoreSpan);
  if (const TQuorReportBand* model = Template()) consider(model->FStoreSpan);
  return result;
}

bool TQuorReportBand::IsCovered(int ACol, int ARow, int* AAnchorCol, int* AAnchorRow) const {
  for (const TStoreSpan& skip : FStoreSkip)
    if (skip.Col == ACol && skip.Row == ARow) {
      if (AAnchorCol) *AAnchorCol = skip.Cols;
      if (AAnchorRow) *AAnchorRow = skip.Rows;
      return true;
    }
  return false;
}

void TQuorReportBand::AddSkip(int ACol, int ARow, int AAnchorCol, int AAnchorRow) {
  // The first anchor recorded for a cell wins, and repainting does not make the store grow.
  if (IsCovered(ACol, ARow)) return;
  // The fields run Col, Cols, Row, Rows, so the anchor's column and row sit between and after the
  // cell's own.
  FStoreSkip.push_back(TStoreSpan{btPageHeader, ACol, AAnchorCol, ARow, AAnchorRow});
}

void TQuorReportBand::Draw(TPrintInfo& ADest, int AAvailableHeight) {
  const bool screen = ADest.DestType() == dtScreen;
  if (screen) ADest.SetYPos(FScreenTop - FScrollTop);
  int first = 0;
  int last = RowCount() - 1;
  if (FBandType == btData && screen && FReport->Paging() != rpScroll && AAvailableHeight < PixelsPerBand(ADest)) {
    const int d = PixelsPerRow(ADest);
    if (d > 0) {
      // Starts early by the largest row span less one, so that a cell anchored above the visible
      // part is still drawn when its span reaches into it. With 20-pixel rows, FScrollTop 100 and
      // a largest span of 3, the first row is 5 - 2 = 3 and y moves down by 60.
      first = std::max(FScrollTop / d - (GetMaxRowSpan(true) - 1), 0);
      ADest.SetYPos(ADest.YPos() + first * d);
      last = std::min((FScrollTop + AAvailableHeight + 1) / d, RowCount() - 1);
    }
  }
  // The first and last flags refer to the rows drawn in this call, so in a scrolled data band row
  // 3 can be the first.
  for (int r = first; r <= last; ++r) DrawRow(ADest, r, r == first, r == last);
}

void TQuorReportBand::DrawRow(TPrintInfo& ADest, int ARow, bool AFirstRow, bool ALastRow) {
  const bool screen = ADest.DestType() == dtScreen;
  const bool plot = FBandType == btData && screen && FGroup && FGroup->IsPlot();
  // Has to come before the weights and spans are read below.
  CalcSpanInfo(screen);
  FScreenWidth = ADest.Width() - 1;
  const int h = RowHeight();
  if (h == 0) return;
  int rowpx = 0;
  if (plot) {
    // A plot row ignores the row height: it takes the height left above the group's total band, up
    // to the plot maximum. The aspect ratio then caps it by width, so 600 pixels at a ratio of 2
    // allow at most 300.
    rowpx = std::min(ADest.Height() - FGroup->Total().PixelsPerBand(ADest), ADest.MaxPlotHeight());
    const double ratio = FGroup->MinPlotAspectRatio();
    if (ratio > 0 && rowpx > FScreenWidth / ratio) rowpx = RoundToInt32(FScreenWidth / ratio);
  }
  const int cols = ColCount();
  if (cols < 1) return;
  if (!plot) rowpx = static_cast<int>(h * ADest.PixelsPerPoint());
  FSpanHeight = GetRowSpanOfRow(ARow) * rowpx;
  // A dry run finds no edges and paints nothing but still moves y, which lets a caller measure the
  // height.
  if (!ADest.DryRun()) {
    if (screen) {
      FColLeft.assign(static_cast<size_t>(cols), 0);
      FColRight.assign(static_cast<size_t>(cols), 0);
    }
    double total = 0;
    for (int c = 0; c < cols; ++c) total += GetColWidth(c);
    // Guards the division below.
    if (total == 0) return;
    double unit = (ADest.Width() - 1) / total;
    if (screen && FGroup &&
        (FBandType == btGroupHeader || FBandType == btColHeader || FBandType == btData || FBandType == btTotal)) {
      // The limits apply to one unit of weight, so a column of weight 2 may be twice MaxColWidth
      // wide. The minimum comes second and wins if the two conflict.
      if (FGroup->MaxColWidth() > 0) unit = std::min(unit, static_cast<double>(FGroup->MaxColWidth()));
      if (FGroup->MinColWidth() > 0) unit = std::max(unit, static_cast<double>(FGroup->MinColWidth()));
    }
    double used = 0;
    for (int c = 0; c < cols; ++c) used += GetColWidth(c) * unit;
    // Space left over by the maximum is split to centre the columns. With a width of 601 and
    // weights 1, 2, 1 the unit is 150; capped at 100, the columns use 400 and each margin is 100.
    const double margin = std::max(ADest.Width() - 1 - used, 0.0) / 2;
    const int marginPx = RoundToInt32(margin);
    if (static_cast<int>(FX1.size()) < cols) {
      FX1.resize(static_cast<size_t>(cols));
      FX2.resize(static_cast<size_t>(cols));
    }
    double x = ADest.Left() + marginPx;
    // The position is kept as a double and truncated only when stored, so rounding does not add up
    // and each column starts on the pixel where the one before it ended. All edges must be known
    // before the first cell is drawn, since a column span reads the right edge of a later column.
    for (int c = 0; c < cols; ++c) {
      const double x2 = x + GetColWidth(c) * unit;
      const auto i = static_cast<size_t>(c);
      FX1[i] = static_cast<int>(x);
      FX2[i] = static_cast<int>(x2);
      if (screen) {
        FColLeft[i] = FX1[i];
        FColRight[i] = FX2[i];
      }
      x = x2;
    }
    const int y = ADest.YPos();
    for (int c = 0; c < cols; ++c) {
      const auto i = static_cast<size_t>(c);
      // Page footer cells stand against the destination's bottom edge, whatever y is.
      const TRect rect = FBandType == btPageFooter ? TRect{FX1[i], ADest.Bottom() - rowpx, FX2[i], ADest.Bottom()}
                                                   : TRect{FX1[i], y, FX2[i], y + rowpx};
      DrawCell(ADest.Canvas(), ARow, c, rect, ADest.PageNum(), ADest.PageCount(), ADest.Bottom(), screen, AFirstRow,
               ALastRow);
    }
    FMaxRight = FX2[static_cast<size_t>(cols - 1)];
    if (screen && ADest.Canvas()) {
      TQtCanvas& canvas = *ADest.Canvas();
      canvas.SetBrushStyle(TBrushStyle::bsSolid);
      canvas.SetBrushColour(FReport->ProcessColor(FReport->BackColor1()));
      // The cells do not reach the margins, so these are filled with the background to cover what
      // an earlier paint left there.
      if (marginPx > 0) canvas.FillRect(ADest.Left(), y, ADest.Left() + marginPx, y + rowpx + 1);
      if (FMaxRight < ADest.Right()) canvas.FillRect(FMaxRight + 1, y, ADest.Right() + 1, y + rowpx + 1);
    }
  }
  ADest.SetYPos(ADest.YPos() + rowpx);
}

// The order matters: address and default look first, then the span, then OnGetCell, which can
// therefore override the look, and painting last.
void TQuorReportBand::DrawCell(TQtCanvas* ACanvas, int ARow, int ACol, const TRect& ARect, int APageNum,
                               int APageCount, int ABottom, bool APreview, bool AFirstRow, bool ALastRow) {
  bool clipped = false;
  const TCellDrawEvent& drawCell = Resolved(&TCellEvents::OnDrawCell);
  const TCellEvent& getCell = Resolved(&TCellEvents::OnGetCell);
  TReportCellDraw& cell = *FCell;
  cell.SetRect(ARect);
  cell.SetBandType(FBandType);
  cell.SetGroup(FGroupID);
  cell.SetCol(ACol);
  cell.SetRow(ARow);
  cell.SetCanvas(ACanvas);
  cell.Reset();
  cell.SetPreview(APreview);
  if (!APreview) cell.SetSize(7);
  cell.SetPageNum(APageNum);
  cell.SetPageTot(APageCount);
  cell.SetFirstRow(AFirstRow);
  cell.SetLastRow(ALastRow);
  cell.SetFocused(FReport->hasFocus());
  cell.SetSelected(FBandType == FReport->SelBandType() && FGroupID == FReport->SelGroup() &&
                   ARow == FReport->SelRow() && ACol == FReport->SelCol());
  switch (FBandType) {
    case btPageHeader:
    case btPageFooter:
      cell.Frame().SetVisible(false);
      cell.SetOpaque(false);
      break;
    case btGroupHeader:
      cell.SetShaded(true);
      cell.SetBevel(true);
      cell.SetBold(true);
      // The caption is only a default text, which OnGetCell may replace.
      if (FGroupID >= 0 && FGroupID < FReport->GroupCount()) cell.SetText(FReport->GetGroups(FGroupID).Caption());
      break;
    case btColHeader:
      cell.SetShaded(true);
      cell.SetBevel(true);
      cell.SetBold(true);
      break;
    case btTitle:
    case btTotal:
      cell.SetBold(true);
      break;
    case btContinued:
      cell.SetShaded(true);
      cell.SetBevel(true);
      break;
    case btFootNote:
      cell.SetAlignment(caLeft);
      cell.SetOpaque(true);
      cell.Frame().SetVisible(false);
      break;
    case btSubTitle:
    case btData:
      break;
  }
  const int cs = GetColSpan(ACol, ARow);
  const int rs = GetRowSpan(ACol, ARow);
  if (cs > 1 || rs > 1) {
    const int cols = ColCount();
    const int lastCol = std::min(ACol + cs - 1, cols - 1);
    // Relies on DrawRow having filled FX2 for the whole row.
    if (lastCol >= 0 && lastCol < static_cast<int>(FX2.size())) cell.SetRight(FX2[static_cast<size_t>(lastCol)]);
    // Adds the further rows to the cell's own: with 20-pixel rows, a span of 2 lowers the bottom
    // by 20.
    cell.SetBottom(cell.Bottom() + (std::min(ARow + rs - 1, RowCount() - 1) - ARow) * ARect.Height());
    if (!APreview && cell.Bottom() > ABottom) {
      cell.SetBottom(ABottom);
      clipped = true;
    }
    // Recorded while the anchor is drawn. Rows run downwards and columns left to right, so the
    // anchor comes before the cells it covers, and they are skipped when their turn comes.
    for (int c = ACol; c < ACol + std::max(cs, 1); ++c)
      for (int r = ARow; r < ARow + std::max(rs, 1); ++r)
        if (c != ACol || r != ARow) AddSkip(c, r, ACol, ARow);
  }
  if (IsCovered(ACol, ARow)) return;
  if (GetColWidth(ACol) <= 0) return;
  if (getCell) getCell(*FReport, cell);
  // Comes after the callback, so a cell cut off at the page's end has no bottom line even if the
  // callback asked for one.
  if (clipped) cell.Frame().Bottom().SetVisible(false);
  // The state is known only once the callback has run; a display cell is not painted as selected.
  if (cell.State() == csDisplay) cell.SetSelected(false);
  if (!cell.OwnerDraw()) {
    if (cell.Canvas()) cell.Draw();
  } else if (drawCell) {
    drawCell(*FReport, cell);
  }
}

TRect TQuorReportBand::GetCellRect(int ACol, int ARow, bool ASpans) const {
  if (ACol < 0 || ACol >= static_cast<int>(FColLeft.size())) return TRect{};
  const int rowpx = PixelsPerRow(FReport->ScreenDest());
  int right = FColRight[static_cast<size_t>(ACol)];
  if (ASpans) right = GetColRight(ACol + GetColSpan(ACol, ARow) - 1);
  // With FScreenTop 50, 20-pixel rows and FScrollTop 30, row 2 starts at 50 + 40 - 30 = 60.
  const int top = FScreenTop + ARow * rowpx - FScrollTop;
  const int height = ASpans ? rowpx * GetRowSpan(ACol, ARow) : rowpx;
  return TRect{FColLeft[static_cast<size_t>(ACol)], top, right, top + height};
}

void TQuorReportBand::HitTest(int AX, int AY, int& ACol, int& ARow, bool& ANearRight, bool& ANearCentre) {
  ACol = 0;
  ARow = 0;
  ANearRight = false;
  ANearCentre = false;
  double weights = 0;
  for (int i = 0; i < ColCount(); ++i) weights += GetColWidth(i);
  if (weights == 0 || RowCount() <= 0 || FColLeft.empty()) return;
  // Stands unless a column's edges hold AX. The left edge belongs to a column and the right one
  // does not, so a shared edge counts for the column to its right.
  ACol = ColCount() - 1;
  const int edges = static_cast<int>(std::min(FColLeft.size(), FColRight.size()));
  for (int i = 0; i < std::min(edges, ColCount()); ++i)
    if (FColLeft[static_cast<size_t>(i)] <= AX && AX < FColRight[static_cast<size_t>(i)]) ACol = i;
  const int rowpx = PixelsPerRow(FReport->ScreenDest());
  // Reverses the top computed in GetCellRect: with FScreenTop 50, FScrollTop 30 and 20-pixel rows,
  // AY 65 gives 45 / 20 = row 2. The clamp keeps points above or below the band on its first or
  // last row.
  if (rowpx > 0) ARow = std::clamp((AY + FScrollTop - FScreenTop) / rowpx, 0, RowCount() - 1);
  int anchorCol = 0;
  int anchorRow = 0;
  // Done before the rectangle is taken, so that both flags are measured on the whole spanned area.
  if (IsCovered(ACol, ARow, &anchorCol, &anchorRow)) {
    ACol = anchorCol;
    ARow = anchorRow;
  }
  const TRect r = GetCellRect(ACol, ARow, true);
  ANearCentre = std::abs(AX - (r.Left + r.Right) / 2) <= 9 && std::abs(AY - (r.Top + r.Bottom) / 2) <= 9;
  ANearRight = r.Right - AX < 16;
}

// Overwrites the band's shared cell, so nothing read from Cell() before this call still holds.
// There is no canvas because the cell is only asked, not painted.
bool TQuorReportBand::IsCellActive(int ACol, int ARow) {
  TReportCellDraw& cell = *FCell;
  cell.SetCanvas(nullptr);
  cell.Reset();
  cell.SetBandType(FBandType);
  cell.SetGroup(FGroupID);
  cell.SetCol(ACol);
  cell.SetRow(ARow);
  if (const TCellEvent& getCell = Resolved(&TCellEvents::OnGetCell)) getCell(*FReport, cell);
  return cell.State() != csDisplay;
}
