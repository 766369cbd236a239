// The calibration page and its dialog on the demo farm: the checklist, a drag scripted with mouse events on the plot
// panel (one undo entry, notices held, every month end written), a locked page, the strip on every way out (once),
// the activity of a cloud-linked farm, the dialog's size by the screen text size, and a render probed for the
// minimum cover's feasible grey.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/plot/drag_handle.h"
#include "controls/plot/drag_handle_list.h"
#include "controls/plot/drag_panel.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/land/cover_log.h"
#include "reports/pasture/frames/frame_pasture_calibration.h"
#include "reports/pasture/frames/frm_calibrate_pasture.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Exercises the calibration page and the dialog around it on a prepared farm scene. Mouse events
// go to the plot panel itself, while the checklist is set by Tick and buttons are clicked in code.
// The page is rendered with GrabWidget before its drag handles are read, and the handles appear or
// vanish with the checklist. Undo effects are judged by differences in the log's counts, because
// one scene serves all steps of a test.
void SendMouse(QWidget& AWidget, QEvent::Type AType, QPoint AAt) {
  // Qt reports no changed button on a move, and the held buttons describe the state after the
  // event: left during press and move, none once released.
  const Qt::MouseButton button = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held =
      AType == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent event(AType, QPointF(AAt), QPointF(AWidget.mapToGlobal(AAt)), button, held, Qt::NoModifier);
  // sendEvent delivers at once and takes no ownership, so the stack event is fine and callers can
  // check the page on the next line.
  QApplication::sendEvent(&AWidget, &event);
}

class FramePastureCalibrationTest : public ::testing::Test {
protected:
  int Entries() { return S.Env.UndoLog().GetCount(); }
  // Scans the whole log for entries whose action is "Strip". The total keeps growing across
  // dialogs, so callers compare it with a count taken beforehand.
  int Strips() {
    int strips = 0;
    const TUndoLog& log = S.Env.UndoLog();
    for (int i = 0; i < log.GetCount(); ++i)
      if (log.GetItem(i)->GetAction() == "Strip") ++strips;
    return strips;
  }
  // Ticks the first ACount of four boxes and clears the rest, so 3 leaves only the last one open.
  // setChecked does not emit clicked, hence the direct call to CheckBoxClick.
  static void Tick(TFramePastureCalibration& APage, int ACount) {
    for (int i = 0; i < 4; ++i) APage.CheckBox[i]->setChecked(i < ACount);
    APage.CheckBoxClick();
  }
  const TMonthList& Months() { return S.Plan().GetCal()->GetDisplay().GetSubMonths(); }

  TPasturePagesScene S;
  TFakeFarmCloudLink Cloud;
};

TEST_F(FramePastureCalibrationTest, ChecklistAndDrag) {
  TFramePastureCalibration page;
  EXPECT_EQ(page.Title().GetPageName(), "Calibrate Pasture");
  EXPECT_EQ(page.Title().GetHelpPage(), "calibratepasture");
  EXPECT_EQ(page.Title().UID, 337);
  EXPECT_TRUE(page.CheckBox[4]->isHidden());
  EXPECT_TRUE(page.CheckBox[5]->isHidden());
  page.SetSelObject(&S.Farm);
  GrabWidget(page, 940, 510, "pasture_calibration_locked_list");
  EXPECT_FALSE(page.btnOK->isEnabled());
  EXPECT_FALSE(page.Label1->isVisible());
  EXPECT_EQ(page.pltCover->Handles().Count(), 0);
  // Either verdict is accepted here; the test only requires that the status is filled in.
  EXPECT_TRUE(page.pnlStatus->text() == "Feasible" || page.pnlStatus->text() == "Not Feasible");

  Tick(page, 4);
  EXPECT_TRUE(page.btnOK->isEnabled());
  const QImage image = GrabWidget(page, 940, 510, "pasture_calibration");
  EXPECT_FALSE(page.Label1->isHidden());
  // One handle per displayed month. The assertion stops the test here, since handle 1 is fetched
  // further down.
  ASSERT_EQ(page.pltCover->Handles().Count(), Months().GetCount());
  Tick(page, 3);
  EXPECT_FALSE(page.btnOK->isEnabled());
  GrabWidget(page, 940, 510, "pasture_calibration_unticked");
  EXPECT_EQ(page.pltCover->Handles().Count(), 0);
  Tick(page, 4);
  GrabWidget(page, 940, 510, "pasture_calibration");

  // Drag the second month's handle up by 40 pixels.
  TDragHandle& handle = page.pltCover->Handles().GetHandle(1);
  // Copied before any event, so the final check does not read through the handle reference after
  // the drag.
  const int code = handle.Code;
  const TPlotAxis& left = page.pltCover->Plot().AxisLeft();
  const QPoint from(handle.X, handle.Y);
  const QPoint to = from + QPoint(0, -40);
  // Screen y grows downwards, so minus 40 is up. The expected cover is read from the axis before
  // the drag, so a later change of scale cannot alter it.
  const float want = left.Value(to.y());
  const int entries = Entries();
  SendMouse(*page.pltCover, QEvent::MouseButtonPress, from);
  // A first move of 5 pixels is enough to start the drag and write its undo entry; the longer move
  // that follows must not add another.
  SendMouse(*page.pltCover, QEvent::MouseMove, from + QPoint(0, -5));
  EXPECT_TRUE(page.GetDragging());
  EXPECT_EQ(S.LastEntry(), "Calibrate|Cover|" + S.Plan().GetName());
  EXPECT_EQ(Entries(), entries + 1);
  SendMouse(*page.pltCover, QEvent::MouseMove, to);
  SendMouse(*page.pltCover, QEvent::MouseButtonRelease, to);
  EXPECT_FALSE(page.GetDragging());
  TCoverLog& covers = S.Plan().GetCovers();
  // Every displayed month must now hold an actual cover, not just the dragged one.
  for (int i = 0; i < Months().GetCount(); ++i) {
    const TMonth& month = *Months().GetMonth(i);
    EXPECT_TRUE(covers.GetAnyByEndMonth(month.GetCode(), month.GetSubCode())) << i;
  }
  // The handle's code packs month and sub code: 2026020 would split into 202602 and 0.
  EXPECT_NEAR(covers.GetCoverByEndMonth(code / 10, code % 10), want, 1);
  EXPECT_EQ(Entries(), entries + 1);

  // A locked page takes no drag.
  page.SetLocked(true);
  page.Refresh();
  GrabWidget(page, 940, 510, "pasture_calibration");
  // Index 2 needs at least three handles; with fewer there is nothing to grab and the step is
  // passed over. The expected count still includes the entry from the first drag.
  if (page.pltCover->Handles().Count() > 2) {
    TDragHandle& other = page.pltCover->Handles().GetHandle(2);
    const QPoint at(other.X, other.Y);
    SendMouse(*page.pltCover, QEvent::MouseButtonPress, at);
    SendMouse(*page.pltCover, QEvent::MouseMove, at + QPoint(0, -20));
    SendMouse(*page.pltCover, QEvent::MouseButtonRelease, at + QPoint(0, -20));
    EXPECT_FALSE(page.GetDragging());
    EXPECT_EQ(Entries(), entries + 1);
  }

  // The feasible minimum cover in its grey.
  page.SetLocked(false);
  page.Refresh();
  const QImage plot = GrabWidget(page, 940, 510, "pasture_calibration");
  // Counted over the whole page, with low thresholds, so the probe does not depend on where the
  // lines fall.
  EXPECT_GT(CountPixels(plot, QRect(0, 0, 940, 510), QColor(160, 160, 164)), 20);
  EXPECT_GT(CountPixels(plot, QRect(0, 0, 940, 510), QColor(46, 139, 87)), 100);
}

TEST_F(FramePastureCalibrationTest, EveryWayOutStripsOnce) {
  TFakeDialogRunner runner;
  const struct {
    const char* name;
    int button;  // 0 OK, 1 Cancel, 2 the close box
    bool cloud;
  } kCases[] = {{"OK", 0, false}, {"OK, cloud farm", 0, true}, {"Cancel", 1, true}, {"close box", 2, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Set before the form is built, because opening the page already counts an activity. Clearing
    // the list makes each case count from zero.
    Cloud.HasModel = c.cloud;
    Cloud.Activities.clear();
    const int strips = Strips();
    {
      TfrmCalibratePasture form;
      form.SetPlan(&S.Plan());
      EXPECT_EQ(form.GetPlan(), &S.Plan());
      Tick(form.Frame(), 4);
      if (c.button == 0) form.Frame().btnOK->click();
      if (c.button == 1) form.Frame().btnCancel->click();
      if (c.button == 2) form.reject();
      // Checked once after the button and again after the form is destroyed, so a second strip
      // from the destructor would show.
      EXPECT_EQ(Strips(), strips + 1);
      EXPECT_EQ(form.Frame().GetOK(), c.button == 0);
    }
    EXPECT_EQ(Strips(), strips + 1);
    // The page's own code (337) is counted as it opens; OK adds the calibration's.
    const auto calibrations = std::count(Cloud.Activities.begin(), Cloud.Activities.end(), 103);
    // Only "OK, cloud farm" expects 1. Cancel also runs with a cloud farm and expects 0.
    EXPECT_EQ(calibrations, c.button == 0 && c.cloud ? 1 : 0);
  }

  // One Undo brings the actual covers back.
  S.Plan().GetCovers().SetCoverByEndMonth(Months().GetMonth(0)->GetCode(), 0, 2345);
  const double before = S.Clock.Now();
  // Moves the clock one hour on, so the calibration's entries are later than the cover set above.
  // The undo time, half an hour after "before", falls between the two.
  S.Clock.AdvanceDays(1.0 / 24);
  {
    TfrmCalibratePasture form;
    form.SetPlan(&S.Plan());
    Tick(form.Frame(), 4);
    form.Frame().btnOK->click();
  }
  EXPECT_FALSE(S.Plan().GetCovers().GetAnyByEndMonth(Months().GetMonth(0)->GetCode(), 0));
  S.Farm.Undo(before + 0.5 / 24);
  EXPECT_TRUE(S.Plan().GetCovers().GetAnyByEndMonth(Months().GetMonth(0)->GetCode(), 0));
}

TEST_F(FramePastureCalibrationTest, DialogSizeFollowsTheScreenText) {
  // Sizes scale with the text size over 8: for 10, 940 * 10 / 8 = 1175 and 560 * 10 / 8 = 700.
  const struct {
    int text, width, height;
  } kCases[] = {{8, 940, 560}, {10, 1175, 700}, {12, 1410, 840}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    GetPersist().SetScreenText(c.text);
    TfrmCalibratePasture form;
    EXPECT_EQ(form.width(), c.width);
    EXPECT_EQ(form.height(), c.height);
    EXPECT_EQ(form.windowTitle(), "Calibrate Pasture");
  }
  // The setting outlives each form, so it is put back to 8, which also matches the 940 by 560 grab
  // below.
  GetPersist().SetScreenText(8);
  TfrmCalibratePasture form;
  form.SetPlan(&S.Plan());
  Tick(form.Frame(), 4);
  GrabWidget(form, 940, 560, "calibrate_pasture_dialog");
}

}  // namespace
