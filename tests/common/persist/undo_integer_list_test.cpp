/*
 * Checks three lists of plain values, integers, 32-bit floats and texts, for searching, undo and
 * JSON. The JSON tests place the list between two integers in one tree: if reading the list
 * stopped too early or too late, the field after it would not get its value. Among equal entries
 * the integer and float lists find the first, the string list the last.
 */
#include "common/persist/undo_integer_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_single_list.h"
#include "common/persist/undo_string_list.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

TEST(UndoIntegerList, IndexOfFindsTheEarlierDuplicate) {
  TUndoIntegerList list(nullptr);
  for (int v : {4, 7, 9, 7}) list.Add(v);
  // 7 stands at 1 and 3, and the lower index is returned. A failed search gives -1, whereas
  // GetItem raises, here for 4, the first index past the end.
  EXPECT_EQ(list.IndexOf(7), 1);
  EXPECT_EQ(list.IndexOf(5), -1);
  EXPECT_EQ(list.GetItem(2), 9);
  EXPECT_THROW(list.GetItem(4), std::out_of_range);
}

TEST(UndoIntegerList, AdditionIsRecordedAndSetItemUndoes) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* list = root.Add<TUndoIntegerList>("List");
  list->Add(1);
  // Moves past the time of the first addition, so undoing to the snapshot keeps that item and
  // takes back only what came later.
  clock.AdvanceSeconds(1);
  root.SaveSnapshot();
  const double t = clock.Now();
  list->Add(2);
  list->SetItem(0, 5);
  EXPECT_EQ(list->GetItem(0), 5);
  root.Undo(t);
  ASSERT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetItem(0), 1);
}

// A root holding a value list between two integers, so the tests see that the members after the list still read.
template <class TList>
struct TValueListTree {
  TTestObject Root{nullptr};
  TUndoInteger* Before = Root.Add<TUndoInteger>("Before");
  TList* List = Root.Add<TList>("List");
  TUndoInteger* After = Root.Add<TUndoInteger>("After");

  void Read(const std::string& AListJSON) {
    TMemoryStream s("{\"before\": 1, \"list\": " + AListJSON + ", \"after\": 2}");
    Root.ReadJSON(s);
  }
  std::string Write() const {
    TMemoryStream s;
    Root.WriteJSON(s, "", "", "", "");
    return s.AsString();
  }
};

TEST(UndoValueLists, ReadArraysEmptyArraysAndNull) {
  const struct {
    const char* json;
    const char* want;
  } kCases[] = {{"[1, 2]", "1,2"}, {"[]", ""}, {"null", ""}, {"[ -3 ]", "-3"}, {"[\r\n    1,\r\n    2\r\n  ]", "1,2"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.json);
    TValueListTree<TUndoIntegerList> t;
    // An item already in the list shows that a read replaces the contents: with null or [] the 9
    // must go as well.
    t.List->Add(9);
    t.Read(c.json);
    std::string got;
    for (int i = 0; i < t.List->GetCount(); ++i) {
      if (i) got += ',';
      got += std::to_string(t.List->GetItem(i));
    }
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(t.After->GetValue(), 2);
  }
}

TEST(UndoValueLists, EachListReadsBackWhatItWrote) {
  TValueListTree<TUndoIntegerList> ints;
  for (int v : {-5, 0, 123456}) ints.List->Add(v);
  TValueListTree<TUndoSingleList> singles;
  for (float v : {1.5f, -0.25f, 1e-7f}) singles.List->Add(v);
  TValueListTree<TUndoStringList> texts;
  // Commas, quotes, a backslash and a closing bracket inside a text would end the item or the list
  // early if the reader did not respect quoting and escapes.
  for (const char* v : {"a, b", "quote \" and \\ back", "caf\xc3\xa9 ]"}) texts.List->Add(v);

  TValueListTree<TUndoIntegerList> ints2;
  TMemoryStream s1(ints.Write());
  ints2.Root.ReadJSON(s1);
  ASSERT_EQ(ints2.List->GetCount(), 3);
  EXPECT_EQ(ints2.List->GetItem(2), 123456);

  TValueListTree<TUndoSingleList> singles2;
  TMemoryStream s2(singles.Write());
  singles2.Root.ReadJSON(s2);
  ASSERT_EQ(singles2.List->GetCount(), 3);
  EXPECT_EQ(singles2.List->GetItem(0), 1.5f);
  EXPECT_EQ(singles2.List->GetItem(1), -0.25f);
  // Equality holds only if enough digits were written to give back the same float.
  EXPECT_EQ(singles2.List->GetItem(2), 1e-7f);

  TValueListTree<TUndoStringList> texts2;
  TMemoryStream s3(texts.Write());
  texts2.Root.ReadJSON(s3);
  ASSERT_EQ(texts2.List->GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(texts2.List->GetItem(i), texts.List->GetItem(i));
  EXPECT_EQ(texts2.After->GetValue(), 0);
}

TEST(UndoValueLists, AValueThatIsNoNumberRaises) {
  TValueListTree<TUndoIntegerList> ints;
  EXPECT_THROW(ints.Read("[1, x]"), TConvertError);
  TValueListTree<TUndoSingleList> singles;
  EXPECT_THROW(singles.Read("[1.5.2]"), TConvertError);
}

TEST(UndoSingleList, IndexOfComparesExactly) {
  TUndoSingleList list(nullptr);
  for (float v : {0.1f, 0.2f, 0.1f}) list.Add(v);
  EXPECT_EQ(list.IndexOf(0.1f), 0);
  // Floats near 0.2 are about 1.5e-8 apart, so 0.2000001f is a different number, and the search
  // allows no tolerance.
  EXPECT_EQ(list.IndexOf(0.2000001f), -1);
  list.SetItem(1, 3.0f);
  EXPECT_EQ(list.GetItem(1), 3.0f);
}

TEST(UndoStringList, IndexOfStringFindsTheLaterDuplicate) {
  TUndoStringList list(nullptr);
  for (const char* v : {"Ewes", "Rams", "Ewes", "ewes"}) list.Add(v);
  // The text stands at 0 and 2, and the search returns 2; the lower-case one at 3 does not match.
  EXPECT_EQ(list.IndexOfString("Ewes"), 2);
  EXPECT_EQ(list.IndexOfString("EWES"), -1);
  EXPECT_EQ(list.IndexOfString("Hoggets"), -1);
}

}  // namespace
