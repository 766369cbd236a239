// A mob's profile: the table's columns by farm and species, the ages, a month without animals, the "Final" and
// "Average" rows, the plot's series, legend and name changes, and the page drawn and remembered, for mobs of a real
// plan run for real.
#include "reports/stock/frames/frame_mob_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/day_number.h"
#include "common/period_pos.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_frame.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "reports/stock/events/report_cells.h"
#include "reports/stock/profile/profile_cells.h"
#include "reports/stock/profile/profile_plot.h"
#include "reports/stock/report_scene.h"
#include "reports/stock/repro/repro_plan.h"
#include "support/enterprise_plan.h"
#include "support/qt/widget_grab.h"
#include "support/test_mating.h"

namespace {

// An open farm run and shown July 2022 - June 2023: sheep "Ewes" (100 head of 60 kg with 3 kg of wool, 30 months
// old) and beef "Steers" (40 head of 300 kg, 18 months old).
class MobProfileTest : public ::testing::Test {
protected:
  MobProfileTest()
      : FEwes(S.AddMob(S.AddEnterprise(spSheep, "Sheep"), "Ewes")),
        FSteers(S.AddMob(S.AddEnterprise(spBeef, "Beef"), "Steers")) {
    Open(FEwes, 100, 60, 3);
    Open(FSteers, 40, 300, 0);
    for (TMob* mob : {&FEwes, &FSteers}) mob->SetMixedAge(false);
    FEwes.SetStartAge(30);
    FSteers.SetStartAge(18);
  }

  static void Open(TMob& AMob, int32_t ANumber, float ALiveWt, float AWool) {
    TAcquireAge& adults = AMob.GetEvents().GetInitialEvent().GetAdult();
    adults.SetNumber(ANumber);
    adults.SetLiveWt(ALiveWt);
    adults.SetLiveCV(0.1f);
    adults.SetWoolWt(AWool);
  }
  // Every head sold on the day.
  static void SellAll(TMob& AMob, double ADate, int32_t ANumber) {
    auto& sale = static_cast<TSale&>(*AMob.GetEvents().AddEvent(&TSale::ClassInfo()));
    sale.SetEventDate(ADate);
    sale.SetRuleType(rtRandom);
    sale.GetSell().SetVerb(svNumber);
    sale.GetSell().SetNumber(ANumber);
    AMob.GetEvents().RefreshSets();
  }
  TMobProfileCells Cells(TMob& AMob, bool AUK = false) const {
    TMobProfileCells cells;
    cells.Update(&AMob, AMob.GetCal(), AUK, AUK ? "£" : "$", -1);
    return cells;
  }
  static std::string Text(const TMobProfileCells& ACells, TBandType ABand, int ACol, int ARow) {
    return AskTableCell(ACells, ABand, ACol, ARow)->Text();
  }
  // A number as a cell of the table shows it with ADecimals, zero blank.
  static std::string Number(double AValue, int ADecimals) {
    TReportCell cell(nullptr);
    cell.SetBlankZero(true);
    cell.SetDecimals(ADecimals);
    cell.SetAsFloat(AValue);
    return cell.Text();
  }
  static double Width(const TMobProfileCells& ACells, int ACol) {
    return AskTableCell(ACells, btData, ACol, 0)->ColWidth();
  }

  TEnterprisePlan S{202207, 12, true};
  TReportScene FScene;
  TMob& FEwes;
  TMob& FSteers;
};

TEST_F(MobProfileTest, TheTableHeaderFollowsTheFarmAndTheSpecies) {
  const TMobProfileCells ewes = Cells(FEwes);
  EXPECT_EQ(ewes.MaxCol(), 18);
  EXPECT_EQ(ewes.MonthCount(), 12);
  const struct {
    int col, row;
    const char* want;
  } kHeader[] = {{0, 0, ""},           {1, 0, "Date"},   {2, 0, "Number"},          {3, 0, "Live Weight kg"}, {3, 1, "Body"},
                 {4, 1, "Conceptus"},  {5, 1, "Fleece"},          {6, 1, "Total"},          {7, 0, "Age"},
                 {7, 1, "(m)"},        {8, 0, "Stock Class"},     {8, 1, "New"},            {9, 1, "Classic"},
                 {10, 0, "Kestrane Class"}, {12, 0, "Price"},     {12, 1, "Class"},         {13, 0, "Capital Value $"},
                 {14, 1, "/Head"},     {15, 0, "Shed"},           {16, 0, ""},              {17, 1, ""},
                 {18, 0, "CapVal"},    {18, 1, "Change"}};
  for (const auto& c : kHeader) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(Text(ewes, btColHeader, c.col, c.row), c.want);
  }
  // Never shown: the class code and name; narrow: age and price class; the name column only when the name changes.
  const struct {
    int col;
    double width;
  } kWidths[] = {{0, 0}, {1, 1}, {5, 1}, {7, 0.5}, {10, 0}, {11, 0}, {12, 0.5}, {13, 1}};
  for (const auto& c : kWidths) {
    SCOPED_TRACE(c.col);
    EXPECT_DOUBLE_EQ(Width(ewes, c.col), c.width);
  }
  // A United Kingdom farm ends at "Shed", in pounds.
  const TMobProfileCells uk = Cells(FEwes, true);
  EXPECT_EQ(uk.MaxCol(), 15);
  EXPECT_EQ(Text(uk, btColHeader, 13, 0), "Capital Value £");
  // Beef: no fleece column; no conceptus without a pregnancy.
  const TMobProfileCells steers = Cells(FSteers);
  EXPECT_DOUBLE_EQ(Width(steers, 5), 0);
  EXPECT_DOUBLE_EQ(Width(steers, 4), 0);
}

TEST_F(MobProfileTest, TheRowsShowTheMonthsStartAndTheFinalAndAverage) {
  const TMobProfileCells cells = Cells(FEwes);
  TMobPeriodList& periods = *FEwes.GetMobPeriods().GetByUnit(-1);
  const TMobPeriodSet& july = *periods.GetMonthByCode(202207, 0);
  EXPECT_EQ(Text(cells, btData, 1, 0), "1 Jul 22");
  EXPECT_EQ(Text(cells, btData, 2, 0), "100");
  EXPECT_EQ(Text(cells, btData, 6, 0), Number(july.InitialLiveWt(), 1));
  EXPECT_EQ(Text(cells, btData, 7, 0), "30");
  EXPECT_EQ(Text(cells, btData, 7, 11), "41");
  EXPECT_EQ(Text(cells, btTotal, 1, 0), "Final");
  EXPECT_EQ(Text(cells, btTotal, 1, 1), "Average");
  EXPECT_EQ(Text(cells, btTotal, 7, 0), "42");
  const TMobPeriodSet& june = *periods.GetMonthByCode(202306, 0);
  ASSERT_GE(june.EndNumber(), 1);
  EXPECT_EQ(Text(cells, btTotal, 2, 0), std::to_string(june.EndNumber()));
  EXPECT_EQ(Text(cells, btTotal, 2, 1), "100");
  const float value = june.GetCapitalValue(ppFinish);
  EXPECT_EQ(Text(cells, btTotal, 14, 0), Number(value / june.EndNumber(), 2));
}

TEST_F(MobProfileTest, AgesAboveNinetyMonthsAreMixedAge) {
  const struct {
    int startAge;
    int row;
    const char* want;
  } kCases[] = {{91, 0, "MA"}, {90, 0, "90"}, {90, 1, "MA"}, {0, 0, "0"}, {0, 3, "3"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.startAge) + " row " + std::to_string(c.row));
    FSteers.SetStartAge(c.startAge);
    EXPECT_EQ(Text(Cells(FSteers), btData, 7, c.row), c.want);
  }
}

// Sold out at the end of September: from October the weights and values are blank, and the "Final" row has no
// per-head value.
TEST_F(MobProfileTest, AMonthWithoutAnimalsAtItsStartLeavesItsValuesEmpty) {
  SellAll(FSteers, EncodeDate(2022, 9, 30), 40);
  const TMobProfileCells cells = Cells(FSteers);
  EXPECT_NE(Text(cells, btData, 3, 2), "");
  for (int col = 2; col <= 18; ++col) {
    SCOPED_TRACE(col);
    EXPECT_EQ(Text(cells, btData, col, 3), "");
    EXPECT_EQ(Text(cells, btTotal, col, 0), "");
  }
  EXPECT_EQ(Text(cells, btData, 1, 3), "1 Oct 22");
  EXPECT_NE(Text(cells, btTotal, 2, 1), "");
}

TEST_F(MobProfileTest, TheLegendAndTheSeriesFollowTheMob) {
  const struct {
    const char* name;
    bool conceptus, sheep;
    const char* rows[5];
  } kLegends[] = {{"sheep with a conceptus", true, true, {"", "Fleece", "Conceptus", "Body", ""}},
                  {"sheep", false, true, {"", "Fleece", "Body", "", ""}},
                  {"beef with a conceptus", true, false, {"", "", "Conceptus", "Body", ""}},
                  {"beef", false, false, {"", "", "Body", "", ""}}};
  for (const auto& c : kLegends) {
    SCOPED_TRACE(c.name);
    for (int row = 0; row < 5; ++row) {
      const TProfileLegendItem* item = ProfileLegendItem(row, c.conceptus, c.sheep);
      EXPECT_EQ(item ? std::string(item->Caption) : "", c.rows[row]);
    }
  }
  EXPECT_EQ(ProfileLegendItem(3, true, true)->Colour, kProfileBody);

  // One segment a period, end to end over the display range; the steers' sold-out months drop to 0.
  SellAll(FSteers, EncodeDate(2022, 9, 30), 40);
  TMobPeriodSet& display = FSteers.GetMobPeriods().GetByUnit(-1)->GetDisplay();
  const std::vector<TProfileSegment> live = ProfileSeries(display, psLiveWt);
  ASSERT_EQ(static_cast<int>(live.size()), display.GetCount());
  EXPECT_FLOAT_EQ(live.front().X1, 0);
  EXPECT_FLOAT_EQ(live.back().X2, 365);
  EXPECT_GT(live.front().Y1, 0);
  EXPECT_FLOAT_EQ(live.back().Y1, 0);
  EXPECT_FLOAT_EQ(live.back().Y2, 0);
  const std::vector<TProfileSegment> body = ProfileSeries(display, psBodyWt);
  EXPECT_LE(body.front().Y1, live.front().Y1);
}

// Renamed from November: a name column of width 0.5 with each name over its months, and a line at 1 November.
TEST_F(MobProfileTest, ANameChangeAddsTheNameColumnAndALine) {
  EXPECT_TRUE(ProfileNameChanges(FEwes.GetNames(), S.Farm->GetCalendar().GetDisplay()).empty());
  FEwes.GetNames().SetByCode(202211, "Old Ewes");
  const std::vector<float> changes = ProfileNameChanges(FEwes.GetNames(), S.Farm->GetCalendar().GetDisplay());
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FLOAT_EQ(changes[0], 123);  // July to October
  const TMobProfileCells cells = Cells(FEwes);
  EXPECT_TRUE(cells.NameColumnShown());
  EXPECT_DOUBLE_EQ(Width(cells, 0), 0.5);
  const auto first = AskTableCell(cells, btData, 0, 0);
  EXPECT_EQ(first->Text(), "Ewes");
  EXPECT_EQ(first->RowSpan(), 4);
  EXPECT_TRUE(first->RotateText());
  EXPECT_EQ(Text(cells, btData, 0, 2), "");
  const auto second = AskTableCell(cells, btData, 0, 4);
  EXPECT_EQ(second->Text(), "Old Ewes");
  EXPECT_EQ(second->RowSpan(), 8);
  const auto final = AskTableCell(cells, btTotal, 0, 0);
  EXPECT_EQ(final->Text(), "Final");
  EXPECT_EQ(final->ColSpan(), 2);
}

TEST_F(MobProfileTest, ThePageDrawsThePlotAndRemembersItsGroup) {
  auto frame = std::make_unique<TFrameMobProfile>();
  EXPECT_EQ(frame->Title().GetPageName(), "Mob Profile");
  EXPECT_EQ(frame->Title().GetHelpPage(), "mobprofile");
  EXPECT_EQ(frame->Title().UID, 301);
  EXPECT_TRUE(frame->FUnitAware);
  frame->SetSelObject(&FEwes);
  EXPECT_EQ(frame->QuorReport->GetGroups(1).Data().RowCount(), 12);
  EXPECT_EQ(frame->QuorReport->GetGroups(1).Data().ColCount(), 19);
  EXPECT_TRUE(frame->actExportCSV->isEnabled());

  frame->QuorReport->SetSelGroup(0);
  const QImage plot = GrabWidget(*frame, 900, 500, "mob_profile_plot");
  EXPECT_FLOAT_EQ(frame->Plot().AxisLeft().GetMaxValue(), FEwes.GetMatureLwt() * 1.1f);
  // Silver below the body weight, white from there up to the live weight (the fleece) of the first period.
  const TMobPeriod& first = *FEwes.GetMobPeriods().GetByUnit(-1)->GetDisplay().GetPeriod(0);
  ASSERT_GT(first.GetStartLiveWt(), first.GetStartBodyWt() + 2);
  const QPoint grid = frame->QuorReport->mapTo(frame.get(), QPoint(0, 0));
  const TPlotAxis& left = frame->Plot().AxisLeft();
  const TPlotAxis& bottom = frame->Plot().AxisBottom();
  const int x = grid.x() + bottom.Position(2);
  EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position(first.GetStartBodyWt() / 2)), QColor(192, 192, 192));
  EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position(first.GetStartBodyWt() + 1.5f)), QColor(255, 255, 255));
  EXPECT_EQ(PixelAt(plot, grid.x() + bottom.Position(210), grid.y() + left.Position(25)), QColor(192, 192, 192));

  // Renamed from November: a dashed black line at 1 November.
  FEwes.GetNames().SetByCode(202211, "Old Ewes");
  frame->Refresh();
  const QImage renamed = GrabWidget(*frame, 900, 500, "mob_profile_plot_renamed");
  const int line = grid.x() + bottom.Position(123);
  const auto darkOnTheLine = [&](const QImage& AImage) {
    int dark = 0;
    for (int y = grid.y() + left.Position(left.GetMaxValue()); y < grid.y() + left.Position(left.GetMinValue()); ++y)
      if (PixelAt(AImage, line, y).lightness() < 60) ++dark;
    return dark;
  };
  EXPECT_GT(darkOnTheLine(renamed), 50);
  EXPECT_LT(darkOnTheLine(plot), 10);
  frame->QuorReport->SetSelGroup(1);
  GrabWidget(*frame, 1100, 500, "mob_profile_table");
  frame.reset();
  TFrameMobProfile next;
  EXPECT_EQ(next.QuorReport->SelGroup(), 1);
  next.QuorReport->SetSelGroup(0);
}

// Mated at the end of August with a conceptus of 8 kg: red from the body weight up to body and conceptus, in the months
// of the pregnancy only.
TEST_F(MobProfileTest, APregnancyDrawsTheConceptusInRed) {
  static_cast<TTestMating&>(TReproPlan::AddMating(FEwes, EncodeDate(2022, 8, 28), 100, 60, 150)).ConceptusWt = 8;
  auto frame = std::make_unique<TFrameMobProfile>();
  frame->SetSelObject(&FEwes);
  frame->QuorReport->SetSelGroup(0);
  const QImage plot = GrabWidget(*frame, 900, 500, "mob_profile_plot_pregnant");
  const QPoint grid = frame->QuorReport->mapTo(frame.get(), QPoint(0, 0));
  const TPlotAxis& left = frame->Plot().AxisLeft();
  const TPlotAxis& bottom = frame->Plot().AxisBottom();
  const TMobPeriodSet& display = FEwes.GetMobPeriods().GetByUnit(-1)->GetDisplay();
  int pregnant = 0, open = 0;
  double day = 0;
  for (int i = 0; i < display.GetCount(); ++i) {
    const TMobPeriod& period = *display.GetPeriod(i);
    const double mid = day + period.GetDays() / 2.0;
    day += period.GetDays();
    if (period.GetDays() < 4 || !period.GetAny()) continue;
    const float body = std::max(period.GetStartBodyWt(), period.GetEndBodyWt());
    const float preg = std::min(period.GetStartPregBodyWt(), period.GetEndPregBodyWt());
    const int x = grid.x() + bottom.Position(static_cast<float>(mid));
    if (preg > body + 4) {
      ++pregnant;
      EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position((body + preg) / 2)), QColor(255, 0, 0)) << "period " << i;
      EXPECT_EQ(PixelAt(plot, x, grid.y() + left.Position(body / 2)), QColor(192, 192, 192)) << "period " << i;
    } else if (period.GetStartPregBodyWt() == period.GetStartBodyWt() &&
               period.GetEndPregBodyWt() == period.GetEndBodyWt()) {
      ++open;
      EXPECT_NE(PixelAt(plot, x, grid.y() + left.Position(body - 2)), QColor(255, 0, 0)) << "period " << i;
    }
  }
  EXPECT_GT(pregnant, 0);
  EXPECT_GT(open, 0);
}

// Mated at the end of August: the ewes carry a conceptus, and the table shows its column.
TEST_F(MobProfileTest, APregnancyShowsTheConceptusColumn) {
  TReproPlan::AddMating(FEwes, EncodeDate(2022, 8, 28), 100, 60, 150);
  ASSERT_TRUE(FEwes.HasConceptus());
  const TMobProfileCells cells = Cells(FEwes);
  EXPECT_DOUBLE_EQ(Width(cells, 4), 1);
  EXPECT_EQ(Text(cells, btColHeader, 4, 1), "Conceptus");
}

}  // namespace
