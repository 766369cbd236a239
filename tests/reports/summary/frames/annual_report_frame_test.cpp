// The annual report pages offscreen: the tab buttons and groups of a plan's report, the tab remembered from one page
// to the next, the account tabs behind the diagnostic reports, grabs of "Financial" and "Ent.Sale" probed for the
// header grey, the row shading and the fuchsia account caption, and the combined report of two open farms.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/draw/color_utils.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "frames/title/frame_title.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/area_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "controls/grid/report_cell.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/model_data.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/stock_sub_data.h"
#include "reports/summary/annual/annual_fixture.h"
#include "reports/summary/annual/combined_annual_cells.h"
#include "reports/summary/frames/frame_annual_report.h"
#include "reports/summary/frames/frame_combined_annual_report.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Counts the pixels of AImage near AColour in every channel, and the leftmost column holding one (−1 for none).
struct TColourSpread {
  int Count = 0;
  int Left = -1;
};
// With the default tolerance of 0 a pixel counts only when all three channels match exactly.
TColourSpread Spread(const QImage& AImage, const QColor& AColour, int ATolerance = 0) {
  TColourSpread spread;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x) {
      const QColor pixel = AImage.pixelColor(x, y);
      if (std::abs(pixel.red() - AColour.red()) > ATolerance || std::abs(pixel.green() - AColour.green()) > ATolerance ||
          std::abs(pixel.blue() - AColour.blue()) > ATolerance)
        continue;
      ++spread.Count;
      // Rows are scanned one after another, so a later row can still hold a pixel further left;
      // the first match alone would not give the leftmost column.
      if (spread.Left < 0 || x < spread.Left) spread.Left = x;
    }
  return spread;
}

// A TColour keeps red in its lowest byte, then green, then blue, so the channels are taken apart
// before Qt gets them.
QColor ShadingColour() {
  const TColour colour = GetRowShadingColor(true);
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// Collects the export in memory, so the tests can search the text without writing to disk.
std::string Exported(TFrameReport& APage) {
  std::ostringstream text;
  APage.ExportToFile(text, false);
  return text.str();
}

}  // namespace

TEST(AnnualReportFrame, TabsGroupsAndTheRememberedTab) {
  TAnnualFarm farm;
  // The fixture's two enterprises and this one make three, which the column counts below depend
  // on.
  farm.Farm.Farm.AddEnterprise(spDeer, "Red Deer");
  // Turned off before the page takes its selection, so that the account buttons are expected
  // hidden.
  farm.Farm.Farm.Env.Set().GetFeatures().DgnReports().SetActive(false);
  // Held by pointer because the page has to be destroyed halfway through, to show that the chosen
  // tab outlives it.
  auto page = std::make_unique<TFrameAnnualReport>();
  EXPECT_EQ(page->Title().GetPageName(), "Annual Report");
  EXPECT_EQ(page->Title().GetHelpPage(), "annualreport");
  EXPECT_EQ(page->Title().UID, 206);
  EXPECT_EQ(page->QuorReport->GroupCount(), 15);
  EXPECT_EQ(page->QuorReport->GetGroups(agEntBreed).Data().ColCount(), 8) << "three enterprises before the refresh";
  EXPECT_EQ(page->QuorReport->GetGroups(agPGR).Data().RowCount(), 23);

  page->SetSelObject(&farm.GetFarm());
  EXPECT_EQ(page->GetPlan(), &farm.GetPlan()) << "a farm shows its last plan";
  const char* const kButtons[] = {"PGR",        "Supply",     "Demand(Mth)", "Demand",   "Repro",
                                  "Repro(Diag)", "Financial", "Ent.Summ",    "Ent.Finish", "Ent.Breed",
                                  "Ent.Sale",   "Profit",     "Indices",     "Capital",  "Expenditure"};
  // Starts below zero so that a first button at x = 0 passes; after that each button must lie to
  // the right of the one before.
  int left = -1;
  for (int i = 0; i < kAnnualGroupCount; ++i) {
    SCOPED_TRACE(kButtons[i]);
    TPanelButton& button = *page->TabButtons()[static_cast<size_t>(i)];
    EXPECT_EQ(button.GetCaption(), kButtons[i]);
    EXPECT_EQ(button.height(), 22);
    EXPECT_EQ(button.width(), AnnualButtonWidth(i));
    EXPECT_GT(button.x(), left);
    left = button.x();
    EXPECT_EQ(button.GetFont().Name, "Arial");
    // Fuchsia has equal red and blue, so the value reads the same in either byte order.
    EXPECT_EQ(button.GetFont().Color, IsAnnualAccountsGroup(i) ? 0xFF00FFu : 0u);
    EXPECT_EQ(button.isHidden(), IsAnnualAccountsGroup(i)) << "the accounts need the diagnostic reports";
  }
  TQuorReport& grid = *page->QuorReport;
  EXPECT_EQ(grid.GetGroups(agReproDiag).Caption(), "Repro(diag)");
  // After the refresh the row count follows the twelve display months and no longer the 23 rows of
  // the fresh page.
  EXPECT_EQ(grid.GetGroups(agPGR).Data().RowCount(), 12);
  EXPECT_EQ(grid.GetGroups(agDemandMth).Data().RowCount(), 12);
  EXPECT_EQ(grid.GetGroups(agPGR).Total().RowCount(), 2);
  // Two columns stay whatever the farm holds, and each enterprise adds one: 2 + 3 = 5.
  for (int group : {agEntSumm, agEntFinish, agEntSale}) EXPECT_EQ(grid.GetGroups(group).Data().ColCount(), 5);
  // Here each enterprise adds two columns: 2 + 2 x 3 = 8.
  EXPECT_EQ(grid.GetGroups(agEntBreed).Data().ColCount(), 8);
  EXPECT_EQ(grid.GetGroups(agEntBreed).ColHeader().RowCount(), 3);
  EXPECT_EQ(grid.GetGroups(agProfit).ColHeader().RowCount(), 1);
  EXPECT_EQ(grid.GetGroups(agProfit).TabTextColor(), 0xFF00FFu);

  // "Ent.Sale" picked, the page freed: the next annual report, of another plan, opens on it.
  page->btnEntSale->SetDown(true);
  // SetDown only marks the button; this call then switches the report to the group of the button
  // that is down, as a click would.
  page->SubButtonClick();
  EXPECT_EQ(grid.SelGroup(), agEntSale);
  // The grid reference above belongs to this page and must not be used from here on.
  page.reset();
  TFarm& other = farm.Farm.Farm.Env.Set().AddFarm();
  TFrameAnnualReport next;
  next.SetSelObject(&other);
  EXPECT_EQ(next.QuorReport->SelGroup(), agEntSale);
  EXPECT_TRUE(next.btnEntSale->GetDown());
  EXPECT_EQ(next.GetPlan(), other.GetPlan()) << "a farm without plans gets an empty one";
  // The new farm has no enterprises, so just the two constant columns remain.
  EXPECT_EQ(next.QuorReport->GetGroups(agEntSale).Data().ColCount(), 2);

  // A remembered account tab stays shown with its button hidden until another button is pressed.
  next.btnProfit->SetDown(true);
  next.SubButtonClick();
  // Refreshes with the diagnostic reports still off, which hides the button but must not move the
  // report to another tab.
  next.Refresh();
  EXPECT_TRUE(next.btnProfit->isHidden());
  EXPECT_EQ(next.QuorReport->SelGroup(), agProfit);
  // Despite its name, btnTable is the button that opens the supply group.
  next.btnTable->SetDown(true);
  next.SubButtonClick();
  EXPECT_EQ(next.QuorReport->SelGroup(), agSupply);
}

TEST(AnnualReportFrame, OneMonthAndNoEnterprise) {
  TAnnualFarm farm;
  farm.Farm.SetDisplay(TAnnualFarm::kStart, 1);
  // Deletes from the back, so that the index of the remaining enterprise does not shift between
  // the two calls.
  farm.GetPlan().GetEnterprises().DeleteItem(1);
  farm.GetPlan().GetEnterprises().DeleteItem(0);
  TFrameAnnualReport page;
  page.SetSelObject(&farm.GetPlan());
  TQuorReport& grid = *page.QuorReport;
  EXPECT_EQ(grid.GetGroups(agPGR).Data().RowCount(), 1);
  EXPECT_EQ(grid.GetGroups(agDemandMth).Data().RowCount(), 1);
  // The two total rows do not depend on the number of months.
  EXPECT_EQ(grid.GetGroups(agDemandMth).Total().RowCount(), 2);
  EXPECT_EQ(grid.GetGroups(agEntSumm).Data().ColCount(), 2);
  EXPECT_EQ(grid.GetGroups(agEntBreed).Data().ColCount(), 2);
}

TEST(AnnualReportFrame, RendersFinancialAndEntSale) {
  TAnnualFarm farm;
  farm.FillAccounts();
  // The diagnostic reports must be on before the page takes its selection, or the account buttons,
  // whose caption colour is probed below, would be hidden.
  farm.Farm.Farm.Env.Set().GetFeatures().DgnReports().SetActive(true);
  TFrameAnnualReport page;
  page.SetSelObject(&farm.GetPlan());
  page.btnFinancial->SetDown(true);
  page.SubButtonClick();
  EXPECT_FALSE(page.btnProfit->isHidden());
  // The probes below use fixed pixel positions, which hold only for this grab size and the present
  // column widths and row heights.
  const QImage financial = GrabWidget(page, 1000, 700, "annual_report_financial");
  const TColourSpread header = Spread(financial, QColor(224, 224, 224));
  // A loose lower bound: it proves that a header was painted without tying the test to its exact
  // area.
  EXPECT_GT(header.Count, 500);
  EXPECT_EQ(PixelAt(financial, 450, 90), QColor(224, 224, 224)) << "the header fill";
  // Row 1 ("c/kg DM Eaten") is shaded in the caption and value columns, not in the block-label column; row 0 not.
  EXPECT_EQ(PixelAt(financial, 450, 142), ShadingColour());
  EXPECT_EQ(PixelAt(financial, 600, 142), ShadingColour());
  EXPECT_EQ(PixelAt(financial, 280, 142), QColor(255, 255, 255));
  EXPECT_EQ(PixelAt(financial, 600, 124), QColor(255, 255, 255));
  // Smoothed letter edges blend with the background, so few pixels have the pure colour. A
  // tolerance of 60 still counts a blend such as (200, 55, 255), which is 55 off in two channels.
  EXPECT_GT(Spread(financial, QColor(255, 0, 255), 60).Count, 5) << "the account tabs' captions are fuchsia";

  page.btnEntSale->SetDown(true);
  page.SubButtonClick();
  const QImage sale = GrabWidget(page, 1000, 700, "annual_report_ent_sale");
  EXPECT_GT(Spread(sale, QColor(224, 224, 224)).Count, 500);

  // One full paint of every group, then the export holds every tab.
  for (int i = 0; i < kAnnualGroupCount; ++i) {
    // Selects the group on the grid itself, so the loop needs no button for it and reaches the
    // account groups in the same way.
    page.QuorReport->SetSelGroup(i);
    GrabWidget(page, 1000, 700, "annual_report_group");
  }
  // A single export is searched for captions from several groups, so it has to hold more than the
  // tab that is shown.
  const std::string text = Exported(page);
  for (const char* caption : {"Potential Pasture Production (tDM/ha)", "Tupping Body Wt (kg)", "GFI",
                              "GM / DM (c/kg)", "Wages", "Jul 23", "Jun 24", "Economic Farm Surplus", "96000"}) {
    SCOPED_TRACE(caption);
    EXPECT_NE(text.find(caption), std::string::npos);
  }
}

TEST(AnnualReportFrame, AnotherSelectionShowsCaptionsOnly) {
  TAnnualFarm farm;
  TFrameAnnualReport page;
  page.SetSelObject(&farm.GetPlan());
  // An enterprise is neither a farm nor a plan, so the page has to let go of the plan it showed a
  // moment ago.
  page.SetSelObject(farm.GetPlan().GetEnterprises().GetEnterprise(0));
  EXPECT_EQ(page.GetPlan(), nullptr) << "no plan is kept from the earlier selection";
  // The data rows go, but the export still finds the captions, which do not come from a plan.
  EXPECT_EQ(page.QuorReport->GetGroups(agPGR).Data().RowCount(), 0);
  EXPECT_NE(Exported(page).find("Area (ha)"), std::string::npos);
}

namespace {

// Two open farms as one: 120 and 80 farm ha, a month (July 2023) where the aggregate model grows Adj2 of 40 kg DM
// per farm ha a day on 150 ha of pasture and 180 effective, and the stock eat 6 000 kg DM a day; August has no
// pasture.
struct TCombinedFarms {
  // Only the first farm gets its two months from the constructor; the second farm and the set are
  // given theirs below.
  TCombinedFarms() : First(TAnnualFarm::kStart, 2) {
    First.AddBlock("Flats", 120);
    TFarmData& set = First.Farm.Env.Set();
    TFarm& second = set.AddFarm();
    // Run and display are separate ranges, and both are set to the same two months so that this
    // farm matches the first.
    for (TMonthRange* range : {&second.GetCalendar().GetRun(), &second.GetCalendar().GetDisplay()}) {
      range->SetStart1Code(TAnnualFarm::kStart);
      range->SetCount(2);
    }
    // The new plan has no block yet; this one brings the farm area of the set to 120 + 80 = 200
    // ha.
    static_cast<TPastoralBlock&>(*second.GetPlan()->GetPastoralBlocks().AddItem()).SetArea(80);
    // The set has a calendar of its own, which is given the same months as the farms.
    for (TMonthRange* range : {&set.GetCal().GetRun(), &set.GetCal().GetDisplay()}) {
      range->SetStart1Code(TAnnualFarm::kStart);
      range->SetCount(2);
    }
    TAggregatePlan& plan = set.GetCombined();
    // The combined plan's lists are filled by hand, so the expected figures do not depend on how
    // the two farms are added up.
    plan.GetLandPeriods().SetOnFill([](TPeriodList& AList) {
      auto& list = static_cast<TLandPeriodList&>(AList);
      list.Clear();
      for (int code : {202307, 202308}) {
        TLandPeriod& period = list.Add();
        // One period covers the whole month, from the start of part 1 to the end of part 3, where
        // other fixtures add one for each ten-day part.
        period.SetStartDate(SubMonthStartDay(code, 1));
        period.SetEndDate(SubMonthEndDay(code, 3));
        TAreaData& area = period.GetData().GetArea();
        // July's pasture is 200 - 20 - 30 = 150 ha, and 200 - 20 = 180 ha are effective. In August
        // all areas are zero, which tests the division by area.
        area.SetPastoral(code == 202307 ? 200 : 0);
        area.SetCashCrop(code == 202307 ? 20 : 0);
        area.SetFeedCrop(code == 202307 ? 30 : 0);
      }
      list.RefreshSets();
    });
    plan.GetModelPeriods().SetOnFill([](TPeriodList& AList) {
      auto& list = static_cast<TModelPeriodList&>(AList);
      list.Clear();
      for (int code : {202307, 202308}) {
        TModelPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(code, 1));
        period.SetEndDate(SubMonthEndDay(code, 3));
        // The total is for the whole month: 40 kg x 200 ha x 31 days = 248 000 kg. August gets no
        // growth.
        if (code == 202307) period.GetData().GetPasture().GetGrowth().SetTotal(pgrAdj2, 40.0f * 200 * 31);
      }
      list.RefreshSets();
    });
    plan.GetStockPeriods().SetOnFill([](TPeriodList& AList) {
      auto& list = static_cast<TStockPeriodList&>(AList);
      list.Clear();
      for (int code : {202307, 202308}) {
        TStockPeriod& period = list.Add();
        period.SetStartDate(SubMonthStartDay(code, 1));
        period.SetEndDate(SubMonthEndDay(code, 3));
        const float days = static_cast<float>(period.GetDays());
        TStockSubData& onFarm = period.GetData().GetOnFarm();
        // The three classes add up to 3 000 + 2 000 + 1 000 = 6 000 kg DM a day. Multiplying by
        // the period's days keeps that rate the same in both months.
        onFarm.GetDMSheep().SetTotal(spvDM, 3000 * days);
        onFarm.GetDMBeef().SetTotal(spvDM, 2000 * days);
        onFarm.GetDMDeer().SetTotal(spvDM, 1000 * days);
      }
      list.RefreshSets();
    });
    plan.TouchAll();
  }
  TFarmData& Set() const { return First.Farm.Env.Set(); }
  // Owns the set that both farms belong to, so the second farm lives as long as this member.
  TAnalysisFarm First;
};

}  // namespace

TEST(CombinedAnnualReportFrame, TwoFarmsAsOne) {
  TCombinedFarms farms;
  auto page = std::make_unique<TFrameCombinedAnnualReport>();
  EXPECT_EQ(page->Title().GetPageName(), "Annual Report");
  EXPECT_EQ(page->Title().UID, 217);
  page->SetSelObject(&farms.Set());
  TQuorReport& grid = *page->QuorReport;
  EXPECT_EQ(grid.GroupCount(), 2);
  EXPECT_EQ(grid.Paging(), rpTab);
  EXPECT_EQ(grid.GetGroups(cgPGR).Caption(), "PGR");
  EXPECT_EQ(grid.GetGroups(cgDemandMth).Caption(), "Demand(Mth)");
  EXPECT_EQ(grid.GetGroups(cgPGR).Data().RowCount(), 2);
  // The farm area comes from the blocks of the two farms, 120 + 80, and not from the land periods
  // filled by hand.
  EXPECT_FLOAT_EQ(page->Source().FarmArea, 200);

  // Asks for the text of one cell directly, without painting the grid. It reads the source through
  // the page, so it must not be called after the page is freed.
  const auto text = [&](TAnnualBand ABand, int AGroup, int ACol, int ARow) {
    TReportCell cell(nullptr);
    cell.SetGroup(AGroup);
    cell.SetCol(ACol);
    cell.SetRow(ARow);
    CombinedAnnualCell(ABand, cell, page->Source());
    return cell.Text();
  };
  // Both groups end in the same figures. Demand is 6 000 kg a day over 150, 180 and 200 ha. Growth
  // starts at 40.0, and 40 x 150 / 180 = 33.3 and 40 x 150 / 200 = 30.0 follow.
  for (int group : {cgPGR, cgDemandMth}) {
    SCOPED_TRACE(group);
    EXPECT_EQ(text(abData, group, 0, 0), "Jul 23");
    EXPECT_EQ(text(abData, group, 1, 0), "40.0");
    EXPECT_EQ(text(abData, group, 2, 0), "33.3");
    EXPECT_EQ(text(abData, group, 3, 0), "30.0");
  }
  EXPECT_EQ(text(abData, cgDemandMth, 1, 1), "") << "no pasture in August";
  EXPECT_EQ(text(abData, cgPGR, 1, 1), "0.0") << "the model's growth per farm ha as it stands";
  EXPECT_EQ(text(abHeader, cgPGR, 0, 0), "(excl. N)");
  EXPECT_EQ(text(abHeader, cgDemandMth, 0, 0), "");
  EXPECT_EQ(text(abHeader, cgPGR, 3, 1), "Whole");
  EXPECT_EQ(text(abTotal, cgPGR, 0, 1), "Total/ha");

  // The tab is remembered apart from the annual report's.
  grid.SetSelGroup(cgDemandMth);
  // The page goes before the next one is made, so the tab can only come from what was remembered
  // outside it.
  page.reset();
  TFrameCombinedAnnualReport next;
  // Checked without a selection: the remembered tab is already taken up when the page is
  // constructed.
  EXPECT_EQ(next.QuorReport->SelGroup(), cgDemandMth);
  // Goes back to the first tab, because the remembered one outlasts this test and would greet the
  // next combined report made in the same run.
  next.QuorReport->SetSelGroup(cgPGR);
}
