// The stock event report pages as the program reaches them: by view name through the frame controller and the
// program's registry of frame classes, then rendered and exported.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/display_frame_controller.h"
#include "common/text/text_utils.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_display.h"
#include "frames/base/view_frame_class.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "platform/printer/printer.h"
#include "platform/printer/qt/qt_printer.h"
#include "controls/grid/quor_report.h"
#include "model/events/sale.h"
#include "model/stock/enterprise_list.h"
#include "reports/stock/production/frame_production2.h"
#include "reports/stock/custom/custom_report_template.h"
#include "reports/stock/events/stock_events_plan.h"
#include "reports/stock/feed_report_plan.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/enterprise_plan.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_printer.h"
#include "support/open_farms.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/widget_grab.h"
#include "support/run_farm.h"

namespace {

// A report page reached as the program reaches it, with the palette and printer its frames need.
class ReportPagesTest : public ::testing::Test {
protected:
  ReportPagesTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
  }
  ~ReportPagesTest() override {
    FreePrintWindows();
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  // The page the controller answers for AView of AObject, which must be of class AFrameClass: shown for the whole
  // farm, grabbed at AWidth x AHeight as "controller_<class>" and exported; its CSV text, empty when it failed.
  static std::string ExportPage(TStoreObject& AObject, const char* AView, const char* AFrameClass, int AWidth,
                                int AHeight) {
    const TDisplayFrameController controller;
    const TViewFrameClass* frameClass = controller.FrameByName(&AObject, -1, AView);
    if (!frameClass) {
      ADD_FAILURE() << "no page for " << AView;
      return {};
    }
    EXPECT_EQ(frameClass->Name, AFrameClass);
    const std::unique_ptr<TViewFrame> frame(frameClass->Create(nullptr));
    auto* display = dynamic_cast<TFrameDisplay*>(frame.get());
    if (!display) {
      ADD_FAILURE() << AView << " is no display frame";
      return {};
    }
    display->SetSelUnit(-1);
    display->SetSelObject(&AObject);
    GrabWidget(*display, AWidth, AHeight, std::string("controller_") + AFrameClass);
    return display->GetCSV();
  }

  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
};

class StockReportPagesTest : public ReportPagesTest {
protected:
  TStockEventsPlan S;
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
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.view);
    const std::string csv = ExportPage(sheep, c.view, c.frameClass, 900, 200);
    EXPECT_EQ(csv.substr(0, csv.find('\r')), c.header);
  }
}

// A sheep mob of an open farm, run for real: its own pages.
class MobReportPagesTest : public ReportPagesTest {
protected:
  TEnterprisePlan S{202207, 12, true};
};

// The custom report (with the mob's end number chosen), the profile, the feed demand and the housing of the mob, each
// with a row of its export.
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
      {"Demand", "TFrameDemand", "Feed Demand kg StdDM/hd/d"},
      {"Housing", "TFrameHousing", "OnPasture, 100, 100"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.view);
    const std::string csv = ExportPage(ewes, c.view, c.frameClass, 1000, 300);
    EXPECT_NE(csv.find(c.line), std::string::npos) << csv;
  }
  endNumber.SetSelected(false);
}

// The reconciliation pages of a farm of 100 ewes, 3 of which die in September: the farm's stock and weight
// reconciliations and the enterprise's mob numbers, each with a row of its export.
TEST_F(MobReportPagesTest, TheReconciliationPagesAreReachedByTheirViewNames) {
  TEnterprise& sheep = S.AddEnterprise(spSheep, "Sheep");
  TMob& ewes = S.AddMob(sheep, "Ewes");
  TAcquireAge& adults = ewes.GetEvents().GetInitialEvent().GetAdult();
  adults.SetNumber(100);
  adults.SetLiveWt(60);
  TDeath& death = TStockEventsPlan::AddDeath(ewes, EncodeDate(2022, 9, 5), 3, 0, "");
  death.GetSell().SetNumber(3);
  ewes.GetEvents().RefreshSets();
  const std::string className = ewes.GetNewStockClass(202207);

  const struct {
    TStoreObject* object;
    const char* view;
    const char* frameClass;
    std::string line;  // a row of the export
  } kCases[] = {
      {S.Farm, "Stock Rec.", "TFrameStockRec", "\r" + className + ", 100, , , , , 3, , , , , 97\r"},
      {&sheep, "Numbers", "TFrameMobRec", "\rEwes, 100, , 3, , , , , 97\r"},
      {S.Farm, "Weight Rec.", "TFrameWeightRec", "\rSheep, 6000, , , 181, "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.view);
    const std::string csv = ExportPage(*c.object, c.view, c.frameClass, 1000, 400);
    EXPECT_NE(csv.find(c.line), std::string::npos) << csv;
  }
}

// The feed pages of a farm run by the real whole-farm model, each with a line of its export.
class FeedReportPagesTest : public ReportPagesTest {
protected:
  TFeedReportPlan S;
};

TEST_F(FeedReportPagesTest, EachPageIsReachedByItsViewNameAndRendersAndExports) {
  const struct {
    TStoreObject* object;
    const char* view;
    const char* frameClass;
    const char* line;  // a line of the export
  } kCases[] = {
      {&S.Plan, "Model Days", "TFrameModelDays", "\r01 Jul 25, "},
      {&S.Plan, "Intake", "TFrameIntake2", "Pasture, Supplement, Deficit, Total"},
      {S.Ewes, "Intake", "TFrameIntake2", ", Jul 25, 400, "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.view);
    const std::string csv = ExportPage(*c.object, c.view, c.frameClass, 1000, 400);
    EXPECT_NE(csv.find(c.line), std::string::npos) << csv.substr(0, 400);
  }
}

// The allocation table of an enterprise: a column per mob that eats, its name over the two header rows; the idle mob
// has none.
TEST_F(FeedReportPagesTest, TheAllocationTableExportsAColumnPerMember) {
  TFeedReportPlan::AddMob(*S.Romney, "Idle", 0, 40);
  TFeedReportPlan::AddMob(*S.Romney, "Hoggets Born 2024", 200, 35);
  const auto [first, second] = SplitInTwoLines("Hoggets Born 2024");
  const std::string csv = ExportPage(*S.Romney, "Allocation", "TFrameAllocation", 1000, 400);
  EXPECT_NE(csv.find("Intake kgDM, Ewes, " + first + "\r"), std::string::npos) << csv.substr(0, 400);
  EXPECT_NE(csv.find("/Farm ha/d, , " + second + "\r"), std::string::npos) << csv.substr(0, 400);
  EXPECT_NE(csv.find("\rJul 25, "), std::string::npos);
  EXPECT_NE(csv.find("\rAverage, "), std::string::npos);
  EXPECT_EQ(csv.find("Idle"), std::string::npos);
}

// A farm of the set run for real: the sheep and deer enterprises of the test plan's enterprises on 120 ha, the
// ewes selling to works in January.
class ProductionPagesTest : public ReportPagesTest {
protected:
  ProductionPagesTest() {
    run_farm::SetUp(Env.Set(), Home, 202507, 12, 120);
    TPlan& plan = *Home.GetPlan();
    plan_enterprises::Fill(plan);
    TEnterpriseList& list = plan.GetEnterprises();
    Flock = list.FindOrCreateEnterprise1("Flock", spSheep);
    TMob& ewes = *Flock->GetMobs().GetMob(0);
    ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(400);
    ewes.GetEvents().GetInitialEvent().GetAdult().SetLiveWt(60);
    auto& sale = static_cast<TSale&>(*ewes.GetEvents().AddByType(etSale));
    sale.SetEventDate(D(2026, 1, 20));
    sale.GetSell().SetNumber(50);
    sale.SetDest(sdWorks);
    ewes.GetEvents().RefreshSets();
    Herd = list.FindOrCreateEnterprise1("Herd", spDeer);
    TMob& hinds = *Herd->GetMobs().GetMob(0);
    hinds.GetEvents().GetInitialEvent().GetAdult().SetNumber(100);
    hinds.GetEvents().GetInitialEvent().GetAdult().SetLiveWt(95);
    hinds.GetEvents().RefreshSets();
  }
  static int D(int AYear, int AMonth, int ADay) { return static_cast<int>(EncodeDate(AYear, AMonth, ADay)); }

  TFakeClock Clock{EncodeDate(2025, 6, 1) + 0.5};
  TFarmSetEnv Env;
  TFarm& Home = AddOpenFarm(Env.Set(), "Home", 202507, 12);
  TEnterprise* Flock = nullptr;
  TEnterprise* Herd = nullptr;
};

// The production page of the sheep enterprise: both groups grabbed, printed to a PDF, and the group last shown is
// the one the next production page opens on; the reconciliation page of the farm.
TEST_F(ProductionPagesTest, TheProductionPagesAreReachedRenderedAndPrinted) {
  const std::string csv = ExportPage(*Flock, "Production", "TFrameProduction2", 1000, 700);
  EXPECT_NE(csv.find("Total"), std::string::npos) << csv;

  const TDisplayFrameController controller;
  const TViewFrameClass* frameClass = controller.FrameByName(Flock, -1, "Production");
  ASSERT_NE(frameClass, nullptr);
  std::unique_ptr<TViewFrame> view(frameClass->Create(nullptr));
  auto* frame = dynamic_cast<TFrameProduction2*>(view.get());
  ASSERT_NE(frame, nullptr);
  frame->SetSelUnit(-1);
  for (TEnterprise* enterprise : {Herd, Flock}) {
    frame->SetSelObject(enterprise);
    EXPECT_GT(frame->GetReport().FBars.GetCount(), 0) << enterprise->GetName();
    for (int group : {0, 1}) {
      frame->QuorReport->SetSelGroup(group);
      GrabWidget(*frame, 1000, 700,
                 "production_run_" + enterprise->GetName() + (group == 0 ? "_plot" : "_table"));
    }
  }
  // Printed as a user prints it: the page's Print button shows the preview, whose Print button prints.
  const std::string pdf = (std::filesystem::path(TestScratchFolder()) / "production_run.pdf").string();
  {
    TQtPrinter printer(pdf);
    SetPrinter(&printer);
    frame->btnPrintClick();
    TfrmPrintPreview& preview = GetPrintPreview();
    EXPECT_TRUE(preview.isVisible());
    TFakeDialogRunner runner;
    runner.Answer("TPrintDialog", TModalResult::mrOK);
    SetPrintDialogToShow(false);
    preview.btnPrintNowClick();
    SetPrinter(&FPrinter);
  }
  EXPECT_GE(PdfPageCount(pdf), 1);
  view.reset();
  std::unique_ptr<TViewFrame> next(frameClass->Create(nullptr));
  EXPECT_EQ(dynamic_cast<TFrameProduction2&>(*next).QuorReport->SelGroup(), 1);
  next.reset();

  const std::string rec = ExportPage(Home, "Production Rec.", "TFrameProdRec", 1000, 400);
  EXPECT_NE(rec.find("Farm Total"), std::string::npos) << rec;
  EXPECT_NE(rec.find("Carcass"), std::string::npos) << rec;
}

}  // namespace
