/*
 * Supplies the text, borders and figures of the intake table, and the scale, layers and legend of
 * its plot, for whatever farm object is selected. Update must come first: it resolves the
 * selection into stock periods, model periods and a calendar, brings the model up to date and sets
 * the flags that the other methods read. Cells then go from row to month to period set, pick the
 * location and housing part, and read it through the unit, utilisation and factor held in the
 * filter. Table and plot share that filter and the chosen denominator.
 */
#include "reports/stock/intake/intake_cells.h"

#include <algorithm>

#include "common/draw/color_utils.h"
#include "common/period_pos.h"
#include "common/series/monthly_string.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/core/aggregate_plan.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/land/block_group.h"
#include "model/land/blocks.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/pastoral_block.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "reports/stock/common/mob_name_column.h"

namespace {

constexpr TColour kIntakeLine = 0x808080;  // the grey lines between column groups and months
// A largest period of 20 gives an axis up to 22.
constexpr float kIntakeHeadroom = 1.1f;     // the axis reaches a tenth above the largest period

}  // namespace

// Works out the data source from both the selection's code and its actual type. A selection that
// matches no branch, or none at all, leaves the pointers null, and the cells then stay blank.
void TIntakeCells::Update(TUndoObject* ASelection, int AUnit, int ATag, bool ATenDaily, char ADenomCode,
                          const std::string& ADenomCaption) {
  FSelection = ASelection;
  FSelCode = ASelection ? ASelection->GetCode() : ' ';
  FDenomCode = ADenomCode;
  FDenomCaption = ADenomCaption;
  FTenDaily = ATenDaily;
  // Everything is cleared first, because each branch below sets only what applies to it and would
  // otherwise inherit values from the previous selection.
  FStockPeriods = nullptr;
  FModelPeriods = nullptr;
  FCal = nullptr;
  FMob = nullptr;
  FIncludeDeficit = false;
  FNoPastoralArea = false;
  FRangeWarning = false;
  FNameChanges = false;
  FNoEnterprises = false;

  // The defaults are set before the tag is applied, so that whatever the tag sets takes precedence
  // over them.
  FFilter.SetHousing(ihAll);
  FFilter.SetMilking(imAll);
  FFilter.SetTag(ATag);
  // Shed alone is no menu's choice, and the results cannot be read by it: a stored one reads as all housing.
  if (FFilter.GetHousing() == ihShed) FFilter.SetHousing(ihAll);

  const TFarmContext* context = nullptr;
  TPlan* areaPlan = nullptr;  // the plan whose pastoral area decides how values are aligned
  if (auto* farms = dynamic_cast<TFarmData*>(ASelection); farms && FSelCode == 'A') {
    FStockPeriods = &farms->GetCombined().GetStockPeriods();
    FModelPeriods = &farms->GetCombined().GetModelPeriods();
    FRangeWarning = farms->RangeWarning();
    FCal = &farms->GetCal();
    context = &farms->GetContext();
    TOpenFarmList& open = farms->GetFarms();
    // The combined figures draw on several farms, so each open farm's own model is run before the
    // combined one is run further down.
    for (int i = 0; i < open.GetCount(); ++i)
      if (TPlan* plan = open.GetFarm(i)->FindPlan())
        if (TModelPeriodList* model = plan->GetModelPeriods()->GetAllUnits()) model->ForceRun(false);
    FIncludeDeficit = true;
  } else if (auto* block = dynamic_cast<TPastoralBlock*>(ASelection); block && FSelCode == 'B') {
    FStockPeriods = &block->GetStockPeriods();
    FModelPeriods = &block->GetModelPeriods();
    FCal = block->GetCal();
    areaPlan = TPlan::GetOwnerPlan(block);
    FIncludeDeficit = true;
  } else if (FSelCode == 'E' || FSelCode == 'G' || FSelCode == 'M') {
    TPlan* plan = TPlan::GetOwnerPlan(ASelection);
    if (auto* enterprise = dynamic_cast<TEnterprise*>(ASelection); enterprise && FSelCode == 'E')
      FStockPeriods = enterprise->GetStockPeriods().GetByUnit(AUnit);
    else if (auto* group = dynamic_cast<TSpeciesGroup*>(ASelection); group && FSelCode == 'G')
      FStockPeriods = group->GetStockPeriods().GetByUnit(AUnit);
    else if ((FMob = dynamic_cast<TMob*>(ASelection)))
      FStockPeriods = FMob->GetStockPeriods().GetByUnit(AUnit);
    if (auto* object = dynamic_cast<TFarmObject*>(ASelection)) FCal = object->GetCal();
    // The model periods come from the owning plan, although the stock periods belong to the
    // enterprise, group or mob itself.
    if (plan) FModelPeriods = plan->GetModelPeriods()->GetByUnit(AUnit);
    // A species group gets no area plan, so the pastoral area check below does not apply to it;
    // its context is fetched separately further down.
    if (FSelCode != 'G') areaPlan = plan;
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && FSelCode == 'F') {
    if (TPlan* plan = farm->FindPlan()) {
      // A plan may have no stock period lists, in which case the pointer stays null and HasRows
      // reports false.
      FStockPeriods = plan->GetStockPeriods() ? plan->GetStockPeriods()->GetAllUnits() : nullptr;
      FModelPeriods = plan->GetModelPeriods()->GetAllUnits();
      FNoEnterprises = plan->GetEnterprises().GetCount() == 0;
      areaPlan = plan;
    }
    FCal = farm->GetCal();
    context = &farm->GetContext();
    FIncludeDeficit = true;
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && FSelCode == 'P') {
    FStockPeriods = plan->GetStockPeriods() ? plan->GetStockPeriods()->GetByUnit(AUnit) : nullptr;
    FModelPeriods = plan->GetModelPeriods()->GetByUnit(AUnit);
    FNoEnterprises = plan->GetEnterprises().GetCount() == 0;
    FCal = plan->GetCal();
    areaPlan = plan;
    FIncludeDeficit = true;
  }
  // Covers blocks, enterprises, mobs and plans, whose branches set a plan but no context.
  if (!context && areaPlan) context = areaPlan->GetContext();
  if (!context && FSelCode == 'G') {
    if (TPlan* plan = TPlan::GetOwnerPlan(ASelection)) context = plan->GetContext();
  }
  // A mob is counted wherever it is, while other selections count only what is on the farm.
  FFilter.SetLocation(FMob ? ilAll : ilOnFarm);

  if (FModelPeriods && FStockPeriods) {
    // The model has to be run before pasture quality is updated from the stock periods, and both
    // happen before any cell is read.
    FModelPeriods->ForceRun(false);
    FModelPeriods->UpdatePastureQuality(FStockPeriods);
  }
  FUK = context && context->GetUK();
  // Outside the UK setting the housing choice is dropped, even if the tag carried one.
  if (!FUK) FFilter.SetHousing(ihAll);
  FNoPastoralArea = areaPlan && areaPlan->GetBlocks().GetPastoral().GetArea(AUnit) == 0;

  const int months = FCal ? FCal->GetDisplay().GetCount() : 0;
  FNameChanges = FMob && FCal && MobNameVaries(FMob->GetNames(), FCal->GetDisplay());
  // The last row's index, not a count: 12 months give 11, or 35 with ten-day rows. Without a
  // calendar it is -1.
  FMaxRow = (FTenDaily ? months * 3 : months) - 1;
  // Stock units get only the average row; the other units also get a period total.
  FMaxTotRow = FFilter.GetCode() == icSU ? 0 : 1;
}

std::string TIntakeCells::UnitCaption() const {
  // Indexed directly by the filter's code, so the order must match the icSU family of codes. The
  // same holds for the button captions below.
  static const char* const kUnits[] = {"kg DM", "kg StdDM", "MJ ME", "SU"};
  return kUnits[FFilter.GetCode()];
}

std::string TIntakeCells::UnitsButtonCaption() const {
  static const char* const kButtons[] = {"DM", "StdDM", "ME", "SU"};
  return kButtons[FFilter.GetCode()];
}

std::string TIntakeCells::SupplementLabel() const { return FUK ? "Forage & Feed" : "Supplement"; }

std::string TIntakeCells::AxisCaption() const { return FFilter.GetAxisLabel() + FDenomCaption; }

const TMonth* TIntakeCells::RowMonth(int ARow, int& ASubCode) const {
  // Sub-code 0 means the whole month and 1 to 3 its thirds. With ten-day rows, row 7 is sub-code 2
  // of month index 2.
  ASubCode = FTenDaily ? ARow % 3 + 1 : 0;
  const int index = FTenDaily ? ARow / 3 : ARow;
  return FCal ? FCal->GetDisplay().GetMonths().GetMonth(index) : nullptr;
}

// A farm or plan without enterprises shows no figures even when period lists exist.
bool TIntakeCells::HasRows() const { return FStockPeriods && !FNoEnterprises; }

TStockSubData& TIntakeCells::Part(const TStockData& AData) const {
  return AData.GetByLocation(FFilter.GetLocation());
}

TDietField& TIntakeCells::Diet(TStockSubData& APart) const { return APart.GetDemandByHousing(FFilter.GetHousing()); }

float TIntakeCells::Daily(TDietField& ADiet, TIntakeField& AField, char ALetter) const {
  const float value = AField.GetByCode(FFilter.GetUtil())->GetByCode(FFilter.GetCode(), ALetter);
  // For the maintenance factor the intake is multiplied by the diet's own share, so ADiet must be
  // the diet that AField belongs to.
  return FFilter.GetFactor() == ifMaint ? value * ADiet.GetMainPct() : value;
}

// Same path as Daily, but reading the sum over the period in place of the daily rate.
float TIntakeCells::Total(TDietField& ADiet, TIntakeField& AField, char ALetter) const {
  const float value = AField.GetByCode(FFilter.GetUtil())->GetTotalByCode(FFilter.GetCode(), ALetter);
  return FFilter.GetFactor() == ifMaint ? value * ADiet.GetMainPct() : value;
}

void TIntakeCells::SetColumn(TReportCell& ACell) const {
  const int col = ACell.Col();
  // The name column is always part of the grid and is collapsed to zero width unless the mob's
  // name changes, which keeps the column numbers fixed.
  if (col == 0) ACell.SetColWidth(FNameChanges ? 0.5 : 0);
  if (col == 7 && (!FIncludeDeficit || FMob)) ACell.SetColWidth(0);
}

void TIntakeCells::SetSides(TReportCell& ACell, bool ATenDaily) const {
  const int col = ACell.Col();
  // All sides are cleared before the wanted ones are switched on, so callers must add their top
  // and bottom lines after this call.
  ACell.Frame().SetVisible(false);
  if (col <= 1) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  const auto grey = [](TFrameSide& ASide) {
    ASide.Show();
    ASide.SetColor(kIntakeLine);
  };
  // The line between two column groups is set on both cells that share the edge, the right side of
  // column 1 and the left side of column 2, and likewise for 4 and 5.
  if (col == 2 || col == 5) grey(ACell.Frame().Left());
  if (col == 1 || col == 4) grey(ACell.Frame().Right());
  if (ATenDaily && col == 2) grey(ACell.Frame().Left());
}

void TIntakeCells::HeaderCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  SetSides(ACell, false);
  ACell.SetColor(kHeaderCellColor);
  ACell.SetShrinkText(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  // The month headings carry the switch between months and ten-day rows.
  if (row == 0 && col <= 1) ACell.SetOwnerDraw(true);
  const bool su = FFilter.GetCode() == icSU;
  const auto pair = [&](const std::string& ATop, const std::string& ABottom) {
    ACell.SetText(row == 0 ? ATop : ABottom);
    // The two header rows read as one caption, so the line between them is hidden.
    if (row == 0) ACell.Frame().Bottom().Hide();
  };
  switch (col) {
    case 0:
      // When names are shown, the heading starts here and covers column 1 as well; otherwise this
      // column has no width and column 1 carries it.
      if (FNameChanges && row == 0) {
        ACell.SetText("Month");
        ACell.SetColSpan(2);
        ACell.SetRowSpan(2);
        ACell.Frame().Bottom().Show();
      }
      break;
    case 1:
      if (row == 0) {
        ACell.SetText("Month");
        ACell.SetRowSpan(2);
        ACell.Frame().Bottom().Show();
      }
      break;
    case 2:
      pair("Head", "Count");
      break;
    case 3:
      pair(UnitCaption(), su ? "/head" : "Daily/head");
      break;
    case 4:
      pair(UnitCaption(), su ? "Total" : "Daily Total");
      break;
    case 5:
      if (row == 0) {
        ACell.SetText(AxisCaption());
        // The caption covers columns 5 to 8, so this cell also has to draw the right edge that
        // column 8 would have drawn.
        ACell.SetColSpan(4);
        ACell.Frame().Left().Show();
        ACell.Frame().Right().Shadow();
      } else {
        ACell.SetText("Pasture");
      }
      break;
    case 6:
      if (row == 1) ACell.SetText(SupplementLabel());
      break;
    case 7:
      if (row == 1) ACell.SetText("Deficit");
      break;
    case 8:
      if (row == 1) ACell.SetText("Total");
      break;
    default:
      break;
  }
}

void TIntakeCells::NameCell(TReportCell& ACell, int ARow) const {
  ACell.SetRotateText(true);
  ACell.SetShrinkText(false);
  // The row count per month must match the grid's mode, or the name spans would drift away from
  // the months. FNameChanges guarantees that both the mob and the calendar exist.
  const TMobNameCell name = MobNameCellAt(FMob->GetNames(), FCal->GetDisplay(), ARow, FTenDaily ? 3 : 1);
  // Only the first row of a run of the same name carries text; its row span covers the rest.
  if (!name.Starts) return;
  ACell.SetText(name.Name);
  ACell.SetRowSpan(name.RowSpan);
}

void TIntakeCells::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  SetSides(ACell, FTenDaily);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FMaxRow) ACell.Frame().Bottom().Show();
  int subCode = 0;
  const TMonth* month = RowMonth(row, subCode);
  // Ten-day rows are framed per month: a line above the first third and one below the last.
  // Whole-month rows have sub-code 0 and get neither.
  if (subCode == 1) {
    ACell.Frame().Top().Show();
    ACell.Frame().Top().SetColor(kIntakeLine);
  }
  if (subCode == 3) {
    ACell.Frame().Bottom().Show();
    ACell.Frame().Bottom().SetColor(kIntakeLine);
  }
  // Odd rows are shaded, except in the label columns of ten-day rows, where one cell spans three
  // rows and would take the shade of its first.
  const bool shaded = row % 2 == 1 && !(FTenDaily && col <= 1);
  ACell.SetColor(shaded ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (!month) return;
  if (col == 0) {
    if (FNameChanges) NameCell(ACell, row);
    return;
  }
  if (col == 1) {
    ACell.SetAlignment(caCenter);
    // True for a whole month and for its first third; the other two thirds lie under the spanning
    // cell and stay empty.
    if (subCode <= 1) {
      ACell.SetText(month->GetShortCaption());
      if (subCode == 1) ACell.SetRowSpan(3);
    }
    return;
  }
  if (!HasRows()) return;
  TStockPeriodSet* set = FStockPeriods->GetMonthByCode(month->GetCode(), subCode);
  if (!set) return;
  TStockSubData& part = Part(set->GetData());
  // Rows without stock in the chosen location stay blank instead of showing zeros.
  if (!part.GetAny()) return;
  SetValues(ACell, part, false);
}

void TIntakeCells::TotalCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  SetColumn(ACell);
  SetSides(ACell, false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FMaxTotRow) ACell.Frame().Bottom().Shadow();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  const char* caption = row == 0 ? "Average" : "Total";
  if (col == 0) {
    if (FNameChanges) {
      ACell.SetText(caption);
      ACell.SetColSpan(2);
    }
    return;
  }
  if (col == 1) {
    ACell.SetAlignment(caCenter);
    ACell.SetText(caption);
    return;
  }
  if (!HasRows() || !FCal) return;
  // Both rows read the data of the whole display range: the first as a daily average, the second
  // as the sum over the period.
  SetValues(ACell, Part(FStockPeriods->GetDisplay().GetData()), row == 1);
}

void TIntakeCells::SetValues(TReportCell& ACell, TStockSubData& APart, bool APeriodTotal) const {
  const int col = ACell.Col();
  ACell.SetAlignment(FNoPastoralArea ? caCenter : caCenterRight);
  ACell.SetWideStr("00000");
  ACell.SetBlankZero(true);
  // Period totals and figures for the 'T' denominator are whole numbers, others have one decimal.
  // Columns 2 to 4 set their own below.
  ACell.SetDecimals(APeriodTotal ? 0 : FDenomCode == 'T' ? 0 : 1);
  TDietField& diet = Diet(APart);
  const auto value = [&](TIntakeField& AField, char ALetter) {
    return APeriodTotal ? Total(diet, AField, ALetter) : Daily(diet, AField, ALetter);
  };
  switch (col) {
    case 2:
      // Head counts are not summed over time, so the total row leaves this cell empty.
      if (APeriodTotal) return;
      ACell.SetDecimals(0);
      ACell.SetAsFloat(APart.GetHeadCount(ppMean));
      break;
    case 3:
      ACell.SetDecimals(APeriodTotal ? 0 : 1);
      // Columns 3 and 4 use fixed letters, 'H' and 'T', so they stay the same whichever
      // denominator the user picks for columns 5 to 8.
      ACell.SetAsFloat(value(diet.GetTotal(), 'H'));
      break;
    case 4:
      ACell.SetDecimals(0);
      ACell.SetAsFloat(value(diet.GetTotal(), 'T'));
      break;
    case 5: {
      float pasture = value(diet.GetPasture(), FDenomCode);
      // What the pasture could not supply is no intake; a mob's pasture is what it ate wherever it grazed.
      if (!FMob) pasture -= value(diet.GetDeficit(), FDenomCode);
      ACell.SetAsFloat(pasture);
      break;
    }
    case 6:
      ACell.SetAsFloat(value(diet.GetSupplement(), FDenomCode));
      break;
    case 7:
      ACell.SetAsFloat(value(diet.GetDeficit(), FDenomCode));
      break;
    case 8:
      ACell.SetAsFloat(value(diet.GetTotal(), FDenomCode));
      break;
    default:
      break;
  }
}

float TIntakeCells::PlotMax() const {
  float most = 0;
  if (!FStockPeriods || !FCal) return 0;
  TStockPeriodSet& display = FStockPeriods->GetDisplay();
  for (int i = 0; i < display.GetCount(); ++i) {
    TDietField& diet = Diet(Part(display.GetPeriod(i)->GetData()));
    // Read straight from the field and not through Daily, so the axis height does not follow the
    // maintenance factor.
    most = std::max(most, diet.GetTotal().GetByCode(FFilter.GetUtil())->GetByCode(FFilter.GetCode(), FDenomCode));
  }
  return most * kIntakeHeadroom;
}

std::vector<TIntakeLayerPeriod> TIntakeCells::Layers() const {
  std::vector<TIntakeLayerPeriod> layers;
  if (!FStockPeriods || !FCal) return layers;
  TStockPeriodSet& display = FStockPeriods->GetDisplay();
  for (int i = 0; i < display.GetCount(); ++i) {
    const TStockPeriod& period = *display.GetPeriod(i);
    TDietField& diet = Diet(Part(period.GetData()));
    TIntakeLayerPeriod layer;
    layer.Days = period.GetDays();
    layer.Total = Daily(diet, diet.GetTotal(), FDenomCode);
    // This is the total less the deficit, not column 5's pasture figure. A total of 10 with a
    // deficit of 1 gives 9, and without a deficit to show it equals the total.
    layer.Pasture = FIncludeDeficit ? layer.Total - Daily(diet, diet.GetDeficit(), FDenomCode) : layer.Total;
    layer.Supplement = Daily(diet, diet.GetSupplement(), FDenomCode);
    layers.push_back(layer);
  }
  return layers;
}

bool TIntakeCells::LegendItem(int ARow, std::string& ACaption, TColour& AColour) const {
  switch (ARow) {
    case 1:
      ACaption = "Pasture";
      AColour = kIntakePasture;
      return true;
    case 2:
      ACaption = SupplementLabel();
      AColour = kIntakeSupplement;
      return true;
    case 3:
      // The deficit entry appears only for selections whose layers separate the deficit. Row 0 and
      // rows past 3 have no legend entry.
      if (!FIncludeDeficit) return false;
      ACaption = "Deficit";
      AColour = kIntakeDeficit;
      return true;
    default:
      return false;
  }
}
