/*
 * Sends an HTTP request through libcurl and follows redirects itself, one hop per pass of a loop.
 * Each hop checks the address, sets up a new easy handle, lets two callbacks gather head and body
 * into a TTransfer, and copies the outcome into the reply. A failed transfer comes back as an
 * error kind and message in the reply, while an HTTP error status such as 404 still counts as
 * completed. A redirect goes round again with a new address, and in some cases as a GET without
 * the body.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// Ten redirects are followed, so one Send makes at most eleven requests; an eleventh redirect
// fails.
constexpr int kMaxRedirects = 10;

void InitCurlOnce() {
  // curl_global_init has to run before the first handle is made; call_once keeps clients created
  // on several threads from running it twice.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TUrlParts {
  bool Valid = false;
  std::string Scheme;
  std::string Host;
};

struct TUrlDeleter {
  void operator()(CURLU* AUrl) const { curl_url_cleanup(AUrl); }
};
using TUrlHandle = std::unique_ptr<CURLU, TUrlDeleter>;

// Gives an empty string when the address lacks the part. The text is allocated by libcurl, so it
// is copied and then freed with curl_free.
std::string Part(CURLU* AUrl, CURLUPart APart) {
  char* text = nullptr;
  if (curl_url_get(AUrl, APart, &text, 0) != CURLUE_OK || !text) return std::string();
  std::string result(text);
  curl_free(text);
  return result;
}

TUrlParts Parse(const std::string& AURL) {
  TUrlParts parts;
  TUrlHandle url(curl_url());
  // No scheme guessed: an address without "http://" or "https://" is refused rather than sent to a host made up
  // from its path.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, AURL.c_str(), CURLU_PATH_AS_IS) != CURLUE_OK) return parts;
  parts.Scheme = Part(url.get(), CURLUPART_SCHEME);
  parts.Host = Part(url.get(), CURLUPART_HOST);
  // Only the host decides here; which schemes are accepted is left to Allowed.
  parts.Valid = !parts.Host.empty();
  return parts;
}

// Compares the spelling and looks nothing up, so another name that leads to this computer does not
// count. libcurl gives an IPv6 host with its brackets, hence the form "[::1]".
bool IsLoopback(const std::string& AHost) {
  return AHost == "127.0.0.1" || AHost == "[::1]" || AHost == "::1" || AHost == "localhost";
}

// Plain http carries the Basic credentials in the clear: only between addresses of this computer.
bool Allowed(const TUrlParts& AParts) {
  if (!AParts.Valid) return false;
  if (AParts.Scheme == "https") return true;
  return AParts.Scheme == "http" && IsLoopback(AParts.Host);
}

// Setting a second address on a handle that already holds one resolves it against the first:
// "/a/b" with the location "c" becomes "/a/c" on the same host, and a full address replaces
// everything. An empty result means failure, which Send refuses.
std::string Resolve(const std::string& ABase, const std::string& ALocation) {
  TUrlHandle url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, ABase.c_str(), CURLU_PATH_AS_IS) != CURLUE_OK) return {};
  if (curl_url_set(url.get(), CURLUPART_URL, ALocation.c_str(), 0) != CURLUE_OK) return {};
  return Part(url.get(), CURLUPART_URL);
}

struct TTransfer {
  THttpHeadCollector Head;
  std::string Body;
  bool TooLarge = false;
};

size_t OnHeader(char* AData, size_t ASize, size_t ACount, void* AUser) {
  // libcurl's data has no terminating zero, so the length must go along with it.
  static_cast<TTransfer*>(AUser)->Head.Feed(std::string_view(AData, ASize * ACount));
  return ASize * ACount;
}

size_t OnBody(char* AData, size_t ASize, size_t ACount, void* AUser) {
  auto& transfer = *static_cast<TTransfer*>(AUser);
  const size_t count = ASize * ACount;
  // Tested before appending, so Body never grows past the limit; a body of exactly kMaxBody bytes
  // still passes. Returning less than count makes libcurl stop with a general write error, and
  // TooLarge tells Send the real cause.
  if (transfer.Body.size() + count > TCurlHttpClient::kMaxBody) {
    transfer.TooLarge = true;
    return 0;
  }
  transfer.Body.append(AData, count);
  return count;
}

struct TEasyDeleter {
  void operator()(CURL* AEasy) const { curl_easy_cleanup(AEasy); }
};
struct TListDeleter {
  void operator()(curl_slist* AList) const { curl_slist_free_all(AList); }
};

// Sets the error fields only: when a later hop fails, the status, headers and body of the redirect
// before it stay in the reply.
void Fail(THttpReply& AReply, const char* AKind, std::string AMessage) {
  AReply.Completed = false;
  AReply.ErrorKind = AKind;
  AReply.ErrorMessage = std::move(AMessage);
}

bool IsTLSError(CURLcode ACode) {
  switch (ACode) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
      return true;
    default:
      return false;
  }
}

}  // namespace

TCurlHttpClient::TCurlHttpClient() { InitCurlOnce(); }

THttpReply TCurlHttpClient::Send(const std::string& AMethod, const std::string& AURL,
                                 const std::optional<std::string>& ABody) {
  const THttpClientState& state = State();
  THttpReply reply;
  std::string url = AURL;
  std::string method = AMethod;
  std::optional<std::string> body = ABody;
  // Kept from the caller's address, since url changes with each redirect and the custom headers
  // depend on the original host.
  const std::string firstHost = Parse(AURL).Host;
  for (int hop = 0;; ++hop) {
    const TUrlParts parts = Parse(url);
    if (!Allowed(parts)) {
      Fail(reply, "EURLError", "The address is not allowed: " + AddressWithoutQuery(url));
      return reply;
    }
    // A new handle for each hop, so that no option of the previous request, such as its method or
    // body, carries over.
    std::unique_ptr<CURL, TEasyDeleter> easy(curl_easy_init());
    if (!easy) {
      Fail(reply, "ESocketError", "The HTTP library could not start.");
      return reply;
    }
    CURL* e = easy.get();
    char errorText[CURL_ERROR_SIZE] = {};
    TTransfer transfer;
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Matches the flag used in Parse: dot segments in the path are sent as given, not folded.
    curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!state.TrustedCertificates.empty()) {
      curl_easy_setopt(e, CURLOPT_CAINFO, state.TrustedCertificates.c_str());
      // Clears the default certificate folder as well, so that only the named file decides which
      // authorities count.
      curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    // libcurl must not follow redirects by itself, or they would bypass the address check and the
    // choice of headers made for each hop.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(state.ConnectTimeoutSeconds));
    // Gives up when less than one byte a second arrives over the stall time. There is no limit on
    // the whole transfer, so a slow but steady download may go on.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(state.StallTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
    // Keeps the proxy's answer to CONNECT out of OnHeader, so that Head collects only what the
    // server itself sent.
    curl_easy_setopt(e, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (!state.UserAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, state.UserAgent.c_str());
    // Never a proxy from the environment: an empty proxy is none, an empty exception list excepts nothing.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "");
    if (state.Proxy.Host.empty()) {
      curl_easy_setopt(e, CURLOPT_PROXY, "");
    } else {
      curl_easy_setopt(e, CURLOPT_PROXY, state.Proxy.Host.c_str());
      curl_easy_setopt(e, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
      curl_easy_setopt(e, CURLOPT_PROXYPORT, static_cast<long>(state.Proxy.Port));
      // Plain http goes through a CONNECT tunnel too, not just https.
      curl_easy_setopt(e, CURLOPT_HTTPPROXYTUNNEL, 1L);
      if (state.Proxy.Basic) {
        curl_easy_setopt(e, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, state.Proxy.Username.c_str());
        curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, state.Proxy.Password.c_str());
      }
    }

    // Appending returns the list's head, so raw is reassigned each time; the unique_ptr below
    // takes the finished list, which must live until the transfer is over.
    curl_slist* raw = nullptr;
    auto add = [&raw](const std::string& ALine) { raw = curl_slist_append(raw, ALine.c_str()); };
    // The custom headers go only to the host the caller named.
    if (parts.Host == firstHost)
      for (const auto& [name, value] : state.Headers) add(name + ": " + value);
    // A name with nothing after the colon tells libcurl to leave out the header it would otherwise
    // add itself.
    add(state.AcceptType.empty() ? "Accept:" : "Accept: " + state.AcceptType);
    // Without this libcurl may announce a larger body with "Expect: 100-continue" and wait for the
    // server's go-ahead before sending it.
    add("Expect:");
    if (body) add(state.ContentType.empty() ? "Content-Type:" : "Content-Type: " + state.ContentType);
    std::unique_ptr<curl_slist, TListDeleter> headers(raw);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());

    if (method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
      if (method == "POST") curl_easy_setopt(e, CURLOPT_POST, 1L);
      else curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    if (body) {
      // The explicit size lets the body contain zero bytes. POSTFIELDS keeps only the pointer, so
      // body must stay unchanged until the transfer ends.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, body->data());
    }

    const CURLcode code = curl_easy_perform(e);
    if (code != CURLE_OK) {
      const std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
      // TooLarge comes first because libcurl's code shows only that the callback stopped. The
      // common socket failures get fixed messages; the stall limit ends in the same timeout code
      // as a slow connect.
      if (transfer.TooLarge) Fail(reply, "EHTTPError", "The reply is larger than 1 GiB.");
      else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY)
        Fail(reply, "ESocketError", "Socket Error # 11001 Host not found.");
      else if (code == CURLE_COULDNT_CONNECT) Fail(reply, "ESocketError", "Socket Error # 10061 Connection refused.");
      else if (code == CURLE_OPERATION_TIMEDOUT)
        Fail(reply, "ESocketError", "Socket Error # 10060 Connection timed out.");
      else if (IsTLSError(code)) Fail(reply, "ETLSError", text);
      else if (code == CURLE_URL_MALFORMAT || code == CURLE_UNSUPPORTED_PROTOCOL)
        Fail(reply, "EURLError", "The address is not allowed: " + AddressWithoutQuery(url));
      else Fail(reply, "ESocketError", text);
      return reply;
    }
    reply.Completed = true;
    reply.ErrorKind.clear();
    reply.ErrorMessage.clear();
    reply.StatusCode = transfer.Head.StatusCode();
    reply.StatusLine = transfer.Head.StatusLine();
    reply.HeaderLines = transfer.Head.HeaderLines();
    reply.Body = std::move(transfer.Body);

    const int status = reply.StatusCode;
    // Other 3xx answers, such as 304, go back to the caller as they are, and so does a redirect
    // without a Location.
    const bool redirect = status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    if (!state.FollowRedirects || !redirect) return reply;
    const std::string location = transfer.Head.Header("Location");
    if (location.empty()) return reply;
    // hop counts from 0: after the tenth request it is 9 and 10 > 10 is false, so one more
    // redirect is followed; after the eleventh it fails.
    if (hop + 1 > kMaxRedirects) {
      Fail(reply, "EHTTPError", "Too many redirects.");
      return reply;
    }
    const std::string next = Resolve(url, location);
    const TUrlParts nextParts = Parse(next);
    // Never from https down to plain http, even to this computer.
    if (next.empty() || !Allowed(nextParts) || (parts.Scheme == "https" && nextParts.Scheme != "https")) {
      Fail(reply, "EURLError", "The address is not allowed: " + AddressWithoutQuery(next.empty() ? location : next));
      return reply;
    }
    // As browsers do: 303 always, 301 and 302 from a POST, continue as GET without the body.
    if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
      // Other cases keep method and body: a PUT answered with 302 stays a PUT, and 307 repeats a
      // POST in full. Without a body the next hop sends no Content-Type either.
      method = "GET";
      body.reset();
    }
    url = next;
  }
}
