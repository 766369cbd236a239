#include "app/shell/reopen_entries.h"

#include <cstddef>

namespace {

constexpr size_t kLongestReopenText = 80;  // characters shown whole
constexpr size_t kReopenHead = 3;
constexpr size_t kReopenTail = 77;

// The whole number ADigits holds, or -1 when it is not one (empty, a sign, another character, too large).
int ReopenModelID(const std::string& ADigits) {
  if (ADigits.empty() || ADigits.size() > 9) return -1;
  int value = 0;
  for (const char c : ADigits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::vector<TReopenEntry> ReopenEntries(const std::vector<std::string>& ARecent) {
  std::vector<TReopenEntry> entries;
  int n = 0;
  for (auto it = ARecent.rbegin(); it != ARecent.rend(); ++it) {
    std::string text = *it;
    int tag = 0;
    if (const size_t at = text.find("::"); at != std::string::npos && at > 0) {
      if (const int id = ReopenModelID(text.substr(0, at)); id >= 0) {
        tag = id;
        text = text.substr(at + 2);
      }
    }
    if (text.size() > kLongestReopenText) text = text.substr(0, kReopenHead) + "..." + text.substr(text.size() - kReopenTail);
    // Built in a named string: the optimised build sees an overlapping copy in a chain of temporaries.
    std::string caption = "&";
    caption += std::to_string(++n);
    caption += ' ';
    caption += text;
    entries.push_back({caption, tag});
  }
  return entries;
}
