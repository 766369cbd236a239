#pragma once

#include "platform/window/window_bounds.h"

// The display: the primary monitor's size and the virtual screen that spans every monitor, in pixels, the width of a
// vertical scroll bar, the height of a window's caption buttons and the double-click interval. The windowed
// program installs its implementation with SetScreen before it restores a window; the console program never asks.
class TScreen {
public:
  virtual ~TScreen() = default;
  virtual int PrimaryWidth() const = 0;
  virtual int PrimaryHeight() const = 0;
  virtual TWindowBounds VirtualScreen() const = 0;
  // The work area (the part task bars and panels leave to windows) of the monitor that holds the program's active
  // window, else of the primary monitor: where a window opening for the first time is placed.
  virtual TWindowBounds WorkArea() const = 0;
  virtual int ScrollBarWidth() const = 0;       // pixels
  // The program lays its windows out in pixels whatever the screen's resolution, so this is fixed: 22 pixels.
  virtual int CaptionButtonHeight() const = 0;  // pixels
  virtual int DoubleClickInterval() const = 0;  // ms
};

// The installed screen; std::logic_error when none is installed (a program without a display has no windows).
TScreen& GetScreen();
void SetScreen(TScreen* AScreen);
