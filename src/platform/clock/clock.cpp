#include "platform/clock/clock.h"

#include <chrono>
#include <ctime>

namespace {

constexpr double kUnixEpochDay = 25569.0;  // 1 January 1970 as a day number
constexpr double kSecondsPerDay = 86400.0;

TClock* gClock = nullptr;

}  // namespace

double TSystemClock::NowUTC() const {
  const auto now = std::chrono::system_clock::now();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
  return kUnixEpochDay + static_cast<double>(micros) / 1e6 / kSecondsPerDay;
}

double TSystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // Every recorded change is stamped, thousands in a second when a file is read: the zone's offset from UTC is
  // looked up once for each second.
  thread_local std::time_t offsetSecond = -1;
  thread_local long offset = 0;
  if (t != offsetSecond) {
    std::tm local{};
    localtime_r(&t, &local);
    offset = local.tm_gmtoff;
    offsetSecond = t;
  }
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  return kUnixEpochDay + (static_cast<double>(t) + static_cast<double>(offset) + micros / 1e6) / kSecondsPerDay;
}

TClock& GetClock() {
  static TSystemClock systemClock;
  return gClock ? *gClock : systemClock;
}

void SetClock(TClock* AClock) { gClock = AClock; }
