/*
 * Checks how the connection builds addresses, authorises and sends requests, reports failures and
 * goes offline. Some tests talk to a real local server, to see the bytes on the wire; others use a
 * fake client and clock, where threads, timings and log lines can be compared exactly. A caller
 * sets the address parts and then sends; the outcome stays on the connection as a status code and
 * an error message, from which the error dialog is filled. The last tests cover the waiting
 * sign-in and the stored form, neither of which may upset the session's own state.
 */
#include "cloud/cloud_connect.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "cloud/manifest_version.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "platform/net/http_client.h"
#include "support/fake_clock.h"
#include "support/fake_cloud_error_dialog.h"
#include "support/fake_http_client.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace {

using TServer = TLocalHttpsServer;

// A connection of user 42, token "abc", to a local HTTPS server as the service's host, trusting its certificate.
class CloudConnectWire : public ::testing::Test {
protected:
  CloudConnectWire() {
    // The setting replaces just the host; the path of the chosen database still follows it, as the
    // recorded targets show.
    GetPersist().SetAsString("CloudHost", FServer.HostAndPort());
    FConnect.SetUserID(42);
    FConnect.Token = "abc";
    FConnect.HTTP().State().TrustedCertificates = FServer.CertificateFile();
    FConnect.SetLog([this](const std::string& ALine) { FLog.push_back(ALine); });
  }

  TFarmSetEnv FEnv;
  TServer FServer;
  TCloudConnect FConnect{nullptr};
  std::vector<std::string> FLog;
};

TEST(CloudConnect, AddressesFollowTheDatabaseTheKeyAndTheWholeAddress) {
  TFarmSetEnv env;
  TCloudConnect connect(nullptr);
  // The database number picks the whole root. Number 3 is plain HTTP on this computer, and an
  // unknown number such as 7 gives an empty root, which later makes the request fail as a bad
  // address.
  const struct {
    int database;
    const char* root;
  } kRoots[] = {{0, "https://tovrel.local/cloud/production/api/"},
                {1, "https://tovrel.local/cloud/staging/api/"},
                {2, "https://tovrel.local/cloud/test/api/"},
                {3, "http://localhost:63796/api/"},
                {7, ""}};
  for (const auto& c : kRoots) {
    SCOPED_TRACE(c.database);
    connect.SetTargetDB(c.database);
    EXPECT_EQ(connect.URLRoot(), c.root);
  }
  connect.SetTargetDB(0);
  connect.URL = "farms";
  EXPECT_EQ(connect.URLFull(), "https://tovrel.local/cloud/production/api/farms");
  EXPECT_EQ(connect.URLDebug(), "farms");
  // The key is added as "code", joined with "&" when the address already has a query and with "?"
  // when it has none.
  connect.URLKey = "K1";
  connect.URL = "banners/latest?userid=42";
  EXPECT_EQ(connect.URLFull(), "https://tovrel.local/cloud/production/api/banners/latest?userid=42&code=K1");
  connect.URL = "nps/tags";
  EXPECT_EQ(connect.URLFull(), "https://tovrel.local/cloud/production/api/nps/tags?code=K1");
  connect.URLKey.clear();
  // A whole address replaces both the root and URL, which still holds "nps/tags" here. It is also
  // what the debug form then shows, in place of the short one.
  connect.URLExt = "https://x.example/nps/tags";
  EXPECT_EQ(connect.URLFull(), "https://x.example/nps/tags");
  EXPECT_EQ(connect.URLDebug(), "https://x.example/nps/tags");
  connect.SetUserID(42);
  connect.Token = "abc";
  // This is the Base64 form of "42:abc", the user number and token joined by a colon.
  EXPECT_EQ(connect.EncodedAuth(), "NDI6YWJj");
  connect.Token = std::string(80, 't');  // past 57 bytes: still one line
  // MIME-style Base64 breaks its lines after 76 characters, which is 57 input bytes. A break
  // inside this value would cut the Authorization header short.
  EXPECT_EQ(connect.EncodedAuth().find('\r'), std::string::npos);
}

TEST_F(CloudConnectWire, Get1EncodesThePathAndQueryAndTheOthersSendTheAddressAsItStands) {
  // A valid escape such as %41 passes through, while the "%" of "%zz" is no escape and becomes
  // %25. A "+" is escaped in the path but kept in the query, where it can stand for a space. "#"
  // must be escaped, or the rest of the address would count as a fragment. Other characters go out
  // as their UTF-8 bytes, so C3 A9 becomes %C3%A9.
  const struct {
    const char* url;
    const char* target;
  } kCases[] = {
      {"farms/by-name/Hill Farm", "/cloud/production/api/farms/by-name/Hill%20Farm"},
      {"help/search/a%41b%zz+c?q=x+y z&k=\xC3\xA9", "/cloud/production/api/help/search/a%41b%25zz%2Bc?q=x+y%20z&k=%C3%A9"},
      {"p/{|\\`*#\t/x?a=1&b=2", "/cloud/production/api/p/%7B%7C%5C%60%2A%23%09/x?a=1&b=2"},
  };
  std::string out;
  for (const auto& c : kCases) FConnect.URL = c.url, FConnect.Get1(out);
  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), std::size(kCases));
  for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].Target, kCases[i].target);

  // The same address that Get1 encoded now goes through Get2, which leaves the space in place, so
  // it is refused before anything is sent.
  FConnect.URL = "farms/by-name/Hill Farm";
  TMemoryStream stream;
  EXPECT_FALSE(FConnect.Get2(stream));
  EXPECT_EQ(FConnect.ErrMessage, "EURLErrorThe address is not allowed: https://" + FServer.HostAndPort() +
                                     "/cloud/production/api/farms/by-name/Hill Farm");
  EXPECT_EQ(FServer.Records().size(), std::size(kCases)) << "no request is made";
}

TEST_F(CloudConnectWire, RequestsCarryTheAuthorisationTheirBodiesAndTheirReplies) {
  TFakeCloudErrorDialog dialog;
  FConnect.HTTP().State().AcceptType = "text/xml";
  // Added before Authenticate to show that the call starts the header list afresh: this one must
  // be gone, while the accept type, held apart from the list, must survive.
  FConnect.HTTP().AddHeader("X-Old", "1");
  FConnect.Authenticate();
  EXPECT_EQ(FConnect.HTTP().State().Headers,
            (std::vector<std::pair<std::string, std::string>>{{"Authorization", "Basic NDI6YWJj"},
                                                              {"PreAuthenticate", "true"}}));
  FServer.Answer({200, "OK", {}, "<farms/>"});
  FConnect.URL = "farms";
  std::string out;
  EXPECT_TRUE(FConnect.Get1(out));
  EXPECT_TRUE(FConnect.OK());
  EXPECT_EQ(out, "<farms/>");

  FConnect.HTTP().State().ContentType = "application/xml";
  const std::string body(3000, 'x');
  FServer.Answer({200, "OK", {}, "<reply/>"});
  TMemoryStream source(body), response;
  FConnect.Post2(source, response);
  EXPECT_TRUE(FConnect.OK());
  EXPECT_EQ(response.AsString(), "<reply/>");
  // Put1 has no response stream to fill, so the server's reply text is read and thrown away
  // without counting as an error.
  FServer.Answer({200, "OK", {}, "dropped"});
  FConnect.Put1(source);
  EXPECT_TRUE(FConnect.OK());
  FConnect.Delete();
  // The length is given because the first byte is zero and would otherwise end the string. The
  // bytes must arrive unchanged.
  FServer.Answer({200, "OK", {}, std::string("\x00\x01\xFF", 3)});
  TMemoryStream bytes;
  EXPECT_TRUE(FConnect.Get2(bytes));
  EXPECT_EQ(bytes.AsString(), std::string("\x00\x01\xFF", 3));
  FServer.Answer({201, "Created", {"Location: https://" + FServer.HostAndPort() + "/farms?id=812", "X-B: 2"}, ""});
  FConnect.Post1(source);
  EXPECT_TRUE(FConnect.OK());
  EXPECT_EQ(FConnect.StatusCode(), 201);
  // At least two, as the server may add lines of its own after the ones given.
  ASSERT_GE(FConnect.HeaderLines().size(), 2u);
  EXPECT_EQ(FConnect.HeaderLines()[0], "Location: https://" + FServer.HostAndPort() + "/farms?id=812");

  const auto records = FServer.Records();
  ASSERT_EQ(records.size(), 6u);
  // One entry for each call above, in order: Get1, Post2, Put1, Delete, Get2, Post1.
  const std::vector<std::string> methods = {"GET", "POST", "PUT", "DELETE", "GET", "POST"};
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i].Method, methods[i]);
    // The server numbers its connections from 1, so a reused connection would show up as a
    // repeated number.
    EXPECT_EQ(records[i].Connection, static_cast<int>(i) + 1) << "a fresh connection each time";
    EXPECT_EQ(TServer::HeaderOf(records[i], "Authorization"), "Basic NDI6YWJj");
    EXPECT_EQ(TServer::HeaderOf(records[i], "PreAuthenticate"), "true");
    EXPECT_EQ(TServer::HeaderOf(records[i], "Accept"), "text/xml") << "kept from request to request";
    EXPECT_EQ(TServer::HeaderOf(records[i], "X-Old"), "<none>");
    EXPECT_EQ(TServer::HeaderOf(records[i], "Expect"), "<none>");
    EXPECT_EQ(TServer::HeaderOf(records[i], "Cookie"), "<none>");
  }
  EXPECT_EQ(records[1].Body, body);
  // The body goes out with its length stated up front and not in chunks, so no Transfer-Encoding
  // header may appear.
  EXPECT_EQ(TServer::HeaderOf(records[1], "Content-Length"), "3000");
  EXPECT_EQ(TServer::HeaderOf(records[1], "Content-Type"), "application/xml");
  EXPECT_EQ(TServer::HeaderOf(records[1], "Transfer-Encoding"), "<none>");
  EXPECT_TRUE(dialog.Shown.empty());
}

TEST_F(CloudConnectWire, FailuresAreCaughtAndNamed) {
  FServer.Answer({404, "Not Found", {}, "gone"});
  FConnect.URL = "farms";
  std::string out;
  EXPECT_FALSE(FConnect.Get1(out));
  // The message is the error's class name followed directly by its text, with no separator.
  EXPECT_EQ(FConnect.ErrMessage, "EHTTPErrorHTTP/1.1 404 Not Found");
  EXPECT_EQ(FConnect.StatusCode(), 404);

  // The server accepts the request but stays silent, so the stall timeout has to end the wait.
  // 10060 is the Winsock number for a timed-out connection. The status code must drop to 0 and not
  // keep the 404 of the request before.
  GetPersist().SetAsInt("CloudStallTimeout", 1);
  FServer.Answer({.Silent = true});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(FConnect.Get1(out));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_NE(FConnect.ErrMessage.find("Socket Error # 10060"), std::string::npos) << FConnect.ErrMessage;
  EXPECT_EQ(FConnect.StatusCode(), 0);

  // Without the trusted certificate the TLS handshake fails, so no request reaches the server and
  // its record count stays the same.
  FConnect.HTTP().State().TrustedCertificates.clear();
  const size_t before = FServer.Records().size();
  EXPECT_FALSE(FConnect.Get1(out));
  EXPECT_EQ(FConnect.ErrMessage.substr(0, 9), "ETLSError");
  EXPECT_EQ(FServer.Records().size(), before);

  // The ".invalid" ending is reserved and does not resolve. 11001 is the Winsock number for a host
  // that was not found.
  GetPersist().SetAsString("CloudHost", "nonexistent.invalid");
  EXPECT_FALSE(FConnect.Get1(out));
  EXPECT_NE(FConnect.ErrMessage.find("11001"), std::string::npos);
  TFakeCloudErrorDialog dialog;
  FConnect.DisplayErrorMessage();
  ASSERT_EQ(dialog.Shown.size(), 1u);
  // The closing hint is 31 characters long, counting its two leading spaces.
  EXPECT_EQ(dialog.Shown[0].Error.substr(dialog.Shown[0].Error.size() - 31), "  Looks like a network failure.");
  EXPECT_EQ(dialog.Shown[0].Code, "") << "no reply, no code";
}

TEST(CloudConnect, TheLocalDatabaseIsPlainHttpOnThisComputerAndOtherPlainAddressesAreRefused) {
  TFarmSetEnv env;
  TServer::TOptions plain;
  plain.Mode = TServer::TMode::Plain;
  TServer server(plain);
  // Sends database 3 to the test server's port in place of the default one.
  GetPersist().SetAsInt("CloudLocalPort", server.Port());
  TCloudConnect connect(nullptr);
  connect.SetTargetDB(3);
  connect.URL = "farms";
  std::string out;
  EXPECT_TRUE(connect.Get1(out)) << connect.ErrMessage;
  ASSERT_EQ(server.Records().size(), 1u);
  EXPECT_EQ(server.Records()[0].Target, "/api/farms");

  connect.URLExt = "http://example.org/x";
  EXPECT_FALSE(connect.Get1(out));
  EXPECT_EQ(connect.ErrMessage, "EURLErrorThe address is not allowed: http://example.org/x");
  connect.URLExt.clear();
  // With an empty root the full address is just "farms", which is no address at all, and that is
  // what the message quotes.
  connect.SetTargetDB(7);
  EXPECT_FALSE(connect.Get1(out));
  EXPECT_EQ(connect.ErrMessage, "EURLErrorThe address is not allowed: farms");
  TFakeCloudErrorDialog dialog;
  connect.DisplayErrorMessage();
  ASSERT_EQ(dialog.Shown.size(), 1u);
  EXPECT_EQ(dialog.Shown[0].URL, "") << "no URL line";
  EXPECT_EQ(server.Records().size(), 1u);
}

TEST(CloudConnect, GetsRunOnAWorkerAndTheLogNeverHoldsTheKey) {
  TFarmSetEnv env;
  TFakeClock clock;
  TFakeHttpFactory http;
  // Each send moves the fake clock on by a quarter of a second, which is why the log lines below
  // read exactly "0.250s".
  http.Client().OnSend = [&clock] { clock.AdvanceSeconds(0.25); };
  TCloudConnect connect(nullptr);
  std::vector<std::string> log;
  connect.SetLog([&log](const std::string& ALine) { log.push_back(ALine); });
  connect.URL = "farms";
  http.Client().ScriptFailure("ESocketError", "Socket Error # 10061 Connection refused.");
  std::string out;
  EXPECT_FALSE(connect.Get1(out));
  // A failed request logs three lines: the full address before sending, the short address with the
  // time taken, and the error. A successful one, as with Post1 below, stops after two.
  EXPECT_EQ(log, (std::vector<std::string>{"https://tovrel.local/cloud/production/api/farms", "farms 0.250s",
                                           "ESocketErrorSocket Error # 10061 Connection refused."}));
  TMemoryStream stream, source("x");
  connect.Get2(stream);
  log.clear();
  connect.Post1(source);
  EXPECT_EQ(log, (std::vector<std::string>{"https://tovrel.local/cloud/production/api/farms", "farms 0.250s"}));
  connect.Post2(source, stream);
  connect.Put1(source);
  connect.Put2(source, stream);
  log.clear();
  // Delete is the one call here that writes nothing to the log.
  connect.Delete();
  EXPECT_TRUE(log.empty());
  const auto& requests = http.Client().Requests();
  ASSERT_EQ(requests.size(), 7u);
  const auto caller = std::this_thread::get_id();
  // The first two requests, Get1 and Get2, leave the calling thread; the posts, puts and delete
  // stay on it.
  EXPECT_NE(requests[0].Thread, caller);
  EXPECT_NE(requests[1].Thread, caller);
  for (size_t i = 2; i < requests.size(); ++i) EXPECT_EQ(requests[i].Thread, caller) << requests[i].Method;

  log.clear();
  connect.URLKey = "K1";
  connect.URL = "banners/latest?userid=42";
  connect.Get1(out);
  connect.Post1(source);
  ASSERT_FALSE(log.empty());
  // The log cuts the address at its query, so the user number goes as well as the key. The request
  // itself must still carry the key, as the last check shows.
  EXPECT_EQ(log[0], "https://tovrel.local/cloud/production/api/banners/latest");
  for (const std::string& line : log) EXPECT_EQ(line.find("K1"), std::string::npos) << line;
  EXPECT_EQ(http.Client().Requests().back().URL.substr(http.Client().Requests().back().URL.size() - 8), "&code=K1");
}

TEST(CloudConnect, TheDialogTakesTheSessionOfflineForGood) {
  TFarmSetEnv env;
  TFakeHttpFactory http;
  TFakeCloudErrorDialog dialog;
  int terminated = 0;
  // The handler is global and refers to a local counter, so it must be cleared before this test
  // ends, or a later call would touch a variable that no longer exists.
  SetCloudTerminateRequest([&terminated] { ++terminated; });
  TCloudConnect connect(nullptr);
  connect.SetLog([](const std::string&) {});
  EXPECT_EQ(connect.Suffix(), "");
  connect.SetUserID(42);
  // The dialog marks the short address with a letter for databases 0 to 2. It shows no address for
  // database 3, and a whole address appears as it stands.
  const struct {
    int database;
    const char* ext;
    const char* url;
  } kURLs[] = {{0, "", "P: farms"}, {1, "", "S: farms"}, {2, "", "T: farms"}, {3, "", ""},
               {0, "https://x.example/nps", "https://x.example/nps"}};
  for (const auto& c : kURLs) {
    connect.SetTargetDB(c.database);
    connect.URL = "farms";
    connect.URLExt = c.ext;
    connect.ErrMessage = "E";
    connect.DisplayErrorMessage();
    EXPECT_EQ(dialog.Shown.back().URL, c.url);
    EXPECT_EQ(dialog.Shown.back().ID, "42");
  }
  EXPECT_TRUE(connect.Offline());
  EXPECT_EQ(connect.Suffix(), " (Offline)");
  EXPECT_EQ(terminated, 0);
  // Choosing to exit in the dialog is what calls the terminate handler; the five dialogs before
  // this one left the counter at 0.
  dialog.ChooseExit = true;
  connect.DisplayStartupErrorMessage();
  EXPECT_TRUE(dialog.Shown.back().Startup);
  EXPECT_EQ(terminated, 1);
  dialog.ChooseExit = false;
  // Uses the same dialog as a failure but flags it as not an error, unlike WorkOffline below,
  // which shows, logs and records nothing.
  connect.GoOffline();
  EXPECT_EQ(connect.ErrMessage, "User selected go offline");
  EXPECT_TRUE(dialog.Shown.back().NotAnError);
  SetCloudTerminateRequest(nullptr);

  TCloudConnect quiet(nullptr);
  std::vector<std::string> log;
  quiet.SetLog([&log](const std::string& ALine) { log.push_back(ALine); });
  const size_t shown = dialog.Shown.size();
  quiet.WorkOffline();
  EXPECT_TRUE(quiet.Offline());
  EXPECT_EQ(quiet.Suffix(), " (Offline)");
  EXPECT_EQ(dialog.Shown.size(), shown);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(quiet.ErrMessage.empty());

  TCloudConnect training(nullptr);
  training.SetTraining(true);
  EXPECT_TRUE(training.Offline());
  EXPECT_EQ(training.Suffix(), " (Training)");
  // Leaving training does not bring the session back online; the caption merely changes from
  // "(Training)" to "(Offline)".
  training.SetTraining(false);
  EXPECT_TRUE(training.Offline());
  EXPECT_EQ(training.Suffix(), " (Offline)");
}

// A session waiting for its sign-in is offline and sends nothing; the sign-in ends the wait, working offline ends it
// offline, and a session offline for another reason stays offline whatever sign-in follows.
TEST(CloudConnect, TheWaitForASignInIsOfflineUntilTheUserChooses) {
  TFarmSetEnv env;
  TFakeHttpFactory http;
  TFakeCloudErrorDialog dialog;
  struct TCase {
    const char* name;
    bool offlineBefore;  // the session went offline before it waited
    bool signIn;         // the user signs in rather than working offline
    bool online;         // afterwards
  };
  for (const TCase c : {TCase{"signed in", false, true, true}, TCase{"work offline", false, false, false},
                        TCase{"offline before", true, true, false}}) {
    SCOPED_TRACE(c.name);
    TCloudConnect connect(nullptr);
    connect.SetLog([](const std::string&) {});
    // Gives the session a reason to be offline besides the wait, which the sign-in must not lift.
    if (c.offlineBefore) connect.WorkOffline();
    connect.AwaitSignIn();
    EXPECT_TRUE(connect.GetAwaitingSignIn());
    EXPECT_TRUE(connect.Offline());
    // The captions do not say offline while the sign-in is asked for, unless the session already was.
    EXPECT_EQ(connect.Suffix(), c.offlineBefore ? " (Offline)" : "");
    if (c.signIn)
      connect.SignIn(42, "abc");
    else
      connect.WorkOffline();
    EXPECT_FALSE(connect.GetAwaitingSignIn());
    EXPECT_EQ(connect.Online(), c.online);
    EXPECT_EQ(connect.Suffix(), c.online ? "" : " (Offline)");
    // The user and token are stored even when the session stays offline, so this holds for the
    // "offline before" case too.
    if (c.signIn) {
      EXPECT_EQ(connect.GetUserID(), 42);
      EXPECT_EQ(connect.EncodedAuth(), "NDI6YWJj");
    }
  }
  EXPECT_TRUE(dialog.Shown.empty());
}

TEST(CloudConnect, StoredFormsNeverReplaceTheSessionsValues) {
  TFarmSetEnv env;
  TFakeHttpFactory http;
  TCloudConnect stored(nullptr);
  stored.SetUserID(42);
  stored.SetTargetDB(2);
  TMemoryStream legacy;
  stored.WriteStream(legacy);
  // Two 32-bit numbers with the low byte first: 0x2A is user 42, then database 2.
  EXPECT_EQ(legacy.Bytes(), (std::vector<uint8_t>{0x2A, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(stored.GetChildName(0), "UserID");
  EXPECT_EQ(stored.GetChildName(1), "TargetDB");

  TCloudConnect session(nullptr);
  session.SetUserID(7);
  // Version 1001 stores the database in one byte, so reading takes 4 + 1 = 5 bytes; version 1002
  // takes 4 + 4 = 8. The values are discarded, but the position must still move by the right
  // amount, or whatever follows in the stream would be misread.
  for (const int version : {1001, 1002}) {
    TManifestVersionGuard guard(version);
    TMemoryStream bytes(std::string("\x2A\0\0\0\2\0\0\0", 8));
    session.ReadStream(bytes);
    EXPECT_EQ(bytes.Position(), version == 1001 ? 5u : 8u);
    EXPECT_EQ(session.GetUserID(), 7);
    EXPECT_EQ(session.GetTargetDB(), 0);
  }
  TMemoryStream tagged;
  stored.WriteStream2(tagged);
  tagged.SetPosition(0);
  session.ReadStream2(tagged);
  EXPECT_EQ(session.GetUserID(), 7);
  EXPECT_EQ(session.GetTargetDB(), 0);
  // Two bytes are missing from the end, so reading must throw, and the session must come through
  // with its user and database untouched.
  TMemoryStream cut(tagged.AsString().substr(0, tagged.Size() - 2));
  EXPECT_ANY_THROW(session.ReadStream2(cut));
  EXPECT_EQ(session.GetUserID(), 7);
  EXPECT_EQ(session.GetTargetDB(), 0);
  TMemoryStream json(std::string("{\"userID\":42,\"targetDB\":2}"));
  session.ReadJSON(json);
  EXPECT_EQ(session.GetUserID(), 7);
  EXPECT_EQ(session.GetTargetDB(), 0);
}

}  // namespace
