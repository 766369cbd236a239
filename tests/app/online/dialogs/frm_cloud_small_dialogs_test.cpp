/*
 * Drives the small cloud dialogs through their widgets and checks what they enable, draw and
 * answer. No user is needed for a modal dialog: TScriptedDialogs runs the OnShow script in its
 * place and records the dialog's class name in Shown, so the script must be set before the call or
 * click that opens it. The farm dialogs also ask a local server whether a name is taken; its
 * answer has to be supplied before that click. Messages, requests and shown dialogs pile up during
 * a test, so later checks count on from earlier steps.
 */
#include "app/online/dialogs/frm_cloud_small_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "cloud/cloud_sign_in.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/field_edit.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/popup_list_form.h"
#include "controls/fields/string_panel.h"
#include "platform/dialog/qt/qt_dialogs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "support/cloud_manifest_tree.h"
#include "support/cloud_sync_scene.h"
#include "support/demo_farm.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"
#include "support/scripted_dialogs.h"

namespace {

// Builds a cloud tree with two farms of different user roles, so that a dialog that filters by
// role has one to offer and one to leave out. Hill also gets a monitoring model and a plan, in
// separate folders.
class CloudSmallDialogsTest : public ::testing::Test {
protected:
  CloudSmallDialogsTest() {
    // The address is kept while Downs is added below and is used again in the tests, so adding a
    // farm must not move those already in Data.
    Hill = &cloud_tree::AddFarm(Data, 812, "Hill");
    Hill->SetUserRole(2);
    TCloudFarm& downs = cloud_tree::AddFarm(Data, 900, "Downs");
    downs.SetUserRole(3);
    Actual = &cloud_tree::AddModel(*Hill, "Monitoring", 77, "Actual");
    Actual->SetIsMonitoring(true);
    cloud_tree::AddModel(*Hill, "Plans", 78, "Plan");
  }
  // Declared before Data, so the environment is set up first and torn down last.
  TFarmSetEnv Env;
  TCloudData Data{nullptr, false};
  TCloudFarm* Hill = nullptr;
  TCloudModel* Actual = nullptr;
};

TEST_F(CloudSmallDialogsTest, NewFolderNamesTheFarmAndNeedsAName) {
  TfrmCloudNewFolder form;
  EXPECT_EQ(form.windowTitle().toStdString(), "New Folder");
  EXPECT_EQ(form.size(), QSize(341, 150));
  form.SetFarmName("Hill");
  EXPECT_EQ(form.rbPublic->text().toStdString(), "Public (visible to all Hill users)");
  EXPECT_EQ(form.rbPrivate->text().toStdString(), "Private (visible to Hill consultants only)");
  EXPECT_FALSE(form.btnOK->GetEnabled());
  form.edtName->setText("  ");
  EXPECT_TRUE(form.btnOK->GetEnabled()) << "blanks are text; the caller trims";
  form.edtName->setText("Review");
  form.SetIsPrivate(true);
  const QImage image = GrabWidget(form, 341, 150, "cloud_new_folder");
  EXPECT_NE(PixelAt(image, 200, 26), PixelAt(image, 5, 5)) << "the name box on the form";
  EXPECT_EQ(form.GetFolderName(), "") << "not yet closed with OK";
  TScriptedDialogs dialogs;
  // The script runs inside ShowModal and plays the user: it presses OK and hands back the result
  // the modal call would end with. The name and the private choice are read after that, when the
  // dialog is closed.
  dialogs.OnShow = [&] {
    form.btnOKClick();
    return TModalResult::mrOK;
  };
  form.ShowModal();
  EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"TfrmCloudNewFolder"});
  EXPECT_EQ(form.GetFolderName(), "Review");
  EXPECT_TRUE(form.GetIsPrivate());
}

TEST_F(CloudSmallDialogsTest, NewModelOffersWritableFarmsAndSuggestsAName) {
  Hill->SelectExclusively();
  TfrmNewModel form(Data);
  TScriptedDialogs dialogs;
  dialogs.OnShow = [&] {
    // Data holds two farms, but just Hill with role 2 is offered; Downs with role 3 is left out.
    EXPECT_EQ(form.edtFarm->count(), 1);
    EXPECT_EQ(form.edtFarm->currentText().toStdString(), "Hill");
    // Hill does have a Monitoring folder from the fixture; it must be missing here because new
    // models may not be put there.
    for (int i = 0; i < form.edtFolder->count(); ++i) EXPECT_NE(form.edtFolder->itemText(i).toStdString(), "Monitoring");
    EXPECT_EQ(form.edtFolder->currentText().toStdString(), "Scenarios");
    EXPECT_EQ(form.edtName->text().toStdString(), "New File");
    EXPECT_TRUE(form.btnOK->GetEnabled());
    const QImage image = GrabWidget(form, 331, 162, "cloud_new_model");
    EXPECT_NE(PixelAt(image, 200, 86), PixelAt(image, 5, 150)) << "the name box";
    form.btnOK->Click();
    return TModalResult::mrOK;
  };
  form.ShowModal();
  EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"TfrmNewModel"});
  EXPECT_TRUE(form.GetOK());
  // Must stop the test on null, as the next line follows the pointer.
  ASSERT_NE(form.GetSelFolder(), nullptr);
  EXPECT_EQ(form.GetSelFolder()->GetName(), "Scenarios");
  EXPECT_EQ(form.GetSelName(), "New File");
}

TEST_F(CloudSmallDialogsTest, StatusShowsTheMonthAndUpdatesTheCode) {
  TFarmData set(nullptr);
  TFarm& farm = set.AddFarm();
  BuildDemoFarm(farm);
  farm.GetCloud().SetIsMonitoring(true);
  // Month codes are the year times 100 plus the month: 202307 is July 2023, and twelve months from
  // there reach June 2024. The current month 202402 lies inside that run.
  farm.GetCal()->GetRun().SetStart1Code(202307);
  farm.GetCal()->GetRun().SetCount(12);
  farm.GetCal()->SetCurrent1Code(202402);
  // The model's file gets the same month as the farm's calendar, and status 0 is shown as ready
  // for update.
  Actual->GetFiles().GetCurrent()->SetMonthCode(202402);
  Actual->GetFiles().GetCurrent()->SetStatusID(0);
  TfrmCloudUpdateStatus form(*Actual, &farm);
  EXPECT_EQ(form.windowTitle().toStdString(), "Update Status");
  EXPECT_EQ(form.lblMonth->text().toStdString(), "February 2024");
  EXPECT_EQ(form.lblStatus->text().toStdString(), "Ready for update.");
  EXPECT_EQ(form.edtMonth->count(), 12);
  // The box proposes the month after the current one: 202402 gives Mar 24. It stays locked until
  // the status is set to verified further down.
  EXPECT_EQ(form.edtMonth->currentText().toStdString(), "Mar 24");
  EXPECT_FALSE(form.edtMonth->isEnabled());
  // click() is used instead of setChecked because it also sends the clicked signal, as a user's
  // press does. Ticking Updated ticks the email box along with it and addresses the mail to the
  // consultant.
  form.edtUpdated->click();
  EXPECT_TRUE(form.edtEmail->isChecked());
  EXPECT_EQ(form.edtEmail->text().toStdString(), "Send email to Consultant");
  EXPECT_TRUE(form.edtVerified->isEnabled());
  const QImage image = GrabWidget(form, 379, 161, "cloud_update_status");
  EXPECT_EQ(PixelAt(image, 370, 60), QColor(Qt::white)) << "a white ground";
  // Verified takes over from Updated: it locks that box and frees the month for choosing.
  form.edtVerified->click();
  EXPECT_FALSE(form.edtUpdated->isEnabled());
  EXPECT_TRUE(form.edtMonth->isEnabled());

  // With no farm the dialog must still open, but offer nothing except Cancel: no month is shown,
  // and the email caption names no receiver.
  TfrmCloudUpdateStatus unreadable(*Actual, nullptr);
  EXPECT_FALSE(unreadable.btnOK->GetEnabled());
  EXPECT_TRUE(unreadable.btnCancel->GetEnabled());
  EXPECT_FALSE(unreadable.lblMonth->isVisibleTo(&unreadable));
  EXPECT_EQ(unreadable.edtEmail->text().toStdString(), "Send email");
}

TEST_F(CloudSmallDialogsTest, SignInStoresOnlyInTheCredentialStore) {
  // The number picks the entry of the credential store. Signing in with 0 is read back by Load(0),
  // while the dialog for 1 goes offline and must leave Load(1) empty.
  TfrmCloudSignIn form(0);
  EXPECT_EQ(form.windowTitle().toStdString(), "Tovrel Cloud Sign In");
  EXPECT_EQ(form.edtToken->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(form.btnSignIn->GetEnabled());
  // Both fields are filled here, so it is the id of 0 that keeps the button off; 42 with the same
  // token turns it on.
  form.edtUserID->setText("0");
  form.edtToken->setText("abc");
  EXPECT_FALSE(form.btnSignIn->GetEnabled()) << "a user id above 0";
  form.edtUserID->setText("42");
  EXPECT_TRUE(form.btnSignIn->GetEnabled());
  const QImage image = GrabWidget(form, 360, 150, "cloud_sign_in");
  EXPECT_EQ(PixelAt(image, 350, 100), QColor(Qt::white));
  form.btnSignInClick();
  EXPECT_TRUE(form.GetSignedIn());
  EXPECT_TRUE(form.edtToken->text().isEmpty()) << "the token leaves the dialog";
  const auto stored = TCloudSignIn::Load(0);
  // Checked with ASSERT because the lines below read through the optional.
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->UserID, 42);
  EXPECT_EQ(stored->Token, "abc");

  TfrmCloudSignIn offline(1);
  offline.btnOfflineClick();
  EXPECT_FALSE(offline.GetSignedIn());
  EXPECT_FALSE(TCloudSignIn::Load(1).has_value());
}

// The new-farm dialog and its confirmation against the local server, with the cloud farm "Hill" in the manifest.
class NewFarmDialogTest : public ::testing::Test {
protected:
  // No test types this very name, so a clash they check comes from the server's answer and not
  // from the manifest.
  NewFarmDialogTest() { cloud_tree::AddFarm(Scene.Data, 812, "Hill"); }

  // A choice in a list field as the user makes it.
  static void Pick(TListPanel& AField, int AIndex) {
    // No popup is open to report the choice, so the handler is called by hand. The index has to be
    // set first, since the handler is given the list form and must find it on the new row.
    AField.ListForm().SetItemIndex(AIndex);
    AField.ListForm().OnSelect(AField.ListForm());
  }
  // The fields filled so that "Create Farm" is enabled: "Hills Farm 2", "Australia" (no districts) and the area.
  static void Fill(TfrmNewFarm2& AForm, const char* AArea) {
    AForm.SetFarmName("Hills Farm 2");
    // Position 9 of the list, but region id 10: the ids skip 9, so from this row on an id is one
    // more than its position.
    Pick(*AForm.edtRegion, 9);
    AForm.edtArea->Edit().setText(AArea);
  }
  // Collects the texts of the prompts shown since the test began, oldest first. The list is not
  // cleared between steps, so an unchanged size shows that a step gave no message.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : Scene.Prompt.Shown()) texts.push_back(shown.Text);
    return texts;
  }

  TCloudSyncScene Scene;
  // Large enough for the designed size of the dialogs, so they need not be shortened to fit.
  TFakeScreen Screen{1920, 1080};
  // The scripts put into OnShow capture locals of the test by reference. This member outlives
  // those locals, so a script must not run once the test body has ended.
  TScriptedDialogs Dialogs;
  // Filled by the OnHelp handlers that the tests install, in the order in which help is asked for.
  std::vector<std::string> Topics;
};

TEST_F(NewFarmDialogTest, FieldsFeedTheRulesAndShowTheirOutcome) {
  TfrmNewFarm2 form(Scene.Data.GetFarms());
  EXPECT_EQ(form.windowTitle().toStdString(), "New Farm");
  EXPECT_EQ(form.size(), QSize(528, 518));
  // Row 0 is blank and stands for no region. Positions and ids agree up to 8; after that the ids
  // run one ahead.
  EXPECT_EQ(form.edtRegion->GetItems(),
            (std::vector<std::string>{"", "Northland", "Waikato", "Bay of Plenty", "Taranaki", "Lower North Island",
                                      "West Coast-Tasman", "Marlborough-Canterbury", "Otago-Southland", "Australia",
                                      "UK", "International"}));
  EXPECT_TRUE(form.edtIsReal->isChecked());
  EXPECT_FALSE(form.btnCreate->GetEnabled());
  EXPECT_FALSE(form.edtDistrict->GetEnabled());

  // Typed and pasted names keep letters, digits and blanks; the caret stays after what was typed.
  QTest::keyClicks(&form.edtFarmName->Edit(), "Hill's Farm #2");
  // The apostrophe and the hash sign are dropped while typing, the letters, digits and blanks
  // stay.
  EXPECT_EQ(form.edtFarmName->GetText(), "Hills Farm 2");
  form.edtFarmName->Edit().setCursorPosition(4);
  // Inserted behind "Hill": of the four characters just the s survives, which gives "Hill" + "s" +
  // "s Farm 2". The caret therefore moves by one, from 4 to 5, and not by the four that were
  // pasted.
  form.edtFarmName->Edit().insert("-&'s");
  EXPECT_EQ(form.edtFarmName->GetText(), "Hillss Farm 2");
  EXPECT_EQ(form.edtFarmName->Edit().cursorPosition(), 5);
  form.SetFarmName(" Hills Farm 2 ");
  EXPECT_EQ(form.GetFarmName(), "Hills Farm 2") << "trimmed";

  Pick(*form.edtRegion, 8);
  EXPECT_EQ(form.GetRegionID(), 8);
  EXPECT_TRUE(form.edtDistrict->GetEnabled());
  // Row 0 counts as no district chosen, which is why the button stays off below in spite of a
  // valid area.
  EXPECT_EQ(form.edtDistrict->GetItems().size(), 9u);
  EXPECT_EQ(form.edtDistrict->GetItemIndex(), 0);
  form.edtArea->Edit().setText("0.1");
  EXPECT_FALSE(form.btnCreate->GetEnabled()) << "Otago-Southland needs a district";
  Pick(*form.edtDistrict, 3);
  EXPECT_EQ(form.GetDistrictID(), 3);
  EXPECT_TRUE(form.btnCreate->GetEnabled());
  // The smallest accepted area lies above 0.05 and not above 0.1; both sides are tried with the
  // region and district unchanged.
  form.edtArea->Edit().setText("0.05");
  EXPECT_FALSE(form.btnCreate->GetEnabled());
  form.edtArea->Edit().setText("0.1");
  EXPECT_TRUE(form.btnCreate->GetEnabled());
  Pick(*form.edtRegion, 8);
  EXPECT_EQ(form.GetDistrictID(), 3) << "the same region keeps its district";
  // Leaving a region with districts must also clear the district, or the old choice of 3 would
  // stay behind for a region that has none.
  Pick(*form.edtRegion, 11);
  EXPECT_EQ(form.GetRegionID(), 12) << "International: positions and ids differ after the missing id 9";
  EXPECT_FALSE(form.edtDistrict->GetEnabled());
  EXPECT_EQ(form.GetDistrictID(), 0);
  EXPECT_TRUE(form.btnCreate->GetEnabled()) << "no district needed";
  form.edtIsReal->click();
  EXPECT_FALSE(form.GetIsReal());
  EXPECT_EQ(form.GetGSTNumber(), "");

  form.OnHelp = [this](const std::string& ATopic) { Topics.push_back(ATopic); };
  // The signal is sent directly, without a mouse click on the text. The link target is a bare "#",
  // so the help topic has to come from the form.
  emit form.Label6->linkActivated("#");
  EXPECT_EQ(Topics, std::vector<std::string>{"Effective Area"});

  // Puts the form back into a state that can be created, for the picture: the steps above left it
  // on International and not real.
  Pick(*form.edtRegion, 8);
  Pick(*form.edtDistrict, 2);
  form.edtArea->Edit().setText("250");
  form.edtIsReal->click();
  ASSERT_TRUE(form.btnCreate->GetEnabled());
  const QImage image = GrabWidget(form, 528, 518, "cloud_new_farm");
  EXPECT_EQ(PixelAt(image, 520, 10), kWhite) << "a white ground";
  const QRect name = form.edtFarmName->geometry();
  // Looks at a strip that starts 100 pixels into the field and counts dark pixels against a low
  // threshold, because the exact shape of the letters depends on the font.
  EXPECT_GT(CountDarkPixels(image, QRect(name.left() + 100, name.top(), 100, name.height()), 80), 20)
      << "the name in its box";
  const QRect link = form.Label6->geometry();
  // Accepts pure blue or nearly black pixels, so the check does not hang on the link colour in
  // use.
  EXPECT_GT(CountPixels(image, link, QColor(0, 0, 255)) + CountDarkPixels(image, link, 10), 0) << "the link";
  const QRect helpdesk = form.lblHelpdesk->geometry();
  EXPECT_GT(CountOtherPixels(image, helpdesk, kWhite), 0) << "the helpdesk line";
  form.SetTraining(true);
  EXPECT_FALSE(form.lblHelpdesk->isVisibleTo(&form)) << "hidden in training";
}

// Opened on a 1920 x 1080 screen at 100 % the dialog keeps its designed size; on a 1280 x 800 screen at 200 % (640 x
// 400 logical pixels) it is shortened to the screen and moved onto it, its fields scroll and "Create Farm" and
// "Cancel" stay in sight at the bottom.
TEST_F(NewFarmDialogTest, OnAScreenTooShortTheDialogFitsAndKeepsItsButtonsInSight) {
  // The areas and sizes are in logical pixels, the ratio is used just for the picture. In the
  // second row the width of 528 fits into 640 and stays, while the height of 518 is cut to 400.
  const struct {
    const char* name;
    double ratio;
    QRect area;
    QSize size;
    bool scrolls;
  } kScales[] = {
      {"100", 1.0, QRect(0, 0, 1920, 1080), QSize(528, 518), false},
      {"200", 2.0, QRect(0, 0, 640, 400), QSize(528, 400), true},
  };
  for (const auto& scale : kScales) {
    SCOPED_TRACE(std::string(scale.name) + " %");
    TfrmNewFarm2 form(Scene.Data.GetFarms());
    form.move(60, 90);  // placed by its caller, too low for the short screen
    // From the position 60, 90 the large screen has room, as 90 + 518 = 608 is below 1080. On the
    // short one the shortened dialog would end at 90 + 400 = 490, past 400, so it has to be moved
    // up to the top edge.
    FitDialogInto(form, scale.area);
    // The picture and the places measured below rest on this size, so a wrong one ends the test
    // here.
    ASSERT_EQ(form.size(), scale.size);
    EXPECT_TRUE(scale.area.contains(QRect(form.pos(), form.size()))) << "placed on the screen";
    const QImage image =
        GrabWidget(form, scale.size.width(), scale.size.height(), std::string("cloud_new_farm_fit_") + scale.name,
                   scale.ratio);
    const QRect body = form.scrBody->geometry();
    EXPECT_EQ(form.scrBody->verticalScrollBar()->isVisibleTo(&form), scale.scrolls);
    for (const TPanelButton* button : {form.btnCreate, form.btnCancel}) {
      // The buttons are placed on the dialog itself, outside the scrolling body. That keeps them
      // in sight wherever the fields are scrolled to.
      const QRect place = button->geometry();
      const std::string name = button->GetCaption();
      EXPECT_TRUE(form.rect().contains(place)) << name << " is off the dialog";
      EXPECT_FALSE(place.intersects(body)) << name << " lies under the fields";
      // Widget places are in logical pixels, the picture is in device pixels. At a ratio of 2 a
      // button whose top is at 370 starts at row 740 of the picture.
      const QRect pixels(static_cast<int>(place.left() * scale.ratio), static_cast<int>(place.top() * scale.ratio),
                         static_cast<int>(place.width() * scale.ratio), static_cast<int>(place.height() * scale.ratio));
      EXPECT_GT(CountOtherPixels(image, pixels, kWhite), 10) << name << " is drawn";
    }
    // Scrolled to its end, the last line of the fields comes into sight above the buttons.
    form.scrBody->verticalScrollBar()->setValue(form.scrBody->verticalScrollBar()->maximum());
    // The lower edge of the label in the dialog's coordinates. QRect::bottom() is the last row
    // inside the rectangle, one less than top plus height, hence the + 1 in the comparison.
    const QPoint helpdesk = form.lblHelpdesk->mapTo(&form, QPoint(0, form.lblHelpdesk->height()));
    EXPECT_LE(helpdesk.y(), body.bottom() + 1) << "the helpdesk line can be reached";
  }
}

TEST_F(NewFarmDialogTest, CreateFarmChecksTheNameThenHasItConfirmed) {
  TfrmNewFarm2 form(Scene.Data.GetFarms());
  form.OnHelp = [this](const std::string& ATopic) { Topics.push_back(ATopic); };
  // The two decimals show that rounding is a matter of display: the confirmation reads 12.3 ha,
  // while GetArea still gives 12.34.
  Fill(form, "12.34");
  int confirmations = 0;
  bool answerYes = false;
  // Runs when the confirmation opens, in the middle of the click on Create Farm. It captures by
  // reference, so changing answerYes later changes the answer of the same script.
  Dialogs.OnShow = [&] {
    auto* confirm = dynamic_cast<TfrmNewFarmConfirmDlg*>(form.findChild<QDialog*>("frmNewFarmConfirmDlg"));
    EXPECT_NE(confirm, nullptr);
    // A missing confirmation is reported above as a failure; answering Cancel here lets the test
    // go on without following a null pointer.
    if (!confirm) return TModalResult::mrCancel;
    // Layout, texts and the help link are checked at the first confirmation alone, so Topics gets
    // one entry although the dialog opens twice.
    if (++confirmations == 1) {
      EXPECT_EQ(confirm->windowTitle().toStdString(), "Confirm New Farm");
      EXPECT_EQ(confirm->size(), QSize(514, 139));
      EXPECT_EQ(confirm->lblName->text().toStdString(), "Hills Farm 2");
      EXPECT_EQ(confirm->lblArea->text().toStdString(), "12.3 ha");
      emit confirm->lblAreaCaption->linkActivated("#");
      const QImage image = GrabWidget(*confirm, 514, 139, "cloud_new_farm_confirm");
      EXPECT_EQ(PixelAt(image, 505, 50), kWhite) << "a white ground";
      EXPECT_GT(CountDarkPixels(image, confirm->lblArea->geometry(), 80), 20) << "the area beside its caption";
    }
    if (answerYes) confirm->btnYes->Click();
    else confirm->btnNo->Click();
    return answerYes ? TModalResult::mrOK : TModalResult::mrCancel;
  };

  // The name is taken: the service's count of 1 refuses it and nothing is confirmed.
  Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm><Farm/></ArrayOfFarm>"});
  // The request and its outcome are done when Click returns, so the message and the request list
  // can be read straight away.
  form.btnCreate->Click();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages().back(), "There is already a Tovrel farm called Hills Farm 2.\r\rTry adding more information to "
                               "the name (e.g. district or owner) to make it unique.");
  // The blanks are taken out of the name for the request: "Hills Farm 2" is asked for as
  // HillsFarm2.
  EXPECT_EQ(Scene.Requests(), std::vector<std::string>{"GET " + TCloudSyncScene::Path("farms/by-name/HillsFarm2")});
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_FALSE(form.GetOK());

  // A free name goes to the confirmation; "No" leaves the dialog open with its fields.
  Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
  form.btnCreate->Click();
  EXPECT_EQ(Dialogs.Shown, std::vector<std::string>{"TfrmNewFarmConfirmDlg"});
  // The topic was asked for in the confirmation but arrives at the handler set on the outer form,
  // so the form must pass the help request on.
  EXPECT_EQ(Topics, std::vector<std::string>{"Farm Area"});
  EXPECT_FALSE(form.GetOK());
  EXPECT_EQ(form.GetFarmName(), "Hills Farm 2");
  EXPECT_EQ(form.GetRegionID(), 10);
  EXPECT_FLOAT_EQ(form.GetArea(), 12.34f);
  EXPECT_FALSE(Scene.LoggedStart("New farm created"));

  // "Yes" sets OK and logs the new farm; the confirmation shows 5 ha with its decimal.
  form.edtArea->Edit().setText("5");
  answerYes = true;
  // Puts a check in front of the earlier script. The old function is copied into inner before the
  // assignment replaces it; calling Dialogs.OnShow from here instead would call this same lambda
  // without end.
  Dialogs.OnShow = [&, inner = Dialogs.OnShow] {
    auto* confirm = dynamic_cast<TfrmNewFarmConfirmDlg*>(form.findChild<QDialog*>("frmNewFarmConfirmDlg"));
    if (confirm) EXPECT_EQ(confirm->lblArea->text().toStdString(), "5.0 ha");
    return inner();
  };
  Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
  form.btnCreate->Click();
  EXPECT_TRUE(form.GetOK());
  EXPECT_TRUE(Scene.Logged("New farm created Hills Farm 2"));
  EXPECT_FLOAT_EQ(form.GetArea(), 5.0f);
  // The one message is still the refusal of the taken name from the first click.
  EXPECT_EQ(Messages().size(), 1u) << "no message on the way";
}

TEST_F(NewFarmDialogTest, ServerUnreachableRefusesAndTrainingAsksNothing) {
  TfrmNewFarm2 form(Scene.Data.GetFarms());
  Fill(form, "20");
  Dialogs.OnShow = [&] {
    dynamic_cast<TfrmNewFarmConfirmDlg*>(form.findChild<QDialog*>("frmNewFarmConfirmDlg"))->btnYes->Click();
    return TModalResult::mrOK;
  };
  Scene.Server.Answer({500, "Internal Server Error", {}, ""});
  form.btnCreate->Click();
  // A 500 answer counts as no connection. The name is then unproven, so the form refuses it before
  // any confirmation is opened.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Problem creating farm - unable to connect to the server."});
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_FALSE(form.GetOK()) << "the dialog stays open for a retry or Cancel";

  // Training: a name the service might hold is accepted without a request.
  const size_t requests = Scene.Requests().size();
  // The same form with the same fields is used again, so the change from refusal to success is due
  // to training mode alone. The confirmation is still asked for.
  form.SetTraining(true);
  form.btnCreate->Click();
  EXPECT_EQ(Scene.Requests().size(), requests);
  EXPECT_EQ(Dialogs.Shown, std::vector<std::string>{"TfrmNewFarmConfirmDlg"});
  EXPECT_TRUE(form.GetOK());
  EXPECT_EQ(Messages().size(), 1u);

  // Cancel answers no farm.
  TfrmNewFarm2 cancelled(Scene.Data.GetFarms());
  Fill(cancelled, "20");
  Dialogs.OnShow = [&] {
    cancelled.btnCancel->Click();
    return TModalResult::mrCancel;
  };
  cancelled.ShowModal();
  // Shown already holds the confirmation from the training step, so the dialog opened last is
  // looked up at the end.
  EXPECT_EQ(Dialogs.Shown.back(), "TfrmNewFarm2");
  EXPECT_FALSE(cancelled.GetOK());
}

}  // namespace

// The cloud farm name dialog: a real farm needs its region, area and GST number; the name is checked with the
// service; rename mode asks the name alone and refuses what the service cannot answer.
TEST_F(NewFarmDialogTest, CloudFarmNameDialogChecksTheNameAndAsksARealFarmsDetails) {
  TfrmCloudNewFarm form(Scene.Data.GetFarms());
  EXPECT_EQ(form.windowTitle().toStdString(), "New Farm");
  EXPECT_EQ(form.size(), QSize(387, 242));
  // This dialog has its own region list of 13 rows. Row 3 is read back as region 3 below, without
  // the shift seen in the other new-farm dialog.
  EXPECT_EQ(form.edtRegionID->GetItems().size(), 13u);
  EXPECT_EQ(form.edtRegionID->GetItems()[12], "Southland");
  const struct {
    const char* Name;
    const char* Farm;
    bool Real;
    int Region;
    const char* Area;
    const char* GST;
    bool OK;
  } kCases[] = {
      {"nothing", "", true, 0, "", "", false},
      {"a blank name", "   ", false, 0, "", "", false},
      {"a real farm without a region", "Hill Top", true, 0, "120", "12-345", false},
      {"without an area", "Hill Top", true, 3, "", "12-345", false},
      {"without a GST number", "Hill Top", true, 3, "120", "  ", false},
      {"a real farm in full", "Hill Top", true, 3, "120", "12-345", true},
      {"not real: the name alone", "Hill Top", false, 0, "", "", true},
  };
  // One form serves the whole table, so a row sets each of the five fields and nothing carries
  // over from the row before. The last row leaves the form not real and without an area, which the
  // checks behind the loop start from.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    form.SetFarmName(c.Farm);
    form.edtIsReal->setChecked(c.Real);
    Pick(*form.edtRegionID, c.Region);
    form.edtEstArea->Edit().setText(c.Area);
    form.edtGSTNumber->SetText(c.GST);
    // Called by hand so that the state is worked out after the last field is set, whichever
    // signals the setters send.
    form.UpdateControls();
    EXPECT_EQ(form.btnOK->GetEnabled(), c.OK);
    EXPECT_EQ(form.edtRegionID->GetEnabled(), c.Real);
    EXPECT_EQ(form.edtGSTNumber->GetEnabled(), c.Real);
  }
  // Not a real farm: area and GST read nothing, the region its list's index.
  EXPECT_EQ(form.GetEstArea(), 0);
  EXPECT_EQ(form.GetGSTNumber(), "");
  form.edtIsReal->setChecked(true);
  Pick(*form.edtRegionID, 3);
  form.edtEstArea->Edit().setText("120");
  form.edtGSTNumber->SetText(" 12-345 ");
  form.UpdateControls();
  EXPECT_EQ(form.GetRegionID(), 3);
  EXPECT_FLOAT_EQ(form.GetEstArea(), 120);
  EXPECT_EQ(form.GetGSTNumber(), "12-345");

  // The service knows the name: refused, the dialog stays; a free name closes it with OK.
  Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm><Farm/></ArrayOfFarm>"});
  // The handler is called without showing the dialog, so OK can be pressed twice on the same form:
  // refused at first, accepted once the server finds no farm of that name.
  form.btnOKClick();
  EXPECT_FALSE(form.GetOK());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "There is already a Tovrel farm called Hill Top.\r\rTry adding more information to the "
                           "name (e.g. district or owner) to make it unique.");
  EXPECT_EQ(Scene.Requests().back(), "GET " + TCloudSyncScene::Path("farms/by-name/HillTop"));
  Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
  form.btnOKClick();
  EXPECT_TRUE(form.GetOK());
  EXPECT_EQ(form.GetFarmName(), "Hill Top");
  const QImage image = GrabWidget(form, 387, 242, "cloud_farm_name");
  EXPECT_GT(CountDarkPixels(image, form.edtGSTNumber->geometry(), 80), 20) << "the GST field shown";

  // Rename mode: the name alone; an unreachable service refuses it in the words of a rename.
  TfrmCloudNewFarm rename(Scene.Data.GetFarms());
  // Set before ShowModal, since the script checks the rename layout as soon as the dialog opens:
  // another title, a height of 125 instead of 242, and no fields for a real farm.
  rename.SetRename(true);
  rename.SetFarmName("Hill Top");
  Dialogs.OnShow = [&] {
    EXPECT_EQ(rename.windowTitle().toStdString(), "Rename Farm");
    EXPECT_EQ(rename.height(), 125);
    EXPECT_FALSE(rename.edtIsReal->isVisibleTo(&rename));
    EXPECT_FALSE(rename.edtGSTNumber->isVisibleTo(&rename));
    EXPECT_TRUE(rename.btnOK->GetEnabled()) << "the name alone counts";
    // Supplied inside the script, right before OK is pressed, so that this answer meets the rename
    // request. The press is refused and the script then cancels, as a user would have to.
    Scene.Server.Answer({500, "Internal Server Error", {}, ""});
    rename.btnOKClick();
    EXPECT_FALSE(rename.GetOK());
    rename.btnCancelClick();
    return TModalResult::mrCancel;
  };
  rename.ShowModal();
  EXPECT_EQ(Dialogs.Shown, std::vector<std::string>{"TfrmCloudNewFarm"});
  // The list also holds the earlier refusal for the taken name, so the last entry is read; it must
  // speak of renaming and not of creating.
  EXPECT_EQ(Messages().back(), "Problem renaming farm - unable to connect to the server.");
  EXPECT_FALSE(rename.GetOK());
}
