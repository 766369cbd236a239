/*
 * Checks that a header is read correctly from streams of many versions and written in one fixed
 * layout. The bytes for a version are put together by hand, then read while a version guard holds
 * the same number, because the stream itself does not carry it. No bytes may remain after a read,
 * which shows that each version's extra or absent fields were taken at their exact length.
 */
#include "model/core/tovrel_header.h"

#include <gtest/gtest.h>

#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/store_list.h"
#include "common/persist/stream_version.h"
#include "model/core/audit_item.h"

namespace {

// A four-byte length and then the raw characters. WriteString adds no length of its own, which is
// why the filler bytes further down can go through it directly.
void Text(TMemoryStream& AStream, const std::string& AText) {
  AStream.WriteInt32(static_cast<int32_t>(AText.size()));
  AStream.WriteString(AText);
}

void Person(TMemoryStream& AStream, int AVersion, const std::string& ASurname) {
  // The values are placeholders that no test looks at; what counts is that the reader steps over
  // the record at its right length.
  for (int k = 0; k < 9; ++k) Text(AStream, "x");
  Text(AStream, ASurname);
  if (AVersion >= 5605) {
    AStream.WriteByte(1);
    AStream.WriteByte(1);
  }
}

// A header as a file of AVersion holds it, built step by step as the reader expects.
TMemoryStream HeaderOf(int AVersion) {
  TMemoryStream s;
  // Up to 5574 there is no header at all, so the reader must consume nothing and keep its starting
  // values.
  if (AVersion <= 5574) return s;
  Text(s, "Header");
  if (AVersion >= 5576) {
    s.WriteInt32(1);
    Text(s, "Entry");
    Text(s, "Tovrel");
    Text(s, "Saved");
    s.WriteDouble(40000.25);
    // The version kept inside the audit entry. It is fixed and does not follow AVersion.
    s.WriteInt32(5576);
  }
  if (AVersion >= 5602) {
    Text(s, "ann@example.nz");
    Text(s, "Ann");
  }
  if (AVersion >= 5601 && AVersion <= 5605) {
    Person(s, AVersion, "First");
    Person(s, AVersion, "Second");
  }
  // Nine bytes without a length before them, last present in 5606. A reader that missed them would
  // take 0x55 as the next field.
  if (AVersion <= 5606) s.WriteString(std::string(9, '\x55'));
  s.WriteByte(3);
  s.WriteDouble(41000.5);
  Text(s, "F-1");
  Text(s, "Hill block");
  // Up to 5577 this byte does not hold the lock flag. It is non-zero here so that a reader which
  // took it for one would report a locked header and fail.
  if (AVersion <= 5577)
    s.WriteByte(0x77);
  else
    s.WriteByte(1);
  s.WriteByte(1);
  return s;
}

TEST(TovrelHeaderTest, ReadsEveryVersionGate) {
  // The versions stand on both sides of each change in layout, such as 5574 and 5575, or 5606 and
  // 5607.
  const struct {
    int version;
    bool name, audit, email, locked;
  } kCases[] = {
      {5574, false, false, false, false}, {5575, true, false, false, false}, {5576, true, true, false, false},
      {5577, true, true, false, false},   {5578, true, true, false, true},   {5600, true, true, false, true},
      {5601, true, true, false, true},    {5602, true, true, true, true},    {5604, true, true, true, true},
      {5605, true, true, true, true},     {5606, true, true, true, true},    {5607, true, true, true, true},
      {6135, true, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard guard(static_cast<uint16_t>(c.version));
    TMemoryStream s = HeaderOf(c.version);
    s.SetPosition(0);
    TTovrelHeader header(nullptr);
    header.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(header.GetName(), c.name ? "Header" : "");
    EXPECT_EQ(header.GetAuditList().GetCount(), c.audit ? 1 : 0);
    EXPECT_EQ(header.GetOstmereEmail(), c.email ? "ann@example.nz" : "");
    EXPECT_EQ(header.GetOstmereName(), c.email ? "Ann" : "");
    EXPECT_EQ(header.GetLocked(), c.locked);
    if (c.name) {
      EXPECT_EQ(header.GetLockedBy(), 3);
      EXPECT_EQ(header.GetLockedUntil(), 41000.5);
      EXPECT_EQ(header.GetFarmerID(), "F-1");
      EXPECT_EQ(header.GetDescription(), "Hill block");
      EXPECT_TRUE(header.GetIsTovrel());
    }
    if (c.audit) {
      const auto* item = dynamic_cast<const TAuditItem*>(header.GetAuditList().GetStoreItem(0));
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->GetName(), "Entry");
      EXPECT_EQ(item->GetItemApp(), "Tovrel");
      EXPECT_EQ(item->GetAction(), "Saved");
      EXPECT_EQ(item->GetItemDate(), 40000.25);
      EXPECT_EQ(item->GetItemVersion(), 5576);
    }
  }
}

TEST(TovrelHeaderTest, PersonRecordsOf5605AreTwoBytesLongerThanOf5604) {
  // Two person records at two bytes each make the 4; nothing else differs between these versions.
  EXPECT_EQ(HeaderOf(5605).Size() - HeaderOf(5604).Size(), 4u);
}

TEST(TovrelHeaderTest, CutShortHeaderRaisesTheReadError) {
  TStreamVersionGuard guard(5603);
  TMemoryStream whole = HeaderOf(5603);
  // The five bytes cut are the two closing flags and the last three letters of "Hill block", so
  // the text promises ten characters and only seven are left.
  TMemoryStream cut(std::string(whole.AsString().substr(0, whole.Size() - 5)));
  TTovrelHeader header(nullptr);
  EXPECT_THROW(header.ReadStream(cut), TReadError);
}

TEST(TovrelHeaderTest, WriterHasNoVersionGatesAndLeavesTheArchiveFlagOut) {
  TTovrelHeader header(nullptr);
  header.SetName("H");
  header.SetOstmereEmail("e");
  header.SetOstmereName("n");
  header.SetLockedBy(2);
  header.SetLockedUntil(3.5);
  header.SetFarmerID("f");
  header.SetDescription("d");
  header.SetIsArchive(true);
  header.SetLocked(true);
  header.SetIsTovrel(true);
  TMemoryStream s;
  header.WriteStream(s);
  // name 5, list count 4, e-mail 5, name 5, by 1, until 8, farmer 5, description 5, locked 1, Tovrel 1
  EXPECT_EQ(s.Size(), 40u);

  // Any version from 5607 on fits here, because the writer puts out neither person records nor
  // filler bytes.
  TStreamVersionGuard guard(6000);
  TTovrelHeader copy(nullptr);
  s.SetPosition(0);
  copy.ReadStream(s);
  EXPECT_EQ(s.Remaining(), 0u);
  EXPECT_EQ(copy.GetName(), "H");
  EXPECT_EQ(copy.GetOstmereEmail(), "e");
  EXPECT_EQ(copy.GetLockedUntil(), 3.5);
  EXPECT_TRUE(copy.GetLocked());
  EXPECT_FALSE(copy.GetIsArchive());
}

}  // namespace
