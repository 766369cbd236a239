#pragma once

#include <string>

#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "controls/base/custom_panel.h"
#include "controls/base/scroll_box.h"
#include "support/qt/widget_grab.h"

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

// The sheet under a frame's plot, in the workspace of a 1000 and a 1280 pixels wide window, where the strip under the
// plot shows only its first rows: it needs scrolling and scrolls to its last row. ASelect shows the frame's object
// again before each size; the grabs are written as AName_<size> and AName_end_<size>.
template <class TFrameWithSheet, class TSelect>
void ExpectSheetScrollsToItsLastRow(TFrameWithSheet& AFrame, const std::string& AName, TSelect ASelect) {
  const struct {
    const char* name;
    int width;
    int height;
  } kSizes[] = {{"1000x800", 570, 730}, {"1280x800", 850, 730}};
  for (const auto& c : kSizes) {
    SCOPED_TRACE(c.name);
    ASelect();
    GrabWidget(AFrame, c.width, c.height, AName + "_" + c.name);
    ASSERT_TRUE(AFrame.boxSheet->isVisibleTo(&AFrame));
    bool needsScroll = false;
    EXPECT_TRUE(ScrollsToItsLastRow(*AFrame.boxSheet, &needsScroll));
    EXPECT_TRUE(needsScroll);
    GrabWidget(AFrame, c.width, c.height, AName + "_end_" + c.name);
  }
}
