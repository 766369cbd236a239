// The report grid on its destinations: column weights and spans, the screen areas and scrolling, plot rows, and the
// pixels of the painted report.
#include "controls/grid/quor_report.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"

namespace {

// A host that answers cells with column weights and spans from its tables and counts every question per cell.
struct TLayoutHost {
  std::vector<double> Weights;                          // row 0's ColWidth per column; missing: 1.0
  std::map<std::pair<int, int>, std::pair<int, int>> Spans;  // (col, row) -> (ColSpan, RowSpan)
  std::map<std::tuple<int, int, int>, int> Asked;      // (band type, col, row) -> calls
  std::vector<std::string> Texts;                       // data text per column, when given

  TCellEvent Answer() {
    return [this](TQuorReport&, TReportCell& ACell) {
      ++Asked[{ACell.BandType(), ACell.Col(), ACell.Row()}];
      if (ACell.Row() == 0 && ACell.Col() < static_cast<int>(Weights.size())) ACell.SetColWidth(Weights[ACell.Col()]);
      const auto span = Spans.find({ACell.Col(), ACell.Row()});
      if (span != Spans.end()) {
        ACell.SetColSpan(span->second.first);
        ACell.SetRowSpan(span->second.second);
      }
      if (ACell.Col() < static_cast<int>(Texts.size())) ACell.SetText(Texts[ACell.Col()]);
    };
  }
  std::set<int> RowsAsked(TBandType AType) const {
    std::set<int> rows;
    for (const auto& [key, count] : Asked)
      if (std::get<0>(key) == AType) rows.insert(std::get<2>(key));
    return rows;
  }
};

// An image canvas at a fixed resolution with a destination over it.
struct TLayoutCanvas {
  QImage Image;
  QPainter Painter;
  TQtCanvas Canvas;
  TPrintInfo Dest;
  TLayoutCanvas(int AWidth, int AHeight, TPrintDestType AType, int APpi = 96)
      : Image(AWidth, AHeight, QImage::Format_RGB32), Painter((Image.fill(Qt::white), &Image)), Canvas(Painter, APpi) {
    Dest.SetCanvas(&Canvas);
    Dest.SetDestType(AType);
    Dest.SetPageRect(TRect{0, 0, AWidth, AHeight});
  }
};

// Shows the report with its paint panel at a fixed size and paints it twice (a layout pass, then the drawing); writes the PNG.
QImage PaintReport(TQuorReport& AReport, int AWidth, int AHeight, const std::string& AName) {
  AReport.setAttribute(Qt::WA_DontShowOnScreen);
  AReport.resize(AWidth, AHeight);
  AReport.show();
  if (AReport.layout()) AReport.layout()->activate();
  QApplication::processEvents();
  // The sizes asked for are the paint panel's: the report's frame lies around it.
  AWidth += AReport.width() - AReport.PaintPanel().width();
  AHeight += AReport.height() - AReport.PaintPanel().height();
  AReport.resize(AWidth, AHeight);
  if (AReport.layout()) AReport.layout()->activate();
  QApplication::processEvents();
  AReport.Invalidate();
  QImage scratch(AWidth, AHeight, QImage::Format_RGB32);
  AReport.render(&scratch);
  return GrabWidget(AReport, AWidth, AHeight, AName);
}


TEST(ReportLayout, ColumnWeightsShareTheWidth) {
  struct TCase {
    const char* name;
    std::vector<double> weights;
    int width;
    int maxColWidth;
    std::vector<std::pair<int, int>> edges;  // per drawn column
    int margin;
  };
  const TCase kCases[] = {
      {"1, 2, 1 on 401", {1, 2, 1}, 401, 0, {{0, 100}, {100, 300}, {300, 400}}, 0},
      {"MaxColWidth 50", {1, 2, 1}, 401, 50, {{100, 150}, {150, 250}, {250, 300}}, 100},
      {"margin 100.5 rounds to even", {1, 1, 1}, 502, 100, {{100, 200}, {200, 300}, {300, 400}}, 100},
      {"fractions and a hidden column",
       {2, 1, 1, 1, 0, 1.5},
       640,
       0,
       {{0, 196}, {196, 294}, {294, 393}, {393, 491}, {491, 491}, {491, 639}},
       0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TQuorReport report;
    report.SetBackColor1(RGBColor(0, 0, 255));
    TLayoutHost host;
    host.Weights = c.weights;
    TQuorReportGroup& group = report.GetGroups(0);
    group.SetMaxColWidth(c.maxColWidth);
    TQuorReportBand& band = group.Data();
    band.SetColCount(static_cast<int>(c.weights.size()));
    band.SetRowCount(1);
    band.Events().OnGetCell = host.Answer();
    TLayoutCanvas paper(c.width, 40, dtScreen);
    band.CalcSpanInfo(true);
    host.Asked.clear();
    band.DrawRow(paper.Dest, 0, true, true);
    EXPECT_EQ(paper.Dest.YPos(), 18);  // 14 points at 96 pixels per inch
    for (size_t i = 0; i < c.edges.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(band.X1()[i], c.edges[i].first);
      EXPECT_EQ(band.X2()[i], c.edges[i].second);
      EXPECT_EQ(band.GetColLeft(static_cast<int>(i)), c.edges[i].first);
      EXPECT_EQ(host.Asked.count({btData, static_cast<int>(i), 0}), c.weights[i] > 0 ? 1u : 0u);
    }
    const QColor margin = PixelAt(paper.Image, 0, 5);
    EXPECT_EQ(margin == QColor(0, 0, 255), c.margin > 0);
    if (c.margin > 0) {
      EXPECT_EQ(PixelAt(paper.Image, c.margin - 1, 5), QColor(0, 0, 255));
      EXPECT_EQ(PixelAt(paper.Image, c.width - c.margin + 1, 5), QColor(0, 0, 255));
    }
  }
}

TEST(ReportLayout, FastDrawAsksRowZeroOnly) {
  TQuorReport report;
  TLayoutHost host;
  host.Weights = {1, 3};
  TQuorReportBand& band = report.GetGroups(0).Data();
  band.SetColCount(2);
  band.SetRowCount(50);
  band.SetFastDraw(true);
  band.Events().OnGetCell = host.Answer();
  band.CalcSpanInfo(true);
  EXPECT_EQ(host.Asked.size(), 2u);
  EXPECT_EQ(host.RowsAsked(btPageHeader), std::set<int>{0});  // a FastDraw question writes no band type
  EXPECT_EQ(band.GetColWidth(1), 3.0);
  EXPECT_EQ(band.GetColWidth(7), 1.0);
  EXPECT_EQ(band.GetMaxRowSpan(true), 1);
  band.CalcSpanInfo(true);  // once until reset
  EXPECT_EQ(host.Asked.size(), 2u);
  band.ResetSpanInfo();
  band.CalcSpanInfo(true);
  EXPECT_EQ(host.Asked.size(), 2u);
  EXPECT_EQ(host.Asked[std::make_tuple(btPageHeader, 0, 0)], 2);
}

TEST(ReportLayout, SpansAreCutAndCoveredCellsNeverAsked) {
  TQuorReport report;
  TLayoutHost host;
  host.Spans = {{{8, 0}, {3, 1}}, {{0, 2}, {1, 5}}, {{0, 0}, {2, 2}}};
  TQuorReportBand& band = report.GetGroups(0).Data();
  band.SetColCount(10);
  band.SetRowCount(4);
  band.Events().OnGetCell = host.Answer();
  EXPECT_EQ(band.GetRowSpanOfRow(2), 2);
  EXPECT_EQ(band.GetColSpan(8, 0), 2);  // 3 at column 8 of 10
  EXPECT_EQ(band.GetRowSpan(0, 2), 2);  // 5 at row 2 of 4
  EXPECT_EQ(band.GetMaxRowSpan(false), 2);

  host.Asked.clear();
  TLayoutCanvas paper(400, 200, dtScreen);
  band.Draw(paper.Dest, 1000);
  for (const auto& [col, row] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}, {9, 0}, {0, 3}}) {
    SCOPED_TRACE(std::to_string(col) + "/" + std::to_string(row));
    EXPECT_EQ(host.Asked.count({btData, col, row}), 0u);
    int anchorCol = -1;
    int anchorRow = -1;
    EXPECT_TRUE(band.IsCovered(col, row, &anchorCol, &anchorRow));
  }
  EXPECT_EQ(host.Asked.count({btData, 2, 0}), 1u);
  EXPECT_EQ(host.Asked.count({btData, 8, 0}), 1u);
  EXPECT_EQ(host.Asked.size(), 40u - 5u);
  int anchorCol = -1;
  int anchorRow = -1;
  band.IsCovered(1, 1, &anchorCol, &anchorRow);
  EXPECT_EQ(std::make_pair(anchorCol, anchorRow), std::make_pair(0, 0));

  // The anchor's rectangle on the screen covers its block.
  const TRect rect = band.GetCellRect(0, 0, true);
  EXPECT_EQ(rect.Left, 0);
  EXPECT_EQ(rect.Right, band.GetColRight(1));
  EXPECT_EQ(rect.Height(), 36);
  EXPECT_EQ(report.GetGroups(0).Total().GetCellRect(0, 0, false).Right, 0);  // never painted
}

TEST(ReportLayout, PrintedRowSpanIsCutAtThePageBottom) {
  TQuorReport report;
  TQuorReportBand& band = report.GetGroups(0).Data();
  band.SetColCount(2);
  band.SetRowCount(6);
  TLayoutHost host;
  host.Spans = {{{0, 2}, {1, 4}}};
  band.Events().OnGetCell = [answer = host.Answer()](TQuorReport& AReport, TReportCell& ACell) {
    answer(AReport, ACell);
    ACell.SetOwnerDraw(true);
  };
  std::vector<std::tuple<int, int, bool, int>> drawn;  // row, bottom, bottom side visible, size
  band.Events().OnDrawCell = [&drawn](TQuorReport&, TReportCellDraw& ACell) {
    if (ACell.Col() == 0) drawn.emplace_back(ACell.Row(), ACell.Bottom(), ACell.Frame().Bottom().Visible(), ACell.Size());
  };
  TLayoutCanvas paper(300, 60, dtExternal, 72);
  paper.Dest.SetYPos(0);
  band.Draw(paper.Dest, 0);
  ASSERT_GE(drawn.size(), 2u);
  // Row 2 starts at y 28 and its four rows of 14 would end at 84: cut at the page's bottom, without its bottom line.
  EXPECT_EQ(drawn[2], std::make_tuple(2, 60, false, 7));
  EXPECT_EQ(drawn[0], std::make_tuple(0, 14, true, 7));  // paper cells start from a 7-point font
}

TEST(ReportLayout, ScreenAreasOfAShortPanel) {
  TQuorReport report;
  TQuorReportGroup& group = report.GetGroups(0);
  group.GroupHeader().SetRowCount(1);
  group.GroupHeader().SetColCount(1);
  PaintReport(report, 200, 20, "report_short_panel");
  EXPECT_EQ(report.PaintPanel().height(), 20);
  EXPECT_EQ(report.Height1(), 20);
  EXPECT_EQ(report.Height2(), 0);
  EXPECT_EQ(report.Height3(), 0);
  EXPECT_EQ(report.Height4(), 0);
}

// A group header of one 20-point row, two 14-point column-header rows, 30 data rows and a total row of 14 points and
// a 10-point footnote.
void BuildScrollingReport(TQuorReport& AReport, TLayoutHost& AHost) {
  TQuorReportGroup& group = AReport.GetGroups(0);
  group.GroupHeader().SetRowCount(1);
  group.ColHeader().SetRowCount(2);
  group.Data().SetRowCount(30);
  group.Total().SetRowCount(1);
  group.FootNote().SetRowCount(1);
  AReport.Data().SetColCount(3);
  AReport.Events().OnGetCell = AHost.Answer();
}

TEST(ReportLayout, ScreenAreasAndScrollBar) {
  TQuorReport report;
  TLayoutHost host;
  BuildScrollingReport(report, host);
  PaintReport(report, 400, 300, "report_scrolling");
  EXPECT_EQ(report.Height1(), 26);
  EXPECT_EQ(report.Height2(), 37);
  EXPECT_EQ(report.Height3(), 224);
  EXPECT_EQ(report.Height4(), 13);
  EXPECT_EQ(report.Width1(), 400);
  EXPECT_EQ(report.Width2(), 400 - 16);
  const TFlatScrollBar& bar = report.VertScrollBar();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.parentWidget(), &report.PaintPanel());
  EXPECT_EQ(bar.x(), report.Width2() + 1);
  EXPECT_EQ(bar.y(), 26);
  EXPECT_EQ(bar.height(), 37 + 224);
  EXPECT_EQ(bar.Max(), 558);
  EXPECT_EQ(bar.LargeChange(), 204);
  EXPECT_EQ(report.MinHeightWithoutScrolling(), 636);

  host.Asked.clear();
  report.VertScrollBar().SetPosition(100);
  GrabWidget(report, report.width(), report.height(), "report_scrolled");
  std::set<int> expected;
  for (int r = 5; r <= 18; ++r) expected.insert(r);
  EXPECT_EQ(host.RowsAsked(btData), expected);

  report.VertScrollBar().SetPosition(289);
  EXPECT_EQ(report.ScrollRow(), 15);
  report.SetScrollRow(10);
  EXPECT_EQ(report.VertScrollBar().Position(), 196);
  report.VertScrollBar().SetPosition(5000);
  EXPECT_EQ(report.VertScrollBar().Position(), 558 - 20);

  // Room for everything: no bar, back at the top.
  PaintReport(report, 400, 700, "report_unscrolled");
  EXPECT_FALSE(report.VertScrollBar().isVisible());
  EXPECT_EQ(report.VertScrollBar().Position(), 0);
  EXPECT_EQ(report.Width2(), 400);
}

TEST(ReportLayout, InvalidateMakesTheNextPaintALayoutPass) {
  TQuorReport report;
  TLayoutHost host;
  BuildScrollingReport(report, host);
  PaintReport(report, 400, 300, "report_invalidated");
  report.Invalidate();
  host.Asked.clear();
  QImage image(400, 300, QImage::Format_RGB32);
  report.render(&image);
  EXPECT_TRUE(host.Asked.empty());
  EXPECT_FALSE(report.NeedsCalc());
  report.render(&image);
  EXPECT_FALSE(host.Asked.empty());
}

TEST(ReportLayout, ScrollPagingStacksAllGroups) {
  TQuorReport report;
  report.SetGroupCount(2);
  TLayoutHost host;
  for (int g = 0; g < 2; ++g) {
    TQuorReportGroup& group = report.GetGroups(g);
    group.GroupHeader().SetRowCount(1);
    group.Data().SetRowCount(3);
    group.FootNote().SetRowCount(1);
    group.SetIsPlot(true);
  }
  report.Data().SetColCount(2);
  report.Events().OnGetCell = host.Answer();
  report.SetPaging(rpScroll);
  // Per group 26 + 54 + 13; one gap of 20 points (26 pixels).
  EXPECT_EQ(report.MinHeightWithoutScrolling(), 2 * (26 + 54 + 13) + 26 + 3);
  EXPECT_FALSE(report.GetGroups(1).IsPlot());
  PaintReport(report, 300, 400, "report_scroll_paging");
  EXPECT_EQ(report.Height1(), 0);
  EXPECT_EQ(report.Height2(), 0);
  EXPECT_EQ(report.GetGroups(1).GroupHeader().ScreenTop(), 0);
  // The second group's header stands below the first group's table and the gap.
  EXPECT_EQ(report.GetGroups(1).GroupHeader().GetCellRect(0, 0, false).Top, 26 + 54 + 26);
}

TEST(ReportLayout, PlotRowHeight) {
  TQuorReport report;
  TQuorReportGroup& group = report.GetGroups(0);
  group.SetIsPlot(true);
  group.Data().SetRowCount(1);
  group.Data().SetColCount(1);
  struct TCase {
    const char* name;
    float ratio;
    int width, height, want;
  };
  const TCase kCases[] = {
      {"aspect ratio 2 on 601", 2, 601, 1000, 300},
      {"never above MaxPlotHeight", 0, 601, 1000, 333},
      {"the area's height less the total", 0, 601, 200, 200},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    group.SetMinPlotAspectRatio(c.ratio);
    TLayoutCanvas screen(c.width, c.height, dtScreen);
    group.Data().DrawRow(screen.Dest, 0, true, true);
    EXPECT_EQ(screen.Dest.YPos(), c.want);
  }
}

}  // namespace

namespace {

// A printed block is as high as its group's five bands at the block's resolution; the gap before the group is the
// page layout's, not the group's.
TEST(ReportLayout, AGroupsHeightIsTheSumOfItsFiveBands) {
  TQuorReport report;
  TQuorReportGroup& group = report.GetGroups(0);
  const struct {
    TBandType type;
    int rows;
  } kBands[] = {{btGroupHeader, 1}, {btColHeader, 1}, {btData, 3}, {btTotal, 1}, {btFootNote, 0}};
  for (const auto& b : kBands) {
    group.Band(b.type)->SetRowCount(b.rows);
    group.Band(b.type)->SetRowHeight(10);
  }
  group.SetPreGroupGap(20);
  const double pixelsPerPoint = 600.0 / 72;
  EXPECT_EQ(group.PixelsPerGroup1(pixelsPerPoint), 6 * 83);  // trunc(83.33) per row: 498

  // A band whose row count or row height is unset (here and in the report's band it falls back on) adds nothing.
  group.FootNote().SetRowCount(2);
  group.FootNote().SetRowHeight(-1);
  report.GlobalBand(btFootNote).SetRowHeight(-1);
  EXPECT_EQ(group.PixelsPerGroup1(pixelsPerPoint), 498);
  group.Total().SetRowCount(-1);
  report.GlobalBand(btTotal).SetRowCount(-1);
  EXPECT_EQ(group.PixelsPerGroup1(pixelsPerPoint), 415);
}

}  // namespace
