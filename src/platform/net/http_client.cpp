/*
 * Reduces the head of an HTTP reply to its final status and headers, cuts the query off an
 * address, and keeps the program-wide maker of HTTP clients. Feed must get the lines in the order
 * they arrive, because each status line discards what was collected before it; Header then
 * searches what is left.
 */
#include "platform/net/http_client.h"

#include <cctype>
#include <mutex>

#include "platform/net/curl_http_client.h"

namespace {

// Built on first use, like the factory below, so both work even during another file's static
// initialisation.
std::mutex& FactoryMutex() {
  static std::mutex mutex;
  return mutex;
}

THttpClientFactory& InstalledFactory() {
  static THttpClientFactory factory;
  return factory;
}

std::string_view Trim(std::string_view AText) {
  while (!AText.empty() && (AText.front() == ' ' || AText.front() == '\t')) AText.remove_prefix(1);
  while (!AText.empty() && (AText.back() == ' ' || AText.back() == '\t' || AText.back() == '\r' ||
                            AText.back() == '\n'))
    AText.remove_suffix(1);
  return AText;
}

bool SameNoCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(A[i])) != std::tolower(static_cast<unsigned char>(B[i]))) return false;
  return true;
}

}  // namespace

std::string AddressWithoutQuery(const std::string& AURL) { return AURL.substr(0, AURL.find_first_of("?#")); }

void THttpHeadCollector::Feed(std::string_view ALine) {
  while (!ALine.empty() && (ALine.back() == '\r' || ALine.back() == '\n')) ALine.remove_suffix(1);
  if (ALine.substr(0, 5) == "HTTP/") {
    FStatusLine = std::string(ALine);
    FHeaderLines.clear();
    FStatusCode = 0;
    const size_t blank = ALine.find(' ');
    if (blank != std::string_view::npos) {
      int code = 0;
      size_t digits = 0;
      // At most three digits are read: "HTTP/1.1 404 Not Found" builds 4, 40, 404, while "HTTP/1.1
      // 20" stops at two and leaves the status 0.
      for (size_t i = blank + 1; i < ALine.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(ALine[i]));
           ++i, ++digits)
        code = code * 10 + (ALine[i] - '0');
      if (digits == 3 && code >= 100) FStatusCode = code;  // a status is 100-999; anything else reads as none
    }
    return;
  }
  // The blank line that ends a head is dropped, as is a line that comes before the first status
  // line.
  if (ALine.empty() || FStatusLine.empty()) return;
  FHeaderLines.emplace_back(ALine);
}

std::string THttpHeadCollector::Header(std::string_view AName) const {
  for (const std::string& line : FHeaderLines) {
    const size_t colon = line.find(':');
    if (colon != std::string::npos && SameNoCase(Trim(std::string_view(line).substr(0, colon)), AName))
      return std::string(Trim(std::string_view(line).substr(colon + 1)));
  }
  return std::string();
}

const THttpClientFactory& GetHttpClientFactory() {
  static const THttpClientFactory curl = [] { return std::make_unique<TCurlHttpClient>(); };
  std::lock_guard lock(FactoryMutex());
  return InstalledFactory() ? InstalledFactory() : curl;
}

void SetHttpClientFactory(THttpClientFactory AFactory) {
  std::lock_guard lock(FactoryMutex());
  InstalledFactory() = std::move(AFactory);
}
