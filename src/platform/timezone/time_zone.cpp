/*
 * Finds the machine's zone name and its present offset from UTC. MachineZoneName gives the raw
 * setting, which may be a path, and StandardNameOf reduces it to a bare zone name and looks that
 * up in kNames. Nothing is cached, so each call sees the current settings.
 */
#include "platform/timezone/time_zone.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

TTimeZone* gZone = nullptr;

struct TZoneName {
  const char* Zone;
  const char* Windows;
};

// Compared whole and case-sensitively, after any path and variant prefix has been cut off.
const TZoneName kNames[] = {
    {"Pacific/Auckland", "New Zealand Standard Time"},
    {"NZ", "New Zealand Standard Time"},
    {"Antarctica/McMurdo", "New Zealand Standard Time"},
    {"Antarctica/South_Pole", "New Zealand Standard Time"},
    {"Pacific/Chatham", "Chatham Islands Standard Time"},
    {"NZ-CHAT", "Chatham Islands Standard Time"},
    {"UTC", "UTC"},
    {"Etc/UTC", "UTC"},
    {"Etc/UCT", "UTC"},
    {"UCT", "UTC"},
    {"Etc/Universal", "UTC"},
    {"Universal", "UTC"},
    {"Etc/Zulu", "UTC"},
    {"Zulu", "UTC"},
};

std::string TrimLine(const std::string& AText) {
  const char* const kBlanks = " \t\r\n";
  const size_t first = AText.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return AText.substr(first, AText.find_last_not_of(kBlanks) - first + 1);
}

// The zone database name of the machine's zone, or "" when none is configured.
std::string MachineZoneName() {
  // A TZ that is set but empty counts as not set.
  if (const char* tz = std::getenv("TZ"); tz && *tz) return tz;
  std::error_code ec;
  // Fails when the file is missing or is a plain copy instead of a link; /etc/timezone is then
  // tried.
  const auto target = std::filesystem::read_symlink("/etc/localtime", ec);
  if (!ec) return target.string();
  std::ifstream file("/etc/timezone");
  std::string line;
  if (file && std::getline(file, line)) return TrimLine(line);
  return "";
}

}  // namespace

// Cuts from the front, step by step: ":/usr/share/zoneinfo/posix/NZ" loses its colon, then all up
// to "zoneinfo/", then "posix/", and the "NZ" left gives "New Zealand Standard Time".
std::string TSystemTimeZone::StandardNameOf(const std::string& AZoneName) {
  std::string name = AZoneName;
  if (!name.empty() && name[0] == ':') name.erase(0, 1);
  // A path into the zone database: keep what follows "zoneinfo/" and its "posix/" or "right/" variants.
  if (const size_t at = name.find("zoneinfo/"); at != std::string::npos) name.erase(0, at + 9);
  for (const char* variant : {"posix/", "right/"})
    if (name.rfind(variant, 0) == 0) name.erase(0, std::string(variant).size());
  if (name.empty()) return "UTC";
  for (const auto& entry : kNames)
    if (name == entry.Zone) return entry.Windows;
  return name;
}

std::string TSystemTimeZone::StandardName() const { return StandardNameOf(MachineZoneName()); }

int TSystemTimeZone::CurrentOffsetMinutes() const {
  // localtime_r need not look at TZ again; tzset makes a changed TZ count.
  tzset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC, daylight saving included: 20700 gives 345, and -12600
  // gives -210.
  return static_cast<int>(std::lround(static_cast<double>(local.tm_gmtoff) / 60.0));
}

TTimeZone& GetTimeZone() {
  // Made at the first call and kept as the fallback, so there is a zone even when none was
  // installed.
  static TSystemTimeZone systemZone;
  return gZone ? *gZone : systemZone;
}

void SetTimeZone(TTimeZone* AZone) { gZone = AZone; }
