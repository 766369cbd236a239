// The six steps of the KPI fill. Each walks the periods of the display range (which the fill has set to the run
// range) and adds one family of indicators in its table order; a step creates all its indicators in its first period,
// so the set lists them by step and table. Arithmetic is in double and every stored figure a 32-bit float.
#include "analysis/kpi_data.h"

#include <array>
#include <string_view>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/feed/supplement_list.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/periods/area_data.h"
#include "model/periods/diet_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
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
#include "model/stock/enterprise_list.h"

namespace {

// Rounds a finished double expression. Sums and products of model floats widen one operand with
// double{...} first, so that the digits are cut here and not at each step; float times float would
// already be rounded before the call.
float F(double AValue) { return static_cast<float>(AValue); }

// Calls AVisit(month code, sub-code) for every period of the display range in time order.
template <class TVisit>
void ForEachPeriod(const TPlan& APlan, TKPIInterval AInterval, TVisit AVisit) {
  // The periods come from the calendar's display range alone, so the caller must have set it
  // before a step runs.
  const TMonthRange& display = APlan.GetCal()->GetDisplay();
  int code = display.GetStart1Code();
  // NextMonthCode carries December into the next year; plain counting would turn 202112 into
  // 202113, which is no month. A range with a count of 0 visits nothing.
  for (int m = 0; m < display.GetCount(); ++m, code = NextMonthCode(code)) {
    // Sub-code 0 asks the period sets for the whole month, 1 to 3 for its ten-day parts: June 2021
    // by parts gives (202106, 1), (202106, 2) and (202106, 3).
    if (AInterval == kpMonth)
      AVisit(code, 0);
    else
      for (int s = 1; s <= 3; ++s) AVisit(code, s);
  }
}

// This lookup and the three below may come back null, so the steps test the result before they
// read it.
TStockPeriodSet* StockSet(TPlan& APlan, int ACode, int ASubCode) {
  return APlan.GetStockPeriods()->GetAllUnits()->GetMonthByCode(ACode, ASubCode);
}
TLandPeriodSet* LandSet(TPlan& APlan, int ACode, int ASubCode) {
  return APlan.GetLandPeriods()->GetAllUnits()->GetMonthByCode(ACode, ASubCode);
}
TModelPeriodSet* ModelSet(TPlan& APlan, int ACode, int ASubCode) {
  return APlan.GetModelPeriods()->GetAllUnits()->GetMonthByCode(ACode, ASubCode);
}
TPlanFinancialPeriodSet* FinancialSet(TPlan& APlan, int ACode, int ASubCode) {
  return APlan.GetFinancialPeriods()->GetAllUnits()->GetMonthByCode(ACode, ASubCode);
}

// The land, stock and model sets of a period, as the land and feed-budget steps read them together: all three, or
// none when any of them is missing.
struct TLandStockModel {
  TLandStockModel(TPlan& APlan, int ACode, int ASubCode)
      : Land(LandSet(APlan, ACode, ASubCode)), Stock(StockSet(APlan, ACode, ASubCode)),
        Model(ModelSet(APlan, ACode, ASubCode)) {
    // Clearing all three together lets a step ask Any once and then read each set without a test
    // of its own. A period with stock but no land set therefore counts as having no data in these
    // steps.
    if (!Land || !Stock || !Model) Land = nullptr, Stock = nullptr, Model = nullptr;
  }
  bool Any() const { return Land != nullptr; }
  // Stays in double, where StockDays narrows to a float. The 0 of a missing period also becomes
  // the denominator, which makes GetValue return 0 instead of dividing.
  double LandDays() const { return Land ? Land->GetDays() : 0; }
  // The stock set's days as a 32-bit float, as the production, budget and share steps take them.
  double StockDays() const { return Stock ? F(Stock->GetDays()) : 0; }

  const TLandPeriodSet* Land;
  const TStockPeriodSet* Stock;
  const TModelPeriodSet* Model;
};

// The land and feed-budget steps both read growth through this, so rows built on the same growth
// type start from the same figure.
float Growth(const TModelData& AModel, TPGRType AType) {
  return AModel.GetPasture().GetGrowth().GetTotal(AType);
}

// The stock species the species rows of the production step count, in their order.
constexpr std::array<std::pair<TSpecies, std::string_view>, 3> kSpeciesRows = {
    {{spSheep, "StdDM Demand Sheep"}, {spBeef, "StdDM Demand Beef"}, {spDeer, "StdDM Demand Deer"}}};

}  // namespace

// Gathers the three sets once per period, puts 0 in place of what is missing and writes the rows
// from these locals. Except for the nitrogen rate, a row is recorded even without data, so a gap
// in the model shows as a zero record and does not drop the period.
void TKPIData::FillLand(TPlan& APlan, TKPIInterval AInterval) {
  ForEachPeriod(APlan, AInterval, [&](int m, int s) {
    const TLandStockModel sets(APlan, m, s);
    const bool any = sets.Any();
    const TLandPeriodSet* landSet = sets.Land;
    const TStockPeriodSet* stockSet = sets.Stock;
    const TModelPeriodSet* modelSet = sets.Model;
    const double dL = sets.LandDays();
    // Read straight from the set, without the narrowing StockDays does; the utilisation row is its
    // one user.
    const double dS = any ? stockSet->GetDays() : 0;
    // From here on a null pointer means a period without data. Land, area, cover, demand and model
    // are null together or set together, because Any gives one answer for all three sets.
    const TLandData* land = any ? &landSet->GetData() : nullptr;
    const TAreaData* area = land ? &land->GetArea() : nullptr;
    const double farm = area ? area->GetFarm() : 0;
    const double pasture = area ? area->GetPasture() : 0;
    const double cashCrop = area ? area->GetCashCrop() : 0;
    const double feedCrop = area ? area->GetFeedCrop() : 0;
    const double conservation = area ? area->GetConservation() : 0;
    const double nArea = land ? land->GetNArea().GetTotal() : 0;
    // Stores area × days over days, so that totals and denominators can be added across periods
    // and still divide to a day-weighted mean: 100 ha for 30 days and 160 ha for 10 days give 4600
    // / 40 = 115 ha. Storing the bare area would lose that weighting.
    const auto areaRow = [&](std::string_view AName, double AArea) {
      TKPIField& r = Record(AName, "ha", 1, false, m, s);
      r.Total = F(AArea * dL);
      r.Denom = F(dL);
    };
    areaRow("Total Area", farm);
    areaRow("Grazing Area", pasture);
    areaRow("Cash Crop Area", cashCrop);
    areaRow("Feed Crop Area", feedCrop);
    areaRow("Conservation Area", conservation);
    {
      TKPIField& r = Record("Crop Area", "ha", 1, false, m, s);
      // Each area is weighted by the days before the three are added; 10, 5 and 15 ha over 30 days
      // give 300 + 150 + 450 = 900, and 900 / 30 = 30 ha. Regrouping the sum may change the last
      // digit of the stored float.
      r.Total = F(cashCrop * dL + conservation * dL + feedCrop * dL);
      r.Denom = F(dL);
    }
    {
      TKPIField& r = Record("Nitrogen Area", "ha", 1, false, m, s);
      r.Total = F(nArea);
      r.Denom = F(dL);
    }
    // A period without nitrogen gets no record of this indicator, where the rows above record a
    // zero. The test also guards the pointer: nArea can be above 0 only when land is set, so land
    // is read below without a further check.
    if (nArea > 0) {
      TKPIField& r = Record("Nitrogen Rate", "kg", 1, true, m, s);
      r.Total = land->GetNAmount().GetTotal();
      r.Denom = F(nArea);
    }
    const TPastureData* cover = any ? &modelSet->GetData().GetPasture() : nullptr;
    {
      TKPIField& r = Record("Pasture Cover", "kgDM", 0, false, m, s);
      // The denominator must be stored first, because the total is built from its rounded value
      // and then divides back to the mean cover: 2400 kgDM on 100 ha over 30 days gives 3000 and
      // 7,200,000, and so 2400 again. Start and Finish are plain covers and are not weighted.
      r.Denom = F(pasture * dL);
      if (cover) {
        r.Total = F(double{cover->GetMeanCover()} * r.Denom);
        r.Start = cover->GetStartCover();
        r.Finish = cover->GetFinishCover();
      }
    }
    const TDietField* demand = any ? &stockSet->GetData().GetOnFarm().GetDemandInclShed() : nullptr;
    // Gives a rate per hectare and day when the denominator is area × days: 90,000 kgDM on 100 ha
    // in 30 days is 90,000 / 3000 = 30. With no area the denominator is 0 and the value reads 0.
    const auto grazedRow = [&](std::string_view AName, std::string_view AUnits, double ATotal, double ADenom) {
      TKPIField& r = Record(AName, AUnits, 1, true, m, s);
      r.Total = F(ATotal);
      r.Denom = F(ADenom);
    };
    grazedRow("Pasture Demand", "kgDM", demand ? demand->GetPasture().GetRemoved().GetDM().GetTotal() : 0,
              pasture * dL);
    // Starts from the pasture eaten, while the row above takes the pasture removed. The
    // maintenance share is used as it comes, without the cap at 1 that the feed-budget step
    // applies.
    grazedRow("Maintenance Demand", "kgDM",
              demand ? double{demand->GetPasture().GetEaten().GetDM().GetTotal()} * demand->GetMainPct() : 0,
              pasture * dL);
    // A supplement figure, yet spread over the pasture area like its neighbours, so that the rows
    // can be compared per grazed hectare.
    grazedRow("Bought Supplement", "kgDM",
              demand ? double{demand->GetSupplement().GetEaten().GetDM().GetTotal()} * demand->GetBoughtPct() : 0,
              pasture * dL);
    {
      // A ratio cannot be summed over periods, so it is weighted by the stock days: 0.8 over 30
      // days is stored as 24 over 30.
      TKPIField& r = Record("Utilisation", "", 2, true, m, s);
      r.Total = F(demand ? demand->GetTotal().GetUtil() * dS : 0);
      r.Denom = F(dS);
    }
    const TModelData* model = any ? &modelSet->GetData() : nullptr;
    // Potential growth is divided by the whole farm area, the three rows after it by the pasture
    // area; the rates are therefore not on the same base when the two areas differ.
    grazedRow("Pasture Pot Growth", "kgDM", model ? Growth(*model, pgrPot2) : 0, farm * dL);
    grazedRow("Pasture Adj Growth", "kgDM", model ? Growth(*model, pgrAdj2) : 0, pasture * dL);
    grazedRow("Nitrogen Boost", "ha", model ? Growth(*model, pgrNBoost) : 0, pasture * dL);
    grazedRow("Pasture Net Growth", "kgDM", model ? Growth(*model, pgrNet2) : 0, pasture * dL);
  });
}

// Turns one financial set per period into rows that share one shape: dollars as the total, the
// set's days as the denominator. Each row's value is thus dollars per day, and totals can be added
// over periods.
void TKPIData::FillFinancial(TPlan& APlan, TKPIInterval AInterval) {
  ForEachPeriod(APlan, AInterval, [&](int m, int s) {
    const TPlanFinancialPeriodSet* set = FinancialSet(APlan, m, s);
    // A set whose GetAny is false is treated like a missing one for the amounts, and its rows get
    // 0.
    const TPlanFinancialData* fin = set && set->GetAny() ? &set->GetData() : nullptr;
    // Depends on the set alone, so a period whose set has GetAny false still keeps its days. Its
    // zero dollars then count in a mean over several periods.
    const float days = set ? F(set->GetDays()) : 0.0f;
    // Takes a function and not a figure, because the figure can be read only once fin is known to
    // be set; passing the value itself would follow a null pointer in a period without data.
    const auto row = [&](std::string_view AName, auto ATotal) {
      TKPIField& r = Record(AName, "", 0, true, m, s);
      r.Total = fin ? F(ATotal(*fin)) : 0.0f;
      r.Denom = days;
    };
    using D = const TPlanFinancialData&;
    row("Gross Margin", [](D f) -> double { return f.GetMargin().GetDollars(); });
    row("GM Conservation", [](D f) -> double { return f.GetFeed().GetConservation().GetMargin(); });
    row("GM Cash Crop", [](D f) -> double { return f.GetFeed().GetCashCrop().GetMargin(); });
    row("GM Forage Crop", [](D f) -> double { return f.GetFeed().GetFeedCrop().GetMargin(); });
    row("GM Bought Feed", [](D f) -> double { return f.GetFeed().GetBoughtFeed().GetMargin(); });
    row("Sheep Margin", [](D f) -> double { return f.GetSheep().GetMargin().GetDollars(); });
    row("Beef Margin", [](D f) -> double { return f.GetBeef().GetMargin().GetDollars(); });
    row("Deer Margin", [](D f) -> double { return f.GetDeer().GetMargin().GetDollars(); });
    row("Gross Income", [](D f) -> double { return f.GetRevenue().GetDollars(); });
    row("GI Conservation", [](D f) -> double { return f.GetFeed().GetConservation().GetRevenue(); });
    row("GI Cash Crop", [](D f) -> double { return f.GetFeed().GetCashCrop().GetRevenue(); });
    row("GI Feed Crop", [](D f) -> double { return f.GetFeed().GetFeedCrop().GetRevenue(); });
    row("GI Bought Feed", [](D f) -> double { return f.GetFeed().GetBoughtFeed().GetRevenue(); });
    row("Sheep Income", [](D f) -> double { return f.GetSheep().GetRevenue().GetDollars(); });
    row("Beef Income", [](D f) -> double { return f.GetBeef().GetRevenue().GetDollars(); });
    row("Deer Income", [](D f) -> double { return f.GetDeer().GetRevenue().GetDollars(); });
    row("Sheep Graze Income", [](D f) -> double { return f.GetSheep().GetGrazingOn().GetDollars(); });
    row("Beef Graze Income", [](D f) -> double { return f.GetBeef().GetGrazingOn().GetDollars(); });
    row("Deer Graze Income", [](D f) -> double { return f.GetDeer().GetGrazingOn().GetDollars(); });
    row("Sheep Graze Cost", [](D f) -> double { return f.GetSheep().GetModelGrazingOff().GetDollars(); });
    row("Beef Graze Cost", [](D f) -> double { return f.GetBeef().GetModelGrazingOff().GetDollars(); });
    row("Deer Graze Cost", [](D f) -> double { return f.GetDeer().GetModelGrazingOff().GetDollars(); });
    row("Wool Income", [](D f) -> double { return f.GetSheep().GetWool().GetDollars(); });
    row("Velvet Income", [](D f) -> double { return f.GetDeer().GetVelvet().GetDollars(); });
    // Starts from GetRevenue1, not from the GetRevenue of the gross income row, so the two rows
    // need not agree when operating costs are 0. Widening the first operand carries the
    // subtraction in double.
    row("EFS", [](D f) -> double {
      return double{f.GetRevenue1().GetDollars()} - f.GetExpenses().GetTotOperating().GetDollars();
    });
    // The result of the row above, less interest and lease. Revenue of 500 with operating costs of
    // 300, interest of 40 and lease of 20 gives 200 there and 140 here.
    row("Profit Before Tax", [](D f) -> double {
      const TExpFinancialData& e = f.GetExpenses();
      return double{f.GetRevenue1().GetDollars()} - e.GetTotOperating().GetDollars() - e.GetInterest().GetDollars() -
             e.GetLease().GetDollars();
    });
  });
}

// Records balances and not flows: these rows carry the value at the start and the end of the
// period and leave Total and Denom untouched, so their figures are to be read from Start and
// Finish.
void TKPIData::FillCapValues(TPlan& APlan, TKPIInterval AInterval) {
  ForEachPeriod(APlan, AInterval, [&](int m, int s) {
    const TPlanFinancialPeriodSet* set = FinancialSet(APlan, m, s);
    const TPlanFinancialData* fin = set && set->GetAny() ? &set->GetData() : nullptr;
    const auto stockRow = [&](std::string_view AName, const TStockFinancialData* AData) {
      TKPIField& r = Record(AName, "", 0, false, m, s);
      // The record is made before this test, so a period without financial data still has one.
      if (!AData) return;
      r.Start = AData->GetCapValStart().GetDollars();
      r.Finish = AData->GetCapValEnd().GetDollars();
    };
    // Does the same as stockRow; the second function is needed because the feed classes have their
    // own data type.
    const auto feedRow = [&](std::string_view AName, const TFeedClassFinancialData* AData) {
      TKPIField& r = Record(AName, "", 0, false, m, s);
      if (!AData) return;
      r.Start = AData->GetCapValStart().GetDollars();
      r.Finish = AData->GetCapValEnd().GetDollars();
    };
    stockRow("Cap Val Sheep", fin ? &fin->GetSheep() : nullptr);
    stockRow("Cap Val Beef", fin ? &fin->GetBeef() : nullptr);
    stockRow("Cap Val Deer", fin ? &fin->GetDeer() : nullptr);
    feedRow("Cap Val Cash Crop", fin ? &fin->GetFeed().GetCashCrop() : nullptr);
    feedRow("Cap Val Forage Crop", fin ? &fin->GetFeed().GetFeedCrop() : nullptr);
    feedRow("Cap Val Conservation", fin ? &fin->GetFeed().GetConservation() : nullptr);
    feedRow("Cap Val Bought Feed", fin ? &fin->GetFeed().GetBoughtFeed() : nullptr);
  });
}

// Works from the stock and model sets and does not use TLandStockModel, since no row here needs an
// area. A missing land set therefore leaves these figures intact, while it zeroes the land and
// feed-budget rows of the same period.
void TKPIData::FillProduction(TPlan& APlan, TKPIInterval AInterval) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  ForEachPeriod(APlan, AInterval, [&](int m, int s) {
    const TStockPeriodSet* stockSet = StockSet(APlan, m, s);
    const TModelPeriodSet* modelSet = ModelSet(APlan, m, s);
    const bool any = stockSet && modelSet;
    const float dS = any ? F(stockSet->GetDays()) : 0.0f;
    const TStockSubData* onFarm = any ? &stockSet->GetData().GetOnFarm() : nullptr;
    // Set exactly when any is true, as onFarm and feed are, so the rows may test whichever of
    // these they read.
    const TDietField* demand = onFarm ? &onFarm->GetDemandInclShed() : nullptr;
    const TFeedData* feed = any ? &modelSet->GetData().GetFeed() : nullptr;
    // Hands the record back so that the species rows can go on adding to it; the other rows ignore
    // the result.
    const auto row = [&](std::string_view AName, double ATotal) -> TKPIField& {
      TKPIField& r = Record(AName, "", 0, true, m, s);
      r.Total = F(ATotal);
      r.Denom = dS;
      return r;
    };
    // Shearing lowers the wool carried on the animals, so the shorn weight is added back to get
    // the wool grown: a change of -200 with 260 shorn gives 60.
    row("Wool", onFarm ? double{onFarm->GetWoolWtChange()} + onFarm->GetWoolShorn().GetTotal() : 0);
    row("Velvet", onFarm ? onFarm->GetVelvet().GetTotal() : 0);
    row("Carcass Wt", onFarm ? onFarm->GetCarcassWtChange() : 0);
    // Supply is the net pasture growth plus the supplements eaten, both in StdDM, to set against
    // the demand row below. One test of any covers both feed and demand.
    row("StdDM Supply", any ? double{feed->GetNetGrowth1().GetStdDM().GetTotal()} +
                                  demand->GetSupplement().GetEaten().GetStdDM().GetTotal()
                            : 0);
    row("StdDM Demand", demand ? demand->GetTotal().GetEaten().GetStdDM().GetTotal() : 0);
    row("StdDM Past Demand", demand ? demand->GetPasture().GetEaten().GetStdDM().GetTotal() : 0);
    row("StdDM Supp Demand", demand ? demand->GetSupplement().GetEaten().GetStdDM().GetTotal() : 0);
    for (const auto& [species, name] : kSpeciesRows) {
      // The row is recorded at 0 before the enterprises are searched, so a farm without this
      // species still lists the indicator.
      TKPIField& r = row(name, 0);
      if (!any) continue;
      for (int i = 0; i < enterprises.GetCount(); ++i) {
        const TEnterprise& enterprise = *enterprises.GetEnterprise(i);
        // Enterprises of a species outside kSpeciesRows are in no species row, so the three rows
        // need not add up to the total demand above.
        if (enterprise.GetSpecies() != species) continue;
        // Reads the enterprise's own periods, not the plan's. An enterprise may have no set for
        // this period, and then it adds nothing.
        const TStockPeriodSet* own = enterprise.GetStockPeriods().GetAllUnits()->GetMonthByCode(m, s);
        if (!own) continue;
        const TDietField& e = own->GetData().GetOnFarm().GetDemandInclShed();
        // The running sum is rounded to a float after each enterprise. Summing in double and
        // rounding once at the end could change the last digits of the stored total.
        r.Total = F(double{r.Total} + e.GetTotal().GetEaten().GetStdDM().GetTotal());
      }
    }
  });
}

// Builds the feed budget of each period from demand, growth and supply. The intake figures are
// read once into locals and then split by the maintenance and bought shares, so that the parts of
// a split come from one number. The days come from three sets: land days weight the areas, stock
// days the utilisations and carcass weight, model days the efficiency.
void TKPIData::FillFeedBudget(TPlan& APlan, TKPIInterval AInterval) {
  ForEachPeriod(APlan, AInterval, [&](int m, int s) {
    const TLandStockModel sets(APlan, m, s);
    const bool any = sets.Any();
    const double dL = sets.LandDays();
    const double dS = sets.StockDays();
    const double dM = any ? sets.Model->GetDays() : 0;
    const TAreaData* area = any ? &sets.Land->GetData().GetArea() : nullptr;
    const double farm = area ? area->GetFarm() : 0;
    const double pasture = area ? area->GetPasture() : 0;
    const TDietField* demand = any ? &sets.Stock->GetData().GetOnFarm().GetDemandInclShed() : nullptr;
    const TModelData* model = any ? &sets.Model->GetData() : nullptr;
    const auto row = [&](std::string_view AName, std::string_view AUnits, double ATotal, double ADenom) {
      TKPIField& r = Record(AName, AUnits, 2, true, m, s);
      r.Total = F(ATotal);
      r.Denom = F(ADenom);
    };
    constexpr std::string_view kPerHa = "kg DM/ha";
    const double grazed = pasture * dL;
    // The argument is evaluated before the lambda's own test runs, so calls that go through demand
    // must stay inside the block below that checks it.
    const auto dm = [&](const TIntakeSubField& AField) -> double { return demand ? AField.GetDM().GetTotal() : 0; };
    // The intake fields exist only with a demand; without one every figure below is 0.
    double pastureRemoved = 0, pastureEaten = 0, suppRemoved = 0, suppEaten = 0, totalRemoved = 0, totalEaten = 0;
    double mainShare = 0, boughtShare = 0;
    if (demand) {
      pastureRemoved = dm(demand->GetPasture().GetRemoved());
      pastureEaten = dm(demand->GetPasture().GetEaten());
      suppRemoved = dm(demand->GetSupplement().GetRemoved());
      suppEaten = dm(demand->GetSupplement().GetEaten());
      totalRemoved = dm(demand->GetTotal().GetRemoved());
      totalEaten = dm(demand->GetTotal().GetEaten());
      // The maintenance share is capped at 1 above only, the bought share not at all.
      mainShare = demand->GetMainPct() > 1 ? 1.0 : double{demand->GetMainPct()};
      // The shares split a figure into two parts that add up to it again: 1000 kg with a share of
      // 0.6 gives 600 and 400. A share above 1 would make the second part negative, which the cap
      // rules out for maintenance.
      boughtShare = demand->GetBoughtPct();
    }
    row("ZQ Pasture DM Removed", kPerHa, pastureRemoved, grazed);
    row("ZQ Pasture DM Eaten", kPerHa, pastureEaten, grazed);
    row("ZQ Supp Demand Removed", kPerHa, suppRemoved, grazed);
    row("ZQ Supp Demand Eaten", kPerHa, suppEaten, grazed);
    row("ZQ Total Demand Removed", kPerHa, totalRemoved, grazed);
    row("ZQ Total Demand Eaten", kPerHa, totalEaten, grazed);
    // The maintenance share is applied to the total intake, pasture and supplement together; the
    // maintenance row of the land step applies it to pasture alone.
    row("ZQ Maintenance Demand Removed", kPerHa, totalRemoved * mainShare, grazed);
    row("ZQ Maintenance Demand Eaten", kPerHa, totalEaten * mainShare, grazed);
    row("ZQ Non-Maintenance Demand Removed", kPerHa, totalRemoved * (1 - mainShare), grazed);
    row("ZQ Non-Maintenance Demand Eaten", kPerHa, totalEaten * (1 - mainShare), grazed);
    row("ZQ Bought Supp Demand Removed", kPerHa, suppRemoved * boughtShare, grazed);
    row("ZQ Bought Supp Demand Eaten", kPerHa, suppEaten * boughtShare, grazed);
    row("ZQ Non-Bought Supp Demand Removed", kPerHa, suppRemoved * (1 - boughtShare), grazed);
    row("ZQ Non-Bought Supp Demand Eaten", kPerHa, suppEaten * (1 - boughtShare), grazed);
    // Fractions, though the units say "%".
    row("ZQ Pasture Utilisation", "%", demand ? demand->GetPasture().GetUtil() * dS : 0, dS);
    // Each utilisation is multiplied by the stock days and divided by them again, which keeps the
    // right weighting when periods are added together.
    row("ZQ Supp Utilisation", "%", demand ? demand->GetSupplement().GetUtil() * dS : 0, dS);
    row("ZQ Total Utilisation", "%", demand ? demand->GetTotal().GetUtil() * dS : 0, dS);
    row("ZQ Pasture Pot Growth", kPerHa, model ? Growth(*model, pgrPot2) : 0, farm * dL);
    row("ZQ Nitrogen Boost", "kgDM", model ? Growth(*model, pgrNBoost) : 0, grazed);
    // Built on pgrAdj2, not on the pgrPot2 of the potential growth row, and divided by the grazed
    // area instead of the farm area. Subtracting one row from the other does not give the nitrogen
    // effect.
    row("ZQ Pasture Pot Growth + N",
        kPerHa, model ? double{Growth(*model, pgrAdj2)} + Growth(*model, pgrNBoost) : 0, grazed);
    const double netGrowth1 = model ? model->GetFeed().GetNetGrowth1().GetDM().GetTotal() : 0;
    row("ZQ Pasture Net Growth1", kPerHa, netGrowth1, grazed);
    {
      // The same sum as in the growth + N row; the two must change together if the efficiency is
      // to stay relative to that row.
      const double g = model ? double{Growth(*model, pgrAdj2)} + Growth(*model, pgrNBoost) : 0;
      // The share of the growth that is left as net growth. Without growth there is nothing to
      // divide by, and the efficiency counts as 1.
      double e = g > 0 ? netGrowth1 / g : 1;
      // Keeps the share within 0 to 1: 800 of 1000 gives 0.8, 1200 of 1000 is cut to 1, and a net
      // loss of 50 is raised to 0.
      if (e > 1) e = 1;
      if (e < 0) e = 0;
      // Multiplied by 100, so this row is a true percentage, unlike the utilisation rows: 0.8 over
      // 30 days is stored as 2400 over 30 and reads 80. The test of any matters, as e is 1 without
      // a model and would otherwise be recorded as full efficiency.
      row("ZQ Pasture Efficiency", "%", any ? e * 100 * dM : 0, dM);
    }
    row("ZQ Pasture Net Growth2", kPerHa, model ? Growth(*model, pgrNet2) : 0, grazed);
    {
      // The month's change is counted once: in days 1-10 over ten-day parts, in the month itself over months.
      double change = 0;
      // Reads the month's set even when the period is a ten-day part. Parts 2 and 3 keep 0 but
      // still bring their days, so a change of 60 in a 30-day month is 60 / 10 in the first part
      // and 60 / 30 over the three, the same as the month.
      if (any && (s == 0 || s == 1))
        if (const TStockPeriodSet* month = StockSet(APlan, m, 0))
          change = month->GetData().GetOnFarm().GetCarcassWtChange();
      row("ZQ Carcass Wt", "", change, dS);
    }
    // The same sum as the production step's supply, but spread over grazed area × days and not
    // over days. A set demand implies a set model, so model is read without a test.
    row("ZQ Supply", "",
        demand ? double{model->GetFeed().GetNetGrowth1().GetStdDM().GetTotal()} +
                     demand->GetSupplement().GetEaten().GetStdDM().GetTotal()
               : 0,
        grazed);
    row("ZQ Demand", "", demand ? demand->GetTotal().GetEaten().GetStdDM().GetTotal() : 0, grazed);
  });
}

// Records ten supplement shares per period, each weighted by the stock days so that the shares of
// several periods average correctly: 25 over 30 days is stored as 750 over 30. The stock set is
// the one condition here; land and model sets are not looked at.
void TKPIData::FillSupplementShares(TPlan& APlan, TKPIInterval AInterval) {
  // The position in this table is also the class number passed to GetPctOfDemand1, so the names
  // cannot be reordered without relabelling the shares.
  static constexpr std::string_view kNames[] = {
      "ZV Conserved %", "ZV Grain %",  "ZV CropSilage %", "ZV Fodder %",       "ZV Herb %",
      "ZV WinterForage %", "ZV Brassica %", "ZV Legume %", "ZV Concentrate %", "ZV Nut %"};
  // Not const, because asking for a share updates the list.
  TSupplementList& supps = APlan.GetSupps();
  ForEachPeriod(APlan, AInterval, [&](int m, int s) {
    const TStockPeriodSet* stockSet = StockSet(APlan, m, s);
    const double dS = stockSet ? F(stockSet->GetDays()) : 0;
    // The bound has to match the length of kNames; a class added there needs this count raised
    // too.
    for (int k = 0; k < 10; ++k) {
      TKPIField& r = Record(kNames[k], "%", 2, true, m, s);
      // The share brings the supplements' feeding and the mobs' demands up to date on every call.
      r.Total = stockSet ? F(dS * supps.GetPctOfDemand1(m, s, k)) : 0.0f;
      r.Denom = F(dS);
    }
  });
}
