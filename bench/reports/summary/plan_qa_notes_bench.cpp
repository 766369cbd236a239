// The physical summary, its farmlet comparison, the gross margin comparison and the QA summary of a farm, each
// refreshed, exported and painted once, with the plan's model run before the timing: on the demo farm (target under
// 50 ms a page) and on a scaled farm of 30 blocks and 30 mobs (target under 500 ms). And the notes sheet of 500
// notes of 400 characters (target under 50 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "model/core/farm.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "platform/canvas/font.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "reports/finance/finance_page_scene.h"
#include "reports/summary/frames/frame_compare_gross_margin.h"
#include "reports/summary/frames/frame_compare_plan_summ.h"
#include "reports/summary/frames/frame_plan_summ.h"
#include "reports/summary/frames/frame_qa_summary.h"
#include "reports/summary/notes/notes_sheet.h"
#include "support/farm_pages_scene.h"

namespace plan_qa_notes_bench {

// Argument 0: 0 the demo farm, 1 the scaled farm.
template <class TPage>
void BM_Page(benchmark::State& AState) {
  TFinancePageScene<TPage> scene(AState.range(0) != 0, -1);
  RefreshAndExport(AState, scene.Page, true);
}

BENCHMARK_TEMPLATE(BM_Page, TFramePlanSumm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Page, TFrameComparePlanSumm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Page, TFrameCompareGrossMargin)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Page, TFrameQASummary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NotesSheet(benchmark::State& AState) {
  bool application = (EnsureApplication(), true);
  benchmark::DoNotOptimize(application);
  TFakeClock clock{EncodeDate(2025, 9, 1) + 0.5};
  TFarmSetEnv env;
  TFarm& farm = env.Set().AddFarm();
  TNoteList& notes = farm.GetNotes();
  std::string text;
  while (text.size() < 400) text += "Shifted the ewes to the back paddocks after the rain. ";
  text.resize(400);
  for (int i = 0; i < 500; ++i) {
    auto& note = *static_cast<TNote*>(notes.AddItem());
    note.SetAuthor("Sam");
    note.SetContent(text);
  }
  const TQtTextMeasurer measurer(TFont{"Arial", 8}, 96);
  TNotesSheet sheet;
  for (auto _ : AState) {
    sheet.Build(notes, measurer, 760, 0, clock.Now());
    benchmark::DoNotOptimize(sheet.Count());
  }
  AState.counters["lines"] = sheet.Count();
}

BENCHMARK(BM_NotesSheet)->Unit(benchmark::kMillisecond);

}  // namespace plan_qa_notes_bench
