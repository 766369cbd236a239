#pragma once

#include <QTabBar>

// The tab strip of a report that pages its groups by tabs: one tab per group caption; the report sets it up, fills it
// and reacts to its changes.
class TQuorTabControl : public QTabBar {
public:
  explicit TQuorTabControl(QWidget* AParent = nullptr) : QTabBar(AParent) {}
};
