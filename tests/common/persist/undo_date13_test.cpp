/*
 * Checks a date field whose stored number is a date and time at UTC+13:00, counted in days, with
 * other time zones offered as views onto that one number. A view adds its offset when read and
 * takes it away when written, so a write through a view changes the stored value itself. The date
 * follows a fake clock and a fake machine zone without being handed either. Zone tests store a
 * value, read it through a view and often write it back; the rest cover display texts, XML, JSON,
 * undo and the binary stream.
 */
#include "common/persist/undo_date13.h"

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/text/date_time_format.h"
#include "support/fake_clock.h"
#include "support/fake_time_zone.h"
#include "support/test_tree.h"

namespace {

constexpr double kHour = 1.0 / 24;
// days: the zones' offsets are 32-bit floats of days, up to about 2 ms off the exact hours (see
// OffsetsAreThirtyTwoBitFloats), so the zone arithmetic is compared to 5 ms.
constexpr double kExact = 6e-8;

// Members are built from the top down, so clock and zone stand before the tree, and Root exists
// before it creates Date. Tests start on Friday 15 March 2024 at 10:30, +13:00 (780 minutes),
// where local and stored time agree.
struct UndoDate13 : ::testing::Test {
  TFakeClock Clock{EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0)};
  TFakeTimeZone Zone{"New Zealand Standard Time", 780};
  TTestObject Root{nullptr};
  TUndoDate13* Date = Root.Add<TUndoDate13>();
};

// Rounds to the nearest millisecond, with nn for minutes because mm is the month. An offset error
// of 0.1 ms vanishes here, while the 1.7 ms of the UTC view shows as .998.
std::string Text(double ADateTime) { return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", ADateTime); }

}  // namespace

// Each offset is held as a 32-bit float of days, as the cloud service's times expect: the UTC view is 13 hours and
// 1.7 ms earlier, and a UTC time written gives a stored time 1.7 ms later than the exact 13 hours.
TEST_F(UndoDate13, OffsetsAreThirtyTwoBitFloats) {
  const double stored = EncodeDate(2024, 7, 15) + EncodeTime(12, 0, 0);
  Date->SetValue(stored);
  const struct {
    const char* Name;
    const char* ZoneName;
    int Minutes;
    const TDateZone* View;
    // Days added to the stored value: the zone's minutes less 780, over 1440. For +5:30 that is
    // (330 - 780) / 1440 = -0.3125, which a float holds exactly; one hour is not exact and comes
    // out as -0.0416666679.
    double Offset;
  } kCases[] = {
      {"UTC", "New Zealand Standard Time", 780, &Date->UTC(), -0.5416666865348816},
      {"New Zealand standard time", "New Zealand Standard Time", 720, &Date->Local(), -0.0416666679084301},
      {"+5:30", "India Standard Time", 330, &Date->Simple(), -0.3125},
      {"+12:45", "Chatham Islands Standard Time", 765, &Date->Local(), -0.010416666977107525},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Zone.SetName(c.ZoneName);
    Zone.SetOffsetMinutes(c.Minutes);
    EXPECT_EQ(c.View->Offset(stored), c.Offset);
    EXPECT_EQ(c.View->GetValue(), stored + c.Offset);
  }
  Date->UTC().SetValue(EncodeDate(2024, 1, 10) + EncodeTime(9, 0, 0, 250));
  EXPECT_EQ(Date->GetXMLString(), "2024-01-10T22:00:00.252");
}

TEST_F(UndoDate13, UTCIsThirteenHoursEarlier) {
  const double stored = EncodeDate(2024, 1, 10) + EncodeTime(9, 0, 0);
  Date->SetValue(stored);
  EXPECT_NEAR(Date->UTC().GetValue(), stored - 13 * kHour, kExact);
  Date->UTC().SetValue(stored);
  EXPECT_NEAR(Date->GetValue(), stored + 13 * kHour, kExact);
  // Both names give the same view object, and reading it returns the stored number unshifted.
  EXPECT_EQ(&Date->UTC13(), &Date->Native());
  EXPECT_EQ(Date->Native().GetValue(), Date->GetValue());
}

// The float offset puts the UTC view 1.7 ms before the exact hour, and the minutes are not rounded up.
TEST_F(UndoDate13, UTCViewOfFiveInTheMorningIsJustBeforeFourInTheAfternoonOfTheDayBefore) {
  Date->SetValue(EncodeDate(2024, 1, 10) + EncodeTime(5, 0, 0));
  EXPECT_EQ(Date->UTC().TimeAsString(), "3:59 pm");
  EXPECT_EQ(Date->UTC().DateAsString(dsFormal), "09 Jan 24");
  EXPECT_EQ(Text(Date->UTC().GetValue()), "2024-01-09 15:59:59.998");
}

TEST_F(UndoDate13, LocalInNewZealandFollowsTheDaylightRuleByDate) {
  const struct {
    const char* name;
    int y, m, d;
    bool daylight;
  } kCases[] = {
      {"January", 2024, 1, 15, true},
      {"July", 2024, 7, 15, false},
      {"Saturday before the first Sunday of April", 2024, 4, 6, true},
      {"first Sunday of April", 2024, 4, 7, false},
      {"first day of April on a Sunday", 2029, 4, 1, false},
      {"Saturday before the last Sunday of September", 2024, 9, 28, false},
      {"last Sunday of September", 2024, 9, 29, true},
      {"last Sunday of September 2025", 2025, 9, 28, true},
      {"Saturday before it", 2025, 9, 27, false},
      {"October", 2024, 10, 1, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Noon on a changeover Sunday already falls under the new rule, so 7 April 2024 reads as
    // standard time, an hour behind the stored value, and 29 September 2024 as daylight time,
    // equal to it.
    const double stored = EncodeDate(c.y, c.m, c.d) + EncodeTime(12, 0, 0);
    Date->SetValue(stored);
    EXPECT_NEAR(Date->Local().GetValue(), c.daylight ? stored : stored - kHour, kExact);
    EXPECT_EQ(IsNewZealandDaylightDate(stored), c.daylight);
    // Writing applies the offset of the value written.
    Date->Local().SetValue(stored);
    EXPECT_NEAR(Date->GetValue(), c.daylight ? stored : stored + kHour, kExact);
  }
}

TEST_F(UndoDate13, SimpleUsesTheMachinesCurrentOffsetWhateverTheDate) {
  const double stored = EncodeDate(2024, 7, 15) + EncodeTime(12, 0, 0);
  const struct {
    int minutes;
    const char* want;
  } kCases[] = {
      {780, "2024-07-15 12:00:00.000"},  // +13:00
      {720, "2024-07-15 11:00:00.000"},  // +12:00: the January date makes no difference
      {330, "2024-07-15 04:30:00.000"},  // +5:30
      {765, "2024-07-15 11:45:00.000"},  // +12:45
      {-300, "2024-07-14 18:00:00.000"},  // -5:00
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.minutes);
    // The offset is looked up at each use, so changing the zone takes effect on a live object. For
    // -5:00 the shift is -300 - 780 = -1080 minutes, 18 hours back, which crosses into 14 July.
    Zone.SetOffsetMinutes(c.minutes);
    Date->SetValue(stored);
    EXPECT_EQ(Text(Date->Simple().GetValue()), c.want);
    Date->Simple().SetValue(Date->Simple().GetValue());
    EXPECT_NEAR(Date->GetValue(), stored, kExact);
  }
}

// The New Zealand daylight rule needs that zone's name. Under this other name Local falls back on
// the machine's offset: 330 - 780 = -450 minutes, so 12:00 reads as 04:30.
TEST_F(UndoDate13, LocalOutsideNewZealandIsSimple) {
  Zone.SetName("India Standard Time");
  Zone.SetOffsetMinutes(330);
  Date->SetValue(EncodeDate(2024, 1, 15) + EncodeTime(12, 0, 0));
  EXPECT_EQ(Text(Date->Local().GetValue()), "2024-01-15 04:30:00.000");
}

// Zero means no date. The shifted views must give empty texts too, though zero less 13 hours would
// otherwise print as a time on the day before.
TEST_F(UndoDate13, ZeroGivesEmptyTexts) {
  for (const TDateZone* zone : {&Date->Native(), &Date->UTC(), &Date->Simple(), &Date->Local()}) {
    for (const TDateStringFormat format : {dsFormal, dsFriendly, dsFriendlyUpperCase}) {
      EXPECT_EQ(zone->DateAsString(format), "");
      EXPECT_EQ(zone->DateTimeAsString(format), "");
    }
    EXPECT_EQ(zone->TimeAsString(), "");
  }
  EXPECT_TRUE(Date->GetIsZero());
}

TEST_F(UndoDate13, FriendlyDatesFollowTheClock) {
  Date->SetToNow();
  EXPECT_NEAR(Date->Local().GetValue(), Clock.Now(), kExact);
  EXPECT_EQ(Date->Local().DateAsString(dsFriendlyUpperCase), "Today");
  EXPECT_EQ(Date->Local().DateAsString(dsFriendly), "today");
  Clock.AdvanceDays(1);
  EXPECT_EQ(Date->Local().DateAsString(dsFriendlyUpperCase), "Yesterday");
  Clock.AdvanceDays(-2);
  EXPECT_EQ(Date->Local().DateAsString(dsFriendly), "tomorrow");
  // After the three moves the clock stands at 17 March, two days past the date, where no friendly
  // word applies and the weekday form takes over.
  Clock.AdvanceDays(3);
  EXPECT_EQ(Date->Local().DateAsString(dsFriendlyUpperCase), "Fri 15 Mar 2024");
  EXPECT_EQ(Date->Local().DateTimeAsString(dsFriendly), "Fri 15 Mar 2024 10:30 am");
}

TEST_F(UndoDate13, SetToNowAwayFromNewZealandReadsBackTheLocalTime) {
  Zone.SetName("India Standard Time");
  Zone.SetOffsetMinutes(330);
  Date->SetToNow();
  EXPECT_EQ(Text(Date->Local().GetValue()), "2024-03-15 10:30:00.000");
  // 10:30 at +5:30 is 05:00 UTC, which is stored as 18:00 at +13:00.
  EXPECT_EQ(Text(Date->GetValue()), "2024-03-15 18:00:00.000");
}

TEST_F(UndoDate13, FormalTexts) {
  Date->SetValue(EncodeDate(2024, 1, 5) + EncodeTime(16, 3, 0));
  EXPECT_EQ(Date->Native().DateAsString(dsFormal), "05 Jan 24");
  EXPECT_EQ(Date->Native().TimeAsString(), "4:03 pm");
  EXPECT_EQ(Date->Native().DateTimeAsString(dsFormal), "05 Jan 24 4:03 pm");
}

TEST_F(UndoDate13, ConvertFromLocalTakesTheStoredValueAsLocalTime) {
  const double winter = EncodeDate(2024, 7, 15) + EncodeTime(12, 0, 0);
  Date->SetValue(winter);
  // Noon was stored as if at +13:00; converting reads it as July local time, +12:00, and stores
  // 13:00, so the local view shows noon again.
  Date->ConvertFromLocal();
  EXPECT_NEAR(Date->GetValue(), winter + kHour, kExact);
  EXPECT_NEAR(Date->Local().GetValue(), winter, kExact);
}

// The offset in the text is accepted and dropped: Z, +13:00 and -05:00 all leave the written hour
// as it is. A missing fraction gives .000 and a missing time gives midnight.
TEST_F(UndoDate13, XMLStringKeepsTheWrittenDateAndTime) {
  const struct {
    const char* text;
    const char* want;
  } kCases[] = {
      {"2024-01-05T10:20:30.125+13:00", "2024-01-05T10:20:30.125"},
      {"2024-01-05T10:20:30+13:00", "2024-01-05T10:20:30.000"},
      {"2024-01-05T10:20:30Z", "2024-01-05T10:20:30.000"},
      {"2024-01-05T10:20:30.5-05:00", "2024-01-05T10:20:30.500"},
      {"2024-01-05", "2024-01-05T00:00:00.000"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Date->SetXMLString(c.text);
    EXPECT_EQ(Date->GetXMLString(), c.want);
  }
  EXPECT_EQ(Date->TaggedXMLString("created"), "<created>2024-01-05T00:00:00.000</created>");
}

TEST_F(UndoDate13, XMLStringOfYearOneOrEmptyStoresZero) {
  for (const char* text : {"0001-01-01T00:00:00", "0001-01-01T00:00:00+13:00", ""}) {
    SCOPED_TRACE(text);
    Date->SetValue(45000);
    Date->SetXMLString(text);
    EXPECT_EQ(Date->GetValue(), 0);
  }
}

// The texts fail in different ways: no date at all, month 13, and a time without seconds. Nothing
// may be stored until the whole text has been accepted, or the old value would be lost.
TEST_F(UndoDate13, InvalidXMLStringRaisesAndLeavesTheValue) {
  Date->SetValue(45000.25);
  for (const char* text : {"yesterday", "2024-13-01T00:00:00", "2024-01-05T10:20+13:00"}) {
    SCOPED_TRACE(text);
    try {
      Date->SetXMLString(text);
      ADD_FAILURE() << "accepted";
    } catch (const TConvertError& e) {
      EXPECT_STREQ(e.what(), "The text is not an XML date and time (yyyy-mm-ddThh:mm:ss).");
    }
    EXPECT_EQ(Date->GetValue(), 45000.25);
  }
}

TEST_F(UndoDate13, ZoneWritesAreUndoable) {
  Date->SetValue(45000.5);
  const double before = Clock.Now();
  Root.SaveSnapshot();
  Date->SetXMLString("2024-01-05T10:20:30+13:00");
  Date->UTC().SetValue(45100);
  // The clock has not moved, so this is the snapshot's own time; undoing to it brings back the
  // value held at the snapshot, past both writes.
  Root.Undo(before);
  EXPECT_EQ(Date->GetValue(), 45000.5);
  Date->SetToZero();
  EXPECT_TRUE(Date->IsZero());
}

TEST_F(UndoDate13, IsADateForStreamsAndClasses) {
  EXPECT_TRUE(TUndoDate13::ClassInfo().InheritsFrom(TUndoDate::ClassInfo()));
  EXPECT_EQ(TUndoDate13::ClassInfo().New(&Root)->GetClass().Name, std::string("TUndoDate13"));
  Date->SetValue(45000.75);
  TMemoryStream stream;
  Date->WriteStream(stream);
  EXPECT_EQ(stream.Size(), 8u);
  TUndoDate13 copy(nullptr);
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(copy.GetValue(), 45000.75);
  // Day 45000 is 15 March 2023; the .75, which is 18:00, is missing because this form carries the
  // date only.
  EXPECT_EQ(Date->XMLContent(), "2023-03-15");
}

// Unlike a plain date, JSON keeps the time of day, so a date-time written to JSON reads back the same.
TEST_F(UndoDate13, JSONCarriesTheTimeOfDay) {
  const double stored = EncodeDate(2024, 1, 5) + EncodeTime(16, 3, 0, 125);
  Date->SetValue(stored);
  TMemoryStream json;
  Root.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"2024-01-05T16:03:00.125\""), std::string::npos) << json.AsString();
  Date->SetValue(1);
  json.SetPosition(0);
  Root.ReadJSON(json);
  EXPECT_NEAR(Date->GetValue(), stored, kExact);

  // A field added without a name is called field0 in JSON. A date alone reads as midnight, null as
  // zero, and an offset is dropped as in the XML form.
  const struct {
    const char* text;
    double want;
  } kCases[] = {{"{\"field0\": \"2024-01-05\"}", EncodeDate(2024, 1, 5)},
                {"{\"field0\": null}", 0},
                {"{\"field0\": \"2024-01-05T10:20:30+13:00\"}", EncodeDate(2024, 1, 5) + EncodeTime(10, 20, 30)}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Date->SetValue(45000.25);
    TMemoryStream s{std::string(c.text)};
    Root.ReadJSON(s);
    EXPECT_NEAR(Date->GetValue(), c.want, kExact);
  }
  Date->SetToZero();
  EXPECT_EQ(Date->JSONContent(), "null");
  Date->SetValue(45000.25);
  TMemoryStream bad{std::string("{\"field0\": \"5 Jan\"}")};
  EXPECT_THROW(Root.ReadJSON(bad), TConvertError);
  EXPECT_EQ(Date->GetValue(), 45000.25);
}
