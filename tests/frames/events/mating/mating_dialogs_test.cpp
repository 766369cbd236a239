// The dialogs of the mating-cycle stage frames, opened from their small buttons through the dialog runner: the
// scanning results, the gestation lengths and the mated dams, with what OK, Cancel and closing keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>

#include "common/series/missing_integer.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_edit.h"
#include "controls/grid/tab_edit.h"
#include "frames/events/dialogs/frm_gestation.h"
#include "frames/events/dialogs/frm_mated_ewes.h"
#include "frames/events/dialogs/frm_scan.h"
#include "frames/events/mating/frame_birth.h"
#include "frames/events/mating/frame_mate.h"
#include "mating_fixture.h"
#include "common/persist/undo_property.h"
#include "model/events/mate_scan.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using MatingDialogsTest = MatingFixture;

// Walks the application's top-level widgets and returns the first one that casts to the wanted
// form. The dialogs are created by the code under test, so a callback has no pointer to them and
// must find them this way. With two forms of one type alive, either could be returned.
template <typename TForm>
TForm* ShownForm() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TForm*>(widget)) return form;
  // Null tells the caller that no such form exists; the first callback of a test asserts on it
  // before using the pointer.
  return nullptr;
}

// Types the four scan counts, each as a user leaves its field, a second apart.
void EnterCounts(TfrmScan& AForm, TFakeClock& AClock, std::initializer_list<int> ACounts) {
  // The position in the list picks the field: 0 dry, 1 single, 2 twin, 3 triplet. The list must
  // not hold more than four values, as the index goes straight into the array.
  int i = 0;
  for (int count : ACounts) {
    // The fake clock moves before each entry, so no two counts share a moment.
    AClock.AdvanceSeconds(1);
    TNumPanel* fields[] = {AForm.edtDry, AForm.edtSingle, AForm.edtTwin, AForm.edtTriplet};
    fields[i]->SetAsInteger(count);
    // The validate handler is called by hand with the field's index, in place of the focus leaving
    // the field.
    AForm.edtNumberValidate(i);
    ++i;
  }
}

}  // namespace

// Runs the dialog twice from the frame's small button, once with real counts and once with zeros,
// and checks both the mating and the frame's own field.
TEST_F(MatingDialogsTest, ScanningOKSetsTheActualPercentage) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  mating.GetScan().SetScanned(true);
  TFrameMate frame;
  frame.SetMating(&mating);
  frame.Refresh();
  TFakeDialogRunner dialogs;
  // The texts are copied out inside the callback, where the form is at hand, and checked after the
  // dialog has ended.
  std::string total, pct;
  dialogs.OnShow("TfrmScan", [&] {
    TfrmScan* form = ShownForm<TfrmScan>();
    // A failed ASSERT inside the lambda leaves only the lambda; the test body after it still runs.
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), "Scanning Results");
    EXPECT_EQ(form->GroupBox1->title().toStdString(), "Ewes Scanned");
    EnterCounts(*form, Clock, {10, 50, 35, 5});
    total = form->edtTotal->GetText();
    pct = form->edtPregPct->GetText();
    GrabWidget(*form, form->width(), form->height(), "scanning_dialog");
    form->btnOKClick();
  });
  // The callback calls the OK handler itself, and the runner separately hands back this result.
  // Both must be set up before the button is clicked.
  dialogs.Answer("TfrmScan", TModalResult::mrOK);
  frame.edtPregPctEllipsisClick();
  EXPECT_EQ(total, "100");
  // Dry ewes count in the total but add no lambs: 50 x 1 + 35 x 2 + 5 x 3 = 135 lambs from 100
  // ewes, so 135 percent.
  EXPECT_EQ(pct, "135");
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctActual(), 135);
  EXPECT_TRUE(frame.edtActualPregPct->GetReadOnly());
  EXPECT_EQ(frame.edtActualPregPct->GetText(), "135");

  // No dams scanned clears the actual.
  dialogs.OnShow("TfrmScan", [&] {
    TfrmScan* form = ShownForm<TfrmScan>();
    EnterCounts(*form, Clock, {0, 0, 0, 0});
    form->btnOKClick();
  });
  dialogs.Answer("TfrmScan", TModalResult::mrOK);
  frame.edtPregPctEllipsisClick();
  // With 0 ewes scanned there is no ratio to take, so the actual goes back to -1, the value that
  // stands for none, rather than to 0.
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctActual(), -1);
}

// Opens the dialog directly through ShowFor, without a frame, and ends it in two ways that give
// the same modal result but must leave different counts behind.
TEST_F(MatingDialogsTest, ScanningCancelTakesTheCountsBackButClosingKeepsThem) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 60);
  TMateScan& scan = mating.GetScan();
  // Counts entered before the dialog, at an earlier moment.
  scan.SetNumber(0, 3);
  scan.SetNumber(1, 7);
  // The gap keeps the earlier counts apart from the dialog's edits, so that Cancel can take back
  // the latter and leave 3 and 7 alone.
  Clock.AdvanceSeconds(5);
  TFakeDialogRunner dialogs;
  std::string total, pct;
  dialogs.OnShow("TfrmScan", [&] {
    TfrmScan* form = ShownForm<TfrmScan>();
    EXPECT_EQ(form->edtDry->GetText(), "3");
    EnterCounts(*form, Clock, {4, 10, 5, 1});
    total = form->edtTotal->GetText();
    pct = form->edtPregPct->GetText();
    form->btnCancelClick();
  });
  dialogs.Answer("TfrmScan", TModalResult::mrCancel);
  TfrmScan::ShowFor(mating, 100, 100);
  EXPECT_EQ(total, "20");
  // The lambs are 10 + 5 x 2 + 1 x 3 = 23 from 20 ewes, which is 115 percent.
  EXPECT_EQ(pct, "115");
  EXPECT_EQ(scan.GetNumber0(), 3);
  EXPECT_EQ(scan.GetNumber1(), 7);
  // The twin count had no entry before the dialog, so taking back the 5 returns it to 0.
  EXPECT_EQ(scan.GetNumber2(), 0);
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctActual(), -1);

  // Closed by the window's frame: the counts stay and give the actual, as OK does.
  Clock.AdvanceSeconds(5);
  dialogs.OnShow("TfrmScan", [&] { EnterCounts(*ShownForm<TfrmScan>(), Clock, {4, 10, 5, 1}); });
  // The result is mrCancel here too, yet no button handler runs in the callback. What undoes the
  // counts is therefore the Cancel handler, not the modal result.
  dialogs.Answer("TfrmScan", TModalResult::mrCancel);
  TfrmScan::ShowFor(mating, 100, 100);
  EXPECT_EQ(scan.GetNumberScanned(), 20);
  EXPECT_FLOAT_EQ(mating.GetMate().GetPregPctActual(), 115);
}

TEST_F(MatingDialogsTest, ScanningCaptionsOfCattle) {
  TMating& mating = AddMating(spBeef, EncodeDate(2021, 11, 6), 80);
  TfrmScan form;
  form.SetMating(&mating);
  // The form is not run by the dialog runner here, so the test calls FormShow itself to fill in
  // the captions for the species.
  form.FormShow();
  EndUndoMoments();
  EXPECT_EQ(form.windowTitle().toStdString(), "Pregnancy Testing Results");
  EXPECT_EQ(form.GroupBox1->title().toStdString(), "Cows Tested");
  EXPECT_EQ(form.edtTotal->GetCaption(), "Total Tested");
}

// Changes one length per opening and reads the birth date while the dialog is still open, which
// shows that an edit reaches the mating at once and not only on OK.
TEST_F(MatingDialogsTest, GestationLengthsMoveTheBirthDateAndCancelRestoresThem) {
  TMating& mating = AddMating(spSheep, EncodeDate(2021, 4, 16), 200, 0, 30);
  // 16 April plus 147 days of gestation is 10 September, and the half spread of 11 days brings the
  // date to 21 September.
  ASSERT_EQ(mating.GetBirthDate(), EncodeDate(2021, 9, 21));
  Clock.AdvanceSeconds(5);
  TFrameBirth frame;
  frame.SetMating(&mating);
  frame.Refresh();
  TFakeDialogRunner dialogs;
  double during = 0;
  dialogs.OnShow("TfrmGestation", [&] {
    TfrmGestation* form = ShownForm<TfrmGestation>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->edtBirthSpread->GetCaption(), "Half Lambing Spread");
    EXPECT_EQ(form->Label1->text().toStdString(), "From start mating to start lambing");
    EXPECT_EQ(form->Label2->text().toStdString(), "From start lambing to mid lambing");
    EXPECT_EQ(form->edtGestation->GetText(), "147");
    EXPECT_EQ(form->edtBirthSpread->GetText(), "11");
    EXPECT_FALSE(form->btnSetDefault->isEnabled());
    Clock.AdvanceSeconds(1);
    form->edtGestation->SetAsInteger(150);
    form->edtGestationValidate();
    // Three more days of gestation, 150 instead of 147, move the date from 21 to 24 September.
    during = mating.GetBirthDate();
    EXPECT_TRUE(form->btnSetDefault->isEnabled());
    GrabWidget(*form, form->width(), form->height(), "gestation_dialog");
    form->btnCancelClick();
  });
  dialogs.Answer("TfrmGestation", TModalResult::mrCancel);
  frame.btnGestationClick();
  EXPECT_EQ(during, EncodeDate(2021, 9, 24));
  EXPECT_EQ(mating.GetGestationDays(), 147);
  // Cancel must leave no stored length at all. A stored 147 would read the same through
  // GetGestationDays but would count as the user's own value.
  EXPECT_FALSE(mating.GetGestationDaysStored().GetExists());
  EXPECT_EQ(mating.GetBirthDate(), EncodeDate(2021, 9, 21));
  EXPECT_EQ(frame.GetDate(), EncodeDate(2021, 9, 21));

  // A user's spread, then the defaults again, kept by OK.
  Clock.AdvanceSeconds(5);
  // Each flag starts at the opposite of what is expected, so the checks fail if the callback never
  // runs.
  bool enabledAfterSpread = false, enabledAfterDefaults = true;
  dialogs.OnShow("TfrmGestation", [&] {
    TfrmGestation* form = ShownForm<TfrmGestation>();
    Clock.AdvanceSeconds(1);
    form->edtBirthSpread->SetAsInteger(20);
    form->edtBirthSpreadValidate();
    during = mating.GetBirthDate();
    enabledAfterSpread = form->btnSetDefault->isEnabled();
    form->btnSetDefaultClick();
    enabledAfterDefaults = form->btnSetDefault->isEnabled();
    form->btnOKClick();
  });
  dialogs.Answer("TfrmGestation", TModalResult::mrOK);
  frame.btnGestationClick();
  // 10 September plus a half spread of 20 days is 30 September; going back to 11 days gives 21
  // September again.
  EXPECT_EQ(during, EncodeDate(2021, 9, 30));
  EXPECT_TRUE(enabledAfterSpread);
  EXPECT_FALSE(enabledAfterDefaults);
  EXPECT_EQ(mating.GetBirthDate(), EncodeDate(2021, 9, 21));
}

TEST_F(MatingDialogsTest, MatedCowsTableEditsWhatTheModelDoesNotKnow) {
  TMating& mating = AddMating(spBeef, EncodeDate(2021, 11, 6), 80);
  // A user count of -1 means none was entered. With the model's 80 marked as known, row 0 shows 80
  // and is closed to typing, while row 1 stays open.
  mating.GetNumbers().GetMate().SetUserCount(-1);
  mating.GetNumbers().GetMate().SetModelCount(80);
  mating.GetNumbers().GetMate().SetCountKnown(true);
  mating.GetNumbers().CalculateMatedCounts();
  TfrmMatedEwes form;
  form.SetMating(&mating);
  form.FormShow();
  EXPECT_EQ(form.windowTitle().toStdString(), "Mated Cows");
  // Negative rows address the heading lines above the data, which starts at row 0.
  EXPECT_EQ(form.CellText(-2, 1), "Mated");
  EXPECT_EQ(form.CellText(-1, 1), "Cows");
  EXPECT_EQ(form.CellText(0, 0), "at Mating");
  EXPECT_EQ(form.CellText(0, 1), "80");
  EXPECT_EQ(form.CellText(2, 0), "and Transfers Out");
  EXPECT_FALSE(form.CellEditable(0));
  EXPECT_TRUE(form.CellEditable(1));
  EXPECT_FALSE(form.btnDefault->isEnabled());

  // A count typed into the sales row and left open is committed by Close; the later stages follow.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.QuorReport1->SelectCell(0, btData, 1, 1);
  form.QuorReport1->SelectCell(0, btData, 1, 1);
  TQuorReportEdit& editor = form.QuorReport1->Editor();
  ASSERT_TRUE(editor.Active());
  // Selecting the old text makes the typed 6 replace it. No Enter follows, so the entry is still
  // open when Close is clicked.
  editor.EditBox().selectAll();
  QTest::keyClicks(&editor.EditBox(), "6");
  form.btnCloseClick();
  EXPECT_EQ(mating.GetNumbers().GetPreg().GetWetSales().GetUserCount(), 6);
  // 80 mated less 6 sold leaves 74, and the last row, 10, carries the same number on.
  EXPECT_EQ(form.CellText(5, 1), "74");
  EXPECT_EQ(form.CellText(10, 1), "74");
  // Red marks a count the user typed; row 0 still comes from the model.
  EXPECT_TRUE(form.CellRed(1));
  EXPECT_FALSE(form.CellRed(0));
  EXPECT_TRUE(form.btnDefault->isEnabled());
  const QImage image = GrabWidget(form, form.width(), form.height(), "mated_dams_dialog");
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = PixelAt(image, x, y);
      // The colour is also looked for in the painted image, since CellRed alone does not show that
      // it was drawn. The limits leave room for blended edges of the text.
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
    }
  EXPECT_GT(red, 3);

  form.btnDefaultClick();
  EXPECT_EQ(mating.GetNumbers().GetPreg().GetWetSales().GetUserCount(), -1);
  EXPECT_FALSE(form.CellRed(1));
  EXPECT_FALSE(form.btnDefault->isEnabled());
  EXPECT_EQ(form.CellText(5, 1), "80");

  // All counts known: nothing can be typed in.
  for (TMatingCount* count : {&mating.GetNumbers().GetTail(), &mating.GetNumbers().GetWean()})
    count->SetCountKnown(true);
  // FormShow runs again so that the form takes in the changed known flags before the rows are
  // asked.
  form.FormShow();
  for (int row = 0; row < 11; ++row) EXPECT_FALSE(form.CellEditable(row)) << row;
}

TEST_F(MatingDialogsTest, TheMatedNumberButtonOpensTheTableForTheFramesMating) {
  TMating& mating = AddMating(spDeer, EncodeDate(2021, 4, 1), 60);
  TFrameMate frame;
  frame.SetMating(&mating);
  frame.Refresh();
  TFakeDialogRunner dialogs;
  std::string caption;
  dialogs.OnShow("TfrmMatedEwes", [&] { caption = ShownForm<TfrmMatedEwes>()->windowTitle().toStdString(); });
  dialogs.Answer("TfrmMatedEwes", TModalResult::mrOK);
  frame.edtMateNumEllipsisClick();
  // The heading follows the species, so the word for deer shows that the frame handed over its own
  // mating.
  EXPECT_EQ(caption, "Mated Hinds");
}
