// The tables of a Cashmanager RURAL import on the grown demo farm holding 10,000 events of an earlier import
// (bench/support/crs_bench_scene.h).
// - The review grid: 10,000 transactions applied, then the grid filled from its 30 mobs. Target: under 500 ms.
// - Step 1's incoming table of 500 transactions (the export's first 500): refreshed and painted at the window's
//   size, its cells worked out from the records. Target: under 50 ms.
// The imports are read and applied outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>

#include <fstream>
#include <sstream>
#include <string>

#include "app/import/crs/crs_event_grid.h"
#include "app/import/crs/frame_crs_import_incoming.h"
#include "controls/palette/tovrel_palette.h"
#include "support/bench_application.h"
#include "support/crs_bench_scene.h"

namespace {

void BM_CRSReviewGridFill(benchmark::State& state) {
  TCRSBenchScene scene;
  TCRSImport import;
  scene.LoadStepOne(import);
  import.FillMobs();
  import.NullifyExistingEvents();
  import.Records.ApplyToFarm();
  TCRSEventGrid grid;
  for (auto _ : state) {
    grid.Fill(import);
    benchmark::DoNotOptimize(grid.RowCount());
  }
  state.counters["rows"] = grid.RowCount();
}
BENCHMARK(BM_CRSReviewGridFill)->Unit(benchmark::kMillisecond);

// The export's heading and its first ARecords lines, written beside it.
std::string CRSShortExport(const std::string& AFile, int ARecords) {
  std::ifstream in(AFile, std::ios::binary);
  std::ostringstream out;
  std::string line;
  for (int i = 0; i <= ARecords && std::getline(in, line); ++i) out << line << '\n';
  const std::string name = AFile + ".short.csv";
  WriteText(name, out.str());
  return name;
}

void BM_CRSIncomingTable(benchmark::State& state) {
  EnsureApplication();
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  {
    TCRSBenchScene scene;
    const std::string file = CRSShortExport(scene.File, 500);
    TCRSImport import;
    import.Farm = &scene.Farm;
    import.LoadRecords(file);
    TFrameCRSImportIncoming table;
    table.Data = &import;
    table.SetSelObject(&scene.Farm);
    // Shown without reaching a screen, so that its layout runs as in the window.
    table.setAttribute(Qt::WA_DontShowOnScreen);
    table.resize(860, 256);
    table.show();
    if (table.layout()) table.layout()->activate();
    QApplication::processEvents();
    QImage image(860, 256, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
      table.Refresh();
      // The grid lays itself out on the events its refresh posts, as it does in the window.
      QApplication::processEvents();
      QPainter painter(&image);
      table.render(&painter);
      benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["records"] = import.Records.Count();
    // What was painted: the dark pixels of the cells' texts and frames.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    state.counters["dark_pixels"] = dark;
    std::filesystem::remove(file);
  }
  SetGlobalPalette(nullptr);
}
BENCHMARK(BM_CRSIncomingTable)->Unit(benchmark::kMillisecond);

}  // namespace
