#pragma once

#include <QCoreApplication>
#include <QScrollBar>

#include "controls/base/custom_panel.h"
#include "controls/base/scroll_box.h"

// Whether a scroll box, scrolled to its end, shows the bottom of the lowest control it holds (its last row), and that
// the control needs scrolling at all is reported through ANeedsScroll.
inline bool ScrollsToItsLastRow(TScrollBox& ABox, bool* ANeedsScroll = nullptr) {
  QCoreApplication::sendPostedEvents();
  ABox.UpdateExtent();
  QCoreApplication::sendPostedEvents();
  QScrollBar& bar = *ABox.verticalScrollBar();
  const int content = TScrollBox::ContentBottom(ABox.Inner());
  if (ANeedsScroll) *ANeedsScroll = content > ABox.viewport()->height();
  bar.setValue(bar.maximum());
  return content <= bar.value() + ABox.viewport()->height();
}
