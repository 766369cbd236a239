/*
 * Lets the base event list build its New menu first, then hides every other kind both in
 * FNewStates and on its menu action.
 */
#include "reports/stock/frames/frame_harvest_events.h"

#include <QAction>

TFrameHarvestEvents::TFrameHarvestEvents(QWidget* AOwner, TNewEventItem AItem) : TFrameEvents(AOwner), FItem(AItem) {
  SetShowMiniToolBar(true);
}

void TFrameHarvestEvents::mnuNewPopup() {
  TFrameEvents::mnuNewPopup();
  for (int i = 0; i < kNewEventItemCount; ++i) {
    if (i == FItem) continue;
    FNewStates[static_cast<size_t>(i)].Visible = false;
    NewAction(static_cast<TNewEventItem>(i))->setVisible(false);
  }
}
