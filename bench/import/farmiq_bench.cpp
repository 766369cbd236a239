#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cloud/cloud_connect.h"
#include "common/day_number.h"
#include "import/farmiq/import_data.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

// A local FarmIQ reply of ATransactions sales of two lines each, spread over 30 groups, with a balance line per
// group: about 3 MB for 5 000 transactions.
std::string Reply(int ATransactions) {
  const auto line = [](int AGroup, int AQuantity) {
    return "{\"BreedAssessed\":\"Romney\",\"FertilityStatus\":\"Fertile\",\"GroupID\":\"G" + std::to_string(AGroup) +
           "\",\"GroupName\":\"Group " + std::to_string(AGroup) +
           "\",\"SeasonBorn\":\"2020\",\"Sex\":\"Female\",\"SpeciesSimpleName\":\"Sheep\",\"enterpriseUse\":"
           "\"Breeding\",\"MeanWeight\":\"41.5\",\"Paddock\":\"Top\",\"Quantity\":" +
           std::to_string(AQuantity) + "}";
  };
  std::string text = "{\"serial\":\"S10\",\"Transactions\":[";
  for (int t = 0; t < ATransactions; ++t) {
    if (t > 0) text += ",";
    text += "{\"OtherPartyDisplayName\":\"Alliance\",\"OtherPartyIdentifier\":\"P1\",\"TransactionId\":\"T" +
            std::to_string(t) + "\",\"TransactionType\":\"AnimalSale\",\"dateOfTransaction\":\"202602" +
            (t % 28 < 9 ? "0" : "") + std::to_string(t % 28 + 1) +
            "\",\"otherPartyIsProcessingPlant\":\"true\",\"offFarmEvent\":\"false\",\"lines\":[" +
            line(t % 30, 12) + "," + line((t + 1) % 30, 8) + "]}";
  }
  text += "],\"currentBalance\":{\"lines\":[";
  for (int g = 0; g < 30; ++g) {
    if (g > 0) text += ",";
    text += line(g, 250);
  }
  return text + "]},\"pastureCovers\":[{\"cover\":\"1850\",\"date\":\"20260112\"}],\"DeletedTransactions\":[]}";
}

// Reading a saved reply into incoming groups: the reading half of a FarmIQ run.
void BM_ReadFarmIQReply(benchmark::State& state) {
  const std::string text = Reply(static_cast<int>(state.range(0)));
  const std::string outer = [&] {
    std::string escaped;
    for (char c : text) {
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
    return "{\"StatusCode\":1,\"Message\":\"" + escaped + "\",\"serial\":\"S10\"}";
  }();
  const std::string file = std::string(P_tmpdir) + "/tovrel-farmiq-bench.json";
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  TCloudConnect connect(nullptr);
  for (auto _ : state) {
    // The outer reply's status (a test read, which archives nothing), then the inner text as a saved reply.
    TImportData data(connect);
    benchmark::DoNotOptimize(data.ReadReply(outer, "", true));
    benchmark::DoNotOptimize(data.ReadReply("", file, false));
    benchmark::DoNotOptimize(data.GetImportMobs().GetAdult().GetCount());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  std::remove(file.c_str());
}
BENCHMARK(BM_ReadFarmIQReply)->Arg(5000)->Unit(benchmark::kMillisecond);

// Reading and applying that reply on the demo farm grown to 30 mobs, each linked to one of the reply's groups: the
// staging, merging, application and counting of a FarmIQ run without its dialogs. The farm is undone after each
// run, outside the timing.
void BM_ApplyFarmIQReply(benchmark::State& state) {
  TFakeClock clock(EncodeDate(2026, 3, 15) + 0.4);
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  BuildScaledFarm(farm, 10, 5);
  TPlan& plan = *farm.GetPlan();
  TEnterpriseList& enterprises = plan.GetEnterprises();
  for (int m = 0; m < enterprises.GetMobCount(); ++m)
    enterprises.GetMob(m)->GetImportMobs().GetAdult().FindOrCreate1(
        "Romney", "Fertile", "G" + std::to_string(m % 30), "Group " + std::to_string(m % 30), "2020", "Female",
        "Sheep", "Breeding");
  const std::string text = Reply(static_cast<int>(state.range(0)));
  const std::string file = std::string(P_tmpdir) + "/tovrel-farmiq-apply-bench.json";
  if (FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  TCloudConnect connect(nullptr);
  for (auto _ : state) {
    clock.AdvanceSeconds(60);
    const double started = clock.Now();
    farm.SaveSnapshot();
    TImportData data(connect);
    data.ReadReply("", file, false);
    data.PrepareEvents(farm);
    data.ClearBalances(plan);
    for (int age = imAdult; age <= imOffspring; ++age) {
      data.DeleteMovedEvents(plan, *data.GetImportMobs().GetByAge(age), age);
      data.MergeMatchedGroups(plan, age);
    }
    data.DeleteRemovedTransactions(plan);
    data.UpdateGroupNames(plan);
    data.ApplyAllEvents(farm);
    data.ApplyPastureCovers(farm);
    data.CountStatuses(plan);
    benchmark::DoNotOptimize(data.GetNum().GetIncoming());
    state.PauseTiming();
    farm.Undo(started);
    state.ResumeTiming();
  }
  state.counters["mobs"] = enterprises.GetMobCount();
  std::remove(file.c_str());
}
BENCHMARK(BM_ApplyFarmIQReply)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
