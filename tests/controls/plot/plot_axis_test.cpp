/*
 * Checks a plot axis from its settings to its pixels: automatic steps, the mapping between values
 * and positions, the marks and their texts, the space it needs, and what it paints. Most tests set
 * orientation, range and pixel span through one helper, then change single switches and read the
 * results back. Painting tests give the axis the canvas of a small image and look for ink, meaning
 * pixels that differ from the background. Text sizes are compared with what the same canvas
 * measures, so the tests do not depend on fixed font metrics.
 */
#include "controls/plot/plot_axis.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "platform/canvas/system_colors.h"
#include "support/qt/image_canvas.h"
#include "support/qt/widget_grab.h"

namespace {

// Sets range and pixel span together. A month scale has to be chosen after this call, since
// SetStartMonth puts its own maximum in place of the one given here.
void Place(TPlotAxis& AAxis, TAxisOrient AOrient, float AMin, float AMax, int AMinPos, int AMaxPos) {
  AAxis.SetAxisOrientation(AOrient);
  AAxis.SetMinValue(AMin);
  AAxis.SetMaxValue(AMax);
  AAxis.SetMinPosition(AMinPos);
  AAxis.SetMaxPosition(AMaxPos);
}

std::vector<std::string> Texts(const std::vector<TAxisMark>& AMarks) {
  std::vector<std::string> texts;
  for (const TAxisMark& mark : AMarks) texts.push_back(mark.Text);
  return texts;
}

std::vector<double> Values(const std::vector<TAxisMark>& AMarks) {
  std::vector<double> values;
  for (const TAxisMark& mark : AMarks) values.push_back(mark.Value);
  return values;
}

// The ink of an image (pixels not the background) as its bounding box.
struct TInk {
  // The extremes start the wrong way round, so the first inked pixel sets all four. Right and
  // Bottom are inclusive, and Right stays at -1 when no ink is found.
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
  bool Empty() const { return Right < 0; }
};

// The area's right and bottom edges are exclusive and it must lie within the image, as no clipping
// is done.
TInk InkOf(const QImage& AImage, QColor ABackground, const TRect& AArea) {
  TInk ink;
  for (int y = AArea.Top; y < AArea.Bottom; ++y)
    for (int x = AArea.Left; x < AArea.Right; ++x)
      if (PixelAt(AImage, x, y) != ABackground) {
        ink.Left = std::min(ink.Left, x);
        ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y);
        ink.Bottom = std::max(ink.Bottom, y);
      }
  return ink;
}

}  // namespace

TEST(PlotAxis, StepsAreStoredWhileAutomaticAndKeptWhenTurnedOff) {
  TPlotAxis axis;
  Place(axis, aoLeft, 0, 12, 0, 100);
  EXPECT_FLOAT_EQ(axis.GetMajorTickSpace(), 2);
  EXPECT_FLOAT_EQ(axis.GetMinorTickSpace(), 1);
  EXPECT_FLOAT_EQ(axis.GetLabelSpace(), 2);
  EXPECT_EQ(axis.GetLabelDecimals(), 0);
  axis.SetGridSpace(7);  // ignored while AutoGrid is on
  EXPECT_FLOAT_EQ(axis.GetGridSpace(), 2);
  axis.SetAutoGrid(false);
  axis.SetMaxValue(100);
  EXPECT_FLOAT_EQ(axis.GetGridSpace(), 2);  // the last automatic step stays
  axis.SetGridSpace(7);
  EXPECT_FLOAT_EQ(axis.GetGridSpace(), 7);
  axis.SetAutoLabel(false);
  // A step of 0.05 needs two decimals to be written out, and the automatic decimals follow the
  // step even though it was set by hand.
  axis.SetLabelSpace(0.05f);
  EXPECT_EQ(axis.GetLabelDecimals(), 2);
  axis.SetLabelDecimals(4);  // ignored while AutoDecimal is on
  EXPECT_EQ(axis.GetLabelDecimals(), 2);
}

TEST(PlotAxis, ChangesFireOnlyWhenTheValueDiffers) {
  TPlotAxis axis;
  int changes = 0;
  axis.OnChange = [&](TPlotAxis&) { ++changes; };
  // A new axis already has 1 as its maximum, so this sets nothing new and must stay silent.
  axis.SetMaxValue(1);
  EXPECT_EQ(changes, 0);
  axis.SetMaxValue(50);
  EXPECT_EQ(changes, 1);
  // The placement setters, for pixel position, location and pixel scale, fire no change notice.
  axis.SetMinPosition(5);
  axis.SetLocation(9);
  axis.SetPixelScale(2);
  EXPECT_EQ(changes, 1);
  TFont font = axis.GetLabelFont();
  font.Size = 12;
  axis.SetLabelFont(font);
  EXPECT_EQ(changes, 2);

  changes = 0;
  // One call changes the maximum, the label offset and four steps, yet only one notice may be
  // heard.
  axis.SetStartMonth(7);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(axis.GetMaxValue(), 12);
  EXPECT_TRUE(axis.GetOffsetLabels());
  EXPECT_FLOAT_EQ(axis.GetMajorTickSpace(), 1);
  EXPECT_FLOAT_EQ(axis.GetMinorTickSpace(), 0.5f);
  EXPECT_FLOAT_EQ(axis.GetGridSpace(), 1);
  EXPECT_FLOAT_EQ(axis.GetLabelSpace(), 1);
  // The twelve names are rotated to begin at the start month: 7 runs from Jul round to Jun.
  EXPECT_EQ(axis.MonthLabels().front(), "Jul");
  EXPECT_EQ(axis.MonthLabels().back(), "Jun");
}

TEST(PlotAxis, TrueMonthsCountTheDaysOfTheFirstFebruary) {
  // What counts is the first February the scale meets. From March 2003 that is February 2004, a
  // leap year, so 366; from March 2004 it is February 2005, so 365. Starting in February 2004
  // includes that month itself. A start year of 0 gives 365.
  const struct {
    int startMonth;
    int startYear;
    float want;
  } kCases[] = {{3, 2003, 366}, {1, 2003, 365}, {2, 2004, 366}, {3, 2004, 365}, {3, 0, 365}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.startMonth) + "/" + std::to_string(c.startYear));
    TPlotAxis axis;
    // The flag and the year are given before the month, because setting the month is what puts the
    // scale's maximum in place.
    axis.SetTrueMonths(true);
    axis.SetStartYear(c.startYear);
    axis.SetStartMonth(c.startMonth);
    EXPECT_FLOAT_EQ(axis.GetMaxValue(), c.want);
  }
}

TEST(PlotAxis, AssignCopiesStepsOnlyWhereTheFlagIsOff) {
  TPlotAxis source;
  Place(source, aoBottom, -5, 45, 0, 100);
  source.SetCaption1("kg DM/ha");
  source.SetAutoLabel(false);
  // Overwritten three lines on: SetStartMonth sets the label step to 1, which is the value the
  // target ends up with.
  source.SetLabelSpace(7);
  source.SetOverlapLabels(true);
  source.SetShowGrid(false);
  source.SetStartMonth(3);  // month settings are not copied
  // The month scale has just set the maximum to 12, so the range is put back before the copy.
  source.SetMaxValue(45);
  TPlotAxis target;
  target.Assign(source);
  EXPECT_EQ(target.GetCaption1(), "kg DM/ha");
  EXPECT_FLOAT_EQ(target.GetMinValue(), -5);
  EXPECT_FLOAT_EQ(target.GetMaxValue(), 45);
  EXPECT_FALSE(target.GetAutoLabel());
  EXPECT_FLOAT_EQ(target.GetLabelSpace(), 1);  // the month scale's step, copied because the flag is off
  // Nothing in this test turns this flag off directly; the source lost it through SetStartMonth,
  // and the copy carries that over.
  EXPECT_FALSE(target.GetAutoMajorTick());
  EXPECT_FALSE(target.GetShowGrid());
  EXPECT_FALSE(target.GetOverlapLabels());
  EXPECT_EQ(target.GetStartMonth(), 0);
  EXPECT_EQ(target.GetAxisOrientation(), aoLeft);
}

TEST(PlotAxis, PositionAndValueRoundHalvesToEven) {
  TPlotAxis bottom;
  // 4 units over 6 pixels give 1.5 pixels a unit, so odd values land on halves. On the bottom axis
  // 1 gives 1.5, rounded to 2, and 3 gives 4.5, rounded to 4. The left axis counts back from the
  // far end: 6 - 1.5 = 4.5 becomes 4 and 6 - 4.5 = 1.5 becomes 2.
  Place(bottom, aoBottom, 0, 4, 0, 6);
  TPlotAxis left;
  Place(left, aoLeft, 0, 4, 0, 6);
  EXPECT_EQ(bottom.Position(1), 2);  // 1.5
  EXPECT_EQ(bottom.Position(3), 4);  // 4.5
  EXPECT_EQ(left.Position(1), 4);
  EXPECT_EQ(left.Position(3), 2);
  EXPECT_FLOAT_EQ(bottom.Value(3), 2);
  EXPECT_FLOAT_EQ(left.Value(3), 2);
  EXPECT_FLOAT_EQ(bottom.PixelsPerUnit(), 1.5f);
  // Outside the range maps outside the span; nothing is clamped.
  EXPECT_EQ(bottom.Position(8), 12);
  EXPECT_EQ(bottom.Position(-4), -6);
  EXPECT_EQ(left.Position(8), -6);

  TPlotAxis flat;
  // An empty range would mean dividing by zero; instead each value maps to the minimum position
  // and the scale reads 0.
  Place(flat, aoBottom, 3, 3, 10, 50);
  EXPECT_EQ(flat.Position(-100), 10);
  EXPECT_EQ(flat.Position(100), 10);
  EXPECT_FLOAT_EQ(flat.PixelsPerUnit(), 0);
  TPlotAxis point;
  // The same guard the other way round: with no pixels between the ends, a position maps back to
  // the minimum value.
  Place(point, aoLeft, 2, 9, 30, 30);
  EXPECT_FLOAT_EQ(point.Value(77), 2);
}

TEST(PlotAxis, NumberMarksStandBetweenTheEnds) {
  TPlotAxis axis;
  Place(axis, aoBottom, 0, 100, 0, 500);
  // The marks at 0 and 100 are left out because they fall on the ends of the axis.
  EXPECT_EQ(Texts(axis.Marks(mkLabel)), (std::vector<std::string>{"20", "40", "60", "80"}));

  TPlotAxis signedAxis;
  Place(signedAxis, aoLeft, -20, 60, 0, 400);
  signedAxis.SetAutoLabel(false);
  signedAxis.SetLabelSpace(10);
  const std::vector<TAxisMark> marks = signedAxis.Marks(mkLabel);
  // With zero inside the range the marks run in two passes, up from 0 and then down from 0, so "0"
  // comes twice. Both passes stop short of the ends, leaving out 60 and -20.
  EXPECT_EQ(Texts(marks), (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "0", "-10"}));
  EXPECT_EQ(marks[0].Pass, mpUp);
  EXPECT_EQ(marks[6].Pass, mpDown);
  // 400 pixels over 80 units make 5 a unit; the value 10 is 30 above the minimum, so it stands 150
  // pixels up from 400, at 250.
  EXPECT_EQ(marks[1].Pixel, 250);

  // A step of zero or less would never reach the end of the axis, so it must give no marks at all.
  signedAxis.SetLabelSpace(0);
  EXPECT_TRUE(signedAxis.Marks(mkLabel).empty());
  signedAxis.SetLabelSpace(-1);
  EXPECT_TRUE(signedAxis.Marks(mkLabel).empty());
}

TEST(PlotAxis, MonthAxisLabelsHalfStepsWithLetters) {
  TPlotAxis axis;
  Place(axis, aoBottom, 0, 50, 0, 240);
  // Replaces the maximum of 50 with 12, one unit a month. Labels then stand at the half steps, in
  // the middle of their months.
  axis.SetStartMonth(4);
  const std::vector<TAxisMark> labels = axis.Marks(mkLabel);
  EXPECT_EQ(Values(labels), (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5}));
  EXPECT_EQ(Texts(labels),
            (std::vector<std::string>{"A", "M", "J", "J", "A", "S", "O", "N", "D", "J", "F", "M"}));
  // Major ticks from the first January (value 9) both ways, 9 twice, none on either end.
  EXPECT_EQ(Values(axis.Marks(mkMajorTick)), (std::vector<double>{9, 10, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1}));

  // With only three months on the axis the names are written with three letters instead of one.
  axis.SetMaxValue(3);
  EXPECT_EQ(Texts(axis.Marks(mkLabel)), (std::vector<std::string>{"Apr", "May", "Jun"}));
  // A negative value takes the month before the start.
  EXPECT_EQ(axis.LabelText(-0.5, 0), "Apr");
  // The value is cut towards zero before the month is looked up: -0.5 becomes 0 and stays Apr,
  // -1.5 becomes -1 and gives Mar, and 13.5 becomes 13, which wraps round to 1, May.
  EXPECT_EQ(axis.LabelText(-1.5, 0), "Mar");
  EXPECT_EQ(axis.LabelText(13.5, 0), "May");
}

TEST(PlotAxis, DayMonthAxisMarksMonthEnds) {
  TPlotAxis axis;
  Place(axis, aoBottom, 0, 1, 0, 365);
  axis.SetTrueMonths(true);
  axis.SetStartYear(2003);
  axis.SetStartMonth(1);
  ASSERT_FLOAT_EQ(axis.GetMaxValue(), 365);
  // The running totals of the month lengths: 31, 31 + 28 = 59, and so on. The last, 365, is the
  // end of the axis and gets no tick.
  EXPECT_EQ(Values(axis.Marks(mkMajorTick)),
            (std::vector<double>{31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334}));
  EXPECT_EQ(Values(axis.Marks(mkGrid)), Values(axis.Marks(mkMajorTick)));
  const std::vector<TAxisMark> labels = axis.Marks(mkLabel);
  // Each label stands 15 days before its month's end: 31 - 15 = 16, 59 - 15 = 44, 365 - 15 = 350.
  // December is labelled although its end has no tick.
  EXPECT_EQ(Values(labels), (std::vector<double>{16, 44, 75, 105, 136, 166, 197, 228, 258, 289, 319, 350}));
  EXPECT_EQ(Texts(labels).front(), "J");
  EXPECT_EQ(labels.back().MonthIndex, 11);

  // Three-letter names hold up to a range of 90 days; one day more switches to single letters,
  // though the same three months are shown.
  axis.SetMaxValue(90);
  EXPECT_EQ(Texts(axis.Marks(mkLabel)), (std::vector<std::string>{"Jan", "Feb", "Mar"}));
  axis.SetMaxValue(91);
  EXPECT_EQ(Texts(axis.Marks(mkLabel)), (std::vector<std::string>{"J", "F", "M"}));
}

TEST(PlotAxis, DatesAndCallersLabels) {
  TPlotAxis axis;
  Place(axis, aoBottom, 45390, 45400, 0, 100);
  axis.SetDayNumbers(true);
  // Day numbers count from 30 December 1899, which makes 45397 the 15th of April 2024.
  EXPECT_EQ(axis.LabelText(45397, 0), "15 Apr 24");
  const std::vector<std::string> names{"Ewes", "Hoggets", "Rams"};
  TPlotAxis named;
  Place(named, aoBottom, 0, 3, 0, 100);
  named.SetValueLabels(&names);
  // The value is cut to an index, so 1.7 picks entry 1. An index below 0 or past the last name
  // gives an empty text, and 1e12, far beyond the range of an int, must do so too.
  EXPECT_EQ(named.LabelText(1.7, 0), "Hoggets");
  EXPECT_EQ(named.LabelText(3, 0), "");
  EXPECT_EQ(named.LabelText(-0.5, 0), "Ewes");  // truncated towards zero
  EXPECT_EQ(named.LabelText(-1, 0), "");
  EXPECT_EQ(named.LabelText(1e12, 0), "");
}

TEST(PlotAxis, MeasuresFollowTheFontsAndSwitches) {
  TImageCanvas image(200, 100);
  TQtCanvas& canvas = image.Canvas();
  TPlotAxis left;
  Place(left, aoLeft, 0, 100, 0, 100);
  left.SetCanvas(&canvas);
  canvas.SetFont(TFont{"Arial", 8});
  EXPECT_EQ(left.LabelHeight(), canvas.TextHeight());
  const int labelWidth = canvas.TextWidth("100");
  const int gap = 3;
  EXPECT_EQ(left.MaxLabelWidth(), labelWidth);
  // The space is 4 pixels for the tick, the widest label and a gap. An unrotated caption adds its
  // width and a second gap; turning the tick marks off takes away the 4.
  EXPECT_EQ(left.AxisSpace(), 4 + labelWidth + gap);
  left.SetCaption1("Cover");
  EXPECT_EQ(left.AxisSpace(), 4 + labelWidth + canvas.TextWidth("Cover") + 2 * gap);
  left.SetCaption1("");
  left.SetShowTickMarks(false);
  EXPECT_EQ(left.AxisSpace(), labelWidth + gap);

  TPlotAxis bottom;
  Place(bottom, aoBottom, 0, 10, 0, 100);
  bottom.SetCanvas(&canvas);
  const int height8 = bottom.LabelHeight();
  EXPECT_GT(height8, 0);
  bottom.SetShowCaptions(false);
  EXPECT_EQ(bottom.LabelHeight(), 0);
  bottom.SetShowCaptions(true);
  TFont big = bottom.GetLabelFont();
  big.Size = 20;
  bottom.SetLabelFont(big);
  EXPECT_GT(bottom.LabelHeight(), height8);
  // When printing, the label font of size 20 set above no longer counts: the height is that of
  // Arial 7.
  bottom.SetPrinting(true);
  canvas.SetFont(TFont{"Arial", 7});
  EXPECT_EQ(bottom.LabelHeight(), canvas.TextHeight());

  // Without a canvas nothing is measured; a step of 0 has no label width.
  TPlotAxis loose;
  Place(loose, aoLeft, 0, 100, 0, 100);
  // Only the 4 pixels for the ticks remain, as they need no text measuring.
  EXPECT_EQ(loose.AxisSpace(), 4);
  left.SetAutoLabel(false);
  left.SetLabelSpace(0);
  EXPECT_EQ(left.MaxLabelWidth(), 0);
  EXPECT_EQ(left.GetLabelDecimals(), 0);
}

TEST(PlotAxis, WidestLabelIsAtEitherEndsMultiple) {
  TImageCanvas image(200, 100);
  TPlotAxis axis;
  Place(axis, aoLeft, -1250, 30, 0, 100);
  axis.SetCanvas(&image.Canvas());
  axis.SetAutoLabel(false);
  // -1250 lies between two multiples of 500, and the width allows for "-1500", although that value
  // is outside the range.
  axis.SetLabelSpace(500);
  // Must be taken before the comparison below: measuring leaves the label font on the canvas, and
  // "-1500" is then measured in that same font.
  const int width = axis.MaxLabelWidth();
  // The label font is left on the canvas.
  EXPECT_EQ(image.Canvas().GetFont().Name, "Arial");
  EXPECT_EQ(width, image.Canvas().TextWidth("-1500"));
}

TEST(PlotAxis, CloseLabelsAreDroppedUnlessOverlapIsAllowed) {
  const auto paint = [](bool AOverlap, const std::string& AName) {
    TImageCanvas image(120, 40);
    TPlotAxis axis;
    Place(axis, aoBottom, 0, 1000, 10, 110);
    axis.SetCanvas(&image.Canvas());
    axis.SetLocation(5);
    // Ticks, frame and grid are switched off so that the labels are the only ink the column count
    // can meet.
    axis.SetShowTickMarks(false);
    axis.SetShowFrame(false);
    axis.SetShowGrid(false);
    axis.SetAutoLabel(false);
    axis.SetLabelSpace(100);  // "100" to "900" every 10 pixels: far too close
    axis.SetOverlapLabels(AOverlap);
    axis.Paint();
    WriteTestPng(image.Image(), AName);
    return image.Image();
  };
  // Labels 10 pixels apart: every other one is dropped, leaving a blank column between neighbours; allowed to
  // overlap, they run together.
  const auto blankColumns = [](const QImage& AImage) {
    int blank = 0;
    for (int x = 12; x < 106; ++x) {
      bool inked = false;
      for (int y = 0; y < 40; ++y) inked = inked || PixelAt(AImage, x, y) != QColor(Qt::white);
      blank += !inked;
    }
    return blank;
  };
  const QImage culled = paint(false, "axis_labels_culled");
  const QImage all = paint(true, "axis_labels_overlapping");
  // Compared with a margin rather than an exact number, because the count depends on the font's
  // glyphs.
  EXPECT_GE(blankColumns(culled), blankColumns(all) + 4);
  EXPECT_GT(blankColumns(culled), 3);
}

TEST(PlotAxis, BottomAxisDropsALabelPastItsEndTopAxisDrawsIt) {
  for (const TAxisOrient orient : {aoBottom, aoTop}) {
    SCOPED_TRACE(orient == aoBottom ? "bottom" : "top");
    TImageCanvas image(120, 60);
    TPlotAxis axis;
    Place(axis, orient, 0, 100, 10, 100);
    axis.SetCanvas(&image.Canvas());
    axis.SetLocation(30);
    // 98 maps to 10 + 98 x 0.9, about x 98, so a text centred there runs past the axis end at 100.
    // The bottom axis then draws none of it.
    axis.DrawCustomLabel(98, "Lambing");
    const TInk ink = InkOf(image.Image(), Qt::white, TRect{0, 0, 120, 60});
    EXPECT_EQ(ink.Empty(), orient == aoBottom);
    // Well inside it is drawn on both, the overlap cursor untouched.
    axis.DrawCustomLabel(50, "Ram");
    axis.DrawCustomLabel(52, "Ram");
    // The area stops at x 70, to keep out the "Lambing" that the top axis has drawn around x 98.
    EXPECT_FALSE(InkOf(image.Image(), Qt::white, TRect{30, 0, 70, 60}).Empty());
  }
}

TEST(PlotAxis, TicksRunOutwardsAndTheLineLeavesItsEndPoint) {
  TImageCanvas image(60, 60);
  TPlotAxis axis;
  // 40 pixels for 10 units, so one unit is 4 pixels and a value v stands at y 50 - 4v.
  Place(axis, aoLeft, 0, 10, 10, 50);
  axis.SetCanvas(&image.Canvas());
  axis.SetLocation(30);
  // Without labels and captions, ink to the left of the line can only come from the ticks.
  axis.SetShowLabels(false);
  axis.SetShowCaptions(false);
  axis.Paint();
  WriteTestPng(image.Image(), "axis_left_ticks");
  const QColor black(0, 0, 0), white(255, 255, 255);
  for (int y = 11; y <= 50; ++y) EXPECT_EQ(PixelAt(image.Image(), 30, y), black) << y;
  EXPECT_EQ(PixelAt(image.Image(), 30, 10), white);  // the line's end point
  // Major tick at 2 (y 42): x 29..26 (4 pixels outwards past the line); minor at 1 (y 46): 2 pixels.
  for (int x = 26; x <= 29; ++x) EXPECT_EQ(PixelAt(image.Image(), x, 42), black) << x;
  EXPECT_EQ(PixelAt(image.Image(), 25, 42), white);
  EXPECT_EQ(PixelAt(image.Image(), 28, 46), black);
  EXPECT_EQ(PixelAt(image.Image(), 27, 46), white);
  EXPECT_EQ(PixelAt(image.Image(), 31, 42), white);  // nothing inside the plot
}

TEST(PlotAxis, RotatedCaptionReadsUpwardsBesideTheLabels) {
  TImageCanvas image(120, 200);
  TPlotAxis axis;
  Place(axis, aoLeft, 0, 10, 20, 180);
  axis.SetCanvas(&image.Canvas());
  axis.SetLocation(110);
  axis.SetShowLabels(false);
  axis.SetShowTickMarks(false);
  axis.SetShowFrame(false);
  axis.SetShowGrid(false);
  axis.SetRotateCaptions(true);
  axis.SetCaption1("Pasture cover");
  const int space = axis.AxisSpace();
  const int h1 = axis.Caption1Height();
  axis.Paint();
  WriteTestPng(image.Image(), "axis_rotated_caption");
  const TInk ink = InkOf(image.Image(), Qt::white, TRect{0, 0, 120, 200});
  ASSERT_FALSE(ink.Empty());
  // The caption takes the outermost strip of the axis space: it begins no farther out than the
  // space measured before painting and is one caption height wide.
  EXPECT_GE(ink.Left, 110 - space);
  EXPECT_LE(ink.Right, 110 - space + h1);
  // Taller than wide, around the axis middle (100).
  EXPECT_GT(ink.Bottom - ink.Top, 3 * (ink.Right - ink.Left));
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2.0, 100, 4);
  // The escapement is put back.
  EXPECT_EQ(image.Canvas().GetFont().Escapement, 0);

  // A trial run keeps the space and draws no caption.
  TImageCanvas trial(120, 200);
  // A fresh image, since the first one already holds the caption and could not show that nothing
  // was drawn.
  axis.SetCanvas(&trial.Canvas());
  axis.SetTrialRun(true);
  EXPECT_EQ(axis.AxisSpace(), space);
  axis.Paint();
  EXPECT_TRUE(InkOf(trial.Image(), Qt::white, TRect{0, 0, 120, 200}).Empty());
}
