/*
 * Runs the update client against a local HTTPS server and checks what it sends, what it keeps and
 * when it stays silent. The fixture joins one connection, one updater and one version source; each
 * test queues a reply with Answer, calls the updater, then reads the server's records and the
 * dialogs shown. Queuing comes first, since the call makes its request at once. The checksum
 * parser is static and is tested without the fixture.
 */
#include "cloud/cloud_update.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "common/app/product_info.h"
#include "common/app/version_info.h"
#include "support/cloud_wire.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace fs = std::filesystem;

namespace {

const std::string kInstallerSum = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

class CloudUpdateWire : public ::testing::Test {
protected:
  // The version source is registered by pointer, so FVersion has to outlive its registration; the
  // destructor's body clears it before the members are destroyed.
  CloudUpdateWire() {
    ConnectToLocalServer(FConnect, FServer, [this](const std::string& ALine) { FLog.push_back(ALine); });
    SetVersionSource(&FVersion);
  }
  ~CloudUpdateWire() override { SetVersionSource(nullptr); }

  // Members are built in this order and destroyed in reverse: FUpdate is constructed from FConnect
  // and so has to stand below it.
  TFarmSetEnv FEnv{false};
  TVersionSource FVersion{8002, TFileVersion{7, 1, 0, 12}};
  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FDialog;
  TCloudConnect FConnect{nullptr};
  cloud::TCloudUpdate FUpdate{FConnect};
  std::vector<std::string> FLog;
};

TEST_F(CloudUpdateWire, TheStatusIsHeldUntilTouched) {
  FServer.Answer({200, "OK", {}, "2"});
  EXPECT_EQ(FUpdate.Status(), 2);
  EXPECT_EQ(FUpdate.Status(), 2);
  ASSERT_EQ(FServer.Records().size(), 1u);
  // The last part is the product number followed by the four version numbers without separators:
  // 8002, then 7, 1, 0 and 12, gives 800271012.
  EXPECT_EQ(FServer.Records()[0].Target, "/cloud/production/api/updates/status/0/800271012");
  FUpdate.TouchStatus();
  FServer.Answer({200, "OK", {}, "x"});
  EXPECT_EQ(FUpdate.Status(), -1);
  EXPECT_TRUE(FDialog.Shown.empty()) << "a reply that is no number shows no dialog";
  // No TouchStatus is needed here: the -1 from the unreadable reply was not held, so the next
  // Status asks again. Without a file version four zeros follow the product number, 80020000.
  TVersionSource bare{8002, std::nullopt};
  SetVersionSource(&bare);
  FServer.Answer({200, "OK", {}, "0"});
  EXPECT_EQ(FUpdate.Status(), 0);
  EXPECT_EQ(FServer.Records().at(2).Target, "/cloud/production/api/updates/status/0/80020000");
  SetVersionSource(&FVersion);
  // The 0 just read is a valid status and is held, so without this call the 500 would never be
  // requested.
  FUpdate.TouchStatus();
  FServer.Answer({500, "Internal Server Error", {}, ""});
  EXPECT_EQ(FUpdate.Status(), -1);
  EXPECT_EQ(FDialog.Shown.size(), 1u);
  // A failed request, unlike an unreadable reply, takes the connection offline. From then on
  // Status and DownloadInstaller fail without a request or a second dialog, so the counts stay at
  // 4 and 1.
  EXPECT_TRUE(FConnect.Offline());
  EXPECT_EQ(FUpdate.Status(), -1);
  EXPECT_FALSE(FUpdate.DownloadInstaller());
  EXPECT_EQ(FServer.Records().size(), 4u) << "offline: no request";
  EXPECT_EQ(FDialog.Shown.size(), 1u);
}

TEST_F(CloudUpdateWire, TrainingAsksNothing) {
  FConnect.SetTraining(true);
  EXPECT_EQ(FUpdate.Status(), -1);
  EXPECT_FALSE(FUpdate.DownloadInstaller());
  EXPECT_TRUE(FServer.Records().empty());
  EXPECT_TRUE(FDialog.Shown.empty());
}

TEST_F(CloudUpdateWire, TheInstallerIsWrittenWithTheChecksumTheServiceStates) {
  EXPECT_EQ(FUpdate.DestFilePathAndName(), GetLocalAppFolder() + "/Updates/DIZ/TovrelDIZSetup.exe");
  EXPECT_EQ(FUpdate.DirName(), "MainSP");
  EXPECT_EQ(FUpdate.LocalPath(), GetLocalAppFolder() + "/Help/MainSP");
  // Left over from an earlier request, this header has to be replaced, not joined by a second one;
  // hence the count of exactly one below.
  FConnect.HTTP().AddHeader("Authorization", "stale");
  FServer.Answer({200, "OK", {"X-Checksum-SHA256: " + kInstallerSum}, "MZ installer"});
  ASSERT_TRUE(FUpdate.DownloadInstaller());
  std::ifstream in(FUpdate.DestFilePathAndName(), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "MZ installer");
  EXPECT_EQ(FUpdate.Checksum(), kInstallerSum);
  const auto record = FServer.Records().at(0);
  EXPECT_EQ(record.Target, "/cloud/production/api/updates/installer/0/1");
  int auths = 0;
  int pre = 0;
  for (const std::string& header : record.Headers) {
    // rfind from position 0 matches only at the start of the line, and the comparison adds 1 or 0.
    auths += header.rfind("Authorization:", 0) == 0;
    pre += header == "PreAuthenticate: true";
  }
  EXPECT_EQ(auths, 1);
  EXPECT_EQ(pre, 1);
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(record, "Authorization"), "Basic NDI6YWJj");
  EXPECT_NE(std::find(FLog.begin(), FLog.end(), "Downloading Installer"), FLog.end());

  // A second download on the same object must not keep the first one's checksum.
  FServer.Answer({200, "OK", {}, "MZ"});
  ASSERT_TRUE(FUpdate.DownloadInstaller());
  EXPECT_EQ(FUpdate.Checksum(), "") << "none stated";
}

TEST(CloudUpdateChecksum, OnlySixtyFourHexadecimalDigitsCount) {
  const std::string upper = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";
  // The header's name matches in either case, the space after the colon is optional, spaces at the
  // end are ignored and the sum comes back in lower case. A sum of 63 digits, one of 64 characters
  // ending in "g" and a longer header name each give an empty string.
  const struct {
    std::vector<std::string> Lines;
    std::string Sum;
  } kCases[] = {
      {{"Content-Type: x", "X-Checksum-SHA256: " + kInstallerSum}, kInstallerSum},
      {{"x-checksum-sha256:" + upper + "  "}, kInstallerSum},
      {{"X-Checksum-SHA256: " + kInstallerSum.substr(1)}, ""},
      {{"X-Checksum-SHA256: " + kInstallerSum.substr(1) + "g"}, ""},
      {{"X-Checksum-SHA2567: " + kInstallerSum}, ""},
      {{}, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(cloud::TCloudUpdate::ChecksumOf(c.Lines), c.Sum);
}

}  // namespace
