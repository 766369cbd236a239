/*
 * Builds the resizable events list at the foot of a stock page and keeps it from crowding out the
 * table above. The panel and its splitter are docked to the bottom of the back panel, with the
 * list filling the panel. The height function only computes a limit and leaves the resizing to its
 * caller, while the selection function scrolls the table after the panel has taken its space.
 */
#include "reports/stock/frames/mob_events_panel.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/grid/quor_report.h"
#include "frames/events/list/frame_all_events_display.h"

TMobEventsPanel AddMobEventsPanel(TCustomPanel& ABack, int AHeight, int ASplitter, std::function<void()> AOnMoved) {
  TMobEventsPanel parts;
  parts.Panel = new TCustomPanel(&ABack);
  parts.Panel->SetAlign(alBottom);
  parts.Panel->SetBevelOuter(bvNone);
  parts.Panel->setMinimumHeight(10);
  parts.Panel->resize(parts.Panel->width(), AHeight);
  parts.Splitter = new TSplitterControl(&ABack);
  parts.Splitter->SetAlign(alBottom);
  parts.Splitter->SetMinSize(10);
  parts.Splitter->resize(parts.Splitter->width(), ASplitter);
  parts.Splitter->OnMoved = [moved = std::move(AOnMoved)](TSplitterControl&) {
    // An empty callback is allowed; the splitter then moves without telling anyone.
    if (moved) moved();
  };
  ABack.AlignLayout().addWidget(parts.Splitter);
  parts.Events = new TFrameAllEventsDisplay(parts.Panel);
  TAlignLayout::SetAlign(*parts.Events, alClient);
  parts.Events->pnlHeader->hide();
  parts.Events->SetShowMiniToolBar(true);
  parts.Panel->AlignLayout().addWidget(parts.Events);
  return parts;
}

void KeepSelectionInView(QWidget& APanel, TQuorReport& AGrid) {
  if (QWidget* parent = APanel.parentWidget())
    if (QLayout* layout = parent->layout()) {
      // Qt normally defers a layout pass to the event loop. Forcing it here gives the grid its
      // reduced height before the scroll below measures what is visible.
      layout->invalidate();
      layout->activate();
    }
  AGrid.ScrollSelectionIntoView();
}

int MobEventsPanelHeight(QWidget& APage, QWidget& APanel, TQuorReport& AGrid, int ASplitter, int AWanted,
                         int AKeepAbove, int AMin) {
  int most = APage.height() - AKeepAbove;
  if (const QWidget* back = APanel.parentWidget()) {
    // Both edges are mapped into page coordinates, because the back panel and the grid may sit at
    // different depths in the widget tree.
    const int bottom = back->mapTo(&APage, QPoint(0, back->height())).y();
    const int gridTop = AGrid.mapTo(&APage, QPoint(0, 0)).y();
    // With a page 600 high, AKeepAbove 200, the back panel's bottom at 600, the grid's top at 100,
    // 150 pixels for the kept rows and a splitter of 5, the limits are 400 and 345, so a wanted
    // 380 becomes 345.
    most = std::min(most, bottom - gridTop - AGrid.HeightShowingRows(kMobEventsKeptRows) - ASplitter);
  }
  // The minimum is applied last, so it wins even when the limit has fallen below it or gone
  // negative.
  return std::max(std::min(AWanted, most), AMin);
}
