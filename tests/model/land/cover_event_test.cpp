/*
 * Checks how a cover event converts pasture height to mass and back, keeps and shows its source,
 * refuses dates out of range, is looked up by day in a list, and survives storage and undo. The
 * conversion uses a slope and intercept chosen by the event's date unless usable values are stored
 * on the event. Events with a null parent are enough for the arithmetic and texts; the fixture
 * adds a farm and calendar where the run's start matters.
 */
#include "model/land/cover_event.h"

#include <string>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/lifetime_id.h"
#include "model/land/cover_event_list.h"
#include "model/land/tovrel_dictionary.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/test_farm.h"

namespace {

int EventDay(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

// A plan's event list under a farm whose run starts with the default calendar of 15 March 2023.
class CoverEventTest : public ::testing::Test {
protected:
  CoverEventTest() { FFarm.Cal = &FCalendar; }

  // The calendar and the list are given the farm's address, so the farm is declared before them
  // and outlives them.
  TFakeClock FClock{45000.5};
  TTestFarm FFarm;
  TCalendar FCalendar{&FFarm};
  TCoverEventList FList{&FFarm};
};

}  // namespace

TEST(TovrelDictionary, TranslatesWholeTextsWithCaseAndPassesOthersThrough) {
  const TTovrelDictionary& dictionary = GetTovrelDictionary();
  ASSERT_EQ(dictionary.GetCount(), 2);
  EXPECT_EQ(dictionary.GetCodeByName("Farm IQ"), "IQ");
  EXPECT_EQ(dictionary.GetNameByCode("IQ"), "Farm IQ");
  EXPECT_EQ(dictionary.GetNameByCode("PC"), "Pasture Coach");
  // Matching is case-sensitive, and a text without an entry comes back unchanged.
  EXPECT_EQ(dictionary.GetCodeByName("farm iq"), "farm iq");
  EXPECT_EQ(dictionary.GetNameByCode(""), "");
  TTovrelDictionary own;
  own.Add("A", "One");
  // Two codes share this name; the lookup by name returns the one added first.
  own.Add("B", "One");
  EXPECT_EQ(own.GetCodeByName("One"), "A");
}

TEST(CoverEvent, ConvertsWithTheSeasonalCalibration) {
  const struct {
    const char* name;
    int day;
    float height, mass;  // mm, kg DM/ha
  } kCases[] = {
      {"winter, above 10 mm", EventDay(2023, 7, 15), 20, 984},
      {"winter, below 10 mm", EventDay(2023, 7, 15), 5, 413},
      {"30 November", EventDay(2023, 11, 30), 20, 738 + 20 * 21.8f},
      {"1 December", EventDay(2023, 12, 1), 20, 663 + 20 * 26.2f},
      {"autumn", EventDay(2024, 4, 2), 20, 565 + 20 * 24.3f},
      {"spring", EventDay(2023, 9, 1), 20, 813 + 20 * 17.3f},
  };
  // From 10 mm up, mass is intercept + slope x height: in winter 668 + 15.8 x 20 = 984. Below that
  // it runs straight from zero to the value at 10 mm: 668 + 158 = 826, and 826 x 5 / 10 = 413.
  // MassToHeight must pick the same segment to get the height back.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCoverEvent event(nullptr);
    event.SetDate(c.day);
    EXPECT_NEAR(event.HeightToMass(c.height), c.mass, 0.01);
    EXPECT_NEAR(event.MassToHeight(c.mass), c.height, 0.001);
  }
  TCoverEvent november(nullptr);
  november.SetDate(EventDay(2023, 11, 30));
  EXPECT_FLOAT_EQ(november.GetSlope(), 21.8f);
  EXPECT_EQ(november.GetIntercept(), 738);
  // Zero and negative inputs give 0, without the intercept, even on an event with no date set.
  TCoverEvent none(nullptr);
  EXPECT_EQ(none.HeightToMass(0), 0);
  EXPECT_EQ(none.HeightToMass(-3), 0);
  EXPECT_EQ(none.MassToHeight(0), 0);
}

TEST(CoverEvent, StoredCalibrationAndAFlatSlope) {
  TCoverEvent event(nullptr);
  event.SetDate(EventDay(2023, 7, 15));
  // Zero counts as a stored slope: the mass is the bare winter intercept, and the way back returns
  // 0 because it cannot divide by the slope.
  event.SetSlope(0);
  EXPECT_EQ(event.MassToHeight(1500), 0);
  EXPECT_EQ(event.HeightToMass(20), 668);
  event.SetSlope(30);
  event.SetIntercept(500);
  EXPECT_EQ(event.HeightToMass(20), 1100);
  // A negative value brings the default back.
  event.SetSlope(-5);
  // The getter falls back to the winter default while the raw -5 stays stored; the intercept is
  // judged separately.
  EXPECT_FLOAT_EQ(event.GetSlope(), 15.8f);
  EXPECT_EQ(event.GetStoredSlope(), -5);
  EXPECT_EQ(event.GetIntercept(), 500);
}

TEST(CoverEvent, SourceIsStoredAsItsCodeAndDisplayedWithTheMethod) {
  TCoverEvent event(nullptr);
  event.SetSource("Farm IQ");
  EXPECT_EQ(event.GetSource(), "Farm IQ");
  TMemoryStream json;
  event.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"source\": \"IQ\""), std::string::npos);
  const struct {
    const char* name;
    TCoverMethod2 method;
    const char* source;
    const char* display;
  } kCases[] = {
      {"C-Dax without a source", cmCDAX, "", "C-Dax pasture meter"},
      {"data feed without a source", cmDataLinker, "", "an external source"},
      {"source wins", cmCDAX, "Pasture Coach", "Pasture Coach"},
      {"unknown provider", cmVisual, "farm iq", "farm iq"},
      {"visual", cmVisual, "", ""},
  };
  // A source, known to the dictionary or not, outranks the method's wording. With neither, the
  // "From " prefix is dropped too.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCoverEvent e(nullptr);
    e.SetMethod(c.method);
    e.SetSource(c.source);
    EXPECT_EQ(e.GetDisplaySource(), c.display);
    EXPECT_EQ(e.GetFromDisplaySource(), std::string(c.display).empty() ? "" : std::string("From ") + c.display);
  }
}

TEST(CoverEvent, ADateOutsideSixteenBitsIsRefusedWithANotice) {
  TTestFarm farm;
  TCoverEventList list(&farm);
  TCoverEvent& event = *list.FindOrCreateOn(EventDay(2023, 7, 15));
  for (const int bad : {-1, 65536, 80000}) {
    SCOPED_TRACE(bad);
    event.SetDate(bad);
    EXPECT_EQ(event.GetDate(), EventDay(2023, 7, 15));
  }
  event.SetDate(65535);
  EXPECT_EQ(event.GetDate(), 65535);
}

TEST_F(CoverEventTest, ListLooksUpByDayAndKeepsDatesApart) {
  const int run = FCalendar.GetRun().GetStartDateInt();
  // With no events, the answer is the day before the run starts.
  EXPECT_EQ(FList.GetPreviousDate(run + 40), run - 1);
  TCoverEvent* a = FList.FindOrCreateOn(run + 10);
  TCoverEvent* b = FList.FindOrCreateOn(run + 30);
  EXPECT_EQ(FList.FindOrCreateOn(run + 10), a);
  EXPECT_EQ(FList.GetCount(), 2);
  EXPECT_EQ(FList.GetPreviousDate(run + 40), run + 30);
  // This lookup leaves out the day asked for; GetMostRecentDateBefore1 includes it.
  EXPECT_EQ(FList.GetPreviousDate(run + 30), run + 10);
  EXPECT_EQ(FList.GetMostRecentDateBefore1(run + 30), run + 30);
  EXPECT_EQ(FList.MostRecentDate(), run + 30);
  // b stands on the target day, so its pointer must not be used after the move below.
  b->SetSource("Farm IQ");
  // Moving onto a used day deletes the event there first.
  FList.ChangeDate(run + 10, run + 30);
  ASSERT_EQ(FList.GetCount(), 1);
  EXPECT_EQ(FList.GetEvent(0), a);
  EXPECT_EQ(a->GetDate(), run + 30);
  EXPECT_EQ(FList.GetByDate(run + 10), nullptr);
  // Of the events on run, run + 5 and run + 30, the clearing keeps the one on the run's first day.
  FList.FindOrCreateOn(run);
  FList.FindOrCreateOn(run + 5);
  FList.ClearExceptInitial();
  ASSERT_EQ(FList.GetCount(), 1);
  EXPECT_EQ(FList.GetEvent(0)->GetDate(), run);
  // 2025 has no 29 February, so the moved event lands on the 28th.
  FList.FindOrCreateOn(EventDay(2024, 2, 29));
  FList.MoveYear(1);
  EXPECT_TRUE(FList.GetAnyOn(EventDay(2025, 2, 28)));
}

TEST_F(CoverEventTest, StoredFormsKeepEveryValueAndLeaveAMissingStampEmpty) {
  TCoverEvent& event = *FList.FindOrCreateOn(EventDay(2023, 8, 2));
  event.SetMethod(cmPlateMeter);
  event.SetEventSource(2);
  event.SetSlope(22.5f);
  event.SetIntercept(640);
  event.SetSource("Farm IQ");
  event.SetActive(false);
  FList.FindOrCreateOn(EventDay(2023, 9, 1));
  // GetEmpty does not follow the count: it is true for these two events and false for the copies
  // read back.
  EXPECT_TRUE(FList.GetEmpty());
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TCoverEventList copy(&FFarm);
    CopyThroughForm(FList, copy, form);
    EXPECT_FALSE(copy.GetEmpty());
    ASSERT_EQ(copy.GetCount(), 2);
    const TCoverEvent& a = *copy.GetEvent(0);
    EXPECT_EQ(a.GetDate(), EventDay(2023, 8, 2));
    EXPECT_EQ(a.GetMethod(), cmPlateMeter);
    EXPECT_EQ(a.GetEventSource(), 2);
    EXPECT_EQ(a.GetStoredSlope(), 22.5f);
    EXPECT_EQ(a.GetStoredIntercept(), 640);
    EXPECT_EQ(a.GetSource(), "Farm IQ");
    EXPECT_FALSE(a.GetActive());
    EXPECT_EQ(a.GetLifetimeID().GetGUID()->GetAsString(), event.GetLifetimeID().GetGUID()->GetAsString());
    EXPECT_TRUE(copy.GetEvent(1)->GetActive());
  }
  // Active is written only when false; a stamp missing from the file stays empty.
  TMemoryStream json;
  FList.GetEvent(1)->WriteJSON(json, "", "", "", "");
  EXPECT_EQ(json.AsString().find("active"), std::string::npos);
  TMemoryStream bare(std::string("{\"date\": \"2023-08-02\"}"));
  TCoverEvent read(nullptr);
  // Starting from false proves that reading sets the switch when the key is missing.
  read.SetActive(false);
  read.ReadJSON(bare);
  EXPECT_TRUE(read.GetActive());
  EXPECT_EQ(read.GetLifetimeID().GetStatus(), idsUnassigned);
  TMemoryStream tagged;
  TUndoObject::WriteInt(tagged, 0);
  tagged.SetPosition(0);
  TCoverEvent fromTagged(nullptr);
  fromTagged.ReadStream2(tagged);
  EXPECT_EQ(fromTagged.GetLifetimeID().GetStatus(), idsUnassigned);
}

TEST(CoverEvent, UndoBringsTheActiveSwitchBack) {
  TFakeClock clock{45000.5};
  TCoverEvent event(nullptr);
  event.SaveSnapshot();
  clock.AdvanceDays(1.0 / 24);
  event.SetActive(false);
  event.SaveSnapshot();
  clock.AdvanceDays(1.0 / 24);
  event.SetActive(true);
  // The snapshots lie one hour apart, and 1.5 hours falls after the second, so the inactive state
  // returns. Undoing to the start time reaches the first, active one.
  event.Undo(45000.5 + 1.5 / 24);
  EXPECT_FALSE(event.GetActive());
  event.Undo(45000.5);
  EXPECT_TRUE(event.GetActive());
}
