// The greenhouse-gas page: its set-up, buttons and units, the diagnostic views, the cloud activity, the fill by the
// kind of object, the unknown-fertiliser warning, the ten-day switch and grabs of every group.
#include "reports/analysis/frames/frame_ghg2.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>
#include <QPicture>

#include <string>

#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell_id.h"
#include "frames/pages/page_cells.h"
#include "frames/warning/warning.h"
#include "frames/warning/warning_panel.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/select/denom_select.h"
#include "support/analysis_farm.h"
#include "support/fake_farm_cloud_link.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

using page_cells::Ask;

// A year's plan of a sheep enterprise with a mob that eats, a beef enterprise and a block with a urea application
// and one of an unrecognised fertiliser.
class FrameGHG2Test : public ::testing::Test {
protected:
  // The stored units and divisor are reset before any page exists, because a page reads the units
  // when it is built and writes them back when it is freed. Without the reset a choice left by
  // another page could change the captions and figures that the tests expect.
  FrameGHG2Test() {
    GetPersist().SetAsBool("ghgco2e", false);
    GetPersist().SetAsString("ghgDenom", "");
    Diagnostic(false);
    Block = &F.AddBlock("Flats", 100);
    TAnalysisFarm::AddNitrogen(*Block, D(2024, 1, 15), 100, ftUrea);
    // This application has no known type, so it is the one event the warning strip counts from the
    // start; the warning test adds its further events to it.
    TAnalysisFarm::AddNitrogen(*Block, D(2024, 2, 25), 50, ftUnassigned);
    Sheep = &F.Farm.AddEnterprise(spSheep, "Sheep");
    Beef = &F.Farm.AddEnterprise(spBeef, "Beef");
    Ewes = &F.AddMob(*Sheep, "Ewes");
    Ewes->SetMixedAge(true);
    std::map<int, TAnalysisFarm::TStockMonth> months;
    // The month codes can be stepped as plain integers only because the run stays inside one year.
    // A run past December would need a calendar step, since 202412 + 1 gives 202413, which is no
    // month.
    for (int code = 202401; code <= 202412; ++code) months[code] = {3100, 33480, 100, 60, 0.05f};
    F.HandFillStock(*Ewes, months);
  }
  // Switches the feature in the farm set's environment only. A page that is already open shows the
  // change after Refresh, so the tests that flip it with a page open call that next.
  void Diagnostic(bool AOn) { F.Farm.Env.Set().GetFeatures().Diagnostic().SetActive(AOn); }

  // The run covers January to December 2024, so both nitrogen dates and all twelve stock months
  // fall inside it. The pointers below start as null and are set in the constructor body, once the
  // farm exists.
  TAnalysisFarm F{202401, 12};
  TReportScene Scene;
  TPastoralBlock* Block = nullptr;
  TEnterprise* Sheep = nullptr;
  TEnterprise* Beef = nullptr;
  TTestMob* Ewes = nullptr;
};

TEST_F(FrameGHG2Test, SetUpButtonsAndUnits) {
  {
    // The page gets a scope of its own because freeing it is part of the test: the setting is read
    // after the closing brace, and a second page then starts from it.
    TFrameGHG2 frame;
    EXPECT_EQ(frame.Title().GetPageName(), "Greenhouse Gas");
    EXPECT_EQ(frame.Title().GetHelpPage(), "greenhousegas");
    EXPECT_EQ(frame.Title().UID, 274);
    // The header column whose click switches between monthly and ten-day rows; the fill test
    // clicks column 3 without effect and then column 1.
    EXPECT_EQ(frame.FMonthHeaderCol, 1);
    const struct {
      const char* caption;
      int width;
      bool fuchsia;
    } kButtons[kGHGGroupCount] = {
        {"CO2E", 88, false},    {"Breakdown", 88, false},   {"by Source", 88, false},  {"by Pathway", 88, false},
        {"Inputs", 80, true},   {"CH4", 80, true},          {"Nitrogen", 80, true},    {"N2O Pasture", 80, true},
        {"N2O Manure", 80, true}, {"N2O Fert", 80, true},
    };
    // A button's index is also the index of its grid group. The six fuchsia ones, from Inputs on,
    // are the diagnostic views that are hidden while the feature is off.
    for (int g = 0; g < kGHGGroupCount; ++g) {
      SCOPED_TRACE(kButtons[g].caption);
      TPanelButton* button = frame.SubButton(g);
      EXPECT_EQ(button->GetCaption(), kButtons[g].caption);
      EXPECT_EQ(button->width(), kButtons[g].width);
      EXPECT_EQ(button->GetFont().Color == 0xFF00FF, kButtons[g].fuchsia);
    }
    // The member names do not match the captions: btnPlot is CO2E, btnTable is "by Source", and
    // btnRaw, pressed further down, opens Breakdown.
    EXPECT_EQ(frame.SubButton(0), frame.btnPlot);
    EXPECT_EQ(frame.SubButton(2), frame.btnTable);

    TQuorReport& grid = *frame.QuorReport;
    EXPECT_EQ(grid.GroupCount(), kGHGGroupCount);
    const struct {
      int header, cols, total, widest;
    } kGroups[kGHGGroupCount] = {{0, 36, 0, 30},  {0, 36, 0, 30},  {3, 13, 1, 80}, {3, 12, 1, 80}, {1, 14, 0, 80},
                                 {2, 10, 1, 80}, {2, 12, 0, 80},  {2, 12, 1, 80}, {2, 12, 1, 80}, {2, 12, 1, 80}};
    for (int g = 0; g < kGHGGroupCount; ++g) {
      SCOPED_TRACE(g);
      TQuorReportGroup& group = grid.GetGroups(g);
      EXPECT_EQ(group.ColHeader().RowCount(), kGroups[g].header);
      EXPECT_EQ(group.Data().ColCount(), kGroups[g].cols);
      EXPECT_EQ(group.Total().RowCount(), kGroups[g].total);
      EXPECT_EQ(group.MaxColWidth(), kGroups[g].widest);
      // The first two groups are pictures laid out on a fixed lattice of 31 rows by 36 columns.
      // The others are tables with a row per month, and they have their twelve rows before any
      // object is selected.
      EXPECT_EQ(group.Data().RowCount(), g < 2 ? 31 : 12);
    }

    frame.SetSelObject(F.Farm.Farm);
    EXPECT_TRUE(frame.itmNormal->isChecked());
    EXPECT_EQ(frame.btnUnits->GetCaption(), "kg Gas");
    EXPECT_TRUE(frame.btnUnits->isHidden());  // the CO2E picture always shows equivalents
    // A view is chosen in two steps: SetDown presses the button, then SubButtonClick, called by
    // hand here, moves the grid to the pressed button's group.
    frame.btnRaw->SetDown(true);
    frame.SubButtonClick();
    EXPECT_EQ(grid.SelGroup(), 1);
    EXPECT_FALSE(frame.btnUnits->isHidden());
    frame.itmCO2E->trigger();
    EXPECT_EQ(frame.btnUnits->GetCaption(), "kg CO2E");
    EXPECT_TRUE(frame.itmCO2E->isChecked());
    EXPECT_FALSE(GetPersist().GetAsBool("ghgco2e"));  // written when the page is freed
  }
  EXPECT_TRUE(GetPersist().GetAsBool("ghgco2e"));
  // The units come back from the stored setting as the page is built, with no object selected yet.
  TFrameGHG2 next;
  EXPECT_TRUE(next.GetShowCO2E());
  EXPECT_EQ(next.QuorReport->SelGroup(), 0);  // a new page opens on the picture
}

TEST_F(FrameGHG2Test, TheDiagnosticViewsFollowTheFeatureAndTheObject) {
  TFrameGHG2 frame;
  frame.SetSelObject(Ewes);
  for (int g = 0; g < kGHGGroupCount; ++g) EXPECT_EQ(frame.SubButton(g)->isHidden(), g >= ggInputs) << g;
  Diagnostic(true);
  // The open page does not notice the feature by itself; Refresh checks it again and brings the
  // diagnostic buttons out.
  frame.Refresh();
  for (int g = 0; g < kGHGGroupCount; ++g) EXPECT_FALSE(frame.SubButton(g)->isHidden()) << g;
  frame.btnInputs->SetDown(true);
  frame.SubButtonClick();
  EXPECT_EQ(frame.QuorReport->SelGroup(), ggInputs);
  // The Inputs view exists for the mob but not for an enterprise, while the CH4 view stays. As the
  // view on show has just gone, the page must fall back to the CO2E picture and move the pressed
  // state to its button, or the grid would be left on a group without a visible button.
  frame.SetSelObject(Sheep);
  EXPECT_TRUE(frame.btnInputs->isHidden());
  EXPECT_FALSE(frame.btnCH4->isHidden());
  EXPECT_EQ(frame.QuorReport->SelGroup(), ggCO2E);
  EXPECT_TRUE(frame.btnPlot->GetDown());
  EXPECT_FALSE(frame.btnInputs->GetDown());

  // The same fallback by the other route: the object stays and the feature goes off while a
  // diagnostic view is on show.
  frame.btnN2OFert->SetDown(true);
  frame.SubButtonClick();
  Diagnostic(false);
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->SelGroup(), ggCO2E);
}

TEST_F(FrameGHG2Test, AFarmWithACloudModelCountsThePageThenTheView) {
  F.Farm.Env.Set().SetCurrent(F.Farm.Farm);
  {
    // Nothing hands the link to the page, so it must exist before the page selects an object.
    // Being declared first, it also outlives the page.
    TFakeFarmCloudLink link;
    link.HasModel = true;
    TFrameGHG2 frame;
    frame.SetSelObject(F.Farm.Farm);
    // 274 is the page's own UID, as checked in the set-up test, and it has to come before the
    // entry for the view.
    EXPECT_EQ(link.Activities, (std::vector<int32_t>{274, 129}));
  }
  // HasModel keeps its default here, and the same selection then records nothing.
  TFakeFarmCloudLink link;
  TFrameGHG2 frame;
  frame.SetSelObject(F.Farm.Farm);
  EXPECT_TRUE(link.Activities.empty());
}

TEST_F(FrameGHG2Test, TheFillFollowsTheKindOfObject) {
  F.HandFillFinancial([](TPlanFinancialPeriod&, int, int) {});
  TFrameGHG2 frame;
  F.Farm.Plan.GetSpeciesGroups().Touch();
  // The pointer stays null if the plan has no species group. The loop passes over such a case, so
  // the group is checked only where there is one.
  TSpeciesGroup* group = F.Farm.Plan.GetSpeciesGroups().GetCount() > 0 ? F.Farm.Plan.GetSpeciesGroups().GetGroup(0)
                                                                          : nullptr;
  // Dry matter comes from the mob's stock, so the block alone has none. Fertiliser was applied to
  // the block, so the enterprise, the mob and the species group show none, while the farm, the
  // plan and the set show both.
  const struct {
    const char* name;
    TUndoObject* object;
    bool dryMatter;
    bool fertiliser;
  } kCases[] = {
      {"farm", F.Farm.Farm, true, true},   {"plan", &F.Farm.Plan, true, true}, {"block", Block, false, true},
      {"enterprise", Sheep, true, false},  {"mob", Ewes, true, false},         {"set", &F.Farm.Env.Set(), true, true},
      {"group", group, true, false},
  };
  for (const auto& c : kCases) {
    if (!c.object) continue;
    SCOPED_TRACE(c.name);
    frame.SetSelObject(c.object);
    const TGHGPageData& page = frame.GetPageData();
    EXPECT_EQ(page.Code, c.object->GetCode());
    EXPECT_EQ(page.DMEatenKg > 0, c.dryMatter);
    // Pages with these codes carry no margin and no product, so there is nothing to divide by; the
    // picture leaves an intensity blank when the margin is zero.
    if (page.Code == 'B' || page.Code == 'M') {
      EXPECT_EQ(page.MarginDollars, 0);
      EXPECT_EQ(page.ProductKg, 0);
    }
    const float co2 = frame.GetTree().GetDisplay().GetData().Field(TGHPeriodData::gcHydrolysisCO2).GetRaw().GetTotal();
    EXPECT_EQ(co2 > 0, c.fertiliser);
    // BottomRow counts from zero: 11 for twelve monthly rows, 35 for the 36 ten-day rows below.
    EXPECT_EQ(page.BottomRow, 11);
    EXPECT_EQ(frame.QuorReport->GetGroups(ggSource).Data().RowCount(), 12);
    EXPECT_EQ(frame.QuorReport->FootNote().RowCount(), 0);  // a single farm covers the range
    EXPECT_EQ(frame.Title().GetCombined(), page.Code == 'A');
  }
  EXPECT_GT(frame.GetPageData().Areas.Farm, 0);

  // Ten-day rows from a click on the month header; another header cell does nothing.
  frame.SetSelObject(&F.Farm.Plan);
  // A cell id filled by hand stands in for the mouse; the handler goes by its column.
  TReportCellID cell(frame.QuorReport);
  cell.SetBandType(btColHeader);
  cell.SetGroup(ggSource);
  cell.SetCol(3);
  TCellEvents& header = frame.QuorReport->GetGroups(ggSource).ColHeader().Events();
  header.OnClick(*frame.QuorReport, cell);
  EXPECT_EQ(frame.QuorReport->GetGroups(ggSource).Data().RowCount(), 12);
  cell.SetCol(1);
  header.OnClick(*frame.QuorReport, cell);
  // Three ten-day rows for each of the twelve months.
  EXPECT_EQ(frame.QuorReport->GetGroups(ggSource).Data().RowCount(), 36);
  EXPECT_EQ(frame.GetPageData().BottomRow, 35);
  // A second click goes back to months. The CH4 table is asked although the source table was
  // clicked, which shows that the switch holds for the other tables too.
  header.OnClick(*frame.QuorReport, cell);
  EXPECT_EQ(frame.QuorReport->GetGroups(ggCH4).Data().RowCount(), 12);
}

TEST_F(FrameGHG2Test, UnknownFertiliserIsCountedOnTheWarningStrip) {
  TFrameGHG2 frame;
  const char* const kWords[] = {"one Nitrogen event", "two Nitrogen events", "three Nitrogen events",
                                "4 Nitrogen events"};
  for (int count = 1; count <= 4; ++count) {
    SCOPED_TRACE(count);
    // The fixture already holds one unrecognised application, so the first pass adds none. Later
    // passes add one each, on 2, 3 and 4 March, and the total equals count.
    if (count > 1) TAnalysisFarm::AddNitrogen(*Block, D(2024, 3, count), 20, ftUnassigned);
    // The selection is cleared first so that choosing the same block again is a change of object,
    // and the page takes in the event just added.
    frame.SetSelObject(nullptr);
    frame.SetSelObject(Block);
    // However many events there are, the strip holds a single warning; only its wording changes.
    ASSERT_EQ(frame.PanelWarning().Count(), 1);
    EXPECT_EQ(frame.PanelWarning().GetWarning(0).Caption,
              std::string("Fertiliser type is not defined for ") + kWords[count - 1] + ".");
  }
  // The urea figure gives way to the word even though the block also has a urea application of
  // known type: a partial sum is not shown.
  EXPECT_EQ(Ask(*frame.QuorReport, ggCO2E, btData, 14, 13)->Text(), "Unknown");
}

TEST_F(FrameGHG2Test, TheHelpLinkAndTheGrabsOfEveryGroup) {
  // With the feature on and a mob selected, all ten views can be opened; an enterprise would lack
  // Inputs.
  Diagnostic(true);
  TFrameGHG2 frame;
  frame.SetSelObject(Ewes);
  std::string topic;
  frame.OnHelp = [&topic](TFrameDisplay&, const std::string& ATopic) { topic = ATopic; };
  TReportCellID cell(frame.QuorReport);
  cell.SetBandType(btData);
  // The link starts at column 12 of this row, so column 11 is the nearest cell that must not open
  // the help.
  cell.SetRow(29);
  cell.SetCol(11);
  TCellEvents& events = frame.QuorReport->GetGroups(ggCO2E).Data().Events();
  events.OnClick(*frame.QuorReport, cell);
  EXPECT_EQ(topic, "");
  cell.SetCol(12);
  events.OnClick(*frame.QuorReport, cell);
  EXPECT_EQ(topic, "GHG");

  static const char* const kNames[kGHGGroupCount] = {"co2e",      "breakdown",  "source",      "pathway",
                                                     "inputs",    "ch4",        "nitrogen",    "n2o_pasture",
                                                     "n2o_manure", "n2o_fert"};
  for (int g = 0; g < kGHGGroupCount; ++g) {
    SCOPED_TRACE(kNames[g]);
    frame.SubButton(g)->SetDown(true);
    frame.SubButtonClick();
    const QImage image = GrabWidget(frame, 1000, 900, std::string("ghg_") + kNames[g]);
    // A low bound that catches a blank view without fixing the exact drawing.
    EXPECT_GT(CountDarkPixels(image, QRect(0, 100, 1000, 700), 100), 200);
  }
  // The picture's figures in their colours, and the gas bars.
  frame.btnPlot->SetDown(true);
  frame.SubButtonClick();
  const QImage picture = GrabWidget(frame, 1000, 900, "ghg_co2e_mob");
  EXPECT_GT(CountPixels(picture, QRect(0, 80, 1000, 820), QColor(78, 147, 208)), 300);
  EXPECT_GT(CountPixels(picture, QRect(0, 80, 1000, 820), QColor(227, 200, 75)), 100);
  EXPECT_GT(CountPixels(picture, QRect(0, 80, 1000, 820), QColor(215, 145, 79)), 50);

  // Both pictures as print blocks: no help link, the figures and bars in their colours.
  for (int g : {ggCO2E, ggBreakdown}) {
    SCOPED_TRACE(g);
    const TRenderedBlock block = frame.RenderGroupToFile(*frame.QuorReport, "Greenhouse Gas", "", g, true);
    // The image height below is worked out from the block's height. Zero would give an image that
    // cannot be painted on, so the test stops here.
    ASSERT_GT(block.Height, 0);
    // The image is 1000 pixels wide and keeps the block's proportions, rounded down: a block of
    // 1500 by 1000 gives 666 rows. The vertical scale is taken from the rounded height, so the
    // picture still fits exactly.
    QImage printed(1000, 1000 * block.Height / block.Width, QImage::Format_RGB32);
    printed.fill(Qt::white);
    {
      // The painter has its own scope so that it has finished before the image is saved and its
      // pixels are counted.
      QPainter painter(&printed);
      painter.scale(1000.0 / block.Width, static_cast<double>(printed.height()) / block.Height);
      painter.drawPicture(0, 0, *block.Picture);
    }
    WriteTestPng(printed, g == ggCO2E ? "ghg_co2e_print" : "ghg_breakdown_print");
    EXPECT_GT(CountOtherPixels(printed, printed.rect(), QColor(255, 255, 255)), 2000);
    // Pure blue is the colour of the help link on screen, so a single such pixel would mean that
    // the link was printed.
    EXPECT_EQ(CountPixels(printed, printed.rect(), QColor(0, 0, 255)), 0);
  }
}

// A block that emits nothing (no nitrogen applied) shows no total bar: the bar across the whole width stands for a
// total above zero only. The block with its urea shows it.
TEST_F(FrameGHG2Test, ABlockThatEmitsNothingDrawsNoTotalBar) {
  TPastoralBlock& bare = F.AddBlock("Bare", 50);
  TFrameGHG2 frame;
  frame.btnPlot->SetDown(true);
  frame.SubButtonClick();
  const QColor total(78, 147, 208);
  frame.SetSelObject(&bare);
  const QImage nothing = GrabWidget(frame, 1000, 900, "ghg_co2e_block_without_emissions");
  frame.SetSelObject(Block);
  const QImage urea = GrabWidget(frame, 1000, 900, "ghg_co2e_block_with_urea");
  const QRect bars(80, 150, 290, 220);  // the total and gas bars left of the figures
  // The block with urea proves that the rectangle lies where the bar is drawn. Without this check,
  // the zero count below could come from looking in the wrong place.
  EXPECT_GT(CountPixels(urea, bars, total), 2000);
  EXPECT_EQ(CountPixels(nothing, bars, total), 0);
  // The monthly points of nothing lie on the plot's zero line, not along its top.
  const QRect trendTop(640, 150, 320, 40);
  EXPECT_EQ(CountPixels(nothing, trendTop, total), 0);
  // The points must be found at the foot of the plot; an empty top alone would also pass if no
  // points were drawn at all.
  EXPECT_GT(CountPixels(nothing, QRect(640, 330, 320, 30), total), 20);
}

TEST_F(FrameGHG2Test, AllOpenFarmsShowTheFootnoteWhenAFarmDoesNotCoverTheRange) {
  TFarm& other = F.Farm.Env.Set().AddFarm();
  // The second farm runs from January to June only, against the twelve months of the first, so the
  // range is not covered by both.
  other.GetCalendar().GetRun().SetStart1Code(202401);
  other.GetCalendar().GetRun().SetCount(6);
  TFarmData& farms = F.Farm.Env.Set();
  TFrameGHG2 frame;
  frame.SetSelObject(&farms);
  EXPECT_TRUE(frame.Title().GetCombined());
  EXPECT_EQ(frame.QuorReport->FootNote().RowCount(), farms.RangeWarning() ? 1 : 0);
  // Fixes the expectation above to one row; without it, a missing warning and a missing footnote
  // would agree with each other and pass.
  EXPECT_TRUE(farms.RangeWarning());
  EXPECT_EQ(Ask(*frame.QuorReport, 0, btFootNote, 0, 0)->Text(),
            "NB: One or more farms do not cover the whole reporting period.");
}

}  // namespace
