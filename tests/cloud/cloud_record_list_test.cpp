/*
 * Tests the list that turns the server's XML into farm and model records. Parsing is checked
 * directly on text first, including damaged input, then through a connection to a local HTTPS
 * server, and last through a fake HTTP client for the failing case. Two kinds of failure are kept
 * apart: text that cannot be read ends the parsing quietly and keeps what was read so far, while a
 * failed request shows a dialog and takes the session offline.
 */
#include "cloud/cloud_record_list.h"

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/undo_date13.h"
#include "common/text/date_time_format.h"
#include "support/cloud_data_file.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_http_client.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace {

// Replaces the first match only. A text that is not found fails the test, since the case would
// otherwise run on the unaltered listing and prove nothing.
std::string Replace(std::string AText, const std::string& AFrom, const std::string& ATo) {
  const size_t at = AText.find(AFrom);
  EXPECT_NE(at, std::string::npos) << AFrom;
  if (at != std::string::npos) AText.replace(at, AFrom.size(), ATo);
  return AText;
}

TEST(CloudRecordList, ReadsTheListingsFarmsAndModels) {
  // The constructor's flag is passed on to the farms as IsDairy, and it also picks the is-dairy
  // part of the request address.
  TCloudRecordList list(true);
  list.ReadListing(CloudDataFile("listing.xml"));
  ASSERT_EQ(list.Count(), 2);
  const TFarmRecord& hill = list.GetFarm(0);
  EXPECT_EQ(hill.ID, 812);
  EXPECT_EQ(hill.Name, "Hill & Dale");
  EXPECT_EQ(hill.RegionID(), 3);
  EXPECT_EQ(hill.DistrictID(), 5);
  EXPECT_FLOAT_EQ(hill.EstArea, 512.5f);
  EXPECT_EQ(hill.GSTNumber, "");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", hill.CreatedOn.GetValue()), "2021-06-01 09:30") << "native, as written";
  EXPECT_EQ(hill.UserRole, 2);
  EXPECT_EQ(hill.Subscription, 4);
  EXPECT_EQ(hill.PriceFileCode, 3);
  EXPECT_EQ(hill.CreatedBy, 42);
  EXPECT_TRUE(hill.ISReal);
  EXPECT_TRUE(hill.Active);
  EXPECT_TRUE(hill.IsDairy) << "the list's flag";
  ASSERT_EQ(hill.Count(), 1);
  const TModelRecord& model = hill.GetModel(0);
  EXPECT_EQ(model.ID, 77);
  EXPECT_EQ(model.Name, "Actual");
  EXPECT_TRUE(model.Monitor);
  EXPECT_EQ(model.ModName, "Tovrel Helpdesk");
  // With a lock ID of 0 nobody holds the model, yet GetLockName still returns a name, so the name
  // must not be taken as a sign of a lock.
  EXPECT_EQ(model.LockID, 0);
  EXPECT_EQ(model.GetLockName(), "Tovrel Helpdesk") << "not checked out, whatever the name";
  EXPECT_EQ(model.GetFolderName(), "Monitoring");
  EXPECT_EQ(model.StatusID, 11);
  EXPECT_EQ(model.MonthCode, 202402);
  EXPECT_TRUE(model.LockDate.IsZero());
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", model.ModDate.GetValue()), "2024-02-20 16:05:12.250");

  const TFarmRecord& second = list.GetFarm(1);
  EXPECT_EQ(second.ID, 900);
  EXPECT_EQ(second.Name, "?");
  EXPECT_EQ(second.RegionID(), 0);
  EXPECT_EQ(second.DistrictID(), 0);
  EXPECT_FALSE(second.Active);
  EXPECT_EQ(second.Count(), 0) << "an empty Models";
  EXPECT_EQ(list.UserName, "Ann M. Lee") << "the last farm's";
}

TEST(CloudRecordList, AnyErrorEndsTheReadingAndKeepsWhatWasRead) {
  const std::string listing = CloudDataFile("listing.xml");
  // A farm joins the list before its fields are read, so the second farm is counted even when one
  // of its values is bad. Its ID shows how far reading got: 900 if the error came after FarmID, 0
  // if it came at FarmID or earlier.
  const struct {
    const char* name;
    std::string text;
    int farms;
    int secondID;
  } kCases[] = {
      {"an empty RoleID", Replace(listing, "<RoleID>1</RoleID>", "<RoleID></RoleID>"), 2, 900},
      {"a FarmID that is no number", Replace(listing, "<FarmID>900</FarmID>", "<FarmID>abc</FarmID>"), 2, 0},
      {"a Boolean that is neither", Replace(listing, "<Active>false</Active>", "<Active>yes</Active>"), 2, 0},
      {"not XML", "this is not <xml", 0, 0},
      {"empty", "", 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TCloudRecordList list(false);
    list.ReadListing(c.text);
    ASSERT_EQ(list.Count(), c.farms);
    if (c.farms == 2) {
      // An error in the second farm must not cost the first one its model.
      EXPECT_EQ(list.GetFarm(0).Count(), 1);
      EXPECT_EQ(list.GetFarm(1).ID, c.secondID);
    }
  }
  TCloudRecordList noModels(false);
  // The element names A and F show that farms are found by their place under the root, not by
  // name. Upper-case TRUE is accepted, stray text and comments are skipped, and a farm without a
  // Models element simply has none.
  noModels.ReadListing("<A><F><FarmID>1</FarmID><Active>TRUE</Active></F>text<!-- c --></A>");
  ASSERT_EQ(noModels.Count(), 1);
  EXPECT_EQ(noModels.GetFarm(0).Count(), 0);
  EXPECT_TRUE(noModels.GetFarm(0).Active);

  TCloudRecordList user(false);
  user.ReadUser("<User><FullName>Ann Lee</FullName></User>");
  EXPECT_EQ(user.UserName, "Ann Lee");
  // A nil name leaves the earlier one in place instead of emptying it.
  user.ReadUser("<User><FullName i:nil=\"true\"/></User>");
  EXPECT_EQ(user.UserName, "Ann Lee");
}

TEST(CloudRecordList, LoadsOverTheConnection) {
  TFarmSetEnv env;
  TLocalHttpsServer server;
  // The host has to be set to the local server before the requests are made, as the addresses are
  // built from it.
  GetPersist().SetAsString("CloudHost", server.HostAndPort());
  TCloudConnect connect(nullptr);
  connect.SetLog([](const std::string&) {});
  connect.SetUserID(42);
  connect.Token = "abc";
  // The server presents its own certificate, so the client has to be told to trust it or the TLS
  // handshake would fail.
  connect.HTTP().State().TrustedCertificates = server.CertificateFile();
  TCloudRecordList list(false);
  list.Connect = &connect;
  server.Answer({200, "OK", {"Content-Type: text/xml"}, CloudDataFile("listing.xml")});
  EXPECT_TRUE(list.LoadFromServer()) << connect.ErrMessage;
  EXPECT_EQ(list.Count(), 2);
  TCloudRecordList dairy(true);
  dairy.Connect = &connect;
  // The result tells whether the request succeeded, not whether the reply could be read: this one
  // returns true and leaves an empty list.
  server.Answer({200, "OK", {}, "not xml"});
  EXPECT_TRUE(dairy.LoadFromServer());
  EXPECT_EQ(dairy.Count(), 0);
  server.Answer({200, "OK", {}, CloudDataFile("user.xml")});
  EXPECT_TRUE(list.LoadUserFromServer());
  EXPECT_EQ(list.UserName, "Ann Lee");
  // TestCallSP shows the reply in a message prompt; the fake records it so that the test does not
  // wait for a user.
  TFakeMessagePrompt prompt;
  server.Answer({200, "OK", {}, "logged"});
  EXPECT_TRUE(list.TestCallSP());
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "logged");

  const auto records = server.Records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].Method, "GET");
  EXPECT_EQ(records[0].Target, "/cloud/production/api/farms/for-user/is-dairy/0?IncludeInActive=true");
  EXPECT_EQ(records[1].Target, "/cloud/production/api/farms/for-user/is-dairy/1?IncludeInActive=true");
  EXPECT_EQ(records[2].Target, "/cloud/production/api/users");
  EXPECT_EQ(records[3].Target, "/cloud/production/api/rudezi/sp/tvx.rudezisessionlog/10,2,vic/");
  for (const auto& record : records) {
    EXPECT_EQ(TLocalHttpsServer::HeaderOf(record, "Authorization"), "Basic NDI6YWJj");
    EXPECT_EQ(TLocalHttpsServer::HeaderOf(record, "PreAuthenticate"), "true");
    EXPECT_EQ(TLocalHttpsServer::HeaderOf(record, "Accept"), "text/xml");
    // These headers must not be sent at all, and HeaderOf returns a fixed marker for a header that
    // is absent.
    for (const char* absent : {"Expect", "Proxy-Authorization", "Cookie"})
      EXPECT_EQ(TLocalHttpsServer::HeaderOf(record, absent), "<none>") << absent;
  }
}

TEST(CloudRecordList, AFailedListingShowsTheDialogOnceAndTheSessionGoesOffline) {
  TFarmSetEnv env;
  TFakeHttpFactory http;
  TFakeCloudErrorDialog dialog;
  TCloudConnect connect(nullptr);
  std::vector<std::string> log;
  connect.SetLog([&log](const std::string& ALine) { log.push_back(ALine); });
  connect.SetUserID(42);
  TCloudRecordList list(false);
  list.Connect = &connect;
  // One record is put in beforehand, so that the count of 0 afterwards shows that a failed load
  // drops the old contents.
  list.Add();
  http.Client().ScriptStatus(404, "Not Found");
  EXPECT_FALSE(list.LoadFromServer());
  EXPECT_EQ(list.Count(), 0);
  ASSERT_EQ(dialog.Shown.size(), 1u);
  EXPECT_EQ(dialog.Shown[0].URL, "P: farms/for-user/is-dairy/0?IncludeInActive=true");
  EXPECT_EQ(dialog.Shown[0].Code, "404");
  EXPECT_EQ(dialog.Shown[0].ID, "42");
  // The exception's class name and its message are joined without a separator, in the dialog as in
  // the log.
  EXPECT_EQ(dialog.Shown[0].Error, "EHTTPErrorHTTP/1.1 404 Not Found");
  EXPECT_FALSE(dialog.Shown[0].Startup);
  EXPECT_FALSE(dialog.Shown[0].NotAnError);
  EXPECT_EQ(log.back(), "EHTTPErrorHTTP/1.1 404 Not Found");
  EXPECT_TRUE(connect.Offline());
  // The session is offline by now, so this call fails before it reaches the HTTP client: the
  // request count stays at 1 and no second dialog appears.
  EXPECT_FALSE(list.LoadFromServer());
  EXPECT_EQ(http.Client().Requests().size(), 1u) << "no request once offline";
  EXPECT_EQ(dialog.Shown.size(), 1u);
}

}  // namespace
