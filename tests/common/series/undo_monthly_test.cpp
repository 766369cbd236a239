/*
 * Tests the month-keyed series of flags, integers, floats and texts: setting and reading by month
 * code and sub-code, the lookup index, dropping, copying, stored forms and undo. Entries are
 * marked invalid rather than removed, so many tests compare GetItemCount, which counts what is
 * there, with GetValidCount, which counts what is in use. Small helpers turn a series into the
 * bytes or text of one stored form for comparison. Undo tests advance a fake clock between the
 * snapshot and the change, so that the moment undone to lies clearly between the two.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

#include "common/persist/memory_stream.h"
#include "common/persist/notice_hold.h"
#include "common/persist/undo_property.h"
#include "common/persist/read_error.h"
#include "common/series/monthly_boolean.h"
#include "common/series/monthly_integer.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_string.h"
#include "common/series/monthly_single_item.h"
#include "common/series/monthly_string_item.h"
#include "support/fake_clock.h"
#include "common/persist/stream_version.h"
#include "support/tagged_orders.h"
#include "support/test_tree.h"

namespace {

std::string MonthlyJSON(const TUndoObject& AObject, const std::string& ATag = "tag") {
  TMemoryStream s;
  AObject.WriteJSON(s, ATag, "", "", "");
  return s.AsString();
}

// The result is raw bytes held in a string; they may contain zeros, so compare whole strings and
// not C strings.
std::string MonthlyLegacy(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream(s);
  return s.AsString();
}

std::string MonthlyTagged(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream2(s);
  return s.AsString();
}

// Copies the bytes in the machine's own order, which has to match the order the streams use for
// the expected bytes to agree.
std::string MonthlyInt32(int32_t AValue) {
  std::string b(4, '\0');
  std::memcpy(b.data(), &AValue, 4);
  return b;
}

std::string Float(float AValue) {
  std::string b(4, '\0');
  std::memcpy(b.data(), &AValue, 4);
  return b;
}

TEST(UndoMonthly, NewSeriesIsEmpty) {
  TMonthlyBoolean b(nullptr);
  TMonthlyInteger i(nullptr);
  TMonthlySingle f(nullptr);
  TMonthlyString s(nullptr);
  for (const TUndoMonthly* series : std::initializer_list<const TUndoMonthly*>{&b, &i, &f, &s}) {
    SCOPED_TRACE(series->GetClass().Name);
    EXPECT_EQ(series->GetValidCount(), 0);
    EXPECT_FALSE(series->AnyItems());
    EXPECT_EQ(series->GetEarliestNonEmptyCode(), 0);
    EXPECT_EQ(series->GetLatestNonEmptyCode(), 0);
    EXPECT_EQ(series->GetDataType(), dtRate);
    EXPECT_EQ(series->GetSubCount(), 3);
    EXPECT_FALSE(series->GetNoUndo());
    // With no entries the series writes null, where a daily series writes an empty array.
    EXPECT_EQ(MonthlyJSON(*series), "\"tag\": null\r\n");
  }
  EXPECT_FALSE(b.GetByCode(202305));
  EXPECT_FALSE(b.GetByCode1(202305, 2));
  EXPECT_EQ(i.GetByCode(202305), 0);
  EXPECT_EQ(f.GetByCode(202305), 0.0f);
  EXPECT_EQ(f.GetByCode1(202305, 3), 0.0f);
  EXPECT_EQ(s.GetByCode(202305), "");
  EXPECT_EQ(s.GetMostRecent(202305), "");
  EXPECT_EQ(s.GetInitial(), "");
}

// False on an unknown month makes nothing, since a missing entry reads as false anyway. On an
// existing entry it is stored and the entry stays valid, so one valid entry remains that reads
// false.
TEST(UndoMonthly, BooleanSetterMakesEntriesOnlyForTrue) {
  TMonthlyBoolean b(nullptr);
  b.SetByCode(202305, false);
  EXPECT_FALSE(b.AnyItems());
  b.SetByCode(202305, true);
  b.SetByCode(202305, false);
  EXPECT_EQ(b.GetItemCount(), 1);
  EXPECT_EQ(b.GetValidCount(), 1);
  EXPECT_FALSE(b.GetByCode(202305));
  // With a sub-code an entry is made even for false.
  b.SetByCode1(202306, 2, false);
  EXPECT_EQ(b.GetItemCount(), 2);
  EXPECT_TRUE(b.GetItem(1)->GetValid());
  EXPECT_EQ(b.GetItem(1)->GetSubCode(), 2);
}

// Clear marks the entries invalid and keeps them, so AnyItems stays true. Setting 202305 again
// reuses its entry, which is why the count is still 1.
TEST(UndoMonthly, ClearKeepsEntriesAndSettingRevivesThem) {
  TMonthlyInteger i(nullptr);
  i.SetByCode(202305, 7);
  i.Clear();
  EXPECT_EQ(i.GetByCode(202305), 0);
  EXPECT_EQ(i.GetValidCount(), 0);
  EXPECT_TRUE(i.AnyItems());
  i.SetByCode(202305, 8);
  EXPECT_EQ(i.GetItemCount(), 1);
  EXPECT_EQ(i.GetByCode(202305), 8);
  // Zero on an existing entry is stored and keeps it valid; on a new code it makes nothing.
  i.SetByCode(202305, 0);
  EXPECT_EQ(i.GetValidCount(), 1);
  i.SetByCode(202306, 0);
  EXPECT_EQ(i.GetItemCount(), 1);
}

// The index starts at the year of the earliest entry. Adding 2018 after 2020 moves that base, and
// the entry already there must still be found under its own code.
TEST(UndoMonthly, AnEarlierYearLowersTheBaseYear) {
  TMonthlyBoolean b(nullptr);
  b.SetByCode(202001, true);
  EXPECT_EQ(b.GetHashMinYear(), 2020);
  b.SetByCode(201807, true);
  EXPECT_EQ(b.GetHashMinYear(), 2018);
  EXPECT_TRUE(b.GetByCode(202001));
  EXPECT_TRUE(b.GetByCode(201807));
  EXPECT_FALSE(b.GetByCode(201907));
  EXPECT_EQ(b.GetEarliestNonEmptyCode(), 201807);
  EXPECT_EQ(b.GetLatestNonEmptyCode(), 202001);
}

// A lookup in the shared slot does not compare codes. The second setting therefore changes the
// value to 2 but leaves the entry's month code at 5, and no second entry appears.
TEST(UndoMonthly, CodesOutsideTheIndexedRangeShareSlotZero) {
  TMonthlyInteger i(nullptr);
  i.SetByCode(5, 1);
  i.SetByCode(250001, 2);  // finds the entry of code 5 in the shared slot and overwrites it
  EXPECT_EQ(i.GetItemCount(), 1);
  EXPECT_EQ(i.GetByCode(5), 2);
  EXPECT_EQ(i.GetItem(0)->GetMonthCode(), 5);
  EXPECT_EQ(i.GetEarliestNonEmptyCode(), 5);
}

TEST(UndoMonthly, WildMonthsAndSubCodesDoNotGrowTheIndex) {
  TMonthlyBoolean b(nullptr);
  b.SetByCode(202301, true);
  // An index with a slot for each sub-code up to this one would need two billion slots, yet the
  // value must still read back.
  b.SetByCode1(202301, 2000000000, true);
  b.SetByCode1(202301, -7, true);
  b.SetByCode1(202399, 0, true);
  EXPECT_EQ(b.GetEarliestNonEmptyCode(), 202301);
  EXPECT_TRUE(b.GetByCode1(202301, 2000000000));
  EXPECT_TRUE(b.GetByCode(202301));
}

TEST(UndoMonthly, DropsMarkEntriesInvalid) {
  TMonthlyInteger i(nullptr);
  // Each value is the month number, so a wrong entry shows by its value.
  for (int code : {202301, 202302, 202303, 202304}) i.SetByCode(code, code % 100);
  // Both limits are kept: dropping before 202302 and after 202303 leaves exactly those two months
  // valid.
  i.DropBefore(202302);
  i.DropAfter(202303);
  EXPECT_EQ(i.GetValidCount(), 2);
  EXPECT_EQ(i.GetByCode(202301), 0);
  EXPECT_EQ(i.GetByCode(202302), 2);
  EXPECT_EQ(i.GetByCode(202304), 0);
  EXPECT_EQ(i.GetEarliestNonEmptyCode(), 202302);
  EXPECT_EQ(i.GetLatestNonEmptyCode(), 202303);
  // The index counts valid entries only: 202301 is skipped, so 1 is 202303 and 2 lies past the
  // end, which gives null.
  EXPECT_EQ(i.GetValidItem(1)->GetMonthCode(), 202303);
  EXPECT_EQ(i.GetValidItem(2), nullptr);
}

TEST(UndoMonthly, SingleReadsAndWritesByDataType) {
  TMonthlySingle rate(nullptr);
  rate.SetByCode(202307, 6);
  // Setting one part splits the month: three part entries join the whole-month entry, making four.
  // Parts 1 and 3 take over the 6, and the month then reads as the mean, (6 + 9 + 6) / 3 = 7.
  rate.SetByCode1(202307, 2, 9);
  EXPECT_EQ(rate.GetItemCount(), 4);
  EXPECT_EQ(rate.GetByCode1(202307, 1), 6.0f);
  EXPECT_EQ(rate.GetByCode1(202307, 2), 9.0f);
  EXPECT_EQ(rate.GetByCode1(202307, 3), 6.0f);
  EXPECT_EQ(static_cast<TMonthlySingleItem*>(rate.FindItem(202307))->GetValue(), 6.0f);
  EXPECT_EQ(rate.GetByCode(202307), 7.0f);
  // On a split month this sets the three parts. The whole-month entry keeps its 6 and no longer
  // decides what the month reads.
  rate.SetByCode(202307, 4);
  for (int part = 1; part <= 3; ++part) EXPECT_EQ(rate.GetByCode1(202307, part), 4.0f);
  EXPECT_EQ(static_cast<TMonthlySingleItem*>(rate.FindItem(202307))->GetValue(), 6.0f);
  // An unsplit month's part reads the whole month; parts outside 1-3 are not set.
  rate.SetByCode(202308, 5);
  EXPECT_EQ(rate.GetByCode1(202308, 2), 5.0f);
  rate.SetByCode1(202308, 4, 1);
  EXPECT_EQ(rate.GetItemCount(), 5);

  TMonthlySingle parts(nullptr);
  parts.SetByCode1(202307, 1, 4);  // splits an empty month: parts 2 and 3 become 0
  parts.SetByCode1(202307, 3, 2);
  // Parts are 4, 0 and 2, and the mean runs over the non-zero ones: (4 + 2) / 2 = 3. As a maximum
  // rate the same parts give 4.
  EXPECT_EQ(parts.GetByCode(202307), 3.0f);  // the zero part is left out of the mean
  parts.SetDataType(dtMaxRate);
  EXPECT_EQ(parts.GetByCode(202307), 4.0f);

  TMonthlySingle total(nullptr);
  total.SetDataType(dtTotal);
  // A total is divided among the parts, 90 / 3 = 30 each. With part 1 then set to 10 the month is
  // their sum, 10 + 30 + 30 = 70.
  total.SetByCode(202307, 90);
  EXPECT_EQ(total.GetByCode1(202307, 2), 30.0f);
  total.SetByCode1(202307, 1, 10);
  EXPECT_EQ(total.GetByCode(202307), 70.0f);

  TMonthlySingle endPoint(nullptr);
  endPoint.SetDataType(dtEndPoint);
  // For an end point the month's value is that of its last part. An unsplit month accordingly
  // answers for part 3 and gives 0 for part 1.
  endPoint.SetByCode1(202307, 3, 5);
  EXPECT_EQ(endPoint.GetByCode(202307), 5.0f);
  endPoint.SetByCode(202308, 8);
  EXPECT_EQ(endPoint.GetByCode1(202308, 3), 8.0f);
  EXPECT_EQ(endPoint.GetByCode1(202308, 1), 0.0f);

  TMonthlySingle simple(nullptr);
  // Simple values derive nothing: the whole month does not answer for its parts, and setting a
  // part leaves the month's 5 as it is.
  simple.SetDataType(dtSimple);
  simple.SetByCode(202307, 5);
  EXPECT_EQ(simple.GetByCode1(202307, 1), 0.0f);
  simple.SetByCode1(202307, 1, 2);
  EXPECT_EQ(simple.GetByCode(202307), 5.0f);
}

TEST(UndoMonthly, ScaleAndSetWhileStopAtTheFirstOtherValue) {
  TMonthlySingle f(nullptr);
  f.SetDataType(dtSimple);
  for (int code : {202301, 202302, 202303, 202304}) f.SetByCode(code, 2);
  f.SetByCode(202303, 3);
  // Starts at 202302, where the value is 2, and makes it 2 * 10 = 20. It stops at the 3 in 202303,
  // so the 2 in 202304 stays although it would match.
  f.ScaleWhile(202302, 2, 10);
  EXPECT_EQ(f.GetByCode(202301), 2.0f);
  EXPECT_EQ(f.GetByCode(202302), 20.0f);
  EXPECT_EQ(f.GetByCode(202303), 3.0f);
  EXPECT_EQ(f.GetByCode(202304), 2.0f);
  // Only 202301 changes here, because 202302 now holds 20 and ends the run at once.
  f.SetWhile(202301, 2, 1);
  EXPECT_EQ(f.GetByCode(202301), 1.0f);
  EXPECT_EQ(f.GetByCode(202302), 20.0f);
}

TEST(UndoMonthly, StringQueries) {
  TMonthlyString s(nullptr);
  s.SetByCode(202301, "A");
  s.SetByCode(202305, "B");
  EXPECT_EQ(s.GetMostRecent(202304), "A");
  // Before the first text GetMostRecent gives an empty string, while GetMostRecent1 falls back to
  // the first text there is.
  EXPECT_EQ(s.GetMostRecent(202212), "");
  EXPECT_EQ(s.GetMostRecent1(202212), "A");
  EXPECT_EQ(s.GetInitial(), "A");
  EXPECT_EQ(s.GetComboString(202301, 202312), "A -> B");
  EXPECT_FALSE(s.GetHasMultipleValues(202301, 202304));
  EXPECT_TRUE(s.GetHasMultipleValues(202301, 202305));
  // A range whose end lies before its start has no multiple values, rather than being swapped.
  EXPECT_FALSE(s.GetHasMultipleValues(202305, 202301));
  // Counts the months for which the text in force at the start lasts: January to April before B
  // takes over in May, so 4. Both ends count, so February to March gives 2.
  EXPECT_EQ(s.GetDuration(202301, 202312), 4);
  EXPECT_EQ(s.GetDuration(202302, 202303), 2);
  EXPECT_EQ(s.GetDuration(202303, 202303), 1);
  // After a change every later own value is appended, even one equal to the last.
  s.SetByCode(202307, "B");
  EXPECT_EQ(s.GetComboString(202301, 202312), "A -> B -> B");
  // B is already in force at 202306, and restating it in 202307 is no change, so it appears once.
  EXPECT_EQ(s.GetComboString(202306, 202312), "B");
}

TEST(UndoMonthly, StringRemoveDuplicatesEmptiesRestatedValues) {
  TMonthlyString s(nullptr);
  s.SetByCode(202301, "A");
  s.SetByCode(202303, "A");
  s.RemoveDuplicates(202301, 202312);
  EXPECT_EQ(s.GetByCode(202303), "");
  // The restated entry keeps its place as valid with an empty text. GetMostRecent passes over
  // empty texts, so it still finds A.
  EXPECT_EQ(s.GetValidCount(), 2);
  EXPECT_EQ(s.GetMostRecent(202303), "A");
}

TEST(UndoMonthly, StringDropBeforeCarriesTheTextInForce) {
  TMonthlyString s(nullptr);
  s.SetByCode(202301, "A");
  // Month 202301 becomes invalid, but its text was still in force at 202303. It is written there,
  // otherwise the series would lose it.
  s.DropBefore(202303);
  EXPECT_EQ(s.GetMostRecent(202303), "A");
  EXPECT_EQ(s.GetByCode(202303), "A");
  EXPECT_EQ(s.GetByCode(202301), "");

  // An own text of the month itself stays as it is.
  TMonthlyString own(nullptr);
  own.SetByCode(202301, "A");
  own.SetByCode(202303, "C");
  own.DropBefore(202303);
  EXPECT_EQ(own.GetByCode(202303), "C");
  EXPECT_EQ(own.GetValidCount(), 1);

  // Nothing in force: nothing is made.
  TMonthlyString none(nullptr);
  none.SetByCode(202305, "Z");
  none.DropBefore(202303);
  EXPECT_EQ(none.GetItemCount(), 1);
  EXPECT_EQ(none.GetMostRecent(202305), "Z");
}

TEST(UndoMonthly, UpdateFromMapsIntoTheDestinationYears) {
  TMonthlyInteger source(nullptr), dest(nullptr);
  source.SetByCode(202209, 9);
  source.SetByCode(202303, 3);
  source.SetByCode(202206, 6);
  source.SetByCode(202408, 8);  // 25 months on: folds into the second destination year, after its end
  source.SetByCode(202307, 7);  // 12 months on: July 2024, after the end
  dest.SetByCode(202401, 1);
  // The arguments are the source start, the destination start and the destination end. A month
  // keeps its distance from the start: 202209 is 2 months after 202207 and lands on 202309, and
  // 202303 is 8 after and lands on 202403. Month 202206 lies before the source start and is left
  // out.
  dest.UpdateFrom(source, 202207, 202307, 202406);
  EXPECT_EQ(dest.GetByCode(202309), 9);
  EXPECT_EQ(dest.GetByCode(202403), 3);
  EXPECT_EQ(dest.GetByCode(202306), 0);
  EXPECT_EQ(dest.GetByCode(202401), 0);  // cleared
  EXPECT_EQ(dest.GetValidCount(), 2);

  TMonthlyInteger longer(nullptr);
  longer.UpdateFrom(source, 202207, 202307, 202412);
  // At 25 months on, the source month is one month past a whole number of years, so in the second
  // destination year it lands on 202407 plus one, 202408. This longer destination contains it.
  EXPECT_EQ(longer.GetByCode(202408), 8);
  EXPECT_EQ(longer.GetByCode(202407), 7);
}

TEST(UndoMonthly, CopyFromCopiesValidEntries) {
  TMonthlySingle a(nullptr), b(nullptr);
  a.SetByCode(202301, 1);
  a.SetByCode1(202302, 2, 5);
  a.SetByCode(202303, 3);
  a.DropAfter(202302);
  b.SetByCode(202312, 12);
  b.CopyFrom(a);
  EXPECT_EQ(b.GetValidCount(), 4);  // 202301 and the three parts of 202302
  EXPECT_EQ(b.GetByCode(202301), 1.0f);
  EXPECT_EQ(b.GetByCode1(202302, 2), 5.0f);
  EXPECT_EQ(b.GetByCode(202303), 0.0f);
  EXPECT_EQ(b.GetByCode(202312), 0.0f);
  // A series of another value type is refused with an error instead of being converted.
  TMonthlyInteger other(nullptr);
  EXPECT_THROW(other.CopyFrom(a), std::invalid_argument);
}

TEST(UndoMonthly, GenericChildAccessRaises) {
  TMonthlySingle f(nullptr);
  const struct {
    std::function<void()> call;
    const char* message;
  } kCases[] = {
      {[&] { f.GetChildCount(); }, "Array GetChildCount"},
      {[&] { f.GetChild(0); }, "Array GetChild"},
      {[&] { f.GetChildName(0); }, "Array GetChildName"},
  };
  for (const auto& c : kCases) {
    try {
      c.call();
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  f.RecoverMemory();  // answered by the series itself
}

TEST(UndoMonthly, LegacyFormWritesValidEntriesOnly) {
  TStreamVersionGuard current(8002);
  TMonthlySingle f(nullptr);
  f.SetByCode(202301, 1.5f);
  f.SetByCode(202302, 2);
  f.SetByCode1(202303, 2, 3);  // splits March: three entries
  f.DropBefore(202302);
  // Entries appear in the order they were made, not by sub-code. Splitting March makes parts 1 and
  // 3 with 0 first and then the part being set, hence 1, 3, 2. The split of an empty month adds no
  // whole-month entry, so the count is 1 + 3 = 4.
  const std::string want = MonthlyInt32(4) + MonthlyInt32(202302) + MonthlyInt32(0) + Float(2) + MonthlyInt32(202303) + MonthlyInt32(1) + Float(0) +
                           MonthlyInt32(202303) + MonthlyInt32(3) + Float(0) + MonthlyInt32(202303) + MonthlyInt32(2) + Float(3);
  EXPECT_EQ(MonthlyLegacy(f), want);

  TMonthlySingle back(nullptr);
  // An old value that must no longer read after the stream is read: the legacy form replaces what
  // the series held.
  back.SetByCode(201001, 9);
  TMemoryStream s(want);
  back.ReadStream(s);
  EXPECT_EQ(back.GetValidCount(), 4);
  EXPECT_EQ(back.GetByCode(201001), 0.0f);
  EXPECT_EQ(back.GetByCode1(202303, 2), 3.0f);
  EXPECT_EQ(back.GetByCode(202302), 2.0f);
}

// Before version 6339 an entry is month code and value; from then on the sub-code stands between
// them. Reading with the wrong layout would shift each later field, which the check for no
// remaining bytes helps to catch.
TEST(UndoMonthly, LegacyReadingTakesTheSubCodeFromVersion6339) {
  TMonthlyInteger old(nullptr);
  {
    TStreamVersionGuard version(6338);
    TMemoryStream s(MonthlyInt32(2) + MonthlyInt32(202301) + MonthlyInt32(11) + MonthlyInt32(202302) + MonthlyInt32(12));
    old.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
  }
  EXPECT_EQ(old.GetByCode(202301), 11);
  EXPECT_EQ(old.GetByCode(202302), 12);
  // The old layout has no sub-code, so the entry gets 0, the whole month.
  EXPECT_EQ(old.GetItem(1)->GetSubCode(), 0);

  TMonthlyInteger current(nullptr);
  {
    TStreamVersionGuard version(6339);
    TMemoryStream s(MonthlyInt32(1) + MonthlyInt32(202301) + MonthlyInt32(2) + MonthlyInt32(5));
    current.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
  }
  EXPECT_EQ(current.GetItem(0)->GetSubCode(), 2);
}

TEST(UndoMonthly, RecordsWithTheSameCodeMerge) {
  TStreamVersionGuard current(8002);
  TMonthlyString s(nullptr);
  // A text is stored as its length in bytes followed by the bytes. Both records name 202301 with
  // sub-code 0, so the later one overwrites the earlier and B remains.
  TMemoryStream legacy(MonthlyInt32(2) + MonthlyInt32(202301) + MonthlyInt32(0) + MonthlyInt32(1) + "A" + MonthlyInt32(202301) + MonthlyInt32(0) + MonthlyInt32(1) +
                       "B");
  s.ReadStream(legacy);
  EXPECT_EQ(s.GetItemCount(), 1);
  EXPECT_EQ(s.GetByCode(202301), "B");

  TMonthlyString t(nullptr);
  // This older text must not survive as a further entry beside the one read.
  t.SetByCode(202301, "X");
  TMonthlyString two(nullptr);
  two.SetByCode(202301, "A");
  two.SetByCode(202305, "B");
  std::string tagged = MonthlyTagged(two);
  // Give the second record the first record's code: they merge on reading.
  const size_t at = tagged.find(MonthlyInt32(202305));
  // The code keeps its 4 bytes, so sizes elsewhere in the stream stay right. Had the search found
  // nothing, replace would throw std::out_of_range and end the test.
  tagged.replace(at, 4, MonthlyInt32(202301));
  TMemoryStream ts(tagged);
  t.ReadStream2(ts);
  EXPECT_EQ(t.GetItemCount(), 1);
  EXPECT_EQ(t.GetByCode(202301), "B");
}

TEST(UndoMonthly, DamagedStreamsRaiseTheReadError) {
  TStreamVersionGuard current(8002);
  TMonthlySingle f(nullptr);
  // The count promises three entries, but the bytes end after the sub-code of the first, before
  // its value.
  TMemoryStream truncated(MonthlyInt32(3) + MonthlyInt32(202301) + MonthlyInt32(0));
  EXPECT_THROW(f.ReadStream(truncated), TReadError);
  TMemoryStream tagged(std::string("\x05\x04", 2));
  EXPECT_THROW(f.ReadStream2(tagged), TReadError);
}

TEST(UndoMonthly, TaggedRoundTrip) {
  TMonthlyString s(nullptr);
  s.SetByCode(202301, "A");
  s.SetByCode(202305, "Bé");
  // A far earlier month is added last, so the stream holds entries that are not in date order.
  s.SetByCode(190001, "C");
  s.DropAfter(202304);
  // The drop made this entry invalid; setting it again revives it, so three entries are valid when
  // the series is written.
  s.SetByCode(202305, "D");
  const std::string bytes = MonthlyTagged(s);
  EXPECT_EQ(static_cast<int>(bytes.size()), s.GetSize());
  EXPECT_EQ(bytes[0], 3);
  TMonthlyString back(nullptr);
  TMemoryStream in(bytes);
  back.ReadStream2(in);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(back.GetValidCount(), 3);
  EXPECT_EQ(back.GetByCode(202301), "A");
  EXPECT_EQ(back.GetByCode(202305), "D");
  EXPECT_EQ(back.GetByCode(190001), "C");
  // Writing the copy again must give the same bytes, which shows that the order of the entries
  // survives as well as their values.
  EXPECT_EQ(MonthlyTagged(back), bytes);
}

// An entry written with its parts in order reads them straight; every other order goes through the general reader,
// and each gives the entry written.
TEST(UndoMonthly, EntriesReadInEveryOrder) {
  TMonthlySingleItem single(nullptr);
  single.SetMonthCode(202407);
  single.SetSubCode(2);
  single.SetValue(-3.25f);
  // The checks run on the entry read back, and are passed in because each entry class has its own
  // value type.
  ExpectEveryOrderReadsAsWritten<TMonthlySingleItem>(single, [](const TMonthlySingleItem& ARead) {
    EXPECT_EQ(ARead.GetMonthCode(), 202407);
    EXPECT_EQ(ARead.GetSubCode(), 2);
    EXPECT_TRUE(ARead.GetValid());
    EXPECT_FLOAT_EQ(ARead.GetValue(), -3.25f);
  });
  TMonthlyStringItem text(nullptr);
  text.SetMonthCode(199912);
  // An invalid entry is used on purpose: the flag itself has to survive the stream, as does the
  // sub-code that was left at 0.
  text.SetValid(false);
  text.SetValue("Paddock 7");
  ExpectEveryOrderReadsAsWritten<TMonthlyStringItem>(text, [](const TMonthlyStringItem& ARead) {
    EXPECT_EQ(ARead.GetMonthCode(), 199912);
    EXPECT_EQ(ARead.GetSubCode(), 0);
    EXPECT_FALSE(ARead.GetValid());
    EXPECT_EQ(ARead.GetValue(), "Paddock 7");
  });
}

TEST(UndoMonthly, JSONRoundTripLeavesValidOut) {
  TTestObject root(nullptr);
  auto* f = root.Add<TMonthlySingle>("Rates");
  // A second member after the series shows that reading the array stops exactly at its end.
  auto* after = root.Add<TUndoInteger>("After");
  f->SetByCode(202301, 1.5f);
  f->SetByCode(202302, 2);
  f->SetByCode(202303, 3);
  // Since JSON carries no valid flag, the dropped 202303 has to be left out, or it would come back
  // as valid.
  f->DropAfter(202302);
  after->SetValue(4);
  TMemoryStream s;
  root.WriteJSON(s, "", "", "", "");
  EXPECT_EQ(s.AsString(),
            "{\r\n"
            "  \"rates\": [\r\n"
            "    {\r\n"
            "      \"monthCode\": 202301,\r\n"
            "      \"subCode\": 0,\r\n"
            "      \"value\": 1.5\r\n"
            "    },\r\n"
            "    {\r\n"
            "      \"monthCode\": 202302,\r\n"
            "      \"subCode\": 0,\r\n"
            "      \"value\": 2\r\n"
            "    }\r\n"
            "  ],\r\n"
            "  \"after\": 4\r\n"
            "}\r\n");

  TTestObject back(nullptr);
  auto* g = back.Add<TMonthlySingle>("Rates");
  auto* afterBack = back.Add<TUndoInteger>("After");
  s.SetPosition(0);
  back.ReadJSON(s);
  EXPECT_EQ(g->GetValidCount(), 2);
  EXPECT_EQ(g->GetByCode(202301), 1.5f);
  EXPECT_EQ(g->GetByCode(202302), 2.0f);
  EXPECT_EQ(afterBack->GetValue(), 4);

  // Reading does not clear first; null reads nothing and the member after it still reads.
  s.SetPosition(0);
  back.ReadJSON(s);
  // The same two months are added as new entries, 2 + 2 = 4. Unlike the stream readers, the JSON
  // reader does not merge records with equal codes.
  EXPECT_EQ(g->GetItemCount(), 4);
  TMemoryStream nulls(std::string("{\"rates\": null, \"after\": 9}"));
  back.ReadJSON(nulls);
  EXPECT_EQ(afterBack->GetValue(), 9);
  EXPECT_EQ(g->GetItemCount(), 4);
}

TEST(UndoMonthly, XMLExportNamesEntriesAfterTheirClass) {
  TMonthlySingle f(nullptr);
  f.SetByCode(202301, 1.5f);
  f.SetByCode(202302, 2);
  // The dropped month is left out here too, although the XML form, unlike JSON, does write the
  // valid flag.
  f.DropAfter(202301);
  TMemoryStream s;
  f.WriteXML(s, "Rates", "", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  // The element name is the class name TMonthlySingleItem without its leading T.
  EXPECT_EQ(s.AsString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Rates>\r\n"
            "  <MonthlySingleItem>\r\n"
            "    <monthCode>202301</monthCode>\r\n"
            "    <subCode>0</subCode>\r\n"
            "    <valid>true</valid>\r\n"
            "    <value>1.5</value>\r\n"
            "  </MonthlySingleItem>\r\n"
            "</Rates>\r\n");
}

TEST(UndoMonthly, UndoRestoresNewEntriesAndMovedYears) {
  TFakeClock clock;
  TMonthlySingle f(nullptr);
  f.SetByCode(202301, 1);
  f.SaveSnapshot();
  clock.AdvanceSeconds(1);
  const double t = clock.Now();
  f.SetByCode(201905, 5);  // a new entry, lowering the base year
  f.SetByCode(202301, 2);
  // Moves both entries, 201905 to 202005 and 202301 to 202401, so the undo has month codes to
  // restore and not just values.
  f.MoveYear(1);
  EXPECT_EQ(f.GetByCode(202401), 2.0f);
  EXPECT_EQ(f.GetByCode(202005), 5.0f);
  f.Undo(t);
  EXPECT_EQ(f.GetByCode(202301), 1.0f);
  EXPECT_EQ(f.GetByCode(202401), 0.0f);
  EXPECT_EQ(f.GetByCode(202005), 0.0f);
  EXPECT_EQ(f.GetByCode(201905), 0.0f);
  // The entry made after the snapshot is not removed. It goes back to how it began, with month
  // code 0, and stays in the list at index 1.
  EXPECT_EQ(f.GetItem(1)->GetMonthCode(), 0);
  EXPECT_EQ(f.GetLatestNonEmptyCode(), 202301);
  // The index follows the restored codes: later settings land on the right entries.
  f.SetByCode(202301, 3);
  EXPECT_EQ(f.GetItem(0)->GetMonthCode(), 202301);
  EXPECT_EQ(static_cast<TMonthlySingleItem*>(f.GetItem(0))->GetValue(), 3.0f);
}

// Entries made by the read that made their series keep no record of how they began: none of their values holds one,
// and an undo to before the read (which hides the object the read made with the series in it) leaves them alone.
// Once the read has ended, a new entry records its beginning as any: undone back, it is invalid again.
TEST(UndoMonthly, EntriesMadeByTheReadThatMadeTheSeriesRecordNothingAndLaterEntriesUndoAsAny) {
  TFakeClock clock;
  TTestObject root(nullptr);
  root.SaveSnapshot();
  const double beforeRead = clock.Now();
  clock.AdvanceSeconds(1);
  TMonthlySingle* series = nullptr;
  // Made before the hold begins, so this one serves as the contrast: its entry does record how it
  // began.
  TMonthlySingle older(&root);
  {
    // The hold stands for a read in progress and ends with this block; the series is made inside
    // it.
    const TNoticeHold hold(root);
    series = root.Add<TMonthlySingle>("Made");
    series->SetByCode(202301, 1);
    older.SetByCode(202301, 7);
  }
  // Adds up the history records of an entry's fields. The cast relies on each child of an entry
  // being a TUndoProperty.
  const auto records = [](const TMonthKeyedItem& AEntry) {
    size_t count = 0;
    for (int i = 0; i < AEntry.GetChildCount(); ++i)
      count += static_cast<const TUndoProperty*>(AEntry.GetChild(i))->GetRecordCount();
    return count;
  };
  EXPECT_EQ(records(*series->GetItem(0)), 0u);
  EXPECT_GT(records(*older.GetItem(0)), 0u);
  // Both series are undone to the same moment. The one made under the hold has nothing to go back
  // to and keeps 1, while the older one loses its value.
  series->Undo(beforeRead);
  older.Undo(beforeRead);
  EXPECT_EQ(series->GetByCode(202301), 1.0f);
  EXPECT_EQ(older.GetByCode(202301), 0.0f);

  clock.AdvanceSeconds(1);
  // A fresh snapshot after the hold has ended, so that the edits below have a state to return to.
  root.SaveSnapshot();
  const double beforeEdit = clock.Now();
  clock.AdvanceSeconds(1);
  series->SetByCode(202302, 2);
  series->SetByCode(202301, 3);
  root.Undo(beforeEdit);
  EXPECT_EQ(series->GetByCode(202301), 1.0f);
  EXPECT_EQ(series->GetByCode(202302), 0.0f);
  // The undone entry is still in the list and only its valid flag shows that it is out of use.
  EXPECT_FALSE(series->GetItem(1)->GetValid());
}

TEST(UndoMonthly, NoUndoKeepsNoHistory) {
  TFakeClock clock;
  TMonthlyInteger i(nullptr);
  // Set before the first entry is made, so that neither of the two entries gets any history.
  i.SetNoUndo(true);
  i.SetByCode(202301, 1);
  i.SaveSnapshot();
  clock.AdvanceSeconds(1);
  const double t = clock.Now();
  i.SetByCode(202301, 2);
  i.SetByCode(202302, 4);
  i.Undo(t);
  // The snapshot and the undo both run, yet the later values stay: without history there is
  // nothing to restore.
  EXPECT_EQ(i.GetByCode(202301), 2);
  EXPECT_EQ(i.GetByCode(202302), 4);
}

TEST(UndoMonthly, ChangesReachTheOwner) {
  TTestObject root(nullptr);
  auto* b = root.Add<TMonthlyBoolean>("Flags");
  b->SetByCode(202301, true);
  EXPECT_GT(root.Notices, 0);
  const int before = root.Notices;
  // Setting the value already held sends no notice, so the owner's count must not move.
  b->SetByCode(202301, true);
  EXPECT_EQ(root.Notices, before);
}

}  // namespace

// A drop carries the text in force into the new first month, made as a new entry; undone back to before the drop,
// the series is as it was, without a valid entry of month 0.
TEST(UndoMonthly, AnEntryMadeAfterTheMomentIsGoneAfterTheUndo) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* s = root.Add<TMonthlyString>("Names");
  s->SetByCode(202507, "Ewes");
  // Two stored forms are kept, since an entry left valid by mistake would add a record to them
  // even where reads by month code miss it.
  const std::string before = MonthlyJSON(*s);
  const std::string taggedBefore = MonthlyTagged(*s);
  root.SaveSnapshot();
  clock.AdvanceSeconds(10);
  const double moment = clock.Now();
  // Ewes has been in force since 202507, so the drop makes 202507 invalid and creates an entry for
  // 202607 with the same text.
  s->DropBefore(202607);
  ASSERT_EQ(s->GetByCode(202607), "Ewes");
  // A later command edits the new entry again.
  root.SaveSnapshot();
  clock.AdvanceSeconds(10);
  const double edit = clock.Now();
  s->SetByCode(202607, "Old Ewes");

  // Undone step by step, latest first: this takes back only the renaming, so the carried text
  // remains as the one valid entry.
  root.Undo(edit);
  EXPECT_EQ(s->GetByCode(202607), "Ewes");
  EXPECT_EQ(s->GetValidCount(), 1);
  // Goes back past the creation of the 202607 entry, which must become invalid while 202507
  // becomes valid again.
  root.Undo(moment);
  EXPECT_EQ(MonthlyJSON(*s), before);
  EXPECT_EQ(MonthlyTagged(*s), taggedBefore);
  EXPECT_EQ(s->GetValidCount(), 1);
  EXPECT_EQ(s->GetByCode(202507), "Ewes");
}
