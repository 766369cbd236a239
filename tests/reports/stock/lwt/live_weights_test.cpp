// The live-weight table and plot geometry without a display (widths over months and ten-day parts, the gain unit by
// species, typed weights and gains with their undo entries, handles, name changes and the legend), and the
// live-weights page on a real plan: its render, a scripted drag, a locked page, export, clipboard and printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "common/series/daily_byte.h"
#include "controls/grid/grid_events.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_legend.h"
#include "controls/plot/plot_legend_item.h"
#include "controls/buttons/panel_button.h"
#include "controls/base/custom_panel.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/events/rules/new_event_rules.h"
#include "frames/printing/print_info.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/farm.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/purchase.h"
#include "model/events/weight.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/frames/frame_live_weights2.h"
#include "reports/stock/frames/frame_live_weights3.h"
#include "reports/stock/lwt/live_weight_plan.h"
#include "reports/stock/lwt/live_weight_plot_model.h"
#include "reports/stock/lwt/live_weight_table.h"
#include "model/stock/enterprise_list.h"
#include "support/demo_farm.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/fake_file_dialogs.h"
#include "support/qt/widget_grab.h"

namespace {

// An open farm run and shown July 2022 - June 2023 with sheep "Ewes" (100 head of 60 kg with 3 kg of wool) and beef
// "Steers" (20 head of 300 kg).
class LiveWeightsTest : public ::testing::Test, public TLiveWeightPlan {
protected:
  LiveWeightsTest() { Ewes.GetEvents().GetInitialEvent().GetAdult().SetWoolWt(3); }

  TCalendar& Cal() { return S.Farm->GetCalendar(); }
  float EndWeight(TMob& AMob, int ACode, int ASub) {
    return AMob.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(ACode, ASub)->EndLiveWt();
  }

  TMob& FEwes = Ewes;
  TMob& FSteers = Steers;
};

TEST_F(LiveWeightsTest, TheTableSpansTheDisplaySubMonths) {
  TLiveWeightTable table(&FEwes, &Cal());
  EXPECT_FLOAT_EQ(table.GetTotWidth(), 15);
  EXPECT_FLOAT_EQ(table.GetLeftMarginWidth(), 3);
  EXPECT_FLOAT_EQ(table.GetColWidth(0), 2);
  EXPECT_FLOAT_EQ(table.GetColWidth(1), 1);
  EXPECT_FLOAT_EQ(table.GetColWidth(2), 1);
  EXPECT_EQ(table.GetMaxCol(), 13);
  EXPECT_EQ(table.GetColCount(), 14);
  EXPECT_EQ(table.GetCell(0, 1, false).Text, "Start");
  EXPECT_EQ(table.GetCell(0, 2, false).Text, "J");
  EXPECT_EQ(table.GetCell(1, 0, false).Text, "Live Wt kg");
  EXPECT_FALSE(table.GetCell(1, 1, false).Editable);
  EXPECT_NEAR(table.GetCell(1, 1, false).Value, 60, 3);

  // August in thirds: two more columns of 0.7 each.
  ASSERT_TRUE(table.ToggleExpanded(3));
  EXPECT_TRUE(Cal().GetExpanded(202208));
  EXPECT_EQ(Cal().GetDisplay().GetSubMonths().GetCount(), 14);
  EXPECT_FLOAT_EQ(table.GetTotWidth(), 16.375f);
  EXPECT_EQ(table.GetMaxCol(), 15);
  EXPECT_EQ(table.GetColSpan(3), 3);
  EXPECT_EQ(table.GetColSpan(4), 1);
  EXPECT_FLOAT_EQ(table.GetColWidth(4), 0.7f);
  EXPECT_EQ(table.GetSubMonth(4)->GetSubCode(), 2);
  EXPECT_DOUBLE_EQ(table.GetTargetDay(4), EncodeDate(2022, 8, 20));
  EXPECT_DOUBLE_EQ(table.GetTargetDay(2), EncodeDate(2022, 7, 31));

  // Beyond the display sub-months: no value, no edit, no click.
  for (int row = 0; row <= 2; ++row) {
    const TLiveWeightCell cell = table.GetCell(row, 16, false);
    EXPECT_FALSE(cell.HasValue || cell.Editable || !cell.Text.empty());
  }
  EXPECT_FALSE(table.ToggleExpanded(16));
  EXPECT_FALSE(table.SetCell(1, 16, 70, false));
  ASSERT_TRUE(table.ToggleExpanded(3));
  EXPECT_EQ(table.GetMaxCol(), 13);

  TLiveWeightTable none(nullptr, nullptr);
  EXPECT_EQ(none.GetMaxCol(), 12);
  EXPECT_FALSE(none.GetCell(1, 3, false).HasValue);
}

TEST_F(LiveWeightsTest, TheGainRowReadsInTheSpeciesUnit) {
  const struct {
    const char* name;
    TMob* mob;
    const char* caption;
    float typed, stored;
    int decimals;
  } kCases[] = {{"sheep", &FEwes, "BWG g/d", 150, 0.15f, 0}, {"beef", &FSteers, "Body Wt Gain kg/d", 0.8f, 0.8f, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLiveWeightTable table(c.mob, &Cal());
    EXPECT_EQ(table.GetCell(2, 0, false).Text, c.caption);
    ASSERT_TRUE(table.SetCell(2, 5, c.typed, false));
    EXPECT_NEAR(c.mob->GetBwg(202210, 0), c.stored, 1e-6);
    const TLiveWeightCell cell = table.GetCell(2, 5, false);
    EXPECT_EQ(cell.Decimals, c.decimals);
    EXPECT_NEAR(cell.Value, TLiveWeightTable::ShownGain(*c.mob, c.mob->GetBwg(202210, 0)), 1e-3);
    EXPECT_TRUE(cell.Editable);
    EXPECT_EQ(LastEntry().Element(), "Weight Gain");
    EXPECT_EQ(LastEntry().Operand(), c.mob->GetName());
    EXPECT_FALSE(table.GetCell(2, 5, true).Editable) << "a locked page";
    EXPECT_FALSE(table.SetCell(2, 5, 1, true));
  }
}

// A weight typed in August's second third is met on 20 August; a gain typed in a third sets that third only; Undo
// takes the weight back.
TEST_F(LiveWeightsTest, TypedWeightsAndGainsGoToTheModelAndUndo) {
  Cal().SetExpanded(202208, true);
  TLiveWeightTable table(&FEwes, &Cal());
  const float before = EndWeight(FEwes, 202208, 2);
  S.Clock.AdvanceSeconds(10);
  const int entries = S.Env.UndoLog().GetCount();
  ASSERT_TRUE(table.SetCell(1, 4, before + 1, false));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(LastEntry().Element(), "Live Weight");
  EXPECT_EQ(LastEntry().Operand(), "Ewes");
  EXPECT_NEAR(EndWeight(FEwes, 202208, 2), before + 1, 0.2);
  EXPECT_NEAR(table.GetCell(1, 4, false).Value, before + 1, 0.2);

  ASSERT_TRUE(table.SetCell(2, 5, 200, false));
  EXPECT_NEAR(FEwes.GetBwg(202208, 3), 0.2f, 1e-6);
  EXPECT_NE(FEwes.GetBwg(202208, 1), 0.2f);

  const double began = S.Env.UndoLog().GetItem(entries)->Began();
  S.Clock.AdvanceSeconds(5);
  S.Env.Set().Undo(began);
  S.Env.UndoLog().Undo(began);
  EXPECT_NEAR(EndWeight(FEwes, 202208, 2), before, 0.01);
}

TEST_F(LiveWeightsTest, HandlesMarkersNameChangesAndLegend) {
  TLiveWeightPlotModel model(&FEwes, &Cal(), false);
  EXPECT_FLOAT_EQ(model.GetMaxLwt(), FEwes.GetMatureLwt() * 1.1f);
  EXPECT_FLOAT_EQ(TLiveWeightPlotModel(nullptr, &Cal(), false).GetMaxLwt(), 100);
  EXPECT_TRUE(model.GetCanEditInitial());
  std::vector<TLiveWeightHandle> handles = model.Handles();
  ASSERT_EQ(handles.size(), 12u);
  EXPECT_EQ(handles[0].Code, 202207);
  EXPECT_DOUBLE_EQ(handles[1].X, 1);
  EXPECT_DOUBLE_EQ(TLiveWeightPlotModel(&FEwes, &Cal(), true).Handles()[1].X, 31) << "the earlier page counts days";

  // Shown from August: no handle at the first shown month.
  Cal().GetRun().SetCount(13);
  Cal().GetRun().SetStart1Code(202206);
  EXPECT_FALSE(model.GetCanEditInitial());
  handles = model.Handles();
  ASSERT_FALSE(handles.empty());
  EXPECT_EQ(handles[0].Code, 202208);
  Cal().GetRun().SetStart1Code(202207);
  Cal().GetRun().SetCount(12);

  // A mob with neither fleece nor conceptus has an empty legend.
  EXPECT_EQ(model.LegendCaptions(), std::vector<std::string>{"Fleece"});
  EXPECT_TRUE(TLiveWeightPlotModel(&FSteers, &Cal(), false).LegendCaptions().empty());

  EXPECT_TRUE(model.NameChanges().empty());
  FEwes.GetNames().SetByCode(202303, "Old Ewes");
  EXPECT_EQ(model.NameChanges(), std::vector<double>{8});

  auto& weighing = static_cast<TWeight&>(*FEwes.GetEvents().AddEvent(&TWeight::ClassInfo()));
  weighing.SetEventDate(EncodeDate(2022, 8, 16));
  weighing.SetLiveWeight(65);
  FEwes.GetEvents().RefreshSets();
  ASSERT_EQ(model.Markers().size(), 1u);
  EXPECT_NEAR(model.Markers()[0].X, 1 + 15.0 / 31, 1e-6);
  EXPECT_FLOAT_EQ(model.Markers()[0].Weight, 65);

  // The spans cover the display range; the last one ends at the axis's end.
  const std::vector<TLiveWeightSpan> spans = model.Spans();
  ASSERT_FALSE(spans.empty());
  EXPECT_DOUBLE_EQ(spans.back().X1, 12);
  EXPECT_FLOAT_EQ(spans[0].StepLive, spans[1].Live0);
}

// The page on the ewes, with a weighing on 16 August at 65 kg.
class LiveWeightsPageTest : public LiveWeightsTest {
protected:
  LiveWeightsPageTest() {
    auto& weighing = static_cast<TWeight&>(*FEwes.GetEvents().AddEvent(&TWeight::ClassInfo()));
    weighing.SetEventDate(EncodeDate(2022, 8, 16));
    weighing.SetLiveWeight(65);
    FEwes.GetEvents().RefreshSets();
  }
  QImage Show(const std::string& AName) {
    Page.SetSelObject(&FEwes);
    Page.Refresh();
    // The grid's paint places the plot panel over its cell; the second grab shows the panel where it now lies.
    GrabWidget(Page, 1000, 700, AName + "_first");
    QApplication::processEvents();
    return GrabWidget(Page, 1000, 700, AName);
  }
  TDragPanel& Plot() { return *Page.FrameLiveWeights().pltLwt; }
  QPoint OnPage(int AX, int AY) { return Plot().mapTo(&Page, QPoint(AX, AY)); }
  const TDragHandle* HandleOf(int ACode) {
    for (int i = 0; i < Plot().Handles().Count(); ++i)
      if (Plot().Handles().GetHandle(i).Code == ACode) return &Plot().Handles().GetHandle(i);
    return nullptr;
  }

  int EventCount() { return static_cast<int>(FEwes.GetEvents().GetAll().GetEvents().size()); }

  TFrameLiveWeights3 Page;
};

TEST_F(LiveWeightsPageTest, ThePageShowsThePlotTableAndList) {
  const QImage image = Show("live_weights_page");
  EXPECT_EQ(Page.Title().GetHelpPage(), "liveweights");
  EXPECT_EQ(Page.Title().UID, 285);
  EXPECT_EQ(Page.FrameEvents().GetFilter(), (uint64_t{1} << etShear) | (uint64_t{1} << etWeight));
  EXPECT_TRUE(Page.FrameLiveWeights().GetEditable());
  EXPECT_FALSE(Page.FrameLiveWeights().GetShowPGR());
  EXPECT_TRUE(Plot().isVisible());
  ASSERT_EQ(Plot().Handles().Count(), 12);
  const TPlotAxis& left = Plot().Plot().AxisLeft();
  const TPlotAxis& bottom = Plot().Plot().AxisBottom();
  EXPECT_FLOAT_EQ(left.GetMaxValue(), FEwes.GetMatureLwt() * 1.1f);
  // The weighing's marker is a yellow ring round a black centre; high above the lines the plot area is white.
  const QPoint marker = OnPage(bottom.Position(1 + 15.0f / 31), left.Position(65));
  int yellow = 0;
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx)
      if (PixelAt(image, marker.x() + dx, marker.y() + dy) == QColor(255, 255, 0)) ++yellow;
  EXPECT_GT(yellow, 8);
  const QPoint high = OnPage(bottom.Position(6.5f), left.Position(left.GetMaxValue() * 0.97f));
  EXPECT_EQ(PixelAt(image, high.x(), high.y()), QColor(255, 255, 255));

  // A miniature shows no list and no part header.
  Page.SetMiniature(true);
  Show("live_weights_page_miniature");
  EXPECT_FALSE(Page.pnlEvents->isVisible());
  EXPECT_FALSE(Page.FrameLiveWeights().pnlHeader->isVisible());
}

TEST_F(LiveWeightsPageTest, ClickingAMonthInitialSplitsItInThirds) {
  Show("live_weights_page_collapsed");
  TFrameLiveWeights2& part = Page.FrameLiveWeights();
  EXPECT_EQ(part.Table().GetMaxCol(), 13);
  EXPECT_FALSE(Cal().GetExpanded(202209));
  // The click handler is the grid's, reached here through the table model's column of September.
  ASSERT_TRUE(const_cast<TLiveWeightTable&>(part.Table()).ToggleExpanded(4));
  part.Refresh();
  Show("live_weights_page_expanded");
  EXPECT_EQ(part.Table().GetMaxCol(), 15);
  EXPECT_FLOAT_EQ(Plot().Plot().AxisBottom().GetMaxValue(), 13.1f);
}

// September's handle dragged up: one undo entry, the farm's notices held to the release, the month fixed, and the
// mob's run twice after the release; a click without a move frees the month and records nothing.
TEST_F(LiveWeightsPageTest, DraggingAHandleIsOneUndoStep) {
  Show("live_weights_page_before_drag");
  const TDragHandle* handle = HandleOf(202209);
  ASSERT_NE(handle, nullptr);
  const TPlotAxis& left = Plot().Plot().AxisLeft();
  const QPoint from(handle->X, handle->Y);
  const QPoint to(handle->X, handle->Y - 10);
  const int entries = S.Env.UndoLog().GetCount();
  SendLwtMouse(Plot(), QEvent::MouseButtonPress, from);
  SendLwtMouse(Plot(), QEvent::MouseMove, from + QPoint(0, -5));
  SendLwtMouse(Plot(), QEvent::MouseMove, to);
  EXPECT_TRUE(Page.FrameLiveWeights().GetDragging());
  EXPECT_TRUE(S.Farm->GetSuspended());
  GrabWidget(Page, 1000, 700, "live_weights_page_dragging");
  SendLwtMouse(Plot(), QEvent::MouseButtonRelease, to);
  EXPECT_FALSE(S.Farm->GetSuspended());
  ASSERT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(LastEntry().Element(), "Weight Plot");
  EXPECT_EQ(LastEntry().Operand(), "Ewes");
  EXPECT_TRUE(FEwes.GetFixedStartLwt(202209));
  const float opening = FEwes.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(202209, 0)->StartLiveWt();
  EXPECT_NEAR(opening, left.Value(to.y()), 0.5);

  Show("live_weights_page_after_drag");
  const QPoint at(HandleOf(202209)->X, HandleOf(202209)->Y);
  SendLwtMouse(Plot(), QEvent::MouseButtonPress, at);
  SendLwtMouse(Plot(), QEvent::MouseButtonRelease, at);
  EXPECT_FALSE(FEwes.GetFixedStartLwt(202209));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
}

TEST_F(LiveWeightsPageTest, ALockedPageWritesNothing) {
  Page.SetLocked(true);
  Show("live_weights_page_locked");
  EXPECT_FALSE(Page.FrameLiveWeights().Table().GetCell(1, 4, Page.FrameLiveWeights().GetLocked()).Editable);
  const TDragHandle* handle = HandleOf(202209);
  ASSERT_NE(handle, nullptr);
  const float before = FEwes.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(202209, 0)->StartLiveWt();
  const int entries = S.Env.UndoLog().GetCount();
  const QPoint from(handle->X, handle->Y);
  SendLwtMouse(Plot(), QEvent::MouseButtonPress, from);
  SendLwtMouse(Plot(), QEvent::MouseMove, from + QPoint(0, -30));
  EXPECT_FALSE(S.Farm->GetSuspended());
  SendLwtMouse(Plot(), QEvent::MouseButtonRelease, from + QPoint(0, -30));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  EXPECT_FALSE(FEwes.GetFixedStartLwt(202209));
  EXPECT_FLOAT_EQ(FEwes.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(202209, 0)->StartLiveWt(), before);

  // The list below is read-only with it: no New, and a new weighing asked for anyway is not made.
  EXPECT_FALSE(Page.FrameEvents().btnNew2->GetEnabled());
  const int events = EventCount();
  Page.FrameEvents().NewEvent(niWeight);
  EXPECT_EQ(EventCount(), events);
}

// A weighing made in the list below shows as a yellow marker in the plot once the farm's change notice refreshes
// the page, as the window does.
TEST_F(LiveWeightsPageTest, AWeighingAddedInTheListShowsAsAMarkerAfterTheChangeNotice) {
  Show("live_weights_page_before_weighing");
  const TPlotAxis& left = Plot().Plot().AxisLeft();
  const TPlotAxis& bottom = Plot().Plot().AxisBottom();
  // 15 December 2022, 70 kg: the marker's centre on the month axis.
  const auto yellowAround = [&](const QImage& AImage) {
    const QPoint at = OnPage(bottom.Position(5 + 14.0f / 31), left.Position(70));
    int yellow = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx)
        if (PixelAt(AImage, at.x() + dx, at.y() + dy) == QColor(255, 255, 0)) ++yellow;
    return yellow;
  };
  EXPECT_EQ(yellowAround(GrabWidget(Page, 1000, 700, "live_weights_page_before_weighing")), 0);
  const int events = EventCount();
  Page.FrameEvents().NewEvent(niWeight);
  ASSERT_EQ(EventCount(), events + 1);
  auto* weighing = dynamic_cast<TWeight*>(Page.FrameEvents().GetSelEvent());
  ASSERT_NE(weighing, nullptr);
  weighing->SetEventDate(EncodeDate(2022, 12, 15));
  weighing->SetLiveWeight(70);
  FEwes.GetEvents().RefreshSets();
  Page.Refresh();
  EXPECT_GT(yellowAround(Show("live_weights_page_after_weighing")), 8);
}

// The lower list's height is kept under "LiveWeights" when the splitter moves and comes back on the next page.
TEST_F(LiveWeightsPageTest, TheListHeightIsRestoredOnTheNextPage) {
  Show("live_weights_page_splitter");
  const int kept = Page.pnlEvents->height() - 57;
  Page.pnlEvents->resize(Page.pnlEvents->width(), kept);
  Page.Splitter1Moved();
  TFrameLiveWeights3 next;
  next.SetSelObject(&FEwes);
  next.Refresh();
  GrabWidget(next, 1000, 700, "live_weights_page_splitter_restored");
  EXPECT_EQ(next.pnlEvents->height(), kept);
}

// The demo farm's ewes (mated in April, weighed on 10 March), moved from Home Block to Runoff at the new year: the
// conceptus band is red between the body and pregnant lines; a double-click on the tool bar's blank panel underlays
// each month with its farmlet's faint colour, and another takes it away.
TEST_F(LiveWeightsPageTest, ExportAndCopyHoldThePartsTable) {
  Show("live_weights_page_export");
  TFakeFileDialogs dialogs;
  TFakeClipboard clipboard;
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "tovrel_live_weights_export.csv";
  dialogs.AnswerSave(file.string());
  Page.itmExportClick();
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  EXPECT_EQ(dialogs.Asked()[0].Title, "Export As...");
  EXPECT_EQ(dialogs.Asked()[0].Filter, "Comma-delimited Text (*.csv)|*.csv");
  EXPECT_EQ(dialogs.Asked()[0].FileName.substr(dialogs.Asked()[0].FileName.size() - 4), ".csv");
  EXPECT_EQ(dialogs.Asked()[0].FileName.find(' '), std::string::npos);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(file);
  const std::string csv = text.str();
  ASSERT_NE(csv.find("Live Wt kg"), std::string::npos);
  EXPECT_EQ(csv.find("Live Wt kg"), csv.rfind("Live Wt kg")) << "the table once";
  EXPECT_NE(csv.find("BWG g/d"), std::string::npos);

  Page.itmCopyTextClick();
  EXPECT_NE(clipboard.GetText().find("Live Wt kg"), std::string::npos);

  // Printing queues the live-weight part once, its left axis at 7 points for the print only.
  printing::TPrintInfo& queue = printing::GetPrintInfo();
  const int items = queue.Items().Count();
  const TPlotAxis& left = Plot().Plot().AxisLeft();
  const int screenSize = left.GetLabelFont().Size;
  ASSERT_NE(screenSize, 7);
  TCellEvents& plotCell = Page.FrameLiveWeights().QuorReport->GetGroups(0).Data().Events();
  const auto drawPlot = plotCell.OnDrawCell;
  std::vector<int> drawnAt;  // the left axis's label size each time the plot cell is drawn
  plotCell.OnDrawCell = [&](TQuorReport& AReport, TReportCellDraw& ACell) {
    drawnAt.push_back(left.GetLabelFont().Size);
    drawPlot(AReport, ACell);
  };
  Page.AddToPrintQueue(true);
  plotCell.OnDrawCell = drawPlot;
  EXPECT_EQ(queue.Items().Count(), items + 1);
  ASSERT_FALSE(drawnAt.empty());
  EXPECT_EQ(drawnAt, std::vector<int>(drawnAt.size(), 7)) << "the plot printed with 7-point axis labels";
  EXPECT_EQ(left.GetLabelFont().Size, screenSize);
  EXPECT_EQ(left.GetCaption1Font().Size, screenSize);
  queue.Items().Clear();

  // A cancelled dialog writes nothing; a file that cannot be written is an output error.
  dialogs.AnswerSave(std::nullopt);
  EXPECT_NO_THROW(Page.itmExportClick());
  dialogs.AnswerSave("/nonexistent-folder/x/live.csv");
  EXPECT_ANY_THROW(Page.itmExportClick());
}

// The demo farm with the program's own mob and mating classes (no test species), on a fixed clock.
class LiveWeightsDemoTest : public ::testing::Test {
protected:
  TFakeClock Clock{45839.5};
  TFarmSetEnv Env;
  TReportScene Scene;
  TFrameLiveWeights3 Page;
  TDragPanel& Plot() { return *Page.FrameLiveWeights().pltLwt; }
  QPoint OnPage(int AX, int AY) { return Plot().mapTo(&Page, QPoint(AX, AY)); }
};

TEST_F(LiveWeightsDemoTest, TheConceptusBandIsRedAndADoubleClickUnderlaysTheUnitColours) {
  TFarm& demo = Env.Set().AddFarm();
  BuildDemoFarm(demo);
  TMob* ewes = nullptr;
  const TEnterpriseList& enterprises = demo.GetPlan()->GetEnterprises();
  for (int i = 0; i < enterprises.GetMobCount(); ++i)
    if (enterprises.GetMob(i)->GetName() == "Ewes") ewes = enterprises.GetMob(i);
  ASSERT_NE(ewes, nullptr);
  ewes->GetAllocation().GetUnits().SetValueAt(static_cast<int>(EncodeDate(2026, 1, 1)), 1);
  demo.SetShowFarmlets(true);
  ASSERT_TRUE(ewes->HasConceptus());
  const auto show = [&](const std::string& AName) {
    Page.SetSelObject(ewes);
    Page.Refresh();
    GrabWidget(Page, 1000, 700, AName + "_first");
    QApplication::processEvents();
    return GrabWidget(Page, 1000, 700, AName);
  };
  const QImage image = show("live_weights_page_pregnant");
  TPlotLegend& legend = Page.FrameLiveWeights().Legend();
  ASSERT_EQ(legend.Count(), 2);
  EXPECT_EQ(legend.GetItem(1).GetCaption(), "Conceptus");

  const TPlotAxis& left = Plot().Plot().AxisLeft();
  const TPlotAxis& bottom = Plot().Plot().AxisBottom();
  // The month of the widest band: its middle, half-way between the body and pregnant lines.
  const TLiveWeightPlotModel model(ewes, &demo.GetCalendar(), false);
  const std::vector<TLiveWeightSpan> spans = model.Spans();
  const TLiveWeightSpan* widest = nullptr;
  for (const TLiveWeightSpan& span : spans)
    if (span.Any && (!widest || span.Preg1 - span.Body1 > widest->Preg1 - widest->Body1)) widest = &span;
  ASSERT_NE(widest, nullptr);
  const float body = (widest->Body0 + widest->Body1) / 2;
  const float pregnant = (widest->Preg0 + widest->Preg1) / 2;
  ASSERT_GE(left.Position(body) - left.Position(pregnant), 3) << "a band a few pixels high";
  const QPoint band = OnPage(bottom.Position(static_cast<float>((widest->X0 + widest->X1) / 2)),
                             (left.Position(body) + left.Position(pregnant)) / 2);
  EXPECT_EQ(PixelAt(image, band.x(), band.y()), QColor(255, 0, 0));

  // High above the lines in September (Home Block) and March (Runoff): white, then each farmlet's faint colour.
  const QPoint september = OnPage(bottom.Position(2.5f), left.Position(left.GetMaxValue() * 0.97f));
  const QPoint march = OnPage(bottom.Position(8.5f), left.Position(left.GetMaxValue() * 0.97f));
  const QColor white(255, 255, 255);
  EXPECT_EQ(PixelAt(image, september.x(), september.y()), white);
  EXPECT_EQ(PixelAt(image, march.x(), march.y()), white);
  TCustomPanel* blank = Page.FrameLiveWeights().Panel1;
  QTest::mouseDClick(blank, Qt::LeftButton, {}, QPoint(10, 10));
  const QImage underlaid = show("live_weights_page_unit_colours");
  const QColor home = PixelAt(underlaid, september.x(), september.y());
  const QColor runoff = PixelAt(underlaid, march.x(), march.y());
  EXPECT_NE(home, white);
  EXPECT_NE(runoff, white);
  EXPECT_NE(home, runoff) << "each farmlet its own colour";
  EXPECT_GT(home.lightness(), 180) << "a faint colour";
  EXPECT_GT(runoff.lightness(), 180);
  QTest::mouseDClick(blank, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(PixelAt(show("live_weights_page_unit_colours_off"), september.x(), september.y()), white);
}

}  // namespace
