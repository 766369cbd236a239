/*
 * Checks how a FarmIQ reply is requested, read and staged. The plain fixture hands TImportData
 * literal replies, so reading is tested without a network; the wire fixture adds a local HTTPS
 * server and a log of the connection's lines. A run goes from RequestToken to GetTransactions,
 * which returns the raw reply text, and on to ReadReply, which checks the status, unpacks the
 * inner JSON, archives it and fills the mobs, covers and deleted events. Execute chains these
 * steps from a farm's stored account. State stays in one TImportData between calls, so the order
 * of reads within a test matters.
 */
#include "import/farmiq/import_data.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/app/cloud_status.h"
#include "import/farmiq/farmiq_account.h"
#include "model/core/farm.h"
#include "support/fake_cloud_status.h"
#include "support/fake_farmiq_dialogs.h"
#include "common/app/product_info.h"
#include "common/day_number.h"
#include "model/links/import_event.h"
#include "model/links/import_event_list.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "support/cloud_wire.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_import_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte as written, so comparisons see the exact line endings. A file that
// can't be opened gives an empty string, which then fails the caller's comparison.
std::string FileText(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A reply of the relay around an inner text: the inner JSON as the "Message" string.
std::string Outer(const std::string& AInner, int ACode = 1, const std::string& ASerial = "S10") {
  // Only quotes, backslashes and newlines are escaped, so AInner must hold no other control
  // characters. For example {"a":1} becomes {\"a\":1} inside the Message string.
  std::string escaped;
  for (char c : AInner) {
    if (c == '"' || c == '\\') escaped += '\\';
    // A newline is replaced as a whole by the two characters \n; without the continue the raw
    // newline would follow it and break the JSON string.
    if (c == '\n') {
      escaped += "\\n";
      continue;
    }
    escaped += c;
  }
  // The status goes in as a bare number, and ASerial is not escaped, so it must not contain quotes
  // or backslashes.
  return "{\"StatusCode\":" + std::to_string(ACode) + ",\"Message\":\"" + escaped + "\",\"serial\":\"" + ASerial +
         "\"}";
}

const char* const kInner =
    R"({"serial":"S10","Transactions":[)"
    R"({"OtherPartyDisplayName":"Alliance","OtherPartyIdentifier":"P1","TransactionId":"T1",)"
    R"("TransactionType":"AnimalSale","dateOfTransaction":"20260210","otherPartyIsProcessingPlant":"TRUE",)"
    R"("offFarmEvent":"True","grazierLocation":null,"lines":[)"
    R"({"BreedAssessed":"Romney","FertilityStatus":"Fertile","GroupID":"G1","GroupName":"MA Ewes 2019",)"
    R"("SeasonBorn":"2019","Sex":"Female","SpeciesSimpleName":"Sheep","enterpriseUse":"Breeding",)"
    R"("MeanWeight":"41.5","Paddock":"null","Quantity":12},)"
    R"({"BreedAssessed":"Romney","FertilityStatus":"Fertile","GroupID":"G1","GroupName":"MA Ewes 2019",)"
    R"("SeasonBorn":"2019","Sex":"Female","SpeciesSimpleName":"Sheep","enterpriseUse":"Breeding",)"
    R"("MeanWeight":"36.5","Paddock":"Top","Quantity":"8"}]},)"
    R"({"OtherPartyDisplayName":"Smith Farm","TransactionId":"T6","TransactionType":"AnimalsSentGrazed",)"
    R"("dateOfTransaction":"20260301T0800","offFarmEvent":"true","grazierLocation":"Smith Farm","lines":[)"
    R"({"BreedAssessed":"Romney","GroupID":"G2","GroupName":"Ewe Hoggets","Sex":"Female",)"
    R"("SpeciesSimpleName":"Sheep","MeanWeight":null,"Quantity":5.0}]},)"
    R"({"TransactionId":"T3","TransactionType":"AnimalBirth","dateOfTransaction":"20250915","lines":[)"
    R"({"BreedAssessed":"Romney","GroupID":"G3","GroupName":"Lambs 2025","SeasonBorn":"2025","Sex":"Female",)"
    R"("SpeciesSimpleName":"Sheep","MeanWeight":"4.5","Quantity":310}]}],)"
    R"("currentBalance":{"lines":[{"BreedAssessed":"Romney","FertilityStatus":"Fertile","GroupID":"G1",)"
    R"("GroupName":"MA Ewes 2019","SeasonBorn":"2019","Sex":"Female","SpeciesSimpleName":"Sheep",)"
    R"("enterpriseUse":"Breeding","Quantity":250},{"GroupID":"G9","GroupName":"Rams","Quantity":"x"}]},)"
    R"("pastureCovers":[{"cover":"1850","date":"20260112"},{"cover":1849.6,"date":"20260113"},)"
    R"({"cover":"lots","date":"20260114"},{"cover":"1500","date":"2026-01-15"}],)"
    R"("DeletedTransactions":[{"TransactionId":"T0"},{"Other":1}]})";

// Gives each test its own environment, a fixed clock and error dialogs that record instead of
// showing. Members are built in the order declared, so the environment and clock stand before the
// connection and the importer.
class ImportDataTest : public ::testing::Test {
protected:
  // Runs after the members are built, so the folder is asked for while FEnv is already in place.
  // The archive test counts the files in this folder, so nothing else may write to it.
  ImportDataTest() { FData.SetArchiveFolder((fs::path(GetLocalAppFolder()) / "Import").string()); }

  TFarmSetEnv FEnv;
  // The fraction is the time of day: 9.5 / 24 of a day is half past nine.
  TFakeClock FClock{EncodeDate(2026, 3, 15) + 9.5 / 24};
  // FData is built from FConnect, so the connection has to be declared first.
  TCloudConnect FConnect{nullptr};
  TImportData FData{FConnect};
  TFakeImportErrorDialog FErrorDialog;
  TFakeCloudErrorDialog FCloudDialog;
};

TEST_F(ImportDataTest, AReplyIsStagedByGroupWithItsBalancesCoversAndDeletions) {
  // An empty file name makes ReadReply take the text in its first argument; the last argument is
  // false for a full read and true for a test of the status alone.
  ASSERT_TRUE(FData.ReadReply(Outer(kInner), "", false)) << FData.GetError();
  EXPECT_EQ(FData.GetSerialNumber(), "S10");
  TImportMobList& adults = FData.GetImportMobs().GetAdult();
  TImportMobList& offspring = FData.GetImportMobs().GetOffspring();
  ASSERT_EQ(adults.GetCount(), 3);  // G1, G2 and the balance line's G9
  // G3 comes from an AnimalBirth transaction, which puts the group among the offspring instead of
  // the adults.
  ASSERT_EQ(offspring.GetCount(), 1);
  const TImportMob& ewes = *adults.GetMob(0);
  EXPECT_EQ(ewes.GetGroupName(), "MA Ewes 2019");
  // The balance is the 250 of the currentBalance line, not the 12 + 8 = 20 animals of the two sale
  // lines.
  EXPECT_EQ(ewes.GetBalance(), 250);
  // Both lines name G1, so they become two events of one group, each carrying the details of the
  // transaction around it.
  ASSERT_EQ(ewes.GetEvents().GetCount(), 2);
  const TImportEvent& line1 = *ewes.GetEvents().GetEvent(0);
  EXPECT_EQ(line1.GetEventType(), ietSell);
  EXPECT_EQ(line1.GetEventID(), "T1");
  EXPECT_EQ(line1.GetOtherName(), "Alliance");
  EXPECT_TRUE(line1.GetIsWorks()) << "a processing plant in any letter case";
  EXPECT_FALSE(line1.GetGrazeEvent()) << "off the farm only for exactly \"true\"";
  EXPECT_EQ(line1.GetEventDate(), EncodeDate(2026, 2, 10));
  EXPECT_EQ(line1.GetQuantity(), 12);
  EXPECT_EQ(line1.GetMeanWeight(), "41.5");
  // The text "null" is turned into an empty paddock here, whereas a JSON null weight is staged as
  // the text "null", as the grazed line below shows.
  EXPECT_EQ(line1.GetPaddock(), "");
  EXPECT_EQ(ewes.GetEvents().GetEvent(1)->GetQuantity(), 8) << "a quantity as a string reads too";

  const TImportMob& hoggets = *adults.GetMob(1);
  ASSERT_EQ(hoggets.GetEvents().GetCount(), 1);
  const TImportEvent& grazed = *hoggets.GetEvents().GetEvent(0);
  // The date of this transaction carries a time, "20260301T0800", and still reads, since a date
  // that fails would make ReadReply return false.
  EXPECT_EQ(grazed.GetEventType(), ietGrazeOut);
  EXPECT_TRUE(grazed.GetGrazeEvent());
  EXPECT_EQ(grazed.GetGrazeFarm(), "Smith Farm");
  EXPECT_EQ(grazed.GetComment(), "Smith Farm");
  EXPECT_EQ(grazed.GetQuantity(), 0) << "5.0 is not a whole number as written";
  EXPECT_EQ(grazed.GetMeanWeight(), "null");
  EXPECT_EQ(adults.GetMob(2)->GetBalance(), 0) << "a balance that is no number";

  EXPECT_EQ(offspring.GetMob(0)->GetEvents().GetEvent(0)->GetEventType(), ietBirth);

  // A cover that can't be read still takes its place in the list, so the count equals the number
  // of entries in the reply.
  ASSERT_EQ(FData.GetCovers().GetCount(), 4);
  EXPECT_EQ(FData.GetCovers().GetEvent(0)->GetQuantity(), 1850);
  EXPECT_EQ(FData.GetCovers().GetEvent(0)->GetEventDate(), EncodeDate(2026, 1, 12));
  EXPECT_EQ(FData.GetCovers().GetEvent(1)->GetQuantity(), 1850) << "rounded to the nearest kg";
  // A cover is read as a whole or not at all. Entry 2 has a good date but the cover "lots", entry
  // 3 has a good cover of 1500 but a dashed date, and both end with quantity 0 and date 0.
  for (int i : {2, 3}) {
    EXPECT_EQ(FData.GetCovers().GetEvent(i)->GetQuantity(), 0);
    EXPECT_EQ(FData.GetCovers().GetEvent(i)->GetEventDate(), 0);
  }
  // The second deletion has no TransactionId; it is kept with an empty identifier instead of being
  // dropped.
  ASSERT_EQ(FData.GetDeletedEvents().GetCount(), 2);
  EXPECT_EQ(FData.GetDeletedEvents().GetEvent(0)->GetEventID(), "T0");
  EXPECT_EQ(FData.GetDeletedEvents().GetEvent(1)->GetEventID(), "");

  // The list behind adults is refilled in place, so that reference still serves after the second
  // read. The references to single groups and events belong to the first read and are not used
  // again.
  ASSERT_TRUE(FData.ReadReply(Outer(kInner), "", false));
  EXPECT_EQ(adults.GetCount(), 3) << "the groups are read afresh";
  EXPECT_EQ(FData.GetCovers().GetCount(), 8) << "covers are only ever added to";
}

// All cases share one FData, so anything a failed read left staged would show up in its own case
// and in those after it.
TEST_F(ImportDataTest, RepliesThatDoNotReadChangeNothing) {
  // The first cases fail on the shape of the JSON, at the outer level, in the inner text or in one
  // of its parts. The last three have a readable outer object but a status other than 1: 3 has a
  // text of its own, a missing status counts as 0, and an unlisted one such as 17 gives just its
  // number.
  const struct {
    const char* name;
    std::string reply;
    const char* error;
  } kCases[] = {
      {"not JSON", "<html>", "Error reading the FarmIQ data."},
      {"an array", "[1]", "Error reading the FarmIQ data."},
      {"message not JSON", Outer("not json"), "Error reading the FarmIQ data."},
      {"transactions an object", Outer(R"({"Transactions":{}})"), "Error reading the FarmIQ data."},
      {"lines a string", Outer(R"({"Transactions":[{"dateOfTransaction":"20260101","lines":"x"}]})"),
       "Error reading the FarmIQ data."},
      {"a bad date", Outer(R"({"Transactions":[{"dateOfTransaction":"2026-3-1","lines":[{"Quantity":1}]}]})"),
       "Error reading the FarmIQ data."},
      {"covers an object", Outer(R"({"pastureCovers":{"cover":1}})"), "Error reading the FarmIQ data."},
      {"balance an array", Outer(R"({"currentBalance":[]})"), "Error reading the FarmIQ data."},
      {"deleted not objects", Outer(R"({"DeletedTransactions":["T1"]})"), "Error reading the FarmIQ data."},
      {"not authorised", Outer("{}", 3), "Error 3 User not authorised"},
      {"no status", R"({"Message":"{}"})", "Error 0 Local query failure"},
      {"another status", Outer("{}", 17), "Error 17"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(FData.ReadReply(c.reply, "", false));
    EXPECT_EQ(FData.GetError(), c.error);
    // The bad date sits on a transaction that has a line, so a group could have been made by then;
    // a failed read must leave none behind.
    EXPECT_FALSE(FData.GetImportMobs().GetAny());
    EXPECT_EQ(FData.GetCovers().GetCount(), 0);
  }
  // The same inner text failed in the table above; with the last argument true it is not parsed at
  // all.
  EXPECT_TRUE(FData.ReadReply(Outer("not json"), "", true)) << "a test needs the status alone";
}

TEST_F(ImportDataTest, ALocalFileIsReadWithoutStatusOrArchive) {
  const fs::path file = fs::path(GetLocalTempFolder()) / "reply.json";
  // The file holds the inner JSON directly, with no outer object and so no StatusCode to check.
  // The temporary stream closes at the end of the statement, so the text is complete on disk
  // before ReadReply opens it.
  std::ofstream(file, std::ios::binary) << kInner;
  ASSERT_TRUE(FData.ReadReply("", file.string(), false)) << FData.GetError();
  EXPECT_EQ(FData.GetSerialNumber(), "S10");
  EXPECT_EQ(FData.GetImportMobs().GetAdult().GetCount(), 3);
  EXPECT_FALSE(fs::exists(fs::path(FData.GetArchiveFolder()) / "JSON00.txt"));
  // A missing file is reported through the return value and the same error text as unreadable
  // JSON, not by an exception.
  EXPECT_FALSE(FData.ReadReply("", (fs::path(GetLocalTempFolder()) / "none.json").string(), false));
  EXPECT_EQ(FData.GetError(), "Error reading the FarmIQ data.");
}

TEST_F(ImportDataTest, TheArchiveKeepsTheElevenNewestReplies) {
  // Twelve replies with serials 0 to 11 are one more than the archive holds, so exactly one has to
  // drop out.
  for (int run = 0; run < 12; ++run) ASSERT_TRUE(FData.ReadReply(Outer("{\"serial\":\"" + std::to_string(run) + "\"}"), "", false));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(FData.GetArchiveFolder())) names.push_back(entry.path().filename());
  // A directory is listed in no fixed order. The two-digit numbers make the alphabetical order
  // equal the numeric one.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.front(), "JSON00.txt");
  EXPECT_EQ(names.back(), "JSON10.txt");
  const fs::path folder = FData.GetArchiveFolder();
  // The newest reply takes 00 and the older ones move up, so reply n ends in file 11 - n: reply 11
  // in JSON00 and reply 1 in JSON10. A newline is added after the archived text.
  EXPECT_EQ(FileText(folder / "JSON00.txt"), "{\"serial\":\"11\"}\n");
  EXPECT_EQ(FileText(folder / "JSON10.txt"), "{\"serial\":\"1\"}\n") << "the first reply is gone";
}

// Points the base fixture's connection at a server on this machine and collects its log lines, so
// tests can check both what was sent and what was logged.
class ImportDataWire : public ImportDataTest {
protected:
  ImportDataWire() {
    ConnectToLocalServer(FConnect, FServer, [this](const std::string& ALine) { FLog.push_back(ALine); });
  }

  TLocalHttpsServer FServer;
  std::vector<std::string> FLog;
};

TEST_F(ImportDataWire, TheTokenAndTheDataRequestOnTheWire) {
  // Answers are queued before the calls and used up in order: the first goes to the token request,
  // the second to the data request.
  FServer.Answer({200, "OK", {}, ""});
  FServer.Answer({200, "OK", {}, Outer(kInner)});
  // The password holds characters that XML reserves, so the body check below proves that they are
  // escaped.
  EXPECT_TRUE(FData.RequestToken(6538, "ann", "p<w&'", "FRM001", "S9"));
  std::string reply;
  EXPECT_TRUE(FData.GetTransactions(6538, EncodeDate(2025, 7, 1), EncodeDate(2026, 3, 15), false, reply));
  // GetTransactions hands back the outer text unread; the status and the inner JSON are left to
  // ReadReply.
  EXPECT_EQ(reply, Outer(kInner));
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Method, "PUT");
  EXPECT_EQ(records[0].Target, "/cloud/production/api/farmiq/farm/6538/token");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Content-Type"), "application/xml");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Authorization"), "Basic NDI6YWJj");
  // The whole body is compared, which also fixes the order of the elements: FarmRef, Password,
  // SerialNumber, UserName.
  EXPECT_EQ(records[0].Body, "<FarmIQToken" + BodyNamespaces() +
                                 "><FarmRef>FRM001</FarmRef><Password>p&lt;w&amp;&apos;</Password>"
                                 "<SerialNumber>S9</SerialNumber><UserName>ann</UserName></FarmIQToken>");
  EXPECT_EQ(records[1].Method, "GET");
  EXPECT_EQ(records[1].Target, "/cloud/production/api/farmiq/farm/6538?startDate=2025-07-01&endDate=2026-03-15");
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[1], "Accept"), "text/xml");
  for (const std::string& line : FLog) EXPECT_EQ(line.find("p<w"), std::string::npos) << line;
  ASSERT_TRUE(FData.ReadReply(reply, "", false));
  // What was escaped for the trip is plain again in the archive: the inner text itself, not the
  // reply around it.
  EXPECT_EQ(FileText(fs::path(FData.GetArchiveFolder()) / "JSON00.txt"), std::string(kInner) + "\n");
}

TEST_F(ImportDataWire, FailedRequests) {
  FServer.Answer({404, "Not Found", {}, ""});
  std::string reply;
  EXPECT_FALSE(FData.GetTransactions(6538, EncodeDate(2025, 7, 1), EncodeDate(2026, 3, 15), false, reply));
  ASSERT_EQ(FErrorDialog.Shown.size(), 1u);
  // The dialog gets a short address, "P: " and the part after api/, instead of the full target
  // seen on the wire.
  EXPECT_EQ(FErrorDialog.Shown[0].URL, "P: farmiq/farm/6538?startDate=2025-07-01&endDate=2026-03-15");
  EXPECT_EQ(FErrorDialog.Shown[0].Code, "404");
  EXPECT_EQ(FErrorDialog.Shown[0].ID, "42");
  // The dialog's text starts with a blank, while the logged line has none; the exception's name
  // and its message are joined without a separator in both.
  EXPECT_EQ(FErrorDialog.Shown[0].Error, " EHTTPErrorHTTP/1.1 404 Not Found");
  EXPECT_EQ(FLog.back(), "EHTTPErrorHTTP/1.1 404 Not Found");

  // A failed token request returns false but shows no dialog and leaves the connection online, so
  // later requests can still go out.
  FServer.Answer({500, "Server Error", {}, ""});
  EXPECT_FALSE(FData.RequestToken(6538, "ann", "secret", "FRM001", "S9"));
  EXPECT_TRUE(FCloudDialog.Shown.empty()) << "without the diagnostic feature nothing is shown";
  EXPECT_TRUE(FConnect.Online());
  // With diagnostics on, the same failure shows the cloud dialog and ends offline. It comes last
  // among the answered requests because nothing is sent after it.
  FData.SetDiagnostic(true);
  FServer.Answer({500, "Server Error", {}, ""});
  EXPECT_FALSE(FData.RequestToken(6538, "ann", "secret", "FRM001", "S9"));
  EXPECT_EQ(FCloudDialog.Shown.size(), 1u);
  EXPECT_TRUE(FConnect.Offline());
  // Counted before the offline calls, so that a request still sent would raise the number.
  const size_t sent = FServer.Records().size();
  EXPECT_FALSE(FData.GetTransactions(6538, EncodeDate(2025, 7, 1), EncodeDate(2026, 3, 15), false, reply));
  EXPECT_FALSE(FData.RequestToken(6538, "ann", "secret", "FRM001", "S9"));
  EXPECT_EQ(FServer.Records().size(), sent) << "offline: no request at all";
  EXPECT_EQ(FErrorDialog.Shown.size(), 1u);
  for (const std::string& line : FLog) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(ImportDataWire, ATestRunChecksTheAccountWithTheStoredPassword) {
  TFakeCloudStatus status;
  // The status object is a local registered by its address, so the last line of the test takes it
  // out again before it is destroyed.
  SetCloudStatus(&status);
  status.SetUserID(42);
  TFakeFarmIQDialogs dialogs;
  TFarm farm(nullptr);
  // Execute takes only the farm and its flags, so the farm number, the serial, both dates and the
  // account must be set on the farm beforehand.
  farm.GetCloud().SetFarmID(6538);
  farm.GetImport().SetLastSerial("S9");
  farm.GetImport().SetStartDate(EncodeDate(2025, 7, 1));
  farm.GetImport().SetEndDate(EncodeDate(2026, 3, 15));
  TImportUserID& account = farm.GetImport().Current();
  account.SetUserName("ann");
  account.SetFarmRef("FRM001");
  account.SetPassword("old<pw");  // as an older file holds it
  FServer.Answer({200, "OK", {}, ""});
  // The inner text is not JSON; the run succeeds only because a test reads no further than the
  // status 1.
  FServer.Answer({200, "OK", {}, Outer("not read in a test", 1)});
  EXPECT_TRUE(FData.Execute(farm, true, false, ""));
  EXPECT_TRUE(dialogs.Asked.empty()) << "a test asks nothing";
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[0].Body.find("<Password>old&lt;pw</Password>"), std::string::npos);
  EXPECT_EQ(account.GetPassword(), "") << "the password moved into the store";
  EXPECT_EQ(FarmIQPassword(farm, account), "old<pw");
  FServer.Answer({200, "OK", {}, ""});
  // By now the account's own password field is empty, so this second run depends on the password
  // that the first one put into the store.
  FServer.Answer({200, "OK", {}, Outer("{}", 3)});
  // A separate importer, so the error checked below can only come from this run.
  TImportData refused(FConnect);
  EXPECT_FALSE(refused.Execute(farm, true, false, ""));
  EXPECT_EQ(refused.GetError(), "Error 3 User not authorised");
  for (const std::string& line : FLog) EXPECT_EQ(line.find("old<pw"), std::string::npos) << line;
  SetCloudStatus(nullptr);
}

}  // namespace
