// The print queue's cost: laying out and rendering 40 queued views of three pictures each on A4 at 600 ppi, and the
// search for the scale at which everything fits on one page.
#include <benchmark/benchmark.h>

#include "frames/printing/print_info.h"
#include "support/bench_application.h"
#include "support/fake_printer.h"
#include "support/qt/print_demo_queue.h"

namespace {

// 40 items of three blocks with ratios from 0.2 to 0.9 (1.2 each), every fifth compact: on A4 they fill about a page each at
// 75 % (38 pages) and one page up to 15 %, so the one-page search tries three scales.
class TQueueScene {
public:
  TQueueScene() {
    SetPrinter(&Printer);
    for (int i = 0; i < 40; ++i) {
      const float a = 0.2f + 0.1f * static_cast<float>(i % 8);
      const printing::TPrintPosition position = i % 5 == 2 ? printing::ppCompact : printing::ppDefault;
      AddDemoItem(Queue, {a, 0.3f, 0.9f - a}, position, "Item " + std::to_string(i + 1));
    }
  }
  ~TQueueScene() { SetPrinter(nullptr); }
  TQueueScene(const TQueueScene&) = delete;
  TQueueScene& operator=(const TQueueScene&) = delete;

  TFakePrinter Printer{4960, 7016, 600};  // A4 at 600 ppi
  printing::TPrintInfo Queue;
};

void BM_RepaginateAndBuildPages(benchmark::State& AState) {
  EnsureApplication();
  TQueueScene scene;
  for (auto _ : AState) {
    scene.Queue.Repaginate();
    scene.Queue.BuildPages();
  }
  AState.counters["pages"] = scene.Queue.Pages().Count();
}
BENCHMARK(BM_RepaginateAndBuildPages)->Unit(benchmark::kMillisecond);

void BM_EstablishOnePageScale(benchmark::State& AState) {
  EnsureApplication();
  TQueueScene scene;
  int scale = 0;
  for (auto _ : AState) benchmark::DoNotOptimize(scale = scene.Queue.EstablishOnePageScale());
  AState.counters["scale"] = scale;
}
BENCHMARK(BM_EstablishOnePageScale)->Unit(benchmark::kMillisecond);

}  // namespace
