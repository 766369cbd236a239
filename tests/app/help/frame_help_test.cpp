/*
 * Drives a TFrameHelp panel over small pages written to a temporary store and checks what the
 * browser shows, which toolbar buttons are visible and how toolbar and footer share the width. The
 * fixture prepares two rival folders, the main set's and the program's own, together with fakes
 * for cloud status, search, shell and message prompt. A test writes its pages, calls SetHelpPage
 * or sends a click or key, then reads the browser's source, the buttons or a grabbed image. The
 * panel looks for its folder again on a page change and reads the cloud status on a page or text
 * change, so altering either shows nothing until such a change follows.
 */
#include "app/help/frame_help.h"

#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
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
  // Neither folder is created here; WritePage does that, so a test starts with no help pages at
  // all and decides itself which of the two folders gets an index.
  FrameHelpTest() {
    FMain = fs::path(FStore.Root()) / "MainHelp";
    FExeHelp = fs::path(FStore.Info().ExeDir()) / "Help";
    FHelp.MainSet.Path = FMain.string();
    SetCloudStatus(&FCloud);
  }
  // The body of the destructor runs before the members are destroyed, so the global status pointer
  // is cleared while FCloud still exists.
  ~FrameHelpTest() override { SetCloudStatus(nullptr); }

  // The stream is a temporary that closes at the end of its statement, so the page is on disk
  // before the panel is asked to load it. ABody goes in as raw HTML, which lets a test pass markup
  // of its own.
  static void WritePage(const fs::path& AFolder, const std::string& APage, const std::string& ABody) {
    fs::create_directories(AFolder);
    std::ofstream(AFolder / (APage + ".htm")) << "<html><body><p>" << ABody << "</p></body></html>";
  }
  // The local file the browser shows.
  std::string Shown(const TFrameHelp& APanel) const {
    return APanel.Browser().source().toLocalFile().toStdString();
  }
  // isVisibleTo tells whether the button would show if the panel did, so it also answers for a
  // panel that is not on screen, where isVisible would be false throughout.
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
  // Both folders hold a feedbudget page now, but the index alone decides between them, so the
  // program's copy is shown even though the main set could serve this page.
  panel.SetHelpPage("feedbudget");
  EXPECT_EQ(panel.HelpFolder(), FExeHelp.string());
  EXPECT_EQ(Shown(panel), (FExeHelp / "feedbudget.htm").string());
  // The same panel turns to the main set once its index exists: the folder is chosen again at a
  // page request, not fixed when the panel is built.
  WritePage(FMain, "index", "Main index");
  panel.SetHelpPage("feedbudget");
  EXPECT_EQ(panel.GetHelpPage(), "feedbudget");
  EXPECT_EQ(Shown(panel), (FMain / "feedbudget.htm").string());
  EXPECT_TRUE(panel.Browser().toPlainText().contains("Main feed budget"));
  // Missing pages and names that would leave the folder show the index, silently.
  for (const char* page : {"missing", "../MainHelp/feedbudget", "sub/feedbudget", ".."}) {
    SCOPED_TRACE(page);
    // "../MainHelp/feedbudget" would lead back to a page that does exist, so getting the index
    // proves that the name itself is refused and not merely that no file was found.
    panel.SetHelpPage(page);
    EXPECT_EQ(Shown(panel), (FMain / "index.htm").string());
  }
  EXPECT_TRUE(FPrompt.Shown().empty());
  // With EditHelp set, the same missing page is reported with its full path, and the index is
  // still shown afterwards.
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
  // These three names go to the shell in the order asked, and the browser stays on the page it
  // had, so they leave no trace in what the panel shows.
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
  // A button and its Grey twin stand for the enabled and disabled state of one command. On the
  // index there is nowhere for Index to go, and a first page has no history, so all three show
  // their grey twin.
  EXPECT_TRUE(Visible(panel, "btnIndexGrey"));
  EXPECT_FALSE(Visible(panel, "btnIndex"));
  EXPECT_TRUE(Visible(panel, "btnBackGrey"));
  EXPECT_TRUE(Visible(panel, "btnForwardGrey"));
  panel.SetHelpPage("feedbudget");
  EXPECT_TRUE(Visible(panel, "btnIndex"));
  EXPECT_TRUE(Visible(panel, "btnBack"));
  EXPECT_FALSE(Visible(panel, "btnBackGrey"));
  // A match that ignored case and looked at the start of the name would take this page for the
  // index and grey the button.
  panel.SetHelpPage("Index2");  // "Index" is not "index"
  EXPECT_TRUE(Visible(panel, "btnIndex"));
  // The history is index, feedbudget, Index2. One step back lands on feedbudget and leaves Index2
  // ahead, which is what brings btnForward up.
  panel.Button("btnBack")->click();
  EXPECT_EQ(Shown(panel), (FMain / "feedbudget.htm").string());
  EXPECT_TRUE(Visible(panel, "btnForward"));
  // Index, Forward and Back enabled: their captions in the toolbar's dark text, no longer greyed.
  const QImage image = GrabWidget(panel, 420, 300, "help_panel_history");
  const QToolButton& forward = *panel.Button("btnForward");
  // Counts the pixels inside the Forward button whose lightness, on a scale of 0 to 255, is below
  // 80. The comparison yields 0 or 1 for a pixel, and the bound of 10 is a floor and not an exact
  // count, since the number of dark pixels depends on the font.
  int ink = 0;
  for (int x = forward.x(); x < forward.x() + forward.width(); ++x)
    for (int y = forward.y(); y < forward.y() + forward.height(); ++y) ink += PixelAt(image, x, y).lightness() < 80;
  EXPECT_GT(ink, 10);
  // Going to the index is a new step in the history and not a move within it, so the Index2 entry
  // ahead is dropped and Forward turns grey again.
  panel.Button("btnIndex")->click();
  EXPECT_EQ(Shown(panel), (FMain / "index.htm").string());
  EXPECT_TRUE(Visible(panel, "btnIndexGrey"));
  EXPECT_TRUE(Visible(panel, "btnForwardGrey"));
  // Comparing the two visibilities for inequality demands exactly one twin of a pair: both shown
  // or both hidden would fail.
  for (const char* twin : {"btnIndex", "btnForward", "btnBack", "btnSearch"})
    EXPECT_NE(Visible(panel, twin), Visible(panel, std::string(twin) + "Grey")) << twin;
}

TEST_F(FrameHelpTest, SearchIsOfferedOnlineWithTextAndWritesEscapedResults) {
  WritePage(FMain, "index", "Main index");
  TSearchResult& found = FHelp.MainSet.Results.Add();
  found.Code = "feedbudget";
  // The title carries the characters that HTML treats specially, so a results page that copied it
  // unescaped would lose the tag from its visible text.
  found.Title = "<b>Tom & Jerry's \"feed\"";
  TFrameHelp panel;
  panel.SetHelpPage("index");
  QLineEdit& field = panel.SearchField();
  EXPECT_TRUE(field.isVisibleTo(&panel));
  EXPECT_TRUE(Visible(panel, "btnSearchGrey"));
  // Blanks count as no text. The Return key follows the same rule as the button, so no search
  // reaches the service.
  field.setText("   ");
  EXPECT_TRUE(Visible(panel, "btnSearchGrey"));
  EXPECT_FALSE(Visible(panel, "btnSearch"));
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_TRUE(FHelp.MainSet.Searches.empty());
  field.setText("feed");
  EXPECT_TRUE(Visible(panel, "btnSearch"));
  QTest::keyClick(&field, Qt::Key_Return);
  ASSERT_EQ(FHelp.MainSet.Searches, std::vector<std::string>{"feed"});
  // The results are written as search.htm in the help folder and then shown like another page,
  // which is why that folder has to be writable.
  EXPECT_EQ(Shown(panel), (FMain / "search.htm").string());
  const QString text = panel.Browser().toPlainText();
  EXPECT_TRUE(text.contains("<b>")) << text.toStdString();
  EXPECT_TRUE(text.contains("Tom & Jerry's \"feed\"")) << text.toStdString();
  std::ifstream in(FMain / "search.htm");
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The second check covers the whole file, so the results page may not use a plain b tag in its
  // own markup either.
  EXPECT_NE(html.find("&lt;b&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  GrabWidget(panel, 420, 300, "help_panel_search");

  // A search that finds nothing shows the heading alone; one that fails is reported and leaves the page shown.
  FHelp.MainSet.Results.Clear();
  QTest::keyClick(&field, Qt::Key_Return);
  EXPECT_TRUE(panel.Browser().toPlainText().contains("Search Results for feed"))
      << panel.Browser().toPlainText().toStdString();
  EXPECT_FALSE(panel.Browser().toPlainText().contains("Jerry"));
  // Leaves the results page first; otherwise a failed search that wrongly showed search.htm could
  // not be told from one that left the page alone.
  panel.SetHelpPage("index");
  FHelp.MainSet.SearchError = "The help service did not answer.";
  QTest::keyClick(&field, Qt::Key_Return);
  ASSERT_EQ(FPrompt.Shown().size(), 1u);
  EXPECT_EQ(FPrompt.Shown()[0].Text, "The help service did not answer.");
  EXPECT_EQ(Shown(panel), (FMain / "index.htm").string());
  FHelp.MainSet.SearchError.clear();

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

// The toolbar at the panel's present width: the close button whole at the right end, every shown twin at its full
// caption's width, and the twins and the field cut off before the close button.
void ExpectWholeToolBar(const TFrameHelp& APanel) {
  const QToolButton& close = *APanel.Button("btnClose");
  // The button's own position is relative to its parent, so it is mapped to the panel first.
  // QRect::right() is the last column inside the rectangle: in a panel 420 wide it must be 417,
  // leaving columns 418 and 419 free.
  const QRect closeBox(close.mapTo(&APanel, QPoint(0, 0)), close.size());
  EXPECT_EQ(closeBox.right(), APanel.width() - 3);
  for (const char* name : {"btnIndex", "btnIndexGrey", "btnForward", "btnForwardGrey", "btnBack", "btnBackGrey",
                           "btnSearch", "btnSearchGrey"}) {
    SCOPED_TRACE(name);
    const QToolButton& twin = *APanel.Button(name);
    if (!twin.isVisibleTo(&APanel)) continue;
    EXPECT_EQ(twin.width(), twin.sizeHint().width());
  }
  // The twins share this parent. Its last column must lie left of the close button, so on a narrow
  // panel the strip is cut short while the buttons in it keep their width.
  const QWidget& strip = *APanel.Button("btnIndex")->parentWidget();
  EXPECT_LT(strip.mapTo(&APanel, QPoint(strip.width() - 1, 0)).x(), closeBox.left());
}

TEST_F(FrameHelpTest, FooterKeepsTheTelephoneNumberAndRendersInTheToolbarColour) {
  WritePage(FMain, "index", "<b>Tovrel help</b> index page");
  TFrameHelp panel;
  panel.SetHelpPage("index");
  EXPECT_EQ(panel.TelephoneLabel().text().toStdString(), kHelpdeskTelephone);
  EXPECT_EQ(panel.HelpdeskLabel().text().toStdString(), "Tovrel Helpdesk");
  EXPECT_EQ(panel.HoursLabel().text().toStdString(), "7:30am-5pm Mon-Fri");
  const QImage wide = GrabWidget(panel, 420, 300, "help_panel");
  ExpectWholeToolBar(panel);
  const QToolButton& index = *panel.Button("btnIndexGrey");
  const QToolButton& search = *panel.Button("btnSearchGrey");
  EXPECT_EQ(index.geometry().topLeft(), panel.Button("btnIndex")->geometry().topLeft()) << "twins share one place";
  EXPECT_GT(panel.SearchField().x(), search.x() + search.width()) << "the field follows the Search twins";
  EXPECT_GT(panel.SearchField().width(), 100);
  EXPECT_TRUE(panel.HelpdeskLabel().isVisibleTo(&panel));
  EXPECT_TRUE(panel.HoursLabel().isVisibleTo(&panel));
  // The first point lies in the toolbar and the second, three rows from the bottom of the 300 high
  // image, in the footer; both must have the same background.
  EXPECT_EQ(PixelAt(wide, 2, 2), QColor(0xFF, 0xDF, 0x61));
  EXPECT_EQ(PixelAt(wide, 2, 297), QColor(0xFF, 0xDF, 0x61));
  // The text widths are measured with the labels' own fonts, so the limits tested below hold
  // whatever font the machine supplies.
  const int name = panel.HelpdeskLabel().fontMetrics().horizontalAdvance(panel.HelpdeskLabel().text());
  const int phone = panel.TelephoneLabel().fontMetrics().horizontalAdvance(panel.TelephoneLabel().text());
  // The name and the number need 30 pixels beyond their texts. Ten more than that keeps the name
  // but has no room for the hours; ten less, further down, drops the name too and leaves the
  // number.
  GrabWidget(panel, 30 + name + phone + 10, 300, "help_panel_narrow");
  EXPECT_TRUE(panel.HelpdeskLabel().isVisibleTo(&panel));
  EXPECT_FALSE(panel.HoursLabel().isVisibleTo(&panel));
  ExpectWholeToolBar(panel);
  const QImage narrowest = GrabWidget(panel, 30 + name + phone - 10, 300, "help_panel_narrowest");
  EXPECT_FALSE(panel.HelpdeskLabel().isVisibleTo(&panel));
  EXPECT_TRUE(panel.TelephoneLabel().isVisibleTo(&panel));
  ExpectWholeToolBar(panel);
  int closeInk = 0;  // the close button's cross, drawn in full at the right end
  // The scan covers columns width - 22 to width - 3, the last being the right edge that
  // ExpectWholeToolBar demands, so a cross cut off or pushed out of place leaves too little ink.
  for (int x = narrowest.width() - 22; x < narrowest.width() - 2; ++x)
    for (int y = 5; y < 25; ++y) closeInk += PixelAt(narrowest, x, y).lightness() < 100 ? 1 : 0;
  EXPECT_GT(closeInk, 5);
  // Offline the Search twins and the field give their place up; the other twins stay where they were.
  const int back = panel.Button("btnBackGrey")->x();
  FCloud.SetOffline(true);
  panel.SetHelpPage("index");
  GrabWidget(panel, 420, 300, "help_panel_offline");
  EXPECT_FALSE(panel.SearchField().isVisibleTo(&panel));
  EXPECT_EQ(panel.Button("btnBackGrey")->x(), back);
  ExpectWholeToolBar(panel);
}

}  // namespace
