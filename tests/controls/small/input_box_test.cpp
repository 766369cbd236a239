// The one-line question: its caption, prompt and default, the typed answer on OK, nothing on Cancel.
#include "controls/small/input_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <string>

#include "support/fake_dialog_runner.h"

namespace {

TEST(InputBox, AnswersTheTypedTextOnOKOnly) {
  const struct {
    const char* Case;
    TModalResult Answer;
    bool Want;
    std::string Value;
  } kCases[] = {{"OK", TModalResult::mrOK, true, "Oats"}, {"Cancel", TModalResult::mrCancel, false, "Barley"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Case);
    QWidget owner;
    TFakeDialogRunner dialogs;
    std::string caption, prompt, shown;
    // Runs when the dialog is shown, while the box can be found under its owner. It notes what the
    // user would see, then types an answer.
    dialogs.OnShow("TInputBox", [&] {
      auto* box = owner.findChild<TInputBox*>();
      // A failure leaves only this callback; the strings then stay empty and fail the checks after
      // InputQuery.
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle().toStdString();
      prompt = box->lblPrompt->text().toStdString();
      shown = box->edtValue->text().toStdString();
      // Typed for Cancel as well, so "Barley" coming back there shows that the typed text was
      // dropped.
      box->edtValue->setText("Oats");
    });
    dialogs.Answer("TInputBox", c.Answer);
    // Goes in as the default and comes out as the answer.
    std::string value = "Barley";
    EXPECT_EQ(InputQuery("Rename Crop", "Enter new name for Barley", value, &owner), c.Want);
    EXPECT_EQ(caption, "Rename Crop");
    EXPECT_EQ(prompt, "Enter new name for Barley");
    EXPECT_EQ(shown, "Barley");
    EXPECT_EQ(value, c.Value);
  }
}

}  // namespace
