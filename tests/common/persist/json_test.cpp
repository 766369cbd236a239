/*
 * Checks how a tree of undo objects is written as JSON and read back. Two helpers wrap WriteJSON
 * and ReadJSON around a memory stream, and small trees of named children supply the input. Text
 * written from one tree is often read into another, so both the exact layout and the values that
 * arrive can be compared. The tests also cover members that are unknown, null, reordered or
 * labelled, input that ends too early, and when a read leaves undo records.
 */
#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_pointer.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

// Empty tag, indent and comma make the object the root of the text. A non-empty ACode adds the Ex
// children.
std::string JSON(const TUndoObject& AObject, const std::string& ACode = "") {
  TMemoryStream s;
  AObject.WriteJSON(s, "", "", "", ACode);
  return s.AsString();
}

// The tests expect '\0' once a whole root object has been read; text that ends early throws
// TReadError instead.
char ReadJSON(TUndoObject& AObject, const std::string& AText) {
  TMemoryStream s(AText);
  return AObject.ReadJSON(s);
}

// A derived result written only as JSON.
class TResult : public TJSONObject {
public:
  explicit TResult(int AValue) : FValue(AValue) {}
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent, const std::string& AComma,
                 const std::string&) const override {
    AStream.WriteString(AIndent + "\"" + ATag + "\": " + std::to_string(FValue) + AComma + "\r\n");
  }

private:
  int FValue;
};

// An object publishing two results as Ex children.
class TWithResults : public TTestObject {
  UNDO_CLASS(TWithResults, TTestObject)
public:
  explicit TWithResults(TUndoObject* AParent) : TTestObject(AParent) {}
  int GetChildCountEx() const override { return 2; }
  TJSONObject* GetChildEx(int AIndex) const override { return AIndex == 0 ? &FFirst : &FSecond; }

private:
  // GetChildEx is const yet returns a non-const pointer, which works because these members are
  // mutable. They live inside the object, so a caller must not free what it gets.
  mutable TResult FFirst{10}, FSecond{20};
};

struct TSmallTree {
  // Root has to stay the first member: members are initialised in declaration order, and the
  // pointers below come from calls on it.
  TWithResults Root{nullptr};
  TUndoInteger* Count = Root.Add<TUndoInteger>("Count");
  TUndoString* Name = Root.Add<TUndoString>("Name");
  TTestObject* Sub = Root.Add<TTestObject>("Sub");
  TUndoInteger* BWG = Sub->Add<TUndoInteger>("BWG");
  TTestObject* Empty = Sub->Add<TTestObject>("Empty");
  TUndoByte* Kind = Sub->Add<TUndoByte>();
  TSmallTree() {
    // Neither this legacy integer nor the nil child below appears in the expected texts, so the
    // tree also shows what the writer leaves out.
    Root.Add<TLegacyInteger>("Old");
    Root.AddNil("Gone");
    Count->SetValue(5);
    Name->SetValue("a\"b");
    BWG->SetValue(-1);
    Kind->SetValue(2);
  }
};

TEST(JSON, WriterLayout) {
  TSmallTree t;
  // Only the first letter of a name is lowered, so BWG becomes bWG. Kind was added without a name
  // and is written as field2 after its index in Sub, where BWG is 0 and Empty is 1.
  EXPECT_EQ(JSON(t.Root),
            "{\r\n"
            "  \"count\": 5,\r\n"
            "  \"name\": \"a\\\"b\",\r\n"
            "  \"sub\": {\r\n"
            "    \"bWG\": -1,\r\n"
            "    \"empty\": null,\r\n"
            "    \"field2\": 2\r\n"
            "  }\r\n"
            "}\r\n");
  // With a code the Ex children follow, their names as they are.
  EXPECT_EQ(JSON(t.Root, "A"),
            "{\r\n"
            "  \"count\": 5,\r\n"
            "  \"name\": \"a\\\"b\",\r\n"
            "  \"sub\": {\r\n"
            "    \"bWG\": -1,\r\n"
            "    \"empty\": null,\r\n"
            "    \"field2\": 2\r\n"
            "  },\r\n"
            "  \"ExField0\": 10,\r\n"
            "  \"ExField1\": 20\r\n"
            "}\r\n");
}

TEST(JSON, MemberWithTagIndentAndComma) {
  TSmallTree t;
  TMemoryStream s;
  // A nested object puts the indent before its tag and the comma after its closing brace; its own
  // members go two spaces deeper.
  t.Sub->WriteJSON(s, "sub", "  ", ",", "");
  EXPECT_EQ(s.AsString(),
            "  \"sub\": {\r\n"
            "    \"bWG\": -1,\r\n"
            "    \"empty\": null,\r\n"
            "    \"field2\": 2\r\n"
            "  },\r\n");
}

TEST(JSON, RoundTripsAndSkipsExMembers) {
  TSmallTree t;
  TSmallTree copy;
  // The constructor gives both trees the same values, so the copy is cleared first; otherwise the
  // checks below would pass with nothing read.
  copy.Count->SetValue(0);
  copy.Name->SetValue("");
  copy.BWG->SetValue(0);
  copy.Kind->SetValue(0);
  EXPECT_EQ(ReadJSON(copy.Root, JSON(t.Root, "A")), '\0');
  EXPECT_EQ(copy.Count->GetValue(), 5);
  EXPECT_EQ(copy.Name->GetValue(), "a\"b");
  EXPECT_EQ(copy.BWG->GetValue(), -1);
  EXPECT_EQ(copy.Kind->GetValue(), 2);
}

TEST(JSON, ReaderTakesMembersInAnyOrderAndSkipsUnknownOnes) {
  TSmallTree t;
  const std::string text =
      "{\r\n"
      "  \"sub\": {\"field2\": 7, \"bWG\": 8},\r\n"
      "  \"mystery\": {\"a\": [{\"b\": [1, 2, {\"c\": null}]}, []], \"d\": {\"e\": {}}},\r\n"
      "  \"list\": [[1], [2, [3]]],\r\n"
      "  \"name\": \"x, \\\"y\\\", z\",\r\n"
      "  \"count\": 9\r\n"
      "}\r\n";
  // No child matches mystery or list, so the reader must pass over their nested brackets as a
  // whole to reach name and count behind them.
  EXPECT_EQ(ReadJSON(t.Root, text), '\0');
  EXPECT_EQ(t.Kind->GetValue(), 7);
  EXPECT_EQ(t.BWG->GetValue(), 8);
  EXPECT_EQ(t.Name->GetValue(), "x, \"y\", z");
  EXPECT_EQ(t.Count->GetValue(), 9);
}

TEST(JSON, NullLeavesACompositeUntouched) {
  TSmallTree t;
  EXPECT_EQ(ReadJSON(t.Root, "{\"sub\": null, \"count\": 6}"), '\0');
  // -1 and 2 are the constructor's values: null neither clears Sub's children nor stops the reader
  // before count.
  EXPECT_EQ(t.BWG->GetValue(), -1);
  EXPECT_EQ(t.Kind->GetValue(), 2);
  EXPECT_EQ(t.Count->GetValue(), 6);
}

TEST(JSON, AnEmptyObjectWritesNullAndTheNextMemberStillReads) {
  TSmallTree t;
  // Differs from the -1 in the text, so the check shows that Sub was really read.
  t.BWG->SetValue(0);
  ReadJSON(t.Root, JSON(TSmallTree().Root));
  EXPECT_EQ(t.BWG->GetValue(), -1);
  EXPECT_EQ(t.Kind->GetValue(), 2);
  TTestObject bare(nullptr);
  EXPECT_EQ(JSON(bare), "null\r\n");
}

TEST(JSON, AnObjectWithOnlyNilChildrenWritesEmptyBraces) {
  TTestObject o(nullptr);
  // A nil child still counts as a child here: the result is a pair of braces, whereas an object
  // with no children at all gives null.
  o.AddNil("Name");
  EXPECT_EQ(JSON(o), "{\r\n}\r\n");
  EXPECT_EQ(ReadJSON(o, JSON(o)), '\0');
}

TEST(JSON, ReadJSONItemHandsBackTheDelimiter) {
  const struct {
    const char* text;
    char delimiter;
    // The outer quotes and the blanks around the text are dropped, while backslash escapes stay
    // undecoded. Delimiters between quotes are plain text.
    const char* content;
  } kCases[] = {
      {"  \"name\": 5", ':', "name"},
      {" 5 ,", ',', "5"},
      {" \"a \\\"quoted\\\", b\" }", '}', "a \\\"quoted\\\", b"},
      {"\"back\\\\\",", ',', "back\\\\"},
      {"\r\n  {", '{', ""},
      {"\"[not, a: delimiter]\"]", ']', "[not, a: delimiter]"},
      {" \"  spaced  \" ,", ',', "spaced"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TMemoryStream s{std::string(c.text)};
    // Starts filled so that the '{' case proves the content is emptied and not just left alone.
    std::string content = "stale";
    EXPECT_EQ(TUndoObject::ReadJSONItem(s, content), c.delimiter);
    EXPECT_EQ(content, c.content);
  }
  // The comma and brace stand inside the open quote, so neither ends the item and the read runs
  // off the end of the stream.
  TMemoryStream open{std::string("\"never closed, }")};
  std::string content;
  EXPECT_THROW(TUndoObject::ReadJSONItem(open, content), TReadError);
}

TEST(JSON, LabelsWithQuotesAndCommasReadBack) {
  TTestObject root(nullptr);
  auto* i = root.Add<TUndoInteger>("Mob");
  auto* b = root.Add<TUndoByte>("Kind");
  auto* after = root.Add<TUndoInteger>("After");
  // A label turns the number into a quoted string, 3 (label), so its quotes need escaping and its
  // commas must not end the member.
  i->SetOnGetLabel([](TUndoObject*, std::string& ALabel) { ALabel = "Ewes \"big\", 2 yrs"; });
  b->SetOnGetLabel([](TUndoObject*, std::string& ALabel) { ALabel = "a,b"; });
  i->SetValue(3);
  b->SetValue(4);
  after->SetValue(5);
  const std::string text = JSON(root);
  EXPECT_EQ(text,
            "{\r\n"
            "  \"mob\": \"3 (Ewes \\\"big\\\", 2 yrs)\",\r\n"
            "  \"kind\": \"4 (a,b)\",\r\n"
            "  \"after\": 5\r\n"
            "}\r\n");
  TTestObject copy(nullptr);
  auto* i2 = copy.Add<TUndoInteger>("Mob");
  auto* b2 = copy.Add<TUndoByte>("Kind");
  auto* after2 = copy.Add<TUndoInteger>("After");
  ReadJSON(copy, text);
  // The number in front of the label is taken as the value, and After shows that the reader went
  // on at the right place.
  EXPECT_EQ(i2->GetValue(), 3);
  EXPECT_EQ(b2->GetValue(), 4);
  EXPECT_EQ(after2->GetValue(), 5);
}

TEST(JSON, TruncatedTextRaisesTheReadError) {
  TValueTree tree(nullptr);
  tree.Text->SetValue("abc");
  const std::string text = JSON(tree);
  // The text ends in a brace, CR and LF. Keeping cut below size - 3 means that the closing brace
  // is missing from every prefix tried.
  for (size_t cut = 0; cut + 3 < text.size(); cut += 7) {
    SCOPED_TRACE(cut);
    TValueTree copy(nullptr);
    EXPECT_THROW(ReadJSON(copy, text.substr(0, cut)), TReadError);
  }
}

TEST(JSON, DeepNestingEndsInTheReadErrorNotAStackOverflow) {
  TSmallTree t;
  // A reader that called itself for each level would need 100000 nested calls here and could
  // exhaust the stack.
  const std::string open(100000, '[');
  EXPECT_THROW(ReadJSON(t.Root, "{\"mystery\": " + open), TReadError);
  const std::string braces = [] {
    std::string s;
    for (int i = 0; i < 100000; ++i) s += "{\"a\": ";
    return s;
  }();
  EXPECT_THROW(ReadJSON(t.Root, "{\"mystery\": " + braces), TReadError);
  // Closed nesting is skipped whole and the member after it read.
  EXPECT_EQ(ReadJSON(t.Root, "{\"mystery\": " + open + std::string(100000, ']') + ", \"count\": 8}"), '\0');
  EXPECT_EQ(t.Count->GetValue(), 8);
}

TEST(JSON, PointerWritesNullAndPassesOverItsValue) {
  TTestObject root(nullptr);
  root.Add<TUndoPointer>("Link");
  auto* after = root.Add<TUndoInteger>("After");
  after->SetValue(1);
  EXPECT_EQ(JSON(root), "{\r\n  \"link\": null,\r\n  \"after\": 1\r\n}\r\n");
  // The 12 has no place to go in a pointer, yet it must be consumed for After to be found.
  ReadJSON(root, "{\"link\": 12, \"after\": 4}");
  EXPECT_EQ(after->GetValue(), 4);
}

TEST(JSON, ReadingRecordsOnlyWhenASnapshotIsArmed) {
  TFakeClock clock;
  TSmallTree t;
  // Zeroed so that notices from building the tree do not count; the whole read below then brings
  // exactly one.
  t.Root.Notices = 0;
  ReadJSON(t.Root, "{\"count\": 6}");
  EXPECT_EQ(t.Count->GetRecordCount(), 0u);
  EXPECT_EQ(t.Root.Notices, 1);
  // Arms recording: the read of 6 before it left no record, the read of 7 after it leaves one.
  t.Root.SaveSnapshot();
  ReadJSON(t.Root, "{\"count\": 7}");
  EXPECT_EQ(t.Count->GetRecordCount(), 1u);
}

}  // namespace
