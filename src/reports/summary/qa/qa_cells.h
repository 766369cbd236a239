#pragma once

#include "platform/canvas/bitmap.h"

class TFarmData;
class TPlan;
class TQARow;
class TQASummary;
class TReportCell;
class TUndoObject;

// The cells of the QA summary page. A farm or a plan shows the four groups side by side in one table, a caption and
// a value column each (group c div 2); the farm set shows each group on a tab of its own with the captions in column
// 0 and one value column per included farm (farm c − 1), a caption in red where the farms differ. Editable values are
// white, drop-down rows list their choices. The frame gives a cell its standard look first: the second-level header
// where IsCaptionCell says so, data otherwise.
class TQACells {
public:
  static constexpr TColour kDifferentText = 0x0000FF;  // red

  // After a refresh: the summary, the selected object (the farm set, a farm or a plan).
  void Update(const TQASummary* AData, TUndoObject* ASelObject);
  bool IsFarmSet() const { return FFarmSet != nullptr; }
  int ColCount() const;
  // The plan a grid column reads and edits: the included farm c − 1's for the farm set, the selected farm's or the
  // plan itself otherwise; none for the farm set's caption column.
  TPlan* PlanOf(int ACol) const;
  // The row of a cell of report group AGroup, or nullptr (below the group's end, or a caption column of the set).
  TQARow* RowOf(int AGroup, int ACol, int ARow) const;

  bool IsCaptionCell(const TReportCell& ACell) const;
  void HeaderCell(TReportCell& ACell) const;
  // ABackground: the palette's background, below a shorter group.
  void DataCell(TReportCell& ACell, TColour ABackground) const;

private:
  // The group shown by a cell: the report group on a farm set's tab, group c div 2 in a farm's table.
  int GroupOf(int AGroup, int ACol) const;
  int GroupRows(int AGroup) const;

  const TQASummary* FData = nullptr;  // the frame's
  TFarmData* FFarmSet = nullptr;      // the model's, when the farm set is shown
  TPlan* FPlan = nullptr;             // the model's, when a farm or a plan is shown
};
