// The cover frames' cost: the paddock cover table and the feed wedge of an occasion of 200 paddocks, filled (the
// window's redraw, then every cell of the table asked for) and painted whole, and the occasion list of the grown demo farm (10 × 3
// blocks, 5 × 6 mobs) holding 100 occasions, refreshed with its editor. The model runs before the timing.
#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>
#include <string>

#include "common/day_number.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/covers/frame_cover_day.h"
#include "frames/covers/frame_cover_events.h"
#include "frames/covers/frm_cover_calc2.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/bench_application.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/scaled_farm.h"

namespace {

// Times the cover windows on a prepared farm. A shared scene sets up the application, clock,
// palette, screen and grown farm, and each benchmark adds its own covers before timing starts. One
// refreshes the calculation window and asks its table for the cells, one refreshes and renders
// that window into an image, and one refreshes the occasion list.
constexpr int kWedgePaddocks = 200;
constexpr int kListOccasions = 100;

// Owns what the frames need around them. Members are built in declaration order, so Application
// must stay first, and Env must stay above Farm, which refers to a farm added to Env's set.
class TCoverBenchScene {
public:
  TCoverBenchScene() : Farm(Env.Set().AddFarm()) {
    SetGlobalPalette(&Palette);
    BuildScaledFarm(Farm, 10, 5);
  }
  // The global palette points at a member, so it is cleared here, before the members are
  // destroyed.
  ~TCoverBenchScene() { SetGlobalPalette(nullptr); }

  int FirstDay() const { return Farm.GetCalendar().GetDisplay().GetStartDateInt(); }

  bool Application = (EnsureApplication(), true);  // before the first widget
  // The added half day sets the clock to noon.
  TFakeClock Clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm;
};

void BM_CoverTableAndWedge(benchmark::State& AState) {
  TCoverBenchScene scene;
  TPastoralBlock& block = *scene.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0);
  const int day = scene.FirstDay() + 60;
  for (int i = 0; i < kWedgePaddocks; ++i) {
    TPaddock& paddock = *block.GetPaddocks().AddPaddock();
    paddock.SetName("Paddock " + std::to_string(i + 1));
    paddock.SetArea(2.0f + static_cast<float>(i % 7));
    paddock.SetWalkOrder(i + 1);
    // Steps of 37 wrapped at 1500 scatter the covers between 1500 and 2999 without repeats over
    // 200 paddocks: paddock index 40 gets 2980, index 41 wraps to 1517. The walk order therefore
    // differs from the order by cover.
    paddock.GetCovers().SetMassOn(day, 1500.0f + static_cast<float>((i * 37) % 1500));
  }
  // Taken after the paddock covers are set on the same day, and handed to the window by address,
  // so the scene must outlive the window.
  TCoverPoint& occasion = *block.GetCovers().FindOrCreateOn(day);
  TfrmCoverCalc2 window;
  window.resize(900, 600);
  window.SetEvent(&occasion);
  window.FormShow();
  TFrameCoverDay& table = window.Table();
  // One cell serves the whole run; Reset before each request keeps the settings of the previous
  // cell from carrying over.
  TReportCell cell(table.QuorReport);
  for (auto _ : AState) {
    window.RefreshContent();
    for (TBandType band : {btColHeader, btData, btTotal}) {
      // Two header rows, one data row per paddock in the table and a single total row, each of
      // five columns, so 200 listed paddocks make 203 rows and 1015 requests per iteration.
      const int rows = band == btColHeader ? 2 : band == btData ? table.Paddocks().GetCount() : 1;
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 5; ++c) {
          cell.Reset();
          cell.SetBandType(band);
          cell.SetCol(c);
          cell.SetRow(r);
          table.GetCell(cell);
        }
    }
    benchmark::DoNotOptimize(window.Wedge().GetCount());
  }
  AState.counters["paddocks"] = static_cast<double>(table.Paddocks().GetCount());
}
BENCHMARK(BM_CoverTableAndWedge)->Unit(benchmark::kMillisecond);

// The same window redrawn and painted whole at 900 x 600, as the screen shows it after an edit.
void BM_CoverWindowPaint(benchmark::State& AState) {
  TCoverBenchScene scene;
  TPastoralBlock& block = *scene.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0);
  const int day = scene.FirstDay() + 60;
  for (int i = 0; i < kWedgePaddocks; ++i) {
    TPaddock& paddock = *block.GetPaddocks().AddPaddock();
    paddock.SetName("Paddock " + std::to_string(i + 1));
    paddock.SetArea(2.0f + static_cast<float>(i % 7));
    paddock.GetCovers().SetMassOn(day, 1500.0f + static_cast<float>((i * 37) % 1500));
  }
  TfrmCoverCalc2 window;
  window.resize(900, 600);
  // The window works on the block's occasion for the day on which the paddock covers were just
  // set.
  window.SetEvent(block.GetCovers().FindOrCreateOn(day));
  window.FormShow();
  QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : AState) {
    window.RefreshContent();
    window.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_CoverWindowPaint)->Unit(benchmark::kMillisecond);

void BM_CoverOccasionList(benchmark::State& AState) {
  TCoverBenchScene scene;
  TCoverLog& log = scene.Farm.GetPlan()->GetCovers();
  const int first = scene.FirstDay();
  // One occasion every third day, the last 297 days after the first display day. The dates are
  // distinct, so each call makes or finds a separate occasion.
  for (int i = 0; i < kListOccasions; ++i) log.FindOrCreateOn(first + 3 * i)->SetMass(2000);
  TFrameCoverEvents frame;
  frame.resize(550, 360);
  frame.SetSelObject(&scene.Farm);
  for (auto _ : AState) {
    frame.Refresh();
    benchmark::DoNotOptimize(frame.ListCount());
  }
  // Read from the frame rather than from the constant, so the counter shows what the list really
  // held.
  AState.counters["occasions"] = static_cast<double>(frame.ListCount());
}
BENCHMARK(BM_CoverOccasionList)->Unit(benchmark::kMillisecond);

}  // namespace
