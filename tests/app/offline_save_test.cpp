// Saving while the cloud service cannot be reached, end to end: the main window with its cloud layer, offscreen,
// against a service host on a local port nothing listens on; every dialog scripted.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "app/frm_tovrel_sb_main.h"
#include "app/files/parvolin_filer.h"
#include "app/windowed_cloud_test.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_sign_in.h"
#include "common/app/tovrel_persist.h"
#include "frames/base/view_frame.h"
#include "frames/navigation/frame_menu_panel.h"
#include "frames/navigation/frame_tree_view.h"
#include "frames/navigation/selection.h"
#include "controls/buttons/panel_button.h"
#include "controls/menu_panel/menu_panel.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/hill_farm.h"
#include "support/fake_timer_factory.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {

// A port of 127.0.0.1 that nothing listens on: the system picks a free one, which is closed again at once.
int UnusedLocalPort() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof(address);
  int port = 9;
  if (listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  if (listener >= 0) close(listener);
  return port;
}

class OfflineSave : public TWindowedCloudTest {
protected:
  OfflineSave() {
    // The remote service named by the setting, out of reach: the sign-in stored earlier is tried and fails.
    GetPersist().SetAsString("CloudHost", "127.0.0.1:" + std::to_string(UnusedLocalPort()));
    GetPersist().SetAsString("BannerProdURL", "https://127.0.0.1:9");
    GetPersist().SetAsString("BannerTestURL", "https://127.0.0.1:9");
    Connect().SetLog([this](const std::string& ALine) { FLog.push_back(ALine); });
    fs::create_directories(FFolder);
  }
  ~OfflineSave() override { CloseWindow(); }

  // Started with a stored sign-in: the service does not answer, the session goes offline and the Welcome dialog,
  // which lists nothing, is closed.
  TfrmTovrelSBMain& StartOffline() {
    EXPECT_TRUE(TCloudSignIn::Store(0, 42, "abc"));
    FRunner.Answer("TfrmCloudDialog", TModalResult::mrCancel);
    TfrmTovrelSBMain& window = Start();
    EXPECT_TRUE(Connect().Offline());
    EXPECT_FALSE(FErrors.Shown.empty()) << "the failed request is reported";
    EXPECT_TRUE(FEnv.Set().None());
    return window;
  }
  // A copy of the bundled demo farm, opened through Local > Open Local File... and given the change notices.
  TFarm& OpenDemo(TfrmTovrelSBMain& AWindow) {
    const fs::path demo = fs::path(TOVREL_TEST_DATA) / ".." / ".." / "data" / "demo-farm.tvx";
    fs::copy_file(demo, DemoPath(), fs::copy_options::overwrite_existing);
    FFileDialogs.AnswerOpen({DemoPath()});
    AWindow.Action("itmOpenLocal")->trigger();
    Settle();
    EXPECT_EQ(FEnv.Set().GetFarms().GetCount(), 1);
    TFarm& farm = *FEnv.Set().GetCurrent();
    EXPECT_FALSE(farm.GetReadOnly());
    EXPECT_TRUE(farm.GetSaved());
    return farm;
  }
  void Settle() {
    static_cast<TFakeSingleShotTimer&>(FEnv.Set().GetChangeTimer()).Advance(100);
    QCoreApplication::processEvents();
  }
  static std::string SelectedRow(TfrmTovrelSBMain& AWindow) {
    TMenuPanelItem* row = AWindow.Menu().MenuPanel1->FirstSelected();
    return row ? row->GetCaption() : std::string();
  }
  std::string DemoPath() const { return (FFolder / "demo-farm.tvx").string(); }
  static std::string NameOnDisk(const std::string& APath) {
    TFarm back(nullptr);
    back.LoadFromFile(APath);
    return back.GetName();
  }
  static int Count(const std::vector<std::string>& AShown, const std::string& AName) {
    return static_cast<int>(std::count(AShown.begin(), AShown.end(), AName));
  }
  // The fallback's question answered Yes and the file dialog with the proposed file.
  void AcceptFallback() {
    FPrompt.Answer(TPromptButton::Yes);
    FFileDialogs.AnswerSave(DemoPath());
  }
  void ExpectFallbackAsked(size_t AFrom) {
    ASSERT_EQ(FPrompt.Shown().size(), AFrom + 1);
    EXPECT_EQ(FPrompt.Shown().back().Text, TParvolinFiler::UnreachableQuestion("demo-farm.tvx"));
    ASSERT_FALSE(FFileDialogs.Asked().empty());
    EXPECT_EQ(FFileDialogs.Asked().back().FileName, DemoPath()) << "the farm's own file is proposed";
  }
  // The workspace of a grab of the window, written as AName.png: how many of its pixels are not its background.
  int WorkspacePixels(TfrmTovrelSBMain& AWindow, const std::string& AName) {
    const QImage image = AWindow.grab().toImage();
    WriteTestPng(image, AName);
    const QWidget& host = AWindow.FrameHost();
    const QRect rect(host.mapTo(&AWindow, QPoint(0, 0)), host.size());
    return host.isVisible() ? PixelsOffBackground(image, rect) : 0;
  }

  TFakeClock FClock{46086.5};
  TFakeFileDialogs FFileDialogs;
  TFakeMessagePrompt FPrompt;
  fs::path FFolder = fs::path(FEnv.Root()) / "farms";
};

// Ctrl+S on the demo read through Local > Open Local File...: the service is out of reach, so the local file is
// offered with the demo's own path; accepted, the file on disk holds the edit and the close asks nothing more. The
// empty window then says what to do next.
TEST_F(OfflineSave, SaveOffersTheLocalFileAndTheCloseAsksNothingMore) {
  TfrmTovrelSBMain& window = StartOffline();
  EXPECT_TRUE(window.NoFarmHint().isVisible());
  TFarm& farm = OpenDemo(window);
  EXPECT_FALSE(window.NoFarmHint().isVisible());
  farm.SetName("Kowhai Downs Edited");
  Settle();
  ASSERT_FALSE(farm.GetSaved());

  QAction* save = window.Action("itmSave");
  EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
  ASSERT_TRUE(save->isEnabled());
  AcceptFallback();
  save->trigger();
  ExpectFallbackAsked(0);
  EXPECT_EQ(Count(FRunner.Shown(), "TfrmCloudDialog"), 1) << "only the Welcome dialog: none that could not store it";
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_EQ(NameOnDisk(DemoPath()), "Kowhai Downs Edited");
  EXPECT_FALSE(window.Action("itmSave")->isEnabled());

  window.Action("itmClose")->trigger();  // Ctrl+W
  Settle();
  EXPECT_EQ(Count(FRunner.Shown(), "TfrmSaveChanges"), 0);
  EXPECT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_TRUE(FEnv.Set().None());

  // The empty window's workspace: what to do next, with its links.
  ASSERT_TRUE(window.NoFarmHint().isVisible());
  const std::string hint = window.NoFarmHint().text().toStdString();
  for (const char* part : {"No farm is open.", "demo", "New Farm", "Open Local File..."})
    EXPECT_NE(hint.find(part), std::string::npos) << part << " in " << hint;
  const QImage image = window.grab().toImage();
  WriteTestPng(image, "offline_save_empty_window");
  const QRect hintRect(window.NoFarmHint().mapTo(&window, QPoint(0, 0)), window.NoFarmHint().size());
  EXPECT_GT(PixelsOffBackground(image, hintRect), 500) << "the hint is painted";
  FFileDialogs.AnswerOpen({DemoPath()});
  window.NoFarmLink("local");
  EXPECT_EQ(FEnv.Set().GetFarms().GetCount(), 1) << "the hint's Open Local File... opens the file chosen";
  EXPECT_EQ(FEnv.Set().GetCurrent()->GetName(), "Kowhai Downs Edited");
}

// The same through the close question: Ctrl+W, "Yes! Keep my changes", the local file accepted; the farm closes with
// its edit on disk. Cancelled at the question or in the file dialog, the close stops and the workspace shows its
// page again, its view-menu row still the one chosen.
TEST_F(OfflineSave, TheCloseQuestionSavesLocallyAndACancelledSaveGivesThePageBack) {
  TfrmTovrelSBMain& window = StartOffline();
  TFarm& farm = OpenDemo(window);
  ASSERT_NE(window.Frame(), nullptr) << "the first view of the farm is shown";
  TViewFrame* page = window.Frame();
  const std::string row = SelectedRow(window);
  EXPECT_GT(WorkspacePixels(window, "offline_save_page_before"), 500);
  farm.SetName("Kowhai Downs Closed");
  Settle();

  const struct {
    const char* Name;
    TPromptButton Answer;
  } kCancels[] = {{"cancelled at the question", TPromptButton::Cancel}, {"cancelled file dialog", TPromptButton::Yes}};
  for (const auto& c : kCancels) {
    SCOPED_TRACE(c.Name);
    const size_t prompts = FPrompt.Shown().size();
    FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
    FPrompt.Answer(c.Answer);
    if (c.Answer == TPromptButton::Yes) FFileDialogs.AnswerSave(std::nullopt);
    window.Action("itmClose")->trigger();
    Settle();
    EXPECT_EQ(FPrompt.Shown().size(), prompts + 1);
    ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 1) << "the close stopped";
    EXPECT_FALSE(farm.GetSaved());
    EXPECT_EQ(window.Frame(), page) << "the page stays";
    ASSERT_NE(window.Frame(), nullptr);
    EXPECT_TRUE(window.Frame()->isVisible());
    EXPECT_EQ(SelectedRow(window), row);
    EXPECT_GT(WorkspacePixels(window, "offline_save_page_after_cancel"), 500) << "the workspace is not blank";
  }

  FRunner.Answer("TfrmSaveChanges", TModalResult::mrYes);
  AcceptFallback();
  window.Action("itmClose")->trigger();
  Settle();
  EXPECT_TRUE(FEnv.Set().None());
  EXPECT_EQ(NameOnDisk(DemoPath()), "Kowhai Downs Closed");
  EXPECT_TRUE(window.NoFarmHint().isVisible());
}

// Save All over two farms of which one has changes asks about that one alone, once.
TEST_F(OfflineSave, SaveAllAsksOnceForTheOneChangedFarm) {
  TfrmTovrelSBMain& window = StartOffline();
  TFarm& demo = OpenDemo(window);
  const fs::path other = FFolder / "hill.tvx";
  {
    TFarm hill(nullptr);
    hill_farm::Build(hill);
    hill.SaveToZipFile2(other.string());
  }
  FFileDialogs.AnswerOpen({other.string()});
  window.Action("itmOpenLocal")->trigger();
  Settle();
  ASSERT_EQ(FEnv.Set().GetFarms().GetCount(), 2);
  TFarm& second = *FEnv.Set().GetFarms().GetFarm(1);
  EXPECT_TRUE(second.GetSaved());
  demo.SetName("Kowhai Downs All");
  Settle();
  EXPECT_TRUE(second.GetSaved());
  window.Tree().Sel().SetSelObject(&FEnv.Set());
  window.RefreshControls();
  ASSERT_TRUE(window.Button("btnSaveAll")->isVisible());
  AcceptFallback();
  window.FileSave();
  ExpectFallbackAsked(0);
  EXPECT_EQ(FFileDialogs.Asked().size(), 3u) << "two opens and one save";
  EXPECT_TRUE(demo.GetSaved());
  EXPECT_EQ(NameOnDisk(DemoPath()), "Kowhai Downs All");
}

}  // namespace
