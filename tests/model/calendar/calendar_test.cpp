/*
 * Checks a calendar that holds a run range, a display range and one current month, with months
 * coded as year times 100 plus month. The fixture's run covers July 2022 to June 2024 and its
 * display covers the second of those years, under a fake clock. A current month counts only while
 * monitoring is on and long term is off, so many tests call Monitor first. The stream tests write
 * the calendar in legacy, tagged, JSON and XML form and read the first three back. Several copies
 * build a month list before reading, which shows that a read also renews lists already in use.
 */
#include "model/calendar/calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/day_number.h"
#include "common/palette.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

// Gives the four bytes of a value, lowest first: 202308 is hex 31644 and becomes 44 16 03 00. The
// cast to unsigned keeps the shifts well defined for negative values.
std::string Le32(int32_t AValue) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(AValue) >> (8 * i)) & 0xFF);
  return s;
}

class CalendarTest : public ::testing::Test {
protected:
  // Both ranges end in June 2024: 24 months from 202207 and 12 months from 202307. The expected
  // values in the tests depend on these four numbers.
  CalendarTest() {
    Run().SetStart1Code(202207);
    Run().SetCount(24);
    Display().SetStart1Code(202307);
    Display().SetCount(12);
  }

  TMonthRange& Run() { return FCal.GetRun(); }
  TMonthRange& Display() { return FCal.GetDisplay(); }
  // Without the monitoring flag the current month reads as 0 whatever code is stored. Long term is
  // left as it is.
  void Monitor(int ACurrent) {
    FCal.SetMonitoring(true);
    FCal.SetCurrent1Code(ACurrent);
  }

  // Declared before FCal, so it exists before the calendar is built and is destroyed after it. The
  // added half day makes the time noon.
  TFakeClock FClock{EncodeDate(2024, 3, 15) + 0.5};
  TCalendar FCal{nullptr};
};

}  // namespace

TEST_F(CalendarTest, NewCalendar) {
  // A separate calendar is needed here because the fixture's constructor has already changed the
  // ranges of FCal.
  TCalendar cal(nullptr);
  EXPECT_EQ(cal.GetRun().GetStart1Code(), 202407);
  EXPECT_EQ(cal.GetRun().GetCount(), 12);
  EXPECT_EQ(cal.GetDisplay().GetStart1Code(), 202407);
  EXPECT_EQ(cal.GetDisplay().GetCount(), 12);
  EXPECT_EQ(cal.GetCurrent1Code(), 0);
  EXPECT_EQ(cal.GetOffsetYears(), 0);
  EXPECT_FALSE(cal.GetMonitoring());
  EXPECT_FALSE(cal.GetLongTerm());
  EXPECT_TRUE(cal.GetCurrentIsNull());
  EXPECT_EQ(cal.GetRun().GetParent(), &cal);
  EXPECT_EQ(cal.GetDisplay().GetMonths().GetFirst()->GetCal(), &cal);
}

TEST_F(CalendarTest, StandardiseAndDefaults) {
  // Cuts the run from 24 months to 12 and moves the display from 202307 back to the run's start,
  // 202207.
  FCal.Standardise();
  EXPECT_EQ(Run().GetCount(), 12);
  EXPECT_EQ(Display().GetCount(), 12);
  EXPECT_EQ(Display().GetStart1Code(), 202207);
  Monitor(202208);
  FCal.SetToDefault();
  EXPECT_EQ(Run().GetStart1Code(), 202407);
  EXPECT_EQ(Display().GetStart1Code(), 202407);
  EXPECT_EQ(FCal.GetCurrent1Code(), 0);
}

TEST_F(CalendarTest, NoCurrentMonthWithoutMonitoringOrWhenLongTerm) {
  const struct {
    const char* name;
    bool monitoring, longTerm;
  } kCases[] = {{"not monitored", false, false}, {"long term", true, true}, {"both", false, true}};
  // August 2023 lies inside the run, so the empty results below come from the two flags alone.
  FCal.SetCurrent1Code(202308);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FCal.SetMonitoring(c.monitoring);
    FCal.SetLongTerm(c.longTerm);
    EXPECT_TRUE(FCal.GetCurrentIsNull());
    EXPECT_EQ(FCal.GetCurrent1Code(), 0);
    const TMonthList& months = Run().GetMonths();
    for (int i = 0; i < months.GetCount(); ++i) {
      const TMonth& m = *months.GetMonth(i);
      // With no current month a month has no era, yet it still counts as future. It is not dashed,
      // unlike a future month measured against a real current month.
      EXPECT_EQ(m.GetEra(), meNone);
      EXPECT_TRUE(m.GetIsFuture());
      EXPECT_FALSE(m.GetIsPast());
      EXPECT_FALSE(m.GetIsCurrent());
      EXPECT_FALSE(m.GetDashed());
      EXPECT_EQ(m.GetColor(), 0);
    }
    EXPECT_EQ(FCal.GetEraByCode(202308), meNone);
    // The text getters raise an error instead of returning an empty text, so callers must check
    // GetCurrentIsNull first.
    EXPECT_THROW(FCal.GetCurrentMonthAsString0(), std::logic_error);
    EXPECT_THROW(FCal.GetCurrentMonthAsString2(), std::logic_error);
  }
  FCal.SetMonitoring(true);
  FCal.SetLongTerm(false);
  EXPECT_EQ(FCal.GetCurrent1Code(), 202308);  // the stored month was kept all along
}

TEST_F(CalendarTest, CurrentMonthAsStringNeedsACurrentMonth) {
  // Code 0 means no current month even while monitoring is on. The try block is there to check the
  // exact message as well as the error type.
  Monitor(0);
  try {
    FCal.GetCurrentMonthAsString0();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "The calendar has no current month.");
  }
  FCal.SetCurrent1Code(202308);
  EXPECT_EQ(FCal.GetCurrentMonthAsString0(), "August 23");
  EXPECT_EQ(FCal.GetCurrentMonthAsString2(), "August 2023");
}

TEST_F(CalendarTest, ErasAgainstTheCurrentMonth) {
  Monitor(202308);
  // The cases take the first and last months of the run and the three months around the current
  // one, where the era changes.
  const struct {
    int code;
    TMonthEra era;
    bool past, current, future;
  } kCases[] = {{202207, mePast, true, false, false},
                {202307, mePast, true, false, false},
                {202308, mePresent, false, true, false},
                {202309, meFuture, false, false, true},
                {202406, meFuture, false, false, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    const TMonth& m = *Run().GetMonthByCode(c.code);
    EXPECT_EQ(m.GetCurrentMonthCode(), 202308);
    EXPECT_EQ(m.GetEra(), c.era);
    EXPECT_EQ(FCal.GetEraByCode(c.code), c.era);
    EXPECT_EQ(m.GetIsPast(), c.past);
    EXPECT_EQ(m.GetIsCurrent(), c.current);
    EXPECT_EQ(m.GetIsFuture(), c.future);
    // Only future months are dashed and have colour 0. The current month shares the colour of the
    // past ones.
    EXPECT_EQ(m.GetDashed(), c.future);
    EXPECT_EQ(m.GetColor(), c.future ? 0 : 0xFF4040);
  }
}

TEST_F(CalendarTest, ActualMonthsTakeThePaletteColour) {
  Monitor(202308);
  SetActualDataColor(0x0000FF);
  EXPECT_EQ(Run().GetMonthByCode(202301)->GetColor(), 0x0000FF);
  // The colour is set through a free function and not on the calendar, so it would outlast this
  // test. Putting the default back keeps other tests' colour checks valid.
  SetActualDataColor(kDefaultActualDataColor);
  EXPECT_EQ(Run().GetMonthByCode(202301)->GetColor(), kDefaultActualDataColor);
}

TEST_F(CalendarTest, UpdateCurrentMonthOnlyWithinTheRun) {
  Monitor(202308);
  // The run ends at 202406 and starts at 202207, so 202501 and then 202206 are ignored and the old
  // month stays.
  FCal.UpdateCurrentMonth(202501);
  EXPECT_EQ(FCal.GetCurrent1Code(), 202308);
  FCal.UpdateCurrentMonth(202206);
  EXPECT_EQ(FCal.GetCurrent1Code(), 202308);
  // The last month of the run still counts as inside. Code 0 is accepted too, although it is no
  // month of the run, and clears the current month.
  FCal.UpdateCurrentMonth(202406);
  EXPECT_EQ(FCal.GetCurrent1Code(), 202406);
  FCal.UpdateCurrentMonth(0);
  EXPECT_EQ(FCal.GetCurrent1Code(), 0);
}

TEST_F(CalendarTest, EnsureValidCurrentMonthMovesAnOutsideCodeToTheRunStart) {
  Monitor(202308);
  FCal.EnsureValidCurrentMonth();
  EXPECT_EQ(FCal.GetCurrent1Code(), 202308);
  FCal.SetCurrent1Code(202501);
  FCal.EnsureValidCurrentMonth();
  EXPECT_EQ(FCal.GetCurrent1Code(), 202207);
  // Here 0 is treated as outside the run and replaced by its first month, whereas
  // UpdateCurrentMonth lets 0 through.
  FCal.SetCurrent1Code(0);
  FCal.EnsureValidCurrentMonth();
  EXPECT_EQ(FCal.GetCurrent1Code(), 202207);
  // Without monitoring the current month reads 0, which is outside the run: the stored code moves all the same.
  FCal.SetMonitoring(false);
  FCal.SetCurrent1Code(202310);
  FCal.EnsureValidCurrentMonth();
  FCal.SetMonitoring(true);
  EXPECT_EQ(FCal.GetCurrent1Code(), 202207);
}

TEST_F(CalendarTest, MovingTheDisplayWithinTheRun) {
  // The display already ends with the run in June 2024, so there is room only backwards.
  EXPECT_FALSE(FCal.GetCanMoveFwd());
  EXPECT_TRUE(FCal.GetCanMoveBack());
  // The display now covers January to December 2023, with six months of the run free on either
  // side.
  Display().Move(-6);
  EXPECT_TRUE(FCal.GetCanMoveFwd());
  EXPECT_TRUE(FCal.GetCanMoveBack());
  // Returns to 202307, then goes back a full year to 202207, where the display touches the start
  // of the run.
  Display().Move(6);
  Display().Move(-12);
  EXPECT_TRUE(FCal.GetCanMoveFwd());
  EXPECT_FALSE(FCal.GetCanMoveBack());
  Display().Move(12);
  EXPECT_FALSE(FCal.GetCanMoveFwd());
  EXPECT_TRUE(FCal.GetCanMoveBack());
}

TEST_F(CalendarTest, YearsOfTheRun) {
  // The first year runs from 1 July 2022 to 30 June 2023 and the second from 1 July 2023 to 30
  // June 2024. Both end days are included, and dates outside the run belong to neither.
  EXPECT_TRUE(FCal.InFirstYear(EncodeDate(2022, 7, 1)));
  EXPECT_TRUE(FCal.InFirstYear(EncodeDate(2023, 6, 30)));
  EXPECT_FALSE(FCal.InFirstYear(EncodeDate(2023, 7, 1)));
  EXPECT_FALSE(FCal.InFirstYear(EncodeDate(2022, 6, 30)));
  EXPECT_FALSE(FCal.InSecondYear(EncodeDate(2023, 6, 30)));
  EXPECT_TRUE(FCal.InSecondYear(EncodeDate(2023, 7, 1)));
  EXPECT_TRUE(FCal.InSecondYear(EncodeDate(2024, 6, 30)));
  EXPECT_FALSE(FCal.InSecondYear(EncodeDate(2024, 7, 1)));
  // With 3 as the second argument, the part is the last three months of the run, April to June
  // 2024, so 31 March falls just before it.
  EXPECT_TRUE(FCal.InExtendedPart(EncodeDate(2024, 4, 1), 3));
  EXPECT_FALSE(FCal.InExtendedPart(EncodeDate(2024, 3, 31), 3));
  // The difference is signed, second code minus first: November 2023 to February 2024 is 3 months
  // across the year end.
  EXPECT_EQ(FCal.MonthsBetweenCodes(202311, 202402), 3);
  EXPECT_EQ(FCal.MonthsBetweenCodes(202402, 202311), -3);
}

// The result is the multiple of 12 months that brings a date into the run's last twelve months,
// July 2023 to June 2024. March 2022 needs 24 to reach March 2024, January 2030 needs -72 to reach
// January 2024, and a date already there gives 0.
TEST_F(CalendarTest, ExtendMonthsShiftsByWholeYearsIntoTheRunsLaterPart) {
  const struct {
    double date;
    int want;
  } kCases[] = {
      {EncodeDate(2022, 3, 15), 24},   {EncodeDate(2024, 8, 15), -12}, {EncodeDate(2023, 6, 30), 12},
      {EncodeDate(2023, 7, 1), 0},     {EncodeDate(2024, 6, 30), 0},   {EncodeDate(2020, 2, 29), 48},
      {EncodeDate(2030, 1, 10), -72},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(FCal.ExtendMonths(c.date), c.want);
  }
}

TEST_F(CalendarTest, RunTooShortForItsYearsRaises) {
  // Six months do not fill even one year, so the year-based methods raise an error. That holds for
  // InExtendedPart too, although the part asked for is as long as the run.
  Run().SetCount(6);
  EXPECT_THROW(FCal.ExtendMonths(EncodeDate(2022, 8, 1)), std::logic_error);
  EXPECT_THROW(FCal.InFirstYear(EncodeDate(2022, 8, 1)), std::logic_error);
  EXPECT_THROW(FCal.InExtendedPart(EncodeDate(2022, 8, 1), 6), std::logic_error);
}

TEST_F(CalendarTest, EnsureValidStartYearFromTheClock) {
  const struct {
    // The start code 7 set below is July with year 0, and the year is filled in from the clock. In
    // August 2024 the result is July 2024, while in March and in July itself it is July 2025.
    int month, want;
  } kCases[] = {{3, 202507}, {8, 202407}, {7, 202507}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.month);
    FClock.Set(EncodeDate(2024, c.month, 1));
    // Set again in each round, because the previous round left a code with a valid year in both
    // ranges.
    Run().SetStart1Code(7);
    Display().SetStart1Code(7);
    FCal.EnsureValidStartYear();
    EXPECT_EQ(Run().GetStart1Code(), c.want);
    EXPECT_EQ(Display().GetStart1Code(), c.want);
  }
}

TEST_F(CalendarTest, ChildrenAndNames) {
  ASSERT_EQ(FCal.GetChildCount(), 3);
  EXPECT_EQ(FCal.GetChildName(0), "CurrentMonth");
  EXPECT_EQ(FCal.GetChildName(1), "Display");
  EXPECT_EQ(FCal.GetChildName(2), "Run");
  EXPECT_EQ(FCal.GetChild(1), &Display());
  EXPECT_EQ(FCal.GetChild(2), &Run());
  // An index past the last child gives null, not an error.
  EXPECT_EQ(FCal.GetChild(3), nullptr);
  EXPECT_EQ(FCal.GetChildByID(2), &Run());
  ASSERT_EQ(Run().GetChildCount(), 2);
  EXPECT_EQ(Run().GetChildName(0), "Count");
  EXPECT_EQ(Run().GetChildName(1), "StartMonth");
  EXPECT_EQ(Run().GetChild(2), nullptr);
  // The lookup by name ignores case: "startMonth" finds the child called "StartMonth".
  EXPECT_EQ(Run().GetChildByName("startMonth"), Run().GetChild(1));
}

TEST_F(CalendarTest, LegacyFormIsTwentyBytes) {
  Monitor(202308);
  TMemoryStream s;
  FCal.WriteStream(s);
  // Five 32-bit values with no tags between them: current month, display count and start, run
  // count and start. Only their order tells a reader which is which.
  EXPECT_EQ(s.AsString(), Le32(202308) + Le32(12) + Le32(202307) + Le32(24) + Le32(202207));

  TCalendar copy(nullptr);
  // The monitoring flag is not among the five values, so the copy has to switch it on itself or
  // its current month would read as 0.
  copy.SetMonitoring(true);
  (void)copy.GetRun().GetMonths();
  s.SetPosition(0);
  copy.ReadStream(s);
  // The read must take exactly what was written, or whatever follows in a larger stream would be
  // read from the wrong place.
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(copy.GetCurrent1Code(), 202308);
  EXPECT_EQ(copy.GetDisplay().GetMonths().GetFirst()->GetCode(), 202307);
  EXPECT_EQ(copy.GetRun().GetMonths().GetCount(), 24);
  EXPECT_EQ(copy.GetRun().GetMonths().GetFirst()->GetCode(), 202207);
}

TEST_F(CalendarTest, TaggedFormByChildIds) {
  Monitor(202308);
  TMemoryStream s;
  FCal.WriteStream2(s);
  // The lengths are passed because these literals contain zero bytes, and a string built without a
  // length would end at the first one.
  EXPECT_EQ(s.AsString(), std::string("\x03\x04\x00", 3) + Le32(202308) +                                    //
                              std::string("\x0D\x01\x02\x04\x00", 5) + Le32(12) + std::string("\x04\x01") +  //
                              Le32(202307) +                                                                 //
                              std::string("\x0D\x02\x02\x04\x00", 5) + Le32(24) + std::string("\x04\x01") +  //
                              Le32(202207));
  // GetSize must agree with the number of bytes WriteStream2 really writes.
  EXPECT_EQ(static_cast<size_t>(FCal.GetSize()), s.Size());

  TCalendar copy(nullptr);
  copy.SetMonitoring(true);
  (void)copy.GetDisplay().GetMonths();
  s.SetPosition(0);
  copy.ReadStream2(s);
  EXPECT_EQ(copy.GetCurrent1Code(), 202308);
  EXPECT_EQ(copy.GetDisplay().GetMonths().GetFirst()->GetCode(), 202307);
  EXPECT_EQ(copy.GetRun().GetMonths().GetCount(), 24);
  EXPECT_EQ(copy.GetRun().GetMonths().GetLast()->GetCode(), 202406);
}

TEST_F(CalendarTest, JsonFormAndRoundTrip) {
  Monitor(202308);
  TMemoryStream s;
  FCal.WriteJSON(s, "", "", "", "");
  // The member names are the child names with a small first letter, in child order. Line ends are
  // CR LF, also after the last brace.
  EXPECT_EQ(s.AsString(),
            "{\r\n"
            "  \"currentMonth\": 202308,\r\n"
            "  \"display\": {\r\n"
            "    \"count\": 12,\r\n"
            "    \"startMonth\": 202307\r\n"
            "  },\r\n"
            "  \"run\": {\r\n"
            "    \"count\": 24,\r\n"
            "    \"startMonth\": 202207\r\n"
            "  }\r\n"
            "}\r\n");

  TCalendar copy(nullptr);
  copy.SetMonitoring(true);
  (void)copy.GetRun().GetMonths();
  s.SetPosition(0);
  copy.ReadJSON(s);
  EXPECT_EQ(copy.GetCurrent1Code(), 202308);
  EXPECT_EQ(copy.GetDisplay().GetMonths().GetFirst()->GetCode(), 202307);
  EXPECT_EQ(copy.GetDisplay().GetMonths().GetCount(), 12);
  EXPECT_EQ(copy.GetRun().GetMonths().GetCount(), 24);
  EXPECT_EQ(copy.GetRun().GetMonths().GetFirst()->GetCode(), 202207);
}

TEST_F(CalendarTest, AssignCopiesRangesAndCurrentMonth) {
  Monitor(202308);
  TCalendar copy(nullptr);
  // Set beforehand, so that the current month check below does not rest on Assign copying this
  // flag.
  copy.SetMonitoring(true);
  copy.Assign(FCal);
  EXPECT_EQ(copy.GetCurrent1Code(), 202308);
  EXPECT_EQ(copy.GetRun().GetMonths().GetCount(), 24);
  EXPECT_EQ(copy.GetDisplay().GetStart1Code(), 202307);
}

TEST_F(CalendarTest, XmlExport) {
  Monitor(202308);
  TMemoryStream s;
  // The element name and the header line come from the caller. The children appear under the same
  // names and in the same order as in JSON.
  FCal.WriteXML(s, "Calendar", "", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(s.AsString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Calendar>\r\n"
            "  <currentMonth>202308</currentMonth>\r\n"
            "  <display>\r\n"
            "    <count>12</count>\r\n"
            "    <startMonth>202307</startMonth>\r\n"
            "  </display>\r\n"
            "  <run>\r\n"
            "    <count>24</count>\r\n"
            "    <startMonth>202207</startMonth>\r\n"
            "  </run>\r\n"
            "</Calendar>\r\n");
}

TEST_F(CalendarTest, UndoGivesTheOldMonths) {
  int runChanges = 0;
  Run().SetOnChange([&](TMonthRange*) { ++runChanges; });
  FCal.SaveSnapshot();
  // The fake clock does not move during the test, so this is also the time at which the snapshot
  // was saved.
  const double before = FClock.Now();
  Run().SetStart1Code(202301);
  Run().SetCount(3);
  // Reading the months here builds the list for the changed range, so the checks after the undo
  // prove that it was renewed and not merely left alone.
  EXPECT_EQ(Run().GetMonths().GetFirst()->GetCode(), 202301);
  EXPECT_EQ(Run().GetMonths().GetCount(), 3);
  // Cleared so that only notices raised by the undo itself are counted.
  runChanges = 0;

  FCal.Undo(before);
  EXPECT_GE(runChanges, 1);
  EXPECT_EQ(Run().GetStart1Code(), 202207);
  EXPECT_EQ(Run().GetCount(), 24);
  EXPECT_EQ(Run().GetMonths().GetCount(), 24);
  EXPECT_EQ(Run().GetMonths().GetFirst()->GetCode(), 202207);
  EXPECT_EQ(Run().GetMonths().GetLast()->GetCode(), 202406);
}

TEST_F(CalendarTest, ChangesClimbToTheOwner) {
  TTestObject owner(nullptr);
  TCalendar cal(&owner);
  // Cleared after construction, so that only the two changes below count. One starts in a range
  // and reaches the owner through the calendar, the other starts in the calendar itself.
  owner.Notices = 0;
  cal.GetRun().SetCount(18);
  cal.SetCurrent1Code(202501);
  EXPECT_EQ(owner.Notices, 2);
}

TEST_F(CalendarTest, ExpandedFlagsAreNotStoredAndThoseBeforeTheRunGoOnWriting) {
  Monitor(202308);
  TMemoryStream plain;
  FCal.WriteStream2(plain);

  // June 2022 is the month just before the run, while the other two lie inside it.
  FCal.SetExpanded(202206, true);
  FCal.SetExpanded(202208, true);
  FCal.SetExpanded(202405, true);
  TMemoryStream legacy, json;
  FCal.WriteStream(legacy);
  FCal.WriteJSON(json, "", "", "", "");
  EXPECT_TRUE(FCal.GetExpanded(202206));  // the other forms drop nothing
  // Written after the legacy and JSON forms, because this write is the one that drops the flag
  // before the run. The bytes still equal those written with no flags set.
  TMemoryStream tagged;
  FCal.WriteStream2(tagged);
  EXPECT_EQ(tagged.AsString(), plain.AsString());
  EXPECT_EQ(legacy.Size(), 20u);
  // Leaving out the first letter finds the word with either a capital or a small e.
  EXPECT_EQ(json.AsString().find("xpand"), std::string::npos);
  EXPECT_FALSE(FCal.GetExpanded(202206));
  EXPECT_TRUE(FCal.GetExpanded(202208));
  EXPECT_TRUE(FCal.GetExpanded(202405));
  // The 24 months of the run plus four entries added by the two months expanded within it.
  EXPECT_EQ(Run().GetSubMonths().GetCount(), 28);

  TCalendar copy(nullptr);
  tagged.SetPosition(0);
  copy.ReadStream2(tagged);
  EXPECT_FALSE(copy.GetExpanded(202208));
  EXPECT_EQ(copy.GetRun().GetSubMonths().GetCount(), 24);
}

TEST_F(CalendarTest, TouchAllMarksBothRangesStale) {
  // The references are taken before TouchAll, so the lists can be checked afterwards without
  // calling the getters again. One is a month list and the other a sub-month list, which covers
  // both kinds.
  const TMonthList& run = Run().GetMonths();
  const TMonthList& display = Display().GetSubMonths();
  int calls = 0;
  Run().SetOnChange([&](TMonthRange*) { ++calls; });
  Display().SetOnChange([&](TMonthRange*) { ++calls; });
  FCal.TouchAll();
  EXPECT_FALSE(run.GetIntact());
  EXPECT_FALSE(display.GetIntact());
  EXPECT_EQ(calls, 2);
}

TEST_F(CalendarTest, AReadOfAnOversizedRangeIsRefused) {
  TMemoryStream s;
  // These are the five legacy values in their usual order, with only the run's count, 99999, out
  // of bounds.
  s.WriteString(Le32(0) + Le32(12) + Le32(202307) + Le32(99999) + Le32(202207));
  s.SetPosition(0);
  TCalendar copy(nullptr);
  EXPECT_THROW(copy.ReadStream(s), TReadError);
}

TEST_F(CalendarTest, JsonMembersInAnyOrderUnknownOnesSkipped) {
  // The run comes before the current month and its start before its count, the reverse of what the
  // writer does. The unknown member nests objects and arrays, so skipping it has to find the
  // matching closing bracket.
  TMemoryStream s(std::string_view("{\r\n"
                                   "  \"run\": {\"startMonth\": 202101, \"count\": 36},\r\n"
                                   "  \"colour\": {\"shades\": [{\"a\": 1}, {\"b\": [2, 3]}]},\r\n"
                                   "  \"display\": null,\r\n"
                                   "  \"currentMonth\": 202105\r\n"
                                   "}\r\n"));
  // Clears the current month but turns monitoring on, so the 202105 checked below can only come
  // from the text.
  Monitor(0);
  FCal.ReadJSON(s);
  EXPECT_EQ(FCal.GetCurrent1Code(), 202105);
  EXPECT_EQ(Run().GetMonths().GetCount(), 36);
  EXPECT_EQ(Run().GetMonths().GetFirst()->GetCode(), 202101);
  EXPECT_EQ(Display().GetStart1Code(), 202307);  // null leaves the range as it was
  EXPECT_EQ(Display().GetCount(), 12);
}
