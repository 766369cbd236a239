// The save-changes question: its fixed layout, its faces and how it answers.
#include "app/files/frm_save_changes.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <string>

#include "controls/buttons/panel_button.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

namespace {

// Whether the column of pixels at AX between AFrom and ATo holds a dark (text) pixel.
bool DarkBetween(const QImage& AImage, int AXFrom, int AXTo, int AYFrom, int AYTo) {
  // Both ranges are half-open, and the scan stops at the first pixel with lightness below 100. An
  // empty range finds nothing and gives false.
  for (int x = AXFrom; x < AXTo; ++x)
    for (int y = AYFrom; y < AYTo; ++y)
      if (PixelAt(AImage, x, y).lightness() < 100) return true;
  return false;
}

}  // namespace

TEST(FrmSaveChanges, QuestionAndThreeButtonsLeftToRight) {
  // The form is never run here, so Action still holds its starting value, 2, the same value a
  // cancel gives.
  TfrmSaveChanges form;
  EXPECT_EQ(form.Action, 2);
  EXPECT_EQ(form.windowTitle().toStdString(), "Close");
  EXPECT_EQ(TfrmSaveChanges::Question(""), "Save changes first?");
  EXPECT_EQ(TfrmSaveChanges::Question("hill.tvx"), "Save hill.tvx first?");
  // ShowModal is what fills in the question from FarmName; without it the label needs its text by
  // hand, or the pixel check of the top strip has nothing to find.
  form.lblQuestion->setText("Save hill.tvx first?");
  EXPECT_EQ(form.PanelButton2->GetCaption(), "Cancel");
  EXPECT_LT(form.PanelButton2->x(), form.PanelButton1->x());
  EXPECT_LT(form.PanelButton1->x(), form.btnYes->x());
  std::vector<std::string> texts;
  for (const QLabel* label : form.btnYes->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
  EXPECT_EQ(texts, (std::vector<std::string>{"Yes!", "Keep my changes"}));
  EXPECT_TRUE(form.btnYes->findChildren<QLabel*>()[0]->font().bold());

  const QImage image =
      GrabWidget(form, TfrmSaveChanges::kClientWidth, TfrmSaveChanges::kClientHeight, "frm_save_changes");
  // These stop the test on a mismatch, because the pixel checks below use fixed coordinates within
  // 386 by 77.
  ASSERT_EQ(image.width(), 386);
  ASSERT_EQ(image.height(), 77);
  // The question across the top, centred; text on each of the three faces, left to right.
  EXPECT_TRUE(DarkBetween(image, 140, 250, 4, 22));
  // An empty left margin tells a centred question from a left-aligned one.
  EXPECT_FALSE(DarkBetween(image, 0, 40, 4, 22));
  for (const TPanelButton* button : {form.PanelButton2, form.PanelButton1, form.btnYes}) {
    SCOPED_TRACE(button->x());
    EXPECT_TRUE(DarkBetween(image, button->x() + 30, button->x() + 90, button->y() + 4, button->y() + 40));
  }
}

TEST(FrmSaveChanges, AClickOnAButtonOrItsLabelAnswersAndTheCloseBoxCancels) {
  const struct {
    const char* name;
    int button;  // 0 Cancel, 1 No, 2 Yes; -1 the close box
    QPoint at;
    uint8_t want;
  } kCases[] = {{"Yes on its label", 2, {59, 10}, 0},
                {"No on its lower label", 1, {59, 30}, 1},
                {"Cancel", 0, {59, 22}, 2},
                {"close box", -1, {}, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh form for each case starts again with Action at 2, so one case's answer cannot carry
    // into the next.
    TfrmSaveChanges form;
    form.FarmName = "Hill";
    // ShowModal blocks until the form is answered, so the click is queued first and runs once the
    // dialog's event loop starts.
    QTimer::singleShot(0, &form, [&] {
      if (c.button < 0) {
        form.close();
        return;
      }
      // The order must match the button numbers in kCases: index 2 is btnYes, which should give
      // Action 0.
      TPanelButton* buttons[] = {form.PanelButton2, form.PanelButton1, form.btnYes};
      QTest::mouseClick(buttons[c.button], Qt::LeftButton, {}, c.at);
    });
    form.ShowModal();
    EXPECT_EQ(form.Action, c.want);
    EXPECT_EQ(form.lblQuestion->text().toStdString(), "Save Hill first?");
  }
}

TEST(FrmSaveChanges, AScriptedAnswerSetsTheAction) {
  TFakeDialogRunner runner;
  // The answer must be queued before ShowModal, which takes mrNo from the runner and turns it into
  // Action 1 without any click.
  runner.Answer("TfrmSaveChanges", TModalResult::mrNo);
  TfrmSaveChanges form;
  form.ShowModal();
  EXPECT_EQ(form.Action, 1);
  EXPECT_EQ(runner.Shown(), std::vector<std::string>{"TfrmSaveChanges"});
}
