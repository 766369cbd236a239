// Loading large Overseer templates: a long string split over 1 MB of continuation lines, and 2 MB of small objects.
// Target: each under 200 ms optimised.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "export/overseer/overseer_file.h"

namespace {

std::string WriteTemplate(const std::string& AName, const std::string& AText) {
  const std::string path =
      (std::filesystem::temp_directory_path() / (AName + std::to_string(getpid()) + ".ovp")).string();
  std::ofstream(path, std::ios::binary) << AText;
  return path;
}

// One property whose string goes on over continuation lines to about 1 MB.
std::string ContinuationTemplate() {
  std::string text = "object TFarmV5\r\n  Notes = 'Start' +\r\n";
  for (int i = 0; text.size() < 1024 * 1024; ++i) text += "  'piece " + std::to_string(i) + " of the notes' +\r\n";
  return text + "  'end'\r\nend\r\n";
}

// 20 000 small objects of a few properties each, about 2 MB.
std::string ObjectsTemplate() {
  std::string text = "object TFarmV5\r\n  Region = 3\r\n";
  for (int i = 0; i < 20000; ++i)
    text += "  object TFertV5\r\n    Name = 'Dressing " + std::to_string(i) +
            "'\r\n    Rate = 12.5\r\n    Month = 7\r\n    Applied = True\r\n    Product = 'Urea'\r\n  end\r\n";
  return text + "end\r\n";
}

void LoadTemplate(benchmark::State& AState, const std::string& APath) {
  for (auto _ : AState) {
    TOverseerFile file;
    file.LoadFromFile(APath);
    benchmark::DoNotOptimize(file.FieldCount());
  }
  AState.SetBytesProcessed(static_cast<int64_t>(AState.iterations()) *
                           static_cast<int64_t>(std::filesystem::file_size(APath)));
  std::filesystem::remove(APath);
}

void BM_OverseerLoadContinuations(benchmark::State& AState) {
  LoadTemplate(AState, WriteTemplate("overseer_bench_continuations", ContinuationTemplate()));
}
BENCHMARK(BM_OverseerLoadContinuations)->Unit(benchmark::kMillisecond);

void BM_OverseerLoadSmallObjects(benchmark::State& AState) {
  LoadTemplate(AState, WriteTemplate("overseer_bench_objects", ObjectsTemplate()));
}
BENCHMARK(BM_OverseerLoadSmallObjects)->Unit(benchmark::kMillisecond);

}  // namespace
