#include "app/online/dialogs/frm_cloud_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "cloud/cloud_info.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "model/core/open_farm_list.h"
#include "support/cloud_manifest_tree.h"
#include "support/farm_set_env.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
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

}  // namespace
