/*
 * Checks fertiliser records and the list that holds them: the default name and date a new record
 * gets from its list and farm, the limit on its area, and its storage. The old binary layout is
 * compared byte for byte with a hand-built stream, then a whole list is copied through each stored
 * form. The fixture supplies a fixed clock, a farm and a calendar, from which the expected default
 * dates follow.
 */
#include "model/land/fertiliser.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/land/fertiliser_list.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/test_farm.h"

namespace {

// A block's fertiliser list under a farm whose display range starts 1 July 2023 (the default calendar of 15 March
// 2023).
class FertiliserTest : public ::testing::Test {
protected:
  // The calendar is constructed with the farm, so the farm can be pointed back at it only once
  // both exist.
  FertiliserTest() { FFarm.Cal = &FCalendar; }

  // Declared before the calendar so that the fixed time is in place when the calendar is
  // constructed.
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TCalendar FCalendar{&FFarm};
  TFertiliserList FList{&FFarm};

  // Each call adds another record to the list, which keeps it. The fractions used are exact in a
  // float, so the tests can compare with plain equality.
  TFertiliser& Filled() {
    auto& record = *static_cast<TFertiliser*>(FList.AddItem());
    record.SetArea(12.5f);
    record.SetCost(1830.25f);
    record.SetDate(EncodeDate(2023, 9, 14));
    // The quotes and the percent sign make the text forms prove that they escape and restore such
    // characters.
    record.SetProduct("Superphosphate 30% \"K\"");
    record.SetRate(250);
    return record;
  }
};

}  // namespace

TEST_F(FertiliserTest, NewRecordsAreNamedInTurnAndDatedAtTheDisplayStart) {
  auto* first = static_cast<TFertiliser*>(FList.AddItem());
  auto* second = static_cast<TFertiliser*>(FList.AddItem());
  EXPECT_EQ(first->GetName(), "Fertiliser");
  EXPECT_EQ(second->GetName(), "Fertiliser 2");
  EXPECT_EQ(FList.GetFertiliser(1), second);
  EXPECT_EQ(first->GetDate(), EncodeDate(2023, 7, 1));
  EXPECT_EQ(first->GetArea(), 0);
  EXPECT_EQ(first->GetProduct(), "");
  EXPECT_EQ(first->GetCode(), 'Q');
  // A new record takes the first free name. Renaming this one frees the plain "Fertiliser", which
  // the next record gets; with 2 and 3 then taken, the one after becomes "Fertiliser 4".
  first->SetName("Fertiliser 3");
  EXPECT_EQ(static_cast<TFertiliser*>(FList.AddItem())->GetName(), "Fertiliser");
  EXPECT_EQ(static_cast<TFertiliser*>(FList.AddItem())->GetName(), "Fertiliser 4");
  // Outside a farm there is no display range to date it by.
  EXPECT_EQ(TFertiliser(nullptr).GetDate(), 0);
}

TEST_F(FertiliserTest, ANegativeAreaIsStoredAsZero) {
  TFertiliser& record = Filled();
  // The earlier 12.5 is replaced by 0, not kept: a negative area is clamped, not rejected.
  record.SetArea(-3);
  EXPECT_EQ(record.GetArea(), 0);
  record.SetArea(4.5f);
  EXPECT_EQ(record.GetArea(), 4.5f);
}

TEST_F(FertiliserTest, LegacyRecordBeginsWithAWordThatIsSkipped) {
  // Builds the expected record in stored order. The order and width of the fields matter: the date
  // is a double, the other numbers are singles.
  const auto bytes = [](int32_t AWord) {
    return TLegacyBytes()
        .Int(AWord)
        .Text("Fertiliser")
        .Single(12.5f)
        .Single(1830.25f)
        .Double(EncodeDate(2023, 9, 14))
        .Text("Superphosphate 30% \"K\"")
        .Single(250)
        .Stream();
  };
  TMemoryStream stream;
  Filled().WriteStream(stream);
  // The writer puts 0 in the leading word.
  EXPECT_EQ(stream.AsString(), bytes(0).AsString());

  // Whatever the first word holds is passed over.
  TMemoryStream odd = bytes(77);
  // Without a farm the record starts with date 0, so the date checked below can only come from the
  // stream.
  TFertiliser copy(nullptr);
  copy.ReadStream(odd);
  // Nothing may be left over, or the next record in a stream would be read from the wrong place.
  EXPECT_EQ(odd.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "Fertiliser");
  EXPECT_EQ(copy.GetArea(), 12.5f);
  EXPECT_EQ(copy.GetCost(), 1830.25f);
  EXPECT_EQ(copy.GetDate(), EncodeDate(2023, 9, 14));
  EXPECT_EQ(copy.GetProduct(), "Superphosphate 30% \"K\"");
  EXPECT_EQ(copy.GetRate(), 250);
}

TEST_F(FertiliserTest, ListRoundTripsInEveryForm) {
  Filled();
  // The second record keeps its defaults, so each form also has to carry an empty product and zero
  // amounts.
  FList.AddItem();
  for (const auto& form : kFormSeeds) {
    SCOPED_TRACE(form.FFile);
    TFertiliserList copy(&FFarm);
    const size_t left = CopyThroughForm(FList, copy, form.FForm);
    // Form 2 is exempt from the check that the stream is used up, but its records are compared
    // like the others.
    if (form.FForm != 2) {
      EXPECT_EQ(left, 0u);
    }
    ASSERT_EQ(copy.GetCount(), 2);
    const TFertiliser& a = *copy.GetFertiliser(0);
    EXPECT_EQ(a.GetName(), "Fertiliser");
    EXPECT_EQ(a.GetArea(), 12.5f);
    EXPECT_EQ(a.GetCost(), 1830.25f);
    EXPECT_EQ(a.GetDate(), EncodeDate(2023, 9, 14));
    EXPECT_EQ(a.GetProduct(), "Superphosphate 30% \"K\"");
    EXPECT_EQ(a.GetRate(), 250);
    EXPECT_EQ(copy.GetFertiliser(1)->GetName(), "Fertiliser 2");
    EXPECT_EQ(copy.GetFertiliser(1)->GetDate(), EncodeDate(2023, 7, 1));
  }
}
