/*
 * Checks an integer and a float kind that each keep a number beside a flag saying whether it
 * exists. The two parts are separate state: marking a value missing leaves its number alone, while
 * setting a number also makes it exist. The tests follow both parts through text, the raw, tagged
 * and JSON forms, assignment, change notices and undo. Where JSON is read inside a record, a plain
 * integer stands after the missing-capable fields, so a reader that stops in the wrong place shows
 * up there.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

// Returns raw bytes, which may include zeros, so expected strings must be built with an explicit
// length.
std::string MissingLegacy(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream(s);
  return s.AsString();
}

std::string MissingJSON(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteJSON(s, "", "", "", "");
  return s.AsString();
}

void ReadMissingJSON(TUndoObject& AObject, const std::string& AText) {
  TMemoryStream s(AText);
  AObject.ReadJSON(s);
}

// Copies the four bytes as they lie in memory, so the result follows the byte order of the machine
// running the test.
std::string FloatBytes(float AValue) {
  std::string b(4, '\0');
  std::memcpy(b.data(), &AValue, 4);
  return b;
}

// A record with a float and an integer that may be missing, and a plain number after them.
struct TRecord : TTestObject {
  explicit TRecord(TUndoObject* AParent) : TTestObject(AParent) {}
  // The initializers run from top to bottom once the base is built, so the order of these fields
  // is the order of the members in the record's JSON. Moving one changes the expected texts below.
  TMissingSingle* Weight = Add<TMissingSingle>("Weight");
  TMissingInteger* Count = Add<TMissingInteger>("Count");
  TUndoInteger* After = Add<TUndoInteger>("After");
};

TEST(MissingValue, NewObjectIsMissingWithValueZero) {
  TMissingInteger i(nullptr);
  TMissingSingle f(nullptr);
  EXPECT_TRUE(i.GetMissing());
  EXPECT_FALSE(i.GetExists());
  // Empty text keeps a missing value apart from an existing zero, whose text is "0".
  EXPECT_EQ(i.GetAsString(), "");
  EXPECT_EQ(i.GetValue(), 0);
  EXPECT_TRUE(f.GetMissing());
  EXPECT_EQ(f.GetAsString(), "");
  EXPECT_EQ(f.GetValue(), 0.0f);
  EXPECT_EQ(f.GetFormat(), "0");
}

TEST(MissingValue, SettingZeroMakesItExistAndMissingKeepsTheValue) {
  TMissingInteger i(nullptr);
  // The number is already 0, so this changes the flag alone. A setter that returned early on an
  // equal number would leave the object missing.
  i.SetValue(0);
  EXPECT_TRUE(i.GetExists());
  EXPECT_EQ(i.GetAsString(), "0");
  i.SetMissing(true);
  EXPECT_FALSE(i.GetExists());
  EXPECT_EQ(i.GetValue(), 0);
  EXPECT_EQ(i.GetAsString(), "");

  TMissingSingle f(nullptr);
  f.SetValue(2.5f);
  f.SetMissing(true);
  EXPECT_EQ(f.GetValue(), 2.5f);  // kept while missing
  EXPECT_EQ(f.GetAsString(), "");
  f.SetMissing(false);
  EXPECT_EQ(f.GetAsString(), "3");  // pattern "0" rounds halves away from zero
  f.SetFormat("0.00");
  EXPECT_EQ(f.GetAsString(), "2.50");
  f.SetFormat("0");
  EXPECT_EQ(f.GetFormat(), "0");
  EXPECT_EQ(f.GetAsString(), "3");
}

TEST(MissingValue, AsStringWritesNumbersAndBlanks) {
  TMissingInteger i(nullptr);
  i.SetAsString("42");
  EXPECT_TRUE(i.GetExists());
  EXPECT_EQ(i.GetValue(), 42);
  // Text made up of spaces and tabs counts as blank: it marks the value missing without a
  // conversion error, and 42 stays underneath.
  i.SetAsString("  \t ");
  EXPECT_TRUE(i.GetMissing());
  EXPECT_EQ(i.GetValue(), 42);

  TMissingSingle f(nullptr);
  f.SetAsString("-1.25");
  EXPECT_TRUE(f.GetExists());
  EXPECT_EQ(f.GetValue(), -1.25f);
  f.SetAsString("");
  EXPECT_TRUE(f.GetMissing());
  EXPECT_EQ(f.GetValue(), -1.25f);
}

TEST(MissingValue, FailedConversionLeavesFlagAndValue) {
  const struct {
    bool exists;
  } kCases[] = {{false}, {true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.exists);
    TMissingInteger i(nullptr);
    i.SetValue(7);
    // This must follow SetValue, which makes the object exist; in the other order the case with
    // exists false would never be tested.
    i.SetExists(c.exists);
    try {
      i.SetAsString("12-3");
      FAIL() << "no error";
    } catch (const TConvertError& e) {
      EXPECT_STREQ(e.what(), "\"12-3\" is not a valid whole number.");
    }
    EXPECT_EQ(i.GetExists(), c.exists);
    EXPECT_EQ(i.GetValue(), 7);

    TMissingSingle f(nullptr);
    f.SetValue(1.5f);
    f.SetExists(c.exists);
    try {
      f.SetAsString("abc");
      FAIL() << "no error";
    } catch (const TConvertError& e) {
      EXPECT_STREQ(e.what(), "\"abc\" is not a valid number.");
    }
    EXPECT_EQ(f.GetExists(), c.exists);
    EXPECT_EQ(f.GetValue(), 1.5f);
  }
}

TEST(MissingValue, AnnulThroughTheBaseKeepsTheValueThroughTheKindZeroesIt) {
  TMissingInteger i(nullptr);
  i.SetValue(5);
  // Which Annul runs depends on the type of the reference, not of the object. Through
  // TMissingObject it clears the flag and keeps 5; called on the integer itself it also sets the
  // number to 0.
  TMissingObject& base = i;
  base.Annul();
  EXPECT_TRUE(i.GetMissing());
  EXPECT_EQ(i.GetValue(), 5);
  // Makes the object exist again, so the next Annul has both a flag and a number to clear.
  i.SetValue(5);
  i.Annul();
  EXPECT_TRUE(i.GetMissing());
  EXPECT_EQ(i.GetValue(), 0);

  TMissingSingle f(nullptr);
  f.SetValue(2.5f);
  static_cast<TMissingObject&>(f).Annul();
  EXPECT_EQ(f.GetValue(), 2.5f);
  f.Annul();
  EXPECT_EQ(f.GetValue(), 0.0f);
  EXPECT_TRUE(f.GetMissing());
}

TEST(MissingValue, ReadValueOnlyCountsPositiveNumbersAsPresent) {
  const struct {
    int32_t value;
    bool exists;
  } kCases[] = {{0, false}, {-2, false}, {3, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    TMemoryStream si;
    si.WriteInt32(c.value);
    si.SetPosition(0);
    TMissingInteger i(nullptr);
    // Starting from an existing 99 shows that reading 0 or -2 clears the flag, rather than leaving
    // it as it was.
    i.SetValue(99);
    i.ReadValueOnly(si);
    EXPECT_EQ(i.GetExists(), c.exists);
    EXPECT_EQ(i.GetValue(), c.value);
    TMemoryStream out;
    // Four bytes hold the number alone, so the flag is not stored and reading has to derive it
    // from the sign. An existing 0 or negative number written this way therefore comes back as
    // missing, though with its number intact.
    i.WriteValueOnly(out);
    EXPECT_EQ(out.Size(), 4u);

    TMemoryStream sf(FloatBytes(static_cast<float>(c.value)));
    TMissingSingle f(nullptr);
    f.ReadValueOnly(sf);
    EXPECT_EQ(f.GetExists(), c.exists);
    EXPECT_EQ(f.GetValue(), static_cast<float>(c.value));
  }
}

TEST(MissingValue, LegacyFormIsTheFlagByteThenTheValue) {
  TMissingInteger i(nullptr);
  i.SetValue(258);
  // 258 is 0x0102, stored lowest byte first as 02 01 00 00 after the flag byte 01. The length 5 is
  // needed because the text contains zero bytes.
  EXPECT_EQ(MissingLegacy(i), std::string("\x01\x02\x01\x00\x00", 5));
  i.SetMissing(true);
  // Only the first byte differs from the form above: the number is written even while the value is
  // missing.
  EXPECT_EQ(MissingLegacy(i), std::string("\x00\x02\x01\x00\x00", 5));
  TMissingInteger back(nullptr);
  TMemoryStream s(MissingLegacy(i));
  back.ReadStream(s);
  EXPECT_TRUE(back.GetMissing());
  EXPECT_EQ(back.GetValue(), 258);

  TMissingSingle f(nullptr);
  f.SetValue(2.5f);
  EXPECT_EQ(MissingLegacy(f), std::string("\x01", 1) + FloatBytes(2.5f));
  TMissingObject& base = f;
  EXPECT_EQ(base.GetChildCount(), 2);
  EXPECT_EQ(base.GetChildName(0), "Exists");
  EXPECT_EQ(base.GetChildName(1), "Value");
}

TEST(MissingValue, TaggedAndGenericJSONFormsOfTheIntegerKind) {
  TMissingInteger i(nullptr);
  i.SetValue(3);
  TMemoryStream tagged;
  i.WriteStream2(tagged);
  // GetSize has to agree with the number of bytes the tagged form really writes.
  EXPECT_EQ(static_cast<int>(tagged.Size()), i.GetSize());
  tagged.SetPosition(0);
  TMissingInteger copy(nullptr);
  copy.ReadStream2(tagged);
  EXPECT_TRUE(copy.GetExists());
  EXPECT_EQ(copy.GetValue(), 3);

  EXPECT_EQ(MissingJSON(i), "{\r\n  \"exists\": true,\r\n  \"value\": 3\r\n}\r\n");
  TMissingInteger fromJSON(nullptr);
  ReadMissingJSON(fromJSON, MissingJSON(i));
  EXPECT_TRUE(fromJSON.GetExists());
  EXPECT_EQ(fromJSON.GetValue(), 3);
}

TEST(MissingValue, FloatJSONWritesNullOnlyWhenMissingAndZero) {
  TRecord r(nullptr);
  r.After->SetValue(1);
  EXPECT_EQ(MissingJSON(r),
            "{\r\n"
            "  \"weight\": null,\r\n"
            "  \"count\": {\r\n"
            "    \"exists\": false,\r\n"
            "    \"value\": 0\r\n"
            "  },\r\n"
            "  \"after\": 1\r\n"
            "}\r\n");

  TRecord back(nullptr);
  // Values other than the defaults are put in first, so the checks prove that reading null resets
  // both the flag and the number.
  back.Weight->SetValue(4);
  back.After->SetValue(9);
  // Null carries neither flag nor number and reads back as missing with 0. That is the one state
  // written as null, so nothing is lost.
  ReadMissingJSON(back, MissingJSON(r));
  EXPECT_TRUE(back.Weight->GetMissing());
  EXPECT_EQ(back.Weight->GetValue(), 0.0f);
  EXPECT_EQ(back.After->GetValue(), 1);
}

TEST(MissingValue, FloatJSONObjectPutsTheSeparatorOnALineOfItsOwn) {
  TRecord r(nullptr);
  r.Weight->SetValue(2.5f);
  // Missing with a number other than 0 has to be written as an object, since null would drop the
  // 2.5.
  r.Weight->SetMissing(true);
  r.After->SetValue(1);
  const std::string want =
      "{\r\n"
      "  \"weight\": {\r\n"
      "    \"exists\": false,\r\n"
      "    \"value\": 2.5\r\n"
      "  }\r\n"
      ",\r\n"
      "  \"count\": {\r\n"
      "    \"exists\": false,\r\n"
      "    \"value\": 0\r\n"
      "  },\r\n"
      "  \"after\": 1\r\n"
      "}\r\n";
  // The float's object ends with its own line break before the record adds the separator, which
  // leaves the comma alone on a line. The integer's object inside the same record keeps its comma
  // beside the brace.
  EXPECT_EQ(MissingJSON(r), want);

  TRecord back(nullptr);
  ReadMissingJSON(back, want);
  EXPECT_TRUE(back.Weight->GetMissing());
  EXPECT_EQ(back.Weight->GetValue(), 2.5f);
  EXPECT_EQ(back.After->GetValue(), 1);

  // Present with the value 0 is an object too.
  TMissingSingle zero(nullptr);
  // Null here would read back as missing, so an existing zero needs the object form to keep its
  // flag.
  zero.SetValue(0);
  // Standing alone, the float form ends with two line breaks, where the integer form ends with
  // one.
  EXPECT_EQ(MissingJSON(zero), "{\r\n  \"exists\": true,\r\n  \"value\": 0\r\n}\r\n\r\n");
}

TEST(MissingValue, FloatJSONReadsMembersByPosition) {
  TRecord r(nullptr);
  // The first member gives the flag and the second the number, whatever their names. The third,
  // with its nested array and object, is skipped whole so that "after" is still found. The text
  // has no "count", which does not stop the record from being read.
  ReadMissingJSON(r, "{\"weight\": {\"a\": true, \"b\": 7.5, \"c\": [1, {\"d\": 2}]}, \"after\": 4}");
  EXPECT_TRUE(r.Weight->GetExists());
  EXPECT_EQ(r.Weight->GetValue(), 7.5f);
  EXPECT_EQ(r.After->GetValue(), 4);

  TRecord swapped(nullptr);
  // With the names exchanged, position still decides: true under "value" becomes the flag and 3
  // under "exists" becomes the number.
  ReadMissingJSON(swapped, "{\"weight\": {\"value\": true, \"exists\": 3}, \"after\": 5}");
  EXPECT_TRUE(swapped.Weight->GetExists());
  EXPECT_EQ(swapped.Weight->GetValue(), 3.0f);
  EXPECT_EQ(swapped.After->GetValue(), 5);

  TMissingSingle f(nullptr);
  // A bare number is refused, even though it could be taken as the value itself.
  TMemoryStream bad(std::string("5,"));
  try {
    f.ReadJSON(bad);
    FAIL() << "no error";
  } catch (const TReadError& e) {
    EXPECT_STREQ(e.what(), "A value that may be missing is neither null nor an object.");
  }
}

TEST(MissingValue, AssignCopiesValueAndFlagOfTheSameKind) {
  TMissingSingle a(nullptr), b(nullptr);
  a.SetValue(2.5f);
  a.SetMissing(true);
  b.SetValue(1);
  // The cast selects the Assign that takes a TMissingObject. The target starts as existing with 1,
  // so both its flag and its number have to change, and 2.5 is copied although the source is
  // missing.
  b.Assign(static_cast<const TMissingObject&>(a));
  EXPECT_TRUE(b.GetMissing());
  EXPECT_EQ(b.GetValue(), 2.5f);

  // The tree's Assign copies through the tagged stream and stays reachable.
  TMissingSingle c(nullptr);
  static_cast<TUndoObject&>(c).Assign(static_cast<const TUndoObject&>(a));
  EXPECT_TRUE(c.GetMissing());
  EXPECT_EQ(c.GetValue(), 2.5f);

  TMissingInteger other(nullptr);
  // Assigning from the other kind throws; an integer is not converted to a float.
  EXPECT_THROW(b.Assign(static_cast<const TMissingObject&>(other)), std::invalid_argument);
}

TEST(MissingValue, OnChangeAndUndo) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* m = root.Add<TMissingInteger>("M");
  int changes = 0;
  m->SetOnChange([&](TMissingObject* ASender) {
    EXPECT_EQ(ASender, m);
    ++changes;
  });
  m->SetValue(4);  // the value, then the flag
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(root.Notices, 2);
  // Number and flag already match, so neither reports a change.
  m->SetValue(4);
  EXPECT_EQ(changes, 2);

  root.SaveSnapshot();
  clock.AdvanceSeconds(1);
  const double t = clock.Now();
  // Annul alters the flag and the number, so the undo has to bring back both.
  m->Annul();
  root.Undo(t);
  EXPECT_TRUE(m->GetExists());
  EXPECT_EQ(m->GetValue(), 4);
  // The count is taken after the undo, so the last check does not depend on how many notices the
  // undo itself sent.
  const int heard = changes;
  m->SetOnChange(nullptr);
  EXPECT_FALSE(m->GetOnChange());
  m->SetValue(5);
  EXPECT_EQ(changes, heard);
}

TEST(MissingValue, AsDateStoresWholeDays) {
  TMissingInteger d(nullptr);
  // The fraction is dropped, not rounded: 45000.75 is stored as 45000, where rounding would give
  // 45001.
  d.SetAsDate(45000.75);
  EXPECT_TRUE(d.GetExists());
  EXPECT_EQ(d.GetValue(), 45000);
  EXPECT_EQ(d.GetAsDate(), 45000.0);
}

}  // namespace
