/*
 * Checks a 16-byte identifier field that is shown as 36 characters of hexadecimal text. Text and
 * bytes keep the same order, without the swapping that the Windows layout implies for the first
 * three groups. Although the field sits in an undo tree, its changes are not recorded, so an undo
 * leaves it alone.
 */
#include "common/persist/undo_guid.h"

#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

TEST(UndoGUID, TextIsTheStoredBytesInStoredOrder) {
  TTestObject root(nullptr);
  auto* guid = root.Add<TUndoGUID>();
  // Byte i becomes i * 17, which is two equal digits: byte 3 is 51, or 0x33. A byte out of place
  // therefore shows in the text.
  for (int i = 0; i < 16; ++i) guid->SetValue(i, static_cast<uint8_t>(i * 17));
  EXPECT_EQ(guid->GetAsString(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(guid->XMLContent(), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(guid->JSONContent(), "\"00112233-4455-6677-8899-aabbccddeeff\"");
  TMemoryStream s;
  guid->WriteStream2(s);
  EXPECT_EQ(s.Bytes()[3], 0x33);
  EXPECT_EQ(s.Bytes()[15], 0xFF);
}

TEST(UndoGUID, MakeUniqueStoresAVersion4IdentifierInTheWindowsLayout) {
  TTestObject root(nullptr);
  std::set<std::string> seen;
  for (int n = 0; n < 20; ++n) {
    TUndoGUID guid(&root, true);
    EXPECT_TRUE(guid.Any());
    const std::string text = guid.GetAsString();
    ASSERT_EQ(text.size(), 36u);
    for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[dash], '-');
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos);
    // Data3 is stored least significant byte first: the version nibble sits in byte 7.
    EXPECT_EQ(guid.GetValue(7) & 0xF0, 0x40);
    // The top two bits of byte 8 must be 10, the variant mark that goes with version 4; the mask
    // ignores the other six.
    EXPECT_EQ(guid.GetValue(8) & 0xC0, 0x80);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_EQ(root.Notices, 0);
}

TEST(UndoGUID, EachThreadMakesItsOwnIdentifiers) {
  // Every thread draws from a generator of its own; two threads must not repeat each other's sequence.
  auto draw = [](std::string& AText) {
    TTestObject root(nullptr);
    AText = TUndoGUID(&root, true).GetAsString();
  };
  std::string first, second;
  // The threads run one after the other, since each join comes before the next start. Generators
  // starting from the same state would give equal first identifiers.
  std::thread a(draw, std::ref(first));
  a.join();
  std::thread b(draw, std::ref(second));
  b.join();
  EXPECT_NE(first, second);
}

TEST(UndoGUID, ChangesAreNotRecordedAndSetTextSendsNoNotice) {
  TFakeClock clock;
  TTestObject root(nullptr);
  auto* guid = root.Add<TUndoGUID>();
  EXPECT_FALSE(guid->Any());
  root.SaveSnapshot();
  guid->SetValue(3, 0xAB);
  // Writing the same byte again is no change, so the count of notices stays at 1; Clear,
  // SetAsString and the stream read further down add none either.
  guid->SetValue(3, 0xAB);
  EXPECT_EQ(root.Notices, 1);
  EXPECT_EQ(guid->GetRecordCount(), 0u);
  root.Undo(clock.Now() - 1);
  EXPECT_EQ(guid->GetValue(3), 0xAB);
  EXPECT_TRUE(guid->GetSaveFlag());
  guid->Clear();
  EXPECT_FALSE(guid->Any());
  guid->SetAsString("00112233-4455-6677-8899-AABBCCDDEEFF");
  EXPECT_EQ(guid->GetValue(15), 0xFF);
  TMemoryStream s;
  guid->WriteStream(s);
  s.SetPosition(0);
  TUndoGUID other(&root);
  other.ReadStream2(s);
  EXPECT_EQ(other.GetBytes(), guid->GetBytes());
  EXPECT_EQ(root.Notices, 1);
}

TEST(UndoGUID, BadTextRaisesAndChangesNothing) {
  TTestObject root(nullptr);
  auto* guid = root.Add<TUndoGUID>();
  guid->SetAsString("00112233-4455-6677-8899-aabbccddeeff");
  for (const char* bad : {"00112233-4455-6677-8899-aabbccddeef", "", "00112233-4455-6677-8899-aabbccddeexx",
                          "g0112233-4455-6677-8899-aabbccddeeff"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(guid->SetAsString(bad), TConvertError);
    EXPECT_EQ(guid->GetAsString(), "00112233-4455-6677-8899-aabbccddeeff");
  }
  TMemoryStream s(std::string("\"0011\","));
  EXPECT_THROW(guid->ReadJSON(s), TConvertError);
  TMemoryStream null(std::string("null,"));
  // A null is accepted but leaves the identifier as it was, and the read returns the character
  // after the value, here the comma.
  EXPECT_EQ(guid->ReadJSON(null), ',');
  EXPECT_TRUE(guid->Any());
}

}  // namespace
