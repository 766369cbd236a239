#pragma once

class TGHPeriodData;
class TReportCell;
struct TGHGPageData;

// The groups of the greenhouse-gas page, in the order of its sub-buttons.
enum TGHGGroup : int {
  ggCO2E,
  ggBreakdown,
  ggSource,
  ggPathway,
  ggInputs,
  ggCH4,
  ggNitrogen,
  ggN2OPasture,
  ggN2OManure,
  ggN2OFert,
};
inline constexpr int kGHGGroupCount = 10;

// The monthly tables of the greenhouse-gas page (groups 2-9): a row per display month or ten-day part and, for most,
// a total row over the display range. "By Source" and "By Pathway" follow the units and the denominator (whole
// numbers per total, one decimal otherwise); the diagnostic tables ("Inputs", "CH4", "Nitrogen" and the three
// nitrous-oxide tables) read totals and, apart from "Inputs" and "Nitrogen", the units. The name column (column 0)
// shows only for a mob whose name changes within the range; column 1 holds the months. A plan without enterprises
// shows empty cells. Each table's footnote names the area behind a per-hectare denominator. The report frame gives
// each cell its standard look first (the header look for header cells, the basic look for the others).
class TGHGTableCells {
public:
  void Update(const TGHGPageData* AData) { FData = AData; }

  // Columns and header rows of a table group (0 for the picture groups).
  static int ColCount(int AGroup);
  static int HeaderRowCount(int AGroup);
  // Whether the table has a total row.
  static bool HasTotal(int AGroup);

  void HeaderCell(int AGroup, TReportCell& ACell) const;
  // A data row, or with ATotal the total row.
  void DataCell(int AGroup, TReportCell& ACell, bool ATotal) const;
  void AreaNoteCell(TReportCell& ACell) const;

private:
  void Captions(int AGroup, TReportCell& ACell) const;
  void Values(int AGroup, TReportCell& ACell, const TGHPeriodData& AData) const;

  const TGHGPageData* FData = nullptr;
};
