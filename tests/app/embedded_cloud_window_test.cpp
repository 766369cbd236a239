// The windowed program's cloud path on one computer: the main window with its cloud layer, offscreen, over the
// embedded cloud service and a fresh farm store, every dialog scripted as a user fills it in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_tovrel_sb_main.h"
#include "app/online/cloud_layer.h"
#include "app/online/dialogs/frm_cloud_dialog.h"
#include "app/online/dialogs/frm_cloud_small_dialogs.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_session.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_model_list.h"
#include "cloud/service/cloud_service.h"
#include "cloud/service/cloud_store.h"
#include "cloud/service/embedded_cloud.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/input_box.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/popup_list_form.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_library.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/fake_time_zone.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

namespace {

template <typename T>
T* EmbeddedShown() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* shown = dynamic_cast<T*>(widget); shown && shown->isVisible()) return shown;
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* shown = dynamic_cast<T*>(widget)) return shown;
  return nullptr;
}

// A store folder of its own for each test, outside the environment's temporary root (which the service outlives).
std::string FreshStore() {
  static int count = 0;
  const fs::path folder =
      fs::temp_directory_path() / ("tovrel_embedded_window_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
  fs::remove_all(folder);
  return (folder / "farms.sqlite").string();
}

class EmbeddedCloudWindow : public ::testing::Test {
protected:
  EmbeddedCloudWindow() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
    SetPanelRegistry(&FPanels);
    SetFormRegistry(&FForms);
  }
  ~EmbeddedCloudWindow() override {
    CloseWindow();
    SetFormRegistry(nullptr);
    SetPanelRegistry(nullptr);
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
    fs::remove_all(fs::path(FStorePath).parent_path());
  }

  void CloseWindow() {
    FLayer.reset();
    FWindow.reset();
    FreePrintWindows();
    FEnv.Set().CloseAll();
  }
  // A start as the windowed start makes it: the service signs the local account in, then the window shows and its
  // start-up timer fires.
  TfrmTovrelSBMain& Start() {
    EXPECT_EQ(FCloud.ProvideSignIn(0), "");
    FWindow = std::make_unique<TfrmTovrelSBMain>();
    FWindow->resize(1000, 800);
    FLayer = std::make_unique<TCloudLayer>(FEnv.Set(), FWindow.get());
    FWindow->show();
    QCoreApplication::processEvents();
    FEnv.Timers().AdvanceAll(100);
    return *FWindow;
  }
  // The program closed and started again on the same computer: a new set of open farms reads the manifest anew.
  TfrmTovrelSBMain& Restart() {
    FWindow->close();
    CloseWindow();
    FreeGlobalFarmData();
    CreateGlobalFarmData();
    InstallCloudSession();
    return Start();
  }
  TCloudData& Data() { return *FEnv.Set().GetCloud(); }
  TCloudModel* ModelNamed(const std::string& AFarm, const std::string& AModel) {
    TCloudFarm* farm = Data().GetFarms().FindByName(AFarm);
    if (!farm) return nullptr;
    for (int d = 0; d < farm->GetFolders().GetCount(); ++d) {
      TCloudModelList& models = farm->GetFolders().GetFolder(d)->GetModels();
      for (int m = 0; m < models.GetCount(); ++m)
        if (models.GetModel(m)->GetName() == AModel) return models.GetModel(m);
    }
    return nullptr;
  }

  static void Pick(TListPanel& AField, int AIndex) {
    AField.ListForm().SetItemIndex(AIndex);
    AField.ListForm().OnSelect(AField.ListForm());
  }

  std::string FStorePath = FreshStore();
  TEmbeddedCloud FCloud{FStorePath};  // before the set of open farms, whose connection takes its client
  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TPanelRegistry FPanels;
  TFormRegistry FForms;
  TFakeScreen FScreen{1920, 1080};
  TFakeCloudErrorDialog FErrors;
  TFakeDialogRunner FRunner;
  TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TFakeTimeZone FZone{"New Zealand Standard Time", 780};
  TFakeFileDialogs FFileDialogs;
  TFakeMessagePrompt FPrompt;
  std::unique_ptr<TfrmTovrelSBMain> FWindow;
  std::unique_ptr<TCloudLayer> FLayer;
};

// A fresh home: no sign-in dialog; the Welcome dialog's New Farm makes "Test Farm" (250 ha, in a region the dialog
// offers) and its first file, which opens; a block, a sheep enterprise and a mob of 500 ewes are added and saved;
// after a restart the Welcome dialog lists the farm, which opens with them; Save As puts "Test Farm 2" in a new folder
// "Plans", and both files are listed by the service.
TEST_F(EmbeddedCloudWindow, ANewFarmIsKeptOpenedAgainAndSavedAsANewFile) {
  std::string region;
  FRunner.OnShow("TfrmNewFarm2", [&] {
    auto* form = EmbeddedShown<TfrmNewFarm2>();
    ASSERT_NE(form, nullptr);
    form->SetFarmName("Test Farm");
    Pick(*form->edtRegion, 1);
    region = form->edtRegion->GetItems().at(1);
    if (form->edtDistrict->GetItems().size() > 1) Pick(*form->edtDistrict, 1);
    form->edtArea->Edit().setText("250");
    form->btnCreate->Click();
    EXPECT_TRUE(form->GetOK()) << "the service took the name";
  });
  FRunner.Answer("TfrmNewFarm2", TModalResult::mrOK);
  FRunner.OnShow("TfrmNewFarmConfirmDlg", [] {
    auto* confirm = EmbeddedShown<TfrmNewFarmConfirmDlg>();
    ASSERT_NE(confirm, nullptr);
    confirm->btnYes->Click();
  });
  FRunner.Answer("TfrmNewFarmConfirmDlg", TModalResult::mrOK);
  FRunner.OnShow("TfrmNewModel", [] {
    auto* form = EmbeddedShown<TfrmNewModel>();
    ASSERT_NE(form, nullptr);
    form->edtName->selectAll();
    QTest::keyClicks(form->edtName, "Plan");
    form->btnOK->Click();
    EXPECT_TRUE(form->GetOK());
  });
  FRunner.Answer("TfrmNewModel", TModalResult::mrOK);
  std::vector<std::string> captions;
  FRunner.OnShow("TfrmCloudDialog", [&] {
    auto* dialog = EmbeddedShown<TfrmCloudDialog>();
    ASSERT_NE(dialog, nullptr);
    captions.push_back(dialog->windowTitle().toStdString());
    dialog->btnNewFarm->Click();
    dialog->btnNewFileClick();
    TCloudModel* plan = ModelNamed("Test Farm", "Plan");
    ASSERT_NE(plan, nullptr) << ::testing::PrintToString(FRunner.Shown());
    plan->SelectExclusively();
    dialog->UpdateFilePanel();
    dialog->btnOKClick();
  });
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrOK);
  TfrmTovrelSBMain& window = Start();

  EXPECT_EQ(FRunner.Shown().front(), "TfrmCloudDialog") << "no sign-in dialog";
  EXPECT_EQ(captions, std::vector<std::string>{"Welcome"});
  EXPECT_TRUE(Data().GetConnect()->Online());
  EXPECT_FALSE(region.empty());
  ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 1);
  TFarm& farm = *FEnv.Set().GetFarms().GetFarm(0);
  EXPECT_EQ(farm.GetName(), "Test Farm");
  ASSERT_NE(farm.GetCloud().GetModel(), nullptr);
  EXPECT_FALSE(farm.GetReadOnly());

  // A block, a sheep enterprise and a mob of 500 ewes; Save.
  TPastureLibrary library;
  demo_farm::AddBlock(farm, library, "Home Block", 250, 0, 2000, "Wairarapa (dry)");
  TEnterprise& sheep = *farm.GetPlan()->GetEnterprises().FindOrCreateEnterprise1("Sheep", spSheep);
  demo_farm::AddMob(sheep, "Ewes", 0, sxEwe, true, 36, 500, 65, 2.5f);
  farm.SetSaved(false);
  window.FileSave();
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_TRUE(FErrors.Shown.empty());

  // Closed and started again: the Welcome dialog lists the farm, which opens with what was saved.
  FRunner.OnShow("TfrmCloudDialog", [&] {
    auto* dialog = EmbeddedShown<TfrmCloudDialog>();
    ASSERT_NE(dialog, nullptr);
    captions.push_back(dialog->windowTitle().toStdString());
    TCloudModel* plan = ModelNamed("Test Farm", "Plan");
    ASSERT_NE(plan, nullptr) << "the Welcome dialog lists Test Farm";
    plan->SelectExclusively();
    dialog->UpdateFilePanel();
    dialog->btnOKClick();
  });
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrOK);
  TfrmTovrelSBMain& again = Restart();
  ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 1);
  TFarm& opened = *FEnv.Set().GetFarms().GetFarm(0);
  EXPECT_EQ(opened.GetName(), "Test Farm");
  bool block = false;
  for (int i = 0; i < opened.GetPlan()->GetPastoralBlocks().GetCount(); ++i) {
    auto* item = static_cast<TPastoralBlock*>(opened.GetPlan()->GetPastoralBlocks().GetItem(i));
    if (item->GetName() == "Home Block") {
      block = true;
      EXPECT_FLOAT_EQ(item->GetArea(), 250);
    }
  }
  EXPECT_TRUE(block);
  TEnterprise* reopened = opened.GetPlan()->GetEnterprises().FindOrCreateEnterprise1("Sheep", spSheep);
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(reopened->GetMobs().GetCount(), 1);
  TMob& ewes = *static_cast<TMob*>(reopened->GetMobs().GetItem(0));
  EXPECT_EQ(ewes.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 500);

  // Save As "Test Farm 2" in a new folder "Plans".
  FRunner.OnShow("TfrmCloudNewFolder", [] {
    auto* form = EmbeddedShown<TfrmCloudNewFolder>();
    ASSERT_NE(form, nullptr);
    form->edtName->setText("Plans");
    form->btnOK->Click();
  });
  FRunner.Answer("TfrmCloudNewFolder", TModalResult::mrOK);
  // The farmer of a farm names a folder in the input box.
  FRunner.OnShow("TInputBox", [] {
    auto* box = EmbeddedShown<TInputBox>();
    ASSERT_NE(box, nullptr);
    box->edtValue->setText("Plans");
  });
  FRunner.Answer("TInputBox", TModalResult::mrOK);
  FRunner.OnShow("TfrmCloudDialog", [&] {
    auto* dialog = EmbeddedShown<TfrmCloudDialog>();
    ASSERT_NE(dialog, nullptr);
    captions.push_back(dialog->windowTitle().toStdString());
    Data().GetFarms().FindByName("Test Farm")->SelectExclusively();
    dialog->LoadFarmList();
    dialog->LoadFileList();
    dialog->itmNewFolderClick();
    TCloudFolder* plans = Data().GetFarms().FindByName("Test Farm")->GetFolders().FindByName("Plans");
    ASSERT_NE(plans, nullptr);
    plans->SelectExclusively();
    dialog->UpdateFilePanel();
    dialog->edtModelName->selectAll();
    QTest::keyClicks(dialog->edtModelName, "Test Farm 2");
    dialog->btnOKClick();
  });
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrOK);
  again.FileSaveAs(false);
  EXPECT_TRUE(FErrors.Shown.empty());
  ASSERT_NE(opened.GetCloud().GetModel(), nullptr);
  EXPECT_EQ(opened.GetCloud().GetModel()->GetName(), "Test Farm 2");
  EXPECT_EQ(opened.GetCloud().GetModel()->GetFolderName(), "Plans");

  // Both files are the service's: the store lists them in their folders, each with a version.
  TCloudStore& store = FCloud.Service().Store();
  const auto farms = store.AllFarmsOf(Data().GetConnect()->GetUserID());
  ASSERT_EQ(farms.size(), 1u);
  EXPECT_EQ(farms[0].Name, "Test Farm");
  EXPECT_DOUBLE_EQ(farms[0].EstArea, 250);
  std::vector<std::string> files;
  for (const auto& model : store.ModelsOf(farms[0].ID)) {
    files.push_back(model.Folder + "/" + model.Name);
    EXPECT_TRUE(store.CurrentContent(model.ID)) << model.Name;
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"Plans/Test Farm 2", "Scenarios/Plan"}));
  EXPECT_EQ(captions, (std::vector<std::string>{"Welcome", "Welcome", "Save As"}));
}

}  // namespace
