#include <benchmark/benchmark.h>

#include <string>

#include <sys/resource.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_string.h"
#include "support/test_tree.h"

namespace {

uint64_t PeakResidentBytes() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<uint64_t>(usage.ru_maxrss) * 1024;
}

// A JSON object whose one member "name" is a text of range(0) MB: the reader's time and memory must stay linear in
// the text (bytes per second, and the peak memory the read added beyond its input, in multiples of the text).
void BM_ReadLongJSONText(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * 1000 * 1000;
  std::string text = "{\r\n  \"name\": \"";
  text.append(bytes, 'a');
  text += "\"\r\n}\r\n";
  double extra = 0;
  for (auto _ : state) {
    // The input is copied into its stream outside the time: only the read is timed.
    state.PauseTiming();
    TTestObject root(nullptr);
    TUndoString* name = root.Add<TUndoString>("name");
    TMemoryStream stream(text);
    state.ResumeTiming();
    const uint64_t before = PeakResidentBytes();
    root.ReadJSON(stream);
    extra = static_cast<double>(PeakResidentBytes() - before) / static_cast<double>(bytes);
    benchmark::DoNotOptimize(name->GetLength());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  // Meaningful for the first size run in a process: the peak only ever rises.
  state.counters["extra/text"] = extra;
}
BENCHMARK(BM_ReadLongJSONText)->Arg(400)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
