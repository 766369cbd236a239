// How a panel button draws: its arrow shapes, the place of glyph and caption, the shortened caption, the disabled
// image of its glyph and the heavier bevel; on QImage canvases and on buttons grabbed at 40 × 25.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "controls/buttons/panel_button.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {


// Lists the points for a failure message, as in "(17, 11) (23, 17) ".
std::string Show(const std::vector<TPoint>& APoints) {
  std::string text;
  for (const TPoint& p : APoints) text += '(' + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") ";
  return text;
}

// A 16 × 16 glyph: a red square from (2, 2) to (13, 13) on white, which the transparent drawing leaves out.
QImage RedSquareGlyph() {
  QImage glyph(16, 16, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) glyph.setPixelColor(x, y, kRed);
  return glyph;
}

// The bounds of the pixels of a colour, or an empty rectangle.
QRect BoundsOf(const QImage& AImage, const QColor& AColor) {
  // A default QRect is null, and uniting with a null rectangle gives the other one, so the first
  // match starts the bounds.
  QRect bounds;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (PixelAt(AImage, x, y) == AColor) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// The width of one letter "e". The gaps, shifts and arrow sizes expected below are built from it
// and not from fixed pixels, because the measured width depends on the font in use.
int Unit() { return CachedTextWidth(TFont{"Tahoma", 8}, 96, "e"); }

}  // namespace

// In the plain left arrow of size 12 around (20, 11), the tip lies a quarter of the size to the
// left, 20 - 3 = 17, the base as far to the right at 23, and the base corners half the size up and
// down, at 5 and 17. Right mirrors x; up swaps the two offsets, which puts the tip at (20, 8).
TEST(PanelButtonDrawing, ArrowPolygons) {
  const struct {
    const char* name;
    TArrowStyle style;
    TArrowDir dir;
    int size;
    TPoint centre;
    // Counted from 0. In a quad the tips of copies 0 and 1 are at 12 and 15; copies 2 and 3 are
    // their mirror images about the centre 20, at 28 and 25.
    int copy;
    // The number of copies beyond the first: 0 for a single arrow, 1 for a double, 3 for a quad.
    int extra;
    // Compared in order, so the same shape begun at another corner fails. Later tests rely on the
    // first point of single and mini arrows being the tip.
    std::vector<TPoint> points;
  } kCases[] = {
      {"single left", asSingle, adLeft, 12, {20, 11}, 0, 0, {{17, 11}, {23, 17}, {23, 5}}},
      {"single right", asSingle, adRight, 12, {20, 11}, 0, 0, {{23, 11}, {17, 17}, {17, 5}}},
      {"single up", asSingle, adUp, 12, {20, 11}, 0, 0, {{20, 8}, {26, 14}, {14, 14}}},
      {"mini down: mirrored, then swapped; 2.5 rounds to 2", asMini, adDown, 10, {50, 50}, 0, 0,
       {{51, 52}, {54, 50}, {48, 50}}},
      {"double, first copy 15 left", asSingle, adLeft, 12, {20, 11}, 0, 1, {{15, 11}, {21, 17}, {21, 5}}},
      {"double, second copy 15 right", asSingle, adLeft, 12, {20, 11}, 1, 1, {{19, 11}, {25, 17}, {25, 5}}},
      {"quad, copy 0", asSingle, adLeft, 12, {20, 11}, 0, 3, {{12, 11}, {18, 17}, {18, 5}}},
      {"quad, copy 1", asSingle, adLeft, 12, {20, 11}, 1, 3, {{15, 11}, {21, 17}, {21, 5}}},
      {"quad, copy 2 mirrored", asSingle, adLeft, 12, {20, 11}, 2, 3, {{28, 11}, {22, 17}, {22, 5}}},
      {"quad, copy 3 mirrored", asSingle, adLeft, 12, {20, 11}, 3, 3, {{25, 11}, {19, 17}, {19, 5}}},
      {"stop", asStop, adLeft, 8, {0, 0}, 0, 0,
       {{-1, -4}, {-3, -4}, {-3, 4}, {-1, 4}, {-1, 0}, {3, 4}, {3, -4}, {-1, 0}}},
      {"chevron", asChevron, adLeft, 20, {0, 0}, 0, 0, {{-5, 0}, {2, 6}, {4, 6}, {-3, 0}, {4, -6}, {2, -6}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<TPoint> points = TPanelButton::ArrowPolygon(c.style, c.dir, c.size, c.centre, c.copy, c.extra);
    EXPECT_EQ(points, c.points) << Show(points);
  }
}

TEST(PanelButtonDrawing, ArrowCopiesOnAnImageCanvas) {
  QImage image(60, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The block ends the painter before the image is written and read.
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    canvas.SetBrushColour(RGBColor(0, 0, 255));
    canvas.SetPenColour(clBlack);
    // The last two arguments ask for double and quad; this is a quad.
    TPanelButton::DrawArrow(canvas, asSingle, adLeft, 12, {30, 11}, false, true);
  }
  WriteTestPng(image, "panel_button_quad_arrow");
  // Two arrows pointing left at the left, two pointing right at the right.
  for (int copy = 0; copy < 4; ++copy) {
    SCOPED_TRACE(copy);
    const std::vector<TPoint> points = TPanelButton::ArrowPolygon(asSingle, adLeft, 12, {30, 11}, copy, 3);
    // The tips are at x 22, 25, 38 and 35. Those at 25 and 35 lie inside copies 0 and 2, so they
    // stay black only if copies 1 and 3 are drawn after them.
    EXPECT_EQ(PixelAt(image, points[0].X, points[0].Y), kBlack);
  }
  // x 24 lies between the tip of copy 0 at 22 and that of copy 1 at 25, so the pixel is fill and
  // not outline.
  EXPECT_EQ(PixelAt(image, 24, 11), QColor(0, 0, 255)) << "inside the leftmost copy";
  // The four arrows reach from x 22 to 38, so both of these points must still be white.
  EXPECT_EQ(PixelAt(image, 5, 11), QColor(255, 255, 255));
  EXPECT_EQ(PixelAt(image, 45, 11), QColor(255, 255, 255));
}

TEST(PanelButtonDrawing, GlyphAloneWhenTheCaptionDoesNotFit) {
  TPanelButton button;
  button.SetGlyph(RedSquareGlyph());
  button.SetCaption("Stock reconciliation");
  const QImage image = GrabWidget(button, 40, 25, "panel_button_glyph_alone");
  // Centred: x = (40 − 16) / 2, top = 12 − 8; the red square sits 2 pixels in.
  EXPECT_EQ(BoundsOf(image, kRed), QRect(14, 6, 12, 12));
  // Counts inside the edge. The glyph's white margin has to be left out in drawing, or more than
  // the 144 red pixels would differ from the face.
  EXPECT_EQ(CountOtherPixels(image, QRect(1, 1, 38, 23), kFace), 12 * 12) << "no caption";
}

TEST(PanelButtonDrawing, CaptionShortenedWithDots) {
  const int e = Unit();
  const TFont tahoma{"Tahoma", 8};
  const auto width = [&](const std::string& AText) { return CachedTextWidth(tahoma, 96, AText); };
  const std::string caption = "Stock reconciliation";
  TPanelButton button;
  button.SetAutoHideCaption(false);
  button.SetGlyph(RedSquareGlyph());
  button.SetCaption(caption);
  const QImage image = GrabWidget(button, 60, 25, "panel_button_shortened");
  // Read after the grab, which gives the button its width; how much of the caption is kept depends
  // on that.
  const std::string shown = button.GetTruncatedCaption();
  // At least one letter has to remain before the three dots.
  ASSERT_GE(shown.size(), 4u);
  ASSERT_EQ(shown.substr(shown.size() - 3), "...");
  const std::string kept = shown.substr(0, shown.size() - 3);
  EXPECT_EQ(caption.substr(0, kept.size()), kept);
  EXPECT_LE(16 + e + width(shown), 60) << "it fits";
  // Together with the check before it, this proves that the longest fitting beginning was kept.
  EXPECT_GT(16 + e + width(caption.substr(0, kept.size() + 1) + "..."), 60) << "one more character would not";
  const QRect red = BoundsOf(image, kRed);
  // The red square starts 2 pixels into the glyph, so taking off 2 gives the glyph's own left
  // side.
  EXPECT_EQ(red.left() - 2, (60 - (16 + e + width(shown))) / 2) << "glyph and caption centred together";
  // The glyph ends 2 pixels right of the red square, so the area starts in the first column after
  // it and stops at x 58, inside the edge.
  EXPECT_GT(CountOtherPixels(image, QRect(red.right() + 3, 1, 60 - red.right() - 4, 23), kFace), 0) << "the text";

  TPanelButton narrow;
  narrow.SetAutoHideCaption(false);
  narrow.SetGlyph(RedSquareGlyph());
  narrow.SetCaption(caption);
  // Beside a glyph of 16 a width of 20 leaves 4 pixels, less the gap. The dots remain even so; the
  // caption does not become empty.
  GrabWidget(narrow, 20, 25, "panel_button_only_dots");
  EXPECT_EQ(narrow.GetTruncatedCaption(), "...");
}

TEST(PanelButtonDrawing, GlyphAboveAndBelowTheCentreLine) {
  const int e = Unit();
  const struct {
    const char* name;
    TIconPos pos;
    // Where the glyph's top should be on a button 40 high: the centre 20 less half the glyph, 8,
    // moved up or down by one letter width and a pixel.
    int top;
  } kCases[] = {{"left", ipLeft, 20 - 8}, {"top", ipTop, 20 - e - 1 - 8}, {"bottom", ipBottom, 20 + e + 1 - 8}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPanelButton button;
    button.SetGlyph(RedSquareGlyph());
    button.SetIconPos(c.pos);
    const QImage image = GrabWidget(button, 40, 40, std::string("panel_button_glyph_") + c.name);
    EXPECT_EQ(BoundsOf(image, kRed).top() - 2, c.top);
    // The icon position moves the glyph only up or down; x stays (40 - 16) / 2 = 12.
    EXPECT_EQ(BoundsOf(image, kRed).left() - 2, 12);
  }
}

TEST(PanelButtonDrawing, DisabledImageOfTheGlyph) {
  const struct {
    QColor pixel;
    // Whether the pixel turns into shadow; otherwise it takes the face colour. Plain brightness
    // does not decide it: (255, 0, 0) becomes shadow but (200, 10, 0) does not.
    bool dark;
  } kCases[] = {{QColor(255, 0, 0), true},      {QColor(0, 0, 200), true},      {QColor(127, 127, 127), true},
                {QColor(200, 10, 0), false},    {QColor(128, 128, 128), false}, {QColor(255, 255, 255), false},
                {QColor(0, 0, 0), true},        {QColor(0, 128, 1), false}};
  const QColor face(200, 220, 240);
  // One pixel high on purpose: the highlight falls one row below a shadow pixel, so none can
  // appear here and each pixel is judged alone.
  QImage row(static_cast<int>(std::size(kCases)), 1, QImage::Format_RGB32);
  for (int i = 0; i < row.width(); ++i) row.setPixelColor(i, 0, kCases[i].pixel);
  const QImage mono = TPanelButton::DisabledImage(row, FromQColor(face));
  for (int i = 0; i < row.width(); ++i) {
    SCOPED_TRACE(kCases[i].pixel.name().toStdString());
    EXPECT_EQ(mono.pixelColor(i, 0), kCases[i].dark ? kShadow : face);
  }

  // Embossed: the highlight down-right of a shadow pixel, unless that pixel is shadow too.
  QImage glyph(3, 3, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  glyph.setPixelColor(0, 0, Qt::black);
  glyph.setPixelColor(0, 1, Qt::black);
  glyph.setPixelColor(1, 2, Qt::black);
  const QImage embossed = TPanelButton::DisabledImage(glyph, FromQColor(face));
  const QColor s = kShadow;
  const QColor f = face;
  const QColor h = kHighlight;
  // Read by rows. The shadow at (0, 0) throws its highlight on (1, 1). The one at (0, 1) would
  // throw it on (1, 2), which is shadow itself and stays so, and the one at (1, 2) falls outside
  // the image.
  const QColor want[3][3] = {{s, f, f}, {s, h, f}, {f, s, f}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(embossed.pixelColor(x, y), want[y][x]) << x << "," << y;
}

TEST(PanelButtonDrawing, DisabledButtonDrawsItsGlyphAndCaptionEtched) {
  TPanelButton button;
  button.SetGlyph(RedSquareGlyph());
  button.SetCaption("Go");
  button.SetFont(TFont{"Tahoma", 12, true});
  button.SetArrow(true);
  button.SetArrowPos(apRight);
  button.SetEnabled(false);
  button.resize(120, 30);
  const QImage image = GrabWidget(button, 120, 30, "panel_button_disabled");
  EXPECT_EQ(CountPixels(image, image.rect(), kRed), 0);
  // The area leaves out the button's edge, so shadow and highlight counted here and below come
  // from what is drawn on the face.
  EXPECT_GT(CountPixels(image, QRect(1, 1, 118, 28), kShadow), 40);
  EXPECT_GT(CountPixels(image, QRect(1, 1, 118, 28), kHighlight), 20);
  EXPECT_EQ(button.MonoGlyph().size(), QSize(16, 16));
}

TEST(PanelButtonDrawing, ExtraShadow) {
  const struct {
    const char* name;
    bool down;
    // On a button of 40 by 25 the outer edge is x 39 and y 24 and the ring inside it x 38 and y
    // 23, so the probes read both rings of the bevel.
    std::vector<std::pair<QPoint, QColor>> probes;
  } kCases[] = {
      {"up",
       false,
       {{{39, 5}, kBlack}, {{5, 24}, kBlack}, {{38, 5}, kShadow}, {{5, 23}, kShadow}, {{5, 1}, kLight},
        {{1, 5}, kLight}, {{0, 5}, kHighlight}}},
      {"down", true, {{{5, 0}, kBlack}, {{0, 5}, kBlack}, {{5, 1}, kShadow}, {{1, 5}, kShadow}, {{39, 5}, kFace}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TPanelButton button;
    button.SetExtraShadow(true);
    // Gives the down button the same face as the up one, so that its right edge at (39, 5) can be
    // compared with kFace.
    button.SetDownColor(clBtnFace);
    button.SetDown(c.down);
    const QImage image = GrabWidget(button, 40, 25, std::string("panel_button_extra_shadow_") + c.name);
    for (const auto& [at, colour] : c.probes) EXPECT_EQ(PixelAt(image, at.x(), at.y()), colour) << at.x() << "," << at.y();
  }
}

TEST(PanelButtonDrawing, DropDownArrowRightOfTheCaption) {
  const int e = Unit();
  TPanelButton button;
  button.SetCaption("Show");
  button.SetArrow(true);
  button.SetArrowStyle(asMini);
  button.SetArrowDir(adDown);
  button.SetArrowPos(apRight);
  button.SetArrowFill(RGBColor(0, 0, 255));
  const QImage image = GrabWidget(button, 80, 25, "panel_button_drop_down");
  const int c = CachedTextWidth(TFont{"Tahoma", 8}, 96, "Show");
  // Caption, a gap of one letter width, and an arrow two letter widths wide, centred as one group.
  const int total = c + e + 2 * e;
  // The second e is half the arrow's width. If c were 26 and e 6, the group would be 44 wide and
  // start at 18, with the arrow's centre at 18 + 26 + 12 = 56.
  const int arrowCentre = (80 - total) / 2 + c + e + e;
  const std::vector<TPoint> points = TPanelButton::ArrowPolygon(asMini, adDown, 2 * e, {arrowCentre, 12}, 0, 0);
  // The tip belongs to the black outline, while the centre must show the fill set above.
  EXPECT_EQ(PixelAt(image, points[0].X, points[0].Y), kBlack);
  EXPECT_EQ(PixelAt(image, arrowCentre, 12), QColor(0, 0, 255));
}
