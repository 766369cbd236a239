/*
 * Checks a strip that stacks warnings in yellow rows of 20 pixels a line, from the list of
 * warnings through layout and painting to mouse clicks. Warn adds a caption and sizes the strip;
 * the painted row shows the caption and, where the help file exists, a link. Whether it exists
 * depends on the pasture library's cloud, which supplies the help folder, so the fixture installs
 * a fake one. Painting is tested by counting pixels of a colour within rectangles of a grabbed
 * image.
 */
#include "frames/warning/warning_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/app/feature_set.h"
#include "model/land/pasture_library.h"
#include "support/fake_pasture_cloud.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

const QColor kBand(255, 255, 128);

// The set of open farms with the fake cloud's help folder, a fresh folder of the test program holding
// "lambing.htm"; the cloud is taken off the library before the fake goes.
class WarningStrip : public ::testing::Test {
protected:
  WarningStrip() {
    HelpFolder = std::filesystem::path(TestScratchFolder()) / "help";
    std::filesystem::create_directories(HelpFolder);
    // The temporary stream closes at the end of this statement, so the file is on disk before a
    // test looks for it.
    std::ofstream(HelpFolder / "lambing.htm") << "<html></html>";
    Cloud.HelpPath = HelpFolder.string();
    Env.Set().GetPastureLibrary().SetCloud(&Cloud);
  }
  // Cloud is declared after Env and so is destroyed before it; without this the library would hold
  // a pointer to a dead object.
  ~WarningStrip() override { Env.Set().GetPastureLibrary().SetCloud(nullptr); }

  void Press(TWarningPanel& APanel, int AY, Qt::MouseButton AButton) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(30, AY), QPointF(APanel.mapToGlobal(QPoint(30, AY))), AButton,
                      AButton, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so callers can check the result on the next
    // line.
    QApplication::sendEvent(&APanel, &event);
  }

  TFarmSetEnv Env;
  TFakePastureCloud Cloud;
  std::filesystem::path HelpFolder;
};

TEST_F(WarningStrip, WarnRefusesEmptyAndRepeatedCaptions) {
  TWarningPanel strip;
  EXPECT_EQ(strip.height(), 0);
  EXPECT_TRUE(strip.Warn("Feed deficit in August", "feed", false));
  // A repeat is judged by the caption alone: a different help page or urgency does not make it
  // new, nor does it update the stored warning.
  const struct {
    const char* Caption;
    const char* HelpPage;
    bool Urgent;
  } kRefused[] = {{"", "feed", false}, {"Feed deficit in August", "other", true}, {"Feed deficit in August", "", false}};
  for (const auto& r : kRefused) {
    SCOPED_TRACE(r.Caption);
    EXPECT_FALSE(strip.Warn(r.Caption, r.HelpPage, r.Urgent));
  }
  ASSERT_EQ(strip.Count(), 1);
  EXPECT_EQ(strip.GetWarning(0).HelpPage, "feed") << "the strip keeps the first";
  EXPECT_FALSE(strip.GetWarning(0).Urgent);
  EXPECT_EQ(strip.height(), 20);
}

TEST_F(WarningStrip, HeightFollowsTheWarnings) {
  TWarningPanel strip;
  strip.Warn("One", "", false);
  strip.Warn("Two", "", false);
  strip.Warn("Three", "", false);
  EXPECT_EQ(strip.height(), 60);
  // Add appends a blank warning for the caller to fill in and does not resize, so the count is 4
  // while the height stays 3 * 20 = 60.
  TWarning& added = strip.Add();
  EXPECT_EQ(added.Caption, "");
  EXPECT_EQ(strip.Count(), 4);
  EXPECT_EQ(strip.height(), 60) << "Add leaves the height";
  strip.Clear();
  EXPECT_EQ(strip.Count(), 0);
  EXPECT_EQ(strip.height(), 0);
}

TEST_F(WarningStrip, HelpFileDecidesTheLink) {
  TWarning warning;
  warning.HelpPage = "lambing";
  EXPECT_EQ(warning.GetHelpPath(), (HelpFolder / "lambing.htm").string());
  EXPECT_TRUE(warning.GetHelpExists());
  warning.HelpPage = "weaning";
  EXPECT_FALSE(warning.GetHelpExists()) << "no such file";
  warning.HelpPage = "";
  EXPECT_FALSE(warning.GetHelpExists());
  warning.HelpPage = "lambing";
  // The path is worked out at each call: the same warning loses its help path as soon as the
  // library has no cloud.
  Env.Set().GetPastureLibrary().SetCloud(nullptr);
  EXPECT_EQ(warning.GetHelpPath(), "");
  EXPECT_FALSE(warning.GetHelpExists()) << "no help folder known";
}

TEST_F(WarningStrip, PaintsOneBandPerWarning) {
  TWarningPanel strip;
  // The three rows cover the link cases: no help page, a page whose file the fixture wrote, and a
  // page without a file. Row n, from 0, fills y 20n to 20n + 19, so the urgent one is at 20 to 39.
  strip.Warn("Ewes are short of feed", "", false);
  strip.Warn("Pasture cover below 1200 kg DM/ha", "lambing", true);
  strip.Warn("Hoggets not sold", "weaning", false);
  const QImage image = GrabWidget(strip, 400, 60, "warning_strip_three");
  const QColor grey(128, 128, 128);
  EXPECT_EQ(PixelAt(image, 5, 25), kBand);
  EXPECT_EQ(PixelAt(image, 395, 30), kBand);
  EXPECT_EQ(PixelAt(image, 200, 20), grey) << "each row is outlined";
  EXPECT_EQ(PixelAt(image, 0, 30), grey);
  EXPECT_EQ(PixelAt(image, 399, 30), grey);
  // The first ink of each caption is at x 10 or just after it, from y 2 of its row; red for the urgent row.
  const auto inkIn = [&](int ATop, int ABottom, int ALeft, int ARight, auto AIs) {
    // Bottom and right are exclusive, so a range of 1 to 399 stops at x 398 and leaves out the
    // outline at 0 and 399.
    int count = 0;
    for (int y = ATop; y < ABottom; ++y)
      for (int x = ALeft; x < ARight; ++x)
        if (AIs(PixelAt(image, x, y))) ++count;
    return count;
  };
  // The limits leave room for smoothed glyph edges but exclude the background: the band (255, 255,
  // 128) has too much green for red or dark and too little blue for blue, and the grey 128 outline
  // fails all three.
  const auto red = [](const QColor& AColour) { return AColour.red() > 180 && AColour.green() < 90 && AColour.blue() < 90; };
  const auto dark = [](const QColor& AColour) { return AColour.red() < 90 && AColour.green() < 90 && AColour.blue() < 90; };
  const auto blue = [](const QColor& AColour) { return AColour.blue() > 180 && AColour.red() < 90 && AColour.green() < 90; };
  EXPECT_EQ(inkIn(21, 39, 1, 10, red), 0) << "nothing before x 10";
  EXPECT_GT(inkIn(22, 39, 10, 14, red), 0) << "the urgent caption starts at (10, 22)";
  EXPECT_EQ(inkIn(20, 22, 1, 399, red), 0);
  EXPECT_GT(inkIn(2, 19, 10, 14, dark), 0);
  EXPECT_EQ(inkIn(20, 40, 1, 399, dark), 0) << "the urgent caption has no black";
  EXPECT_GT(inkIn(20, 40, 1, 399, blue), 10) << "its help file exists: learn more...";
  // "learn more..." begins 10 pixels after the caption ends (give or take the glyphs' side bearings).
  const auto lastColumn = [&](int ATop, int ABottom, auto AIs) {
    for (int x = 399; x >= 0; --x)
      if (inkIn(ATop, ABottom, x, x + 1, AIs) > 0) return x;
    return -1;
  };
  const auto firstColumn = [&](int ATop, int ABottom, auto AIs) {
    for (int x = 0; x < 400; ++x)
      if (inkIn(ATop, ABottom, x, x + 1, AIs) > 0) return x;
    return -1;
  };
  const int captionEnd = lastColumn(21, 39, red);
  const int linkStart = firstColumn(21, 39, blue);
  EXPECT_GE(linkStart - captionEnd, 8);
  EXPECT_LE(linkStart - captionEnd, 14);
  EXPECT_EQ(inkIn(0, 20, 1, 399, blue), 0) << "no help page";
  EXPECT_EQ(inkIn(40, 60, 1, 399, blue), 0) << "no help file";
}

// A caption wider than the strip (a page narrowed by a widened tree pane) wraps at its spaces onto 20-pixel lines of
// its own row, the link after it, so every word stays on the strip; widened again, each row is one line.
TEST_F(WarningStrip, ALongCaptionWrapsOntoLinesOfItsRowAtANarrowWidth) {
  TWarningPanel strip;
  const std::string caption = "Read-only: to edit this farm, close it and open it with File > Open...";
  strip.Warn(caption, "lambing", false);
  strip.Warn("Short", "", true);
  const QImage narrow = GrabWidget(strip, 260, 100, "warning_strip_narrow");
  ASSERT_EQ(strip.height(), 80) << "three lines for the caption and its link, one for the short warning";
  const TWarningPanel::TRowLines lines = strip.LinesOf(strip.GetWarning(0));
  ASSERT_EQ(lines.Lines.size(), 2u);
  EXPECT_TRUE(lines.LinkOnOwnLine);
  // The break takes the place of one space, so joining the lines with a space gives the caption
  // back.
  EXPECT_EQ(lines.Lines[0] + " " + lines.Lines[1], caption) << "every word kept, in order";
  const auto inkIn = [&](const QImage& AImage, int ATop, int ABottom, int ALeft, int ARight, auto AIs) {
    int count = 0;
    for (int y = ATop; y < ABottom; ++y)
      for (int x = ALeft; x < ARight; ++x)
        if (AIs(PixelAt(AImage, x, y))) ++count;
    return count;
  };
  const auto dark = [](const QColor& AColour) { return AColour.red() < 90 && AColour.green() < 90 && AColour.blue() < 90; };
  const auto blue = [](const QColor& AColour) { return AColour.blue() > 180 && AColour.red() < 90 && AColour.green() < 90; };
  const auto red = [](const QColor& AColour) { return AColour.red() > 180 && AColour.green() < 90 && AColour.blue() < 90; };
  for (const int top : {0, 20}) EXPECT_GT(inkIn(narrow, top + 2, top + 19, 10, 256, dark), 20) << "line at " << top;
  EXPECT_EQ(inkIn(narrow, 1, 59, 257, 259, dark), 0) << "no text runs into the right edge";
  EXPECT_GT(inkIn(narrow, 42, 59, 10, 100, blue), 10) << "the link on its own line";
  EXPECT_GT(inkIn(narrow, 62, 79, 10, 60, red), 0) << "the next warning below the wrapped one";
  EXPECT_EQ(PixelAt(narrow, 5, 30), kBand);
  // RowAt counts warnings and not text lines: the first warning fills three lines, y 0 to 59, so y
  // 60 is the first pixel of warning 1.
  EXPECT_EQ(strip.RowAt(59), 0);
  EXPECT_EQ(strip.RowAt(60), 1);

  GrabWidget(strip, 800, 100, "warning_strip_wide");
  EXPECT_EQ(strip.height(), 40) << "one line a warning when each fits";
  EXPECT_EQ(strip.RowAt(25), 1);
}

TEST_F(WarningStrip, ClicksPickTheRowAndRightClicksShowTheHelpPage) {
  TWarningPanel strip;
  // Sets the width so that the short captions fit on one line each; the height comes from Warn.
  strip.resize(300, 0);
  strip.Warn("One", "first", false);
  strip.Warn("Two", "second", false);
  strip.Warn("Three", "third", false);
  ASSERT_EQ(strip.height(), 60);
  std::vector<std::string> clicked;
  strip.OnClick = [&](TWarning& AWarning) { clicked.push_back(AWarning.Caption); };
  for (const int y : {0, 19, 20, 59}) Press(strip, y, Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<std::string>{"One", "One", "Two", "Three"}));
  // 60 / 20 would be row 3, past the end, so the answer is held at the last index, 2.
  EXPECT_EQ(strip.RowAt(60), 2) << "kept within the rows";

  clicked.clear();
  Press(strip, 25, Qt::RightButton);
  EXPECT_EQ(strip.HelpMenu(), nullptr) << "nothing without the diagnostic feature";
  Env.Set().GetFeatures().Diagnostic().SetActive(true);
  Press(strip, 25, Qt::RightButton);
  ASSERT_NE(strip.HelpMenu(), nullptr);
  ASSERT_EQ(strip.HelpMenu()->actions().size(), 1);
  // y 25 falls in the second row, 20 to 39, hence its page.
  EXPECT_EQ(strip.HelpMenu()->actions()[0]->text().toStdString(), "Help Page: second");
  EXPECT_TRUE(clicked.empty()) << "a right click fires no OnClick";
  strip.HelpMenu()->close();
}

}  // namespace
