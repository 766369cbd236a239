/*
 * These tests cover single irrigations and the list that holds them on a block. They check the
 * litres worked out from depth, area and days, the bounds kept on dates, days and map position,
 * and how the list sums, filters, trims, stores and extends its items. Each test adds irrigations
 * through the fixture to the scene's own block, and some then change the length of the calendar's
 * run, which decides what the list keeps.
 */
#include "model/land/irrigation.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/lifetime_id.h"
#include "model/land/irrigation_list.h"
#include "support/form_seeds.h"
#include "support/land_event_scene.h"
#include "support/legacy_bytes.h"
#include "support/period_builder.h"

namespace {

// Irrigations of the scene's block.
class IrrigationTest : public ::testing::Test, protected TLandEventScene {
protected:
  TIrrigationList& List() { return *FBlock.Irrigation; }
  TIrrigation& Add(double AStart, int ADays, float AArea, const std::string& AName) {
    // The list creates and owns the item. The reference stays usable only while the list keeps it,
    // so a test must not use it after a drop has removed it.
    auto& irrigation = *static_cast<TIrrigation*>(List().AddItem());
    irrigation.SetDate1(AStart);
    irrigation.SetDays(ADays);
    irrigation.SetArea(AArea);
    irrigation.SetName(AName);
    return irrigation;
  }
};

}  // namespace

TEST_F(IrrigationTest, NewIrrigationsAndTheirWater) {
  auto& first = *static_cast<TIrrigation*>(List().AddItem());
  EXPECT_EQ(first.GetName(), "Irrigation");
  EXPECT_EQ(static_cast<TIrrigation*>(List().AddItem())->GetName(), "Irrigation 2");
  EXPECT_EQ(first.GetDate1(), Day(2025, 9, 1));
  EXPECT_EQ(first.GetDays(), 1);
  EXPECT_EQ(first.GetDate2(), first.GetDate1());
  EXPECT_EQ(first.GetDepthPerDay(), 10);
  EXPECT_EQ(first.GetArea(), 0);
  EXPECT_EQ(first.GetCode(), 'N');
  EXPECT_EQ(first.GetPaddocks(), nullptr);
  first.SetArea(2.5f);
  first.SetDays(4);
  // One millimetre over one hectare is 10,000 litres, so 10 mm × 2.5 ha gives 250,000 litres a day
  // and 1,000,000 over four days.
  EXPECT_EQ(first.GetLitresPerDay(), 250000);
  EXPECT_EQ(first.GetTotLitres(), 1000000);
  EXPECT_EQ(first.GetTotDepth(), 40);
  // A negative depth is ignored and leaves 10 standing, whereas zero is accepted as a real depth.
  first.SetDepthPerDay(-1);
  EXPECT_EQ(first.GetDepthPerDay(), 10);
  first.SetDepthPerDay(0);
  EXPECT_EQ(first.GetDepthPerDay(), 0);
  // 200 days is refused outright, not cut to a limit, so the earlier 4 remains.
  first.SetDays(200);
  EXPECT_EQ(first.GetDays(), 4);
  // The end date is inclusive: a start plus 6 makes 7 days.
  first.SetDate2(first.GetDate1() + 6);
  EXPECT_EQ(first.GetDays(), 7);
  // The area stays on the block, and moving the strip up keeps it there.
  first.SetMapPos1(18);
  // The block is 20 ha wide. An area of 5 from position 18 would end at 23, so the strip moves to
  // 15; an end at 17 then leaves 2 ha.
  first.SetArea(5);
  EXPECT_EQ(first.GetMapPos1(), 15);
  first.SetMapPos2(17);
  EXPECT_EQ(first.GetArea(), 2);
  first.SetArea(25);
  EXPECT_EQ(first.GetArea(), 20);
  EXPECT_EQ(first.GetMapPos1(), 0);
  EXPECT_EQ(first.GetDatedCaption(), "[Sep 25]   Irrigation");
}

TEST_F(IrrigationTest, SumsAndTheVisibleView) {
  Add(Day(2025, 9, 1), 4, 2.5f, "September");  // 1,000,000 L
  Add(Day(2026, 2, 1), 2, 1, "February");  // 200,000 L, after the display range
  Add(Day(2025, 5, 1), 2, 1, "May");  // before the run, so visible
  // May adds 2 days × 1 ha × 10 mm, another 200,000 litres. The total takes in all three, while
  // the display amount below counts September alone, although May is visible.
  EXPECT_EQ(List().GetTotLitres(), 1400000);
  EXPECT_EQ(List().GetTotArea(), 4.5f);
  EXPECT_EQ(List().GetDisplayAmount(), 1000000);
  EXPECT_EQ(List().GetArea(202509, 0), 2.5f);
  EXPECT_EQ(List().GetVisibleCount(), 2);
  EXPECT_TRUE(List().GetAnyVisible());
  // The index runs over the visible irrigations only. February is skipped, so May, third in the
  // list, is number 1.
  EXPECT_EQ(List().GetVisibleIrrigation(1)->GetName(), "May");
  EXPECT_EQ(List().GetVisibleIrrigation(2), nullptr);
  EXPECT_EQ(List().GetVisibleIrrigation(-1), nullptr);
}

TEST_F(IrrigationTest, DropsTrimTheEndOfTheRun) {
  Add(Day(2025, 7, 30), 5, 1, "July");  // ends 3 August
  Add(Day(2026, 3, 25), 20, 1, "March");  // ends 13 April
  Add(Day(2026, 5, 1), 5, 1, "May");
  FCal->GetRun().SetCount(9);  // to March 2026
  // May goes because it starts after March, but the irrigation that runs into April is kept and
  // cut to end on the 31st.
  List().DropAfter(202603);
  ASSERT_EQ(List().GetCount(), 2);
  EXPECT_EQ(List().GetIrrigation(1)->GetDate2(), Day(2026, 3, 31));
  // July's irrigation ends before September and is removed whole.
  List().DropBefore(202509);
  ASSERT_EQ(List().GetCount(), 1);
  EXPECT_EQ(List().GetIrrigation(0)->GetName(), "March");
}

TEST_F(IrrigationTest, StoredFormsRoundTripAndReadsDropWhatLiesOutsideTheRun) {
  TIrrigation& kept = Add(Day(2025, 10, 2), 3, 4.5f, "Kept");
  kept.SetDepthPerDay(12.5f);
  kept.SetComment("Pivot \"north\"");
  kept.SetMapPos1(6);
  Add(Day(2025, 3, 1), 2, 1, "Before the run");  // ended under six months before: written, dropped on reading
  Add(Day(2026, 7, 1), 2, 1, "After the run");
  Add(Day(2024, 3, 1), 2, 1, "Long before");  // not written
  for (uint8_t form : {0, 1, 2}) {
    SCOPED_TRACE(static_cast<int>(form));
    // The copy hangs on the same block, so its reads are held against the same run.
    TIrrigationList copy(&FBlock);
    CopyThroughForm(List(), copy, form);
    ASSERT_EQ(copy.GetCount(), 1);
    const TIrrigation& read = *copy.GetIrrigation(0);
    EXPECT_EQ(read.GetName(), "Kept");
    EXPECT_EQ(read.GetDate1(), Day(2025, 10, 2));
    EXPECT_EQ(read.GetDays(), 3);
    EXPECT_EQ(read.GetArea(), 4.5f);
    EXPECT_EQ(read.GetDepthPerDay(), 12.5f);
    EXPECT_EQ(read.GetMapPos1(), 6);
    EXPECT_EQ(read.GetComment(), "Pivot \"north\"");
    // The stamp is not stored: every load makes a new one.
    EXPECT_NE(read.GetLifetimeID().GetGUID()->GetAsString(), kept.GetLifetimeID().GetGUID()->GetAsString());
  }
  TMemoryStream legacy;
  kept.WriteStream(legacy);
  // The order is name, start, days, depth, area, map position and comment. Depth comes before
  // area, and both are singles, so a swap would change only the values and not the length.
  const TMemoryStream want = TLegacyBytes()
                                 .Text("Kept")
                                 .Double(Day(2025, 10, 2))
                                 .Int(3)
                                 .Single(12.5f)
                                 .Single(4.5f)
                                 .Single(6)
                                 .Text("Pivot \"north\"")
                                 .Stream();
  EXPECT_EQ(legacy.Bytes(), want.Bytes());
  TMemoryStream tagged;
  List().WriteStream2(tagged);
  // The size is worked out apart from the write, so it has to leave out the same irrigation that
  // the write leaves out.
  EXPECT_EQ(tagged.Size(), static_cast<size_t>(List().GetSize()));
}

TEST_F(IrrigationTest, ExtendCopiesTheSameMonthAYearEarlier) {
  Add(Day(2025, 7, 14), 3, 2, "Summer").SetComment("Pivot");
  FCal->GetRun().SetCount(13);
  // The list is both source and target here. The thirteenth month is July 2026, which takes its
  // copy from July 2025 under a new unique name and without the comment.
  List().Extend(List(), 1);
  ASSERT_EQ(List().GetCount(), 2);
  const TIrrigation& copy = *List().GetIrrigation(1);
  EXPECT_EQ(copy.GetName(), "Summer 2");
  EXPECT_EQ(copy.GetDate1(), Day(2026, 7, 14));
  EXPECT_EQ(copy.GetDays(), 3);
  EXPECT_EQ(copy.GetArea(), 2);
  EXPECT_EQ(copy.GetComment(), "");
  List().MoveYear(-1);
  EXPECT_EQ(copy.GetDate1(), Day(2025, 7, 14));
}
