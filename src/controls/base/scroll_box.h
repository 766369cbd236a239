#pragma once

#include <QScrollArea>

class TCustomPanel;

// A frameless scrolling box for pages laid out at fixed places: its inner panel (Inner, which places its children by
// their alignment) fills the box and is made as tall and as wide as the fixed-place controls inside it need, so that
// what does not fit scrolls instead of being cut. Docked children (a whole sheet aligned to fill the panel) are
// looked into; a control that scrolls itself (a grid, a list) is not. The extent is measured again as the box is
// resized and whenever the host calls UpdateExtent after it changed what the box holds.
class TScrollBox : public QScrollArea {
public:
  explicit TScrollBox(QWidget* AParent = nullptr);

  TCustomPanel& Inner() const { return *FInner; }
  // Measures the content again and sets the inner panel's minimum size to it where it exceeds what the box shows.
  void UpdateExtent();
  // The bottom of the lowest (the right edge of the rightmost) visible fixed-place control inside AWidget, in
  // AWidget's pixels; 0 with none.
  static int ContentBottom(const QWidget& AWidget);
  static int ContentRight(const QWidget& AWidget);

protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  bool viewportEvent(QEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  TCustomPanel* FInner;  // the scrolled widget, owned by the box
  bool FMeasuring = false;
};
