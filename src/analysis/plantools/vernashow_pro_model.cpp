/*
 * Answers one what-if question: what the farm's margin does when the numbers of chosen enterprises
 * change. RunModel builds a standard farm, fits its land and growth to the input, reads a first
 * margin, changes the stock and reads a second one, then writes the pasture, cover and demand as
 * JSON text. The order carries the meaning: growth is matched to demand once, on the base numbers,
 * so both margins rest on the same growth. The farm passed in holds all the state between the
 * steps; the helpers only change or read it, and the static functions only format text.
 */
#include "analysis/plantools/vernashow_pro_model.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "analysis/plantools/farm_generator.h"
#include "analysis/plantools/standard_enterprise_kinds.h"
#include "common/comma_text.h"
#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/suspend_guard.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/diet_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "platform/clock/clock.h"

namespace vernashow_model {

constexpr char kCR = '\r';

struct TRegion {
  const char* Name;
  const char* Growth;  // daily rates July to June, kg DM/ha/day
};

// The position of a row is its region number, so reordering rows changes what a stored number
// means. The array is sized by kRegionCount and both must change together: a missing row would
// leave null pointers that the bounds checks in RegionName and RegionGrowthText do not catch. Each
// growth text needs twelve numbers, or SetRegionGrowth ignores it.
const TRegion kRegions[TVernashowProModel::kRegionCount] = {
    {"Northland (fertile)", "013,020,034,040,042,048,038,032,028,023,019,019"},
    {"Northland (other)", "011,017,027,034,038,036,020,016,020,018,016,014"},
    {"Waikato/King Country", "012,021,032,047,051,040,030,019,017,020,013,010"},
    {"Waikato (dairy)", "015,025,048,056,065,060,048,042,038,031,022,015"},
    {"Bay of Plenty", "012,023,039,051,041,042,035,030,027,020,014,012"},
    {"Central NI", "005,012,030,042,045,051,034,019,023,024,011,005"},
    {"HB/East Coast (fertile)", "013,021,032,047,055,044,030,027,035,029,022,014"},
    {"HB/East Coast (dry)", "013,018,030,040,035,022,019,019,024,025,021,014"},
    {"Taranaki (hill)", "005,005,009,017,039,058,057,039,024,016,012,007"},
    {"Taranaki (dairy)", "011,019,035,051,052,049,040,032,033,027,018,011"},
    {"Wanganui (flats)", "018,019,038,055,054,057,056,027,023,029,021,016"},
    {"Wanganui (hill)", "012,011,021,033,047,039,031,017,014,016,013,010"},
    {"Manawatu (flat)", "016,021,034,046,052,052,044,037,038,024,020,016"},
    {"Manawatu (sand)", "005,008,021,029,028,022,017,018,015,014,015,012"},
    {"Manawatu (hill)", "010,011,020,030,046,047,038,022,026,018,011,009"},
    {"Wairarapa (fertile)", "014,029,042,061,050,031,026,022,022,024,019,019"},
    {"Wairarapa (dry)", "006,012,019,034,035,026,017,012,016,013,010,008"},
    {"Marlborough (dry)", "003,011,028,044,028,018,013,011,011,014,009,003"},
    {"West Coast SI", "005,011,022,035,050,039,035,036,030,019,011,007"},
    {"Canterbury (deep soils)", "007,008,037,057,056,056,050,039,031,018,010,007"},
    {"Canterbury (stony)", "005,007,028,041,036,029,020,014,015,012,007,006"},
    {"Canterbury (hill)", "003,005,008,020,036,051,034,037,016,007,004,002"},
    {"Otago (south)", "006,009,027,051,051,045,035,030,022,015,009,006"},
    {"Otago (eastern)", "005,008,022,047,058,042,031,025,025,018,007,003"},
    {"Otago (central)", "000,000,012,020,018,014,012,007,006,004,001,000"},
    {"Southland (fertile)", "007,010,034,058,062,061,055,053,040,023,012,007"},
    {"Southland (northern)", "004,006,022,047,057,041,033,027,023,016,009,005"},
};

// Strips blanks and tabs only; a line break at either end stays. Text made of nothing else comes
// back empty, which Counts relies on.
std::string Trimmed(std::string_view AText) {
  const size_t first = AText.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  const size_t last = AText.find_last_not_of(" \t");
  return std::string(AText.substr(first, last - first + 1));
}

// The comparison is on text, not on value: " -1 " does not count as a detail, while "-1.0" does.
bool Counts(const std::string& AText) {
  const std::string trimmed = Trimmed(AText);
  return !trimmed.empty() && trimmed != "-1";
}

// The margin in dollars of the plan's financial results over the whole run, all units.
double PlanMargin(TPlan& APlan) {
  return APlan.GetFinancialPeriods()->GetAllUnits()->GetAll().GetData().GetMargin().GetDollars();
}

// The land of the block times AFactor: paddocks, crops (with their first map position) and nitrogen applications.
void ScaleLand(TPastoralBlock& ABlock, double AFactor) {
  // One factor for every area keeps the proportions between them: at 0.5 a paddock of 40 ha
  // becomes 20 ha and a crop of 10 ha becomes 5 ha.
  TPaddockList& paddocks = ABlock.GetPaddocks();
  for (int i = 0; i < paddocks.GetCount(); ++i) {
    TPaddock& paddock = *paddocks.GetPaddock(i);
    paddock.SetArea(static_cast<float>(paddock.GetArea() * AFactor));
  }
  TCropList& crops = ABlock.GetCrops();
  for (int i = 0; i < crops.GetCount(); ++i) {
    TCrop& crop = *crops.GetCrop(i);
    crop.SetArea(static_cast<float>(crop.GetArea() * AFactor));
    // The position must scale with the area, or the crop would no longer sit at the same relative
    // place: position 10 and area 5 at factor 2 become 20 and 10.
    crop.SetMapPos1(static_cast<float>(crop.GetMapPos1() * AFactor));
  }
  TNitrogenList& nitrogen = ABlock.GetNitrogen();
  for (int i = 0; i < nitrogen.GetCount(); ++i) {
    TNitrogen& application = *nitrogen.GetNitrogen(i);
    application.SetArea(static_cast<float>(application.GetArea() * AFactor));
  }
}

// The region's rates over the first twelve months of the run; a region without a growth text of twelve numbers keeps
// the block's rates.
void SetRegionGrowth(TPastoralBlock& ABlock, const TMonthList& AMonths, int ARegion) {
  const std::vector<std::string> rates = SplitCommaText(TVernashowProModel::RegionGrowthText(ARegion));
  if (rates.size() < 12) return;
  // Rates go by position, not by month: the first one lands on the run's first month, so the
  // texts, which begin in July, presuppose a run that does too. A run shorter than twelve months
  // takes only the rates it has months for.
  for (int i = 0; i < 12 && i < AMonths.GetCount(); ++i) {
    double rate = 0;
    // A part that is not a number counts as no growth; it does not keep the block's own rate.
    if (!TryParseNumber(rates[static_cast<size_t>(i)], rate)) rate = 0;
    ABlock.GetPGRDaily().SetDailyByMonth(AMonths.GetMonth(i)->GetCode(), 0, static_cast<float>(rate));
  }
}

}  // namespace vernashow_model

bool TVernashowProModel::VisitorDetailsCount(const TVernashowInput& AInput) {
  using vernashow_model::Counts;
  // One detail is enough, and RunModel then adds both notes to the farm.
  return Counts(AInput.Name) || Counts(AInput.Email) || Counts(AInput.Phone);
}

std::string TVernashowProModel::Description(const TVernashowInput& AInput) {
  using vernashow_model::kCR;
  std::string text;
  for (const TVernashowSlot& slot : AInput.Slots) {
    // An unused slot leaves no lines, so the number of lines varies with the slots in use.
    if (slot.Kind < 0) continue;
    text += StandardLongCaption(slot.Kind) + kCR;
    // Modified is written as entered: a -1 appears as -1 here, whereas the reply shows the base
    // number in its place.
    text += "Base: " + std::to_string(slot.Base) + "Modified: " + std::to_string(slot.Modified) + kCR;
  }
  text += "Area: " + FormatPattern(AInput.Area, "0.0") + kCR;
  text += "Region: " + RegionCaption(AInput.Region) + kCR;
  text += "Name: " + AInput.Name + kCR;
  text += "Email: " + AInput.Email + kCR;
  text += "Phone: " + AInput.Phone + kCR;
  return text;
}

std::string TVernashowProModel::RegionName(int ARegion) {
  return ARegion >= 0 && ARegion < kRegionCount ? vernashow_model::kRegions[ARegion].Name : "";
}

std::string TVernashowProModel::RegionGrowthText(int ARegion) {
  // The empty text for an unknown region splits into fewer than twelve parts, so SetRegionGrowth
  // leaves the block alone.
  return ARegion >= 0 && ARegion < kRegionCount ? vernashow_model::kRegions[ARegion].Growth : "";
}

std::string TVernashowProModel::RegionCaption(int ARegion) {
  // Region 3 gives "3 Waikato (dairy)" and region 27 gives "27 ?".
  const bool known = ARegion >= 0 && ARegion < kRegionCount;
  return std::to_string(ARegion) + " " + (known ? RegionName(ARegion) : "?");
}

std::string TVernashowProModel::RunModel(TFarm& AFarm, const TVernashowInput& AInput) const {
  using vernashow_model::kCR;
  int year = 0, month = 0, day = 0;
  // The year is read once, so enterprises added before and after the first margin are built for
  // the same year.
  DecodeDate(GetClock().Now(), year, month, day);
  const bool visitor = VisitorDetailsCount(AInput);
  const std::string description = visitor ? Description(AInput) : std::string();
  // Only a negative area stands for 100 ha here; zero goes through and scales the land to nothing.
  const double landArea = AInput.Area < 0 ? 100 : AInput.Area;

  TFarmGenerator generator;
  // Entry k belongs to slot k. A null entry means that nothing has been built for the slot, and
  // the later steps test for it.
  std::array<TEnterprise*, TVernashowInput::kSlotCount> enterprises{};
  TPlan* plan = nullptr;
  {
    // The farm is suspended while it is being put together. The inner scope releases the guard
    // before growth is matched and the first margin is read.
    TSuspendGuard suspended(&AFarm);
    generator.FillStandardFarm(AFarm, year);
    for (size_t k = 0; k < enterprises.size(); ++k) {
      const TVernashowSlot& slot = AInput.Slots[k];
      if (slot.Kind >= 0 && slot.Base > 0)
        enterprises[k] = &generator.AddStandardEnterprise(AFarm, slot.Kind, slot.Base, year);
    }
    plan = AFarm.GetPlan();
    TPastoralBlock& block = *plan->GetPastoralBlocks().GetBlock(0);
    // A block of 250 ha with 100 ha asked for gives a factor of 0.4. A block without area has no
    // ratio and is left as it is.
    if (block.GetArea() > 0) vernashow_model::ScaleLand(block, landArea / block.GetArea());
    vernashow_model::SetRegionGrowth(block, AFarm.GetCalendar().GetRun().GetMonths(), AInput.Region);
  }
  // Stock, land and regional growth must all be in place by now, since the demand comes from them.
  // Repeating this after the numbers change would refit the growth and mix that effect into the
  // margin difference.
  plan->MatchGrowthToDemand();
  const double baseMargin = vernashow_model::PlanMargin(*plan);

  for (size_t k = 0; k < enterprises.size(); ++k) {
    const TVernashowSlot& slot = AInput.Slots[k];
    if (slot.Kind < 0) continue;
    // Base 100 and Modified 150 scale the enterprise by 1.5, and Modified 0 scales it to nothing.
    // A negative Modified means no change. With Base 0 there is no ratio to scale by, so a
    // Modified of 30 builds a new enterprise of 30 instead.
    if (slot.Base > 0 && slot.Modified != slot.Base && slot.Modified >= 0 && enterprises[k])
      TFarmGenerator::ScaleEnterprise(*enterprises[k],
                                      static_cast<float>(slot.Modified) / static_cast<float>(slot.Base));
    else if (slot.Base == 0 && slot.Modified > 0)
      enterprises[k] = &generator.AddStandardEnterprise(AFarm, slot.Kind, slot.Modified, year);
  }
  const double modifiedMargin = vernashow_model::PlanMargin(*plan);

  const TMonthList& months = AFarm.GetCalendar().GetRun().GetMonths();
  const int monthCount = std::min(12, months.GetCount());
  TModelPeriodList& model = *plan->GetModelPeriods()->GetAllUnits();
  // The series below are read after the stock change, so they show the modified farm; only the
  // dollars look back to the base.
  std::string reply = std::string("{") + kCR;
  reply += "\"pasture\": [";
  for (int i = 0; i < monthCount; ++i) {
    const TModelPeriodSet* set = model.GetMonthByCode(months.GetMonth(i)->GetCode(), 0);
    // A month without model data is written as 0 rather than skipped, so each value keeps its
    // month's place in the list.
    const float growth = set ? set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2) : 0;
    reply += (i > 0 ? ", " : "") + FormatPattern(growth, "0.0");
  }
  reply += std::string("],") + kCR;
  reply += "\"cover\": [";
  // The list holds the opening cover of each month and then the closing cover of the last, so
  // twelve months give thirteen numbers. That is why each opening is followed by a comma without a
  // test.
  float finish = 0;
  for (int i = 0; i < monthCount; ++i) {
    const TModelPeriodSet* set = model.GetMonthByCode(months.GetMonth(i)->GetCode(), 0);
    reply += FormatPattern(set ? set->GetData().GetPasture().GetStartCover() : 0, "0") + ", ";
    finish = set ? set->GetData().GetPasture().GetFinishCover() : 0;
  }
  reply += FormatPattern(finish, "0") + "]," + kCR;

  // This is a divisor, so zero also falls back to 100 here, unlike landArea.
  const double demandArea = AInput.Area > 0 ? AInput.Area : 100;
  // Members are numbered over the listed slots, not by slot: with only slots 0 and 3 in use they
  // are ent0 and ent1.
  int listed = -1;
  for (size_t k = 0; k < enterprises.size(); ++k) {
    const TVernashowSlot& slot = AInput.Slots[k];
    const int modified = slot.Modified < 0 ? slot.Base : slot.Modified;
    // An enterprise reduced from 100 to 0 is still listed, with a current number of 0; a slot with
    // Base 0 and Modified -1 is not.
    if (slot.Kind < 0 || (slot.Base <= 0 && modified <= 0)) continue;
    ++listed;
    reply += "\"ent" + std::to_string(listed) + "\": {\"name\":\"" + StandardShortName(slot.Kind) + "\",\"min\":0," +
             "\"max\":" + std::to_string(2 * slot.Base) + ",\"current\":" + std::to_string(modified) + ",\"demand\":[";
    TStockPeriodList* stock = enterprises[k] ? enterprises[k]->GetStockPeriods().GetAllUnits() : nullptr;
    for (int i = 0; i < monthCount; ++i) {
      const TStockPeriodSet* set = stock ? stock->GetMonthByCode(months.GetMonth(i)->GetCode(), 0) : nullptr;
      const float eaten = set ? set->GetData().GetOnFarm().GetDemandInclShed().GetTotDMEaten(true) : 0;
      // Demand is given per hectare of the farm: 3000 eaten on 100 ha is written as 30.0.
      reply += (i > 0 ? ", " : "") + FormatPattern(eaten / demandArea, "0.0");
    }
    reply += std::string("]},") + kCR;
  }
  // Positive when the modified numbers earn more than the base.
  const double dollars = modifiedMargin - baseMargin;
  reply += "\"dollars\": " + FormatPattern(dollars, "0") + kCR + "}";
  AFarm.SetVernashowDollars(dollars);

  if (visitor)
    for (const std::string& content : {reply, description})
      static_cast<TNote*>(AFarm.GetNotes().AddItem())->SetContent(content);
  // The limit is the next representable time after now, so an entry stamped at this very instant
  // still falls before it.
  AFarm.Purge(std::nextafter(GetClock().Now(), HUGE_VAL));
  return reply;
}
