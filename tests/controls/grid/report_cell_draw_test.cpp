// Cell painting probed pixel by pixel on images at 96 pixels per inch.
#include "controls/grid/report_cell_draw.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <string>

#include "controls/grid/grid_painting.h"
#include "controls/grid/quor_report.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_message_prompt.h"
#include "support/qt/widget_grab.h"

namespace {

// A green no cell in these tests is given, so a probe that still reads it proves the pixel was
// left unpainted; white could not tell that apart from a white fill.
constexpr TColour kMarker = RGBColor(0, 255, 0);  // what lies under a cell before it paints
constexpr TColour kDarkGrey = 0x404040;

// An image with a painter and a canvas at 96 ppi; Pixel reads what has been painted so far.
class TCellCanvas {
public:
  // The order of construction matters: the image is filled before a painter is open on it, and the
  // canvas is built on a reference to the painter, so the painter has to exist first and outlive
  // the canvas.
  TCellCanvas(int AWidth, int AHeight, TColour AFill = clWhite) : FImage(AWidth, AHeight, QImage::Format_RGB32) {
    FImage.fill(ToQColor(AFill));
    FPainter = std::make_unique<QPainter>(&FImage);
    FCanvas = std::make_unique<TQtCanvas>(*FPainter, 96);
  }
  // Finish may run twice, once by hand and once here: after the first call both pointers are empty
  // and the second call only returns the image.
  ~TCellCanvas() { Finish(); }
  TQtCanvas& Canvas() { return *FCanvas; }
  // Converts back to TColour, so that expectations compare in the same colour type that is handed
  // to the cell.
  TColour Pixel(int AX, int AY) { return FromQColor(PixelAt(FImage, AX, AY)); }
  // The bounding box of the pixels that differ from AColor inside AArea; empty when there are none.
  TRect InkBox(const TRect& AArea, TColour AColor) {
    // Starts inside out, so the first differing pixel sets all four sides. Without such a pixel it
    // stays inverted: Left is the area's right side and Right its left side, which the item line
    // test uses to spot blank rows.
    TRect box{AArea.Right, AArea.Bottom, AArea.Left, AArea.Top};
    for (int y = AArea.Top; y < AArea.Bottom; ++y)
      for (int x = AArea.Left; x < AArea.Right; ++x)
        if (Pixel(x, y) != AColor) {
          box.Left = std::min(box.Left, x);
          box.Top = std::min(box.Top, y);
          // Right and Bottom are exclusive as in the areas passed in: a single pixel at (5, 7)
          // gives the box 5, 7, 6, 8.
          box.Right = std::max(box.Right, x + 1);
          box.Bottom = std::max(box.Bottom, y + 1);
        }
    return box;
  }
  // Matches the exact colour only. Pixels that antialiasing has blended with the background do not
  // count.
  bool Contains(const TRect& AArea, TColour AColor) {
    for (int y = AArea.Top; y < AArea.Bottom; ++y)
      for (int x = AArea.Left; x < AArea.Right; ++x)
        if (Pixel(x, y) == AColor) return true;
    return false;
  }
  // The canvas goes first because it refers to the painter, and the painter must end before its
  // image can go. Afterwards Canvas() would dereference an empty pointer, while Pixel and InkBox
  // still work on the image.
  const QImage& Finish() {
    FCanvas.reset();
    if (FPainter) FPainter->end();
    FPainter.reset();
    return FImage;
  }

private:
  QImage FImage;
  std::unique_ptr<QPainter> FPainter;
  std::unique_ptr<TQtCanvas> FCanvas;
};

// A cell of AReport on the canvas at ARect, reset.
void Place(TReportCellDraw& ACell, TCellCanvas& ACanvas, const TRect& ARect) {
  // ACell paints through this canvas from now on, so the TCellCanvas must live as long as the cell
  // draws or measures. The tests declare the image before the cell for that reason.
  ACell.SetCanvas(&ACanvas.Canvas());
  ACell.Reset();
  ACell.SetRect(ARect);
}

// The font size whose "0" is AHeight pixels high at 96 ppi.
int SizeForHeight(TQtCanvas& ACanvas, int AHeight) {
  // Tries sizes 4 to 39 and takes the smallest that fits exactly, since the pixel height of a font
  // depends on the metrics of the machine. The canvas is left with the last font tried; 0 means
  // that no size matched, and the caller has to check for it.
  for (int size = 4; size < 40; ++size) {
    ACanvas.SetFont(TFont{"Arial", size});
    if (ACanvas.TextHeight("0") == AHeight) return size;
  }
  return 0;
}

// The cell spans columns 10 to 29, yet its fill covers 11 to 30. The frame is hidden because its
// lines would cover the very columns that are probed.
TEST(ReportCellDraw, BackgroundIsShiftedOnePixelRight) {
  TCellCanvas image(60, 20, kMarker);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{10, 0, 30, 20});
  cell.Frame().Hide();
  cell.SetColor(clRed);
  cell.Draw();
  EXPECT_EQ(image.Pixel(10, 5), kMarker);
  EXPECT_EQ(image.Pixel(11, 5), clRed);
  EXPECT_EQ(image.Pixel(30, 5), clRed);  // the neighbour's first column
  EXPECT_EQ(image.Pixel(31, 5), kMarker);
  EXPECT_EQ(image.Pixel(20, 19), clRed);
}

TEST(ReportCellDraw, SelectionColours) {
  // Declared before the table because two of its rows keep a pointer to it. The other rows pass a
  // null report, which the cell must accept.
  TQuorReport hiding;
  hiding.SetHideSelection(true);
  // The rows pin down which setting wins. Hiding the selection counts only without focus; with
  // focus the blue bar returns. On that bar black and navy text turn white while red is kept, and
  // without highlight a selected cell looks like a plain one.
  const struct {
    const char* name;
    TQuorReport* report;
    bool focused;
    TColour textColor;
    bool highlight;
    TColour back, text;
  } kCases[] = {
      {"selected, focused", nullptr, true, clBlack, true, RGBColor(0, 120, 215), clWhite},
      {"selected, focused, red text stays red", nullptr, true, clRed, true, RGBColor(0, 120, 215), clRed},
      {"selected, not focused", nullptr, false, clBlack, true, RGBColor(166, 202, 240), clBlack},
      {"selected, not focused, hidden selection", &hiding, false, RGBColor(0, 0, 128), true, clWhite,
       RGBColor(0, 0, 128)},
      {"selected, focused, hidden selection", &hiding, true, RGBColor(0, 0, 128), true, RGBColor(0, 120, 215),
       clWhite},
      {"selected without highlight", nullptr, true, RGBColor(0, 0, 128), false, clWhite, RGBColor(0, 0, 128)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCellCanvas image(100, 30);
    TReportCellDraw cell(c.report);
    Place(cell, image, TRect{0, 0, 100, 30});
    cell.SetSelected(true);
    cell.SetFocused(c.focused);
    cell.SetHighlight(c.highlight);
    cell.SetTextColor(c.textColor);
    // Large bold letters have strokes thick enough to hold pixels of the pure text colour, which
    // the exact match in Contains needs.
    cell.SetSize(14);
    cell.SetBold(true);
    cell.SetText("MMM");
    cell.Draw();
    // Probes a spot near the corner, inside the frame lines and clear of the letters.
    EXPECT_EQ(image.Pixel(3, 3), c.back);
    EXPECT_TRUE(image.Contains(TRect{20, 5, 80, 25}, c.text));
  }
}

// Red and green fall from 255 towards 0 over 64 rows while blue stays at 255, so the level of red
// alone tells how far the gradient has come.
TEST(ReportCellDraw, GradientRunsFromWhiteAtTheTop) {
  TCellCanvas image(40, 64);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{0, 0, 40, 64});
  cell.Frame().Hide();
  cell.SetGradientFill(true);
  cell.SetColor(RGBColor(0, 0, 255));
  cell.Draw();
  EXPECT_EQ(image.Pixel(10, 0), clWhite);
  // The last row has come 63/64 of the way: 255 * 63 / 64 is about 251, which leaves 4. The full
  // colour itself is not reached.
  EXPECT_EQ(image.Pixel(10, 63), RGBColor(4, 4, 255));
  // Half way the drop is 127.5 and counts as 128, which leaves 127. The rising gradient in
  // BandsOfVerticalSteps expects 128 at its half for the same reason.
  EXPECT_EQ(image.Pixel(10, 32), RGBColor(127, 127, 255));
  // A selected cell is filled plain.
  cell.SetSelected(true);
  // The gradient is still switched on, so this shows that selection overrides it. Focus was not
  // set, hence the pale blue of an unfocused selection.
  cell.Draw();
  EXPECT_EQ(image.Pixel(10, 0), RGBColor(166, 202, 240));
}

// All glyphs are placed from the right side of a 100 by 20 cell. The arrow has four rows that
// narrow from columns 89-95 in row 8 to column 92 in row 11; the ellipsis is three dots of 2 by 2
// pixels that start at columns 88, 91 and 94.
TEST(ReportCellDraw, ButtonGlyphsAndSortMarkers) {
  struct TProbe {
    int x, y;
    TColour color;
  };
  const TColour shadow = RGBColor(160, 160, 160);
  const TColour grey = RGBColor(109, 109, 109);
  const struct {
    const char* name;
    TCellStyle style;
    bool ellipsis, enabled;
    int sortMarker;
    // Each list pairs the outer points of a glyph with white points just beside them, so a glyph
    // that is shifted or grown by one pixel fails.
    std::vector<TProbe> probes;
  } kCases[] = {
      {"drop-down arrow",
       csList,
       false,
       true,
       0,
       {{89, 8, kDarkGrey}, {95, 8, kDarkGrey}, {88, 8, clWhite}, {96, 8, clWhite}, {92, 11, kDarkGrey},
        {91, 11, clWhite}, {93, 11, clWhite}, {92, 12, clWhite}, {90, 9, kDarkGrey}, {92, 7, clWhite}}},
      {"disabled arrow", csList, false, false, 0, {{89, 8, grey}, {92, 11, grey}}},
      {"ellipsis",
       csText,
       true,
       true,
       0,
       {{88, 10, clBlack}, {89, 11, clBlack}, {90, 10, clWhite}, {91, 10, clBlack}, {92, 11, clBlack},
        {93, 10, clWhite}, {94, 10, clBlack}, {95, 11, clBlack}, {96, 10, clWhite}, {88, 12, clWhite}}},
      {"sort marker down",
       csText,
       false,
       true,
       1,
       {{88, 9, shadow}, {94, 9, shadow}, {87, 9, clWhite}, {95, 9, clWhite}, {91, 12, shadow}, {90, 12, clWhite},
        {92, 12, clWhite}, {91, 13, clWhite}}},
      {"sort marker up", csText, false, true, -1, {{88, 13, shadow}, {94, 13, shadow}, {91, 10, shadow}}},
      {"sort marker left of a button",
       csList,
       false,
       true,
       1,
       {{73, 9, shadow}, {79, 9, shadow}, {76, 12, shadow}, {88, 9, clWhite}, {89, 8, kDarkGrey}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Larger than the cell, because the right and bottom frame lines lie at column 100 and row 20,
    // just outside the cell's rectangle.
    TCellCanvas image(110, 22);
    TReportCellDraw cell(nullptr);
    Place(cell, image, TRect{0, 0, 100, 20});
    cell.SetStyle(c.style);
    cell.SetEllipsis(c.ellipsis);
    cell.SetButtonEnabled(c.enabled);
    // The sign gives the direction, 1 down and -1 up. Beside a button the marker moves 15 pixels
    // left, from columns 88-94 to 73-79.
    cell.SetSortMarker(c.sortMarker);
    cell.Draw();
    for (const TProbe& p : c.probes) {
      SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
      EXPECT_EQ(image.Pixel(p.x, p.y), p.color);
    }
  }
}

// DrawEllipsis called without Draw paints a smaller arrow than the full cell does: it begins at
// row 9 with columns 90-94 and ends in the same tip at (92, 11). Enabled, it is black instead of
// dark grey.
TEST(ReportCellDraw, GlyphAloneIsThreeRowsInProcessedColours) {
  TQuorReport report;
  report.SetFaded(true);
  const struct {
    const char* name;
    TQuorReport* report;
    bool enabled, button;
    TColour arrow;
  } kCases[] = {{"enabled", nullptr, true, true, clBlack},
                {"disabled", nullptr, false, true, RGBColor(109, 109, 109)},
                {"faded", &report, true, true, RGBColor(204, 204, 204)},
                {"no button", nullptr, true, false, clWhite}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCellCanvas image(110, 22);
    TReportCellDraw cell(c.report);
    Place(cell, image, TRect{0, 0, 100, 20});
    // A text cell without an ellipsis has no button, so the same call must leave the image white.
    cell.SetStyle(c.button ? csList : csText);
    cell.SetButtonEnabled(c.enabled);
    cell.DrawEllipsis();
    EXPECT_EQ(image.Pixel(92, 11), c.arrow);
    EXPECT_EQ(image.Pixel(90, 9), c.arrow);
    EXPECT_EQ(image.Pixel(89, 8), clWhite);  // no fourth row
  }
}

// The box is 14 pixels square and centred: (100 - 14) / 2 = 43 from the left and (21 - 14) / 2 = 3
// from the top, the odd pixel going below.
TEST(ReportCellDraw, TickBoxSquareAndNoText) {
  TCellCanvas image(100, 21);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{0, 0, 100, 21});
  cell.Frame().Hide();
  cell.SetStyle(csCheckBox);
  cell.SetText("Yes, a long text");
  cell.SetState(csEditable);
  cell.Draw();
  // The search covers the whole cell, so text painted anywhere in it would widen the box and fail
  // the checks below.
  const TRect box = image.InkBox(TRect{0, 0, 100, 21}, clWhite);
  EXPECT_EQ(box.Left, 43);
  EXPECT_EQ(box.Top, 3);
  EXPECT_EQ(box.Right, 57);
  EXPECT_EQ(box.Bottom, 17);
  // The placement reports the same rule as the picture: a tick box cell has a text but does not
  // write it.
  EXPECT_FALSE(cell.PlaceText1(cell.Text(), cell.AsRect()).Written);
}

// Left and top lines lie on the first column and row of the cell, right and bottom lines one past
// the last, here at column 50 and row 30. Neighbouring cells thus share one line.
TEST(ReportCellDraw, BorderSidesOnScreenAndPaper) {
  const struct {
    const char* name;
    bool preview;
    // A plain function pointer is enough because the lambdas capture nothing. Each one works on
    // the frame as Reset left it, so a case that wants a single side hides the others first.
    void (*frame)(TCellFrame&);
    // Points in notBlack may have any other colour; they bound the width of a line and do not
    // demand a bare background.
    std::vector<std::pair<int, int>> black, notBlack;
  } kCases[] = {
      {"box: right and bottom outside the cell", true, [](TCellFrame& f) { f.Show("LTRB"); },
       {{10, 20}, {30, 10}, {50, 20}, {30, 30}, {50, 10}, {10, 30}, {50, 30}},
       {{49, 20}, {30, 29}, {51, 20}, {30, 31}, {9, 20}, {30, 9}}},
      {"corner only", true, [](TCellFrame& f) { f.Show("X"); }, {{49, 29}}, {{48, 28}, {50, 30}, {49, 28}, {48, 29}}},
      {"wide right side on screen", true, [](TCellFrame& f) { f.Hide(); f.Right().Shadow(); },
       {{50, 20}, {49, 20}}, {{48, 20}, {51, 20}}},
      {"wide right side on paper", false, [](TCellFrame& f) { f.Hide(); f.Right().Shadow(); },
       {{50, 20}}, {{49, 20}, {51, 20}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCellCanvas image(60, 40);
    TReportCellDraw cell(nullptr);
    Place(cell, image, TRect{10, 10, 50, 30});
    // True stands for the screen. There the shadow side is two pixels wide, at columns 49 and 50;
    // on paper only column 50 is black at this resolution.
    cell.SetPreview(c.preview);
    c.frame(cell.Frame());
    cell.Draw();
    for (const auto& [x, y] : c.black) EXPECT_EQ(image.Pixel(x, y), clBlack) << x << "," << y;
    for (const auto& [x, y] : c.notBlack) EXPECT_NE(image.Pixel(x, y), clBlack) << x << "," << y;
  }
}

TEST(ReportCellDraw, BlackSidesLieOverColouredOnes) {
  TCellCanvas image(60, 30);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{0, 2, 40, 22});
  cell.Frame().Hide();
  cell.Frame().Right().Shadow();  // black, drawn in the second pass
  cell.Frame().Top().Show();
  cell.Frame().Top().SetColor(clRed);
  cell.Frame().Top().SetWidth(3);
  cell.Draw();
  // Column 40 and row 2 are where both sides cross. The red side is wider and set later, yet black
  // wins, so the order of drawing goes by colour and not by the order of the calls.
  EXPECT_EQ(image.Pixel(40, 2), clBlack);
  // Away from the crossing the red side must show, otherwise the check above would also pass if
  // the top had not been drawn.
  EXPECT_EQ(image.Pixel(20, 2), clRed);
}

// Bevel lines run one pixel inside the frame: at row 1 and column 1 in white, at row 19 and column
// 59 in shadow. Where a line is left out, the blue background shows at the same point.
TEST(ReportCellDraw, BevelLinesInsideVisibleSidesOnScreenOnly) {
  const TColour shadow = RGBColor(160, 160, 160);
  const struct {
    const char* name;
    bool preview;
    const char* hidden;
    TColour bottom, right, top, left;
  } kCases[] = {
      {"all sides", true, "X", shadow, shadow, clWhite, clWhite},
      {"right side hidden", true, "RX", shadow, RGBColor(0, 0, 255), clWhite, clWhite},
      {"printed", false, "X", RGBColor(0, 0, 255), RGBColor(0, 0, 255), RGBColor(0, 0, 255), RGBColor(0, 0, 255)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCellCanvas image(80, 30);
    TReportCellDraw cell(nullptr);
    Place(cell, image, TRect{0, 0, 60, 20});
    cell.SetColor(RGBColor(0, 0, 255));
    cell.SetBevel(true);
    cell.SetPreview(c.preview);
    // Hides only the named parts. The other sides are visible after Reset, and the first case
    // relies on that to get all four bevel lines.
    cell.Frame().Hide(c.hidden);
    cell.Frame().SetColor(clSilver);
    cell.Draw();
    EXPECT_EQ(image.Pixel(30, 19), c.bottom);
    EXPECT_EQ(image.Pixel(59, 10), c.right);
    EXPECT_EQ(image.Pixel(30, 1), c.top);
    EXPECT_EQ(image.Pixel(1, 10), c.left);
  }
}

TEST(ReportCellDraw, ItemLinesAreCentredAtMostAFontHigh) {
  // Line tops: the block of lines centred, each line at most as high as "0" (14 pixels at size 9), its top rounded
  // halves to even (12.5 gives 12, 37.5 gives 38).
  const struct {
    int items, cellHeight;
    // Holds one entry more than there are items, as the last is the bottom of the last line. Three
    // lines of 14 in 60 pixels start at (60 - 42) / 2 = 9; four lines in 50 pixels get only 12.5
    // each.
    std::vector<int> tops;
  } kCases[] = {{3, 60, {9, 23, 37, 51}}, {4, 50, {0, 12, 25, 38, 50}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.items);
    TCellCanvas image(80, c.cellHeight + 2);
    const int size = SizeForHeight(image.Canvas(), 14);
    ASSERT_NE(size, 0);
    // Where "0" puts ink below the point it is written at.
    TCellCanvas reference(40, 40);
    // The ink of a digit starts below the point given to TextOut by an amount that depends on the
    // font, so it is measured on a separate image and not assumed. Writing at row 10 leaves room
    // above.
    reference.Canvas().SetFont(TFont{"Arial", size});
    reference.Canvas().TextOut(0, 10, "0");
    const int inkOffset = reference.InkBox(TRect{0, 0, 40, 40}, clWhite).Top - 10;

    TReportCellDraw cell(nullptr);
    Place(cell, image, TRect{0, 0, 80, c.cellHeight});
    cell.Frame().Hide();
    cell.SetSize(size);
    // Shrinking would change the font in the 12-pixel lines and make the measured offset wrong.
    // The hard left alignment keeps the digits within the 20 columns scanned below.
    cell.SetShrinkText(false);
    cell.SetAlignment(caHardLeft);
    for (int i = 0; i < c.items; ++i) cell.Items().push_back("0");
    cell.Draw();
    // The first row of each run of inked rows.
    std::vector<int> inkStarts;
    bool inked = false;
    for (int y = 0; y < c.cellHeight; ++y) {
      // For a blank row the inverted box keeps Right at 0, the left side of the area; any ink
      // makes it at least 1.
      const bool row = image.InkBox(TRect{0, y, 20, y + 1}, clWhite).Right > 0;
      if (row && !inked) inkStarts.push_back(y);
      inked = row;
    }
    std::vector<int> want;
    for (int i = 0; i < c.items; ++i) {
      const int top = c.tops[static_cast<size_t>(i)];
      const int bottom = c.tops[static_cast<size_t>(i) + 1];
      // Centres the 14-pixel text in its line. With four items the second line runs from 12 to 25,
      // so the text goes to (12 + 25 - 14) / 2 = 11, and the first one starts at -1, above the
      // cell, before the ink offset is added.
      want.push_back((top + bottom - 14) / 2 + inkOffset);
    }
    EXPECT_EQ(inkStarts, want);
  }
}

TEST(ReportCellDraw, LegendSwatchesAndCloseBox) {
  {
    TCellCanvas image(100, 18);
    TReportCellDraw cell(nullptr);
    Place(cell, image, TRect{0, 0, 100, 18});
    cell.SetText("Green leaf");
    // Besides painting, this call changes the cell: its left side moves past the swatch, and
    // alignment, opacity and frame are set for the caption. Code that uses the cell again has to
    // put these back.
    const TRect swatch = cell.DrawLegendItem(clRed);
    EXPECT_EQ(swatch.Left, 3);
    EXPECT_EQ(swatch.Top, 3);
    // Exclusive like Bottom, so the black rim ends at column 13 and row 14, and red fills the
    // pixels from (4, 4) to (12, 13).
    EXPECT_EQ(swatch.Right, 14);
    EXPECT_EQ(swatch.Bottom, 15);
    EXPECT_EQ(cell.Left(), 15);
    EXPECT_EQ(cell.Alignment(), caLeft);
    EXPECT_FALSE(cell.Opaque());
    EXPECT_FALSE(cell.Frame().Left().Visible());
    EXPECT_EQ(cell.Text(), "Green leaf");
    EXPECT_EQ(image.Pixel(3, 3), clBlack);
    EXPECT_EQ(image.Pixel(13, 14), clBlack);
    EXPECT_EQ(image.Pixel(4, 4), clRed);
    EXPECT_EQ(image.Pixel(12, 13), clRed);
    EXPECT_EQ(image.Pixel(14, 8), clWhite);
    EXPECT_EQ(image.Pixel(8, 15), clWhite);
  }
  {
    TCellCanvas image(100, 18);
    TReportCellDraw cell(nullptr);
    Place(cell, image, TRect{0, 0, 100, 18});
    cell.DrawLegendItem1(clRed);
    // Bars of the thirds 0 and 2 of the 11-pixel swatch: x 3-6 and 10-13; the middle third is empty.
    EXPECT_EQ(image.Pixel(3, 8), clBlack);
    EXPECT_EQ(image.Pixel(4, 8), clRed);
    EXPECT_EQ(image.Pixel(8, 8), clWhite);
    EXPECT_EQ(image.Pixel(11, 8), clRed);
    EXPECT_EQ(image.Pixel(13, 8), clBlack);
  }
  {
    TCellCanvas image(100, 18);
    TReportCellDraw cell(nullptr);
    Place(cell, image, TRect{0, 0, 100, 18});
    cell.DrawLegendItem2(clRed);
    // The middle of the swatch is plain colour, with the black rim only looked for in strips above
    // and below it, since the exact rim pixels depend on how the shape is drawn.
    EXPECT_EQ(image.Pixel(8, 9), clRed);
    EXPECT_TRUE(image.Contains(TRect{2, 2, 16, 5}, clBlack));   // the rim above
    EXPECT_TRUE(image.Contains(TRect{2, 13, 16, 17}, clBlack));  // and below
    EXPECT_FALSE(image.Contains(TRect{7, 8, 10, 11}, clBlack));
  }
  {
    TCellCanvas image(50, 22);
    TReportCellDraw cell(nullptr);
    // A width of 41 centres the 11-pixel box evenly, (41 - 11) / 2 = 15, and a height of 20 does
    // so for its 10 rows.
    Place(cell, image, TRect{0, 0, 41, 20});
    cell.SetText("x");
    cell.DrawCloseBox();
    EXPECT_EQ(cell.Text(), "");
    // The area leaves out the outermost rows and columns, where frame lines would count as ink.
    const TRect box = image.InkBox(TRect{1, 1, 40, 19}, clWhite);
    EXPECT_EQ(box.Left, 15);
    EXPECT_EQ(box.Top, 5);
    EXPECT_EQ(box.Right, 26);
    EXPECT_EQ(box.Bottom, 15);
    EXPECT_EQ(image.Pixel(16, 6), clSilver);
    for (int i = 0; i <= 5; ++i) {
      SCOPED_TRACE(i);
      const int y = 7 + i;
      // Two strokes, each two pixels wide, cross over six rows: 17, 18 and 22, 23 in the first,
      // 19, 20 and 20, 21 in the third, and the first four columns again in the last.
      for (int x : {17 + i, 18 + i, 22 - i, 23 - i}) EXPECT_EQ(image.Pixel(x, y), clBlack) << x;
    }
    EXPECT_EQ(image.Pixel(20, 7), clSilver);
    EXPECT_EQ(image.Pixel(16, 7), clSilver);
  }
}

TEST(FillGradient, BandsOfVerticalSteps) {
  TCellCanvas image(10, 130, kMarker);
  // 128 rows in 64 steps give bands of two rows. Band i has the level 255 * i / 64, rounded: row 2
  // is in band 1 and gets 4, row 126 is in band 63 and gets 251, so the end colour is not reached.
  FillGradient(image.Canvas(), clBlack, clWhite, 64, TRect{0, 0, 10, 128}, false);
  const struct {
    int row;
    int level;
  } kRows[] = {{0, 0}, {1, 0}, {2, 4}, {3, 4}, {64, 128}, {126, 251}, {127, 251}};
  for (const auto& r : kRows) EXPECT_EQ(image.Pixel(5, r.row), RGBColor(r.level, r.level, r.level)) << r.row;
  EXPECT_EQ(image.Pixel(5, 128), kMarker);

  TCellCanvas across(130, 4, kMarker);
  FillGradient(across.Canvas(), clBlack, clWhite, 0, TRect{0, 0, 100, 4}, true);  // 0 steps count as 1
  // With a single step there is only the first band, in the start colour, over the whole length.
  EXPECT_EQ(across.Pixel(99, 2), clBlack);
  EXPECT_EQ(across.Pixel(100, 2), clBlack);  // a band reaches one pixel past its length
  EXPECT_EQ(across.Pixel(101, 2), kMarker);
}

TEST(ReportCellDraw, TextFittingAndPlacement) {
  TCellCanvas image(200, 100);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{0, 0, 200, 20});
  TQtCanvas& canvas = image.Canvas();
  // The widths measured here are compared with placements made by the cell, so this must be the
  // font the cell has after Reset.
  canvas.SetFont(TFont{"Arial", 8});
  const int zero = canvas.TextWidth("0");
  const int wide = canvas.TextWidth("123456");

  // Cut with "...": to what fits, "..." alone for one character or an empty text in a cell narrower than "0".
  cell.SetShrinkText(false);
  const TTextPlacement cut = cell.PlaceText1("Mixed-age ewes", TRect{0, 0, 50, 20});
  EXPECT_EQ(cut.Text.substr(cut.Text.size() - 3), "...");
  // The text has 14 characters and the dots add 3, so fewer than 17 means that at least one
  // character was dropped.
  EXPECT_LT(cut.Text.size(), 17u);
  EXPECT_LE(canvas.TextWidth(cut.Text), 50);
  EXPECT_EQ(cell.PlaceText1("W", TRect{0, 0, zero, 20}).Text, "...");
  EXPECT_EQ(cell.PlaceText1("", TRect{0, 0, zero - 1, 20}).Text, "...");
  EXPECT_EQ(cell.PlaceText1("", TRect{0, 0, zero, 20}).Text, "");
  // The umlauts take two bytes each in UTF-8, the first being C3. That byte directly before the
  // dots would mean that the cut fell between the two.
  EXPECT_EQ(cell.PlaceText1("ÄÖÜÄÖÜÄÖÜ", TRect{0, 0, 30, 20}).Text.find('\xC3' + std::string("...")),
            std::string::npos);  // never half a character

  // Shrunk, down to size 2 and then overflowing.
  cell.SetShrinkText(true);
  EXPECT_LT(cell.PlaceText1("Mixed-age ewes", TRect{0, 0, 50, 20}).Font.Size, 8);
  const TTextPlacement tiny = cell.PlaceText1("A very long text indeed", TRect{0, 0, 4, 20});
  // Size 2 is the floor. Below it the text is kept whole and may overflow, as shrinking does not
  // fall back to the dots.
  EXPECT_EQ(tiny.Font.Size, 2);
  EXPECT_EQ(tiny.Text, "A very long text indeed");

  // The centred blocks become side alignments in a cell narrower than WideStr, and the cell keeps the change.
  cell.SetAlignment(caCenterRight);
  const TTextPlacement right = cell.PlaceText1("12", TRect{0, 0, wide - 1, 20});
  EXPECT_EQ(cell.Alignment(), caRight);
  EXPECT_EQ(right.X, wide - 1 - canvas.TextWidth("12") - zero);
  cell.SetAlignment(caCenterLeft);
  // Exactly as wide as "123456" still counts as wide enough. The alignment had to be set again
  // first, because the narrow cell had changed it for good.
  cell.PlaceText1("12", TRect{0, 0, wide, 20});
  EXPECT_EQ(cell.Alignment(), caCenterLeft);

  // x by alignment in a 200-pixel cell; never left of the rectangle.
  const int tw = canvas.TextWidth("12");
  // The two block alignments share a centred block as wide as "123456": one starts the text at its
  // left side, the other ends it at its right side. Were that 36 pixels, the block would run from
  // 82 to 118. Plain left and right keep a margin of one "0", hard left none.
  const struct {
    TCellAlignment alignment;
    int x;
  } kAlignments[] = {{caLeft, zero},           {caCenterLeft, (200 - wide) / 2}, {caCenter, (200 - tw) / 2},
                     {caCenterRight, (200 + wide) / 2 - tw}, {caRight, 200 - tw - zero}, {caHardLeft, 0}};
  for (const auto& a : kAlignments) {
    cell.SetAlignment(a.alignment);
    EXPECT_EQ(cell.PlaceText1("12", TRect{0, 0, 200, 20}).X, a.x) << int(a.alignment);
  }
  cell.SetAlignment(caCenter);
  cell.SetShrinkText(false);
  // Centring a text wider than the cell would put its start left of column 10; the start is held
  // at the cell's side and the excess runs out on the right.
  EXPECT_EQ(cell.PlaceText1("Wide text", TRect{10, 0, 20, 20}).X, 10);

  // A prompt in grey only while the text is empty.
  cell.Reset();
  cell.SetPrompt("type here");
  TTextPlacement prompt = cell.PlaceText1("", cell.AsRect());
  EXPECT_EQ(prompt.Text, "type here");
  EXPECT_EQ(prompt.Font.Color, clGrayText);
  // The prompt is still set at this point, so the text alone decides that it is not shown and that
  // the colour returns to black.
  cell.SetText("3");
  prompt = cell.PlaceText1("3", cell.AsRect());
  EXPECT_EQ(prompt.Text, "3");
  EXPECT_EQ(prompt.Font.Color, clBlack);
}

// A text shrunk to fit stands one "0" of its fitted font from the side it is aligned to, so it ends inside its
// cell: a legend caption in a narrow column, left-aligned, and a right-aligned value.
TEST(ReportCellDraw, AShrunkTextKeepsTheMarginOfItsFittedFont) {
  TCellCanvas image(80, 20);
  TQtCanvas& canvas = image.Canvas();
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{0, 0, 60, 20});
  cell.Frame().Hide();
  // The shadow makes the right side two pixels wide, columns 59 and 60. A text that runs too far
  // would touch it, so the ink is searched up to column 59 and again from column 61 on.
  cell.Frame().Right().Shadow();
  cell.SetText("Minimum Cover");
  cell.SetAlignment(caLeft);
  const TTextPlacement fitted = cell.PlaceText1(cell.Text(), cell.AsRect());
  ASSERT_LT(fitted.Font.Size, 8);
  // The margin has to be measured in the shrunk font; a "0" of the original size is wider and
  // would push the text out on the right.
  canvas.SetFont(fitted.Font);
  const int zero = canvas.TextWidth("0");
  EXPECT_EQ(fitted.X, zero);
  cell.Draw();
  ASSERT_EQ(image.Pixel(59, 10), clBlack);  // the shadow's first column
  const TRect ink = image.InkBox(TRect{0, 0, 59, 20}, clWhite);
  EXPECT_LE(ink.Left, zero + 1);
  EXPECT_FALSE(image.Contains(TRect{61, 0, 80, 20}, clBlack)) << "nothing of the text right of the cell";
  cell.SetAlignment(caRight);
  EXPECT_EQ(cell.PlaceText1(cell.Text(), cell.AsRect()).X, 60 - canvas.TextWidth("Minimum Cover") - zero);
}

TEST(ReportCellDraw, DrawTextDiffersFromDrawText1) {
  TCellCanvas image(200, 40);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{0, 0, 120, 20});
  image.Canvas().SetFont(TFont{"Arial", 8});
  const int zero = image.Canvas().TextWidth("0");

  cell.SetPrompt("hint");
  // The same cell gives two results: PlaceText leaves the prompt out, PlaceText1 shows it. The
  // selected text colour differs as well, red being kept only by PlaceText1.
  EXPECT_EQ(cell.PlaceText().Text, "");
  EXPECT_EQ(cell.PlaceText1("", cell.AsRect()).Text, "hint");

  cell.SetText("55");
  cell.SetSelected(true);
  cell.SetFocused(true);
  cell.SetTextColor(clRed);
  EXPECT_EQ(cell.PlaceText().Font.Color, clHighlightText);
  EXPECT_EQ(cell.PlaceText1("55", cell.AsRect()).Font.Color, clRed);

  // The owner-drawn text area leaves out the button, the sort marker and the prefix and suffix boxes.
  cell.Reset();
  cell.SetText("55");
  cell.SetAlignment(caRight);
  cell.SetStyle(csList);
  cell.SetSortMarker(1);
  cell.SetSuffix("kg");
  // The 30 pixels are 15 for the button and 15 for the sort marker. The right side still counts
  // from 120, so Reset must leave the rectangle set by Place alone.
  const int right = 120 - 30 - cell.SuffixWidth();
  // "550" is a short way to measure "55" together with the margin of one "0".
  EXPECT_EQ(cell.PlaceText().X, right - image.Canvas().TextWidth("550"));
  cell.SetPrefix("$");
  cell.SetAlignment(caHardLeft);
  EXPECT_EQ(cell.PlaceText().X, cell.PrefixWidth());
  EXPECT_GT(zero, 0);
}

TEST(ReportCellDraw, RotatedTextRunsUpwardsInsideItsCell) {
  TCellCanvas image(40, 100);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{5, 5, 30, 95});
  cell.Frame().Hide();
  cell.SetRotateText(true);
  cell.SetShrinkText(false);
  cell.SetSize(10);
  cell.SetText("Lambs");
  cell.Draw();
  const TRect ink = image.InkBox(TRect{0, 0, 40, 100}, clWhite);
  // The columns allowed are 6 to 30, the cell's own shifted one to the right, just as its
  // background is.
  EXPECT_GE(ink.Left, 6);
  EXPECT_LE(ink.Right, 31);
  EXPECT_GE(ink.Top, 5);
  EXPECT_LE(ink.Bottom, 95);
  EXPECT_GT(ink.Height(), 2 * ink.Width());
  // "L" starts at the bottom: its foot runs along the text's baseline on the right, its stem lies at the bottom.
  const TRect bottomQuarter = image.InkBox(TRect{0, ink.Bottom - ink.Height() / 8, 40, ink.Bottom}, clWhite);
  // The stem of the turned "L" lies flat across the lowest eighth of the ink, so that slice is
  // nearly as wide as the whole text. Text running downwards would not have it there.
  EXPECT_GE(bottomQuarter.Width(), ink.Width() - 3);
  // The turn must not remain in the canvas font, or whatever is written next would be rotated too.
  EXPECT_EQ(image.Canvas().GetFont().Escapement, 0);
}

TEST(ReportCellDraw, PrefixAndSuffixBoxes) {
  TCellCanvas image(120, 22);
  TReportCellDraw cell(nullptr);
  Place(cell, image, TRect{0, 0, 100, 20});
  cell.Frame().Hide();
  cell.SetPrefix("$");
  cell.SetSuffix("kg");
  cell.SetText("12");
  cell.Draw();
  const int prefix = cell.PrefixWidth();
  const int suffix = cell.SuffixWidth();
  image.Canvas().SetFont(TFont{"Arial", 8});
  // A box is as wide as its text plus 3 pixels. An empty prefix has no box at all, so its width is
  // 0 and not 3, as the end of the test checks.
  EXPECT_EQ(prefix, image.Canvas().TextWidth("$") + 3);
  EXPECT_EQ(image.Pixel(prefix - 1, 1), RGBColor(240, 240, 240));
  EXPECT_EQ(image.Pixel(prefix + 1, 1), clWhite);
  EXPECT_EQ(image.Pixel(100 - suffix, 19), RGBColor(240, 240, 240));
  EXPECT_EQ(image.Pixel(100 - suffix - 1, 19), clWhite);
  EXPECT_EQ(image.Pixel(5, 0), clWhite);  // the boxes start a pixel down

  cell.Reset();
  EXPECT_EQ(cell.PrefixWidth(), 0);
}

TEST(ReportCellDraw, FadedReportLightensEveryColour) {
  // Declared before the cell, which is given its address and reads the faded setting from it while
  // drawing.
  TQuorReport report;
  report.SetFaded(true);
  TCellCanvas image(100, 22);
  TReportCellDraw cell(&report);
  Place(cell, image, TRect{0, 0, 100, 20});
  cell.SetColor(clBlack);
  cell.Frame().Show("LTRB");
  cell.Draw();
  // Fading moves a colour four fifths of the way to white: black becomes 255 * 0.8 = 204 in each
  // channel, for the background here and for the border below.
  EXPECT_EQ(image.Pixel(50, 10), RGBColor(204, 204, 204));
  EXPECT_EQ(image.Pixel(0, 10), RGBColor(204, 204, 204));  // the black border, faded
}

}  // namespace
