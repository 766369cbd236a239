/*
 * Draws on small in-memory images through the Qt canvas and reads the pixels back, to hold it to
 * GDI drawing rules and to the results of the bitmap painter. Most tests paint through a helper
 * that ends the painter before the image is read. Colours given to the canvas have red in the low
 * byte, while those read from an image are 0xRRGGBB, so 0x0000FF on the canvas is compared with
 * 0xFF0000 in the image. Nearly all checks are exact, so shapes must be drawn without blended
 * edges.
 */
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <functional>
#include <set>

#include "common/draw/bitmap_painter.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/widget_grab.h"
#include "support/fake_image_list.h"

namespace {

QImage FilledImage(int AWidth, int AHeight, QColor AColour = Qt::white) {
  QImage image(AWidth, AHeight, QImage::Format_RGB32);
  image.fill(AColour);
  return image;
}

QImage WhiteImage() { return FilledImage(20, 20); }

// Paints on the image through a fresh canvas.
void Paint(QImage& AImage, const std::function<void(TQtCanvas&)>& ADraw, int APixelsPerInch = 96) {
  QPainter painter(&AImage);
  TQtCanvas canvas(painter, APixelsPerInch);
  ADraw(canvas);
}

// The distinct colours inside the rectangle, as 0xRRGGBB.
std::set<QRgb> ColoursIn(const QImage& AImage, int ALeft, int ATop, int ARight, int ABottom) {
  std::set<QRgb> colours;
  for (int y = ATop; y < ABottom; ++y)
    for (int x = ALeft; x < ARight; ++x) colours.insert(AImage.pixel(x, y) & 0xFFFFFF);
  return colours;
}

// The points of the image that are not white, as a set of (x, y).
std::set<std::pair<int, int>> Painted(const QImage& AImage) {
  std::set<std::pair<int, int>> points;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if ((AImage.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) points.insert({x, y});
  return points;
}

// The pixels of a rectangle with its right and bottom edges left out, the form the canvas is
// expected to fill.
std::set<std::pair<int, int>> Box(int ALeft, int ATop, int ARight, int ABottom) {
  std::set<std::pair<int, int>> points;
  for (int y = ATop; y < ABottom; ++y)
    for (int x = ALeft; x < ARight; ++x) points.insert({x, y});
  return points;
}

}  // namespace

TEST(QtCanvas, GdiRulesForRectanglesAndLines) {
  {
    QImage image = WhiteImage();
    Paint(image, [](TQtCanvas& c) {
      c.SetBrushColour(0x000000);
      c.FillRect(10, 10, 20, 15);
    });
    EXPECT_EQ(Painted(image), Box(10, 10, 20, 15));
  }
  {
    QImage image = WhiteImage();
    Paint(image, [](TQtCanvas& c) {
      c.SetPenColour(0x0000FF);
      c.SetBrushColour(0x00FF00);
      c.Rectangle(0, 0, 5, 4);
    });
    // The outline lies inside the rectangle: its last column is 4 and its last row 3, not 5 and 4.
    // That leaves columns 1 to 3 of rows 1 and 2 for the brush.
    EXPECT_EQ(Painted(image), Box(0, 0, 5, 4));
    EXPECT_EQ(ColoursIn(image, 1, 1, 4, 3), std::set<QRgb>{0x00FF00});
    for (const auto& [x, y] : Box(0, 0, 5, 4)) {
      if (x == 0 || y == 0 || x == 4 || y == 3) {
        EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
      }
    }
  }
  {
    QImage image = WhiteImage();
    Paint(image, [](TQtCanvas& c) {
      c.MoveTo(0, 0);
      c.LineTo(5, 0);
      EXPECT_EQ(c.GetPenPos(), (TPoint{5, 0}));
      c.SetPenStyle(TPenStyle::psClear);
      c.LineTo(5, 10);
    });
    // A line leaves out its end point, so columns 0 to 4 are painted although the pen stands at 5.
    // The line with the clear pen adds nothing.
    EXPECT_EQ(Painted(image), Box(0, 0, 5, 1));
  }
}

TEST(QtCanvas, ColoursCrossTheBoundaryBothWays) {
  QImage image = WhiteImage();
  Paint(image, [](TQtCanvas& c) {
    c.SetBrushColour(clBtnFace);
    c.FillRect(0, 0, 5, 5);
    // Red is the low byte: 0xFF red, 0x80 green and no blue, which Qt holds as (255, 128, 0).
    // System colours such as clBtnFace are looked up before they are drawn.
    c.SetBrushColour(0x0080FF);
    c.FillRect(5, 5, 10, 10);
  });
  EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(240, 240, 240));
  EXPECT_EQ(QColor(image.pixel(7, 7)), QColor(255, 128, 0));
  EXPECT_EQ(FromQColor(QColor(image.pixel(7, 7))), 0x0080FFu);
  EXPECT_EQ(ToQColor(0x0080FF), QColor(255, 128, 0));
  EXPECT_EQ(ToQColor(clHighlight), QColor(0, 120, 215));
}

TEST(QtCanvas, ClipRectangleLimitsDrawingUntilCleared) {
  QImage image = WhiteImage();
  Paint(image, [](TQtCanvas& c) {
    c.SetBrushColour(0x000000);
    c.SetClipRect(TRect{2, 2, 6, 6});
    c.FillRect(0, 0, 10, 10);
    c.ClearClipRect();
    c.FillRect(15, 15, 17, 17);
  });
  // The first fill is cut to the clip rectangle, and the second lies wholly outside it, so it
  // shows only if clearing really lifts the limit.
  std::set<std::pair<int, int>> want = Box(2, 2, 6, 6);
  want.merge(Box(15, 15, 17, 17));
  EXPECT_EQ(Painted(image), want);
}

TEST(QtCanvas, ExclusiveOrAndInvertingPensUndoThemselves) {
  // Two background colours, because a mode that restores white alone would not be enough.
  const QImage before = [] {
    QImage image = FilledImage(30, 30, QColor(10, 20, 30));
    QPainter painter(&image);
    painter.fillRect(0, 0, 15, 30, Qt::white);
    return image;
  }();
  for (const TPenMode mode : {TPenMode::pmXor, TPenMode::pmNotXor, TPenMode::pmNot}) {
    SCOPED_TRACE(static_cast<int>(mode));
    QImage image = before;
    const auto draw = [mode](TQtCanvas& c) {
      c.SetPenMode(mode);
      c.SetPenStyle(TPenStyle::psDot);
      c.SetPenColour(0x00FFFF);
      c.MoveTo(0, 3);
      c.LineTo(29, 3);
      c.MoveTo(2, 0);
      c.LineTo(27, 25);
      // The two lines and the focus rectangle cross each other. That still cancels out, as each
      // pixel is flipped the same number of times in both passes, provided the dots fall on the
      // same pixels each time.
      c.DrawFocusRect(TRect{5, 5, 25, 25});
    };
    Paint(image, draw);
    // Without this, a canvas that draws nothing would pass the check after the second pass.
    EXPECT_NE(image, before);
    Paint(image, draw);
    EXPECT_EQ(image, before);
  }
  // Inverting ignores the pen colour.
  QImage image = before;
  Paint(image, [](TQtCanvas& c) {
    c.SetPenMode(TPenMode::pmNot);
    c.SetPenColour(0x000000);
    c.MoveTo(0, 10);
    c.LineTo(30, 10);
  });
  // White inverts to black, and (10, 20, 30) to 255 minus each channel, (245, 235, 225).
  EXPECT_EQ(QColor(image.pixel(5, 10)), QColor(0, 0, 0));
  EXPECT_EQ(QColor(image.pixel(20, 10)), QColor(245, 235, 225));
}

TEST(QtCanvas, HatchesShowTheBackgroundOnlyWhenOpaque) {
  for (const TBrushStyle style : {TBrushStyle::bsHorizontal, TBrushStyle::bsVertical, TBrushStyle::bsFDiagonal,
                                  TBrushStyle::bsBDiagonal, TBrushStyle::bsCross, TBrushStyle::bsDiagCross}) {
    for (const bool opaque : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(style)) + (opaque ? " opaque" : " transparent"));
      QImage image = FilledImage(20, 20, Qt::red);
      Paint(image, [&](TQtCanvas& c) {
        c.SetBrushColour(0x000000);
        c.SetBrushStyle(style);
        c.SetBackgroundColour(0xFFFFFF);
        c.SetBackgroundMode(opaque ? TBackgroundMode::bmOpaque : TBackgroundMode::bmTransparent);
        c.FillRect(0, 0, 20, 20);
      });
      // Exactly two colours may appear: the black hatch and, in its gaps, either the white
      // background colour or the red already there. A smoothed diagonal would add blends and fail.
      const std::set<QRgb> want = {0x000000, opaque ? 0xFFFFFFu : 0xFF0000u};
      EXPECT_EQ(ColoursIn(image, 0, 0, 20, 20), want);
    }
  }
}

TEST(QtCanvas, WidePensHaveRoundEnds) {
  QImage image = WhiteImage();
  Paint(image, [](TQtCanvas& c) {
    c.SetPenWidth(6);
    c.MoveTo(10, 10);
    // A line of no length with a wide pen still leaves a dot. With a radius of 3, points 2 pixels
    // from the centre are covered, but the corner (7, 7), about 4.2 away, is not.
    c.LineTo(10, 10);
  });
  const auto painted = Painted(image);
  EXPECT_TRUE(painted.count({10, 10}));
  EXPECT_TRUE(painted.count({8, 10}) && painted.count({12, 10}) && painted.count({10, 8}) && painted.count({10, 12}));
  EXPECT_FALSE(painted.count({7, 7}));  // round, not square
  // A square end would cover 6 * 6 = 36 pixels.
  EXPECT_LT(painted.size(), 36u);
}

TEST(QtCanvas, TransparentImagesKeepTheDestinationUnderTheKeyColour) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(QColor(0, 255, 0));  // the key: the bottom-left pixel's colour
  picture.setPixel(1, 1, qRgb(0, 0, 255));
  QImage image = FilledImage(10, 10, Qt::red);
  // The green pixels match the key and let the red through. The blue pixel at (1, 1) lands at (3,
  // 3).
  Paint(image, [&](TQtCanvas& c) { c.DrawImage(2, 2, picture, true); });
  EXPECT_EQ(ColoursIn(image, 0, 0, 10, 10), (std::set<QRgb>{0xFF0000, 0x0000FF}));
  EXPECT_EQ(QColor(image.pixel(3, 3)), QColor(0, 0, 255));

  QImage alpha(4, 4, QImage::Format_ARGB32);
  alpha.fill(Qt::transparent);
  // This is the bottom-left pixel, which would serve as the key in an image without alpha. It must
  // be drawn here, since an image with its own transparency uses that instead.
  alpha.setPixel(0, 3, qRgba(0, 0, 255, 255));
  image = FilledImage(10, 10, Qt::red);
  Paint(image, [&](TQtCanvas& c) { c.DrawImage(0, 0, alpha, true); });
  EXPECT_EQ(QColor(image.pixel(0, 3)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(255, 0, 0));

  // Opaque and stretched: every pixel of the rectangle.
  image = FilledImage(10, 10, Qt::red);
  // Stretching from 4 to 8 pixels repeats pixels without mixing them, and the green is drawn like
  // any other colour because no key applies. Columns 8 and 9 stay red.
  Paint(image, [&](TQtCanvas& c) { c.StretchDraw(TRect{0, 0, 8, 8}, picture); });
  EXPECT_EQ(ColoursIn(image, 0, 0, 8, 8), (std::set<QRgb>{0x00FF00, 0x0000FF}));
  EXPECT_EQ(ColoursIn(image, 8, 0, 10, 10), std::set<QRgb>{0xFF0000});
}

TEST(QtCanvas, ImageListImagesDrawnNormalOrGreyed) {
  TFakeImageList images;
  TBitmap bitmap(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) bitmap.SetPixel(x, y, (x + y) % 3 ? 0x0000FF : 0x00FF00);
  // The bottom-left pixel sets the key, and this makes white the transparent colour. No other
  // pixel of the pattern is white.
  bitmap.SetPixel(0, 7, 0xFFFFFF);
  images.Images.push_back(bitmap);
  const QImage background = FilledImage(8, 8, Qt::white);
  QImage normal = background;
  Paint(normal, [&](TQtCanvas& c) { c.DrawImageListImage(images, 0, 0, 0, true); });
  EXPECT_EQ(QColor(normal.pixel(1, 0)), QColor(255, 0, 0));
  QImage greyed = background;
  Paint(greyed, [&](TQtCanvas& c) { c.DrawImageListImage(images, 0, 0, 0, false); });
  // The style's disabled form of the same (transparent) image, drawn over the same background.
  QImage want = background;
  {
    QPainter painter(&want);
    QImage source = ToQImage(bitmap).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if ((source.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) source.setPixel(x, y, 0);
    painter.drawImage(0, 0, TQtCanvas::GreyedImage(source));
  }
  EXPECT_EQ(greyed, want);
  EXPECT_NE(greyed, normal);
  WriteTestPng(greyed.scaled(64, 64), "canvas_greyed_image");
}

TEST(QtCanvas, FontsFollowTheCanvasPixelsPerInchNotTheDevice) {
  const struct {
    int points;
    int ppi;
    int pixels;
  } kCases[] = {{8, 96, 11}, {8, 600, 67}, {7, 96, 9}, {7, 600, 58}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.points) + " pt at " + std::to_string(c.ppi));
    QImage image = FilledImage(200, 100);
    image.setDotsPerMeterX(4724);  // 120 dpi: must not scale the font
    image.setDotsPerMeterY(4724);
    QPainter painter(&image);
    TQtCanvas canvas(painter, c.ppi);
    // A font sized by the image's own resolution would come to 13 pixels for 8 points at 120 dpi,
    // not 11.
    canvas.SetFont(TFont{"Arial", c.points});
    canvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
    canvas.TextOut(0, 0, "Ag");
    EXPECT_EQ(MakeQFont(canvas.GetFont(), canvas.GetPixelsPerInch()).pixelSize(), c.pixels);
    painter.setFont(MakeQFont(canvas.GetFont(), canvas.GetPixelsPerInch()));
    // Asks the painter for the font it really resolved, not just the size that was requested.
    EXPECT_EQ(painter.fontInfo().pixelSize(), c.pixels);
    // The measurer of the canvas measures as the canvas does.
    EXPECT_EQ(canvas.Measurer()->TextWidth("Feed budget"), canvas.TextWidth("Feed budget"));
    // A measurer made without a painter must agree too, or text laid out beforehand would not fit
    // when drawn.
    EXPECT_EQ(TQtTextMeasurer(canvas.GetFont(), c.ppi).TextWidth("Feed budget"), canvas.TextWidth("Feed budget"));
  }
}

TEST(QtCanvas, TextWithEscapement900RunsUpwards) {
  QImage image = FilledImage(100, 100);
  int width = 0;
  int height = 0;
  Paint(image, [&](TQtCanvas& c) {
    TFont font{"Arial", 10};
    // Escapement counts tenths of a degree anticlockwise, so 900 is a quarter turn.
    font.Escapement = 900;
    c.SetFont(font);
    c.SetBackgroundMode(TBackgroundMode::bmTransparent);
    // Both sizes are measured along the text as if it were level. Once turned, the width runs up
    // from y = 80 and the height runs right from x = 40.
    width = c.TextWidth("Upwards");
    height = c.TextHeight();
    c.TextOut(40, 80, "Upwards");
  });
  WriteTestPng(image, "canvas_escapement_900");
  const auto painted = Painted(image);
  // With no pixels the loop below would check nothing and pass.
  ASSERT_FALSE(painted.empty());
  // Text is antialiased: the last glyph's edge may reach one pixel past its advance.
  for (const auto& [x, y] : painted) {
    EXPECT_GE(x, 40);
    EXPECT_LT(x, 40 + height);
    EXPECT_GE(y, 80 - width - 1);
    EXPECT_LT(y, 80);
  }
  // It is tall, not wide.
  int top = 100, bottom = 0;
  for (const auto& p : painted) {
    top = std::min(top, p.second);
    bottom = std::max(bottom, p.second);
  }
  EXPECT_GT(bottom - top, height);
}

TEST(QtCanvas, TextRectClipsAndTickBoxesDraw) {
  QImage image = FilledImage(120, 40);
  Paint(image, [](TQtCanvas& c) {
    c.SetFont(TFont{"Arial", 12});
    c.SetBackgroundColour(0x00FFFF);
    c.TextRect(TRect{0, 0, 30, 20}, 2, 2, "A long caption that is cut");
    c.DrawCheckBox(TRect{40, 2, 53, 15}, true, true);
    c.DrawCheckBox(TRect{60, 2, 73, 15}, false, true);
    c.DrawCheckBox(TRect{80, 2, 93, 15}, true, false);
  });
  WriteTestPng(image, "canvas_text_rect_and_tick_boxes");
  // The caption is longer than the rectangle, and nothing of it may reach column 30 or beyond. The
  // columns before the first tick box at 40 must stay white.
  EXPECT_EQ(ColoursIn(image, 30, 0, 40, 40), std::set<QRgb>{0xFFFFFF});
  EXPECT_EQ(QColor(image.pixel(28, 18)), QColor(255, 255, 0));  // the opaque background fills the rectangle
  // Compares only which colours occur: a ticked box must differ from an empty one, and an enabled
  // one from a disabled one.
  EXPECT_NE(ColoursIn(image, 40, 2, 53, 15), ColoursIn(image, 60, 2, 73, 15));
  EXPECT_NE(ColoursIn(image, 40, 2, 53, 15), ColoursIn(image, 80, 2, 93, 15));
}

TEST(QtCanvas, PainterDrawsAsTheBitmapPainterDoes) {
  // Rectangles, fills and lines as the model's tree icons and allocation strips draw them.
  const std::vector<std::pair<const char*, std::function<void(TPainter&)>>> kCases = {
      {"tree icon",
       [](TPainter& p) {
         p.SetPenColour(0x000000);
         p.SetBrushColour(0x40C0FF);
         p.Rectangle(TRect{1, 1, 15, 15});
         p.SetPenColour(0xFFFFFF);
         p.MoveTo(3, 8);
         p.LineTo(13, 8);
         p.MoveTo(8, 3);
         p.LineTo(8, 13);
       }},
      {"allocation strip",
       [](TPainter& p) {
         p.SetBrushColour(0x8080F0);
         p.FillRect(TRect{0, 0, 7, 16});
         p.SetBrushColour(0x578B2E);
         // The two fills meet at column 7, which belongs to the second alone because right edges
         // are exclusive.
         p.FillRect(TRect{7, 0, 16, 16});
         p.SetPenColour(0x000000);
         p.MoveTo(0, 15);
         // Runs to 16 so that column 15, the last of the image, is painted: the end point is left
         // out.
         p.LineTo(16, 15);
       }},
      {"diagonals and steep lines",
       [](TPainter& p) {
         p.SetPenColour(0x0000FF);
         p.MoveTo(0, 0);
         p.LineTo(15, 15);
         p.MoveTo(15, 0);
         p.LineTo(0, 15);
         p.MoveTo(2, 0);
         // 3 columns over 15 rows, and 2 rows over 15 columns further down: slopes where both
         // painters must step at the same pixels.
         p.LineTo(5, 15);
         p.MoveTo(0, 9);
         p.LineTo(15, 11);
       }},
      {"clipped and empty",
       [](TPainter& p) {
         p.SetBrushColour(0x00FF00);
         p.FillRect(TRect{-5, -5, 4, 4});
         p.Rectangle(TRect{12, 12, 30, 30});
         // A rectangle of no width, and before it shapes that run past the image edges, where both
         // painters must cut alike.
         p.Rectangle(TRect{5, 5, 5, 9});
       }},
  };
  for (const auto& [name, draw] : kCases) {
    SCOPED_TRACE(name);
    TBitmap bitmap(16, 16);
    TBitmapPainter bitmapPainter(bitmap);
    draw(bitmapPainter);
    // Starts black because a new bitmap is all zero; untouched pixels would differ otherwise.
    QImage image = FilledImage(16, 16, Qt::black);
    // The init capture is needed because a structured binding cannot be captured directly before
    // C++20.
    Paint(image, [&draw = draw](TQtCanvas& c) { draw(c); });
    EXPECT_EQ(ToBitmap(image), bitmap);
  }
}

TEST(QtCanvas, LinesUseThePenAndMoveIt) {
  QImage image = WhiteImage();
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.SetPenColour(0x0000FF);  // red
    canvas.MoveTo(2, 5);
    canvas.LineTo(17, 5);
    EXPECT_EQ(canvas.GetPenPos(), (TPoint{17, 5}));
    canvas.SetPenStyle(TPenStyle::psClear);
    canvas.LineTo(17, 15);
  }
  EXPECT_EQ(QColor(image.pixel(10, 5)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(17, 10)), QColor(Qt::white));
}
TEST(QtCanvas, HatchShowsTheBackgroundOnlyWhenOpaque) {
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque);
    QImage image = WhiteImage();
    {
      QPainter painter(&image);
      TQtCanvas canvas(painter);
      // Without an outline only the hatch and its gaps can give colours. The check also stays 2
      // pixels inside the edges.
      canvas.SetPenStyle(TPenStyle::psClear);
      canvas.SetBrushColour(0x00FF00);  // green
      canvas.SetBrushStyle(TBrushStyle::bsBDiagonal);
      canvas.SetBackgroundColour(0xFF0000);  // blue
      canvas.SetBackgroundMode(opaque ? TBackgroundMode::bmOpaque : TBackgroundMode::bmTransparent);
      canvas.Polygon({{0, 0}, {0, 20}, {20, 20}, {20, 0}});
    }
    const std::set<QRgb> want = {0x00FF00, opaque ? 0x0000FFu : 0xFFFFFFu};
    EXPECT_EQ(ColoursIn(image, 2, 2, 18, 18), want);
  }
}
TEST(QtCanvas, DrawsBitmapsUnscaledAtTheirCorner) {
  TBitmap bitmap(2, 3);
  bitmap.SetPixel(0, 0, 0x0000FF);
  bitmap.SetPixel(1, 2, 0xFF0000);
  QImage image = WhiteImage();
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.Draw(3, 4, bitmap);
    // An empty bitmap must draw nothing, so (0, 0) stays white.
    canvas.Draw(0, 0, TBitmap());
  }
  EXPECT_EQ(QColor(image.pixel(3, 4)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(4, 6)), QColor(0, 0, 255));
  // A pixel never set is black and is drawn as such: no colour is treated as transparent here.
  // Column 5 lies just past the 2-pixel width and keeps the white.
  EXPECT_EQ(QColor(image.pixel(4, 4)), QColor(0, 0, 0));
  EXPECT_EQ(QColor(image.pixel(5, 4)), QColor(Qt::white));
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
}
