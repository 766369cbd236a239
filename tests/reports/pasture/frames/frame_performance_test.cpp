// The performance page in the window: its three parts and their layout, titles and partners, months expanded in all
// three, the intake part's options, settings, first paint and selection, a scripted drag on the live-weight plot (one
// undo entry, notices and busy cursor held to the release), clicks and cancels, the parts' outputs, and the plots'
// colours in grabs; on the demo farm as a United Kingdom farm.
#include "reports/pasture/frames/frame_performance.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/printing/print_info.h"
#include "frames/title/frame_title.h"
#include "model/feed/diet_item.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/frames/frame_mob_intake.h"
#include "reports/pasture/frames/frame_prod.h"
#include "reports/pasture/performance_scene.h"
#include "reports/pasture/perf/performance_layout.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/qt/widget_grab.h"

namespace {

// The event goes out through sendEvent, which calls the widget's handler before it returns, so a
// test can check the result straight after the call.
void PerfMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt) {
  // Qt keeps the button that caused an event apart from the buttons held after it: a press has the
  // left button in both places, a move has no cause but the left button held, and a release names
  // the left button with nothing held.
  const Qt::MouseButton button = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held =
      AType == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(AType, QPointF(AAt), QPointF(AWidget.mapToGlobal(AAt)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&AWidget, &event);
}

// The caption is compared whole and the first match wins. A miss records a failure that names the
// caption and returns null, so the log shows which item was wanted.
QAction* PerfItem(QMenu& AMenu, const std::string& ACaption) {
  for (QAction* action : AMenu.actions())
    if (action->text().toStdString() == ACaption) return action;
  ADD_FAILURE() << "no item " << ACaption;
  return nullptr;
}

// Ranges rather than one exact value let slightly blended pixels count. Pure red (255, 0, 0)
// passes, while yellow (255, 255, 0) fails on its green.
bool IsRed(const QColor& AColor) { return AColor.red() > 200 && AColor.green() < 60 && AColor.blue() < 60; }
bool IsYellow(const QColor& AColor) { return AColor.red() > 200 && AColor.green() > 200 && AColor.blue() < 60; }
// Each channel may differ by at most 5 from (197, 215, 185): a red of 202 passes, 203 does not.
bool IsPastureGreen(const QColor& AColor) {
  return std::abs(AColor.red() - 197) < 6 && std::abs(AColor.green() - 215) < 6 && std::abs(AColor.blue() - 185) < 6;
}

// Each test gets its own scene, clipboard and page. The pixel helpers relate widget positions to a
// grab of the whole page, so a test calls Show first and hands them the image it returns.
class FramePerformanceTest : public ::testing::Test {
protected:
  FramePerformanceTest() : Page(std::make_unique<TFramePerformance>()) {}

  // Without a mob the Ewes are selected. Both grabs have the same size, so the layout that the
  // first one leaves behind still fits the second, whose image is returned.
  QImage Show(const std::string& AName, TMob* AMob = nullptr) {
    Page->SetSelObject(AMob ? AMob : &S.Ewes());
    Page->Refresh();
    GrabWidget(*Page, 1000, 900, AName);  // lays the plots out over their cells
    return GrabWidget(*Page, 1000, 900, AName);
  }
  TFrameMobIntake& Intake() { return *Page->FrameIntake(); }
  TFrameProd& Prod() { return *Page->FrameProd(); }
  TFrameCover2& Cover() { return *Page->FrameCover(); }
  // Builds the identity of a cell in the total band of group 0 and hands it straight to the given
  // handler. No mouse event is sent, so grid positions play no part. The cell lives only for the
  // length of the call.
  static void Click(TQuorReport& AGrid, int ACol, int ARow, const std::function<void(TReportCellID&)>& AClick) {
    TReportCellID cell(&AGrid);
    cell.SetBandType(btTotal);
    cell.SetGroup(0);
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    AClick(cell);
  }
  // ACode is a month code such as 202605. The result is null when that month has no handle, and
  // otherwise points into the plot's own list, so callers copy X and Y before they send mouse
  // events and look the handle up again after a drag.
  const TDragHandle* HandleOf(int ACode) {
    TDragHandleList& handles = Prod().pltLwt->Handles();
    for (int i = 0; i < handles.Count(); ++i)
      if (handles.GetHandle(i).Code == ACode) return &handles.GetHandle(i);
    return nullptr;
  }
  // Pixels of the grab inside a plot panel that pass AIs.
  template <class TIs>
  int CountIn(const QImage& AImage, QWidget& APanel, TIs AIs) const {
    // The image shows the whole page, so panel coordinates are shifted by the panel's corner
    // within it: with the corner at (0, 300), panel pixel (5, 10) is read at (5, 310).
    const QPoint origin = APanel.mapTo(Page.get(), QPoint(0, 0));
    int count = 0;
    for (int y = 0; y < APanel.height(); ++y)
      for (int x = 0; x < APanel.width(); ++x)
        if (AIs(PixelAt(AImage, origin.x() + x, origin.y() + y))) ++count;
    return count;
  }
  // Black pixels down a plot's column at bottom-axis value AAt, between its top and bottom.
  int DarkColumn(const QImage& AImage, TDragPanel& APanel, float AAt) const {
    const TPlotAxis& left = APanel.Plot().AxisLeft();
    // The column comes from the bottom axis, the rows to scan from the left axis. Both are panel
    // coordinates until the origin is added.
    const int x = APanel.Plot().AxisBottom().Position(AAt);
    const QPoint origin = APanel.mapTo(Page.get(), QPoint(0, 0));
    int dark = 0;
    // Pixel rows grow downwards, so the scan runs from the axis maximum down to zero. The
    // two-pixel margins keep out what is drawn right at either end: with the maximum at row 20 and
    // zero at row 200, rows 22 to 197 are read.
    for (int y = left.Position(left.GetMaxValue()) + 2; y < left.Position(0) - 2; ++y)
      if (PixelAt(AImage, origin.x() + x, origin.y() + y).lightness() < 60) ++dark;
    return dark;
  }

  // The declaration order matters: members are built from the top down and destroyed from the
  // bottom up, so the scene and the clipboard exist before the page and are still there when it
  // goes.
  TPerformanceScene S;
  TFakeClipboard Clipboard;
  std::unique_ptr<TFramePerformance> Page;
};

TEST_F(FramePerformanceTest, ThePageStacksItsThreePartsOnTheSameMonths) {
  Show("performance");
  EXPECT_EQ(Page->Title().GetPageName(), "Performance");
  EXPECT_EQ(Page->Title().GetHelpPage(), "dairyperf");
  EXPECT_EQ(Page->Title().UID, 342);
  EXPECT_FALSE(Page->pnlHeader->isVisible());
  EXPECT_EQ(Intake().Title().GetPageName(), "Intake");
  EXPECT_EQ(Prod().Title().GetPageName(), "Live Weight");
  EXPECT_EQ(Prod().Title().GetHelpPage(), "livewts");
  EXPECT_TRUE(Intake().GetEditable() && Prod().GetEditable() && Intake().FHosted && Prod().FHosted);
  EXPECT_EQ(Intake().GetSelObject(), &S.Ewes());
  EXPECT_EQ(Prod().GetSelObject(), &S.Ewes());
  // The cover part takes the farm's plan, while the other two parts take the selected mob.
  EXPECT_EQ(Cover().GetSelObject(), S.Farm.GetPlan());
  EXPECT_TRUE(Cover().GetShowPGR());
  EXPECT_TRUE(Cover().pnlShow->isVisible());
  EXPECT_EQ(Prod().parentWidget(), Page->pnlBack);
  EXPECT_EQ(Intake().parentWidget(), Page->pnlBack);
  // The pairing is checked from both ends: each of the two plots has the other as its one partner.
  ASSERT_EQ(Intake().pltIntake->Partners().Count(), 1);
  EXPECT_EQ(Intake().pltIntake->Partners().GetPartner(0), Prod().pltLwt);
  ASSERT_EQ(Prod().pltLwt->Partners().Count(), 1);
  EXPECT_EQ(Prod().pltLwt->Partners().GetPartner(0), Intake().pltIntake);

  // The expected rectangles are worked out from the panel's present height and the tables' own
  // heights, so they follow the grab size instead of fixed pixel rows.
  const TPerformanceLayout layout = PerformanceLayout(Page->pnlBack->height(), Intake().TableHeight(), 60,
                                                      Cover().GetTableHeight());
  EXPECT_EQ(Intake().TableHeight(), 100);
  EXPECT_EQ(Intake().geometry(), QRect(0, layout.IntakeTop, Page->pnlBack->width(), layout.IntakeHeight));
  EXPECT_EQ(Prod().geometry(), QRect(0, layout.ProdTop, Page->pnlBack->width(), layout.ProdHeight));
  EXPECT_EQ(Cover().geometry(), QRect(0, layout.CoverTop, Page->pnlBack->width(), layout.CoverHeight));

  // August expanded from the intake table's header, folded back from the live-weight table's.
  const int columns = Cover().GetReport().GetColCount();
  // The expanded state belongs to the scene's calendar, which the three parts share, so a click in
  // one table widens all of them. August is column 5 here and column 3 in the live-weight table,
  // which has two columns fewer.
  Click(*Intake().QuorReport, 5, 0, [this](TReportCellID& ACell) { Intake().TableClick(ACell); });
  EXPECT_TRUE(S.Cal().GetExpanded(202508));
  // An expanded month adds two columns: this table has 18 now and 16 once August is folded again.
  // The cover table is compared with its own earlier count in the same way.
  EXPECT_EQ(Intake().QuorReport->GetGroups(0).Total().ColCount(), 18);
  EXPECT_EQ(Prod().QuorReport->GetGroups(0).Total().ColCount(), 16);
  EXPECT_EQ(Cover().GetReport().GetColCount(), columns + 2);
  GrabWidget(*Page, 1000, 900, "performance_expanded");
  Click(*Prod().QuorReport, 3, 0, [this](TReportCellID& ACell) { Prod().TableClick(ACell); });
  EXPECT_FALSE(S.Cal().GetExpanded(202508));
  EXPECT_EQ(Intake().QuorReport->GetGroups(0).Total().ColCount(), 16);
  EXPECT_EQ(Cover().GetReport().GetColCount(), columns);

  Page->SetLocked(true);
  EXPECT_TRUE(Intake().GetLocked() && Prod().GetLocked() && Cover().GetLocked());
}

TEST_F(FramePerformanceTest, TheIntakePartsOptionsSettingsAndFirstPaint) {
  EXPECT_TRUE(Intake().GetFirstTime());
  Page->SetSelObject(&S.Ewes());
  // The plot is grabbed alone and once. Show grabs the page twice and would already be past the
  // first paint that is checked here.
  Intake().pltIntake->resize(600, 200);
  const QImage first = Intake().pltIntake->grab().toImage();
  EXPECT_FALSE(Intake().GetFirstTime());
  int green = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x) green += IsPastureGreen(PixelAt(first, x, y)) ? 1 : 0;
  EXPECT_EQ(green, 0) << "the first paint draws nothing";
  const QImage image = Show("performance_intake");
  // The same colour that was absent from the first paint must now fill more than 100 pixels, which
  // shows that the later paints do draw.
  EXPECT_GT(CountIn(image, *Intake().pltIntake, IsPastureGreen), 100) << "the pasture band";

  EXPECT_FLOAT_EQ(Intake().pltIntake->Plot().AxisLeft().GetMaxValue(), 5);
  EXPECT_EQ(Intake().pltIntake->Plot().AxisLeft().GetCaption1(), "kg DM/h/d");
  EXPECT_EQ(Intake().pltIntake->Plot().AxisLeft().GetCaption2(), "Offered");
  EXPECT_EQ(Intake().btnUnits->GetCaption(), "DM");
  // Index 1 stands for ME in the units and for Eaten in the view. With both chosen, the axis
  // maximum goes from 5 to 50 and both captions change.
  Intake().itmUnitsClick(1);
  Intake().itmUtilClick(1);
  EXPECT_FLOAT_EQ(Intake().pltIntake->Plot().AxisLeft().GetMaxValue(), 50);
  EXPECT_EQ(Intake().pltIntake->Plot().AxisLeft().GetCaption1(), "MJ ME/hd/d");
  EXPECT_EQ(Intake().pltIntake->Plot().AxisLeft().GetCaption2(), "Eaten");
  EXPECT_EQ(Intake().btnUnits->GetCaption(), "ME");
  EXPECT_EQ(Intake().btnUtil->GetCaption(), "Eaten");
  // The popup handler is called directly, without opening a menu, and the check marks are read
  // after it has run.
  Intake().mnuUnitsPopup();
  EXPECT_TRUE(Intake().itmME->isChecked());
  EXPECT_FALSE(Intake().itmDM->isChecked());
  Intake().btnShedClick();
  EXPECT_EQ(Intake().GetLocation(), 1);
  EXPECT_TRUE(Intake().btnShed->GetDown());
  EXPECT_FALSE(Intake().btnField->GetDown());

  // The measure and view outlive the page; the location does not.
  Page.reset();
  // The old page is gone by now, so these are the values it left in the store, and the page built
  // next is expected to open with them.
  EXPECT_EQ(GetPersist().GetAsInt("IntakeUnit"), 1);
  EXPECT_EQ(GetPersist().GetAsInt("IntakeUtil"), 1);
  Page = std::make_unique<TFramePerformance>();
  EXPECT_EQ(Intake().GetUnit(), 1);
  EXPECT_EQ(Intake().GetUtil(), 1);
  EXPECT_EQ(Intake().GetLocation(), 0);
}

TEST_F(FramePerformanceTest, MovingTheSelectionRebuildsTheRowsWithoutThePlot) {
  // The mob is fed bales before the page is shown, so that a purchase row exists for the selection
  // to reveal.
  S.Feed(S.Ewes(), "Silage Bales");
  Show("performance_selection");
  ASSERT_EQ(Intake().Table().GetRowType(4), irtNull1);
  // Taken after Show, whose own grabs paint the plot, so that a later difference could come only
  // from the click.
  const int repaints = Intake().GetPlotRepaints();
  Click(*Intake().QuorReport, 6, 2, [this](TReportCellID& ACell) { Intake().TableEnterCell(ACell); });
  // Row 4 changes its type because row 2 became the selected one: the table's rows depend on the
  // selection.
  EXPECT_EQ(Intake().GetLastSelRow(), 2);
  EXPECT_EQ(Intake().Table().GetRowType(4), irtPurchase);
  // Compared before the next grab, since a grab paints the page itself and could raise the count.
  EXPECT_EQ(Intake().GetPlotRepaints(), repaints);
  GrabWidget(*Page, 1000, 900, "performance_baleage_selected");
}

TEST_F(FramePerformanceTest, DraggingTheMayHandleIsOneUndoEntry) {
  Show("performance_drag");
  const TDragHandle* may = HandleOf(202605);
  ASSERT_NE(may, nullptr);
  EXPECT_EQ(may->Tag1, 1);
  EXPECT_EQ(Prod().pltLwt->Handles().Count(), 12) << "the display starts at the run's start";
  // The positions are copied out of the handle now, because the drag below moves the handle.
  const QPoint from(may->X, may->Y);
  // Thirty pixels up the screen means a higher live weight, as pixel rows grow downwards.
  const QPoint to(may->X, may->Y - 30);
  S.Clock.AdvanceSeconds(10);
  const int entries = S.Env.UndoLog().GetCount();
  PerfMouse(*Prod().pltLwt, QEvent::MouseButtonPress, from);
  // Two moves are sent within one press, so the check for a single undo entry also shows that the
  // moves do not write entries of their own.
  PerfMouse(*Prod().pltLwt, QEvent::MouseMove, from + QPoint(0, -5));
  PerfMouse(*Prod().pltLwt, QEvent::MouseMove, to);
  // These checks must stand between the last move and the release: the farm's notices are
  // suspended and the cursor is busy for the length of the drag, and the release ends both.
  EXPECT_TRUE(Prod().GetDragging());
  EXPECT_TRUE(S.Farm.GetSuspended());
  EXPECT_EQ(S.Busy.Depth, 1);
  PerfMouse(*Prod().pltLwt, QEvent::MouseButtonRelease, to);
  EXPECT_FALSE(Prod().GetDragging());
  EXPECT_FALSE(S.Farm.GetSuspended());
  EXPECT_EQ(S.Busy.Depth, 0);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(S.LastUndo(), "Edit|Live Weight Plot|Ewes");
  // Dragging a month's handle also fixes its starting weight, which the click further down undoes.
  EXPECT_TRUE(S.Ewes().GetFixedStartLwt(202605));
  GrabWidget(*Page, 1000, 900, "performance_dragged");

  // A click without a drag frees the month again, with no entry.
  const TDragHandle* clicked = HandleOf(202605);
  // The handle is looked up again because the drag has moved it, and the press must land on its
  // new position.
  ASSERT_NE(clicked, nullptr);
  const QPoint at(clicked->X, clicked->Y);
  PerfMouse(*Prod().pltLwt, QEvent::MouseButtonPress, at);
  PerfMouse(*Prod().pltLwt, QEvent::MouseButtonRelease, at);
  EXPECT_FALSE(S.Ewes().GetFixedStartLwt(202605));
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);

  // A cancel gives the notices back; a drag relayed from the intake plot writes nothing.
  Prod().DragStart(Prod().pltLwt);
  EXPECT_TRUE(S.Farm.GetSuspended());
  Prod().DragCancel(Prod().pltLwt);
  EXPECT_FALSE(S.Farm.GetSuspended());
  EXPECT_EQ(S.Busy.Depth, 0);
  const int before = S.Env.UndoLog().GetCount();
  // The whole start, move and end sequence runs on the intake plot, the live-weight plot's
  // partner. The live-weight part must not count this as a drag of its own.
  Intake().pltIntake->DoDragStart(true);
  Intake().pltIntake->DoDragMove(true);
  Intake().pltIntake->DoDragEnd(true);
  EXPECT_FALSE(Prod().GetDragging());
  EXPECT_EQ(S.Env.UndoLog().GetCount(), before);

  // Another mob clears the anchors; so does coming back.
  S.Ewes().SetFixedStartLwt(202605, true);
  Page->SetSelObject(&S.Mob("Hoggets"));
  Page->SetSelObject(&S.Ewes());
  EXPECT_FALSE(S.Ewes().GetFixedStartLwt(202605));

  // A page freed during a drag gives the notices and the cursor back.
  Prod().DragStart(Prod().pltLwt);
  EXPECT_EQ(S.Busy.Depth, 1);
  Page.reset();
  EXPECT_EQ(S.Busy.Depth, 0);
  EXPECT_FALSE(S.Farm.GetSuspended());
}

TEST_F(FramePerformanceTest, TheFirstMonthHasAHandleOnlyFromTheRunsStart) {
  // The display now begins at August 2025, later than the run. The first month shown then has no
  // handle, and the handles begin with September.
  S.Cal().GetDisplay().SetStart1Code(202508);
  Show("performance_later_display");
  EXPECT_FALSE(Prod().GetCanEditInitial());
  EXPECT_EQ(HandleOf(202508), nullptr);
  EXPECT_NE(HandleOf(202509), nullptr);
}

TEST_F(FramePerformanceTest, TheOutputsReachTheirParts) {
  Show("performance_outputs");
  // The three menus share one order of parts, so the same captions serve for export, text and
  // image.
  for (QMenu* menu : {Page->mnuExportParts, Page->mnuCopyTextParts, Page->mnuCopyImageParts}) {
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Feed Offered");
  }
  EXPECT_EQ(Page->itmExport11a->menu(), Page->mnuExportParts);
  EXPECT_NE(Page->actCopyText->menu(), nullptr);
  PerfItem(*Page->mnuCopyTextParts, "Feed Offered")->trigger();
  EXPECT_NE(Clipboard.GetText().find("Total"), std::string::npos);
  PerfItem(*Page->mnuCopyTextParts, "Production")->trigger();
  EXPECT_NE(Clipboard.GetText().find("Lwt (kg)"), std::string::npos);
  PerfItem(*Page->mnuCopyTextParts, "Cover")->trigger();
  // The clipboard still held the Production text before this copy. The missing "Lwt (kg)"
  // therefore shows that the text was replaced, and the next check that it was not just emptied.
  EXPECT_EQ(Clipboard.GetText().find("Lwt (kg)"), std::string::npos);
  EXPECT_FALSE(Clipboard.GetText().empty());

  // "Production" of the export writes the live-weight part's table.
  TFakeFileDialogs dialogs;
  const std::string file = S.Env.Root() + "/production.csv";
  // The answer has to be in place before the item is triggered, because the export asks for its
  // file name while it runs.
  dialogs.AnswerSave(file);
  PerfItem(*Page->mnuExportParts, "Production")->trigger();
  std::ifstream written(file);
  const std::string csv((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_NE(csv.find("Lwt (kg)"), std::string::npos);
  // "Total" marked the feed table's text above, so its absence shows that only the chosen part was
  // written.
  EXPECT_EQ(csv.find("Total"), std::string::npos);

  // The queue is reached through a global function and may already hold items, so the checks
  // compare against this count and not against zero.
  const int queued = printing::GetPrintInfo().Items().Count();
  Page->AddToPrintQueue(true);
  EXPECT_EQ(printing::GetPrintInfo().Items().Count(), queued);
  // A part queues its own picture, the left axis back at its size afterwards.
  const int size = Prod().pltLwt->Plot().AxisLeft().GetLabelFont().Size;
  Prod().AddToPrintQueue(true);
  EXPECT_EQ(printing::GetPrintInfo().Items().Count(), queued + 1);
  EXPECT_EQ(Prod().pltLwt->Plot().AxisLeft().GetLabelFont().Size, size);
}

// The grabs: the conceptus red only for a mob that can be mated, the weighing's yellow marker, and the dashed name
// line at March 2026 in both plots.
TEST_F(FramePerformanceTest, TheGrabShowsBandsMarkersAndNameLines) {
  QImage image = Show("performance_ewes");
  EXPECT_GT(CountIn(image, *Prod().pltLwt, IsRed), 0) << "the ewes can be mated";
  EXPECT_GT(CountIn(image, *Prod().pltLwt, IsYellow), 0) << "the March weighing";
  // Position 8 is March 2026, counted in months from July 2025 at 0. Other dark pixels may cross
  // that column, so it is counted before the renaming as a baseline.
  const int plainProd = DarkColumn(image, *Prod().pltLwt, 8);
  const int plainIntake = DarkColumn(image, *Intake().pltIntake, 8);

  TMob& ewes = S.Ewes();
  ewes.GetNames().SetByCode(202603, "Old Ewes");
  image = Show("performance_renamed", &ewes);
  // More than ten further dark pixels are asked for, enough for a dashed line down the column but
  // too many for small differences between two paints.
  EXPECT_GT(DarkColumn(image, *Prod().pltLwt, 8), plainProd + 10);
  EXPECT_GT(DarkColumn(image, *Intake().pltIntake, 8), plainIntake + 10);

  image = Show("performance_steers", &S.Mob("R2 Steers"));
  EXPECT_EQ(CountIn(image, *Prod().pltLwt, IsRed), 0) << "steers are never mated";
}

}  // namespace
