#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/stock/events/product_event_cells.h"
#include "reports/stock/events/product_event_list.h"

// The one table of the shearing or velvet report of a mob, an enterprise, a species group, a farm or a plan: a row
// per harvest in date order with head, product, income and cost, and a total row. Read-only; the money headings
// carry the farm's currency sign. The report group last selected is remembered per page class by the descendant.
class TFrameProductEvents : public TFrameReport {
public:
  void Refresh() override;

  const TProductEventList& GetEvents() const { return *FEvents; }

protected:
  // AHeader2: the headings take the second-level header look. ASelGroup: the group last selected on a page of the
  // descendant's class.
  TFrameProductEvents(QWidget* AOwner, TProductKind AKind, bool AHeader2, int ASelGroup);

private:
  std::unique_ptr<TProductEventList> FEvents;
  TProductEventCells FCells;
};
