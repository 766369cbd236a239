/*
 * Checks crops and the crop list of one block: how a crop's area, position, dates and feed affect
 * each other, what it costs and yields, and how the list totals, orders, shifts, splits, extends
 * and stores its crops. Tests set most crops up through Add and read results from the crop, the
 * list, or a counter on the plan that rises when a crop changes. Dates matter throughout: the run
 * begins on 1 July 2025, and several rules turn on where a crop's dates fall against it. The
 * storage tests also build old records by hand.
 */
#include "model/feed/crop.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/draw/color_utils.h"
#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_pointer_list.h"
#include "common/series/missing_single.h"
#include "model/feed/crop_list.h"
#include "platform/canvas/system_colors.h"
#include "support/crop_scene.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

// Crops of the scene's 40-hectare block.
class CropTest : public ::testing::Test, protected TCropScene {
protected:
  // The area is set last because SetArea fits the crop into the block from the position it already
  // has. A crop at 30 that asks for 50 ha ends up with 40 ha at position 0, so a position given to
  // Add holds only if the area fits beside it.
  TCrop& Add(TFeed* AFeed, double ADate1, double ADate2, float AArea, float AMapPos = 0) {
    TCrop& crop = *Crops().AddCrop(AFeed);
    crop.SetDate1(ADate1);
    crop.SetDate2(ADate2);
    crop.SetMapPos1(AMapPos);
    crop.SetArea(AArea);
    return crop;
  }
  // Gives direct access to the pointer that holds the feed. SetFeed ignores null, so this is how a
  // test makes a crop without a feed. The cast is unchecked and relies on the child named "Feed"
  // being an object pointer.
  static TUndoObjectPointer& FeedChild(TCrop& ACrop) {
    for (int i = 0; i < ACrop.GetChildCount(); ++i)
      if (ACrop.GetChildName(i) == "Feed") return static_cast<TUndoObjectPointer&>(*ACrop.GetChild(i));
    throw std::logic_error("no feed child");
  }
};

}  // namespace

TEST_F(CropTest, NewCropsTakeTheFirstFeedAndTheDisplayStart) {
  auto& first = *static_cast<TCrop*>(Crops().AddItem());
  EXPECT_EQ(first.GetName(), "Crop");
  EXPECT_EQ(static_cast<TCrop*>(Crops().AddItem())->GetName(), "Crop 2");
  EXPECT_EQ(first.GetFeed(), Kale);
  EXPECT_EQ(first.GetRawYieldPerHa(), 5);
  EXPECT_EQ(first.GetDate1(), Day(2025, 7, 1));
  EXPECT_EQ(first.GetDate2(), first.GetDate1());
  // Days count both ends, so equal dates make one day.
  EXPECT_EQ(first.GetDays(), 1);
  EXPECT_EQ(first.GetCode(), 'C');
  EXPECT_FALSE(first.GetProductionCostActual().GetExists());
  // AddCrop names the crop after its feed, and a number is added once the name is taken.
  TCrop& named = *Crops().AddCrop(Turnips);
  EXPECT_EQ(named.GetName(), "Turnips");
  EXPECT_EQ(Crops().AddCrop(Turnips)->GetName(), "Turnips 2");
}

TEST_F(CropTest, AreaIsKeptInsideTheBlockAndFollowsPaddocks) {
  TCrop& crop = Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 5, 30);
  crop.SetArea(50);
  EXPECT_EQ(crop.GetArea(), 40);
  // The crop stood at 30 and had to move back to 0 for the full 40 ha to fit.
  EXPECT_EQ(crop.GetMapPos1(), 0);
  crop.SetArea(-3);
  EXPECT_EQ(crop.GetArea(), 0);
  // The area is 0 here. Moving the far edge then sets it from the two positions: 22.5 - 10 = 12.5.
  crop.SetMapPos1(10);
  crop.SetMapPos2(22.5f);
  EXPECT_EQ(crop.GetArea(), 12.5f);
  EXPECT_EQ(crop.GetMapPos2(), 22.5f);

  // Once paddocks are attached their sizes decide the area: 7.5 + 4 = 11.5 replaces the 12.5 set
  // by the edges.
  crop.GetPaddocks()->Add(&FBlock.AddPaddock(7.5f));
  crop.GetPaddocks()->Add(&FBlock.AddPaddock(4));
  EXPECT_EQ(crop.GetArea(), 11.5f);
  crop.GetPaddocks()->Clear();
  EXPECT_EQ(crop.GetArea(), 11.5f);  // the total was stored
}

TEST_F(CropTest, YieldsFeedsAndTheirNotices) {
  TCrop& crop = Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 10);
  crop.SetRawYieldPerHa(8);
  const int touches = FPlan.SupplementTouches;
  // A yield outside the accepted range is dropped: the old 8 stays and the plan is not told of any
  // change.
  for (const float bad : {100000.0f, -1.0f}) {
    crop.SetRawYieldPerHa(bad);
    EXPECT_EQ(crop.GetRawYieldPerHa(), 8);
  }
  EXPECT_EQ(FPlan.SupplementTouches, touches);
  crop.SetFeed(Barley);
  EXPECT_EQ(crop.GetRawYieldPerHa(), 6);  // the feed's default yield
  EXPECT_GT(FPlan.SupplementTouches, touches);
  // A yield of 7 differs from Barley's default of 6, so it would be lost if setting the same feed,
  // or null, ran the reset that a real change of feed runs.
  crop.SetRawYieldPerHa(7);
  crop.SetFeed(Barley);
  crop.SetFeed(nullptr);
  EXPECT_EQ(crop.GetFeed(), Barley);
  EXPECT_EQ(crop.GetRawYieldPerHa(), 7);

  const int before = FPlan.SupplementTouches;
  crop.SetMaxArea(25);
  EXPECT_EQ(crop.GetMaxArea(), 25);
  EXPECT_EQ(FPlan.SupplementTouches, before);  // the editor's axis is no change of the crop
  crop.SetComment("north");
  EXPECT_GT(FPlan.SupplementTouches, before);

  const struct {
    float area;
    const char* want;
  } kTexts[] = {{9.96f, "10.0"}, {3.24f, "3.2"}, {12.4f, "12"}, {0, "0.0"}};
  // One decimal is shown below 10 and none above. The choice is made on the unrounded area, so
  // 9.96 becomes "10.0" while 12.4 becomes "12".
  for (const auto& c : kTexts) {
    SCOPED_TRACE(c.want);
    crop.SetArea(c.area);
    EXPECT_EQ(crop.GetAreaAsString(), c.want);
  }
}

TEST_F(CropTest, ContinuingCropsCostNothingAndAreFedFromTheirStart) {
  Kale->SetFeedDelay(30);
  TCrop& first = Add(Kale, Day(2025, 8, 1), Day(2025, 8, 31), 10, 5);
  // This crop continues the first: same feed, same position, and it starts the day after the other
  // ends. The next one differs from it only in its position, 6 instead of 5, which is enough to
  // break the link.
  TCrop& next = Add(Kale, Day(2025, 9, 1), Day(2025, 9, 30), 10, 5);
  TCrop& moved = Add(Kale, Day(2025, 9, 1), Day(2025, 9, 30), 10, 6);
  TCrop& opening = Add(Kale, Day(2025, 7, 1), Day(2025, 7, 20), 10, 20);
  EXPECT_FALSE(first.GetHasPredecessor());
  EXPECT_TRUE(next.GetHasPredecessor());
  EXPECT_FALSE(moved.GetHasPredecessor());
  EXPECT_EQ(first.GetProductionCostModel(), 10 * 600);
  EXPECT_EQ(next.GetProductionCostModel(), 0);
  // No crop precedes this one, but it starts on the first day of the run, and that alone removes
  // its cost and its feeding delay.
  EXPECT_EQ(opening.GetProductionCostModel(), 0);
  EXPECT_FALSE(opening.GetCostApplies());
  // The delay counts from the start date: 1 August + 30 days is 31 August, and 1 September + 30
  // days is 1 October. The continuing crop and the opening crop skip it.
  EXPECT_EQ(first.GetFeedingDate(), Day(2025, 8, 31));
  EXPECT_EQ(next.GetFeedingDate(), Day(2025, 9, 1));
  EXPECT_EQ(moved.GetFeedingDate(), Day(2025, 10, 1));
  EXPECT_EQ(opening.GetFeedingDate(), Day(2025, 7, 1));
  // An actual cost wins over the model, even where the model says 0.
  next.GetProductionCostActual().SetValue(450);
  EXPECT_EQ(next.GetProductionCostBest(), 450);

  // With post-harvest feeding the delay counts from the end date instead, and now it holds for
  // continuing and opening crops too: 30 September + 30 days is 30 October.
  Kale->SetPostHarvest(true);
  EXPECT_EQ(next.GetFeedingDate(), Day(2025, 10, 30));
  EXPECT_EQ(opening.GetFeedingDate(), Day(2025, 7, 20) + 30);

  // A cash crop's feed is never delayed.
  Barley->SetFeedDelay(30);
  EXPECT_EQ(Add(Barley, Day(2025, 10, 1), Day(2025, 10, 31), 2).GetFeedingDate(), Day(2025, 10, 1));
}

TEST_F(CropTest, RegrassingCostsFromThePlan) {
  // Keyed by year and month, at a rate per hectare. The crop starts on 10 August 2025, so it finds
  // this entry: 10 ha x 300 = 3000.
  FPlan.RegrassingCosts[202508] = 300;
  TCrop& crop = Add(Kale, Day(2025, 8, 10), Day(2025, 9, 30), 10);
  EXPECT_EQ(crop.GetRegrassingCostModel(), 0);
  crop.SetRegrassing(true);
  EXPECT_EQ(crop.GetRegrassingCostModel(), 3000);
  EXPECT_EQ(crop.GetRegrassingCostBest(), 3000);
  crop.GetRegrassingCostActual().SetValue(2500);
  EXPECT_EQ(crop.GetRegrassingCostBest(), 2500);
}

TEST_F(CropTest, FodderCodesFromForageNames) {
  TFeedList& feeds = FFarm.GetFeeds();
  // The code comes from a word within the name, and the order of matching matters: "Globe turnips"
  // must give 2 before plain turnips can give 1, and "Kale rape" stops at kale. The second "Maize"
  // is a cash crop, so its name does not count.
  const struct {
    const char* name;
    TFeedClass feedClass;
    int want;
  } kCases[] = {{"Globe turnips", fcForage, 2}, {"Turnips", fcForage, 1},   {"Kale", fcForage, 3},
                {"Winter rape", fcForage, 4},   {"Swedes", fcForage, 5},    {"Oats", fcForage, 6},
                {"Triticale", fcForage, 7},     {"Maize", fcForage, 8},     {"Chicory", fcForage, 0},
                {"Maize", fcCashCrop, 0},       {"Kale rape", fcForage, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFeed& feed = feeds.AddFeed(c.name, c.feedClass, "t", 1000, 20, 11, 80, 70, 40, 4, 100, 0, 0, 0, 0);
    TCrop& crop = Add(&feed, Day(2025, 8, 1), Day(2025, 9, 1), 1);
    EXPECT_EQ(crop.GetFodderCode(), c.want);
    EXPECT_EQ(crop.GetIsFodder(), c.want > 0);
  }
}

TEST_F(CropTest, WrappedCropsCoverBothEndsAndSplitIntoTwo) {
  // The start lies after the end, which means that the crop wraps round the run: it stands from
  // the run's start to 31 March and again from 1 May.
  TCrop& wrapped = Add(Kale, Day(2026, 5, 1), Day(2026, 3, 31), 10);
  wrapped.SetRawYieldPerHa(9);
  wrapped.SetRegrassing(true);
  wrapped.GetProductionCostActual().SetValue(120);
  Add(Barley, Day(2025, 9, 1), Day(2025, 9, 30), 3);
  // Both boundary days are covered and mid-April falls in the gap. On 10 September the 3 ha of
  // Barley join the 10 ha of Kale, which only the total over all classes shows.
  const struct {
    double day;
    float kale, all;
  } kDays[] = {{Day(2026, 3, 31), 10, 10}, {Day(2026, 4, 15), 0, 0}, {Day(2026, 5, 1), 10, 10},
               {Day(2025, 9, 10), 10, 13}};
  for (const auto& c : kDays) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(Crops().CropAreaOn(c.day, fcForage), c.kale);
    EXPECT_EQ(Crops().CropAreaOn(c.day, fcFeed), 0);
    EXPECT_EQ(Crops().CropAreaOn1(c.day), c.all);
  }

  // The original's start goes back a year and the copy's end goes on a year, so each has its dates
  // in order again. The copy is placed right after the original, which pushes Barley to index 2.
  Crops().DuplicateWrappedCrops();
  ASSERT_EQ(Crops().GetCount(), 3);
  const TCrop& before = *Crops().GetCrop(0);
  const TCrop& after = *Crops().GetCrop(1);
  EXPECT_EQ(before.GetDate1(), Day(2025, 5, 1));
  EXPECT_EQ(before.GetDate2(), Day(2026, 3, 31));
  EXPECT_EQ(after.GetDate1(), Day(2026, 5, 1));
  EXPECT_EQ(after.GetDate2(), Day(2027, 3, 31));
  EXPECT_EQ(after.GetName(), "Kale 2");
  EXPECT_EQ(after.GetFeed(), Kale);
  EXPECT_EQ(after.GetRawYieldPerHa(), 9);
  EXPECT_EQ(after.GetArea(), 10);
  EXPECT_TRUE(after.GetRegrassing());
  EXPECT_TRUE(after.GetProductionCostActual().GetExists());
  EXPECT_EQ(after.GetProductionCostActual().GetValue(), 120);
  // An actual cost that was never entered must stay absent in the copy and not turn into an
  // entered 0.
  EXPECT_FALSE(after.GetRegrassingCostActual().GetExists());
  EXPECT_EQ(Crops().GetCrop(2)->GetFeed(), Barley);
}

TEST_F(CropTest, CropsWithoutAFeedAreDeletedAndWorthNothing) {
  TCrop& kale = Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 10);
  Add(Barley, Day(2025, 8, 1), Day(2025, 9, 30), 2, 10);
  Add(Silage, Day(2025, 9, 1), Day(2025, 11, 30), 4, 12);
  TCrop& lost = Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 1, 20);
  FeedChild(lost).SetObject(nullptr);
  EXPECT_EQ(lost.GetProductionCostModel(), 0);
  EXPECT_EQ(lost.GetRawYieldDM(), 0);
  EXPECT_EQ(lost.GetFeedingDate(), lost.GetDate1());
  // 10 ha at 5 per hectare is 50 units, valued at 250 each.
  EXPECT_EQ(kale.GetCashValue(), 50 * 250);
  EXPECT_EQ(Crops().FeedCropValue(), 50 * 250);  // the crop without a feed adds nothing
  // Each class has its own total. Barley gives 2 ha x 6 = 12 units at 300, and the 4 ha of Silage
  // give 120 units at 60.
  EXPECT_EQ(Crops().CashCropValue(), 12 * 300);
  EXPECT_EQ(Crops().ConservationValue(), 120 * 60);
  Crops().DeleteInvalidCrops();
  EXPECT_EQ(Crops().GetCount(), 3);
}

TEST_F(CropTest, YieldsInTheFeedsMeasures) {
  TCrop& crop = Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 10);
  EXPECT_EQ(crop.GetRawYield(), 50);
  // Utilised yield is four fifths of the raw one here: 4 of 5 per hectare, so 40 of 50 over 10 ha.
  EXPECT_FLOAT_EQ(crop.GetUtilisedYieldPerHa(), 4);
  EXPECT_FLOAT_EQ(crop.GetUtilisedYield(), 40);
  EXPECT_EQ(crop.GetRawYieldDM(), Kale->UnitsToMeasure(50, 9, fmStdDM));
  EXPECT_EQ(crop.GetUtilisedYieldDM(), Kale->UnitsToMeasure(50, 9, fmUtilStdDM));
}

TEST_F(CropTest, VisibleCropsInOrderAndFodderAmongThem) {
  TCrop& late = Add(Kale, Day(2025, 10, 1), Day(2025, 11, 30), 5, 0);
  TCrop& high = Add(Turnips, Day(2025, 8, 1), Day(2025, 9, 30), 5, 20);
  TCrop& shortLow = Add(Barley, Day(2025, 8, 1), Day(2025, 8, 30), 5, 2);
  TCrop& longLow = Add(Kale, Day(2025, 8, 1), Day(2025, 10, 30), 5, 2);
  Add(Kale, Day(2026, 2, 1), Day(2026, 3, 30), 5, 2);  // in the run, after the display
  const TAuxCropList& visible = Crops().GetVisible();
  ASSERT_EQ(visible.GetCount(), 4);
  // The order is by start date, then position, then end date. The two crops at position 2 are told
  // apart by their ends, and the October crop comes last although its position is 0.
  EXPECT_EQ(visible.GetCrop(0), &shortLow);
  EXPECT_EQ(visible.GetCrop(1), &longLow);
  EXPECT_EQ(visible.GetCrop(2), &high);
  EXPECT_EQ(visible.GetCrop(3), &late);
  // Barley is visible but is no fodder crop, so three of the four count. The fodder index runs
  // over those three in the same order, and an index past them gives null.
  EXPECT_EQ(Crops().FodderCount(), 3);
  EXPECT_EQ(Crops().GetFodderCrop(1), &high);
  EXPECT_EQ(Crops().GetFodderCrop(3), nullptr);

  late.SetDate1(Day(2025, 7, 15));
  EXPECT_EQ(Crops().GetVisible().GetCrop(0), &late);  // a change rebuilds the view
}

TEST_F(CropTest, QAStringsAndTheAreaCheck) {
  Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 3.2f);
  Add(Kale, Day(2025, 6, 1), Day(2025, 7, 10), 4, 5);
  Add(Kale, Day(2026, 2, 1), Day(2026, 3, 30), 6, 10);  // after the display
  Add(Barley, Day(2025, 12, 1), Day(2026, 3, 30), 1.5f, 20);
  // The two Kale crops that touch the display add up to 3.2 + 4 = 7.2, and the one starting in
  // February is left out. The number in brackets is the count of crops, shown only when there is
  // more than one.
  EXPECT_EQ(Crops().GetQAString("Kale (ha)"), "7.2 (2)");
  EXPECT_EQ(Crops().GetQAString("Barley (ha)"), "1.5");
  EXPECT_EQ(Crops().GetQAString("Turnips (ha)"), "");

  // The crops as entered count, not the area the model fits them into (40 ha here).
  FBlock.Periods = {{static_cast<int>(Day(2025, 8, 1)), 0, 40, 40.05f}, {static_cast<int>(Day(2025, 9, 1)), 0, 40, 40.2f}};
  // A small excess is tolerated: 40.05 ha in August passes, 40.2 ha in September does not, so
  // September is the month named.
  EXPECT_TRUE(Crops().BlockAreaExceeded());
  EXPECT_EQ(Crops().GetWarningMonth(), "Sep 25");
  // Without the September period nothing is exceeded, yet the warning month still holds what the
  // earlier check found.
  FBlock.Periods.resize(1);
  EXPECT_FALSE(Crops().BlockAreaExceeded());
  EXPECT_EQ(Crops().GetWarningMonth(), "Sep 25");
}

TEST_F(CropTest, MovesDropsAndDefaultMapPositions) {
  TCrop& leap = Add(Kale, Day(2024, 2, 29), Day(2025, 8, 31), 5);
  Crops().MoveYear(1);
  // 2025 has no 29 February, so the date falls back to the 28th.
  EXPECT_EQ(leap.GetDate1(), Day(2025, 2, 28));
  EXPECT_EQ(leap.GetDate2(), Day(2026, 8, 31));

  Crops().Clear();
  Kale->SetFeedDelay(20);
  Add(Kale, Day(2025, 7, 1), Day(2025, 9, 10), 5);  // ends before October
  TCrop& fedEarly = Add(Kale, Day(2025, 9, 1), Day(2025, 10, 31), 5, 5);  // fed in September
  TCrop& fedLater = Add(Kale, Day(2025, 9, 20), Day(2025, 11, 30), 5, 10);  // fed in October
  FFarm.GetCalendar().GetRun().SetStart1Code(202510);
  // Whether a crop keeps its yield depends on its feeding date. With a delay of 20 days, 1
  // September gives 21 September, before the cut, so the yield becomes 0; 20 September gives 10
  // October, so the 5 stays. Both starts move up to 1 October, and the crop that ended in
  // September is deleted.
  Crops().DropBefore(202510);
  ASSERT_EQ(Crops().GetCount(), 2);
  EXPECT_EQ(fedEarly.GetRawYieldPerHa(), 0);
  EXPECT_EQ(fedLater.GetRawYieldPerHa(), 5);
  EXPECT_EQ(fedEarly.GetDate1(), Day(2025, 10, 1));
  EXPECT_EQ(fedLater.GetDate1(), Day(2025, 10, 1));

  Crops().Clear();
  TCrop& a = Add(Kale, Day(2025, 10, 1), Day(2025, 11, 1), 15, 7);
  TCrop& b = Add(Kale, Day(2025, 10, 1), Day(2025, 11, 1), 20, 7);
  TCrop& c = Add(Kale, Day(2025, 10, 1), Day(2025, 11, 1), 10, 7);
  // The crops share the same dates, so they are laid side by side in list order: the first takes 0
  // to 15 and the second 15 to 35. They all begin at 7 so that each new position shows as a
  // change.
  Crops().SetDefaultMapPositions();
  EXPECT_EQ(a.GetMapPos1(), 0);
  EXPECT_EQ(b.GetMapPos1(), 15);
  EXPECT_EQ(c.GetMapPos1(), 0);  // 35 + 10 would pass the block's 40 ha
}

TEST_F(CropTest, ActualOnceTheFirstMonthHasCome) {
  FFarm.GetCalendar().SetMonitoring(true);
  // December 2025 is the current month: a start in August has been reached, one in January has
  // not.
  FFarm.GetCalendar().SetCurrent1Code(202512);
  TCrop& past = Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 5);
  TCrop& coming = Add(Kale, Day(2026, 1, 5), Day(2026, 2, 1), 5, 10);
  past.UpdateActualFlag();
  coming.UpdateActualFlag();
  EXPECT_TRUE(past.GetActual());
  EXPECT_FALSE(coming.GetActual());
}

TEST_F(CropTest, TreeIconInTheFeedsColours) {
  TCrop& crop = Add(Kale, Day(2025, 8, 1), Day(2025, 9, 30), 5);
  Kale->SetColor(0x00C000);
  // The colour was changed on the feed and not through the crop, so the image is touched before
  // its bitmap is read.
  crop.GetImage().Touch();
  const TBitmap& icon = crop.GetImage().GetBitmap();
  ASSERT_EQ(icon.Width(), 16);
  ASSERT_EQ(icon.Height(), 16);
  EXPECT_EQ(icon.Pixel(0, 0), static_cast<TColour>(GetListViewFaceColor()));
  // The sampled points stand for the parts of the icon: background in the corner, black lines at
  // (4, 4) and (8, 9), the feed's colour above the inner line and a darker shade of it below.
  EXPECT_EQ(icon.Pixel(4, 4), clBlack);
  EXPECT_EQ(icon.Pixel(8, 9), clBlack);
  EXPECT_EQ(icon.Pixel(8, 6), 0x00C000u);
  EXPECT_EQ(icon.Pixel(8, 10), DarkenHalf(0x00C000));
  // A crop without area loses the feed's colour, and both parts turn silver.
  crop.SetArea(0);
  crop.GetImage().Touch();
  EXPECT_EQ(crop.GetImage().GetBitmap().Pixel(8, 6), clSilver);
  EXPECT_EQ(crop.GetImage().GetBitmap().Pixel(8, 10), clSilver);
}

namespace {

// One legacy crop record as a file of version AVersion held it: dates from 6136, half-month flags before.
struct TLegacyCropFields {
  // The cases below fill these fields by position, so a new field belongs at the end or every
  // initialiser must change with it.
  int version;
  // Position in the farm's feed list, counted from 0: 1 is Turnips and 2 is Barley.
  int32_t feed = 2;
  float cost = 0;
  bool costExists = false;
  double date1 = 0, date2 = 0;
  uint32_t halves = 0;  // bit i set: flag i set, 0 (first half of January) to 23
  float area = 6;
};

// Each month takes two bits, so flag 5 is the second half of March and flag 10 the first half of
// June.
constexpr uint32_t Halves(std::initializer_list<int> AFlags) {
  uint32_t bits = 0;
  for (const int flag : AFlags) bits |= uint32_t{1} << flag;
  return bits;
}

// Writes the fields in the order in which the reader takes them, each under the versions that held
// it. A wrong bound or a swapped line shifts everything after it, which the tests catch through
// wrong values or bytes left over.
TMemoryStream LegacyCropBytes(const TLegacyCropFields& F) {
  const int v = F.version;
  TLegacyBytes b;
  if (v > 6302) b.Int(0);
  b.Text("Old kale");
  if (v < 5150) b.Int(7);
  b.Int(F.feed);
  // The cost has three layouts: a bare number from 6338 to 6355, a flag and a number at 6356, and
  // a second such pair after it from 6357 on.
  if (v > 6337 && v < 6356) b.Single(F.cost);
  if (v >= 6356) b.Bool(F.costExists).Single(F.cost);
  if (v > 6356) b.Bool(false).Single(0);
  if (v > 5574) b.Bool(true);
  if (v < 6205) b.Int(0);
  b.Single(7.5f);
  // Two dates take the place of the 24 flags, and the three numbers that follow the flags in
  // versions 5141 to 6135 go with them.
  if (v >= 6136) {
    b.Double(F.date1).Double(F.date2);
  } else {
    for (int i = 0; i < 24; ++i)
      b.Bool(((F.halves >> i) & 1) != 0);
  }
  if (v > 5140 && v < 6136) b.Int(2).Int(11).Int(12);
  if (v > 5549) b.Single(F.area);
  if (v > 6121 && v < 6205) b.Int(0);
  if (v > 6203) b.Single(3);
  if (v > 6311) b.Text("note");
  if (v > 6335) b.Int(0);
  if (v > 6503) b.Bool(true);
  return b.Stream();
}

}  // namespace

TEST_F(CropTest, LegacyRecordsByVersion) {
  const double mar16 = Day(2026, 3, 16), jun15 = Day(2026, 6, 15);
  // Expected values differ from the record where the version lacks a field or the reader adjusts
  // it. A bare cost of 123 keeps its number but does not count as entered, and the map position is
  // 0 before 6204.
  const struct {
    const char* name;
    TLegacyCropFields fields;
    double date1, date2;
    bool costExists;
    float cost, mapPos;
  } kCases[] = {
      // Flags from the second half of March to the first half of June, in a run from July.
      {"half-month flags", {6100, 2, 0, false, 0, 0, Halves({5, 6, 7, 8, 9, 10}), 6}, mar16, jun15, false, 0, 0},
      {"flags to the end", {5100, 2, 0, false, 0, 0, Halves({10, 11}), 6}, Day(2026, 6, 1), Day(2026, 6, 30), false, 0,
       0},
      {"bare cost read as absent", {6340, 2, 123, false, mar16, jun15, 0, 6}, mar16, jun15, false, 123, 3},
      {"optional cost", {6356, 2, 123, true, mar16, jun15, 0, 6}, mar16, jun15, true, 123, 3},
      {"dates kept in the run", {8002, 2, 0, false, Day(2020, 1, 1), Day(2030, 1, 1), 0, 6}, Day(2025, 7, 1),
       Day(2026, 6, 30), false, 0, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new crop starts with Kale, so finding Barley afterwards proves that the feed was read.
    TCrop& crop = *static_cast<TCrop*>(Crops().AddItem());
    TMemoryStream stream = LegacyCropBytes(c.fields);
    {
      // The guard lives only as long as this block, so the old version applies to the read and not
      // to the checks.
      TStreamVersionGuard version(static_cast<uint16_t>(c.fields.version));
      crop.ReadStream(stream);
    }
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(crop.GetName(), "Old kale");
    EXPECT_EQ(crop.GetFeed(), Barley);
    EXPECT_EQ(crop.GetRawYieldPerHa(), 7.5f);
    EXPECT_EQ(crop.GetDate1(), c.date1);
    EXPECT_EQ(crop.GetDate2(), c.date2);
    EXPECT_EQ(crop.GetProductionCostActual().GetExists(), c.costExists);
    EXPECT_EQ(crop.GetProductionCostActual().GetValue(), c.cost);
    EXPECT_EQ(crop.GetMapPos1(), c.mapPos);
    // Records up to 5549 hold no area; the new crop's 0 remains.
    EXPECT_EQ(crop.GetArea(), c.fields.version > 5549 ? 6 : 0);
  }

  // An importing block leaves the feed for later.
  FBlock.Importing = true;
  // Until ResolveFeed runs, the crop still shows the Kale it was created with. The stored position
  // 1 is kept aside and then looked up as Turnips.
  TCrop& imported = *static_cast<TCrop*>(Crops().AddItem());
  TMemoryStream stream = LegacyCropBytes({8002, 1, 0, false, mar16, jun15, 0, 6});
  imported.ReadStream(stream);
  EXPECT_EQ(imported.GetFeed(), Kale);
  imported.ResolveFeed();
  EXPECT_EQ(imported.GetFeed(), Turnips);
}

TEST_F(CropTest, LegacyRecordAtTheProgramsVersion) {
  // These values must mirror the constants in LegacyCropBytes, such as the name, the yield of 7.5,
  // position 3 and the comment, because the two streams are compared byte for byte.
  TCrop& crop = Add(Barley, Day(2025, 8, 1), Day(2025, 9, 30), 6, 3);
  crop.SetName("Old kale");
  crop.SetRawYieldPerHa(7.5f);
  crop.SetRegrassing(true);
  crop.SetComment("note");
  crop.SetActual(true);
  crop.GetProductionCostActual().SetValue(123);
  TMemoryStream written;
  crop.WriteStream(written);
  TLegacyCropFields fields{8002, 2, 123, true, Day(2025, 8, 1), Day(2025, 9, 30), 0, 6};
  TMemoryStream want = LegacyCropBytes(fields);
  EXPECT_EQ(written.Bytes(), want.Bytes());
  TCrop& copy = *static_cast<TCrop*>(Crops().AddItem());
  written.SetPosition(0);
  copy.ReadStream(written);
  EXPECT_EQ(copy.GetFeed(), Barley);
  EXPECT_EQ(copy.GetComment(), "note");
  EXPECT_TRUE(copy.GetActual());
  EXPECT_TRUE(copy.GetRegrassing());
  EXPECT_EQ(copy.GetProductionCostActual().GetValue(), 123);
}

TEST_F(CropTest, TaggedChildrenSkipThirteen) {
  const TCrop& crop = *static_cast<TCrop*>(Crops().AddItem());
  std::set<int> ids;
  std::vector<std::string> names;
  for (int i = 0; i < crop.GetChildCount(); ++i) {
    ids.insert(crop.GetChildID(i));
    names.push_back(crop.GetChildName(i));
  }
  // The ids are compared as a set, so their order is free, while the names below must come in
  // exactly this order.
  EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}));
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Actual", "Area", "Comment", "StartDate", "EndDate", "Feed",
                                             "ProductionCostActual", "RegrassingCostActual", "Regrassing",
                                             "YieldPerHa", "MapPos", "MaxArea", "Paddocks", "LifetimeID"}));
}

TEST_F(CropTest, ListsRoundTripWithoutPriorCrops) {
  TCrop& kept = Add(Barley, Day(2025, 8, 1), Day(2025, 9, 30), 6, 3);
  kept.SetRawYieldPerHa(7.5f);
  kept.SetMaxArea(30);
  kept.GetPaddocks()->Add(&FBlock.AddPaddock(6));
  Add(Kale, Day(2025, 1, 1), Day(2025, 3, 31), 2, 20);  // ended before the run
  // Its end on 31 March 2026 lies within the run, so unlike the crop above it is kept in each
  // form.
  Add(Turnips, Day(2026, 5, 1), Day(2026, 3, 31), 4, 30);  // wrapped
  for (const auto& form : kFormSeeds) {
    SCOPED_TRACE(form.FFile);
    TCropScene other;
    // The receiving block needs a paddock of its own, because ResolvePaddocks links the copied
    // crop to paddocks there and not to those of the source.
    other.FBlock.AddPaddock(6);
    CopyThroughForm(Crops(), other.Crops(), form.FForm);
    other.Crops().ResolvePaddocks();
    // JSON keeps every crop; the binary forms leave out the one that ended before the run.
    ASSERT_EQ(other.Crops().GetCount(), form.FForm == 2 ? 3 : 2);
    const TCrop& copy = *other.Crops().GetCrop(0);
    EXPECT_EQ(copy.GetFeed(), other.Barley);
    EXPECT_EQ(copy.GetDate1(), Day(2025, 8, 1));
    EXPECT_EQ(copy.GetDate2(), Day(2025, 9, 30));
    EXPECT_EQ(copy.GetRawYieldPerHa(), 7.5f);
    EXPECT_EQ(copy.GetArea(), 6);
    // Form 0 carries neither the largest area nor the paddocks.
    EXPECT_EQ(copy.GetMaxArea(), form.FForm == 0 ? 0 : 30);
    EXPECT_EQ(copy.GetPaddocks()->GetCount(), form.FForm == 0 ? 0 : 1);
    // The last crop is checked by position from the end, since its index is 1 or 2 depending on
    // the form.
    EXPECT_EQ(other.Crops().GetCrop(other.Crops().GetCount() - 1)->GetFeed(), other.Turnips);
  }
}

TEST_F(CropTest, ExtendCopiesFromATemplateOnAnotherFarm) {
  TCropScene source;
  // Only the source farm has this feed, so the copy can't find it here and Extend has to bring it
  // along.
  TFeed& rape = source.FFarm.GetFeeds().AddFeed("Rape", fcForage, "t", 1000, 15, 11, 80, 70, 40, 4, 100, 0, 0, 0, 0);
  TCrop& july = *source.Crops().AddCrop(&rape);
  july.SetDate1(Day(2025, 7, 10));
  july.SetDate2(Day(2025, 8, 20));
  july.SetArea(5);
  july.SetRawYieldPerHa(7.5f);
  july.SetComment("sown late");
  july.GetPaddocks()->Add(&source.FBlock.AddPaddock(5));
  TCrop& august = *source.Crops().AddCrop(source.Kale);
  // This crop starts outside the one month asked for, so it must not be copied.
  august.SetDate1(Day(2025, 8, 10));
  const bool saved = source.FFarm.GetSaved();
  const int touches = source.FPlan.SupplementTouches;

  FFarm.GetCalendar().GetRun().SetCount(13);  // the run gained July 2026
  // One month was gained, so only crops starting in the template's first month are taken, and
  // their dates move on by a year to fall in July 2026.
  Crops().Extend(source.Crops(), 1);
  ASSERT_EQ(Crops().GetCount(), 1);
  const TCrop& copy = *Crops().GetCrop(0);
  EXPECT_EQ(copy.GetName(), "Rape");
  ASSERT_NE(copy.GetFeed(), nullptr);
  EXPECT_EQ(copy.GetFeed()->GetName(), "Rape");
  // The copy must use this farm's own feed object; a pointer into the template's farm would dangle
  // once that farm is gone.
  EXPECT_EQ(copy.GetFeed(), FFarm.GetFeeds().FindByCaption("Rape"));
  EXPECT_EQ(copy.GetRawYieldPerHa(), 7.5f);
  EXPECT_EQ(copy.GetDate1(), Day(2026, 7, 10));
  EXPECT_EQ(copy.GetDate2(), Day(2026, 8, 20));
  // Paddocks belong to the other block and the comment to the old crop, so neither is carried
  // over.
  EXPECT_EQ(copy.GetPaddocks()->GetCount(), 0);
  EXPECT_EQ(copy.GetComment(), "");
  EXPECT_EQ(july.GetFeed(), &rape);
  EXPECT_EQ(july.GetRawYieldPerHa(), 7.5f);
  // The template must come out untouched: neither its saved state nor its change counter may move.
  EXPECT_EQ(source.FFarm.GetSaved(), saved);
  EXPECT_EQ(source.FPlan.SupplementTouches, touches);

  // An empty template, even one without a parent, adds nothing.
  Crops().Extend(TCropList(nullptr), 1);
  EXPECT_EQ(Crops().GetCount(), 1);
}
