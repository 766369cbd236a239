#pragma once

// A rectangle on the desktop in pixels: left and top edges, width and height.
struct TWindowBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const TWindowBounds&) const = default;
};
