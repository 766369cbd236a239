/*
 * Runs the banner update against a local HTTPS server and checks the requests sent, the cache
 * files left on disk and the address a click would open. A test queues the server's answers first,
 * calls the update next and reads the server's records last, because the answers are used up in
 * the order they were queued. The banner borrows a shared connection, so the tests also check the
 * state it leaves there. Endpoints and keys come from the persist store, which the fixture fills
 * before each test.
 */
#include "cloud/cloud_banner.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "common/app/tovrel_persist.h"
#include "support/cloud_wire.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace fs = std::filesystem;

namespace {

std::string BannerFileText(const std::string& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CloudBannerWire : public ::testing::Test {
protected:
  // The server's port is known at run time, so the production address is stored here, once the
  // server exists. The two keys differ so that a request or a log line shows which of them was
  // used.
  CloudBannerWire() {
    ConnectToLocalServer(FConnect, FServer, [this](const std::string& ALine) { FLog.push_back(ALine); });
    GetPersist().SetAsString("BannerProdURL", "https://" + FServer.HostAndPort());
    GetPersist().SetAsString("BannerProdLatestKey", "L1");
    GetPersist().SetAsString("BannerProdImageKey", "I1");
  }

  // Plays the part of an earlier run's cache. The folder must exist first because a file stream
  // does not create one, and the temporary stream closes at the end of the statement, so the text
  // is on disk before the update reads it.
  void Cache(const std::string& AText) {
    fs::create_directories(FBanner.LocalPath());
    std::ofstream(FBanner.LocalFileName(), std::ios::binary | std::ios::trunc) << AText;
  }

  // Declaration order matters: the banner is built on the connection and so must follow it, and
  // the environment is set up before everything else and torn down last.
  TFarmSetEnv FEnv{false};
  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FDialog;
  TCloudConnect FConnect{nullptr};
  TCloudBanner FBanner{FConnect};
  std::vector<std::string> FLog;
};

TEST_F(CloudBannerWire, TheSameNumberFetchesNoPictureButRewritesTheCache) {
  Cache("7\r\nwww.old.example\r\n");
  // The number matches the cached 7, so one request is enough, yet the new address must still
  // replace the old one in the file.
  FServer.Answer({200, "OK", {}, R"({"BannerID": 7, "URL": "www.tovrel.example/news"})"});
  FBanner.UpdateIfNeeded();
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Target, "/banners/latest?userid=42&isdairy=0&code=L1");
  EXPECT_EQ(BannerFileText(FBanner.LocalFileName()), "7\r\nwww.tovrel.example/news\r\n");
  EXPECT_EQ(FBanner.ClickURL(), "http://www.tovrel.example/news");
  EXPECT_FALSE(FBanner.HasBanner()) << "no picture cached";
  for (const std::string& line : FLog) EXPECT_EQ(line.find("L1"), std::string::npos) << line;
}

TEST_F(CloudBannerWire, ANewNumberFetchesItsPicture) {
  Cache("7\r\nx\r\n");
  // The first answer raises the number from the cached 7 to 8, which triggers the second request;
  // its answer is the picture.
  FServer.Answer({200, "OK", {}, R"({"BannerID": 8, "URL": "https://news.example"})"});
  FServer.Answer({200, "OK", {}, R"({"Image":{"data":[137,80,78,71,13,10,26,10]}})"});
  FBanner.UpdateIfNeeded();
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].Target, "/banners/image?id=8&code=I1");
  // The reply lists the picture's bytes as decimal numbers, 137 being \x89, and the file must hold
  // them raw.
  EXPECT_EQ(BannerFileText(FBanner.ImageFileName()), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_TRUE(FBanner.HasBanner());
  EXPECT_EQ(FBanner.ClickURL(), "https://news.example") << "https opens unchanged";
  EXPECT_NE(std::find(FLog.begin(), FLog.end(), "Downloading Banner Image 0"), FLog.end());
  for (const std::string& line : FLog) EXPECT_EQ(line.find("I1"), std::string::npos) << line;
  EXPECT_TRUE(FConnect.HTTP().State().Headers.size() <= 2u);
  // A leftover whole address or key would be applied to the next ordinary request on this
  // connection.
  EXPECT_TRUE(FConnect.URLExt.empty());
  EXPECT_TRUE(FConnect.URLKey.empty());
}

TEST_F(CloudBannerWire, ReplyFormsAndTheClickAddress) {
  TCloudBannerVersion version(FBanner);
  // One version object goes through all rows, so each row also shows what the previous ones left.
  // {"BannerID":5} fails for want of a URL but has already set the number, so 5 and "x" carry over
  // into the next two failing rows. An empty reply counts as success and changes nothing.
  const struct {
    const char* Reply;
    bool OK;
    int Version;
    const char* URL;
  } kCases[] = {
      {R"({"BannerID":0,"URL":"x"})", true, 0, "x"},
      {"", true, 0, "x"},
      {"not json", false, 0, "x"},
      {R"({"BannerID":5})", false, 5, "x"},
      {R"({"BannerID":"5","URL":"y"})", false, 5, "x"},
      {R"([1,2])", false, 5, "x"},
      {R"({"BannerID":6,"URL":"ftp.example"})", true, 6, "ftp.example"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Reply);
    EXPECT_EQ(version.ReadReply(c.Reply), c.OK);
    EXPECT_EQ(version.Version, c.Version);
    EXPECT_EQ(version.URL, c.URL);
  }

  FBanner.Latest().Version = 0;
  GetPersist().SetAsString("MakerWebSite", "www.maker.example");
  EXPECT_EQ(FBanner.ClickURL(), "http://www.maker.example") << "no banner: the maker's site";
  FBanner.Latest().Version = 3;
  const struct {
    const char* Current;
    const char* Click;
  } kClicks[] = {{"ftp.example", "http://ftp.example"}, {"https://x", "https://x"}, {"", ""},
                 {"httpfoo://x", ""},                   {"http://", ""},            {"javascript:alert(1)", "http://javascript:alert(1)"}};
  for (const auto& c : kClicks) {
    SCOPED_TRACE(c.Current);
    FBanner.Current().URL = c.Current;
    EXPECT_EQ(FBanner.ClickURL(), c.Click);
  }
}

TEST_F(CloudBannerWire, AFailureStopsTheBannerForTheRunOnly) {
  FServer.Answer({500, "Internal Server Error", {}, ""});
  FBanner.UpdateIfNeeded();
  EXPECT_TRUE(FBanner.Offline());
  EXPECT_TRUE(FDialog.Shown.empty());
  EXPECT_FALSE(FConnect.Offline());
  EXPECT_EQ(FConnect.ErrMessage, "") << "nothing left for the start-up's error report";
  // The second call must send nothing, so the record count stays at 1.
  FBanner.UpdateIfNeeded();
  EXPECT_EQ(FServer.Records().size(), 1u);
}

TEST_F(CloudBannerWire, EndpointsFollowTheDatabase) {
  GetPersist().SetAsString("BannerTestURL", "https://test.example");
  GetPersist().SetAsString("BannerTestLatestKey", "TL");
  GetPersist().SetAsString("BannerTestImageKey", "TI");
  GetPersist().SetAsInt("BannerLocalPort", 7072);
  // Databases 0 and 1 share the production settings; their endpoint is left blank here because it
  // holds the server's run-time port. Database 3 has an address but no keys, and 5 has neither, so
  // the key must come back empty.
  const struct {
    int DB;
    const char* Endpoint;
    const char* Latest;
    const char* Image;
  } kCases[] = {{0, "", "L1", "I1"},
                {1, "", "L1", "I1"},
                {2, "https://test.example", "TL", "TI"},
                {3, "http://localhost:7072", "", ""},
                {5, "", "", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.DB);
    FConnect.SetTargetDB(c.DB);
    std::string key;
    const std::string endpoint = FBanner.Endpoint(true, key);
    if (c.DB <= 1) EXPECT_EQ(endpoint, "https://" + FServer.HostAndPort());
    else EXPECT_EQ(endpoint, c.Endpoint);
    EXPECT_EQ(key, c.Latest);
    FBanner.Endpoint(false, key);
    EXPECT_EQ(key, c.Image);
  }
}

// Does without the fixture, whose constructor would overwrite the very defaults being checked.
TEST(CloudBannerDefaults, PlaceholderSettings) {
  TFarmSetEnv env(false);
  TCloudConnect connect(nullptr);
  TCloudBanner banner(connect);
  std::string key;
  EXPECT_EQ(banner.Endpoint(true, key), "https://banners.tovrel.example");
  EXPECT_FALSE(key.empty());
  EXPECT_EQ(GetPersist().GetAsInt("BannerLocalPort"), 7071);
  EXPECT_EQ(GetPersist().GetAsString("PastureMapLogin"), "fieldtester9:paddockgrass1");
  EXPECT_EQ(GetPersist().GetAsString("PastureMapURL").rfind("https://", 0), 0u);
}

}  // namespace
