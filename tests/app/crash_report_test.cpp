/*
 * Checks the crash report at two levels: the list of named fields built from the farm set, the
 * undo log and the application log, and the whole path of a reported exception into a file and
 * onto the error display. The field list is built three times as the state grows, from no farm, to
 * a local farm, to a farm of a cloud model. The reports are then read back from the log folder on
 * disk.
 */
#include "app/crash_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/app/app_log.h"
#include "common/app/product_info.h"
#include "common/app/undo_log.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "support/fake_clock.h"
#include "support/fake_error_display.h"
#include "support/fake_farm_cloud_link.h"
#include "support/farm_set_env.h"

namespace fs = std::filesystem;

namespace {

// Keeping only the names lets one comparison check which fields exist and in what order; the
// values are then checked by index.
std::vector<std::string> Names(const std::vector<TCrashField>& AFields) {
  std::vector<std::string> names;
  for (const TCrashField& field : AFields) names.push_back(field.Name);
  return names;
}

// The fields expected while the set holds no farm: the farm fields are left out, not given empty.
const std::vector<std::string> kAlways = {"Last Action", "Last Log Entry 1", "Last Log Entry 2", "Last Log Entry 3"};

}  // namespace

TEST(CrashReport, FieldsNameTheLocalFarmTheLastActionAndTheNewestLogLines) {
  TFarmSetEnv env;
  TFakeClock clock;
  TFarmData& farms = env.Set();
  TAppLog& log = farms.GetAppLog();
  EXPECT_EQ(Names(CrashReportFields(farms, GetUndoLog(), log)), kAlways);

  GetUndoLog().Add("New Mob", "", "Ewes");
  GetUndoLog().Ratify();
  TFarm& farm = farms.AddFarm();
  farm.SetName("Hill");
  // Four lines for three fields: the newest comes first, so entry 1 is "Auto Backup", entry 3 is
  // "Save b.tvx" and the oldest line drops out.
  for (const char* line : {"Open Local File a.tvx", "Save b.tvx", "Close c.tvx", "Auto Backup"}) log.LogToFile(line);
  const std::vector<TCrashField> fields = CrashReportFields(farms, GetUndoLog(), log);
  ASSERT_EQ(Names(fields), (std::vector<std::string>{"FarmName", "Last Action", "Last Log Entry 1", "Last Log Entry 2",
                                                     "Last Log Entry 3"}));
  EXPECT_EQ(fields[0].Value, "Hill");
  EXPECT_EQ(fields[1].Value, GetUndoLog().GetLastRatifiedMessage());
  EXPECT_NE(fields[2].Value.find("Auto Backup"), std::string::npos);
  EXPECT_NE(fields[4].Value.find("Save b.tvx"), std::string::npos);

  // A farm of a cloud model is named by its cloud farm and model, not by its local name.
  TFakeFarmCloudLink cloud;
  // The link is not passed to the call below; setting it up is enough to replace FarmName with
  // Farm and Model.
  cloud.HasModel = true;
  cloud.ModelFarmName = "Kowhai Downs";
  cloud.ModelName = "Plan 2027";
  const std::vector<TCrashField> linked = CrashReportFields(farms, GetUndoLog(), log);
  ASSERT_EQ(Names(linked), (std::vector<std::string>{"Farm", "Model", "Last Action", "Last Log Entry 1",
                                                     "Last Log Entry 2", "Last Log Entry 3"}));
  EXPECT_EQ(linked[0].Value, "Kowhai Downs");
  EXPECT_EQ(linked[1].Value, "Plan 2027");
}

TEST(CrashReport, AnUnexpectedErrorIsWrittenLoggedAndShown) {
  TFarmSetEnv env;
  TFakeClock clock;
  TFakeErrorDisplay errors;
  env.Set().AddFarm().SetName("Hill");
  ReportUnexpectedError(std::runtime_error("Something broke."));
  ReportUnexpectedError(std::runtime_error("It broke again."));
  ASSERT_EQ(errors.Shown(), (std::vector<std::string>{"Something broke.", "It broke again."}));
  std::vector<std::string> reports;
  for (const auto& entry : fs::directory_iterator(fs::path(GetLocalAppFolder()) / "Logs"))
    if (entry.path().filename().string().rfind("crash-", 0) == 0) {
      std::ifstream in(entry.path(), std::ios::binary);
      reports.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  // Each call must leave its own file, although the test does not advance the clock between the
  // two.
  ASSERT_EQ(reports.size(), 2U);
  // Directory order is unspecified, so the texts are sorted: "It broke again." comes before
  // "Something broke.", which puts the first report at index 1.
  std::sort(reports.begin(), reports.end());
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(reports[1].rfind("Unexpected error: Something broke.\nFarmName: Hill\nLast Action: \n", 0), 0U)
      << reports[1];
}
