/*
 * Pins how a person's name, ID, address and status texts follow from its fields, how its binary
 * record depends on the stream version, and what Undo restores. Each test builds its persons on
 * nullptr and drives them through their setters. The record test writes one stream and rewinds it
 * for two readers at neighbouring versions. The undo test needs the fake clock, so that its
 * snapshot and its edits get different times.
 */
#include "model/core/ostmere_person.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "support/fake_clock.h"

namespace {

TEST(OstmerePersonTest, NamesAreCapitalisedOnlyOverAnEmptyValueAndOnlyForAToZ) {
  TOstmerePerson person(nullptr);
  person.SetFirstName("mary");
  EXPECT_EQ(person.GetFirstName(), "Mary");
  person.SetFirstName("margaret");
  EXPECT_EQ(person.GetFirstName(), "margaret");
  person.SetSurname("smith");
  EXPECT_EQ(person.GetSurname(), "Smith");

  TOstmerePerson other(nullptr);
  other.SetFirstName("\xC3\xA9lodie");  // é stays as typed
  EXPECT_EQ(other.GetFirstName(), "\xC3\xA9lodie");
  other.SetSurname("9th");
  EXPECT_EQ(other.GetSurname(), "9th");
}

TEST(OstmerePersonTest, IdFullNameAndStatus) {
  TOstmerePerson person(nullptr);
  EXPECT_EQ(person.GetID(), "<new>");
  EXPECT_EQ(person.GetFullName(), "");
  EXPECT_EQ(person.GetStatusCode(), "");
  person.SetSurname("Smith");
  EXPECT_EQ(person.GetID(), "Smith");
  EXPECT_EQ(person.GetFullName(), "Smith");
  person.SetFirstName("Ann");
  EXPECT_EQ(person.GetID(), "Smith, Ann");
  EXPECT_EQ(person.GetFullName(), "Ann Smith");
  person.SetIsFarmer(true);
  EXPECT_EQ(person.GetStatusCode(), "F");
  person.SetIsConsultant(true);
  EXPECT_EQ(person.GetStatusCode(), "CF");
  person.SetIsFarmer(false);
  EXPECT_EQ(person.GetStatusCode(), "C");
  EXPECT_EQ(person.GetCode(), ' ');
}

// An empty first line empties the whole address; a later empty line is dropped together with its
// separator.
TEST(OstmerePersonTest, FullAddress) {
  const struct {
    const char *a1, *a2, *a3, *a4, *want;
  } kCases[] = {
      {"", "Road", "Town", "NZ", ""},
      {"1 Hill Rd", "", "Town", "", "1 Hill Rd, Town"},
      {"1 Hill Rd", "RD 2", "Town", "NZ", "1 Hill Rd, RD 2, Town, NZ"},
      {"1 Hill Rd", "", "", "", "1 Hill Rd"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    TOstmerePerson person(nullptr);
    person.SetAddress1(c.a1);
    person.SetAddress2(c.a2);
    person.SetAddress3(c.a3);
    person.SetAddress4(c.a4);
    EXPECT_EQ(person.GetFullAddress(), c.want);
  }
}

TEST(OstmerePersonTest, LegacyRecordIsTenTextsAndTheFlagsFrom5605) {
  TOstmerePerson person(nullptr);
  person.SetSurname("Smith");
  person.SetIsConsultant(true);
  person.SetIsFarmer(true);
  TMemoryStream s;
  person.WriteStream(s);
  // Each text takes four bytes besides its characters, Smith adds 5 and the two flags one byte
  // each: 40 + 5 + 2 = 47.
  EXPECT_EQ(s.Size(), 10 * 4 + 5 + 2u);

  {
    TStreamVersionGuard guard(5604);
    TOstmerePerson copy(nullptr);
    s.SetPosition(0);
    copy.ReadStream(s);
    // At 5604 the reader stops before the flags: their two bytes stay unread and the copy keeps
    // false.
    EXPECT_EQ(s.Remaining(), 2u);
    EXPECT_EQ(copy.GetSurname(), "Smith");
    EXPECT_FALSE(copy.GetIsConsultant());
  }
  {
    TStreamVersionGuard guard(5605);
    TOstmerePerson copy(nullptr);
    s.SetPosition(0);
    copy.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_TRUE(copy.GetIsConsultant());
    EXPECT_TRUE(copy.GetIsFarmer());
  }
}

TEST(OstmerePersonTest, UndoReachesTheValuesThatAreNotChildren) {
  TFakeClock clock;
  TOstmerePerson person(nullptr);
  EXPECT_EQ(person.GetChildCount(), 1);
  person.SetPhone("123");
  person.SaveSnapshot();
  const double before = clock.Now();
  // The clock moves on so that the time handed to Undo lies before both edits.
  clock.AdvanceSeconds(1);
  person.SetPhone("456");
  person.SetIsFarmer(true);
  person.Undo(before);
  EXPECT_EQ(person.GetPhone(), "123");
  EXPECT_FALSE(person.GetIsFarmer());
}

}  // namespace
