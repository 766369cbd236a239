#include "export/dumps/column_dump.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "analysis/gh_data.h"
#include "analysis/prod_data.h"
#include "common/comma_text.h"
#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/undo_object.h"
#include "common/persist/value_text.h"
#include "common/text/date_time_format.h"
#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/livestock_group.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/land/pastoral_block.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/stock/enterprise.h"
#include "model/periods/data_node.h"
#include "model/stock/mob.h"
#include "platform/console/text_output.h"

namespace {

// The result record of a period list for one place; null when the list is absent or holds no period there.
template <class L>
const TDataNode* ListRecord(L* AList, const TColumnDumpAt& AAt) {
  if (!AList) return nullptr;
  switch (AAt.Interval) {
    case ciDaily: {
      const auto* period = AList->GetByDate(AAt.Day);
      return period ? &period->GetData() : nullptr;
    }
    case ciAnnually: return &AList->GetDisplay().GetData();
    default: {
      const auto* set = AList->GetMonthByCode(AAt.Code, AAt.SubCode);
      return set ? &set->GetData() : nullptr;
    }
  }
}

// A number as JSON writes one: an optional "-", digits without a leading zero, optional decimals and exponent.
bool IsJSONNumber(const std::string& AText) {
  size_t i = 0;
  const auto digits = [&]() {
    const size_t start = i;
    while (i < AText.size() && AText[i] >= '0' && AText[i] <= '9') ++i;
    return i - start;
  };
  if (i < AText.size() && AText[i] == '-') ++i;
  const size_t start = i;
  const size_t whole = digits();
  if (whole == 0 || (whole > 1 && AText[start] == '0')) return false;
  if (i < AText.size() && AText[i] == '.') {
    ++i;
    if (digits() == 0) return false;
  }
  if (i < AText.size() && (AText[i] == 'e' || AText[i] == 'E')) {
    ++i;
    if (i < AText.size() && (AText[i] == '+' || AText[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == AText.size();
}

// Writes a value text as a bare JSON value: the tree's number text, or null for a name not found and anything that is
// not a finite number.
void WriteJSONValue(TTextOutput& AOutput, const std::string& AText) {
  if (AText.find("not found") != std::string::npos) {
    AOutput.Write("null");
    return;
  }
  if (IsJSONNumber(AText)) {
    AOutput.Write(AText);
    return;
  }
  double value = 0;
  AOutput.Write(TryParseNumber(AText, value) && std::isfinite(value) ? FormatGeneral(value) : "null");
}

}  // namespace

TColumnDump::TColumnDump() = default;
TColumnDump::~TColumnDump() = default;

TFarm& TColumnDump::Farm() const {
  if (!FOperand) throw std::logic_error("The column dump needs its operand.");
  auto* farm = static_cast<TFarm*>(TFarmObject::FindFarm(FOperand));
  if (!farm) throw std::logic_error("The column dump's operand belongs to no farm.");
  return *farm;
}

std::string TColumnDump::FarmletName() const {
  if (FFarmlet < 0) return "Whole Farm";
  const TFarmlet* farmlet = Farm().GetPlan()->GetFarmlets().GetUnit(FFarmlet);
  return farmlet ? farmlet->GetName() : std::string();
}

std::string TColumnDump::Title() const {
  std::string title = ReplaceAll(FOperand->GetCaption(), " : ", ".");
  if (FFarmlet >= 0) title += ".(" + FarmletName() + ")";
  return title;
}

void TColumnDump::ExpandReports() {
  for (size_t i = 0; i < FColumnNames.size(); ++i) {
    const std::string item = node_text::Lower(FColumnNames[i]);
    const size_t dot = item.find('.');
    if (item.substr(0, dot) == "report")
      FReports.Apply(dot == std::string::npos ? std::string() : item.substr(dot + 1), FColumnNames, i);
  }
}

void TColumnDump::PrepareLists() {
  FLand = nullptr;
  FStock = nullptr;
  FModelA = nullptr;
  FModelB = nullptr;
  FFinancial = nullptr;
  TPlan& plan = *Farm().GetPlan();
  FKind = FOperand->GetCode();
  switch (FKind) {
    case 'B':
      // Only pastoral blocks have result lists.
      if (auto* block = dynamic_cast<TPastoralBlock*>(FOperand)) {
        FLand = block->GetLandPeriods().GetByUnit(FFarmlet);
        FStock = &block->GetStockPeriods();
        FModelA = &block->GetModelPeriods2();
        FModelB = &block->GetModelPeriods();
      }
      break;
    case 'E': FStock = static_cast<TEnterprise*>(FOperand)->GetStockPeriods().GetByUnit(FFarmlet); break;
    case 'F':
      FLand = plan.GetLandPeriods()->GetByUnit(FFarmlet);
      FStock = plan.GetStockPeriods()->GetByUnit(FFarmlet);
      FModelA = plan.GetModelPeriods()->GetByUnit(FFarmlet);
      FModelB = plan.GetModelPeriods()->GetAllUnitsAvg();
      FFinancial = plan.GetFinancialPeriods()->GetByUnit(FFarmlet);
      break;
    case 'G': FStock = static_cast<TSpeciesGroup*>(FOperand)->GetStockPeriods().GetByUnit(FFarmlet); break;
    case 'M': FStock = static_cast<TMob*>(FOperand)->GetStockPeriods().GetByUnit(FFarmlet); break;
    default: break;
  }
  // List A before list B: the pasture eaten by the stock takes the quality of the model's pasture.
  if (FModelA) {
    FModelA->ForceRun(false);
    if (FKind == 'F') FModelA->UpdatePastureQuality(FStock);
  }
  if (FModelB) {
    FModelB->ForceRun(false);
    if (FKind == 'B') FModelB->UpdatePastureQuality(FStock);
  }
}

void TColumnDump::MakeTrees(const std::string& AHead) {
  const std::string head = node_text::Upper(AHead);
  TPlan& plan = *Farm().GetPlan();
  if (head == "PRODUCTION" && !FProduction && FKind != 'B') {
    FProduction = std::make_unique<TProdData>();
    FProduction->KPIExtract = true;
    switch (FKind) {
      case 'E': FProduction->FillFromEnterprise(*static_cast<TEnterprise*>(FOperand), FFarmlet, false); break;
      case 'F': FProduction->FillFromPlan(plan, FFarmlet, false); break;
      case 'G': FProduction->FillFromGroup(*static_cast<TSpeciesGroup*>(FOperand), FFarmlet, true); break;
      case 'M': FProduction->FillFromMob(*static_cast<TMob*>(FOperand), FFarmlet, true); break;
      default: break;
    }
  }
  if (head == "GHG" && !FGHG) {
    auto* block = FKind == 'B' ? dynamic_cast<TPastoralBlock*>(FOperand) : nullptr;
    // A block that is not pastoral has no greenhouse-gas periods: its names read as not found.
    if (FKind == 'B' && !block) return;
    FGHG = std::make_unique<TGHData>();
    FGHG->KPIExtract = true;
    switch (FKind) {
      case 'B': FGHG->FillFromBlock(*block, FFarmlet); break;
      case 'E': FGHG->FillFromEnterprise(*static_cast<TEnterprise*>(FOperand), FFarmlet); break;
      case 'F': FGHG->FillFromPlan(plan, FFarmlet); break;
      case 'G': FGHG->FillFromGroup(*static_cast<TSpeciesGroup*>(FOperand), FFarmlet); break;
      case 'M': FGHG->FillFromMob(*static_cast<TMob*>(FOperand), FFarmlet); break;
      default: break;
    }
  }
}

void TColumnDump::FreeTrees() {
  FProduction.reset();
  FGHG.reset();
}

TColumnDump::TValueName TColumnDump::ReadValueName(const std::string& AName) {
  const size_t dot = AName.find('.');
  TValueName name;
  name.Head = AName.substr(0, dot);
  name.Source = node_text::Upper(name.Head);
  if (dot != std::string::npos) name.Rest = AName.substr(dot + 1);
  return name;
}

std::string TColumnDump::GetValueText(const std::string& AName, const TColumnDumpAt& AAt) {
  return GetValueText(ReadValueName(AName), AAt);
}

std::string TColumnDump::GetValueText(const TValueName& AName, const TColumnDumpAt& AAt) {
  const std::string& source = AName.Source;
  const bool months = AAt.Interval == ciMonthly || AAt.Interval == ciTenDaily;
  const TDataNode* record = nullptr;
  if (source == "LAND") {
    record = ListRecord(FLand, AAt);
  } else if (source == "STOCK") {
    record = ListRecord(FStock, AAt);
  } else if (source == "MODEL") {
    if (FKind == 'F' && FFarmlet < 0) record = ListRecord(FModelA, AAt);
    if (FKind == 'B' || FFarmlet >= 0) record = ListRecord(FModelB, AAt);
  } else if (source == "MODELB") {
    record = ListRecord(FModelB, AAt);
  } else if (source == "MODELF") {
    record = ListRecord(FModelA, AAt);
  } else if (source == "FINANCIAL") {
    record = ListRecord(FFinancial, AAt);
  } else if (source == "PRODUCTION" && FProduction) {
    if (months) {
      const TProdPeriodList& list = AAt.Interval == ciMonthly ? FProduction->GetMonths() : FProduction->GetSubMonths();
      record = list.GetByCode(AAt.Code, AAt.SubCode);
    } else if (AAt.Interval == ciAnnually) {
      record = &FProduction->GetDisplay();
    }
  } else if (source == "GHG" && FGHG) {
    if (months) {
      const TGHPeriodList& list = AAt.Interval == ciMonthly ? FGHG->GetMonths() : FGHG->GetSubMonths();
      if (const TGHPeriod* period = list.GetByCode(AAt.Code, AAt.SubCode)) record = &period->GetData();
    } else if (AAt.Interval == ciAnnually) {
      record = &FGHG->GetDisplay().GetData();
    }
  }
  std::string value;
  if (record) record->StringByName(AName.Rest, value);
  if (value.empty()) value = AName.Head + " not found";
  return value;
}

void TColumnDump::ReadColumnNames() {
  FColumnNames.clear();
  // An empty item names nothing.
  for (std::string& item : SplitCommaText(FParams))
    if (!item.empty()) FColumnNames.push_back(std::move(item));
  ExpandReports();
}

void TColumnDump::FillColumns() {
  ReadColumnNames();
  PrepareLists();
  TCalendar& cal = Farm().GetCalendar();
  const int first = cal.GetRun().GetStart1Code();
  const int count = cal.GetRun().GetCount();
  try {
    for (const std::string& name : FColumnNames) {
      const TValueName valueName = ReadValueName(name);
      MakeTrees(valueName.Head);
      TColumnDumpCol& col = FCols.Add();
      col.SetHeader(name);
      std::vector<std::string>& rows = col.GetRows();
      for (int i = 0; i < count; ++i) {
        const int months = first / 100 * 12 + first % 100 - 1 + i;
        const int code = months / 12 * 100 + months % 12 + 1;
        TColumnDumpAt at;
        at.Interval = FInterval;
        at.Code = code;
        switch (FInterval) {
          case ciMonthly: rows.push_back(GetValueText(valueName, at)); break;
          case ciTenDaily:
            for (at.SubCode = 1; at.SubCode <= 3; ++at.SubCode) rows.push_back(GetValueText(valueName, at));
            break;
          case ciDaily: {
            const int year = code / 100, month = code % 100;
            const int start = static_cast<int>(EncodeDate(year, month, 1));
            for (at.Day = start; at.Day < start + DaysInMonth(year, month); ++at.Day)
              rows.push_back(GetValueText(valueName, at));
            break;
          }
          case ciAnnually:
            if (i % 12 != 0) break;
            // The display range becomes this year (what is left of the run, for its last part).
            cal.GetDisplay().SetStart1Code(code);
            cal.GetDisplay().SetCount(std::min(12, count - i));
            for (TPeriodList* list : std::initializer_list<TPeriodList*>{FLand, FStock, FModelA, FModelB, FFinancial})
              if (list) list->RefreshSets();
            if (FProduction) FProduction->BuildDisplay(cal);
            if (FGHG) FGHG->BuildDisplay(cal);
            rows.push_back(GetValueText(valueName, at));
            break;
        }
      }
    }
  } catch (...) {
    FreeTrees();
    throw;
  }
  FreeTrees();
}

void TColumnDump::AddHeaderColumn() {
  TColumnDumpCol& col = FCols.AddHeader();
  col.SetHeader(Title());
  for (int i = 0; i < FRows.Count(); ++i) col.GetRows().push_back(FRows.GetRow(i).GetCaption());
}

void TColumnDump::Prepare() {
  if (!FOperand) throw std::logic_error("The column dump needs its operand.");
  FRows.Build(Farm().GetCalendar(), FInterval);
  FillColumns();
}

void TColumnDump::WriteTo(TTextOutput& AOutput, bool AFirst, bool ALast) {
  switch (FFormat) {
    case cfText: WriteText(AOutput); break;
    case cfCSV: WriteCSV(AOutput); break;
    case cfJSON: WriteJSON(AOutput, AFirst, ALast); break;
    case cfGraph: WriteGraph(AOutput); break;
  }
}

void TColumnDump::WriteDivider(TTextOutput& AOutput) const {
  std::string line = "+";
  for (int i = 0; i < FCols.Count(); ++i)
    line += std::string(static_cast<size_t>(FCols.GetColumn(i).GetMaxWidth() + 2), '-') + "+";
  AOutput.WriteLine(line);
}

void TColumnDump::WriteText(TTextOutput& AOutput) {
  Prepare();
  AddHeaderColumn();
  size_t headerRows = 0;
  for (int i = 0; i < FCols.Count(); ++i) {
    FCols.GetColumn(i).SplitHeader();
    headerRows = std::max(headerRows, FCols.GetColumn(i).GetHeaderRows().size());
  }
  AOutput.WriteLine();
  WriteDivider(AOutput);
  for (size_t h = 0; h < headerRows; ++h) {
    std::string line = "|";
    for (int i = 0; i < FCols.Count(); ++i) {
      const TColumnDumpCol& col = FCols.GetColumn(i);
      const std::vector<std::string>& parts = col.GetHeaderRows();
      line += ' ';
      line += PadRight(h < parts.size() ? parts[h] : std::string(), col.GetMaxWidth());
      line += " |";
    }
    AOutput.WriteLine(line);
  }
  WriteDivider(AOutput);
  for (int r = 0; r < FRows.Count(); ++r) {
    std::string line = "|";
    for (int i = 0; i < FCols.Count(); ++i) {
      const TColumnDumpCol& col = FCols.GetColumn(i);
      line += ' ';
      line += PadLeft(col.GetRows()[static_cast<size_t>(r)], col.GetMaxWidth());
      line += " |";
    }
    AOutput.WriteLine(line);
  }
  WriteDivider(AOutput);
}

void TColumnDump::WriteCSV(TTextOutput& AOutput) {
  Prepare();
  AddHeaderColumn();
  std::vector<std::string> items;
  for (int i = 0; i < FCols.Count(); ++i) items.push_back(FCols.GetColumn(i).GetHeader());
  AOutput.WriteLine(JoinCommaText(items));
  for (int r = 0; r < FRows.Count(); ++r) {
    items.clear();
    for (int i = 0; i < FCols.Count(); ++i) items.push_back(FCols.GetColumn(i).GetRows()[static_cast<size_t>(r)]);
    AOutput.WriteLine(JoinCommaText(items));
  }
}

void TColumnDump::WriteJSON(TTextOutput& AOutput, bool AFirst, bool ALast) {
  Prepare();
  const auto member = [&AOutput](int AIndent, const std::string& AKey, const std::string& AValue, bool AComma) {
    AOutput.WriteLine(std::string(static_cast<size_t>(AIndent), ' ') + Quoted(AKey) + ": " + AValue +
                      (AComma ? "," : ""));
  };
  // The values' lines are written in pieces, their keys quoted once: a large farm's dump holds millions of them.
  std::vector<std::string> keys;
  for (int i = 0; i < FCols.Count(); ++i)
    keys.push_back(std::string(10, ' ') + Quoted(FCols.GetColumn(i).GetCamelCaseHeader()) + ": ");
  if (AFirst) {
    AOutput.WriteLine("{");
    AOutput.WriteLine("  \"objects\":");
    AOutput.WriteLine("  [");
  }
  AOutput.WriteLine("    {");
  member(6, "objectCode", Quoted(FOpCode), true);
  member(6, "objectName", Quoted(FOperand->GetName()), true);
  member(6, "farmletIndex", std::to_string(FFarmlet + 1), true);
  member(6, "farmletName", Quoted(FarmletName()), true);
  AOutput.WriteLine("      \"rows\":");
  AOutput.WriteLine("      [");
  if (FCols.Any()) {
    for (int r = 0; r < FRows.Count(); ++r) {
      const TColumnDumpRow& row = FRows.GetRow(r);
      AOutput.WriteLine("        {");
      member(10, "caption", Quoted(row.GetCaption()), true);
      member(10, "startDate", Quoted(FormatDateTime("yyyy-mm-dd", row.GetStartDate())), true);
      member(10, "endDate", Quoted(FormatDateTime("yyyy-mm-dd", row.GetEndDate())), true);
      member(10, "days", std::to_string(row.GetDays()), true);
      for (int i = 0; i < FCols.Count(); ++i) {
        AOutput.Write(keys[static_cast<size_t>(i)]);
        WriteJSONValue(AOutput, FCols.GetColumn(i).GetRows()[static_cast<size_t>(r)]);
        AOutput.WriteLine(i + 1 < FCols.Count() ? "," : "");
      }
      AOutput.WriteLine(r + 1 < FRows.Count() ? "        }," : "        }");
    }
  }
  AOutput.WriteLine("      ]");
  if (ALast) {
    AOutput.WriteLine("    }");
    AOutput.WriteLine("  ]");
    AOutput.WriteLine("}");
  } else {
    AOutput.WriteLine("    },");
  }
}

void TColumnDump::WriteGraph(TTextOutput& AOutput) {
  Prepare();
  if (!FCols.Any()) return;
  const bool monthly = FInterval == ciMonthly;
  const std::string title = Title();
  const double gap = FCols.GetAxisLabelGap();
  const int top = FCols.GetAxisLabelMaxIndex();
  const int bottom = FCols.GetAxisLabelMinIndex();
  const int steps = bottom < top ? static_cast<int>(RoundHalfEven(24.0 / (top - bottom))) : 1;
  const int cw = monthly ? 2 : 1;
  const int months = Farm().GetCalendar().GetRun().GetCount();
  const std::string blank = FCols.GetAxisLabelBlank();

  AOutput.WriteLine();
  std::string line = FCols.GetAxisLabel(top) + "+-";
  for (int i = 0; i < months; ++i) line += monthly ? "--" : "---";
  AOutput.WriteLine(line + (monthly ? "+" : "-+"));

  // A value on the top of the highest band is drawn in it; the comparison allows for the float values' rounding.
  const double topValue = gap * top;
  const double slack = gap * 1e-6;
  int n = 0;
  for (int h = top - 1; h >= bottom; --h) {
    for (int m = steps - 1; m >= 0; --m) {
      if (h == bottom && m == 0) break;
      line = (m > 0 ? blank + "|" : FCols.GetAxisLabel(h) + "+") + " ";
      const double lower = gap * (h + static_cast<double>(m) / steps);
      const double upper = gap * (h + static_cast<double>(m + 1) / steps);
      const bool highest = h == top - 1 && m == steps - 1;
      std::string plot;
      for (int c = 0; c < FCols.Count(); ++c) {
        const TColumnDumpCol& col = FCols.GetColumn(c);
        for (int i = 0; i < FRows.Count(); ++i) {
          const size_t at = static_cast<size_t>(i * cw);
          if (plot.size() <= at) plot.resize(at + 1, ' ');
          const double value = col.GetValue(i);
          const bool inBand = lower <= value && (value < upper || (highest && value <= topValue + slack));
          if (inBand) plot[at] = plot[at] == ' ' ? col.GetSymbol() : '*';
        }
      }
      line += plot;
      if (n == 0)
        line += " | " + title;
      else if (n >= 2 && n - 2 < FCols.Count())
        line += " | " + FCols.GetColumn(n - 2).GetLegend();
      else
        line += " |";
      AOutput.WriteLine(line);
      ++n;
    }
  }

  line = FCols.GetAxisLabel(bottom) + "+-";
  for (int i = 0; i < months; ++i) line += monthly ? "+-" : "-+-";
  AOutput.WriteLine(line + (monthly ? "+" : "-+"));
  line = blank + "  ";
  const int first = Farm().GetCalendar().GetRun().GetStart1Code();
  for (int i = 0; i < months; ++i) {
    const int month = (first % 100 - 1 + i) % 12 + 1;
    const std::string initial = ShortMonthName(month).substr(0, 1);
    line += monthly ? initial + " " : " " + initial + " ";
  }
  AOutput.WriteLine(line + " ");
}

void TColumnDump::WriteAvailableColumnList(TTextOutput& AOutput, const std::string& AFilter, bool ACompact) {
  auto* farm = dynamic_cast<TFarm*>(FOperand);
  if (!farm) throw std::logic_error("The column catalogue needs a farm as its operand.");
  TPlan& plan = *farm->GetPlan();
  std::ostringstream lines;
  plan.GetLandPeriods()->GetByUnit(-1)->GetAll().GetData().ListAllColumns(lines, "land", AFilter, ACompact);
  plan.GetStockPeriods()->GetByUnit(-1)->GetAll().GetData().ListAllColumns(lines, "stock", AFilter, ACompact);
  plan.GetModelPeriods()->GetByUnit(-1)->GetAll().GetData().ListAllColumns(lines, "model", AFilter, ACompact);
  plan.GetFinancialPeriods()->GetByUnit(-1)->GetAll().GetData().ListAllColumns(lines, "financial", AFilter,
                                                                               ACompact);
  {
    TProdData production;
    production.FillFromPlan(plan, -1, false);
    production.GetDisplay().ListAllColumns(lines, "production", AFilter, ACompact);
  }
  {
    TGHData ghg;
    ghg.FillFromPlan(plan, -1);
    ghg.GetDisplay().GetData().ListAllColumns(lines, "ghg", AFilter, ACompact);
  }
  FReports.ListAllColumns(lines, "report", AFilter, ACompact);
  // The trees end their lines in "\n"; the console's text ends every line in CR LF.
  std::istringstream in(lines.str());
  for (std::string line; std::getline(in, line);) AOutput.WriteLine(line);
}
