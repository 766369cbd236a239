#include "common/app/app_log.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "common/app/cloud_status.h"
#include "common/app/product_info.h"
#include "common/text/date_time_format.h"
#include "platform/clock/clock.h"
#include "platform/error_display/error_display.h"

namespace {

std::string OneLine(std::string AText) {
  for (char& c : AText)
    if (c == '\r' || c == '\n') c = ' ';
  return AText;
}

}  // namespace

TAppLog::TAppLog() {
  std::random_device device;
  std::mt19937 generator(device());
  const std::string digits = std::to_string(std::uniform_int_distribution<int>(0, 9999)(generator));
  // Appended piece by piece: " " + text makes GCC 12 warn falsely in optimised builds (-Wrestrict, GCC bug 105329).
  FSessionID.assign(1, ' ');
  FSessionID.append(4 - digits.size(), '0');
  FSessionID += digits;
}

void TAppLog::LogToFile(const std::string& x) {
  // One moment for the folder, the file name and the line, so a line at midnight lands in the file of its stamp.
  const double now = GetClock().Now();
  const std::string folder = GetLocalAppFolder() + "/Logs/" + FormatDateTime("yyyy", now);
  std::error_code error;
  std::filesystem::create_directories(folder, error);  // a failure shows when the file cannot be opened
  const std::string fileName = folder + "/" + FormatDateTime("yyyymmdd", now) + "S.txt";
  std::FILE* file = std::fopen(fileName.c_str(), "ab");
  if (!file) return;
  const std::string user = std::to_string(FCloud ? FCloud->GetUserID() : 0);
  const std::string offline = FCloud && FCloud->GetOffline() ? "[Offline] " : "";
  const std::string line = FormatDateTime("dd mmm yy hh:nn", now) + " " + user + FSessionID + " " + offline + OneLine(x);
  FRecentLogItems[2] = std::move(FRecentLogItems[1]);
  FRecentLogItems[1] = std::move(FRecentLogItems[0]);
  FRecentLogItems[0] = line;
  const std::string written = line + "\r\n";
  std::fwrite(written.data(), 1, written.size(), file);
  std::fclose(file);
}

void TAppLog::LogUndoItem(TUndoLog& /*ASender*/, const std::string& AText) { LogToFile(AText); }

void TAppLog::LogException(const std::exception& e) {
  LogToFile(e.what());
  GetErrorDisplay().ShowError(e.what());
}

std::string TAppLog::GetRecentLogItem(int i) const {
  return i >= 1 && i <= 3 ? FRecentLogItems[static_cast<size_t>(i - 1)] : std::string();
}
