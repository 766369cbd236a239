// The paddock cover window of an occasion: its table's rows, totals, warning, sorting and edits, the clear and the
// unit switch, the feed wedge (drawn at the window's size) and OK and Cancel after an import.
#include "frames/covers/frm_cover_calc2.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "controls/plot/plot_panel.h"
#include "cover_frames_scene.h"
#include "frames/covers/frame_cover_day.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_message_prompt.h"
#include "support/qt/widget_grab.h"

using cover_farm::Day;

namespace {

// Cells are read and typed through a report cell made for the table's report and placed by band,
// column and row, so these tests need no painting or mouse events.
class CoverCalc2Test : public ::testing::Test {
protected:
  static void Place(TReportCell& ACell, TBandType ABand, int ACol, int ARow) {
    ACell.SetBandType(ABand);
    ACell.SetCol(ACol);
    ACell.SetRow(ARow);
  }
  // A fresh cell is filled by the table's own GetCell on each call, so the text shows the table's
  // present state and not what was last drawn.
  static std::string Cell(TFrameCoverDay& ATable, TBandType ABand, int ACol, int ARow) {
    TReportCell cell(ATable.QuorReport);
    Place(cell, ABand, ACol, ARow);
    ATable.GetCell(cell);
    return cell.Text();
  }
  // Hands the text to the handler that runs after an edit. ARow is a row as now sorted, so the
  // same number can mean another paddock after a header click.
  static void Type(TFrameCoverDay& ATable, int ACol, int ARow, const std::string& AText) {
    TReportCell cell(ATable.QuorReport);
    Place(cell, btData, ACol, ARow);
    cell.SetText(AText);
    ATable.DataAfterEdit(cell);
  }
  static std::vector<std::string> Column(TFrameCoverDay& ATable, int ACol) {
    std::vector<std::string> texts;
    for (int r = 0; r < ATable.Paddocks().GetCount(); ++r) texts.push_back(Cell(ATable, btData, ACol, r));
    return texts;
  }
  // Matches the whole caption, so other warnings on the panel don't count.
  static bool Warns(TFrameCoverDay& ATable) {
    for (int i = 0; i < ATable.PanelWarning().Count(); ++i)
      if (ATable.PanelWarning().GetWarning(i).Caption == "Less than 25% of paddocks have a recorded cover") return true;
    return false;
  }
  TCoverPoint& FarmOccasion() { return cover_farm::FarmOccasion(S.Farm); }

  TCoverFramesScene S;
  TFakeDialogRunner Runner;
  TFakeMessagePrompt Prompt;
};

TEST_F(CoverCalc2Test, TheTableTotalsWarnsSortsAndKeepsItsRowsWhenEdited) {
  const int day = Day(2026, 3, 15);
  // Two paddocks of 4 ha are added to the plan itself. With the farm's six they make the eight
  // rows, and their 8 ha are part of the 108.0 total.
  for (const char* name : {"Spare 1", "Spare 2"}) {
    TPaddock& paddock = *S.Plan().GetPaddocks2().AddPaddock();
    paddock.SetName(name);
    paddock.SetArea(4);
  }
  // One paddock measured of eight is 12.5%, under the warning's 25%. The two covers added further
  // down make it three of eight, 37.5%, and the warning goes.
  cover_farm::Paddock(S.Farm, 0, 0).GetCovers().SetMassOn(day, 2100);
  TfrmCoverCalc2 window;
  window.SetFarmLevel(true);
  window.SetEvent(&FarmOccasion());
  window.FormShow();
  EXPECT_EQ(window.windowTitle().toStdString(), "Cover Measurements 15 Mar 26");
  TFrameCoverDay& table = window.Table();
  EXPECT_EQ(table.Title().GetPageName(), "Pasture Covers");
  EXPECT_EQ(table.Title().GetHelpPage(), "coverday");
  EXPECT_EQ(table.Title().UID, 399);
  ASSERT_EQ(table.Paddocks().GetCount(), 8);
  // Walk order ascending at first; the plan's own paddocks have no block.
  EXPECT_EQ(Column(table, 1), (std::vector<std::string>{"Spare 1", "Spare 2", "North", "North", "River 3", "7 Acre",
                                                        "Hill", "Hill"}));
  EXPECT_EQ(Cell(table, btData, 0, 0), "<none>");
  EXPECT_EQ(Cell(table, btData, 2, 4), "12.00");
  EXPECT_EQ(Cell(table, btTotal, 0, 0), "Total (1 Paddock measured)");
  EXPECT_EQ(Cell(table, btTotal, 2, 0), "108.0");
  // With a single measured paddock the mean is that paddock's own cover, whatever its area.
  EXPECT_EQ(Cell(table, btTotal, 4, 0), "2100");
  EXPECT_TRUE(Warns(table));
  cover_farm::Paddock(S.Farm, 1, 0).GetCovers().SetMassOn(day, 1900);
  cover_farm::Paddock(S.Farm, 1, 1).GetCovers().SetMassOn(day, 2500);
  // The covers were set straight on the paddocks' logs, so the window is told to read them again
  // before its cells are checked.
  window.RefreshContent();
  EXPECT_EQ(Cell(table, btTotal, 0, 0), "Total (3 Paddocks measured)");
  EXPECT_FALSE(Warns(table));

  // "Walk" twice: descending.
  table.HeaderClick(3);
  table.HeaderClick(3);
  EXPECT_EQ(Column(table, 3).front(), "6");
  EXPECT_EQ(Column(table, 3).back(), "0");
  // By area, then a cover typed: every row stays where it was.
  table.HeaderClick(2);
  // The names are taken after the sort and before the edit, so comparing them again shows whether
  // typing a cover moved a row.
  const std::vector<std::string> names = Column(table, 1);
  Type(table, 4, 0, "3000");
  EXPECT_EQ(Column(table, 1), names);
  EXPECT_EQ(Cell(table, btData, 4, 0), "3000");
  // In cm: 12.5 typed stores 125 mm.
  table.itmShowHeightClick();
  EXPECT_TRUE(window.GetShowHeight());
  EXPECT_EQ(Cell(table, btColHeader, 4, 1), "cm");
  Type(table, 4, 1, "12.5");
  // The list's index follows the rows as sorted: log 1 has to be the paddock shown in row 1, or
  // the typed height went to the wrong one.
  TCoverLog& second = *table.Paddocks().GetLog(1);
  EXPECT_EQ(second.GetName(), names[1]);
  EXPECT_FLOAT_EQ(second.GetByDate(day)->GetSupplied(), 125);
  // A height typed by hand also sets how the cover was measured, so the method is checked along
  // with the value.
  EXPECT_EQ(second.GetByDate(day)->GetMethod(), cmGenericHeight);
  table.itmShowMassClick();
  EXPECT_FALSE(window.GetShowHeight());
  // An empty table: no total count.
  window.SetEvent(&cover_farm::BlockOccasion(S.Farm));
  window.SetFarmLevel(false);
  // At a cover of 0 no paddock of the block counts as measured, and the total's label loses its
  // bracketed count.
  cover_farm::Paddock(S.Farm, 1, 0).GetCovers().SetMassOn(Day(2026, 4, 20), 0);
  window.RefreshContent();
  EXPECT_EQ(Cell(table, btTotal, 0, 0), "Total");
}

TEST_F(CoverCalc2Test, ClearAsksAndClearsTheDaysCovers) {
  const int day = Day(2026, 3, 15);
  cover_farm::Paddock(S.Farm, 0, 1).GetCovers().SetMassOn(day, 2100);
  TfrmCoverCalc2 window;
  window.SetFarmLevel(true);
  window.SetEvent(&FarmOccasion());
  window.FormShow();
  // The answer is set before the click because the prompt is asked, and answered, inside the click
  // handler.
  Prompt.Answer(TPromptButton::No);
  window.Table().btnClearClick();
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text, "Delete covers for all paddocks on 15 Mar 26. Are you sure?");
  EXPECT_FLOAT_EQ(cover_farm::Paddock(S.Farm, 0, 1).GetCovers().GetMassOn(day), 2100);
  Prompt.Answer(TPromptButton::Yes);
  window.Table().btnClearClick();
  EXPECT_FLOAT_EQ(cover_farm::Paddock(S.Farm, 0, 1).GetCovers().GetMassOn(day), 0);
}

// The measured paddocks are 10 ha at 2000 and 15 ha at 2600. Their mean is weighted by area: (10 x
// 2000 + 15 x 2600) / 25 = 2360, where a plain mean would give 2300. The 5 ha paddock has no cover
// and takes no part.
TEST_F(CoverCalc2Test, TheWedgeStacksTheMeasuredPaddocksUnderTheirMean) {
  const int day = Day(2026, 4, 20);
  cover_farm::Paddock(S.Farm, 1, 1).SetArea(5);
  cover_farm::Paddock(S.Farm, 1, 2).SetArea(15);
  cover_farm::Paddock(S.Farm, 1, 0).GetCovers().SetMassOn(day, 2000);
  cover_farm::Paddock(S.Farm, 1, 2).GetCovers().SetMassOn(day, 2600);
  TfrmCoverCalc2 window;
  window.SetEvent(&cover_farm::BlockOccasion(S.Farm));
  window.FormShow();
  EXPECT_EQ(window.Panel3->text().toStdString(), "Mean Cover: 2360 kg DM/ha");
  TPlotFrame& plot = window.PlotPanel1->Plot();
  // The bottom axis ends at the measured area, 10 + 15 = 25 ha. The left one ends a tenth above
  // the highest cover: 2600 x 1.1 = 2860.
  EXPECT_FLOAT_EQ(plot.AxisBottom().GetMaxValue(), 25);
  EXPECT_NEAR(plot.AxisLeft().GetMaxValue(), 2860, 0.01);
  // Drawn before any position is asked for, as the axes turn values into pixels for the size the
  // window then has.
  const QImage image = GrabWidget(window, 900, 600, "cover_calc2_wedge");
  // Inside the first bar (0-10 ha, 2000) and above the second's top (2600) but below the axis's end.
  const QPoint origin = window.PlotPanel1->mapTo(&window, QPoint(0, 0));
  // An axis gives pixels within the plot panel; adding the panel's origin in the window turns them
  // into pixels of the image.
  const int x = origin.x() + plot.AxisBottom().Position(5);
  const int y = origin.y() + plot.AxisLeft().Position(1000);
  EXPECT_EQ(PixelAt(image, x, y), QColor(192, 220, 192));
  const int meanY = origin.y() + plot.AxisLeft().Position(2360);
  int red = 0;
  // Rounding may put the mean line a pixel away from the computed row, so three rows are searched
  // and one red pixel is enough.
  for (int dy = -1; dy <= 1; ++dy)
    if (PixelAt(image, x, meanY + dy) == QColor(255, 0, 0)) ++red;
  EXPECT_GE(red, 1);
  // 2750 lies between the second bar's top and the axis's end at 2860, and 20 ha lies within that
  // bar's span of 10 to 25, so the bar's colour must not be found there.
  const int aboveY = origin.y() + plot.AxisLeft().Position(2750);
  const int secondX = origin.x() + plot.AxisBottom().Position(20);
  EXPECT_NE(PixelAt(image, secondX, aboveY), QColor(192, 220, 192));
  // In cm the mean is a height.
  window.SetShowHeight(true);
  // Searching backwards from position 0 can match only at the start, so this checks the label's
  // beginning and leaves the height itself open.
  EXPECT_EQ(window.Panel3->text().toStdString().rfind("Mean Height: ", 0), 0u);
}

TEST_F(CoverCalc2Test, CancelUndoesAnImportAndOKKeepsIt) {
  const int day = Day(2026, 3, 15);
  TCoverDialogHooks hooks;
  // Stands in for the CSV import: it writes one cover and answers true, as an import that was
  // carried out. The day is captured by copy, so the hook keeps no reference to this test's
  // locals.
  hooks.ImportCSV = [day](TCoverPoint& AOccasion, QWidget*) {
    AOccasion.GetLog()->GetPaddocks().GetLog(0)->SetMassOn(day, 2222);
    return true;
  };
  SetCoverDialogHooks(hooks);
  // Read after both rounds, so this reference needs the log to outlive the undo that Cancel makes.
  TCoverLog& first = *FarmOccasion().GetLog()->GetPaddocks().GetLog(0);
  // Cancel goes first because it must bring the cover back to 0. After an OK the 2222 would
  // already be there when the window opened, and Cancel would rightly leave it.
  for (const TModalResult answer : {TModalResult::mrCancel, TModalResult::mrOK}) {
    // Undo goes back to a moment in time, so the clock is moved here and again before the import.
    // That keeps the earlier data, the window's start and the imported cover apart.
    S.Clock.AdvanceSeconds(10);
    TfrmCoverCalc2 window;
    window.SetFarmLevel(true);
    window.SetEvent(&FarmOccasion());
    Runner.Answer("TfrmCoverCalc2", answer);
    // Runs while Execute shows the window, which is the only time the import can be clicked
    // between its start and the answer.
    Runner.OnShow("TfrmCoverCalc2", [&] {
      S.Clock.AdvanceSeconds(5);
      window.Table().itmCSVImportClick();
      EXPECT_EQ(window.Panel3->text().toStdString().find("Mean Cover: 2222"), 0u);
    });
    window.Execute();
    EXPECT_FLOAT_EQ(first.GetMassOn(day), answer == TModalResult::mrOK ? 2222 : 0);
  }
}

}  // namespace

// The recording list is printed from the menu the table's Print button drops down (the one with "Edit Page Title..."),
// enabled once the occasion has paddocks.
TEST_F(CoverCalc2Test, ThePrintButtonsMenuOffersTheRecordingList) {
  TfrmCoverCalc2 window;
  window.SetFarmLevel(true);
  window.SetEvent(&FarmOccasion());
  window.FormShow();
  QAction* recordingList = nullptr;
  for (QMenu* menu : window.Table().findChildren<QMenu*>()) {
    bool hasTitle = false;
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == "Edit Page Title...") hasTitle = true;
      if (action->text() == "Print Recording List...") found = action;
    }
    // Both entries must be in the same menu, in whichever order they stand; a recording list entry
    // in another menu doesn't count.
    if (hasTitle && found) recordingList = found;
  }
  ASSERT_NE(recordingList, nullptr);
  ASSERT_GT(window.Table().Paddocks().GetCount(), 0);
}
