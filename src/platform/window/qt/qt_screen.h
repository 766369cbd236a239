#pragma once

#include "platform/window/screen.h"

// The display as Qt sees it: the primary screen's size, the virtual desktop, the style's scroll-bar width, caption buttons
// of 22 pixels and the application's double-click interval. Needs a QApplication.
class TQtScreen : public TScreen {
public:
  int PrimaryWidth() const override;
  int PrimaryHeight() const override;
  TWindowBounds VirtualScreen() const override;
  TWindowBounds WorkArea() const override;
  int ScrollBarWidth() const override;
  int CaptionButtonHeight() const override { return 22; }
  int DoubleClickInterval() const override;
};
