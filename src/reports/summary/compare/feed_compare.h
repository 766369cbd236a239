#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/periods/intake_types.h"
#include "reports/summary/compare/compare_table.h"
#include "reports/summary/supplydemand/sd_data.h"

class TSmoothLineList;
class TStoreObject;

// What a feed comparison reads of each compared source for a period: its feed demand, its supply, or supply less
// demand.
enum TFeedCompareSource : uint8_t { fsDemand, fsSupply, fsSupplyLessDemand };

// The table of differences between the three feed comparison pages: their titles and keys, the source value and
// whether they offer a "Total" column and the farmlets' include-in-report tick boxes (with the grey text of an
// excluded farmlet and the selection hidden at refresh).
struct TFeedCompareKind {
  const char* PageName;    // the title's
  const char* HelpPage;
  int UID;
  const char* DenomKey;    // the denominator selector's page key
  const char* TopCaption;  // the plot's
  TFeedCompareSource Source;
  bool HasTotal;
  bool TickBoxes;
};

extern const TFeedCompareKind kFeedCompareDemand;
extern const TFeedCompareKind kFeedCompareSupply;
extern const TFeedCompareKind kFeedCompareSD;

// The rules of a feed comparison page that need no widget: the compared sources of the selected object (the farm
// set's farms taking part in reports, or the farmlets of a farm's current plan or of a plan, with a "Total"), the
// table's size and row addressing (a row per display month, or per ten-day part), each cell's value, the header's
// texts and the plot's lines and axis limits. Values are per day in the feed unit of Data() per the denominator
// letter given; farms are read at their own month codes when the set aligns years.
class TFeedCompare : public TCompareTable {
public:
  explicit TFeedCompare(const TFeedCompareKind& AKind) : FKind(AKind) {}

  const TFeedCompareKind& Kind() const { return FKind; }
  TSDData& Data() { return FData; }

  // Refills the items from the selected object ("A", "F" or "P"; anything else compares nothing) and sizes the table.
  void Refresh(TStoreObject* ASelObject, bool ATenDaily);

  // The value of a data item for a month code and part of the compared calendar: empty without stock periods, without
  // both period sets or outside the source's run.
  std::optional<float> SourceValue(const TCompareItem& AItem, int ACode, int APart, char ADenom);
  // The value of table column ACol (item ACol − 1, from 1) in row ARow.
  std::optional<float> CellValue(int ACol, int ARow, char ADenom);
  // The decimals of the values: none in totals.
  static int Decimals(char ADenom) { return ADenom == 'T' ? 0 : 1; }

  // The two lines of the header's first cell: the unit ("kg DM", "kg StdDM", "MJ ME" or "Stock Units") and the
  // denominator's caption with "/d" but for stock units. The plot's value caption joins them.
  std::string UnitCaption() const;
  std::string DenomLine(const std::string& ADenomCaption) const;
  // One line per data item, of the source's daily value on every day of its stock periods (a farm's days moved back
  // by its years when aligned); a source without stock periods gets an empty line.
  void FillLines(TSmoothLineList& ALines, char ADenom);
  // The left axis from the averaged values in the display range: its top 1.1 × the largest, and for supply less
  // demand its bottom a tenth of the largest below the smallest (else 0).
  float AxisMax(const TSmoothLineList& ALines) const;
  float AxisMin(const TSmoothLineList& ALines) const;

private:
  float Value() const;
  std::optional<float> TotalValue(int ACode, int APart, char ADenom);

  const TFeedCompareKind& FKind;
  TSDData FData;
};
