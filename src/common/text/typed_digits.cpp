/*
 * Strips the commas from typed text, drops leading zeros and puts a comma between groups of three
 * digits counted from the right.
 */
#include "common/text/typed_digits.h"

#include <algorithm>

namespace {

constexpr size_t kMaxGroupedDigits = 15;

}  // namespace

std::optional<std::string> GroupTypedDigits(const std::string& AText) {
  if (AText.size() < 4) return std::nullopt;
  std::string digits;
  for (char c : AText) {
    if (c == ',') continue;
    if (c < '0' || c > '9') return std::nullopt;
    digits += c;
  }
  if (digits.empty() || digits.size() > kMaxGroupedDigits) return std::nullopt;
  // Leaves at least one digit: for "0000" the search returns npos, and the minimum then removes
  // only three zeros.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  std::string grouped;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}
