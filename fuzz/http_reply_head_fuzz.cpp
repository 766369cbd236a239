// A reply head, outside bytes from a server, cut into header lines as the transport hands them to the client (each
// ending in LF) and collected as the client collects them. The status code is 0 or three digits; anything else (a
// crash, a sanitizer report, an exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/net/http_client.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(http_reply_head)(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  THttpHeadCollector head;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    head.Feed(text.substr(start, next - start));
    start = next;
  }
  if (head.StatusCode() != 0 && (head.StatusCode() < 100 || head.StatusCode() > 999)) std::abort();
  for (const auto& line : head.HeaderLines())
    if (line.empty() || line.back() == '\n') std::abort();
  (void)head.Header("Location");
  return 0;
}
