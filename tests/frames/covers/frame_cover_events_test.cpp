// The cover measurements part: the occasions it lists, its buttons, new, deleted and re-dated occasions, and the
// occasion editor at farm and block level, drawn at its own size.
#include "frames/covers/frame_cover_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/base/bevel_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/menu_panel/menu_panel.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/undo_log_item.h"
#include "cover_frames_scene.h"
#include "frames/covers/frame_cover_event.h"
#include "frames/covers/frm_cover_calc2.h"
#include "frames/title/frame_title.h"
#include "model/links/import_event_id.h"
#include "model/core/farm_data.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_point.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

#include <QApplication>
#include <QLabel>

using cover_farm::Day;

namespace {

// A scene and one frame for each test, with readers for what the tests compare: the listed days,
// the caption of the last undo item and the cells of the editor's table.
class FrameCoverEventsTest : public ::testing::Test {
protected:
  TCoverLog& FarmLog() { return S.Plan().GetCovers(); }
  std::vector<int> ListedDays() {
    std::vector<int> days;
    for (int i = 0; i < Frame.ListCount(); ++i) days.push_back(Frame.ListPoint(i)->GetDate());
    return days;
  }
  std::string LastUndo() {
    const TUndoLogItem* item = S.Env.UndoLog().GetItem(S.Env.UndoLog().GetCount() - 1);
    return item ? item->GetCaption() : "";
  }
  // Asks the editor directly for a cell's contents, without drawing. The prompt is a second result
  // because a cover that isn't the block's own leaves the text empty and shows in the prompt.
  static std::string Cell(TFrameCoverEvent& AEditor, TBandType ABand, int ACol, int ARow, std::string* APrompt = nullptr) {
    TReportCell cell(AEditor.QuorReport1);
    cell.SetBandType(ABand);
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    AEditor.GetCell(cell);
    if (APrompt) *APrompt = cell.Prompt();
    return cell.Text();
  }

  // Must stay above Frame: it is built first, so the palette, dialog table and farm are in place
  // when the frame is made, and it is destroyed last, after the frame.
  TCoverFramesScene S;
  TFrameCoverEvents Frame;
};

// A block's occasion is the farm's too (its day is in the farm log), and the farm's days reach the blocks' logs once
// the pasture model has run: the occasions are the plan's measuring days.
TEST_F(FrameCoverEventsTest, TheListShowsTheDisplayRangesOccasionsAndGreysInactiveOnes) {
  // No occasions: Delete off, New on, no editor.
  Frame.SetSelObject(&S.Block(0));
  // The fixture gives the first block no occasion, although the farm's log has two.
  EXPECT_EQ(Frame.ListCount(), 0);
  EXPECT_EQ(Frame.GetSelection(), nullptr);
  EXPECT_EQ(Frame.GetEditor(), nullptr);
  EXPECT_FALSE(Frame.pnlPlot->isVisibleTo(&Frame));
  EXPECT_FALSE(Frame.btnDelete1->GetEnabled());
  EXPECT_TRUE(Frame.btnNew1->GetEnabled());

  FarmLog().FindOrCreateOn(Day(2025, 6, 30));
  FarmLog().FindOrCreateOn(Day(2025, 6, 29));
  FarmLog().FindOrCreateOn(Day(2025, 9, 1))->GetEvent().SetActive(false);
  Frame.SetSelObject(&S.Farm);
  EXPECT_EQ(Frame.GetListed(), &FarmLog());
  EXPECT_EQ(Frame.Title().GetPageName(), "Cover Measurements");
  // 30 June is listed because its next day opens the display, and 29 June is not. The list is in
  // date order although the days were added out of it; 15 March and 20 April come from the
  // fixture.
  EXPECT_EQ(ListedDays(),
            (std::vector<int>{Day(2025, 6, 30), Day(2025, 9, 1), Day(2026, 3, 15), Day(2026, 4, 20)}));
  // The first is selected and shown in the editor.
  EXPECT_EQ(Frame.GetSelection(), Frame.ListPoint(0));
  ASSERT_NE(Frame.GetEditor(), nullptr);
  EXPECT_EQ(Frame.GetEditor()->GetOccasion(), Frame.ListPoint(0));
  // Item 1 is 1 September, the occasion made inactive above; it stays in the list, greyed and with
  // image 2 instead of 0.
  TMenuPanelItem* inactive = Frame.MenuPanel1->Items(1);
  EXPECT_TRUE(inactive->GetGrayed());
  EXPECT_EQ(inactive->GetImageIndex(), 2);
  EXPECT_FALSE(Frame.MenuPanel1->Items(0)->GetGrayed());
  EXPECT_EQ(Frame.MenuPanel1->Items(0)->GetImageIndex(), 0);
  EXPECT_TRUE(Frame.btnNew1->GetEnabled());
  EXPECT_TRUE(Frame.btnDelete1->GetEnabled());

  // A plan lists the same log; a block its own, holding its occasion.
  Frame.SetSelObject(&S.Plan());
  EXPECT_EQ(Frame.GetListed(), &FarmLog());
  Frame.SetSelObject(&S.Block(1));
  EXPECT_EQ(Frame.GetListed(), &S.Block(1).GetCovers());
  const std::vector<int> days = ListedDays();
  // Looks for the block's own day and leaves open what else its log holds, since the farm's days
  // can reach it too.
  EXPECT_NE(std::find(days.begin(), days.end(), Day(2026, 4, 20)), days.end());
}

TEST_F(FrameCoverEventsTest, NewMeasurementsTakeTheFirstFreeDayOfTodayOrTheFramesMonth) {
  Frame.SetSelObject(&S.Block(0));
  // The farm's log already holds 15 March, but free days are judged by the block's own log, so it
  // still gets today. The second one finds that day taken and moves to the 16th.
  Frame.NewCover();
  EXPECT_EQ(LastUndo(), "Add Cover Event");
  ASSERT_NE(Frame.GetSelection(), nullptr);
  EXPECT_EQ(Frame.GetSelection()->GetDate(), Day(2026, 3, 15));
  EXPECT_EQ(Frame.GetSelection()->GetLog(), &S.Block(0).GetCovers());
  Frame.NewCover();
  EXPECT_EQ(Frame.GetSelection()->GetDate(), Day(2026, 3, 16));
  EXPECT_EQ(Frame.GetEditor()->GetOccasion(), Frame.GetSelection());
  const std::vector<int> days = ListedDays();
  EXPECT_NE(std::find(days.begin(), days.end(), Day(2026, 3, 16)), days.end());

  Frame.SetMonthCode(202605);
  // With a month set, its last day comes first, then the days from the 1st.
  for (const int day : {Day(2026, 5, 31), Day(2026, 5, 1), Day(2026, 5, 2)}) {
    Frame.NewCover();
    EXPECT_EQ(Frame.GetSelection()->GetDate(), day);
  }
  // The month moves within the display only.
  Frame.btnNextClick();
  EXPECT_EQ(Frame.GetMonthCode(), 202606);
  Frame.btnNextClick();
  EXPECT_EQ(Frame.GetMonthCode(), 202606);
}

TEST_F(FrameCoverEventsTest, DeletingSelectsTheNextOccasionAndIsRecordedForUndo) {
  for (const int day : {Day(2025, 8, 1), Day(2025, 9, 1)}) FarmLog().FindOrCreateOn(day);
  Frame.SetSelObject(&S.Farm);
  ASSERT_EQ(ListedDays(), (std::vector<int>{Day(2025, 8, 1), Day(2025, 9, 1), Day(2026, 3, 15), Day(2026, 4, 20)}));
  // Kept as a pointer: deleting the second occasion must select this very point, which has moved
  // up to index 1.
  TCoverPoint* third = Frame.ListPoint(2);
  Frame.SetSelection(Frame.ListPoint(1));
  Frame.DeleteEvent();
  EXPECT_EQ(LastUndo(), "Delete Cover Event");
  EXPECT_EQ(Frame.GetSelection(), third);
  EXPECT_EQ(ListedDays(), (std::vector<int>{Day(2025, 8, 1), Day(2026, 3, 15), Day(2026, 4, 20)}));
  // The last: the new last; the block's occasion of that day went with it.
  Frame.SetSelection(Frame.ListPoint(2));
  Frame.DeleteEvent();
  EXPECT_EQ(Frame.GetSelection()->GetDate(), Day(2026, 3, 15));
  EXPECT_EQ(S.Block(1).GetCovers().GetByDate(Day(2026, 4, 20)), nullptr);
  // Down to the only one: then nothing.
  Frame.DeleteEvent();
  // The last two deletions go without setting a selection: each works on what the one before
  // selected.
  ASSERT_EQ(Frame.ListCount(), 1);
  Frame.DeleteEvent();
  EXPECT_EQ(Frame.GetSelection(), nullptr);
  EXPECT_EQ(Frame.GetEditor(), nullptr);
  EXPECT_FALSE(Frame.btnDelete1->GetEnabled());
}

TEST_F(FrameCoverEventsTest, ALockedPlanKeepsOnlyTheDiagnosticDelete) {
  S.Plan().SetLocked(true);
  Frame.SetSelObject(&S.Farm);
  EXPECT_FALSE(Frame.btnNew1->GetEnabled());
  EXPECT_FALSE(Frame.btnDelete1->GetEnabled());
  EXPECT_FALSE(Frame.itmNew1->isEnabled());
  EXPECT_TRUE(Frame.GetEditor()->GetLocked());
  const int before = FarmLog().GetCount();
  // Called directly, past the disabled button, so the method itself has to refuse on a locked
  // plan.
  Frame.NewCover();
  EXPECT_EQ(FarmLog().GetCount(), before);
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  // Switching the feature on is followed by a Refresh, which sets the buttons again; Delete comes
  // back and New stays off.
  Frame.Refresh();
  EXPECT_TRUE(Frame.btnDelete1->GetEnabled());
  EXPECT_TRUE(Frame.itmDelete1->isEnabled());
  EXPECT_FALSE(Frame.btnNew1->GetEnabled());
}

TEST_F(FrameCoverEventsTest, TheEditorAtFarmLevelListsTheBlocksCovers) {
  const int day = Day(2026, 3, 15);
  // The second block gets its cover from this one paddock, and the first block has none, so the
  // two table rows show both cases.
  cover_farm::Paddock(S.Farm, 1, 0).GetCovers().SetMassOn(day, 2000);
  Frame.resize(550, 360);
  Frame.SetSelObject(&S.Farm);
  TFrameCoverEvent& editor = *Frame.GetEditor();
  EXPECT_TRUE(editor.GetFarmLevel());
  EXPECT_EQ(editor.edtCover->GetCaption(), "Farm Average Cover");
  EXPECT_EQ(editor.GetLongestBlockName(), "River Flats");
  EXPECT_TRUE(editor.QuorReport1->isVisibleTo(&editor));
  EXPECT_EQ(editor.QuorReport1->GetGroups(0).Data().RowCount(), 2);
  EXPECT_EQ(Cell(editor, btColHeader, 0, 0), "Block");
  EXPECT_EQ(Cell(editor, btData, 0, 1), "Back Hill");
  EXPECT_EQ(Cell(editor, btData, 1, 0), "60");
  std::string prompt;
  // 2000 is worked out from the paddock, so the text stays empty and the figure is offered as the
  // prompt; column 3 names its source. Row 0 has no cover and therefore no note.
  EXPECT_EQ(Cell(editor, btData, 2, 1, &prompt), "");
  EXPECT_EQ(prompt, "2000");
  EXPECT_EQ(Cell(editor, btData, 3, 1), "(from paddocks)");
  EXPECT_EQ(Cell(editor, btData, 3, 0), "");
  // The farm's cover comes from its blocks.
  EXPECT_EQ(editor.lblSource->text().toStdString(), "(from blocks)");
  EXPECT_EQ(editor.edtCover->GetPrompt().empty(), false);

  // The grid's height sizes the card; the card fits the frame.
  const QImage image = GrabWidget(Frame, 550, 360, "cover_measurements_farm");
  EXPECT_LE(editor.pnlInner->geometry().bottom(), editor.height());
  EXPECT_GT(editor.pnlInner->height(), 113 + 40);
  // This program's header band in its own colour.
  const QPoint band = editor.pnlEventHeader->mapTo(&Frame, QPoint(editor.pnlEventHeader->width() - 20, 15));
  EXPECT_EQ(PixelAt(image, band.x(), band.y()),
            ToQColor(static_cast<TColour>(TImportEventID::ColorBySource(esTovrel))));

  // A cover typed into a block's cell is that block's on the day.
  FarmLog().GetBlocks().GetLog(0)->SetMassOn(day, 1800);
  Frame.Refresh();
  // The 1800 set on the block's log is its own cover, so it stands as text, unlike the 2000 above.
  EXPECT_EQ(Cell(editor, btData, 2, 0), "1800");
}

TEST_F(FrameCoverEventsTest, TheEditorAtBlockLevelAndAFarmIQOccasion) {
  const int day = Day(2026, 4, 20);
  // The farm's cover has to be set first: a block occasion without a cover of its own then takes
  // it, and the note says so.
  FarmLog().FindOrCreateOn(day)->SetMass(2100);
  Frame.SetSelObject(&S.Block(1));
  TFrameCoverEvent& editor = *Frame.GetEditor();
  EXPECT_FALSE(editor.GetFarmLevel());
  EXPECT_EQ(editor.edtCover->GetCaption(), "Block Average Cover");
  EXPECT_FALSE(editor.QuorReport1->isVisibleTo(&editor));
  EXPECT_EQ(editor.lblSource->text().toStdString(), "(from farm cover)");

  // A typed cover is recorded for undo and supplied.
  editor.edtCover->SetValue(1950);
  // SetValue fills the field; edtCoverValidate is what stores the figure, records the undo and
  // makes the occasion a supplied one.
  editor.edtCoverValidate();
  EXPECT_EQ(LastUndo(), "Edit Cover");
  EXPECT_EQ(editor.GetOccasion()->GetFrom(), cfSupplied);
  EXPECT_FLOAT_EQ(editor.GetOccasion()->GetMass(), 1950);

  editor.GetOccasion()->GetEvent().SetEventSource(esFarmIQ);
  // The source is changed on the event and not through the frame, so a Refresh comes before the
  // panel and the band's colour are checked.
  Frame.Refresh();
  EXPECT_TRUE(editor.pnlFarmIQ->isVisibleTo(&editor));
  const QImage image = GrabWidget(Frame, 550, 360, "cover_measurements_farmiq");
  const QPoint band = editor.pnlEventHeader->mapTo(&Frame, QPoint(editor.pnlEventHeader->width() / 2, 3));
  EXPECT_EQ(PixelAt(image, band.x(), band.y()), QColor(1, 132, 161));
}

TEST_F(FrameCoverEventsTest, ANewDateMovesTheOccasionOntoAnotherOnesDay) {
  TCoverLog& log = S.Block(1).GetCovers();
  // 1 May is already taken, with 1500 on the first paddock, while the moving day of 20 April has
  // 2500 on the second. The two figures on different paddocks show below which day's points were
  // dropped and which moved.
  const int other = Day(2026, 5, 1);
  log.FindOrCreateOn(other)->SetMass(900);
  cover_farm::Paddock(S.Farm, 1, 0).GetCovers().SetMassOn(other, 1500);
  cover_farm::Paddock(S.Farm, 1, 1).GetCovers().SetMassOn(Day(2026, 4, 20), 2500);
  Frame.SetSelObject(&S.Block(1));
  ASSERT_EQ(Frame.GetSelection()->GetDate(), Day(2026, 4, 20));
  TFrameCoverEvent& editor = *Frame.GetEditor();
  editor.edtDate->SetDate(other);
  editor.edtDateValidate();
  EXPECT_EQ(LastUndo(), "Edit Cover Date");
  EXPECT_EQ(Frame.GetSelection(), log.GetByDate(other));
  EXPECT_EQ(editor.GetOccasion(), log.GetByDate(other));
  // The other occasion's points went first; this one's moved.
  EXPECT_EQ(log.GetByDate(Day(2026, 4, 20)), nullptr);
  EXPECT_FLOAT_EQ(cover_farm::Paddock(S.Farm, 1, 0).GetCovers().GetMassOn(other), 0);
  EXPECT_FLOAT_EQ(cover_farm::Paddock(S.Farm, 1, 1).GetCovers().GetMassOn(other), 2500);
  // The list is read again before it is compared: the moved occasion stands under its new day and
  // no longer under 20 April.
  Frame.Refresh();
  const std::vector<int> days = ListedDays();
  EXPECT_NE(std::find(days.begin(), days.end(), other), days.end());
  EXPECT_EQ(std::find(days.begin(), days.end(), Day(2026, 4, 20)), days.end());
}

TEST_F(FrameCoverEventsTest, AddByPaddockOpensTheCoverWindowWithThePlansNoticesHeld) {
  Frame.SetSelObject(&S.Farm);
  TFakeDialogRunner runner;
  bool suspended = false;
  std::string caption;
  // Runs while the window is up, the moment at which the plan must be suspended; once the click
  // has returned, that can no longer be seen.
  runner.OnShow("TfrmCoverCalc2", [&] {
    suspended = S.Plan().GetSuspended();
    // The runner knows the window by its class name, so the widget itself is sought among the
    // top-level ones to read its title.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = dynamic_cast<TfrmCoverCalc2*>(widget)) caption = window->windowTitle().toStdString();
  });
  runner.Answer("TfrmCoverCalc2", TModalResult::mrOK);
  Frame.GetEditor()->btnCalculateClick();
  EXPECT_EQ(runner.Shown(), (std::vector<std::string>{"TfrmCoverCalc2"}));
  EXPECT_TRUE(suspended);
  // The first listed occasion, 15 March, is the one selected, and the title carries its date.
  EXPECT_EQ(caption, "Cover Measurements 15 Mar 26");
  EXPECT_FALSE(S.Plan().GetSuspended());
  EXPECT_EQ(LastUndo(), "Calculate Cover");
}

}  // namespace
