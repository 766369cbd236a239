/*
 * Checks a list of key and value pairs that is searched by key from the front. Reading an absent
 * key gives an empty text, and writing one appends a pair. Each test builds its own small tree and
 * edits the dictionary, and some then undo the edits or carry them through JSON or the tagged
 * binary form into a second tree.
 */
#include "common/persist/undo_dictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/persist/memory_stream.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

struct TDictTree {
  TFakeClock Clock;
  TTestObject Root{nullptr};
  TUndoDictionary* Dict = Root.Add<TUndoDictionary>("Ids");

  // The clock moves on first, so the snapshot is stamped later than the edits before it; passing
  // the returned time to Undo goes back to it.
  double Snapshot() {
    Clock.AdvanceSeconds(1);
    Root.SaveSnapshot();
    return Clock.Now();
  }
};

TEST(UndoDictionary, GetValueForIsCaseSensitiveAndEmptyWhenAbsent) {
  TDictTree t;
  EXPECT_EQ(t.Dict->GetValueFor("DL"), "");
  t.Dict->SetValueFor("DL", "123");
  EXPECT_EQ(t.Dict->GetValueFor("DL"), "123");
  EXPECT_EQ(t.Dict->GetValueFor("dl"), "");
}

TEST(UndoDictionary, SetValueForReplacesOrAppendsAndBothUndo) {
  TDictTree t;
  t.Dict->SetValueFor("DL", "1");
  t.Dict->SetValueFor("CX", "2");
  const double when = t.Snapshot();
  t.Dict->SetValueFor("DL", "9");
  EXPECT_EQ(t.Dict->GetCount(), 2);
  t.Dict->SetValueFor("NEW", "3");
  ASSERT_EQ(t.Dict->GetCount(), 3);
  EXPECT_EQ(t.Dict->GetDictItem(2)->GetKey(), "NEW");
  t.Dict->SetValueFor("CX", "");
  EXPECT_EQ(t.Dict->GetCount(), 3);  // an empty value keeps its pair
  // The undo reverses a replaced value, an emptied value and an appended pair. The count is
  // checked too, because an absent key and an empty value read the same.
  t.Root.Undo(when);
  EXPECT_EQ(t.Dict->GetCount(), 2);
  EXPECT_EQ(t.Dict->GetValueFor("DL"), "1");
  EXPECT_EQ(t.Dict->GetValueFor("CX"), "2");
  EXPECT_EQ(t.Dict->GetValueFor("NEW"), "");
}

TEST(UndoDictionary, TheFirstOfTwoEqualKeysWins) {
  TDictTree t;
  t.Dict->SetValueFor("A", "1");
  // SetValueFor reuses a pair it finds, so a second equal key has to be made through AddItem. The
  // write that follows stops at the first pair and leaves this one's value empty.
  static_cast<TUndoDictionaryItem*>(t.Dict->AddItem())->SetKey("A");
  t.Dict->SetValueFor("A", "2");
  EXPECT_EQ(t.Dict->GetDictItem(0)->GetValue(), "2");
  EXPECT_EQ(t.Dict->GetDictItem(1)->GetValue(), "");
}

TEST(UndoDictionary, JSONIsAnArrayOfKeyValueObjectsAndReadsBack) {
  TDictTree t;
  t.Dict->SetValueFor("DL", "12, \"x\"");
  t.Dict->SetValueFor("CX", "7");
  TMemoryStream s;
  t.Root.WriteJSON(s, "", "", "", "");
  EXPECT_EQ(s.AsString(),
            "{\r\n"
            "  \"ids\":\r\n"
            "  [\r\n"
            "    {\r\n"
            "      \"key\": \"DL\",\r\n"
            "      \"value\": \"12, \\\"x\\\"\"\r\n"
            "    },\r\n"
            "    {\r\n"
            "      \"key\": \"CX\",\r\n"
            "      \"value\": \"7\"\r\n"
            "    }\r\n"
            "  ]\r\n"
            "}\r\n");
  TDictTree back;
  s.SetPosition(0);
  back.Root.ReadJSON(s);
  ASSERT_EQ(back.Dict->GetCount(), 2);
  EXPECT_EQ(back.Dict->GetValueFor("DL"), "12, \"x\"");
  EXPECT_EQ(back.Dict->GetValueFor("CX"), "7");
}

TEST(UndoDictionary, TaggedFormReadsBackAndLegacyFormIsRefused) {
  TDictTree t;
  t.Dict->SetValueFor("DL", "1");
  TMemoryStream tagged;
  t.Root.WriteStream2(tagged);
  TDictTree back;
  tagged.SetPosition(0);
  back.Root.ReadStream2(tagged);
  EXPECT_EQ(back.Dict->GetValueFor("DL"), "1");
  TMemoryStream legacy;
  EXPECT_THROW(t.Dict->WriteStream(legacy), std::logic_error);
}

}  // namespace
