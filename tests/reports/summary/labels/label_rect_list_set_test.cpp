/*
 * Checks how a label finds its place over a band of varying height. Points offered from left to
 * right go to twelve lists, one per threshold, where neighbouring points that qualify grow into
 * one rect and a failing point ends it. To draw, the set goes through the lists from the strictest
 * threshold down and writes the caption, centred, in the widest rect of the first list that has
 * room for it. Recording canvases turn the calls into strings, so position and background mode are
 * compared as text.
 */
#include "reports/summary/labels/label_rect_list_set.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/recording_canvas.h"
#include "support/recording_text_box_canvas.h"

namespace {

// The rects of a list, "X1..X2" each, separated by blanks.
std::string Spans(const TLabelRectList& AList) {
  // A list without rects gives an empty string, while a list holding one empty rect gives
  // "-1..-1", so the tests can tell the two apart.
  std::string result;
  for (int i = 0; i < AList.Count(); ++i) {
    if (i > 0) result += ' ';
    result += std::to_string(AList.GetRect(i).GetX1()) + ".." + std::to_string(AList.GetRect(i).GetX2());
  }
  return result;
}

// The values offered as points of 10 pixels each, from column 0.
void AddPoints(TLabelRectListSet& ASet, const std::vector<float>& AValues) {
  for (size_t i = 0; i < AValues.size(); ++i) {
    // Both ends are inclusive, so point i covers 10i to 10i + 9: five values fill 0..49 with no
    // gap between neighbours.
    const int x1 = static_cast<int>(i) * 10;
    ASet.AddPoint(x1, x1 + 9, AValues[i]);
  }
}

// The list indices: thresholds 1.0 .. 0.1 at 0 .. 9, −1 at 10 and 0 at 11.
constexpr int kFull = 0, kHalf = 5, kPositive = 10, kZeroOrMore = 11;

}  // namespace

TEST(LabelRect, ANewRectIsEmptyAndCentreAndWidthFollowItsEnds) {
  TLabelRect rect;
  EXPECT_EQ(rect.GetX1(), -1);
  EXPECT_EQ(rect.GetX2(), -1);
  // Width is X2 − X1 + 1, so even the empty rect at −1..−1 measures 1, not 0. For 3..8 that gives
  // 6, and the centre is 11 / 2 = 5.
  EXPECT_EQ(rect.Width(), 1);
  rect.SetX1(3);
  rect.SetX2(8);
  EXPECT_EQ(rect.Center(), 5);
  EXPECT_EQ(rect.Width(), 6);
  rect.SetX1(-4);
  rect.SetX2(1);
  EXPECT_EQ(rect.Center(), -1);  // −3 / 2 truncates toward zero
}

TEST(LabelRectListSet, TheTwelveThresholdsRunFromFullDownByTenthsThenPositiveThenZero) {
  TLabelRectListSet set;
  ASSERT_EQ(set.Count(), 12);
  // The floats are compared exactly, which works because n / 10.0 is rounded to float once;
  // subtracting 0.1 again and again would drift away from literals such as 0.7f.
  for (int n = 10; n >= 1; --n) EXPECT_EQ(set.GetList(10 - n).GetThreshold(), static_cast<float>(n / 10.0)) << n;
  // The −1 is a marker and not a limit to compare with: as a plain limit it would let in 0 and
  // −0.5, which the cases below expect this list to refuse.
  EXPECT_EQ(set.GetList(kPositive).GetThreshold(), -1.0f);
  EXPECT_EQ(set.GetList(kZeroOrMore).GetThreshold(), 0.0f);
  EXPECT_THROW(set.GetList(-1), std::out_of_range);
  EXPECT_THROW(set.GetList(12), std::out_of_range);
  EXPECT_THROW(set.GetList(0).GetRect(0), std::out_of_range);
}

TEST(LabelRectListSet, PointsCollectIntoSpansPerThreshold) {
  const struct {
    const char* name;
    std::vector<float> values;
    int list;
    std::string spans;
    std::string best;
  } kCases[] = {
      {"full stretches", {0.5f, 1, 1, 0.5f, 1}, kFull, "10..29 40..49", "10..29"},
      {"all at half or more", {0.5f, 1, 1, 0.5f, 1}, kHalf, "0..49", "0..49"},
      {"equal widths: the left one", {1, 0, 1}, kFull, "0..9 20..29", "0..9"},
      {"equal to the threshold", {0.7f, 0.7f}, 3, "0..19", "0..19"},
      {"just under the next", {0.7f, 0.7f}, 2, "-1..-1", "-1..-1"},
      {"zero is not positive", {0, 0}, kPositive, "-1..-1", "-1..-1"},
      {"zero qualifies for zero", {0, 0}, kZeroOrMore, "0..19", "0..19"},
      {"zero for no threshold above 0", {0}, 9, "-1..-1", "-1..-1"},
      {"negative for none", {-0.5f, 0.5f}, kZeroOrMore, "10..19", "10..19"},
      {"negative not positive", {-0.5f, 0.5f}, kPositive, "10..19", "10..19"},
      // A failing point opens no new rect while the last one has not reached past column 0.
      {"leading gap", {0, 0, 1, 0, 0, 1}, kFull, "20..29 50..59", "20..29"},
      {"open run at the end", {1, 0, 1, 1, 1}, kFull, "0..9 20..49", "20..49"},
  };
  TLabelRectListSet set;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // One set serves all the cases, so the spans of the case before must go first.
    set.Clear();
    AddPoints(set, c.values);
    TLabelRectList& list = set.GetList(c.list);
    // The spans are read before Best is called, because Best adds a rect to a list that has none
    // and would alter what is being checked.
    EXPECT_EQ(Spans(list), c.spans);
    const TLabelRect& best = list.Best();
    EXPECT_EQ(std::to_string(best.GetX1()) + ".." + std::to_string(best.GetX2()), c.best);
  }
}

TEST(LabelRectListSet, LastAndBestOfAnEmptyListAddAnEmptyRect) {
  TLabelRectList list(0.5f);
  EXPECT_EQ(list.Count(), 0);
  // Last has to return a reference, so on an empty list it first adds the rect it hands out, and
  // merely asking raises the count to 1.
  EXPECT_EQ(list.Last().Width(), 1);
  EXPECT_EQ(list.Count(), 1);
  // Emptied again so that Best meets a list without rects too and has to add its own.
  list.Clear();
  EXPECT_EQ(list.Best().GetX1(), -1);
  EXPECT_EQ(list.Count(), 1);
  // A failing point after an empty rect adds no other.
  list.AddPoint(0, 9, 0.1f);
  EXPECT_EQ(list.Count(), 1);
}

TEST(LabelRectListSet, DrawLabelWritesInTheBestRectOfTheFirstListWiderThanTheText) {
  const struct {
    const char* name;
    std::string caption;
    int charWidth;
    std::vector<std::string> texts;
  } kCases[] = {
      // 18 pixels fit the full stretch of 20: x = (10 + 29 − 18) / 2, y = (2 + 30 − 13) / 2.
      {"fits the full stretch", "Ram", 6, {"10,9 Ram transparent"}},
      // 20 pixels are not wider than 20: the half list's 0..49 takes it.
      {"as wide as the full stretch", "Ewes", 5, {"14,9 Ewes transparent"}},
      {"wider than the full stretch", "Ewes", 6, {"12,9 Ewes transparent"}},
      {"wider than every span", "Hoggets", 8, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLabelRectListSet set;
    // The lists for 1.0 down to 0.6 all have 10..29 as their best rect, 20 pixels wide; the list
    // for 0.5 is the first to offer 0..49, 50 pixels wide.
    AddPoints(set, {0.5f, 1, 1, 0.5f, 1});
    TRecordingCanvas canvas;
    TRecordingTextBoxCanvas text(&canvas);
    // The recorded text is as wide as its length times CharWidth: "Ewes" at 5 is 20 pixels and
    // starts at (0 + 49 − 20) / 2 = 14, while "Hoggets" at 8 is 56 and exceeds even the 50 of the
    // widest span.
    text.CharWidth = c.charWidth;
    set.DrawLabel(canvas, text, 2, 30, c.caption);
    EXPECT_EQ(text.Texts(), c.texts);
    // The font size comes before any other call, so the caption is measured in the size it is
    // drawn in; this holds for the caption that fits nowhere too.
    EXPECT_EQ(text.Calls.front(), "SetFontSize 8");
    EXPECT_EQ(text.GetFontSize(), 8);
    EXPECT_EQ(canvas.GetBackgroundMode(), TBackgroundMode::bmOpaque);
  }
}

TEST(LabelRectListSet, AFreshlyClearedSetDrawsNothingAndLeavesOneEmptyRectInEveryList) {
  TLabelRectListSet set;
  AddPoints(set, {1, 1, 1});
  set.Clear();
  for (int i = 0; i < set.Count(); ++i) EXPECT_EQ(set.GetList(i).Count(), 0) << i;
  TRecordingCanvas canvas;
  TRecordingTextBoxCanvas text(&canvas);
  set.DrawLabel(canvas, text, 0, 20, "A");
  EXPECT_TRUE(text.Texts().empty());
  for (int i = 0; i < set.Count(); ++i) {
    SCOPED_TRACE(i);
    // The search asks each list for its best rect, which leaves an empty one behind in all twelve.
    // At a width of 1 none of them has room for the letter.
    EXPECT_EQ(Spans(set.GetList(i)), "-1..-1");
  }
}

TEST(LabelRect, DrawLabelCentresWithTruncatingDivisionAndRestoresTheBackgroundMode) {
  const struct {
    const char* name;
    int x1, x2, y1, y2;
    TBackgroundMode before;
    std::string text;
  } kCases[] = {
      {"inside", 10, 49, 0, 40, TBackgroundMode::bmOpaque, "17,13 Ewes transparent"},
      // (0 + 9 − 24) / 2 = −7 and (0 + 4 − 13) / 2 = −4, toward zero.
      {"narrower than the text", 0, 9, 0, 4, TBackgroundMode::bmOpaque, "-7,-4 Ewes transparent"},
      {"already transparent", 10, 49, 0, 40, TBackgroundMode::bmTransparent, "17,13 Ewes transparent"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLabelRect rect;
    rect.SetX1(c.x1);
    rect.SetX2(c.x2);
    TRecordingCanvas canvas;
    canvas.SetBackgroundMode(c.before);
    TRecordingTextBoxCanvas text(&canvas);
    // A rect does not check whether the text fits; that choice is made by the set. The "inside"
    // case gives x = (10 + 49 − 24) / 2 = 17 and y = (0 + 40 − 13) / 2 = 13.
    rect.DrawLabel(canvas, text, c.y1, c.y2, "Ewes");
    EXPECT_EQ(text.Texts(), std::vector<std::string>{c.text});
    EXPECT_EQ(text.GetFontSize(), 8);
    EXPECT_EQ(canvas.GetBackgroundMode(), c.before);
  }
  // A list without rects draws nothing.
  TLabelRectList list(1.0f);
  TRecordingCanvas canvas;
  TRecordingTextBoxCanvas text(&canvas);
  // Unlike the set's search, drawing from a single list adds no rect, so the count stays at 0 and
  // not even the font size is touched.
  list.DrawLabel(canvas, text, 0, 20, "Ewes");
  EXPECT_TRUE(text.Calls.empty());
  EXPECT_EQ(list.Count(), 0);
}
