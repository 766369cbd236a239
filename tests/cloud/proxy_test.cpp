/*
 * Follows the proxy settings from their fields to the HTTP client, to disk and onto the wire.
 * Apply copies the fields into a client; Save and Load pass them through the settings files, while
 * the password goes to the credential store alone. The last test sends real requests through two
 * local servers and tells the route from the number of records each one holds. Each test sets up
 * its own environment and fake store, so nothing carries over between them.
 */
#include "cloud/proxy.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "cloud/cloud_connect.h"
#include "common/app/product_info.h"
#include "common/app/tovrel_persist.h"
#include "support/fake_credential_store.h"
#include "support/fake_http_client.h"
#include "support/farm_set_env.h"
#include "support/local_https_server.h"

namespace {

// A file that does not exist reads as an empty string, since a stream that failed to open yields
// no characters.
std::string FileText(const std::string& AName) {
  std::ifstream in(std::filesystem::path(GetProductInfo().AppDir()) / AName);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Proxy, ApplySetsTheClientFromTheFields) {
  TFarmSetEnv env;
  TFakeCredentialStore credentials;
  TFakeHttpClient client;
  TProxy proxy;
  proxy.Apply(client);
  EXPECT_TRUE(proxy.GetLoaded());
  EXPECT_EQ(client.State().Proxy.Host, "") << "no settings: no proxy";

  // The password is set once and stays for all the rows, so the empty user and password in the
  // first row come from Authenticate being off, not from missing values.
  proxy.SetPassword("pw");
  // The rows run in order on one client. The last needs a proxy set by the row before it: with
  // UseProxy off, Apply has to clear host, port, user and password although the fields still hold
  // them.
  const struct {
    const char* name;
    bool use, authenticate;
    const char* host;
    int port;
    const char* user;
    const char* password;
    bool basic;
  } kCases[] = {
      {"on without authentication", true, false, "proxy.local", 3128, "", "", false},
      {"on with authentication", true, true, "proxy.local", 3128, "shepherd", "pw", true},
      {"off after on", false, true, "", 0, "", "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    proxy.UseProxy = c.use;
    proxy.Authenticate = c.authenticate;
    proxy.Server = "proxy.local";
    proxy.Port = 3128;
    proxy.Username = "shepherd";
    proxy.Apply(client);
    const THttpProxy& set = client.State().Proxy;
    EXPECT_EQ(set.Host, c.host);
    EXPECT_EQ(set.Port, c.port);
    EXPECT_EQ(set.Username, c.user);
    EXPECT_EQ(set.Password, c.password);
    EXPECT_EQ(set.Basic, c.basic);
  }
}

TEST(Proxy, SaveWritesTheFiveSettingsAndThePasswordOnlyToTheStore) {
  TFarmSetEnv env;
  TFakeCredentialStore credentials;
  TProxy proxy;
  proxy.UseProxy = true;
  proxy.Authenticate = true;
  proxy.Server = "gate";
  proxy.Port = 8080;
  proxy.Username = "ann";
  proxy.SetPassword("s3cret-Qv7");
  proxy.Save();
  // A second object shares no fields with the first, so what it returns can only have come through
  // the settings and the store.
  TProxy read;
  read.Load();
  EXPECT_TRUE(read.UseProxy);
  EXPECT_TRUE(read.Authenticate);
  EXPECT_EQ(read.Server, "gate");
  EXPECT_EQ(read.Port, 8080);
  EXPECT_EQ(read.Username, "ann");
  EXPECT_EQ(read.GetPassword(), "s3cret-Qv7");
  EXPECT_EQ(credentials.Secrets.at("proxy-password"), "s3cret-Qv7");
  // Looking for two pieces of the password also finds one that was written only in part.
  for (const char* file : {"settings.ini", "forms.ini"})
    for (const char* part : {"s3cret", "Qv7"}) EXPECT_EQ(FileText(file).find(part), std::string::npos) << file;
  // An empty password removes the entry instead of storing an empty one, and does so at once,
  // without Save.
  proxy.SetPassword("");
  EXPECT_EQ(credentials.Secrets.count("proxy-password"), 0u);
}

TEST(Proxy, TheLegacyScrambledPasswordIsDroppedOnce) {
  TFarmSetEnv env;
  TFakeCredentialStore credentials;
  // Load has to blank both values without passing them on: the credential store sees no call at
  // all, not even a read.
  GetPersist().SetAsString2("Token1", "12");
  GetPersist().SetAsString2("Token2", "34");
  TProxy proxy;
  proxy.Load();
  EXPECT_EQ(GetPersist().GetAsString2("Token1"), "");
  EXPECT_EQ(GetPersist().GetAsString2("Token2"), "");
  EXPECT_TRUE(credentials.Calls.empty()) << "nothing stored";
  // With the old values gone, a second Load has nothing to drop and leaves the file's text
  // unchanged.
  const std::string forms = FileText("forms.ini");
  proxy.Load();
  EXPECT_EQ(FileText("forms.ini"), forms);
  EXPECT_TRUE(credentials.Calls.empty());
}

// Through a proxy-mode server on 127.0.0.1 to the HTTPS server behind it, with TLS verified end to end.
TEST(Proxy, RequestsGoWhereTheProxySaysAndNeverThroughTheEnvironments) {
  TFarmSetEnv env;
  TFakeCredentialStore credentials;
  TLocalHttpsServer target;
  TLocalHttpsServer::TOptions options;
  options.Mode = TLocalHttpsServer::TMode::Proxy;
  TLocalHttpsServer proxyServer(options);
  GetPersist().SetAsString("CloudHost", target.HostAndPort());
  TProxy proxy;
  proxy.Load();
  proxy.UseProxy = true;
  proxy.Authenticate = true;
  proxy.Server = "127.0.0.1";
  proxy.Port = proxyServer.Port();
  proxy.Username = "user";
  proxy.SetPassword("pass");
  TCloudConnect connect(nullptr);
  connect.SetLog([](const std::string&) {});
  connect.SetProxy(&proxy);
  // TLS ends at the target, not at the proxy, so the target's certificate is the one to trust; the
  // proxy sees only the CONNECT and passes the encrypted bytes on.
  connect.HTTP().State().TrustedCertificates = target.CertificateFile();
  connect.SetUserID(42);
  connect.Token = "abc";
  connect.Authenticate();
  connect.URL = "farms";
  std::string out;
  EXPECT_TRUE(connect.Get1(out)) << connect.ErrMessage;
  // Stops the test if the proxy was bypassed, as the next line reads the first record.
  ASSERT_EQ(proxyServer.Records().size(), 1u);
  const TLocalHttpsServer::TRecord connectRecord = proxyServer.Records()[0];
  EXPECT_EQ(connectRecord.Method + " " + connectRecord.Target, "CONNECT " + target.HostAndPort());
  // The credentials are the Base64 form of "user:pass" and belong to the CONNECT, the one request
  // the proxy itself reads.
  EXPECT_EQ(TLocalHttpsServer::HeaderOf(connectRecord, "Proxy-Authorization"), "Basic dXNlcjpwYXNz");
  EXPECT_EQ(target.Records().size(), 1u);

  const std::string proxyURL = "http://127.0.0.1:" + std::to_string(proxyServer.Port());
  setenv("https_proxy", proxyURL.c_str(), 1);
  // Both servers are on 127.0.0.1. A client that obeyed no_proxy would go straight to the target
  // in the last step, and the proxy's count would stay at 1 instead of reaching 2.
  setenv("no_proxy", "127.0.0.1", 1);
  proxy.UseProxy = false;
  // Authenticate is repeated after each change of UseProxy, before the next Get1.
  connect.Authenticate();
  EXPECT_TRUE(connect.Get1(out)) << connect.ErrMessage;
  EXPECT_EQ(proxyServer.Records().size(), 1u) << "straight to the server";
  EXPECT_EQ(target.Records().size(), 2u);
  proxy.UseProxy = true;
  connect.Authenticate();
  EXPECT_TRUE(connect.Get1(out)) << connect.ErrMessage;
  EXPECT_EQ(proxyServer.Records().size(), 2u) << "through the proxy whatever no_proxy says";
  // Environment variables belong to the whole process, so later tests would inherit them.
  unsetenv("https_proxy");
  unsetenv("no_proxy");
}

}  // namespace
