// The earlier live-weights page: its month table (name column, headings by species, typed gains and weights), the
// page's layout, undo entry at every refresh, day-based handles and the drag of one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <sstream>
#include <string>

#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/series/monthly_string.h"
#include "controls/buttons/panel_button.h"
#include "model/land/target.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/grid_events.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/printing/print_block.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_item.h"
#include "frames/printing/print_item_list.h"
#include "platform/canvas/qt/picture_replay.h"
#include <QPainter>
#include <QPicture>
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "model/events/weight.h"
#include "frames/title/frame_title.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/frames/frame_live_weights.h"
#include "reports/stock/frames/frame_target_lwt2.h"
#include "reports/stock/lwt/live_weight_month_table.h"
#include "reports/stock/lwt/live_weight_plan.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

namespace {

// Sheep "Ewes" (100 head of 60 kg) and beef "Steers" (20 of 300 kg), run and shown July 2022 - June 2023.
class LiveWeightsOldTest : public ::testing::Test, public TLiveWeightPlan {
protected:
  // The first block of the print queue's last item drawn AWidth pixels wide and written as AName; null without one.
  static QImage LastPrintedBlock(int AWidth, const std::string& AName) {
    const printing::TPrintItemList& items = printing::GetPrintInfo().Items();
    if (items.Count() == 0 || items.GetItem(items.Count() - 1).Count() == 0) return QImage();
    const printing::TPrintBlock& block = items.GetItem(items.Count() - 1).GetBlock(0);
    const double scale = static_cast<double>(AWidth) / block.GetPictureWidth();
    QImage image(AWidth, static_cast<int>(block.GetPictureHeight() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    DrawPictureOneToOne(painter, *block.GetPicture());
    painter.end();
    WriteTestPng(image, AName);
    return image;
  }

  TMob& FEwes = Ewes;
  TMob& FSteers = Steers;
};

TEST_F(LiveWeightsOldTest, TheMonthTableReadsAndTakesGainsAndWeights) {
  TLiveWeightMonthTable ewes(&FEwes, &S.Farm->GetCalendar());
  EXPECT_EQ(ewes.GetRowCount(), 12);
  EXPECT_FALSE(ewes.GetShowNames());
  EXPECT_FLOAT_EQ(ewes.GetColWidth(0), 0);
  EXPECT_EQ(ewes.GetHeader(0, 1), "Date");
  EXPECT_EQ(ewes.GetHeader(3, 3), "g/d");
  EXPECT_EQ(TLiveWeightMonthTable(&FSteers, &S.Farm->GetCalendar()).GetHeader(3, 3), "kg/d");
  EXPECT_EQ(ewes.GetHeader(0, 2) + ewes.GetHeader(1, 2) + ewes.GetHeader(2, 2) + ewes.GetHeader(3, 2), "StartLiveWt.kg");
  EXPECT_EQ(ewes.GetCell(0, 1, false).Text, "Jul 22");
  EXPECT_FALSE(ewes.GetCell(0, 2, false).Editable);
  EXPECT_TRUE(ewes.GetCell(0, 3, false).Editable);
  EXPECT_FALSE(ewes.GetCell(0, 4, true).Editable);

  ASSERT_TRUE(ewes.SetCell(3, 3, 150, false));
  EXPECT_NEAR(FEwes.GetBwg(202210, 0), 0.15f, 1e-6);
  EXPECT_EQ(LastEntry().Element(), "Weight Gain");
  const float closing = ewes.GetCell(4, 4, false).Value;
  ASSERT_TRUE(ewes.SetCell(4, 4, closing + 1, false));
  EXPECT_EQ(LastEntry().Element(), "Live Weight");
  EXPECT_NEAR(ewes.GetCell(4, 4, false).Value, closing + 1, 0.2);
  EXPECT_FALSE(ewes.SetCell(4, 2, 70, false)) << "the opening weight is read-only";

  // Renamed from March: the name column shows; each name's cell spans the months it lasts.
  FEwes.GetNames().SetByCode(202303, "Old Ewes");
  EXPECT_TRUE(ewes.GetShowNames());
  EXPECT_FLOAT_EQ(ewes.GetColWidth(0), 0.5f);
  EXPECT_EQ(ewes.GetCell(0, 0, false).Text, "Ewes");
  EXPECT_EQ(ewes.GetNameSpan(0), 8);
  EXPECT_EQ(ewes.GetCell(8, 0, false).Text, "Old Ewes");
  EXPECT_EQ(ewes.GetNameSpan(8), 4);
}

TEST_F(LiveWeightsOldTest, ThePageLaysItselfOutAndDragsByDays) {
  TFrameLiveWeights page;
  EXPECT_EQ(page.Title().GetHelpPage(), "livewts");
  EXPECT_EQ(page.Title().UID, 284);
  EXPECT_FALSE(page.btnTargets->isVisible());
  page.SetSelObject(&FEwes);
  S.Clock.AdvanceSeconds(10);
  const int entries = S.Env.UndoLog().GetCount();
  page.Refresh();
  // An unconfirmed entry gives way to the next one, so the refresh's entry is last until something is edited.
  ASSERT_GE(S.Env.UndoLog().GetCount(), entries);
  EXPECT_EQ(LastEntry().Element(), "Weights");
  EXPECT_EQ(LastEntry().Operand(), "Ewes");
  for (int width : {900, 1200}) {
    GrabWidget(page, width, 700, "live_weights_old_" + std::to_string(width));
    EXPECT_EQ(page.pnlRight->width(), width * 2 / 3);
  }
  EXPECT_EQ(page.QuorReport->SelGroup(), 1);
  TDragPanel& plot = *page.pltLwt;
  ASSERT_EQ(plot.Handles().Count(), 12);
  const TPlotAxis& bottom = plot.Plot().AxisBottom();
  EXPECT_EQ(plot.Handles().GetHandle(1).X, bottom.Position(31)) << "August starts on day 31";

  const TDragHandle& september = plot.Handles().GetHandle(2);
  const QPoint from(september.X, september.Y);
  const QPoint to(september.X, september.Y - 8);
  S.Clock.AdvanceSeconds(10);
  const int before = S.Env.UndoLog().GetCount();
  SendLwtMouse(plot, QEvent::MouseButtonPress, from);
  SendLwtMouse(plot, QEvent::MouseMove, from + QPoint(0, -4));
  SendLwtMouse(plot, QEvent::MouseMove, to);
  EXPECT_TRUE(S.Farm->GetSuspended());
  SendLwtMouse(plot, QEvent::MouseButtonRelease, to);
  EXPECT_FALSE(S.Farm->GetSuspended());
  EXPECT_LE(S.Env.UndoLog().GetCount(), before + 1);
  EXPECT_EQ(LastEntry().Element(), "Weight Plot");
  EXPECT_TRUE(FEwes.GetFixedStartLwt(202209));
  const float opening = FEwes.GetMobPeriods().GetByUnit(-1)->GetMonthByCode(202209, 0)->StartLiveWt();
  EXPECT_NEAR(opening, plot.Plot().AxisLeft().Value(to.y()), 0.5);
  page.Refresh();
  GrabWidget(page, 1200, 700, "live_weights_old_after_drag");
}

// A weighing the run cannot meet raises the calibration warning; printing and export take the report grid (the table
// and the report's own plot), never the drag plot on the right.
TEST_F(LiveWeightsOldTest, AFailedCalibrationWarnsAndOutputsTakeTheReportGrid) {
  TFrameLiveWeights page;
  page.SetSelObject(&FEwes);
  page.Refresh();
  GrabWidget(page, 1200, 700, "live_weights_old_calibrated");
  EXPECT_EQ(page.PanelWarning().Count(), 0);

  auto& weighing = static_cast<TWeight&>(*FEwes.GetEvents().AddEvent(&TWeight::ClassInfo()));
  weighing.SetEventDate(EncodeDate(2022, 7, 1));
  weighing.SetLiveWeight(90);
  weighing.SetOperative(true);
  FEwes.GetEvents().RefreshSets();
  page.Refresh();
  GrabWidget(page, 1200, 700, "live_weights_old_uncalibrated");
  ASSERT_EQ(FEwes.GetEvents().GetDisplay().ProblemWeightCount(), 1);
  ASSERT_EQ(page.PanelWarning().Count(), 1);
  EXPECT_EQ(page.PanelWarning().GetWarning(0).Caption, "Some weight events could not be calibrated");
  EXPECT_EQ(page.PanelWarning().GetWarning(0).HelpPage, "warnlwtcal");

  int dragPlotPaints = 0;
  int reportPlotDraws = 0;
  const auto dragPaint = page.pltLwt->OnPaint;
  page.pltLwt->OnPaint = [&](const void* ASender, TQtCanvas& ACanvas, const TRect& ARect) {
    ++dragPlotPaints;
    dragPaint(ASender, ACanvas, ARect);
  };
  TCellEvents& plotCell = page.QuorReport->GetGroups(0).Data().Events();
  const auto reportDraw = plotCell.OnDrawCell;
  plotCell.OnDrawCell = [&](TQuorReport& AReport, TReportCellDraw& ACell) {
    ++reportPlotDraws;
    reportDraw(AReport, ACell);
  };
  // A gain from August lifts the line off the 60 kg grid line, which is drawn over it as on screen.
  FEwes.SetBwg(202208, 0, 0.1f);
  page.Refresh();
  printing::TPrintInfo& queue = printing::GetPrintInfo();
  const int items = queue.Items().Count();
  page.AddToPrintQueue(true);
  EXPECT_EQ(queue.Items().Count(), items + 1);
  EXPECT_GT(reportPlotDraws, 0) << "the report's plot cell printed";
  // The printed plot, drawn at the printer's resolution and shrunk here to 1000 pixels: its weight line still shows
  // as a black rule across the plot (a one-pixel pen at that resolution would be a hairline that vanishes).
  {
    const QImage image = LastPrintedBlock(1000, "live_weights_old_printed_plot");
    ASSERT_FALSE(image.isNull());
    int black = 0;
    for (int y = image.height() / 6; y < image.height() * 5 / 6; ++y)
      for (int x = 300; x < 850; ++x)
        if (qGray(image.pixel(x, y)) < 60) ++black;
    EXPECT_GT(black, 300) << "the weight line across the printed plot";
  }
  queue.Items().Clear();
  std::ostringstream text;
  page.ExportToFile(text, false);
  EXPECT_NE(text.str().find("Jul 22"), std::string::npos) << "the table exported";
  EXPECT_EQ(dragPlotPaints, 0) << "the drag plot neither printed nor exported";
}

// The hidden "Target Range..." button, shown here, opens the editor modally on the mob: one column per display month
// and a "Start" column for June 2022; each edit records an undo entry, zeros are stored and shown.
TEST_F(LiveWeightsOldTest, TheTargetEditorOpensFromTheHiddenButton) {
  TFrameLiveWeights page;
  page.SetSelObject(&FEwes);
  page.Refresh();
  TFakeDialogRunner dialogs;
  dialogs.Answer("TfrmTargetLwt", TModalResult::mrOK);
  TFrameTargetLwt2* editor = nullptr;
  dialogs.OnShow("TfrmTargetLwt", [&] {
    for (QWidget* child : page.findChildren<QWidget*>())
      if (auto* found = dynamic_cast<TFrameTargetLwt2*>(child)) editor = found;
    ASSERT_NE(editor, nullptr);
    const TTargetLwtTable& table = editor->Table();
    EXPECT_EQ(editor->Title().GetPageName(), "Target Live Weight");
    EXPECT_EQ(editor->Title().GetHelpPage(), "targetlwt");
    EXPECT_EQ(editor->Title().UID, 401);
    EXPECT_EQ(table.GetMaxCol(), 14);
    EXPECT_EQ(table.GetColCount(), 15);
    EXPECT_FLOAT_EQ(table.GetTotWidth(), 18);
    EXPECT_EQ(table.GetCode(1), 202206);
    EXPECT_EQ(table.GetCell(0, 1, false).Text, "Start");
    EXPECT_EQ(table.GetCell(2, 0, false).Text, "Range Above");
    S.Clock.AdvanceSeconds(10);
    ASSERT_TRUE(const_cast<TTargetLwtTable&>(table).SetCell(1, 1, 58, false));
    EXPECT_FLOAT_EQ(FEwes.GetTarget().GetTargetCover(202206), 58);
    EXPECT_EQ(LastEntry().Element(), "Target Live Wt");
    ASSERT_TRUE(const_cast<TTargetLwtTable&>(table).SetCell(3, 4, 0, false));
    EXPECT_FLOAT_EQ(FEwes.GetTarget().GetRangeBelow(202209), 0);
    EXPECT_TRUE(table.GetCell(3, 4, false).HasValue) << "a zero is shown";
    ASSERT_TRUE(const_cast<TTargetLwtTable&>(table).SetCell(2, 13, 6, false));
    EXPECT_FLOAT_EQ(FEwes.GetTarget().GetRangeAbove(202306), 6);
    editor->Refresh();
    // The grid's paint places the plot panel; the second grab shows it there.
    GrabWidget(*editor, 800, 600, "target_lwt_editor_first");
    GrabWidget(*editor, 800, 600, "target_lwt_editor");
    EXPECT_FALSE(table.GetCell(1, 5, true).Editable);
  });
  S.Clock.AdvanceSeconds(10);
  const int entries = S.Env.UndoLog().GetCount();
  page.btnTargets->show();
  page.btnTargets->Click();
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"TfrmTargetLwt"});
  ASSERT_NE(editor, nullptr);
  // The opening entry ("Edit Target Lwts" for the mob) gave way to the first edit's.
  EXPECT_EQ(LastEntry().Element(), "Target Live Wt");
  // Undo gives the targets back, though no farm file holds them.
  ASSERT_GT(S.Env.UndoLog().GetCount(), entries);
  const double began = S.Env.UndoLog().GetItem(entries)->Began();
  S.Clock.AdvanceSeconds(5);
  S.Env.Set().Undo(began);
  S.Env.UndoLog().Undo(began);
  EXPECT_FLOAT_EQ(FEwes.GetTarget().GetRangeAbove(202306), 0);
  EXPECT_FLOAT_EQ(FEwes.GetTarget().GetTargetCover(202206), 0);
}

}  // namespace

// The printed plot's grid lines and the legend's white "Fleece" swatch box are drawn at the printer's resolution as
// wide as a screen pixel, so they still show on paper and in the preview: a one-pixel line there is a hairline that
// vanishes. Probed in the printed block drawn at a tenth of its size.
TEST_F(LiveWeightsOldTest, ThePrintedPlotShowsItsGridAndTheFleeceSwatchBox) {
  TFrameLiveWeights page;
  page.SetSelObject(&FEwes);
  GrabWidget(page, 1200, 700, "live_weights_old_before_print");
  page.AddToPrintQueue(true);
  const QImage image = LastPrintedBlock(2000, "live_weights_old_printed_grid");
  printing::GetPrintInfo().Items().Clear();
  ASSERT_FALSE(image.isNull());
  // Columns of the plot area that are grid grey (C0C0C0) over most of a band of rows: the month ends.
  const auto grey = [](QRgb APixel) { return std::abs(qGray(APixel) - 0xC0) < 24 && qRed(APixel) == qBlue(APixel); };
  const int top = image.height() * 3 / 10;
  const int bottom = image.height() * 7 / 10;
  int gridColumns = 0;
  for (int x = image.width() / 4; x < image.width() * 4 / 5; ++x) {
    int rows = 0;
    for (int y = top; y < bottom; ++y) rows += grey(image.pixel(x, y)) ? 1 : 0;
    if (rows > (bottom - top) / 2) ++gridColumns;
  }
  EXPECT_GE(gridColumns, 8) << "the month-end grid lines";
  // The swatch box left of "Fleece" in the legend row at the bottom of the block: rows dark across it (its top and
  // bottom sides), not only its two upright sides.
  int sides = 0;
  for (int y = image.height() * 91 / 100; y < image.height() * 965 / 1000; ++y) {
    int dark = 0;
    for (int x = image.width() * 2 / 100; x < image.width() * 5 / 100; ++x) dark += qGray(image.pixel(x, y)) < 100;
    if (dark > 20) ++sides;
  }
  EXPECT_GE(sides, 2) << "the Fleece swatch's box";
}
