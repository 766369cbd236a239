// A menu panel of 10 000 rows of two cells: laying it out, and painting one 600-pixel screen of it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "controls/menu_panel/menu_panel.h"
#include "support/bench_application.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

// Builds one large menu panel and times two separate costs on it. The first benchmark touches and
// rebuilds the panel in each iteration; the second rebuilds it beforehand and times only the
// drawing of its master row into an image.
constexpr int kMenuBenchRows = 10000;

void FillMenuBenchPanel(TMenuPanel& APanel) {
  APanel.SetBevelOuter(bvNone);
  APanel.resize(300, 600);
  for (int i = 0; i < kMenuBenchRows; ++i) {
    // Every fiftieth row, starting with row 0, is a header, which gives 200 headers among 9 800
    // plain rows.
    TMenuPanelItem* row = i % 50 == 0 ? APanel.AddHeader("Group " + std::to_string(i / 50), 0xF0F0F0, 0)
                                      : APanel.Add("Paddock " + std::to_string(i));
    row->Add("Cell " + std::to_string(i));
    row->Add(std::to_string(i * 3) + " ha")->SetRelSize(0.5f);
  }
}

void BM_MenuPanelRebuild(benchmark::State& AState) {
  EnsureApplication();
  TMenuPanel panel;
  FillMenuBenchPanel(panel);
  for (auto _ : AState) {
    panel.Touch();
    panel.Rebuild();
    benchmark::DoNotOptimize(panel.RequiredHeight());
  }
}
BENCHMARK(BM_MenuPanelRebuild)->Unit(benchmark::kMillisecond);

void BM_MenuPanelPaintScreen(benchmark::State& AState) {
  EnsureApplication();
  TMenuPanel panel;
  FillMenuBenchPanel(panel);
  panel.Rebuild();
  // Position 80 000 takes the painted screen away from the top of the list; the second Rebuild
  // runs after the move, still outside the timing.
  panel.ScrollBar().SetPosition(kMenuBenchRows * 8);
  panel.Rebuild();
  QImage image(300, 600, QImage::Format_RGB32);
  for (auto _ : AState) {
    QPainter painter(&image);
    painter.setClipRect(0, 0, 300, 600);
    TQtCanvas canvas(painter);
    canvas.SetFont(TFont{"Arial", 8});
    panel.Master().Draw(canvas);
  }
}
BENCHMARK(BM_MenuPanelPaintScreen)->Unit(benchmark::kMillisecond);

}  // namespace
