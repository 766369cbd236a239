// A mob's feed demand: the two tables' columns by sex, species and name, their month, ten-day and total values, the
// plot's scale, layers, legend and name-change line, the Percent view and the view remembered from page to page, for
// mobs of a real plan run for real.
#include "reports/stock/frames/frame_demand.h"

#include <gtest/gtest.h>

#include <functional>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "common/series/daily_single.h"
#include "common/period_pos.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/core/farm_data.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/sex_object.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/report_scene.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/enterprise_plan.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"
#include "support/qt/widget_grab.h"

namespace {

// A level of the demand plot in a period, at its start or finish, in kg StdDM a head a day.
using TDemandLevel = std::function<float(TMobPeriod&, TPeriodPos)>;
TDemandLevel Layer(TEnergyFactor AFactor) {
  return [AFactor](TMobPeriod& APeriod, TPeriodPos AWhen) { return APeriod.GetDailyDMPerHead(AFactor, AWhen, false); };
}
TDemandLevel Axis() {
  return [](TMobPeriod&, TPeriodPos) { return 0.0f; };
}
TDemandLevel Potential() {
  return [](TMobPeriod& APeriod, TPeriodPos AWhen) { return APeriod.GetPotDailyDMForLWGPerHead(AWhen); };
}
struct TDemandBand {
  const char* name;
  TDemandLevel lower, upper;
  QColor colour;
};

// Each band is found in its colour at the middle of the first period with animals where it is at least 0.15 kg thick
// (the bands are drawn straight from a period's start to its finish).
void ExpectBands(TFrameDemand& AFrame, const QImage& APlot, TMobPeriodSet& AShown,
                 std::initializer_list<TDemandBand> ABands) {
  const TPlotAxis& left = AFrame.Plot().AxisLeft();
  const TPlotAxis& bottom = AFrame.Plot().AxisBottom();
  const QPoint grid = AFrame.QuorReport->mapTo(&AFrame, QPoint(0, 0));
  for (const TDemandBand& c : ABands) {
    SCOPED_TRACE(c.name);
    float x = 0;
    bool probed = false;
    for (int i = 0; i < AShown.GetCount() && !probed; ++i) {
      TMobPeriod& period = *AShown.GetPeriod(i);
      const float days = static_cast<float>(period.GetDays());
      const float low = (c.lower(period, ppStart) + c.lower(period, ppFinish)) / 2;
      const float high = (c.upper(period, ppStart) + c.upper(period, ppFinish)) / 2;
      if (period.GetAny() && days >= 4 && high - low >= 0.15f) {
        const int px = grid.x() + bottom.Position(x + days / 2);
        const int py = grid.y() + left.Position((low + high) / 2);
        int found = 0;
        for (int dy = -2; dy <= 2; ++dy)
          if (PixelAt(APlot, px, py + dy) == c.colour) ++found;
        EXPECT_GE(found, 3) << "period from day " << x;
        probed = true;
      }
      x += days;
    }
    EXPECT_TRUE(probed);
  }
}

// An open farm run and shown July 2022 - June 2023: sheep "Ewes" (100 head of 60 kg) and beef "Steers" (40 head of
// 300 kg, male).
class FrameDemandTest : public ::testing::Test {
protected:
  FrameDemandTest()
      : FEwes(S.AddMob(S.AddEnterprise(spSheep, "Sheep"), "Ewes")),
        FSteers(S.AddMob(S.AddEnterprise(spBeef, "Beef"), "Steers")) {
    Open(FEwes, 100, 60);
    Open(FSteers, 40, 300);
    FSteers.GetMobClass().GetSex().SetSex(sxSteer);
    TFrameDemand::SetLastView(0);
  }
  ~FrameDemandTest() override { TFrameDemand::SetLastView(0); }

  static void Open(TMob& AMob, int32_t ANumber, float ALiveWt) {
    TAcquireAge& adults = AMob.GetEvents().GetInitialEvent().GetAdult();
    adults.SetNumber(ANumber);
    adults.SetLiveWt(ALiveWt);
    adults.SetLiveCV(0.1f);
    AMob.SetMixedAge(false);
    AMob.SetStartAge(30);
  }
  static void SellAll(TMob& AMob, double ADate, int32_t ANumber) {
    auto& sale = static_cast<TSale&>(*AMob.GetEvents().AddEvent(&TSale::ClassInfo()));
    sale.SetEventDate(ADate);
    sale.SetRuleType(rtRandom);
    sale.GetSell().SetVerb(svNumber);
    sale.GetSell().SetNumber(ANumber);
    AMob.GetEvents().RefreshSets();
  }
  static TDemandCells Cells(TMob& AMob, bool APercent, bool ATenDaily = false) {
    TDemandCells cells(APercent);
    cells.Update(&AMob, AMob.GetCal(), ATenDaily, -1);
    return cells;
  }
  static std::string Text(const TDemandCells& ACells, TBandType ABand, int ACol, int ARow) {
    return AskTableCell(ACells, ABand, ACol, ARow)->Text();
  }
  static double Width(const TDemandCells& ACells, int ACol) {
    return AskTableCell(ACells, btData, ACol, 0)->ColWidth();
  }
  // A number as a cell of the tables shows it with ADecimals, zero blank.
  static std::string Number(double AValue, int ADecimals) {
    TReportCell cell(nullptr);
    cell.SetBlankZero(true);
    cell.SetDecimals(ADecimals);
    cell.SetAsFloat(AValue);
    return cell.Text();
  }
  TMobPeriodList& Periods(TMob& AMob) { return *AMob.GetMobPeriods().GetByUnit(-1); }

  TEnterprisePlan S{202207, 12, true};
  TReportScene FScene;
  TMob& FEwes;
  TMob& FSteers;
};

TEST_F(FrameDemandTest, TheColumnsFollowTheSexSpeciesAndName) {
  for (bool percent : {false, true}) {
    SCOPED_TRACE(percent ? "Percent" : "Table");
    const TDemandCells ewes = Cells(FEwes, percent);
    EXPECT_EQ(Text(ewes, btColHeader, 2, 0), percent ? "Demand as % of Live Wt" : "Feed Demand kg StdDM/hd/d");
    EXPECT_EQ(AskTableCell(ewes, btColHeader, 2, 0)->ColSpan(), 7);
    const struct {
      int col, row;
      const char* want;
    } kHeader[] = {{0, 0, ""},          {1, 0, "Date"},     {2, 1, "Potential"}, {3, 1, "Maintenance"},
                   {4, 1, "Growth"},    {5, 1, "Pregnancy"}, {6, 1, "Lactation"}, {7, 1, "Lambs"},
                   {8, 1, "Total"}};
    for (const auto& c : kHeader) {
      SCOPED_TRACE(c.want);
      EXPECT_EQ(Text(ewes, btColHeader, c.col, c.row), c.want);
    }
    EXPECT_EQ(AskTableCell(ewes, btColHeader, 1, 0)->RowSpan(), 2);
    // The name does not change: no name column, the labels in column 1.
    EXPECT_DOUBLE_EQ(Width(ewes, 0), 0);
    EXPECT_EQ(Text(ewes, btTotal, 0, 0), "");
    EXPECT_EQ(Text(ewes, btTotal, 1, 0), "Total /hd");
    // Female ewes show pregnancy and lactation; male steers do not; the young's column never shows.
    const TDemandCells steers = Cells(FSteers, percent);
    const struct {
      int col;
      double ewes, steers;
    } kWidths[] = {{1, 1, 1}, {4, 1, 1}, {5, 1, 0}, {6, 1, 0}, {7, 0, 0}, {8, 1, 1}};
    for (const auto& c : kWidths) {
      SCOPED_TRACE(c.col);
      EXPECT_DOUBLE_EQ(Width(ewes, c.col), c.ewes);
      EXPECT_DOUBLE_EQ(Width(steers, c.col), c.steers);
      EXPECT_DOUBLE_EQ(AskTableCell(steers, btColHeader, c.col, 1)->ColWidth(), c.steers);
    }
    EXPECT_EQ(Text(steers, btColHeader, 7, 1), "Calves");
    EXPECT_EQ(Text(steers, btData, 7, 0), "");
  }
  const struct {
    TSpecies species;
    const char* young;
    float plotMax;
  } kSpecies[] = {{spSheep, "Lambs", 4}, {spBeef, "Calves", 20}, {spDeer, "Fawns", 7}, {spDairy, "Calves", 30}};
  for (const auto& c : kSpecies) {
    SCOPED_TRACE(c.young);
    EXPECT_STREQ(DemandYoungCaption(c.species), c.young);
    EXPECT_FLOAT_EQ(DemandPlotMax(c.species), c.plotMax);
  }
}

// The percentages and totals: 1.2 kg a head a day at an end weight of 60 kg is 2.0 %; an average of 1.25 over 365 days
// is 456 kg a head, or 760.4 % of 60 kg, and nothing as a percentage of no weight.
TEST_F(FrameDemandTest, PercentagesAndTotalsUseTheEndLiveWeight) {
  const struct {
    const char* name;
    float value;
    int days;
    bool percent;
    float endLwt;
    int decimals;
    const char* want;
  } kCases[] = {{"month, Table", 1.2f, 0, false, 60, 2, "1.20"},  {"month, Percent", 1.2f, 0, true, 60, 1, "2.0"},
                {"total, Table", 1.25f, 365, false, 60, 0, "456"}, {"total, Percent", 1.25f, 365, true, 60, 1, "760.4"},
                {"total, no weight", 1.25f, 365, true, 0, 1, ""},   {"total, Table, no weight", 1.25f, 365, false, 0, 0, "456"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const float value = c.days == 0 ? (c.percent ? DemandPercentOfLiveWt(c.value, c.endLwt) : c.value)
                                    : DemandTotal(c.value, c.days, c.percent, c.endLwt);
    EXPECT_EQ(Number(value, c.decimals), c.want);
  }
  EXPECT_FLOAT_EQ(DemandPercentOfLiveWt(1.2f, -3), 0);
}

TEST_F(FrameDemandTest, TheRowsShowTheMonthsSetsAndTheDisplayTotal) {
  const TDemandCells table = Cells(FEwes, false);
  const TDemandCells percent = Cells(FEwes, true);
  EXPECT_EQ(table.MaxRow(), 11);
  TMobPeriodSet& july = *Periods(FEwes).GetMonthByCode(202207, 0);
  ASSERT_TRUE(july.Any());
  ASSERT_GT(july.EndLiveWt(), 0);
  EXPECT_EQ(Text(table, btData, 1, 0), "Jul 22");
  EXPECT_EQ(Text(table, btData, 1, 11), "Jun 23");
  const struct {
    int col;
    float value;
  } kJuly[] = {{2, july.AvgPotDailyDMForLWGPerHead()}, {3, july.GetAvgDailyDMPerHead(efMain)},
               {4, july.GetAvgDailyDMPerHead(efGain)}, {5, july.GetAvgDailyDMPerHead(efPreg)},
               {6, july.GetAvgDailyDMPerHead(efLact)}, {8, july.GetAvgDailyDMPerHead(efTotal)}};
  for (const auto& c : kJuly) {
    SCOPED_TRACE(c.col);
    EXPECT_EQ(Text(table, btData, c.col, 0), Number(c.value, 2));
    EXPECT_EQ(Text(percent, btData, c.col, 0), Number(c.value * 100 / july.EndLiveWt(), 1));
  }
  EXPECT_NE(Text(table, btData, 3, 0), "");

  TMobPeriodSet& display = Periods(FEwes).GetDisplay();
  ASSERT_EQ(display.GetDays(), 365);
  const float total = display.GetAvgDailyDMPerHead(efTotal);
  EXPECT_EQ(Text(table, btTotal, 8, 0), Number(total * 365, 0));
  EXPECT_EQ(Text(percent, btTotal, 8, 0), Number(total * 100 * 365 / display.EndLiveWt(), 1));
  EXPECT_EQ(Text(table, btTotal, 7, 0), "");
}

// Sold out at the end of September: the months after are blank in both tables; "Total /hd" of "Percent" is blank for
// want of an end weight while that of "Table" still shows.
TEST_F(FrameDemandTest, MonthsWithoutAnimalsAndNoEndWeightAreBlank) {
  SellAll(FSteers, EncodeDate(2022, 9, 30), 40);
  const TDemandCells table = Cells(FSteers, false);
  const TDemandCells percent = Cells(FSteers, true);
  EXPECT_NE(Text(table, btData, 3, 2), "");
  for (int col = 2; col <= 8; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(Text(table, btData, col, 3), "");
    EXPECT_EQ(Text(percent, btData, col, 3), "");
    EXPECT_EQ(Text(percent, btTotal, col, 0), "");
  }
  EXPECT_LE(Periods(FSteers).GetDisplay().EndLiveWt(), 0);
  EXPECT_NE(Text(table, btTotal, 8, 0), "");
  EXPECT_NE(Text(table, btTotal, 3, 0), "");
}

TEST_F(FrameDemandTest, TenDayRowsAreThreeAMonthUnderOneCaption) {
  const TDemandCells table = Cells(FEwes, false, true);
  EXPECT_EQ(table.MaxRow(), 35);
  const auto caption = AskTableCell(table, btData, 1, 0);
  EXPECT_EQ(caption->Text(), "Jul 22");
  EXPECT_EQ(caption->RowSpan(), 3);
  EXPECT_EQ(Text(table, btData, 1, 1), "");
  EXPECT_EQ(Text(table, btData, 1, 3), "Aug 22");
  const struct {
    int row, code, sub;
  } kRows[] = {{0, 202207, 1}, {1, 202207, 2}, {2, 202207, 3}, {35, 202306, 3}};
  for (const auto& c : kRows) {
    SCOPED_TRACE(c.row);
    TMobPeriodSet& set = *Periods(FEwes).GetMonthByCode(c.code, c.sub);
    EXPECT_EQ(Text(table, btData, 3, c.row), Number(set.GetAvgDailyDMPerHead(efMain), 2));
  }
  // The month's caption and name cells are not shaded; the values of odd rows are.
  EXPECT_EQ(AskTableCell(table, btData, 1, 1)->Color(), AskTableCell(table, btData, 1, 0)->Color());
  EXPECT_NE(AskTableCell(table, btData, 3, 1)->Color(), AskTableCell(table, btData, 3, 0)->Color());
}

// Renamed in September, the third display month: a name column of width 0.5 with each name over its months.
TEST_F(FrameDemandTest, ANameChangeAddsTheNameColumn) {
  FEwes.GetNames().SetByCode(202209, "Old Ewes");
  for (bool tenDaily : {false, true}) {
    SCOPED_TRACE(tenDaily ? "ten-day rows" : "monthly rows");
    const int perMonth = tenDaily ? 3 : 1;
    const TDemandCells table = Cells(FEwes, false, tenDaily);
    EXPECT_TRUE(table.NameColumnShown());
    EXPECT_DOUBLE_EQ(Width(table, 0), 0.5);
    const auto first = AskTableCell(table, btData, 0, 0);
    EXPECT_EQ(first->Text(), "Ewes");
    EXPECT_EQ(first->RowSpan(), 2 * perMonth);
    EXPECT_TRUE(first->RotateText());
    EXPECT_EQ(Text(table, btData, 0, 1), "");
    const auto second = AskTableCell(table, btData, 0, 2 * perMonth);
    EXPECT_EQ(second->Text(), "Old Ewes");
    EXPECT_EQ(second->RowSpan(), 10 * perMonth);
    const auto date = AskTableCell(table, btColHeader, 0, 0);
    EXPECT_EQ(date->Text(), "Date");
    EXPECT_EQ(date->ColSpan(), 2);
    const auto total = AskTableCell(table, btTotal, 0, 0);
    EXPECT_EQ(total->Text(), "Total /hd");
    EXPECT_EQ(total->ColSpan(), 2);
  }
}

TEST_F(FrameDemandTest, ThePageHasItsTitleOutputsAndViews) {
  auto frame = std::make_unique<TFrameDemand>();
  EXPECT_EQ(frame->Title().GetPageName(), "Demand Per Head");
  EXPECT_EQ(frame->Title().GetHelpPage(), "demand");
  EXPECT_EQ(frame->Title().UID, 255);
  EXPECT_TRUE(frame->FUnitAware);
  EXPECT_EQ(std::string(frame->GetFrameClass().Name), "TFrameDemand");
  const TQuorReport& grid = *frame->QuorReport;
  ASSERT_EQ(grid.GroupCount(), 3);
  EXPECT_EQ(grid.GetGroups(0).Caption(), "Plot");
  EXPECT_EQ(grid.GetGroups(1).Caption(), "Table");
  EXPECT_EQ(grid.GetGroups(2).Caption(), "Percent");
  frame->SetSelObject(&FEwes);
  EXPECT_EQ(grid.GetGroups(1).Data().RowCount(), 12);
  EXPECT_EQ(grid.GetGroups(2).Data().ColCount(), 9);
  for (QAction* output : {frame->actPrintPreview, frame->actExportCSV, frame->actCopyImage, frame->actCopyText}) {
    EXPECT_TRUE(output->isEnabled());
  }
  EXPECT_TRUE(frame->Title().GetIncludeObject());
  frame->SetMiniature(true);
  frame->Refresh();
  EXPECT_FALSE(frame->Title().GetIncludeObject());

  // Without the diagnostic feature "% of Lwt" is hidden and a remembered percent view opens on the plot.
  frame.reset();
  TFrameDemand::SetLastView(2);
  TFrameDemand hidden;
  hidden.SetSelObject(&FEwes);
  EXPECT_TRUE(hidden.btnPercent->isHidden());
  EXPECT_EQ(hidden.QuorReport->SelGroup(), 0);
  EXPECT_TRUE(hidden.btnPlot->GetDown());

  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  TFrameDemand::SetLastView(2);
  {
    TFrameDemand shown;
    shown.SetSelObject(&FEwes);
    EXPECT_FALSE(shown.btnPercent->isHidden());
    EXPECT_EQ(shown.QuorReport->SelGroup(), 2);
    EXPECT_TRUE(shown.btnPercent->GetDown());
    EXPECT_FALSE(shown.btnPlot->GetDown());
    shown.btnTable->SetDown(true);
    shown.SubButtonClick();
    EXPECT_EQ(shown.QuorReport->SelGroup(), 1);
  }
  // A second page opens on the view the first showed.
  TFrameDemand next;
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  EXPECT_EQ(TFrameDemand::LastView(), 1);
}

// Not a mob: empty groups, nothing drawn from the model.
TEST_F(FrameDemandTest, AnObjectThatIsNotAMobShowsEmptyGroups) {
  TFrameDemand frame;
  frame.SetSelObject(S.Farm);
  EXPECT_EQ(frame.QuorReport->GetGroups(1).Data().RowCount(), 0);
  GrabWidget(frame, 600, 400, "demand_not_a_mob");
}

TEST_F(FrameDemandTest, ThePlotStacksTheLayersUnderThePotential) {
  TFrameDemand frame;
  frame.SetSelObject(&FEwes);
  const QImage plot = GrabWidget(frame, 900, 500, "demand_plot");
  const TPlotAxis& left = frame.Plot().AxisLeft();
  const TPlotAxis& bottom = frame.Plot().AxisBottom();
  EXPECT_FLOAT_EQ(left.GetMaxValue(), 4);
  EXPECT_EQ(left.GetCaption1(), "kg StdDM/hd/d");
  const QPoint grid = frame.QuorReport->mapTo(&frame, QPoint(0, 0));

  // Maintenance from the axis, silver between the total and the potential, white above the potential.
  TMobPeriod& first = *Periods(FEwes).GetDisplay().GetPeriod(0);
  const float main = first.GetDailyDMPerHead(efDispMain, ppStart, false);
  const float total = first.GetDailyDMPerHead(efTotal, ppStart, false);
  const float potential = first.GetPotDailyDMForLWGPerHead(ppStart);
  ASSERT_GT(main, 0.2f);
  ASSERT_GT(potential, total + 0.2f);
  ASSERT_LT(potential, 3.8f);
  const int x = grid.x() + bottom.Position(2);
  EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position(main / 2)), QColor(248, 188, 152));
  EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position((total + potential) / 2)), QColor(192, 192, 192));
  EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position((potential + 4) / 2)), QColor(255, 255, 255));
  // Every legend swatch is drawn: maintenance, growth, pregnancy and the potential.
  const auto count = [&](const QColor& AColour) {
    int n = 0;
    for (int py = 0; py < plot.height(); ++py)
      for (int px = 0; px < plot.width(); ++px)
        if (plot.pixelColor(px, py) == AColour) ++n;
    return n;
  };
  for (const QColor& colour : {QColor(248, 188, 152), QColor(166, 202, 240), QColor(236, 151, 151)}) {
    SCOPED_TRACE(colour.name().toStdString());
    EXPECT_GT(count(colour), 20);
  }

  // Renamed from September: a dashed black line at 1 September.
  const int line = grid.x() + bottom.Position(62);
  const auto darkOnTheLine = [&](const QImage& AImage) {
    int dark = 0;
    for (int y = grid.y() + left.Position(left.GetMaxValue()) + 2; y < grid.y() + left.Position(left.GetMinValue());
         ++y)
      if (PixelAt(AImage, line, y).lightness() < 60) ++dark;
    return dark;
  };
  EXPECT_LT(darkOnTheLine(plot), 10);
  FEwes.GetNames().SetByCode(202209, "Old Ewes");
  frame.Refresh();
  const QImage renamed = GrabWidget(frame, 900, 500, "demand_plot_renamed");
  EXPECT_GT(darkOnTheLine(renamed), 50);
}

TEST_F(FrameDemandTest, ThePlotScaleFollowsTheSpecies) {
  TFrameDemand frame;
  frame.SetSelObject(&FSteers);
  GrabWidget(frame, 900, 500, "demand_plot_beef");
  EXPECT_FLOAT_EQ(frame.Plot().AxisLeft().GetMaxValue(), 20);
  frame.QuorReport->SetSelGroup(1);
  GrabWidget(frame, 900, 500, "demand_table_beef");
}

TEST_F(FrameDemandTest, TheGrowingPregnantEwesShowTheirBandsAndTablesRender) {
  TReproPlan::AddMating(FEwes, EncodeDate(2022, 8, 28), 100, 60, 150);
  for (int code : {202209, 202210, 202211, 202212}) FEwes.GetBWG().SetDailyByMonth(code, 0, 0.15f);
  FEwes.GetNames().SetByCode(202209, "Old Ewes");
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  TFrameDemand frame;
  frame.SetSelObject(&FEwes);
  frame.QuorReport->SetSelGroup(0);
  const QImage plot = GrabWidget(frame, 900, 500, "demand_plot_pregnant");

  // Maintenance from the axis, growth above it (the ewes gain 150 g a day from September to December), the potential
  // above the total.
  ExpectBands(frame, plot, Periods(FEwes).GetDisplay(),
              {{"maintenance", Axis(), Layer(efDispMain), QColor(248, 188, 152)},
               {"growth", Layer(efDispMain), Layer(efBody), QColor(166, 202, 240)},
               {"potential", Layer(efTotal), Potential(), QColor(192, 192, 192)}});
  frame.QuorReport->SetSelGroup(1);
  GrabWidget(frame, 900, 500, "demand_table");
  frame.QuorReport->SetSelGroup(2);
  frame.FTenDaily = true;
  frame.Refresh();
  EXPECT_EQ(frame.QuorReport->GetGroups(2).Data().RowCount(), 36);
  GrabWidget(frame, 900, 900, "demand_percent_ten_day");
}

// A real sheep farm with the settings' alternative energy model: 100 ewes of 60 kg mated on 28 August 2022 lamb in
// January and suckle into April, so every band shows: pregnancy before lambing, lactation and the lambs' share after.
TEST(FrameDemandBandsTest, MatedEwesShowPregnancyLactationAndTheirLambs) {
  TFakeClock clock{EncodeDate(2022, 7, 1) + 0.5};
  TFarmSetEnv env;
  TReportScene scene;
  GetPersist().SetAsBool("AusModel", true);
  TFarm& farm = AddOpenFarm(env.Set(), "Sheep Farm", 202207, 12);
  TMob& ewes = *AddFarmEnterprise(farm, spSheep, "Sheep").GetMobs().AddSpeciesItem(spSheep);
  ewes.GetNames().SetByCode(202207, "Ewes");
  ewes.GetMobClass().GetSex().SetSex(sxEwe);
  ewes.SetMixedAge(false);
  ewes.SetStartAge(30);
  TAcquireAge& adults = ewes.GetEvents().GetInitialEvent().GetAdult();
  adults.SetNumber(100);
  adults.SetLiveWt(60);
  adults.SetLiveCV(0.1f);
  TMating& mating = *ewes.GetMatings()->AddMating();
  mating.SetMateDate(EncodeDate(2022, 8, 28));
  mating.GetNumbers().GetMate().SetUserCount(100);
  mating.GetNumbers().CalculateMatedCounts();
  mating.GetNumbers().GetMateWt().SetUserWeight(60);

  TFrameDemand frame;
  frame.SetSelObject(&ewes);
  const QImage plot = GrabWidget(frame, 900, 500, "demand_plot_mated");
  ExpectBands(frame, plot, ewes.GetMobPeriods().GetByUnit(-1)->GetDisplay(),
              {{"maintenance", Axis(), Layer(efDispMain), QColor(248, 188, 152)},
               {"pregnancy", Layer(efBody), Layer(efBodyPreg), QColor(236, 151, 151)},
               {"lactation", Layer(efBodyPreg), Layer(efBodyPregLact), QColor(255, 255, 255)},
               {"the lambs' share", Layer(efBodyPregLact), Layer(efTotal), QColor(84, 176, 79)},
               {"potential", Layer(efTotal), Potential(), QColor(192, 192, 192)}});
  frame.QuorReport->SetSelGroup(1);
  GrabWidget(frame, 900, 500, "demand_table_mated");
}

}  // namespace
