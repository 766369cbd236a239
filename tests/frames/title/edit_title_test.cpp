/*
 * Drives the title editor dialog with scripted dialog answers: a fixture assigns a page title to
 * the editor's own TFrameTitle, and the tests then fill the fields, type into them and press the
 * buttons. FormShow copies the built caption and sub-caption into the two fields; text typed there
 * flows back as an override when it differs from the built text. Tests call FormShow again after
 * changing the title or a feature, since that step refreshes the fields and labels.
 */
#include "frames/title/edit_title.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/app/feature_set.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "support/fake_dialog_runner.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

// The editor over a copy of the Stock Reconciliation title of Ewes.
class EditTitle : public ::testing::Test {
protected:
  EditTitle() {
    TFrameTitle page;
    page.SetPageName("Stock Reconciliation");
    page.SetObjectName("Ewes");
    page.SetObjectPath("Hill Farm : Sheep");
    page.SetDateRange("Jul 21 - Jun 22");
    Editor.Title().Assign(page);
  }

  TFarmSetEnv Env;
  TFakeDialogRunner Runner;
  TfrmEditTitle Editor;
};

TEST_F(EditTitle, ShowsTheBuiltTextsWithoutTouchingTheTitle) {
  int notices = 0;
  // Set after the fixture's Assign has run, so the count starts at 0 and covers just what FormShow
  // does.
  Editor.Title().OnChange = [&](TFrameTitle&) { ++notices; };
  int changes = 0;
  Editor.edtMain->SetOnChange([&](QWidget&) { ++changes; });
  Editor.FormShow();
  EXPECT_EQ(Editor.edtMain->GetText(), "Stock Reconciliation for Ewes");
  EXPECT_EQ(Editor.edtSub->GetText(), "Hill Farm : Sheep, Jul 21 - Jun 22");
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(changes, 0) << "the fields' change events are detached while they are filled";
  EXPECT_FALSE(Editor.btnSetDefault->GetEnabled());
  EXPECT_TRUE(Editor.Title().GetIsDefault());
  EXPECT_EQ(Editor.windowTitle().toStdString(), "Edit Page Title");
  EXPECT_EQ(Editor.size(), QSize(455, 97));
  EXPECT_TRUE(Editor.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(Editor.edtMain->GetFieldWidth(), 330);
  EXPECT_EQ(Editor.edtSub->GetFieldWidth(), 330);
  EXPECT_EQ(Editor.edtMain->GetFont().Name, "Arial");
  EXPECT_EQ(Editor.edtMain->GetFieldFont().Name, "Tahoma");
  for (TPanelButton* button : {Editor.btnSetDefault, Editor.btnOK, Editor.btnCancel})
    EXPECT_TRUE(button->GetExtraShadow());
  EXPECT_EQ(Editor.btnOK->size(), QSize(82, 25));
  EXPECT_EQ(Editor.btnCancel->size(), QSize(82, 25));
}

TEST_F(EditTitle, EditsBecomeOverridesUntilSetToDefaults) {
  TFrameTitle& title = Editor.Title();
  Editor.FormShow();
  int notices = 0;
  title.OnChange = [&](TFrameTitle&) { ++notices; };
  // This changes the built caption to "Stock Reconciliation for Hoggets" and raises a notice,
  // which is cleared before the typing is measured.
  title.SetObjectName("Hoggets");
  notices = 0;
  Editor.edtMain->SetText("Stock Reconciliation for Hoggets");
  EXPECT_EQ(notices, 0) << "typing the built caption exactly sets no override";
  EXPECT_FALSE(title.UserMain().GetExists());
  Editor.edtSub->SetText("Hill Farm");
  EXPECT_TRUE(title.UserSub().GetExists());
  title.Reset();
  // Reset puts the override out of force; showing the form again brings the fields and the button
  // back in line with the title.
  Editor.FormShow();
  notices = 0;
  Editor.edtSub->SetText("Hill Farm : Sheep, Jul 21 - Jun 22");
  EXPECT_EQ(notices, 0) << "typing the built sub-caption sets no override";
  EXPECT_FALSE(Editor.btnSetDefault->GetEnabled());
  Editor.edtMain->SetText("Ewes at the Hill");
  Editor.edtSub->SetText("Whole season");
  EXPECT_EQ(title.GetPageCaption(), "Ewes at the Hill");
  EXPECT_EQ(title.GetPrintSubCaption(), "Whole season");
  EXPECT_TRUE(Editor.btnSetDefault->GetEnabled());
  GrabWidget(Editor, 455, 97, "edit_title_override");

  Editor.btnSetDefault->Click();
  EXPECT_TRUE(title.GetIsDefault());
  EXPECT_EQ(Editor.edtMain->GetText(), "Stock Reconciliation for Hoggets");
  EXPECT_EQ(Editor.edtSub->GetText(), "Hill Farm : Sheep, Jul 21 - Jun 22");
  EXPECT_FALSE(Editor.btnSetDefault->GetEnabled());
}

TEST_F(EditTitle, OKAndCancel) {
  // The answers are used in the order given: the first Execute gets mrOK and returns true, the
  // second gets mrCancel and returns false.
  Runner.Answer("TfrmEditTitle", TModalResult::mrOK);
  Runner.Answer("TfrmEditTitle", TModalResult::mrCancel);
  EXPECT_TRUE(Editor.Execute());
  EXPECT_FALSE(Editor.Execute());
  Editor.btnOK->Click();
  EXPECT_EQ(Editor.result(), static_cast<int>(TModalResult::mrOK));
  Editor.btnCancel->Click();
  EXPECT_EQ(Editor.result(), static_cast<int>(TModalResult::mrCancel));
}

TEST_F(EditTitle, HelpLabelsShowOnlyWithTheDiagnosticFeature) {
  for (const bool diagnostic : {false, true}) {
    SCOPED_TRACE(diagnostic);
    // FormShow decides the labels' visibility, so the feature must be set before it.
    Env.Set().GetFeatures().Diagnostic().SetActive(diagnostic);
    Editor.FormShow();
    EXPECT_EQ(Editor.lblHelpTitle->isHidden(), !diagnostic);
    EXPECT_EQ(Editor.lblHelpPage->isHidden(), !diagnostic);
    EXPECT_EQ(Editor.lblHelpPage->text().toStdString(), "stockrec");
    // The same number as frame_title_test.cpp expects for a title with just this page name, so the
    // object, path and date range do not enter the hash.
    EXPECT_EQ(Editor.lblHelpTitle->text().toStdString(), "-627794522");
    EXPECT_EQ(Editor.lblHelpTitle->palette().color(QPalette::WindowText), QColor(255, 0, 255));
  }
  // The loop ends with the feature on, so this picture includes the help labels.
  const QImage image = GrabWidget(Editor, 455, 97, "edit_title_diagnostic");
  EXPECT_EQ(PixelAt(image, 452, 2), QColor(Qt::white));
}

}  // namespace
