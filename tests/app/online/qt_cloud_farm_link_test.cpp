/*
 * Tests the link between cloud data and the cloud dialog in its select and save modes, without a
 * network. The fixture puts the connection offline and builds a farm with one model. A scripted
 * OnShow callback then acts as the user, and its return value becomes the dialog's result.
 */
#include "app/online/qt_cloud_farm_link.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "app/online/dialogs/frm_cloud_dialog.h"
#include "model/links/cloud_info.h"
#include "model/core/open_farm_list.h"
#include "support/cloud_manifest_tree.h"
#include "support/farm_set_env.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/scripted_dialogs.h"

namespace {

// Searches all widgets, not just top-level ones, and returns null if there is no cloud dialog.
TfrmCloudDialog* ShownCloudDialog() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* dialog = dynamic_cast<TfrmCloudDialog*>(widget)) return dialog;
  return nullptr;
}

// The link offline over "Hill" with the model 79 "Plan B", the dialog scripted.
class QtCloudFarmLinkTest : public ::testing::Test {
protected:
  QtCloudFarmLinkTest() {
    Data.GetConnect()->WorkOffline();
    Hill = &cloud_tree::AddFarm(Data, 812, "Hill");
    Hill->SetUserRole(2);
    PlanB = &cloud_tree::AddModel(*Hill, "Scenarios", 79, "Plan B");
  }
  TFarmSetEnv Env;
  TFakeScreen Screen{1920, 1080};
  TFakeMessagePrompt Prompt;
  TScriptedDialogs Dialogs;
  TCloudData Data{nullptr, false};
  TCloudFarm* Hill = nullptr;
  TCloudModel* PlanB = nullptr;
};

TEST_F(QtCloudFarmLinkTest, SelectModeHandsBackTheChoice) {
  TQtCloudFarmLink link(Data, nullptr);
  Dialogs.OnShow = [&] {
    TfrmCloudDialog* dialog = ShownCloudDialog();
    EXPECT_NE(dialog, nullptr);
    // The lambda returns a result, so a fatal ASSERT cannot be used in it; a missing dialog is
    // answered with a cancel instead.
    if (!dialog) return TModalResult::mrCancel;
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Import From: (Offline)");
    // The model is selected in the data itself, so the file panel has to be updated before OK is
    // pressed.
    PlanB->SelectExclusively();
    dialog->UpdateFilePanel();
    dialog->btnOKClick();
    return TModalResult::mrOK;
  };
  TCloudSelection selection;
  ASSERT_TRUE(link.SelectModel(selection));
  EXPECT_EQ(Dialogs.Shown, std::vector<std::string>{"TfrmCloudDialog"});
  EXPECT_EQ(selection.PseudoFileName1, "Hill | Plan B");
  EXPECT_EQ(selection.FarmName, "Hill");

  // Cancelled: no choice.
  Dialogs.OnShow = [] { return TModalResult::mrCancel; };
  EXPECT_FALSE(link.SelectModel(selection));
}

TEST_F(QtCloudFarmLinkTest, SaveModeMakesTheFarmCurrent) {
  TQtCloudFarmLink link(Data, nullptr);
  TFarm& first = Env.Set().AddFarm();
  Env.Set().AddFarm();
  TfrmCloudDialog* seen = nullptr;
  Dialogs.OnShow = [&] {
    seen = ShownCloudDialog();
    return TModalResult::mrCancel;
  };
  // The cancelled save returns false, yet the farm passed in still becomes the current one of the
  // two in the set.
  EXPECT_FALSE(link.ShowDialog(dtSave, Env.Set(), &first));
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(Env.Set().GetCurrent(), &first);
}

}  // namespace
