#pragma once

#include <QWidget>

#include <vector>

#include "platform/canvas/canvas.h"

// Exclusive-or rubber lines over a widget. Qt paints only inside paint events, so the lines are kept here and painted
// by a transparent child that covers the widget, after the widget itself, with the exclusive-or pen (dotted, white
// pen, so each line shows as the complement of what lies under it). Drawing a line that is already shown removes
// it, so code that draws a line twice to erase it works as on a Windows canvas. Owned by the widget (a Qt child).
class TRubberLineOverlay : public QWidget {
public:
  explicit TRubberLineOverlay(QWidget& AHost);

  // Shows the line from A to B (end point undrawn), or removes it when it is shown already.
  void ToggleLine(TPoint AFrom, TPoint ATo);
  void Clear();
  int LineCount() const { return static_cast<int>(FLines.size()); }

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  struct TLine {
    TPoint From;
    TPoint To;
  };
  std::vector<TLine> FLines;
};
