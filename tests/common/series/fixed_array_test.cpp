/*
 * Exercises float arrays of 12 and 24 elements through element access, their raw, tagged, JSON and
 * XML forms and undo, then a helper that cuts a string at its first dot. Elements are numbered
 * from 1, while child indexes start at 0. A round trip writes one array to a memory stream,
 * rewinds it and reads into a fresh array, so the values checked can only have come from the
 * stream.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/persist/memory_stream.h"
#include "common/series/cut_at_first_dot.h"
#include "common/series/undo_single_array12.h"
#include "common/series/undo_single_array24.h"
#include "support/fake_clock.h"

namespace {

TEST(FixedArray, NewArrayReadsZeroAndAnyNonZeroCountsPositiveValuesOnly) {
  TUndoSingleArray12 a(nullptr);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(a.GetValue(i), 0.0f);
  EXPECT_FALSE(a.GetAnyNonZero());
  a.SetValue(4, -1);
  EXPECT_FALSE(a.GetAnyNonZero());
  a.SetValue(12, 0.5f);
  EXPECT_TRUE(a.GetAnyNonZero());
  // Index 0 lies just below the first element and 13 just above the twelfth; reading and writing
  // both throw instead of clamping.
  EXPECT_THROW(a.GetValue(0), std::out_of_range);
  EXPECT_THROW(a.SetValue(13, 1), std::out_of_range);
}

TEST(FixedArray, LegacyFormIsEachElementInIndexOrder) {
  TUndoSingleArray12 a(nullptr);
  TUndoSingleArray24 b(nullptr);
  for (int i = 1; i <= 12; ++i) a.SetValue(i, static_cast<float>(i));
  for (int i = 1; i <= 24; ++i) b.SetValue(i, static_cast<float>(100 + i));
  TMemoryStream sa, sb;
  a.WriteStream(sa);
  b.WriteStream(sb);
  // Twelve floats of 4 bytes make 48 and twenty-four make 96, so the raw form holds no count or
  // header. The last element of the longer array starts at byte 23 * 4 = 92.
  ASSERT_EQ(sa.Size(), 48u);
  ASSERT_EQ(sb.Size(), 96u);
  float first = 0, last = 0;
  std::memcpy(&first, sa.Bytes().data(), 4);
  std::memcpy(&last, sb.Bytes().data() + 92, 4);
  EXPECT_EQ(first, 1.0f);
  EXPECT_EQ(last, 124.0f);

  TUndoSingleArray12 a2(nullptr);
  TUndoSingleArray24 b2(nullptr);
  sa.SetPosition(0);
  sb.SetPosition(0);
  a2.ReadStream(sa);
  b2.ReadStream(sb);
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(a2.GetValue(i), static_cast<float>(i));
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(b2.GetValue(i), static_cast<float>(100 + i));
}

TEST(FixedArray, ChildrenAreNamedItemAndTheGenericFormsUseThem) {
  TUndoSingleArray24 b(nullptr);
  EXPECT_EQ(b.GetChildCount(), 24);
  EXPECT_EQ(b.GetChildName(0), "Item1");
  EXPECT_EQ(b.GetChildName(23), "Item24");
  EXPECT_EQ(b.GetChildID(23), 23);

  TUndoSingleArray12 a(nullptr);
  a.SetValue(2, 1.5f);
  TMemoryStream json;
  a.WriteJSON(json, "", "", "", "");
  // The child name Item2 appears with a lower-case first letter, and the last member has no comma
  // before the closing brace.
  EXPECT_NE(json.AsString().find("  \"item2\": 1.5,\r\n"), std::string::npos);
  EXPECT_NE(json.AsString().find("  \"item12\": 0\r\n}"), std::string::npos);
  json.SetPosition(0);
  TUndoSingleArray12 fromJSON(nullptr);
  fromJSON.ReadJSON(json);
  EXPECT_EQ(fromJSON.GetValue(2), 1.5f);

  TMemoryStream tagged;
  a.WriteStream2(tagged);
  EXPECT_EQ(static_cast<int>(tagged.Size()), a.GetSize());
  tagged.SetPosition(0);
  TUndoSingleArray12 fromTagged(nullptr);
  fromTagged.ReadStream2(tagged);
  EXPECT_EQ(fromTagged.GetValue(2), 1.5f);

  TMemoryStream xml;
  a.WriteXML(xml, "Prices", "", "");
  EXPECT_NE(xml.AsString().find("  <item2>1.5</item2>\r\n"), std::string::npos);
}

TEST(FixedArray, SetValueIsUndoable) {
  TFakeClock clock;
  TUndoSingleArray12 a(nullptr);
  a.SetValue(3, 1);
  a.SaveSnapshot();
  // Moving the clock gives the edit a later time than the snapshot, and Undo(t) takes back an edit
  // made at t itself.
  clock.AdvanceSeconds(1);
  const double t = clock.Now();
  a.SetValue(3, 2);
  a.Undo(t);
  EXPECT_EQ(a.GetValue(3), 1.0f);
}

TEST(CutAtFirstDot, RemovesTheFirstDotAndWhatFollows) {
  const struct {
    std::string text, want;
  } kCases[] = {
      {"Scheme.2024.csv", "Scheme"}, {"Scheme", "Scheme"}, {".csv", ""}, {"", ""}, {"Ové.txt", "Ové"},
      // 999 characters from the dot on are removed; a longer tail stays.
      {"a." + std::string(998, 'x') + "TAIL", "aTAIL"},
  };
  for (const auto& c : kCases) {
    // One case is over a thousand characters long, so the trace shows just its start.
    SCOPED_TRACE(c.text.substr(0, 20));
    EXPECT_EQ(CutAtFirstDot(c.text), c.want);
  }
}

}  // namespace
