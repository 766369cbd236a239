// The model's results on the demo farm and on the demo grown to 10 copies of its blocks and of its enterprises
// (tests/support/scaled_farm.h), as the console writes them: the cover table (/R cover3) and column dumps in JSON of
// every total the plan's land, stock, model and financial period lists answer, for the farm, each farmlet, each
// block, each enterprise and each mob. The files under tests/data/export/model_golden were written by the model
// before its speed work; every later change must give the same bytes. Run the disabled test to write them again (on
// purpose, when a change of the model's results is meant):
//   export_tests --gtest_also_run_disabled_tests --gtest_filter='ModelGoldenFiles.DISABLED_Write'
#include <unistd.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <lzma.h>
#include <nlohmann/json.hpp>

#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#include "export/dumps/column_dump.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farm_defaults.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "platform/console/text_output.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/plan_results.h"
#include "support/scaled_farm.h"
#include "support/text_files.h"
#include "support/undo_records.h"

namespace fs = std::filesystem;

namespace {

fs::path GoldenFolder() { return fs::path(TOVREL_TEST_DATA) / "export" / "model_golden"; }

// The column names of the period lists, without the values derived on reading (daily, mean, per area, per head),
// except the per-grazed-hectare and per-head totals, which read the areas and counts of the lists.
std::string TotalColumns(const std::vector<std::string>& AHeads) {
  TFarmData& farms = GetFarmData();
  TFarm& farm = farms.AddFarm();
  FillFarmDefaults(farm);
  TColumnDump dump;
  dump.SetOperand(&farm);
  TTextOutput output{TOutputTarget("unused.txt")};
  dump.WriteAvailableColumnList(output, "", false);
  farms.CloseCurrent();
  std::string names;
  std::istringstream lines(output.Text());
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string head = line.substr(0, line.find('.'));
    bool wanted = false;
    for (const std::string& h : AHeads) wanted = wanted || head == h;
    if (!wanted) continue;
    const std::string last = line.substr(line.rfind('.') + 1);
    const bool derived = last == "Daily" || last == "Mean" || last == "Total" ||
                         (last.rfind("Per", 0) == 0 && last != "PerGrazeHa" && last != "PerHead") ||
                         last.rfind("DailyPer", 0) == 0;
    if (derived) continue;
    names += (names.empty() ? "" : ",") + line;
  }
  return names;
}

struct TGoldenRun {
  const char* File;                 // under the golden folder
  std::vector<std::string> Action;  // the console's switches after the farm file and the output file
};

// The runs of one farm: the cover table and the column dumps of every kind of operand.
std::vector<TGoldenRun> Runs() {
  const std::string all = TotalColumns({"land", "stock", "model", "financial"});
  const std::string land = TotalColumns({"land", "model"});
  const std::string stock = TotalColumns({"stock", "financial"});
  return {{"cover3.csv", {"/R", "cover3"}},
          {"farm-tendaily.json", {"/CTJ", all}},
          {"farmlets-monthly.json", {"/CMJ", all, "/U*"}},
          {"blocks-monthly.json", {"/CMJ", land, "/B*"}},
          {"enterprises-monthly.json", {"/CMJ", stock, "/E*"}},
          {"mobs-monthly.json", {"/CMJ", stock, "/E*M*"}}};
}

// The golden files are kept as xz: the copies of the scaled farm repeat the demo's results, which xz packs small.
std::string Compress(const std::string& AText) {
  std::string packed(lzma_stream_buffer_bound(AText.size()), '\0');
  size_t used = 0;
  const lzma_ret ret = lzma_easy_buffer_encode(9 | LZMA_PRESET_EXTREME, LZMA_CHECK_CRC64, nullptr,
                                               reinterpret_cast<const uint8_t*>(AText.data()), AText.size(),
                                               reinterpret_cast<uint8_t*>(packed.data()), &used, packed.size());
  EXPECT_EQ(ret, LZMA_OK);
  packed.resize(used);
  return packed;
}

// Unpacks APacked a block at a time, passing each block to AUse; false once AUse returns false.
template <class F>
bool Unpack(const std::string& APacked, F AUse) {
  lzma_stream stream = LZMA_STREAM_INIT;
  EXPECT_EQ(lzma_stream_decoder(&stream, UINT64_MAX, 0), LZMA_OK);
  stream.next_in = reinterpret_cast<const uint8_t*>(APacked.data());
  stream.avail_in = APacked.size();
  char chunk[1 << 16];
  lzma_ret ret = LZMA_OK;
  bool used = true;
  while (ret == LZMA_OK && used) {
    stream.next_out = reinterpret_cast<uint8_t*>(chunk);
    stream.avail_out = sizeof chunk;
    ret = lzma_code(&stream, LZMA_FINISH);
    used = AUse(std::string_view(chunk, sizeof chunk - stream.avail_out));
  }
  lzma_end(&stream);
  if (used) {
    EXPECT_EQ(ret, LZMA_STREAM_END);
  }
  return used;
}

std::string Decompress(const std::string& APacked) {
  std::string text;
  Unpack(APacked, [&text](std::string_view ABlock) {
    text.append(ABlock);
    return true;
  });
  return text;
}

// Whether APacked unpacks to AText, compared as it unpacks: the largest golden file is 70 MB of text.
bool UnpacksTo(const std::string& APacked, std::string_view AText) {
  size_t at = 0;
  return Unpack(APacked,
                [&](std::string_view ABlock) {
                  if (AText.substr(at, ABlock.size()) != ABlock) return false;
                  at += ABlock.size();
                  return true;
                }) &&
         at == AText.size();
}

// Where two JSON documents differ: each path whose values differ, with both values (at most 20).
void ListDifferences(const nlohmann::json& AWant, const nlohmann::json& AGot, const std::string& APath,
                     std::vector<std::string>& AOut) {
  if (AOut.size() >= 20) return;
  if (AWant.is_primitive() || AWant.type() != AGot.type() || AWant.size() != AGot.size()) {
    if (AWant == AGot) return;
    std::string line = APath + ": " + AWant.dump() + " became " + AGot.dump();
    if (AWant.is_number() && AGot.is_number() && AWant.get<double>() != 0)
      line += " (relative " + std::to_string(std::fabs(AGot.get<double>() / AWant.get<double>() - 1)) + ")";
    AOut.push_back(line);
    return;
  }
  if (AWant.is_array())
    for (size_t i = 0; i < AWant.size(); ++i) ListDifferences(AWant[i], AGot[i], APath + "/" + std::to_string(i), AOut);
  else if (AWant.is_object())
    for (auto it = AWant.begin(); it != AWant.end(); ++it) {
      if (!AGot.contains(it.key())) {
        AOut.push_back(APath + "/" + it.key() + " is missing");
        continue;
      }
      ListDifferences(it.value(), AGot[it.key()], APath + "/" + it.key(), AOut);
    }
}

// The names of the runs' golden files, in the order of Runs(), for the test names: Runs() itself reads the farm set.
const std::vector<std::string> kRunFiles = {"cover3.csv",          "farm-tendaily.json",       "farmlets-monthly.json",
                                            "blocks-monthly.json", "enterprises-monthly.json", "mobs-monthly.json"};

class TGoldenScene : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    FFolder = fs::temp_directory_path() / ("tovrel_golden_" + std::to_string(::getpid()));
    fs::create_directories(FFolder);
  }
  static void TearDownTestSuite() {
    fs::remove_all(FFolder);
    FFarmFiles.clear();
  }

  // The scaled farm written as a farm file, as the console reads it; built once per process and size, as the runs of
  // one farm are cases of their own that the shards spread.
  std::string FarmFile(int ABlocks, int AEnterprises) {
    const std::string file =
        (FFolder / ("farm-" + std::to_string(ABlocks) + "x" + std::to_string(AEnterprises) + ".tvx")).string();
    if (FFarmFiles.insert(file).second) {
      TFarm& farm = FEnv.Set().AddFarm();
      BuildScaledFarm(farm, ABlocks, AEnterprises);
      farm.SaveToZipFile2(file);
      FEnv.Set().CloseCurrent();
    }
    return file;
  }

  // What the console writes for AAction on AFarmFile.
  std::string RunConsole(const std::string& AFarmFile, const std::vector<std::string>& AAction) {
    const std::string out = (FFolder / "out.txt").string();
    TConsoleParams params(false);
    std::vector<std::string> args = {AFarmFile, out};
    args.insert(args.end(), AAction.begin(), AAction.end());
    params.Fill(args);
    std::ostringstream errors;
    TTovrelConsole console(false, errors);
    EXPECT_EQ(console.Execute(params), ceDone) << errors.str();
    // Reading results changes no farm it read: each stays saved, with no undo record on any of its values.
    const TOpenFarmList& farms = GetFarmData().GetFarms();
    for (int i = 0; i < farms.GetCount(); ++i) {
      EXPECT_TRUE(farms.GetFarm(i)->GetSaved());
      EXPECT_EQ(UndoRecordCount(*farms.GetFarm(i)), 0u) << UndoRecordPaths(*farms.GetFarm(i));
    }
    GetFarmData().CloseAll();
    return ReadText(out);
  }

  static fs::path GoldenPath(int ABlocks, int AEnterprises, const TGoldenRun& ARun) {
    return GoldenFolder() / (std::to_string(ABlocks) + "x" + std::to_string(AEnterprises) + "-" + ARun.File + ".xz");
  }

  TFakeClock FClock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv FEnv;
  static inline fs::path FFolder;
  static inline std::set<std::string> FFarmFiles;
};

class ModelGoldenFiles : public TGoldenScene {};

struct TGoldenCase {
  int Blocks;
  int Enterprises;
  size_t Run;  // index into Runs()
};

class ModelGolden : public TGoldenScene, public ::testing::WithParamInterface<TGoldenCase> {};

TEST_F(ModelGoldenFiles, DISABLED_Write) {
  fs::create_directories(GoldenFolder());
  for (const auto& [blocks, enterprises] : {std::pair{1, 1}, std::pair{10, 10}}) {
    const std::string farm = FarmFile(blocks, enterprises);
    for (const TGoldenRun& run : Runs()) {
      std::ofstream out(GoldenPath(blocks, enterprises, run), std::ios::binary);
      out << Compress(RunConsole(farm, run.Action));
    }
  }
}

TEST_P(ModelGolden, ResultsAreTheGoldenOnes) {
  const TGoldenCase c = GetParam();
  const std::string farm = FarmFile(c.Blocks, c.Enterprises);
  const std::vector<TGoldenRun> runs = Runs();
  ASSERT_EQ(runs.size(), kRunFiles.size());
  const TGoldenRun& run = runs[c.Run];
  ASSERT_EQ(run.File, kRunFiles[c.Run]);
  const std::string packed = ReadText(GoldenPath(c.Blocks, c.Enterprises, run));
  ASSERT_FALSE(packed.empty());
  const std::string got = RunConsole(farm, run.Action);
  ASSERT_FALSE(got.empty());
  if (UnpacksTo(packed, got)) return;
  ADD_FAILURE() << "the output differs from the golden file";
  const std::string want = Decompress(packed);
  if (std::string(run.File).ends_with(".json")) {
    std::vector<std::string> differences;
    ListDifferences(nlohmann::json::parse(want), nlohmann::json::parse(got), "", differences);
    for (const std::string& line : differences) ADD_FAILURE() << line;
  }
}

// The month's label of a row of the cover table ("Jul 25") or of a monthly dump ("Jul 2025"), and the number in the
// row's item AItem, from comma-separated text whose first item is the quoted label.
std::vector<std::pair<std::string, double>> MonthValues(const std::string& AText, size_t AItem) {
  std::vector<std::pair<std::string, double>> values;
  std::istringstream lines(AText);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 8 || line[0] != '"' || line[4] != ' ') continue;
    std::vector<std::string> items;
    std::istringstream parts(line);
    for (std::string item; std::getline(parts, item, ',');) items.push_back(item);
    if (items.size() <= AItem) continue;
    const std::string label = items[0].substr(1, items[0].size() - 2);
    if (label.size() != 6 && label.size() != 8) continue;
    values.emplace_back(label.substr(0, 4) + label.substr(label.size() - 2), std::stod(items[AItem]));
  }
  return values;
}

// The mean of the "Pasture Cover" row of each month's table of a monthly indicator dump, by month as MonthValues
// labels it.
std::map<std::string, double> IndicatorCovers(const std::string& AText) {
  std::map<std::string, double> covers;
  std::string month;
  std::istringstream lines(AText);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream parts(line);
    for (std::string cell; std::getline(parts, cell, '|');) {
      const size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(" \r");
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    if (cells.size() < 6) continue;
    if (cells[2] == "Code") month = cells[1].substr(0, 4) + cells[1].substr(cells[1].size() - 2);
    if (cells[1] == "Pasture Cover") covers[month] = std::stod(cells[5]);
  }
  return covers;
}

// A cover fitted to a measurement moves each period's mean with its start and finish, so that the cover table's
// average, the model's mean cover and the indicators' mean cover agree to the kilogram in every month, on the demo
// and on its scaled copy; no period's mean lies outside its start and finish.
TEST_F(ModelGoldenFiles, EveryReportGivesAMonthOneMeanCover) {
  for (const auto& [blocks, enterprises] : {std::pair{1, 1}, std::pair{10, 10}}) {
    SCOPED_TRACE(std::to_string(blocks) + "x" + std::to_string(enterprises));
    const std::string farm = FarmFile(blocks, enterprises);
    const auto table = MonthValues(RunConsole(farm, {"/R", "cover3"}), 5);
    const auto model = MonthValues(RunConsole(farm, {"/CMC", "model.pasture.meancover"}), 1);
    const std::map<std::string, double> indicators = IndicatorCovers(RunConsole(farm, {"/KM"}));
    ASSERT_EQ(table.size(), 12u);
    ASSERT_EQ(model.size(), 24u);
    ASSERT_EQ(indicators.size(), 24u);
    const std::map<std::string, double> byMonth(model.begin(), model.end());
    for (const auto& [month, average] : table) {
      SCOPED_TRACE(month);
      ASSERT_TRUE(byMonth.contains(month));
      EXPECT_NEAR(byMonth.at(month), average, 1);
    }
    for (const auto& [month, mean] : model) {
      SCOPED_TRACE(month);
      ASSERT_TRUE(indicators.contains(month));
      EXPECT_NEAR(indicators.at(month), mean, 1);
    }
  }
  const std::string days =
      RunConsole(FarmFile(1, 1), {"/CDC", "model.pasture.meancover,model.pasture.startcover,model.pasture.finishcover"});
  std::istringstream lines(days);
  int rows = 0;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> items;
    std::istringstream parts(line);
    for (std::string item; std::getline(parts, item, ',');) items.push_back(item);
    if (items.size() != 4 || items[1].find('.') != std::string::npos) continue;
    ++rows;
    const double mean = std::stod(items[1]), start = std::stod(items[2]), finish = std::stod(items[3]);
    EXPECT_GE(mean, std::min(start, finish) - 1) << line;
    EXPECT_LE(mean, std::max(start, finish) + 1) << line;
  }
  EXPECT_EQ(rows, 730);
}

// What the runs of a session keep with the farm gives the dumps of a fresh read: the console's column dumps of the demo
// read afresh equal, byte for byte, those of the file saved after a run, a re-run after TouchAll, and an edit of the
// ewes' opening number with its undo, each run reading every result.
TEST_F(ModelGoldenFiles, TheFileSavedAfterRunsAnEditAndItsUndoDumpsAsTheFreshOne) {
  const std::string fresh = FarmFile(1, 1);
  const std::string saved = (FFolder / "after-undo.tvx").string();
  {
    TFarm& farm = FEnv.Set().AddFarm();
    farm.LoadFromFile(fresh);
    FEnv.Set().SetCurrent(&farm);
    TPlan& plan = *farm.GetPlan();
    plan_results::RunAll(plan);
    farm.TouchAll();
    plan_results::RunAll(plan);
    FClock.AdvanceSeconds(10);
    const double mark = FClock.Now();
    FClock.AdvanceSeconds(1);
    farm.SaveSnapshot();
    TMob* ewes = nullptr;
    for (int m = 0; m < plan.GetEnterprises().GetMobCount(); ++m)
      if (plan.GetEnterprises().GetMob(m)->GetName() == "Ewes") ewes = plan.GetEnterprises().GetMob(m);
    ASSERT_NE(ewes, nullptr);
    TAcquireAge& opening = ewes->GetEvents().GetInitialEvent().GetAdult();
    opening.SetNumber(opening.GetNumber() + 100);
    plan_results::RunAll(plan);
    FClock.AdvanceSeconds(10);
    farm.Undo(mark);
    plan_results::RunAll(plan);
    farm.SaveToZipFile2(saved);
    FEnv.Set().CloseAll();
  }
  int dumps = 0;
  for (const TGoldenRun& run : Runs()) {
    if (run.Action.front() != "/CMJ") continue;
    SCOPED_TRACE(run.File);
    ++dumps;
    const std::string want = RunConsole(fresh, run.Action);
    const std::string got = RunConsole(saved, run.Action);
    if (want == got) continue;
    ADD_FAILURE() << "the dump of the saved file differs from the fresh one's";
    std::vector<std::string> differences;
    ListDifferences(nlohmann::json::parse(want), nlohmann::json::parse(got), "", differences);
    for (const std::string& line : differences) ADD_FAILURE() << line;
  }
  EXPECT_EQ(dumps, 4);
}

// Every run of every farm, the runs of the larger farm first: one case each, so that the shards share them out.
std::vector<TGoldenCase> GoldenCases() {
  std::vector<TGoldenCase> cases;
  for (const auto& [blocks, enterprises] : {std::pair{10, 10}, std::pair{1, 1}})
    for (size_t run = 0; run < kRunFiles.size(); ++run) cases.push_back({blocks, enterprises, run});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Farms, ModelGolden, ::testing::ValuesIn(GoldenCases()), [](const auto& AInfo) {
  std::string name = kRunFiles[AInfo.param.Run];
  name = name.substr(0, name.find('.'));
  std::erase(name, '-');
  return "Blocks" + std::to_string(AInfo.param.Blocks) + "Enterprises" + std::to_string(AInfo.param.Enterprises) +
         "_" + name;
});

}  // namespace
