/*
 * Checks what single cloud operations send and how they treat the replies: uploading a farm file,
 * price files and their dates, activity counts and the pasture link. The fixtures take farm,
 * model, file, server and dialogs from a shared scene; a test queues replies, calls one operation
 * and compares the recorded requests with the state left behind. A file goes up in two steps, a
 * record whose reply gives the file ID and then the content sent to that ID. A refused request
 * shows a dialog and takes the connection offline, which is why later calls in the same test send
 * nothing more.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/cloud_cache.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_help.h"
#include "cloud/cloud_pasture_link.h"
#include "model/links/import_farm_id.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/feed/feed_list.h"
#include "model/finance/price_list.h"
#include "platform/zip/zip_archive.h"
#include "platform/zip/zip_container.h"
#include "support/cloud_sync_scene.h"
#include "support/form_seeds.h"

namespace fs = std::filesystem;

namespace {

using cloud_tree::AddFarm;
using cloud_tree::AddModel;

// Counts a header instead of reading its value, so that one sent twice is noticed. Case is
// ignored, and the colon in the comparison keeps a longer name with the same beginning from
// matching.
int HeaderCount(const TLocalHttpsServer::TRecord& ARecord, const std::string& AName) {
  int count = 0;
  for (const std::string& line : ARecord.Headers)
    if (strncasecmp(line.c_str(), (AName + ":").c_str(), AName.size() + 1) == 0) ++count;
  return count;
}

class CloudSyncWire : public ::testing::Test, public TCloudModelScene {};

TEST_F(CloudSyncWire, UploadingSendsTheRecordThenTheContent) {
  FFile->SetMonthCode(202402);
  FFile->SetStatusID(11);
  FFile->SetStatusChanged(true);
  TFarmData set(nullptr);
  TFarm& farm = DemoFarm(set);
  // Characters that XML reserves, to show that the serial number is escaped in the body below.
  farm.GetImport().SetLastSerial("A&B<1>");
  // Cleared so that the later check can show that a successful upload marks the farm as saved.
  farm.SetSaved(false);
  Server.Answer({201, "Created", {Location("/cloud/production/api/files?id=5501")}, ""});
  ASSERT_TRUE(FFile->UploadToServer(farm));
  const auto records = Server.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Method, "POST");
  EXPECT_EQ(records[0].Target, Path("files/create-file/77"));
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Content-Type"), "application/xml");
  // The farm has no update date, and the zero date is written as 30 December 1899, day zero of the
  // date type. The status goes out as 11, before it is changed locally.
  EXPECT_EQ(records[0].Body, "<File" + BodyNamespaces() +
                                 "><FarmLastUpdatedAt>1899-12-30T00:00:00.000</FarmLastUpdatedAt><ModelId>77</ModelId>"
                                 "<ModifiedDate>2024-03-05T14:07:00.000</ModifiedDate><ModifiedUser>42</ModifiedUser>"
                                 "<MonthCode>202402</MonthCode><SerialNumber>A&amp;B&lt;1&gt;</SerialNumber>"
                                 "<Status>11</Status></File>");
  // 5501 is the ID from the first reply's Location header.
  EXPECT_EQ(records[1].Target, Path("files/update-file/5501"));
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[1], "Content-Type"), "application/octet-stream");
  const std::vector<uint8_t> body(records[1].Body.begin(), records[1].Body.end());
  auto archive = GetZipContainer().Open(body);
  ASSERT_EQ(archive->Entry(0).FName, "data");
  const std::vector<uint8_t> data = archive->Extract(0);
  // Stops the test before the slice below could run past the end of a short entry.
  ASSERT_GE(data.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 4), (std::vector<uint8_t>{0x54, 0x45, 0x04, 0x03}));
  // The whole body is read back as a farm, so the container and its content are checked together.
  TMemoryStream stream(records[1].Body);
  TFarmData readSet(nullptr);
  TFarm& read = readSet.AddFarm();
  read.ReadStreamZipped(stream);
  EXPECT_EQ(read.GetName(), "Hill");
  // The upload sent status 11, but afterwards both the file and the farm's cloud data hold 1.
  EXPECT_EQ(FFile->GetStatusID(), 1);
  EXPECT_EQ(farm.GetCloud().GetStatus(), 1);
  EXPECT_EQ(farm.GetCloud().GetMonthCode(), 202402);
  EXPECT_EQ(farm.GetCloud().GetModelID(), 77);
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_FALSE(FFile->GetStatusChanged());
  EXPECT_TRUE(Logged("Uploading File 77 Hill:Plan"));

  // No id in the reply: no content; the result is the record request's.
  Server.Answer({201, "Created", {Location("/cloud/production/api/files")}, ""});
  EXPECT_TRUE(FFile->UploadToServer(farm));
  // One more request than before: the record alone.
  EXPECT_EQ(Server.Records().size(), 3u);
  // The content refused: false, the status flag cleared all the same, one dialog, offline.
  FFile->SetStatusChanged(true);
  Server.Answer({201, "Created", {Location("/cloud/production/api/files?id=5502")}, ""});
  Server.Answer({500, "Internal Server Error", {}, ""});
  EXPECT_FALSE(FFile->UploadToServer(farm));
  EXPECT_FALSE(FFile->GetStatusChanged());
  EXPECT_EQ(Dialog.Shown.size(), 1u);
  EXPECT_TRUE(Data.GetConnect()->Offline());
}

class CloudPrices : public CloudSyncWire {
protected:
  // The code on the farm decides which entry of the price list its files use.
  CloudPrices() { FFarm->SetPriceFileCode(5); }
  // A price file of code 5 cached, its time ATime.
  TCloudPrice& CachedPrice(double ATime) {
    // Saving the file and then calling Update() leaves the entry in step at ATime, so UpdatePrices
    // reads the cached file without asking the server.
    TCloudPrice& price = *Data.GetPrices().FindOrCreateByCode(5);
    TFarmData set(nullptr);
    TFarm& source = DemoFarm(set, "North Prices");
    EXPECT_TRUE(price.SaveFile(source));
    price.GetFileDate().Source().SetValue(ATime);
    price.GetFileDate().Update();
    return price;
  }
};

TEST_F(CloudPrices, ANewerPriceFileReplacesTheFarmsPriceLists) {
  TFarmData set(nullptr);
  TFarm& farm = set.AddFarm();
  // No entry for code 5 exists until CachedPrice creates one.
  FFile->UpdatePrices(farm);
  EXPECT_EQ(FFile->GetPriceDate().Source().GetValue(), 0) << "no entry for the code: nothing";
  // 9.5 / 24 of a day is 9:30 in the morning, the time in the log line below.
  const double time = EncodeDate(2024, 3, 1) + 9.5 / 24;
  CachedPrice(time);
  FFile->GetPriceDate().Current().SetValue(time);
  FFile->UpdatePrices(farm);
  EXPECT_EQ(farm.GetFeeds().GetCount(), 0) << "equal times: nothing read";
  // One day older than the price file, which is enough to have the lists replaced.
  FFile->GetPriceDate().Current().SetValue(time - 1);
  FFile->UpdatePrices(farm);
  EXPECT_GT(farm.GetFeeds().GetCount(), 0);
  EXPECT_GT(farm.GetSchedules().GetCount(), 0);
  // The file takes over the price file's own time, not the current one, so a second call finds
  // equal times and reads nothing.
  EXPECT_EQ(FFile->GetPriceDate().Current().GetValue(), time);
  EXPECT_EQ(farm.GetCloud().GetPricesUpdated().GetValue(), time);
  EXPECT_TRUE(Logged("Updating Prices from North Prices (Code 5) 01 Mar 24 9:30 am"));
  EXPECT_TRUE(Server.Records().empty());
}

TEST_F(CloudPrices, APriceFileThatCannotBeOpenedLeavesTheFarmAlone) {
  TCloudPrice& price = CachedPrice(45300.5);
  // Replaces the cached content while the entry still counts as in step, so the fault shows up
  // when the file is read.
  std::ofstream(price.GetFilePath(), std::ios::binary | std::ios::trunc) << "not a farm";
  // Offline, a fresh download cannot stand in for the damaged file.
  Data.GetConnect()->WorkOffline();
  TFarmData set(nullptr);
  TFarm& farm = set.AddFarm();
  FFile->UpdatePrices(farm);
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text,
            "There was a problem updating prices for this farm. \rTry closing all files and resetting the cache (from "
            "the Tools menu) to fix this error.");
  EXPECT_EQ(farm.GetFeeds().GetCount(), 0);
  // The price date remains out of step, so the prices still count as due.
  EXPECT_TRUE(FFile->GetPriceDate().Changed());
}

TEST_F(CloudPrices, WithoutACachedFileTheFileIsDownloadedFirst) {
  TCloudPrice& price = *Data.GetPrices().FindOrCreateByCode(5);
  // The entry has a time but no file, and that time is later than the zero date of the farm's
  // prices, so an update is wanted.
  price.GetFileDate().Current().SetValue(45300.5);
  TFarmData set(nullptr);
  TFarm& source = DemoFarm(set, "South Prices");
  TMemoryStream zipped;
  source.WriteStreamZipped2(zipped);
  Server.Answer({200, "OK", {}, zipped.AsString()});
  TFarm& farm = set.AddFarm();
  FFile->UpdatePrices(farm);
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], "GET " + Path("files/binary-stream/5"));
  EXPECT_GT(farm.GetFeeds().GetCount(), 0);
}

TEST_F(CloudPrices, PriceEntriesFollowTheFarmsAndTheirServiceDates) {
  Data.GetFarms().Clear();
  TCloudFarm& a = AddFarm(Data, 1, "A");
  a.SetRegionID(11);
  AddFarm(Data, 2, "B").SetPriceFileCode(7);
  AddFarm(Data, 3, "C").SetIsDairy(true);
  AddFarm(Data, 7608, "D").SetRegionID(3);
  TCloudPriceList& prices = Data.GetPrices();
  TCloudPrice& two = *prices.FindOrCreateByCode(2);
  TFarmData set(nullptr);
  TFarm& source = DemoFarm(set);
  ASSERT_TRUE(two.SaveFile(source));
  const std::string twoPath = two.GetFilePath();
  // Entries for 7 and 9 join the one for 2. No farm calls for 2 or 9, so both are expected to go,
  // while 7 is kept.
  prices.FindOrCreateByCode(7);
  prices.FindOrCreateByCode(9);
  prices.UpdateFromFarms();
  // Four farms lead to three entries. The surviving 7 keeps its place in front and new codes
  // follow it; the dropped code 2 takes its cached file with it.
  ASSERT_EQ(prices.GetCount(), 3);
  EXPECT_EQ(prices.GetPrice(0)->GetPriceCode(), 7);
  EXPECT_EQ(prices.GetPrice(1)->GetPriceCode(), 5);
  EXPECT_EQ(prices.GetPrice(2)->GetPriceCode(), 3);
  EXPECT_FALSE(fs::exists(twoPath));

  Server.Answer({200, "OK", {}, "<d><UpdatedDate>2024-06-30T10:15:00+12:00</UpdatedDate></d>"});
  Server.Answer({200, "OK", {}, "<d><UpdatedDate i:nil=\"true\"/></d>"});
  Server.Answer({200, "OK", {}, "<d><UpdatedDate>0001-01-01T00:00:00</UpdatedDate></d>"});
  prices.UpdatePriceFileDates();
  auto records = Server.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Target, Path("files/updated-time/7"));
  EXPECT_EQ(records[1].Target, Path("files/updated-time/5"));
  EXPECT_EQ(records[2].Target, Path("files/updated-time/3"));
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[0], "Accept"), "text/xml");
  TCloudPrice& seven = *prices.GetPrice(0);
  // The offset in the reply is not applied: 10:15 stays 10:15, which is 615 of the day's 1440
  // minutes.
  EXPECT_EQ(seven.GetFileDate().Source().GetValue(), EncodeDate(2024, 6, 30) + (10 * 60 + 15) / 1440.0);
  EXPECT_EQ(prices.GetPrice(1)->GetFileDate().Source().GetValue(), 0);
  // A date in year 1 counts as no date, just like the nil one before it.
  EXPECT_EQ(prices.GetPrice(2)->GetFileDate().Source().GetValue(), 0);
  // Only code 7 has a service date that differs from its file's.
  EXPECT_EQ(prices.GetUpdateCount(), 1);

  TMemoryStream zipped;
  source.WriteStreamZipped2(zipped);
  Server.Answer({200, "OK", {}, zipped.AsString()});
  ASSERT_TRUE(seven.UpdatePriceFile());
  records = Server.Records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[3].Target, Path("files/binary-stream/7"));
  // Counted because a header set for the connection and again for the request would be sent twice.
  EXPECT_EQ(HeaderCount(records[3], "Authorization"), 1);
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records[3], "Authorization"), "Basic NDI6YWJj");
  EXPECT_EQ(HeaderCount(records[3], "PreAuthenticate"), 1);
  EXPECT_EQ(seven.GetFileName().size(), 12u);
  EXPECT_TRUE(fs::is_regular_file(seven.GetFilePath()));
  // The download moves the entry's current date to the service's, so it no longer counts as an
  // update.
  EXPECT_FALSE(seven.GetFileDate().Changed());
  EXPECT_EQ(prices.GetUpdateCount(), 0);

  // One day later than the file just fetched, which makes the entry due again.
  seven.GetFileDate().Source().SetValue(seven.GetFileDate().Source().GetValue() + 1);
  Server.Answer({404, "Not Found", {}, ""});
  EXPECT_FALSE(seven.UpdatePriceFile());
  // The failed download leaves the dates apart, so the entry stays due.
  EXPECT_TRUE(seven.GetFileDate().Changed());
  // Reset forgets the cached file, and the entry counts as changed without one.
  seven.Reset();
  EXPECT_TRUE(seven.GetFileName().empty());
  EXPECT_TRUE(seven.GetFileDate().Changed());
  ASSERT_TRUE(Data.GetConnect()->Offline()) << "the 404's dialog";
  EXPECT_EQ(seven.GetUpdatedTime(), "");
  EXPECT_FALSE(seven.UpdatePriceFile());
  // Three date requests and two downloads; the two calls made offline added none.
  EXPECT_EQ(Server.Records().size(), 5u);
}

TEST(CloudUpdatedDate, RepliesReadAsTheirDateOrNone) {
  // With repeated elements the last one wins, even if it is nil, and white space round the date is
  // removed. Text that is not XML gives an empty string, the same as a reply without the element.
  const struct {
    const char* reply;
    const char* date;
  } kCases[] = {
      {"<d><UpdatedDate>2024-06-30T10:15:00+12:00</UpdatedDate></d>", "2024-06-30T10:15:00+12:00"},
      {"<d><UpdatedDate i:nil=\"true\"/></d>", ""},
      {"<d><Other>x</Other></d>", ""},
      {"not xml", ""},
      {"<d><UpdatedDate>a</UpdatedDate><UpdatedDate>b</UpdatedDate></d>", "b"},
      {"<d><UpdatedDate>a</UpdatedDate><UpdatedDate i:nil=\"true\"/></d>", ""},
      {"<d><UpdatedDate>\t 0001-01-01T00:00:00\n</UpdatedDate></d>", "0001-01-01T00:00:00"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ReadUpdatedDate(c.reply), c.date) << c.reply;
}

// Writes the seeds of the update-time reader's fuzz target (run by hand).
TEST(CloudUpdatedDate, DISABLED_WriteTheTargetsSeeds) {
  // The DISABLED_ prefix keeps GoogleTest from running this unless disabled tests are asked for.
  const char* const kCases[] = {
      "<d><UpdatedDate>2024-06-30T10:15:00+12:00</UpdatedDate></d>", "<d><UpdatedDate i:nil=\"true\"/></d>",
      "<d><Other>x</Other></d>", "not xml", "<d><UpdatedDate>a</UpdatedDate><UpdatedDate>b</UpdatedDate></d>",
      "<d><UpdatedDate>a</UpdatedDate><UpdatedDate i:nil=\"true\"/></d>"};
  fs::create_directories(FuzzCorpusFolder("cloud_price_date"));
  // Incremented before use, so the files run from reply1 to reply6.
  int n = 0;
  for (const char* reply : kCases)
    std::ofstream(FuzzCorpusFolder("cloud_price_date") / ("reply" + std::to_string(++n)), std::ios::binary) << reply;
}

TEST_F(CloudSyncWire, ActivityCountsGoUpOncePerRun) {
  TCloudActivityList& activities = Data.GetActivities();
  // Equal code and ID pairs are summed into one entry: five of 129 go out as 5129, two of 103 as
  // 2103 and twelve of 124 as 12124.
  for (int i = 0; i < 5; ++i) activities.Log(129, 812);
  activities.Log(103, 7);
  activities.Log(103, 7);
  for (int i = 0; i < 12; ++i) activities.Log(124, 812);
  ASSERT_TRUE(activities.UploadToServer());
  const auto records = Server.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].Target, Path("farms/log/5129/812"));
  EXPECT_EQ(records[1].Target, Path("farms/log/2103/7"));
  EXPECT_EQ(records[2].Target, Path("farms/log/12124/812"));
  for (const auto& r : records) {
    EXPECT_EQ(r.Method, "POST");
    EXPECT_TRUE(r.Body.empty());
  }
  EXPECT_FALSE(activities.Any());
  EXPECT_TRUE(activities.GetUploaded());
  activities.Log(115, 812);
  // The counts have gone up once already, so this run must leave the new one alone even though it
  // sends its other requests.
  Data.Synchronise(true, false, false);
  const auto later = Requests();
  ASSERT_GT(later.size(), 3u);
  // The first three records are the counts sent above, so the search starts after them.
  for (size_t i = 3; i < later.size(); ++i) EXPECT_EQ(later[i].find("farms/log"), std::string::npos) << later[i];
  EXPECT_TRUE(activities.Any()) << "kept in the manifest for the next start";
}

TEST_F(CloudSyncWire, AFailedCountStaysAndTakesTheSessionOffline) {
  TCloudActivityList& activities = Data.GetActivities();
  for (int i = 0; i < 5; ++i) activities.Log(129, 812);
  activities.Log(103, 7);
  activities.Log(103, 7);
  for (int i = 0; i < 12; ++i) activities.Log(124, 812);
  // The first count is accepted and the second refused; the third is then not tried, which gives
  // two requests.
  Server.Answer({200, "OK", {}, ""});
  Server.Answer({500, "Internal Server Error", {}, ""});
  EXPECT_FALSE(activities.UploadToServer());
  EXPECT_EQ(Server.Records().size(), 2u);
  EXPECT_EQ(Dialog.Shown.size(), 1u);
  EXPECT_TRUE(Data.GetConnect()->Offline());
  // The accepted count has left the list. The refused one and the untried one remain in their old
  // order.
  ASSERT_EQ(activities.GetCount(), 2);
  EXPECT_EQ(activities.GetActivity(0)->GetDBCode(), 2103);
  EXPECT_EQ(activities.GetActivity(1)->GetDBCode(), 12124);
  // The flag is not set by a failed upload, so it does not hold back another attempt.
  EXPECT_FALSE(activities.GetUploaded());
}

}  // namespace

namespace {

TEST_F(CloudSyncWire, ThePastureLinkListsTheFarmsAndFetchesThroughTheConnection) {
  TCloudPastureLink link(Data);
  EXPECT_EQ(link.GetLocalHelpPath(), Data.GetHelp().Main().LocalPath()) << "the main help set's folder";
  // The reply names Dale alone, so Hill in the result can come only from the local farms.
  Server.Answer({200, "OK", {}, "<a><FarmDto><FarmID>900</FarmID><FarmName>Dale</FarmName><Models/></FarmDto></a>"});
  ASSERT_TRUE(link.LoadRecordsFromServer());
  // Loading fetches the records and this call turns them into the farm list, so the order matters.
  ASSERT_TRUE(link.UpdateFromRecords());
  const auto farms = link.GetFarms();
  ASSERT_EQ(farms.size(), 2u);
  // The farm from the reply comes first and the one held locally follows.
  EXPECT_EQ(farms[0].ID, 900);
  EXPECT_EQ(farms[0].Name, "Dale");
  EXPECT_EQ(farms[1].Name, "Hill") << "held by its model";
  link.Authenticate();
  link.SetFollowRedirects(true);
  // Set by hand on top of Authenticate(); the count below shows that the header still goes out
  // once.
  link.SetRequestHeader("PreAuthenticate", "true");
  link.SetURL("paddocks/history/812");
  Server.Answer({200, "OK", {}, "history"});
  std::string reply;
  ASSERT_TRUE(link.Get(reply));
  EXPECT_EQ(reply, "history");
  const auto records = Server.Records();
  EXPECT_EQ(records.back().Target, Path("paddocks/history/812"));
  EXPECT_EQ(HeaderCount(records.back(), "PreAuthenticate"), 1);
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(records.back(), "Authorization"), "Basic NDI6YWJj");
  link.SetErrorMessage("failed");
  EXPECT_EQ(link.GetErrorMessage(), "failed");
  link.DisplayErrorMessage();
  // Setting the message shows nothing by itself; the one dialog comes from the display call, and
  // the requests before it raised none.
  EXPECT_EQ(Dialog.Shown.size(), 1u);
}

}  // namespace
