#pragma once

#include <QTabBar>

#include <functional>

#include "platform/canvas/canvas.h"

class TQtCanvas;

// The tab strip of a report that pages its groups by tabs: one tab per group caption; the report sets it up, fills it
// and reacts to its changes. The report draws the tabs itself (OnDrawTab, once per tab with its rectangle); without
// a handler the style's tabs show.
class TQuorTabControl : public QTabBar {
public:
  explicit TQuorTabControl(QWidget* AParent = nullptr) : QTabBar(AParent) {}

  std::function<void(TQtCanvas& ACanvas, int AIndex, const TRect& ARect)> OnDrawTab;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
};
