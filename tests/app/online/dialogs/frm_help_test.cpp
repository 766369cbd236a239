/*
 * Runs the help window against a small index and three pages written to a scratch folder. The
 * fixture points the fake cloud help at that folder, and the lists are expected to be filled as
 * soon as a TfrmHelp is constructed, so a test that wants another folder sets the path first.
 * Topics are then opened by name or narrowed by the filter, and the results are read from the two
 * menu panels and the browser's source. The last test also shows that the left panel's width
 * passes from one window to the next.
 */
#include "app/online/dialogs/frm_help.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cloud/help_data.h"
#include "common/app/helpdesk.h"
#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "support/fake_cloud_help.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> HelpRows(const TMenuPanel& APanel) {
  std::vector<std::string> rows;
  for (int i = 0; i < APanel.Count(); ++i) rows.push_back(APanel.Items(i)->GetCaption());
  return rows;
}

std::string HelpSelected(TMenuPanel& APanel) {
  TMenuPanelItem* item = APanel.FirstSelected();
  return item ? item->GetCaption() : std::string("<none>");
}

class HelpWindowTest : public ::testing::Test {
protected:
  HelpWindowTest() {
    FFolder = fs::path(TestScratchFolder()) / "CloudSP";
    fs::create_directories(FFolder);
    // Each row holds a group, a topic and a page, and the odd rows are deliberate. The unquoted
    // Farm Area is expected to be listed as just "Farm", "Short,line" is too short to give a
    // group, the fourth field "extra" does no harm, and "Contention Files" appears twice with
    // different pages.
    std::ofstream(FFolder / "index.txt", std::ios::binary)
        << "Cloud,\"Contention Files\",contention.htm\r\nCloud,Farm Area,farm.htm\r\n"
           "\"Getting Started\",\"Effective Area\",effective.htm,extra\r\nShort,line\r\n"
           "Cloud,\"Contention Files\",c2.htm\r\n";
    for (const char* page : {"c2", "effective", "contention"})
      std::ofstream(FFolder / (std::string(page) + ".htm")) << "<html><body><h1>" << page << "</h1></body></html>";
    FHelp.CloudSet.Path = FFolder.string();
  }

  TFarmSetEnv FEnv;
  TFakeScreen FScreen{1280, 800};
  TFakeCloudHelp FHelp;
  fs::path FFolder;
};

TEST_F(HelpWindowTest, TheIndexFillsTheListsAndATopicOpensByName) {
  TfrmHelp form;
  EXPECT_EQ(form.windowTitle().toStdString(), "Tovrel Cloud Help");
  EXPECT_EQ(HelpRows(*form.MenuPanel1), (std::vector<std::string>{"Cloud", "Getting Started"}));
  EXPECT_EQ(HelpRows(*form.MenuPanel2), (std::vector<std::string>{"Contention Files", "Farm"}));
  EXPECT_EQ(form.lblHelp1->text().toStdString(), kHelpdeskName);
  EXPECT_EQ(form.lblHelp2->text().toStdString(), kHelpdeskTelephone);
  EXPECT_EQ(form.lblHelp3->text().toStdString(), kHelpdeskHours);
  EXPECT_FALSE(form.btnClearSearch->isVisibleTo(&form));

  // The unquoted index row yields the topic "Farm", so the full name matches nothing.
  form.ShowTopicByName("Farm Area");
  EXPECT_FALSE(form.isVisible()) << "no such topic: nothing shown";
  // The lower-case name must still find "Contention Files".
  form.ShowTopicByName("contention files");
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(HelpSelected(*form.MenuPanel1), "Cloud");
  EXPECT_EQ(HelpSelected(*form.MenuPanel2), "Contention Files");
  // Of the two rows with this topic the later one wins, so c2.htm opens and not contention.htm.
  EXPECT_EQ(form.WebBrowser1->source().toString().toStdString(), "file://" + FFolder.string() + "/c2.htm");
  EXPECT_TRUE(form.WebBrowser1->toPlainText().contains("c2"));
  const QImage shot = GrabWidget(form, TfrmHelp::kClientWidth, TfrmHelp::kClientHeight, "cloud_help_window");
  EXPECT_EQ(PixelAt(shot, 600, 10), QColor(0xE0, 0xE0, 0xE0)) << "the top bar";
  EXPECT_EQ(PixelAt(shot, 600, TfrmHelp::kClientHeight - 3), QColor(0xE0, 0xE0, 0xE0)) << "the footer";
  const QColor groups = PixelAt(shot, 20, 200);
  const QColor topics = PixelAt(shot, 200, 200);
  EXPECT_GT(groups.green(), groups.red()) << "a green group list";
  EXPECT_GT(topics.red(), groups.red()) << "the topic list is lighter";
  form.hide();
}

TEST_F(HelpWindowTest, TheFilterNarrowsTheListsAndTheClearButtonFollowsIt) {
  TfrmHelp form;
  form.ShowTopicByName("Contention Files");
  const std::string page = form.WebBrowser1->source().toString().toStdString();
  // Only "Effective Area" matches, because the other topic is listed as "Farm" without its second
  // word.
  form.edtFilter->setText("area");
  EXPECT_EQ(HelpRows(*form.MenuPanel1), std::vector<std::string>{"Getting Started"});
  EXPECT_EQ(HelpRows(*form.MenuPanel2), std::vector<std::string>{"Effective Area"});
  EXPECT_TRUE(form.btnClearSearch->isVisibleTo(&form));
  GrabWidget(form, TfrmHelp::kClientWidth, TfrmHelp::kClientHeight, "cloud_help_window_filtered");
  // The text matches a group's name here, which keeps the group with both its topics although
  // neither contains "cloud".
  form.edtFilter->setText("cloud");
  EXPECT_EQ(HelpRows(*form.MenuPanel1), std::vector<std::string>{"Cloud"});
  EXPECT_EQ(HelpRows(*form.MenuPanel2), (std::vector<std::string>{"Contention Files", "Farm"}));
  const std::string shown = form.WebBrowser1->source().toString().toStdString();
  form.edtFilter->setText("zzz");
  EXPECT_TRUE(HelpRows(*form.MenuPanel1).empty());
  EXPECT_EQ(form.WebBrowser1->source().toString().toStdString(), shown) << "the page stays";
  form.btnClearSearch->click();
  EXPECT_EQ(form.edtFilter->text().toStdString(), "");
  EXPECT_FALSE(form.btnClearSearch->isVisibleTo(&form));
  EXPECT_EQ(HelpRows(*form.MenuPanel1).size(), 2u);
  form.hide();
  (void)page;
}

TEST_F(HelpWindowTest, NoIndexGivesEmptyListsAndTheLayoutIsKept) {
  // The path has to change before the window is built, since the lists are filled during
  // construction.
  FHelp.CloudSet.Path = (FFolder / "missing").string();
  {
    TfrmHelp form;
    EXPECT_EQ(form.MenuPanel1->Count(), 0);
    form.ShowTopicByName("Contention Files");
    EXPECT_FALSE(form.isVisible());
    // The inner block ends this window's life before the next is built, so the 300 can only come
    // from the kept layout. The group list then takes 150 of it.
    form.pnlLeft->resize(300, form.pnlLeft->height());
  }
  TfrmHelp again;
  EXPECT_EQ(again.pnlLeft->width(), 300) << "the left panel's width kept under Help";
  EXPECT_EQ(again.MenuPanel1->width(), 150);
}

}  // namespace
