/*
 * Runs the update and help links against a local HTTPS server, with scripted replies and fakes for
 * the dialogs, prompt, shell and cursor. Replies are queued before the call that uses them, and
 * the server's records then show which requests went out and in what order. One test drives the
 * update dialog from status to opened installer; the other compares the help link with the help
 * object it wraps.
 */
#include "app/online/cloud_service_links.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/frm_updates2.h"
#include "cloud/cloud_connect.h"
#include "cloud/cloud_help.h"
#include "cloud/cloud_update.h"
#include "platform/hash/file_sha256.h"
#include "support/cloud_wire.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_message_prompt.h"
#include "support/fake_shell_opener.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace fs = std::filesystem;

namespace {

class CloudServiceLinks : public ::testing::Test {
protected:
  CloudServiceLinks() { ConnectToLocalServer(FConnect, FServer); }

  TFarmSetEnv FEnv;
  TLocalHttpsServer FServer;
  TFakeCloudErrorDialog FErrors;
  TFakeMessagePrompt FPrompt;
  TFakeShellOpener FShell;
  TFakeBusyCursor FCursor;
  // Declared last, so it is destroyed first, while the server and fakes still exist.
  TCloudConnect FConnect{nullptr};
};

// The update dialog opens the installer's folder only when the downloaded file's digest is the one the service
// stated, end to end through the update service and the shell-open seam.
TEST_F(CloudServiceLinks, TheUpdateDialogOpensOnlyADownloadWhoseDigestMatches) {
  cloud::TCloudUpdate update(FConnect);
  TCloudUpdateLink link(update);
  SetCloudUpdate(&link);
  const fs::path probe = fs::path(FEnv.Root()) / "probe.exe";
  // The temporary stream closes at the end of this statement, so the bytes are on disk before they
  // are hashed. They equal the body served below.
  std::ofstream(probe, std::ios::binary) << "MZ installer";
  const std::string digest = FileSHA256(probe.string());
  ASSERT_EQ(digest.size(), 64u);
  const struct {
    const char* Name;
    // The wrong digest also has 64 characters, so only its value differs.
    std::string Stated;
    bool Opened;
  } kCases[] = {{"the digest matches", digest, true}, {"the digest differs", std::string(64, 'a'), false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Otherwise the second case would still see the path opened by the first.
    FShell.Opened.clear();
    FServer.Answer({200, "OK", {}, "1"});
    FServer.Answer({200, "OK", {"X-Checksum-SHA256: " + c.Stated}, "MZ installer"});
    link.TouchStatus();
    TfrmUpdates2 dialog(false, nullptr);
    dialog.FormShow();
    dialog.btnInstall->click();
    EXPECT_EQ(link.Checksum(), c.Stated);
    EXPECT_EQ(FShell.Opened, c.Opened ? std::vector<std::string>{update.DestFilePath()} : std::vector<std::string>{});
    EXPECT_EQ(dialog.EndProgram(), c.Opened);
  }
  // Records run on across both cases; index 1 is the first case's download, after its status
  // request.
  EXPECT_EQ(FServer.Records().at(1).Target, "/cloud/production/api/updates/installer/0/1");
  // The link is a local, so the global pointer is cleared before it goes away.
  SetCloudUpdate(nullptr);
}

TEST_F(CloudServiceLinks, TheHelpLinkAnswersTheCloudHelpsResults) {
  cloud::TCloudHelp help(FConnect);
  TCloudHelpLink link(help);
  EXPECT_EQ(link.Main().LocalPath(), help.Main().LocalPath());
  EXPECT_EQ(link.Cloud().LocalPath(), help.Cloud().LocalPath());
  FServer.Answer({200, "OK", {}, "<r><SearchResult><Code>feed</Code><Title>Feed</Title></SearchResult></r>"});
  const TSearchResultList& results = link.Main().SearchOnServer("feed budget");
  // Comparing addresses shows that the link hands out the help's own list, not a copy.
  EXPECT_EQ(&results, &help.Main().SearchResults());
  ASSERT_EQ(results.Count(), 1);
  EXPECT_EQ(results.SearchTerm, "feedbudget");
  link.RefreshCSSFiles();
  EXPECT_TRUE(fs::exists(fs::path(help.Main().LocalPath()) / "tvxhlp.css"));
  EXPECT_TRUE(fs::exists(fs::path(help.Cloud().LocalPath()) / "tvxhlp.css"));
  FServer.Answer({200, "OK", {}, "0"});
  FServer.Answer({200, "OK", {}, "0"});
  link.Main().UpdateIfNeeded();
  // The search was request 0, so index 1 also shows that refreshing the CSS files sent nothing.
  EXPECT_EQ(FServer.Records().at(1).Target, "/cloud/production/api/help/version/1");
}

}  // namespace
