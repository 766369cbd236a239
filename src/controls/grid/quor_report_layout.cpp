// The report on its paint panel: the fixed header area, the scrolling data area, the footnote area, the background,
// the border and the tabs.
#include <QResizeEvent>

#include <algorithm>

#include "common/number_format.h"
#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/grid_painting.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_tab_control.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kLayoutScrollPage = 20;  // the vertical bar's page, pixels
constexpr int kLayoutGradientSteps = 64;

}  // namespace

// Uses the report's own gap, not a group's override; scroll paging and the end of a printed report
// space themselves with it.
int TQuorReport::PixelsPerGroupGap(const TPrintInfo& ADest) const {
  return static_cast<int>(FPreGroupGap * ADest.PixelsPerPoint());
}

// Height of what the vertical bar scrolls. In scroll paging that is all the groups with the gaps
// between them; otherwise it is the data and total bands of the selected group, because the
// headers and the footnote stand still outside the data area.
int TQuorReport::ContentHeight() {
  const TPrintInfo& dest = FScreenDest;
  if (FPaging == rpScroll) {
    int height = 0;
    for (int g = 0; g < GroupCount(); ++g) {
      TQuorReportGroup& group = GetGroups(g);
      group.SetIsPlot(false);  // plot groups do not exist in scroll paging
      if (g > 0) height += PixelsPerGroupGap(dest);
      for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote})
        height += group.Band(type)->PixelsPerBand(dest);
    }
    return height;
  }
  TQuorReportGroup& group = GetGroups(FSelGroup);
  return group.Data().PixelsPerBand(dest) + group.Total().PixelsPerBand(dest);
}

// Divides the panel's height into FHeight1 (group header), FHeight2 (column header), FHeight3
// (data area) and FHeight4 (footnote), then decides whether the vertical bar is needed. Painting,
// hit testing and scrolling read these fields, so they hold good only after this has run for the
// current size and contents.
void TQuorReport::CalcLayout() {
  if (FPaging == rpTab) UpdateTabs();
  TQuorReportGroup& group = GetGroups(FSelGroup);
  const TPrintInfo& dest = FScreenDest;
  FWidth1 = FWidth2 = FPaintPanel->width();
  if (FPaging == rpScroll) {
    FHeight1 = FHeight2 = 0;
  } else {
    FHeight1 = group.GroupHeader().PixelsPerBand(dest);
    // The extra pixel is the line the data area shares with the header: DrawDataArea starts one
    // pixel higher to make up for it.
    FHeight2 = group.ColHeader().PixelsPerBand(dest) + 1;
  }
  const int foot = group.FootNote().PixelsPerBand(dest);
  FHeight4 = foot;
  const int panelHeight = FPaintPanel->height();
  // With a panel of 400, a footnote of 20, a group header of 30 and FHeight2 of 25, c is 350 and
  // the data area gets 325.
  const int c = panelHeight - foot - FHeight1;
  FHeight3 = c - FHeight2;
  // Too little room: the data area gives way first, then the column header, then the footnote.
  if (FHeight3 < 0) {
    // Same bands, smaller panels: at 60, c is 10, so the data area gets 0 and the column header
    // 10. At 40, c is -10, the column header gets 0 and the footnote 10. At 25 the footnote would
    // be -5, so it gets 0 and the group header takes all 25.
    FHeight3 = 0;
    FHeight2 = c;
    if (c < 0) {
      FHeight2 = 0;
      FHeight4 = c + foot;
      if (FHeight4 < 0) {
        FHeight4 = 0;
        FHeight1 = std::max(panelHeight, 0);
      }
    }
  }
  int content = ContentHeight();
  TFlatScrollBar& bar = *FVertScrollBar;
  if (FHeight3 <= 0 || FHeight3 >= content || group.IsPlot()) {
    bar.hide();
    bar.SetPosition(0);
    FTopRow = 0;
  } else {
    // The bar takes its width from the columns; FWidth1 stays the full panel width, for the parts
    // that run above or below the bar.
    FWidth2 = std::max(FWidth1 - bar.width(), 0);
    // A page step is 20 pixels less than the visible height, so a strip of the old view stays in
    // sight: an area of 325 steps by 305.
    if (FHeight3 > kLayoutScrollPage) bar.SetLargeChange(FHeight3 - kLayoutScrollPage);
    content = std::max(content, 0);
    if (FPaging == rpTab && group.TopRow() >= 0) {
      // The maximum has to be set before SetScrollRow, which works out the position from it.
      // TopRow is a one-time request and is cleared once served, or every later layout would jump
      // back to that row.
      bar.SetMax(content);
      SetScrollRow(group.TopRow());
      group.SetTopRow(-1);
    }
    // Contents may have shrunk since the last layout; the position is pulled back inside the new
    // range before the maximum drops.
    if (bar.Position() > content) bar.SetPosition(content);
    bar.SetMax(content);
    bar.setGeometry(FWidth2 + 1, FHeight1, bar.width(), FHeight2 + FHeight3);
    bar.show();
  }
  FScreenDest.SetLeft(0);
  FScreenDest.SetRight(FWidth2);
  FScreenDest.SetTop(0);
  FScreenDest.SetDryRun(false);
}

// Paints in two rounds after a change: the first paint event recalculates the layout and asks for
// another, and the next one draws. While a print job holds FBusy nothing is drawn.
void TQuorReport::PaintPanelPaint(TQtCanvas& ACanvas) {
  FPaintPanel->SetColor(FBackColor1);
  if (FNeedsCalc) {
    CalcLayout();
    FNeedsCalc = false;
    FPaintPanel->update();
    return;
  }
  if (FBusy || GroupCount() == 0) return;
  FScreenDest.SetCanvas(&ACanvas);
  if (FPaging != rpScroll) {
    TQuorReportGroup& group = GetGroups(FSelGroup);
    FScreenDest.SetYPos(0);
    // The group header spans the full width, above the bar; the column header stops at FWidth2,
    // since the bar starts beside it.
    FScreenDest.SetRight(FWidth1);
    group.GroupHeader().SetScreenTop(0);
    group.GroupHeader().SetScrollTop(0);
    group.GroupHeader().Draw(FScreenDest, 0);
    FScreenDest.SetYPos(FHeight1);
    FScreenDest.SetRight(FWidth2);
    group.ColHeader().SetScreenTop(FHeight1);
    group.ColHeader().SetScrollTop(0);
    group.ColHeader().Draw(FScreenDest, 0);
  }
  DrawDataArea(ACanvas);
  // The canvas belongs to this paint event, so the long-lived destination must not keep a pointer
  // to it.
  FScreenDest.SetCanvas(nullptr);
}

// Draws the scrolled bands top to bottom, carrying the next free line in y, then fills what is
// left of the area and draws the border down to y.
void TQuorReport::DrawDataArea(TQtCanvas& ACanvas) {
  if (FBusy || GroupCount() == 0) return;
  FScreenDest.SetCanvas(&ACanvas);
  const int areaBottom = FHeight1 + FHeight2 + FHeight3;
  ACanvas.SetClipRect(TRect{0, FHeight1 + FHeight2 - 1, FWidth2 + 1, areaBottom});
  // The first data row shares its top line with the column header's bottom line.
  const int top = FHeight1 + FHeight2 - (FHeight2 > 0 ? 1 : 0);
  const int position = FVertScrollBar->Position();
  bool hasFoot = false;
  int y = top;
  // Each band is given the same ScreenTop, and its start is ScreenTop minus ScrollTop. Passing top
  // - y as the scroll offset therefore puts a band right at y: with top 0 and the bar at 50, the
  // first band starts at -50 with offset 50. BandAtY finds bands by the same difference.
  auto drawBand = [&](TQuorReportBand& ABand, int AScrollTop, int AAvailable) {
    ABand.SetScreenTop(top);
    ABand.SetScrollTop(AScrollTop);
    FScreenDest.SetRight(FWidth2);
    FScreenDest.SetBottom(FHeight3);
    ABand.Draw(FScreenDest, AAvailable);
    y = FScreenDest.YPos();
  };
  if (FPaging == rpScroll) {
    const int gap = PixelsPerGroupGap(FScreenDest);
    for (int g = 0; g < GroupCount(); ++g) {
      TQuorReportGroup& group = GetGroups(g);
      if (g == 0) {
        y = top - position;
      } else if (gap > 0) {
        ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
        ACanvas.SetBrushColour(ProcessColor(FPaintPanel->Color()));
        ACanvas.FillRect(0, y + 1, FWidth1 + 1, y + gap);
        y += gap;
      }
      for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal}) drawBand(*group.Band(type), top - y, FHeight3);
    }
    ACanvas.ClearClipRect();
  } else {
    TQuorReportGroup& group = GetGroups(FSelGroup);
    drawBand(group.Data(), position, FHeight3);
    drawBand(group.Total(), top - y, FHeight3);
    // Kept from before the footnote, so that the filling and the border below end at the total
    // band.
    const int saved = y;
    // The footnote stands below the data area, outside its clip.
    ACanvas.ClearClipRect();
    FScreenDest.SetYPos(areaBottom);
    FScreenDest.SetRight(FWidth1);
    group.FootNote().SetScreenTop(areaBottom);
    group.FootNote().SetScrollTop(0);
    group.FootNote().Draw(FScreenDest, 0);
    hasFoot = group.FootNote().RowCount() > 0;
    y = saved;
  }
  if (y < areaBottom) {
    const TRect rest{0, y + 1, FWidth1 + 1, areaBottom};
    if (FBackColor1 == FBackColor2) {
      ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
      ACanvas.SetBrushColour(ProcessColor(FBackColor1));
      ACanvas.FillRect(rest);
    } else {
      FillGradient(ACanvas, ProcessColor(FBackColor1), ProcessColor(FBackColor2), kLayoutGradientSteps, rest, true);
    }
  }
  if (FBorder) {
    ACanvas.SetBrushStyle(TBrushStyle::bsClear);
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenColour(ProcessColor(FBorderColor));
    ACanvas.SetPenWidth(1);
    // An open path: up the left side, across the top and down the right side to y. The bottom line
    // follows separately.
    ACanvas.MoveTo(0, y);
    ACanvas.LineTo(0, 0);
    ACanvas.LineTo(FWidth1 - 1, 0);
    ACanvas.LineTo(FWidth1 - 1, y);
    // A footnote below the table stays outside the box.
    if (!hasFoot) ACanvas.LineTo(0, y);
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  }
}

int TQuorReport::MinHeightWithoutScrolling() {
  if (FPaging == rpScroll) return ContentHeight() + 3;
  TQuorReportGroup& group = GetGroups(FSelGroup);
  int height = 0;
  for (TBandType type : {btColHeader, btGroupHeader, btData, btTotal, btFootNote})
    height += group.Band(type)->PixelsPerBand(FScreenDest);
  return height + 3;
}

int TQuorReport::HeightShowingRows(int ARows) {
  // Height taken by everything around the paint panel, such as the tabs; it is added to the bands
  // to get a height for the whole control.
  const int around = height() - FPaintPanel->height();
  TQuorReportGroup& group = GetGroups(FSelGroup);
  const TQuorReportBand& data = group.Data();
  // Never more rows than the data has, and a negative request counts as 0: asking for 10 rows of a
  // 4-row table measures 4.
  const int rows = std::clamp(data.RowCount(), 0, std::max(ARows, 0));
  int panel = rows * data.PixelsPerRow(FScreenDest) + group.Total().PixelsPerBand(FScreenDest) +
              group.FootNote().PixelsPerBand(FScreenDest);
  if (FPaging != rpScroll)
    panel += group.GroupHeader().PixelsPerBand(FScreenDest) + group.ColHeader().PixelsPerBand(FScreenDest) + 1;
  return std::max(around, 0) + panel;
}

// Converts the bar's position to a row in proportion to its whole range. With 100 rows and Max
// plus Page of 1000, position 300 is row 30.
int TQuorReport::ScrollRow() const {
  const int rows = GetGroups(FSelGroup).Data().RowCount();
  const int range = FVertScrollBar->Max() + FVertScrollBar->Page();
  if (range <= 0) return 0;
  return RoundToInt32(static_cast<double>(rows) * FVertScrollBar->Position() / range);
}

// The inverse of ScrollRow, 3 pixels further down: row 30 of 100 over a range of 1000 gives
// position 303, which ScrollRow turns back into 30. The bar's maximum must already match the
// contents.
void TQuorReport::SetScrollRow(int ARow) {
  const int rows = GetGroups(FSelGroup).Data().RowCount();
  if (rows <= 0) return;
  const int range = FVertScrollBar->Max() + FVertScrollBar->Page();
  FVertScrollBar->SetPosition(RoundToInt32(static_cast<double>(ARow) * range / rows) + 3);
}

// Besides its own rectangle, a tab paints the strip around it in the report's colour: the area
// above it, for the first tab also the space to its left, and for the last tab the rest of the
// strip out to the control's right edge.
void TQuorReport::DrawTab(TQtCanvas& ACanvas, int AIndex, const TRect& ARect) {
  const TColour back = ProcessColor(FBackColor1);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  ACanvas.SetBrushColour(back);
  ACanvas.FillRect(ARect);
  if (AIndex >= 0 && AIndex < GroupCount()) {
    const TQuorReportGroup& group = GetGroups(AIndex);
    TFont font = ACanvas.GetFont();
    font.Color = ProcessColor(group.TabTextColor());
    ACanvas.SetFont(font);
    ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    const std::string& caption = group.Caption();
    // Half the free space goes on each side of the caption, horizontally and vertically.
    ACanvas.TextOut(ARect.Left + (ARect.Width() / 2 - ACanvas.TextWidth(caption) / 2),
                    ARect.Top + (ARect.Height() / 2 - ACanvas.TextHeight(caption) / 2), caption);
  }
  ACanvas.SetBrushColour(back);
  if (ARect.Top > 0) ACanvas.FillRect(AIndex == 0 ? 0 : ARect.Left, 0, ARect.Right + 1, ARect.Top - 1);
  if (AIndex == 0 && ARect.Left > 0) ACanvas.FillRect(0, 0, ARect.Left, ARect.Bottom + 1);
  if (AIndex == GroupCount() - 1) ACanvas.FillRect(ARect.Right + 1, 0, width(), ARect.Bottom + 1);
}

void TQuorReport::resizeEvent(QResizeEvent* AEvent) {
  TCustomPanel::resizeEvent(AEvent);
  Invalidate();
}
