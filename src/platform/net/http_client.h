#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The proxy a client sends its requests through; an empty host is no proxy (and no proxy named in the environment
// either).
struct THttpProxy {
  std::string Host;
  int Port = 0;
  bool Basic = false;  // Basic authentication to the proxy with the user name and password below
  std::string Username;
  std::string Password;
};

// What a client keeps from request to request until a caller changes it.
struct THttpClientState {
  bool FollowRedirects = false;
  std::string AcceptType;   // sent as "Accept" when not empty
  std::string ContentType;  // sent as "Content-Type" with a request that carries a body, when not empty
  std::vector<std::pair<std::string, std::string>> Headers;  // custom request headers, in order
  THttpProxy Proxy;
  std::string TrustedCertificates;  // a PEM file of the certificates to trust; empty: the system's store
  std::string UserAgent;
  int ConnectTimeoutSeconds = 30;
  int StallTimeoutSeconds = 120;  // the request fails after this long without a byte moving
};

// The outcome of one request. Completed is true when a final reply arrived, whatever its status; otherwise
// ErrorKind names what failed ("ESocketError", "ETLSError", "EURLError", "EHTTPError") and ErrorMessage says how.
struct THttpReply {
  bool Completed = false;
  std::string ErrorKind;
  std::string ErrorMessage;
  int StatusCode = 0;      // of the final reply; 0 without one
  std::string StatusLine;  // as received, without CR LF
  std::vector<std::string> HeaderLines;  // the final reply's header lines, in order, without CR LF
  std::string Body;
};

// An HTTP client: TLS peers are always verified, one request per connection, no connection kept open.
class THttpClient {
public:
  virtual ~THttpClient() = default;

  THttpClientState& State() { return FState; }
  const THttpClientState& State() const { return FState; }
  void ClearHeaders() { FState.Headers.clear(); }
  void AddHeader(std::string AName, std::string AValue) {
    FState.Headers.emplace_back(std::move(AName), std::move(AValue));
  }

  // Sends AMethod to AURL as given (no path squashing), with ABody when set. Never raises for a failed request.
  virtual THttpReply Send(const std::string& AMethod, const std::string& AURL,
                          const std::optional<std::string>& ABody) = 0;

private:
  THttpClientState FState;
};

// The address without its query (and fragment): what may be shown or logged of it.
std::string AddressWithoutQuery(const std::string& AURL);

// Collects the status line and header lines of the final reply from the lines as a transport hands them on (each
// with its CR LF): a line beginning "HTTP/" starts a reply again, so an interim or redirect reply's lines are
// dropped.
class THttpHeadCollector {
public:
  void Feed(std::string_view ALine);
  int StatusCode() const { return FStatusCode; }
  const std::string& StatusLine() const { return FStatusLine; }
  const std::vector<std::string>& HeaderLines() const { return FHeaderLines; }
  // The value of the first header line named AName (case-insensitive), trimmed; empty when there is none.
  std::string Header(std::string_view AName) const;

private:
  int FStatusCode = 0;
  std::string FStatusLine;
  std::vector<std::string> FHeaderLines;
};

// The program's client maker: the libcurl client unless a test has installed another. SetHttpClientFactory({})
// restores it.
using THttpClientFactory = std::function<std::unique_ptr<THttpClient>()>;
const THttpClientFactory& GetHttpClientFactory();
void SetHttpClientFactory(THttpClientFactory AFactory);
