#pragma once

class TEventDump;
class TReportCell;

// The table of the event dump page: one header row of the fifteen column names and one row per item of the dump, in
// the dump's order, odd rows shaded by the row-shading setting of the output (screen or print). The report frame
// gives each cell its standard header or data look first and then hands it here.
class TEventDumpCells {
public:
  static constexpr int kMaxCol = 14;

  // The dump shown (none: no rows); the frame's, refilled on every refresh of a farm or plan.
  void Update(const TEventDump* ADump) { FDump = ADump; }
  int RowCount() const;

  void HeaderCell(TReportCell& ACell) const;
  void DataCell(TReportCell& ACell) const;

private:
  const TEventDump* FDump = nullptr;
};
