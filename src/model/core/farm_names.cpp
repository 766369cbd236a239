/*
 * Works on plain texts and numbers: it builds file names and titles, splits old combined names,
 * turns a version text into one comparable number and looks up labels and slopes. The functions do
 * not depend on one another or on any order of calls. Those that return a bool write to their
 * arguments only when the result is true.
 */
#include "model/core/farm_names.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// The byte length of the first ACount characters of a UTF-8 text.
size_t BytesOfCharacters(std::string_view AText, size_t ACount) {
  size_t at = 0;
  for (size_t n = 0; at < AText.size() && n < ACount; ++n) {
    // One step passes a lead byte and the loop below its continuation bytes (binary 10xxxxxx), so
    // a cut never falls inside a valid character: "é", bytes C3 A9, counts once.
    ++at;
    while (at < AText.size() && (static_cast<unsigned char>(AText[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

struct TFarmClass {
  const char* Label;
  int Slope;
};

constexpr std::array<TFarmClass, 9> kFarmClasses = {{{"Unassigned", 0},
                                                     {"SI Finishing Breeding", 0},
                                                     {"NI Intensive Finishing", 0},
                                                     {"NI Hard Hill Country", 2},
                                                     {"NI Hill Country", 1},
                                                     {"SI Intensive Finishing", 0},
                                                     {"SI High Country", 2},
                                                     {"SI Hill Country", 1},
                                                     {"SI Mixed Finishing", 0}}};

}  // namespace

std::string FarmFileSafeName(std::string_view AName, std::string_view AScenario) {
  std::string s(AName);
  if (!AScenario.empty()) {
    s += ' ';
    s += AScenario;
  }
  // The characters go before the capitals are set: "a .b" becomes "a b" and then "AB", whereas a
  // dot still standing after the blank would leave the b small. The blanks go last because they
  // mark where words start.
  for (char drop : std::string_view(".\\/:*?\"><|"))
    s.erase(std::remove(s.begin(), s.end(), drop), s.end());
  if (!s.empty()) s[0] = Upper(s[0]);
  for (size_t p = 0; p + 1 < s.size(); ++p)
    if (s[p] == ' ') s[p + 1] = Upper(s[p + 1]);
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

bool SplitOldScenarioName(std::string& AName, std::string& AScenario) {
  const size_t at = AName.find(" | ");
  // The first separator decides, so "a | b | c" splits into "a" and "b | c".
  if (at == std::string::npos || at == 0) return false;
  if (AScenario.empty()) {
    // This view points into AName, so its text has to be copied to AScenario before AName is cut.
    const std::string_view rest = std::string_view(AName).substr(at + 3);
    AScenario = std::string(rest.substr(0, BytesOfCharacters(rest, 999)));
  }
  AName.resize(at);
  return true;
}

std::string NamePlusScenario(std::string_view AName, std::string_view AScenario) {
  std::string result(AName);
  if (!AScenario.empty()) result += " - " + std::string(AScenario);
  return result;
}

int32_t SavedByToInt(std::string_view ASavedBy) {
  std::array<int64_t, 4> parts{};
  int started = 1;
  for (char c : ASavedBy) {
    if (c == '.') {
      ++started;
    } else if (c >= '0' && c <= '9' && started <= 4) {
      int64_t& part = parts[started - 1];
      // Capping after each digit keeps the next step within 64 bits, however long the run of
      // digits. Characters other than digits and dots are passed over without ending a part, so
      // "7a1" counts as 71.
      part = std::min(part * 10 + (c - '0'), kIntMax);
    }
  }
  // Even four capped parts add up to about 2.4e14, which fits in 64 bits, so only the final
  // narrowing needs the cap.
  const int64_t result = parts[0] * 100000 + parts[1] * 10000 + parts[2] * 100 + parts[3];
  return static_cast<int32_t>(std::min(result, kIntMax));
}

bool FarmClassLabel(int AClass, std::string& ALabel) {
  if (AClass < 0 || AClass >= static_cast<int>(kFarmClasses.size())) return false;
  ALabel = kFarmClasses[AClass].Label;
  return true;
}

int FarmClassSlope(int AClass) {
  return AClass < 0 || AClass >= static_cast<int>(kFarmClasses.size()) ? 0 : kFarmClasses[AClass].Slope;
}

bool PriceRegionLabel(int ARegion, std::string& ALabel) {
  if (ARegion == 0)
    ALabel = "North Island";
  else if (ARegion == 1)
    ALabel = "South Island";
  else
    return false;
  return true;
}
