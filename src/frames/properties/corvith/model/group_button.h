#pragma once

#include <string>

#include "platform/canvas/bitmap.h"

// The state of a group's tool-bar button as plain data: the view makes a real button of it. Down is the group's
// visibility; the down colour fills the button while it is down.
struct TGroupButton {
  std::string Caption;
  bool AutoHideCaption = true;
  bool Down = false;
  TColour DownColor = 0xFFFFFF;
  int Width = 70;  // pixels
  std::string FontName = "Arial";
  int FontSize = 8;  // points: the screen text size
};
