#include "app/help/frame_help.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/app/cloud_status.h"
#include "common/app/helpdesk.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "support/fake_cloud_help.h"
#include "support/fake_cloud_status.h"
#include "support/fake_message_prompt.h"
#include "support/fake_shell_opener.h"
#include "support/qt/widget_grab.h"
#include "support/temp_settings_store.h"

namespace fs = std::filesystem;

namespace {

class FrameHelpTest : public ::testing::Test {
protected:
  FrameHelpTest() {
    FMain = fs::path(FStore.Root()) / "MainHelp";
    FExeHelp = fs::path(FStore.Info().ExeDir()) / "Help";
    FHelp.MainSet.Path = FMain.string();
    SetCloudStatus(&FCloud);
  }
  ~FrameHelpTest() override { SetCloudStatus(nullptr); }

  static void WritePage(const fs::path& AFolder, const std::string& APage, const std::string& ABody) {
    fs::create_directories(AFolder);
    std::ofstream(AFolder / (APage + ".htm")) << "<html><body><p>" << ABody << "</p></body></html>";
  }
  // The local file the browser shows.
  std::string Shown(const TFrameHelp& APanel) const {
    return APanel.Browser().source().toLocalFile().toStdString();
  }
  bool Visible(const TFrameHelp& APanel, const std::string& AName) const {
    return APanel.Button(AName)->isVisibleTo(&APanel);
  }

  TTempSettingsStore FStore{"tovrel_help_panel"};
  TFakeCloudStatus FCloud;
  TFakeCloudHelp FHelp;
  TFakeShellOpener FShell;
  TFakeMessagePrompt FPrompt;
  fs::path FMain;
  fs::path FExeHelp;
};

TEST_F(FrameHelpTest, PagesComeFromTheMainSetOrTheProgramsHelpFolder) {
  WritePage(FExeHelp, "index", "Program index");
  WritePage(FExeHelp, "feedbudget", "Program feed budget");
  TFrameHelp panel;
  // The main set has no index yet: the program's folder serves.
  WritePage(FMain, "feedbudget", "Main feed budget");
  panel.SetHelpPage("feedbudget");
  EXPECT_EQ(panel.HelpFolder(), FExeHelp.string());
  EXPECT_EQ(Shown(panel), (FExeHelp / "feedbudget.htm").string());
  WritePage(FMain, "index", "Main index");
  panel.SetHelpPage("feedbudget");
  EXPECT_EQ(panel.GetHelpPage(), "feedbudget");
  EXPECT_EQ(Shown(panel), (FMain / "feedbudget.htm").string());
  EXPECT_TRUE(panel.Browser().toPlainText().contains("Main feed budget"));
  // Missing pages and names that would leave the folder show the index, silently.
  for (const char* page : {"missing", "../MainHelp/feedbudget", "sub/feedbudget", ".."}) {
    SCOPED_TRACE(page);
    panel.SetHelpPage(page);
    EXPECT_EQ(Shown(panel), (FMain / "index.htm").string());
  }
  EXPECT_TRUE(FPrompt.Shown().empty());
  GetPersist().SetAsBool("EditHelp", true);
  panel.SetHelpPage("missing");
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "not found: " + (FMain / "missing.htm").string());
  EXPECT_EQ(Shown(panel), (FMain / "index.htm").string());
}

TEST_F(FrameHelpTest, OutsidePagesOpenThroughTheShell) {
  WritePage(FMain, "index", "Main index");
  TFrameHelp panel;
  panel.SetHelpPage("index");
  for (const char* page : {"BRLUSD", "NZDUSD", "TAXVAL"}) panel.SetHelpPage(page);
  EXPECT_EQ(FShell.Opened, (std::vector<std::string>{kHelpBRLUSDURL, kHelpNZDUSDURL, kHelpTAXVALURL}));
  EXPECT_EQ(Shown(panel), (FMain / "index.htm").string());
}

TEST_F(FrameHelpTest, TwinsFollowTheLocationAndTheHistory) {
  WritePage(FMain, "index", "Main index");
  WritePage(FMain, "feedbudget", "Feed budget");
  WritePage(FMain, "Index2", "Capital");
  TFrameHelp panel;
  panel.SetHelpPage("index");
  EXPECT_TRUE(Visible(panel, "btnIndexGrey"));
  EXPECT_FALSE(Visible(panel, "btnIndex"));
  EXPECT_TRUE(Visible(panel, "btnBackGrey"));
  EXPECT_TRUE(Visible(panel, "btnForwardGrey"));
  panel.SetHelpPage("feedbudget");
  EXPECT_TRUE(Visible(panel, "btnIndex"));
  EXPECT_TRUE(Visible(panel, "btnBack"));
  EXPECT_FALSE(Visible(panel, "btnBackGrey"));
  panel.SetHelpPage("Index2");  // "Index" is not "index"
  EXPECT_TRUE(Visible(panel, "btnIndex"));
  panel.Button("btnBack")->click();
  EXPECT_EQ(Shown(panel), (FMain / "feedbudget.htm").string());
  EXPECT_TRUE(Visible(panel, "btnForward"));
  panel.Button("btnIndex")->click();
  EXPECT_EQ(Shown(panel), (FMain / "index.htm").string());
  EXPECT_TRUE(Visible(panel, "btnIndexGrey"));
  EXPECT_TRUE(Visible(panel, "btnForwardGrey"));
  for (const char* twin : {"btnIndex", "btnForward", "btnBack", "btnSearch"})
    EXPECT_NE(Visible(panel, twin), Visible(panel, std::string(twin) + "Grey")) << twin;
}

TEST_F(FrameHelpTest, SearchIsOfferedOnlineWithTextAndWritesEscapedResults) {
  WritePage(FMain, "index", "Main index");
  FHelp.MainSet.Results.Items = {{"<b>", "feedbudget.htm", "Tom & Jerry's \"feed\""}};
  TFrameHelp panel;
  panel.SetHelpPage("index");
  QLineEdit& field = panel.SearchField();
  EXPECT_TRUE(field.isVisibleTo(&panel));
  EXPECT_TRUE(Visible(panel, "btnSearchGrey"));
  field.setText("   ");
  EXPECT_TRUE(Visible(panel, "btnSearchGrey"));
  EXPECT_FALSE(Visible(panel, "btnSearch"));
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_TRUE(FHelp.MainSet.Searches.empty());
  field.setText("feed");
  EXPECT_TRUE(Visible(panel, "btnSearch"));
  QTest::keyClick(&field, Qt::Key_Return);
  ASSERT_EQ(FHelp.MainSet.Searches, std::vector<std::string>{"feed"});
  EXPECT_EQ(Shown(panel), (FMain / "search.htm").string());
  const QString text = panel.Browser().toPlainText();
  EXPECT_TRUE(text.contains("<b>")) << text.toStdString();
  EXPECT_TRUE(text.contains("Tom & Jerry's \"feed\"")) << text.toStdString();
  std::ifstream in(FMain / "search.htm");
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);

  // Offline hides the field and both twins at the next text or page change.
  FCloud.SetOffline(true);
  EXPECT_TRUE(field.isVisibleTo(&panel));
  field.setText("feed budget");
  EXPECT_FALSE(field.isVisibleTo(&panel));
  EXPECT_FALSE(Visible(panel, "btnSearch"));
  EXPECT_FALSE(Visible(panel, "btnSearchGrey"));
  FCloud.SetOffline(false);
  panel.SetHelpPage("index");
  EXPECT_TRUE(field.isVisibleTo(&panel));
  SetCloudStatus(nullptr);
  panel.SetHelpPage("index");
  EXPECT_FALSE(field.isVisibleTo(&panel)) << "no cloud layer: offline";
}

TEST_F(FrameHelpTest, FooterKeepsTheTelephoneNumberAndRendersInTheToolbarColour) {
  WritePage(FMain, "index", "<b>Tovrel help</b> index page");
  TFrameHelp panel;
  panel.SetHelpPage("index");
  EXPECT_EQ(panel.TelephoneLabel().text().toStdString(), kHelpdeskTelephone);
  const QImage wide = GrabWidget(panel, 420, 300, "help_panel");
  EXPECT_TRUE(panel.HelpdeskLabel().isVisibleTo(&panel));
  EXPECT_TRUE(panel.HoursLabel().isVisibleTo(&panel));
  EXPECT_EQ(PixelAt(wide, 2, 2), QColor(0xFF, 0xDF, 0x61));
  EXPECT_EQ(PixelAt(wide, 2, 297), QColor(0xFF, 0xDF, 0x61));
  const int name = panel.HelpdeskLabel().fontMetrics().horizontalAdvance(panel.HelpdeskLabel().text());
  const int phone = panel.TelephoneLabel().fontMetrics().horizontalAdvance(panel.TelephoneLabel().text());
  GrabWidget(panel, 30 + name + phone + 10, 300, "help_panel_narrow");
  EXPECT_TRUE(panel.HelpdeskLabel().isVisibleTo(&panel));
  EXPECT_FALSE(panel.HoursLabel().isVisibleTo(&panel));
  GrabWidget(panel, 30 + name + phone - 10, 300, "help_panel_narrowest");
  EXPECT_FALSE(panel.HelpdeskLabel().isVisibleTo(&panel));
  EXPECT_TRUE(panel.TelephoneLabel().isVisibleTo(&panel));
}

}  // namespace
