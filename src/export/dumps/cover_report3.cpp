/*
 * Writes a farm's monthly cover table by joining two sources, the model periods and the land
 * periods of its plan. Both lists are brought up to date first, then each month of the display
 * range is looked up in each by its month code. The model supplies the covers, the land list the
 * targets and the grazing area. A month absent from one list still gets its line, with that list's
 * figures left at 0.
 */
#include "export/dumps/cover_report3.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "common/app/version_info.h"
#include "common/comma_text.h"
#include "common/number_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/periods/area_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/month_cover.h"
#include "model/periods/pasture_data.h"
#include "platform/console/text_output.h"

namespace {

// "a - b" for a range, "a" for a line above 0, else nothing (kg DM/ha, rounded halves to even).
std::string TargetText(double ALower, double AUpper) {
  // Rounding comes before the comparison, so bounds that differ by a fraction print as one figure:
  // 1499.6 and 1500.3 give "1500", while 0 and 1500 give "0 - 1500".
  const int32_t lower = RoundToInt32(ALower);
  const int32_t upper = RoundToInt32(AUpper);
  if (lower != upper) return std::to_string(lower) + " - " + std::to_string(upper);
  return lower > 0 ? std::to_string(lower) : std::string();
}

}  // namespace

void TCoverReport3::WriteTo(TTextOutput& AOutput) const {
  if (!FFarm) throw std::logic_error("The cover table needs its farm.");
  TPlan& plan = *FFarm->GetPlan();
  TModelPeriodList& model = *plan.GetModelPeriods()->GetAllUnits();
  TLandPeriodList& land = *plan.GetLandPeriods()->GetAllUnits();
  // Both runs must come before the month loop, which only looks sets up and would otherwise read
  // stale figures.
  model.ForceRun(false);
  land.ForceRun(false);

  AOutput.WriteLine(JoinCommaText({"Month", "Minimum", "Target Range", "Start", "Finish", "Average", "Grazing Area"}));
  AOutput.WriteLine(JoinCommaText({"", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "kgDM/ha", "ha"}));
  const TMonthList& months = FFarm->GetCalendar().GetDisplay().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    // A display month before the run's first year has no month sets: it reads as an empty set, all 0.
    double minimum = 0, start = 0, finish = 0, average = 0, lower = 0, upper = 0, area = 0;
    // Sub-code 0 asks for the whole month, not one of its ten-day parts.
    if (const TModelPeriodSet* m = model.GetMonthByCode(month.GetCode(), 0)) {
      const TMonthCover cover = MonthCover(m);
      minimum = cover.MinimumStart;
      start = cover.Start;
      finish = cover.Finish;
      average = cover.Average;
    }
    // Looked up separately from the model set, so either may be absent alone. Without a land set
    // both targets stay 0 and the target cell is empty, while the area prints as a number.
    if (const TLandPeriodSet* l = land.GetMonthByCode(month.GetCode(), 0)) {
      const TLandData& data = l->GetData();
      lower = data.GetTargetCoverMin().GetStartPerGrazeHa();
      upper = data.GetTargetCoverMax().GetStartPerGrazeHa();
      area = data.GetArea().GetPasture();
    }
    // The seven fields must keep the order of the two heading lines above, as nothing else ties a
    // value to its column.
    AOutput.WriteLine(JoinCommaText({month.GetShortCaption1(false), FormatPattern(minimum, "0"),
                                     TargetText(lower, upper), FormatPattern(start, "0"), FormatPattern(finish, "0"),
                                     FormatPattern(average, "0"), FormatPattern(area, "0.0")}));
  }
  AOutput.WriteLine();
  AOutput.WriteLine(GetNameAndVersion());
}
