#include "app/online/cloud_layer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/frm_tovrel_sb_main.h"
#include "app/online/cloud_help.h"
#include "app/online/cloud_target_picture.h"
#include "app/online/dialogs/frm_cloud_small_dialogs.h"
#include "app/online/cloud_update.h"
#include "app/online/survey_connect.h"
#include "app/windowed_cloud_test.h"
#include "cloud/cloud_banner.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_help.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm_list.h"
#include "cloud/cloud_sign_in.h"
#include "cloud/cloud_sync_progress.h"
#include "common/app/app_log.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm_cloud_link.h"
#include "model/land/pasture_library.h"
#include "platform/net/http_client.h"
#include "support/cloud_manifest_tree.h"
#include "support/cloud_wire.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"
#include "support/qt/widget_grab.h"

namespace {

// The windowed start's cloud side: the global set, the local HTTPS server as the service's host (its certificate
// trusted by the program's connection), the main window and the cloud layer over them. Every dialog is scripted:
// the start-up shows the sign-in when none is stored and then the cloud Welcome dialog.
class CloudLayerTest : public TWindowedCloudTest {
protected:
  CloudLayerTest() {
    GetPersist().SetAsString("CloudHost", FServer.HostAndPort());
    // The news banner's service is the local server too: the cloud dialog asks it whenever it opens online.
    GetPersist().SetAsString("BannerProdURL", "https://" + FServer.HostAndPort() + "/banner");
    GetPersist().SetAsString("BannerTestURL", "https://" + FServer.HostAndPort() + "/banner");
    Connect().HTTP().State().TrustedCertificates = FServer.CertificateFile();
    Connect().SetLog([this](const std::string& ALine) { FLog.push_back(ALine); });
  }
  // The user answers the sign-in with "Work Offline", and closes the Welcome dialog that follows.
  void ScriptWorkOffline() {
    FRunner.OnShow("TfrmCloudSignIn", [] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* signIn = dynamic_cast<TfrmCloudSignIn*>(widget)) signIn->btnOffline->Click();
    });
    FRunner.Answer("TfrmCloudSignIn", TModalResult::mrCancel);
  }
  void ScriptWelcomeClosed() { FRunner.Answer("TfrmCloudDialog", TModalResult::mrCancel); }
  bool Logged(const std::string& ALine) const { return std::find(FLog.begin(), FLog.end(), ALine) != FLog.end(); }

  ~CloudLayerTest() override { CloseWindow(); }

  TFakeFileDialogs FDialogs;
};

TEST_F(CloudLayerTest, InstallsItsPartsWithTheFarmsLinkAndTakesThemAwayAgain) {
  ScriptWorkOffline();
  ScriptWelcomeClosed();
  Start();
  EXPECT_EQ(GetCloudStartUp(), FLayer.get());
  EXPECT_EQ(GetSurveyConnect(), &FLayer->Survey());
  EXPECT_EQ(FEnv.Set().GetPastureLibrary().GetCloud(), &FLayer->PastureLink());
  EXPECT_TRUE(static_cast<bool>(GetCloudSyncProgressFactory()));
  EXPECT_EQ(GetCloudHelp(), &FLayer->Help());
  EXPECT_EQ(GetCloudUpdate(), &FLayer->Update());
  EXPECT_EQ(GetCloudHelp()->Main().LocalPath(), Data().GetHelp().Main().LocalPath());
  EXPECT_EQ(FEnv.Set().GetPastureLibrary().GetCloud()->GetLocalHelpPath(), Data().GetHelp().Main().LocalPath());
  // The file commands take their cloud path: the start's open showed the cloud Welcome dialog.
  EXPECT_EQ(GetFarmCloudLink(), &FLayer->Link());
  EXPECT_EQ(FRunner.Shown(), (std::vector<std::string>{"TfrmCloudSignIn", "TfrmCloudDialog"}));
  EXPECT_TRUE(FDialogs.Asked().empty()) << "no local open dialog";
  FLayer.reset();
  EXPECT_EQ(GetFarmCloudLink(), nullptr);
  EXPECT_EQ(GetCloudHelp(), nullptr);
  EXPECT_EQ(GetCloudUpdate(), nullptr);
  EXPECT_EQ(GetCloudStartUp(), nullptr);
  EXPECT_EQ(GetSurveyConnect(), nullptr);
  EXPECT_EQ(FEnv.Set().GetPastureLibrary().GetCloud(), nullptr);
  EXPECT_FALSE(static_cast<bool>(GetCloudSyncProgressFactory()));
}

// Without a stored sign-in the start-up timer asks for one; "Work Offline" works offline from then on, and the cloud
// Welcome dialog follows without another dialog or a request.
TEST_F(CloudLayerTest, WithoutAStoredSignInTheSignInAsksAndWorkOfflineGoesOnOfflineWithoutARequest) {
  // A sign-in of another database does not count.
  ASSERT_TRUE(TCloudSignIn::Store(1, 42, "abc"));
  GetPersist().SetAsInt("TargetDB", 2);
  ScriptWorkOffline();
  ScriptWelcomeClosed();
  // The first showing leaves the question to the timer: the window shows before any dialog.
  Show();
  EXPECT_TRUE(FRunner.Shown().empty());
  FEnv.Timers().AdvanceAll(100);
  TfrmTovrelSBMain& window = *FWindow;
  EXPECT_EQ(FRunner.Shown(), (std::vector<std::string>{"TfrmCloudSignIn", "TfrmCloudDialog"}));
  EXPECT_TRUE(Connect().Offline());
  EXPECT_FALSE(FLayer->GetSignedIn());
  EXPECT_EQ(Connect().GetUserID(), 0);
  EXPECT_EQ(FEnv.Set().GetAppLog().GetRecentLogItem(1), "") << "the connection's log took the line";
  EXPECT_TRUE(Logged(TCloudLayer::kNoSignInLine));
  EXPECT_TRUE(window.windowTitle().toStdString().ends_with(" (Offline)")) << window.windowTitle().toStdString();
  EXPECT_TRUE(FErrors.Shown.empty());
  // Nothing is read for a user who has not signed in; the company stays unasked.
  FLayer->UpdateUserCompany();
  EXPECT_EQ(Data().GetFarms().GetCount(), 0);
  EXPECT_TRUE(FServer.Records().empty());
  // A second start of the session changes nothing, asks nothing and logs nothing more.
  FLayer->StartSession();
  FLayer->SignInIfNeeded();
  EXPECT_EQ(FRunner.Shown().size(), 2u);
  EXPECT_EQ(std::count(FLog.begin(), FLog.end(), TCloudLayer::kNoSignInLine), 1);
  EXPECT_FALSE(TCloudSignIn::Load(2));
}

// A window closed before its start-up timer fired (the sign-in still to be asked) sends nothing as it closes, and
// the timer firing afterwards asks nothing and opens nothing.
TEST_F(CloudLayerTest, AWindowClosedBeforeItsStartUpTimerSendsAndAsksNothing) {
  GetPersist().SetAsInt("TargetDB", 0);
  TfrmTovrelSBMain& window = Show();
  EXPECT_TRUE(Connect().Offline()) << "nothing is sent while the sign-in waits";
  window.close();
  FEnv.Timers().AdvanceAll(100);
  EXPECT_TRUE(FRunner.Shown().empty());
  EXPECT_TRUE(FDialogs.Asked().empty());
  EXPECT_TRUE(FServer.Records().empty());
  EXPECT_TRUE(FErrors.Shown.empty());
  EXPECT_TRUE(FEnv.Set().None());
}

TEST_F(CloudLayerTest, AStoredSignInStartsTheSessionAndTheTimerLoadsTheManifestAndMarksOpen) {
  ASSERT_TRUE(TCloudSignIn::Store(2, 42, "abc"));
  GetPersist().SetAsInt("TargetDB", 2);
  {
    // The manifest an earlier session of user 42 on the test database saved.
    TCloudData earlier(nullptr, false);
    earlier.GetConnect()->SetUserID(42);
    earlier.GetConnect()->SetTargetDB(2);
    cloud_tree::AddFarm(earlier, 812, "Hill");
    earlier.SetUserName("Ann Lee");
    earlier.SaveToManifest();
  }
  // The Welcome dialog follows the listing, which still holds "Hill".
  FServer.Answer({.Body = "<ArrayOfFarmDto><FarmDto><Active>true</Active><FarmID>812</FarmID><FarmName>Hill</FarmName>"
                          "<Models/><RoleID>2</RoleID><UserName>Ann Lee</UserName></FarmDto></ArrayOfFarmDto>"});
  ScriptWelcomeClosed();
  TfrmTovrelSBMain& window = Start();
  EXPECT_EQ(FRunner.Shown(), std::vector<std::string>{"TfrmCloudDialog"});
  EXPECT_TRUE(FLayer->GetSignedIn());
  EXPECT_TRUE(Connect().Online());
  EXPECT_EQ(Connect().GetUserID(), 42);
  EXPECT_EQ(Connect().Token, "abc");
  EXPECT_EQ(Connect().GetTargetDB(), 2);
  EXPECT_FALSE(Logged(TCloudLayer::kNoSignInLine));
  EXPECT_FALSE(window.windowTitle().toStdString().ends_with(" (Offline)")) << window.windowTitle().toStdString();
  ASSERT_EQ(Data().GetFarms().GetCount(), 1);
  EXPECT_EQ(Data().GetFarms().GetFarm(0)->GetName(), "Hill");
  EXPECT_EQ(Data().GetUserName(), "Ann Lee");
  // The test database's picture on the Open button and File > Open...
  const QImage glyph = window.Button("btnOpen1")->GetGlyph();
  ASSERT_FALSE(glyph.isNull());
  EXPECT_EQ(glyph, CloudTargetPicture(2));
  EXPECT_EQ(QColor(glyph.pixel(8, 8)), QColor(200, 30, 30)) << "the red badge";
  EXPECT_EQ(qAlpha(glyph.pixel(15, 15)), 0) << "the transparent ground";
  EXPECT_FALSE(window.Action("itmOpen")->icon().isNull());
  WriteTestPng(window.grab().toImage(), "cloud_layer_test_database");
  const std::size_t listed = FServer.Records().size();
  ASSERT_GE(listed, 1u);
  EXPECT_EQ(FServer.Records()[0].Target, "/cloud/test/api/farms/for-user/is-dairy/0?IncludeInActive=true")
      << "the Welcome dialog's synchronisation";
  EXPECT_TRUE(FErrors.Shown.empty());

  // The splash's company step asks the service.
  FServer.Answer({.Body = "*Hill & Co*"});
  FLayer->UpdateUserCompany();
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), listed + 1);
  EXPECT_EQ(records.back().Method, "GET");
  EXPECT_EQ(records.back().Target, "/cloud/test/api/users/companyname");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records.back(), "Authorization"), "Basic NDI6YWJj");
  EXPECT_EQ(Data().GetUserCompany(), "Hill & Co");
}

// Which picture each database gives Open, and what the Training switch does to a signed-in session.
TEST_F(CloudLayerTest, TheDatabaseAndTheTrainingSwitchShapeTheSession) {
  struct TCase {
    int TargetDB;
    bool Training;
    bool Picture;
    bool Offline;
  };
  for (const TCase c : {TCase{0, false, false, false}, TCase{1, false, true, false}, TCase{3, false, false, false},
                        TCase{0, true, false, true}}) {
    SCOPED_TRACE(c.TargetDB);
    SCOPED_TRACE(c.Training);
    ASSERT_TRUE(TCloudSignIn::Store(c.TargetDB, 42, "abc"));
    GetPersist().SetAsInt("TargetDB", c.TargetDB);
    FEnv.Set().GetFeatures().Training().SetActive(c.Training);
    Connect().SetTraining(false);
    ScriptWelcomeClosed();
    TfrmTovrelSBMain& window = Start();
    EXPECT_EQ(Connect().GetTargetDB(), c.TargetDB);
    EXPECT_EQ(Connect().GetTraining(), c.Training);
    EXPECT_EQ(Connect().Offline(), c.Offline);
    EXPECT_EQ(!window.Button("btnOpen1")->GetGlyph().isNull(), c.Picture);
    EXPECT_EQ(!window.Action("itmOpen")->icon().isNull(), c.Picture);
    FLayer.reset();
    FWindow.reset();
    TCloudSignIn::Forget(c.TargetDB);
  }
  EXPECT_EQ(CloudTargetPicture(1).pixel(8, 8), QColor(224, 150, 0).rgb());
  // Only the first online start's Welcome dialog followed a listing (an empty one, so the user is asked too); the
  // later ones came within the synchronisation's interval.
  std::vector<std::string> requests;
  for (const auto& r : FServer.Records())
    if (r.Target.starts_with("/cloud/")) requests.push_back(r.Method + " " + r.Target);
  const std::vector<std::string> expected = {"GET /cloud/production/api/farms/for-user/is-dairy/0?IncludeInActive=true",
                                             "GET /cloud/production/api/users"};
  EXPECT_EQ(requests, expected);
}

// The feedback survey's requests go through the program's connection; its access key travels in the address but
// never reaches the log.
TEST_F(CloudLayerTest, TheSurveysRequestsGoThroughTheConnectionWithTheKeyLeftOutOfTheLog) {
  ASSERT_TRUE(TCloudSignIn::Store(0, 42, "abc"));
  ScriptWelcomeClosed();
  Start();
  // What the Welcome dialog's synchronisation asked before is left out.
  const std::size_t before = FServer.Records().size();
  FLog.clear();
  TSurveyConnect& survey = *GetSurveyConnect();
  EXPECT_EQ(survey.GetTargetDB(), 0);
  FServer.Answer({.Body = "[{\"tag\":\"Feed\"}]"});
  FServer.Answer({.Status = 500, .Reason = "Internal Server Error"});
  survey.SetHandleRedirects(true);
  survey.SetContentTypes("text/xml", "text/xml");
  survey.Authenticate();
  survey.SetURLExt("https://" + FServer.HostAndPort() + "/feedback/tags");
  survey.SetURLKey("s3cret");
  EXPECT_EQ(survey.GetURLExt(), "https://" + FServer.HostAndPort() + "/feedback/tags");
  EXPECT_EQ(survey.GetURLKey(), "s3cret");
  std::string reply;
  EXPECT_TRUE(survey.Get1(reply));
  EXPECT_EQ(reply, "[{\"tag\":\"Feed\"}]");
  EXPECT_FALSE(survey.Post1("{\"score\":9}"));
  EXPECT_EQ(survey.GetErrMessage(), "EHTTPErrorHTTP/1.1 500 Internal Server Error");
  survey.SetErrMessage("");
  EXPECT_EQ(Connect().ErrMessage, "");
  const auto all = FServer.Records();
  const std::vector<TLocalHttpsServer::TRecord> records(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Method, "GET");
  EXPECT_EQ(records[0].Target, "/feedback/tags?code=s3cret");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Accept"), "text/xml");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Authorization"), "Basic NDI6YWJj");
  EXPECT_EQ(records[1].Method, "POST");
  EXPECT_EQ(records[1].Body, "{\"score\":9}");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[1], "Content-Type"), "text/xml");
  ASSERT_FALSE(FLog.empty());
  for (const std::string& line : FLog) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
  EXPECT_TRUE(Logged("https://" + FServer.HostAndPort() + "/feedback/tags")) << "the address without its query";
  EXPECT_TRUE(FErrors.Shown.empty()) << "the survey shows its own errors";
}

}  // namespace

namespace {

// The banner behind the start-up step: the banner service's latest request, failed here, which stops the banner for
// the run without a dialog and leaves the connection online.
TEST_F(CloudLayerTest, TheStartUpsBannerStepAsksTheBannerService) {
  GetPersist().SetAsString("BannerProdURL", "https://" + FServer.HostAndPort());
  GetPersist().SetAsString("BannerProdLatestKey", "L1");
  ASSERT_TRUE(TCloudSignIn::Store(0, 42, "abc"));
  ScriptWelcomeClosed();
  Start();
  const std::size_t before = FServer.Records().size();
  FServer.Answer({500, "Internal Server Error", {}, ""});
  FLayer->UpdateBannerIfNeeded();
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), before + 1);
  EXPECT_EQ(records.back().Target, "/banners/latest?userid=42&isdairy=0&code=L1");
  EXPECT_TRUE(Data().GetBanner().Offline());
  EXPECT_TRUE(FErrors.Shown.empty());
  FLayer->UpdateBannerIfNeeded();
  EXPECT_EQ(FServer.Records().size(), before + 1);
}

}  // namespace
