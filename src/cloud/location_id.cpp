/*
 * Reads the id of a new object from the "Location:" lines of a reply. Both public functions use
 * the same scan and differ only in the marker after which digits count.
 */
#include "cloud/location_id.h"

#include <cctype>
#include <string_view>

namespace {

bool IsLocationLine(std::string_view ALine) {
  constexpr std::string_view kMarker = "location:";
  if (ALine.size() < kMarker.size()) return false;
  for (size_t i = 0; i < kMarker.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(ALine[i])) != kMarker[i]) return false;
  return true;
}

std::optional<int32_t> IDAfter(const std::vector<std::string>& AHeaderLines, std::string_view AAfter) {
  std::optional<int32_t> id;
  for (const std::string& line : AHeaderLines) {
    if (!IsLocationLine(line)) continue;
    const size_t at = line.find(AAfter);
    if (at == std::string::npos) continue;
    int64_t value = 0;
    bool digits = false, tooLarge = false;
    for (size_t i = at + AAfter.size(); i < line.size(); ++i) {
      const char c = line[i];
      // Other characters are skipped rather than ending the number, so "farms/12/3" gives 123.
      if (c < '0' || c > '9') continue;
      digits = true;
      value = value * 10 + (c - '0');
      // Tested after each digit: value is at most 2147483647 before the next step, so the 64-bit
      // product cannot overflow.
      if (value > INT32_MAX) {
        tooLarge = true;
        break;
      }
    }
    // A line without digits keeps the id found earlier, whereas a zero or too large number in a
    // later line clears it.
    if (!digits) continue;
    // A damaged or hostile reply must not wrap into some other object's id.
    id = tooLarge || value == 0 ? std::nullopt : std::optional<int32_t>(static_cast<int32_t>(value));
  }
  return id;
}

}  // namespace

std::optional<int32_t> FarmIDFromLocation(const std::vector<std::string>& AHeaderLines) {
  return IDAfter(AHeaderLines, "farms/");
}

std::optional<int32_t> NewIDFromLocation(const std::vector<std::string>& AHeaderLines) {
  return IDAfter(AHeaderLines, "=");
}
