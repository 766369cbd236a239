#pragma once

#include <cstdint>
#include <string>

#include "analysis/kpi_data.h"
#include "export/dumps/kpi_dump_row.h"

class TFarm;
class TMonthRange;
class TTextOutput;

enum TKPIDumpFormat : uint8_t { kfText = 0, kfJSON = 1 };

// The indicators of one month (sub-code 0) or one ten-day part of it (sub-codes 1-3), with the columns of its text
// table.
class TKPIDumpPeriod {
public:
  TKPIDumpRowList& GetRows() { return FRows; }
  const TKPIDumpRowList& GetRows() const { return FRows; }
  TKPIDumpColList& GetCols() { return FCols; }
  const TKPIDumpColList& GetCols() const { return FCols; }
  int32_t MonthCode = 0;  // year × 100 + month
  int32_t SubCode = 0;

  // "Jul 2025" for a month; "1-10 Jul 2025", "11-20 Jul 2025" and "21-31 Jul 2025" for its parts.
  std::string Header() const;

  // The ten columns of the text table with their captions, widths 0.
  void InitialiseCols();
  // Each column as wide as the longest of its caption and its rows' texts (in characters).
  void CalculateColWidths();
  void WriteDividerLine(TTextOutput& AOutput) const;
  // The captions, left-aligned; the first column is headed by the period's Header, which may overrun it.
  void WriteHeaderLine(TTextOutput& AOutput) const;
  // The period as a boxed table of right-aligned cells, then an empty line.
  void WriteText(TTextOutput& AOutput);
  // The period as one member object of the "periods" array, followed by a line holding "," unless ALast, else by an
  // empty line.
  void WriteJSON(TTextOutput& AOutput, bool ALast) const;

private:
  TKPIDumpRowList FRows;
  TKPIDumpColList FCols;
};

// Every key performance indicator of a farm's plan for each month or ten-day part of the run, as one text table per
// period or one JSON document.
class TKPIDump {
public:
  TKPIInterval GetInterval() const { return FInterval; }
  void SetInterval(TKPIInterval AValue) { FInterval = AValue; }
  TKPIDumpFormat GetFormat() const { return FFormat; }
  void SetFormat(TKPIDumpFormat AValue) { FFormat = AValue; }

  TKPIDumpPeriod& Add() { return FPeriods.Add(); }
  void Clear() { FPeriods.Clear(); }
  int Count() const { return FPeriods.Count(); }
  TKPIDumpPeriod& GetPeriod(int AIndex) const { return FPeriods.Get(AIndex); }

  // Makes a period for each month of the farm's run range (kpMonth) or each of its ten-day parts (kpTenDay) and fills
  // it with a row per indicator of the plan's KPI data set, in the set's order. The fill leaves the calendar's display
  // range on the run range. kpYear is a programming error (std::logic_error), raised before anything changes.
  void Build(TFarm& AFarm);
  // The two halves of Build around the fill. MakePeriods: the periods of ARun by Interval (emptied first; kpYear as
  // in Build). AddRows: a row per indicator of AData in every period.
  void MakePeriods(const TMonthRange& ARun);
  void AddRows(const TKPIData& AData);
  // Writes every period in Format.
  void WriteTo(TTextOutput& AOutput);

private:
  TKPIDumpList<TKPIDumpPeriod> FPeriods;
  TKPIInterval FInterval = kpTenDay;
  TKPIDumpFormat FFormat = kfText;
};
