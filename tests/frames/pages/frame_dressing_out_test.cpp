// The dressing-out page: the cell map of the three sections, the writes after an edit, the weight selector, the
// locked page and the undo of a visit.
#include "frames/pages/frame_dressing_out.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "common/persist/memory_stream.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/dressing_out.h"
#include "model/finance/dressing_out_item.h"
#include "page_cells.h"
#include "page_scene.h"
#include "support/navigator_farm.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;
using page_cells::Edit;

class FrameDressingOutTest : public ::testing::Test {
protected:
  FrameDressingOutTest() : FFarm(navigator_farm::AddFarm(FScene.Env.Set(), "Hill")) {}

  TQuorReport& Grid() { return *FFrame.QuorReport; }
  TDressingOut& Table() { return FFarm.GetDressingOut(); }
  std::string Text(int ACol, int ARow) { return Ask(Grid(), 0, btData, ACol, ARow)->Text(); }
  // The dressing-out table in the farm's JSON form.
  static std::string TableJSON(const TFarm& AFarm) {
    TMemoryStream stream;
    AFarm.WriteJSON(stream, "", "", "", "");
    const std::string json = stream.AsString();
    const size_t start = json.find("\"dressingOut\"");
    const size_t end = json.find("\"feeds\"", start);
    return start == std::string::npos ? std::string() : json.substr(start, end - start);
  }

  TPageScene FScene;
  TFarm& FFarm;
  TFrameDressingOut FFrame;
};

// The page shows the farm that owns the selection; its cells map to the table's items and bands.
TEST_F(FrameDressingOutTest, CellsShowTheTableOfTheSelectionsFarm) {
  EXPECT_EQ(FFrame.Title().GetPageName(), "Dressing Out Percentages");
  EXPECT_EQ(FFrame.Title().GetHelpPage(), "dressingout");
  EXPECT_EQ(FFrame.Title().UID, 256);
  EXPECT_TRUE(FFrame.GetEditable());
  FFrame.SetSelObject(FFarm.GetPlan()->GetEnterprises().GetEnterprise(0));
  EXPECT_EQ(FFrame.GetFarm(), &FFarm);
  EXPECT_EQ(Grid().GetGroups(0).Data().RowCount(), 22);
  EXPECT_EQ(Grid().GetGroups(0).Data().ColCount(), 5);

  const struct {
    int col, row;
    TDressingOutItem* item;
    int band;
  } kMap[] = {
      {1, 0, &Table().GetLamb(), 0},  {2, 1, &Table().GetSheep(), -1}, {1, 2, &Table().GetLamb(), 1},
      {2, 7, &Table().GetSheep(), 6}, {1, 8, &Table().GetHeifer(), 0}, {2, 9, &Table().GetCow(), 1},
      {3, 9, &Table().GetBull(), 1},  {4, 14, &Table().GetSteer(), 6}, {1, 15, &Table().GetHind(), 0},
      {2, 21, &Table().GetStag(), 6}, {0, 4, &Table().GetLamb(), 3},   {3, 3, nullptr, 0},
      {4, 16, nullptr, 0},
  };
  for (const auto& m : kMap) {
    SCOPED_TRACE(std::to_string(m.row) + "," + std::to_string(m.col));
    int band = 99;
    EXPECT_EQ(FFrame.ItemOfCell(m.col, m.row, band), m.item);
    if (m.item) {
      EXPECT_EQ(band, m.band);
    }
  }

  EXPECT_EQ(Text(0, 0), "Live Wt.");
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 0)->Style(), csList);
  EXPECT_EQ(Text(0, 1), "Weaning");
  EXPECT_EQ(Text(0, 8), "Live Wt.");
  EXPECT_EQ(Text(1, 0), Table().GetLamb().GetCaption());
  EXPECT_EQ(Text(3, 8), Table().GetBull().GetCaption());
  const struct {
    int row;
    TDressingOutItem* item;
    int band;
  } kLabels[] = {{2, &Table().GetLamb(), 1}, {14, &Table().GetHeifer(), 6}, {16, &Table().GetHind(), 1}};
  for (const auto& l : kLabels) EXPECT_EQ(Text(0, l.row), l.item->GetRangeLabel(l.band)) << l.row;
  TReportCell number(&Grid());
  number.SetDecimals(1);
  number.SetAsFloat(Table().GetCow().GetPct(2));
  EXPECT_EQ(Text(2, 10), number.Text());
  EXPECT_EQ(Ask(Grid(), 0, btData, 2, 10)->State(), csEditable);
  EXPECT_EQ(Ask(Grid(), 0, btData, 2, 1)->State(), csSelectable);
  EXPECT_EQ(Text(2, 1), "");
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 3)->State(), csDisplay);
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 5)->State(), csDisplay);
  EXPECT_EQ(Ask(Grid(), 0, btData, 4, 5)->Frame().Right().Width(), 2);
  EXPECT_EQ(Ask(Grid(), 0, btData, 2, 5)->Frame().Right().Width(), 2);
  EXPECT_FALSE(Ask(Grid(), 0, btData, 2, 10)->Frame().Right().Width() == 2);

  const QImage image = GrabWidget(FFrame, 520, 520, "dressing_out_page");
  const QRect band = TPageScene::CellInGrab(FFrame, Grid(), 0, btData, 1, 3);
  EXPECT_GT(CountPixels(image, band, kWhite), band.width() * band.height() / 2);
  EXPECT_GT(CountDarkPixels(image, band, 60), 10);
}

// Edits are written into the table's items and bands; a percentage outside 0 to 100 leaves the value; the weaning
// percentage is stored as typed; the sheep weaning cell takes no edit.
TEST_F(FrameDressingOutTest, EditsWriteTheItemsBands) {
  FFrame.SetSelObject(&FFarm);
  const struct {
    const char* name;
    int col, row;
    const char* text;
    TDressingOutItem* item;
    int band;
    float want;
  } kEdits[] = {
      {"lamb band 1", 1, 2, "41.5", &Table().GetLamb(), 1, 41.5f},
      {"bull band 1", 3, 9, "52", &Table().GetBull(), 1, 52},
      {"stag band 6", 2, 21, "57.25", &Table().GetStag(), 6, 57.25f},
      {"lamb weaning", 1, 1, "38.76", &Table().GetLamb(), -1, 38.76f},
  };
  for (const auto& e : kEdits) {
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(Edit(Grid(), 0, e.col, e.row, e.text));
    EXPECT_FLOAT_EQ(e.band < 0 ? e.item->GetWeaning() : e.item->GetPct(e.band), e.want);
  }
  for (const char* refused : {"101", "-1"}) {
    ASSERT_TRUE(Edit(Grid(), 0, 1, 2, refused));
    EXPECT_FLOAT_EQ(Table().GetLamb().GetPct(1), 41.5f) << refused;
    EXPECT_EQ(Text(1, 2), "41.5");
  }
  const float sheepWeaning = Table().GetSheep().GetWeaning();
  EXPECT_FALSE(Edit(Grid(), 0, 2, 1, "12"));
  EXPECT_FLOAT_EQ(Table().GetSheep().GetWeaning(), sheepWeaning);
  EXPECT_FALSE(Edit(Grid(), 0, 0, 3, "12"));  // a band label
}

// The weight selector stores the reference and reads it back; on a locked page it is read-only while weaning and
// band cells stay editable.
TEST_F(FrameDressingOutTest, TheWeightSelectorAndALockedPage) {
  FFrame.SetSelObject(&FFarm);
  ASSERT_TRUE(Edit(Grid(), 0, 0, 0, "Live Wt. minus Fleece", 1));
  EXPECT_EQ(Table().GetReference(), drBodyWt);
  EXPECT_EQ(Text(0, 0), "Live Wt. (-F)");
  ASSERT_TRUE(Edit(Grid(), 0, 0, 0, "Live Wt.", 0));
  EXPECT_EQ(Table().GetReference(), drLiveWt);

  FFrame.SetLocked(true);
  EXPECT_EQ(Ask(Grid(), 0, btData, 0, 0)->State(), csDisplay);
  EXPECT_FALSE(Edit(Grid(), 0, 0, 0, "Live Wt. minus Fleece", 1));
  EXPECT_EQ(Table().GetReference(), drLiveWt);
  EXPECT_EQ(Ask(Grid(), 0, btData, 1, 1)->State(), csEditable);
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 12)->State(), csEditable);
  EXPECT_EQ(Ask(Grid(), 0, btData, 3, 12)->Color(), 0xE0FFFFu);  // the edit look, not white
  ASSERT_TRUE(Edit(Grid(), 0, 3, 12, "50"));
  EXPECT_FLOAT_EQ(Table().GetBull().GetPct(4), 50);
  GrabWidget(FFrame, 520, 520, "dressing_out_page_locked");
}

// A visit: the farm's snapshot taken when the page opens (as the main window does for an editable page), three
// edits, and Undo to that time restore the table.
TEST_F(FrameDressingOutTest, UndoOfAVisitRestoresTheTable) {
  FFrame.SetSelObject(&FFarm);
  FFarm.SaveSnapshot();
  const std::string before = TableJSON(FFarm);
  ASSERT_NE(before.find("\"reference\": 0"), std::string::npos);
  FScene.Clock.AdvanceSeconds(10);
  const double opened = FScene.Clock.Now();
  FScene.Clock.AdvanceSeconds(10);
  ASSERT_TRUE(Edit(Grid(), 0, 1, 2, "44"));
  ASSERT_TRUE(Edit(Grid(), 0, 4, 11, "55"));
  ASSERT_TRUE(Edit(Grid(), 0, 0, 0, "Live Wt. minus Fleece", 1));
  EXPECT_NE(TableJSON(FFarm), before);
  FFarm.Undo(opened);
  EXPECT_EQ(TableJSON(FFarm), before);
}

// The rows the page exports for the demo farm, data band only: the file the console's page dump of "Dressing Out"
// is checked against (tests/export/console).
TEST(FrameDressingOutExport, TheDemoFarmsDataRowsAreTheKeptPageDump) {
  TPageScene scene;
  TFarm& farm = scene.Env.Set().AddFarm();
  farm.LoadFromFile(std::string(TOVREL_TEST_DATA) + "/../../data/demo-farm.tvx");
  TFrameDressingOut frame;
  frame.SetSelObject(&farm);
  frame.SetSelUnit(-1);
  std::ostringstream rows;
  frame.ExportToFile(rows, true);
  std::ifstream kept(std::filesystem::path(TOVREL_TEST_DATA) / "export" / "pages" / "demo-dressing-out.csv",
                     std::ios::binary);
  ASSERT_TRUE(kept.is_open());
  EXPECT_EQ(rows.str(), std::string(std::istreambuf_iterator<char>(kept), {}));
}

}  // namespace
