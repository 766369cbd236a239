// The windowed program's cloud path end to end: the main window with its cloud layer, offscreen, against the local
// HTTPS server as the cloud service; every dialog scripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_tovrel_sb_main.h"
#include "app/import/itemimport/frm_import_pvol.h"
#include "app/online/cloud_layer.h"
#include "app/online/dialogs/frm_cloud_dialog.h"
#include "app/online/dialogs/frm_cloud_small_dialogs.h"
#include "app/plantools/frm_extend.h"
#include "app/windowed_cloud_test.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_file.h"
#include "cloud/cloud_file_list.h"
#include "cloud/cloud_folder.h"
#include "cloud/cloud_folder_list.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_model.h"
#include "cloud/cloud_sign_in.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/memory_stream.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/view_frame.h"
#include "frames/hosting/form_registry.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/navigation/selection.h"
#include "frames/hosting/panel_registry.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/cloud_wire.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/fake_time_zone.h"
#include "support/farm_set_env.h"
#include "support/hill_farm.h"
#include "support/local_https_server.h"

namespace fs = std::filesystem;

namespace {

std::string CloudE2EListedModel(int32_t AID, const std::string& AFolder, const std::string& AName) {
  return "<ModelDto><CheckedOutUser>0</CheckedOutUser><FolderName>" + AFolder +
         "</FolderName><IsMonitoring>false</IsMonitoring><Locked>false</Locked><ModelID>" + std::to_string(AID) +
         "</ModelID><ModelName>" + AName +
         "</ModelName><ModifiedDate>2024-03-01T10:00:00.000</ModifiedDate><ModifiedName>Bob Smith</ModifiedName>"
         "<MonthCode>0</MonthCode><StatusId>0</StatusId></ModelDto>";
}

// The service's listing: the farm 812 "Hill" where user 42 "Ann Lee" is a consultant, with the file 79 "Plan B" in
// "Scenarios".
std::string CloudE2EListing() {
  return "<ArrayOfFarmDto xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><FarmDto><Active>true</Active>"
         "<FarmID>812</FarmID><FarmName>Hill</FarmName><Models>" +
         CloudE2EListedModel(79, "Scenarios", "Plan B") +
         "</Models><PriceFileCode>0</PriceFileCode><RoleID>2</RoleID><UserName>Ann Lee</UserName></FarmDto>"
         "</ArrayOfFarmDto>";
}

// The price file's date, which no price file has.
constexpr const char* kCloudE2ENoPriceDate = "<d><UpdatedDate i:nil=\"true\"/></d>";

std::string CloudE2EReadFile(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename T>
T* CloudE2EShown() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* shown = dynamic_cast<T*>(widget); shown && shown->isVisible()) return shown;
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* shown = dynamic_cast<T*>(widget)) return shown;
  return nullptr;
}

class CloudFileCommands : public TWindowedCloudTest {
protected:
  CloudFileCommands() {
    ConnectToLocalServer(Connect(), FServer, [this](const std::string& ALine) { FLog.push_back(ALine); });
    // The session's values come from the start: no user before the sign-in.
    Connect().SetUserID(0);
    Connect().Token.clear();
    // The file of 79 as the service holds it.
    TFarmData set(nullptr);
    TFarm& farm = set.AddFarm();
    hill_farm::Build(farm);
    // A cloud file holds the farm under its cloud farm's name.
    farm.SetName("Hill");
    TMemoryStream zipped;
    farm.WriteStreamZipped2(zipped);
    FFarmBytes = zipped.AsString();
    set.CloseAll();
  }
  ~CloudFileCommands() override { CloseWindow(); }

  TCloudModel* Model(int AID) { return Data().GetFarms().GetModelByID(AID); }

  // The window shown and its start-up timer fired once, the cloud layer installed as the windowed start does.
  // The cloud dialog's user: selects the model or folder in the manifest and presses the action button.
  void ScriptCloudDialog(std::function<void(TfrmCloudDialog&)> AChoose) {
    FRunner.OnShow("TfrmCloudDialog", [this, AChoose] {
      TfrmCloudDialog* dialog = CloudE2EShown<TfrmCloudDialog>();
      ASSERT_NE(dialog, nullptr);
      FCaptions.push_back(dialog->windowTitle().toStdString());
      if (AChoose) AChoose(*dialog);
    });
  }
  void ChooseModel(TfrmCloudDialog& ADialog, int AID) {
    TCloudModel* model = Model(AID);
    ASSERT_NE(model, nullptr);
    model->SelectExclusively();
    ADialog.UpdateFilePanel();
    ADialog.btnOKClick();
  }
  std::vector<std::string> Requests(std::size_t AFrom = 0) const {
    std::vector<std::string> found;
    const auto records = FServer.Records();
    for (std::size_t i = AFrom; i < records.size(); ++i) found.push_back(records[i].Method + " " + records[i].Target);
    return found;
  }
  static std::string Path(const std::string& ATail) { return "/cloud/production/api/" + ATail; }
  std::string Location(const std::string& ATail) const { return "Location: https://" + FServer.HostAndPort() + ATail; }
  // A sign-in stored earlier for the production database.
  static void StoreSignIn() { ASSERT_TRUE(TCloudSignIn::Store(0, 42, "abc")); }
  // Started with that sign-in: the Welcome dialog follows the listing and is closed.
  TfrmTovrelSBMain& StartSignedIn() {
    StoreSignIn();
    FRunner.Answer("TfrmCloudDialog", TModalResult::mrCancel);
    FServer.Answer({.Body = CloudE2EListing()});
    return Start();
  }

  TFakeClock FClock{45356.5};
  TFakeTimeZone FZone{"New Zealand Standard Time", 780};
  TFakeFileDialogs FFileDialogs;
  TFakeMessagePrompt FPrompt;
  std::vector<std::string> FCaptions;
  std::string FFarmBytes;
};

// A first start: the sign-in comes first and is stored in the credential store only; the Welcome dialog follows the
// listing; "Hill | Plan B" is downloaded into the cache and opened locked; an edit and Save write the cache alone,
// and closing the window uploads the file and releases the lock.
TEST_F(CloudFileCommands, SignInThenTheWelcomeOpensAFileWhoseSaveTheCloseUploads) {
  FRunner.OnShow("TfrmCloudSignIn", [] {
    auto* signIn = CloudE2EShown<TfrmCloudSignIn>();
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->windowTitle().toStdString(), "Tovrel Cloud Sign In");
    // The main window behind the question does not say offline yet.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* main = dynamic_cast<TfrmTovrelSBMain*>(top)) {
        EXPECT_FALSE(main->windowTitle().endsWith(" (Offline)")) << main->windowTitle().toStdString();
        EXPECT_TRUE(main->findChild<QWidget*>("pnlOffline")->isHidden());
      }
    EXPECT_EQ(signIn->edtToken->echoMode(), QLineEdit::Password);
    signIn->edtUserID->setText("42");
    signIn->edtToken->setText("abc");
    signIn->btnSignIn->Click();
  });
  FRunner.Answer("TfrmCloudSignIn", TModalResult::mrOK);
  bool listedFirst = false;
  ScriptCloudDialog([&](TfrmCloudDialog& ADialog) {
    const std::vector<std::string> sent = Requests();
    listedFirst = !sent.empty() && sent.front() == "GET " + Path("farms/for-user/is-dairy/0?IncludeInActive=true");
    ChooseModel(ADialog, 79);
  });
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrOK);
  FServer.Answer({.Body = CloudE2EListing()});
  FServer.Answer({.Body = kCloudE2ENoPriceDate});
  FServer.Answer({.Body = FFarmBytes});
  TfrmTovrelSBMain& window = Start();

  EXPECT_EQ(FRunner.Shown(), (std::vector<std::string>{"TfrmCloudSignIn", "TfrmCloudDialog"}));
  EXPECT_EQ(FCaptions, std::vector<std::string>{"Welcome"});
  EXPECT_TRUE(listedFirst) << "the Welcome dialog follows the listing";
  // The sign-in is kept in the credential store only; the token is in no settings file and no log line.
  const auto stored = TCloudSignIn::Load(0);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->UserID, 42);
  EXPECT_EQ(stored->Token, "abc");
  EXPECT_TRUE(Connect().Online());
  EXPECT_EQ(Connect().GetUserID(), 42);
  EXPECT_FALSE(window.windowTitle().toStdString().ends_with(" (Offline)")) << window.windowTitle().toStdString();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FEnv.Root()))
    if (entry.is_regular_file() && (entry.path().extension() == ".ini" || entry.path().extension() == ".txt"))
      EXPECT_EQ(CloudE2EReadFile(entry.path().string()).find("abc"), std::string::npos) << entry.path();
  for (const std::string& line : FLog) EXPECT_EQ(line.find("abc"), std::string::npos) << line;
  EXPECT_TRUE(FErrors.Shown.empty());

  // "Hill | Plan B" came down into the cache and opened, linked and locked.
  ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 1);
  TFarm& farm = *FEnv.Set().GetFarms().GetFarm(0);
  TCloudModel* planB = Model(79);
  ASSERT_NE(planB, nullptr);
  EXPECT_EQ(farm.GetCloud().GetModel(), planB);
  EXPECT_EQ(farm.GetFileName(), "Hill | Plan B");
  EXPECT_FALSE(farm.GetReadOnly());
  EXPECT_TRUE(planB->GetLockedByMe());
  const std::string cached = planB->GetFiles().GetCurrent()->GetFilePath();
  ASSERT_TRUE(fs::is_regular_file(cached));
  EXPECT_EQ(GetPersist().Recent().GetItem(GetPersist().Recent().Count() - 1), "79::Hill | Plan B");
  const std::vector<std::string> opened = Requests();
  EXPECT_NE(std::find(opened.begin(), opened.end(), "GET " + Path("files/79")), opened.end());

  // An edit and Save: the cache file only, nothing sent.
  const std::size_t beforeSave = FServer.Records().size();
  const std::string before = CloudE2EReadFile(cached);
  farm.SetName("Hill Edited");
  EXPECT_FALSE(farm.GetSaved());
  window.FileSave();
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_NE(CloudE2EReadFile(planB->GetFiles().GetCurrent()->GetFilePath()), before);
  EXPECT_EQ(FServer.Records().size(), beforeSave);

  // Closing the window uploads the edited file and releases the lock.
  FServer.Answer({.Body = ""});
  FServer.Answer({.Body = kCloudE2ENoPriceDate});
  FServer.Answer({201, "Created", {Location("/cloud/production/api/files?id=5601")}, ""});
  FServer.Answer({.Body = ""});
  window.close();
  const std::vector<std::string> closing = Requests(beforeSave);
  const auto has = [&](const std::string& ARequest) {
    return std::find(closing.begin(), closing.end(), ARequest) != closing.end();
  };
  EXPECT_TRUE(has("POST " + Path("files/create-file/79"))) << ::testing::PrintToString(closing);
  EXPECT_TRUE(has("POST " + Path("files/update-file/5601"))) << ::testing::PrintToString(closing);
  EXPECT_FALSE(planB->GetLockedByMe());
  bool unlocked = false;
  for (const auto& r : FServer.Records())
    if (r.Target == Path("models/update-model/") && r.Body.find("<Locked>false</Locked>") != std::string::npos)
      unlocked = true;
  EXPECT_TRUE(unlocked) << ::testing::PrintToString(closing);
  EXPECT_EQ(Data().GetFarms().UpdatedFileCount(), 0);
  EXPECT_TRUE(FErrors.Shown.empty());
}

// Save As into "Scenarios": the new file is made in the manifest when the dialog's OK saves, and created on the
// service by the synchronisation of the dialog's close, its file uploaded after it.
TEST_F(CloudFileCommands, SaveAsIntoScenariosCreatesTheModelWhenTheDialogCloses) {
  TfrmTovrelSBMain& window = StartSignedIn();
  ASSERT_TRUE(FEnv.Set().None());
  TFarm& farm = FEnv.Set().AddFarm();
  hill_farm::Build(farm);
  farm.SetSaved(false);
  const std::size_t before = FServer.Records().size();

  std::vector<std::string> beforeOK;
  ScriptCloudDialog([&](TfrmCloudDialog& ADialog) {
    TCloudFolder* scenarios = Data().GetFarms().FindByName("Hill")->GetFolders().FindByName("Scenarios");
    ASSERT_NE(scenarios, nullptr);
    Data().GetFarms().FindByName("Hill")->SelectExclusively();
    ADialog.LoadFarmList();
    ADialog.LoadFileList();
    scenarios->SelectExclusively();
    ADialog.UpdateFilePanel();
    QTest::keyClicks(ADialog.edtModelName, "plan c");
    EXPECT_EQ(ADialog.edtModelName->text().toStdString(), "Plan C");
    beforeOK = Requests(before);
    ADialog.btnOKClick();
  });
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrOK);
  FServer.Answer({.Body = kCloudE2ENoPriceDate});
  FServer.Answer({201, "Created", {Location("/cloud/production/api/models?id=81")}, ""});
  FServer.Answer({.Body = ""});
  FServer.Answer({.Body = kCloudE2ENoPriceDate});
  FServer.Answer({201, "Created", {Location("/cloud/production/api/files?id=5602")}, ""});
  FServer.Answer({.Body = ""});
  window.FileSaveAs(false);

  EXPECT_EQ(FCaptions, std::vector<std::string>{"Save As"});
  EXPECT_TRUE(FErrors.Shown.empty());
  EXPECT_TRUE(farm.GetSaved());
  TCloudModel* planC = farm.GetCloud().GetModel();
  ASSERT_NE(planC, nullptr);
  EXPECT_EQ(planC->GetName(), "Plan C");
  EXPECT_EQ(planC->GetFolderName(), "Scenarios");
  // The synchronisation before the dialog created nothing.
  EXPECT_EQ(beforeOK, std::vector<std::string>{"GET " + Path("files/updated-time/1")});
  // The dialog's close synchronises: the model is created, then its first version goes up.
  const std::vector<std::string> sent = Requests(before);
  const auto created = std::find(sent.begin(), sent.end(), "POST " + Path("models/create-model/812"));
  ASSERT_NE(created, sent.end()) << ::testing::PrintToString(sent);
  const auto uploaded = std::find(created, sent.end(), "POST " + Path("files/create-file/81"));
  ASSERT_NE(uploaded, sent.end()) << ::testing::PrintToString(sent);
  EXPECT_NE(std::find(uploaded, sent.end(), "POST " + Path("files/update-file/5602")), sent.end())
      << ::testing::PrintToString(sent);
  EXPECT_EQ(Data().GetFarms().UpdatedFileCount(), 0);
  EXPECT_EQ(planC->GetID(), 81);
  EXPECT_FALSE(planC->GetCreated());
}

// The recent list's "79::Hill | Plan B" reopens the model; the Extend wizard's "Select..." reads the chosen model's
// file into its own farm under the cloud farm's name.
TEST_F(CloudFileCommands, ReopenFromTheRecentListAndTheExtendWizardsSelect) {
  GetPersist().Recent().UpdateWith("79::Hill | Plan B");
  TfrmTovrelSBMain& window = StartSignedIn();
  ASSERT_TRUE(FEnv.Set().None());

  FServer.Answer({.Body = kCloudE2ENoPriceDate});
  FServer.Answer({.Body = FFarmBytes});
  window.mnuFileClick();
  ASSERT_FALSE(window.ReopenMenu().empty());
  EXPECT_EQ(window.ReopenMenu().front().Tag, 79);
  window.FileReopen(0);
  ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 1);
  TFarm& farm = *FEnv.Set().GetFarms().GetFarm(0);
  EXPECT_EQ(farm.GetCloud().GetModel(), Model(79));
  EXPECT_EQ(farm.GetFileName(), "Hill | Plan B");
  EXPECT_TRUE(Model(79)->GetLockedByMe());
  EXPECT_TRUE(FErrors.Shown.empty());

  // Tools > Extend One Year, templates from another file chosen in the cloud.
  std::string shownFile, farmName;
  bool selectWithThisFile = true, selectWithAnother = false, nextWithFile = false;
  FRunner.OnShow("TfrmExtend", [&] {
    TfrmExtend* wizard = CloudE2EShown<TfrmExtend>();
    ASSERT_NE(wizard, nullptr);
    selectWithThisFile = wizard->btnSelect->isEnabled();
    wizard->btnSourceExternal->click();
    selectWithAnother = wizard->btnSelect->isEnabled();
    wizard->btnSelect->click();
    shownFile = wizard->edtFileName->GetText();
    nextWithFile = wizard->btnNext->isEnabled();
    if (wizard->ExtFarms() && wizard->ExtFarms()->GetCurrent()) farmName = wizard->ExtFarms()->GetCurrent()->GetName();
  });
  FRunner.Answer("TfrmExtend", TModalResult::mrCancel);
  ScriptCloudDialog([&](TfrmCloudDialog& ADialog) { ChooseModel(ADialog, 79); });
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrOK);
  window.itmExtendClick();
  EXPECT_EQ(FCaptions, std::vector<std::string>{"Import From:"});
  EXPECT_FALSE(selectWithThisFile);
  EXPECT_TRUE(selectWithAnother);
  EXPECT_EQ(shownFile, "Hill | Plan B");
  EXPECT_EQ(farmName, "Hill");
  EXPECT_TRUE(nextWithFile);
  EXPECT_TRUE(FErrors.Shown.empty());
  EXPECT_TRUE(FPrompt.Shown().empty());
}

// Tools > "Import from Tovrel file...": the cloud dialog in its select mode chooses "Hill | Plan B", which comes down
// into the cache and is read as the import's source, never opened as a farm; the chosen block is copied into the
// current farm. A cancelled cloud dialog shows and changes nothing.
TEST_F(CloudFileCommands, TheItemImportReadsTheModelChosenInTheCloudDialog) {
  TfrmTovrelSBMain& window = StartSignedIn();
  ASSERT_TRUE(FEnv.Set().None());
  TFarm& farm = FEnv.Set().AddFarm();
  hill_farm::Build(farm, "Home Farm");
  farm.SetSaved(true);
  const int blocks = farm.GetPlan()->GetPastoralBlocks().GetCount();
  window.RefreshControls();
  window.mnuToolsClick();
  QAction* entry = window.Action("itmImport");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());

  // Cancelled: nothing downloaded, shown or imported.
  const std::size_t beforeCancel = FServer.Records().size();
  ScriptCloudDialog(nullptr);
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrCancel);
  FServer.Answer({.Body = kCloudE2ENoPriceDate});
  entry->trigger();
  EXPECT_EQ(FCaptions, std::vector<std::string>{"Import From:"});
  EXPECT_EQ(FRunner.Shown(), (std::vector<std::string>{"TfrmCloudDialog", "TfrmCloudDialog"}));
  EXPECT_EQ(farm.GetPlan()->GetPastoralBlocks().GetCount(), blocks);
  EXPECT_TRUE(farm.GetSaved());
  for (const std::string& request : Requests(beforeCancel)) EXPECT_NE(request, "GET " + Path("files/79"));

  // Chosen: the file comes down and its items are listed under the cloud farm's name.
  std::string caption;
  FCaptions.clear();
  ScriptCloudDialog([&](TfrmCloudDialog& ADialog) { ChooseModel(ADialog, 79); });
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrOK);
  FRunner.OnShow("TfrmImportPvol", [&] {
    TfrmImportPvol* form = CloudE2EShown<TfrmImportPvol>();
    ASSERT_NE(form, nullptr);
    caption = form->windowTitle().toStdString();
    ASSERT_GT(form->ListView1->count(), 0);
    form->ListView1->item(0)->setSelected(true);
  });
  FRunner.Answer("TfrmImportPvol", TModalResult::mrOK);
  FServer.Answer({.Body = kCloudE2ENoPriceDate});
  FServer.Answer({.Body = FFarmBytes});
  const std::size_t before = FServer.Records().size();
  entry->trigger();
  EXPECT_EQ(FCaptions, std::vector<std::string>{"Import From:"});
  EXPECT_EQ(caption, "Select Items to Import:  (Hill)");
  const std::vector<std::string> sent = Requests(before);
  EXPECT_NE(std::find(sent.begin(), sent.end(), "GET " + Path("files/79")), sent.end()) << ::testing::PrintToString(sent);
  ASSERT_NE(Model(79), nullptr);
  ASSERT_NE(Model(79)->GetFiles().GetCurrent(), nullptr);
  EXPECT_TRUE(fs::is_regular_file(Model(79)->GetFiles().GetCurrent()->GetFilePath()));
  EXPECT_FALSE(Model(79)->GetLockedByMe()) << "a source is only read";
  ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 1);
  EXPECT_EQ(FEnv.Set().GetCurrent(), &farm);
  EXPECT_EQ(farm.GetPlan()->GetPastoralBlocks().GetCount(), blocks + 1);
  EXPECT_EQ(farm.GetPlan()->GetPastoralBlocks().GetBlock(blocks)->GetName(), "River Flats 2");
  EXPECT_FALSE(farm.GetSaved());
  EXPECT_TRUE(FErrors.Shown.empty());
  EXPECT_TRUE(FPrompt.Shown().empty());
}

// Online the close question's Yes goes to the cloud dialog, never to a local file; the dialog cancelled, the close
// stops and the workspace shows its page again.
TEST_F(CloudFileCommands, ACancelledCloudSaveAtTheCloseGivesThePageBack) {
  TfrmTovrelSBMain& window = StartSignedIn();
  TFarm& farm = FEnv.Set().AddFarm();
  hill_farm::Build(farm);
  window.Tree().Sel().SetSelObject(&farm);
  window.LoadTreeView();
  window.LoadMenuPanel();
  TViewFrame* page = window.Frame();
  ASSERT_NE(page, nullptr);
  farm.SetSaved(false);

  ScriptCloudDialog(nullptr);
  FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
  FRunner.Answer("TfrmCloudDialog", TModalResult::mrCancel);
  window.itmCloseClick();
  EXPECT_EQ(FCaptions, std::vector<std::string>{"Save As"});
  EXPECT_TRUE(FPrompt.Shown().empty()) << "online, no local file is offered";
  ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 1);
  EXPECT_FALSE(farm.GetSaved());
  EXPECT_EQ(window.Frame(), page);
  EXPECT_TRUE(page->isVisible());
  EXPECT_TRUE(FErrors.Shown.empty());
}

}  // namespace
