#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/stock/events/mgt_event_cells.h"
#include "reports/stock/events/mgt_event_list.h"

// The management-events report ("Management Events"): the animal-health and other management treatments of the
// selected enterprise, mob or plan, one row per treatment by date, with the withholding days and the safe date; no
// total. Any other selection shows the header alone. It follows the selected management unit and reads the events
// as they stand (the model is not run).
class TFrameMgteEvents : public TFrameReport {
public:
  explicit TFrameMgteEvents(QWidget* AOwner = nullptr);
  // Remembers the report's selected group for the next page of this class.
  ~TFrameMgteEvents() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameMgteEventsClass();

  void Refresh() override;

  const TMgtEventList& GetEvents() const { return *FEvents; }

private:
  std::unique_ptr<TMgtEventList> FEvents;
  TMgtEventCells FCells;
};
