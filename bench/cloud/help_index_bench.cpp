/*
 * Times THelpData::LoadIndex on a generated index file of 500 or 5000 lines. The file is written
 * before the timed loop and its folder removed after it. One THelpData serves the whole loop, so
 * passes after the first load into an object that has already been loaded.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cloud/help_data.h"

namespace {

// An "index.txt" of ALines lines: 50 groups in quotes, topics with blanks in quotes, a page each.
std::string WriteHelpIndexFile(int ALines) {
  // The process id keeps benchmark processes running side by side out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("help_index_bench" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / "index.txt", std::ios::binary | std::ios::trunc);
  for (int i = 0; i < ALines; ++i)
    out << "\"Group " << i % 50 << "\",\"Topic " << i << " of the help\",page" << i << ".htm\r\n";
  return folder.string();
}

void BM_HelpLoadIndex(benchmark::State& state) {
  const std::string folder = WriteHelpIndexFile(static_cast<int>(state.range(0)));
  THelpData data;
  for (auto _ : state) {
    data.LoadIndex(folder);
    benchmark::DoNotOptimize(data.Count());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HelpLoadIndex)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
