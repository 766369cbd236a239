// The year-to-date indicators of a plan whose month results are filled by hand: the season by the clock, the two
// ranges, the ratios, and the page's cells as exported and painted.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/month_code.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "frames/title/frame_title.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/finance/ytd/frame_ytd_test.h"
#include "reports/finance/ytd/ytd_data.h"
#include "reports/stock/report_scene.h"
#include "support/enterprise_plan.h"
#include "support/qt/report_page_lines.h"
#include "support/qt/widget_grab.h"

namespace ytd_test_page_test {

// Replaces the fill of one of the plan's list sets: one period per run month, its figures set by ASet(period).
template <class TList, class TPeriodT, class TSet>
void MonthFill(TPlan& APlan, TSet& AListSet, std::function<void(TPeriodT&)> ASet) {
  // The fill is kept by the list set and runs after this function has returned, so it captures a
  // pointer to the plan and owns ASet. The plan must outlive every read of the list.
  TPlan* plan = &APlan;
  AListSet.SetOnFill([plan, set = std::move(ASet)](TPeriodList& AList) {
    // The cast is unchecked: TList has to be the list type that AListSet really fills.
    auto& list = static_cast<TList&>(AList);
    list.Clear();
    const TMonthRange& run = plan->GetCal()->GetRun();
    int code = run.GetStart1Code();
    // NextMonthCode carries the code over the year end, 202312 to 202401, which adding one would
    // not do.
    for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) {
      TPeriodT& period = list.Add();
      period.SetStartDate(SubMonthStartDay(code, 0));
      period.SetEndDate(SubMonthEndDay(code, 0));
      set(period);
    }
    // Refreshed once, after the last period is in place with its dates and figures.
    list.RefreshSets();
  });
  AListSet.Touch();
}

// A plan run from AStart for ACount months whose every month gives a farm area of 100 ha (80 ha of pasture), a
// margin of 1 000, 10 000 kg DM eaten of 12 000 removed, 300 kg N, net growth 1 500 and adjusted potential growth
// 2 000 kg DM; it has no mobs, so no product.
class TYTDPlan {
public:
  // Farm is built first, since the fills are installed on its plan. Every month gets the same
  // figures, so a sum grows with the number of months while a ratio of two sums stays the same in
  // both ranges.
  TYTDPlan(int AStart, int ACount) : Farm(AStart, ACount, true) {
    TPlan& plan = Farm.Plan;
    MonthFill<TLandPeriodList, TLandPeriod>(plan, *plan.GetLandPeriods(), [](TLandPeriod& APeriod) {
      TAreaData& area = APeriod.GetData().GetArea();
      // The pasture area is the pastoral area less conservation, 100 - 20 = 80 ha. Nitrogen per
      // hectare divides by the full 100: nine months give 2700 / 100 = 27.00 and twelve give
      // 36.00.
      area.SetPastoral(100);
      area.SetConservation(20);
      APeriod.GetData().GetNAmount().SetTotal(300);
    });
    MonthFill<TPlanFinancialPeriodList, TPlanFinancialPeriod>(
        plan, *plan.GetFinancialPeriods(), [](TPlanFinancialPeriod& APeriod) {
          // The same 1000 goes to the sheep and the stock node, yet nine months give a gross
          // margin of 9000, so the margin must not add the two nodes together.
          for (auto node : {TPlanFinancialData::snSheep, TPlanFinancialData::snStock})
            APeriod.GetData().Get(node).GetWorks().SetDollars(1000);
        });
    MonthFill<TStockPeriodList, TStockPeriod>(plan, *plan.GetStockPeriods(), [](TStockPeriod& APeriod) {
      // The two amounts differ so that the margin per intake shows which one it uses: 1000 / 12000
      // removed gives 0.08, while 1000 / 10000 eaten would give 0.10.
      TIntakeField& pasture = APeriod.GetData().GetOnFarm().GetDemandInclShed().GetPasture();
      pasture.GetEaten().GetDM().SetTotal(10000);
      pasture.GetRemoved().GetDM().SetTotal(12000);
    });
    MonthFill<TModelPeriodList, TModelPeriod>(plan, *plan.GetModelPeriods(), [](TModelPeriod& APeriod) {
      APeriod.GetData().GetFeed().GetNetGrowth1().GetDM().SetTotal(1500);
      // Net over potential growth is 1500 / 2000, the 75.00 % expected as pasture efficiency.
      APeriod.GetData().GetPasture().GetGrowth().SetTotal(pgrAdj2, 2000);
    });
  }
  TPlan& Plan() { return Farm.Plan; }

  TEnterprisePlan Farm;
};

// A field's texts as one comparable value, so a single EXPECT_EQ checks a whole row.
struct TRow {
  int Index;
  std::string Name, YearToDate, Forecast, Units;
  bool operator==(const TRow&) const = default;
};
// Lets GoogleTest print a row that differs as readable text.
std::ostream& operator<<(std::ostream& AOut, const TRow& ARow) {
  return AOut << ARow.Index << " | " << ARow.Name << " | " << ARow.YearToDate << " | " << ARow.Forecast << " | "
              << ARow.Units;
}
// Finds a field by its Index, not its position, since the indexes jump from the low numbers to 100
// and above. An index that is not listed gives a row with index -1, which equals none of the
// expected rows.
TRow RowOf(const TYTDData& AData, int AIndex) {
  for (int i = 0; i < AData.GetCount(); ++i) {
    const TYTDField& field = AData.GetItem(i);
    if (field.Index == AIndex)
      return {field.Index, field.GetName(), field.GetAsString(true), field.GetAsString(false), field.GetUnits()};
  }
  return {-1, "", "", "", ""};
}

TEST(YTDDataTest, ASeasonToMarchBesideTheWholeSeason) {
  TYTDPlan p(202307, 12);
  // Noon on 15 March: the half day is the time of day. The month under way counts in full, so the
  // year to date ends on 31 March.
  p.Farm.Clock.Set(EncodeDate(2024, 3, 15) + 0.5);
  TYTDData data;
  data.Fill(p.Plan());
  EXPECT_EQ(data.Season(), 2023);
  // This is the last month of the season, June 2024, not the month of the clock.
  EXPECT_EQ(data.CurrentMonth(), 202406);
  ASSERT_EQ(data.GetCount(), 18);
  // Strictly rising indexes also rule out a duplicate field.
  for (int i = 1; i < data.GetCount(); ++i) EXPECT_LT(data.GetItem(i - 1).Index, data.GetItem(i).Index);
  const std::vector<TRow> kRows = {
      {0, "Start Date", "01 Jul 23", "01 Jul 23", ""},
      {1, "End Date", "31 Mar 24", "30 Jun 24", ""},
      {2, "Days", "275", "366", "days"},
      {3, "Farm Area", "100", "100", "ha"},
      {4, "Pasture Area", "80", "80", "ha"},
      {7, "Gross Margin", "9000", "12000", "$"},
      {8, "Total Product", "0", "0", "kg"},
      {100, "Gross Margin/Area", "90.00", "120.00", "$/ha"},
      {101, "Gross Margin/Intake", "0.08", "0.08", "$/kgDM"},
      {104, "Pasture Efficiency (NetGr/PotGr)", "75.00", "75.00", "%"},
      {105, "Nitrogen/Area", "27.00", "36.00", "kg/ha"},
  };
  for (const TRow& row : kRows) EXPECT_EQ(RowOf(data, row.Index), row);
}

// The clock picks the July to June season within the run. In a run of 24 months, March 2025 falls
// in the second season, which starts on 1 July 2024 and has 274 days to the end of March, without
// a leap day. After the end of the run the list is empty, but the season and its last month keep
// their values.
TEST(YTDDataTest, TheSeasonFollowsTheClock) {
  const struct {
    const char* name;
    int start, count;
    double today;
    int rows, season, last;
    std::string days, start1;
  } kCases[] = {
      {"the season's first month alone", 202307, 12, EncodeDate(2023, 7, 15), 18, 2023, 202406, "31", "01 Jul 23"},
      {"after the run: no rows", 202307, 12, EncodeDate(2024, 8, 15), 0, 2023, 202406, "", ""},
      {"in the second year of a longer run", 202307, 24, EncodeDate(2025, 3, 15), 18, 2024, 202506, "274",
       "01 Jul 24"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TYTDPlan p(c.start, c.count);
    p.Farm.Clock.Set(c.today + 0.5);
    TYTDData data;
    data.Fill(p.Plan());
    EXPECT_EQ(data.GetCount(), c.rows);
    EXPECT_EQ(data.Season(), c.season);
    EXPECT_EQ(data.CurrentMonth(), c.last);
    // An empty list has no start date or days to compare.
    if (c.rows == 0) continue;
    EXPECT_EQ(RowOf(data, 2).YearToDate, c.days);
    EXPECT_EQ(RowOf(data, 0).YearToDate, c.start1);
  }
}

TEST(YTDFieldTest, TextsOfAField) {
  TYTDField field;
  field.Index = 103;
  // Only the forecast value is set; the value to date stays as constructed.
  field.SetValue(false, 0.1234f);
  EXPECT_EQ(field.GetAsString(false), "12.34");  // a percentage × 100
  EXPECT_EQ(field.GetAsString(true), "0.00");    // a ratio only in the forecast reads 0 to date
  // The limit is 50 characters with the dots counted: 51 are cut to 47 plus three dots, while
  // exactly 50 stay whole.
  field.Hint = std::string(51, 'h');
  EXPECT_EQ(field.ShortHint(), std::string(47, 'h') + "...");
  field.Hint = std::string(50, 'h');
  EXPECT_EQ(field.ShortHint(), field.Hint);
  EXPECT_EQ(TYTDField::NameOf(11), "Net Pasture Growth");
  EXPECT_EQ(TYTDField::UnitsOf(10), "kg/ha/d");
  EXPECT_EQ(TYTDField::DecimalsOf(105), 2);
}

TEST(YTDTestPageTest, ThePageOfAFarm) {
  TYTDPlan p(202307, 12);
  p.Farm.Clock.Set(EncodeDate(2024, 3, 15) + 0.5);
  TReportScene scene;
  TFrameYTDTest frame;
  EXPECT_EQ(frame.Title().GetPageName(), "YTD Test");
  EXPECT_EQ(frame.Title().UID, 397);
  frame.SetSelObject(p.Farm.Farm);
  EXPECT_EQ(frame.GetPlan(), &p.Plan());
  EXPECT_EQ(frame.QuorReport->GetGroups(0).Data().RowCount(), 18);
  const std::vector<std::string> lines = ExportedLines(frame, "ytd_test_farm");
  // Only some of the 18 records are listed here, in their order on the page. Texts and dates are
  // exported in quotes and numbers without, and a row without units ends after its forecast.
  ExpectLinesInOrder(lines, {
                                R"x("Index","Name","YTD","Forecast","Units")x",
                                R"x("(18 records)")x",
                                R"x(0,"Start Date","01 Jul 23","01 Jul 23")x",
                                R"x(1,"End Date","31 Mar 24","30 Jun 24")x",
                                R"x(2,"Days",275,366,"days")x",
                                R"x(7,"Gross Margin",9000,12000,"$")x",
                                R"x(100,"Gross Margin/Area",90.00,120.00,"$/ha")x",
                                R"x(101,"Gross Margin/Intake",0.08,0.08,"$/kgDM")x",
                                R"x(104,"Pasture Efficiency (NetGr/PotGr)",75.00,75.00,"%")x",
                                R"x(105,"Nitrogen/Area",27.00,36.00,"kg/ha")x",
                            });
  // A second set of cells reads the frame's own data, so the colours can be judged without
  // painting.
  TYTDCells cells;
  cells.Update(&frame.GetData());
  TReportCell cell(nullptr);
  // These are display rows, not field indexes: the first row has its own text colour, the
  // thirteenth is black.
  for (const auto& [row, colour] : {std::pair{0, 0xFF00FFu}, std::pair{12, 0x000000u}}) {
    cell.Reset();
    cell.SetCol(1);
    cell.SetRow(row);
    cells.DataCell(cell);
    EXPECT_EQ(cell.TextColor(), colour);
  }
  const QImage image = GrabWidget(frame, 1200, 900, "ytd_test_cells");
  EXPECT_EQ(CellFill(image, CellInGrab(frame, btColHeader, 2, 0)), QColor(224, 224, 224));
}

}  // namespace ytd_test_page_test
