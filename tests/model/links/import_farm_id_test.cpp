/*
 * Checks a farm's import record: its list of accounts, the date, source and serial of the last
 * import, and a date range. Fill makes the record shared by the XML, byte and round-trip tests, so
 * a change to its values also changes the expected bytes and their count. The fixture installs a
 * fake cloud status globally, and Current takes the user from it to find or add that user's
 * account. The version table and the round trips then show which fields each form carries.
 */
#include "model/links/import_farm_id.h"

#include <string>

#include <gtest/gtest.h>

#include "model/links/import_user_id.h"
#include "model/links/import_user_id_list.h"
#include "common/app/cloud_status.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_date13.h"
#include "model/core/farm.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_status.h"
#include "support/farm_import_records.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"

namespace {

class ImportFarmIDTest : public ::testing::Test {
protected:
  ImportFarmIDTest() { SetCloudStatus(&FStatus); }
  // The destructor body runs before the members are destroyed, so the global pointer is cleared
  // while FStatus still exists.
  ~ImportFarmIDTest() override { SetCloudStatus(nullptr); }

  TFakeClock FClock{45000.5};
  TFakeCloudStatus FStatus;
};

// The record of the bytes test: one account, source FarmIQ, serial "S9".
void Fill(TImportFarmID& ARecord) {
  // AddID returns the account that the list itself holds, so the setters below change the record
  // and not a copy.
  TImportUserID& account = *ARecord.GetUserIDs().AddID();
  account.SetAutoImport(true);
  account.SetUserID(42);
  account.SetUserName("ann");
  account.SetPassword("pw");
  account.SetFarmRef("F1");
  ARecord.SetLastSource(2);
  ARecord.SetLastSerial("S9");
}

TEST_F(ImportFarmIDTest, ANewRecordAndItsChildren) {
  const TImportFarmID record(nullptr);
  EXPECT_EQ(record.GetUserIDs().GetCount(), 0);
  EXPECT_TRUE(record.GetLastDate().GetIsZero());
  EXPECT_EQ(record.GetStartDate(), 0);
  EXPECT_EQ(record.GetEndDate(), 0);
  EXPECT_EQ(record.GetLastSource(), 0);
  EXPECT_EQ(record.GetLastSerial(), "");
  const char* const kNames[] = {"UserIDs", "LastDate", "LastSource", "LastSerial", "StartDate", "EndDate"};
  // This is an ASSERT because the loop goes on to index six children.
  ASSERT_EQ(record.GetChildCount(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(record.GetChildName(i), kNames[i]);
    EXPECT_EQ(record.GetChildID(i), i);
  }
  // The LCC name lowers the first letter only, so UserIDs becomes userIDs.
  EXPECT_EQ(record.GetChildNameLCC(0), "userIDs");
  EXPECT_EQ(record.GetChild(0), &record.GetUserIDs());
  const TImportUserID account(nullptr);
  const char* const kAccount[] = {"AutoImport", "UserID", "UserName", "Password", "FarmRef"};
  ASSERT_EQ(account.GetChildCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(account.GetChildName(i), kAccount[i]);
}

TEST_F(ImportFarmIDTest, LastSourceAsString) {
  // Only 1 and 2 have a text; 0 and the unknown 3 both give an empty one, so the text cannot tell
  // them apart.
  const struct {
    uint8_t source;
    const char* want;
  } kCases[] = {{0, ""}, {1, "CRS"}, {2, "FarmIQ"}, {3, ""}};
  TImportFarmID record(nullptr);
  for (const auto& c : kCases) {
    record.SetLastSource(c.source);
    EXPECT_EQ(record.GetLastSourceAsString(), c.want) << static_cast<int>(c.source);
  }
}

// Each signed-in user has an account of their own, added quietly on first use.
TEST_F(ImportFarmIDTest, CurrentIsTheSignedInUsersAccountAddedWithoutANotice) {
  TFarm farm(nullptr);
  // The later GetSaved checks prove something only if the farm starts out saved, as adding an
  // account must not mark it as changed.
  ASSERT_TRUE(farm.GetSaved());
  FStatus.SetUserID(42);
  TImportUserID& first = farm.GetImport().Current();
  EXPECT_EQ(first.GetUserID(), 42);
  EXPECT_FALSE(first.GetAutoImport());
  EXPECT_EQ(first.GetUserName(), "");
  EXPECT_EQ(first.GetPassword(), "");
  EXPECT_EQ(first.GetFarmRef(), "");
  EXPECT_EQ(farm.GetImport().GetUserIDs().GetCount(), 1);
  EXPECT_TRUE(farm.GetSaved());
  // Suppression has to be off again once Current returns, or it would reach beyond the quiet add.
  EXPECT_FALSE(farm.GetImport().GetSuppressed());
  EXPECT_EQ(&farm.GetImport().Current(), &first);
  EXPECT_EQ(farm.GetImport().GetUserIDs().GetCount(), 1);

  FStatus.SetUserID(43);
  TImportUserID& second = farm.GetImport().Current();
  EXPECT_NE(&second, &first);
  EXPECT_EQ(second.GetUserID(), 43);
  EXPECT_EQ(farm.GetImport().GetUserIDs().GetCount(), 2);
  FStatus.SetUserID(42);
  // The reference from the first call is compared by address after a second account was added, so
  // accounts must not move when the list grows.
  EXPECT_EQ(&farm.GetImport().Current(), &first);
  EXPECT_TRUE(farm.GetSaved());
}

TEST_F(ImportFarmIDTest, WithoutACloudStatusCurrentIsUserZero) {
  // Takes out the status that the fixture installed. Current then falls back to user 0 and still
  // adds an account for it.
  SetCloudStatus(nullptr);
  TImportFarmID record(nullptr);
  EXPECT_EQ(record.Current().GetUserID(), 0);
  EXPECT_EQ(record.GetUserIDs().GetCount(), 1);
}

TEST_F(ImportFarmIDTest, TheXMLExportLeavesThePasswordEmpty) {
  TImportFarmID record(nullptr);
  Fill(record);
  TMemoryStream xml;
  record.WriteXML(xml, "import", "", "");
  const std::string text = xml.AsString();
  // The element stays in the export, only without its value.
  EXPECT_NE(text.find("<password/>"), std::string::npos) << text;
  // The whole text is searched, so the password may not turn up under another element either. The
  // name "password" does not itself contain "pw".
  EXPECT_EQ(text.find("pw"), std::string::npos) << text;
  EXPECT_NE(text.find("<userName>ann</userName>"), std::string::npos) << text;
  EXPECT_NE(text.find("<farmRef>F1</farmRef>"), std::string::npos) << text;
}

TEST_F(ImportFarmIDTest, TheLegacyRecordIsTheAccountsThenTheLastImport) {
  TImportFarmID record(nullptr);
  Fill(record);
  TMemoryStream stream;
  record.WriteStream(stream);
  const std::string want = TLegacyBytes()
                               .Int(1)
                               .Bool(true)
                               .Int(42)
                               .Text("ann")
                               .Text("pw")
                               .Text("F1")
                               .Bool(false)
                               .Double(0)
                               .Byte(2)
                               .Text("S9")
                               .Stream()
                               .AsString();
  // With a four-byte length before each text: 4 for the account count, 5 for the flag and user, 7
  // + 6 + 6 for the account's texts, then 1 + 8 + 1 for the flag, date and source, and 6 for the
  // serial, 44 in all. The start and end dates have no place in it.
  EXPECT_EQ(stream.Size(), 44u);
  EXPECT_EQ(stream.AsString(), want);
}

// Streams by version: each reads its own bytes to the end and what it holds.
TEST_F(ImportFarmIDTest, OlderStreamsByVersion) {
  // By the expected values, 7005 brings the last date and source (41 to 50 bytes, eight and one),
  // 7006 the record's own flag, 7007 the account's flag and 7008 the serial. The size does not
  // simply grow: 7008 takes 44 bytes against 52 for 7007.
  const struct {
    uint16_t version;
    size_t size;
    bool autoImport;
    bool unusedFlag;
    double lastDate;
    uint8_t source;
    const char* serial;
  } kCases[] = {
      {7004, 41, false, false, 0, 0, ""},       {7005, 50, false, false, 45000.5, 2, ""},
      {7006, 51, false, true, 45000.5, 2, ""},  {7007, 52, true, true, 45000.5, 2, ""},
      {7008, 44, true, true, 45000.5, 2, "S9"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TMemoryStream in = farm_import_records::OldImportRecord(c.version);
    EXPECT_EQ(in.Size(), c.size);
    // The guard has to stand before ReadStream, which picks the layout by the stream version.
    const TStreamVersionGuard version(c.version);
    TImportFarmID record(nullptr);
    record.ReadStream(in);
    EXPECT_EQ(in.Remaining(), 0u);
    ASSERT_EQ(record.GetUserIDs().GetCount(), 1);
    const TImportUserID& account = *record.GetUserIDs().GetID(0);
    EXPECT_EQ(account.GetUserID(), 42);
    EXPECT_EQ(account.GetAutoImport(), c.autoImport);
    EXPECT_EQ(account.GetUserName(), "ann");
    EXPECT_EQ(account.GetPassword(), "pw");
    EXPECT_EQ(account.GetFarmRef(), "F1");
    // The record's flag is kept apart from the account's: at 7006 it reads true while the
    // account's AutoImport stays false.
    EXPECT_EQ(record.GetAutoImportNotUsed(), c.unusedFlag);
    EXPECT_EQ(record.GetLastDate().GetValue(), c.lastDate);
    EXPECT_EQ(record.GetLastSource(), c.source);
    EXPECT_EQ(record.GetLastSerial(), c.serial);
  }
}

TEST_F(ImportFarmIDTest, OnlyTheTaggedAndJSONFormsKeepTheDateRange) {
  TImportFarmID record(nullptr);
  Fill(record);
  // Fill leaves the last date at zero, so it is set here to show that it survives. 45000.5 is
  // exact in binary, which makes the plain comparison below sound.
  record.GetLastDate().SetValue(45000.5);
  record.SetStartDate(44927);
  record.SetEndDate(45291);
  for (const auto& seed : kFormSeeds) {
    SCOPED_TRACE(seed.FFile);
    TImportFarmID copy(nullptr);
    CopyThroughForm(record, copy, seed.FForm);
    ASSERT_EQ(copy.GetUserIDs().GetCount(), 1);
    EXPECT_EQ(copy.GetUserIDs().GetID(0)->GetUserName(), "ann");
    // The password has to come back from each of these forms, although the WriteXML export leaves
    // it empty.
    EXPECT_EQ(copy.GetUserIDs().GetID(0)->GetPassword(), "pw");
    EXPECT_TRUE(copy.GetUserIDs().GetID(0)->GetAutoImport());
    EXPECT_EQ(copy.GetLastSource(), 2);
    EXPECT_EQ(copy.GetLastSerial(), "S9");
    EXPECT_EQ(copy.GetLastDate().GetValue(), 45000.5);
    // Form 0 is the legacy one. It stores no date range, so the copy keeps the 0 it was made with.
    const bool legacy = seed.FForm == 0;
    EXPECT_EQ(copy.GetStartDate(), legacy ? 0 : 44927);
    EXPECT_EQ(copy.GetEndDate(), legacy ? 0 : 45291);
  }
}

}  // namespace
