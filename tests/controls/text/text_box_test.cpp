/*
 * Checks how TTextBox splits text into words, wraps them into a given number of lines and picks a
 * font size at which they fit its rectangle. Most cases draw on a fake canvas with fixed character
 * metrics, so line breaks, sizes and positions can be worked out by hand. The last case paints
 * with a real font into an image and searches its pixels for ink outside the boxes. A drawing case
 * gives the box its Canvas, Rect and text before calling DrawText, whose result says whether
 * anything was written. The size left on the canvas then shows where the search for a fit ended.
 */
#include "controls/text/text_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/text/qt_text_box_canvas.h"
#include "controls/text/text_box_canvas.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/qt/widget_grab.h"

namespace {

// One recorded TextOut call. Size is the font size in force at that call, so it stays right if the
// size is changed afterwards.
struct TTextBoxWrite {
  int X;
  int Y;
  std::string Text;
  int Size;
};

// Every character 6 px wide and every text LineHeight px high at any size; records what is written.
class TFixedTextBoxCanvas : public TTextBoxCanvas {
public:
  int Size = 10;
  int LineHeight = 14;
  std::vector<TTextBoxWrite> Writes;

  int GetFontSize() const override { return Size; }
  void SetFontSize(int ASize) override { Size = ASize; }
  int TextWidth(const std::string& AText) const override { return 6 * static_cast<int>(AText.size()); }
  int TextHeight(const std::string&) const override { return LineHeight; }
  void TextOut(int AX, int AY, const std::string& AText) override { Writes.push_back({AX, AY, AText, Size}); }
};

}  // namespace

TEST(TextBox, SplitsAtBlanksAndKeepsQuotedWordsWhole) {
  TTextBox box;
  // A quote groups words only where a word starts: the one inside x"y stays an ordinary character,
  // and the last one, which has no partner, takes the rest of the text. Tabs separate words as
  // blanks do.
  box.SetText("  Kale\t crop \"Bay 3 east\" x\"y \"open end");
  EXPECT_EQ(box.GetWords(), (std::vector<std::string>{"Kale", "crop", "Bay 3 east", "x\"y", "open end"}));
  box.SetText("");
  EXPECT_TRUE(box.GetWords().empty());
}

// Lines are reached by joining neighbours, narrowest result first. For "aa bbbb c" the pairs
// measure 42 px ("aa bbbb") and 36 px ("bbbb c"), so the second is joined; in "ab cd ef" both
// measure 30 px and the first wins.
TEST(TextBox, WrapMergesTheNarrowestPairFirstOnTies) {
  TFixedTextBoxCanvas canvas;
  TTextBox box;
  box.Canvas = &canvas;
  const struct {
    const char* text;
    int lines;
    std::vector<std::string> want;
  } kCases[] = {
      {"aa bbbb c", 2, {"aa", "bbbb c"}},
      {"ab cd ef", 2, {"ab cd", "ef"}},
      {"ab cd ef", 1, {"ab cd ef"}},
      {"ab cd ef", 3, {"ab", "cd", "ef"}},
      {"ab cd ef", 4, {}},
      {"ab cd ef", 0, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " into " + std::to_string(c.lines));
    box.SetText(c.text);
    // The box is reused, so the two rows that want no lines (4 lines for three words, and 0 lines)
    // also show that the lines of the row before are dropped.
    box.WrapToLines(c.lines);
    EXPECT_EQ(box.GetLines(), c.want);
  }
}

TEST(TextBox, FitsWithinNinetyFivePercentAboveMinSizeAndTheRectanglePlusTwoAtIt) {
  // A 30 × 10 rectangle has the limits W 28 and H 10 (28.5 and 9.5 to even) above MinSize, 32 × 12 at MinSize; both
  // are strict.
  const struct {
    const char* name;
    int width;
    int height;
    const char* text;
    bool written;
    int size;
    // Used by the rows that leave it out.
    int lineHeight = 14;
  } kCases[] = {
      {"line 9 px below H 10", 30, 10, "abcd", true, 12, 9},
      {"line 10 px not below H 10, below 12 at MinSize", 30, 10, "abcd", true, 7, 10},
      {"line 12 px not below 12 at MinSize", 30, 10, "abcd", false, 6, 12},
      {"too low at every size", 30, 10, "ab", false, 6},
      {"height 14 fits only at MinSize", 30, 13, "ab", true, 7},
      {"height 16 fits 95 % (15.2 to 15)", 30, 16, "ab", true, 12},
      {"width 28 px: 4 chars need 95 % of 30 > 24", 30, 40, "abcd", true, 12},
      {"4 chars = 24 px not below round(0.95 × 25) = 24", 25, 40, "abcd", true, 7},
      {"5 chars = 30 px below width + 2 at MinSize only", 29, 40, "abcde", true, 7},
      {"a word too wide at every size", 20, 40, "abcdefgh", false, 6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFixedTextBoxCanvas canvas;
    canvas.LineHeight = c.lineHeight;
    TTextBox box;
    box.Canvas = &canvas;
    box.Rect = {0, 0, c.width, c.height};
    box.SetText(c.text);
    EXPECT_EQ(box.DrawText(), c.written);
    EXPECT_EQ(canvas.Writes.empty(), !c.written);
    // The fake's metrics ignore the size, so a text that fails at 12 can fit only where the limits
    // change, at the smallest size 7. When that fails too, the canvas is left at 6, one below it.
    EXPECT_EQ(canvas.Size, c.size);
  }
}

TEST(TextBox, WritesNothingForNoWordsAndCentresTheLines) {
  TFixedTextBoxCanvas canvas;
  TTextBox box;
  box.Canvas = &canvas;
  box.Rect = {0, 0, 30, 40};
  box.SetText("  ");
  EXPECT_FALSE(box.DrawText());
  EXPECT_TRUE(canvas.Writes.empty());

  // "aa bbbb c" is 54 px on one line; the box is 40 px wide (38 px limit), so two lines of 14 px: top (0 + 40 − 28)
  // div 2 = 6.
  box.Rect = {10, 0, 50, 40};
  box.SetText("aa bbbb c");
  ASSERT_TRUE(box.DrawText());
  ASSERT_EQ(canvas.Writes.size(), 2u);
  EXPECT_EQ(canvas.Writes[0].Text, "aa");
  // Centred between Left and Right: "aa" is 2 × 6 = 12 px wide, giving 24, and "bbbb c" is 36 px
  // wide, giving 12.
  EXPECT_EQ(canvas.Writes[0].X, (10 + 50 - 12) / 2);
  EXPECT_EQ(canvas.Writes[0].Y, 6);
  EXPECT_EQ(canvas.Writes[1].Text, "bbbb c");
  EXPECT_EQ(canvas.Writes[1].X, (10 + 50 - 36) / 2);
  EXPECT_EQ(canvas.Writes[1].Y, 20);
  EXPECT_EQ(canvas.Writes[1].Size, 12);
}

TEST(TextBox, RealFontTextStaysInsideTheBox) {
  const char* kCaptions[] = {"Kale",        "Turnips (no cost)", "Summer brassica crop", "Baleage",
                             "Maize silage", "Oats \"Bay 3 east\"", "Rape and plantain mix", "Fodder beet"};
  const TRect kBoxes[] = {{4, 4, 124, 64}, {132, 4, 192, 64}, {200, 4, 236, 30}};
  QImage image(240, 70 * 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  int written = 0;
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.SetFont(TFont{});
    TQtTextBoxCanvas surface(canvas);
    int row = 0;
    for (const char* caption : kCaptions) {
      // Copied, not referenced, so that the row's offset does not add up in kBoxes.
      for (TRect box : kBoxes) {
        box.Top += row * 70;
        box.Bottom += row * 70;
        SCOPED_TRACE(std::string(caption) + " in " + std::to_string(box.Width()) + " x " + std::to_string(box.Height()));
        TTextBox textBox;
        textBox.Canvas = &surface;
        textBox.MaxSize = 12;
        textBox.MinSize = 4;
        textBox.Rect = box;
        textBox.SetText(caption);
        if (!textBox.DrawText()) continue;
        ++written;
        // DrawText leaves the chosen size on the canvas, which tells which of the two limits the
        // lines had to meet.
        const bool atMin = canvas.GetFont().Size == textBox.MinSize;
        const int limitW = atMin ? box.Width() + 2 : static_cast<int>(std::nearbyint(0.95 * box.Width()));
        const int limitH = atMin ? box.Height() + 2 : static_cast<int>(std::nearbyint(0.95 * box.Height()));
        int widest = 0;
        for (const std::string& line : textBox.GetLines()) widest = std::max(widest, canvas.TextWidth(line));
        EXPECT_LT(widest, limitW);
        EXPECT_LT(static_cast<int>(textBox.GetLines().size()) * canvas.TextHeight("lg"), limitH);
      }
      ++row;
    }
    // The boxes' outlines, drawn last so the probe below sees only text inside them.
    for (int r = 0; r < row; ++r)
      for (TRect box : kBoxes) {
        painter.setPen(Qt::red);
        painter.drawRect(box.Left - 2, box.Top + r * 70 - 2, box.Width() + 3, box.Height() + 3);
      }
  }
  WriteTestPng(image, "text_box_captions");
  // There are 8 × 3 = 24 attempts; a caption that fits at no size is skipped above, but at least
  // 16 must have been drawn for the pixel search to mean anything.
  EXPECT_GE(written, 16);
  // No ink outside the boxes (the red outlines are 2 px clear of them).
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = PixelAt(image, x, y);
      // Pure red has a red part of 255, so the outlines do not count as ink.
      const bool ink = c.red() < 200 && c.green() < 200;
      if (!ink) continue;
      bool inside = false;
      for (int r = 0; r < 8 && !inside; ++r)
        for (const TRect& box : kBoxes)
          if (x >= box.Left - 1 && x <= box.Right && y >= box.Top + r * 70 - 1 && y <= box.Bottom + r * 70) inside = true;
      EXPECT_TRUE(inside) << x << "," << y;
      // Stops at the first stray pixel, which would otherwise be followed by a failure for each of
      // its neighbours.
      if (!inside) return;
    }
}
