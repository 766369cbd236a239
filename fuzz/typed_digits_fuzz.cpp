// Digit grouping of typed or pasted edit-box text: any text either stays as it is or becomes its digits (leading
// zeros gone) grouped by three with ",", which groups to itself again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/text/typed_digits.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(typed_digits)(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> grouped = GroupTypedDigits(text);
  if (!grouped) return 0;
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
  std::string plain;
  for (size_t i = 0; i < grouped->size(); ++i) {
    const char c = (*grouped)[i];
    if (c == ',') {
      if ((grouped->size() - i) % 4 != 0) std::abort();  // a comma before each group of three
      continue;
    }
    if (c < '0' || c > '9') std::abort();
    plain += c;
  }
  if (plain != digits || plain.size() > 15) std::abort();
  if (grouped->size() >= 4 && GroupTypedDigits(*grouped) != grouped) std::abort();
  return 0;
}
