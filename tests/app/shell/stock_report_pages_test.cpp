// The stock event report pages as the program reaches them: by view name through the frame controller and the
// program's registry of frame classes, then rendered and exported.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/display_frame_controller.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_display.h"
#include "frames/base/view_frame_class.h"
#include "frames/printing/print_windows.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "platform/printer/printer.h"
#include "reports/stock/custom/custom_report_template.h"
#include "reports/stock/events/stock_events_plan.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/enterprise_plan.h"
#include "support/fake_printer.h"
#include "support/qt/widget_grab.h"

namespace {

class StockReportPagesTest : public ::testing::Test {
protected:
  StockReportPagesTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
  }
  ~StockReportPagesTest() override {
    FreePrintWindows();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  TStockEventsPlan S;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
};

TEST_F(StockReportPagesTest, EachPageIsReachedByItsViewNameAndRendersAndExports) {
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  TMob& ewes = S.AddMob(sheep, "Ewes");
  S.AddOut(ewes, S.Day(2022, 9, 1), 100, 40, "Hoggets");
  S.AddDeath(ewes, S.Day(2022, 8, 14), 3, 0, "cast");
  S.AddTreatment(ewes, S.Day(2022, 12, 20), "Drench", 21);
  TReproPlan::AddMating(ewes, S.Day(2022, 8, 28), 100);

  const struct {
    const char* view;
    const char* frameClass;
    const char* header;
  } kCases[] = {
      {"Transfers", "TFrameTransfers", "Date, Mob, Number In, Source, Number Out, Lambs Out, Destination"},
      {"Deaths", "TFrameDeaths", "Date, Mob, Number, Comment"},
      {"Reproduction", "TFrameRepro", "Mating, Mating"},
      {"Mgt. Events", "TFrameMgteEvents",
       "Date, Mob, Number, Treatment, Product, Expiry Date, Withholding Days, Safe Date, Comment"},
  };
  const TDisplayFrameController controller;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.view);
    const TViewFrameClass* frameClass = controller.FrameByName(&sheep, -1, c.view);
    ASSERT_NE(frameClass, nullptr);
    EXPECT_EQ(frameClass->Name, c.frameClass);
    const std::unique_ptr<TViewFrame> frame(frameClass->Create(nullptr));
    auto* display = dynamic_cast<TFrameDisplay*>(frame.get());
    ASSERT_NE(display, nullptr);
    display->SetSelUnit(-1);
    display->SetSelObject(&sheep);
    GrabWidget(*display, 900, 200, std::string("controller_") + c.frameClass);
    const std::string csv = display->GetCSV();
    EXPECT_EQ(csv.substr(0, csv.find('\r')), c.header);
  }
}

// A sheep mob of an open farm, run for real: its own pages.
class MobReportPagesTest : public ::testing::Test {
protected:
  MobReportPagesTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
  }
  ~MobReportPagesTest() override {
    FreePrintWindows();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  TEnterprisePlan S{202207, 12, true};
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
};

// The custom report (with the mob's end number chosen) and the profile of the mob, each with a row of its export.
TEST_F(MobReportPagesTest, EachPageIsReachedByItsViewNameAndRendersAndExports) {
  TMob& ewes = S.AddMob(S.AddEnterprise(spSheep, "Sheep"), "Ewes");
  TAcquireAge& adults = ewes.GetEvents().GetInitialEvent().GetAdult();
  adults.SetNumber(100);
  adults.SetLiveWt(60);
  TCustomReportField& endNumber = CustomReportTemplate().GetMobs().EndNumber;
  endNumber.SetSelected(true);

  const struct {
    const char* view;
    const char* frameClass;
    const char* line;  // a row of the export
  } kCases[] = {
      {"Custom", "TFrameCustom", "\r, Ewes, End Number, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100"},
      {"Profile", "TFrameMobProfile", "\rEwes, 1 Jul 22, 100, 60.0, , , 60.0, MA, Ewe, Ewe, "},
  };
  const TDisplayFrameController controller;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.view);
    const TViewFrameClass* frameClass = controller.FrameByName(&ewes, -1, c.view);
    ASSERT_NE(frameClass, nullptr);
    EXPECT_EQ(frameClass->Name, c.frameClass);
    const std::unique_ptr<TViewFrame> frame(frameClass->Create(nullptr));
    auto* display = dynamic_cast<TFrameDisplay*>(frame.get());
    ASSERT_NE(display, nullptr);
    display->SetSelUnit(-1);
    display->SetSelObject(&ewes);
    GrabWidget(*display, 1000, 300, std::string("controller_") + c.frameClass);
    const std::string csv = display->GetCSV();
    EXPECT_NE(csv.find(c.line), std::string::npos) << csv;
  }
  endNumber.SetSelected(false);
}

}  // namespace
