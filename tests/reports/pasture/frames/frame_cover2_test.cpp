// The pasture cover part in the window: its title and rows, the month header glyphs and clicks, the smoothing and
// show/hide settings, "Target Range..." opening the target editor in the host dialog, the plot's and table's colours
// in grabs, and the left axis's fonts around printing.
#include "reports/pasture/frames/frame_cover2.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <memory>
#include <string>

#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_id.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/pages/page_cells.h"
#include "frames/printing/print_info.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/model_iterations.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "reports/pasture/cover_scene.h"
#include "reports/pasture/frames/frame_target_cover2.h"
#include "reports/pasture/frames/frm_host_form.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

const QColor kCoverLine(46, 139, 87);
const QColor kTargetBand(197, 215, 185);
const QColor kRed(255, 0, 0);
const QColor kHeaderGrey(224, 224, 224);


QAction* Item(QMenu& AMenu, const std::string& ACaption) {
  for (QAction* action : AMenu.actions())
    if (action->text().toStdString() == ACaption) return action;
  ADD_FAILURE() << "no item " << ACaption;
  return nullptr;
}

class FrameCover2Test : public ::testing::Test {
protected:
  TQuorReport& Grid(TFrameCover2& AFrame) { return *AFrame.QuorReport; }
  std::string Text(TFrameCover2& AFrame, int ACol, int ARow) {
    return Ask(Grid(AFrame), 0, btTotal, ACol, ARow)->Text();
  }
  void ClickHeader(TFrameCover2& AFrame, int ACol) {
    TReportCellID cell(&Grid(AFrame));
    cell.SetBandType(btTotal);
    cell.SetGroup(0);
    cell.SetCol(ACol);
    cell.SetRow(0);
    AFrame.TableClick(cell);
  }
  // Where a cell of the grid lies in a grab of the frame.
  static QRect CellInGrab(TFrameCover2& AFrame, TBandType ABand, int ACol, int ARow) {
    const TRect rect = AFrame.QuorReport->GetBand(0, ABand)->GetCellRect(ACol, ARow, true);
    const QPoint topLeft = AFrame.QuorReport->PaintPanel().mapTo(&AFrame, QPoint(rect.Left, rect.Top));
    return QRect(topLeft.x(), topLeft.y(), rect.Width(), rect.Height());
  }
  // The plot area in a grab of the frame.
  static QRect PlotArea(TFrameCover2& AFrame) {
    const TRect plot = AFrame.pltCover->Plot().PlotRect();
    const QPoint topLeft = AFrame.QuorReport->PaintPanel().mapTo(&AFrame, QPoint(plot.Left, plot.Top));
    return QRect(topLeft.x(), topLeft.y(), plot.Width(), plot.Height());
  }

  TCoverScene S;
};

TEST_F(FrameCover2Test, RowsTitleAndTheGrowthRow) {
  TFrameCover2 frame;
  EXPECT_EQ(frame.Title().GetPageName(), "Pasture Cover");
  EXPECT_EQ(frame.Title().GetHelpPage(), "cover");
  EXPECT_EQ(frame.Title().UID, 398);
  EXPECT_TRUE(frame.GetEditable());
  frame.SetSelObject(&S.Farm);
  EXPECT_EQ(Grid(frame).GetGroups(0).Total().RowCount(), 4);
  EXPECT_EQ(Grid(frame).GetGroups(0).Total().ColCount(), 14);
  EXPECT_EQ(Text(frame, 0, 0), "(kgDM/ha)");
  EXPECT_EQ(Text(frame, 1, 0), "Start");
  EXPECT_EQ(Text(frame, 2, 0), "J");
  EXPECT_EQ(Text(frame, 0, 1), "Forecast/Actual");
  EXPECT_EQ(Text(frame, 0, 2), "Minimum");
  EXPECT_EQ(Text(frame, 0, 3), "Potential Growth (kgDM/ha/d)");
  EXPECT_EQ(Ask(Grid(frame), 0, btTotal, 0, 3)->ColSpan(), 2);
  const std::string growth = Text(frame, 7, 3);  // December
  ASSERT_NE(growth.find('.'), std::string::npos);
  EXPECT_EQ(growth.size() - growth.find('.'), 2u);
  EXPECT_TRUE(frame.btnTargets->isVisibleTo(&frame));

  // Covers: editable and white, past months in the actual-data colour; zeros blank.
  std::unique_ptr<TReportCell> july = Ask(Grid(frame), 0, btTotal, 2, 1);
  EXPECT_EQ(july->State(), csEditable);
  EXPECT_EQ(july->Color(), 0xFFFFFFu);
  EXPECT_EQ(july->TextColor(), 0xFF4040u);
  EXPECT_EQ(Ask(Grid(frame), 0, btTotal, 10, 1)->TextColor(), 0u);  // March: future
  EXPECT_NE(Ask(Grid(frame), 0, btTotal, 2, 2)->State(), csEditable);
  EXPECT_TRUE(Ask(Grid(frame), 0, btTotal, 2, 1)->BlankZero());
  frame.SetLocked(true);
  frame.Refresh();
  EXPECT_NE(Ask(Grid(frame), 0, btTotal, 2, 1)->State(), csEditable);

  TFrameCover2b part;
  part.SetSelObject(S.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0));
  EXPECT_FALSE(part.GetShowPGR());
  EXPECT_EQ(Grid(part).GetGroups(0).Total().RowCount(), 3);
  EXPECT_FALSE(part.btnTargets->isVisibleTo(&part));
}

// The diagnostic label shows the iteration count of the last pasture model run, and only with the feature on.
TEST_F(FrameCover2Test, TheIterationsLabelFollowsTheDiagnosticFeature) {
  TFrameCover2 frame;
  frame.SetSelObject(&S.Farm);
  EXPECT_FALSE(frame.lblIterations->isVisibleTo(&frame));
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  frame.Refresh();
  EXPECT_TRUE(frame.lblIterations->isVisibleTo(&frame));
  EXPECT_GT(ModelIterations(), 0) << "the part's refresh ran the model";
  EXPECT_EQ(frame.lblIterations->text().toStdString(), std::to_string(ModelIterations()) + " iterations");
  SetModelIterations(17);
  frame.Refresh();
  EXPECT_EQ(frame.lblIterations->text().toStdString(), "17 iterations");
  const QImage grab = GrabWidget(frame, 1000, 560, "cover_part_iterations");
  const QRect label(frame.lblIterations->mapTo(&frame, QPoint(0, 0)), frame.lblIterations->size());
  int fuchsia = 0;
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x) {
      const QColor c = PixelAt(grab, x, y);
      if (c.red() > c.green() + 80 && c.blue() > c.green() + 80) ++fuchsia;
    }
  EXPECT_GT(fuchsia, 20) << "the caption in fuchsia";
  EXPECT_GT(label.left(), frame.btnTargets->mapTo(&frame, QPoint(frame.btnTargets->width(), 0)).x())
      << "right of the tool bar's buttons";
  S.Env.Set().GetFeatures().Diagnostic().SetActive(false);
  frame.Refresh();
  EXPECT_FALSE(frame.lblIterations->isVisibleTo(&frame));
}

// A click on a month initial toggles the month in the calendar: three ten-day columns under one spanning header
// with glyph 2, and one column with glyph 3 again; the glyph sits 16 pixels from the cell's right edge.
TEST_F(FrameCover2Test, AMonthHeaderClickExpandsTheMonth) {
  TFrameCover2 frame;
  frame.SetSelObject(&S.Farm);
  int told = 0;
  frame.OnMonthsChange = [&told] { ++told; };
  const QImage collapsed = GrabWidget(frame, 1000, 560, "cover_part_collapsed");
  const QRect feb = CellInGrab(frame, btTotal, 9, 0);
  const QRect glyph(feb.right() - 15, feb.top() + 1, 16, feb.height() - 2);
  EXPECT_GT(CountOtherPixels(collapsed, glyph, kHeaderGrey), 20);

  ClickHeader(frame, 9);
  EXPECT_TRUE(S.Cal().GetExpanded(202602));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Grid(frame).GetGroups(0).Total().ColCount(), 16);
  EXPECT_EQ(Ask(Grid(frame), 0, btTotal, 9, 0)->ColSpan(), 3);
  EXPECT_NEAR(frame.GetReport().GetPlotWidth(), 13.1f, 1e-4);  // the time axis's width in month units
  const QImage expanded = GrabWidget(frame, 1000, 560, "cover_part_expanded");
  EXPECT_NEAR(frame.pltCover->Plot().AxisBottom().GetMaxValue(), 13.1f, 1e-4);
  const QRect spanned = CellInGrab(frame, btTotal, 9, 0);
  EXPECT_GT(spanned.width(), 2 * feb.width());
  const QRect glyph2(spanned.right() - 15, spanned.top() + 1, 16, spanned.height() - 2);
  EXPECT_GT(CountOtherPixels(expanded, glyph2, kHeaderGrey), 20);
  EXPECT_NE(expanded.copy(glyph2), collapsed.copy(glyph));

  ClickHeader(frame, 1);   // not a month
  ClickHeader(frame, 40);  // beyond the months
  EXPECT_EQ(told, 1);
  ClickHeader(frame, 9);
  EXPECT_FALSE(S.Cal().GetExpanded(202602));
  EXPECT_EQ(Grid(frame).GetGroups(0).Total().ColCount(), 14);
}

// The smoothing choice is stored as "smoothmincov" and a new part reads it; the show/hide switches are saved only
// while active.
TEST_F(FrameCover2Test, SmoothingAndShowHideAreKeptInTheSettings) {
  {
    TFrameCover2 frame;
    frame.SetSelObject(&S.Farm);
    EXPECT_TRUE(frame.itmDaily->isChecked());
    frame.itmSmoothClick(*Item(*frame.mnuSmooth, "10-Daily"));
    EXPECT_EQ(GetPersist().GetAsInt("smoothmincov"), 1);
    EXPECT_EQ(frame.GetReport().FSmooth, siTenDaily);
    frame.itmShowPlotClick();  // inactive switches: nothing saved
  }
  EXPECT_FALSE(GetPersist().GetAsBool("coverhideplot"));
  {
    TFrameCover2 frame;
    EXPECT_EQ(frame.GetReport().FSmooth, siTenDaily);
    EXPECT_TRUE(frame.itmTenDaily->isChecked());
    EXPECT_FALSE(frame.itmDaily->isChecked());
    frame.itmSmoothClick(*Item(*frame.mnuSmooth, "Hide"));
    EXPECT_EQ(GetPersist().GetAsInt("smoothmincov"), 3);
    frame.Show().SetActive(true);
    frame.SetSelObject(&S.Farm);
    EXPECT_TRUE(frame.pnlShow->isVisibleTo(&frame));
    int told = 0;
    frame.OnShowChange = [&told] { ++told; };
    frame.itmShowTableClick();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Grid(frame).GetGroups(0).Total().RowCount(), 0);
    EXPECT_EQ(Grid(frame).GetGroups(0).Data().RowCount(), 1);
    frame.itmHideAllClick();
    EXPECT_FALSE(Grid(frame).isVisibleTo(&frame));
    EXPECT_TRUE(frame.itmShowAll->isVisible());
    frame.itmShowPlotClick();
    EXPECT_EQ(Grid(frame).GetGroups(0).Data().RowCount(), 1);
  }
  EXPECT_FALSE(GetPersist().GetAsBool("coverhideplot"));
  EXPECT_TRUE(GetPersist().GetAsBool("coverhidetable"));
}

// "Target Range..." records one undo entry for the farm, snapshots the set of open farms and opens the editor on the
// part's farm in the host dialog, with only "OK" 120 pixels from the right edge.
TEST_F(FrameCover2Test, TargetRangeOpensTheEditorInTheHostDialog) {
  TFakeDialogRunner runner;
  TFrameCover2 frame;
  frame.SetSelObject(&S.Farm);
  const int entries = S.Env.UndoLog().GetCount();
  bool checked = false;
  runner.OnShow("TfrmHostForm", [&] {
    TfrmHostForm* form = nullptr;
    for (QDialog* dialog : frame.findChildren<QDialog*>())
      if (auto* host = dynamic_cast<TfrmHostForm*>(dialog)) form = host;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->width(), 965);
    EXPECT_EQ(form->height(), 520);
    EXPECT_FALSE(form->GetAllowCancel());
    EXPECT_FALSE(form->btnCancel->isVisibleTo(form));
    EXPECT_EQ(form->btnOK->x(), 965 - 120);
    TFrameTargetCover2* editor = nullptr;
    for (QWidget* child : form->findChildren<QWidget*>())
      if (auto* page = dynamic_cast<TFrameTargetCover2*>(child)) editor = page;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTable().FPlan, S.Farm.GetPlan());
    EXPECT_FALSE(editor->pnlHeader->isVisibleTo(editor));
    EXPECT_EQ(form->windowTitle().toStdString(), editor->GetDisplayCaption());
    checked = true;
  });
  runner.Answer("TfrmHostForm", TModalResult::mrOK);
  frame.btnTargets->Click();
  EXPECT_TRUE(checked);
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmHostForm"});
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(S.LastUndo(), "Edit Target Covers|Kowhai Downs|");
}

TEST_F(FrameCover2Test, TheHostDialogPlacesItsButtonsAndCloseGlyph) {
  TTovrelPalette palette;
  TfrmHostForm form(nullptr, palette);
  form.resize(965, 520);
  form.SetAllowCancel(true);
  form.PlaceButtons();
  EXPECT_TRUE(form.btnCancel->isVisibleTo(&form));
  EXPECT_EQ(form.btnOK->x(), 965 - 220);
  EXPECT_EQ(form.btnCancel->x(), 965 - 120);
  EXPECT_EQ(form.btnOK->width(), 80);
  EXPECT_EQ(form.btnOK->height(), 25);
  EXPECT_EQ(form.pnlBottom->height(), 40);
  EXPECT_EQ(!form.imgClose->isHidden(), palette.Header().Text() == 0xFFFFFF);
  EXPECT_NE(form.imgClose->isHidden(), form.imgClose1->isHidden());
  form.btnOKClick();
  EXPECT_TRUE(form.GetOK());
  form.btnCancelClick();
  EXPECT_FALSE(form.GetOK());

  palette.Header().SetText(0xFFFFFF);
  TfrmHostForm dark(nullptr, palette);
  EXPECT_FALSE(dark.imgClose->isHidden());
  EXPECT_TRUE(dark.imgClose1->isHidden());
  palette.Header().SetText(0x000000);
  TfrmHostForm light(nullptr, palette);
  EXPECT_TRUE(light.imgClose->isHidden());
  EXPECT_FALSE(light.imgClose1->isHidden());
}

// The grab: the cover line in cover green, the target band pale green, past covers in the actual-data colour; the
// left axis tops at max(2000, MaxCover1).
TEST_F(FrameCover2Test, ThePlotAndTableShowTheirColours) {
  TFrameCover2 frame;
  frame.SetSelObject(&S.Farm);
  const QImage image = GrabWidget(frame, 1000, 560, "cover_part_farm");
  const QRect area = PlotArea(frame);
  ASSERT_GT(area.width(), 300);
  EXPECT_FLOAT_EQ(frame.pltCover->Plot().AxisLeft().GetMaxValue(), frame.GetReport().GetAxisMax());
  EXPECT_GT(CountPixels(image, area, kCoverLine), 50);
  EXPECT_GT(CountPixels(image, area, kTargetBand), 500);
  EXPECT_EQ(CountPixels(image, area, kRed), 0);
  const QRect first = CellInGrab(frame, btData, 0, 0);
  EXPECT_GE(area.left(), first.left() + first.width() / 5 - 3);  // the plot starts at the first month column
  const QRect july = CellInGrab(frame, btTotal, 2, 1);
  EXPECT_GT(CountActualTextPixels(image, july), 3);
  const QRect march = CellInGrab(frame, btTotal, 10, 1);
  EXPECT_EQ(CountActualTextPixels(image, march), 0);
  EXPECT_GT(CountDarkPixels(image, march, 60), 3);
}

TEST_F(FrameCover2Test, AStarvedFarmDrawsItsMinimumRed) {
  S.Farm.GetPlan()->GetPastoralBlocks().SetInitialCover(400);
  TFrameCover2 frame;
  frame.SetSelObject(&S.Farm);
  const QImage image = GrabWidget(frame, 1000, 560, "cover_part_starved");
  EXPECT_GT(CountPixels(image, PlotArea(frame), kRed), 10);
  bool redCell = false;
  for (int col = 1; col <= frame.GetReport().FMaxCol; ++col)
    redCell = redCell || Ask(Grid(frame), 0, btTotal, col, 2)->TextColor() == 0x0000FFu;
  EXPECT_TRUE(redCell);
}

// Printing sets the left axis's fonts to 7 points and gives the screen its 8 points back.
TEST_F(FrameCover2Test, PrintingUsesSevenPointAxisFonts) {
  printing::GetPrintInfo().Items().Clear();
  TFrameCover2 frame;
  frame.SetSelObject(&S.Farm);
  int printedSize = 0;
  frame.pltCover->OnDrawlabels = [&frame, &printedSize](const void*, TQtCanvas&, const TRect&) {
    if (frame.pltCover->Plot().GetPrinting()) printedSize = frame.pltCover->Plot().AxisLeft().GetLabelFont().Size;
  };
  frame.AddToPrintQueue(true);
  EXPECT_EQ(printing::GetPrintInfo().Items().Count(), 1);
  EXPECT_EQ(printedSize, 7);
  const TPlotAxis& left = frame.pltCover->Plot().AxisLeft();
  EXPECT_EQ(left.GetLabelFont().Size, 8);
  EXPECT_EQ(left.GetCaption1Font().Size, 8);
  EXPECT_EQ(left.GetCaption2Font().Size, 8);
  printing::GetPrintInfo().Items().Clear();
}

}  // namespace
