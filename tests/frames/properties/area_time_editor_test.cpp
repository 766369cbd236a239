// The area-by-time rules the crop and nitrogen editors and the planning view's crop plot share: rectangles and hover
// zones, each drag with its clamps, snapping, the nitrogen days rule and the planning view's settings; on the feed
// pages' Hill Farm with River Flats cut to 20 ha and the run and display July 2021 to June 2022. The plot gives a
// day 4 pixels and a hectare 20, so 10 pixels are 2.5 days or 0.5 ha. As whole days are cut from the axis values, the
// mouse goes to the middle of a day and is pressed a quarter into one.
#include "frames/properties/area_time_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/persist/undo_pointer_list.h"
#include "controls/plot/plot_axis.h"
#include "frames/properties/crop_band.h"
#include "frames/properties/feeds/feed_scene.h"
#include "frames/properties/planning/crop_plot_rules.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"

namespace {

double ADay(int AYear, int AMonth, int ADayOfMonth) { return EncodeDate(AYear, AMonth, ADayOfMonth); }

class AreaTimeEditorTest : public ::testing::Test {
protected:
  AreaTimeEditorTest() : Block(*S.Plan().GetPastoralBlocks().GetBlock(0)) {
    for (TMonthRange* range : {&S.Farm.GetCalendar().GetRun(), &S.Farm.GetCalendar().GetDisplay()})
      range->SetStart1Code(202107);
    Block.SetArea(20);
    Crops().DeleteItem(0);  // the scene's crop, of 2025
    Bottom.SetAxisOrientation(aoBottom);
    Left.SetAxisOrientation(aoLeft);
    Left.SetMinPosition(10);
    Left.SetMaxPosition(410);
    Left.SetMaxValue(20);
    SetDisplay(ADay(2021, 7, 1), ADay(2022, 6, 30));
  }

  TCropList& Crops() { return Block.GetCrops(); }
  // The display range the plot shows (the run stays July 2021 to June 2022), 4 pixels a day from x 100.
  void SetDisplay(double AFirst, double ALast) {
    const float days = static_cast<float>(ALast - AFirst + 1);
    Bottom.SetMaxValue(days);
    Bottom.SetMinPosition(100);
    Bottom.SetMaxPosition(100 + static_cast<int>(4 * days));
    Ranges = {AFirst, ALast, ADay(2021, 7, 1), ADay(2022, 6, 30)};
    Crop.SetPlot(Bottom, Left, Ranges);
    Nitrogen.SetPlot(Bottom, Left, Ranges);
    Planning.SetPlot(Bottom, Left, Ranges);
  }
  TCrop& AddCrop(double ADate1, double ADate2, float AMapPos1, float AArea) {
    TCrop& crop = *Crops().AddCrop(S.Kale);
    crop.SetDate1(ADate1);
    crop.SetDate2(ADate2);
    crop.SetMapPos1(AMapPos1);
    crop.SetArea(AArea);
    return crop;
  }
  TNitrogen& AddNitrogen(double ADate1, int ADays, float AMapPos1, float AArea) {
    auto& nitrogen = *static_cast<TNitrogen*>(Block.GetNitrogen().AddItem());
    nitrogen.SetDate1(ADate1);
    nitrogen.SetDays(ADays);
    nitrogen.SetMapPos1(AMapPos1);
    nitrogen.SetArea(AArea);
    return nitrogen;
  }
  // The middle of the day.
  int X(double ADate) const { return Bottom.Position(static_cast<float>(ADate - Ranges.DisplayFirst)) + 2; }
  int Y(float AMapPos) const { return Left.Position(20 - AMapPos); }
  // Presses at (AX, AY), moves to (AToX, AToY) and lets go.
  static void Drag(TAreaTimeEditor& AEditor, TLandEvent& AEvent, TCropDragging AKind, int AX, int AY, int AToX,
                   int AToY) {
    AEditor.BeginDrag(AEvent, AKind, AX - 1, AY);
    AEditor.DragStep(AToX, AToY);
    AEditor.EndDrag();
  }

  TFeedScene S;
  TPastoralBlock& Block;
  TPlotAxis Bottom;
  TPlotAxis Left;
  TAreaTimeRanges Ranges;
  TAreaTimeEditor Crop;
  TAreaTimeEditor Nitrogen{[] {
    TAreaTimeSettings settings;
    settings.SnapPixels = 5;
    settings.PaddocksFixArea = false;
    settings.StoresDays = true;
    return settings;
  }()};
  TAreaTimeEditor Planning{PlanningCropSettings()};
};

// The rectangle's right edge is the pixel after the last day plus 1, its bottom the pixel below the strip plus 1.
TEST_F(AreaTimeEditorTest, TheRectangleRunsFromTheFirstDayToThePixelAfterTheLast) {
  TCrop& crop = AddCrop(ADay(2021, 9, 1), ADay(2021, 11, 30), 5, 5);
  const TRect r = Crop.Rect(crop);
  EXPECT_EQ(r.Left, X(ADay(2021, 9, 1)) - 2);
  EXPECT_EQ(r.Right, X(ADay(2021, 12, 1)) - 2 + 1);
  EXPECT_EQ(r.Top, Y(5));
  EXPECT_EQ(r.Bottom, Y(10) + 1);

  // Days outside the display range are pinned to its ends; a strip reaching below the block is cut to it.
  crop.SetDate1(ADay(2021, 1, 1));
  crop.SetDate2(ADay(2023, 1, 1));
  crop.SetMapPos1(-2);
  const TRect wide = Crop.Rect(crop);
  EXPECT_EQ(wide.Left, 100);
  EXPECT_EQ(wide.Right, 100 + 4 * 365 + 1);
  EXPECT_FLOAT_EQ(crop.GetMapPos1(), 0);
  crop.SetMapPos1(18);
  Crop.Rect(crop);
  EXPECT_FLOAT_EQ(crop.GetMapPos1(), 18);
  EXPECT_FLOAT_EQ(crop.GetArea(), 2);
}

// Zones in the order left, right, top, bottom, inside; each edge covers its pixel and the two before it.
TEST_F(AreaTimeEditorTest, EachEdgeZoneCoversItsPixelAndTheTwoBefore) {
  TCrop& crop = AddCrop(ADay(2021, 9, 1), ADay(2021, 11, 30), 5, 5);
  TNitrogen& nitrogen = AddNitrogen(ADay(2021, 9, 1), 91, 5, 5);
  const TRect r = Crop.Rect(crop);
  const int midX = (r.Left + r.Right) / 2;
  const int midY = (r.Top + r.Bottom) / 2;
  const struct {
    const char* name;
    int x, y;
    TCropDragging want;
  } kCases[] = {
      {"before the left edge", r.Left - 3, midY, cdNone},     {"left reach", r.Left - 2, midY, cdStretchLeft},
      {"left pixel", r.Left, midY, cdStretchLeft},            {"after the left", r.Left + 1, midY, cdTranslate},
      {"before the right reach", r.Right - 3, midY, cdTranslate}, {"right reach", r.Right - 2, midY, cdStretchRight},
      {"right pixel", r.Right, midY, cdStretchRight},         {"after the right", r.Right + 1, midY, cdNone},
      {"above the top", midX, r.Top - 3, cdNone},            {"top reach", midX, r.Top - 2, cdStretchTop},
      {"top pixel", midX, r.Top, cdStretchTop},               {"below the top", midX, r.Top + 1, cdTranslate},
      {"bottom reach", midX, r.Bottom - 2, cdStretchBottom},  {"bottom pixel", midX, r.Bottom, cdStretchBottom},
      {"below the bottom", midX, r.Bottom + 1, cdNone},      {"left wins the corner", r.Left, r.Top, cdStretchLeft},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Crop.Zone(crop, c.x, c.y), c.want);
    EXPECT_EQ(Nitrogen.Zone(nitrogen, c.x, c.y), c.want);
  }

  // With paddocks the crop's area is theirs: only the left, right and inside zones. An application keeps all five.
  TPaddock& paddock = *Block.GetPaddocks().AddPaddock();
  paddock.SetArea(5);
  crop.GetPaddocks()->Add(&paddock);
  nitrogen.GetPaddocks()->Add(&paddock);
  EXPECT_EQ(Crop.Zone(crop, midX, r.Top), cdTranslate);
  EXPECT_EQ(Crop.Zone(crop, midX, r.Top - 2), cdNone);
  EXPECT_EQ(Crop.Zone(crop, midX, r.Bottom), cdNone);
  EXPECT_EQ(Crop.Zone(crop, r.Left, midY), cdStretchLeft);
  EXPECT_EQ(Nitrogen.Zone(nitrogen, midX, r.Top), cdStretchTop);
  crop.SetMaxArea(20);
  EXPECT_EQ(Planning.Zone(crop, midX, Planning.Rect(crop).Top), cdStretchTop);
}

TEST_F(AreaTimeEditorTest, TheSelectedCropWinsThenTheLaterOfTheList) {
  TCrop& first = AddCrop(ADay(2021, 9, 1), ADay(2021, 11, 30), 5, 5);
  TCrop& second = AddCrop(ADay(2021, 10, 1), ADay(2021, 12, 31), 6, 5);
  TCrop& empty = AddCrop(ADay(2021, 10, 1), ADay(2021, 12, 31), 6, 0);
  std::vector<TLandEvent*> events;
  for (int i = 0; i < Crops().GetCount(); ++i) events.push_back(Crops().GetCrop(i));
  const int x = X(ADay(2021, 10, 15));
  const int y = Y(8);
  EXPECT_EQ(Crop.Hover(events, nullptr, x, y).Event, &second);
  EXPECT_EQ(Crop.Hover(events, &first, x, y).Event, &first);
  EXPECT_EQ(Crop.Hover(events, &first, x, y).Zone, cdTranslate);
  EXPECT_EQ(Crop.Hover(events, &empty, x, y).Event, &second);  // no area: skipped
  const TAreaTimeHit none = Crop.Hover(events, &first, X(ADay(2022, 4, 1)), y);
  EXPECT_EQ(none.Event, nullptr);
  EXPECT_EQ(none.Zone, cdNone);
}

// Stretches stop a day short of the other edge and at the display range; a strip keeps 1 % of the block (0.2 ha);
// a move stops at the run's end with its length kept, and a crop longer than the run spans it exactly.
TEST_F(AreaTimeEditorTest, DragsStopAtTheirClamps) {
  const struct {
    const char* name;
    double displayFirst, displayLast;
    double date1, date2;
    TCropDragging kind;
    double pressDate;
    float pressPlace;
    double toDate;
    float toPlace;
    double wantDate1, wantDate2;
    float wantMapPos1, wantArea;
  } kCases[] = {
      {"left edge of 2 days right", ADay(2021, 7, 1), ADay(2022, 6, 30), ADay(2021, 10, 1), ADay(2021, 10, 2),
       cdStretchLeft, ADay(2021, 10, 1), 6, ADay(2021, 12, 1), 6, ADay(2021, 10, 1), ADay(2021, 10, 2), 5, 5},
      {"right edge of 2 days left", ADay(2021, 7, 1), ADay(2022, 6, 30), ADay(2021, 10, 1), ADay(2021, 10, 2),
       cdStretchRight, ADay(2021, 10, 3), 6, ADay(2021, 8, 1), 6, ADay(2021, 10, 1), ADay(2021, 10, 2), 5, 5},
      {"top edge down", ADay(2021, 7, 1), ADay(2022, 6, 30), ADay(2021, 9, 1), ADay(2021, 11, 30), cdStretchTop,
       ADay(2021, 10, 1), 5, ADay(2021, 10, 1), 19, ADay(2021, 9, 1), ADay(2021, 11, 30), 9.8f, 0.2f},
      {"bottom edge up", ADay(2021, 7, 1), ADay(2022, 6, 30), ADay(2021, 9, 1), ADay(2021, 11, 30), cdStretchBottom,
       ADay(2021, 10, 1), 10, ADay(2021, 10, 1), 0, ADay(2021, 9, 1), ADay(2021, 11, 30), 5, 0.2f},
      {"left edge before a short display", ADay(2022, 1, 1), ADay(2022, 6, 30), ADay(2022, 2, 1),
       ADay(2022, 3, 31), cdStretchLeft, ADay(2022, 2, 1), 6, ADay(2021, 9, 1), 6, ADay(2022, 1, 1),
       ADay(2022, 3, 31), 5, 5},
      {"right edge past a short display", ADay(2022, 1, 1), ADay(2022, 6, 30), ADay(2022, 2, 1),
       ADay(2022, 3, 31), cdStretchRight, ADay(2022, 4, 1), 6, ADay(2022, 9, 1), 6, ADay(2022, 2, 1),
       ADay(2022, 6, 30), 5, 5},
      {"moved past the run's end", ADay(2021, 7, 1), ADay(2022, 6, 30), ADay(2021, 9, 1), ADay(2021, 11, 30),
       cdTranslate, ADay(2021, 10, 1), 7, ADay(2022, 6, 1), 7, ADay(2022, 4, 1), ADay(2022, 6, 30), 5, 5},
      {"longer than the run", ADay(2021, 7, 1), ADay(2022, 6, 30), ADay(2021, 6, 1), ADay(2022, 7, 31),
       cdTranslate, ADay(2021, 10, 1), 7, ADay(2021, 12, 1), 7, ADay(2021, 7, 1), ADay(2022, 6, 30), 5, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SetDisplay(c.displayFirst, c.displayLast);
    TCrop& crop = AddCrop(c.date1, c.date2, 5, 5);
    Drag(Crop, crop, c.kind, X(c.pressDate), Y(c.pressPlace), X(c.toDate), Y(c.toPlace));
    EXPECT_DOUBLE_EQ(crop.GetDate1(), c.wantDate1);
    EXPECT_DOUBLE_EQ(crop.GetDate2(), c.wantDate2);
    EXPECT_NEAR(crop.GetMapPos1(), c.wantMapPos1, 1e-4);
    EXPECT_NEAR(crop.GetArea(), c.wantArea, 1e-4);
    Crops().DeleteItem(Crops().GetCount() - 1);
  }
}

// A moved crop lands on the nearest target strictly nearer than 10 pixels (2.5 days, 0.5 ha): another crop's edges,
// the display range's ends, the block's top and bottom. An application snaps at 5 pixels, also onto the pasture
// edges it is given.
TEST_F(AreaTimeEditorTest, AMoveLandsOnTheNearestTargetWithinTheSnapDistance) {
  AddCrop(ADay(2022, 1, 1), ADay(2022, 2, 28), 12, 4);  // the other crop: 12 to 16 ha down
  const struct {
    const char* name;
    int days;        // moved later by
    float down;      // moved down by, ha
    double wantDate1;
    float wantMapPos1;
  } kCases[] = {
      {"end 2 days before the other's start", 27, 0, ADay(2021, 10, 2), 3},
      {"end 3 days before: stays", 26, 0, ADay(2021, 9, 29), 3},
      {"start a day after the display's start", -63, 0, ADay(2021, 7, 1), 3},
      {"top 0.4 ha below the block's top", 0, -2.6f, ADay(2021, 9, 3), 0},
      {"top 0.5 ha below: stays", 0, -2.5f, ADay(2021, 9, 3), 0.5f},
      {"lower edge 0.3 ha above the other's top", 0, 3.7f, ADay(2021, 9, 3), 7},
      {"lower edge 0.45 ha above the block's bottom", 0, 11.55f, ADay(2021, 9, 3), 15},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCrop& crop = AddCrop(ADay(2021, 9, 3), ADay(2021, 12, 2), 3, 5);  // 91 days
    std::vector<TLandEvent*> events;
    for (int i = 0; i < Crops().GetCount(); ++i) events.push_back(Crops().GetCrop(i));
    Crop.BuildSnapLists(events, &crop, 20);
    EXPECT_FLOAT_EQ(Crop.GetSnapDX(), 2.5f);
    EXPECT_FLOAT_EQ(Crop.GetSnapDY(), 0.5f);
    Drag(Crop, crop, cdTranslate, X(ADay(2021, 10, 1)), Y(4), X(ADay(2021, 10, 1) + c.days), Y(4 + c.down));
    EXPECT_DOUBLE_EQ(crop.GetDate1(), c.wantDate1);
    EXPECT_EQ(crop.GetDays(), 91);
    EXPECT_NEAR(crop.GetMapPos1(), c.wantMapPos1, 1e-4);
    Crops().DeleteItem(Crops().GetCount() - 1);
  }

  // The targets: the display's first day, the other crop's first day and the day after its last, the day after the
  // display; 0, the other's edges, the block's area.
  EXPECT_EQ(Crop.GetSnapX().GetCount(), 4);
  EXPECT_EQ(Crop.GetSnapX().GetValue(1), static_cast<int>(ADay(2022, 1, 1)));
  EXPECT_EQ(Crop.GetSnapX().GetValue(3), static_cast<int>(ADay(2022, 7, 1)));
  EXPECT_EQ(Crop.GetSnapY().GetCount(), 4);

  // An application: 5 pixels (1.25 days, 0.25 ha), and the crop band's upper edge at 14 ha down.
  TNitrogen& nitrogen = AddNitrogen(ADay(2021, 9, 3), 61, 3, 5);
  std::vector<TLandEvent*> applications{&nitrogen};
  Nitrogen.BuildSnapLists(applications, &nitrogen, 20, {14, 14});
  EXPECT_FLOAT_EQ(Nitrogen.GetSnapDY(), 0.25f);
  EXPECT_EQ(Nitrogen.GetSnapY().GetCount(), 3);
  Drag(Nitrogen, nitrogen, cdTranslate, X(ADay(2021, 10, 1)), Y(4), X(ADay(2021, 10, 1)), Y(4 + 5.8f));
  EXPECT_NEAR(nitrogen.GetMapPos1(), 9, 1e-4);  // lower edge on the band
  Drag(Nitrogen, nitrogen, cdTranslate, X(ADay(2021, 10, 1)), Y(4), X(ADay(2021, 10, 1)), Y(4 - 0.3f));
  EXPECT_NEAR(nitrogen.GetMapPos1(), 8.7f, 1e-4);  // 0.3 ha from the band: stays
  EXPECT_EQ(nitrogen.GetDays(), 61);
}

// An application keeps its days: stretching its start back to 200 days moves it whole; its end out to 200 leaves it.
TEST_F(AreaTimeEditorTest, AnApplicationOf200DaysOrMoreKeepsItsLength) {
  TNitrogen& moved = AddNitrogen(ADay(2022, 1, 1), 61, 5, 5);  // to 2 March
  const double date2 = moved.GetDate2();
  Drag(Nitrogen, moved, cdStretchLeft, X(ADay(2022, 1, 1)), Y(7), X(date2 - 199), Y(7));
  EXPECT_DOUBLE_EQ(moved.GetDate1(), date2 - 199);
  EXPECT_EQ(moved.GetDays(), 61);
  TNitrogen& stretched = AddNitrogen(ADay(2022, 1, 1), 61, 5, 5);
  Drag(Nitrogen, stretched, cdStretchLeft, X(ADay(2022, 1, 1)), Y(7), X(date2 - 198), Y(7));
  EXPECT_DOUBLE_EQ(stretched.GetDate1(), date2 - 198);
  EXPECT_DOUBLE_EQ(stretched.GetDate2(), date2);

  TNitrogen& kept = AddNitrogen(ADay(2021, 8, 1), 61, 5, 5);
  Drag(Nitrogen, kept, cdStretchRight, X(kept.GetDate2()), Y(7), X(ADay(2021, 8, 1) + 199), Y(7));
  EXPECT_EQ(kept.GetDays(), 61);
  Drag(Nitrogen, kept, cdStretchRight, X(kept.GetDate2()), Y(7), X(ADay(2021, 8, 1) + 198), Y(7));
  EXPECT_EQ(kept.GetDays(), 199);
}

// The planning view: the scale is the crop's MaxArea (10 ha), the place MapPosTemp; the model's MapPos1 and the actual
// flag stay, where the editor's rules mark a crop whose month has come actual.
TEST_F(AreaTimeEditorTest, ThePlanningSettingsWorkOnTheWorkingPlace) {
  S.Farm.GetCalendar().SetMonitoring(true);
  S.Farm.GetCalendar().SetCurrent1Code(202112);
  TCrop& crop = AddCrop(ADay(2021, 9, 1), ADay(2021, 11, 30), 5, 5);
  crop.SetMaxArea(10);
  crop.MapPosTemp = 2;
  Left.SetMaxValue(10);
  const auto y = [this](float APlace) { return Left.Position(10 - APlace); };
  Drag(Planning, crop, cdStretchTop, X(ADay(2021, 10, 1)), y(2), X(ADay(2021, 10, 1)), y(9.5f));
  EXPECT_NEAR(crop.GetArea(), 0.1f, 1e-4);
  EXPECT_NEAR(crop.MapPosTemp, 6.9f, 1e-4);
  EXPECT_FLOAT_EQ(crop.GetMapPos1(), 5);
  EXPECT_FALSE(crop.GetActual());

  Left.SetMaxValue(20);
  crop.SetArea(5);
  Drag(Crop, crop, cdTranslate, X(ADay(2021, 10, 1)), Y(7), X(ADay(2021, 10, 2)), Y(7));
  EXPECT_TRUE(crop.GetActual());
}

// "Crop Area" 50 x 14 pixels over a band with its bottom at 200.
TEST(CropBand, LabelsGoOnRunsOfPeriodsHigherThanTheLabel) {
  const struct {
    const char* name;
    std::vector<TBandStep> steps;
    std::vector<TPoint> want;
  } kCases[] = {
      {"a narrow run, a thin step, an open run",
       {{0, 40, 150}, {40, 100, 190}, {100, 130, 170}, {130, 160, 160}},
       {{105, 173}}},
      {"a step exactly as high as the label ends a run", {{0, 60, 150}, {60, 120, 186}, {120, 200, 150}},
       {{5, 168}, {135, 168}}},
      {"a run lower than the label's height is never one", {{0, 200, 190}}, {}},
      {"nothing", {}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CropAreaLabelSpots(c.steps, 200, 50, 14), c.want);
  }
}

TEST(CropBand, StepsFollowThePeriodsFromTheDisplayStart) {
  TPlotAxis bottom;
  bottom.SetAxisOrientation(aoBottom);
  bottom.SetMaxValue(90);
  bottom.SetMaxPosition(180);
  TPlotAxis left;
  left.SetAxisOrientation(aoLeft);
  left.SetMaxValue(20);
  left.SetMaxPosition(200);
  const std::vector<TBandStep> steps = CropBandSteps({{31, 20}, {28, 15}, {31, 18}}, 20, bottom, left);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].X0, 0);
  EXPECT_EQ(steps[0].X1, 62);
  EXPECT_EQ(steps[0].Y, 200);  // all pasture: no band
  EXPECT_EQ(steps[1].X0, 62);
  EXPECT_EQ(steps[1].X1, 118);
  EXPECT_EQ(steps[1].Y, 150);
  EXPECT_EQ(steps[2].X1, 180);
  EXPECT_EQ(steps[2].Y, 180);
}

}  // namespace
