/*
 * Checks the dialog that asks whether mating numbers should follow a changed initial number,
 * without a real modal loop. A registered dialog runner takes the place of that loop: it either
 * returns a fixed answer or presses a button on the form and reports the result. One test covers
 * the layout, the wording for the kind of dam and the folding help text; the other follows each
 * way of closing the dialog, first on the form itself and then through the message prompt's
 * handler.
 */
#include "frames/pages/frm_mate_num_warning.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/prompt/qt/qt_message_prompt.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"

namespace {

// Plays the user's part while the dialog would be shown, and answers with the dialog's result.
class TClickingRunner : public TDialogRunner {
public:
  TClickingRunner() { SetDialogRunner(this); }
  // Clears the registration instead of restoring an earlier runner, so two runners must not
  // overlap in one scope.
  ~TClickingRunner() override { SetDialogRunner(nullptr); }
  // A copy's destructor would unregister the runner while the original is still in use.
  TClickingRunner(const TClickingRunner&) = delete;
  TClickingRunner& operator=(const TClickingRunner&) = delete;

  // The callback that would run the real dialog is ignored, so nothing blocks. OnShow has to be
  // set before a dialog is shown, since calling an empty std::function throws.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    Shown = AClassName;
    return OnShow();
  }

  std::function<TModalResult()> OnShow;
  std::string Shown;
};

TEST(MateNumWarning, LayoutAndTheDamLabel) {
  TfrmMateNumWarning form;
  EXPECT_EQ(form.windowTitle().toStdString(), "Edit Initial Number");
  EXPECT_EQ(form.width(), 459);
  EXPECT_EQ(form.height(), 289);
  EXPECT_EQ(form.btnReset->geometry(), QRect(263, 54, 189, 21));
  EXPECT_TRUE(form.btnReset->isDefault());
  EXPECT_EQ(form.memoHelp->geometry(), QRect(7, 101, 445, 183));
  // Grabbed before ShowModal, which folds the help away and changes the height.
  GrabWidget(form, 459, 289, "mate_num_warning_design");

  TFakeDialogRunner runner;
  runner.Answer("TfrmMateNumWarning", TModalResult::mrCancel);
  form.SetDamLabel("cow");
  form.ShowModal();
  EXPECT_EQ(form.height(), TfrmMateNumWarning::kHelpHidden);
  EXPECT_EQ(form.Label1->text().toStdString(),
            "Do you want the number of cows mated to reflect this change in initial number? ");
  const std::string help = form.memoHelp->toPlainText().toStdString();
  EXPECT_NE(help.find("This means that the number of cows mated will not change, even if you"), std::string::npos);
  // This is a plain substring search, so any "ewe" left in the help fails, even inside a word such
  // as "fewer".
  EXPECT_EQ(help.find("ewe"), std::string::npos);
  // The program's own wording stays as it is.
  EXPECT_NE(help.find("the file has was last extended forward,"), std::string::npos);
  EXPECT_NE(help.find("If you want allow mating numbers to change, select \"Yes\"."), std::string::npos);

  form.lblLearnMoreClick();
  EXPECT_EQ(form.height(), TfrmMateNumWarning::kHelpShown);
  const QImage shown = GrabWidget(form, 459, TfrmMateNumWarning::kHelpShown, "mate_num_warning_help");
  form.lblLearnMoreClick();
  EXPECT_EQ(form.height(), TfrmMateNumWarning::kHelpHidden);
  GrabWidget(form, 459, TfrmMateNumWarning::kHelpHidden, "mate_num_warning");
  // The link is blue.
  bool blue = false;
  // Searches only the small area of the link and stops at the first clearly blue pixel; the loose
  // limits allow for smoothed text edges.
  for (int y = 81; y < 96 && !blue; ++y)
    for (int x = 397; x < 455 && !blue; ++x) {
      const QColor c = PixelAt(shown, x, y);
      blue = c.blue() > 200 && c.red() < 80 && c.green() < 80;
    }
  EXPECT_TRUE(blue);
}

TEST(MateNumWarning, ButtonsAndTheCloseBox) {
  const struct {
    const char* name;
    std::function<void(TfrmMateNumWarning&)> act;
    TModalResult result;
    bool cancel;
    bool reset;
    TMateNumAnswer answer;
  } kCases[] = {
      {"Yes", [](TfrmMateNumWarning& f) { f.btnReset->click(); }, TModalResult::mrYes, false, true,
       TMateNumAnswer::Reset},
      {"No", [](TfrmMateNumWarning& f) { f.btnKeep->click(); }, TModalResult::mrNo, false, false,
       TMateNumAnswer::Keep},
      {"Cancel", [](TfrmMateNumWarning& f) { f.btnCancel->click(); }, TModalResult::mrCancel, true, false,
       TMateNumAnswer::Cancel},
      {"close box", [](TfrmMateNumWarning& f) { f.reject(); }, TModalResult::mrCancel, true, false,
       TMateNumAnswer::Cancel},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TfrmMateNumWarning form;
    TClickingRunner runner;
    runner.OnShow = [&] {
      c.act(form);
      // reject() leaves QDialog::Rejected, which is 0, and this is turned into mrCancel; other
      // results are taken as modal results unchanged. The close box and the Cancel button
      // therefore compare alike.
      return form.result() == QDialog::Rejected ? TModalResult::mrCancel : static_cast<TModalResult>(form.result());
    };
    EXPECT_EQ(form.ShowModal(), c.result);
    EXPECT_EQ(runner.Shown, "TfrmMateNumWarning");
    EXPECT_EQ(form.GetCancel(), c.cancel);
    EXPECT_EQ(form.GetReset(), c.reset);

    // The windowed program's prompt with the handler installed shows the dialog and passes the answer on.
    TQtMessagePrompt prompt;
    prompt.SetMateNumHandler(AskMateNumberByDialog);
    // The handler's dialog is out of the test's reach, so the runner returns the case's result
    // directly instead of clicking on form. That leaves the mapping to check: mrYes to Reset, mrNo
    // to Keep and mrCancel to Cancel.
    runner.OnShow = [&] { return c.result; };
    EXPECT_EQ(prompt.AskMateNumber("hind"), c.answer);
  }
}

}  // namespace
