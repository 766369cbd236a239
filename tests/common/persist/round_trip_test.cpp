/*
 * Writes a filled tree of values in tagged, JSON and XML form and reads the first two back into a
 * fresh tree. Trees are compared through their tagged bytes, which covers all streamed children at
 * once, while the JSON and XML texts are also held against golden files. The last tests feed in
 * cut or oversized data and check that the read raises TReadError and what the tree holds
 * afterwards.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/golden_text.h"
#include "support/test_tree.h"

namespace {

std::vector<uint8_t> TaggedBytes(const TUndoObject& AObject) {
  TMemoryStream s;
  AObject.WriteStream2(s);
  return s.Bytes();
}

// Values every text form holds exactly.
void Fill(TValueTree& ATree) {
  ATree.Integer->SetValue(-123456);
  ATree.Color->SetValue(0xA0B0C0);
  ATree.DayOfYear->SetValue(365);
  ATree.IntDate->SetValue(static_cast<int>(EncodeDate(2024, 2, 29)));
  // The largest value two bytes can hold.
  ATree.Word->SetValue(65535);
  ATree.WordDate->SetValue(static_cast<int>(EncodeDate(2030, 1, 15)));
  ATree.Single->SetValue(-12.34567f);
  ATree.Double->SetValue(0.123456789012345);
  ATree.Date->SetValue(EncodeDate(1999, 12, 31));
  ATree.DateTime->SetValue(EncodeDate(2023, 5, 17) + EncodeTime(8, 30, 15));
  // Quotes, a backslash, a line break, a tab, markup characters and UTF-8 sequences of two and
  // three bytes make the text forms escape or pass on each kind. Changing any value here also
  // changes the golden files' expected text.
  ATree.Text->SetValue("He said \"hi\\there\"\r\nthen\tleft caf\xC3\xA9 <&> \xE2\x82\xAC");
  ATree.Boolean->SetValue(true);
  ATree.Byte->SetValue(255);
  ATree.GUID->SetAsString("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  ATree.SubText->SetValue("inner, with comma: and colon");
  ATree.SubNumber->SetValue(7);
}

TEST(RoundTrip, TaggedStream) {
  TValueTree tree(nullptr);
  Fill(tree);
  TMemoryStream s;
  tree.WriteStream2(s);
  s.SetPosition(0);
  TValueTree copy(nullptr);
  copy.ReadStream2(s);
  // The read must use up exactly what the write produced, as leftover bytes would be taken for the
  // next object in a longer stream.
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(TaggedBytes(copy), TaggedBytes(tree));
  EXPECT_EQ(copy.Text->GetValue(), tree.Text->GetValue());
}

TEST(RoundTrip, JSON) {
  TValueTree tree(nullptr);
  Fill(tree);
  TMemoryStream s;
  tree.WriteJSON(s, "", "", "", "");
  ExpectGolden(s.AsString(), "persist/value_tree.json");
  s.SetPosition(0);
  TValueTree copy(nullptr);
  EXPECT_EQ(copy.ReadJSON(s), '\0');
  EXPECT_EQ(TaggedBytes(copy), TaggedBytes(tree));
  EXPECT_EQ(copy.Text->GetValue(), tree.Text->GetValue());
  EXPECT_EQ(copy.DateTime->GetValue(), tree.DateTime->GetValue());
}

TEST(RoundTrip, XMLExport) {
  TValueTree tree(nullptr);
  Fill(tree);
  // This has to follow Fill, which gives Single an ordinary number. The NaN and the three children
  // added below appear only in this test, which compares the text and reads nothing back.
  tree.Single->SetValue(std::numeric_limits<float>::quiet_NaN());
  tree.Sub->AddNil("Gone");
  tree.Sub->Add<TLegacyInteger>("Old");
  tree.Sub->Add<TTestObject>("Empty");
  TMemoryStream s;
  tree.WriteXML(s, "Root", "", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  ExpectGolden(s.AsString(), "persist/value_tree.xml");
}

TEST(RoundTrip, TruncatedTaggedStreamKeepsWhatWasRead) {
  TValueTree tree(nullptr);
  Fill(tree);
  const std::vector<uint8_t> bytes = TaggedBytes(tree);
  // Each proper prefix is tried, from no bytes at all up to one byte short of the whole.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    TValueTree copy(nullptr);
    copy.Word->SetValue(9);
    TMemoryStream s(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
    EXPECT_THROW(copy.ReadStream2(s), TReadError);
    // The tree stays whole: it can be written and read again.
    TMemoryStream again;
    copy.WriteStream2(again);
    again.SetPosition(0);
    TValueTree third(nullptr);
    third.ReadStream2(again);
    EXPECT_EQ(TaggedBytes(third), TaggedBytes(copy));
  }
  // Cut inside the Word: the integer, colour, day of year and date before it are read, the rest keep their values.
  TValueTree copy(nullptr);
  copy.Word->SetValue(9);
  copy.Text->SetValue("kept");
  // One byte for the count, four children of a size byte, an id byte and four value bytes, then
  // the Word's size, id and first byte: 28 in all. The sum depends on the order and widths of the
  // tree's first five children.
  const size_t cut = 1 + 4 * (2 + 4) + 2 + 1;
  TMemoryStream s(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
  EXPECT_THROW(copy.ReadStream2(s), TReadError);
  EXPECT_EQ(copy.Integer->GetValue(), tree.Integer->GetValue());
  EXPECT_EQ(copy.IntDate->GetValue(), tree.IntDate->GetValue());
  // Only one of the Word's two bytes was there, so the 9 must survive rather than be half
  // replaced.
  EXPECT_EQ(copy.Word->GetValue(), 9);
  EXPECT_EQ(copy.Text->GetValue(), "kept");
}

TEST(RoundTrip, SizesBeyondTheDataRaiseBeforeAllocating) {
  TValueTree tree(nullptr);
  // A child claiming more bytes than are left.
  TMemoryStream child(std::vector<uint8_t>{0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00});
  // A plain try block is used because the message is checked as well as the type. The bytes give a
  // count of 1, then FF opening a four-byte size of 0x7FFFFFFF, with only two bytes after it.
  try {
    tree.ReadStream2(child);
    FAIL();
  } catch (const TReadError& e) {
    EXPECT_STREQ(e.what(), "A stored object is larger than the data that holds it.");
  }
  // A text whose byte count is larger than the data left, in both forms.
  TMemoryStream tagged(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'});
  EXPECT_THROW(tree.Text->ReadStream2(tagged), TReadError);
  TMemoryStream legacy(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'});
  // The legacy length is a plain four-byte integer with no FF in front, so these bytes also claim
  // 0x7FFFFFFF characters where two follow.
  EXPECT_THROW(tree.Text->ReadStream(legacy), TReadError);
  // A count of children far beyond the data: read one by one until the data ends.
  TMemoryStream many(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x63, 0x00});
  EXPECT_THROW(tree.ReadStream2(many), TReadError);
  EXPECT_EQ(tree.Text->GetValue(), "");
}

}  // namespace
