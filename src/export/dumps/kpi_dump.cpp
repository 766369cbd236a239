/*
 * Lays out a plan's key indicators period by period, as text tables or one JSON document. Build
 * makes the empty periods from the calendar's run range, fills the indicator data for the same
 * interval, then copies every indicator's figures into a row of each period. WriteTo only reads
 * what Build left and can follow it in either format. Text output works out columns and widths per
 * period at writing time, so tables of one dump may differ in width; JSON needs neither.
 */
#include "export/dumps/kpi_dump.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "analysis/kpi.h"
#include "common/month_code.h"
#include "common/persist/value_text.h"
#include "common/text/date_time_format.h"
#include "export/dumps/column_dump_col.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "platform/console/text_output.h"

namespace {

// The indicator's code with every blank removed, upper-cased: "TotalArea" gives TOTALAREA.
std::string DumpCode(const std::string& ACode) {
  // Only the space character is dropped; a tab would stay. The cast matters because toupper is
  // undefined for negative char values.
  std::string code;
  code.reserve(ACode.size());
  for (const char c : ACode)
    if (c != ' ') code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

std::string TKPIDumpPeriod::Header() const {
  // Sub-code 0 takes the month as a whole, so all three ten-day captions share one month text.
  const std::string month = FormatDateTime("mmm yyyy", SubMonthStartDate(MonthCode, 0));
  switch (SubCode) {
    case 1: return "1-10 " + month;
    case 2: return "11-20 " + month;
    // The last part ends with the month, so its caption needs the month's length: "21-28 Feb 2026"
    // but "21-31 Jul 2025".
    case 3: return "21-" + std::to_string(SubMonthDays(MonthCode, 0)) + " " + month;
    default: return month;
  }
}

void TKPIDumpPeriod::InitialiseCols() {
  // Clearing first lets a period be written again without doubling its columns.
  FCols.Clear();
  for (int c = 0; c < TKPIDumpRow::kColumns; ++c) FCols.Add().Caption = TKPIDumpRow::ColumnCaption(c);
}

// Needs the columns from InitialiseCols, and the rows in place, since the widest cell text counts
// as well as the caption.
void TKPIDumpPeriod::CalculateColWidths() {
  for (int c = 0; c < FCols.Count(); ++c) {
    TKPIDumpCol& col = FCols.Get(c);
    col.MaxWidth = TextWidth(col.Caption);
    for (int r = 0; r < FRows.Count(); ++r)
      col.MaxWidth = std::max(col.MaxWidth, TextWidth(FRows.Get(r).GetStringByCol(c)));
  }
}

void TKPIDumpPeriod::WriteDividerLine(TTextOutput& AOutput) const {
  std::string line = "+";
  // The 2 stands for the blanks either side of a cell: a width of 5 gives 7 dashes, so the plus
  // signs fall under the bars.
  for (int c = 0; c < FCols.Count(); ++c) line.append(static_cast<size_t>(FCols.Get(c).MaxWidth) + 2, '-').append("+");
  AOutput.WriteLine(line);
}

void TKPIDumpPeriod::WriteHeaderLine(TTextOutput& AOutput) const {
  std::string line = "|";
  // The first heading cell names the period in place of the column's own caption, so each table
  // shows which dates it covers.
  for (int c = 0; c < FCols.Count(); ++c)
    line.append(" ").append(PadRight(c == 0 ? Header() : FCols.Get(c).Caption, FCols.Get(c).MaxWidth)).append(" |");
  AOutput.WriteLine(line);
}

void TKPIDumpPeriod::WriteText(TTextOutput& AOutput) {
  InitialiseCols();
  CalculateColWidths();
  WriteDividerLine(AOutput);
  WriteHeaderLine(AOutput);
  WriteDividerLine(AOutput);
  for (int r = 0; r < FRows.Count(); ++r) {
    const TKPIDumpRow& row = FRows.Get(r);
    std::string line = "|";
    for (int c = 0; c < FCols.Count(); ++c)
      line.append(" ").append(PadLeft(row.GetStringByCol(c), FCols.Get(c).MaxWidth)).append(" |");
    AOutput.WriteLine(line);
  }
  WriteDividerLine(AOutput);
  AOutput.WriteLine();
}

void TKPIDumpPeriod::WriteJSON(TTextOutput& AOutput, bool ALast) const {
  const std::string indent(6, ' ');
  const auto date = [](double ADate) { return value_text::InQuotes(FormatDateTime("yyyy-mm-dd", ADate)); };
  AOutput.WriteLine("    { \"caption\": " + Quoted(Header()) + ",");
  AOutput.WriteLine(indent + "\"monthCode\": " + std::to_string(MonthCode) + ",");
  AOutput.WriteLine(indent + "\"subCode\": " + std::to_string(SubCode) + ",");
  // Dates and day count follow the sub-code and so describe the ten-day part, while monthCode
  // above is the same for all parts of a month.
  AOutput.WriteLine(indent + "\"startDate\": " + date(SubMonthStartDay(MonthCode, SubCode)) + ",");
  AOutput.WriteLine(indent + "\"endDate\": " + date(SubMonthEndDay(MonthCode, SubCode)) + ",");
  AOutput.WriteLine(indent + "\"days\": " + std::to_string(SubMonthDays(MonthCode, SubCode)) + ",");
  AOutput.WriteLine(indent + "\"kpis\": [");
  for (int r = 0; r < FRows.Count(); ++r) FRows.Get(r).WriteJSON(AOutput, r + 1 == FRows.Count());
  AOutput.WriteLine(indent + "] }");
  // The separator gets a line of its own, and the last period a blank one, because JSON allows no
  // comma before the closing bracket.
  AOutput.WriteLine(ALast ? "" : ",");
}

void TKPIDump::Build(TFarm& AFarm) {
  if (FInterval != kpTenDay && FInterval != kpMonth)
    throw std::logic_error("The KPI dump lays out months and ten-day periods only.");
  // This check and the one above come before MakePeriods clears anything, so a refused Build
  // leaves the earlier periods as they were.
  TPlan* plan = AFarm.GetPlan();
  if (!plan) throw std::runtime_error("The farm has no plan to report on.");
  MakePeriods(AFarm.GetCalendar().GetRun());
  TKPIData data;
  data.Fill(*plan, FInterval);
  AddRows(data);
}

void TKPIDump::MakePeriods(const TMonthRange& ARun) {
  if (FInterval != kpTenDay && FInterval != kpMonth)
    throw std::logic_error("The KPI dump lays out months and ten-day periods only.");
  Clear();
  // Sub-code 0 alone means the whole month; 1 to 3 are its ten-day parts. A run of 12 months thus
  // gives 12 periods or 36.
  const int first = FInterval == kpMonth ? 0 : 1;
  const int last = FInterval == kpMonth ? 0 : 3;
  FPeriods.Reserve(ARun.GetCount() * (last - first + 1));
  int code = ARun.GetStart1Code();
  // Month codes are not consecutive numbers across a year end, so the code advances through
  // NextMonthCode beside the counter instead of being computed from it.
  for (int m = 0; m < ARun.GetCount(); ++m, code = NextMonthCode(code))
    for (int s = first; s <= last; ++s) {
      TKPIDumpPeriod& period = Add();
      period.MonthCode = code;
      period.SubCode = s;
    }
}

// Appends to the rows already there, so it must run once on fresh periods from MakePeriods; a
// second run would double each indicator.
void TKPIDump::AddRows(const TKPIData& AData) {
  for (int p = 0; p < Count(); ++p) {
    TKPIDumpPeriod& period = GetPeriod(p);
    period.GetRows().Reserve(AData.GetCount());
    for (int i = 0; i < AData.GetCount(); ++i) {
      const TKPI& kpi = AData.GetItem(i);
      TKPIDumpRow& row = period.GetRows().Add();
      row.Caption = kpi.GetName();
      row.Code = DumpCode(kpi.GetCode());
      // Figures are looked up by the period's own codes, so the data must have been filled for the
      // same interval as the periods.
      row.Total = kpi.GetTotal(period.MonthCode, period.SubCode);
      row.Denom = kpi.GetDenom(period.MonthCode, period.SubCode);
      row.Start = kpi.GetStart(period.MonthCode, period.SubCode);
      row.Finish = kpi.GetFinish(period.MonthCode, period.SubCode);
      row.Units = kpi.GetUnits();
      row.Decimals = kpi.GetDecimals();
      row.MeanOnly = kpi.GetMeanOnly();
    }
  }
}

void TKPIDump::WriteTo(TTextOutput& AOutput) {
  if (FFormat == kfJSON) {
    // The enclosing object is written even without periods, giving an empty array, whereas the
    // text format then writes nothing.
    AOutput.WriteLine("{ \"periods\":");
    AOutput.WriteLine("  [");
    for (int p = 0; p < Count(); ++p) GetPeriod(p).WriteJSON(AOutput, p + 1 == Count());
    AOutput.WriteLine("  ]");
    AOutput.WriteLine("}");
    return;
  }
  for (int p = 0; p < Count(); ++p) GetPeriod(p).WriteText(AOutput);
}
