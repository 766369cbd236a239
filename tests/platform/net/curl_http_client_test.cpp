/*
 * Checks TCurlHttpClient against local servers that record each request. A test queues replies
 * with Answer, calls Send, then compares the THttpReply with what the server recorded; with
 * nothing queued the server still answers 200. The client's State carries headers, trust,
 * redirects, timeout and proxy from one Send to the next and may be changed between them. Failures
 * come back in the reply as a kind and a message, not as exceptions. THttpHeadCollector, which
 * sorts the header lines of a reply, is tested without a network.
 */
#include "platform/net/curl_http_client.h"

#include <openssl/ssl.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/local_https_server.h"

namespace {

using TServer = TLocalHttpsServer;

std::string URLOf(const TServer& AServer, const std::string& APath, const char* AScheme = "https") {
  return std::string(AScheme) + "://" + AServer.HostAndPort() + APath;
}

// The server's certificate is not in the system's store, so without this setting each HTTPS
// request to it would fail with ETLSError.
TCurlHttpClient TrustingClient(const TServer& AServer) {
  TCurlHttpClient client;
  client.State().TrustedCertificates = AServer.CertificateFile();
  return client;
}

TEST(CurlHttpClient, SendsTheStateHeadersAndNothingElseOfItsOwn) {
  TServer server;
  TCurlHttpClient client = TrustingClient(server);
  client.State().AcceptType = "text/xml";
  client.AddHeader("Authorization", "Basic NDI6YWJj");
  server.Answer({200, "OK", {"X-One: 1"}, "<r/>"});
  // By default libcurl resolves dot segments and would ask for /b%20c?x=1.
  const THttpReply reply = client.Send("GET", URLOf(server, "/a/../b%20c?x=1"), std::nullopt);
  // The reply's other fields mean something only for a completed exchange, so the test stops here
  // and prints the error.
  ASSERT_TRUE(reply.Completed) << reply.ErrorKind << reply.ErrorMessage;
  EXPECT_EQ(reply.StatusCode, 200);
  EXPECT_EQ(reply.StatusLine, "HTTP/1.1 200 OK");
  EXPECT_EQ(reply.Body, "<r/>");
  ASSERT_GE(reply.HeaderLines.size(), 1u);
  EXPECT_EQ(reply.HeaderLines[0], "X-One: 1");
  const auto records = server.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Method, "GET");
  EXPECT_EQ(records[0].Target, "/a/../b%20c?x=1");  // as given, not squashed
  EXPECT_EQ(TServer::HeaderOf(records[0], "Accept"), "text/xml");
  EXPECT_EQ(TServer::HeaderOf(records[0], "Authorization"), "Basic NDI6YWJj");
  for (const char* absent : {"Expect", "Proxy-Authorization", "Cookie", "Content-Type"})
    EXPECT_EQ(TServer::HeaderOf(records[0], absent), "<none>") << absent;
}

TEST(CurlHttpClient, PostsASizedBodyOnAFreshConnectionEachTime) {
  TServer server;
  TCurlHttpClient client = TrustingClient(server);
  client.State().ContentType = "application/xml";
  // The size is known beforehand, so the body must go out with Content-Length: 3000 and not in
  // chunks. Expect must be absent too, as libcurl can add it to larger posts and then wait for the
  // server's go-ahead.
  const std::string body(3000, 'b');
  server.Answer({200, "OK", {}, "done"});
  const THttpReply posted = client.Send("POST", URLOf(server, "/p"), body);
  EXPECT_EQ(posted.Body, "done");
  client.Send("DELETE", URLOf(server, "/d"), std::nullopt);
  const auto records = server.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Body, body);
  EXPECT_EQ(TServer::HeaderOf(records[0], "Content-Type"), "application/xml");
  EXPECT_EQ(TServer::HeaderOf(records[0], "Content-Length"), "3000");
  EXPECT_EQ(TServer::HeaderOf(records[0], "Transfer-Encoding"), "<none>");
  EXPECT_EQ(TServer::HeaderOf(records[0], "Expect"), "<none>");
  EXPECT_EQ(records[1].Method, "DELETE");
  EXPECT_EQ(records[0].Connection, 1);
  // A second connection number shows that the first connection was not reused, which libcurl would
  // do by default.
  EXPECT_EQ(records[1].Connection, 2);
}

TEST(CurlHttpClient, FollowsRedirectsOnlyWhenToldAndKeepsTheFinalHeaders) {
  TServer server;
  TCurlHttpClient client = TrustingClient(server);
  // The Location of a 201 is information for the caller. The single record below shows that no
  // request was made to it.
  server.Answer({201, "Created", {"Location: https://" + server.HostAndPort() + "/farms/812", "X-A: 1"}, ""});
  const THttpReply created = client.Send("POST", URLOf(server, "/farms"), std::string("<Farm/>"));
  EXPECT_EQ(created.StatusCode, 201);
  ASSERT_GE(created.HeaderLines.size(), 2u);
  EXPECT_EQ(created.HeaderLines[0], "Location: https://" + server.HostAndPort() + "/farms/812");
  EXPECT_EQ(created.HeaderLines[1], "X-A: 1");
  EXPECT_EQ(server.Records().size(), 1u);

  client.State().FollowRedirects = true;
  // Replies are used in the order they were queued: the first send takes both, one for /first and
  // one for /other.
  server.Answer({302, "Found", {"Location: /other"}, ""});
  server.Answer({200, "OK", {"X-Final: yes"}, "there"});
  const THttpReply followed = client.Send("GET", URLOf(server, "/first"), std::nullopt);
  EXPECT_EQ(followed.StatusLine, "HTTP/1.1 200 OK");
  EXPECT_EQ(followed.Body, "there");
  ASSERT_FALSE(followed.HeaderLines.empty());
  // The lines of the 302 are gone, so Location does not come before X-Final.
  EXPECT_EQ(followed.HeaderLines[0], "X-Final: yes");
  // One POST from above plus the two requests of the followed redirect.
  ASSERT_EQ(server.Records().size(), 3u);
  EXPECT_EQ(server.Records()[2].Target, "/other");

  // The address rule holds for redirect targets as well: plain HTTP to another computer is refused
  // even though following is switched on.
  server.Answer({302, "Found", {"Location: http://example.org/x"}, ""});
  const THttpReply refused = client.Send("GET", URLOf(server, "/down"), std::nullopt);
  EXPECT_FALSE(refused.Completed);
  // Kind and message are joined without a separator to compare both at once; the kind is
  // EURLError.
  EXPECT_EQ(refused.ErrorKind + refused.ErrorMessage, "EURLErrorThe address is not allowed: http://example.org/x");
}

TEST(CurlHttpClient, TLSIsAlwaysVerified) {
  // Each case has one thing wrong. The last two trust the certificate, so their failure must come
  // from the name or the protocol version and not from an unknown issuer.
  struct TCase {
    const char* name;
    TServer::TOptions options;
    bool trust;
  };
  TServer::TOptions localhostOnly;
  localhostOnly.Names = {"DNS:localhost"};
  TServer::TOptions oldTls;
  oldTls.MaxTlsVersion = TLS1_1_VERSION;
  const TCase kCases[] = {
      {"the system's store only", TServer::TOptions(), false},
      {"a certificate for another name", localhostOnly, true},
      {"nothing above TLS 1.1", oldTls, true},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TServer server(c.options);
    TCurlHttpClient client;
    if (c.trust) client.State().TrustedCertificates = server.CertificateFile();
    const THttpReply reply = client.Send("GET", URLOf(server, "/farms"), std::nullopt);
    EXPECT_FALSE(reply.Completed);
    EXPECT_EQ(reply.ErrorKind, "ETLSError") << reply.ErrorMessage;
    // The connection has to fail before the request is sent, so no header or path reaches a server
    // that was not verified.
    EXPECT_TRUE(server.Records().empty());
  }
}

TEST(CurlHttpClient, PlainHttpOnlyToThisComputer) {
  TServer::TOptions plain;
  plain.Mode = TServer::TMode::Plain;
  TServer server(plain);
  TCurlHttpClient client;
  const THttpReply local = client.Send("GET", URLOf(server, "/api/farms", "http"), std::nullopt);
  EXPECT_EQ(local.StatusCode, 200);
  EXPECT_EQ(server.Records().size(), 1u);
  // The message leaves out the query, so a code passed in the address does not end up in an error
  // text. The others fail for a missing scheme, for a scheme other than HTTP even on this
  // computer, and for a blank.
  const struct {
    const char* url;
    const char* shown;
  } kRefused[] = {
      {"http://example.org/x?code=K1", "http://example.org/x"},
      {"farms/for-user", "farms/for-user"},
      {"ftp://127.0.0.1/x", "ftp://127.0.0.1/x"},
      {"https://127.0.0.1/a b", "https://127.0.0.1/a b"},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.url);
    const THttpReply reply = client.Send("GET", c.url, std::nullopt);
    EXPECT_FALSE(reply.Completed);
    EXPECT_EQ(reply.ErrorKind + reply.ErrorMessage, std::string("EURLErrorThe address is not allowed: ") + c.shown);
  }
}

TEST(CurlHttpClient, SocketFailuresCarryTheirNumbers) {
  // A server is started just to obtain a port number and is gone after the block, so nothing
  // should be listening there.
  int closedPort = 0;
  {
    TServer gone;
    closedPort = gone.Port();
  }
  TCurlHttpClient client;
  const THttpReply refused =
      client.Send("GET", "https://127.0.0.1:" + std::to_string(closedPort) + "/x", std::nullopt);
  // The numbers are those of Windows sockets, not the errno values of the system the test runs on.
  EXPECT_EQ(refused.ErrorKind + refused.ErrorMessage, "ESocketErrorSocket Error # 10061 Connection refused.");
  // The .invalid domain is reserved and never resolves, so this fails at the name lookup.
  const THttpReply unknown = client.Send("GET", "https://nonexistent.invalid/x", std::nullopt);
  EXPECT_EQ(unknown.ErrorKind, "ESocketError");
  EXPECT_NE(unknown.ErrorMessage.find("11001"), std::string::npos) << unknown.ErrorMessage;

  TServer silent;
  silent.Answer({.Silent = true});
  TCurlHttpClient waiting = TrustingClient(silent);
  // The server accepts the request but sends nothing. With a limit of 1 second the send must give
  // up well within the 5 allowed below.
  waiting.State().StallTimeoutSeconds = 1;
  const auto start = std::chrono::steady_clock::now();
  const THttpReply stalled = waiting.Send("GET", URLOf(silent, "/slow"), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(stalled.ErrorKind + stalled.ErrorMessage, "ESocketErrorSocket Error # 10060 Connection timed out.");
}

TEST(CurlHttpClient, GoesThroughTheStatesProxyAndNeverTheEnvironments) {
  TServer target;
  TServer::TOptions proxyMode;
  proxyMode.Mode = TServer::TMode::Proxy;
  TServer proxy(proxyMode);
  TCurlHttpClient client = TrustingClient(target);
  client.State().Proxy = {"127.0.0.1", proxy.Port(), true, "user", "pass"};
  const THttpReply through = client.Send("GET", URLOf(target, "/farms"), std::nullopt);
  EXPECT_EQ(through.StatusCode, 200) << through.ErrorKind << through.ErrorMessage;
  ASSERT_EQ(proxy.Records().size(), 1u);
  // HTTPS goes through a tunnel: the proxy is told only the host and port, while path and headers
  // travel encrypted to the target.
  EXPECT_EQ(proxy.Records()[0].Method, "CONNECT");
  EXPECT_EQ(proxy.Records()[0].Target, target.HostAndPort());
  EXPECT_EQ(TServer::HeaderOf(proxy.Records()[0], "Proxy-Authorization"), "Basic dXNlcjpwYXNz");
  ASSERT_EQ(target.Records().size(), 1u);
  // The proxy's credentials are for the proxy alone and must not be passed on to the target.
  EXPECT_EQ(TServer::HeaderOf(target.Records()[0], "Proxy-Authorization"), "<none>");

  const std::string proxyURL = "http://127.0.0.1:" + std::to_string(proxy.Port());
  setenv("https_proxy", proxyURL.c_str(), 1);
  setenv("HTTPS_PROXY", proxyURL.c_str(), 1);
  setenv("no_proxy", "127.0.0.1", 1);
  client.State().Proxy = {};
  const THttpReply direct = client.Send("GET", URLOf(target, "/direct"), std::nullopt);
  EXPECT_EQ(direct.StatusCode, 200);
  // An empty proxy in the state means a direct connection, so the proxy's count stays at 1.
  EXPECT_EQ(proxy.Records().size(), 1u);
  // no_proxy names this very host, so a client that heeded it would go round the proxy. The count
  // of 2 shows that the state decides.
  client.State().Proxy = {"127.0.0.1", proxy.Port(), false, "", ""};
  const THttpReply still = client.Send("GET", URLOf(target, "/again"), std::nullopt);
  EXPECT_EQ(still.StatusCode, 200);
  EXPECT_EQ(proxy.Records().size(), 2u);
  EXPECT_EQ(TServer::HeaderOf(proxy.Records()[1], "Proxy-Authorization"), "<none>");
  // The environment belongs to the whole process, so the variables would otherwise reach later
  // tests.
  unsetenv("https_proxy");
  unsetenv("HTTPS_PROXY");
  unsetenv("no_proxy");
}

// Each status line starts the collection afresh, so the 100 and the 302 leave nothing behind and
// Location is empty at the end. HeaderLines keeps blanks as received, "X-B:  two ", while Header
// ignores the name's case and trims the value to "two".
TEST(HttpHeadCollector, KeepsOnlyTheFinalReplysLines) {
  THttpHeadCollector head;
  for (const char* line : {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 302 Found\r\n", "Location: /x\r\n", "\r\n",
                           "HTTP/1.1 404 Not Found\r\n", "Content-Length: 0\r\n", "X-B:  two \r\n", "\r\n"})
    head.Feed(line);
  EXPECT_EQ(head.StatusCode(), 404);
  EXPECT_EQ(head.StatusLine(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(head.HeaderLines(), (std::vector<std::string>{"Content-Length: 0", "X-B:  two "}));
  EXPECT_EQ(head.Header("x-b"), "two");
  EXPECT_EQ(head.Header("Location"), "");
  // A status that is not a number gives 0, and a line without a colon is still kept among the
  // header lines.
  THttpHeadCollector odd;
  odd.Feed("HTTP/1.1 2x0 Odd\r\n");
  odd.Feed("no colon here\r\n");
  EXPECT_EQ(odd.StatusCode(), 0);
  EXPECT_EQ(odd.HeaderLines().size(), 1u);
  // 012 consists of digits but is only 12, below the lowest valid status, so it gives 0 as well.
  odd.Feed("HTTP/1.1 012 Low\r\n");
  EXPECT_EQ(odd.StatusCode(), 0) << "a status is 100 or more";
}

}  // namespace
