#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "cloud/cloud_connect.h"
#include "import/farmiq/import_data.h"
#include "import/import_mob_list.h"
#include "import/import_mobs.h"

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

}  // namespace
