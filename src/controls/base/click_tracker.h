#pragma once

class QMouseEvent;
class QWidget;

// Tells clicks apart in a control's mouse events as the Windows controls see them: a click is the left button
// released over the control after it went down there. Qt reports a double click as press, release, double click,
// release; the control handles the double-click event itself, and the release that follows it is no click, so a
// double click gives exactly one click and one double click.
class TClickTracker {
public:
  void Press(const QMouseEvent& AEvent);
  void DoubleClick() { FArmed = false; }
  // Whether this release completes a click on AWidget.
  bool Release(const QMouseEvent& AEvent, const QWidget& AWidget);

private:
  bool FArmed = false;
};
