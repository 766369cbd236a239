// The report grid's model: groups and bands, inheritance from the report's bands, callbacks, paging and defaults.
#include "controls/grid/quor_report.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_tab_control.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

// A host that answers every cell and records who was asked: "report", "global" (the report's band) or "band".
struct TFakeHost {
  std::vector<std::string> Calls;
  // The callback keeps its own copy of AWho but only a pointer to this host, so it must not be
  // called once the host is gone. It writes the name, the group and the band type's number:
  // "report 1/9" is the footnote band of group 1, answered by the report's event.
  TCellEvent Answer(const std::string& AWho) {
    return [this, AWho](TQuorReport&, TReportCell& ACell) {
      Calls.push_back(AWho + " " + std::to_string(ACell.Group()) + "/" + std::to_string(ACell.BandType()));
    };
  }
};

// Calls the event a band resolves now, as the grid does, with the band's cell addressed.
void AskCell(TQuorReport& AReport, TQuorReportBand& ABand) {
  TReportCellDraw& cell = ABand.Cell();
  // The callback reads the band type and group from the cell, not from the band, so both have to
  // be filled in before the call.
  cell.SetBandType(ABand.BandType());
  cell.SetGroup(ABand.GroupID());
  // Resolved gives an empty function when neither the band, the report's band nor the report has
  // the event, and calling an empty std::function would throw. Hence the test before the call.
  if (const TCellEvent& event = ABand.Resolved(&TCellEvents::OnGetCell)) event(AReport, cell);
}

TEST(QuorReport, PublishedDefaults) {
  TQuorReport report;
  EXPECT_TRUE(report.Border());
  EXPECT_EQ(report.BorderColor(), clBtnShadow);
  EXPECT_EQ(report.BackColor1(), clBtnFace);
  EXPECT_EQ(report.BackColor2(), clBtnFace);
  EXPECT_EQ(report.GetColor(), clBtnFace);
  EXPECT_EQ(report.PreGroupGap(), 20);
  EXPECT_EQ(report.TabAction(), taDown);
  EXPECT_EQ(report.JobName(), "Report");
  EXPECT_EQ(report.DefaultFontSize(), 8);
  EXPECT_EQ(report.DefaultPrintFontSize(), 6);
  EXPECT_EQ(report.SelBandType(), btData);
  EXPECT_EQ(report.SelCol(), -1);
  EXPECT_EQ(report.SelRow(), -1);
  EXPECT_EQ(report.SelGroup(), 0);
  EXPECT_EQ(report.GroupCount(), 1);
  EXPECT_EQ(report.Paging(), rpNone);
  EXPECT_TRUE(report.ResizeColumns());
  EXPECT_FALSE(report.ReadOnly());
  EXPECT_FALSE(report.RowSelect());
  EXPECT_FALSE(report.HideSelection());
  EXPECT_FALSE(report.Faded());
  EXPECT_EQ(report.MaxColWidth(), 0);
  EXPECT_EQ(report.MinColWidth(), 0);
  EXPECT_TRUE(report.IsFirstGroup());
  EXPECT_TRUE(report.IsLastGroup());
  EXPECT_EQ(report.ScreenDest().DestType(), dtScreen);
  EXPECT_EQ(report.RootReport(), &report);
  EXPECT_EQ(report.focusPolicy(), Qt::StrongFocus);

  // The report's bands: rows and row heights (points) of each type; all global and without columns of their own.
  const int kHeights[kBandTypeCount] = {10, 25, 14, 20, 14, 14, 14, 10, 10, 10};
  // The loop uses the band type's number as the index into the heights, so the list has to follow
  // the order of TBandType: the title is number 1 with 25 and data number 5 with 14.
  for (int t = 0; t < kBandTypeCount; ++t) {
    SCOPED_TRACE(t);
    TQuorReportBand& band = report.GlobalBand(static_cast<TBandType>(t));
    EXPECT_EQ(band.BandType(), t);
    EXPECT_TRUE(band.Global());
    EXPECT_EQ(band.RowCount(), 0);
    EXPECT_EQ(band.RowHeight(), kHeights[t]);
    EXPECT_EQ(band.OwnColCount(), -1);
    EXPECT_EQ(band.GroupID(), 0);
  }
  // Group bands start unset.
  TQuorReportGroup& group = report.GetGroups(0);
  EXPECT_EQ(group.Caption(), "Group 0");
  // An own value of -1 means not set, and the band then looks elsewhere for it. The Own getters
  // show this raw value, while RowCount, ColCount and RowHeight give the resolved one.
  EXPECT_EQ(group.Data().OwnRowCount(), -1);
  EXPECT_EQ(group.Data().OwnRowHeight(), -1);
  EXPECT_EQ(group.Data().OwnColCount(), -1);
  EXPECT_EQ(group.PreGroupGap(), 20);
  EXPECT_TRUE(group.IncludeWhenPrinting());
  EXPECT_TRUE(group.IncludeWhenExporting());
  EXPECT_TRUE(group.BlankRowAfter());
  EXPECT_EQ(group.TopRow(), -1);

  // The scroll bars of the grid: 0 to 100, page 20, small change 20, large change 100.
  const TFlatScrollBar& bar = report.VertScrollBar();
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.Page(), 20);
  EXPECT_EQ(bar.SmallChange(), 20);
  EXPECT_EQ(bar.LargeChange(), 100);
  EXPECT_EQ(bar.width(), 16);
  EXPECT_EQ(report.HorzScrollBar().height(), 16);
}

TEST(QuorReport, InheritedValuesOfGroupBands) {
  TQuorReport report;
  report.SetGroupCount(2);
  TQuorReportGroup& group = report.GetGroups(1);
  report.Data().SetRowCount(5);
  report.Data().SetColCount(4);
  report.FootNote().SetColCount(4);
  report.ColHeader().SetHTMLClass("head");

  struct TCase {
    const char* name;
    TQuorReportBand* band;
    int rows, cols, height;
    bool exists;
  };
  // A 0 counts as a value of its own and is not replaced by the report's. Only a negative value is
  // unset.
  group.Total().SetColCount(0);
  group.Total().SetRowCount(2);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetRowHeight(0);
  const TCase kCases[] = {
      {"data without own values takes the report's", &group.Data(), 5, 4, 14, true},
      {"footnote without own column count has one", &group.FootNote(), 0, 1, 10, false},
      {"own column count 0", &group.Total(), 2, 0, 14, false},
      {"own row height 0", &group.ColHeader(), 1, 1, 0, false},
      {"report-level band without columns", &report.Title(), 0, 1, 25, false},
  };
  // A band exists only if its rows, columns and row height are all above 0, and each case that
  // does not exist has at least one of them at 0. An unset column count is taken from the report
  // for data, giving 4, while the footnote band reads 1 although the report's footnote band has 4.
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.band->RowCount(), c.rows);
    EXPECT_EQ(c.band->ColCount(), c.cols);
    EXPECT_EQ(c.band->RowHeight(), c.height);
    EXPECT_EQ(c.band->Exists(), c.exists);
  }
  EXPECT_EQ(group.ColHeader().HTMLClass(), "head");
  // Setting the class on the group's band hides the report's class for that band and does not
  // write through to it.
  group.ColHeader().SetHTMLClass("own");
  EXPECT_EQ(group.ColHeader().HTMLClass(), "own");
  EXPECT_EQ(report.ColHeader().HTMLClass(), "head");
  EXPECT_EQ(group.Data().HTMLClass(), "");
  EXPECT_EQ(group.Data().GroupID(), 1);
  // The widest band decides: data has 4 columns, the total band 0, and the others 1.
  EXPECT_EQ(group.MaxColCount(), 4);

  // Group limits below 0 read the report's.
  report.SetMaxColWidth(70);
  report.SetPreGroupGap(12);
  EXPECT_EQ(group.MaxColWidth(), 70);
  EXPECT_EQ(group.PreGroupGap(), 12);
  // A group limit of 0 is a setting too, so it stays 0 and does not fall back to the report's 70.
  group.SetMaxColWidth(0);
  group.SetPreGroupGap(3);
  EXPECT_EQ(group.MaxColWidth(), 0);
  EXPECT_EQ(group.PreGroupGap(), 3);
}

// The lookup is done again at every call, so an event assigned later takes effect without any
// refresh. The same bands are asked again after each assignment to show this.
TEST(QuorReport, CallbacksResolveBandThenReportBandThenReportAtCallTime) {
  TQuorReport report;
  report.SetGroupCount(2);
  TFakeHost host;
  TQuorReportBand& data0 = report.GetGroups(0).Data();
  TQuorReportBand& data1 = report.GetGroups(1).Data();

  AskCell(report, data0);  // nothing assigned: nothing called
  EXPECT_TRUE(host.Calls.empty());

  report.Events().OnGetCell = host.Answer("report");
  AskCell(report, data0);
  AskCell(report, report.GetGroups(1).FootNote());
  AskCell(report, report.Title());
  report.Data().Events().OnGetCell = host.Answer("global");
  // Only the report's data band has been given an event here, so the data band of group 1 changes
  // from "report" to "global". After its own event is set it answers "band", while group 0 stays
  // with "global".
  AskCell(report, data1);
  data1.Events().OnGetCell = host.Answer("band");
  AskCell(report, data1);
  AskCell(report, data0);
  report.Title().Events().OnGetCell = host.Answer("title");
  AskCell(report, report.Title());
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"report 0/5", "report 1/9", "report 0/1", "global 1/5", "band 1/5",
                                                  "global 0/5", "title 0/1"}));

  // The other events resolve the same way.
  int clicks = 0;
  report.Events().OnClick = [&](TQuorReport&, TReportCellID&) { ++clicks; };
  if (const auto& click = data0.Resolved(&TCellEvents::OnClick)) click(report, data0.Cell());
  EXPECT_EQ(clicks, 1);
  // No level has a draw event, so the lookup ends in an empty function rather than an error.
  EXPECT_FALSE(data0.Resolved(&TCellEvents::OnDrawCell));
}

// Every value is first moved away from its default, so that the second call with the same count
// shows which ones it resets. It clears page break, plot flag, gap, band counts and heights,
// spans, and the draw and after-edit events. It keeps captions, classes, top row, fast draw and
// the cell event.
TEST(QuorReport, GroupCountResetsEveryGroupEvenUnchanged) {
  TQuorReport report;
  report.SetGroupCount(2);
  TFakeHost host;
  for (int g = 0; g < 2; ++g) {
    TQuorReportGroup& group = report.GetGroups(g);
    group.SetCaption("Table " + std::to_string(g));
    group.SetNewPage(true);
    group.SetIsPlot(true);
    group.SetPreGroupGap(3);
    group.SetHTMLClass("t");
    group.SetTopRow(4);
    for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote}) {
      TQuorReportBand& band = *group.Band(type);
      band.SetRowCount(3);
      band.SetColCount(3);
      band.SetRowHeight(9);
      band.SetHTMLClass("c");
      band.SetFastDraw(true);
      band.Events().OnGetCell = host.Answer("band");
      band.Events().OnDrawCell = [](TQuorReport&, TReportCellDraw&) {};
      band.Events().OnAfterEdit = [](TQuorReport&, TReportCellEdit&) {};
      band.StoreSpan().push_back(TStoreSpan{});
      band.SetHasSpanInfo(true);
    }
  }
  report.Data().SetRowCount(6);  // the report's bands are never reset by it

  report.SetGroupCount(2);
  for (int g = 0; g < 2; ++g) {
    SCOPED_TRACE(g);
    TQuorReportGroup& group = report.GetGroups(g);
    EXPECT_EQ(group.Caption(), "Table " + std::to_string(g));
    EXPECT_FALSE(group.NewPage());
    EXPECT_FALSE(group.IsPlot());
    EXPECT_EQ(group.PreGroupGap(), 20);
    EXPECT_EQ(group.HTMLClass(), "t");
    EXPECT_EQ(group.TopRow(), 4);
    for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote}) {
      SCOPED_TRACE(type);
      TQuorReportBand& band = *group.Band(type);
      EXPECT_EQ(band.OwnRowCount(), -1);
      EXPECT_EQ(band.OwnColCount(), -1);
      EXPECT_EQ(band.OwnRowHeight(), -1);
      EXPECT_FALSE(band.Events().OnDrawCell);
      EXPECT_FALSE(band.Events().OnAfterEdit);
      EXPECT_TRUE(band.Events().OnGetCell);
      EXPECT_TRUE(band.FastDraw());
      EXPECT_EQ(band.HTMLClass(), "c");
      EXPECT_TRUE(band.StoreSpan().empty());
      EXPECT_FALSE(band.HasSpanInfo());
    }
  }
  EXPECT_EQ(report.Data().RowCount(), 6);
  // The group's own count is unset again, so it reads the 6 of the report's data band.
  EXPECT_EQ(report.GetGroups(0).Data().RowCount(), 6);

  // 0 and below change nothing.
  report.GetGroups(0).Data().SetRowCount(2);
  // A count of 0 or less returns without the reset that an unchanged count would bring: the own
  // row count of 2 survives both calls.
  report.SetGroupCount(0);
  report.SetGroupCount(-3);
  EXPECT_EQ(report.GroupCount(), 2);
  EXPECT_EQ(report.GetGroups(0).Data().OwnRowCount(), 2);
}

TEST(QuorReport, GroupsGrowWithCaptionsAndShrinkCuttingTheSelection) {
  TQuorReport report;
  report.SetGroupCount(4);
  EXPECT_EQ(report.GetGroups(3).Caption(), "Group 3");
  EXPECT_EQ(report.GetGroups(3).GroupID(), 3);
  EXPECT_EQ(report.GetGroups(3).Data().GroupID(), 3);
  // Cell() returns the same object each time, so what one caller writes into it is there for the
  // next, as AskCell relies on.
  EXPECT_EQ(&report.GetGroups(3).Data().Cell(), &report.GetGroups(3).Data().Cell());
  report.SetSelGroup(3);
  EXPECT_TRUE(report.IsLastGroup());
  report.SetGroupCount(2);
  // The selected group 3 no longer exists after the cut to two groups, so the selection moves to
  // the last one left, index 1.
  EXPECT_EQ(report.SelGroup(), 1);
  EXPECT_EQ(report.GroupCount(), 2);
}

TEST(QuorReport, OutOfRangeIndicesAreProgrammingErrorsOrNone) {
  TQuorReport report;
  report.SetGroupCount(2);
  // GetGroups and GetSubReport throw for an index out of range, while GetBand further down returns
  // null. Callers of GetBand therefore have to check the result, and callers of the other two have
  // to know their index is valid.
  EXPECT_THROW(report.GetGroups(2), std::out_of_range);
  EXPECT_THROW(report.GetGroups(-1), std::out_of_range);
  EXPECT_THROW(report.GetSubReport(0), std::out_of_range);
  const struct {
    int group;
    TBandType type;
    bool exists;
  } kCases[] = {{0, btData, true},      {1, btFootNote, true}, {1, btGroupHeader, true}, {2, btData, false},
                {-1, btData, false},    {0, btTitle, false},   {0, btPageHeader, false}, {0, btContinued, false},
                {0, btPageFooter, false}, {0, btSubTitle, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.type));
    // Null comes back for a missing group and also for a band type that only the report has, such
    // as the title or the page header, even when the group exists.
    TQuorReportBand* band = report.GetBand(c.group, c.type);
    EXPECT_EQ(band != nullptr, c.exists);
    if (band) {
      EXPECT_EQ(band, report.GetGroups(c.group).Band(c.type));
      EXPECT_EQ(band->BandType(), c.type);
    }
  }
}

TEST(QuorReport, TabStripShowsOnlyForTabPagingOfSeveralGroups) {
  TQuorReport report;
  report.SetPaging(rpTab);
  // The report is never shown in this test, so isVisible() would be false in every case.
  // isHidden() tells whether the strip itself has been hidden.
  EXPECT_TRUE(report.TabControl().isHidden());
  report.SetGroupCount(2);
  EXPECT_FALSE(report.TabControl().isHidden());
  ASSERT_EQ(report.TabControl().count(), 2);
  EXPECT_EQ(report.TabControl().tabText(1).toStdString(), "Group 1");
  report.GetGroups(1).SetCaption("Ewes");
  report.SetSelGroup(1);
  // The tabs take over captions and the selected group here, so a caption changed later needs
  // another call before the strip shows it.
  report.UpdateTabs();
  EXPECT_EQ(report.TabControl().tabText(1).toStdString(), "Ewes");
  EXPECT_EQ(report.TabControl().currentIndex(), 1);
  for (TReportPaging paging : {rpButton, rpScroll, rpNone}) {
    report.SetPaging(paging);
    EXPECT_TRUE(report.TabControl().isHidden());
  }
  report.SetPaging(rpTab);
  report.SetGroupCount(1);
  EXPECT_TRUE(report.TabControl().isHidden());
}

TEST(QuorReport, TouchOfATemplateReachesEveryGroup) {
  TQuorReport report;
  report.SetGroupCount(3);
  // Every group is marked as having its span information, so the marks that are gone afterwards
  // show how far a change reaches: the report's data band clears the mark in the data band of each
  // group and leaves the total bands alone.
  for (int g = 0; g < 3; ++g) {
    report.GetGroups(g).Data().SetHasSpanInfo(true);
    report.GetGroups(g).Total().SetHasSpanInfo(true);
  }
  report.Data().SetColCount(5);  // stores and touches
  for (int g = 0; g < 3; ++g) {
    EXPECT_FALSE(report.GetGroups(g).Data().HasSpanInfo());
    EXPECT_TRUE(report.GetGroups(g).Total().HasSpanInfo());
    EXPECT_EQ(report.GetGroups(g).Data().ColCount(), 5);
  }
  // A group band's touch stays in its band; ResetSpanInfo empties the stores but keeps the counts.
  TQuorReportBand& total = report.GetGroups(1).Total();
  total.SetRowCount(2);
  total.StoreSkip().push_back(TStoreSpan{});
  // Touch only marks the stored spans as out of date and leaves the list filled. ResetSpanInfo is
  // the one that empties it.
  total.Touch();
  EXPECT_FALSE(total.HasSpanInfo());
  EXPECT_EQ(total.StoreSkip().size(), 1u);
  EXPECT_TRUE(report.GetGroups(0).Total().HasSpanInfo());
  total.ResetSpanInfo();
  EXPECT_TRUE(total.StoreSkip().empty());
  EXPECT_EQ(total.RowCount(), 2);
}

TEST(QuorReport, SetRowHeightLeavesGroupHeadersAndTitles) {
  TQuorReport report;
  report.SetGroupCount(2);
  // The height is written to the report's band and to each group's own band for these four types.
  // It therefore also overrides a height that a group band had set for itself.
  report.SetRowHeight(12);
  for (TBandType type : {btColHeader, btData, btTotal, btFootNote}) {
    EXPECT_EQ(report.GlobalBand(type).RowHeight(), 12);
    EXPECT_EQ(report.GetGroups(1).Band(type)->OwnRowHeight(), 12);
  }
  EXPECT_EQ(report.GroupHeader().RowHeight(), 20);
  EXPECT_EQ(report.GetGroups(1).GroupHeader().OwnRowHeight(), -1);
  EXPECT_EQ(report.Title().RowHeight(), 25);
  EXPECT_EQ(report.PageHeader().RowHeight(), 10);
}

TEST(QuorReport, ColumnEdgesReadZeroBeyondTheColumns) {
  TQuorReport report;
  TQuorReportBand& band = report.GetGroups(0).Data();
  // The edges are filled in by hand, as no layout has run. An index past the end or below 0 reads
  // as 0 instead of failing, so a caller cannot tell a missing column from an edge at 0.
  band.ColLeft() = {0, 40};
  band.ColRight() = {40, 90};
  EXPECT_EQ(band.GetColLeft(1), 40);
  EXPECT_EQ(band.GetColRight(1), 90);
  EXPECT_EQ(band.GetColLeft(2), 0);
  EXPECT_EQ(band.GetColRight(-1), 0);
}

TEST(QuorReport, SubReportsKnowTheirRoot) {
  TQuorReport root, middle, leaf;
  root.AddSubReport(&middle);
  middle.AddSubReport(&leaf);
  EXPECT_EQ(root.SubReportCount(), 1);
  EXPECT_EQ(root.GetSubReport(0), &middle);
  EXPECT_EQ(leaf.ParentReport(), &middle);
  EXPECT_EQ(leaf.RootReport(), &root);
  {
    // A sub-report belongs to whoever created it; the report only keeps a pointer. The one in this
    // block takes itself off the list of its parent when it is destroyed.
    TQuorReport shortLived;
    leaf.AddSubReport(&shortLived);
    EXPECT_EQ(leaf.SubReportCount(), 1);
  }
  EXPECT_EQ(leaf.SubReportCount(), 0);  // a sub-report that goes leaves no dangling entry
  auto parent = std::make_unique<TQuorReport>();
  TQuorReport orphan;
  parent->AddSubReport(&orphan);
  // The other way round, a parent that goes first must clear the link in its sub-reports. The
  // orphan is still alive and becomes its own root.
  parent.reset();
  EXPECT_EQ(orphan.RootReport(), &orphan);
}

TEST(QuorReport, ProcessColorFadesEightyPercentTowardsWhite) {
  TQuorReport report;
  const struct {
    TColour color, faded;
  } kCases[] = {{clBlack, RGBColor(204, 204, 204)},     {clWhite, clWhite},
                {RGBColor(1, 2, 3), RGBColor(204, 204, 205)}, {RGBColor(100, 150, 200), RGBColor(224, 234, 244)},
                {clBtnFace, RGBColor(252, 252, 252)},  {clHighlight, RGBColor(204, 228, 247)}};
  for (const auto& c : kCases) EXPECT_EQ(report.ProcessColor(c.color), c.color);
  // Each channel moves 80 percent of the way to 255 and is rounded to the nearest whole number:
  // 100 becomes 100 + 124 = 224, and 3 becomes 3 + 201.6 = 204.6, so 205. System colours are
  // turned into real ones first. Without fading the colour comes back untouched, system colours
  // included.
  report.SetFaded(true);
  for (const auto& c : kCases) EXPECT_EQ(report.ProcessColor(c.color), c.faded);
}

TEST(QuorReport, SettersInvalidateOnlyOnChangeAndRefreshRecolours) {
  TQuorReport report;
  report.VertScrollBar().SetMax(500);
  report.VertScrollBar().SetPosition(1000);
  EXPECT_EQ(report.VertScrollBar().Position(), 480);  // kept at most the maximum less the page
  report.SetBackColor1(clWhite);
  // Setting a colour does not reach the panel by itself in this test; the check follows a Refresh,
  // which passes BackColor1 on. With true it also returns the scroll position to 0 and leaves the
  // layout marked for recalculation.
  report.Refresh(true);
  EXPECT_EQ(report.PaintPanel().Color(), clWhite);
  EXPECT_EQ(report.VertScrollBar().Position(), 0);
  EXPECT_TRUE(report.NeedsCalc());
  report.SetBorder(false);
  report.SetBorderColor(clRed);
  report.SetRowSelect(true);
  report.SetHideSelection(true);
  EXPECT_FALSE(report.Border());
  EXPECT_EQ(report.BorderColor(), clRed);
  EXPECT_TRUE(report.RowSelect());
  EXPECT_TRUE(report.HideSelection());
}

TEST(PrintInfo, PixelsPerPointComeFromTheFirstCanvas) {
  TPrintInfo fresh;
  EXPECT_EQ(fresh.PixelsPerPoint(), 0);
  EXPECT_EQ(fresh.MaxPlotHeight(), 0);
  EXPECT_EQ(fresh.Width(), 1);
  EXPECT_EQ(fresh.Height(), 1);
  EXPECT_EQ(fresh.PageNum(), 1);
  EXPECT_EQ(fresh.PageCount(), 0);
  EXPECT_EQ(fresh.DestType(), dtScreen);

  QImage image(4, 4, QImage::Format_RGB32);
  // The canvas needs a painter to work on, but only the resolution passed beside it matters here,
  // so a tiny image will do. The painter is declared after the image and so ends before it, as Qt
  // requires.
  QPainter painter(&image);
  const struct {
    int ppi;
    double pixelsPerPoint;
    int maxPlotHeight;
  } kCases[] = {{96, 96.0 / 72, 333}, {600, 600.0 / 72, 2083}, {72, 1, 250}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ppi);
    TQtCanvas canvas(painter, c.ppi);
    TPrintInfo info;
    // A point is 1/72 inch, so 96 pixels per inch give 96 / 72 pixels per point. The plot height
    // limit is 250 points: 333.3 pixels at 96, stored as 333, and 2083.3 at 600, stored as 2083.
    info.SetCanvas(&canvas);
    EXPECT_DOUBLE_EQ(info.PixelsPerPoint(), c.pixelsPerPoint);
    EXPECT_EQ(info.MaxPlotHeight(), c.maxPlotHeight);
    TQtCanvas other(painter, 300);
    // A second canvas with another resolution leaves the value alone, so measurements already made
    // with the first one stay valid.
    info.SetCanvas(&other);
    EXPECT_DOUBLE_EQ(info.PixelsPerPoint(), c.pixelsPerPoint);
  }
  TPrintInfo edges;
  edges.SetPageRect(TRect{10, 20, 110, 220});
  // Width is right less left, so moving the right edge from 110 to 60 makes it 60 - 10 = 50. The
  // height stays 220 - 20 = 200.
  edges.SetRight(60);
  EXPECT_EQ(edges.Width(), 50);
  EXPECT_EQ(edges.Height(), 200);
}

}  // namespace
