/*
 * Turns an unhandled error into a text file that outlives the program. ReportUnexpectedError and
 * the terminate handler share one path: collect the fields, join them into text, write the file.
 * The file is written before anything is logged or shown, so it does not depend on those steps
 * succeeding. InstallTerminateReport must have run for std::terminate to take this path.
 */
#include "app/crash_report.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "common/app/app_log.h"
#include "common/app/product_info.h"
#include "common/app/undo_log.h"
#include "common/text/date_time_format.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "platform/clock/clock.h"
#include "platform/error_display/error_display.h"

namespace fs = std::filesystem;

std::vector<TCrashField> CrashReportFields(TFarmData& AFarms, const TUndoLog& AUndoLog, const TAppLog& ALog) {
  std::vector<TCrashField> fields;
  if (TFarm* farm = AFarms.GetCurrent()) {
    if (FarmCloudHasModel(*farm)) {
      // The link is dereferenced only after FarmCloudHasModel has said that this farm has a cloud
      // model.
      const TFarmCloudLink& link = *GetFarmCloudLink();
      fields.push_back({"Farm", link.GetModelFarmName(*farm)});
      fields.push_back({"Model", link.GetModelName(*farm)});
    } else {
      fields.push_back({"FarmName", farm->GetName()});
    }
  }
  fields.push_back({"Last Action", AUndoLog.GetLastRatifiedMessage()});
  for (int i = 1; i <= 3; ++i) fields.push_back({"Last Log Entry " + std::to_string(i), ALog.GetRecentLogItem(i)});
  return fields;
}

std::string CrashReportText(const std::string& AMessage, const std::vector<TCrashField>& AFields) {
  std::string text = "Unexpected error: " + AMessage + "\n";
  for (const TCrashField& field : AFields) text += field.Name + ": " + field.Value + "\n";
  return text;
}

std::string WriteCrashReport(const std::string& AFolder, const std::string& AText) {
  try {
    const fs::path folder = fs::path(AFolder) / "Logs";
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string stem = "crash-" + FormatDateTime("yyyymmdd-hhnnss", GetClock().Now());
    fs::path path = folder / (stem + ".txt");
    // Looks for a free name so that an earlier report is not overwritten. If the check itself
    // fails, exists returns false and the search ends with the current name.
    for (int n = 2; fs::exists(path, error); ++n) path = folder / (stem + "-" + std::to_string(n) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << AText;
    out.close();
    // The close above flushes the text, so this test catches a failed open, a failed write and a
    // failed flush alike.
    return out ? path.string() : std::string();
  } catch (...) {
    return {};
  }
}

namespace {

std::vector<TCrashField> CrashFieldsOfProgram() {
  try {
    TFarmData& farms = GetFarmData();
    return CrashReportFields(farms, GetUndoLog(), farms.GetAppLog());
  } catch (...) {
    // If the program's objects cannot be reached, the report is still written, with the message
    // and no fields.
    return {};
  }
}

}  // namespace

void ReportUnexpectedError(const std::exception& AError) {
  WriteCrashReport(GetLocalAppFolder(), CrashReportText(AError.what(), CrashFieldsOfProgram()));
  try {
    GetFarmData().GetAppLog().LogException(AError);
  } catch (...) {
    // Without the program's objects there is no log: the error display alone shows it.
    try {
      // The second try block keeps an error in the display from escaping a function that is itself
      // handling an error.
      GetErrorDisplay().ShowError(AError.what());
    } catch (...) {
    }
  }
}

void ReportUnexpectedError(const std::string& AMessage) { ReportUnexpectedError(std::runtime_error(AMessage)); }

namespace {

[[noreturn]] void TerminateWithReport() {
  // This text stays when terminate was called with no exception in flight, or with one not derived
  // from std::exception.
  std::string message = "unknown error";
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
  }
  WriteCrashReport(GetLocalAppFolder(), CrashReportText(message, CrashFieldsOfProgram()));
  std::cerr << "Unexpected error: " << message << '\n';
  // A terminate handler must not return, so the process ends here once the report and the message
  // are out.
  std::abort();
}

}  // namespace

void InstallTerminateReport() { std::set_terminate(TerminateWithReport); }
