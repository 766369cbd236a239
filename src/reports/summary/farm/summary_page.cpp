/*
 * Works out what the two plots and the grid cells of a summary page need from the selected object.
 * TakeSelObject has to run first, because CalcScales takes its display months from FCal and
 * ItemStartDay measures from that calendar's display start. GetCell depends on FGraphW, FMaxCol
 * and FMaxRow being set for the current modules before any cell is asked for.
 */
#include "reports/summary/farm/summary_page.h"

#include "common/draw/color_utils.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/periods/cover_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "reports/summary/farm/summary_months.h"
#include "reports/summary/modules/report_module.h"

namespace {
constexpr int kSummaryPageRows = 15;  // rows 0-14 hold the plots and the legend
}  // namespace

bool TSummaryPage::RangeWarning() const {
  return IsFarmSet() && static_cast<TFarmData*>(FSelObject)->RangeWarning();
}

// The selection is stored before IsFarmSet is asked, since that answer is read from FSelObject.
void TSummaryPage::TakeSelObject(TStoreObject* ASelObject) {
  FSelObject = ASelObject;
  if (IsFarmSet()) static_cast<TFarmData*>(FSelObject)->BuildCompareNames();
  FCal = Items().GetCal();
}

// A first block of 10 columns gives 4.5 and so 4, while 30 columns give 13.5 and so 14.
int TSummaryPage::GraphWidth(int AColCount) { return RoundToInt32(AColCount * 45 / 100.0); }

void TSummaryPage::CalcScales(bool AIsOffset) {
  // The limits restart from their defaults on each call, so an earlier selection's extremes and
  // the tenth added below do not build up.
  FMaxPGR = 50;
  FMaxCov = 2000;
  FMinCov = 1111.1111f;
  const TReportItems items = Items();
  const std::vector<int> codes = DisplayCodes(FCal);
  for (int i = 0; i < items.GetItemCount(); ++i) {
    TPlan* plan = items.GetPlan(i);
    if (!plan) continue;
    for (int code : codes) {
      // A set is read at once: fetching one list may fill another again.
      const TSummaryMonth month(*plan, code, AIsOffset, true);
      if (const TModelPeriodSet* model = month.Model(); model && model->GetAny()) {
        const float growth = model->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2);
        if (growth > FMaxPGR) FMaxPGR = growth;
      }
      if (const TLandPeriodSet* land = month.Land(); land && land->GetAny()) {
        const TCoverField& target = land->GetData().GetTargetCoverMax();
        for (float cover : {target.GetFinishPerGrazeHa(), target.GetStartPerGrazeHa()}) {
          if (cover > FMaxCov) FMaxCov = cover;
          // A target of 0 is kept out of the minimum, which would otherwise drop to 0.
          if (cover > 0 && cover < FMinCov) FMinCov = cover;
        }
      }
      // The model set is fetched again because month.Land() above may have refilled its list.
      if (const TModelPeriodSet* model = month.Model(); model && model->GetAny()) {
        const TPastureData& pasture = model->GetData().GetPasture();
        for (float cover : {pasture.GetStartCover(), pasture.GetFinishCover()}) {
          if (cover > FMaxCov) FMaxCov = cover;
          if (cover < FMinCov) FMinCov = cover;
        }
      }
    }
  }
  // With no compared plan the tops become 55 and 2200, and the minimum stays as set.
  FMaxPGR *= 1.1f;
  FMaxCov *= 1.1f;
}

void TSummaryPage::GetCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  // Later rules override earlier ones: with no plot width the first cell takes all three and spans the page.
  if (col == 0 && row == 0) {
    ACell.SetColSpan(FGraphW);
    ACell.SetRowSpan(kSummaryPageRows);
    ACell.SetOwnerDraw(true);
  }
  if (col == FGraphW && row == 0) {
    ACell.SetColSpan(FGraphW);
    ACell.SetRowSpan(kSummaryPageRows);
    ACell.SetOwnerDraw(true);
  }
  if (col == 2 * FGraphW && row < kSummaryPageRows) {
    // With 13 columns a plot and last column 40, the legend starts at column 26 and spans 15.
    ACell.SetColSpan(FMaxCol - 2 * FGraphW + 1);
    ACell.SetOwnerDraw(true);
  }
  ACell.Frame().Hide();
  ACell.SetColor(GetRowShadingColor(ACell.Preview()));
  ApplyModules(ACell, col, row, Modules());
  if (row == 0) ACell.Frame().Top().Show();
  if (col == 0) ACell.Frame().Left().Show();
  // The spans are read after the modules have had their say: a cell at row 12 spanning 3 rows
  // touches the bottom when FMaxRow is 14.
  if (row + ACell.RowSpan() == FMaxRow + 1) ACell.Frame().Bottom().Shadow();
  if (col + ACell.ColSpan() == FMaxCol + 1) ACell.Frame().Right().Shadow();
}

int TSummaryPage::ItemStartDay(int AItem) const {
  TPlan* plan = Items().GetPlan(AItem);
  const TCalendar* cal = plan ? plan->GetCal() : nullptr;
  // A missing calendar also gives 0, the same as a run starting on the first display day.
  if (!cal || !FCal) return 0;
  const int years = IsOffset() ? cal->GetOffsetYears() : 0;
  const double displayStart = SubMonthStartDay(FCal->GetDisplay().GetStart1Code() + 100 * years, 0);
  // The result is negative when the run starts before the display range.
  return RoundToInt32(cal->GetRun().GetStartDate() - displayStart);
}
