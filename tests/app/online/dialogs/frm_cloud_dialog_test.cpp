#include "app/online/dialogs/frm_cloud_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "app/online/dialogs/frm_cloud_small_dialogs.h"
#include "cloud/cloud_folder_list.h"
#include "cloud/cloud_info.h"
#include "common/app/feature_set.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/popup_list_form.h"
#include "controls/fields/string_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "model/core/open_farm_list.h"
#include "support/cloud_manifest_tree.h"
#include "support/cloud_sync_scene.h"
#include "support/farm_set_env.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/fake_timer_factory.h"
#include "support/qt/widget_grab.h"
#include "support/scripted_dialogs.h"

namespace {

// The dialog offline over "Hill" (consultant) with its monitoring model 77 and "Plan B" 79, and "Downs" (associate).
class CloudDialogFormTest : public ::testing::Test {
protected:
  CloudDialogFormTest() {
    Data.GetConnect()->WorkOffline();
    Data.SetUserName("Ann Lee");
    Hill = &cloud_tree::AddFarm(Data, 812, "Hill");
    Hill->SetUserRole(2);
    TCloudFarm& downs = cloud_tree::AddFarm(Data, 900, "Downs");
    downs.SetUserRole(3);
    TCloudModel& actual = cloud_tree::AddModel(*Hill, "Monitoring", 77, "Actual");
    actual.SetIsMonitoring(true);
    actual.GetFiles().GetCurrent()->SetMonthCode(202402);
    PlanB = &cloud_tree::AddModel(*Hill, "Scenarios", 79, "Plan B");
    Data.GetFarms().Sort();
    Data.SetHideInactive(false);
  }
  TFarmSetEnv Env;
  TFakeScreen Screen{1920, 1080};
  TFakeMessagePrompt Prompt;
  TCloudData Data{nullptr, false};
  TCloudFarm* Hill = nullptr;
  TCloudModel* PlanB = nullptr;
};

TEST_F(CloudDialogFormTest, OpenModeListsFarmsAndFiles) {
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form.minimumSize(), QSize(946, 600));
  EXPECT_EQ(form.size(), QSize(952, 700));
  EXPECT_EQ(form.windowTitle().toStdString(), "Open (Offline)");
  EXPECT_EQ(form.Images().Count(), 13);
  form.FormShow();
  EXPECT_EQ(form.lblFarms->text().toStdString(), "Ann Lee");
  EXPECT_EQ(form.mplFarms->Count(), 3) << "the header and two farms";
  EXPECT_EQ(Data.GetSelFarm()->GetName(), "Downs") << "the first row is selected";
  Hill->SelectExclusively();
  PlanB->SelectExclusively();
  form.LoadFarmList();
  form.LoadFileList();
  EXPECT_EQ(form.lblFiles->text().toStdString(), "Hill");
  EXPECT_EQ(form.btnOK->GetCaption(), "Open");
  EXPECT_TRUE(form.btnOK->GetEnabled());
  EXPECT_TRUE(form.lblHint->isVisibleTo(&form));
  EXPECT_EQ(form.btnCancel->GetCaption(), "Cancel");
  EXPECT_EQ(form.btnOK->geometry().left(), form.width() - 174);
  const QImage image = GrabWidget(form, 952, 700, "cloud_dialog_open");
  EXPECT_EQ(PixelAt(image, 5, 5), QColor(0x38, 0x92, 0x53)) << "the built-in banner";
  // The folder header of Monitoring in the folder colour.
  bool folderColour = false;
  for (int y = 160; y < 400 && !folderColour; ++y)
    folderColour = PixelAt(image, 400, y) == QColor(186, 165, 133);
  EXPECT_TRUE(folderColour);
}

TEST_F(CloudDialogFormTest, SaveModeAsksBeforeClosingUnsaved) {
  TFarm& farm = Env.Set().AddFarm();
  farm.GetCloud().SetFarmID(812);
  farm.GetCloud().SetModelID(79);
  TfrmCloudDialog form(nullptr, dtSave, Data, &Env.Set());
  EXPECT_EQ(form.windowTitle().toStdString(), "Save As (Offline)");
  form.FormShow();
  EXPECT_EQ(form.btnOK->GetCaption(), "Save");
  EXPECT_EQ(Data.GetSelModel(), PlanB);
  EXPECT_TRUE(form.lblSaveWarning1->isVisibleTo(&form));
  EXPECT_EQ(form.lblSaveWarning1->text().toStdString(), "Saving over Hill Plan B");
  GrabWidget(form, 952, 700, "cloud_dialog_save");
  Prompt.Answer(TPromptButton::Cancel);
  EXPECT_FALSE(form.FormCloseQuery());
  EXPECT_EQ(Prompt.Shown().back().Text, "File was not saved to new location.\rAre you sure you would like to exit?");
}

TEST_F(CloudDialogFormTest, RefreshTimerRestartsOnEveryAction) {
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  form.FormShow();
  EXPECT_TRUE(form.RefreshTimerObject().IsActive());
  EXPECT_EQ(form.RefreshTimerObject().GetInterval(), 30000);
  form.edtFarmSearch->setText("hi");
  EXPECT_TRUE(form.RefreshTimerObject().IsActive());
  EXPECT_EQ(form.mplFarms->Count(), 2) << "the header and Hill";
}

// New Farm from the dialog against the local server, on the scene's farms "Hill" 812 (consultant, created by the
// user), "Downs" 900 (associate) and "Old" 901 (inactive). The user answers the new-farm dialog with "Ridge",
// "Otago-Southland", its third district and 250 ha, and confirms.
class CloudDialogNewFarmTest : public ::testing::Test {
protected:
  CloudDialogNewFarmTest() {
    TCloudFarm& hill = cloud_tree::AddFarm(Scene.Data, 812, "Hill");
    hill.SetUserRole(2);
    hill.SetCreatedBy(42);
    cloud_tree::AddFarm(Scene.Data, 900, "Downs").SetUserRole(3);
    TCloudFarm& old = cloud_tree::AddFarm(Scene.Data, 901, "Old");
    old.SetUserRole(2);
    old.SetActive(false);
    Scene.Data.SetHideInactive(false);
    Scene.Data.GetFarms().Sort();
    Dialogs.OnShow = [this] { return Answer(); };
  }

  static void Pick(TListPanel& AField, int AIndex) {
    AField.ListForm().SetItemIndex(AIndex);
    AField.ListForm().OnSelect(AField.ListForm());
  }
  TModalResult Answer() {
    if (Dialogs.Shown.back() == "TfrmNewFarmConfirmDlg") {
      dynamic_cast<TfrmNewFarmConfirmDlg*>(Form->findChild<QDialog*>("frmNewFarmConfirmDlg"))->btnYes->Click();
      return TModalResult::mrOK;
    }
    auto* farm = dynamic_cast<TfrmNewFarm2*>(Form->findChild<QDialog*>("frmNewFarm2"));
    if (!farm) return TModalResult::mrCancel;
    Suggested = farm->edtFarmName->GetText();
    emit farm->Label6->linkActivated("#");
    farm->SetFarmName("Ridge");
    Pick(*farm->edtRegion, 8);
    Pick(*farm->edtDistrict, 3);
    farm->edtArea->Edit().setText("250");
    farm->btnCreate->Click();
    return farm->GetOK() ? TModalResult::mrOK : TModalResult::mrCancel;
  }
  std::vector<std::string> Posts() const {
    std::vector<std::string> posts;
    for (const std::string& request : Scene.Requests())
      if (request.rfind("POST ", 0) == 0) posts.push_back(request);
    return posts;
  }
  TCloudFarm* Ridge() const { return Scene.Data.GetFarms().FindByName("Ridge"); }

  TCloudSyncScene Scene;
  TFakeTimerFactory Timers;
  TFakeScreen Screen{1920, 1080};
  TScriptedDialogs Dialogs;
  TfrmCloudDialog* Form = nullptr;
  std::string Suggested;
};

TEST_F(CloudDialogNewFarmTest, AddsAConsultantFarmCreatedOnTheServiceAtOnce) {
  TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
  Form = &form;
  std::vector<std::string> topics;
  form.OnHelp = [&](const std::string& ATopic) { topics.push_back(ATopic); };
  form.FormShow();
  EXPECT_TRUE(form.btnNewFarm->GetEnabled());
  form.edtFarmSearch->setText("zz");
  Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
  Scene.Server.Answer({201, "Created", {Scene.Location(TCloudSyncScene::Path("farms/1234"))}, ""});
  form.btnNewFarm->Click();

  EXPECT_EQ(Dialogs.Shown, (std::vector<std::string>{"TfrmNewFarm2", "TfrmNewFarmConfirmDlg"}));
  EXPECT_EQ(Suggested, "New Farm");
  EXPECT_EQ(topics, std::vector<std::string>{"Effective Area"}) << "the dialog's help hook reaches the form";
  TCloudFarm* ridge = Ridge();
  ASSERT_NE(ridge, nullptr);
  EXPECT_TRUE(ridge->GetActive());
  EXPECT_EQ(ridge->GetUserRole(), 2);
  EXPECT_EQ(ridge->GetRegionID(), 8);
  EXPECT_EQ(ridge->GetDistrictID(), 3);
  EXPECT_FLOAT_EQ(ridge->GetEstArea(), 250.0f);
  EXPECT_TRUE(ridge->GetIsReal());
  EXPECT_EQ(ridge->GetGSTNumber(), "");
  EXPECT_EQ(ridge->GetCreatedBy(), 42);
  EXPECT_NEAR(ridge->GetCreatedOn().Local().GetValue(), TCloudSyncScene::Now(), 1.0 / 86400);
  EXPECT_NE(ridge->GetFolders().FindByName("Scenarios"), nullptr) << "the reserved folders of a farm without files";
  EXPECT_EQ(Scene.Data.GetSelFarm(), ridge);
  EXPECT_EQ(Posts(), std::vector<std::string>{"POST " + TCloudSyncScene::Path("farms")});
  EXPECT_FALSE(ridge->GetNewlyCreated());
  EXPECT_TRUE(ridge->GetRenamed());
  EXPECT_EQ(ridge->GetID(), 1234);
  EXPECT_TRUE(Scene.Logged("New farm created Ridge"));
  // The search that hid the new farm is cleared; the lists show it selected.
  EXPECT_TRUE(form.edtFarmSearch->text().isEmpty());
  EXPECT_EQ(form.lblFiles->text().toStdString(), "Ridge");
  EXPECT_TRUE(form.mnuFarm->actions().front()->isEnabled()) << "online";
  bool listed = false;
  for (int i = 0; i < form.mplFarms->Count(); ++i)
    if (form.mplFarms->Items(i)->GetData() == ridge) listed = form.mplFarms->Items(i)->GetSelected();
  EXPECT_TRUE(listed);
  EXPECT_TRUE(form.RefreshTimerObject().IsActive());
}

TEST_F(CloudDialogNewFarmTest, AFailedCreationKeepsTheFarmNewAndTrainingSendsNothing) {
  {
    TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
    Form = &form;
    form.FormShow();
    Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
    Scene.Server.Answer({500, "Internal Server Error", {}, ""});
    form.btnNewFarm->Click();
    ASSERT_NE(Ridge(), nullptr);
    EXPECT_TRUE(Ridge()->GetNewlyCreated()) << "created by the next synchronisation";
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Scene.Dialog.Shown.size(), 1u) << "the connection's error";
    EXPECT_EQ(Scene.Data.GetSelFarm(), Ridge());
  }
  Scene.Data.GetFarms().FindByName("Ridge")->SetName("Ridge 1");
  const size_t requests = Scene.Requests().size();
  ASSERT_TRUE(Scene.Data.GetConnect()->Offline()) << "the session works offline after the failure";
  {
    // Offline and not in training the menu item is disabled, but the button still opens the dialog, whose name check
    // cannot reach the service.
    TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
    Form = &form;
    form.FormShow();
    EXPECT_FALSE(form.mnuFarm->actions().front()->isEnabled());
    EXPECT_TRUE(form.btnNewFarm->GetEnabled());
    const int farms = Scene.Data.GetFarms().GetCount();
    form.btnNewFarm->Click();
    EXPECT_EQ(Scene.Prompt.Shown().back().Text, "Problem creating farm - unable to connect to the server.");
    EXPECT_EQ(Scene.Data.GetFarms().GetCount(), farms);
  }
  Scene.Env.Set().GetFeatures().Training().SetActive(true);
  TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
  Form = &form;
  form.FormShow();
  EXPECT_TRUE(form.mnuFarm->actions().front()->isEnabled()) << "training";
  form.btnNewFarm->Click();
  ASSERT_NE(Ridge(), nullptr);
  EXPECT_TRUE(Ridge()->GetNewlyCreated());
  EXPECT_EQ(Scene.Requests().size(), requests) << "training: no name check and no creation";
  EXPECT_TRUE(Form->findChildren<QDialog*>("frmNewFarm2").isEmpty()) << "the dialog is gone once answered";
}

}  // namespace
