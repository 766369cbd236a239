#pragma once

#include "platform/net/http_client.h"

// THttpClient over libcurl with OpenSSL: HTTP/1.1, TLS 1.2 at least with peer and host verified, a fresh connection
// for every request, only http and https, plain http only between addresses of this computer (127.0.0.1, ::1,
// localhost), no proxy but the state's, at most 10 redirects (followed only when the state says so, never from
// https to http, the custom headers kept only on the same host), reply bodies up to 1 GiB.
//
// Errors: "ESocketError" with "Socket Error # 11001 Host not found.", "# 10061 Connection refused." or "# 10060
// Connection timed out." (connect or stall), else libcurl's text; "ETLSError" with libcurl's text; "EURLError" with
// "The address is not allowed: " and the address without its query; "EHTTPError" with "The reply is larger than
// 1 GiB.".
class TCurlHttpClient : public THttpClient {
public:
  TCurlHttpClient();
  THttpReply Send(const std::string& AMethod, const std::string& AURL,
                  const std::optional<std::string>& ABody) override;

  static constexpr size_t kMaxBody = size_t(1) << 30;
};
