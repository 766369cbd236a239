/*
 * Checks the text measurer: an empty text has no width, widths grow with length and pixels per
 * inch, each text is measured once, and points turn into exact pixel sizes. One test pins the
 * fonts and screen scale, so a failure there can explain failures in tests that rely on measured
 * widths.
 */
#include "platform/canvas/qt/qt_text_measurer.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

TEST(QtTextMeasurer, WidthsGrowWithTheTextAndAnEmptyTextIsZero) {
  const TQtTextMeasurer measurer(TFont{}, 96);
  EXPECT_EQ(measurer.TextWidth(""), 0);
  const int one = measurer.TextWidth("W");
  EXPECT_GT(one, 0);
  EXPECT_GT(measurer.TextWidth("WWWW"), one);
  EXPECT_GT(TQtTextMeasurer(TFont{}, 600).TextWidth("W"), one);
}

// The fonts and the DPI that every layout and test relies on.
TEST(QtTextMeasurer, ProjectFontsAndScreenDpi) {
  for (const char* family : {"Arial", "Tahoma"}) {
    SCOPED_TRACE(family);
    const QFont font = MakeQFont(TFont{family, 8}, 96);
    const QFontInfo info(font);
    EXPECT_EQ(info.family().toStdString(), "Liberation Sans");
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar('A')));
  }
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1);
}

TEST(QtTextMeasurer, FontPixelSizesFollowThePixelsPerInchOnly) {
  // Points become pixels as points * ppi / 72, rounded to the nearest: 8 * 96 / 72 = 10.67 gives
  // 11, and 7 * 600 / 72 = 58.33 gives 58.
  const struct {
    int points;
    int ppi;
    int pixels;
  } kCases[] = {{8, 96, 11}, {8, 600, 67}, {7, 96, 9}, {7, 600, 58}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.points) + " pt at " + std::to_string(c.ppi));
    EXPECT_EQ(MakeQFont(TFont{"Arial", c.points}, c.ppi).pixelSize(), c.pixels);
  }
}

TEST(QtTextMeasurer, MeasuresEachTextOnce) {
  const TQtTextMeasurer measurer(TFont{"Arial", 9}, 96);
  // The counter is not tied to this measurer, so only its growth is compared.
  const uint64_t before = TextMeasureCount();
  const int first = measurer.TextWidth("Measured once, then kept");
  EXPECT_EQ(TextMeasureCount(), before + 1);
  EXPECT_EQ(measurer.TextWidth("Measured once, then kept"), first);
  EXPECT_EQ(TextMeasureCount(), before + 1);
  // Two height calls add one to the count: the height is kept as well.
  measurer.TextHeight();
  measurer.TextHeight();
  EXPECT_EQ(TextMeasureCount(), before + 2);
}
