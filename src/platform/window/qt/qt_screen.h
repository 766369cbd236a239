#pragma once

#include "platform/window/screen.h"

class QScreen;

// The monitor that holds the program's window: the active window's, else that of the first shown ordinary window (the
// main window while a dialog of its own is not up yet), else the primary monitor; null without any.
const QScreen* ProgramScreen();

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
