#pragma once

#include "analysis/event_dump.h"
#include "frames/base/frame_report.h"
#include "reports/analysis/event_dump_cells.h"

// The event dump ("Event Dump") of a farm's plan or of a plan: every stock event of the run's first twelve months in
// one table, by date, one row per event with its code, enterprise, mob, stock class and figures. Filling the dump
// sets the farm's display range to those twelve months, so the other pages show them too. Another kind of object
// keeps the list on show. A new page opens on the tab of the last one freed.
class TFrameEventDump : public TFrameReport {
public:
  explicit TFrameEventDump(QWidget* AOwner = nullptr);
  ~TFrameEventDump() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameEventDumpClass();

  void Refresh() override;

  const TEventDump& GetDump() const { return FDump; }

private:
  TEventDump FDump;
  TEventDumpCells FCells;
};
