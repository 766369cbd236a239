// The rows the five analysis pages export for the demo farm file, data bands only, after one full paint: the files
// the console's page dumps of "greenhouse gas", "oresvane", "db kpis", "kpis" and "event dump" are checked against
// (tests/export/console). Each page reads a freshly loaded farm, as the console does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "frames/base/frame_report.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "reports/analysis/frames/frame_event_dump.h"
#include "reports/analysis/frames/frame_ghg2.h"
#include "reports/analysis/frames/frame_kpi.h"
#include "reports/analysis/frames/frame_kpis.h"
#include "reports/analysis/frames/frame_oresvane.h"
#include "reports/pasture/pasture_pages_scene.h"
#include "support/qt/widget_grab.h"

namespace {

TEST(AnalysisPagesExport, TheDemoFilesRowsAreTheKeptPageDumps) {
  const struct {
    const char* file;
    std::function<TFrameReport*()> make;
  } kPages[] = {
      {"demo-greenhouse-gas.csv", [] { return new TFrameGHG2; }},
      {"demo-oresvane.csv", [] { return new TFrameOresvane; }},
      {"demo-db-kpis.csv", [] { return new TFrameKPIs; }},
      {"demo-kpis.csv", [] { return new TFrameKPI; }},
      {"demo-event-dump.csv", [] { return new TFrameEventDump; }},
  };
  // Set to write the kept files afresh, on purpose only.
  const bool rewrite = std::getenv("TOVREL_REWRITE_PAGE_DUMPS") != nullptr;
  for (const auto& page : kPages) {
    SCOPED_TRACE(page.file);
    TPasturePagesScene scene;
    TFarm& farm = scene.Env.Set().AddFarm();
    farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx");
    std::unique_ptr<TFrameReport> frame(page.make());
    frame->SetSelObject(&farm);
    GrabWidget(*frame, 1000, 900, std::string("export_") + page.file);
    std::ostringstream rows;
    frame->ExportToFile(rows, true);
    const std::filesystem::path kept = std::filesystem::path(TOVREL_TEST_DATA) / "export" / "pages" / page.file;
    if (rewrite) std::ofstream(kept, std::ios::binary) << rows.str();
    std::ifstream in(kept, std::ios::binary);
    ASSERT_TRUE(in.is_open());
    EXPECT_FALSE(rows.str().empty());
    EXPECT_EQ(rows.str(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
}

}  // namespace
