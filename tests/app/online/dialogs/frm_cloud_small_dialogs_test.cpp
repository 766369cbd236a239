#include "app/online/dialogs/frm_cloud_small_dialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "cloud/cloud_sign_in.h"
#include "controls/buttons/panel_button.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "support/cloud_manifest_tree.h"
#include "support/demo_farm.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"
#include "support/scripted_dialogs.h"

namespace {

class CloudSmallDialogsTest : public ::testing::Test {
protected:
  CloudSmallDialogsTest() {
    Hill = &cloud_tree::AddFarm(Data, 812, "Hill");
    Hill->SetUserRole(2);
    TCloudFarm& downs = cloud_tree::AddFarm(Data, 900, "Downs");
    downs.SetUserRole(3);
    Actual = &cloud_tree::AddModel(*Hill, "Monitoring", 77, "Actual");
    Actual->SetIsMonitoring(true);
    cloud_tree::AddModel(*Hill, "Plans", 78, "Plan");
  }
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
    EXPECT_EQ(form.edtFarm->count(), 1);
    EXPECT_EQ(form.edtFarm->currentText().toStdString(), "Hill");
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
  ASSERT_NE(form.GetSelFolder(), nullptr);
  EXPECT_EQ(form.GetSelFolder()->GetName(), "Scenarios");
  EXPECT_EQ(form.GetSelName(), "New File");
}

TEST_F(CloudSmallDialogsTest, StatusShowsTheMonthAndUpdatesTheCode) {
  TFarmData set(nullptr);
  TFarm& farm = set.AddFarm();
  BuildDemoFarm(farm);
  farm.GetCloud().SetIsMonitoring(true);
  farm.GetCal()->GetRun().SetStart1Code(202307);
  farm.GetCal()->GetRun().SetCount(12);
  farm.GetCal()->SetCurrent1Code(202402);
  Actual->GetFiles().GetCurrent()->SetMonthCode(202402);
  Actual->GetFiles().GetCurrent()->SetStatusID(0);
  TfrmCloudUpdateStatus form(*Actual, &farm);
  EXPECT_EQ(form.windowTitle().toStdString(), "Update Status");
  EXPECT_EQ(form.lblMonth->text().toStdString(), "February 2024");
  EXPECT_EQ(form.lblStatus->text().toStdString(), "Ready for update.");
  EXPECT_EQ(form.edtMonth->count(), 12);
  EXPECT_EQ(form.edtMonth->currentText().toStdString(), "Mar 24");
  EXPECT_FALSE(form.edtMonth->isEnabled());
  form.edtUpdated->click();
  EXPECT_TRUE(form.edtEmail->isChecked());
  EXPECT_EQ(form.edtEmail->text().toStdString(), "Send email to Consultant");
  EXPECT_TRUE(form.edtVerified->isEnabled());
  const QImage image = GrabWidget(form, 379, 161, "cloud_update_status");
  EXPECT_EQ(PixelAt(image, 370, 60), QColor(Qt::white)) << "a white ground";
  form.edtVerified->click();
  EXPECT_FALSE(form.edtUpdated->isEnabled());
  EXPECT_TRUE(form.edtMonth->isEnabled());

  TfrmCloudUpdateStatus unreadable(*Actual, nullptr);
  EXPECT_FALSE(unreadable.btnOK->GetEnabled());
  EXPECT_TRUE(unreadable.btnCancel->GetEnabled());
  EXPECT_FALSE(unreadable.lblMonth->isVisibleTo(&unreadable));
  EXPECT_EQ(unreadable.edtEmail->text().toStdString(), "Send email");
}

TEST_F(CloudSmallDialogsTest, SignInStoresOnlyInTheCredentialStore) {
  TfrmCloudSignIn form(0);
  EXPECT_EQ(form.windowTitle().toStdString(), "Tovrel Cloud Sign In");
  EXPECT_EQ(form.edtToken->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(form.btnSignIn->GetEnabled());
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
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->UserID, 42);
  EXPECT_EQ(stored->Token, "abc");

  TfrmCloudSignIn offline(1);
  offline.btnOfflineClick();
  EXPECT_FALSE(offline.GetSignedIn());
  EXPECT_FALSE(TCloudSignIn::Load(1).has_value());
}

}  // namespace
