#pragma once

#include <QPoint>

class QWidget;

// Mouse input as the window system delivers it, through the widget's window (shown for it): a click is a press and a
// release; a double click is press, release, double click, release, as Qt turns the second press into a double-click
// event. AAt is in the widget's coordinates.
void ClickThroughWindow(QWidget& AWidget, QPoint AAt);
void DoubleClickThroughWindow(QWidget& AWidget, QPoint AAt);
